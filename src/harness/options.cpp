// The command line: options beyond a plain start.
#include <cstdio>

#include "harness/harness_internal.h"

#ifndef VORLIN2_VERSION
// Fallback when the build defines no version string; --version prints it after "vorlin2 ".
#define VORLIN2_VERSION "0"
#endif

// Filled by HarnessParse only when the whole command line parses; on any error it keeps its
// defaults.
HarnessOptions Harness;
// Reset by HarnessStartup and raised by one at the end of each HarnessEndFrame.
long long HarnessFrame = 0;

// Rejects an empty text and more than 20 characters before any arithmetic, since UINT64_MAX has 20
// digits. Leading zeros pass, so "007" gives 7.
bool ParseUnsigned(const std::string& text, uint64_t max, uint64_t* out) {
    if (text.empty() || text.size() > 20) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        uint64_t digit = (uint64_t)(c - '0');
        // Checks for overflow before multiplying: the next value fits only if value <= (max -
        // digit) / 10. With max 100, "100" reaches value 10 and digit 0, and 10 <= 10 passes.
        // "101" reaches value 10 and digit 1, and 10 > 9 fails. A single digit above max, such as
        // "5" for max 3, fails at once.
        if (digit > max || value > (max - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *out = value;
    return true;
}

const char* const UsageText =
    "usage: vorlin2 [options]\n"
    "  --help              show this list and exit\n"
    "  --version           show the version and exit\n"
    "  --data DIR          read the pictures, sounds, music and stages from DIR\n"
    "  --music-volume N    music at N percent (0..100) for this run\n"
    "  --sfx-volume N      sound effects at N percent (0..100) for this run\n"
    "  --scale N           window N times 640 x 480 at start (1..8) for this run\n"
    "  --headless          no window, no audio, unpaced\n"
    "  --frames N          end after N frames\n"
    "  --input FILE        keys from an input script or replay\n"
    "  --record FILE       write the keys of this run as a replay\n"
    "  --seed N            seed of the random generator\n"
    "  --state-json FILE   write the game state as JSON at the end\n"
    "  --screenshot FILE   write the last frame as a PNG at the end\n"
    "  --trace FILE        write a CSV line per frame (pacing of a stage)\n"
    "  --stage S           practice: start at stage S (0..27)\n"
    "  --level L           with --stage: difficulty 0..3\n"
    "  --invincible        nothing harms the ship\n"
    "  --autopilot         a built-in pilot plays\n"
    "  --pause-at F        test aid: pause at frame F for a moment, then resume\n";

bool ParseOptions(const std::vector<std::string>& args, HarnessOptions* out, bool* help,
                  std::string* error, bool* version) {
    // Works on a local copy so that *out is left untouched on failure. A repeated option
    // overwrites the earlier value.
    HarnessOptions o;
    *help = false;
    if (version) *version = false;
    for (size_t i = 0; i < args.size(); i++) {
        std::string name = args[i];
        std::string value;
        bool inline_value = false;
        size_t eq = name.find('=');
        // Splits "--name=value" only for arguments that begin with "--". "-h=x" stays whole and
        // fails as an unknown option. Everything after the first '=' is the value, so
        // "--input=a=b" names the file "a=b".
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inline_value = true;
        }
        bool flag = name == "--headless" || name == "--invincible" || name == "--autopilot" ||
                    name == "--help" || name == "-h" || name == "--version";
        bool takes_value = name == "--frames" || name == "--input" || name == "--record" ||
                           name == "--seed" || name == "--state-json" ||
                           name == "--screenshot" || name == "--trace" || name == "--stage" ||
                           name == "--level" || name == "--data" || name == "--music-volume" ||
                           name == "--sfx-volume" || name == "--scale" || name == "--pause-at";
        if (!flag && !takes_value) {
            *error = "unknown option '" + args[i] + "'";
            return false;
        }
        // A flag given as "--headless=1" is an error rather than being silently ignored.
        if (flag && inline_value) {
            *error = name + " takes no value";
            return false;
        }
        if (takes_value && !inline_value) {
            if (i + 1 >= args.size()) {
                *error = name + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it looks like. "--input --headless"
            // names a file "--headless".
            value = args[++i];
        }
        uint64_t number = 0;
        if (name == "--headless") {
            o.headless = true;
        } else if (name == "--invincible") {
            o.invincible = true;
        } else if (name == "--autopilot") {
            o.autopilot = true;
        } else if (name == "--help" || name == "-h") {
            *help = true;
        } else if (name == "--version") {
            if (version) *version = true;
        } else if (name == "--music-volume" || name == "--sfx-volume") {
            if (!ParseUnsigned(value, 100, &number)) {
                *error = name + " needs a percentage from 0 to 100, not '" + value + "'";
                return false;
            }
            (name == "--music-volume" ? o.music_volume : o.sfx_volume) = (int)number;
        } else if (name == "--scale") {
            if (!ParseUnsigned(value, 8, &number) || number == 0) {
                *error = "--scale needs a whole factor from 1 to 8, not '" + value + "'";
                return false;
            }
            o.scale = (int)number;
        } else if (name == "--pause-at") {
            if (!ParseUnsigned(value, FRAMES_MAX, &number)) {
                *error = "--pause-at needs a frame number, not '" + value + "'";
                return false;
            }
            o.pause_at = (long long)number;
        } else if (name == "--frames") {
            if (!ParseUnsigned(value, FRAMES_MAX, &number) || number == 0) {
                *error = "--frames needs a whole number of frames from 1 on, not '" + value + "'";
                return false;
            }
            o.frames = (long long)number;
        } else if (name == "--seed") {
            if (!ParseUnsigned(value, UINT64_MAX, &number)) {
                *error = "--seed needs a whole number from 0 to 18446744073709551615, not '" +
                         value + "'";
                return false;
            }
            o.has_seed = true;
            o.seed = number;
        } else if (name == "--stage") {
            if (!ParseUnsigned(value, 27, &number)) {
                *error = "--stage needs a stage number from 0 to 27, not '" + value + "'";
                return false;
            }
            o.stage = (int)number;
        } else if (name == "--level") {
            if (!ParseUnsigned(value, 3, &number)) {
                *error = "--level needs a level from 0 to 3, not '" + value + "'";
                return false;
            }
            o.level = (int)number;
        } else if (value.empty()) {
            *error = name + " needs a file name";
            return false;
        } else if (name == "--input") {
            o.input_file = value;
        } else if (name == "--record") {
            o.record_file = value;
        } else if (name == "--state-json") {
            o.state_json_file = value;
        } else if (name == "--screenshot") {
            o.screenshot_file = value;
        } else if (name == "--trace") {
            o.trace_file = value;
        } else if (name == "--data") {
            o.data_dir = value;
        }
    }
    // These checks run after the loop, so the order of the options on the command line does not
    // matter.
    if (o.level >= 0 && o.stage < 0) {
        *error = "--level is only used with --stage";
        return false;
    }
    // The two cannot be combined because HarnessBeginFrame uses the script whenever one is loaded,
    // and the autopilot would never run.
    if (o.autopilot && !o.input_file.empty()) {
        *error = "--autopilot and --input both want to press the keys; use one";
        return false;
    }
    *out = o;
    return true;
}

// Leaves out argv[0]. A parse error wins over --help, so "--help --bogus" exits with 2. When both
// --help and --version are given, only the usage text is printed.
int HarnessParse(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; i++) args.push_back(argv[i]);
    bool help = false, version = false;
    std::string error;
    if (!ParseOptions(args, &Harness, &help, &error, &version)) {
        std::fprintf(stderr, "vorlin2: %s\n", error.c_str());
        return 2;
    }
    if (help) {
        std::fputs(UsageText, stdout);
        return 0;
    }
    if (version) {
        std::printf("vorlin2 %s\n", VORLIN2_VERSION);
        return 0;
    }
    return -1;
}
