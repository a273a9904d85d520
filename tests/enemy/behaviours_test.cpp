// The ordinary enemy behaviours: when each family fires, at rank 0 and 256;
// spawners, carriers and drones; bursting and splitting enemies; and periods
// that stay at one frame or more for any rank.
#include <cmath>
#include <map>

#include "enemy_fixture.h"

namespace {

// Angles below are compared exactly against this value.
double Deg(double degrees) { return degrees * (PI / 180); }

class Behaviours : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        ParkShip(60, 240);  // left of the screen's middle, within aim
    }

    // Spawns an enemy that is never removed for leaving the screen.
    static int Kept(int type, double x, double y, double angle = PI, double speed = -1, int param = 0) {
        const int i = SpawnEnemy(type, -1, param, x, y, angle, speed);
        Enemies[i].keep = 1;
        return i;
    }

    // Updates numbered 1..frames on which shots of `shot_type` appeared.
    static std::vector<int> FiringUpdates(int shot_type, int frames) {
        // An update in which one shot appears and another vanishes leaves the count unchanged and
        // isn't recorded; only a net rise counts.
        std::vector<int> when;
        int before = CountShots(shot_type);
        for (int u = 1; u <= frames; u++) {
            UpdateEnemies();
            const int now = CountShots(shot_type);
            if (now > before) when.push_back(u);
            before = now;
        }
        return when;
    }
};

// One schedule: enemy type and rank, spawn place, angle and param, the shot type counted, the
// number of updates to run, and the update numbers that must fire.
struct ScheduleCase {
    const char* what;
    int type, rank;
    double x, y, angle;
    int param, shot_type, frames;
    std::vector<int> updates;
};

// Shot timers start at 160 − R/2 (32 at R 256); "every n frames" includes the
// first update; frame cycles fire when `frame` reaches their limit.
TEST_F(Behaviours, FiringSchedules) {
    // The flier at rank 0 starts at 160 − 0 and repeats every 300 (160, 460). At rank 256 it
    // starts at 160 − 128 = 32 and repeats every 44 (32, 76, 120). Frame cycles first fire on
    // update 31 at rank 0 and on update 6 at rank 256. The penalty drone repeats every param (50).
    // The sprinkler fires six times 10 apart from 170, then again from 371.
    const ScheduleCase cases[] = {
        {"flier, shot timer 300",          0,   0,   500, 200, PI, 0, 0,  500, {160, 460}},
        {"flier, shot timer 44",           0,   256, 500, 200, PI, 0, 0,  130, {32, 76, 120}},
        {"twin gunner, every 26",          19,  0,   400, 200, PI, 0, 0,  60,  {1, 27, 53}},
        {"floor gun, shot timer 120",      150, 0,   300, 200, 0,  0, 0,  300, {160, 280}},
        {"floor gun, shot timer 95",       150, 256, 300, 200, 0,  0, 0,  130, {32, 127}},
        {"ceiling gun",                    196, 0,   300, 200, 0,  0, 0,  300, {160, 280}},
        {"floor sprayer, every 10",        152, 0,   300, 200, 0,  0, 42, 25,  {1, 11, 21}},
        {"floor sprayer at R 256: every frame", 152, 256, 300, 200, 0, 0, 42, 4, {1, 2, 3, 4}},
        {"ceiling sprayer at R 256",       198, 256, 300, 200, 0,  0, 42, 3,   {1, 2, 3}},
        {"floor rocket walker, every 60",  167, 0,   300, 200, 0,  0, 3,  70,  {1, 61}},
        {"floor rocket walker, every 57",  167, 256, 300, 200, 0,  0, 3,  70,  {1, 58}},
        {"floor cannon",                   165, 0,   300, 200, 0,  0, 14, 300, {160, 280}},
        {"floor lobber",                   166, 0,   300, 200, 0,  0, 44, 400, {160, 340}},
        {"ceiling lobber",                 203, 0,   300, 200, 0,  0, 47, 200, {160}},
        {"looping flier, cycle 110",       180, 0,   500, 300, PI, 0, 0,  150, {31, 141}},
        {"looping flier, cycle 60",        180, 256, 500, 300, PI, 0, 0,  70,  {6, 66}},
        {"straight gunner, cycle 70",      181, 0,   500, 200, PI, 0, 0,  110, {31, 101}},
        {"dart gunner, cycle 210",         184, 0,   500, 200, PI, 0, 0,  250, {31, 241}},
        {"bobbing turret",                 193, 0,   300, 200, 0,  0, 45, 150, {31, 141}},
        {"penalty drone, its parameter",   194, 0,   500, 200, PI, 50, 0, 110, {1, 51, 101}},
        {"zig-zag climber",                182, 0,   300, 400, 0,  0, 0,  130, {50, 120}},
        {"pause ring: volley, wait, fly",  169, 0,   500, 200, PI, 0, 0,  250, {31, 242}},
        {"pause fan",                      170, 0,   500, 200, PI, 0, 14, 40,  {31}},
        {"sprinkler: opens on its timer",  172, 0,   300, 200, 0,  0, 43, 400, {170, 180, 190, 200, 210, 220, 371, 381, 391}},
        {"swooping fighter fires once",    168, 0,   500, 400, Deg(260), 0, 0, 120, {69}},
    };
    // Each case starts from empty lists, and the rank is set before its enemy spawns.
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemies();
        ClearEnemyShots();
        GameProgress.rank = c.rank;
        const int i = Kept(c.type, c.x, c.y, c.angle, -1, c.param);
        (void)i;
        EXPECT_EQ(FiringUpdates(c.shot_type, c.frames), c.updates);
    }
}

