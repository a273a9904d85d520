// The real binary in a temporary working directory.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/test_support.h"

namespace {

// Each test gets a fresh folder with the game data linked in. Run always adds --headless and
// --seed 1, writes a non-empty script to input.txt and passes it with --input, then returns
// RunGame's status with stderr in `err`.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir();
        LinkGameData(dir);
    }
    int Run(const std::vector<std::string>& args, const std::string& script = "") {
        std::vector<std::string> all = {"--headless", "--seed", "1"};
        if (!script.empty()) {
            WriteFile(dir + "/input.txt", script);
            all.push_back("--input");
            all.push_back("input.txt");
        }
        all.insert(all.end(), args.begin(), args.end());
        return RunGame(dir, all, &err);
    }
    std::string dir, err;
};

// A short run on a fresh folder must write a 3072-byte save with fixed values at these offsets.
// The counter at 1020 stays 0 because no game was started.
TEST_F(GameRun, FreshStartCreatesTheDefaultSave) {
    ASSERT_EQ(Run({"--frames", "5"}), 0) << err;
    std::string save = ReadFile(dir + "/savedata.sav");
    ASSERT_EQ(save.size(), 3072u);
    EXPECT_EQ(Int32At(save, 300), 10000);
    EXPECT_EQ(Int32At(save, 336), 1000);
    EXPECT_EQ(Int32At(save, 80), 64);
    EXPECT_EQ(Int32At(save, 1020), 0);
}

TEST_F(GameRun, ShotOnTheFirstTitleFrameStartsAGameAndSavesTheCount) {
    // Frame 0 loads (state 5), frame 1 is state 10, frame 2 the first title frame.
    ASSERT_EQ(Run({"--frames", "30", "--state-json", "state.json"}, "2 Z\n3 -\n"), 0) << err;
    std::string save = ReadFile(dir + "/savedata.sav");
    EXPECT_EQ(Int32At(save, 1020), 1);      // games started
    EXPECT_EQ(Int32At(save, 1020 + 16), 1); // games started at level 0
    std::string json = ReadFile(dir + "/state.json");
    EXPECT_EQ(JsonNumber(json, "func_state"), "200");
}

TEST_F(GameRun, EscapeEndsTheRunInTheFrameItGoesDown) {
    // ESC goes down at frame 10 and the reported frame is 11, so the run stops there instead of
    // lasting all 100 frames.
    ASSERT_EQ(Run({"--frames", "100", "--state-json", "state.json"}, "10 ESC\n"), 0) << err;
    EXPECT_EQ(JsonNumber(ReadFile(dir + "/state.json"), "frame"), "11");
}

TEST_F(GameRun, DamagedSavesStartAndRun) {
    // A fixed seed makes the random save the same on every run.
    std::mt19937 rng(7);
    std::string random_bytes(3072, '\0');
    for (auto& c : random_bytes) c = (char)(rng() & 0xFF);
    // The saves cover random bytes, too short, too long, full-length runs of one byte value, and
    // an empty file.
    const std::string saves[] = {
        random_bytes,
        std::string(10, '\x7F'),
        std::string(5000, '\xFF'),
        std::string(3072, '\xFF'),
        std::string(3072, '\x7F'),
        std::string(3072, '\x80'),
        std::string(),
    };
    // Confirm, move and bomb through the title, a game and its screens.
    std::string script;
    // Every 6 frames a key from a cycle of 8 goes down and is released 3 frames later, through
    // frame 899.
    for (int f = 2; f < 900; f += 6) {
        static const char* keys[] = {"Z", "DOWN", "Z", "RIGHT+Z", "X", "C", "UP+Z", "LEFT"};
        script += std::to_string(f) + " " + keys[(f / 6) % 8] + "\n";
        script += std::to_string(f + 3) + " -\n";
    }
    for (size_t i = 0; i < std::size(saves); i++) {
        WriteFile(dir + "/savedata.sav", saves[i]);
        EXPECT_EQ(Run({"--frames", "900"}, script), 0) << "save " << i << ": " << err;
    }
}

}  // namespace
