// The per-frame enemy loop: death sequences, scrolling, behaviours, hits by
// player shots, contact with the ship, leaving the screen and destruction.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

constexpr int SE_EXPLOSION = 3;
constexpr int SE_HIT = 11;
constexpr int SE_BOSS_EXPLOSION = 12;
constexpr int SHOT_HIT_SPARK = 46;
constexpr int EXPLOSION_SMALL = 0;
constexpr int EXPLOSION_MIDBOSS = 1;
constexpr int EXPLOSION_BOSS = 2;

struct Box {
    double left, top, right, bottom;
};

// Touching edges do not collide.
bool Overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Box HitBoxRect(const Enemy& e, const HitBox& h) {
    return {e.x + h.ox, e.y + h.oy, e.x + h.ox + h.w, e.y + h.oy + h.h};
}

// Number of hit boxes to test, whatever a behaviour left in the count.
int BoxCount(const Enemy& e) {
    if (e.hitbox_count < 0) return 0;
    return e.hitbox_count > HITBOX_MAX ? HITBOX_MAX : e.hitbox_count;
}

// hp − damage without leaving the int range.
int32_t LessHitPoints(int32_t hp, int64_t damage) {
    int64_t v = int64_t{hp} - damage;
    if (v < INT32_MIN) v = INT32_MIN;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(v);
}

// A small blast somewhere inside the box of a dying (mid-)boss.
void DeathBlast(const Enemy& e) {
    int rx = GetRand(e.width);
    int ry = GetRand(e.height);
    SpawnExplosion(rx + std::trunc(e.x), ry + std::trunc(e.y), 0, 0, EXPLOSION_SMALL);
    SoundRequests[SE_EXPLOSION] = 1;
}

// How a dying mid-boss or boss drifts, sinks and turns each frame, how long
// it takes and how it ends.
struct DeathSequence {
    float drift_x, drift_y, spin;
    int frames;
    int explosion;
    int sound;
};

constexpr DeathSequence MIDBOSS_DEATH = {0.3f, 0.4f, 0.01f,  80, EXPLOSION_MIDBOSS, SE_EXPLOSION};
constexpr DeathSequence BOSS_DEATH    = {0.2f, 0.4f, 0.002f, 140, EXPLOSION_BOSS,    SE_BOSS_EXPLOSION};

// Mid-bosses and bosses drift and sink for 80 or 140 frames with a blast
// every 8 frames, then end in one large explosion.
void UpdateDyingEnemy(Enemy& e) {
    if (e.kind != KIND_BOSS && e.kind != KIND_MIDBOSS) return;
    const DeathSequence& d = e.kind == KIND_BOSS ? BOSS_DEATH : MIDBOSS_DEATH;
    e.dying += 1;
    e.x += d.drift_x;
    e.y += d.drift_y;
    e.rotation += d.spin;
    if (e.dying % 8 == 0) DeathBlast(e);
    if (e.dying >= d.frames) {
        SpawnExplosion(e.cx, e.cy, 0, 0, d.explosion);
        e.active = 0;
        SoundRequests[d.sound] = 1;
    }
}

void TouchPlayer(Enemy& e, const Box& ship) {
    if (Player.hit == 1 || e.contact == CONTACT_INTANGIBLE) return;
    const int n = BoxCount(e);
    for (int j = 0; j < n; j++) {
        if (!Overlaps(HitBoxRect(e, e.hitboxes[j]), ship)) continue;
        HitPlayer();
        if (e.contact == CONTACT_NORMAL) e.hp = LessHitPoints(e.hp, 1);
    }
}

bool LeftScreen(const Enemy& e) {
    return e.x < -2 * e.width || e.x > 640 + e.width || e.y < -2 * e.height || e.y > 480 + e.height;
}

// hp has run out: score, then an explosion and the item for an ordinary
// enemy, or the start of the death sequence for a mid-boss or boss.
void DestroyEnemy(Enemy& e) {
    if (e.hp > HP_SWEPT) GameProgress.score += e.score;
    switch (e.kind) {
    case KIND_MIDBOSS:
        e.frame += 1;
        e.dying = 1;
        e.contact = CONTACT_INTANGIBLE;
        SoundRequests[SE_EXPLOSION] = 1;
        break;
    case KIND_BOSS:
        e.dying = 1;
        e.contact = CONTACT_INTANGIBLE;
        KillAllEnemiesAndShots();
        SoundRequests[SE_EXPLOSION] = 1;
        e.frame += 1;
        if (GameProgress.stage > 0) MusicStopRequest = 1;
        break;
    default:
        e.active = 0;
        SpawnExplosion(e.cx, e.cy, e.speed, e.angle, EXPLOSION_SMALL);
        if (e.item >= 0 && e.item <= 6) DropItem(e.cx, e.cy, e.item);
        SoundRequests[SE_EXPLOSION] = 1;
        e.frame += 1;
        break;
    }
}

