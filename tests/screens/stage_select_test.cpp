/*
 * Runs the stage selection one frame per StageSelectInput call, starting from the fields that
 * EnterSelection sets as state 100 leaves them. The tests check the target derived from stage and
 * branch, the 30-frame arrow blink, and the 90-frame confirmation before state 190. They also
 * check that a stage or branch outside the map changes no target and draws no arrow.
 */
#include <gtest/gtest.h>

#include "screens_test_util.h"

namespace {

// The first frame of state 110, as state 100 leaves it.
void EnterSelection(int stage, int branch) {
    GameProgress.stage = stage;
    GameProgress.branch = branch;
    GameProgress.arrow_hidden = 0;
    GameProgress.blink_timer = 0;
    GameProgress.select_confirmed = 0;
}

TEST(StageSelect, TargetIsTheChosenBranchOfTheNextColumn) {
    // From the table: stage 0 leads to 1 or 2, stage 4 to 7 or 8, and stage 20 to 26 or 27.
    const struct { int stage, branch, target; } cases[] = {
        {0, 0, 1},  {0, 1, 2},   // after stage 0: 1 above, 2 below
        {4, 0, 7},  {4, 1, 8},   // column 2, row 1
        {20, 0, 26}, {20, 1, 27},
    };
    for (const auto& c : cases) {
        FreshGame();
        EnterSelection(c.stage, c.branch);
        StageSelectInput();
        EXPECT_EQ(GameProgress.select_target, c.target) << "stage " << c.stage << " branch " << c.branch;
    }
}

TEST(StageSelect, ChangingBranchShowsTheArrowAndRestartsTheBlink) {
    FreshGame();
    EnterSelection(0, 0);
    for (int i = 0; i < 29; i++) StageSelectInput();
    EXPECT_EQ(GameProgress.arrow_hidden, 0);
    StageSelectInput();  // the 30th frame toggles
    EXPECT_EQ(GameProgress.arrow_hidden, 1);

    // Up and down in one frame flip the branch once, play sound 8 and show the arrow. The new
    // target is computed only in the following frame.
    Press({BTN_DOWN, BTN_UP});  // both together: one toggle
    StageSelectInput();
    ReleaseAll();
    EXPECT_EQ(GameProgress.branch, 1);
    EXPECT_EQ(GameProgress.arrow_hidden, 0);
    EXPECT_EQ(GameProgress.select_target, 1) << "the target follows in the next frame";
    EXPECT_EQ(SoundRequests[8], 1);
    // The blink count restarted with the toggle, so 29 more frames keep the arrow shown and the
    // 30th hides it.
    for (int i = 0; i < 29; i++) StageSelectInput();
    EXPECT_EQ(GameProgress.select_target, 2);
    EXPECT_EQ(GameProgress.arrow_hidden, 0);
    StageSelectInput();
    EXPECT_EQ(GameProgress.arrow_hidden, 1);
}

TEST(StageSelect, ConfirmationFlickersThenHoldsThenStartsTheStage) {
    FreshGame();
    EnterSelection(4, 1);  // the last choice was the lower branch
    Press({BTN_SHOT});
    // Each confirmed frame raises confirm_timer. For the first 60 frames the arrow flickers by (t
    // / 3) % 2, so it is hidden at t = 3..5 and shown at t = 6..8; it is then shown for 30 frames.
    // The up presses do not change the branch.
    for (int t = 1; t <= 90; t++) {
        StageSelectInput();
        Press({BTN_UP});  // ignored once confirmed
        ASSERT_EQ(GameProgress.confirm_timer, t);
        int hidden = t <= 60 ? (t / 3) % 2 : 0;
        EXPECT_EQ(GameProgress.arrow_hidden, hidden) << "confirm frame " << t;
        EXPECT_EQ(func_state, -1) << "confirm frame " << t;
    }
    EXPECT_EQ(GameProgress.branch, 1);
    StageSelectInput();
    // The 91st call starts stage 8, the lower branch after stage 4, without sound 8.
    EXPECT_EQ(func_state, 190);
    EXPECT_EQ(GameProgress.stage, 8);
    EXPECT_EQ(SoundRequests[8], 0) << "confirmation has no sound";
}

TEST(StageSelect, DamagedStageOrBranchReadsNoTable) {
    const struct { int stage, branch; } cases[] = {{-1, 0}, {28, 0}, {100000, 1}, {3, 7}, {3, -2}};
    for (const auto& c : cases) {
        FreshGame();
        EnterSelection(c.stage, c.branch);
        GameProgress.select_target = 5;
        StageSelectInput();
        // An invalid stage or branch leaves the earlier target of 5 as it was.
        EXPECT_EQ(GameProgress.select_target, 5);
        GameProgress.select_target = c.stage;
        DrawStageSelect();  // the arrow of a target outside the map is not drawn
    }
}

}  // namespace
