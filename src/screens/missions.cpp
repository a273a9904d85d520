// The ten long-term missions checked after every game, and the ranking of
// the ten best scores.
#include "app/game.h"
#include "platform/platform.h"
#include "screens/screens.h"

enum MissionTest {
    AT_LEAST,         // counters[counter] >= goal
    ALL_STAGES_DONE,  // every per-stage counter >= goal
};

struct MissionRow {
    int mission;   // entry of GameProgress.missions and cell of missionClear
    MissionTest test;
    int counter;   // entry of GameProgress.counters
    int goal;
};

constexpr int COUNT_CLEARED_NO_CONTINUE_L2 = COUNT_LEVEL_BASE + 3 * 2 + 2;
constexpr int COUNT_CLEARED_NO_CONTINUE_L3 = COUNT_LEVEL_BASE + 3 * 3 + 2;

// In the order of testing; the first incomplete row that holds is completed.
constexpr MissionRow MissionTable[] = {
    // mission  test             counter                        goal
    {  0,       AT_LEAST,        COUNT_GAMES,                   1 },   // a game played: 1 continue
    {  1,       AT_LEAST,        COUNT_CLEARS,                  1 },   // a game cleared: level 2
    {  2,       AT_LEAST,        COUNT_GAMES,                   4 },   // four games: 2 continues
    {  3,       AT_LEAST,        COUNT_CONTINUES,               8 },   // 8 continues: 3 continues
    {  4,       AT_LEAST,        COUNT_CLEARED_NO_CONTINUE_L2,  1 },   // level 2 perfect: level 3
    {  5,       AT_LEAST,        COUNT_CONTINUES,               20 },  // 20 continues: 4 continues
    {  6,       AT_LEAST,        COUNT_CONTINUES,               40 },  // 40 continues: 5 continues
    {  8,       AT_LEAST,        COUNT_CONTINUES,               60 },  // 60 continues: 9 continues
    {  9,       AT_LEAST,        COUNT_CLEARED_NO_CONTINUE_L3,  1 },   // level 3 perfect
    {  7,       ALL_STAGES_DONE, COUNT_STAGE_BASE,              1 },   // every stage at level 3
};

static bool MissionHolds(const MissionRow& row) {
    const GameProgressRecord& g = GameProgress;
    switch (row.test) {
    case AT_LEAST:
        return g.counters[row.counter] >= row.goal;
    case ALL_STAGES_DONE:
        for (int s = 0; s < STAGE_COUNT; s++) {
            if (g.counters[row.counter + s] < row.goal) return false;
        }
        return true;
    }
    return false;
}

// At most one mission per call; state 320 calls again after its picture.
void CheckMissions() {
    GameProgressRecord& g = GameProgress;
    g.mission_shown = MISSION_NONE;
    for (const MissionRow& row : MissionTable) {
        if (g.missions[row.mission] != 0 || !MissionHolds(row)) continue;
        g.missions[row.mission] = 1;
        g.mission_shown = row.mission;
        func_state = 330;
        SoundRequests[13] = 1;
        return;
    }
}

void DrawMission() {
    int m = GameProgress.mission_shown;
    if (m >= 0 && m < 10) DrawGraph(0, 0, missionClear[m], TRUE);
}

void MissionInput() {
    if (Button(BTN_SHOT) == 1) func_state = 320;
}

// The new score goes above any equal one; the pair carried out of the last
// row is dropped.
void InsertHighScore() {
    GameProgressRecord& g = GameProgress;
    g.new_entry = RANKING_NONE;
    bool placed = false;
    int32_t carry_score = g.score;
    int32_t carry_stage = g.stage;
    for (int i = 0; i < 10; i++) {
        if (!placed && g.score >= g.high_scores[i]) {
            placed = true;
            g.new_entry = i;
        }
        if (!placed) continue;
        int32_t old_score = g.high_scores[i];
        int32_t old_stage = g.high_stages[i];
        g.high_scores[i] = carry_score;
        g.high_stages[i] = carry_stage;
        carry_score = old_score;
        carry_stage = old_stage;
    }
}

void DrawRanking() {
    const GameProgressRecord& g = GameProgress;
    for (int i = 0; i < 10; i++) {
        int y = 90 + 30 * i;
        for (int place = 0; place < 10; place++) {
            DrawGraph(420 - 24 * place, y, ImgNumberMiddle[DigitAt(g.high_scores[i], place)], TRUE);
        }
        int row = i + 1;
        DrawGraph(140, y, ImgNumberMiddle[row % 10], TRUE);
        if (row >= 10) DrawGraph(120, y, ImgNumberMiddle[row / 10], TRUE);
        DrawGraph(480, y - 2, StageNumberImage(g.high_stages[i]), TRUE);
        if (g.new_entry == i) DrawGraph(520, y - 5, vorlinkun, TRUE);
    }
}

void RankingInput() {
    if (Button(BTN_SHOT) == 1) {
        SoundRequests[9] = 1;
        func_state = 520;
    }
}
