// The 49 enemy shot types: size, hit box, durability and presets.
#include "enemy/enemy_shot.h"
#include "platform/platform.h"

// Columns: width, height | hit_x, hit_y, hit_w, hit_h | life | harmless, keep,
// puff | speed (-1 keeps the spawn speed) | rotation_zero | anim | work[0],
// work[1] | fwork[0] | spawn centre into fwork[0..1] | sound (-1 none).
// Life 999 marks shots that survive touching the player (beams, flames,
// trails, big balls); 1 is an ordinary bullet.
constexpr ShotType ShotTypes[SHOT_TYPE_COUNT] = {
    {16,  16,  5,   5,  6,  6,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  //  0 small blinking bullet
    {28,  28,  7,   7, 14, 14,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, 15},  //  1 large bullet
    {20,  20,  0,   0, 20, 20,   1, 1, 0, 0,   0, 0,  0,  0,  0,    0, 0, -1},  //  2 flash
    {24,   6, 10,   1,  4,  4,   1, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 28},  //  3 needle
    {27,  25,  6,   5, 15, 15,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  //  4 accelerating spinner
    {20,  20,  5,   5, 10, 10,   1, 0, 1, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  //  5 returning bullet
    {62,  20, 16,   4, 30, 12,   1, 0, 1, 1,  -1, 0,  0,  0,  0,    0, 1, -1},  //  6 gliding shell
    {18,  18,  5,   5,  8,  8,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  //  7 falling bullet
    {64,  64, 14,  14, 36, 36, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  //  8 falling big ball
    {64,   8,  4,   1, 56,  6, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 31},  //  9 long needle
    {20,  20,  5,   5, 10, 10,   1, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 10 oriented bullet
    {48,  48, 14,  14, 20, 20, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 33},  // 11 accelerating ring
    {32,  32,  0,   0, 32, 32, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 12 dropped bomb
    {44,  44, 17,  17,  9,  9,   1, 0, 0, 1, 2.2, 0,  0,  0,  0,    0, 0, -1},  // 13 triple dasher
    {24,  24,  5,   5, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 14 bullet
    {20,  20,  5,   5, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 15 bullet
    {66,  66, 17,  17,  9,  9,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 16 big slow bullet
    {64,  64, 25,  25, 14, 14, 999, 0, 0, 0,  -1, 0,  0,  0,  0, 0.08, 0, 16},  // 17 homing missile
    {64,  64, 25,  25, 14, 14, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 18 missile trail
    {34,  28,  8,   5, 18, 18, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 19 spinner
    {17,  21,  4,   6,  9,  9, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 20},  // 20 straight flame
    {20, 220,  5, 101, 10,  8, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 21},  // 21 growing beam
    {17,  21,  4,   6,  9,  9, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 20},  // 22 accelerating flame
    {64,  32, 16,   0, 32, 32, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, 38},  // 23 turning block
    {16,   8,  6,   2,  4,  4, 999, 0, 0, 0,  -1, 0, 19,  0,  0,    0, 0, 39},  // 24 accelerating dart
    {16,   8,  6,   2,  4,  4, 999, 0, 0, 0,  -1, 0, 19,  0,  0,    0, 0, -1},  // 25 dart trail
    {16,   8,  6,   2,  4,  4, 999, 0, 0, 0,  -1, 0,  0,  1,  0,    0, 0, 39},  // 26 bouncing dart
    {16,   8,  6,   2,  4,  4, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 27 bouncing-dart trail
    {32,  32,  4,   4, 24, 24, 999, 0, 0, 0,  -1, 1,  0, 11, 28,    0, 0, -1},  // 28 chain segment
    {32,  32,  4,   4, 24, 24, 999, 0, 0, 0,  -1, 1,  0, 11, 29,    0, 0, -1},  // 29 chain segment
    {32,  32,  4,   4, 24, 24, 999, 0, 0, 0,  -1, 1,  0, 10, 30,    0, 0, -1},  // 30 short chain segment
    {21,  21,  4,   4, 13, 13, 999, 0, 0, 0,  -1, 1,  0,  0,  0,    0, 0, -1},  // 31 fire bomb
    {32,  32,  3,  11, 26, 19, 999, 0, 0, 0,  -1, 1,  0,  0,  0,    0, 0, -1},  // 32 flame
    {24,  24,  5,   5, 10, 10,   1, 0, 0, 1,   4, 0,  0,  0,  0,    0, 0, 15},  // 33 pausing bullet
    {24,  24,  5,   5, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, 15},  // 34 ballistic bullet
    {16,   8,  6,   2,  4,  4, 999, 0, 0, 0,  -1, 0,  0,  3,  0,    0, 0, 28},  // 35 right-angle seeker
    {16,   8,  6,   2,  4,  4, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 36 seeker trail
    {28,  28,  7,   7, 14, 14,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, 15},  // 37 edge bouncer
    {20,  20,  6,   6,  8,  8, 999, 0, 0, 0,  -1, 0,  0, 10,  0,    0, 0, -1},  // 38 turning dart
    {20,  20,  6,   6,  8,  8, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 39 turning-dart trail
    {31,  30,  6,   6, 19, 19, 999, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 40 blast
    {24,  24,  7,   7, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 41 pulsing ball
    {20,  20,  3,   3, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 42 small bullet
    {20,  10,  6,   2,  7,  7,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 43 counter spinner
    {54,  14, 22,   2, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 44 rising turner
    {33,  30,  9,   8, 14, 14,   1, 0, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 45 straight shell
    {32,  32,  0,   0,  0,  0,   1, 1, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 46 hit spark
    {54,  14, 22,   2, 10, 10,   1, 0, 0, 1,  -1, 0,  0,  0,  0,    0, 0, -1},  // 47 falling turner
    {16,  16,  0,   0,  0,  0,   1, 1, 0, 0,  -1, 0,  0,  0,  0,    0, 0, -1},  // 48 puff
};

// Sets the size, hit box and presets of `type`; an unknown type frees the
// record again. Types 46 and 48 have no hit box: they get a zero box at the
// top-left corner rather than the stale box of the slot's last occupant.
void ApplyShotType(int index, int type)
{
    if (index < 0 || index >= ENEMY_SHOT_MAX) return;
    EnemyShot& s = EnemyShots[index];
    if (type < 0 || type >= SHOT_TYPE_COUNT) {
        FreeEnemyShot(index);
        return;
    }
    const ShotType& t = ShotTypes[type];
    s.width = t.width;
    s.height = t.height;
    s.hit_x = t.hit_x;
    s.hit_y = t.hit_y;
    s.hit_w = t.hit_w;
    s.hit_h = t.hit_h;
    s.life = t.life;
    s.harmless = t.harmless;
    s.keep = t.keep;
    s.puff = t.puff;
    if (t.speed >= 0) s.speed = t.speed;
    if (t.rotation_zero) s.rotation = 0;
    s.anim = t.anim;
    s.work[0] = t.work0;
    s.work[1] = t.work1;
    s.fwork[0] = t.fwork0;
    if (t.spawn_centre) {
        s.fwork[0] = s.cx;
        s.fwork[1] = s.cy;
    }
    if (t.sound >= 0) SoundRequests[t.sound] = 1;
}
