// Every picture and sound effect loaded at start-up, and the colour black.
#include <cstdio>
#include <iterator>

#include "platform/platform.h"

// Loads every picture into the global handles declared here, then the sound effects and their
// volumes, and prefetches pictures before they are needed. Each table row pairs a file with the
// handle it fills and a Cut. LoadPicture turns a Cut into one LoadGraph call or one LoadDivGraph
// call that fills consecutive handles. Enemy, boss and enemy-shot files are named by number and
// looked up in sparse sheet tables, so only sheets need rows. LoadResources must run before any
// handle is drawn, while the prefetch functions take no handles and fill none.
int ImgNumberMiddle[10], ImgNumberSmall[10];
int titleBack, titleFront, titleCursor, titleScreen[2], titleLevel[4];
int vorlinkun, mainFrame, ImgStageNumber[28], ImgPowerGauge[3];
int ImgGameOver, ImgGameOver2, ImgCredit, missionClear[10];
int ImgStageClear, ImgAllClear, ImgStageSelectBack, ImgStageSelectArrow;
int ImgStageSelect, ImgStageSelect2, ImgBomb00[16], ImgItem[10];
int ImgChar0, ImgChar0Bomb[16], ImgArm[4], PlayerShotImages[18], ImgVorlin[16];
// A single picture fills only element 0 of its slot, and a sheet fills its first `all` elements.
// The mid-boss table writes slot 221, so ENEMY_IMAGE_SLOTS must exceed 221.
int EnemyImages[ENEMY_IMAGE_SLOTS][10];
// The widest enemy shot sheets cut exactly 20 cells, filling a whole slot.
int EnemyShotImages[ENEMY_SHOT_IMAGE_SLOTS][20];
// Stays 0 until LoadResources sets it from GetColor(0, 0, 0).
unsigned int ColorBlack;

