// The run modes around the frame loop: scripted and autopilot keys, replays
// with their state checks, the frame limit, the dumps at the end and the
// practice start.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "harness/harness_internal.h"
#include "platform/platform.h"

namespace {

constexpr int CHECK_PERIOD = 60;  // frames between two check lines of a recording

InputScript Script;
bool ScriptLoaded = false;
size_t ScriptCursor = 0;      // next script line not yet in force
size_t CheckCursor = 0;       // next check to compare
HeldKeys CurrentHeld;         // keys fed in this frame (when overriding)
bool Overriding = false;
bool Seeded = false;

FILE* RecordFile = nullptr;
HeldKeys RecordedHeld;
bool RecordedAny = false;

bool PracticeStarted = false;

bool ReadWholeFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *text = ss.str();
    return !in.bad();
}

// A seed for a recorded run that was given none: the clock, so that every
// such run differs, written into the recording so that its replay does not.
uint64_t ClockSeed() {
    uint64_t t = (uint64_t)std::chrono::system_clock::now().time_since_epoch().count();
    t ^= t >> 33;
    t *= 0xff51afd7ed558ccdULL;
    t ^= t >> 33;
    return t;
}

// The keys held in this frame: those fed, or else the real devices as the
// frame's sampling saw them.
HeldKeys HeldThisFrame() {
    if (Overriding) return CurrentHeld;
    HeldKeys held;
    for (int i = 0; i < SCRIPT_KEY_COUNT; i++)
        if (KeyState[ScriptKeys[i].scan_code] >= 1) held.keys |= 1u << i;
    held.pad = (uint32_t)GetJoypadInputState(DX_INPUT_PAD1) & 0xFFFFu;
    return held;
}

void WriteRecordLine(long long frame, const HeldKeys& held) {
    std::fprintf(RecordFile, "%lld %s\n", frame, FormatHeldKeys(held).c_str());
    RecordedHeld = held;
    RecordedAny = true;
}

}  // namespace

int HarnessStartup() {
    PlatformConfig config;
    config.headless = Harness.headless;
    config.draw_pixels = !Harness.headless || !Harness.screenshot_file.empty();
    PlatformConfigure(config);

    HarnessFrame = 0;
    ScriptLoaded = false;
    ScriptCursor = CheckCursor = 0;
    Overriding = false;
    Seeded = false;
    PracticeStarted = false;
    ResetAutopilot();

    if (!Harness.input_file.empty()) {
        std::string text, error;
        if (!ReadWholeFile(Harness.input_file, &text)) {
            std::fprintf(stderr, "vorlin2: --input: cannot read '%s'\n", Harness.input_file.c_str());
            return 2;
        }
        if (!ParseInputScript(text, &Script, &error)) {
            std::fprintf(stderr, "vorlin2: %s: %s\n", Harness.input_file.c_str(), error.c_str());
            return 2;
        }
        ScriptLoaded = true;
    }

    bool has_seed = false;
    uint64_t seed = 0;
    if (Harness.has_seed) {
        has_seed = true;
        seed = Harness.seed;
    } else if (ScriptLoaded && Script.has_seed) {
        has_seed = true;
        seed = Script.seed;
    } else if (!Harness.record_file.empty()) {
        has_seed = true;
        seed = ClockSeed();
    }
    if (has_seed) {
        SeedRand(seed);
        Seeded = true;
    }

    if (!Harness.trace_file.empty() && !OpenTrace(Harness.trace_file)) {
        std::fprintf(stderr, "vorlin2: --trace: cannot write '%s'\n", Harness.trace_file.c_str());
        return 2;
    }

    if (!Harness.record_file.empty()) {
        RecordFile = std::fopen(Harness.record_file.c_str(), "w");
        if (!RecordFile) {
            std::fprintf(stderr, "vorlin2: --record: cannot write '%s'\n",
                         Harness.record_file.c_str());
            return 2;
        }
        // The options that shape the run are not part of the format: a
        // comment tells what the replay must be started with.
        std::string with;
        if (Harness.stage >= 0) with += " --stage " + std::to_string(Harness.stage);
        if (Harness.level >= 0) with += " --level " + std::to_string(Harness.level);
        if (Harness.invincible) with += " --invincible";
        std::fprintf(RecordFile, "# vorlin2 replay%s%s\nseed %" PRIu64 "\n",
                     with.empty() ? "" : "; play it back with", with.c_str(), seed);
        RecordedAny = false;
    }
    return -1;
}

