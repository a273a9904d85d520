/*
 * Checks, with no window, how NewGame derives rank, continue credits and the stage map from the
 * progress record, how the two fade counters finish, and how RunStateHandlers moves func_state
 * from state to state. Every function here reads and writes the one global GameProgress, so each
 * test zeroes it and then sets only the fields it needs. Tests that pass through a game start set
 * the global SaveDisabled so that no file is written, and clear it again at the end.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/game.h"
#include "platform/platform.h"

namespace {

// One row: the level set before NewGame, a rank placed there beforehand, and the rank expected
// afterwards; a start rank that comes back unchanged shows NewGame left rank alone.
struct LevelCase { int level; int start_rank; int expected_rank; };

TEST(NewGame, RankComesFromTheLevel) {
    // Levels 0 to 3 give the fixed ranks 0, 50, 100 and 180, while level 4 and level -1 keep their
    // start ranks 77 and 33, so NewGame does not clamp other levels.
    const LevelCase cases[] = {
        {0, 77, 0}, {1, 77, 50}, {2, 77, 100}, {3, 77, 180},
        {4, 77, 77}, {-1, 33, 33},  // other levels keep the rank they had
    };
    for (const auto& c : cases) {
        // Zeroing the record for each row keeps one row's results from reaching the next through
        // the shared global.
        std::memset(&GameProgress, 0, sizeof GameProgress);
        GameProgress.level = c.level;
        GameProgress.rank = c.start_rank;
        NewGame();
        EXPECT_EQ(GameProgress.rank, c.expected_rank) << "level " << c.level;
    }
}

// Missions marked completed, and the value that NewGame must place in both credits and
// credits_start.
struct ContinueCase { std::initializer_list<int> missions; int credits; };

TEST(NewGame, ContinuesComeFromTheLastCompletedMission) {
    // {0, 8} and {8, 0} both give 9, so the order in which missions are listed does not matter;
    // missions 1, 4, 7 and 9 alone give no credits at all.
    const ContinueCase cases[] = {
        {{}, 0}, {{0}, 1}, {{3}, 3}, {{0, 8}, 9}, {{0, 2, 3, 5, 6}, 5},
        {{1, 4, 7, 9}, 0}, {{8, 0}, 9},
    };
    for (const auto& c : cases) {
        std::memset(&GameProgress, 0, sizeof GameProgress);
        for (int m : c.missions) GameProgress.missions[m] = 1;
        NewGame();
        EXPECT_EQ(GameProgress.credits, c.credits);
        EXPECT_EQ(GameProgress.credits_start, c.credits);
    }
}

TEST(NewGame, BuildsTheStageMap) {
    std::memset(&GameProgress, 0, sizeof GameProgress);
    // A cleared mark set beforehand proves that NewGame wipes the cleared flags.
    GameProgress.cleared[5] = 1;
    NewGame();
    const GameProgressRecord& g = GameProgress;
    // Sampled cells: in these samples x grows by 80 for each column, and neighbouring stages share
    // a successor (1 and 2 both lead to 4).
    struct { int stage, x, y, next0, next1; } cells[] = {
        {0, 0, 108, 1, 2},   {1, 80, 90, 3, 4},     {2, 80, 126, 4, 5},
        {4, 160, 108, 7, 8}, {9, 240, 162, 13, 14}, {14, 320, 180, 19, 20},
        {20, 400, 198, 26, 27}, {21, 480, 0, 28, 29}, {27, 480, 216, 34, 35},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(g.cell_x[c.stage], c.x) << c.stage;
        EXPECT_EQ(g.cell_y[c.stage], c.y) << c.stage;
        EXPECT_EQ(g.next_stage[c.stage][0], c.next0) << c.stage;
        EXPECT_EQ(g.next_stage[c.stage][1], c.next1) << c.stage;
    }
    EXPECT_EQ(g.cleared[5], 0);
    EXPECT_EQ(g.map_x, 47);
    EXPECT_EQ(g.map_y, 203);
    EXPECT_EQ(g.arrow_dx, -29);
    EXPECT_EQ(g.new_entry, 9999);
    EXPECT_EQ(g.player.lives, 2);
    EXPECT_EQ(g.player.bombs, 3);
    EXPECT_EQ(g.player.reserved224, 900);
    EXPECT_EQ(MusicRequest, 999);
    EXPECT_EQ(MusicCurrent, 999);
}

// Each fade returns 1 only on the call that finishes it: from level 0, FadeOut finishes on its
// ninth call and leaves fade_out_level at 0, and from 255, FadeIn finishes on its seventh call
// with fade_in_level at 255.
TEST(Fades, FadeOutEndsOnNinthCallAndFadeInOnSeventh) {
    fade_out_level = 0;
    fade_in_level = 255;
    for (int i = 1; i <= 9; i++) EXPECT_EQ(FadeOut(), i == 9 ? 1 : 0) << i;
    EXPECT_EQ(fade_out_level, 0);
    for (int i = 1; i <= 7; i++) EXPECT_EQ(FadeIn(), i == 7 ? 1 : 0) << i;
    EXPECT_EQ(fade_in_level, 255);
}

// An unknown func_state is kept rather than replaced, and each call logs a line, so two calls
// leave at least two lines, the last one holding the state's message.
TEST(StateMachine, UnknownStateReportsEveryFrame) {
    ClearDebugLog();
    func_state = 12345;
    RunStateHandlers();
    RunStateHandlers();
    EXPECT_EQ(func_state, 12345);
    const auto& log = DebugLogLines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log.back().find("不明なfunc_state"), std::string::npos);
}

TEST(StateMachine, NewGameStepsCountTheGameAndSave) {
    std::memset(&GameProgress, 0, sizeof GameProgress);
    SaveDisabled = true;
    GameProgress.level = 2;
    func_state = 30;
    fade_out_level = 0;
    // Nine frames from state 30 cover the fade-out, which finishes on its ninth call, and reach
    // 190. On the way the game count and the counter for level 2 at COUNT_LEVEL_BASE + 6 each rise
    // by one, and rank is set to 100 from level 2.
    for (int i = 0; i < 9; i++) RunStateHandlers();
    EXPECT_EQ(func_state, 190);
    EXPECT_EQ(GameProgress.counters[COUNT_GAMES], 1);
    EXPECT_EQ(GameProgress.counters[COUNT_LEVEL_BASE + 6], 1);
    EXPECT_EQ(GameProgress.rank, 100);
    SaveDisabled = false;
}

// The counters saturate instead of wrapping: INT32_MAX stays where it is, and INT32_MAX - 1
// reaches INT32_MAX; level 1 uses slot COUNT_LEVEL_BASE + 3.
TEST(StateMachine, GameCountersOfADamagedSaveStopAtTheLargestInt) {
    std::memset(&GameProgress, 0, sizeof GameProgress);
    SaveDisabled = true;
    GameProgress.level = 1;
    GameProgress.counters[COUNT_GAMES] = INT32_MAX;
    GameProgress.counters[COUNT_LEVEL_BASE + 3] = INT32_MAX - 1;
    func_state = 30;
    fade_out_level = 0;
    for (int i = 0; i < 9; i++) RunStateHandlers();
    EXPECT_EQ(func_state, 190);
    EXPECT_EQ(GameProgress.counters[COUNT_GAMES], INT32_MAX);
    EXPECT_EQ(GameProgress.counters[COUNT_LEVEL_BASE + 3], INT32_MAX);
    SaveDisabled = false;
}

// Runs state `from` for `frames` frames and tells the state it left in.
int RunState(int from, int frames) {
    func_state = from;
    // Stops at the first frame that leaves `from`, or after `frames` frames, so the return equals
    // `from` only when the state never changed.
    for (int i = 0; i < frames && func_state == from; i++) RunStateHandlers();
    return func_state;
}

TEST(StateMachine, StageMapAfterGameAndAllClearTransitions) {
    // State 100 readies the stage map; the branch chosen last is kept.
    std::memset(&GameProgress, 0, sizeof GameProgress);
    GameProgress.arrow_hidden = 1;
    GameProgress.blink_timer = 17;
    GameProgress.select_confirmed = 1;
    GameProgress.branch = 1;
    // One frame of state 100 clears the arrow, blink and confirmation fields but keeps branch at
    // 1.
    EXPECT_EQ(RunState(100, 1), 110);
    EXPECT_EQ(GameProgress.arrow_hidden, 0);
    EXPECT_EQ(GameProgress.blink_timer, 0);
    EXPECT_EQ(GameProgress.select_confirmed, 0);
    EXPECT_EQ(GameProgress.branch, 1);

    // State 320: the ranking at once when no mission is completed, else the
    // mission's picture.
    std::memset(&GameProgress, 0, sizeof GameProgress);
    // With the counters zeroed, no game has been counted and 320 goes straight to 510; once
    // COUNT_GAMES is 1 it goes to 330 and sets mission_shown to 0.
    EXPECT_EQ(RunState(320, 1), 510);
    GameProgress.counters[COUNT_GAMES] = 1;
    EXPECT_EQ(RunState(320, 1), 330);
    EXPECT_EQ(GameProgress.mission_shown, 0);

    // The all-clear screen stays 370 frames, then the ending.
    std::memset(&GameProgress, 0, sizeof GameProgress);
    // Starting from 250, 369 frames leave clear_timer at 619 and the state still at 420; the 370th
    // frame brings it to 620 and moves to 600, so the timer rises by one each frame and the state
    // is left when it reaches 620.
    GameProgress.clear_timer = 250;
    EXPECT_EQ(RunState(420, 369), 420);
    EXPECT_EQ(GameProgress.clear_timer, 619);
    EXPECT_EQ(RunState(420, 1), 600);
    EXPECT_EQ(GameProgress.clear_timer, 620);

    // Leaving the ranking saves and goes back to the title.
    SaveDisabled = true;
    // SaveDisabled keeps the save on leaving 520 from writing a file; 520 goes to 10, and one
    // frame of 10 moves on to 20.
    EXPECT_EQ(RunState(520, 1), 10);
    EXPECT_EQ(RunState(10, 1), 20);
    SaveDisabled = false;
}

}  // namespace
