// Stage 0 as it ships in data/map, beyond what every stage is held to
// (tests/stages): its open-sky arena, its passage, its waves, items and
// mid-boss, and whole runs of the real binary through the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "support/test_support.h"

namespace {

const std::string MapPath = std::string(VORLIN_SOURCE_DIR) + "/data/map/0_map.dat";
const std::string EventsPath = std::string(VORLIN_SOURCE_DIR) + "/data/map/0_events.dat";

constexpr int VISIBLE_ROWS = 15;
constexpr int CODE_BOSS_1 = 10001;
constexpr int CODE_STAGE_THEME = 19000;
constexpr int CODE_BOSS_THEME = 19005;

bool IsTile(uint8_t c) { return c >= 'a' && c <= 'z'; }
bool IsFloorEnemy(uint8_t c) { return c >= 'A' && c <= 'L'; }
bool IsCeilingEnemy(uint8_t c) { return c >= 'M' && c <= 'V'; }

// The map file read into the grid by the game's own reader; returns its rows.
int LoadMap() {
    std::memset(StageMap.cells, 0, sizeof StageMap.cells);
    std::string bytes = ReadFile(MapPath);
    return ReadMapFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int LoadEvents() {
    std::string bytes = ReadFile(EventsPath);
    return ParseEventsFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int MapWidth() {
    return static_cast<int>(strnlen(reinterpret_cast<const char*>(StageMap.cells[0]), MAP_COLS));
}

std::string JsonValue(const std::string& json, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + key + "\":(-?[0-9]+)"))) return "";
    return m[1];
}

// Entry 0 of progress.cleared: 1 once stage 0 has been cleared in the run.
std::string StageZeroCleared(const std::string& json) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"cleared\":\\[([0-9]+)"))) return "";
    return m[1];
}

std::string FreshDir() {
    std::string dir = MakeTempDir();
    LinkGameData(dir);
    return dir;
}

// The scroll ends once, in open sky: `!` and `5` share a column, and the
// columns in view when the view settles, and those scanned beyond them, are
// empty, so the boss fights over clear air. Besides, only speed changes
// (`+`, `-`) appear: the view never turns or jumps.
TEST(Stage0Map, ScrollEndsOnceInOpenSky) {
    LoadMap();
    int width = MapWidth();
    int stop_col = -1, stops = 0, halts = 0;
    for (int r = 0; r < VISIBLE_ROWS + 1; r++)
        for (int c = 0; c < width; c++) {
            uint8_t ch = StageMap.cells[r][c];
            if (ch == '!') {
                halts++;
                stop_col = c;
            }
            if (ch == '5') stops++;
            EXPECT_TRUE(ch == ' ' || ch == '!' || ch == '5' || ch == '+' || ch == '-' || IsTile(ch) ||
                        IsFloorEnemy(ch) || IsCeilingEnemy(ch))
                << "cell " << r << "," << c << " holds '" << ch << "'";
        }
    ASSERT_EQ(halts, 1);
    ASSERT_EQ(stops, 1);
    bool five_beside = false;
    for (int r = 0; r < VISIBLE_ROWS; r++) five_beside |= StageMap.cells[r][stop_col] == '5';
    EXPECT_TRUE(five_beside);
    EXPECT_GE(width, stop_col + VIEW_COLS);
    for (int c = stop_col - VIEW_COLS; c < std::min(width, stop_col + VIEW_COLS); c++)
        for (int r = 0; r < VIEW_ROWS; r++) {
            uint8_t ch = StageMap.cells[r][c];
            EXPECT_TRUE(ch == ' ' || ch == '!' || ch == '5') << "cell " << r << "," << c;
        }
}

// Wherever the ship is, a band of at least four open rows runs through the
// three columns its 64-pixel box spans: no wall closes the way.
TEST(Stage0Map, ThePassageNeverCloses) {
    LoadMap();
    int width = MapWidth();
    int narrowest = VISIBLE_ROWS;
    for (int c = 0; c + 2 < width; c++) {
        int best = 0, run = 0;
        for (int r = 0; r < VISIBLE_ROWS; r++) {
            bool open = true;
            for (int k = 0; k < 3; k++) open = open && !IsTile(StageMap.cells[r][c + k]);
            run = open ? run + 1 : 0;
            best = std::max(best, run);
        }
        EXPECT_GE(best, 4) << "column " << c;
        narrowest = std::min(narrowest, best);
    }
    // ... and somewhere it does narrow to a real passage.
    EXPECT_LE(narrowest, 6);
}

// One band: its 15 rows and the blank row below them, which the map scan
// also reads. Installations on the floor and under the ceiling (the checks
// every stage passes are in tests/stages), none in the first screen, which is
// in view from frame 0.
TEST(Stage0Map, OneBandWithInstallationsBeyondTheFirstScreen) {
    ASSERT_EQ(LoadMap(), VISIBLE_ROWS + 1);
    int width = MapWidth();
    for (int c = 0; c < width; c++) EXPECT_EQ(StageMap.cells[VISIBLE_ROWS][c], ' ') << "column " << c;
    int floor_count = 0, ceiling_count = 0;
    for (int r = 0; r < VISIBLE_ROWS; r++)
        for (int c = 0; c < width; c++) {
            uint8_t ch = StageMap.cells[r][c];
            if (!IsFloorEnemy(ch) && !IsCeilingEnemy(ch)) continue;
            EXPECT_GE(c, VIEW_COLS) << "'" << ch << "' at column " << c;
            (IsFloorEnemy(ch) ? floor_count : ceiling_count)++;
        }
    EXPECT_GE(floor_count, 5);
    EXPECT_GE(ceiling_count, 3);
}

