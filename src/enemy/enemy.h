// Enemies, enemy shots, the type tables, the movement helpers and the
// behaviours (bosses in enemy/bosses/).
#pragma once
#include <cstdint>

#include "enemy/enemy_shot.h"

constexpr int ENEMY_MAX = 1024;
constexpr int ENEMY_TYPE_COUNT = 206;
constexpr int ENEMY_BEHAVIOUR_COUNT = 131;
constexpr int HITBOX_MAX = 10;
constexpr int BOSS_PART_MAX = 16;
constexpr int NO_PARENT = 99999;        // `parent` of an enemy that belongs to nobody
constexpr double HITBOX_FREE = 999;     // all four reals of a free hit-box slot

// Hit-box kinds.
constexpr int HITBOX_VULNERABLE = 0;
constexpr int HITBOX_INERT = 1;         // shots pass; the player is still hurt
constexpr int HITBOX_ARMOURED = 2;      // shots are worn, the enemy takes no damage

// Enemy `contact` values.
constexpr int CONTACT_NORMAL = 0;
constexpr int CONTACT_INTANGIBLE = 1;
constexpr int CONTACT_ARMOURED = 2;

// Enemy `kind` values.
constexpr int KIND_ORDINARY = 0;
constexpr int KIND_MIDBOSS = 1;
constexpr int KIND_BOSS = 2;

// `hp` written by the boss-kill sweep: the enemy dies without score.
constexpr int HP_SWEPT = -9999;

// One collision rectangle, offset from the enemy's top-left corner.
struct HitBox {
    double ox, oy, w, h;
    int32_t kind;
};

struct Enemy {
    int32_t active;
    int32_t frame;
    int32_t alpha;
    double scale;
    int32_t tint_r, tint_g, tint_b;
    int32_t type;
    int32_t behaviour;
    int32_t parent;
    double x, y;
    double cx, cy;
    double dx, dy;
    double x0, y0;
    double tx, ty;
    int32_t width, height;
    int32_t hitbox_count;
    HitBox hitboxes[HITBOX_MAX];
    int32_t image;
    int32_t anim;
    double angle;
    double speed;
    double rotation;
    uint8_t flip;
    int32_t contact;
    uint8_t keep;
    int32_t timer;
    int32_t anim_tick;
    int32_t state;
    int32_t hardness;
    int32_t defence;
    int32_t hp;
    int32_t hp_shown;
    int32_t frozen;
    int32_t scrolls;
    int32_t shot_timer;
    int32_t item;
    int32_t dying;
    int32_t score;
    int32_t kind;
    int32_t work[16];
    double fwork[16];
    // Spawn serial: a new number for every SpawnEnemy, so that a reference
    // (slot, serial) can tell its enemy from a newcomer in a reused slot.
    uint32_t serial;
};

extern Enemy Enemies[ENEMY_MAX];
// One past the highest record that may be in use (as EnemyShotTop).
extern int EnemyTop;
// Serial given to the next spawned enemy; starts at 1 (0 = no enemy).
extern uint32_t EnemySerialNext;

// Hit points: hp_per_rank × R + hp_per_param × P + hp_base.
struct RankValue {
    int32_t per_rank;
    int32_t per_param;
    int32_t base;
};

// Speed preset: base + R div rank_div (rank_div 0: no rank term).
struct SpeedPreset {
    bool set;
    double base;
    int32_t rank_div;
};

// Further presets of a type ("other" column of the type table).
enum PresetField : uint8_t {
    P_NONE,
    P_ANGLE_DEG,        // angle = v degrees
    P_ANGLE,            // angle = v radians
    P_ROTATION,         // rotation = v radians
    P_SCALE,
    P_DX, P_DY,
    P_TX, P_TY,
    P_TY_SPAWN_Y,       // ty = spawn y
    P_TY_SPAWN_Y_HALF_WIDTH,  // ty = spawn y + width div 2
    P_WORK0, P_WORK1,
    P_WORK0_PARAM,      // work[0] = spawn param
    P_FWORK0,           // fwork[0 + k] = v for P_FWORK0 + k, k = 0..15
    P_FWORK15 = P_FWORK0 + 15,
    P_FWORK0_SPAWN_Y_PLUS,   // fwork[0] = spawn y + v
    P_FWORK2_CX,        // fwork[2] = cx at spawn
    P_FWORK3_CY,        // fwork[3] = cy at spawn
    P_SOUND,            // SoundRequests[v] = 1
};

