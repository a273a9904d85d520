/*
 * Tests LoadGame, SaveGame and RepairLoadedRecord against a real file in a fresh temporary folder,
 * which SetUp assigns to the global SaveFilePath. The record is 3072 bytes, and tests read fields
 * back by byte offset with Int32At or memcpy, so they check the layout on disk as well as the
 * values in memory. Repair must keep every value the game can write and pull damaged ones back to
 * defaults. Write failures are counted through lines in the debug log, and the permission tests
 * fork a child that drops to uid 65534, because root ignores file modes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <climits>
#include <functional>
#include <utility>
#include <vector>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = MakeTempDir();
        path = dir + "/savedata.sav";
        // SaveFilePath points into `path`, so it is valid only while this fixture lives; TearDown
        // puts back a literal before `path` is destroyed.
        SaveFilePath = path.c_str();
        SaveDisabled = false;
        // Zeroing the record and clearing the log mean that any defaults or log lines seen
        // afterwards come from the test's own calls.
        std::memset(&GameProgress, 0, sizeof GameProgress);
        ClearDebugLog();
    }
    void TearDown() override { SaveFilePath = "savedata.sav"; }
    std::string dir, path;
};

TEST_F(SaveFile, FreshStartCreatesDefaultRecord) {
    // With no file present, LoadGame writes a default record to disk.
    LoadGame();
    std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 3072u);
    // Ten int32 slots from byte 300 count down 10000, 9000 … 1000, and the ten slots from byte 344
    // all hold 1.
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
    // The speed is stored as a double equal to the float 4.6 widened, which is why it reads
    // 4.599999904632568 rather than 4.6.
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
    // memcmp checks every byte of the record, not only the fields set above, and afterwards no
    // .tmp file may be left beside the save.
    EXPECT_EQ(std::memcmp(&saved, &GameProgress, sizeof saved), 0);
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

TEST_F(SaveFile, ValidRecordIsNeverChangedByRepair) {
    SetDefaults();
    NewGame();
    // Every value set here lies inside what repair accepts, so the record must come through it
    // byte for byte.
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
    // g refers to the global itself, so the checks after LoadGame read the record that was loaded
    // and repaired.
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
    // Each field gets its own repair: out-of-range level, menu_item, stage and armour_frame become
    // 0, and rank 1 << 30 becomes 256. new_entry and mission_shown become 9999, a negative high
    // stage becomes 1, width, speed and hit_w return to 64, 4.6f and 42, and an infinite x becomes
    // 0.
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
    // The 400-byte file fills only the start of the zeroed record: the score at byte 296 is read,
    // the rest stays zero, and the file keeps its length.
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
    // Reading the folder fails, so LoadGame uses the defaults (top high score 10000) and leaves
    // the folder in place instead of writing a file over it.
    LoadGame();
    EXPECT_EQ(GameProgress.high_scores[0], 10000);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(SaveFile, UnwritableSaveReportsAndPlayGoesOn) {
    // The parent folder does not exist, so the save cannot be created; SaveGame logs the failure,
    // and the record in memory, with score 55, is unchanged.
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
    // With SaveDisabled set, neither the default write in LoadGame nor SaveGame creates the file.
    SaveDisabled = true;
    LoadGame();
    SaveGame();
    EXPECT_FALSE(FileExists(path));
    SaveDisabled = false;
}

// Saves the game wrote at each of its save points: at the first start, at a
// game start (fresh, after a game over, after a continue, after a cleared
// game), and on leaving the ranking (after a new entry, after a continue,
// after the ending). Made with the release build from input scripts and the
// recorded whole game (tests/replays/game.rec).
TEST_F(SaveFile, SavesTheGameWroteLoadUnchanged) {
    const char* names[] = {"fresh", "game_start", "ranking_entry", "game_start_after_game", "after_continue",
                           "game_start_after_continue", "cleared", "game_start_after_clear"};
    for (const char* name : names) {
        // Each fixture is a whole 3072-byte save that must come back from LoadGame byte for byte,
        // so repair has to accept every value these saves hold.
        const std::string bytes = ReadFile(std::string(VORLIN_FIXTURES) + "/saves/" + name + ".sav");
        ASSERT_EQ(bytes.size(), 3072u) << name;
        WriteFile(path, bytes);
        std::memset(&GameProgress, 0, sizeof GameProgress);
        LoadGame();
        EXPECT_EQ(std::memcmp(&GameProgress, bytes.data(), 3072), 0) << name;
    }
}

// The edges of what the game writes: each change below keeps a record valid.
TEST_F(SaveFile, ValuesAtTheEdgesOfWhatTheGameWritesAreKept) {
    // Each entry moves one group of fields away from the defaults to a value it names as reachable
    // in play, and repair must leave the whole record unchanged. For example, rank 256 + 32 × 4 =
    // 384 must survive, even though a damaged 1 << 30 is brought down to 256.
    const std::vector<std::pair<const char*, std::function<void(GameProgressRecord&)>>> edges = {
        {"rank raised past the cap by items in the last frame", [](auto& g) { g.rank = 256 + 32 * 4; }},
        {"items add lives, bombs and armour without a limit", [](auto& g) {
             g.player.lives = INT32_MAX;
             g.player.bombs = INT32_MAX;
             g.player.armour = INT32_MAX;
         }},
        {"the armour gauge keeps counting at the top grade", [](auto& g) {
             g.player.armour_type = 2;
             g.player.armour_gauge = 5000;
         }},
        {"entering from the left edge", [](auto& g) {
             g.player.x = -64;
             g.player.cx = -32;
             g.player.y = 208;
             g.player.state = 0;
             g.player.entry_timer = 60;
             g.player.invincible_timer = 180;
         }},
        {"flown out past the right edge", [](auto& g) {
             g.player.x = 677.5;
             g.player.cx = 709.5;
             g.player.exit_speed = 17.2;
         }},
        {"dying: the last picture", [](auto& g) {
             g.player.state = 2;
             g.player.death_frame = 17;
             g.player.dead_timer = 30;
             g.player.hit = 1;
         }},
        {"top weapons and armour", [](auto& g) {
             g.player.shot_level = 14;
             g.player.missile_level = 2;
             g.player.shot_gauge = 7;
             g.player.missile_gauge = 7;
             g.player.armour_cooldown = 20;
             g.player.armour_frame = 3;
             g.player.armour_tick = 8;
             g.player.shot_count[5] = 64;
         }},
        {"counters at the largest int, level 3, full screen", [](auto& g) {
             g.counters[COUNT_GAMES] = INT32_MAX;
             g.score = INT32_MAX;
             g.level = 3;
             g.full_screen = 1;
             g.menu_item = 3;
             g.mission_shown = 9;
         }},
    };
    for (const auto& [what, change] : edges) {
        SetDefaults();
        change(GameProgress);
        GameProgressRecord before = GameProgress;
        RepairLoadedRecord();
        EXPECT_EQ(std::memcmp(&before, &GameProgress, sizeof before), 0) << what;
    }
}

// Used as both the uid and the gid of the child process.
constexpr uid_t NOBODY = 65534;

// Runs `body` in a child process as an ordinary user (nobody), since root
// ignores file modes; returns its exit status, or -1 when the user cannot be
// changed.
int AsOrdinaryUser(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        // The groups and the gid are dropped before setuid, because after setuid the process no
        // longer has the right to change them; a non-root run keeps the current user.
        if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(99);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return 128;
    // Exit code 99 is kept for a failed switch and becomes -1, so a body must not return 99
    // itself; a child ended by a signal reports 128.
    return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
}

// How many times the save failure was printed.
int SaveMessages() {
    int n = 0;
    for (const std::string& line : DebugLogLines())
        n += line.find("セーブファイルが作成できませんでした") != std::string::npos;
    return n;
}

// The folder and the file belong to the ordinary user, as in a home folder.
void GiveToOrdinaryUser(const std::string& dir, const std::string& path) {
    // Without root, chown would fail, and the files already belong to the current user.
    if (getuid() != 0) return;
    ASSERT_EQ(chown(dir.c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(chown(path.c_str(), NOBODY, NOBODY), 0);
}

TEST_F(SaveFile, ReadOnlySaveLoadsAndEverySaveReportsAndLeavesItAlone) {
    SetDefaults();
    GameProgress.counters[COUNT_GAMES] = 5;
    const std::string before(reinterpret_cast<const char*>(&GameProgress), sizeof GameProgress);
    WriteFile(path, before);
    GiveToOrdinaryUser(dir, path);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    struct stat st0;
    ASSERT_EQ(stat(path.c_str(), &st0), 0);

    // The child must load the read-only file with no message, and then each of two saves must log
    // exactly one more failure.
    int result = AsOrdinaryUser([] {
        std::memset(&GameProgress, 0, sizeof GameProgress);
        LoadGame();
        if (GameProgress.counters[COUNT_GAMES] != 5 || SaveMessages() != 0) return 1;  // loads normally
        GameProgress.counters[COUNT_GAMES] = 6;
        SaveGame();
        if (SaveMessages() != 1) return 2;
        SaveGame();
        return SaveMessages() == 2 ? 0 : 3;  // every save reports
    });
    // The skip comes only after the child has run, when it reported that it could not switch user.
    if (result < 0) GTEST_SKIP() << "cannot run as an ordinary user (uid 65534) here";
    EXPECT_EQ(result, 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The same inode, mode 0444 and unchanged bytes show the file was neither replaced nor
    // rewritten.
    EXPECT_EQ(st.st_ino, st0.st_ino) << "the file was replaced";
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

TEST_F(SaveFile, SaveInAReadOnlyFolderIsWrittenInPlace) {
    SetDefaults();
    WriteFile(path, std::string(reinterpret_cast<const char*>(&GameProgress), sizeof GameProgress));
    GiveToOrdinaryUser(dir, path);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    // The folder is 0555 while the file is 0644, so nothing new can be created beside the file,
    // yet the save must still succeed without a message.
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    struct stat st0;
    ASSERT_EQ(stat(path.c_str(), &st0), 0);

    int result = AsOrdinaryUser([] {
        LoadGame();
        GameProgress.score = 777;
        GameProgress.counters[COUNT_GAMES] = 3;
        SaveGame();
        return SaveMessages() == 0 ? 0 : 1;
    });
    // The folder mode is restored before the skip or any assertion can end the test.
    chmod(dir.c_str(), 0755);
    if (result < 0) GTEST_SKIP() << "cannot run as an ordinary user (uid 65534) here";
    EXPECT_EQ(result, 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The same inode shows the save went into the existing file: score 777 at byte 296 and the
    // games count 3 at byte 1020.
    EXPECT_EQ(st.st_ino, st0.st_ino);
    const std::string bytes = ReadFile(path);
    EXPECT_EQ(bytes.size(), 3072u);
    EXPECT_EQ(Int32At(bytes, 296), 777);
    EXPECT_EQ(Int32At(bytes, 1020), 3);
}

TEST_F(SaveFile, ReplacedSaveKeepsItsPermissions) {
    SetDefaults();
    SaveGame();
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    GameProgress.score = 12;
    SaveGame();
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // A save over an existing file keeps its 0600 mode, while score 12 at byte 296 shows the new
    // content landed and no failure was logged.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Int32At(ReadFile(path), 296), 12);
    EXPECT_EQ(SaveMessages(), 0);
}

TEST_F(SaveFile, SaveThatIsALinkIsWrittenThroughIt) {
    const std::string target = dir + "/elsewhere.sav";
    SetDefaults();
    WriteFile(target, std::string(reinterpret_cast<const char*>(&GameProgress), sizeof GameProgress));
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    GameProgress.score = 34;
    SaveGame();
    struct stat st;
    // lstat checks the link itself: the save path stays a symbolic link, and the new score 34 is
    // found in the target file.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Int32At(ReadFile(target), 296), 34);
}

}  // namespace
