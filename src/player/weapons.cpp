// The ship's weapons: main weapon, missiles and the bomb.
#include <cmath>
#include <cstring>

#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_local.h"
#include "stage/stage.h"

PlayerShot PlayerShots[PLAYER_SHOT_MAX];
BombBlast BombBlasts[BLAST_MAX];

namespace {

constexpr int SHOT_TYPES = 9;
constexpr int MISSILE_GROUP = 5;  // all missile types count in one group
constexpr int BLAST_FRAMES = 16;

// Player shot types 0..4 (bullets) and 5..8 (missiles; speed unused).
struct PlayerShotType {
    int width, height;
    double speed;
    double hit_x, hit_y, hit_w, hit_h;
    int life;
    int sound;  // SoundRequests entry, -1 none
};
constexpr PlayerShotType PlayerShotTypes[SHOT_TYPES] = {
    // w   h    speed  hit_x hit_y hit_w hit_h  life  sound
    {32,  32,  22,    2,    2,    28,   28,    1,    0},   // 0 round shot
    {91,  22,  18,    17,   4,    74,   14,    9999, 1},   // 1 long beam
    {28,  52,  22,    14,   0,    14,   52,    3,    2},   // 2 wave
    {36,  128, 22,    18,   0,    18,   128,   5,    2},   // 3 tall wave
    {48,  128, 24,    24,   0,    12,   128,   999,  2},   // 4 great wave
    {20,  20,  1,     1,    1,    18,   18,    1,    -1},  // 5 missile forward, falling
    {20,  20,  1,     1,    1,    18,   18,    1,    -1},  // 6 missile forward, rising
    {20,  20,  1,     1,    1,    18,   18,    1,    -1},  // 7 missile backward, falling
    {20,  20,  1,     1,    1,    18,   18,    1,    -1},  // 8 missile backward, rising
};

// Missile velocities at spawn, by the direction held; single-precision
// values as the game stored them.
struct MissileLaunch {
    double vy;
    double vx_still, vx_right, vx_left;
};
constexpr MissileLaunch MissileLaunches[4] = {
    // vy            still          right          left
    {(double)0.4f,  (double)5.2f,  (double)8.2f,  (double)2.6f},   // 5 forward, falling
    {-(double)0.4f, (double)5.2f,  (double)8.2f,  (double)2.6f},   // 6 forward, rising
    {(double)0.4f,  -(double)5.2f, -(double)2.6f, -(double)8.2f},  // 7 backward, falling
    {-(double)0.4f, -(double)5.2f, -(double)2.6f, -(double)8.2f},  // 8 backward, rising
};
constexpr double MISSILE_GRAVITY = (double)0.4f;

// One shot of a firing pattern, relative to the ship's top-left corner.
struct PatternShot {
    int ox, oy;
    int degrees;
    int power;
    int type;
};

// Main weapon levels: the pattern fires only while its group is below the
// limit; the extra shots of other types are counted but not tested.
struct WeaponLevel {
    int group, limit;
    int sound;
    int count;
    PatternShot shots[4];
};
constexpr WeaponLevel WeaponLevels[15] = {
    // grp lim snd n  shots (x, y, degrees, power, type)
    {0, 12, 0, 1, {{32, 14, 0, 40, 0}}},                                                   // 0
    {0, 12, 0, 2, {{32, 2, 0, 30, 0}, {32, 26, 0, 30, 0}}},                                // 1
    {0, 12, 0, 3, {{32, 14, 0, 20, 0}, {30, 38, 0, 20, 0}, {30, -10, 0, 20, 0}}},          // 2
    {1, 12, 1, 2, {{32, 10, 0, 18, 1}, {32, 30, 0, 18, 1}}},                               // 3
    {1, 12, 1, 3, {{32, 20, 0, 15, 1}, {24, 0, 0, 15, 1}, {24, 40, 0, 15, 1}}},            // 4
    {1, 12, 1, 4, {{32, 12, 0, 12, 1}, {32, 28, 0, 12, 1}, {24, -4, 0, 12, 1},
                   {24, 44, 0, 12, 1}}},                                                   // 5
    {2, 12, 2, 1, {{32, 4, 0, 30, 2}}},                                                    // 6
    {2, 8,  2, 3, {{32, 4, 0, 16, 2}, {32, 40, 0, 20, 0}, {32, -12, 0, 20, 0}}},           // 7
    {2, 18, 2, 3, {{32, 10, 3, 16, 2}, {32, -2, 357, 16, 2}, {32, 4, 0, 16, 2}}},          // 8
    {3, 12, 2, 1, {{32, -34, 0, 30, 3}}},                                                  // 9
    {3, 6,  2, 3, {{32, -34, 0, 16, 3}, {32, 40, 5, 20, 0}, {32, -12, 355, 20, 0}}},       // 10
    {3, 6,  2, 3, {{32, -34, 0, 16, 3}, {32, 16, 8, 20, 2}, {32, -8, 352, 20, 2}}},        // 11
    {4, 12, 2, 1, {{32, -34, 0, 40, 4}}},                                                  // 12
    {4, 6,  2, 3, {{32, -34, 0, 24, 4}, {32, 40, 5, 20, 0}, {32, -12, 355, 20, 0}}},       // 13
    {4, 6,  2, 3, {{32, -34, 0, 24, 4}, {32, 16, 8, 16, 2}, {32, -8, 352, 16, 2}}},        // 14
};

struct MissileLevel {
    int limit;
    int count;
    PatternShot shots[4];  // degrees and power are 0 and 25 for all
};
constexpr MissileLevel MissileLevels[3] = {
    // lim n  shots (x, y, -, -, type)
    {2, 1, {{34, 28, 0, 25, 5}}},                                                   // 0
    {4, 2, {{34, 28, 0, 25, 5}, {34, 28, 0, 25, 6}}},                               // 1
    {8, 4, {{34, 28, 0, 25, 5}, {34, 28, 0, 25, 6}, {4, 28, 0, 25, 7}, {4, 28, 0, 25, 8}}},  // 2
};

int ShotGroup(int type)
{
    return type < MISSILE_GROUP ? type : MISSILE_GROUP;
}

void FirePattern(const PatternShot* shots, int count)
{
    for (int i = 0; i < count; i++) {
        const PatternShot& s = shots[i];
        SpawnPlayerShot(Player.x + s.ox, Player.y + s.oy, s.degrees * (PI / 180), s.power, s.type);
    }
}

bool TouchesTerrain(const PlayerShot& s)
{
    double left = s.x + s.hit_x;
    double right = left + s.hit_w;
    double top = s.y + s.hit_y;
    double bottom = s.y + s.hit_h;  // from y, not from top: the game's own probe
    return MapCellAt(left, top) >= 0 || MapCellAt(right, top) >= 0 ||
           MapCellAt(left, bottom) >= 0 || MapCellAt(right, bottom) >= 0;
}

void SpawnChainedBlast(int generation)
{
    int x = GetRand(440);
    int y = GetRand(280);
    SpawnBombBlast(x + 100, y + 100, generation);
    SoundRequests[46] = 1;
}

}  // namespace

