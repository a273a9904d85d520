// The command line beyond a plain start: headless runs, input scripts,
// replays with desync checks, state dumps, screenshots, practice start and
// the autopilot.
#pragma once
#include <cstdint>
#include <string>

struct HarnessOptions {
    bool headless = false;
    long long frames = -1;          // -1: no limit
    std::string input_file;
    std::string record_file;
    bool has_seed = false;
    uint64_t seed = 0;
    std::string state_json_file;
    std::string screenshot_file;
    std::string trace_file;         // pacing trace: one CSV line per frame
    int stage = -1;                 // practice start, -1: off
    int level = -1;                 // -1: the saved level
    bool invincible = false;
    bool autopilot = false;
    std::string data_dir;           // --data: the data folder, "" to look for it
    int music_volume = -1;          // 0..100, -1: the settings file's
    int sfx_volume = -1;
    int scale = -1;                 // window scale at start, -1: the settings file's
    long long pause_at = -1;        // test aid: pause at this frame, -1: off
};
extern HarnessOptions Harness;
extern long long HarnessFrame;      // passes of the frame loop run so far

// Passes of the pause loop that --pause-at holds the game paused for.
constexpr int PAUSE_TEST_PASSES = 30;

// Parses the command line. Returns -1 to go on, otherwise the exit status
// (2 after a message on stderr for unknown options or bad values).
int HarnessParse(int argc, char** argv);
// Before the kit starts: platform config, input script, seed.
// Returns -1 to go on, otherwise an exit status.
int HarnessStartup();
// True when HarnessStartup seeded the random generator (--seed or a seed
// line); otherwise start-up seeds it from the clock.
bool HarnessSeeded();
// Start of every frame-loop pass, before ProcessMessage: feeds the scripted
// or autopilot keys of this frame, or closes the window (QUIT).
void HarnessBeginFrame();
// End of every pass, after the sound step and pacing: records keys and check
// lines, compares checks on playback. Returns an exit status to end the run
// with (3 on a desync, 0 when --frames is reached) or -1 to go on.
int HarnessEndFrame();
// When the program ends (not by a crash): state JSON, screenshot, recording.
void HarnessShutdown();
// Called by state 10 (after the resources are loaded): true when a practice
// run was started instead of the title.
bool HarnessPracticeStart();

// Hash of the game state (record, pools, scroll, boss globals, random state).
uint64_t HashGameState();
// The state dump as a JSON text.
std::string StateJson();
