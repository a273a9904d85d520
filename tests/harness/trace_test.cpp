// The pacing trace (--trace): its option, its lines, and that it leaves the
// run exactly as it was.
#include <gtest/gtest.h>

#include <sstream>

#include "harness/harness_internal.h"
#include "support/test_support.h"

namespace {

const char* const TraceHeader =
    "frame,func_state,event_frame,enemies_on_screen,enemy_shots,items,player_state,lives,score,"
    "boss_hp,midboss,boss_warning";

enum { T_FRAME, T_STATE, T_EVENT_FRAME, T_ENEMIES, T_SHOTS, T_ITEMS, T_PLAYER, T_LIVES, T_SCORE, T_BOSS_HP,
       T_MIDBOSS, T_WARNING, T_COLUMNS };

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, ',');) out.push_back(f);
    if (!line.empty() && line.back() == ',') out.push_back("");
    return out;
}

TEST(Trace, OptionTakesAFileName) {
    HarnessOptions o;
    bool help = false;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--trace", "t.csv"}, &o, &help, &error)) << error;
    EXPECT_EQ(o.trace_file, "t.csv");
    ASSERT_TRUE(ParseOptions({"--trace=u.csv", "--headless"}, &o, &help, &error)) << error;
    EXPECT_EQ(o.trace_file, "u.csv");
    for (std::vector<std::string> bad : {std::vector<std::string>{"--trace"}, {"--trace="}}) {
        EXPECT_FALSE(ParseOptions(bad, &o, &help, &error));
        EXPECT_NE(error.find("--trace"), std::string::npos) << error;
    }
}

TEST(Trace, AFileThatCannotBeWrittenEndsWithStatusTwo) {
    std::string dir = MakeTempDir();
    LinkGameData(dir);
    std::string err;
    EXPECT_EQ(RunGame(dir, {"--headless", "--frames", "5", "--trace", "no/such/dir/t.csv"}, &err), 2);
    EXPECT_NE(err.find("--trace"), std::string::npos) << err;
}

// Stage 0 through the mid-boss and the boss warning into the boss fight,
// once with the trace and once without: the recordings, state checks every
// 60 frames included, are the same byte for byte, and the trace has one line
// per frame that shows the mid-boss, the warning and then the boss's hit
// points.
TEST(Trace, OneLinePerFrameAndTheRunIsUnchanged) {
    const std::vector<std::string> run = {"--headless", "--stage", "0", "--autopilot", "--invincible",
                                          "--seed", "3", "--frames", "12800", "--record", "run.rec"};
    std::string plain = MakeTempDir(), traced = MakeTempDir();
    LinkGameData(plain);
    LinkGameData(traced);
    std::string err;
    ASSERT_EQ(RunGame(plain, run, &err), 0) << err;
    std::vector<std::string> with_trace = run;
    with_trace.insert(with_trace.end(), {"--trace", "t.csv"});
    ASSERT_EQ(RunGame(traced, with_trace, &err), 0) << err;
    EXPECT_TRUE(ReadFile(plain + "/run.rec") == ReadFile(traced + "/run.rec"));

    std::stringstream csv(ReadFile(traced + "/t.csv"));
    std::string line;
    ASSERT_TRUE(std::getline(csv, line));
    EXPECT_EQ(line, TraceHeader);
    long long frames = 0;
    bool midboss = false, warning = false, boss_hp_before_warning = false, boss_hp = false;
    while (std::getline(csv, line)) {
        std::vector<std::string> f = Fields(line);
        ASSERT_EQ(f.size(), static_cast<size_t>(T_COLUMNS)) << line;
        ASSERT_EQ(f[T_FRAME], std::to_string(frames)) << line;
        frames++;
        midboss |= f[T_MIDBOSS] == "1";
        warning |= f[T_WARNING] == "1";
        if (!f[T_BOSS_HP].empty()) {
            boss_hp = true;
            boss_hp_before_warning |= !warning;
            EXPECT_GT(std::stoi(f[T_BOSS_HP]), 0) << line;
        }
    }
    EXPECT_EQ(frames, 12800);
    EXPECT_TRUE(midboss);
    EXPECT_TRUE(warning);
    EXPECT_TRUE(boss_hp);
    EXPECT_FALSE(boss_hp_before_warning);
}

}  // namespace
