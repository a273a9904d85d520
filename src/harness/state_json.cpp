// The state dump: the game state at the end of a run as one JSON object.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/game.h"
#include "app/settings.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "screens/screens.h"
#include "stage/stage.h"

namespace {

// Only the newest 100 log lines go into the dump.
constexpr size_t LOG_LINES_MAX = 100;
constexpr int MISSIONS_SHOWN = 10;

// Writes one object member after another, commas and all.
struct JsonWriter {
    std::string out;
    // True until the open container gets its first member. Open sets it again, and Close clears it
    // so that the closed container's next sibling is preceded by a comma.
    bool first = true;

    // The name is written without escaping, so it must not contain a quote or backslash.
    void Key(const char* name) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
    }
    // With a name this opens a member value; with nullptr it opens an array element or the root,
    // writing only the separating comma.
    void Open(const char* name, char bracket) {
        if (name) Key(name);
        else Separate();
        out += bracket;
        first = true;
    }
    void Close(char bracket) {
        out += bracket;
        first = false;
    }
    void Separate() {
        if (!first) out += ',';
        first = false;
    }
    void RawNumber(long long v) { out += std::to_string(v); }
    // "%.17g" prints enough digits for the value to read back as the same double; 0.1 comes out as
    // 0.10000000000000001.
    void RawReal(double v) {
        if (!std::isfinite(v)) {
            out += "null";  // JSON has no NaN or infinity
            return;
        }
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out += buf;
    }
    void RawString(const std::string& s) {
        out += '"';
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += (char)c;
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += (char)c;
            }
        }
        out += '"';
    }
    void Int(const char* name, long long v) {
        Key(name);
        RawNumber(v);
    }
    void Real(const char* name, double v) {
        Key(name);
        RawReal(v);
    }
    void IntArray(const char* name, const int32_t* values, int count) {
        Open(name, '[');
        for (int i = 0; i < count; i++) {
            Separate();
            RawNumber(values[i]);
        }
        Close(']');
    }
};

void WriteProgress(JsonWriter& j) {
    // The record is packed: fields are copied out, never referenced.
    const GameProgressRecord& g = GameProgress;
    j.Open("progress", '{');
    j.Int("stage", g.stage);
    j.Int("score", g.score);
    j.Int("level", g.level);
    j.Int("rank", g.rank);
    j.Int("credits", g.credits);
    j.Int("credits_start", g.credits_start);
    j.Int("menu_item", g.menu_item);
    j.Int("full_screen", g.full_screen);
    j.Int("new_entry", g.new_entry);
    j.Int("mission_shown", g.mission_shown);
    j.Int("clear_timer", g.clear_timer);
    j.Int("select_target", g.select_target);
    j.Int("branch", g.branch);
    // One buffer serves every array, sized for the largest (256 counters), so STAGE_COUNT must not
    // exceed 256.
    int32_t values[256];
    for (int i = 0; i < STAGE_COUNT; i++) values[i] = g.cleared[i];
    j.IntArray("cleared", values, STAGE_COUNT);
    for (int i = 0; i < 10; i++) values[i] = g.high_scores[i];
    j.IntArray("high_scores", values, 10);
    for (int i = 0; i < 10; i++) values[i] = g.high_stages[i];
    j.IntArray("high_stages", values, 10);
    for (int i = 0; i < 256; i++) values[i] = g.counters[i];
    j.IntArray("counters", values, 256);
    for (int i = 0; i < MISSIONS_SHOWN; i++) values[i] = g.missions[i];
    j.IntArray("missions", values, MISSIONS_SHOWN);
    j.Close('}');
}

void WritePlayer(JsonWriter& j) {
    const PlayerRecord& p = Player;
    j.Open("player", '{');
    j.Real("x", p.x);
    j.Real("y", p.y);
    j.Real("cx", p.cx);
    j.Real("cy", p.cy);
    j.Int("enabled", p.enabled);
    j.Int("state", p.state);
    j.Int("lives", p.lives);
    j.Int("bombs", p.bombs);
    j.Int("bombing", p.bombing);
    j.Int("shot_level", p.shot_level);
    j.Int("missile_level", p.missile_level);
    j.Int("armour", p.armour);
    j.Int("armour_type", p.armour_type);
    j.Int("shot_gauge", p.shot_gauge);
    j.Int("missile_gauge", p.missile_gauge);
    j.Int("armour_gauge", p.armour_gauge);
    j.Int("hit", p.hit);
    j.Int("invincible", p.invincible);
    j.Int("invincible_timer", p.invincible_timer);
    j.Int("dead_timer", p.dead_timer);
    j.Int("entry_timer", p.entry_timer);
    j.Close('}');
}

