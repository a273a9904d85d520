// Map scrolling, the tile-map renderer with its map commands, terrain look-up
// and the background.
#include <algorithm>
#include <cmath>

#include "enemy/enemy.h"
#include "platform/platform.h"
#include "stage/stage.h"

ScrollStateRecord ScrollState;

namespace {

// The speed changes by single-precision 0.01 per frame, as the game stored it.
constexpr double SPEED_STEP = static_cast<double>(0.01f);
// Column and row numbers stay within this range: far beyond the grid, and no
// endless scroll can overflow them.
constexpr int64_t CELL_LIMIT = 1000000000;

// A ground enemy placed in the map: its type and the offset of its spawn point
// from the cell's top-left corner on screen.
struct MapEnemy {
    int32_t type;
    double dx, dy;
};

constexpr MapEnemy MAP_ENEMIES[22] = {
    //  type    dx    dy
    { 150,    0,    0 },  // A
    { 151,    0,    0 },  // B
    { 152,    0,    0 },  // C
    { 153,    0,    0 },  // D
    { 154,    0,    0 },  // E
    { 155,    0,    0 },  // F
    { 165,    0,   20 },  // G
    { 166,    0,   20 },  // H
    { 167,    0,   20 },  // I
    { 172,    0,    0 },  // J
    { 183,  -23,  -27 },  // K
    { 192,    0,    0 },  // L
    { 196,    0,    0 },  // M
    { 197,    0,    0 },  // N
    { 198,    0,    0 },  // O
    { 199,    0,    0 },  // P
    { 200,    0,    0 },  // Q
    { 201,    0,    0 },  // R
    { 202,    0,    0 },  // S
    { 203,    0,    0 },  // T
    { 204,    0,    0 },  // U
    { 205,    0,    0 },  // V
};

void MoveCell(int32_t& cell, int64_t by) {
    int64_t v = cell + by;
    if (v > CELL_LIMIT) v = CELL_LIMIT;
    if (v < -CELL_LIMIT) v = -CELL_LIMIT;
    cell = static_cast<int32_t>(v);
}

// Keeps a fine offset in [0, 32]; exactly 32 does not wrap. A scroll faster
// than a tile per frame wraps as often as it needs.
void WrapFine(double& fine, int32_t& cell) {
    if (!std::isfinite(fine)) fine = 0;
    while (fine > TILE_SIZE) {
        MoveCell(cell, 1);
        fine -= TILE_SIZE;
    }
    while (fine < 0) {
        MoveCell(cell, -1);
        fine += TILE_SIZE;
    }
}

// Direction digits laid out as a numeric keypad: eighths of a turn.
int KeypadEighths(uint8_t c) {
    switch (c) {
    case '1': return 3;
    case '2': return 2;
    case '3': return 1;
    case '4': return 4;
    case '6': return 0;
    case '7': return 5;
    case '8': return 6;
    case '9': return 7;
    default: return 0;
    }
}

// A command cell that changes direction or ends the scroll gives back this
// frame's step, so the view does not move on past the command.
void GiveBackStep(ScrollStateRecord& s) {
    s.fine_x -= s.step_x;
    s.fine_y -= s.step_y;
}

}  // namespace


void SetMapCell(int64_t row, int64_t col, uint8_t value) {
    if (row < 0 || row >= MAP_ROWS || col < 0 || col >= MAP_COLS) return;
    StageMap.cells[row][col] = value;
}

void UpdateScroll() {
    ScrollStateRecord& s = ScrollState;
    s.moved_x = 0;
    s.moved_y = 0;
    if (!s.active) return;

    // No snapping: the speed may end up alternating around the target.
    if (s.speed != s.target_speed) {
        if (s.target_speed > s.speed) s.speed += SPEED_STEP;
        else s.speed -= SPEED_STEP;
    }
    s.step_x = std::cos(s.direction) * s.speed;
    s.step_y = std::sin(s.direction) * s.speed;
    s.fine_x += s.step_x;
    s.fine_y += s.step_y;
    WrapFine(s.fine_x, s.col);
    WrapFine(s.fine_y, s.row);

    if (s.stopping) s.speed -= SPEED_STEP;
    if (s.speed < 0) {
        s.active = false;
        s.speed = 0;
    }
    s.moved_x = s.step_x;
    s.moved_y = s.step_y;

    // The background follows only the horizontal movement.
    const double wrap = StageMap.wrap_width;
    s.bg_x += s.step_x;
    if (s.bg_x >= wrap) s.bg_x -= wrap;
    if (s.bg_x < 0) s.bg_x += wrap;
}

