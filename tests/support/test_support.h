// Helpers shared by the tests: temporary working directories and runs of the
// real binary in them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Where the tests find the game, its source tree, its build and the fixtures.
// The paths are compiled into the shared helpers alone, so the test files'
// own compile lines are the same in every checkout (and hit the compiler
// cache of another one).
const char* TestGameBinary();
const char* TestSourceDir();
const char* TestBuildDir();
const char* TestFixturesDir();
#define VORLIN2_BIN TestGameBinary()
#define VORLIN_SOURCE_DIR TestSourceDir()
#define VORLIN_BUILD_DIR TestBuildDir()
#define VORLIN_FIXTURES TestFixturesDir()

// A fresh empty directory under the system's temporary folder.
std::string MakeTempDir();
// Links the game's data/ folder into `dir` (so the binary finds its files).
void LinkGameData(const std::string& dir);
// Runs the vorlin2 binary with `args` in `dir` (headless drivers in the
// environment); returns its exit status, stderr text in *err when given.
int RunGame(const std::string& dir, const std::vector<std::string>& args, std::string* err = nullptr);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// The little-endian int32 at `offset` of a file's bytes (0 past the end).
int32_t Int32At(const std::string& bytes, size_t offset);
// The first whole number after "key": in a state dump, as text ("" if none).
std::string JsonNumber(const std::string& json, const std::string& key);

// A directory whose data/ holds the game's pictures, sounds and music and,
// as stage `stage`, an empty arena: open sky, the scroll run down at once,
// the boss theme and the warning of boss `boss` in frame 0.
std::string MakeBossArena(int boss, int stage = 0);
// The invincible autopilot fights boss `boss` alone in such an arena (seed
// `seed`): true when the stage was cleared (the boss destroyed and its final
// explosion over) within `max_play_frames` frames of play. `detail` receives
// the start of the state dump, or the error output.
bool BossArenaFight(int boss, int max_play_frames, int seed = 1, std::string* detail = nullptr);

// The pacing of the first stage in a trace (`--trace`): the play frames before
// its boss warning, the median of the enemies on screen in them and the
// longest stretch of them with none. `warned` is false when no warning came.
struct StagePacing {
    bool warned = false;
    int frames = 0;
    double median_enemies = 0;
    int longest_without = 0;
};
StagePacing PacingBeforeTheWarning(const std::string& trace_csv);
