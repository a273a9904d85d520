// The game-wide record, the game-state machine and the save file.
#pragma once
#include <cstddef>
#include <cstdint>

#include "player/player.h"

constexpr int STAGE_COUNT = 28;

// Lifetime counters (GameProgress.counters).
constexpr int COUNT_GAMES = 0;
constexpr int COUNT_CONTINUES = 1;
constexpr int COUNT_CLEARS = 2;
constexpr int COUNT_PERFECT = 3;
constexpr int COUNT_LEVEL_BASE = 4;   // + 3L: started, +1 cleared, +2 cleared without continue
constexpr int COUNT_STAGE_BASE = 100; // + s: stage s cleared at level 3 without continue

// The one 3072-byte record, saved byte for byte (little-endian, 4-byte packing).
#pragma pack(push, 4)
struct GameProgressRecord {
    PlayerRecord player;        // 0
    int32_t stage;              // 292
    int32_t score;              // 296
    int32_t high_scores[10];    // 300
    int32_t new_entry;          // 340, 9999 = none
    int32_t high_stages[10];    // 344
    int32_t level;              // 384
    int32_t rank;               // 388
    int32_t clear_timer;        // 392
    int32_t map_x, map_y;       // 396, 400
    int32_t cell_x[28];         // 404
    int32_t cell_y[28];         // 516
    int32_t next_stage[28][2];  // 628
    int32_t arrow_dx, arrow_dy; // 852, 856
    int32_t cleared[28];        // 860
    int32_t cell_w, cell_h;     // 972, 976
    int32_t select_target;      // 980
    int32_t arrow_hidden;       // 984
    int32_t blink_timer;        // 988
    int32_t select_confirmed;   // 992
    int32_t branch;             // 996
    int32_t confirm_timer;      // 1000
    int32_t credits;            // 1004
    int32_t credits_start;      // 1008
    int32_t menu_item;          // 1012
    int32_t full_screen;        // 1016
    int32_t counters[256];      // 1020
    int32_t missions[256];      // 2044
    int32_t mission_shown;      // 3068, 9999 = none
};
#pragma pack(pop)
static_assert(sizeof(GameProgressRecord) == 3072, "the saved record is 3072 bytes");
static_assert(offsetof(GameProgressRecord, stage) == 292);
static_assert(offsetof(GameProgressRecord, high_scores) == 300);
static_assert(offsetof(GameProgressRecord, new_entry) == 340);
static_assert(offsetof(GameProgressRecord, high_stages) == 344);
static_assert(offsetof(GameProgressRecord, level) == 384);
static_assert(offsetof(GameProgressRecord, map_x) == 396);
static_assert(offsetof(GameProgressRecord, cell_x) == 404);
static_assert(offsetof(GameProgressRecord, cell_y) == 516);
static_assert(offsetof(GameProgressRecord, next_stage) == 628);
static_assert(offsetof(GameProgressRecord, arrow_dx) == 852);
static_assert(offsetof(GameProgressRecord, cleared) == 860);
static_assert(offsetof(GameProgressRecord, cell_w) == 972);
static_assert(offsetof(GameProgressRecord, select_target) == 980);
static_assert(offsetof(GameProgressRecord, confirm_timer) == 1000);
static_assert(offsetof(GameProgressRecord, credits) == 1004);
static_assert(offsetof(GameProgressRecord, menu_item) == 1012);
static_assert(offsetof(GameProgressRecord, full_screen) == 1016);
static_assert(offsetof(GameProgressRecord, counters) == 1020);
static_assert(offsetof(GameProgressRecord, missions) == 2044);
static_assert(offsetof(GameProgressRecord, mission_shown) == 3068);

extern GameProgressRecord GameProgress;

// Game-state machine (states.cpp)
extern int func_state;
extern int fade_out_level;
extern int fade_in_level;
int FadeOut();   // 1 when done
int FadeIn();    // 1 when done
void RunStateHandlers();  // one frame of the current func_state
int GameMain();           // start-up, the frame loop, shut-down; the program's result

// Save file and record (save.cpp, progress.cpp)
void SetDefaults();
void LoadGame();
void SaveGame();
void NewGame();
// Puts back every field of a damaged save that holds a value the game never
// writes; a record the game wrote is left unchanged.
void RepairLoadedRecord();
// Path of the save file (tests point it elsewhere).
extern const char* SaveFilePath;
// Practice runs never write the save file.
extern bool SaveDisabled;
// Each save waits until it is on the disk (tests that save thousands of times
// turn this off).
extern bool SaveSync;

// Frame pacing (pacing.cpp)
void WaitFrame();
void ResetPacing();
// The clock and sleep the pacing uses (tests substitute their own).
extern int64_t (*PacingClock)();
extern void (*PacingSleep)(int ms);
// How many times the game has paused for lost focus; a change starts a new cycle.
extern uint64_t (*PacingPauses)();
