// The event runner: timing, file order, every event code.
#include <SDL.h>
#include <SDL_image.h>

#include "stage/stage_fixture.h"

namespace {

// Builds one record: frame, type, x 640, y 200, angle 180, 0, item, 30, code.
std::string Event(int frame, int type, int code, int item = -1) {
    return std::to_string(frame) + "," + std::to_string(type) + ",640,200,180,0," + std::to_string(item) + ",30," +
           std::to_string(code) + "\n";
}

TEST_F(StageWorld, EventsFireInTheirFrameInFileOrder) {
    // The frame -5 record never fires, and the two frame-100 records spawn in file order.
    ParseEvents(Event(100, 7, 0) + Event(0, 9, 0) + Event(100, 8, 3, 2) + Event(-5, 9, 0));
    RunStageEvents();  // frame 0
    EXPECT_EQ(LiveEnemies(), (std::vector<std::pair<int, int>>{{0, 9}}));
    ClearEnemies();
    for (int f = 1; f < 100; f++) RunStageEvents();
    EXPECT_TRUE(LiveEnemies().empty());
    RunStageEvents();  // frame 100: both, the earlier record first
    EXPECT_EQ(LiveEnemies(), (std::vector<std::pair<int, int>>{{0, 7}, {1, 8}}));
    EXPECT_EQ(Enemies[1].item, 2);
    EXPECT_EQ(Enemies[1].x, 640.0);
    EXPECT_EQ(Enemies[1].y, 200.0);
    // event_frame counts calls, so it is 101 after the frame-100 call.
    EXPECT_EQ(event_frame, 101);
    for (int f = 0; f < 500; f++) RunStageEvents();
    EXPECT_EQ(LiveEnemies().size(), 2u);  // nothing fires twice
}

TEST_F(StageWorld, SpawnGetsTheRecordsFieldsAndTheCodeAsParameter) {
    // Type 194 keeps its spawn parameter in work[0].
    ParseEvents("0,194,12.5,-30,90,45,3,25,77\n");
    RunStageEvents();
    ASSERT_EQ(Enemies[0].active, 1);
    EXPECT_EQ(Enemies[0].type, 194);
    EXPECT_EQ(Enemies[0].x, 12.5);
    EXPECT_EQ(Enemies[0].y, -30.0);
    // The angle field is given in degrees and stored in radians.
    EXPECT_EQ(Enemies[0].angle, 90 * 0.017453292519943334);
    EXPECT_EQ(Enemies[0].item, 3);
    EXPECT_EQ(Enemies[0].work[0], 77);
}

TEST_F(StageWorld, AHugeNegativeCodeIsClampedAsSpawnParameter) {
    // A code of INT32_MIN becomes -1,000,000 as the spawn parameter, and a code below the int
    // range still spawns its type 86.
    ParseEvents("0,194,0,0,0,0,-1,0,-2147483648\n0,86,0,0,0,0,-1,0,-99999999999\n");
    RunStageEvents();
    EXPECT_EQ(Enemies[0].work[0], -1000000);
    EXPECT_EQ(Enemies[1].type, 86);
}

TEST_F(StageWorld, IncompleteRecordNeverFires) {
    // The second line lacks the code field and never fires.
    ParseEvents(Event(0, 7, 0) + "0,8,640,200,180,0,-1,30");
    RunStageEvents();
    EXPECT_EQ(LiveEnemies(), (std::vector<std::pair<int, int>>{{0, 7}}));
}

TEST_F(StageWorld, AFullPoolLosesTheEventsEnemy) {
    FillPool();
    ParseEvents(Event(0, 7, 0));
    RunStageEvents();
    // A record lost to a full pool is not tried again when slot 3 frees.
    Enemies[3].active = 0;
    RunStageEvents();
    EXPECT_EQ(Enemies[3].active, 0);
}

struct MusicCase {
    int code;
    int request, stop, hold, replay;
};

class MusicEvents : public StageWorld, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicEvents, SetTheMusicRequests) {
    const MusicCase& c = GetParam();
    // -7 is a sentinel for an untouched request.
    MusicRequest = -7;
    ParseEvents(Event(0, 0, c.code));
    RunStageEvents();
    EXPECT_EQ(MusicRequest, c.request);
    EXPECT_EQ(MusicStopRequest, c.stop);
    EXPECT_EQ(MusicHold, c.hold);
    EXPECT_EQ(MusicReplay, c.replay);
    EXPECT_TRUE(LiveEnemies().empty());
    EXPECT_EQ(BossEntryActive, 0);
    EXPECT_TRUE(ScrollState.active);
    EXPECT_EQ(ScrollState.speed, 1.0);
}

// From the table: codes 19000..19099 request music 0..99. 19150 requests 50 with hold, and 19250
// requests 50 with replay; 19998 gives 998 - 200 = 798 with replay. 19999 stops the music, and the
// other codes from 20000 leave everything unchanged.
INSTANTIATE_TEST_SUITE_P(Runner, MusicEvents, ::testing::Values(
    MusicCase{19000, 0, 0, 0, 0},
    MusicCase{19007, 7, 0, 0, 0},
    MusicCase{19099, 99, 0, 0, 0},
    MusicCase{19150, 50, 0, 1, 0},   // load without playing
    MusicCase{19250, 50, 0, 0, 1},   // play again from the start
    MusicCase{19998, 798, 0, 0, 1},
    MusicCase{19999, -7, 1, 0, 0},   // stop
    MusicCase{20000, -7, 0, 0, 0},   // nothing
    MusicCase{20002, -7, 0, 0, 0},
    MusicCase{2147483647, -7, 0, 0, 0}));