namespace {

// How a file is cut: all == 0 is a single picture, otherwise a sheet of
// `all` cells of w x h, xnum across and ynum down.
struct Cut {
    // `all` may be fewer than xnum * ynum, as in ImgVorlin's 3 x 6 sheet cut into 16, and the
    // receiving handle array needs at least `all` entries.
    int all, xnum, ynum, w, h;
};
// With all == 0, LoadPicture takes the single-picture path and ignores the other fields; CutOf and
// BossCut return this when no row matches.
constexpr Cut SINGLE = {0, 0, 0, 0, 0};

struct PictureRow {
    const char* file;
    // Points at the first handle to fill, which may lie inside a larger array: each player shot
    // row fills two entries of PlayerShotImages from its own offset.
    int* handles;
    Cut cut;
};

// A single picture writes only handles[0]; a sheet writes cut.all consecutive handles starting
// there.
void LoadPicture(const char* path, const Cut& cut, int* handles) {
    if (cut.all == 0) handles[0] = LoadGraph(path);
    else LoadDivGraph(path, cut.all, cut.xnum, cut.ynum, cut.w, cut.h, handles);
}

void LoadRows(const char* dir, const PictureRow* rows, int count) {
    char path[128];
    for (int i = 0; i < count; i++) {
        // snprintf cuts a joined path longer than 127 characters instead of writing past the
        // buffer.
        std::snprintf(path, sizeof path, "%s%s", dir, rows[i].file);
        LoadPicture(path, rows[i].cut, rows[i].handles);
    }
}

// data/img/common/, down to the stage selection pictures.
const PictureRow COMMON_PICTURES[] = {
    {"ImgNumberMiddle.png",     ImgNumberMiddle,      {10, 10,  1,  20,  20}},  //  0
    {"ImgNumberSmall.png",      ImgNumberSmall,       {10, 10,  1,  12,  12}},  //  1
    {"titleBack.png",           &titleBack,           SINGLE               },  //  2
    {"titleFront.png",          &titleFront,          SINGLE               },  //  3
    {"titleCursor.png",         &titleCursor,         SINGLE               },  //  4
    {"titleScreen.png",         titleScreen,          { 2,  1,  2, 640,  30}},  //  5
    {"titleLevel.png",          titleLevel,           { 4,  1,  4, 640,  30}},  //  6
    {"vorlinkun.png",           &vorlinkun,           SINGLE               },  //  7
    {"mainFrame.png",           &mainFrame,           SINGLE               },  //  8
    {"ImgStageNumber.png",      ImgStageNumber,       {28,  1, 28,  34,  24}},  //  9
    {"ImgPowerGauge.png",       ImgPowerGauge,        { 3,  1,  3,  26,   3}},  // 10
    {"ImgGameOver.png",         &ImgGameOver,         SINGLE               },  // 11
    {"ImgGameOver2.png",        &ImgGameOver2,        SINGLE               },  // 12
    {"ImgCredit.png",           &ImgCredit,           SINGLE               },  // 13
    {"missionClear.png",        missionClear,         {10,  1, 10, 640,  30}},  // 14
    {"ImgStageClear.png",       &ImgStageClear,       SINGLE               },  // 15
    {"ImgAllClear.png",         &ImgAllClear,         SINGLE               },  // 16
    {"ImgStageSelectBack.png",  &ImgStageSelectBack,  SINGLE               },  // 17
    {"ImgStageSelectArrow.png", &ImgStageSelectArrow, SINGLE               },  // 18
    {"ImgStageSelect.png",      &ImgStageSelect,      SINGLE               },  // 19
    {"ImgStageSelect2.png",     &ImgStageSelect2,     SINGLE               },  // 20
};

// data/img/char/: the ship, its bomb, the armour and the shots.
const PictureRow CHAR_PICTURES[] = {
    {"0.png",              &ImgChar0,             SINGLE              },  //  0 ship
    {"0bomb.png",          ImgChar0Bomb,          {16, 16, 1,  64,  64}},  //  1 ship bombing
    {"arm.png",            ImgArm,                { 4,  2, 2,  96,  64}},  //  2 armour
    {"ImgMyShot00.png",    PlayerShotImages + 0,  { 2,  2, 1,  32,  32}},  //  3 shot kind 0
    {"ImgMyShot01.png",    PlayerShotImages + 2,  { 2,  2, 1,  91,  22}},  //  4 shot kind 1
    {"ImgMyShot02.png",    PlayerShotImages + 4,  { 2,  2, 1,  28,  52}},  //  5 shot kind 2
    {"ImgMyShot03.png",    PlayerShotImages + 6,  { 2,  2, 1,  36, 128}},  //  6 shot kind 3
    {"ImgMyShot04.png",    PlayerShotImages + 8,  { 2,  2, 1,  48, 128}},  //  7 shot kind 4
    {"ImgMyMissile00.png", PlayerShotImages + 10, { 2,  2, 1,  20,  20}},  //  8 missile kind 5
    {"ImgMyMissile01.png", PlayerShotImages + 12, { 2,  2, 1,  20,  20}},  //  9 missile kind 6
    {"ImgMyMissile02.png", PlayerShotImages + 14, { 2,  2, 1,  20,  20}},  // 10 missile kind 7
    {"ImgMyMissile03.png", PlayerShotImages + 16, { 2,  2, 1,  20,  20}},  // 11 missile kind 8
};

// Loaded after the enemy shots.
const PictureRow LATE_PICTURES[] = {
    {"common/ImgBomb00.png", ImgBomb00, {16, 16, 1,  96,  96}},  // 0 bomb blast
    {"char/ImgVorlin.png",   ImgVorlin, {16,  3, 6, 200, 200}},  // 1 the sheet has room for 18
    {"common/ImgItem.png",   ImgItem,   {10, 10, 1,  32,  32}},  // 2 items
};

// Enemy pictures 0..75 that are sheets; every other one is single.
struct SheetRow {
    // Both the number in the file name n.png and the index into EnemyImages.
    int slot;
    Cut cut;
};
// Example: slot 12 cuts 12.png into 4 cells of 64 x 64 across, filling EnemyImages[12][0..3]; slot
// 13 has no row, so 13.png loads whole into EnemyImages[13][0].
constexpr SheetRow ENEMY_SHEETS[] = {
    { 3, {2, 2, 1,  67,  15}}, { 8, {2, 2, 1,  94,  71}}, {12, {4, 4, 1,  64,  64}},
    {29, {2, 2, 1,  64,  64}}, {30, {2, 2, 1,  64,  64}}, {31, {2, 2, 1,  64,  64}},
    {32, {2, 2, 1,  64,  64}}, {33, {2, 2, 1,  64,  64}}, {34, {2, 2, 1,  64,  64}},
    {35, {2, 2, 1,  50,  30}}, {36, {2, 2, 1,  46,  33}}, {38, {2, 2, 1,  46,  33}},
    {40, {2, 2, 1,  46,  33}}, {43, {2, 2, 1,  70,  44}}, {44, {2, 2, 1,  70,  44}},
    {45, {2, 2, 1,  70,  44}}, {47, {2, 2, 1,  58,  63}}, {48, {2, 2, 1,  58,  63}},
    {49, {2, 2, 1,  58,  63}}, {50, {2, 2, 1,  64,  64}}, {55, {3, 3, 1, 100, 100}},
    {66, {2, 2, 1,  64,  64}}, {67, {2, 2, 1,  64,  64}}, {68, {2, 2, 1,  64,  64}},
    {69, {2, 2, 1,  64,  64}}, {70, {2, 2, 1,  64,  64}}, {71, {2, 2, 1,  64,  64}},
    {72, {2, 2, 1,  70,  44}}, {73, {2, 2, 1,  70,  44}}, {74, {2, 2, 1,  70,  44}},
    {75, {2, 2, 1,  64,  64}},
};
// Files 0.png to 75.png fill slots 0 to 75; the higher slots come from the mid-boss and boss
// tables.
constexpr int ENEMY_PICTURES = 76;

// The mid-bosses, slots 216..221.
struct NamedSlotRow {
    const char* file;
    int slot;
    Cut cut;
};
// Loaded by the file name in each row; boss_m4_1.png fills four handles of slot 221.
constexpr NamedSlotRow MID_BOSS_PICTURES[] = {
    {"boss_m0.png",   216, SINGLE              },  // 0
    {"boss_m1.png",   217, SINGLE              },  // 1
    {"boss_m2.png",   218, SINGLE              },  // 2
    {"boss_m3.png",   219, SINGLE              },  // 3
    {"boss_m4.png",   220, {2, 2, 1, 109, 127}},  // 4
    {"boss_m4_1.png", 221, {4, 4, 1,  64,  32}},  // 4, its parts
};

// Each boss: its body picture in the first slot, then its part pictures.
struct BossPictureRow {
    // Number of boss<b>_<p>.png part files, with p running from 1 to parts; 0 means the body
    // alone.
    int parts;
    // The body goes here, and part p goes to first_slot + p.
    int first_slot;
};
// Indexed by boss number minus one. Example: boss 4 is {7, 112}, so boss4.png fills slot 112 and
// boss4_1 to boss4_7 fill 113 to 119, and boss 5 starts at 120. The ranges run into each other
// without overlapping, up to slot 215.
constexpr BossPictureRow BOSS_PICTURES[28] = {
    {4, 100}, {3, 105}, {2, 109}, {7, 112}, {7, 120}, {5, 128}, {5, 134},  // bosses  1..7
    {9, 140}, {3, 150}, {2, 154}, {2, 157}, {1, 160}, {4, 162}, {4, 167},  // bosses  8..14
    {2, 172}, {2, 175}, {3, 178}, {7, 182}, {1, 190}, {1, 192}, {1, 194},  // bosses 15..21
    {4, 196}, {3, 201}, {1, 205}, {5, 207}, {0, 213}, {0, 214}, {0, 215},  // bosses 22..28
};
// Boss pictures that are sheets: boss number, part number (0 = body), cut.
struct BossSheetRow {
    // Boss number from 1 to 28; BossCut needs both boss and part to match.
    int boss, part;
    Cut cut;
};
// Example: boss 19 is {1, 190} in BOSS_PICTURES, so boss19.png is cut into 2 cells of 414 x 341 in
// EnemyImages[190][0..1]; boss 8, part 1 fills EnemyImages[141][0..1].
constexpr BossSheetRow BOSS_SHEETS[] = {
    { 8, 1, {2, 1, 2, 182,  68}},  // boss8_1.png
    {19, 0, {2, 2, 1, 414, 341}},  // boss19.png
    {20, 0, {2, 2, 1, 414, 341}},  // boss20.png
    {21, 0, {2, 2, 1, 414, 341}},  // boss21.png
};

// Example: shot 21 is cut into 20 cells of 20 x 220 across, filling all of EnemyShotImages[21]. A
// row whose slot is ENEMY_SHOT_IMAGE_SLOTS or higher is never looked up.
constexpr SheetRow ENEMY_SHOT_SHEETS[] = {
    { 0, { 2,  2, 1, 16,  16}}, { 2, { 4,  4, 1, 20,  20}}, {11, { 4,  4, 1, 48,  48}},
    {17, {10, 10, 1, 64,  64}}, {18, {10, 10, 1, 64,  64}}, {21, {20, 20, 1, 20, 220}},
    {24, {20, 20, 1, 16,   8}}, {25, {20, 20, 1, 16,   8}}, {28, {20, 20, 1, 32,  32}},
    {29, {20, 20, 1, 32,  32}}, {30, {20, 20, 1, 32,  32}}, {41, { 4,  4, 1, 24,  24}},
    {46, {10, 10, 1, 32,  32}}, {48, { 6,  6, 1, 16,  16}},
};

// N is taken from the array. The first matching row wins, and SINGLE is returned when none
// matches.
template <int N>
Cut CutOf(const SheetRow (&sheets)[N], int slot) {
    for (const SheetRow& row : sheets)
        if (row.slot == slot) return row.cut;
    return SINGLE;
}

Cut BossCut(int boss, int part) {
    for (const BossSheetRow& row : BOSS_SHEETS)
        if (row.boss == boss && row.part == part) return row.cut;
    return SINGLE;
}

// Builds the same paths as LoadRows but only prefetches, ignoring each row's handles and cut.
void PrefetchRows(const char* dir, const PictureRow* rows, int count) {
    char path[128];
    for (int i = 0; i < count; i++) {
        std::snprintf(path, sizeof path, "%s%s", dir, rows[i].file);
        PrefetchGraph(path);
    }
}

}  // namespace