void ClearPlayerPools()
{
    std::memset(PlayerShots, 0, sizeof PlayerShots);
    std::memset(BombBlasts, 0, sizeof BombBlasts);
    std::memset(Items, 0, sizeof Items);
}

void SpawnPlayerShot(double x, double y, double angle, int power, int type)
{
    int i = 0;
    while (i < PLAYER_SHOT_MAX && PlayerShots[i].active != 0) i++;
    if (i == PLAYER_SHOT_MAX) return;
    if (type < 0 || type >= SHOT_TYPES) return;  // an unknown type leaves the record free

    PlayerShot& s = PlayerShots[i];
    const PlayerShotType& t = PlayerShotTypes[type];
    s.x = x;
    s.y = y;
    s.vx = 0;
    s.vy = 0;
    s.active = 1;
    s.tick = 0;
    s.type = type;
    s.image = type;
    s.angle = angle;
    s.rotation = angle;
    s.anim = 0;
    s.pierce = 0;
    s.power = power;
    s.width = t.width;
    s.height = t.height;
    s.speed = t.speed;
    s.hit_x = t.hit_x;
    s.hit_y = t.hit_y;
    s.hit_w = t.hit_w;
    s.hit_h = t.hit_h;
    s.life = t.life;
    Player.shot_count[ShotGroup(type)] += 1;
    if (t.sound >= 0) SoundRequests[t.sound] = 1;
    if (type >= 5) {
        const MissileLaunch& m = MissileLaunches[type - 5];
        s.vy = m.vy;
        if (Button(BTN_RIGHT) > 0)
            s.vx = m.vx_right;
        else if (Button(BTN_LEFT) > 0)
            s.vx = m.vx_left;
        else
            s.vx = m.vx_still;
    }
    s.cx = s.x + s.width * 0.5;
    s.cy = s.y + s.height * 0.5;
}

void FireMainWeapon()
{
    int level = Player.shot_level;
    if (level < 0 || level >= 15) return;
    const WeaponLevel& w = WeaponLevels[level];
    if (Player.shot_count[w.group] >= w.limit) return;  // try again next frame
    FirePattern(w.shots, w.count);
    Player.shot_cooldown = 3;
    SoundRequests[w.sound] = 1;
}

