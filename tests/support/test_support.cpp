/*
 * Shared helpers for running the real game in a scratch directory and reading what it leaves
 * there. A test makes a directory with MakeTempDir and LinkGameData, or builds a one-boss stage
 * with MakeBossArena, then starts the binary there through RunGame and reads the outputs back with
 * ReadFile. JsonNumber and the "cleared" check pick values out of the state dump as text, and
 * PacingBeforeTheWarning summarises a trace CSV.
 */
#include "support/test_support.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

const char* TestGameBinary() { return VORLIN_PATH_BIN; }
const char* TestSourceDir() { return VORLIN_PATH_SOURCE; }
const char* TestBuildDir() { return VORLIN_PATH_BUILD; }
const char* TestFixturesDir() { return VORLIN_PATH_FIXTURES; }

std::string MakeTempDir() {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; the result is "" when mkdtemp fails.
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vorlin2-test-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy of the
    // template.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return "";
    return buf.data();
}

void LinkGameData(const std::string& dir) {
    std::string target = std::string(VORLIN_SOURCE_DIR) + "/data";
    std::string link = dir + "/data";
    symlink(target.c_str(), link.c_str());
}

int RunGame(const std::string& dir, const std::vector<std::string>& args, std::string* err) {
    std::string errfile = dir + "/.stderr.txt";
    pid_t pid = fork();
    // In the child, a failed chdir or execv exits with 127; stderr goes to a file in the run
    // directory so the parent can read it, and stdout is discarded.
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FILE* f = std::freopen(errfile.c_str(), "w", stderr);
        (void)f;
        std::freopen("/dev/null", "w", stdout);
        // execv takes non-const char*, so the arguments are copied into strings the child owns.
        std::vector<char*> argv;
        std::string bin = VORLIN2_BIN;
        argv.push_back(bin.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (err) *err = ReadFile(errfile);
    // A normal exit gives its status; a death by signal gives 128 plus the signal, so SIGSEGV (11)
    // gives 139.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// A file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

int32_t Int32At(const std::string& bytes, size_t offset) {
    int32_t v = 0;
    // All four bytes must lie inside `bytes`; otherwise the result stays 0.
    if (bytes.size() >= offset + 4) std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

std::string JsonNumber(const std::string& json, const std::string& key) {
    const std::string quoted = "\"" + key + "\"";
    const auto space = [&](size_t at) {
        while (at < json.size() && std::isspace(static_cast<unsigned char>(json[at]))) at++;
        return at;
    };
    // Every occurrence of the quoted key is tried in turn, resuming one past the last hit. A match
    // not followed by a colon, or whose value does not start with digits, is skipped, and the
    // first numeric value wins.
    for (size_t at = json.find(quoted); at != std::string::npos; at = json.find(quoted, at + 1)) {
        size_t p = space(at + quoted.size());
        if (p >= json.size() || json[p] != ':') continue;
        const size_t start = p = space(p + 1);
        // Only the sign and the integer digits are taken: `"x": -1.5` gives "-1", and a lone "-"
        // is not a number.
        if (p < json.size() && json[p] == '-') p++;
        const size_t digits = p;
        while (p < json.size() && std::isdigit(static_cast<unsigned char>(json[p]))) p++;
        if (p > digits) return json.substr(start, p - start);
    }
    return "";
}

std::string MakeBossArena(int boss, int stage) {
    const std::string dir = MakeTempDir();
    const std::string data = std::string(VORLIN_SOURCE_DIR) + "/data";
    // data/ and data/map are real directories, so only the stage's own files differ from the
    // game's; the other data folders are links.
    mkdir((dir + "/data").c_str(), 0755);
    mkdir((dir + "/data/map").c_str(), 0755);
    for (const char* sub : {"img", "wav", "music"}) {
        symlink((data + "/" + sub).c_str(), (dir + "/data/" + sub).c_str());
    }
    // 16 rows of open sky; the scroll is told to stop and run down at once.
    std::string map;
    // The map is 16 rows of 40 spaces, each ending in CRLF, with a marker in column 0 of the first
    // two rows.
    for (int r = 0; r < 16; r++) {
        std::string row(40, ' ');
        if (r == 0) row[0] = '!';
        if (r == 1) row[0] = '5';
        map += row + "\r\n";
    }
    const std::string base = dir + "/data/map/" + std::to_string(stage);
    WriteFile(base + "_map.dat", map);
    // The second event's last field is 10000 plus the boss, e.g. 10003 for boss 3.
    WriteFile(base + "_events.dat", "0,0,0,0,0,0,-1,0,19005\r\n0,0,0,0,0,0,-1,0,"
                                        + std::to_string(10000 + boss) + "\r\n");
    return dir;
}

bool BossArenaFight(int boss, int max_play_frames, int seed, std::string* detail) {
    const int stage = 0;
    const std::string dir = MakeBossArena(boss, stage);
    std::string err;
    // The loading frame and the stage start come before the first play frame.
    const int status = RunGame(dir, {"--headless", "--stage", std::to_string(stage), "--autopilot",
                                     "--invincible", "--seed", std::to_string(seed), "--frames",
                                     std::to_string(max_play_frames + 3), "--state-json", "s.json"},
                               &err);
    const std::string json = ReadFile(dir + "/s.json");
    if (detail) *detail = status == 0 ? json.substr(0, 1500) : err;
    if (status != 0) return false;
    // The arena is stage 0, so the fight is won when the first entry of the cleared list is 1,
    // written either as "[1," or "[1]".
    return json.find("\"cleared\":[1,") != std::string::npos || json.find("\"cleared\":[1]") != std::string::npos;
}

// Trace columns: frame, func_state, event_frame, enemies_on_screen, ...,
// boss_warning last.
StagePacing PacingBeforeTheWarning(const std::string& trace_csv) {
    StagePacing p;
    std::vector<int> on_screen;
    int run = 0;
    std::istringstream in(trace_csv);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        int frame = 0, state = 0, event_frame = 0, enemies = 0;
        if (std::sscanf(line.c_str(), "%d,%d,%d,%d", &frame, &state, &event_frame, &enemies) != 4) continue;
        // Only rows in the play state count; rows that do not parse four numbers are skipped.
        if (state != 200) continue;
        // The warning flag is the last column, and the first play row with it set ends the count
        // without being included.
        if (line.substr(line.rfind(',') + 1) == "1") {
            p.warned = true;
            break;
        }
        on_screen.push_back(enemies);
        // `run` counts consecutive play frames with no enemies and resets on any frame that has
        // one.
        run = enemies == 0 ? run + 1 : 0;
        p.longest_without = std::max(p.longest_without, run);
    }
    p.frames = static_cast<int>(on_screen.size());
    if (!on_screen.empty()) {
        std::sort(on_screen.begin(), on_screen.end());
        size_t n = on_screen.size();
        // With an even count the two middle values are averaged: {2,3,5,6} gives 4.0.
        p.median_enemies = n % 2 ? on_screen[n / 2] : (on_screen[n / 2 - 1] + on_screen[n / 2]) / 2.0;
    }
    return p;
}
