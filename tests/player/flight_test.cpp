// End to end with the real binary: on an open stage the ship enters, flies
// under scripted keys, stays inside the screen, shoots down two fliers and
// sets off a bomb.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <sys/stat.h>

#include "support/test_support.h"

namespace {

// The keys: fire from the end of the entry flight, a bomb at frame 250, then
// into the top-right corner and on into the bottom-left one, firing all along.
const char* const FlightScript =
    "seed 7\n"
    "0 -\n"
    "63 Z\n"
    "250 X\n"
    "251 Z\n"
    "300 UP+RIGHT+Z\n"
    "500 DOWN+LEFT+Z\n";

struct Snapshot {
    int func_state = -1;
    double score = -1;
    double x = -1e9, y = -1e9;
    double state = -1, lives = -1, bombs = -1, bombing = -1, hit = -1;
    double player_shots = -1, blasts = -1, enemies = -1;
};

double Number(const std::string& text, const std::string& key)
{
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("\"" + key + "\":(-?[0-9.eE+-]+)"))) return -1e9;
    return std::stod(m[1]);
}

std::string Object(const std::string& json, const std::string& key)
{
    size_t at = json.find("\"" + key + "\":{");
    if (at == std::string::npos) return "";
    return json.substr(at, json.find('}', at) - at);
}

// Runs the script on the open stage for `frames` frames and reads the dump.
Snapshot RunTo(int frames)
{
    std::string dir = MakeTempDir();
    mkdir((dir + "/data").c_str(), 0755);
    mkdir((dir + "/data/map").c_str(), 0755);
    WriteFile(dir + "/data/map/0_map.dat",
              ReadFile(std::string(VORLIN_FIXTURES) + "/player_open_map.dat"));
    WriteFile(dir + "/data/map/0_events.dat",
              ReadFile(std::string(VORLIN_FIXTURES) + "/player_open_events.dat"));
    WriteFile(dir + "/keys.txt", FlightScript);
    std::string err;
    int rc = RunGame(dir, {"--headless", "--stage", "0", "--level", "0", "--input", "keys.txt",
                           "--frames", std::to_string(frames), "--state-json", "s.json"},
                     &err);
    EXPECT_EQ(rc, 0) << err;
    std::string json = ReadFile(dir + "/s.json");
    std::filesystem::remove_all(dir);
    Snapshot s;
    s.func_state = static_cast<int>(Number(json, "func_state"));
    s.score = Number(Object(json, "progress"), "score");
    std::string p = Object(json, "player");
    s.x = Number(p, "x");
    s.y = Number(p, "y");
    s.state = Number(p, "state");
    s.lives = Number(p, "lives");
    s.bombs = Number(p, "bombs");
    s.bombing = Number(p, "bombing");
    s.hit = Number(p, "hit");
    std::string pools = Object(json, "pools");
    s.player_shots = Number(pools, "player_shots");
    s.blasts = Number(pools, "blasts");
    s.enemies = Number(pools, "enemies");
    return s;
}

TEST(Flight, EntersFliesInsideTheScreenFiresAndBombs)
{
    // Entry: from beyond the left edge, still flying in.
    Snapshot entering = RunTo(30);
    EXPECT_EQ(entering.state, 0);
    EXPECT_LT(entering.x, 56);

    // Firing from the end of the entry point; both fliers shot down.
    Snapshot bomb = RunTo(262);
    EXPECT_EQ(bomb.func_state, 200);
    EXPECT_EQ(bomb.state, 1);
    EXPECT_EQ(bomb.x, 56);
    EXPECT_EQ(bomb.y, 208);
    EXPECT_GT(bomb.player_shots, 0);
    EXPECT_EQ(bomb.score, 600);
    EXPECT_EQ(bomb.enemies, 0);
    EXPECT_EQ(bomb.bombs, 2);
    EXPECT_EQ(bomb.bombing, 1);
    EXPECT_EQ(bomb.blasts, 1);

    // Held diagonally long enough, the ship stops at the screen's corners.
    Snapshot top_right = RunTo(500);
    EXPECT_EQ(top_right.x, 576);
    EXPECT_EQ(top_right.y, 0);
    EXPECT_EQ(top_right.bombing, 0);
    Snapshot bottom_left = RunTo(700);
    EXPECT_EQ(bottom_left.x, 0);
    EXPECT_EQ(bottom_left.y, 416);
    EXPECT_EQ(bottom_left.state, 1);
    EXPECT_EQ(bottom_left.lives, 2);
    EXPECT_EQ(bottom_left.hit, 0);
    EXPECT_GT(bottom_left.player_shots, 0);
}

}  // namespace
