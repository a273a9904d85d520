// The player's ship, its weapons and bomb, items and score.
#pragma once
#include <cstddef>
#include <cstdint>

// The ship record is the first 292 bytes of the saved game record, so its
// layout is fixed byte for byte; 4-byte packing keeps it at 292.
#pragma pack(push, 4)
struct PlayerRecord {
    int32_t enabled;            // 0
    int32_t reserved4;          // 4
    int32_t reserved8[4];       // 8..20, written 255 each
    int32_t reserved24;         // 24
    int32_t pad28;              // 28
    double x, y;                // 32, 40
    double cx, cy;              // 48, 56
    double exit_speed;          // 64
    double reserved72;          // 72
    int32_t width, height;      // 80, 84
    double hit_x, hit_y;        // 88, 96
    double hit_w, hit_h;        // 104, 112
    uint8_t reserved120[8];     // 120
    int32_t frame;              // 128
    int32_t death_frame;        // 132
    double speed;               // 136
    double reserved144;         // 144
    double rotation;            // 152
    int32_t hit;                // 160
    int32_t state;              // 164
    int32_t shot_level;         // 168
    int32_t shot_cooldown;      // 172
    int32_t missile_level;      // 176
    int32_t missile_cooldown;   // 180
    int32_t armour_type;        // 184
    int32_t armour;             // 188
    int32_t armour_cooldown;    // 192
    int32_t reserved196;        // 196
    int32_t armour_frame;       // 200
    int32_t armour_blink;       // 204
    int32_t armour_tick;        // 208
    int32_t entry_timer;        // 212
    int32_t hidden;             // 216
    int32_t invincible_timer;   // 220
    int32_t reserved224;        // 224, NewGame writes 900
    int32_t invincible;         // 228
    int32_t dead_timer;         // 232
    int32_t reserved236;        // 236, NewGame writes 1
    int32_t reserved240;        // 240, NewGame writes 1
    int32_t lives;              // 244
    int32_t bombs;              // 248
    int32_t bombing;            // 252
    int32_t shot_gauge;         // 256
    int32_t missile_gauge;      // 260
    int32_t armour_gauge;       // 264
    int32_t shot_count[6];      // 268
};
#pragma pack(pop)
static_assert(sizeof(PlayerRecord) == 292, "ship record is 292 bytes");
static_assert(offsetof(PlayerRecord, x) == 32);
static_assert(offsetof(PlayerRecord, width) == 80);
static_assert(offsetof(PlayerRecord, frame) == 128);
static_assert(offsetof(PlayerRecord, speed) == 136);
static_assert(offsetof(PlayerRecord, hit) == 160);
static_assert(offsetof(PlayerRecord, entry_timer) == 212);
static_assert(offsetof(PlayerRecord, lives) == 244);
static_assert(offsetof(PlayerRecord, shot_count) == 268);

// The ship: a reference to GameProgress.player (app/game.h), so that it is
// saved with the rest of the record.
extern PlayerRecord& Player;

// Player shots: bullets of the main weapon (types 0..4) and missiles (5..8).
constexpr int PLAYER_SHOT_MAX = 64;
struct PlayerShot {
    int32_t active;
    int32_t tick;               // animation tick (types 0..4)
    int32_t type;               // 0..8
    double x, y;                // top-left of the picture box
    double cx, cy;
    double vx, vy;              // missile velocity (types 5..8)
    int32_t width, height;
    double hit_x, hit_y, hit_w, hit_h;
    int32_t image;              // = type
    int32_t anim;               // frame 0 or 1
    double angle;               // heading of types 0..4
    double speed;               // along angle (types 0..4)
    double rotation;            // drawing rotation, = angle at spawn
    int32_t power;              // damage of one hit
    int32_t pierce;             // taken off an enemy's hardness (always 0)
    int32_t life;               // the enemy update wears it down; gone at 0
};
extern PlayerShot PlayerShots[PLAYER_SHOT_MAX];

// The bomb: a chain of blasts, each dealing its damage once when it appears.
constexpr int BLAST_MAX = 16;
constexpr int BLAST_CHAIN = 30;  // generations in one bomb
struct BombBlast {
    int32_t active;
    int32_t tick;               // slow animation of the first blast
    int32_t generation;         // 1 for the bomb itself, +1 down the chain
    double x, y;                // centre on screen
    double scale;               // 2.0 for generation 1, else 1.0
    int32_t frame;              // 0..15
    int32_t power;              // 200 for generation 1, else 100
};
extern BombBlast BombBlasts[BLAST_MAX];

// Items dropped by destroyed enemies.
constexpr int ITEM_MAX = 32;
enum { ITEM_SHOT, ITEM_MISSILE, ITEM_ARMOUR, ITEM_BOMB, ITEM_BLAST, ITEM_SCORE, ITEM_LIFE,
       ITEM_KINDS };
struct Item {
    int32_t active;
    int32_t kind;               // ITEM_*
    double x, y;                // top-left of the 32 x 32 box
    double cx, cy;
    double dx, dy;              // circling displacement of the last update
    int32_t width, height;
    double hit_x, hit_y, hit_w, hit_h;
    int32_t image;              // = kind
    int32_t base_image;         // backing picture, always 0
    double angle;               // circling heading, kept in [0, 2 pi]
    double speed;               // circling speed
    double spin;                // drawing rotation, always 0
    int32_t turn_back;          // 0: the heading turns +0.05 a frame, 1: -0.05
};
extern Item Items[ITEM_MAX];

// Ship (player.cpp)
void UpdatePlayer();
void HitPlayer();
void RespawnPlayer();
void ContinuePlayer();
void FlyOutPlayer();
void DrawPlayer();

// Weapons and bomb (weapons.cpp)
void SpawnPlayerShot(double x, double y, double angle, int power, int type);
void FireMainWeapon();
void FireMissiles();
void UpdatePlayerShots();
void DrawPlayerShots();
void SpawnBombBlast(double x, double y, int generation);
void UpdateBombBlasts();
void DrawBombBlasts();
void ClearPlayerPools();  // player shots, bomb blasts, items: zero-filled at stage start

// Items (items.cpp)
void DropItem(double x, double y, int kind);
void UpdateItems();
void DrawItems();
