// Arbitrary bytes as a stage's events file: the parser must fill the table
// within its bounds with finite numbers, the same way every time, and the
// event runner over the table's first 100 frames, then the boss entry of a
// warning begun by then, must not crash or hang (spawns, boss warnings and
// assemblies, music, scroll stops). The warning's wait is skipped to its last
// frame, so a target run stays at thousands of inputs a second.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "enemy/enemy.h"
#include "platform/platform.h"
#include "stage/stage.h"

static StageEventRecord first_parse[EVENT_MAX];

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

static bool Sane(double v) { return std::isfinite(v) && std::fabs(v) <= 1e9; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InitOnce();
    const int complete = ParseEventsFromBytes(data, size);
    if (complete < 0 || complete > EVENT_MAX) std::abort();
    std::memcpy(first_parse, StageEvent, sizeof StageEvent);
    if (ParseEventsFromBytes(data, size) != complete) std::abort();
    if (std::memcmp(first_parse, StageEvent, sizeof StageEvent) != 0) std::abort();
    for (int k = 0; k < EVENT_MAX; k++) {
        const StageEventRecord& e = StageEvent[k];
        if ((e.active != 0) != (k < complete)) std::abort();
        if (!Sane(e.x) || !Sane(e.y) || !Sane(e.angle) || !Sane(e.angle2) || !Sane(e.speed)) std::abort();
    }

    ClearEnemies();
    ClearBossEntry();
    std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
    StageMap.wrap_width = 1280;
    ScrollStateRecord& s = ScrollState;
    s = ScrollStateRecord{};
    s.active = true;
    s.speed = s.target_speed = 1;
    event_frame = 0;
    // Frames up to the last event within the first 100; a boss warning begun
    // by then goes to its last frame, and its boss assembles.
    int last = -1;
    for (const StageEventRecord& e : StageEvent)
        if (e.active && e.frame >= 0 && e.frame < 100 && e.frame > last) last = e.frame;
    const auto frames = [](int n) {
        for (int frame = 0; frame < n; frame++) {
            UpdateScroll();
            RunStageEvents();
            UpdateBossEntry();
        }
    };
    frames(last + 1);
    if (BossWarning == 1) BossWarningTimer = BOSS_WARNING_FRAMES - 1;
    frames(4);
    if (BossPartCount < 0 || BossPartCount > BOSS_PART_MAX) std::abort();
    return 0;
}