TEST(Stage0Events, EveryRecordIsCompleteAndInFrameOrder) {
    int records = LoadEvents();
    ASSERT_GT(records, 40);
    ASSERT_LT(records, EVENT_MAX);
    for (int i = 0; i < records; i++) {
        const StageEventRecord& e = StageEvent[i];
        EXPECT_EQ(e.active, 1) << "record " << i;
        if (i > 0) {
            EXPECT_GE(e.frame, StageEvent[i - 1].frame) << "record " << i;
        }
        EXPECT_GE(e.item, -1) << "record " << i;
        EXPECT_LE(e.item, 6) << "record " << i;
        if (e.code < 10000) {
            EXPECT_GE(e.type, 0) << "record " << i;
            EXPECT_LT(e.type, 206) << "record " << i;
            // Fliers enter from beyond an edge: ahead, above, below or behind.
            EXPECT_TRUE(e.x >= 640 || e.x < 0 || e.y >= 480 || e.y < 0) << "record " << i;
        }
    }
    EXPECT_EQ(StageEvent[records].active, 0);
    EXPECT_EQ(StageEvent[0].frame, 0);
    EXPECT_EQ(StageEvent[0].code, CODE_STAGE_THEME);
}

// The boss warning comes after three to four minutes with the boss theme in the
// same frame; one mid-boss comes before it; nothing spawns after the warning.
TEST(Stage0Events, OneMidBossThenBossOneWithItsTheme) {
    int records = LoadEvents();
    int warning = -1, warnings = 0, theme = -1, mid_bosses = 0, last_spawn = -1;
    for (int i = 0; i < records; i++) {
        const StageEventRecord& e = StageEvent[i];
        if (e.code == CODE_BOSS_1) {
            warning = e.frame;
            warnings++;
        }
        if (e.code == CODE_BOSS_THEME) theme = e.frame;
        if (e.code < 10000) {
            last_spawn = std::max(last_spawn, e.frame);
            if (e.type >= 174 && e.type <= 178) mid_bosses++;
        }
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_GE(warning, 10800);
    EXPECT_LE(warning, 14400);
    EXPECT_EQ(theme, warning);
    EXPECT_EQ(mid_bosses, 1);
    EXPECT_LT(last_spawn, warning - 300);
}

// Eight items fill a gauge: enough shot items for shot level 3 (the laser),
// missile items for the second missile, armour items for the second grade.
TEST(Stage0Events, ItemsReachTheMiddleWeaponLevels) {
    int records = LoadEvents();
    int kinds[7] = {};
    for (int i = 0; i < records; i++)
        if (StageEvent[i].code < 10000 && StageEvent[i].item >= 0) kinds[StageEvent[i].item]++;
    EXPECT_GE(kinds[0], 3 * 8);
    EXPECT_GE(kinds[1], 8);
    EXPECT_GE(kinds[2], 8);
    EXPECT_GE(kinds[3], 1);
}

// One run of the invincible pilot through the stage, recorded and traced,
// shared by the tests below (it takes a while).
struct PilotRun {
    std::string dir, json, trace;
};

const PilotRun& Pilot() {
    static PilotRun run;
    if (run.dir.empty()) {
        run.dir = FreshDir();
        std::string err;
        const int status = RunGame(run.dir, {"--headless", "--stage", "0", "--autopilot", "--invincible", "--seed",
                                             "11", "--frames", "18000", "--record", "run.rec", "--state-json",
                                             "run.json", "--trace", "run.csv"},
                                   &err);
        EXPECT_EQ(status, 0) << err;
        run.json = ReadFile(run.dir + "/run.json");
        run.trace = ReadFile(run.dir + "/run.csv");
    }
    return run;
}

TEST(Stage0Runs, AutopilotClearsTheStageAndItsRecordingReplays) {
    const PilotRun& run = Pilot();
    EXPECT_EQ(StageZeroCleared(run.json), "1") << run.json.substr(0, 300);

    std::string play = FreshDir();
    std::string err;
    WriteFile(play + "/run.rec", ReadFile(run.dir + "/run.rec"));
    ASSERT_EQ(RunGame(play, {"--headless", "--stage", "0", "--invincible", "--input", "run.rec",
                             "--state-json", "run.json"}, &err), 0) << err;
    EXPECT_EQ(ReadFile(play + "/run.json"), run.json);
}

// Something is always on screen: from the start to the boss warning the
// pilot, shooting all the way, never flies more than 5 s without an enemy
// in view.
TEST(Stage0Runs, NeverFiveSecondsWithoutAnEnemyBeforeTheWarning) {
    const StagePacing pacing = PacingBeforeTheWarning(Pilot().trace);
    ASSERT_TRUE(pacing.warned) << "no boss warning in the trace";
    EXPECT_LE(pacing.longest_without, 5 * 60);
}

// A whole unattended game from the title: the pilot, not invincible, clears
// stage 0, flies out and picks the next stage on the stage map.
TEST(Stage0Runs, UnattendedGameFromTheTitleReachesTheStageMap) {
    std::string dir = FreshDir();
    std::string err;
    ASSERT_EQ(RunGame(dir, {"--headless", "--autopilot", "--seed", "4", "--frames", "18000",
                            "--state-json", "s.json"}, &err), 0) << err;
    std::string json = ReadFile(dir + "/s.json");
    EXPECT_EQ(StageZeroCleared(json), "1") << json.substr(0, 300);
    std::string stage = JsonValue(json, "stage");
    std::string state = JsonValue(json, "func_state");
    EXPECT_TRUE(stage == "1" || stage == "2" || state == "100" || state == "110")
        << "stage " << stage << ", func_state " << state;
}

}  // namespace