// Shot speeds are single-precision constants widened to double, and the rank
// term is added in double: 1.9f + 4 summed in float would round differently.
TEST_F(Behaviours, ShotSpeedsAddTheRankInDoublePrecision) {
    struct Case { int type, shot_type; double speed; };
    // Each expected speed is a float constant widened to double, plus the rank term at rank 256;
    // for the flier, 1.6f + 2.
    const Case cases[] = {
        {0,   0,  double{1.6f} + 2},   // flier
        {150, 0,  double{1.9f} + 4},   // floor gun
        {199, 42, double{1.9f} + 4},   // ceiling walker gun
        {152, 42, double{1.8f} + 3},   // floor sprayer
        {151, 42, double{3.6f} + 4},   // burster's fan
        {165, 14, double{3.4f} + 4},   // floor cannon
        {166, 44, double{3.9f} + 3},   // floor lobber
        {167, 3,  double{3.6f} + 2},   // floor rocket walker
        {205, 43, double{2.8f} + 3},   // ceiling sprinkler
        {180, 0,  double{2.15f} + 3},  // looping flier
        {181, 0,  double{2.3f} + 4},   // straight gunner
        {182, 0,  double{2.3f} + 3},   // zig-zag climber
        {184, 0,  double{2.7f} + 3},   // dart gunner
        {193, 45, double{2.1f} + 3},   // bobbing turret
        {194, 0,  double{3.5f} + 5},   // penalty drone
    };
    GameProgress.rank = 256;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearEnemies();
        ClearEnemyShots();
        const int i = Kept(c.type, 300, 200, PI, -1, 30);
        if (c.type == 151) Enemies[i].hp = 1000;
        // Updates until the first shot of the type appears, at most 200 times.
        for (int u = 0; u < 200 && CountShots(c.shot_type) == 0; u++) UpdateEnemies();
        const std::vector<int> shots = Shots(c.shot_type);
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(EnemyShots[shots[0]].speed, c.speed);
    }
}

TEST_F(Behaviours, VolleySizes) {
    struct Case { int type, shot_type, frames, shots; };
    const Case cases[] = {
        {19, 0, 1, 2},     // twin gunner: up and down
        {169, 0, 31, 8},   // eight-way ring
        {170, 14, 31, 3},  // three-way fan
        {171, 22, 31, 5},  // five backward shots (while left of x 570)
    };
    // Counts after 1 update for the twin gunner and after 31 for the cycle volleys, which fire on
    // update 31.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearEnemies();
        ClearEnemyShots();
        Kept(c.type, 400, 200);
        Frames(c.frames);
        EXPECT_EQ(CountShots(c.shot_type), c.shots);
    }
}

