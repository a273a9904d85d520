// Small helpers every enemy behaviour uses, ordinary enemies and bosses
// alike: the rank, degrees, aimed shots and speeds that grow with the rank.
#pragma once

#include "app/game.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"

// The rank as enemies read it, at the moment of use (0..256; the player
// update caps it first).
inline int Rank() { return GameProgress.rank; }

// Degrees to the game's radians: degrees × (PI/180), so that 235° is
// 4.101523742186683 as the game held it.
constexpr double DEGREE = PI / 180;
constexpr double Radians(double degrees) { return degrees * DEGREE; }

// One shot from (x, y) at the player's centre; the new shot or −1.
inline int FireAt(int type, double x, double y, double speed) {
    return SpawnEnemyShot(type, x, y, speed, AngleToPlayer(x, y));
}

// A speed "base + R div n": the single-precision constant widened to double,
// then the whole-number rank term added in double. (Adding the int to the
// float first would round the sum to single precision.)
inline double RankSpeed(float base, int n) { return double{base} + Rank() / n; }
// A speed "base + R/n" with the rank term divided in reals.
inline double RankSpeedReal(float base, double n) { return double{base} + Rank() / n; }