TEST_F(StageWorld, ScrollStopEventEndsTheScrollInTheNextStep) {
    ParseEvents(Event(1, 0, 20001));
    UpdateScroll();
    RunStageEvents();
    UpdateScroll();
    const double fine = ScrollState.fine_x;
    const double step = ScrollState.step_x;
    RunStageEvents();
    EXPECT_EQ(ScrollState.speed, 0.0);
    EXPECT_EQ(ScrollState.target_speed, 0.0);
    EXPECT_TRUE(ScrollState.stopping);
    // The stopping call takes back the scroll's last step: fine_x drops by step_x.
    EXPECT_EQ(ScrollState.fine_x, fine - step);
    UpdateScroll();
    // The next UpdateScroll ends the scroll.
    EXPECT_FALSE(ScrollState.active);
}

TEST_F(StageWorld, BossWarningEventStartsTheWarning) {
    // Code 10000 + n warns of boss n, and each warning plays sound 45.
    ParseEvents(Event(0, 0, 10003) + Event(2, 0, 10026));
    RunStageEvents();
    EXPECT_EQ(BossEntryActive, 1);
    EXPECT_EQ(BossNumber, 3);
    EXPECT_EQ(BossWarning, 1);
    EXPECT_EQ(BossWarningTimer, 0);
    EXPECT_EQ(BossWarningBlink, 1);
    EXPECT_EQ(SoundRequests[45], 1);
    for (int f = 0; f < 5; f++) UpdateBossEntry();
    RunStageEvents();
    // A second warning switches the boss number to 26 and resets the timer and blink.
    RunStageEvents();  // frame 2: a second warning restarts the countdown
    EXPECT_EQ(BossNumber, 26);
    EXPECT_EQ(BossWarningTimer, 0);
    EXPECT_EQ(BossWarningBlink, 1);
    EXPECT_TRUE(LiveEnemies().empty());
}

// The kit headless, for the test that loads real pictures.
class StageWithKit : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        PlatformConfig cfg;
        cfg.headless = true;
        cfg.draw_pixels = false;
        PlatformConfigure(cfg);
        ASSERT_EQ(DxLib_Init(), 0);
    }
    void TearDown() override { DxLib_End(); }

    static void WritePng(const std::string& path, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff00ff00u);
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(StageWithKit, TheOldWarningPictureIsReleasedBeforeANewOne) {
    InTempDir tmp;
    (void)system(("mkdir -p '" + tmp.dir() + "/data/img/enemy'").c_str());
    WritePng(tmp.dir() + "/data/img/enemy/boss3_warning.png", 40, 20);
    WritePng(tmp.dir() + "/data/img/enemy/boss5_warning.png", 50, 30);
    // The pictures are named boss<n>_warning.png, and none is written for boss 9.
    ParseEvents(Event(0, 0, 10003) + Event(1, 0, 10005) + Event(2, 0, 10009));
    int w = 0, h = 0;

    RunStageEvents();
    const int first = BossWarningImage;
    ASSERT_EQ(GetGraphSize(first, &w, &h), 0);
    EXPECT_EQ(w, 40);

    RunStageEvents();
    const int second = BossWarningImage;
    // Loading the next warning picture releases the handle of the one before.
    EXPECT_NE(GetGraphSize(first, &w, &h), 0);  // released
    ASSERT_EQ(GetGraphSize(second, &w, &h), 0);
    EXPECT_EQ(w, 50);

    RunStageEvents();  // no picture for boss 9: an invalid handle that draws nothing
    EXPECT_NE(GetGraphSize(second, &w, &h), 0);
    EXPECT_NE(GetGraphSize(BossWarningImage, &w, &h), 0);
    EXPECT_EQ(BossNumber, 9);
}

TEST_F(StageWithKit, StartStageEmptiesThePoolsAndStartsTheScroll) {
    InTempDir tmp;
    tmp.MapFile("0_map.dat", Fixture("stage_example_map.dat"));
    tmp.MapFile("0_events.dat", Fixture("stage_example_events.dat"));
    GameProgress.stage = 0;
    Player.lives = 3;
    Player.shot_level = 5;
    Player.shot_count[4] = 9;
    SpawnEnemy(7, -1, 0, 0, 0, 0, 0);
    BossEntryActive = 1;
    BossPartCount = 3;
    BossParts[2].slot = 9;
    ScrollState = ScrollStateRecord{};
    ScrollState.direction = 2;
    ScrollState.col = 40;
    event_frame = 99;
    // StartStage resets the enemy pool, the boss state, the scroll and the event counter, and
    // keeps the lives and shot level.
    StartStage();
    EXPECT_EQ(Player.x, -64.0);
    EXPECT_EQ(Player.y, 208.0);
    EXPECT_EQ(Player.entry_timer, 60);
    EXPECT_EQ(Player.invincible_timer, 180);
    EXPECT_EQ(Player.shot_count[4], 0);
    EXPECT_EQ(Player.lives, 3);
    EXPECT_EQ(Player.shot_level, 5);
    EXPECT_TRUE(LiveEnemies().empty());
    EXPECT_EQ(BossEntryActive, 0);
    EXPECT_EQ(BossPartCount, 0);
    EXPECT_EQ(BossParts[2].slot, 0);
    EXPECT_EQ(ScrollState.col, 0);
    EXPECT_EQ(ScrollState.direction, 0.0);
    EXPECT_EQ(ScrollState.speed, 1.0);
    EXPECT_TRUE(ScrollState.active);
    EXPECT_EQ(event_frame, 0);
    // The example events start with code 19001, which requests music 1 in the first frame.
    EXPECT_EQ(StageEvent[0].code, 19001);
    // The first frame's events fire.
    RunStageEvents();
    EXPECT_EQ(MusicRequest, 1);
}

}  // namespace