TEST_F(Behaviours, BackfireHoldsItsVolleyNearTheRightEdge) {
    // At x 590 the backfirer is right of 570, where it holds its volley.
    const int i = Kept(171, 590, 200, PI, 0);
    Enemies[i].speed = 0;  // stays at x 590
    Frames(31);
    EXPECT_EQ(Enemies[i].state, 1);  // it stops all the same
    EXPECT_EQ(CountShots(22), 0);
}

TEST_F(Behaviours, PauseRingStandsStill41FramesThenFliesOn) {
    // Rank 256 brings the volley forward to frame 5: 30 less R/10 = 25.
    GameProgress.rank = 256;
    const int i = Kept(169, 500, 200, PI, 2);
    Frames(6);  // volley at frame 30 − 25 = 5
    ASSERT_EQ(Enemies[i].state, 1);
    const double x = Enemies[i].x;
    Frames(40);
    EXPECT_EQ(Enemies[i].x, x);
    EXPECT_EQ(Enemies[i].state, 1);
    UpdateEnemies();
    EXPECT_EQ(Enemies[i].state, 0);
    EXPECT_EQ(Enemies[i].frame, 25 - 140 + 1);  // R div 10 − 140, then one update
    UpdateEnemies();
    EXPECT_LT(Enemies[i].x, x);
}

TEST_F(Behaviours, SpawnerReleasesFiveFliersOnlyTheLastWithTheItem) {
    // Item 3 is the second argument. The spawner's work[0] counts its children, and work[work[0]]
    // holds the newest child's index.
    const int s = SpawnEnemy(1, 3, 0, 620, 200, PI, 2);
    std::vector<int> spawn_updates;
    for (int u = 1; u <= 200; u++) {
        // A change of EnemySerialNext during an update marks a spawn.
        const uint32_t next = EnemySerialNext;
        UpdateEnemies();
        if (EnemySerialNext != next) {
            spawn_updates.push_back(u);
            const int child = Enemies[s].work[Enemies[s].work[0]];
            ASSERT_TRUE(IsEnemyActive(child));
            EXPECT_EQ(Enemies[child].type, 0);
            EXPECT_EQ(Enemies[child].item, Enemies[s].work[0] == 5 ? 3 : -1);
            EXPECT_NE(child, s);
        }
    }
    // One child every 45 updates, five in all; after the fifth the spawner is gone.
    EXPECT_EQ(spawn_updates, (std::vector<int>{1, 46, 91, 136, 181}));
    EXPECT_EQ(Enemies[s].active, 0);
}

