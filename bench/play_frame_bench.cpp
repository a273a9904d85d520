// One play frame (state 200: every update, then the scene drawn by the
// headless software renderer) with busy and full pools. Run from the project
// root so that data/ is found (pictures drawn), e.g.
//   build/release/play_frame_bench
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

bool started = false;

void StartHeadless()
{
    if (started) return;
    started = true;
    if (chdir(VORLIN_SOURCE_DIR) != 0) return;
    SaveDisabled = true;
    PlatformConfig cfg;
    cfg.headless = true;
    // VORLIN_BENCH_PIXELS=0 measures a plain headless run, whose drawing calls
    // do no pixel work; by default the software renderer draws every picture.
    const char* pixels = std::getenv("VORLIN_BENCH_PIXELS");
    cfg.draw_pixels = !(pixels && pixels[0] == '0');
    PlatformConfigure(cfg);
    DxLib_Init();
    SetDrawScreen(DX_SCREEN_BACK);
    LoadResources();
}

// Plain bullets only: no trails, so a full pool stays a full pool of bullets.
constexpr int BULLET_TYPES[] = {0, 1, 3, 4, 7, 10, 14, 19, 41, 43};

// A stage in progress: an empty map, the ship in play (and unharmed, so the
// frame stays a play frame), `enemies` enemies with `boxes` hit boxes each,
// `shots` enemy shots and `player_shots` player shots.
void FillWorld(int enemies, int boxes, int shots, int player_shots)
{
    SetDefaults();
    NewGame();
    SeedRand(7);
    std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
    std::memset(&ScrollState, 0, sizeof ScrollState);
    std::memset(StageEvent, 0, sizeof StageEvent);
    ClearEnemies();
    ClearEnemyShots();
    ClearEffects();
    ClearPlayerPools();
    Harness.invincible = true;
    Player.enabled = 1;
    Player.x = 120;
    Player.y = 220;
    func_state = 200;

    for (int n = 0; n < enemies; n++) {
        const int x = 40 + GetRand(560);
        const int y = 20 + GetRand(440);
        const int e = SpawnEnemy(0, -1, 0, x, y, PI, 1);
        if (e < 0) break;
        Enemies[e].keep = 1;
        for (int b = Enemies[e].hitbox_count; b < boxes; b++) AddHitBox(e, 2 * b, 2 * b, 8, 8, HITBOX_VULNERABLE);
    }
    for (int n = 0; n < shots; n++) {
        const int type = BULLET_TYPES[n % 10];
        const int x = 20 + GetRand(600);
        const int y = 20 + GetRand(440);
        const int degrees = GetRand(359);
        if (SpawnEnemyShot(type, x, y, 0.5, degrees * PI / 180) < 0) break;
    }
    for (int n = 0; n < player_shots; n++) SpawnPlayerShot(200 + 4 * n, 100 + 5 * n, 0, 10, 0);
}

// The pools and records a frame changes, put back before every frame so that
// every measured frame starts from the same world.
struct Snapshot {
    GameProgressRecord progress;
    Enemy enemies[ENEMY_MAX];
    EnemyShot shots[ENEMY_SHOT_MAX];
    Effect effects[EFFECT_MAX];
    PlayerShot player_shots[PLAYER_SHOT_MAX];
    Item items[ITEM_MAX];
    ScrollStateRecord scroll;
    uint64_t rand;
};
Snapshot snapshot;

void Save()
{
    snapshot.progress = GameProgress;
    std::memcpy(snapshot.enemies, Enemies, sizeof Enemies);
    std::memcpy(snapshot.shots, EnemyShots, sizeof EnemyShots);
    std::memcpy(snapshot.effects, Effects, sizeof Effects);
    std::memcpy(snapshot.player_shots, PlayerShots, sizeof PlayerShots);
    std::memcpy(snapshot.items, Items, sizeof Items);
    snapshot.scroll = ScrollState;
    snapshot.rand = GetRandState();
}