// The title's pictures: the first frame after loading shows them.
void PrefetchTitlePictures() {
    // Repeats the file names of COMMON_PICTURES rows 2 to 6, so a renamed title file must be
    // changed in both places.
    for (const char* file : {"titleBack.png", "titleFront.png", "titleCursor.png", "titleScreen.png", "titleLevel.png"}) {
        char path[128];
        std::snprintf(path, sizeof path, "data/img/common/%s", file);
        PrefetchGraph(path);
    }
}

// What every stage shows: the frame and numbers of the head-up display, the
// ship, its shots, its bomb and the items.
void PrefetchPlayPictures() {
    // Picked by index: the middle and small numbers, mainFrame, the stage numbers and the power
    // gauge. Reordering COMMON_PICTURES changes what is prefetched. Being static, the copies are
    // made on the first call only.
    static const PictureRow HUD[] = {COMMON_PICTURES[0], COMMON_PICTURES[1], COMMON_PICTURES[8],
                                     COMMON_PICTURES[9], COMMON_PICTURES[10]};
    PrefetchRows("data/img/common/", HUD, std::size(HUD));
    PrefetchRows("data/img/char/", CHAR_PICTURES, std::size(CHAR_PICTURES));
    // These rows carry their own subdirectory, so the directory is data/img/.
    PrefetchRows("data/img/", LATE_PICTURES, std::size(LATE_PICTURES));
}

