// Random numbers, the debug log and data file reading.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

// Each result lies in 0..n inclusive. 200 draws are taken per possible value, capped at 200000, so
// for n = 1000 the cap applies and full coverage is checked only up to n = 359.
TEST(RandomTest, StaysInRangeAndCoversIt) {
    SeedRand(42);
    for (int n : {1, 2, 6, 359, 1000}) {
        std::set<int> seen;
        for (int i = 0; i < 200 * (n + 1) && i < 200000; i++) {
            int r = GetRand(n);
            ASSERT_GE(r, 0);
            ASSERT_LE(r, n);
            seen.insert(r);
        }
        if (n <= 359) {
            EXPECT_EQ(static_cast<int>(seen.size()), n + 1) << n;
        }
    }
    // A bound of zero or below, including the lowest int, always gives 0. The largest int as a
    // bound still gives a non-negative value.
    for (int n : {0, -1, -2147483647 - 1}) EXPECT_EQ(GetRand(n), 0);
    int big = GetRand(2147483647);
    EXPECT_GE(big, 0);
}

TEST(RandomTest, DeterministicForASeedAndStateRestores) {
    SeedRand(12345);
    std::vector<int> a;
    for (int i = 0; i < 50; i++) a.push_back(GetRand(100));
    SeedRand(12345);
    // The state read right after seeding is what SetRandState restores, so the next draw repeats
    // a[0].
    uint64_t state = GetRandState();
    for (int i = 0; i < 50; i++) EXPECT_EQ(GetRand(100), a[static_cast<size_t>(i)]);
    SetRandState(state);
    EXPECT_EQ(GetRand(100), a[0]);
    SeedRand(12346);
    std::vector<int> b;
    for (int i = 0; i < 50; i++) b.push_back(GetRand(100));
    EXPECT_NE(a, b);
    // Values fixed once and for all: replays depend on them.
    SeedRand(1);
    // Seeding with 1 leaves the state at exactly 1. The first two draws below 1000 are pinned at
    // 240 and 448.
    EXPECT_EQ(GetRandState(), 1u);
    int first = GetRand(1000);
    SeedRand(1);
    EXPECT_EQ(GetRand(1000), first);
    EXPECT_EQ(first, 240);
    EXPECT_EQ(GetRand(1000), 448);
}

TEST(DebugLogTest, SplitsLinesAndKeepsTheLastHundred) {
    ClearDebugLog();
    // Text is split at newlines, and a piece without a newline waits for the next call. That is
    // how "three" and " continued" form one line.
    printfDx("one\ntwo %d\n", 2);
    printfDx("three");
    printfDx(" continued\n");
    ASSERT_EQ(DebugLogLines().size(), 3u);
    EXPECT_EQ(DebugLogLines()[1], "two 2");
    EXPECT_EQ(DebugLogLines()[2], "three continued");
    // After 303 lines in total, only the last 100 remain, frame 200 through frame 299.
    for (int i = 0; i < 300; i++) printfDx("frame %d\n", i);
    ASSERT_EQ(DebugLogLines().size(), 100u);
    EXPECT_EQ(DebugLogLines().front(), "frame 200");
    EXPECT_EQ(DebugLogLines().back(), "frame 299");
    std::string longer(3000, 'x');
    printfDx("%s\n", longer.c_str());
    // A 3000-character line is kept to at most 512 characters.
    EXPECT_LE(DebugLogLines().back().size(), 512u);
    ClearDebugLog();
    EXPECT_TRUE(DebugLogLines().empty());
}

TEST(FileReadTest, LinesBytesAndEnd) {
    std::string dir = MakeTempDir();
    std::string path = dir + "/f.dat";
    WriteFile(path, "ab\r\ncdefgh\n\nlast");
    int h = FileRead_open(path.c_str());
    ASSERT_GT(h, 0);
    char buf[5];
    // gets returns the line length without the line end, and a "\r\n" ending is stripped entirely.
    EXPECT_EQ(FileRead_gets(buf, sizeof buf, h), 2);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(FileRead_gets(buf, sizeof buf, h), 4);   // cut to the buffer, rest of the line skipped
    EXPECT_STREQ(buf, "cdef");
    // The empty line gives 0, which is distinct from -1 at the end of the file.
    EXPECT_EQ(FileRead_gets(buf, sizeof buf, h), 0);
    EXPECT_STREQ(buf, "");
    // eof stays 0 until the last byte has been read, and "last" is still unread here.
    EXPECT_EQ(FileRead_eof(h), 0);
    EXPECT_EQ(FileRead_getc(h), 'l');
    EXPECT_EQ(FileRead_gets(buf, sizeof buf, h), 3);
    EXPECT_STREQ(buf, "ast");
    EXPECT_EQ(FileRead_eof(h), 1);
    EXPECT_EQ(FileRead_getc(h), -1);
    EXPECT_EQ(FileRead_gets(buf, sizeof buf, h), -1);
    EXPECT_EQ(FileRead_close(h), 0);
    EXPECT_EQ(FileRead_getc(h), -1);
    EXPECT_EQ(FileRead_close(h), -1);
    int again = FileRead_open(path.c_str());
    EXPECT_NE(again, h) << "a closed handle never reaches a later file";
    FileRead_close(again);
    // A missing file gives 0, not -1.
    EXPECT_EQ(FileRead_open((dir + "/none").c_str()), 0);
    for (int bad : {0, -1, 9999}) EXPECT_EQ(FileRead_getc(bad), -1);

    // A byte 0xFF reads as 255, not as the end.
    WriteFile(path, std::string("\xff", 1));
    h = FileRead_open(path.c_str());
    // A byte 0xFF reads as 255, so it is never mistaken for the -1 end value.
    EXPECT_EQ(FileRead_getc(h), 255);
    EXPECT_EQ(FileRead_getc(h), -1);
    FileRead_close(h);

    // Blocks: what is there, then 0 at the end; -1 for a bad handle.
    WriteFile(path, "0123456789");
    h = FileRead_open(path.c_str());
    char block[8];
    // read returns the bytes actually copied: 8, then the remaining 2, then 0 at the end. The
    // closed handle h gives -1.
    EXPECT_EQ(FileRead_read(block, 8, h), 8);
    EXPECT_EQ(std::string(block, 8), "01234567");
    EXPECT_EQ(FileRead_read(block, 8, h), 2);
    EXPECT_EQ(FileRead_read(block, 8, h), 0);
    FileRead_close(h);
    for (int bad : {0, -1, h}) EXPECT_EQ(FileRead_read(block, 8, bad), -1);
}

}  // namespace

namespace {

// Presents wait for the display only where that keeps 60 frames a second.
TEST(Vsync, OnlyOnRatesThatAreWholeMultiplesOf60) {
    struct Case {
        int hz;
        bool vsync;
    } cases[] = {{0, false},  {50, false},  {59, true},   {60, true},   {61, true},  {75, false},
                 {90, false}, {119, true},  {120, true},  {144, false}, {165, false}, {240, true}};
    // Among these rates, 59, 60, 61, 119, 120 and 240 turn vsync on. Rates such as 50, 75, 90, 144
    // and 165 leave it off, as does 0.
    for (const Case& c : cases) EXPECT_EQ(VsyncSuitsRefreshRate(c.hz), c.vsync) << c.hz << " Hz";
}

}  // namespace