TEST_F(Behaviours, BursterTakes250PointsThenFansAndDies) {
    struct Case { int type; double angles[5]; };
    // Types 151 and 154 fan around 270°, and 197 and 200 around 90°: the centre, then 35° and 70°
    // to one side, then to the other.
    const Case cases[] = {
        {151, {270, 235, 200, 305, 340}},
        {154, {270, 235, 200, 305, 340}},
        {197, {90, 55, 20, 125, 160}},
        {200, {90, 55, 20, 125, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearEnemies();
        ClearEnemyShots();
        GameProgress.score = 0;
        const int i = SpawnEnemy(c.type, -1, 0, 300, 200, 0, 0);
        // 249 points of damage are not enough. The 250th triggers the fan, kills the burster and
        // scores 500.
        Enemies[i].hp -= 249;
        UpdateEnemies();
        EXPECT_EQ(Enemies[i].active, 1);
        EXPECT_EQ(CountShots(42), 0);
        Enemies[i].hp -= 1;
        UpdateEnemies();
        EXPECT_EQ(Enemies[i].active, 0);
        EXPECT_EQ(GameProgress.score, 500);
        const std::vector<int> fan = Shots(42);
        ASSERT_EQ(fan.size(), 5u);
        for (int k = 0; k < 5; k++) {
            EXPECT_EQ(EnemyShots[fan[k]].angle, Deg(c.angles[k]));
            EXPECT_EQ(EnemyShots[fan[k]].speed, static_cast<double>(3.6f));
        }
    }
}

TEST_F(Behaviours, BlobsSplitTwiceAt10000HitPoints) {
    const int blob = SpawnEnemy(185, -1, 0, 100, 100, 0, 0);  // centre (175, 143)
    // 10001 hit points don't split the blob; 10000 does.
    Enemies[blob].hp = 10001;
    UpdateEnemies();
    EXPECT_EQ(Enemies[blob].active, 1);
    Enemies[blob].hp = 10000;
    const double cx = Enemies[blob].cx, cy = Enemies[blob].cy;  // it crept 0.024 to the right
    UpdateEnemies();
    EXPECT_EQ(Enemies[blob].active, 0);
    EXPECT_EQ(GameProgress.score, 700);
    const std::vector<int> kids = EnemiesOfType(186);
    ASSERT_EQ(kids.size(), 4u);
    // The children leave at 200°, 160°, 20° and 340°, 22 px from the centre and offset by (−57,
    // −33). For the first: 175.024 − 20.673 − 57 ≈ 97.35.
    const double degrees[4] = {200, 160, 20, 340};
    for (int k = 0; k < 4; k++) {
        const Enemy& e = Enemies[kids[k]];
        EXPECT_EQ(e.angle, Deg(degrees[k]));
        EXPECT_NEAR(e.x0, cx + 22 * std::cos(degrees[k] * PI / 180) - 57, 1e-9);
        EXPECT_NEAR(e.y0, cy + 22 * std::sin(degrees[k] * PI / 180) - 33, 1e-9);
    }
    EXPECT_NEAR(Enemies[kids[0]].x0, 97.35, 0.01);

    // A middle blob splits at the same threshold into four of type 187, adding 300 to the score.
    Enemies[kids[0]].hp = 10000;
    UpdateEnemies();
    EXPECT_EQ(CountEnemies(187), 4);
    EXPECT_EQ(GameProgress.score, 1000);
    for (int small : EnemiesOfType(187)) {
        Enemies[small].hp = 0;  // the last generation just dies
    }
    UpdateEnemies();
    EXPECT_EQ(CountEnemies(187), 0);
    EXPECT_EQ(CountEnemies(186), 3);
}

TEST_F(Behaviours, BlobsAccelerateOneStepAFrameToTheirCruisingSpeed) {
    const int i = SpawnEnemy(187, -1, 0, 300, 200, 0, -1);  // speed 0.04, cruise 0.7
    const double start = Enemies[i].speed;
    UpdateEnemies();
    EXPECT_EQ(Enemies[i].speed, start + static_cast<double>(0.014f));
    double v = start;
    int steps = 0;
    // Replays the acceleration in steps of 0.014f until past 0.7f. From 0.04 that takes 48 steps
    // and ends near 0.712, since 47 steps reach only 0.698. One update has already run, so steps −
    // 1 follow.
    while (0.7f >= v) { v += 0.014f; steps++; }
    Frames(steps - 1);
    EXPECT_EQ(Enemies[i].speed, v);
    Frames(10);
    EXPECT_EQ(Enemies[i].speed, v);  // holds just above the cruising speed
}

TEST_F(Behaviours, CarrierDropsOneDroneThatBurstsIntoARing) {
    const int c = Kept(157, 500, 200, PI, -1);
    int drone = -1;
    for (int u = 0; u < 200 && drone < 0; u++) {
        UpdateEnemies();
        const std::vector<int> d = EnemiesOfType(158);
        if (!d.empty()) drone = d[0];
    }
    ASSERT_GE(drone, 0);
    // The carrier's anim turns 1 when it drops the drone, which heads left 6 px below the carrier.
    EXPECT_EQ(Enemies[c].anim, 1);
    EXPECT_EQ(Enemies[drone].angle, PI);
    EXPECT_NEAR(Enemies[drone].y0, Enemies[c].y + 6, 1e-9);
    const int score = GameProgress.score;
    for (int u = 0; u < 100 && Enemies[drone].active; u++) UpdateEnemies();
    EXPECT_EQ(Enemies[drone].active, 0);
    EXPECT_EQ(GameProgress.score, score);  // gone without score
    const std::vector<int> ring = Shots(0);
    // Sixteen type-0 shots; ring[1] lies at 22.5° and ring[15] at 337.5°.
    ASSERT_EQ(ring.size(), 16u);
    EXPECT_EQ(EnemyShots[ring[1]].angle, Deg(22.5));
    EXPECT_EQ(EnemyShots[ring[15]].angle, Deg(337.5));
    EXPECT_EQ(CountEnemies(158), 0);
}

TEST_F(Behaviours, HomingDroneLeavesATrailThatFades) {
    const int d = Kept(160, 500, 200, PI, -1);
    // Each trail loses 5 alpha per update: 255 − 55 = 200 after 11 updates and 0 after 51, when it
    // is removed while the drone flies on.
    Frames(11);
    EXPECT_EQ(CountEnemies(161), 2);  // at frames 0 and 10
    const int trail = EnemiesOfType(161)[0];
    EXPECT_EQ(Enemies[trail].alpha, 255 - 5 * 11);
    Frames(40);
    EXPECT_EQ(Enemies[trail].active, 0);  // alpha ran out after 51 updates
    EXPECT_EQ(Enemies[d].active, 1);
}

TEST_F(Behaviours, DasherMakesThreeDashesThenVanishes) {
    const int d = Kept(163, 500, 200, PI, -1);
    int dashes = 0;
    double last_speed = Enemies[d].speed;
    for (int u = 0; u < 400 && Enemies[d].active; u++) {
        UpdateEnemies();
        // A dash counts as a rise in speed while the dasher is still active.
        if (Enemies[d].active && Enemies[d].speed > last_speed) dashes++;
        last_speed = Enemies[d].speed;
    }
    EXPECT_EQ(dashes, 3);
    EXPECT_EQ(Enemies[d].active, 0);
}

TEST_F(Behaviours, FadingRammerBecomesSolidAndAims) {
    const int r = SpawnEnemy(173, -1, 0, 300, 224, 0, 0);
    // Alpha rises 4 per update while the rammer stays intangible at x 300, reaching 252 after 63
    // updates. The 64th update brings it to 255, makes it solid and aims it.
    Frames(63);
    EXPECT_EQ(Enemies[r].alpha, 252);
    EXPECT_EQ(Enemies[r].contact, CONTACT_INTANGIBLE);
    EXPECT_EQ(Enemies[r].x, 300);
    UpdateEnemies();
    EXPECT_EQ(Enemies[r].alpha, 255);
    EXPECT_EQ(Enemies[r].contact, CONTACT_NORMAL);
    EXPECT_LT(std::cos(Enemies[r].angle), -0.99);  // toward the ship on its left
}

TEST_F(Behaviours, ArmouredPodOpensAndLaunches) {
    const int p = SpawnEnemy(183, -1, 0, 300, 200, 0, 0);
    // After 162 updates the pod is in state 1 with armoured contact. After 56 more it reaches
    // state 2 with normal contact and speed 4.
    Frames(162);
    EXPECT_EQ(Enemies[p].state, 1);
    EXPECT_EQ(Enemies[p].contact, CONTACT_ARMOURED);
    Frames(56);
    EXPECT_EQ(Enemies[p].state, 2);
    EXPECT_EQ(Enemies[p].contact, CONTACT_NORMAL);
    EXPECT_EQ(Enemies[p].speed, 4.0);
}

TEST_F(Behaviours, DroneSpawnerSendsDronesMoreAndMoreOften) {
    const int s = SpawnEnemy(195, -1, 0, 0, 0, 0, 0);
    std::vector<int> when;
    for (int u = 1; u <= 500; u++) {
        const uint32_t next = EnemySerialNext;
        UpdateEnemies();
        if (EnemySerialNext != next) when.push_back(u);
    }
    ASSERT_GE(when.size(), 3u);
    // First drone on update 162, the next 160 updates later. Each release lowers both work[0] and
    // work[1] by one from 160.
    EXPECT_EQ(when[0], 162);
    EXPECT_EQ(when[1] - when[0], 160);  // frame > 159 after the first
    EXPECT_EQ(Enemies[s].work[0], 160 - static_cast<int>(when.size()));
    EXPECT_EQ(Enemies[s].work[1], 160 - static_cast<int>(when.size()));
}

TEST_F(Behaviours, HomingDroneHomesThenFliesOnPastTheShip) {
    ParkShip(300, 400);
    const int d = SpawnEnemy(8, -1, 0, 300, 100, 0, -1);  // heading right, ship below
    Frames(20);
    EXPECT_EQ(Enemies[d].angle, 0);  // straight for 20 frames
    Frames(5);
    EXPECT_GT(Enemies[d].angle, 0);  // turning toward the ship
    // Runs until work[0] reaches 2, after which the heading stays unchanged over 5 more updates.
    for (int u = 0; u < 400 && Enemies[d].work[0] != 2; u++) UpdateEnemies();
    EXPECT_EQ(Enemies[d].work[0], 2);
    const double heading = Enemies[d].angle;
    Frames(5);
    EXPECT_EQ(Enemies[d].angle, heading);
}

TEST_F(Behaviours, WalkersFaceTheWayTheyGo) {
    // Gives the walker a floor to walk on.
    PutFloorRow(10);
    const int i = SpawnEnemy(166, -1, 0, 300, 276, 0, -1);  // 70 x 44 on the floor
    UpdateEnemies();
    EXPECT_EQ(Enemies[i].flip, 1);  // heading right
    Enemies[i].angle = PI;
    UpdateEnemies();
    EXPECT_EQ(Enemies[i].flip, 0);
}

TEST_F(Behaviours, InstallationsSettleOntoTheMap) {
    PutFloorRow(10);  // floor at y 320
    PutFloorRow(2);   // ceiling bottom at y 96
    // The floor gun ends 64 px above the floor's top at y 320.
    const int floor_gun = SpawnEnemy(150, -1, 0, 300, 250, 0, 0);
    const int ceiling_gun = SpawnEnemy(196, -1, 0, 300, 110, 0, 0);
    Frames(20);
    EXPECT_EQ(Enemies[floor_gun].y, 256);    // resting on the floor
    EXPECT_EQ(Enemies[ceiling_gun].y, 96);   // hanging from the ceiling
}

// Periods shrink with the rank but never below one frame; an absurd rank
// (a damaged record) must not divide by zero or stop the firing.
TEST_F(Behaviours, EveryOrdinaryEnemyRunsAtAnyRank) {
    // Floor and ceiling rows for the enemies that settle onto the map.
    PutFloorRow(10);
    PutFloorRow(2);
    for (int rank : {0, 256, 100000, -100000}) {
        SCOPED_TRACE(rank);
        GameProgress.rank = rank;
        for (int type = 0; type < ENEMY_TYPE_COUNT; type++) {
            const int b = EnemyTypes[type].behaviour;
            // Only these behaviour numbers count as ordinary; all other types are skipped.
            const bool ordinary = b <= 1 || (b >= 3 && b <= 6) || b == 8 || b == 9 || b == 13 ||
                                  (b >= 83 && b <= 103) || b >= 110;
            if (!ordinary) continue;
            ClearEnemies();
            ClearEnemyShots();
            // No expectations here: each enemy just has to run 300 updates at this rank without
            // crashing or hanging.
            Kept(type, 300, 200, PI, -1, 30);
            Frames(300);
        }
    }
    GameProgress.rank = 100000;
    ClearEnemies();
    ClearEnemyShots();
    // At rank 100000 the sprayer's period stays at one frame rather than dropping to zero or
    // below.
    Kept(152, 300, 200);
    EXPECT_EQ(FiringUpdates(42, 3), (std::vector<int>{1, 2, 3}));
}

}  // namespace
