// The end of a game, end to end: a final stage cleared by the pilot leads to
// the all-clear screen and that stage's own ending, and an unattended game
// from the title flies seven stages to the ending, the missions, the ranking
// and a save that counts the cleared game.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/game.h"
#include "screens/screens.h"
#include "stages/stages.h"

namespace {

constexpr int STATE_TITLE = 20;
constexpr int STATE_PLAY = 200;
constexpr int STATE_ALL_CLEAR = 420;
constexpr int STATE_ENDING = 600;
constexpr int STATE_MISSIONS = 320;
constexpr int STATE_RANKING = 510;

// Offsets in savedata.sav of the cleared-games counter and of mission 0.
constexpr size_t SAVE_CLEARS = 1020 + 4 * COUNT_CLEARS;
constexpr size_t SAVE_MISSION_0 = 2044;

std::string FreshDir() {
    std::string dir = MakeTempDir();
    LinkGameData(dir);
    return dir;
}

// The func_state of every frame of a trace, in order.
std::vector<int> States(const std::string& csv) {
    std::vector<int> out;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        int frame = 0, state = 0;
        if (std::sscanf(line.c_str(), "%d,%d", &frame, &state) == 2) out.push_back(state);
    }
    return out;
}

// The frame at which `state` is first seen at or after frame `from`; -1 if never.
int FirstFrom(const std::vector<int>& states, int state, int from) {
    for (size_t f = from < 0 ? 0 : from; f < states.size(); f++)
        if (states[f] == state) return static_cast<int>(f);
    return -1;
}

// The ending's lines in a state dump hold the first line of `story`.
bool EndingShown(const std::string& json, int story) {
    const std::string first = EndingStories[story][0];
    const size_t at = json.find("\"ending\":[");
    return at != std::string::npos && json.find("\"" + first + "\"", at) != std::string::npos;
}

std::vector<int> FinalStages() {
    std::vector<int> out;
    for (int n : ShippedStages())
        if (n >= FINAL_STAGE_FIRST) out.push_back(n);
    return out;
}

class FinalStage : public ::testing::TestWithParam<int> {};

// Practice at a final stage: the pilot clears it, the all-clear screen
// follows, then the ending whose story belongs to that stage.
TEST_P(FinalStage, ClearLeadsToTheAllClearAndItsOwnEnding) {
    const int n = GetParam();
    const std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--stage", std::to_string(n), "--autopilot", "--invincible", "--seed",
                            "1", "--frames", "29000", "--trace", "t.csv", "--state-json", "s.json"},
                      &err),
              0)
        << err;
    const std::vector<int> states = States(ReadFile(dir + "/t.csv"));
    const int play = FirstFrom(states, STATE_PLAY, 0);
    const int all_clear = FirstFrom(states, STATE_ALL_CLEAR, play);
    const int ending = FirstFrom(states, STATE_ENDING, all_clear);
    ASSERT_GE(play, 0);
    ASSERT_GT(all_clear, play) << "no all-clear screen";
    ASSERT_GT(ending, all_clear) << "no ending after the all-clear";
    const std::string json = ReadFile(dir + "/s.json");
    EXPECT_TRUE(EndingShown(json, n - FINAL_STAGE_FIRST)) << json.substr(json.find("\"ending\""), 300);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FinalStage, ::testing::ValuesIn(FinalStages()), StageTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FinalStage);

// A whole unattended game from the title on a fresh save: seven stages, the
// all-clear, the ending, the missions, the ranking, and back to the title
// with the save counting one cleared game and the first mission complete.
TEST(WholeGame, FromTheTitleToTheEndingMissionsRankingAndSave) {
    const std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--autopilot", "--invincible", "--seed", "1", "--frames", "200000",
                            "--trace", "t.csv", "--state-json", "s.json"},
                      &err),
              0)
        << err;
    const std::vector<int> states = States(ReadFile(dir + "/t.csv"));
    const int ending = FirstFrom(states, STATE_ENDING, 0);
    // Seven stages before it: seven separate stretches of play. (The pilot
    // goes on to start another game at the title.)
    int stretches = 0;
    for (int f = 0; f < ending; f++)
        stretches += states[f] == STATE_PLAY && (f == 0 || states[f - 1] != STATE_PLAY);
    const int missions = FirstFrom(states, STATE_MISSIONS, ending);
    const int ranking = FirstFrom(states, STATE_RANKING, missions);
    const int title = FirstFrom(states, STATE_TITLE, ranking);
    EXPECT_EQ(stretches, 7);
    ASSERT_GT(FirstFrom(states, STATE_ALL_CLEAR, 0), 0);
    ASSERT_GT(ending, 0) << "no ending";
    ASSERT_GT(missions, ending) << "no missions after the ending";
    ASSERT_GT(ranking, missions) << "no ranking after the missions";
    ASSERT_GT(title, ranking) << "no return to the title";

    const std::string save = ReadFile(dir + "/savedata.sav");
    ASSERT_EQ(save.size(), 3072u);
    EXPECT_EQ(Int32At(save, SAVE_CLEARS), 1);
    EXPECT_EQ(Int32At(save, SAVE_MISSION_0), 1);
}

// The recorded whole game (the pilot, invincible, seed 1, from the title
// back to the title) still plays to its end with every state check matching.
// It goes 0, 1, 3, 6, 10, 15, 21, so a change to any of those stages or their
// bosses shows here; re-record it only for an intended change:
//   vorlin2 --headless --autopilot --invincible --seed 1 --frames F --record game.rec
// with F the frame after the title shows again (see --trace).
TEST(WholeGame, RecordedGamePlaysBackWithoutDesync) {
    const std::string dir = FreshDir();
    WriteFile(dir + "/game.rec", ReadFile(SourcePath("tests/replays/game.rec")));
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--invincible", "--input", "game.rec", "--frames", "200000",
                            "--state-json", "s.json"},
                      &err),
              0)
        << err;
    const std::string json = ReadFile(dir + "/s.json");
    EXPECT_EQ(JsonNumber(json, "func_state"), std::to_string(STATE_TITLE));
    EXPECT_TRUE(EndingShown(json, 0));
    const std::string save = ReadFile(dir + "/savedata.sav");
    EXPECT_EQ(Int32At(save, SAVE_CLEARS), 1);
    EXPECT_EQ(Int32At(save, SAVE_MISSION_0), 1);
}

}  // namespace
