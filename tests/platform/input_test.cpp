// Hold counters of keys and pad bits, the keyboard merge and CheckStatePad.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/platform.h"

namespace {

// Each test starts with every key and pad counter at zero, the controls reset and the override on,
// so sampling reads only what Frame hands it instead of real devices.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(KeyState, 0, sizeof KeyState);
        std::memset(PadState, 0, sizeof PadState);
        ResetControls();
        SetInputOverride(true);
        // One empty frame runs the samplers once, so each test starts from counters that the
        // sampling itself has written, not only from the memset.
        Frame({}, 0);
    }
    void TearDown() override {
        // Clears the override keys and pad bits before returning to device input, so no override
        // input carries into a later test.
        SetOverrideKeys(nullptr, 0);
        SetInputOverride(false);
    }
    // One pass of the frame loop's sampling with these keys and pad bits.
    void Frame(std::vector<int> keys, uint32_t pad) {
        // The buffer is indexed by key code, so every code passed in must be below 256.
        uint8_t buf[256] = {};
        for (int k : keys) buf[k] = 1;
        SetOverrideKeys(buf, pad);
        // Keys are sampled before the pad, as in one pass of the frame loop.
        SampleKeys();
        SamplePad();
    }
};

// The ten-slot table is fixed whatever came before: slots 0 to 3 hold 1, 3, 2, 0 and slots 4 to 9
// map to themselves. The fade levels become 0 and 255 even though they were set to 5 and 7 first.
TEST_F(InputTest, ResetControlsWritesTheButtonTableAndFadeLevels) {
    fade_out_level = 5;
    fade_in_level = 7;
    ResetControls();
    const int32_t expected[10] = {1, 3, 2, 0, 4, 5, 6, 7, 8, 9};
    for (int s = 0; s < 10; s++) EXPECT_EQ(ButtonMap[s], expected[s]) << "slot " << s;
    EXPECT_EQ(fade_out_level, 0);
    EXPECT_EQ(fade_in_level, 255);
}

// A held key counts the frames it has been down (1 to 10), and Button(BTN_SHOT) reports the same
// count. A single frame without the key drops the count straight to 0 rather than counting it
// down.
TEST_F(InputTest, KeyHeldCountsUpThenDropsToZero) {
    for (int i = 1; i <= 10; i++) {
        Frame({KEY_INPUT_Z}, 0);
        EXPECT_EQ(KeyState[KEY_INPUT_Z], i);
        EXPECT_EQ(Button(BTN_SHOT), i);
    }
    Frame({}, 0);
    EXPECT_EQ(KeyState[KEY_INPUT_Z], 0);
    EXPECT_EQ(Button(BTN_SHOT), 0);
}

// Each row: keys and pad bits held in successive frames, and the expected
// PadState value of `bit` after each frame.
struct MergeCase {
    const char* name;
    // The PadState index to check after each frame.
    int bit;
    std::vector<std::pair<std::vector<int>, uint32_t>> frames;
    // Must have one entry per frame, because the loop indexes it with the frame's position.
    std::vector<int32_t> expected;
};

TEST_F(InputTest, KeyboardFoldsIntoPadCounters) {
    const int Z = KEY_INPUT_Z;
    const uint32_t B1 = 1u << 4;
    // Trace of the third row: Z alone gives 1, then 2. When pad bit 4 joins in the third frame,
    // the pad's increment starts from the merged 2 and gives 3, not a new 1.
    const MergeCase cases[] = {
        {"pad alone counts from 1", 4, {{{}, B1}, {{}, B1}, {{}, B1}, {{}, 0}}, {1, 2, 3, 0}},
        {"key alone follows the key", 4, {{{Z}, 0}, {{Z}, 0}, {{}, 0}}, {1, 2, 0}},
        // The pad's increment starts from the merged value of the frame before.
        {"pad pressed while key held gives no new 1", 4, {{{Z}, 0}, {{Z}, 0}, {{Z}, B1}, {{Z}, B1}}, {1, 2, 3, 4}},
        {"key pressed while pad held gives no new 1", 4, {{{}, B1}, {{}, B1}, {{Z}, B1}, {{Z}, B1}}, {1, 2, 3, 4}},
        {"key released while pad held keeps counting", 4, {{{Z}, B1}, {{Z}, B1}, {{}, B1}}, {1, 2, 3}},
        {"pad released while key held follows the key", 4, {{{Z}, B1}, {{Z}, B1}, {{Z}, 0}}, {1, 2, 3}},
        {"pad bit without key in the table", 12, {{{}, 1u << 12}, {{}, 1u << 12}}, {1, 2}},
        {"down arrow is bit 0", 0, {{{KEY_INPUT_DOWN}, 0}}, {1}},
        {"spare key S is bit 8", 8, {{{KEY_INPUT_S}, 0}, {{KEY_INPUT_S}, 0}}, {1, 2}},
    };
    for (const MergeCase& c : cases) {
        // gtest calls SetUp once per test, so it is called by hand to give each row zeroed
        // counters.
        SetUp();
        for (size_t i = 0; i < c.frames.size(); i++) {
            Frame(c.frames[i].first, c.frames[i].second);
            EXPECT_EQ(PadState[c.bit], c.expected[i]) << c.name << ", frame " << i;
        }
    }
}

// Opposite directions held together are both reported, not cancelled. Bits 7 and 9 reach 1 while
// bit 8, the spare S key's bit, stays 0.
TEST_F(InputTest, LeftAndRightTogetherSetBoth) {
    Frame({KEY_INPUT_LEFT, KEY_INPUT_RIGHT, KEY_INPUT_A, KEY_INPUT_D}, 0);
    EXPECT_EQ(Button(BTN_LEFT), 1);
    EXPECT_EQ(Button(BTN_RIGHT), 1);
    EXPECT_EQ(PadState[7], 1);
    EXPECT_EQ(PadState[9], 1);
    EXPECT_EQ(PadState[8], 0);
}

TEST_F(InputTest, CheckStatePadRejectsBadIndexWithMessage) {
    Frame({KEY_INPUT_UP}, 0);
    EXPECT_EQ(CheckStatePad(3), 1);
    EXPECT_EQ(CheckStatePad(15), 0);
    // Valid indexes are 0 to 15. The lowest int is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit in an int.
    for (int bad : {-1, 16, 1000, -2147483647 - 1}) {
        // Clearing the log before each call makes the size check count only that call's message.
        ClearDebugLog();
        EXPECT_EQ(CheckStatePad(bad), -1) << bad;
        ASSERT_EQ(DebugLogLines().size(), 1u) << bad;
        EXPECT_EQ(DebugLogLines()[0], "CheckStatePadに渡した値が不正です");
    }
    ClearDebugLog();
}

// With the override off and no kit started, the joypad reads 0. With it on, key states come from
// the override buffer, and the 17 set bits of 0x1ffff are cut to the 16 the joypad has.
TEST_F(InputTest, OverrideOffReadsNoDevicesWithoutKit) {
    SetInputOverride(false);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0);
    SetInputOverride(true);
    uint8_t keys[256] = {};
    keys[KEY_INPUT_ESCAPE] = 1;
    SetOverrideKeys(keys, 0x1ffff);
    char buf[256];
    GetHitKeyStateAll(buf);
    EXPECT_EQ(buf[KEY_INPUT_ESCAPE], 1);
    EXPECT_EQ(buf[KEY_INPUT_Z], 0);
    // Only bits 0..15 exist on the joypad.
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0xffff);
}

}  // namespace
