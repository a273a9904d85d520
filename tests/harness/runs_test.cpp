// End to end with the real binary: frame limits, recordings and their
// replays, desync detection, the state dump and the screenshot.
#include <gtest/gtest.h>

#include <regex>
#include <sys/stat.h>
#include <unistd.h>

#include "support/test_support.h"

namespace {

// Each run gets its own directory with the game's data linked in, so the save file and outputs one
// run writes never reach another run.
std::string FreshDir() {
    std::string dir = MakeTempDir();
    LinkGameData(dir);
    return dir;
}

// A directory whose stage 0 is the pilot's fixture corridor; pictures and
// sounds come from the game's data when they exist.
std::string PilotDir() {
    std::string dir = MakeTempDir();
    // The map folder is made as a real folder rather than a link, so the fixture files can be
    // written in as stage 0 without touching the game's own data.
    mkdir((dir + "/data").c_str(), 0755);
    mkdir((dir + "/data/map").c_str(), 0755);
    for (const char* sub : {"img", "wav", "music"}) {
        std::string target = std::string(VORLIN_SOURCE_DIR) + "/data/" + sub;
        // Only subfolders that exist in the source tree are linked; a missing one is left out and
        // the run does without it.
        if (FileExists(target)) symlink(target.c_str(), (dir + "/data/" + sub).c_str());
    }
    std::string fixtures = VORLIN_FIXTURES;
    WriteFile(dir + "/data/map/0_map.dat", ReadFile(fixtures + "/harness_pilot_map.dat"));
    WriteFile(dir + "/data/map/0_events.dat", ReadFile(fixtures + "/harness_pilot_events.dat"));
    return dir;
}

// Presses Z now and then, so that the run leaves the title and plays.
const char* const ConfirmingScript =
    "0 -\n"
    "40 Z\n41 -\n"
    "100 Z\n101 -\n"
    "160 Z\n161 -\n"
    "250 RIGHT+Z\n320 UP+Z\n380 -\n";

TEST(Runs, FrameLimitEndsWithStatusZeroAndDumpsTheState) {
    std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--frames", "10", "--seed", "1", "--state-json",
                            "state.json"}, &err), 0) << err;
    std::string json = ReadFile(dir + "/state.json");
    // Each key is searched with its opening quote and colon, so "frame" cannot be matched inside
    // "event_frame" and a key only found as a value does not count.
    for (const char* key : {"frame", "func_state", "event_frame", "progress", "player", "scroll",
                            "boss", "pools", "enemies", "music", "log", "cleared", "high_scores",
                            "high_stages", "counters", "missions", "shot_level", "entry_timer",
                            "target_speed", "stopping", "warning_timer", "part_count", "hp",
                            "enemy_shots", "player_shots", "blasts", "current", "request"})
        EXPECT_NE(json.find(std::string("\"") + key + "\":"), std::string::npos) << key;
    // The comma after the number keeps this from passing on a dump that reports frame 100 or 1000.
    EXPECT_NE(json.find("\"frame\":10,"), std::string::npos) << json.substr(0, 80);
}

TEST(Runs, RecordingReplaysToTheSameStateAndATamperedCheckDesyncs) {
    std::string rec_dir = FreshDir();
    WriteFile(rec_dir + "/keys.txt", ConfirmingScript);
    std::string err;
    ASSERT_EQ(RunGame(rec_dir, {"--headless", "--frames", "500", "--input", "keys.txt",
                                "--record", "run.rec", "--state-json", "state.json"}, &err), 0)
        << err;
    std::string rec = ReadFile(rec_dir + "/run.rec");
    // The seed line may be the file's first line or follow a newline; the run got no --seed, so
    // the recording has to name the seed it used.
    EXPECT_TRUE(std::regex_search(rec, std::regex("(^|\n)seed [0-9]+\n"))) << rec;
    EXPECT_NE(rec.find("\ncheck 480 "), std::string::npos) << rec;
    // The replay below gets no --frames, so this QUIT entry at frame 500 is what ends it at the
    // same frame as the recorded run.
    EXPECT_NE(rec.find("\n500 QUIT\n"), std::string::npos) << rec;

    // The replay starts from a fresh directory too (the run writes the save).
    std::string play_dir = FreshDir();
    WriteFile(play_dir + "/run.rec", rec);
    ASSERT_EQ(RunGame(play_dir, {"--headless", "--input", "run.rec", "--state-json",
                                 "state.json"}, &err), 0) << err;
    // Equal state dumps, byte for byte, show that the recorded keys and seed alone rebuild the
    // whole state.
    EXPECT_EQ(ReadFile(play_dir + "/state.json"), ReadFile(rec_dir + "/state.json"));

    // Change one digit of the check of frame 240.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rec, m, std::regex("\ncheck 240 ([0-9a-f]{16})\n")));
    std::string tampered = rec;
    // The offset is taken in rec, and tampered is a copy of rec of the same length, so it points
    // at the same first hex digit there.
    size_t digit = (size_t)m.position(1);
    // Swapping 0 and 1, rather than setting a fixed digit, always changes the value and keeps it a
    // hex digit.
    tampered[digit] = tampered[digit] == '0' ? '1' : '0';
    std::string bad_dir = FreshDir();
    WriteFile(bad_dir + "/run.rec", tampered);
    // A check that no longer matches ends the replay with status 3, and the message names the
    // first frame whose check failed.
    EXPECT_EQ(RunGame(bad_dir, {"--headless", "--input", "run.rec"}, &err), 3);
    EXPECT_NE(err.find("replay desync at frame 240"), std::string::npos) << err;
}

