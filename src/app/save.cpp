// The save file: the game record written and read byte for byte.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "platform/platform.h"

const char* SaveFilePath = "savedata.sav";
bool SaveDisabled = false;

static const char SAVE_ERROR[] = "セーブファイルが作成できませんでした\n";

void SetDefaults() {
    std::memset(&GameProgress, 0, sizeof GameProgress);
    PlayerRecord& p = GameProgress.player;
    p.enabled = 1;
    for (int i = 0; i < 4; i++) p.reserved8[i] = 255;
    p.cx = p.x + 32;
    p.cy = p.y + 32;
    p.width = 64;
    p.height = 64;
    p.hit_x = 11;
    p.hit_y = 22;
    p.hit_w = 42;
    p.hit_h = 14;
    p.speed = (double)4.6f;  // single-precision 4.6, as the record always held it
    for (int i = 0; i < 10; i++) {
        GameProgress.high_scores[i] = 10000 - 1000 * i;
        GameProgress.high_stages[i] = 1;
    }
}

// Writes the record to a temporary file and renames it over the save, so
// that a crash or power cut mid-save leaves the old file or the new one.
static bool WriteRecord() {
    std::string tmp = std::string(SaveFilePath) + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(&GameProgress, sizeof GameProgress, 1, f) == 1;
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), SaveFilePath) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

void LoadGame() {
    FILE* f = std::fopen(SaveFilePath, "rb");
    if (f) {
        // A short file fills what it holds; the rest of the record stays zero.
        size_t got = std::fread(&GameProgress, 1, sizeof GameProgress, f);
        bool failed = got == 0 && std::ferror(f);
        std::fclose(f);
        // A save that exists but cannot be read is left alone: play goes on
        // with the defaults and the file is not overwritten here.
        if (failed) SetDefaults();
        RepairLoadedRecord();
        return;
    }
    int err = errno;
    SetDefaults();
    // Only a missing file is created; one that exists but cannot be read is
    // left alone, so progress is never overwritten by mistake.
    if (err != ENOENT) return;
    if (SaveDisabled) return;
    if (!WriteRecord()) printfDx("%s", SAVE_ERROR);
}

void SaveGame() {
    if (SaveDisabled) return;
    if (!WriteRecord()) printfDx("%s", SAVE_ERROR);
}

static bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
static bool FiniteIn(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// The save is accepted without a checksum, so values that later serve as
// indices, sizes or divisors are brought into range here. Values a valid
// save can hold are never touched.
void RepairLoadedRecord() {
    GameProgressRecord& g = GameProgress;
    PlayerRecord& p = g.player;
    if (!InRange(g.level, 0, 3)) g.level = 0;
    if (!InRange(g.menu_item, 0, 3)) g.menu_item = 0;
    if (!InRange(g.rank, 0, 256)) g.rank = g.rank < 0 ? 0 : 256;
    if (!InRange(g.stage, 0, STAGE_COUNT - 1)) g.stage = 0;
    if (g.new_entry != 9999 && !InRange(g.new_entry, 0, 9)) g.new_entry = 9999;
    if (g.mission_shown != 9999 && !InRange(g.mission_shown, 0, 9)) g.mission_shown = 9999;
    for (int i = 0; i < 10; i++)
        if (!InRange(g.high_stages[i], 0, STAGE_COUNT - 1)) g.high_stages[i] = 1;
    // The ship's size, speed and hit box come from the file in every run.
    if (!InRange(p.width, 1, 256) || !InRange(p.height, 1, 256)) {
        p.width = 64;
        p.height = 64;
    }
    if (!FiniteIn(p.speed, 0.0, 64.0)) p.speed = (double)4.6f;
    if (!FiniteIn(p.hit_x, 0, p.width) || !FiniteIn(p.hit_y, 0, p.height) ||
        !FiniteIn(p.hit_w, 0, p.width) || !FiniteIn(p.hit_h, 0, p.height)) {
        p.hit_x = 11;
        p.hit_y = 22;
        p.hit_w = 42;
        p.hit_h = 14;
    }
    if (!FiniteIn(p.x, -1e6, 1e6) || !FiniteIn(p.y, -1e6, 1e6)) {
        p.x = 0;
        p.y = 0;
    }
    if (!FiniteIn(p.cx, -1e6, 1e6) || !FiniteIn(p.cy, -1e6, 1e6)) {
        p.cx = p.x + 32;
        p.cy = p.y + 32;
    }
    if (!FiniteIn(p.exit_speed, -1e6, 1e6)) p.exit_speed = 0;
    if (!FiniteIn(p.rotation, -1e6, 1e6)) p.rotation = 0;
    if (!InRange(p.armour_frame, 0, 3)) p.armour_frame = 0;
    if (!InRange(p.armour_type, 0, 2)) p.armour_type = 0;
}
