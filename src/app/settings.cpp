// The settings file ($XDG_CONFIG_HOME/vorlin2/settings.ini): one "name =
// value" a line, '#' or ';' starting a comment line. A bad line never stops
// the game: it is reported and its setting keeps the default.
#include "app/settings.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>

#include "app/game.h"
#include "harness/harness.h"

namespace {

enum SettingKind { SET_KEY, SET_PAD, SET_PERCENT, SET_SCALE, SET_SWITCH };

struct SettingRow {
    const char* name;
    SettingKind kind;
    int index;              // GK_* or GP_*; for the others which field
    const char* meaning;
};
// Only FIELD_MUSIC is tested, to tell music from sound effects; the other two values just label
// their rows.
enum { FIELD_MUSIC, FIELD_SFX, FIELD_SCALE, FIELD_VSYNC };
// Each row ties a name in the file to a parse rule and a target slot; the file's names must match
// exactly, case included. ParseSettings and ResolveClashes assume the key rows come first, in the
// order of their GK_* index, then the pad rows in GP_* order: set_on_line[g] is read as the line
// of key g, set_on_line[GK_COUNT + b] as that of button b, and clash messages name rows by
// first_row plus index, so reordering the rows misnames settings and mixes up their line numbers.
constexpr SettingRow SETTINGS[] = {
    {"key_left",     SET_KEY,     GK_LEFT,     "move left"},                        //  0
    {"key_up",       SET_KEY,     GK_UP,       "move up"},                          //  1
    {"key_right",    SET_KEY,     GK_RIGHT,    "move right"},                       //  2
    {"key_down",     SET_KEY,     GK_DOWN,     "move down"},                        //  3
    {"key_shot",     SET_KEY,     GK_SHOT,     "shoot; confirm"},                   //  4
    {"key_bomb",     SET_KEY,     GK_BOMB,     "bomb"},                             //  5
    {"key_continue", SET_KEY,     GK_CONTINUE, "continue on the game-over screen"}, //  6
    {"key_quit",     SET_KEY,     GK_QUIT,     "quit at once"},                     //  7
    {"pad_shot",     SET_PAD,     GP_SHOT,     "joypad: shoot; confirm"},           //  8
    {"pad_bomb",     SET_PAD,     GP_BOMB,     "joypad: bomb"},                     //  9
    {"pad_continue", SET_PAD,     GP_CONTINUE, "joypad: continue"},                 // 10
    {"music_volume", SET_PERCENT, FIELD_MUSIC, "music, percent (0..100)"},          // 11
    {"sfx_volume",   SET_PERCENT, FIELD_SFX,   "sound effects, percent (0..100)"},  // 12
    {"scale",        SET_SCALE,   FIELD_SCALE, "window size at start, times 640 x 480 (1..8)"}, // 13
    {"vsync",        SET_SWITCH,  FIELD_VSYNC, "present in step with the display (on/off)"},    // 14
};
// Sizes set_on_line and bounds the name search, so a new row needs no other count changed.
constexpr int SETTING_COUNT = static_cast<int>(std::size(SETTINGS));

// Strips spaces, tabs and carriage returns, so CRLF files read like LF ones; a blank line becomes
// "". Example: " scale = 2\r" gives "scale = 2".
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A value as a message quotes it: cut short, anything but printable ASCII
// shown as '?' (every name and value the file can hold is ASCII).
std::string Quoted(const std::string& text) {
    // The cast to unsigned char keeps bytes from 0x80 up out of the printable test. Only the first
    // 40 characters are kept, and tabs or UTF-8 bytes each become '?'.
    std::string q(1, '\'');
    for (size_t i = 0; i < text.size() && i < 40; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        q.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    q.push_back('\'');
    return q;
}

// Only plain decimal digits pass, with no sign or spaces, and at most three of them, so v stays
// under 1000 and cannot overflow. "050" gives 50; "1000" fails on length before the range is
// checked. On failure *out is left unchanged.
bool Number(const std::string& text, int lo, int hi, int* out) {
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    *out = v;
    return true;
}

// Matches whole words exactly and case-sensitively, so "On" or "YES" fail; *out is written only on
// a match.
bool Switch(const std::string& text, bool* out) {
    static const char* const ON[] = {"on", "yes", "true", "1"};
    static const char* const OFF[] = {"off", "no", "false", "0"};
    for (const char* w : ON)
        if (text == w) return *out = true, true;
    for (const char* w : OFF)
        if (text == w) return *out = false, true;
    return false;
}

// Prints a default in the form the file takes, for the template; the final return is reached only
// for a kind outside the enum.
std::string DefaultText(const SettingRow& row, const GameSettings& d) {
    switch (row.kind) {
    case SET_KEY: return KeyName(d.keys[row.index]);
    case SET_PAD: return PadButtonName(d.pad[row.index]);
    case SET_PERCENT: return std::to_string(row.index == FIELD_MUSIC ? d.music_volume : d.sfx_volume);
    case SET_SCALE: return std::to_string(d.scale);
    case SET_SWITCH: return d.vsync ? "on" : "off";
    }
    return "";
}

// Two game keys (or two joypad buttons) on one physical key cannot both
// work: the one set by the later line goes back to its default, and again
// until no two share one.
template <int N>
void ResolveClashes(int (&bound)[N], const int (&defaults)[N], int (&line_of)[N], int first_row,
                    const std::string& file, const std::function<std::string(int)>& name_of,
                    std::vector<std::string>* messages) {
    // After every fix the whole scan starts again, since a binding put back to its default may now
    // clash with another.
    for (bool clash = true; clash;) {
        clash = false;
        for (int a = 0; a < N && !clash; a++) {
            for (int b = a + 1; b < N && !clash; b++) {
                if (bound[a] != bound[b]) continue;
                int later = line_of[a] > line_of[b] ? a : b;
                int other = later == a ? b : a;
                messages->push_back(file + ":" + std::to_string(line_of[later]) + ": " +
                                    name_of(bound[later]) + " is already bound to " +
                                    SETTINGS[first_row + other].name + "; " +
                                    SETTINGS[first_row + later].name + " keeps " +
                                    name_of(defaults[later]));
                bound[later] = defaults[later];
                // A restored default counts as never set, so in any later clash it is the other
                // binding that gives way.
                line_of[later] = 0;
                clash = true;
            }
        }
    }
}

}  // namespace

// Keys and buttons come from the game's tables; volumes, scale and vsync come from the member
// initialisers.
GameSettings DefaultSettings() {
    GameSettings s;
    std::copy(GameKeyCodes, GameKeyCodes + GK_COUNT, s.keys);
    std::copy(PadDefaults, PadDefaults + GP_COUNT, s.pad);
    return s;
}

GameSettings ParseSettings(const std::string& text, const std::string& file,
                           std::vector<std::string>* messages) {
    const GameSettings defaults = DefaultSettings();
    GameSettings s = defaults;
    int set_on_line[SETTING_COUNT] = {};
    std::istringstream in(text);
    std::string raw;
    // Line numbers start at 1 and count every line, comments and blanks included, so messages
    // point at the right line.
    for (int line = 1; std::getline(in, raw); line++) {
        // A UTF-8 byte-order mark is dropped, only at the start of the first line.
        if (line == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw = raw.substr(3);
        std::string l = Trim(raw);
        // A comment sign counts only at the start of the trimmed line: "scale = 2 # big" has the
        // value "2 # big" and is rejected. Section headers are skipped without being checked.
        if (l.empty() || l[0] == '#' || l[0] == ';' || (l[0] == '[' && l.back() == ']')) continue;
        auto bad = [&](const std::string& why) {
            messages->push_back(file + ":" + std::to_string(line) + ": " + why);
        };
        // Splits at the first '=', so a value may itself hold '='.
        size_t eq = l.find('=');
        if (eq == std::string::npos) {
            bad("expected 'name = value', found " + Quoted(l));
            continue;
        }
        std::string name = Trim(l.substr(0, eq)), value = Trim(l.substr(eq + 1));
        int r = 0;
        while (r < SETTING_COUNT && name != SETTINGS[r].name) r++;
        if (r == SETTING_COUNT) {
            bad("unknown setting " + Quoted(name));
            continue;
        }
        const SettingRow& row = SETTINGS[r];
        // Only lines that were accepted are recorded, so the first valid line wins and an invalid
        // line does not block a later valid one.
        if (set_on_line[r]) {
            bad(name + " is already set on line " + std::to_string(set_on_line[r]));
            continue;
        }
        int number = 0;
        bool on = false;
        // Each rejected value goes to the next line through continue, before the line is recorded,
        // so its setting keeps its default and its earlier value stays unused.
        switch (row.kind) {
        case SET_KEY:
            number = KeyFromName(value);
            if (number < 0) {
                bad(Quoted(value) + " is not a key " + name + " can take");
                continue;
            }
            s.keys[row.index] = number;
            break;
        case SET_PAD:
            number = PadButtonFromName(value);
            if (number < 0) {
                bad(Quoted(value) + " is not a joypad button (a, b, x, y, back, "
                    "leftshoulder, rightshoulder, leftstick, rightstick ...)");
                continue;
            }
            s.pad[row.index] = number;
            break;
        case SET_PERCENT:
            if (!Number(value, 0, 100, &number)) {
                bad(name + " needs a whole number from 0 to 100, not " + Quoted(value));
                continue;
            }
            (row.index == FIELD_MUSIC ? s.music_volume : s.sfx_volume) = number;
            break;
        case SET_SCALE:
            if (!Number(value, 1, 8, &number)) {
                bad("scale needs a whole number from 1 to 8, not " + Quoted(value));
                continue;
            }
            s.scale = number;
            break;
        case SET_SWITCH:
            if (!Switch(value, &on)) {
                bad(name + " needs on or off, not " + Quoted(value));
                continue;
            }
            s.vsync = on;
            break;
        }
        set_on_line[r] = line;
    }
    // Copies, because ResolveClashes zeroes the line of each binding it restores.
    int key_lines[GK_COUNT], pad_lines[GP_COUNT];
    for (int g = 0; g < GK_COUNT; g++) key_lines[g] = set_on_line[g];
    for (int b = 0; b < GP_COUNT; b++) pad_lines[b] = set_on_line[GK_COUNT + b];
    // Keys and pad buttons are resolved apart, so a key never clashes with a joypad button.
    ResolveClashes(s.keys, defaults.keys, key_lines, 0, file, KeyName, messages);
    ResolveClashes(s.pad, defaults.pad, pad_lines, GK_COUNT, file, PadButtonName, messages);
    return s;
}

std::string SettingsTemplate() {
    const GameSettings d = DefaultSettings();
    std::string text =
        "# vorlin2 settings. Remove the '#' of a line to change it; the value shown is the\n"
        "# default. Keys go by their names (Z, Space, Left Shift, Return, Keypad 8 ...),\n"
        "# joypad buttons by the controller's (a, b, x, y, leftshoulder ...).\n";
    // Each setting gets a blank line, its meaning, then "# name = default", so removing the '#'
    // leaves a line ParseSettings takes.
    for (const SettingRow& row : SETTINGS)
        text += std::string("\n# ") + row.meaning + "\n# " + row.name + " = " + DefaultText(row, d) + "\n";
    return text;
}
