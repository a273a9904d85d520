// Stage start, the tile-set choice, and the two stage files: the map grid and
// the events timetable.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

StageMapRecord StageMap;
StageEventRecord StageEvent[EVENT_MAX];
int32_t event_frame;

namespace {

// Degrees of the events file to radians, with the game's value of pi.
constexpr double DEGREES = PI / 180;
// Decimal fields are clamped to this magnitude: nothing in a stage needs more,
// and positions derived from them stay convertible to whole pixels.
constexpr double DECIMAL_LIMIT = 1e9;
// A field ends after this many characters even without ',' or LF.
constexpr int EVENT_FIELD_MAX = 64;
constexpr int EVENT_FIELDS = 9;

// Whether the tile sheet and background of an earlier stage are loaded (their
// handles are then released before the next stage's are loaded).
bool stage_pictures_loaded = false;

// Bytes from memory or from an open stage file, with one byte of look-ahead.
// A file is read a block at a time into `block`.
struct ByteSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
    int file;   // kit file handle; 0 reads from `data`
    int ahead;  // the looked-ahead byte, -2 when none
    uint8_t block[4096];
};

ByteSource MemorySource(const uint8_t* data, size_t size) { return {data, size, 0, 0, -2, {}}; }
ByteSource FileSource(int file) { return {nullptr, 0, 0, file, -2, {}}; }

// The next byte, or -1 at the end.
int NextByte(ByteSource& s) {
    if (s.ahead != -2) {
        const int c = s.ahead;
        s.ahead = -2;
        return c;
    }
    if (s.file != 0 && s.pos >= s.size) {
        const int n = FileRead_read(s.block, sizeof s.block, s.file);
        if (n <= 0) return -1;
        s.data = s.block;
        s.size = static_cast<size_t>(n);
        s.pos = 0;
    }
    if (s.data == nullptr || s.pos >= s.size) return -1;
    return s.data[s.pos++];
}

int PeekByte(ByteSource& s) {
    if (s.ahead == -2) s.ahead = NextByte(s);
    return s.ahead;
}

