// Drawing routines shared between the families of pictures.
#pragma once
#include <string>

#include "canvas.h"

// The hero's ship facing right, 64 x 64 units with its centre at (32, 32),
// drawn with the current transformation.
void DrawPlayerShip(cairo_t* cr, bool engine_on = true);

// One frame of a fiery explosion of radius `r` around (cx, cy); t runs from
// 0 (flash) to 1 (last wisps of smoke).
void DrawFireExplosion(cairo_t* cr, double cx, double cy, double r, double t, uint64_t seed);

// Label of a stage on the map and in the head-up display: column number and
// row letter ("1A" for stage 0, "7G" for stage 27).
std::string StageLabel(int stage);
// World (tile set) of a stage and its signature colour.
int StageWorld(int stage);
Rgb WorldColour(int world);
const char* WorldName(int world);       // English
const char* WorldNameJp(int world);     // Japanese
// Names of the 28 bosses, for the warnings (Japanese and English).
const char* BossNameJp(int boss);
const char* BossNameEn(int boss);

// File of an enemy image slot under data/ ("img/enemy/12.png", "img/enemy/boss3_1.png", ...).
std::string EnemySlotFile(int slot);
