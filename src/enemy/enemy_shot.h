// Enemy shots: the pool, the 49 shot types and their behaviours.
#pragma once
#include <cstdint>

constexpr int ENEMY_SHOT_MAX = 2048;
constexpr int SHOT_TYPE_COUNT = 49;
// The value of pi the game uses everywhere, and 2 pi.
constexpr double PI = 3.1415926535898;
constexpr double PI2 = 6.2831853071796;

// Records (EnemyShot, ShotType) are declared here by the enemy-shot code.

int SpawnEnemyShot(int type, double x, double y, double speed, double angle);
void ApplyShotType(int index, int type);
void UpdateEnemyShots();
void MoveShot(int index);
void DrawEnemyShots();
void ClearEnemyShots();  // zero-filled at stage start
