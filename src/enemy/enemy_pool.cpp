// The enemy pool: spawning, hit boxes, and the boss-fight globals.
#include <cmath>
#include <cstring>
#include <limits>

#include "app/game.h"
#include "enemy/enemy.h"

Enemy Enemies[ENEMY_MAX];
int EnemyTop = ENEMY_MAX;
uint32_t EnemySerialNext = 1;

int BossSlot;
uint32_t BossSerial;
BossPart BossParts[BOSS_PART_MAX];
int BossPartCount;
double BossX, BossY, BossCX, BossCY;

void ClearEnemies() {
    std::memset(Enemies, 0, sizeof Enemies);
    // The whole pool until the next update has looked (records set up by a
    // plain write are still found).
    EnemyTop = ENEMY_MAX;
    // Restarting the numbering keeps every stage the same for replays; old
    // references die with the pool anyway.
    EnemySerialNext = 1;
}

int IsEnemySlot(int index) { return index >= 0 && index < ENEMY_MAX; }

int IsEnemyActive(int index) { return IsEnemySlot(index) && Enemies[index].active != 0; }

int IsSameEnemy(int index, uint32_t serial) {
    return IsEnemySlot(index) && serial != 0 && Enemies[index].serial == serial;
}

uint32_t EnemySerial(int index) { return IsEnemySlot(index) ? Enemies[index].serial : 0; }

int TruncToInt(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Tint of an enemy by the item it carries (none for -1, 6 and others).
static void TintByItem(Enemy& e) {
    switch (e.item) {
    case 0: e.tint_r = 255; e.tint_g = 128; e.tint_b = 128; break;
    case 1: e.tint_r = 128; e.tint_g = 255; e.tint_b = 128; break;
    case 2: e.tint_r = 128; e.tint_g = 128; e.tint_b = 255; break;
    case 3: e.tint_r = 255; e.tint_g = 128; e.tint_b = 255; break;
    case 4: e.tint_r = 255; e.tint_g = 192; e.tint_b = 128; break;
    case 5: e.tint_r = 128; e.tint_g = 128; e.tint_b = 128; break;
    default: break;
    }
}

int SpawnEnemy(int type, int item, int param, double x, double y, double angle, double speed) {
    int index = -1;
    for (int i = 0; i < ENEMY_MAX; i++) {
        if (Enemies[i].active == 0) { index = i; break; }
    }
    if (index < 0) return -1;
    if (EnemyTop < index + 1) EnemyTop = index + 1;

    const int rank = GameProgress.rank;
    Enemy& e = Enemies[index];
    std::memset(&e, 0, sizeof e);  // every field not listed below starts at 0
    e.active = 1;
    e.alpha = 255;
    e.tint_r = e.tint_g = e.tint_b = 255;
    e.scale = 1.0;
    e.type = e.behaviour = e.image = type;
    e.parent = NO_PARENT;
    e.x = e.x0 = x;
    e.y = e.y0 = y;
    e.angle = angle;
    e.speed = speed;
    e.hardness = 1;
    e.hp = 1;
    e.shot_timer = 160 - rank / 2;
    if (e.shot_timer < 10) e.shot_timer = 10;
    e.item = item;
    for (HitBox& b : e.hitboxes) b = {HITBOX_FREE, HITBOX_FREE, HITBOX_FREE, HITBOX_FREE, 0};
    e.serial = EnemySerialNext++;
    if (EnemySerialNext == 0) EnemySerialNext = 1;  // 0 stays "no enemy"

    ApplyEnemyType(type, index, param);

    TintByItem(e);
    e.hp_shown = e.hp;
    e.cx = e.x + e.width * 0.5;
    e.cy = e.y + e.height * 0.5;
    return index;
}

void AddHitBox(int index, double ox, double oy, double w, double h, int kind) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    for (int j = 0; j < HITBOX_MAX; j++) {
        HitBox& b = e.hitboxes[j];
        if (b.ox == HITBOX_FREE && b.oy == HITBOX_FREE && b.w == HITBOX_FREE && b.h == HITBOX_FREE) {
            b = {ox, oy, w, h, kind};
            e.hitbox_count = j + 1;
            return;
        }
    }
}
