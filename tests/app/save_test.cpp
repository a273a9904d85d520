#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "app/game.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir();
        path = dir + "/savedata.sav";
        SaveFilePath = path.c_str();
        SaveDisabled = false;
        std::memset(&GameProgress, 0, sizeof GameProgress);
        ClearDebugLog();
    }
    void TearDown() override { SaveFilePath = "savedata.sav"; }
    std::string dir, path;
};

TEST_F(SaveFile, FreshStartCreatesDefaultRecord) {
    LoadGame();
    std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 3072u);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(Int32At(bytes, 300 + 4 * i), 10000 - 1000 * i);
        EXPECT_EQ(Int32At(bytes, 344 + 4 * i), 1);
    }
    EXPECT_EQ(Int32At(bytes, 0), 1);        // enabled
    EXPECT_EQ(Int32At(bytes, 8), 255);      // reserved ints written as 255
    EXPECT_EQ(Int32At(bytes, 20), 255);
    EXPECT_EQ(Int32At(bytes, 80), 64);      // ship size
    double speed, cx, hit_w;
    std::memcpy(&speed, bytes.data() + 136, 8);
    std::memcpy(&cx, bytes.data() + 48, 8);
    std::memcpy(&hit_w, bytes.data() + 104, 8);
    EXPECT_EQ(speed, 4.599999904632568);
    EXPECT_EQ(cx, 32.0);
    EXPECT_EQ(hit_w, 42.0);
    EXPECT_EQ(Int32At(bytes, 384), 0);      // level
    EXPECT_EQ(Int32At(bytes, 1016), 0);     // windowed
}

TEST_F(SaveFile, SaveAndLoadRoundTripByteForByte) {
    SetDefaults();
    GameProgress.counters[COUNT_GAMES] = 7;
    GameProgress.missions[4] = 1;
    GameProgress.full_screen = 1;
    GameProgress.high_scores[3] = 123456;
    SaveGame();
    GameProgressRecord saved = GameProgress;
    std::memset(&GameProgress, 0, sizeof GameProgress);
    LoadGame();
    EXPECT_EQ(std::memcmp(&saved, &GameProgress, sizeof saved), 0);
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

TEST_F(SaveFile, ValidRecordIsNeverChangedByRepair) {
    SetDefaults();
    NewGame();
    GameProgress.level = 3;
    GameProgress.rank = 256;
    GameProgress.new_entry = 9;
    GameProgress.player.armour_frame = 3;
    GameProgress.player.armour_type = 2;
    GameProgressRecord before = GameProgress;
    RepairLoadedRecord();
    EXPECT_EQ(std::memcmp(&before, &GameProgress, sizeof before), 0);
}

TEST_F(SaveFile, DamagedValuesAreRepairedAfterLoading) {
    SetDefaults();
    GameProgressRecord& g = GameProgress;
    g.level = 77;
    g.menu_item = -5;
    g.rank = 1 << 30;
    g.stage = 999;
    g.new_entry = 42;
    g.mission_shown = -1;
    g.high_stages[2] = -3;
    g.player.width = 0;
    g.player.speed = NAN;
    g.player.hit_w = 1e300;
    g.player.armour_frame = 99999;
    g.player.x = INFINITY;
    SaveGame();
    std::memset(&GameProgress, 0, sizeof GameProgress);
    LoadGame();
    EXPECT_EQ(g.level, 0);
    EXPECT_EQ(g.menu_item, 0);
    EXPECT_EQ(g.rank, 256);
    EXPECT_EQ(g.stage, 0);
    EXPECT_EQ(g.new_entry, 9999);
    EXPECT_EQ(g.mission_shown, 9999);
    EXPECT_EQ(g.high_stages[2], 1);
    EXPECT_EQ(g.player.width, 64);
    EXPECT_EQ(g.player.speed, (double)4.6f);
    EXPECT_EQ(g.player.hit_w, 42.0);
    EXPECT_EQ(g.player.armour_frame, 0);
    EXPECT_EQ(g.player.x, 0.0);
}

TEST_F(SaveFile, ShortFileLoadsWhatItHolds) {
    std::string bytes(400, '\0');
    int32_t score = 4321;
    std::memcpy(&bytes[296], &score, 4);
    WriteFile(path, bytes);
    LoadGame();
    EXPECT_EQ(GameProgress.score, 4321);
    EXPECT_EQ(GameProgress.counters[0], 0);
    EXPECT_EQ(ReadFile(path).size(), 400u);  // loading never rewrites an existing save
}

TEST_F(SaveFile, UnreadableSaveIsLeftAloneAndDefaultsUsed) {
    // A directory in place of the file opens but cannot be read.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    LoadGame();
    EXPECT_EQ(GameProgress.high_scores[0], 10000);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(SaveFile, UnwritableSaveReportsAndPlayGoesOn) {
    std::string bad = dir + "/missing-folder/savedata.sav";
    SaveFilePath = bad.c_str();
    SetDefaults();
    GameProgress.score = 55;
    SaveGame();
    EXPECT_EQ(GameProgress.score, 55);
    const auto& log = DebugLogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("セーブファイルが作成できませんでした"), std::string::npos);
}

TEST_F(SaveFile, PracticeRunsNeverWrite) {
    SaveDisabled = true;
    LoadGame();
    SaveGame();
    EXPECT_FALSE(FileExists(path));
    SaveDisabled = false;
}

}  // namespace
