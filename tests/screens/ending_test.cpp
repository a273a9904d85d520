/*
 * Tests the ending screens through the shared test helpers. FillEndingText must put the story of
 * each final stage, 21 to 27, into EndingLines in a fixed layout of text and blank lines, and must
 * write the same two-line text after a continued game at any stage. StartEnding must update the
 * clear counters and the ranking and reset the scroll. EndingStep must scroll, skip and leave on
 * shot presses. Every case starts from FreshGame so that state from one case does not reach the
 * next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "screens_test_util.h"

namespace {

// Lines 0..12 that carry text in the story of each final stage.
const std::vector<int> StoryLayout[7] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},  // 21
    {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12},         // 22
    {0, 2, 3, 6, 7, 8, 11, 12},                  // 23
    {0, 3, 5, 6, 9, 10, 12},                     // 24
    {0, 1, 2, 4, 5, 7, 9, 11, 12},               // 25
    {0, 1, 2, 4, 5, 7, 8, 10, 11, 12},           // 26
    {0, 2, 4, 7, 8, 11, 12},                     // 27
};

// Collects, in ascending order, the indices of the ending lines whose text is not empty, so that
// comparing with StoryLayout checks the blank lines as well as the filled ones.
std::vector<int> FilledLines() {
    std::vector<int> filled;
    for (int k = 0; k < ENDING_LINES; k++)
        if (EndingLines[k][0] != '\0') filled.push_back(k);
    return filled;
}

TEST(Ending, EachFinalStageHasItsStoryInItsLineLayout) {
    for (int n = 0; n < 7; n++) {
        FreshGame();
        GameProgress.stage = 21 + n;
        FillEndingText();
        EXPECT_EQ(FilledLines(), StoryLayout[n]) << "stage " << 21 + n;
        for (int k = 0; k < ENDING_STORY_LINES; k++) {
            // The length must stay below ENDING_LINE_BYTES so that the text and its terminator fit
            // one line.
            EXPECT_LT(std::strlen(EndingStories[n][k]), size_t(ENDING_LINE_BYTES)) << "stage " << 21 + n << " line " << k;
            // Every story line is compared, so an empty story line must also leave its ending line
            // empty.
            EXPECT_STREQ(EndingLines[k], EndingStories[n][k]);
        }
    }
}

// Every line of every story fits the screen, shadow included, in the
// ending's font.
TEST(Ending, StoryLinesFitTheScreenInTheEndingFont) {
    // The final 0 keeps any driver already set in the environment. The dummy drivers let
    // DxLib_Init succeed without a display or sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(DxLib_Init(), 0);
    SetFontSize(14);
    SetFontThickness(5);
    ChangeFont("MS ゴシック", -1);
    ChangeFontType(2);
    for (int n = 0; n < 7; n++) {
        for (int k = 0; k < ENDING_STORY_LINES; k++) {
            const char* line = EndingStories[n][k];
            int width = GetDrawStringWidth(line, (int)std::strlen(line));
            // An empty line measures 0 wide, so only lines with text must have a positive width.
            if (*line) {
                EXPECT_GT(width, 0) << "stage " << 21 + n << " line " << k;
            }
            // The 3 extra pixels are the room the shadow needs beside the text, and 640 is the
            // screen width.
            EXPECT_LE(width + 3, 640) << "stage " << 21 + n << " line " << k;
        }
    }
    DxLib_End();
}

TEST(Ending, ContinueTextWhateverTheStageAndNothingOutsideTheLastColumn) {
    // Stage 3 is not a final stage, yet credits below credits_start marks the game as continued
    // and still gives the continue text.
    for (int stage : {21, 27, 3}) {
        FreshGame();
        GameProgress.credits_start = 3;
        GameProgress.credits = 1;
        GameProgress.stage = stage;
        FillEndingText();
        EXPECT_EQ(FilledLines(), (std::vector<int>{2, 12}));
        EXPECT_STREQ(EndingLines[2], "夢でした・・・・・");
        EXPECT_STREQ(EndingLines[12], "To Be Continued........?");
    }
    for (int stage : {20, 28, -1}) {
        FreshGame();
        std::strcpy(EndingLines[40], "old");
        GameProgress.stage = stage;
        FillEndingText();
        EXPECT_TRUE(FilledLines().empty()) << "stage " << stage;
    }
}

TEST(Ending, StartCountsTheClearByLevelAndContinue) {
    // The level counters are grouped three per level from COUNT_LEVEL_BASE, and the case table
    // shows their order: games started, clears, perfect clears. For level 2 they are entries 6, 7
    // and 8 after the base. A continued game counts the clear but not the perfect clear.
    const struct { int level; bool continued; int clears, perfect, level_clear, level_perfect; } cases[] = {
        {0, false, 1, 1, 1, 1},
        {2, true,  1, 0, 1, 0},
        {3, false, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        FreshGame(c.level);
        GameProgress.credits_start = 2;
        GameProgress.credits = c.continued ? 0 : 2;
        GameProgress.stage = 22;
        GameProgress.score = 20000;
        StartEnding();
        const int32_t* n = GameProgress.counters;
        EXPECT_EQ(n[COUNT_CLEARS], c.clears);
        EXPECT_EQ(n[COUNT_PERFECT], c.perfect);
        EXPECT_EQ(n[COUNT_LEVEL_BASE + 3 * c.level + 1], c.level_clear);
        EXPECT_EQ(n[COUNT_LEVEL_BASE + 3 * c.level + 2], c.level_perfect);
        EXPECT_EQ(n[COUNT_LEVEL_BASE + 3 * c.level], 0) << "games started are counted by the game start";
        EXPECT_EQ(GameProgress.new_entry, 0);
        // The score of 20000 is above the top row of the fresh ranking, so it enters row 0 with
        // stage 22.
        EXPECT_EQ(GameProgress.high_stages[0], 22);
        EXPECT_EQ(MusicRequest, 13);
        EXPECT_EQ(ending_y, 192.0);
        EXPECT_EQ(ending_timer, 0);
    }
}

TEST(Ending, ScrollSkipAndLeave) {
    // Left alone: the closing picture shows at frame 1900; a press then leaves.
    FreshGame();
    GameProgress.stage = 21;
    StartEnding();
    func_state = 605;
    // ending_timer goes up by one each step, and ending_y falls 0.25 per step from 192. After 1899
    // steps it is 192 - 474.75 = -282.75.
    for (int f = 1; f < 1900; f++) {
        EndingStep();
        ASSERT_EQ(ending_timer, f);
    }
    EXPECT_DOUBLE_EQ(ending_y, 192 - 0.25 * 1899);
    Press({BTN_SHOT});  // in the frame the closing picture first shows
    EndingStep();
    // Leaving sets the timer to 9999, moves to state 610 and asks for the music to stop.
    EXPECT_EQ(ending_timer, 9999);
    EXPECT_EQ(func_state, 610);
    EXPECT_EQ(MusicStopRequest, 1);

    // A first press skips to the end, a second leaves.
    FreshGame();
    GameProgress.stage = 23;
    StartEnding();
    func_state = 605;
    for (int f = 0; f < 30; f++) EndingStep();
    Press({BTN_SHOT});
    // The first press skips: ending_y jumps to -1000 and the timer to 9999, but the state stays
    // 605.
    EndingStep();
    EXPECT_EQ(ending_y, -1000.0);
    EXPECT_EQ(ending_timer, 9999);
    EXPECT_EQ(func_state, 605);
    ReleaseAll();
    // A step with no key down keeps the skipped position and state, so only the next press leaves.
    EndingStep();
    EXPECT_EQ(ending_timer, 9999);
    EXPECT_EQ(ending_y, -1000.0);
    Press({BTN_SHOT});
    EndingStep();
    EXPECT_EQ(func_state, 610);
}

}  // namespace
