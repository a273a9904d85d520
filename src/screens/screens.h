// Title, stage selection, stage clear and all clear, game over and continue,
// the ending, missions and the ranking.
#pragma once
#include <cstdint>

#include "app/game.h"
#include "platform/platform.h"

// Title (title.cpp)
void DrawTitle();
void DrawTitleMenu();
void TitleInput();

// Stage selection (stage_select.cpp)
void StageSelectInput();
void DrawStageSelect();
void DrawStageMap();

// Stage clear, all clear, game over (results.cpp)
constexpr int STAGE_CLEAR_TIME = 250;  // frames of the stage-clear banner
constexpr int FINAL_STAGE_FIRST = 21;  // the last map column: stages 21..27
constexpr int64_t BONUS_PER_LIFE = 1000000;
constexpr int64_t BONUS_PER_BOMB = 300000;
constexpr int64_t BONUS_PER_LEVEL = 1000000;
// The all-clear screen's counts and bonuses. The bonuses are 64-bit so that
// no count of ships or bombs can overflow them.
extern int clear_lives, clear_bombs, clear_level;
extern int64_t bonus_lives, bonus_bombs, bonus_level, bonus_total;
// 1 once the all-clear bonus of the current game has been added; cleared
// when the ending starts.
extern int all_clear_paid;
void StageClearStep();
void DrawStageClear();
void DrawAllClear();
void DrawGameOver();
void GameOverInput();

// Ending (ending.cpp)
constexpr int ENDING_LINES = 50;
constexpr int ENDING_LINE_BYTES = 128;
constexpr int ENDING_STORY_LINES = 13;  // lines 0..12 carry text
extern char EndingLines[ENDING_LINES][ENDING_LINE_BYTES];
extern double ending_y;      // screen y of line 0
extern int ending_timer;     // frames since the ending began, 9999 = closing picture
extern int ImgEnding, ImgEndingText;
// The story of final stage 21 + n, line by line ("" = blank line).
extern const char* const EndingStories[7][ENDING_STORY_LINES];
void StartEnding();
void FillEndingText();
void EndingStep();

// Missions and ranking (missions.cpp)
constexpr int MISSION_NONE = 9999;
constexpr int RANKING_NONE = 9999;
void CheckMissions();
void DrawMission();
void MissionInput();
void InsertHighScore();
void DrawRanking();
void RankingInput();

// ---- Helpers shared by the screens ------------------------------------------

// Whether a continue was spent in this game.
inline bool ContinueUsed() { return GameProgress.credits != GameProgress.credits_start; }

// Decimal digit `place` (0 = units) of `value`, leading zeros included. A
// negative value (only a damaged save holds one) shows as zeros, so the
// digit always indexes the ten-entry digit tables.
inline int DigitAt(int64_t value, int place) {
    if (value < 0) return 0;
    for (int i = 0; i < place; i++) value /= 10;
    return (int)(value % 10);
}

// A count drawn as one digit: above 9 shows 9, below 0 shows 0.
inline int CountDigit(int64_t count) {
    if (count < 0) return 0;
    if (count > 9) return 9;
    return (int)count;
}

// The stage-number picture of `stage`; a stage outside the map draws nothing.
inline int StageNumberImage(int stage) {
    if (stage < 0 || stage >= 28) return -1;
    return ImgStageNumber[stage];
}

// Lifetime counter `index` of GameProgress goes up by one and stops at the
// largest int (a damaged save may already hold it).
inline void CountUp(int index) {
    if (index < 0 || index >= 256) return;
    if (GameProgress.counters[index] < INT32_MAX) GameProgress.counters[index] += 1;
}
