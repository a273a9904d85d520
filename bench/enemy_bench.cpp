// The enemy update and drawing alone, with the enemy pool full (1024 enemies
// with 10 hit boxes each) and 64 player shots, and a typical busy frame of 60
// enemies. Run from anywhere; pictures are drawn when data/ has them.
#include <benchmark/benchmark.h>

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

void StartHeadless() {
    static bool started = false;
    if (started) return;
    started = true;
    if (chdir(VORLIN_SOURCE_DIR) != 0) return;
    SaveDisabled = true;
    PlatformConfig cfg;
    cfg.headless = true;
    PlatformConfigure(cfg);
    DxLib_Init();
    SetDrawScreen(DX_SCREEN_BACK);
    LoadResources();
}

// `enemies` still type-0 enemies with `boxes` boxes each; 64 player shots in
// a diagonal line that either cross the enemies (`hitting`) or pass above.
void FillWorld(int enemies, int boxes, bool hitting) {
    SetDefaults();
    NewGame();
    SeedRand(7);
    std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
    std::memset(&ScrollState, 0, sizeof ScrollState);
    ClearEnemies();
    ClearEnemyShots();
    ClearEffects();
    ClearPlayerPools();
    Harness.invincible = true;
    Player.enabled = 1;
    Player.x = 120;
    Player.y = 220;
    for (int n = 0; n < enemies; n++) {
        const int x = 40 + GetRand(560);
        const int y = 40 + GetRand(420);
        const int e = SpawnEnemy(0, -1, 0, x, y, PI, 1);
        if (e < 0) break;
        Enemies[e].keep = 1;
        for (int b = Enemies[e].hitbox_count; b < boxes; b++) AddHitBox(e, 2 * b, 2 * b, 8, 8, HITBOX_VULNERABLE);
    }
    for (int n = 0; n < PLAYER_SHOT_MAX; n++) SpawnPlayerShot(200 + 4 * n, hitting ? 100 + 5 * n : -200, 0, 10, 0);
}

Enemy saved_enemies[ENEMY_MAX];
EnemyShot saved_shots[ENEMY_SHOT_MAX];
PlayerShot saved_player_shots[PLAYER_SHOT_MAX];

void Save() {
    std::memcpy(saved_enemies, Enemies, sizeof Enemies);
    std::memcpy(saved_shots, EnemyShots, sizeof EnemyShots);
    std::memcpy(saved_player_shots, PlayerShots, sizeof PlayerShots);
}

void Restore() {
    std::memcpy(Enemies, saved_enemies, sizeof Enemies);
    std::memcpy(EnemyShots, saved_shots, sizeof EnemyShots);
    ClearEffects();
    ClearPlayerPools();  // also the items that kills dropped
    std::memcpy(PlayerShots, saved_player_shots, sizeof PlayerShots);
}

// The time per iteration as a percentage of a 60 fps frame.
void CountShareOfFrame(benchmark::State& state) {
    state.counters["share_of_frame_%"] = benchmark::Counter(
        1.0 / 6000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunUpdate(benchmark::State& state, int enemies, int boxes, bool hitting) {
    StartHeadless();
    FillWorld(enemies, boxes, hitting);
    Save();
    for (auto _ : state) {
        state.PauseTiming();
        Restore();
        state.ResumeTiming();
        UpdateEnemies();
    }
    CountShareOfFrame(state);
}

void BM_UpdateEnemiesFullShotsMissing(benchmark::State& state) { RunUpdate(state, ENEMY_MAX, HITBOX_MAX, false); }
BENCHMARK(BM_UpdateEnemiesFullShotsMissing)->Unit(benchmark::kMicrosecond);

void BM_UpdateEnemiesFullShotsHitting(benchmark::State& state) { RunUpdate(state, ENEMY_MAX, HITBOX_MAX, true); }
BENCHMARK(BM_UpdateEnemiesFullShotsHitting)->Unit(benchmark::kMicrosecond);

void BM_UpdateEnemiesBusy(benchmark::State& state) { RunUpdate(state, 60, 1, true); }
BENCHMARK(BM_UpdateEnemiesBusy)->Unit(benchmark::kMicrosecond);

void BM_DrawEnemiesFull(benchmark::State& state) {
    StartHeadless();
    FillWorld(ENEMY_MAX, HITBOX_MAX, false);
    for (auto _ : state) {
        ClearDrawScreen();
        DrawEnemies();
    }
    CountShareOfFrame(state);
}
BENCHMARK(BM_DrawEnemiesFull)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
