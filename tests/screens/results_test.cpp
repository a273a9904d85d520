/*
 * Drives the end-of-stage and game-over screens one frame at a time and checks what they write
 * into the shared GameProgress and Player records and the bonus globals. Each case starts from
 * FreshGame, then sets only the fields it needs. ClearStage runs state 400 until it hands over,
 * which lets the later tests reach the all-clear bonus, its amounts and the saturation of the
 * 32-bit score. The last tests cover the screens' digit helpers and the three outcomes of the
 * game-over input.
 */
#include <gtest/gtest.h>

#include "player/player.h"
#include "screens_test_util.h"

namespace {

// Runs the 250 frames of state 400 for `stage`.
void ClearStage(int stage) {
    GameProgress.stage = stage;
    GameProgress.clear_timer = 0;
    func_state = 400;
    // The loop stops as soon as func_state leaves 400, so at most STAGE_CLEAR_TIME steps run.
    // clear_timer starts from zero because the step counts its frames in it.
    for (int i = 0; i < STAGE_CLEAR_TIME && func_state == 400; i++) StageClearStep();
}

TEST(StageClear, LeavesAfter250FramesForTheFlyOutOrTheAllClear) {
    FreshGame();
    GameProgress.stage = 5;
    GameProgress.clear_timer = 0;
    Player.exit_speed = 3.5;
    func_state = 400;
    // 249 steps keep state 400. The 250th step moves stage 5 on to state 410 and zeroes
    // exit_speed.
    for (int i = 0; i < 249; i++) StageClearStep();
    EXPECT_EQ(func_state, 400);
    StageClearStep();
    EXPECT_EQ(func_state, 410);
    EXPECT_EQ(Player.exit_speed, 0.0);

    FreshGame();
    // Stage 21 ends on state 420 instead, with the timer at 250.
    ClearStage(21);
    EXPECT_EQ(func_state, 420);
    EXPECT_EQ(GameProgress.clear_timer, 250);
}

TEST(StageClear, PerStageCounterOnlyAtLevel3WithoutContinue) {
    const struct { int level, credits_used, expected; } cases[] = {
        {3, 0, 1}, {3, 1, 0}, {2, 0, 0},
    };
    for (const auto& c : cases) {
        FreshGame(c.level);
        GameProgress.credits_start = 3;
        // A used continue shows as credits below credits_start. Only level 3 with no continue
        // raises the stage's counter to 1.
        GameProgress.credits = 3 - c.credits_used;
        ClearStage(7);
        EXPECT_EQ(GameProgress.counters[COUNT_STAGE_BASE + 7], c.expected) << "level " << c.level;
    }
}

struct BonusCase {
    int lives, bombs, level;
    bool continue_used;
    int32_t score_before;
    int64_t total;         // bonus_total
    int32_t score_after;
};

TEST(AllClear, BonusIsComputedWithoutOverflowAndTheScoreSaturates) {
    // From the rows: 1,000,000 per life, 300,000 per bomb and 1,000,000 per level. So 2 lives, 3
    // bombs and level 3 give 2,000,000 + 900,000 + 3,000,000 = 5,900,000, and a continue makes the
    // bonus 0. Totals stay exact in 64 bits, while the score stops at INT32_MAX: 3000 lives give
    // 3,000,000,000, and INT32_MAX - 5 plus 1,000,000 also ends at INT32_MAX.
    const BonusCase cases[] = {
        // lives      bombs     lvl cont   score before   bonus total                      score after
        {2,          3,         3, false, 0,             5900000,                         5900000},
        {2,          3,         3, true,  12345,         0,                               12345},
        {0,          0,         0, false, 100,           0,                               100},
        {12,         15,        1, false, 0,             12000000 + 4500000 + 1000000,    17500000},
        {2000,       0,         0, false, 1,             2000000000,                      2000000001},
        {3000,       0,         0, false, 0,             3000000000LL,                    INT32_MAX},
        {INT32_MAX,  INT32_MAX, 3, false, INT32_MAX,     2147483647LL * 1300000 + 3000000, INT32_MAX},
        {1,          0,         0, false, INT32_MAX - 5, 1000000,                         INT32_MAX},
    };
    for (const BonusCase& c : cases) {
        FreshGame(c.level);
        GameProgress.credits_start = 2;
        GameProgress.credits = c.continue_used ? 1 : 2;
        GameProgress.score = c.score_before;
        Player.lives = c.lives;
        Player.bombs = c.bombs;
        ClearStage(25);
        EXPECT_EQ(bonus_total, c.total) << "lives " << c.lives << " bombs " << c.bombs;
        // The three parts must add up to the same total, including the row whose total needs 64
        // bits.
        EXPECT_EQ(bonus_lives + bonus_bombs + bonus_level, c.total);
        EXPECT_EQ(GameProgress.score, c.score_after) << "lives " << c.lives << " bombs " << c.bombs;
        // With a continue, the per-item values kept for the clear screen stay zero.
        if (c.continue_used) {
            EXPECT_EQ(clear_lives, 0);
            EXPECT_EQ(clear_bombs, 0);
            EXPECT_EQ(clear_level, 0);
        }
    }
}

TEST(AllClear, BonusIsAddedOncePerGameEvenIfTheStageClearRunsAgain) {
    FreshGame(3);
    Player.lives = 2;
    Player.bombs = 3;
    ClearStage(27);
    ASSERT_EQ(GameProgress.score, 5900000);
    // A second boss explosion ends on the all-clear screen: the stage clear
    // starts over, with fewer bombs by now.
    Player.bombs = 0;
    ClearStage(27);
    EXPECT_EQ(func_state, 420);
    // There is no second bonus, although the stage clear ran to state 420 again.
    EXPECT_EQ(GameProgress.score, 5900000);
    EXPECT_EQ(clear_bombs, 3) << "the screen keeps the values of the first pass";

    // The next game earns its bonus again once the ending has run.
    GameProgress.stage = 27;
    StartEnding();
    FreshGame(3);
    Player.lives = 1;
    Player.bombs = 0;
    ClearStage(21);
    // Level 3 with 1 life and no bombs gives 1,000,000 + 0 + 3,000,000.
    EXPECT_EQ(GameProgress.score, 4000000);
}

TEST(ScreenDigits, DigitsAndCountsStayInsideTheTenEntryTables) {
    const struct { int64_t value; int place; int digit; } digits[] = {
        {1234567, 0, 7}, {1234567, 6, 1}, {1234567, 7, 0}, {12345678, 0, 8}, {12345678, 7, 1},
        {INT32_MAX, 9, 2}, {0, 3, 0}, {-1, 0, 0}, {-987654321, 2, 0}, {INT64_MIN, 0, 0},
        {INT64_MAX, 18, 9},
    };
    // Place 0 is the ones digit. A place past the number's length gives 0, as does every negative
    // value, including INT64_MIN.
    for (const auto& d : digits) EXPECT_EQ(DigitAt(d.value, d.place), d.digit) << d.value << " place " << d.place;

    const struct { int64_t count; int shown; } counts[] = {
        {0, 0}, {7, 7}, {9, 9}, {10, 9}, {INT32_MAX, 9}, {-1, 0}, {INT32_MIN, 0},
    };
    // Counts are clamped to 0..9, so any value reads one of the ten entries.
    for (const auto& c : counts) EXPECT_EQ(CountDigit(c.count), c.shown) << c.count;

    // Handles 1000 + stage make the returned value show its index. Stages outside 0..27 give -1.
    for (int s = 0; s < 28; s++) ImgStageNumber[s] = 1000 + s;
    const struct { int stage; int image; } stages[] = {
        {0, 1000}, {27, 1027}, {-1, -1}, {28, -1}, {INT32_MIN, -1}, {INT32_MAX, -1},
    };
    for (const auto& s : stages) EXPECT_EQ(StageNumberImage(s.stage), s.image) << s.stage;
}

TEST(GameOver, GiveUpContinueAndNoCredits) {
    // Shot and continue together: the player gives up.
    FreshGame();
    GameProgress.credits = 2;
    GameProgress.score = 5000;
    GameProgress.stage = 3;
    // Shot with continue gives up: state 310, no credit spent, sound 9, the music stopped, and
    // ranking entry 5 for the score.
    Press({BTN_SHOT, BTN_CONTINUE});
    GameOverInput();
    EXPECT_EQ(func_state, 310);
    EXPECT_EQ(GameProgress.credits, 2);
    EXPECT_EQ(SoundRequests[9], 1);
    EXPECT_EQ(MusicStopRequest, 1);
    EXPECT_EQ(GameProgress.new_entry, 5) << "the score enters the ranking";

    // Continue: one credit, counted, back to play.
    FreshGame();
    GameProgress.credits = GameProgress.credits_start = 2;
    GameProgress.score = 5000;
    // Continue spends one credit, counts it, clears the score, sets 2 lives and returns to state
    // 200.
    Press({BTN_CONTINUE});
    GameOverInput();
    EXPECT_EQ(func_state, 200);
    EXPECT_EQ(GameProgress.credits, 1);
    EXPECT_EQ(GameProgress.counters[COUNT_CONTINUES], 1);
    EXPECT_EQ(GameProgress.score, 0);
    EXPECT_EQ(Player.lives, 2);

    // No credits left: continue does nothing.
    FreshGame();
    GameProgress.credits = 0;
    // With 0 credits, func_state stays at FreshGame's -1.
    Press({BTN_CONTINUE});
    GameOverInput();
    EXPECT_EQ(func_state, -1);
    EXPECT_EQ(GameProgress.counters[COUNT_CONTINUES], 0);

    // The counter of a damaged save stops at its largest value.
    FreshGame();
    GameProgress.credits = 1;
    // A continue count already at INT32_MAX stays there.
    GameProgress.counters[COUNT_CONTINUES] = INT32_MAX;
    Press({BTN_CONTINUE});
    GameOverInput();
    EXPECT_EQ(GameProgress.counters[COUNT_CONTINUES], INT32_MAX);
}

}  // namespace
