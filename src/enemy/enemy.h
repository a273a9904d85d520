// Enemies, enemy shots, the type tables, the movement helpers and the
// behaviours (bosses in enemy/bosses/).
#pragma once
#include <cstdint>

#include "enemy/enemy_shot.h"

constexpr int ENEMY_MAX = 1024;
constexpr int ENEMY_TYPE_COUNT = 206;
constexpr int ENEMY_BEHAVIOUR_COUNT = 131;

// Records (Enemy, HitBox, EnemyType, BossSlot, BossParts ...)
// are declared here by the enemy code.


// Enemy pool and update (enemy_pool.cpp, enemy_update.cpp)
int SpawnEnemy(int type, int item, int param, double x, double y, double angle, double speed);
void AddHitBox(int index, double ox, double oy, double w, double h, int kind);
void ApplyEnemyType(int type, int index, int param);
void UpdateEnemies();
void HitEnemyWithPlayerShots(int index);
void KillAllEnemiesAndShots();
int IsEnemyOffScreen(int index);
void DrawEnemies();
void ClearEnemies();  // zero-filled at stage start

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
