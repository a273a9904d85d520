// The pacing trace: one CSV line per pass of the frame loop with what a stage
// maker charts (enemies and shots on screen, the mid-boss, the boss warning
// and the boss's hit points). It only reads the game state: no random draw,
// no write, so a run with it hashes the same as a run without it.
#include <cstdio>

#include "app/game.h"
#include "enemy/enemy.h"
#include "harness/harness_internal.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

FILE* TraceFile = nullptr;

const char* const TraceHeader =
    "frame,func_state,event_frame,enemies_on_screen,enemy_shots,items,player_state,lives,score,"
    "boss_hp,midboss,boss_warning\n";

// Every active enemy whose box overlaps the 640 x 480 screen, boss parts and
// dying enemies included.
int EnemiesOnScreen() {
    int count = 0;
    for (const Enemy& e : Enemies) {
        if (!e.active) continue;
        if (e.x < SCREEN_W && e.x + e.width > 0 && e.y < SCREEN_H && e.y + e.height > 0) count++;
    }
    return count;
}

int ActiveMidBosses() {
    int count = 0;
    for (const Enemy& e : Enemies) count += e.active && e.kind == KIND_MIDBOSS;
    return count;
}

template <class T, size_t N>
int ActiveCount(const T (&pool)[N]) {
    int count = 0;
    for (const T& r : pool) count += r.active != 0;
    return count;
}

}  // namespace

bool OpenTrace(const std::string& path) {
    TraceFile = std::fopen(path.c_str(), "w");
    if (!TraceFile) return false;
    std::fputs(TraceHeader, TraceFile);
    return true;
}

void WriteTraceLine(long long frame) {
    if (!TraceFile) return;
    // The slot holds the boss only once it is assembled; before that it may
    // name any enemy (or none), so the kind is checked too.
    char boss_hp[16] = "";
    if (BossEntryActive && IsEnemyActive(BossSlot) && Enemies[BossSlot].kind == KIND_BOSS)
        std::snprintf(boss_hp, sizeof boss_hp, "%d", Enemies[BossSlot].hp);
    std::fprintf(TraceFile, "%lld,%d,%d,%d,%d,%d,%d,%d,%d,%s,%d,%d\n", frame, func_state,
                 event_frame, EnemiesOnScreen(), ActiveCount(EnemyShots), ActiveCount(Items),
                 Player.state, Player.lives, GameProgress.score, boss_hp,
                 ActiveMidBosses() > 0 ? 1 : 0, BossWarning);
}

void CloseTrace() {
    if (!TraceFile) return;
    std::fclose(TraceFile);
    TraceFile = nullptr;
}
