// Enemy shots: the pool, the 49 shot types and their behaviours.
#pragma once
#include <cstdint>

constexpr int ENEMY_SHOT_MAX = 2048;
constexpr int SHOT_TYPE_COUNT = 49;
// The value of pi the game uses everywhere, and 2 pi.
constexpr double PI = 3.1415926535898;
constexpr double PI2 = 6.2831853071796;

// Frames per enemy-shot image slot (EnemyShotImages[slot][frame]).
constexpr int SHOT_ANIM_FRAMES = 20;

// One enemy bullet, beam segment, bomb, trail puff or hit spark.
struct EnemyShot {
    int32_t active;         // 1 = in use
    int32_t frame;          // frames lived; behaviours reset it as a timer
    int32_t alpha;          // drawing opacity 0..255
    double scale;           // drawing magnification, always 1.0
    int32_t type;           // shot type 0..48
    int32_t behaviour;      // index into the behaviour table (= type)
    double x, y;            // top-left corner
    double cx, cy;          // centre, recomputed after every update
    double dx, dy;          // last straight step, or own velocity
    int32_t width, height;  // picture box
    double hit_x, hit_y;    // hit box offset from (x, y)
    double hit_w, hit_h;    // hit box size
    int32_t image;          // slot in EnemyShotImages (= type)
    int32_t anim;           // frame within the slot
    double angle;           // heading, radians
    double speed;           // pixels per frame along angle
    double rotation;        // drawing rotation
    int32_t harmless;       // 1 = never hurts the player
    uint8_t keep;           // 1 = not removed for being off screen
    uint8_t puff;           // 1 = leaves a type-48 puff when its life runs out
    int32_t count;          // behaviour counter
    int32_t state;          // behaviour step
    int32_t defence;        // lessens what the bomb takes from life
    int32_t life;           // ends when below 1
    int32_t work[16];       // behaviour-specific integers
    double fwork[16];       // behaviour-specific reals
};

// Per-type presets applied at spawn (one row per type in shot_types.cpp).
struct ShotType {
    int32_t width, height;      // picture box
    double hit_x, hit_y;        // hit box offset; types 46 and 48 have none
    double hit_w, hit_h;        // and get a zero box
    int32_t life;               // 1 ordinary, 999 survives touching the player
    uint8_t harmless, keep, puff;
    double speed;               // replaces the spawn speed; -1 keeps it
    uint8_t rotation_zero;      // 1: drawn unrotated instead of along the heading
    int32_t anim;               // first picture
    int32_t work0, work1;       // work[0], work[1]
    double fwork0;              // fwork[0]
    uint8_t spawn_centre;       // 1: fwork[0], fwork[1] = spawn centre
    int32_t sound;              // sound requested at spawn, -1 none
};

extern EnemyShot EnemyShots[ENEMY_SHOT_MAX];
// One past the highest record that may be in use: every record from here on
// is free, so the per-frame loops stop here instead of walking all 2048.
// Raised by spawns, lowered at the end of the update, and reset to the whole
// pool when the pool is cleared.
extern int EnemyShotTop;
extern const ShotType ShotTypes[SHOT_TYPE_COUNT];

// The behaviour table (shot_behaviours.cpp): one routine per shot type, each
// taking the shot's pool index.
using ShotBehaviour = void (*)(int index);
extern const ShotBehaviour ShotBehaviours[SHOT_TYPE_COUNT];

int SpawnEnemyShot(int type, double x, double y, double speed, double angle);
// Frees a record (`active` = 0) so that the next spawn can take it. Every
// free in the shot code goes through here: spawning remembers how far up the
// pool is known to be in use and would otherwise not look below that point.
// A record freed by writing `active` directly is still found when it is
// record 0 (a zero-filled pool) or the last record taken, and from the next
// update of the pool on in any case.
void FreeEnemyShot(int index);
void ApplyShotType(int index, int type);
void UpdateEnemyShots();
void MoveShot(int index);
void DrawEnemyShots();
void ClearEnemyShots();  // zero-filled at stage start

// Truncates a real position toward zero into a whole pixel; huge or
// non-finite values are clamped so the conversion is always defined.
int PixelOf(double v);
