/*
 * Tests the mission check, the mission picture's input, and the ranking's insertion, drawing and
 * input. RunCheck runs CheckMissions from state 510, and MissionChain repeats it until no mission
 * qualifies. Each round records the mission shown and checks that sound 13 was requested for it.
 * Each case sets counters and missions that are already complete, then compares the chain of newly
 * completed missions in table order.
 */
#include <gtest/gtest.h>

#include "screens_test_util.h"

namespace {

// Runs state 320 as the game does: 510 first, then the check.
int RunCheck() {
    func_state = 510;
    CheckMissions();
    // CheckMissions moves to state 330 only when it completes a mission; otherwise the state stays
    // 510 and -1 stands for no mission.
    return func_state == 330 ? GameProgress.mission_shown : -1;
}

// The missions completed one after another until none qualifies.
std::vector<int> MissionChain() {
    std::vector<int> shown;
    // Each check completes at most one mission, so the loop repeats until none qualifies. Sound 13
    // is reset each round so that every completion must request it again.
    for (int m; (m = RunCheck()) != -1;) {
        shown.push_back(m);
        EXPECT_EQ(SoundRequests[13], 1);
        SoundRequests[13] = 0;
    }
    // Once the chain ends, mission_shown is back at MISSION_NONE.
    EXPECT_EQ(GameProgress.mission_shown, MISSION_NONE);
    return shown;
}

TEST(Missions, CompletedInTableOrderOneAtATime) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> counters;  // entry, value
        std::vector<int> already;                   // complete before
        std::vector<int> chain;
    };
    std::vector<std::pair<int, int>> all_stages;
    for (int s = 0; s < 28; s++) all_stages.push_back({COUNT_STAGE_BASE + s, 1});
    std::vector<std::pair<int, int>> all_but_one = all_stages;
    // Entry 13 is the counter of stage 13. Setting it to 0 makes the "every stage" mission fail,
    // so that mission needs all 28 stages.
    all_but_one[13].second = 0;

    // With 39 continues only missions 3 and 5 follow, while 60 continues also give 6 and 8, so
    // those two need more than 39 continues. The level 2 perfect counter is COUNT_LEVEL_BASE + 3 *
    // 2 + 2 = base + 8, and the level 3 one is base + 11.
    const Case cases[] = {
        {"first game", {{COUNT_GAMES, 1}}, {}, {0}},
        {"first game cleared", {{COUNT_GAMES, 1}, {COUNT_CLEARS, 1}}, {}, {0, 1}},
        {"60 continues", {{COUNT_GAMES, 9}, {COUNT_CONTINUES, 60}}, {0, 1, 2, 4, 7, 9}, {3, 5, 6, 8}},
        {"39 continues", {{COUNT_GAMES, 9}, {COUNT_CONTINUES, 39}}, {0, 2}, {3, 5}},
        {"level 2 perfect", {{COUNT_GAMES, 4}, {COUNT_CLEARS, 1}, {COUNT_LEVEL_BASE + 8, 1}}, {0, 1, 2}, {4}},
        {"level 3 perfect", {{COUNT_GAMES, 4}, {COUNT_LEVEL_BASE + 11, 1}}, {0, 2}, {9}},
        {"every stage", all_stages, {0}, {7}},
        {"one stage missing", all_but_one, {0}, {}},
        {"nothing new", {{COUNT_GAMES, 1}}, {0}, {}},
    };
    for (const Case& c : cases) {
        FreshGame();
        for (auto [entry, value] : c.counters) GameProgress.counters[entry] = value;
        for (int m : c.already) GameProgress.missions[m] = 1;
        EXPECT_EQ(MissionChain(), c.chain) << c.name;
        for (int m : c.chain) EXPECT_EQ(GameProgress.missions[m], 1) << c.name;
        EXPECT_EQ(func_state, 510) << c.name;
    }
}

TEST(Missions, PictureAndInput) {
    FreshGame();
    GameProgress.mission_shown = MISSION_NONE;
    // With MISSION_NONE there is nothing to draw, and no picture table may be read at that index.
    DrawMission();  // nothing to draw, and no table read outside its ten cells
    func_state = 340;
    Press({BTN_SHOT});
    MissionInput();
    // A shot on the picture returns to state 320 without requesting sound 9.
    EXPECT_EQ(func_state, 320);
    EXPECT_EQ(SoundRequests[9], 0);
}

TEST(Ranking, InsertionKeepsOrderAndPutsTiesAbove) {
    struct Case {
        int32_t score, stage;
        int entry;
        std::vector<int32_t> scores;  // afterwards
    };
    // This is the ranking that FreshGame sets up.
    const std::vector<int32_t> defaults = {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000};
    // 999 and -5 are below every row, so new_entry stays 9999 and nothing changes. A score equal
    // to a row goes above it: 1000 enters row 9 and pushes out the old 1000, and 7000 enters row 3
    // above the old 7000.
    const Case cases[] = {
        {999,   2, 9999, defaults},
        {1000,  2, 9,    defaults},  // exactly 1000 pushes the old 1000 out
        {7000,  4, 3,    {10000, 9000, 8000, 7000, 7000, 6000, 5000, 4000, 3000, 2000}},
        {50000, 6, 0,    {50000, 10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000}},
        {-5,    1, 9999, defaults},
    };
    for (const Case& c : cases) {
        FreshGame();
        for (int i = 0; i < 10; i++) GameProgress.high_stages[i] = 100 + i;  // marks each old row
        GameProgress.score = c.score;
        GameProgress.stage = c.stage;
        InsertHighScore();
        EXPECT_EQ(GameProgress.new_entry, c.entry) << c.score;
        std::vector<int32_t> scores(GameProgress.high_scores, GameProgress.high_scores + 10);
        EXPECT_EQ(scores, c.scores) << c.score;
        if (c.entry == 9999) continue;
        // Rows above keep their stage, rows below carry the old ones down.
        for (int i = 0; i < 10; i++) {
            // For entry 3, rows 0 to 2 keep stages 100 to 102, row 3 gets the new stage, and row 4
            // gets 103 from the old row 3.
            int expected = i < c.entry ? 100 + i : i > c.entry ? 100 + i - 1 : c.stage;
            EXPECT_EQ(GameProgress.high_stages[i], expected) << c.score << " row " << i;
        }
    }
}

TEST(Ranking, DamagedRowsDrawAndShotLeaves) {
    FreshGame();
    GameProgress.high_scores[0] = -123456;
    GameProgress.high_stages[1] = 99;
    GameProgress.high_stages[2] = -7;
    GameProgress.new_entry = 2;
    // The negative score and the out-of-range stages 99 and -7 must still be drawn from inside
    // their tables.
    DrawRanking();  // every digit and stage picture is read inside its table
    Press({BTN_SHOT});
    RankingInput();
    // A shot on the ranking moves to state 520 and requests sound 9.
    EXPECT_EQ(func_state, 520);
    EXPECT_EQ(SoundRequests[9], 1);
}

}  // namespace
