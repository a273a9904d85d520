// A clean stage for the stage tests: a grid of spaces, empty pools and event
// table, the scroll as a stage starts it, no boss warning.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/game.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "stage/stage.h"
#include "support/test_support.h"

class StageWorld : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
        StageMap.wrap_width = 1280;
        ClearEnemies();
        ClearStageEvents();
        ClearBossEntry();
        std::memset(&ScrollState, 0, sizeof ScrollState);
        ScrollState.speed = 1.0;
        ScrollState.target_speed = 1.0;
        ScrollState.active = true;
        event_frame = 0;
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        MusicRequest = MusicStopRequest = MusicHold = MusicReplay = 0;
        GameProgress.rank = 0;
    }

    // Writes text into the grid from (row, col) on.
    static void Put(int row, int col, const std::string& text) {
        for (size_t k = 0; k < text.size(); k++) StageMap.cells[row][col + static_cast<int>(k)] = static_cast<uint8_t>(text[k]);
    }
    static int ReadMap(const std::string& bytes) {
        return ReadMapFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    static int ParseEvents(const std::string& bytes) {
        return ParseEventsFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Row `row` of the grid up to its terminating zero byte.
    static std::string Row(int row) {
        const char* p = reinterpret_cast<const char*>(StageMap.cells[row]);
        return std::string(p, strnlen(p, MAP_COLS));
    }
    // (slot, type) of every active enemy, in pool order.
    static std::vector<std::pair<int, int>> LiveEnemies() {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < ENEMY_MAX; i++)
            if (Enemies[i].active) out.push_back({i, Enemies[i].type});
        return out;
    }
    // Occupies every slot of the enemy pool but `leave` of them.
    static void FillPool(int leave = 0) {
        for (int i = 0; i < ENEMY_MAX - leave; i++) {
            Enemies[i].active = 1;
            Enemies[i].type = 0;
            Enemies[i].parent = NO_PARENT;
        }
    }
};

// Runs a test body inside a temporary working directory (the game reads its
// data/ relative to it) and returns to the old one afterwards.
class InTempDir {
public:
    InTempDir() : dir_(MakeTempDir()) {
        char buf[4096];
        old_ = getcwd(buf, sizeof buf) ? buf : ".";
        EXPECT_EQ(chdir(dir_.c_str()), 0);
    }
    ~InTempDir() { (void)chdir(old_.c_str()); }
    const std::string& dir() const { return dir_; }
    // Writes data/map/<name> in the directory.
    void MapFile(const std::string& name, const std::string& bytes) const {
        (void)system(("mkdir -p '" + dir_ + "/data/map'").c_str());
        WriteFile(dir_ + "/data/map/" + name, bytes);
    }

private:
    std::string dir_;
    std::string old_;
};

inline std::string Fixture(const std::string& name) { return ReadFile(std::string(VORLIN_FIXTURES) + "/" + name); }