bool HarnessSeeded() { return Seeded; }

void HarnessBeginFrame() {
    if (ScriptLoaded) {
        while (ScriptCursor < Script.lines.size() &&
               Script.lines[ScriptCursor].frame <= HarnessFrame)
            ScriptCursor++;
        CurrentHeld = ScriptCursor > 0 ? Script.lines[ScriptCursor - 1].held : HeldKeys{};
    } else if (Harness.autopilot) {
        CurrentHeld = AutopilotKeys();
    } else {
        return;  // the real devices
    }
    Overriding = true;
    if (CurrentHeld.quit) {
        CurrentHeld = HeldKeys{};
        CurrentHeld.quit = true;
        RequestQuit();
    }
    uint8_t keys[256];
    HeldKeysToBuffer(CurrentHeld, keys);
    SetInputOverride(true);
    SetOverrideKeys(keys, CurrentHeld.pad);
}

int HarnessEndFrame() {
    long long frame = HarnessFrame;
    if (RecordFile) {
        HeldKeys held = HeldThisFrame();
        held.quit = false;
        if (!RecordedAny || !(held == RecordedHeld)) WriteRecordLine(frame, held);
    }
    bool check_due = ScriptLoaded && CheckCursor < Script.checks.size() &&
                     Script.checks[CheckCursor].frame == frame;
    bool record_check = RecordFile && frame % CHECK_PERIOD == 0;
    int status = -1;
    if (check_due || record_check) {
        uint64_t hash = HashGameState();
        if (record_check) {
            std::fprintf(RecordFile, "check %lld %016" PRIx64 "\n", frame, hash);
            std::fflush(RecordFile);
        }
        if (check_due) {
            if (hash != Script.checks[CheckCursor].hash) {
                std::fprintf(stderr, "replay desync at frame %lld\n", frame);
                status = 3;
            }
            CheckCursor++;
        }
    }
    WriteTraceLine(frame);
    HarnessFrame++;
    if (status < 0 && Harness.frames >= 0 && HarnessFrame >= Harness.frames) status = 0;
    return status;
}

void HarnessShutdown() {
    CloseTrace();
    if (RecordFile) {
        // The run ends here: a closed window, the frame limit, a desync or
        // Escape. A QUIT at the next pass makes the replay end the same way
        // (after Escape the replay has already ended before it).
        WriteRecordLine(HarnessFrame, HeldKeys{0, 0, true});
        std::fclose(RecordFile);
        RecordFile = nullptr;
    }
    if (!Harness.state_json_file.empty()) {
        std::string json = StateJson();
        FILE* f = std::fopen(Harness.state_json_file.c_str(), "w");
        if (!f || std::fwrite(json.data(), 1, json.size(), f) != json.size())
            std::fprintf(stderr, "vorlin2: --state-json: cannot write '%s'\n",
                         Harness.state_json_file.c_str());
        if (f) std::fclose(f);
    }
    if (!Harness.screenshot_file.empty()) {
        if (SaveScreenshotPNG(Harness.screenshot_file.c_str()) != 0)
            std::fprintf(stderr, "vorlin2: --screenshot: cannot write '%s'\n",
                         Harness.screenshot_file.c_str());
    }
}

bool HarnessPracticeStart() {
    if (Harness.stage < 0 || PracticeStarted) return false;
    PracticeStarted = true;
    SaveDisabled = true;
    if (Harness.level >= 0) GameProgress.level = Harness.level;
    NewGame();
    GameProgress.stage = Harness.stage;
    func_state = 190;
    return true;
}
