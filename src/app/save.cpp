// The save file: the game record written and read byte for byte.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"
#include "platform/platform.h"
#include "player/player.h"
#include "screens/screens.h"

const char* SaveFilePath = "savedata.sav";
bool SaveDisabled = false;
bool SaveSync = true;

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

// Writes the whole record to an open descriptor and makes sure it reached
// the disk.
static bool WriteAll(int fd) {
    const char* bytes = reinterpret_cast<const char*>(&GameProgress);
    size_t done = 0;
    while (done < sizeof GameProgress) {
        ssize_t n = write(fd, bytes + done, sizeof GameProgress - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return !SaveSync || fsync(fd) == 0;
}

// Overwrites the save where it is: for a folder the game may not create
// files in, and for a save that is a link to a file elsewhere. The file is
// never cut short first, so it keeps its length whatever happens.
static bool WriteInPlace() {
    int fd = open(SaveFilePath, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = WriteAll(fd) && ftruncate(fd, sizeof GameProgress) == 0;
    return close(fd) == 0 && ok;
}

// Writes the record to a temporary file and renames it over the save, so
// that a crash or power cut mid-save leaves the old file or the new one. A
// save the player cannot write (made read-only) is never replaced.
static bool WriteRecord() {
    struct stat st;
    bool exists = lstat(SaveFilePath, &st) == 0;
    if (exists && access(SaveFilePath, W_OK) != 0) return false;
    if (exists && S_ISLNK(st.st_mode)) return WriteInPlace();
    // The new file gets the permissions the old one had.
    mode_t mode = exists ? (st.st_mode & 07777) : 0644;

    std::string tmp = std::string(SaveFilePath) + ".tmp";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return exists && WriteInPlace();
    bool ok = (!exists || fchmod(fd, mode) == 0) && WriteAll(fd);
    ok = close(fd) == 0 && ok;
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

// Every value the game itself writes into the record, field by field. The
// save has no checksum, so a file left empty by a full disk, zeroed or
// scribbled over loads as whatever it holds; a field outside the values below
// was never written by the game and is put back to its value in a fresh
// record (or a new game). Anything inside them is left exactly as it is, so
// loading never changes a save the game wrote.
//
// Not listed: the reserved words (never read), the stage map, the stage
// selection state, `cleared`, `credits` and `credits_start` (a new game or
// the stage map sets them before they are read).
namespace {

constexpr int32_t ANY = INT32_MAX;
constexpr size_t PLAYER = offsetof(GameProgressRecord, player);

struct IntField {
    size_t offset;  // in the record
    int32_t lo, hi; // the values the game writes
    int32_t fix;    // what an out-of-range value becomes
};

#define SHIP(f) PLAYER + offsetof(PlayerRecord, f)
#define REC(f) offsetof(GameProgressRecord, f)
constexpr IntField IntFields[] = {
    // field                         lo  hi   fix
    {SHIP(enabled),                  1,  1,   1},    // only the defaults write it
    {SHIP(frame),                    0,  0,   0},    // 0 after every update
    {SHIP(death_frame),              0,  17,  0},    // counts past the 16 pictures once
    {SHIP(hit),                      0,  1,   0},
    {SHIP(state),                    0,  3,   0},    // entering, control, dying, waiting
    {SHIP(shot_level),               0,  14,  0},
    {SHIP(shot_cooldown),            0,  3,   0},
    {SHIP(missile_level),            0,  2,   0},
    {SHIP(missile_cooldown),         0,  5,   0},
    {SHIP(armour_type),              0,  2,   0},
    {SHIP(armour),                   0,  ANY, 0},    // items add without a limit
    {SHIP(armour_cooldown),          0,  20,  0},
    {SHIP(armour_frame),             0,  3,   0},
    {SHIP(armour_blink),             0,  1,   0},
    {SHIP(armour_tick),              0,  8,   0},
    {SHIP(entry_timer),              0,  60,  0},
    {SHIP(hidden),                   0,  1,   0},
    {SHIP(invincible_timer),         0,  180, 0},
    {SHIP(invincible),               0,  1,   0},
    {SHIP(dead_timer),               0,  30,  0},
    {SHIP(lives),                    0,  ANY, 2},    // items add without a limit
    {SHIP(bombs),                    0,  ANY, 3},
    {SHIP(bombing),                  0,  1,   0},
    {SHIP(shot_gauge),               0,  7,   0},
    {SHIP(missile_gauge),            0,  7,   0},
    {SHIP(armour_gauge),             0,  ANY, 0},    // below 8 unless at the top grade (below)
    {SHIP(shot_count[0]),            0,  PLAYER_SHOT_MAX, 0},
    {SHIP(shot_count[1]),            0,  PLAYER_SHOT_MAX, 0},
    {SHIP(shot_count[2]),            0,  PLAYER_SHOT_MAX, 0},
    {SHIP(shot_count[3]),            0,  PLAYER_SHOT_MAX, 0},
    {SHIP(shot_count[4]),            0,  PLAYER_SHOT_MAX, 0},
    {SHIP(shot_count[5]),            0,  PLAYER_SHOT_MAX, 0},
    {REC(stage),                     0,  STAGE_COUNT - 1, 0},
    {REC(score),                     0,  ANY, 0},
    {REC(level),                     0,  3,   0},
    // Capped at 256 by every ship update, but items collected after the cap
    // in the same frame (at most every item, 4 each) stay until the next one.
    {REC(rank),                      0,  256 + ITEM_MAX * 4, 0},
    {REC(clear_timer),               0,  ANY, 0},
    {REC(menu_item),                 0,  3,   0},
    {REC(full_screen),               0,  1,   0},    // the title toggles 0 and 1
};

struct RealField {
    size_t offset;
    double lo, hi;
    double fix;
};

// Positions: the entry flight starts at x = -64 and the fly-out ends just past
// 660; moving keeps the ship inside the screen. The size, hit box and speed
// are never written after the defaults. The centre is checked with the
// position, below.
constexpr RealField RealFields[] = {
    // field               lo     hi     fix
    {SHIP(x),              -64,   704,   0},
    {SHIP(y),              0,     416,   0},
    {SHIP(exit_speed),     0,     64,    0},
    {SHIP(hit_x),          11,    11,    11},
    {SHIP(hit_y),          22,    22,    22},
    {SHIP(hit_w),          42,    42,    42},
    {SHIP(hit_h),          14,    14,    14},
    {SHIP(speed),          (double)4.6f, (double)4.6f, (double)4.6f},
    {SHIP(rotation),       0,     0,     0},
};
#undef SHIP
#undef REC

// The record is packed, so its fields are copied rather than referenced.
template <typename T>
T Get(size_t offset) {
    T v;
    std::memcpy(&v, reinterpret_cast<const char*>(&GameProgress) + offset, sizeof v);
    return v;
}
template <typename T>
void Set(size_t offset, T v) {
    std::memcpy(reinterpret_cast<char*>(&GameProgress) + offset, &v, sizeof v);
}

}  // namespace

void RepairLoadedRecord() {
    GameProgressRecord& g = GameProgress;
    PlayerRecord& p = g.player;
    // A rank past every value the game reaches was never written by it.
    if (g.rank > 256 + ITEM_MAX * 4) g.rank = 256;
    for (const IntField& f : IntFields)
        if (!InRange(Get<int32_t>(f.offset), f.lo, f.hi)) Set<int32_t>(f.offset, f.fix);
    for (const RealField& f : RealFields)
        if (!FiniteIn(Get<double>(f.offset), f.lo, f.hi)) Set<double>(f.offset, f.fix);
    if (p.width != 64 || p.height != 64) {
        p.width = 64;
        p.height = 64;
    }
    if (p.armour_type < 2 && p.armour_gauge > 7) p.armour_gauge = 0;
    // The centre is the position plus half the size, from the last update.
    if (!FiniteIn(p.cx, -64 + 32, 704 + 32) || !FiniteIn(p.cy, 0 + 32, 416 + 32)) {
        p.cx = p.x + 32;
        p.cy = p.y + 32;
    }

    if (g.new_entry != RANKING_NONE && !InRange(g.new_entry, 0, 9)) g.new_entry = RANKING_NONE;
    if (g.mission_shown != MISSION_NONE && !InRange(g.mission_shown, 0, 9)) g.mission_shown = MISSION_NONE;
    // The ranking holds scores of finished games and the stage each ended on.
    for (int i = 0; i < 10; i++) {
        if (g.high_scores[i] < 0) g.high_scores[i] = 0;
        if (!InRange(g.high_stages[i], 0, STAGE_COUNT - 1)) g.high_stages[i] = 1;
    }
    // Counters only count up (and stop at the largest int); missions are
    // complete (1) or not (0).
    for (int32_t& c : g.counters)
        if (c < 0) c = 0;
    for (int m = 0; m < 10; m++)
        if (!InRange(g.missions[m], 0, 1)) g.missions[m] = 0;
}