bool IsShiftJisLead(int c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Map lines end at CR LF. A line longer than 1023 bytes goes on in the next
// row. The byte after a Shift-JIS lead byte is always its second half, even
// when the lead byte ended the previous row, so it never starts a CR LF.
int ReadMapRows(ByteSource& s) {
    int r = 0;
    bool second_half = false;
    while (r < MAP_ROWS && PeekByte(s) != -1) {
        uint8_t* row = StageMap.cells[r];
        int n = 0;
        while (n < MAP_COLS - 1) {
            const int c = NextByte(s);
            if (c < 0) break;
            if (second_half) {
                second_half = false;
            } else if (c == '\r' && PeekByte(s) == '\n') {
                NextByte(s);
                break;
            } else if (IsShiftJisLead(c)) {
                second_half = true;
            }
            row[n++] = static_cast<uint8_t>(c);
        }
        row[n] = 0;  // cells after the terminator keep what they held
        r++;
    }
    return r;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whole numbers as the C library's lenient conversion reads them (white space,
// sign, digits, stop at anything else, 0 without digits), saturated to int32.
int32_t ParseInteger(const char* s, int len) {
    int i = 0;
    while (i < len && IsSpace(s[i])) i++;
    bool negative = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int64_t v = 0;
    for (; i < len && IsDigit(s[i]); i++) {
        v = v * 10 + (s[i] - '0');
        if (v > 2147483648LL) v = 2147483648LL;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(v);
}

// Decimals likewise: sign, digits with a decimal point, an exponent that has
// digits. Text like "inf" or "nan" is no number (0); results beyond
// DECIMAL_LIMIT, or that overflow, are clamped to it.
double ParseDecimal(const char* s, int len) {
    int i = 0;
    while (i < len && IsSpace(s[i])) i++;
    bool negative = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const int start = i;
    int digits = 0;
    for (; i < len && IsDigit(s[i]); i++) digits++;
    if (i < len && s[i] == '.') {
        for (i++; i < len && IsDigit(s[i]); i++) digits++;
    }
    if (digits == 0) return 0.0;
    bool exponent_negative = false;
    if (i < len && (s[i] == 'e' || s[i] == 'E')) {
        int j = i + 1;
        bool minus = false;
        if (j < len && (s[j] == '+' || s[j] == '-')) minus = s[j++] == '-';
        if (j < len && IsDigit(s[j])) {
            while (j < len && IsDigit(s[j])) j++;
            i = j;
            exponent_negative = minus;
        }
    }
    double v = 0.0;
    const auto result = std::from_chars(s + start, s + i, v);
    if (result.ec == std::errc::result_out_of_range) {
        // At most 64 characters: only a negative exponent can underflow.
        v = exponent_negative ? 0.0 : DECIMAL_LIMIT;
    } else if (result.ec != std::errc()) {
        v = 0.0;
    }
    if (!(v <= DECIMAL_LIMIT)) v = DECIMAL_LIMIT;
    return negative ? -v : v;
}

void StoreEventField(StageEventRecord& e, int field, const char* s, int len) {
    switch (field) {
    case 0: e.frame = ParseInteger(s, len); break;
    case 1: e.type = ParseInteger(s, len); break;
    case 2: e.x = ParseDecimal(s, len); break;
    case 3: e.y = ParseDecimal(s, len); break;
    case 4: e.angle = ParseDecimal(s, len) * DEGREES; break;
    case 5: e.angle2 = ParseDecimal(s, len) * DEGREES; break;
    case 6: e.item = ParseInteger(s, len); break;
    case 7: e.speed = ParseDecimal(s, len) / 10; break;
    case 8: e.code = ParseInteger(s, len); break;
    default: break;
    }
}

// Fields end at ',' or LF (a CR before the LF stays in the field and does no
// harm), or after 64 characters. A '/' discards the field read so far and the
// rest of its line. Nine fields make a record; a record cut short by the end
// of the file stays inactive. Events beyond the table are ignored.
int ParseEvents(ByteSource& s) {
    char field[EVENT_FIELD_MAX + 1];
    int len = 0;
    int f = 0;
    int e = 0;
    while (e < EVENT_MAX) {
        int c = NextByte(s);
        if (c == '/') {
            do c = NextByte(s);
            while (c != '\n' && c != -1);
            if (c == -1) break;
            len = 0;
            continue;
        }
        if (c == -1) break;
        if (c != ',' && c != '\n') {
            field[len++] = static_cast<char>(c);
            if (len < EVENT_FIELD_MAX) continue;
        }
        field[len] = 0;
        StoreEventField(StageEvent[e], f, field, len);
        if (f == EVENT_FIELDS - 1) {
            StageEvent[e].active = 1;
            e++;
            f = 0;
        } else {
            f++;
        }
        len = 0;
    }
    return e;
}

// The previous stage's tile and background handles are deleted only after the
// new ones are loaded, so a picture both stages use keeps its texture.
void ReleaseStagePictures(const int32_t (&tiles)[TILE_COUNT], int32_t background) {
    for (int32_t tile : tiles)
        if (tile >= 0) DeleteGraph(tile);
    if (background >= 0) DeleteGraph(background);
}

}  // namespace

int TileSetForStage(int stage) {
    switch (stage) {
    case 1: case 2: case 6: case 7: case 8: case 9: case 12: return 1;
    case 3: case 4: case 5: return 2;
    default: break;
    }
    if (stage >= 21) return 3;
    if (stage >= 15) return 4;
    return 0;
}

int ReadMapFromBytes(const uint8_t* data, size_t size) {
    ByteSource s = MemorySource(data, size);
    return ReadMapRows(s);
}

void ClearStageEvents() { std::memset(StageEvent, 0, sizeof StageEvent); }

int ParseEventsFromBytes(const uint8_t* data, size_t size) {
    ClearStageEvents();
    ByteSource s = MemorySource(data, size);
    return ParseEvents(s);
}

// The pictures a stage start will load and show, decoded ahead on worker
// threads while the title or the stage map is up.
void PrefetchStage(int stage) {
    char path[64];
    const int t = TileSetForStage(stage);
    std::snprintf(path, sizeof path, "data/img/map/%d.png", t);
    PrefetchGraph(path);
    std::snprintf(path, sizeof path, "data/img/map/bg%d.png", t);
    PrefetchGraph(path);
    PrefetchPlayPictures();
}

void LoadStage(int stage) {
    const int t = TileSetForStage(stage);
    char path[64];

    int32_t old_tiles[TILE_COUNT];
    int32_t old_background = -1;
    for (int k = 0; k < TILE_COUNT; k++) old_tiles[k] = stage_pictures_loaded ? StageMap.tiles[k] : -1;
    if (stage_pictures_loaded) old_background = StageMap.background;
    std::snprintf(path, sizeof path, "data/img/map/%d.png", t);
    for (int32_t& tile : StageMap.tiles) tile = -1;
    LoadDivGraph(path, TILE_COUNT, TILE_COUNT, 1, TILE_SIZE, TILE_SIZE, StageMap.tiles);
    std::snprintf(path, sizeof path, "data/img/map/bg%d.png", t);
    StageMap.background = LoadGraph(path);
    ReleaseStagePictures(old_tiles, old_background);
    stage_pictures_loaded = true;

    ScrollState.bg_x = 0;
    ScrollState.bg_y = 0;
    StageMap.wrap_width = (t == 0 || t == 4) ? 1280 : 640;

    std::snprintf(path, sizeof path, "data/map/%d_map.dat", stage);
    int file = FileRead_open(path);
    if (file == 0) {
        printfDx("map read error\n");
    } else {
        ByteSource s = FileSource(file);
        ReadMapRows(s);
        FileRead_close(file);
    }

    ClearStageEvents();
    std::snprintf(path, sizeof path, "data/map/%d_events.dat", stage);
    file = FileRead_open(path);
    if (file == 0) {
        printfDx("events read error\n");
    } else {
        ByteSource s = FileSource(file);
        ParseEvents(s);
        FileRead_close(file);
    }
}

void StartStage() {
    Player.x = -64;
    Player.y = 208;
    Player.hit = 0;
    Player.state = 0;
    Player.entry_timer = 60;
    Player.hidden = 0;
    Player.invincible_timer = 180;
    for (int k = 0; k < 6; k++) Player.shot_count[k] = 0;

    ClearPlayerPools();
    ClearEnemies();
    ClearBossEntry();
    ClearEnemyShots();
    ClearEffects();

    ScrollStateRecord& s = ScrollState;
    s.fine_y = 0;
    s.fine_x = 0;
    s.col = 0;
    s.speed = 1.0;
    s.row = 0;
    s.target_speed = 1.0;
    s.active = true;
    s.stopping = false;
    s.direction = 0;

    LoadStage(GameProgress.stage);
    event_frame = 0;
}