// Scans the 22 x 16 window of the grid: draws the tiles and acts on the
// commands and enemies that have come into view. It runs its logic whether or
// not pixels are drawn. A command changes row, col and the fine offsets at
// once, so the rest of the scan reads at the new position.
void DrawMap() {
    ScrollStateRecord& s = ScrollState;
    for (int i = 0; i < VIEW_COLS; i++) {
        for (int j = 0; j < VIEW_ROWS; j++) {
            const uint8_t c = MapCell(static_cast<int64_t>(s.row) + j, static_cast<int64_t>(s.col) + i);
            if (c == ' ') continue;
            if (c >= 'a' && c <= 'z') {
                DrawGraph(TILE_SIZE * i - TruncToInt(s.fine_x), TILE_SIZE * j - TruncToInt(s.fine_y),
                          StageMap.tiles[c - 'a'], TRUE);
                continue;
            }
            if (c >= 'A' && c <= 'V') {
                const MapEnemy& m = MAP_ENEMIES[c - 'A'];
                // The lost enemy of a full pool is not tried again.
                SpawnEnemy(m.type, -1, 0, TILE_SIZE * i - s.fine_x + m.dx,
                           TILE_SIZE * j - s.fine_y + m.dy, PI, 0);
            } else {
                switch (c) {
                case '!': s.target_speed = 0; break;
                case '+': s.target_speed += 1; break;
                case '-': s.target_speed -= 1; break;
                case '1': case '2': case '3': case '4':
                case '6': case '7': case '8': case '9':
                    s.direction = KeypadEighths(c) * PI / 4;
                    GiveBackStep(s);
                    break;
                case '5':
                    s.stopping = true;
                    GiveBackStep(s);
                    break;
                case '%':
                    MoveCell(s.row, BAND_ROWS);
                    s.col = 0;
                    break;
                case '*':
                    MoveCell(s.col, -10);
                    break;
                default: break;
                }
            }
            // Blanked at the position as it stands now: after '%' and '*' that
            // is another cell and the command stays in the grid. So a '*'
            // comes into view again after ten columns and loops those ten
            // columns for as long as the scroll runs (a deliberate map trick).
            SetMapCell(static_cast<int64_t>(s.row) + j, static_cast<int64_t>(s.col) + i, ' ');
        }
    }
}


// The 640 x 480 rectangle at (bg_x, bg_y) of the background, opaque. The
// pictures repeat their content every wrap_width pixels; a picture too narrow
// for the rectangle is continued from its repeat (or tiled if it is narrower
// than one period).
void DrawBackground() {
    const ScrollStateRecord& s = ScrollState;
    const int handle = StageMap.background;
    const int sx = TruncToInt(s.bg_x);
    const int sy = TruncToInt(s.bg_y);
    int w = 0;
    int h = 0;
    if (GetGraphSize(handle, &w, &h) != 0 || w <= 0 || sx < 0 || w >= sx + SCREEN_W) {
        DrawRectGraph(0, 0, sx, sy, SCREEN_W, SCREEN_H, handle, FALSE, FALSE);
        return;
    }
    const int period = (StageMap.wrap_width > 0 && w >= StageMap.wrap_width) ? StageMap.wrap_width : w;
    int u = sx;
    for (int dx = 0; dx < SCREEN_W;) {
        if (u >= w) u = (w >= period && u - period < w) ? u - period : u % w;
        const int strip = std::min(SCREEN_W - dx, w - u);
        DrawRectGraph(dx, 0, u, sy, strip, SCREEN_H, handle, FALSE, FALSE);
        dx += strip;
        u += strip;
    }
}
