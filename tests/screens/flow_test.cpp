// Whole runs of the real program, from the title through a game and the
// screens after it, checked in the save file it leaves behind. The only
// stage is a field of solid ground, so every ship is lost soon after its
// invincibility ends and the game is over within 700 frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"
#include "support/test_support.h"

namespace {

constexpr int GIVE_UP_FRAME = 900;  // the first game is over by then

// A temporary directory, removed with everything in it at the end of the
// test (the data links are removed, not followed).
struct TempDir {
    std::string path;
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// A working directory whose data/ has the game's pictures and sounds and the
// solid-ground fixture as stage 0.
std::string PrepareDir() {
    std::string dir = MakeTempDir();
    std::string data = dir + "/data";
    mkdir(data.c_str(), 0755);
    std::string source = std::string(VORLIN_SOURCE_DIR) + "/data";
    if (DIR* d = opendir(source.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name == "." || name == ".." || name == "map") continue;
            symlink((source + "/" + name).c_str(), (data + "/" + name).c_str());
        }
        closedir(d);
    }
    mkdir((data + "/map").c_str(), 0755);
    std::string fixtures = VORLIN_FIXTURES;
    WriteFile(data + "/map/0_map.dat", ReadFile(fixtures + "/screens_terrain_map.dat"));
    WriteFile(data + "/map/0_events.dat", ReadFile(fixtures + "/screens_terrain_events.dat"));
    return dir;
}

GameProgressRecord ReadSave(const std::string& dir) {
    GameProgressRecord g;
    std::memset(&g, 0, sizeof g);
    std::string bytes = ReadFile(dir + "/savedata.sav");
    EXPECT_EQ(bytes.size(), sizeof g);
    std::memcpy(&g, bytes.data(), std::min(bytes.size(), sizeof g));
    return g;
}

void WriteSave(const std::string& dir, const GameProgressRecord& g) {
    WriteFile(dir + "/savedata.sav", std::string(reinterpret_cast<const char*>(&g), sizeof g));
}

// The record of a fresh save, as the program creates it at start-up.
GameProgressRecord DefaultSave(const std::string& dir) {
    std::remove((dir + "/savedata.sav").c_str());
    EXPECT_EQ(RunGame(dir, {"--headless", "--frames", "1"}), 0);
    return ReadSave(dir);
}

// Runs `frames` frames from the save `save` with the keys of `script`; the
// state dump at the end is returned.
std::string Play(const std::string& dir, const GameProgressRecord& save, const std::string& script, int frames) {
    WriteSave(dir, save);
    WriteFile(dir + "/input.txt", script);
    std::string err;
    int rc = RunGame(dir, {"--headless", "--seed", "7", "--input", "input.txt", "--frames", std::to_string(frames),
                           "--state-json", "state.json"}, &err);
    EXPECT_EQ(rc, 0) << err;
    return ReadFile(dir + "/state.json");
}

// The first number after "key": in the dump.
long long JsonInt(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key << " in the state dump";
        return -1;
    }
    return std::strtoll(json.c_str() + at + key.size() + 3, nullptr, 10);
}

// Z pressed in frame f and released in the next.
std::string PressZ(int f) { return std::to_string(f) + " Z\n" + std::to_string(f + 1) + " -\n"; }
std::string PressC(int f) { return std::to_string(f) + " C\n" + std::to_string(f + 1) + " -\n"; }

// Start a game from the title, lose it, give up at GIVE_UP_FRAME; then Z on
// every screen after it, 40 frames apart (`screens` presses).
std::string GameThenScreens(int screens, const std::string& before_give_up = "") {
    std::string s = PressZ(3) + before_give_up + PressZ(GIVE_UP_FRAME);
    for (int i = 1; i <= screens; i++) s += PressZ(GIVE_UP_FRAME + 40 * i);
    return s;
}

TEST(Flow, TitleToRankingAndBackSavesOnlyTheMenuCursor) {
    TempDir temp{PrepareDir()};
    const std::string& dir = temp.path;
    GameProgressRecord before = DefaultSave(dir);
    // Up wraps the cursor to the ranking item; Z opens it, Z leaves it.
    std::string json = Play(dir, before, "3 UP\n4 -\n" + PressZ(6) + PressZ(40), 80);
    EXPECT_EQ(JsonInt(json, "func_state"), 20);
    GameProgressRecord after = ReadSave(dir);
    EXPECT_EQ(after.menu_item, 3);
    after.menu_item = before.menu_item;
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "only the menu cursor changed";
}

TEST(Flow, FirstGameOverGivesUpThenMissionZeroThenRankingThenSave) {
    TempDir temp{PrepareDir()};
    const std::string& dir = temp.path;
    GameProgressRecord before = DefaultSave(dir);
    std::string script = GameThenScreens(2);

    std::string json = Play(dir, before, script, GIVE_UP_FRAME - 1);
    EXPECT_EQ(JsonInt(json, "func_state"), 300);
    EXPECT_EQ(JsonInt(json, "credits"), 0);

    json = Play(dir, before, script, GIVE_UP_FRAME + 30);
    EXPECT_EQ(JsonInt(json, "func_state"), 340);
    EXPECT_EQ(JsonInt(json, "mission_shown"), 0);

    json = Play(dir, before, script, GIVE_UP_FRAME + 70);
    EXPECT_EQ(JsonInt(json, "func_state"), 510) << "no second mission: the ranking";
    EXPECT_EQ(JsonInt(json, "mission_shown"), 9999);

    json = Play(dir, before, script, GIVE_UP_FRAME + 110);
    EXPECT_EQ(JsonInt(json, "func_state"), 20);
    GameProgressRecord g = ReadSave(dir);
    for (int m = 0; m < 10; m++) EXPECT_EQ(g.missions[m], m == 0 ? 1 : 0) << "mission " << m;
    EXPECT_EQ(g.counters[COUNT_GAMES], 1);
    EXPECT_EQ(g.counters[COUNT_LEVEL_BASE + 0], 1);
    EXPECT_EQ(g.counters[COUNT_CONTINUES], 0);
    EXPECT_EQ(g.counters[COUNT_CLEARS], 0);
    EXPECT_EQ(g.mission_shown, 9999);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.new_entry, 9999) << "a score below 1000 enters no ranking row";
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(g.high_scores[i], before.high_scores[i]);
        EXPECT_EQ(g.high_stages[i], before.high_stages[i]);
    }
}