void WriteBoss(JsonWriter& j) {
    j.Open("boss", '{');
    j.Int("entry_active", BossEntryActive);
    j.Int("number", BossNumber);
    j.Int("warning", BossWarning);
    j.Int("warning_timer", BossWarningTimer);
    j.Int("slot", BossSlot);
    j.Int("part_count", BossPartCount);
    // Key is written alone so that either a number or a bare null can follow as the value.
    j.Key("hp");
    // The slot is 0 before any assembly; only a boss in it counts.
    if (BossSlot >= 0 && BossSlot < ENEMY_MAX && Enemies[BossSlot].active &&
        Enemies[BossSlot].kind == KIND_BOSS)
        j.RawNumber(Enemies[BossSlot].hp);
    else
        j.out += "null";
    j.Real("x", BossX);
    j.Real("y", BossY);
    j.Close('}');
}

void WriteScroll(JsonWriter& j) {
    const ScrollStateRecord& s = ScrollState;
    j.Open("scroll", '{');
    j.Int("col", s.col);
    j.Int("row", s.row);
    j.Real("fine_x", s.fine_x);
    j.Real("fine_y", s.fine_y);
    j.Real("speed", s.speed);
    j.Real("target_speed", s.target_speed);
    j.Real("direction", s.direction);
    j.Int("active", s.active);
    j.Int("stopping", s.stopping);
    j.Real("moved_x", s.moved_x);
    j.Real("moved_y", s.moved_y);
    j.Close('}');
}

// Counts the records with a nonzero active field; N comes from the array's own size.
template <class T, size_t N>
int ActiveCount(const T (&pool)[N]) {
    int count = 0;
    for (const T& r : pool) count += r.active != 0;
    return count;
}

void WritePools(JsonWriter& j) {
    j.Open("pools", '{');
    j.Int("enemies", ActiveCount(Enemies));
    j.Int("enemy_shots", ActiveCount(EnemyShots));
    j.Int("player_shots", ActiveCount(PlayerShots));
    j.Int("items", ActiveCount(Items));
    j.Int("effects", ActiveCount(Effects));
    j.Int("blasts", ActiveCount(BombBlasts));
    j.Close('}');
}

// Inactive slots are skipped, and "index" keeps each enemy's slot in the pool.
void WriteEnemies(JsonWriter& j) {
    j.Open("enemies", '[');
    for (int i = 0; i < ENEMY_MAX; i++) {
        const Enemy& e = Enemies[i];
        if (!e.active) continue;
        j.Open(nullptr, '{');
        j.Int("index", i);
        j.Int("type", e.type);
        j.Int("behaviour", e.behaviour);
        j.Int("kind", e.kind);
        j.Real("x", e.x);
        j.Real("y", e.y);
        j.Int("hp", e.hp);
        j.Int("state", e.state);
        j.Int("dying", e.dying);
        j.Close('}');
    }
    j.Close(']');
}

void WriteLog(JsonWriter& j) {
    const std::vector<std::string>& lines = DebugLogLines();
    size_t start = lines.size() > LOG_LINES_MAX ? lines.size() - LOG_LINES_MAX : 0;
    j.Open("log", '[');
    for (size_t i = start; i < lines.size(); i++) {
        j.Separate();
        j.RawString(lines[i]);
    }
    j.Close(']');
}

// The lines of the ending as it was last set up (none before an ending), so
// that a run can tell which story it reached.
void WriteEnding(JsonWriter& j) {
    j.Open("ending", '[');
    for (const char* line : EndingLines) {
        // The length is capped at ENDING_LINE_BYTES, so a line that fills its buffer with no
        // terminator ends there; empty lines are left out.
        const size_t n = strnlen(line, ENDING_LINE_BYTES);
        if (n == 0) continue;
        j.Separate();
        j.RawString(std::string(line, n));
    }
    j.Close(']');
}

}  // namespace

// Writes one object with the frame counters and the state hash first, then progress, player,
// scroll, boss, pool counts, live enemies, music, pause passes, the log tail and the ending.
std::string StateJson() {
    JsonWriter j;
    j.Open(nullptr, '{');
    j.Int("frame", HarnessFrame);
    j.Int("func_state", func_state);
    j.Int("event_frame", event_frame);
    j.Key("hash");
    // Twenty bytes hold the 16 hex digits and the terminator; the lowercase 16-digit form is one
    // ParseHash accepts in a check line.
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", (unsigned long long)HashGameState());
    j.RawString(hash);
    WriteProgress(j);
    WritePlayer(j);
    WriteScroll(j);
    WriteBoss(j);
    WritePools(j);
    WriteEnemies(j);
    j.Open("music", '{');
    j.Int("current", MusicCurrent);
    j.Int("request", MusicRequest);
    j.Close('}');
    j.Int("paused_passes", PausedPasses);  // passes of the pause loop (no game frame runs in them)
    WriteLog(j);
    WriteEnding(j);
    j.Close('}');
    // The trailing newline ends the dump as a text line.
    j.out += '\n';
    return j.out;
}
