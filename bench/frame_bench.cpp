// Frame pacing in a real window, start-up time, resident memory and the cost
// of a stage start. Run from the project root under a display, e.g.
//   xvfb-run -a build/release/frame_bench
// bench/compare.sh builds this same file against an older commit's objects,
// so it uses only operations every version has.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "app/game.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

double ResidentMiB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * (double)sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

bool started = false;
double startup_ms = 0;

// Start-up as the game does it, up to the first title frame.
void StartGame() {
    if (started) return;
    started = true;
    if (chdir(VORLIN_SOURCE_DIR) != 0) return;
    SaveDisabled = true;
    // VORLIN_BENCH_VSYNC=0 measures presenting without waiting for the display.
    const char* vs = std::getenv("VORLIN_BENCH_VSYNC");
    PlatformConfig cfg;
    cfg.vsync = !(vs && vs[0] == '0');
    PlatformConfigure(cfg);
    auto t0 = Clock::now();
    LoadGame();
    ChangeWindowMode(TRUE);
    DxLib_Init();
    SetDrawScreen(DX_SCREEN_BACK);
    func_state = 5;
    while (func_state != 20) {
        ProcessMessage();
        ClearDrawScreen();
        RunStateHandlers();
        ScreenFlip();
    }
    RunStateHandlers();  // the first title frame
    ScreenFlip();
    startup_ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void BM_StartupToTitle(benchmark::State& state) {
    StartGame();
    for (auto _ : state) benchmark::DoNotOptimize(startup_ms);
    state.counters["startup_ms"] = startup_ms;
    state.counters["resident_MiB"] = ResidentMiB();
}
BENCHMARK(BM_StartupToTitle)->Iterations(1);

// One paced frame of the loop, as the game runs it; returns the time spent
// outside the pacing wait, in ms.
double PacedFrame() {
    auto t0 = Clock::now();
    ProcessMessage();
    ClearDrawScreen();
    SampleKeys();
    SamplePad();
    RunStateHandlers();
    SoundStep();
    auto t1 = Clock::now();
    WaitFrame();
    auto t2 = Clock::now();
    ScreenFlip();
    auto t3 = Clock::now();
    return std::chrono::duration<double, std::milli>((t1 - t0) + (t3 - t2)).count();
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// 600 paced frames from the title into stage 0 (Z pressed on the title's
// first frame) against 600 paced title frames: the difference is what the
// stage start costs in lost time (the title's time is that of 300 frames,
// doubled).
void BM_StageStart(benchmark::State& state) {
    StartGame();
    double title_s = 0, stage_s = 0, title_worst = 0, stage_worst = 0;
    uint8_t keys[256] = {};
    for (auto _ : state) {
        SetInputOverride(true);
        SetOverrideKeys(keys, 0);
        GameProgress.menu_item = 0;  // "start", whatever the save said
        auto t0 = Clock::now();
        for (int i = 0; i < 300; i++) title_worst = std::max(title_worst, PacedFrame());
        title_s = Seconds(t0);
        keys[KEY_INPUT_Z] = 1;
        t0 = Clock::now();
        for (int i = 0; i < 600; i++) {
            SetOverrideKeys(keys, 0);
            keys[KEY_INPUT_Z] = 0;  // one tap, then hands off
            stage_worst = std::max(stage_worst, PacedFrame());
        }
        stage_s = Seconds(t0);
        state.counters["func_state_after"] = func_state;
        SetInputOverride(false);
    }
    state.counters["title_600_s"] = title_s * 2;
    state.counters["stage_start_600_s"] = stage_s;
    state.counters["lost_ms"] = (stage_s - title_s * 2) * 1000.0;
    // The longest frame's own work (pacing wait excluded): a stall shows here.
    state.counters["title_worst_ms"] = title_worst;
    state.counters["stage_worst_ms"] = stage_worst;
    state.counters["resident_MiB"] = ResidentMiB();
}

// 600 paced title frames; the spread of the intervals between presents shows
// whether frames are evenly paced.
void BM_FrameIntervals(benchmark::State& state) {
    StartGame();
    std::vector<double> intervals;
    for (auto _ : state) {
        intervals.clear();
        auto last = Clock::now();
        for (int i = 0; i < 600; i++) {
            PacedFrame();
            auto now = Clock::now();
            intervals.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        }
    }
    double sum = 0, sq = 0, worst = 0;
    int on_time = 0;  // within 2 ms of the 16.7 ms ideal
    for (double v : intervals) {
        sum += v;
        worst = std::max(worst, v);
        if (std::fabs(v - 1000.0 / 60.0) <= 2.0) on_time++;
    }
    double mean = sum / intervals.size();
    for (double v : intervals) sq += (v - mean) * (v - mean);
    state.counters["interval_mean_ms"] = mean;
    state.counters["interval_sd_ms"] = std::sqrt(sq / intervals.size());
    state.counters["interval_max_ms"] = worst;
    state.counters["on_time_share"] = on_time / (double)intervals.size();
    state.counters["total_s"] = sum / 1000.0;
}
BENCHMARK(BM_FrameIntervals)->Iterations(1)->Unit(benchmark::kMillisecond);
// Last: it leaves the game in stage 0.
BENCHMARK(BM_StageStart)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
