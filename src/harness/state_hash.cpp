// The hash of the game state that replays check: 64-bit FNV-1a over the
// saved record, every pool, the scroll, the boss globals and the random
// generator's state.
//
// The pool records have padding between their fields, and padding bytes are
// not guaranteed to keep any value, so pool records are hashed field by
// field. The saved record has no padding (its layout is checked byte for
// byte) and is hashed whole. A field added to a record must be added here.
#include <cstring>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

struct Fnv {
    uint64_t h = 14695981039346656037ULL;

    void Bytes(const void* data, size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; i++) {
            h ^= p[i];
            h *= 1099511628211ULL;
        }
    }
    template <class... T>
    void Fields(const T&... v) {
        (Bytes(&v, sizeof v), ...);
    }
};

void HashPlayerShot(Fnv& f, const PlayerShot& s) {
    f.Fields(s.active, s.tick, s.type, s.x, s.y, s.cx, s.cy, s.vx, s.vy, s.width, s.height,
             s.hit_x, s.hit_y, s.hit_w, s.hit_h, s.image, s.anim, s.angle, s.speed, s.rotation,
             s.power, s.pierce, s.life);
}

void HashBombBlast(Fnv& f, const BombBlast& b) {
    f.Fields(b.active, b.tick, b.generation, b.x, b.y, b.scale, b.frame, b.power);
}

void HashItem(Fnv& f, const Item& it) {
    f.Fields(it.active, it.kind, it.x, it.y, it.cx, it.cy, it.dx, it.dy, it.width, it.height,
             it.hit_x, it.hit_y, it.hit_w, it.hit_h, it.image, it.base_image, it.angle, it.speed,
             it.spin, it.turn_back);
}

void HashEnemy(Fnv& f, const Enemy& e) {
    f.Fields(e.active, e.frame, e.alpha, e.scale, e.tint_r, e.tint_g, e.tint_b, e.type,
             e.behaviour, e.parent, e.x, e.y, e.cx, e.cy, e.dx, e.dy, e.x0, e.y0, e.tx, e.ty,
             e.width, e.height, e.hitbox_count);
    for (const HitBox& b : e.hitboxes) f.Fields(b.ox, b.oy, b.w, b.h, b.kind);
    f.Fields(e.image, e.anim, e.angle, e.speed, e.rotation, e.flip, e.contact, e.keep, e.timer,
             e.anim_tick, e.state, e.hardness, e.defence, e.hp, e.hp_shown, e.frozen, e.scrolls,
             e.shot_timer, e.item, e.dying, e.score, e.kind, e.work, e.fwork, e.serial);
}

void HashEnemyShot(Fnv& f, const EnemyShot& s) {
    f.Fields(s.active, s.frame, s.alpha, s.scale, s.type, s.behaviour, s.x, s.y, s.cx, s.cy,
             s.dx, s.dy, s.width, s.height, s.hit_x, s.hit_y, s.hit_w, s.hit_h, s.image, s.anim,
             s.angle, s.speed, s.rotation, s.harmless, s.keep, s.puff, s.count, s.state,
             s.defence, s.life, s.work, s.fwork);
}

void HashStageEvent(Fnv& f, const StageEventRecord& e) {
    f.Fields(e.active, e.frame, e.type, e.x, e.y, e.angle, e.angle2, e.item, e.speed, e.code);
}

void HashScroll(Fnv& f, const ScrollStateRecord& s) {
    f.Fields(s.col, s.row, s.fine_x, s.fine_y, s.step_x, s.step_y, s.moved_x, s.moved_y,
             s.target_speed, s.speed, s.direction, s.active, s.stopping, s.bg_x, s.bg_y);
}

void HashEffect(Fnv& f, const Effect& e) {
    f.Fields(e.active, e.tick, e.kind, e.x, e.y, e.cx, e.cy, e.dx, e.dy, e.width, e.height,
             e.frame, e.angle, e.speed, e.scale);
}

}  // namespace

uint64_t HashGameState() {
    Fnv f;
    f.Bytes(&GameProgress, sizeof GameProgress);
    int32_t state = func_state;
    f.Fields(state);
    for (const PlayerShot& s : PlayerShots) HashPlayerShot(f, s);
    for (const BombBlast& b : BombBlasts) HashBombBlast(f, b);
    for (const Item& it : Items) HashItem(f, it);
    for (const Enemy& e : Enemies) HashEnemy(f, e);
    for (const EnemyShot& s : EnemyShots) HashEnemyShot(f, s);
    for (const Effect& e : Effects) HashEffect(f, e);
    f.Bytes(StageMap.cells, sizeof StageMap.cells);
    for (const StageEventRecord& e : StageEvent) HashStageEvent(f, e);
    HashScroll(f, ScrollState);
    f.Fields(event_frame, BossEntryActive, BossNumber, BossWarning, BossWarningTimer,
             BossWarningBlink);
    f.Fields(EnemySerialNext, BossSlot, BossSerial, BossPartCount, BossX, BossY, BossCX, BossCY);
    for (const BossPart& p : BossParts) f.Fields(p.slot, p.free, p.serial);
    uint64_t rand_state = GetRandState();
    f.Fields(rand_state);
    return f.h;
}
