// Stages: the map and events files, the stage start, the event runner,
// scrolling and the tile map, the boss entry sequence.
#pragma once
#include <cstdint>

constexpr int MAP_ROWS = 90;
constexpr int MAP_COLS = 1024;
constexpr int BAND_ROWS = 15;
constexpr int TILE_SIZE = 32;
constexpr int EVENT_MAX = 512;

// Records (StageMap, StageEvent, ScrollState, the boss-entry globals) are
// declared here by the stage code.

// Stage start and loading (stage_load.cpp)
void StartStage();
void LoadStage(int stage);
int TileSetForStage(int stage);

// Event runner (events.cpp)
void RunStageEvents();

// Scrolling and the tile map (scroll.cpp)
void UpdateScroll();
void DrawBackground();
void DrawMap();
int MapCellAt(double x, double y);

// Boss entry (boss_entry.cpp)
void UpdateBossEntry();
void AssembleBoss(int boss_number);