void UpdateLivingEnemy(int i, const Box& ship) {
    Enemy& e = Enemies[i];
    e.shot_timer -= 1;

    // The gauge value lags at most 50 behind and closes 22 per frame.
    if (e.hp_shown > e.hp) {
        int64_t shown = e.hp_shown;
        if (shown - e.hp > 50) shown = int64_t{e.hp} + 50;
        shown -= 22;
        e.hp_shown = shown < e.hp ? e.hp : static_cast<int32_t>(shown);
    }

    if (e.scrolls == 1) {
        e.x -= ScrollState.moved_x;
        e.y -= ScrollState.moved_y;
    }

    // An enemy swept by a boss's death does not act again: its low-hit-point
    // triggers would turn the sweep into a scoring kill, a split or a volley.
    if (e.hp > HP_SWEPT && e.behaviour >= 0 && e.behaviour < ENEMY_BEHAVIOUR_COUNT)
        EnemyBehaviours[e.behaviour](i);

    HitEnemyWithPlayerShots(i);
    TouchPlayer(e, ship);

    if (e.keep != 1 && LeftScreen(e)) e.active = 0;  // gone, no score

    if (e.hp > 0) e.frame += 1;
    else DestroyEnemy(e);
}

}  // namespace

void UpdateEnemies() {
    const double left = Player.x + Player.hit_x;
    const double top = Player.y + Player.hit_y;
    const Box ship = {left, top, left + Player.hit_w, top + Player.hit_h};

    // Enemies spawned during the loop at a higher index are updated this
    // frame (a spawn raises the top).
    for (int i = 0; i < EnemyTop; i++) {
        Enemy& e = Enemies[i];
        if (e.active != 1) continue;
        if (e.dying != 0) UpdateDyingEnemy(e);
        else UpdateLivingEnemy(i, ship);

        e.cx = e.x + e.width * 0.5;
        e.cy = e.y + e.height * 0.5;
        // Only the body of the running fight places its parts: a boss body an
        // events file spawned alone must not drag another fight's parts.
        if (e.kind == KIND_BOSS && i == BossSlot && IsSameEnemy(i, BossSerial)) {
            BossX = e.x;
            BossY = e.y;
            BossCX = e.cx;
            BossCY = e.cy;
        }
    }
    while (EnemyTop > 0 && Enemies[EnemyTop - 1].active == 0) EnemyTop--;
}

void HitEnemyWithPlayerShots(int index) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    if (e.contact == CONTACT_INTANGIBLE) return;
    const int n = BoxCount(e);
    if (n == 0) return;
    // A shot that misses the rectangle around all boxes misses every box:
    // one test instead of ten for most shots.
    Box around = HitBoxRect(e, e.hitboxes[0]);
    for (int j = 1; j < n; j++) {
        const Box b = HitBoxRect(e, e.hitboxes[j]);
        around.left = std::min(around.left, b.left);
        around.top = std::min(around.top, b.top);
        around.right = std::max(around.right, b.right);
        around.bottom = std::max(around.bottom, b.bottom);
    }
    for (PlayerShot& s : PlayerShots) {
        if (s.active == 0) continue;
        const double sl = s.x + s.hit_x, st = s.y + s.hit_y;
        const Box shot = {sl, st, sl + s.hit_w, st + s.hit_h};
        if (!Overlaps(around, shot)) continue;
        for (int j = 0; j < n; j++) {
            const HitBox& h = e.hitboxes[j];
            if (!Overlaps(HitBoxRect(e, h), shot)) continue;
            const int wear = e.hardness - s.pierce > 0 ? e.hardness - s.pierce : 0;
            if (h.kind == HITBOX_VULNERABLE && e.contact == CONTACT_NORMAL) {
                int64_t damage = int64_t{s.power} - e.defence;
                if (damage < 0) damage = 0;
                if (e.type == 124 && s.type == 0) damage *= 3;  // weak to the main gun
                e.hp = LessHitPoints(e.hp, damage);
                s.life -= wear;
                const double bx = e.x + h.ox + h.w / 2, by = e.y + h.oy + h.h / 2;
                const double sx = sl + s.hit_w / 2, sy = st + s.hit_h / 2;
                SpawnEnemyShot(SHOT_HIT_SPARK, (bx + sx) / 2, (by + sy) / 2, 0, 0);
                SoundRequests[SE_HIT] = 1;
            } else if (h.kind == HITBOX_ARMOURED || e.contact == CONTACT_ARMOURED) {
                s.life -= wear;
            }
            break;  // one box per shot and enemy
        }
    }
}

void KillAllEnemiesAndShots() {
    for (EnemyShot& s : EnemyShots)
        if (s.active == 1) s.life = HP_SWEPT;
    for (Enemy& e : Enemies)
        if (e.active == 1) e.hp = HP_SWEPT;
}

int IsEnemyOffScreen(int index) {
    if (!IsEnemySlot(index)) return 0;
    return LeftScreen(Enemies[index]) ? 1 : 0;
}
