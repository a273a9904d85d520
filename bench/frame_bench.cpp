// Frame pacing in a real window, start-up time and resident memory.
// Run from the project root under a display, e.g.
//   xvfb-run -a build/release/frame_bench
#include <benchmark/benchmark.h>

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

// 600 paced title frames; the spread of the intervals between presents shows
// whether frames are evenly paced.
void BM_FrameIntervals(benchmark::State& state) {
    StartGame();
    std::vector<double> intervals;
    for (auto _ : state) {
        intervals.clear();
        auto last = Clock::now();
        for (int i = 0; i < 600; i++) {
            ProcessMessage();
            ClearDrawScreen();
            SampleKeys();
            SamplePad();
            RunStateHandlers();
            SoundStep();
            WaitFrame();
            ScreenFlip();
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
}
BENCHMARK(BM_FrameIntervals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
