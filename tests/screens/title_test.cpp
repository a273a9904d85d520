#include <gtest/gtest.h>

#include "screens_test_util.h"

namespace {

struct LevelCase {
    int mission1, mission4;  // unlocks
    int level;               // before the press
    int button;
    int expected;
};

TEST(TitleMenu, LevelChoiceWrapsOverTheUnlockedLevels) {
    const LevelCase cases[] = {
        // m1 m4 level button      expected
        {0, 0, 1, BTN_RIGHT, 0},  // fresh save: levels 0 and 1 only
        {0, 0, 0, BTN_LEFT,  1},
        {0, 0, 0, BTN_SHOT,  1},
        {1, 0, 1, BTN_RIGHT, 2},  // mission 1 opens level 2
        {1, 0, 2, BTN_RIGHT, 0},
        {1, 0, 0, BTN_LEFT,  2},
        {0, 1, 2, BTN_RIGHT, 3},  // mission 4 opens level 3 without mission 1
        {0, 1, 3, BTN_SHOT,  0},
        {1, 1, 0, BTN_LEFT,  3},
    };
    for (const LevelCase& c : cases) {
        FreshGame();
        GameProgress.missions[1] = c.mission1;
        GameProgress.missions[4] = c.mission4;
        GameProgress.menu_item = 2;
        GameProgress.level = c.level;
        Press({c.button});
        TitleInput();
        EXPECT_EQ(GameProgress.level, c.expected)
            << "m1=" << c.mission1 << " m4=" << c.mission4 << " level " << c.level << " button " << c.button;
        EXPECT_EQ(SoundRequests[8], 1);
        EXPECT_EQ(func_state, -1);
    }
}

TEST(TitleMenu, CursorWrapsAndOppositeDirectionsCancel) {
    struct { int item; std::vector<int> buttons; int expected; } cases[] = {
        {3, {BTN_DOWN}, 0},
        {0, {BTN_UP}, 3},
        {1, {BTN_DOWN, BTN_UP}, 1},
    };
    for (const auto& c : cases) {
        FreshGame();
        GameProgress.menu_item = c.item;
        GameProgress.full_screen = 0;
        Press(c.buttons);
        TitleInput();
        EXPECT_EQ(GameProgress.menu_item, c.expected) << "from item " << c.item;
        EXPECT_EQ(SoundRequests[8], 1);
    }
}

TEST(TitleMenu, ItemActions) {
    // Start, and the cursor moves in the same frame.
    FreshGame();
    Press({BTN_SHOT, BTN_DOWN});
    TitleInput();
    EXPECT_EQ(func_state, 30);
    EXPECT_EQ(SoundRequests[9], 1);
    EXPECT_EQ(GameProgress.menu_item, 1);

    // Screen mode: one toggle however many buttons, cursor stays on the item.
    FreshGame();
    GameProgress.menu_item = 1;
    GameProgress.full_screen = 0;
    Press({BTN_SHOT, BTN_LEFT, BTN_RIGHT});
    TitleInput();
    EXPECT_EQ(GameProgress.full_screen, 1);
    EXPECT_EQ(func_state, 1);
    EXPECT_EQ(GameProgress.menu_item, 1);

    // Ranking.
    FreshGame();
    GameProgress.menu_item = 3;
    Press({BTN_SHOT});
    TitleInput();
    EXPECT_EQ(func_state, 500);
    EXPECT_EQ(SoundRequests[9], 1);

    // A held button (counter 2, e.g. still down from the ranking) does nothing.
    FreshGame();
    PadState[ButtonMap[BTN_SHOT]] = 2;
    TitleInput();
    EXPECT_EQ(func_state, -1);
}

TEST(TitleMenu, ScreenModeToggleTakesAnySavedValueWithoutOverflow) {
    const struct { int32_t before, after; } cases[] = {
        {0, 1}, {1, 0}, {2, 1}, {-1, 0}, {INT32_MAX, 0}, {INT32_MIN, -1},
    };
    for (const auto& c : cases) {
        FreshGame();
        GameProgress.menu_item = 1;
        GameProgress.full_screen = c.before;
        Press({BTN_RIGHT});
        TitleInput();
        EXPECT_EQ(GameProgress.full_screen, c.after) << "from " << c.before;
        EXPECT_EQ(func_state, 1);
        DrawTitleMenu();  // any value reads a cell of the two-cell table
    }
}

}  // namespace