// A boss's body and part pictures, asked for when its warning starts so that
// they are decoded by the time the boss appears.
void PrefetchBossPictures(int boss) {
    // Keeps the BOSS_PICTURES index boss - 1 within the 28 rows.
    if (boss < 1 || boss > 28) return;
    char path[128];
    std::snprintf(path, sizeof path, "data/img/enemy/boss%d.png", boss);
    PrefetchGraph(path);
    // Uses the same naming as LoadResources; bosses 26 to 28 have no parts, so only their body is
    // prefetched.
    for (int p = 1; p <= BOSS_PICTURES[boss - 1].parts; p++) {
        std::snprintf(path, sizeof path, "data/img/enemy/boss%d_%d.png", boss, p);
        PrefetchGraph(path);
    }
}

void LoadResources() {
    char path[128];
    LoadRows("data/img/common/", COMMON_PICTURES, std::size(COMMON_PICTURES));
    LoadRows("data/img/char/", CHAR_PICTURES, std::size(CHAR_PICTURES));

    // Each n.png is cut as ENEMY_SHEETS says, or loaded whole.
    for (int n = 0; n < ENEMY_PICTURES; n++) {
        std::snprintf(path, sizeof path, "data/img/enemy/%d.png", n);
        LoadPicture(path, CutOf(ENEMY_SHEETS, n), EnemyImages[n]);
    }
    for (const NamedSlotRow& row : MID_BOSS_PICTURES) {
        std::snprintf(path, sizeof path, "data/img/enemy/%s", row.file);
        LoadPicture(path, row.cut, EnemyImages[row.slot]);
    }
    // Each boss loads its body, then its parts in order, into the consecutive slots from
    // first_slot.
    for (int b = 1; b <= 28; b++) {
        const BossPictureRow& row = BOSS_PICTURES[b - 1];
        std::snprintf(path, sizeof path, "data/img/enemy/boss%d.png", b);
        LoadPicture(path, BossCut(b, 0), EnemyImages[row.first_slot]);
        for (int p = 1; p <= row.parts; p++) {
            std::snprintf(path, sizeof path, "data/img/enemy/boss%d_%d.png", b, p);
            LoadPicture(path, BossCut(b, p), EnemyImages[row.first_slot + p]);
        }
    }
    for (int k = 0; k < ENEMY_SHOT_IMAGE_SLOTS; k++) {
        std::snprintf(path, sizeof path, "data/img/enemy_shot/%d.png", k);
        LoadPicture(path, CutOf(ENEMY_SHOT_SHEETS, k), EnemyShotImages[k]);
    }
    LoadRows("data/img/", LATE_PICTURES, std::size(LATE_PICTURES));

    // Every effect first gets SE_VOLUME; the overrides that follow must come after this loop, or
    // it would reset them. A SOUND_VOLUMES entry takes effect only for a sound number below
    // SOUND_FILES.
    for (int i = 0; i < SOUND_FILES; i++) {
        std::snprintf(path, sizeof path, "data/wav/%d.wav", i);
        SoundHandles[i] = LoadSoundMem(path, 3);
        ChangeVolumeSoundMem(SE_VOLUME, SoundHandles[i]);
    }
    for (const VolumeRow& row : SOUND_VOLUMES) ChangeVolumeSoundMem(row.volume, SoundHandles[row.sound]);

    ColorBlack = GetColor(0, 0, 0);
    PrefetchTitlePictures();
}
