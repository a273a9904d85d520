// The resource catalogue: which table entries a missing or present file fills.
#include <filesystem>
#include <unistd.h>

#include "platform/kit_fixture.h"
#include "support/test_support.h"

namespace {

// Tests run inside the temporary directory, so the relative data/ paths used by LoadResources find
// only the files the test writes. The directories exist but start empty.
class ResourcesTest : public KitTest {
protected:
    void SetUp() override {
        StartKit(false);
        // Must come after StartKit, which is what sets dir.
        ASSERT_EQ(chdir(dir.c_str()), 0);
        for (const char* d : {"data/img/common", "data/img/char", "data/img/enemy", "data/img/enemy_shot", "data/wav"})
            std::filesystem::create_directories(d);
    }
    void TearDown() override {
        // Returns to the source directory before the kit ends, so later tests do not run inside
        // this temporary directory.
        ASSERT_EQ(chdir(VORLIN_SOURCE_DIR), 0);
        KitTest::TearDown();
    }
    void Picture(const std::string& path, int w, int h) {
        // Only the size matters: the sheets are cut by dimensions, and the colour is arbitrary.
        MakePng(path, w, h, [](int, int) { return RGB(9, 9, 9); });
    }
    static void ExpectCells(const int* handles, int count, int w, int h, const char* what) {
        for (int i = 0; i < count; i++) {
            int gw = 0, gh = 0;
            // A return of 0 from GetGraphSize means the handle is a valid picture. Each cell must
            // then have the expected width and height.
            EXPECT_EQ(GetGraphSize(handles[i], &gw, &gh), 0) << what << " cell " << i;
            EXPECT_EQ(gw, w) << what;
            EXPECT_EQ(gh, h) << what;
        }
    }
};

// A catalogued entry whose file is missing becomes -1, while slots beyond an entry's cell count
// stay 0. For example, enemy 3 is a 2-cell sheet, so its index 1 is -1 and index 2 is 0. Slots 76
// to 99 are not catalogued at all. Sounds below SOUND_FILES become -1 and the rest stay 0.
TEST_F(ResourcesTest, MissingFilesLeaveInvalidHandlesAndUnlistedSlotsEmpty) {
    LoadResources();
    for (int h : ImgNumberMiddle) EXPECT_EQ(h, -1);
    EXPECT_EQ(titleBack, -1);
    EXPECT_EQ(ImgStageSelect2, -1);
    for (int h : ImgVorlin) EXPECT_EQ(h, -1);
    for (int h : PlayerShotImages) EXPECT_EQ(h, -1);
    EXPECT_EQ(EnemyImages[3][1], -1);
    EXPECT_EQ(EnemyImages[3][2], 0);     // a 2-cell sheet fills two handles only
    EXPECT_EQ(EnemyImages[75][1], -1);
    for (int s = 76; s < 100; s++)
        for (int h : EnemyImages[s]) EXPECT_EQ(h, 0) << "slot " << s;
    EXPECT_EQ(EnemyImages[100][0], -1);  // boss 1
    EXPECT_EQ(EnemyImages[104][0], -1);  // its fourth part
    EXPECT_EQ(EnemyImages[215][0], -1);  // boss 28, no parts
    EXPECT_EQ(EnemyImages[215][1], 0);
    EXPECT_EQ(EnemyImages[221][3], -1);  // boss_m4_1, 4 cells
    for (int h : EnemyShotImages[21]) EXPECT_EQ(h, -1);
    EXPECT_EQ(EnemyShotImages[48][5], -1);
    EXPECT_EQ(EnemyShotImages[48][6], 0);
    for (int i = 0; i < SOUND_MAX; i++) EXPECT_EQ(SoundHandles[i], i < SOUND_FILES ? -1 : 0) << i;
    // The colour is set even when no file loads.
    EXPECT_EQ(ColorBlack, GetColor(0, 0, 0));
}

// Cell sizes are the picture divided by the catalogued grid. 600 x 1200 as 3 x 6 gives 200 x 200,
// and only 16 of the 18 cells are kept. 72 wide in 2 gives 36, 182 high in 2 gives 68, 828 wide in
// 2 gives 414, 256 in 4 gives 64, 400 in 20 gives 20, and 120 high in 4 gives 30.
TEST_F(ResourcesTest, SheetsAreCutAsCatalogued) {
    Picture("data/img/char/ImgVorlin.png", 600, 1200);           // 16 of 3 x 6, 200 x 200
    Picture("data/img/char/ImgMyShot03.png", 72, 128);           // shot kind 3: entries 6, 7
    Picture("data/img/enemy/55.png", 300, 100);                  // 3 cells across
    Picture("data/img/enemy/boss8_1.png", 182, 136);             // 2 cells down, slot 141
    Picture("data/img/enemy/boss19.png", 828, 341);              // 2 cells across, slot 190
    Picture("data/img/enemy/boss25_5.png", 10, 10);              // last part of boss 25, slot 212
    Picture("data/img/enemy/boss_m4_1.png", 256, 32);            // slot 221
    Picture("data/img/enemy_shot/21.png", 400, 220);             // 20 cells of 20 x 220
    Picture("data/img/common/titleLevel.png", 640, 120);         // 4 cells down
    MakeWav("data/wav/12.wav", 100);
    LoadResources();
    ExpectCells(ImgVorlin, 16, 200, 200, "ImgVorlin");
    ExpectCells(PlayerShotImages + 6, 2, 36, 128, "ImgMyShot03");
    // Entry 5 has no file here, so it stays -1 while its neighbours 6 and 7 load.
    EXPECT_EQ(PlayerShotImages[5], -1);
    ExpectCells(EnemyImages[55], 3, 100, 100, "enemy 55");
    ExpectCells(EnemyImages[141], 2, 182, 68, "boss8_1");
    ExpectCells(EnemyImages[190], 2, 414, 341, "boss19");
    ExpectCells(EnemyImages[212], 1, 10, 10, "boss25_5");
    ExpectCells(EnemyImages[221], 4, 64, 32, "boss_m4_1");
    ExpectCells(EnemyShotImages[21], 20, 20, 220, "enemy shot 21");
    ExpectCells(titleLevel, 4, 640, 30, "titleLevel");
    EXPECT_GT(SoundHandles[12], 0);
    EXPECT_EQ(SoundHandles[11], -1);

    // A second load (after a screen-mode change) gives working handles again.
    int old = ImgVorlin[0];
    LoadResources();
    // A reload issues new handle values rather than reusing the old ones.
    EXPECT_NE(ImgVorlin[0], old);
    ExpectCells(ImgVorlin, 16, 200, 200, "ImgVorlin reloaded");
}

}  // namespace
