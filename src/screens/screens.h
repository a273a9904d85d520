// Title, stage selection, stage clear and all clear, game over and continue,
// the ending, missions and the ranking.
#pragma once

// Title (title.cpp)
void DrawTitle();
void DrawTitleMenu();
void TitleInput();

// Stage selection (stage_select.cpp)
void StageSelectInput();
void DrawStageSelect();
void DrawStageMap();

// Stage clear, all clear, game over (results.cpp)
void StageClearStep();
void DrawStageClear();
void DrawAllClear();
void DrawGameOver();
void GameOverInput();

// Ending (ending.cpp)
void StartEnding();
void FillEndingText();
void EndingStep();

// Missions and ranking (missions.cpp)
int CheckMissions();
void DrawMission();
void MissionInput();
void InsertHighScore();
void DrawRanking();
void RankingInput();
