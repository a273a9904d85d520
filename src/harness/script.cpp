// Input scripts and replays: one instruction a line.
//   seed N          the random seed of the run (before any frame line)
//   F KEYS          from frame F on exactly these keys are held ('-' none)
//   F QUIT          the window is closed in frame F
//   check F HASH    state hash at the end of frame F, 16 hex digits
#include <cstring>
#include <sstream>

#include "harness/harness_internal.h"
#include "platform/platform.h"

const ScriptKey ScriptKeys[SCRIPT_KEY_COUNT] = {
    {"LEFT",  KEY_INPUT_LEFT},    //  0 SK_LEFT
    {"UP",    KEY_INPUT_UP},      //  1 SK_UP
    {"RIGHT", KEY_INPUT_RIGHT},   //  2 SK_RIGHT
    {"DOWN",  KEY_INPUT_DOWN},    //  3 SK_DOWN
    {"Z",     KEY_INPUT_Z},       //  4 SK_Z
    {"X",     KEY_INPUT_X},       //  5 SK_X
    {"C",     KEY_INPUT_C},       //  6 SK_C
    {"A",     KEY_INPUT_A},       //  7 SK_A
    {"S",     KEY_INPUT_S},       //  8 SK_S
    {"D",     KEY_INPUT_D},       //  9 SK_D
    {"ESC",   KEY_INPUT_ESCAPE},  // 10 SK_ESC
};

const char* const ScriptPadNames[SCRIPT_PAD_COUNT] = {
    "PAD_DOWN", "PAD_LEFT", "PAD_RIGHT", "PAD_UP",   // bits 0..3
    "PAD_1",    "PAD_2",    "PAD_3",     "PAD_4",    // bits 4..7
    "PAD_5",    "PAD_6",    "PAD_7",     "PAD_8",    // bits 8..11
    "PAD_9",    "PAD_10",   "PAD_11",    "PAD_12",   // bits 12..15
};

namespace {

bool ParseFrame(const std::string& text, long long* out) {
    uint64_t value = 0;
    if (!ParseUnsigned(text, FRAMES_MAX, &value)) return false;
    *out = (long long)value;
    return true;
}

bool ParseHash(const std::string& text, uint64_t* out) {
    if (text.size() != 16) return false;
    uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        value = value << 4 | (uint64_t)digit;
    }
    *out = value;
    return true;
}

// KEYS: '-', 'QUIT' or names joined by '+'.
bool ParseKeys(const std::string& text, HeldKeys* out, std::string* error) {
    // Whatever the text, a result is only written to *out on success, so a failed parse leaves
    // *out as it was.
    HeldKeys held;
    if (text == "-") {
        *out = held;
        return true;
    }
    // QUIT stands alone: it sets only the quit flag. "Z+QUIT" fails with "unknown key 'QUIT'",
    // because QUIT is in neither name table.
    if (text == "QUIT") {
        held.quit = true;
        *out = held;
        return true;
    }
    // Splits the text at each '+' and looks up every piece. For example, "LEFT+PAD_1" sets keys
    // bit 0 and pad bit 4. "Z++X" or a trailing '+' yields an empty name and fails. A repeated
    // name sets the same bit again.
    size_t start = 0;
    for (;;) {
        size_t plus = text.find('+', start);
        std::string name = text.substr(start, plus == std::string::npos ? std::string::npos
                                                                          : plus - start);
        bool found = false;
        // Key names are tried before pad names; found stops both loops at the first match.
        for (int i = 0; i < SCRIPT_KEY_COUNT && !found; i++) {
            if (name == ScriptKeys[i].name) {
                held.keys |= 1u << i;
                found = true;
            }
        }
        for (int i = 0; i < SCRIPT_PAD_COUNT && !found; i++) {
            if (name == ScriptPadNames[i]) {
                held.pad |= 1u << i;
                found = true;
            }
        }
        if (!found) {
            *error = name.empty() ? "empty key name in '" + text + "'"
                                  : "unknown key '" + name + "'";
            return false;
        }
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    *out = held;
    return true;
}

}  // namespace

// Builds into a local script and copies it to *out only at the end, so any failing line leaves
// *out untouched. Every line read is counted, blank and comment lines too, so the number in an
// error matches the file.
bool ParseInputScript(const std::string& text, InputScript* out, std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        number++;
        std::istringstream words(line);
        std::vector<std::string> w;
        std::string word;
        while (words >> word) w.push_back(word);
        // A line is skipped when it is blank or its first word starts with '#'; a '#' later in a
        // line is just another word and upsets the word count.
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "seed") {
            uint64_t seed = 0;
            // The seed may be any 64-bit value, at most once, and before the first frame line;
            // check lines may come before or after it.
            if (w.size() != 2 || !ParseUnsigned(w[1], UINT64_MAX, &seed)) return fail("expected 'seed N'");
            if (script.has_seed) return fail("a second seed line");
            if (!script.lines.empty()) return fail("the seed line must come before the frames");
            script.has_seed = true;
            script.seed = seed;
        } else if (w[0] == "check") {
            ScriptCheck check;
            if (w.size() != 3 || !ParseFrame(w[1], &check.frame) || !ParseHash(w[2], &check.hash))
                return fail("expected 'check FRAME HASH' with a 16-digit hex hash");
            // Check frames must strictly increase among themselves; they are not ordered against
            // the frame lines.
            if (!script.checks.empty() && check.frame <= script.checks.back().frame)
                return fail("check frames must increase");
            script.checks.push_back(check);
        } else {
            ScriptLine entry;
            // Any other line must start with a frame number; "F QUIT" arrives here too, with QUIT
            // as its keys word.
            if (!ParseFrame(w[0], &entry.frame))
                return fail("expected 'FRAME KEYS', 'seed N' or 'check FRAME HASH'");
            if (w.size() != 2) return fail("expected 'FRAME KEYS'");
            std::string why;
            if (!ParseKeys(w[1], &entry.held, &why)) return fail(why);
            // Frames strictly increase, so "10 Z" followed by "10 X" fails rather than overriding.
            if (!script.lines.empty() && entry.frame <= script.lines.back().frame)
                return fail("frames must increase");
            script.lines.push_back(entry);
        }
    }
    *out = script;
    return true;
}

// Writes the text ParseKeys reads back: quit wins over any held keys, then key names and pad names
// in table order joined by '+', or '-' when nothing is held. Keys bits 0 and 4 give "LEFT+Z".
std::string FormatHeldKeys(const HeldKeys& held) {
    if (held.quit) return "QUIT";
    std::string text;
    for (int i = 0; i < SCRIPT_KEY_COUNT; i++) {
        if (!(held.keys >> i & 1)) continue;
        if (!text.empty()) text += '+';
        text += ScriptKeys[i].name;
    }
    for (int i = 0; i < SCRIPT_PAD_COUNT; i++) {
        if (!(held.pad >> i & 1)) continue;
        if (!text.empty()) text += '+';
        text += ScriptPadNames[i];
    }
    return text.empty() ? "-" : text;
}

// Clears all 256 entries, then sets 1 at the scan code of each held script key; pad bits and the
// quit flag are not written here.
void HeldKeysToBuffer(const HeldKeys& held, uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    for (int i = 0; i < SCRIPT_KEY_COUNT; i++)
        if (held.keys >> i & 1) keys[ScriptKeys[i].scan_code] = 1;
}