void Restore()
{
    GameProgress = snapshot.progress;
    std::memcpy(Enemies, snapshot.enemies, sizeof Enemies);
    std::memcpy(EnemyShots, snapshot.shots, sizeof EnemyShots);
    std::memcpy(Effects, snapshot.effects, sizeof Effects);
    std::memcpy(PlayerShots, snapshot.player_shots, sizeof PlayerShots);
    std::memcpy(Items, snapshot.items, sizeof Items);
    ScrollState = snapshot.scroll;
    SetRandState(snapshot.rand);
    func_state = 200;
}

void RunFrames(benchmark::State& state, int enemies, int boxes, int shots, int player_shots)
{
    StartHeadless();
    FillWorld(enemies, boxes, shots, player_shots);
    Save();
    int live_shots = 0;
    for (const EnemyShot& s : EnemyShots) live_shots += s.active;
    for (auto _ : state) {
        state.PauseTiming();
        Restore();
        state.ResumeTiming();
        ClearDrawScreen();
        RunStateHandlers();
        ScreenFlip();
    }
    state.counters["enemy_shots"] = live_shots;
}

// Full pools: 1024 enemies with 10 hit boxes each, 2048 enemy shots, 64 player shots.
void BM_PlayFrameFullPools(benchmark::State& state) { RunFrames(state, ENEMY_MAX, HITBOX_MAX, ENEMY_SHOT_MAX, PLAYER_SHOT_MAX); }
BENCHMARK(BM_PlayFrameFullPools)->Unit(benchmark::kMicrosecond);

// A typical busy frame: 60 enemies and 400 shots.
void BM_PlayFrameBusy(benchmark::State& state) { RunFrames(state, 60, 1, 400, 16); }
BENCHMARK(BM_PlayFrameBusy)->Unit(benchmark::kMicrosecond);

// The enemy shots alone, full pool: update and drawing.
void BM_EnemyShotsFull(benchmark::State& state)
{
    StartHeadless();
    FillWorld(0, 0, ENEMY_SHOT_MAX, 0);
    Save();
    for (auto _ : state) {
        state.PauseTiming();
        Restore();
        state.ResumeTiming();
        UpdateEnemyShots();
        DrawEnemyShots();
    }
}
BENCHMARK(BM_EnemyShotsFull)->Unit(benchmark::kMicrosecond);

// Hit sparks refused by a full pool, as when every bullet is on screen and the
// player's shots hit: one spawn attempt per iteration.
void BM_SparkIntoFullPool(benchmark::State& state)
{
    StartHeadless();
    FillWorld(0, 0, ENEMY_SHOT_MAX, 0);
    for (auto _ : state) benchmark::DoNotOptimize(SpawnEnemyShot(46, 320, 240, 0, 0));
}
BENCHMARK(BM_SparkIntoFullPool)->Unit(benchmark::kNanosecond);

// The parts of the full-pool frame, to see where its time goes.
void BM_FullPoolsUpdateEnemies(benchmark::State& state)
{
    StartHeadless();
    FillWorld(ENEMY_MAX, HITBOX_MAX, ENEMY_SHOT_MAX, PLAYER_SHOT_MAX);
    Save();
    for (auto _ : state) {
        state.PauseTiming();
        Restore();
        state.ResumeTiming();
        UpdateEnemies();
    }
}
BENCHMARK(BM_FullPoolsUpdateEnemies)->Unit(benchmark::kMicrosecond);

void BM_FullPoolsDrawPlayScene(benchmark::State& state)
{
    StartHeadless();
    FillWorld(ENEMY_MAX, HITBOX_MAX, ENEMY_SHOT_MAX, PLAYER_SHOT_MAX);
    for (auto _ : state) {
        ClearDrawScreen();
        DrawPlayScene();
        ScreenFlip();
    }
}
BENCHMARK(BM_FullPoolsDrawPlayScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
