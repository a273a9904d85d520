// Pieces of the command line kept apart from the frame loop, so that they can
// be tried on their own: option parsing, input scripts, the autopilot.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "harness/harness.h"

// Keyboard keys a script can hold, by bit of the key mask.
struct ScriptKey {
    const char* name;
    int scan_code;          // DirectInput scan code (KEY_INPUT_*)
};
constexpr int SCRIPT_KEY_COUNT = 11;
extern const ScriptKey ScriptKeys[SCRIPT_KEY_COUNT];
// Joypad bits 0..15 by name: PAD_DOWN PAD_LEFT PAD_RIGHT PAD_UP PAD_1..PAD_12.
constexpr int SCRIPT_PAD_COUNT = 16;
extern const char* const ScriptPadNames[SCRIPT_PAD_COUNT];

// Key-mask bits in the order of ScriptKeys.
enum { SK_LEFT, SK_UP, SK_RIGHT, SK_DOWN, SK_Z, SK_X, SK_C, SK_A, SK_S, SK_D, SK_ESC };

// What is held from one frame on.
struct HeldKeys {
    uint32_t keys = 0;      // bit i = ScriptKeys[i]
    uint32_t pad = 0;       // joypad mask
    bool quit = false;      // the window is closed in that frame
    bool operator==(const HeldKeys&) const = default;
};

struct ScriptLine {
    long long frame;
    HeldKeys held;
};

struct ScriptCheck {
    long long frame;
    uint64_t hash;
};

struct InputScript {
    bool has_seed = false;
    uint64_t seed = 0;
    std::vector<ScriptLine> lines;    // frames strictly increasing
    std::vector<ScriptCheck> checks;  // frames strictly increasing
};

// Whole numbers only: digits, no sign, no spaces; false above `max`.
bool ParseUnsigned(const std::string& text, uint64_t max, uint64_t* out);
// The largest frame number the command line and scripts accept.
constexpr long long FRAMES_MAX = 1000000000000LL;  // about 530 years of play

// Parses a whole options vector (argv without the program name) into *out.
// Returns true on success; otherwise *error holds a one-line message naming
// the option. *help is set when --help was asked for.
bool ParseOptions(const std::vector<std::string>& args, HarnessOptions* out, bool* help,
                  std::string* error, bool* version = nullptr);
// The text --help prints: every option, one line each.
extern const char* const UsageText;

// Parses the text of an input script. On failure *error names the line
// number ("line 4: ...").
bool ParseInputScript(const std::string& text, InputScript* out, std::string* error);

// "-", "QUIT" or key names joined by '+', as a script line writes them.
std::string FormatHeldKeys(const HeldKeys& held);

// Fills a 256-byte scan-code buffer from a key mask.
void HeldKeysToBuffer(const HeldKeys& held, uint8_t keys[256]);

// The records hashed field by field, for the test that every field is in.
enum { HR_PLAYER_SHOT, HR_BOMB_BLAST, HR_ITEM, HR_ENEMY, HR_ENEMY_SHOT, HR_EFFECT,
       HR_STAGE_EVENT, HR_SCROLL, HR_BOSS_PART, HR_COUNT };
struct FieldSink {
    void (*take)(FieldSink& sink, const void* field, size_t size, size_t align);
    uint64_t value;           // the sink's own running value (the hash)
};
// Hands every hashed field of the first record of that kind to the sink;
// gives the record's address, size and alignment.
void VisitHashedRecord(int record, FieldSink& sink, const void** base, size_t* size,
                       size_t* align);

// The pacing trace (--trace): the file with its header line, one line per
// pass of the frame loop, closed at the end. OpenTrace is false when the file
// cannot be written.
bool OpenTrace(const std::string& path);
void WriteTraceLine(long long frame);
void CloseTrace();

// The autopilot: the keys it holds in this frame, from the game state alone.
HeldKeys AutopilotKeys();
// Forgets the autopilot's own memory (tap phase and the like).
void ResetAutopilot();