TEST(Flow, ContinueCostsACreditAndCountsThenTheGameGoesOn) {
    TempDir temp{PrepareDir()};
    const std::string& dir = temp.path;
    GameProgressRecord save = DefaultSave(dir);
    save.missions[0] = 1;  // one continue per game
    save.level = 3;        // rank 180 at the start
    const int continue_frame = GIVE_UP_FRAME;
    const int second_give_up = continue_frame + 900;
    std::string script = PressZ(3) + PressC(continue_frame) + PressC(second_give_up - 20) +
                         PressZ(second_give_up) + PressZ(second_give_up + 40);

    std::string json = Play(dir, save, script, continue_frame - 1);
    EXPECT_EQ(JsonInt(json, "func_state"), 300);
    EXPECT_EQ(JsonInt(json, "credits"), 1);
    long long rank_before = JsonInt(json, "rank");
    EXPECT_EQ(rank_before, 180 - 2 * 15) << "two ships lost before the game over";

    json = Play(dir, save, script, continue_frame + 5);
    EXPECT_EQ(JsonInt(json, "func_state"), 200);
    EXPECT_EQ(JsonInt(json, "credits"), 0);
    EXPECT_EQ(JsonInt(json, "credits_start"), 1);
    EXPECT_EQ(JsonInt(json, "lives"), 2);
    EXPECT_EQ(JsonInt(json, "score"), 0);
    EXPECT_EQ(JsonInt(json, "rank"), rank_before - 25 - 15) << "the continue, then the new ship";
    EXPECT_EQ(JsonInt(json, "stage"), 0);

    // The second game over has no credit left: C does nothing, Z gives up and
    // no mission follows, so the next Z leaves the ranking.
    json = Play(dir, save, script, second_give_up - 1);
    EXPECT_EQ(JsonInt(json, "func_state"), 300);
    EXPECT_EQ(JsonInt(json, "credits"), 0);

    json = Play(dir, save, script, second_give_up + 80);
    EXPECT_EQ(JsonInt(json, "func_state"), 20);
    GameProgressRecord g = ReadSave(dir);
    EXPECT_EQ(g.counters[COUNT_CONTINUES], 1);
    EXPECT_EQ(g.counters[COUNT_GAMES], 1);
    EXPECT_EQ(g.counters[COUNT_LEVEL_BASE + 3 * 3], 1);
    EXPECT_EQ(g.credits, 0);
    EXPECT_EQ(g.credits_start, 1);
    EXPECT_EQ(g.missions[3], 0) << "eight continues are needed";
}

TEST(Flow, MissionsCompletedTogetherShowTheirPicturesInTurn) {
    TempDir temp{PrepareDir()};
    const std::string& dir = temp.path;
    GameProgressRecord save = DefaultSave(dir);
    for (int m : {0, 1, 2, 4, 7, 9}) save.missions[m] = 1;
    save.counters[COUNT_CONTINUES] = 60;  // enough for missions 3, 5, 6 and 8
    std::string script = GameThenScreens(5);

    const int chain[] = {3, 5, 6, 8};
    for (int i = 0; i < 4; i++) {
            std::string json = Play(dir, save, script, GIVE_UP_FRAME + 30 + 40 * i);
        EXPECT_EQ(JsonInt(json, "func_state"), 340) << "picture " << i;
        EXPECT_EQ(JsonInt(json, "mission_shown"), chain[i]) << "picture " << i;
    }
    std::string json = Play(dir, save, script, GIVE_UP_FRAME + 30 + 40 * 4);
    EXPECT_EQ(JsonInt(json, "func_state"), 510);

    json = Play(dir, save, script, GIVE_UP_FRAME + 30 + 40 * 5);
    EXPECT_EQ(JsonInt(json, "func_state"), 20);
    GameProgressRecord g = ReadSave(dir);
    for (int m = 0; m < 10; m++) EXPECT_EQ(g.missions[m], 1) << "mission " << m;
    EXPECT_EQ(g.mission_shown, 9999);
}

TEST(Flow, RankingInsertionPutsANewEqualScoreAboveTheOldOne) {
    TempDir temp{PrepareDir()};
    const std::string& dir = temp.path;
    GameProgressRecord save = DefaultSave(dir);
    save.missions[0] = 1;  // no mission picture after the game
    const int32_t scores[10] = {5000, 3000, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; i++) {
        save.high_scores[i] = scores[i];
        save.high_stages[i] = 11 + i;  // marks each old row
    }
    // The game ends on stage 0 with a score of 0.
    std::string json = Play(dir, save, GameThenScreens(1), GIVE_UP_FRAME + 70);
    EXPECT_EQ(JsonInt(json, "func_state"), 20);
    GameProgressRecord g = ReadSave(dir);
    EXPECT_EQ(g.new_entry, 2);
    const int32_t stages[10] = {11, 12, 0, 13, 14, 15, 16, 17, 18, 19};
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(g.high_scores[i], scores[i]) << "row " << i;
        EXPECT_EQ(g.high_stages[i], stages[i]) << "row " << i;
    }
}

}  // namespace