void FireMissiles()
{
    int level = Player.missile_level;
    if (level < 0 || level >= 3) return;
    const MissileLevel& m = MissileLevels[level];
    if (Player.shot_count[MISSILE_GROUP] >= m.limit) return;
    FirePattern(m.shots, m.count);
    Player.missile_cooldown = 5;
}

void UpdatePlayerShots()
{
    for (int i = 0; i < PLAYER_SHOT_MAX; i++) {
        PlayerShot& s = PlayerShots[i];
        if (s.active == 0) continue;

        double dx, dy;
        if (s.type < 5) {
            dx = std::cos(s.angle) * s.speed;
            dy = std::sin(s.angle) * s.speed;
            s.tick -= 1;
            if (s.tick <= 0) {
                s.tick = 3;
                s.anim = s.anim == 0 ? 1 : 0;
            }
        } else {
            // Missiles arc: falling ones speed up downwards, rising ones
            // upwards; past 22 the speed drops back to 20.
            if (s.type == 5 || s.type == 7) {
                s.vy += MISSILE_GRAVITY;
                if (s.vy > 22) s.vy = 20;
            } else {
                s.vy -= MISSILE_GRAVITY;
                if (s.vy < -22) s.vy = -20;
            }
            dx = s.vx;
            dy = s.vy;
        }
        s.x += dx;
        s.y += dy;

        if (s.x < -s.width || s.x > SCREEN_W || s.y < -s.height || s.y > SCREEN_H) s.active = 0;
        if (s.life <= 0) s.active = 0;
        // Types 1..4 pass through terrain.
        if (s.active == 1 && (s.type == 0 || s.type >= 5) && TouchesTerrain(s)) s.active = 0;
        if (s.active == 0) Player.shot_count[ShotGroup(s.type)] -= 1;

        s.cx = s.x + s.width * 0.5;
        s.cy = s.y + s.height * 0.5;
    }
}

void DrawPlayerShots()
{
    for (const PlayerShot& s : PlayerShots) {
        if (s.active == 0) continue;
        int handle = s.image * 2 + s.anim;
        if (handle < 0 || handle >= SHOT_TYPES * 2) continue;
        DrawRotaGraph(TruncToInt(s.cx), TruncToInt(s.cy), 1.0, s.rotation, PlayerShotImages[handle],
                      TRUE, FALSE);
    }
}

void SpawnBombBlast(double x, double y, int generation)
{
    int i = 0;
    while (i < BLAST_MAX && BombBlasts[i].active != 0) i++;
    if (i == BLAST_MAX) return;  // the chain ends here

    BombBlast& b = BombBlasts[i];
    b.active = 1;
    b.tick = 0;
    b.generation = generation;
    b.x = x;
    b.y = y;
    b.scale = 1.0;
    b.frame = 0;
    b.power = 100;
    if (generation == 1) {
        b.power = 200;
        b.scale = 2.0;
        SoundRequests[10] = 1;
    }

    // The damage is dealt once, now; what falls to 0 is finished by its own
    // update.
    for (EnemyShot& shot : EnemyShots)
        if (shot.active == 1) shot.life = AfterBlast(shot.life, shot.defence, b.power);
    for (Enemy& e : Enemies)
        if (e.active == 1 && e.contact == CONTACT_NORMAL) e.hp = AfterBlast(e.hp, e.defence, b.power);
}

void UpdateBombBlasts()
{
    int any = 0;
    for (int i = 0; i < BLAST_MAX; i++) {
        BombBlast& b = BombBlasts[i];
        if (b.active == 0) continue;
        any = 1;
        b.tick += 1;
        if (b.generation == 1) {
            // The bomb itself shows each picture for two frames.
            if (b.tick >= 2) {
                b.frame += 1;
                b.tick = 0;
            }
            if (b.frame >= BLAST_FRAMES) {
                b.active = 0;
                SpawnChainedBlast(2);
            }
        } else {
            b.frame += 1;
            if (b.frame == 3 && b.generation < BLAST_CHAIN) SpawnChainedBlast(b.generation + 1);
            if (b.frame >= BLAST_FRAMES) b.active = 0;
        }
    }
    Player.bombing = any;
}

void DrawBombBlasts()
{
    for (const BombBlast& b : BombBlasts) {
        if (b.active == 0 || b.frame < 0 || b.frame >= BLAST_FRAMES) continue;
        DrawRotaGraph(TruncToInt(b.x), TruncToInt(b.y), b.scale, 0.0, ImgVorlin[b.frame], TRUE, FALSE);
    }
}