TEST(Runs, EscapeInAScriptEndsTheRunInThatFrame) {
    std::string dir = FreshDir();
    WriteFile(dir + "/keys.txt", "seed 3\n0 -\n25 ESC\n");
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--input", "keys.txt", "--state-json", "s.json"}, &err),
              0) << err;
    // Frames 0 through 25 have run when ESC stops the loop, so the dump counts 26.
    EXPECT_NE(ReadFile(dir + "/s.json").find("\"frame\":26,"), std::string::npos);
}

TEST(Runs, BadInputEndsWithStatusTwoNamingTheLine) {
    std::string dir = FreshDir();
    WriteFile(dir + "/keys.txt", "seed 3\n0 -\n10 Z+JUMP\n");
    std::string err;
    // The third line, "10 Z+JUMP", holds a key name the script reader does not accept.
    EXPECT_EQ(RunGame(dir, {"--headless", "--input", "keys.txt"}, &err), 2);
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_EQ(RunGame(dir, {"--headless", "--frames", "ten"}, &err), 2);
    EXPECT_NE(err.find("--frames"), std::string::npos) << err;
    EXPECT_EQ(RunGame(dir, {"--headless", "--input", "missing.txt"}, &err), 2);
    EXPECT_NE(err.find("missing.txt"), std::string::npos) << err;
}

TEST(Autopilot, FliesTheCorridorAndItsRecordingReplaysWithoutIt) {
    std::string dir = PilotDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--seed", "5", "--stage", "0", "--frames", "2400",
                            "--autopilot", "--record", "pilot.rec", "--state-json", "pilot.json"},
                      &err), 0) << err;
    std::string json = ReadFile(dir + "/pilot.json");
    // A ship that only holds Z loses all three ships here by frame 1200.
    EXPECT_EQ(JsonNumber(json, "func_state"), "200");
    EXPECT_EQ(JsonNumber(json, "lives"), "2");
    EXPECT_GE(std::stoi(JsonNumber(json, "score")), 3000);

    std::string rec = ReadFile(dir + "/pilot.rec");
    EXPECT_NE(rec.find("play it back with --stage 0\n"), std::string::npos) << rec.substr(0, 80);
    std::string play = PilotDir();
    WriteFile(play + "/pilot.rec", rec);
    // --autopilot is not passed here, so the recorded keys alone must fly the corridor and reach
    // the same dump; --stage 0 is repeated as the recording's note asks.
    ASSERT_EQ(RunGame(play, {"--headless", "--stage", "0", "--input", "pilot.rec",
                             "--state-json", "pilot.json"}, &err), 0) << err;
    EXPECT_EQ(ReadFile(play + "/pilot.json"), json);
}

TEST(Autopilot, ConfirmsTheScreensFromTheTitleIntoTheStage) {
    std::string dir = PilotDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--seed", "9", "--frames", "600", "--autopilot",
                            "--state-json", "s.json"}, &err), 0) << err;
    std::string json = ReadFile(dir + "/s.json");
    EXPECT_EQ(JsonNumber(json, "func_state"), "200");
    // Reaching an event frame above 300 within 600 frames means the pilot got past the title
    // screens early and the stage went on running.
    EXPECT_GT(std::stoi(JsonNumber(json, "event_frame")), 300);
}

TEST(Runs, PracticeStartsTheStageAtTheLevelWithoutTouchingTheSave) {
    std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--stage", "3", "--level", "2", "--frames", "20",
                            "--state-json", "s.json"}, &err), 0) << err;
    std::string json = ReadFile(dir + "/s.json");
    EXPECT_EQ(JsonNumber(json, "func_state"), "200");
    EXPECT_EQ(JsonNumber(json, "stage"), "3");
    EXPECT_EQ(JsonNumber(json, "level"), "2");
    // A practice run writes no save at all, not even the first-start defaults...
    EXPECT_FALSE(FileExists(dir + "/savedata.sav"));
    // ...and leaves an existing one exactly as it was.
    const std::string before(3072, '\x01');
    WriteFile(dir + "/savedata.sav", before);
    ASSERT_EQ(RunGame(dir, {"--headless", "--stage", "0", "--frames", "20"}, &err), 0) << err;
    EXPECT_EQ(ReadFile(dir + "/savedata.sav"), before);
}

TEST(Runs, ScreenshotIsA640By480Png) {
    std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--frames", "30", "--screenshot", "shot.png"}, &err), 0)
        << err;
    std::string png = ReadFile(dir + "/shot.png");
    // Width and height need bytes 16 through 23: an 8-byte signature, then the first chunk's
    // 4-byte length and 4-byte type.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // PNG stores its numbers big-endian, so the first byte is the highest.
    auto be32 = [&](size_t at) {
        return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 |
               (unsigned char)png[at + 2] << 8 | (unsigned char)png[at + 3];
    };
    EXPECT_EQ(be32(16), 640);
    EXPECT_EQ(be32(20), 480);
}

}  // namespace