struct Preset {
    PresetField field;
    double value;
};

constexpr int TYPE_PRESET_MAX = 8;

// Flags of a type row.
enum : uint8_t {
    TF_KEEP = 1,            // never removed off screen
    TF_SCROLLS = 2,         // carried with the map
    TF_FROZEN = 4,          // MoveEnemy leaves it in place
    TF_ROT_ANGLE = 8,       // rotation = heading at spawn
    TF_ROT_RANDOM = 16,     // rotation = GetRand(359) degrees
    TF_ANIM_RANDOM = 32,    // anim = GetRand(3)
};

// One row of the enemy type table.
struct EnemyType {
    int16_t behaviour;
    int16_t image;
    int16_t width, height;
    RankValue hp;
    int32_t score;
    int8_t kind;
    int8_t contact;
    uint8_t flags;
    int16_t hardness;
    int16_t alpha;
    SpeedPreset speed;
    Preset presets[TYPE_PRESET_MAX];
};

extern const EnemyType EnemyTypes[ENEMY_TYPE_COUNT];

// A part of the running boss fight, pinned to the boss while `free` = 0.
// `serial` is the part's spawn serial when it was recorded.
struct BossPart {
    int32_t slot;
    int32_t free;
    uint32_t serial;
};

extern int BossSlot;
extern uint32_t BossSerial;     // spawn serial of the enemy in BossSlot
extern BossPart BossParts[BOSS_PART_MAX];
extern int BossPartCount;
extern double BossX, BossY, BossCX, BossCY;

// A behaviour: one frame of the enemy in the given slot.
using EnemyBehaviour = void (*)(int index);
extern EnemyBehaviour const EnemyBehaviours[ENEMY_BEHAVIOUR_COUNT];

// Enemy pool and update (enemy_pool.cpp, enemy_update.cpp)
int SpawnEnemy(int type, int item, int param, double x, double y, double angle, double speed);
void AddHitBox(int index, double ox, double oy, double w, double h, int kind);
void ApplyEnemyType(int type, int index, int param);
void UpdateEnemies();
void HitEnemyWithPlayerShots(int index);
void KillAllEnemiesAndShots();
int IsEnemyOffScreen(int index);
void DrawEnemies();
// Picture of enemy image slot `image`, frame `anim`; -1 when either lies
// outside the table.
int EnemyImageHandle(int image, int anim);
void ClearEnemies();  // zero-filled at stage start
// 1 when `index` is a slot of the pool (0..ENEMY_MAX-1).
int IsEnemySlot(int index);
// 1 when `index` is a slot holding an active enemy.
int IsEnemyActive(int index);
// 1 when slot `index` still holds the enemy spawned with `serial` (active
// or not): the slot has not been reused since.
int IsSameEnemy(int index, uint32_t serial);
// Serial of the enemy in slot `index`, 0 for a bad index.
uint32_t EnemySerial(int index);
// Truncates a real position toward zero into an int, clamped to the int range
// (NaN gives 0), for drawing and pixel arithmetic.
int TruncToInt(double v);

// Movement helpers (movement.cpp)
void MoveEnemy(int index);
double Ease(int total, int t, double from, double to, double strength);
double Distance(double x1, double y1, double x2, double y2);
double TurnTowardPlayer(double x, double y, double angle, double step);
double TurnTowardPlayerQuick(double x, double y, double angle, double step);
int BoxInTerrain(int index);
int BoxTouchesTerrain(int index);
int StandsOnFloor(int index);
int BoxTouchesTerrainVertically(int index);
int HangsFromCeiling(int index);
void WalkFloor(int index);
void WalkCeiling(int index);
// Brings an angle into [0, 2pi] by whole turns; terminates for any input
// (a non-finite angle comes back as 0).
double WrapAngle(double angle);
// Aim angle from (x, y) to the player's centre.
double AngleToPlayer(double x, double y);
// An attack period n - R div k is at least 1 frame.
int Period(int frames);
