// Damaged saves of every kind: the game still starts, the ship flies in and
// answers the stick, and the save the game then writes plays again. The
// state machine runs in this process (headless, no pixels) on stage 0.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/game.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

struct DamagedSave {
    std::string name;
    std::string bytes;
};

std::string Bytes(const GameProgressRecord& g) {
    return std::string(reinterpret_cast<const char*>(&g), sizeof g);
}

// A fresh record with the 4 bytes at `offset` replaced by `v`.
template <typename T>
std::string FreshWith(size_t offset, T v) {
    SetDefaults();
    std::string bytes = Bytes(GameProgress);
    std::memcpy(&bytes[offset], &v, sizeof v);
    return bytes;
}

// Offsets of the real-valued fields of the ship (and its reserved reals).
constexpr size_t RealOffsets[] = {32, 40, 48, 56, 64, 72, 88, 96, 104, 112, 136, 144, 152};

bool IsRealByte(size_t offset) {
    for (size_t r : RealOffsets)
        if (offset >= r && offset < r + 8) return true;
    return offset >= 120 && offset < 128;  // reserved bytes, not an int
}

std::vector<DamagedSave> DamagedSaves() {
    std::vector<DamagedSave> saves = {
        {"empty", ""},
        {"one byte", std::string(1, '\x01')},
        {"100 zero bytes", std::string(100, '\0')},
        {"3072 zero bytes", std::string(3072, '\0')},
        {"3072 x 0xFF", std::string(3072, '\xFF')},
        {"3072 x 0x7F", std::string(3072, '\x7F')},
        {"3072 x 0x80", std::string(3072, '\x80')},
        {"longer than a save", std::string(5000, '\x55')},
    };
    std::mt19937 rng(2026);
    for (int i = 0; i < 4; i++) {
        std::string bytes(3072, '\0');
        for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
        saves.push_back({"random bytes " + std::to_string(i), bytes});
    }
    for (size_t off = 0; off < 3072; off += 4) {
        if (IsRealByte(off)) continue;
        for (int32_t v : {INT_MIN, -1, INT_MAX})
            saves.push_back({"int at " + std::to_string(off) + " = " + std::to_string(v), FreshWith(off, v)});
    }
    for (size_t off : RealOffsets) {
        for (double v : {(double)NAN, (double)INFINITY, -(double)INFINITY, 1e300, -1e300})
            saves.push_back({"real at " + std::to_string(off) + " = " + std::to_string(v), FreshWith(off, v)});
    }
    return saves;
}

class DamagedSaveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PlatformConfig cfg;
        cfg.headless = true;
        cfg.draw_pixels = false;
        PlatformConfigure(cfg);
        ASSERT_EQ(DxLib_Init(), 0);
        SetDrawScreen(DX_SCREEN_BACK);
    }
    static void TearDownTestSuite() {
        SetInputOverride(false);
        DxLib_End();
        PlatformConfigure(PlatformConfig{});
    }
    void SetUp() override {
        char buf[4096];
        ASSERT_NE(getcwd(buf, sizeof buf), nullptr);
        old_cwd = buf;
        dir = MakeTempDir();
        LinkGameData(dir);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        SaveFilePath = "savedata.sav";
        SaveDisabled = false;
        SaveSync = false;
        ResetControls();
        SetInputOverride(true);
    }
    void TearDown() override {
        SaveSync = true;
        SetInputOverride(false);
        ASSERT_EQ(chdir(old_cwd.c_str()), 0);
    }

    // One pass of the frame loop with these keys held.
    static void Frame(std::vector<int> keys) {
        uint8_t state[256] = {};
        for (int k : keys) state[k] = 1;
        SetOverrideKeys(state, 0);
        SampleKeys();
        SamplePad();
        for (int i = 0; i < SOUND_CLEARED; i++) SoundRequests[i] = 0;
        RunStateHandlers();
        SoundStep();
    }

    // Loads the save, starts a game from the title, lets the ship fly in and
    // holds the stick down and right. Empty when all went well, otherwise
    // what went wrong.
    static std::string PlayFromSave() {
        std::memset(&GameProgress, 0, sizeof GameProgress);
        LoadGame();
        func_state = 10;
        Frame({});
        // The title cursor stays where the save left it: up to "start".
        for (int i = 0, n = GameProgress.menu_item; i < n; i++) {
            Frame({KEY_INPUT_UP});
            Frame({});
        }
        if (func_state != 20) return "no title, state " + std::to_string(func_state);
        Frame({KEY_INPUT_Z});
        for (int f = 0; f < 20 && func_state != 200; f++) Frame({});
        if (func_state != 200) return "no game started, state " + std::to_string(func_state);
        for (int f = 0; f < 60; f++) Frame({});
        const PlayerRecord& p = GameProgress.player;
        if (p.state != 1 || p.x != 56 || p.y != 208)
            return "ship did not fly in: state " + std::to_string(p.state) + " x " + std::to_string(p.x) +
                   " y " + std::to_string(p.y);
        for (int f = 0; f < 10; f++) Frame({KEY_INPUT_DOWN, KEY_INPUT_RIGHT});
        // Ten diagonal steps of 4.6 pixels each way.
        double step = std::cos(PI / 4) * (double)4.6f;
        if (std::fabs(p.x - (56 + 10 * step)) > 0.01 || std::fabs(p.y - (208 + 10 * step)) > 0.01)
            return "ship did not move: x " + std::to_string(p.x) + " y " + std::to_string(p.y);
        return "";
    }

    std::string old_cwd, dir;
};

TEST_F(DamagedSaveTest, EveryDamagedSaveStartsAPlayableGameAndSavesAPlayableRecord) {
    int failures = 0;
    for (const DamagedSave& save : DamagedSaves()) {
        WriteFile("savedata.sav", save.bytes);
        std::string problem = PlayFromSave();
        if (problem.empty()) {
            // The game start wrote the save: it is whole, loads unchanged
            // (the game itself wrote it) and plays again.
            std::string written = ReadFile("savedata.sav");
            if (written.size() != 3072) problem = "written save has " + std::to_string(written.size()) + " bytes";
            if (problem.empty()) {
                std::memset(&GameProgress, 0, sizeof GameProgress);
                LoadGame();
                if (Bytes(GameProgress) != written) problem = "the written save is changed by loading";
            }
            if (problem.empty()) {
                std::string again = PlayFromSave();
                if (!again.empty()) problem = "written save: " + again;
            }
        }
        if (!problem.empty()) {
            ADD_FAILURE() << save.name << ": " << problem;
            if (++failures >= 10) break;
        }
    }
}

}  // namespace
