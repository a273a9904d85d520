// Every shipped stage's files, read the way the game reads them: the map's
// lines, the event records, the boss warning and the music, installations on
// the terrain, and the route the view takes through the map (the game's own
// scroll and map scan) — the scroll ends before the boss and the way never
// narrows below four cells. And the stage scripts still make these files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "enemy/enemy.h"
#include "platform/platform.h"
#include "stage/stage.h"
#include "stages/stages.h"
#include "support/test_support.h"

namespace {

constexpr int CODE_WARNING = 10000;
constexpr int CODE_MUSIC = 19000;
constexpr int CODE_STOP_SCROLL = 20001;
constexpr int BOSS_THEME = 5;
constexpr int FINAL_BOSS_THEME = 7;    // may replace it in the last column
constexpr int FINAL_COLUMN = 21;       // stages 21..27
constexpr int BOSS_ARRIVES = BOSS_WARNING_FRAMES;
constexpr int MIN_GAP = 4;             // cells of open way the ship always has
constexpr int SCREEN_COLS = 20;
constexpr int ROUTE_FRAMES_MAX = 40000;

// The world's own theme, by tile set.
constexpr int STAGE_THEME[5] = {0, 1, 2, 4, 3};

bool IsTile(uint8_t c) { return c >= 'a' && c <= 'z'; }

// Map letters: floor ones stand on the tile two rows below their cell (L, a
// 32-pixel block, on the one right below), ceiling ones hang under the tile
// above; walkers need it under (or over) all three columns they walk on.
bool IsInstallation(uint8_t c) { return c >= 'A' && c <= 'V'; }
bool OnFloor(uint8_t c) { return c >= 'A' && c <= 'L'; }
bool IsWalker(uint8_t c) { return c != 0 && std::strchr("DEFHIPQRTU", c) != nullptr; }
int FloorBelow(uint8_t c) { return c == 'L' ? 1 : 2; }

std::vector<std::string> SplitCrLf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

std::vector<StageEventRecord> ReadEvents(int n) {
    std::string bytes = ReadFile(StageEventsPath(n));
    int count = ParseEventsFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return std::vector<StageEventRecord>(StageEvent, StageEvent + count);
}

int WarningFrame(const std::vector<StageEventRecord>& events) {
    for (const StageEventRecord& e : events)
        if (e.code >= CODE_WARNING && e.code < CODE_MUSIC) return e.frame;
    return -1;
}

char At(const std::vector<std::string>& lines, int r, int c) {
    if (r < 0 || r >= static_cast<int>(lines.size()) || c < 0 || c >= static_cast<int>(lines[r].size())) return ' ';
    return lines[r][c];
}

// ---- The route: the view's path through the map ------------------------------

struct ViewFrame {
    int row, col;
    double fine_x, fine_y;
    int eighths;  // direction in eighths of a turn, 0 = right
    // The cells mostly in view: top row and left column.
    int Top() const { return row + (fine_y >= TILE_SIZE / 2 ? 1 : 0); }
    int Left() const { return col + (fine_x >= TILE_SIZE / 2 ? 1 : 0); }
};

struct MapSpawn {
    int frame;
    int type;
    double x, y;
};

struct Route {
    std::vector<ViewFrame> frames;
    int end_frame = -1;      // frame in which the scroll ended
    int outside_frame = -1;  // first frame the scan window left the written map
    std::vector<MapSpawn> spawns;
};

// Runs the game's scroll and map scan as the play state does, with the
// event runner's immediate stops, until the scroll ends.
Route FollowRoute(int n, const std::vector<StageEventRecord>& events) {
    std::string bytes = ReadFile(StageMapPath(n));
    std::vector<std::string> lines = SplitCrLf(bytes);
    const int width = lines.empty() ? 0 : static_cast<int>(lines[0].size());
    const int height = static_cast<int>(lines.size());
    std::memset(StageMap.cells, 0, sizeof StageMap.cells);
    ReadMapFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    StageMap.wrap_width = 1280;
    ClearEnemies();
    ScrollStateRecord& s = ScrollState;
    std::memset(&s, 0, sizeof s);
    s.speed = s.target_speed = 1.0;
    s.active = true;

    Route route;
    int spawned = 0;
    for (int f = 0; f < ROUTE_FRAMES_MAX; f++) {
        const bool was_active = s.active;
        UpdateScroll();
        if (was_active && !s.active) route.end_frame = f;
        for (const StageEventRecord& e : events)
            if (e.frame == f && e.code == CODE_STOP_SCROLL) {
                s.target_speed = 0;
                s.stopping = true;
                s.speed = 0;
                s.fine_x -= s.step_x;
                s.fine_y -= s.step_y;
            }
        // Past a line's end the grid holds what the previous stage left.
        if (route.outside_frame < 0 &&
            (s.col < 0 || s.row < 0 || s.col + VIEW_COLS > width || (height < MAP_ROWS && s.row + VIEW_ROWS > height)))
            route.outside_frame = f;
        DrawMap();
        // Nothing frees a slot here, so each new enemy takes the next one.
        for (; spawned < ENEMY_MAX && Enemies[spawned].active; spawned++)
            route.spawns.push_back({f, Enemies[spawned].type, Enemies[spawned].x, Enemies[spawned].y});
        const int k = static_cast<int>(std::lround(s.direction / (PI / 4)));
        route.frames.push_back({s.row, s.col, s.fine_x, s.fine_y, ((k % 8) + 8) % 8});
        if (!s.active) break;
    }
    return route;
}

const Route& RouteOf(int n) {
    static std::map<int, Route> routes;
    auto it = routes.find(n);
    if (it == routes.end()) it = routes.emplace(n, FollowRoute(n, ReadEvents(n))).first;
    return it->second;
}

struct Gap {
    int cells;
    bool column;  // a column of the way (else a row)
    int index;
    int frame;
};

int ColumnGap(const std::vector<std::string>& lines, int c, int top) {
    int best = 0, run = 0;
    for (int r = top; r < top + BAND_ROWS; r++) {
        run = IsTile(At(lines, r, c)) ? 0 : run + 1;
        best = std::max(best, run);
    }
    return best;
}

int RowGap(const std::vector<std::string>& lines, int r, int left) {
    int best = 0, run = 0;
    for (int c = left; c < left + SCREEN_COLS; c++) {
        run = IsTile(At(lines, r, c)) ? 0 : run + 1;
        best = std::max(best, run);
    }
    return best;
}

// The room the ship has where it must pass: scrolling sideways, every column
// that comes in at the leading edge after a stretch starts and leaves at the
// trailing edge before it ends (the first stretch from column 0: the ship
// flies in from the left) gets its longest open run of rows in view;
// scrolling up or down, every row likewise its longest run of columns. Where
// the scroll ends, the whole final view is the boss arena.
std::vector<Gap> PassageGaps(const std::vector<std::string>& lines, const Route& route) {
    std::vector<Gap> out;
    const std::vector<ViewFrame>& v = route.frames;
    size_t f0 = 0;
    bool first = true;
    while (f0 < v.size()) {
        // A stretch ends where the direction changes or the view jumps (`%`, `*`).
        size_t f1 = f0;
        while (f1 + 1 < v.size() && v[f1 + 1].eighths == v[f0].eighths && std::abs(v[f1 + 1].row - v[f1].row) <= 2 &&
               std::abs(v[f1 + 1].col - v[f1].col) <= 2)
            f1++;
        const bool last = f1 + 1 == v.size();
        const int dx = static_cast<int>(std::lround(std::cos(v[f0].eighths * PI / 4)));
        const int dy = static_cast<int>(std::lround(std::sin(v[f0].eighths * PI / 4)));
        int c_from = 0, c_to = 0, r_from = 0, r_to = 0;  // half-open ranges crossed
        if (dx > 0) c_from = first ? v[f0].Left() : v[f0].Left() + SCREEN_COLS, c_to = v[f1].Left();
        if (dx < 0) c_from = v[f1].Left() + SCREEN_COLS, c_to = v[f0].Left();
        if (dy > 0) r_from = v[f0].Top() + BAND_ROWS, r_to = v[f1].Top();
        if (dy < 0) r_from = v[f1].Top() + BAND_ROWS, r_to = v[f0].Top();
        std::vector<bool> done_c(std::max(0, c_to - c_from)), done_r(std::max(0, r_to - r_from));
        for (size_t f = f0; f <= f1; f++) {
            const int edge_c = dx > 0 ? v[f].Left() : v[f].Left() + SCREEN_COLS - 1;
            const int edge_r = dy > 0 ? v[f].Top() : v[f].Top() + BAND_ROWS - 1;
            if (dx && edge_c >= c_from && edge_c < c_to && !done_c[edge_c - c_from]) {
                done_c[edge_c - c_from] = true;
                out.push_back({ColumnGap(lines, edge_c, v[f].Top()), true, edge_c, static_cast<int>(f)});
            }
            if (dy && edge_r >= r_from && edge_r < r_to && !done_r[edge_r - r_from]) {
                done_r[edge_r - r_from] = true;
                out.push_back({RowGap(lines, edge_r, v[f].Left()), false, edge_r, static_cast<int>(f)});
            }
        }
        if (last) {
            const ViewFrame& end = v[f1];
            if (dx || !dy) {
                for (int c = end.Left(); c < end.Left() + SCREEN_COLS; c++)
                    out.push_back({ColumnGap(lines, c, end.Top()), true, c, static_cast<int>(f1)});
            } else {
                for (int r = end.Top(); r < end.Top() + BAND_ROWS; r++)
                    out.push_back({RowGap(lines, r, end.Left()), false, r, static_cast<int>(f1)});
            }
        }
        first = false;
        f0 = f1 + 1;
    }
    return out;
}

class StageFiles : public ::testing::TestWithParam<int> {};

TEST_P(StageFiles, ComeInPairsMadeByAScript) {
    const int n = GetParam();
    EXPECT_TRUE(FileExists(StageMapPath(n))) << StageMapPath(n);
    EXPECT_TRUE(FileExists(StageEventsPath(n))) << StageEventsPath(n);
    EXPECT_TRUE(FileExists(StageScriptPath(n))) << StageScriptPath(n);
}

// Full-width lines with CR LF, 15 per band and a blank one below the last
// band (the map scan reads one row below the view), all read by the game.
TEST_P(StageFiles, MapLinesAreFullWidthAndEndInCrLf) {
    const int n = GetParam();
    std::string bytes = ReadFile(StageMapPath(n));
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "text after the last CR LF";
    std::vector<std::string> lines = SplitCrLf(bytes);
    ASSERT_FALSE(lines.empty());
    for (size_t r = 0; r < lines.size(); r++) {
        EXPECT_EQ(lines[r].size(), lines[0].size()) << "line " << r;
        EXPECT_EQ(lines[r].find('\n'), std::string::npos) << "line " << r;
    }
    EXPECT_LT(lines[0].size(), static_cast<size_t>(MAP_COLS));
    const size_t bands = lines.size() / BAND_ROWS;
    EXPECT_TRUE(lines.size() == bands * BAND_ROWS + 1 || lines.size() == MAP_ROWS) << lines.size() << " lines";
    if (lines.size() < MAP_ROWS) {
        for (char c : lines.back())
            EXPECT_FALSE(IsTile(c) || IsInstallation(c)) << "'" << c << "' below the last band";
    }
    std::memset(StageMap.cells, 0, sizeof StageMap.cells);
    EXPECT_EQ(ReadMapFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              static_cast<int>(lines.size()));
}

// The terrain never shows one tile over and over: a fill with three looks
// (ground f g h, metal r s t) never sits beside or above the same look, a
// part with two (ground tops b c, undersides k l, rock fill w x) is never
// three alike in a row.
TEST_P(StageFiles, TileVariantsNeverRepeatSideBySide) {
    const int n = GetParam();
    std::vector<std::string> lines = SplitCrLf(ReadFile(StageMapPath(n)));
    int repeats = 0;
    for (int r = 0; r < static_cast<int>(lines.size()); r++)
        for (int c = 0; c < static_cast<int>(lines[r].size()); c++) {
            const char t = lines[r][c];
            if (t == 'f' || t == 'g' || t == 'h' || t == 'r' || t == 's' || t == 't') {
                if (At(lines, r, c - 1) == t || At(lines, r - 1, c) == t) repeats++;
            } else if (t == 'b' || t == 'c' || t == 'k' || t == 'l' || t == 'w' || t == 'x') {
                if (At(lines, r, c - 1) == t && At(lines, r, c - 2) == t) repeats++;
            }
        }
    EXPECT_EQ(repeats, 0) << "stage " << n;
}

TEST_P(StageFiles, EventRecordsAreCompleteAndInFrameOrder) {
    const int n = GetParam();
    std::vector<StageEventRecord> events = ReadEvents(n);
    ASSERT_FALSE(events.empty());
    ASSERT_LT(events.size(), static_cast<size_t>(EVENT_MAX)) << "the game reads at most " << EVENT_MAX;
    // Fields left over after the last record make an incomplete one that
    // never fires: the record after the last must be untouched.
    StageEventRecord none;
    std::memset(&none, 0, sizeof none);
    EXPECT_EQ(std::memcmp(&StageEvent[events.size()], &none, sizeof none), 0) << "an incomplete record at the end";
    for (size_t i = 0; i < events.size(); i++) {
        const StageEventRecord& e = events[i];
        SCOPED_TRACE(testing::Message() << "record " << i << ", frame " << e.frame);
        EXPECT_EQ(e.active, 1);
        if (i > 0) {
            EXPECT_GE(e.frame, events[i - 1].frame);
        }
        EXPECT_GE(e.item, -1);
        EXPECT_LE(e.item, 6);
        if (e.code < CODE_WARNING) {
            EXPECT_GE(e.type, 0);
            EXPECT_LT(e.type, ENEMY_TYPE_COUNT);
        } else {
            EXPECT_TRUE(e.code < 20000 || e.code == CODE_STOP_SCROLL) << "code " << e.code << " does nothing";
        }
    }
}

// Stage N ends with boss N + 1: one warning, the world's theme from frame 0
// and the boss theme in the warning's frame.
TEST_P(StageFiles, OneWarningForTheNextBossWithTheThemes) {
    const int n = GetParam();
    std::vector<StageEventRecord> events = ReadEvents(n);
    int warnings = 0, warning = -1;
    bool theme = false, boss_theme = false;
    for (const StageEventRecord& e : events)
        if (e.code >= CODE_WARNING && e.code < CODE_MUSIC) {
            warnings++;
            warning = e.frame;
            EXPECT_EQ(e.code, CODE_WARNING + n + 1) << "the warning names boss " << e.code - CODE_WARNING;
        }
    ASSERT_EQ(warnings, 1);
    for (const StageEventRecord& e : events) {
        theme |= e.frame == 0 && e.code == CODE_MUSIC + STAGE_THEME[TileSetForStage(n)];
        boss_theme |= e.frame == warning && (e.code == CODE_MUSIC + BOSS_THEME ||
                                             (n >= FINAL_COLUMN && e.code == CODE_MUSIC + FINAL_BOSS_THEME));
    }
    EXPECT_TRUE(theme) << "no theme " << CODE_MUSIC + STAGE_THEME[TileSetForStage(n)] << " at frame 0";
    EXPECT_TRUE(boss_theme) << "no boss theme at frame " << warning;
}

TEST_P(StageFiles, InstallationsRestOnTheTerrain) {
    const int n = GetParam();
    std::vector<std::string> lines = SplitCrLf(ReadFile(StageMapPath(n)));
    for (int r = 0; r < static_cast<int>(lines.size()); r++)
        for (int c = 0; c < static_cast<int>(lines[r].size()); c++) {
            const uint8_t ch = lines[r][c];
            if (!IsInstallation(ch)) continue;
            SCOPED_TRACE(testing::Message() << "'" << ch << "' at row " << r << ", column " << c);
            const int span = IsWalker(ch) ? 3 : 1;
            for (int k = 0; k < span; k++) {
                if (OnFloor(ch)) {
                    EXPECT_TRUE(IsTile(At(lines, r + FloorBelow(ch), c + k))) << "no floor under column " << c + k;
                    if (FloorBelow(ch) == 2) {
                        EXPECT_FALSE(IsTile(At(lines, r + 1, c + k)));
                    }
                } else {
                    EXPECT_TRUE(IsTile(At(lines, r - 1, c + k))) << "no ceiling over column " << c + k;
                }
            }
        }
}

// The route ends its scroll, by `!`/`5`, a negative speed or the stop event,
// before the boss arrives, and the scan never reads beyond the written map.
TEST_P(StageFiles, ScrollEndsBeforeTheBossInsideTheMap) {
    const int n = GetParam();
    const Route& route = RouteOf(n);
    const int warning = WarningFrame(ReadEvents(n));
    ASSERT_GE(route.end_frame, 0) << "the scroll never ends";
    EXPECT_LE(route.end_frame, warning + BOSS_ARRIVES);
    EXPECT_EQ(route.outside_frame, -1) << "view at row " << route.frames[std::max(0, route.outside_frame)].row
                                       << ", column " << route.frames[std::max(0, route.outside_frame)].col;
}

TEST_P(StageFiles, TheWayNeverNarrowsBelowFourCells) {
    const int n = GetParam();
    std::vector<std::string> lines = SplitCrLf(ReadFile(StageMapPath(n)));
    std::vector<Gap> gaps = PassageGaps(lines, RouteOf(n));
    ASSERT_FALSE(gaps.empty());
    for (const Gap& g : gaps)
        EXPECT_GE(g.cells, MIN_GAP) << (g.column ? "column " : "row ") << g.index << " in frame " << g.frame;
}

// Installations come into view from beyond the screen's edge: none pops up
// in sight (the first screen, the band after a `%`).
TEST_P(StageFiles, InstallationsComeInFromBeyondTheScreen) {
    const int n = GetParam();
    for (const MapSpawn& m : RouteOf(n).spawns) {
        const bool inside = m.x > 0 && m.x < SCREEN_W - 2 * TILE_SIZE && m.y > 0 && m.y < SCREEN_H - 2 * TILE_SIZE;
        EXPECT_FALSE(inside) << "type " << m.type << " at (" << m.x << ", " << m.y << ") in frame " << m.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageFiles, ::testing::ValuesIn(ShippedStages()), StageTestName);

// ---- The stage scripts -------------------------------------------------------

// Runs a command found on PATH in `dir`; its output goes to `log`.
int RunTool(const std::string& dir, const std::vector<std::string>& args, const std::string& log) {
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        std::vector<std::string> copy = args;
        std::vector<char*> argv;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Every stage script, run through the kit into a fresh folder, makes the
// shipped files byte for byte (the kit's own checks pass too: make.py fails
// on a stage with problems).
TEST(StageScripts, MakeTheShippedFilesByteForByte) {
    const std::string out = MakeTempDir();
    const std::string log = out + "/make.log";
    const int status = RunTool(VORLIN_SOURCE_DIR, {"python3", "tools/stages/make.py", "--out", out}, log);
    ASSERT_EQ(status, 0) << (status == 127 ? "no python3 on PATH" : ReadFile(log));
    int scripts = 0;
    for (int n = 0; n < STAGE_MAX; n++) {
        if (!FileExists(StageScriptPath(n))) continue;
        scripts++;
        SCOPED_TRACE(testing::Message() << "stage " << n);
        for (const char* kind : {"_map.dat", "_events.dat"}) {
            const std::string name = std::to_string(n) + kind;
            const std::string made = ReadFile(out + "/" + name);
            ASSERT_FALSE(made.empty()) << name << " not made";
            EXPECT_TRUE(made == ReadFile(SourcePath("data/map/" + name)))
                << name << " differs from the script's; run python3 tools/stages/make.py " << n;
        }
    }
    EXPECT_GE(scripts, 1);
}

}  // namespace
