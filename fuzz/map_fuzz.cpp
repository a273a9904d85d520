// Arbitrary bytes as a stage's map file, then 40 frames of
// scrolling over it with every map command acted on: nothing may crash, hang,
// or read or write outside the grid. The last bytes of the input choose where
// the view starts and how it moves, so bands, edges and fast scrolls are
// reached too.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "enemy/enemy.h"
#include "platform/platform.h"
#include "stage/stage.h"

static void InitOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    PlatformConfig cfg;
    cfg.headless = true;
    cfg.draw_pixels = false;
    PlatformConfigure(cfg);
    DxLib_Init();
    SetDrawScreen(DX_SCREEN_BACK);
}

static uint8_t Tail(const uint8_t* data, size_t size, size_t back) {
    return size > back ? data[size - 1 - back] : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InitOnce();
    // Every run starts from the grid as it is at start-up.
    std::memset(StageMap.cells, 0, sizeof StageMap.cells);
    for (int32_t& t : StageMap.tiles) t = -7;
    StageMap.background = -8;
    StageMap.wrap_width = (Tail(data, size, 0) & 1) ? 1280 : 640;

    const int rows = ReadMapFromBytes(data, size);
    if (rows < 0 || rows > MAP_ROWS) std::abort();

    ClearEnemies();
    ScrollStateRecord& s = ScrollState;
    s = ScrollStateRecord{};
    s.active = true;
    s.col = static_cast<int32_t>(Tail(data, size, 1) * 5) - 40;
    s.row = static_cast<int32_t>(Tail(data, size, 2) % 8) * BAND_ROWS - 5;
    s.direction = (Tail(data, size, 3) % 8) * PI / 4;
    s.speed = s.target_speed = Tail(data, size, 4) % 80;
    for (int frame = 0; frame < 40; frame++) {
        UpdateScroll();
        if (s.active && (!(s.fine_x >= 0 && s.fine_x <= TILE_SIZE) || !(s.fine_y >= 0 && s.fine_y <= TILE_SIZE)))
            std::abort();
        DrawMap();
        const double x = (Tail(data, size, frame % 16) - 64) * 7.5;
        const double y = (Tail(data, size, (frame + 5) % 16) - 64) * 5.5;
        const int cell = MapCellAt(x, y);
        if (cell < -128 - 'a' || cell > 127 - 'a') std::abort();
    }
    MapCellAt(1e300, -1e300);
    MapCellAt(NAN, INFINITY);

    // The records after the grid are untouched.
    for (int32_t t : StageMap.tiles)
        if (t != -7) std::abort();
    if (StageMap.background != -8) std::abort();
    return 0;
}
