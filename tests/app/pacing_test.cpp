#include <gtest/gtest.h>

#include <vector>

#include "app/game.h"
#include "platform/platform.h"

namespace {

// A fake clock: each frame's work takes `work_ms`, sleeping advances time.
int64_t fake_now = 0;
std::vector<int> sleeps;
uint64_t fake_pauses = 0;
int64_t FakeClock() { return fake_now; }
uint64_t FakePauses() { return fake_pauses; }
void FakeSleep(int ms) {
    sleeps.push_back(ms);
    fake_now += ms;
}

class Pacing : public ::testing::Test {
protected:
    void SetUp() override {
        PacingClock = FakeClock;
        PacingSleep = FakeSleep;
        PacingPauses = FakePauses;
        ResetPacing();
        fake_now = 100000;
        sleeps.clear();
    }
    void TearDown() override {
        PacingPauses = PlatformPauseCount;
        ResetPacing();
    }
    // Runs one frame whose work takes `work` ms; returns the sleep (0: none).
    int Frame(int work) {
        fake_now += work;
        size_t before = sleeps.size();
        WaitFrame();
        return sleeps.size() > before ? sleeps.back() : 0;
    }
};

TEST_F(Pacing, FirstFrameNeverSleepsAndFramesAre16Or17Apart) {
    EXPECT_EQ(Frame(5), 0);
    int64_t start = fake_now;
    for (int k = 1; k < 60; k++) {
        Frame(2);
        EXPECT_EQ(fake_now - start, (int64_t)(k * 1000.0 / 60.0)) << k;
    }
}

TEST_F(Pacing, LateFrameIsMadeUpWithinTheCycle) {
    Frame(1);
    int64_t start = fake_now;
    Frame(2);                 // frame 1, on time
    EXPECT_EQ(Frame(50), 0);  // frame 2 is late
    EXPECT_EQ(Frame(1), 0);   // frames 3 and 4 catch up without sleeping
    EXPECT_EQ(Frame(1), 0);
    EXPECT_GT(Frame(1), 0);   // frame 5 is back on schedule
    EXPECT_EQ(fake_now - start, (int64_t)(5 * 1000.0 / 60.0));
}

TEST_F(Pacing, SixtiethFrameWaitsForTheSecond) {
    Frame(1);
    int64_t start = fake_now;
    for (int k = 1; k < 60; k++) Frame(k == 10 ? 300 : 1);
    Frame(1);  // first frame of the next cycle
    EXPECT_EQ(fake_now - start, 1000);
}

TEST_F(Pacing, NeverWaitsMoreThanASecond) {
    Frame(1);
    fake_now -= 100000;  // the clock jumps back
    EXPECT_LE(Frame(1), 1000);
}

TEST_F(Pacing, PauseForLostFocusStartsANewCycle) {
    Frame(1);
    for (int k = 1; k < 20; k++) Frame(1);
    fake_now += 5000;  // the window was out of focus for five seconds
    fake_pauses++;
    EXPECT_EQ(Frame(1), 0) << "the first frame back anchors a new cycle";
    int64_t start = fake_now;
    for (int k = 1; k < 60; k++) {
        EXPECT_GT(Frame(1), 0) << "no burst of unpaced frames, frame " << k;
        EXPECT_EQ(fake_now - start, (int64_t)(k * 1000.0 / 60.0)) << k;
    }
}

}  // namespace
