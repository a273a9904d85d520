// The hash of the game state that replays check: 64-bit FNV-1a over the
// saved record, every pool, the scroll, the boss globals and the random
// generator's state.
//
// The pool records have padding between their fields, and padding bytes are
// not guaranteed to keep any value, so pool records are hashed field by
// field. The saved record has no padding (its layout is checked byte for
// byte) and is hashed whole. A field added to a record must be added here
// (a test finds fields left out).
#include <cstring>
#include <type_traits>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "harness/harness_internal.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

void FnvBytes(FieldSink& sink, const void* data, size_t size, size_t) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i++) {
        sink.value ^= p[i];
        sink.value *= 1099511628211ULL;
    }
}

template <class... T>
void Take(FieldSink& sink, const T&... v) {
    (sink.take(sink, &v, sizeof v, alignof(std::remove_all_extents_t<T>)), ...);
}

// Marks the end of a record nested in another, so that its tail padding is
// known for padding (a zero-sized field; the hash takes no bytes from it).
template <class T>
void TakeEnd(FieldSink& sink, const T& record) {
    sink.take(sink, reinterpret_cast<const unsigned char*>(&record) + sizeof record, 0,
              alignof(T));
}

void VisitPlayerShot(FieldSink& f, const PlayerShot& s) {
    Take(f, s.active, s.tick, s.type, s.x, s.y, s.cx, s.cy, s.vx, s.vy, s.width, s.height,
         s.hit_x, s.hit_y, s.hit_w, s.hit_h, s.image, s.anim, s.angle, s.speed, s.rotation,
         s.power, s.pierce, s.life);
}

void VisitBombBlast(FieldSink& f, const BombBlast& b) {
    Take(f, b.active, b.tick, b.generation, b.x, b.y, b.scale, b.frame, b.power);
}

void VisitItem(FieldSink& f, const Item& it) {
    Take(f, it.active, it.kind, it.x, it.y, it.cx, it.cy, it.dx, it.dy, it.width, it.height,
         it.hit_x, it.hit_y, it.hit_w, it.hit_h, it.image, it.base_image, it.angle, it.speed,
         it.spin, it.turn_back);
}

void VisitEnemy(FieldSink& f, const Enemy& e) {
    Take(f, e.active, e.frame, e.alpha, e.scale, e.tint_r, e.tint_g, e.tint_b, e.type,
         e.behaviour, e.parent, e.x, e.y, e.cx, e.cy, e.dx, e.dy, e.x0, e.y0, e.tx, e.ty,
         e.width, e.height, e.hitbox_count);
    for (const HitBox& b : e.hitboxes) {
        Take(f, b.ox, b.oy, b.w, b.h, b.kind);
        TakeEnd(f, b);
    }
    Take(f, e.image, e.anim, e.angle, e.speed, e.rotation, e.flip, e.contact, e.keep, e.timer,
         e.anim_tick, e.state, e.hardness, e.defence, e.hp, e.hp_shown, e.frozen, e.scrolls,
         e.shot_timer, e.item, e.dying, e.score, e.kind, e.work, e.fwork, e.serial);
}

void VisitEnemyShot(FieldSink& f, const EnemyShot& s) {
    Take(f, s.active, s.frame, s.alpha, s.scale, s.type, s.behaviour, s.x, s.y, s.cx, s.cy,
         s.dx, s.dy, s.width, s.height, s.hit_x, s.hit_y, s.hit_w, s.hit_h, s.image, s.anim,
         s.angle, s.speed, s.rotation, s.harmless, s.keep, s.puff, s.count, s.state,
         s.defence, s.life, s.work, s.fwork);
}

void VisitStageEvent(FieldSink& f, const StageEventRecord& e) {
    Take(f, e.active, e.frame, e.type, e.x, e.y, e.angle, e.angle2, e.item, e.speed, e.code);
}

void VisitScroll(FieldSink& f, const ScrollStateRecord& s) {
    Take(f, s.col, s.row, s.fine_x, s.fine_y, s.step_x, s.step_y, s.moved_x, s.moved_y,
         s.target_speed, s.speed, s.direction, s.active, s.stopping, s.bg_x, s.bg_y);
}

void VisitEffect(FieldSink& f, const Effect& e) {
    Take(f, e.active, e.tick, e.kind, e.x, e.y, e.cx, e.cy, e.dx, e.dy, e.width, e.height,
         e.frame, e.angle, e.speed, e.scale);
}

void VisitBossPart(FieldSink& f, const BossPart& p) { Take(f, p.slot, p.free, p.serial); }

}  // namespace

void VisitHashedRecord(int record, FieldSink& sink, const void** base, size_t* size,
                       size_t* align) {
    auto describe = [&](const auto& first) {
        *base = &first;
        *size = sizeof first;
        *align = alignof(std::remove_reference_t<decltype(first)>);
    };
    switch (record) {
    case HR_PLAYER_SHOT: VisitPlayerShot(sink, PlayerShots[0]); describe(PlayerShots[0]); break;
    case HR_BOMB_BLAST:  VisitBombBlast(sink, BombBlasts[0]);   describe(BombBlasts[0]);  break;
    case HR_ITEM:        VisitItem(sink, Items[0]);             describe(Items[0]);       break;
    case HR_ENEMY:       VisitEnemy(sink, Enemies[0]);          describe(Enemies[0]);     break;
    case HR_ENEMY_SHOT:  VisitEnemyShot(sink, EnemyShots[0]);   describe(EnemyShots[0]);  break;
    case HR_EFFECT:      VisitEffect(sink, Effects[0]);         describe(Effects[0]);     break;
    case HR_STAGE_EVENT: VisitStageEvent(sink, StageEvent[0]);  describe(StageEvent[0]);  break;
    case HR_SCROLL:      VisitScroll(sink, ScrollState);        describe(ScrollState);    break;
    case HR_BOSS_PART:   VisitBossPart(sink, BossParts[0]);     describe(BossParts[0]);   break;
    }
}

uint64_t HashGameState() {
    FieldSink f = {FnvBytes, 14695981039346656037ULL};
    FnvBytes(f, &GameProgress, sizeof GameProgress, 1);
    int32_t state = func_state;
    Take(f, state);
    for (const PlayerShot& s : PlayerShots) VisitPlayerShot(f, s);
    for (const BombBlast& b : BombBlasts) VisitBombBlast(f, b);
    for (const Item& it : Items) VisitItem(f, it);
    for (const Enemy& e : Enemies) VisitEnemy(f, e);
    for (const EnemyShot& s : EnemyShots) VisitEnemyShot(f, s);
    for (const Effect& e : Effects) VisitEffect(f, e);
    FnvBytes(f, StageMap.cells, sizeof StageMap.cells, 1);
    for (const StageEventRecord& e : StageEvent) VisitStageEvent(f, e);
    VisitScroll(f, ScrollState);
    Take(f, event_frame, BossEntryActive, BossNumber, BossWarning, BossWarningTimer,
             BossWarningBlink);
    Take(f, EnemySerialNext, BossSlot, BossSerial, BossPartCount, BossX, BossY, BossCX, BossCY);
    for (const BossPart& p : BossParts) VisitBossPart(f, p);
    uint64_t rand_state = GetRandState();
    Take(f, rand_state);
    return f.value;
}
