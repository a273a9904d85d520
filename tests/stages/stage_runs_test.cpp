// Whole runs of the real binary through every shipped stage: the invincible
// autopilot clears it, and its recorded run (if it has one) still plays back
// without a desync.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "stages/stages.h"

std::string ClearedEntry(const std::string& json, int n) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"cleared\":\\[([0-9,]*)\\]"))) return "";
    std::stringstream list(m[1]);
    std::string entry;
    for (int i = 0; std::getline(list, entry, ','); i++)
        if (i == n) return entry;
    return "";
}

namespace {

constexpr int CLEAR_FRAMES = 25000;
constexpr const char* CLEAR_SEED = "1";
constexpr int FINAL_COLUMN = 21;       // stages 21..27 lead to the ending
constexpr const char* STAGE_MAP = "110";
constexpr int STATE_PLAY = 200;
constexpr int STATE_CLEAR = 400;

std::string FreshDir() {
    std::string dir = MakeTempDir();
    LinkGameData(dir);
    return dir;
}

class StageRuns : public ::testing::TestWithParam<int> {};

// The first frame after the first stretch of play in which the stage-clear
// screen shows, from a trace; -1 when it never does.
int ClearFrame(const std::string& csv) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);  // header
    bool played = false;
    while (std::getline(in, line)) {
        int frame = 0, state = 0;
        if (std::sscanf(line.c_str(), "%d,%d", &frame, &state) != 2) continue;
        played |= state == STATE_PLAY;
        if (played && state == STATE_CLEAR) return frame;
    }
    return -1;
}

// The stage's pace before the warning is checked on the same run: 3 to 5
// minutes long, at least 3 enemies on screen at the median, never more than
// 5 s with none.
TEST_P(StageRuns, InvincibleAutopilotClearsItWithEnemiesAllAlong) {
    // The sanitizer build plays the stage's recorded run instead, a run of
    // the same pilot through the whole stage: the clear is the Release
    // build's test, and the suite stays short.
    if (VORLIN_SANITIZED && FileExists(StageReplayPath(GetParam()))) GTEST_SKIP() << "replayed instead";
    const std::string n = std::to_string(GetParam());
    std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--stage", n, "--autopilot", "--invincible", "--seed", CLEAR_SEED,
                            "--frames", std::to_string(CLEAR_FRAMES), "--trace", "t.csv", "--state-json", "s.json"},
                      &err),
              0)
        << err;
    // After a final stage the pilot goes through the ending and the title
    // into a new game, which clears the record: the trace tells the clear.
    const std::string trace = ReadFile(dir + "/t.csv");
    EXPECT_GT(ClearFrame(trace), 0) << "not cleared within " << CLEAR_FRAMES << " frames";
    const StagePacing pacing = PacingBeforeTheWarning(trace);
    ASSERT_TRUE(pacing.warned) << "no boss warning";
    EXPECT_GE(pacing.frames, 3 * 60 * 60);
    EXPECT_LE(pacing.frames, 5 * 60 * 60);
    EXPECT_GE(pacing.median_enemies, 3);
    EXPECT_LE(pacing.longest_without, 5 * 60);
    if (GetParam() < FINAL_COLUMN) {
        std::string json = ReadFile(dir + "/s.json");
        EXPECT_EQ(ClearedEntry(json, GetParam()), "1") << json.substr(0, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageRuns, ::testing::ValuesIn(ShippedStages()), StageTestName);

// A recorded run of stage N (the pilot, invincible) still plays to its end
// with every state check matching: a change in the game's behaviour shows
// here as a desync. It is recorded up to the stage map after the fly-out, so
// it never depends on the stage that comes next. Record (or, only for an
// intended change, re-record) it with
//   python3 tools/stages/record.py N
// which runs the pilot with
//   vorlin2 --headless --stage N --autopilot --invincible --seed 7 --frames F --record tests/replays/stageN.rec
// and F a few frames after the stage map appears.
class StageReplays : public ::testing::TestWithParam<int> {};

TEST_P(StageReplays, PlayBackWithoutDesync) {
    const int n = GetParam();
    std::string replay = ReadFile(StageReplayPath(n));
    ASSERT_NE(replay.find(" QUIT\n"), std::string::npos) << "no recording that ends by itself";
    // The first line names the options the run was recorded with.
    std::vector<std::string> args = {"--headless"};
    std::smatch m;
    std::string first = replay.substr(0, replay.find('\n'));
    if (std::regex_search(first, m, std::regex("play it back with (.*)$"))) {
        std::istringstream words(m[1].str());
        for (std::string w; words >> w;) args.push_back(w);
    } else {
        args.insert(args.end(), {"--stage", std::to_string(n)});
    }
    std::string dir = FreshDir();
    WriteFile(dir + "/run.rec", replay);
    // The recording ends the run; the frame limit only guards against a hang.
    args.insert(args.end(), {"--input", "run.rec", "--frames", "40000", "--state-json", "s.json"});
    std::string err;
    ASSERT_EQ(RunGame(dir, args, &err), 0) << err;
    std::string json = ReadFile(dir + "/s.json");
    EXPECT_EQ(ClearedEntry(json, n), "1");
    if (n < FINAL_COLUMN) {
        EXPECT_EQ(JsonNumber(json, "func_state"), STAGE_MAP);
    }
}

INSTANTIATE_TEST_SUITE_P(Recorded, StageReplays, ::testing::ValuesIn(RecordedStages()), StageTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StageReplays);

}  // namespace
