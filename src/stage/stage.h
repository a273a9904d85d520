// Stages: the map and events files, the stage start, the event runner,
// scrolling and the tile map, the boss entry sequence.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

constexpr int MAP_ROWS = 90;
constexpr int MAP_COLS = 1024;
constexpr int BAND_ROWS = 15;
constexpr int TILE_SIZE = 32;
constexpr int TILE_COUNT = 26;
constexpr int EVENT_MAX = 512;
// The window of the grid that DrawMap scans: 22 columns by 16 rows.
constexpr int VIEW_COLS = 22;
constexpr int VIEW_ROWS = 16;

// The character grid of the map file with the tile set and background of the
// stage. The grid is not cleared between stages: a new map overwrites only
// the cells its lines reach.
struct StageMapRecord {
    uint8_t cells[MAP_ROWS][MAP_COLS];  // row-major; row r is line r of the map file
    int32_t tiles[TILE_COUNT];          // tile k is the k-th 32 x 32 square of the sheet
    int32_t background;                 // background picture
    int32_t wrap_width;                 // 1280 or 640: period of the background offset
};
extern StageMapRecord StageMap;

// One record of the events file: nine fields, `active` once all nine were read.
struct StageEventRecord {
    int32_t active;
    int32_t frame;   // stage frame in which the event fires
    int32_t type;    // enemy type to spawn
    double x, y;     // spawn top-left, screen pixels
    double angle;    // radians (the file gives degrees)
    double angle2;   // radians; kept, not used by the runner
    int32_t item;    // item carried: -1 none, 0..6
    double speed;    // pixels per frame (the file gives tenths)
    int32_t code;    // event code; below 10000 also the spawn parameter
};
extern StageEventRecord StageEvent[EVENT_MAX];
// Frames the event runner has run in this stage.
extern int32_t event_frame;

// Scroll position and speed of the view over the grid.
struct ScrollStateRecord {
    int32_t col;             // map column at window column 0
    int32_t row;             // map row at window row 0
    double fine_x, fine_y;   // pixel offset inside the top-left tile, kept in [0, 32]
    double step_x, step_y;   // displacement of the last active UpdateScroll
    double moved_x, moved_y; // displacement of this frame for other objects; 0 once stopped
    double target_speed;     // speed the scroll approaches, pixels per frame
    double speed;            // current speed, pixels per frame
    double direction;        // heading of the view in radians, 0 = towards higher columns
    bool active;             // scrolling still runs; never set again within a stage
    bool stopping;           // the speed is being run down to end scrolling
    double bg_x, bg_y;       // top-left of the rectangle taken from the background
};
extern ScrollStateRecord ScrollState;

// Boss warning and entry. The boss-fight globals (BossSlot, BossParts,
// BossPartCount, BossX, BossY ...) are the enemy code's (enemy/enemy.h).
constexpr int BOSS_WARNING_FRAMES = 330;
constexpr int BOSS_WARNING_BLINK = 30;
extern int32_t BossEntryActive;    // 1 once a warning fired in this stage
extern int32_t BossNumber;         // boss number of the warning, 1..28
extern int32_t BossWarning;        // 1 while the warning counts down
extern int32_t BossWarningTimer;   // frames of the warning so far
extern int32_t BossWarningBlink;   // 1 while the warning picture is shown
extern int BossWarningImage;       // the warning picture of the coming boss (-1: none)

// Stage start and loading (stage_load.cpp)
void StartStage();
void PrefetchStage(int stage);
void LoadStage(int stage);
int TileSetForStage(int stage);
// The map reader and the events parser over bytes in memory (the stage files
// are fed through these too). ReadMapFromBytes writes the grid and returns the
// number of rows written; ParseEventsFromBytes empties the event table, fills
// it and returns the number of complete records.
int ReadMapFromBytes(const uint8_t* data, size_t size);
int ParseEventsFromBytes(const uint8_t* data, size_t size);
// Zero-fills the event table.
void ClearStageEvents();
// The boss entry globals of this subsystem and the boss part list: zeroed at
// every stage start.
void ClearBossEntry();

// Event runner (events.cpp)
void RunStageEvents();

// Scrolling and the tile map (scroll.cpp)
void UpdateScroll();
void DrawBackground();
void DrawMap();
// The grid cell at (row, column); cells outside the grid read as a space.
inline uint8_t MapCell(int64_t row, int64_t col) {
    if (row < 0 || row >= MAP_ROWS || col < 0 || col >= MAP_COLS) return ' ';
    return StageMap.cells[row][col];
}
// The grid column and row under a screen point, truncated toward zero (they
// may lie outside the grid). Inline: terrain probes run thousands a frame.
inline double MapColumnAt(double x) {
    return std::trunc((TILE_SIZE * static_cast<double>(ScrollState.col) + ScrollState.fine_x + x) / TILE_SIZE);
}
inline double MapRowAt(double y) {
    return std::trunc((TILE_SIZE * static_cast<double>(ScrollState.row) + ScrollState.fine_y + y) / TILE_SIZE);
}
// The tile number (terrain when 0 or more) of a cell given as MapColumnAt
// and MapRowAt give it.
inline int MapCellOfGrid(double col, double row) {
    // Far-off, infinite or NaN points are outside the grid.
    uint8_t c = ' ';
    if (std::fabs(col) < 1e15 && std::fabs(row) < 1e15) c = MapCell(static_cast<int64_t>(row), static_cast<int64_t>(col));
    return static_cast<int8_t>(c) - 'a';
}
// The tile number under a screen point.
inline int MapCellAt(double x, double y) { return MapCellOfGrid(MapColumnAt(x), MapRowAt(y)); }
// Writes a grid cell; writes outside the grid are ignored.
void SetMapCell(int64_t row, int64_t col, uint8_t value);

// Boss entry (boss_entry.cpp)
void UpdateBossEntry();
void AssembleBoss(int boss_number);
