// Ground and ceiling installations. They move with the map; each floor
// behaviour has a ceiling twin that settles upward, walks under the terrain
// and throws its shots downward instead of upward. Shot speeds are
// single-precision constants widened to double before the rank is added.
#include <cstdint>

#include "enemy/ordinary_behaviours.h"
#include "platform/platform.h"

namespace {

enum Mount { FLOOR, CEILING };

// A floor installation sinks until it rests on the map, a ceiling one rises
// until it hangs from it.
void Settle(int index, Mount m) {
    Enemy& e = Enemies[index];
    if (m == FLOOR) {
        if (!BoxTouchesTerrain(index)) e.y += 1;
    } else {
        if (!BoxTouchesTerrainVertically(index)) e.y -= 1;
    }
}

void Walk(int index, Mount m) {
    if (m == FLOOR) WalkFloor(index);
    else WalkCeiling(index);
}

// Walkers face the way they go: flip while heading right.
void Facing(Enemy& e) {
    if (e.angle < 0) e.angle += PI2;
    e.flip = e.angle < 0.01f ? 1 : 0;
}

// Aimed shots on the shot timer (behaviours 83, 86 and their twins).
void Gun(int index, Mount m, int shot_type) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (ShotTimerFires(e, 120 - R / 10)) FireAt(shot_type, e.cx, e.cy, double{1.9f} + R / 60);
    Blink(e, 26);
    Settle(index, m);
}

// 1250 hit points, of which the first 250 of damage set off a five-shot fan
// that destroys the installation (behaviours 84, 87 and their twins).
void Burster(int index, Mount m) {
    static constexpr double FLOOR_FAN[5] = {270, 235, 200, 305, 340};
    static constexpr double CEILING_FAN[5] = {90, 55, 20, 125, 160};
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (e.hp <= 1000) {
        e.shot_timer = 120 - R / 10;
        e.hp = 0;
        for (double degrees : m == FLOOR ? FLOOR_FAN : CEILING_FAN)
            SpawnEnemyShot(42, e.cx, e.cy, double{3.6f} + R / 52, Radians(degrees));
    }
    Blink(e, 24);
    Settle(index, m);
}

// Shots toward random whole degrees of the open half (behaviours 85, 88 and
// their twins).
void Sprayer(int index, Mount m) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (EveryFrames(e, 10 - R / 28)) {
        const int degrees = (m == FLOOR ? 180 : 0) + GetRand(180);
        SpawnEnemyShot(42, e.cx, e.cy, double{1.8f} + R / 78, Radians(degrees));
    }
    Blink(e, 20);
    Settle(index, m);
}

void Cannon(int index, Mount m) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (ShotTimerFires(e, 120 - R / 10)) FireAt(14, e.cx, e.cy, double{3.4f} + R / 60);
    Blink(e, 33);
    Settle(index, m);
}

// Lobs one shot forward and away from the terrain on its shot timer.
void WalkerLobber(int index, Mount m) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (ShotTimerFires(e, 180 - R / 10)) {
        const bool right = e.angle < 0.001f;
        const double speed = double{3.9f} + R / 80;
        if (m == FLOOR) SpawnEnemyShot(44, e.cx, e.cy, speed, Radians(right ? 315 : 225));
        else SpawnEnemyShot(47, e.cx, e.cy, speed, Radians(right ? 45 : 135));
    }
    Blink(e, 26);
    Walk(index, m);
    Facing(e);
}

// Fires straight away from the terrain.
void WalkerRocket(int index, Mount m) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (EveryFrames(e, 60 - R / 75)) SpawnEnemyShot(3, e.cx, e.cy, double{3.6f} + R / 100, Radians(m == FLOOR ? 270 : 90));
    Blink(e, 33);
    Walk(index, m);
    Facing(e);
}

// Opens on its shot timer and sprays for a while.
void Sprinkler(int index, Mount m) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    switch (e.state) {
    case 0:
        if (e.shot_timer < 1) {
            e.state = 1;
            e.anim = 1;
            e.frame = 0;
        }
        break;
    case 1:
        if (EveryFrames(e, 10 - R / 60)) {
            const int degrees = (m == FLOOR ? 190 : 10) + GetRand(160);
            SpawnEnemyShot(43, e.cx, e.cy, double{2.8f} + R / 78, Radians(degrees));
        }
        if (e.frame > R / 4 + 60) {
            e.state = 0;
            e.anim = 0;
            e.shot_timer = 140 - R / 10;
            e.frame = 0;
        }
        break;
    }
    Settle(index, m);
}

}  // namespace

void FloorGun(int index) { Gun(index, FLOOR, 0); }
void FloorBurster(int index) { Burster(index, FLOOR); }
void FloorSprayer(int index) { Sprayer(index, FLOOR); }
void FloorWalkerGun(int index) { Gun(index, FLOOR, 42); WalkFloor(index); }
void FloorWalkerBurster(int index) { Burster(index, FLOOR); WalkFloor(index); }
void FloorWalkerSprayer(int index) { Sprayer(index, FLOOR); WalkFloor(index); }
void FloorCannon(int index) { Cannon(index, FLOOR); }
void FloorWalkerLobber(int index) { WalkerLobber(index, FLOOR); }
void FloorWalkerRocket(int index) { WalkerRocket(index, FLOOR); }
void FloorSprinkler(int index) { Sprinkler(index, FLOOR); }

void CeilingGun(int index) { Gun(index, CEILING, 0); }
void CeilingBurster(int index) { Burster(index, CEILING); }
void CeilingSprayer(int index) { Sprayer(index, CEILING); }
void CeilingWalkerGun(int index) { Gun(index, CEILING, 42); WalkCeiling(index); }
void CeilingWalkerBurster(int index) { Burster(index, CEILING); WalkCeiling(index); }
void CeilingWalkerSprayer(int index) { Sprayer(index, CEILING); WalkCeiling(index); }
void CeilingCannon(int index) { Cannon(index, CEILING); }
void CeilingWalkerLobber(int index) { WalkerLobber(index, CEILING); }
void CeilingWalkerRocket(int index) { WalkerRocket(index, CEILING); }
void CeilingSprinkler(int index) { Sprinkler(index, CEILING); }
