// Enemy shots: spawning from the type table, the update loop (player, screen,
// terrain, puffs) and the trails, chains and flames, also with a full pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "app/game.h"
#include "effects/effects.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

class ShotWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDefaults();
        ClearEnemyShots();
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        std::memset(StageMap.cells, ' ', sizeof StageMap.cells);
        std::memset(&ScrollState, 0, sizeof ScrollState);
        Harness.invincible = false;
        GameProgress.rank = 0;
        SeedRand(1);
        // The ship is out of play unless a test brings it in.
        Player.enabled = 0;
        Player.x = 0;
        Player.y = 0;
        Player.hit = 0;
        Player.invincible = 0;
        Player.dead_timer = 0;
    }

    // Fills every free record with a motionless spinner in mid-screen, which
    // lives for ever: the pool stays full while the update runs.
    static void FillPool()
    {
        while (SpawnEnemyShot(19, 320, 240, 0, 0) >= 0) {}
    }
    static int Count(int type)
    {
        int n = 0;
        for (const EnemyShot& s : EnemyShots) n += s.active == 1 && s.type == type;
        return n;
    }
    static int ActiveCount()
    {
        int n = 0;
        for (const EnemyShot& s : EnemyShots) n += s.active == 1;
        return n;
    }
    // The fillers must come out of a frame exactly as a spinner would.
    static void ExpectFillersUntouched()
    {
        for (const EnemyShot& s : EnemyShots) {
            if (s.type != 19) continue;
            ASSERT_EQ(s.active, 1);
            ASSERT_EQ(s.anim, 0);
            ASSERT_EQ(s.work[0], 0);
            ASSERT_EQ(s.life, 999);
        }
    }
};

TEST_F(ShotWorld, SpawnPlacesTheBoxAroundTheCentre)
{
    const int i = SpawnEnemyShot(0, 100, 100, 3, 0.5);
    ASSERT_EQ(i, 0);
    const EnemyShot& s = EnemyShots[i];
    EXPECT_EQ(s.x, 92);
    EXPECT_EQ(s.y, 92);
    EXPECT_EQ(s.x + s.hit_x, 97);
    EXPECT_EQ(s.x + s.hit_x + s.hit_w, 103);
    EXPECT_EQ(s.y + s.hit_y + s.hit_h, 103);
    EXPECT_EQ(s.rotation, 0.5);
    EXPECT_EQ(s.speed, 3);
    EXPECT_EQ(s.puff, 1);
    EXPECT_EQ(s.alpha, 255);

    // Presets replace the spawn speed and heading only where the table says so.
    EXPECT_EQ(EnemyShots[SpawnEnemyShot(13, 0, 0, 9, 1)].speed, 2.2);
    EXPECT_EQ(EnemyShots[SpawnEnemyShot(2, 0, 0, 9, 1)].speed, 0);
    EXPECT_EQ(EnemyShots[SpawnEnemyShot(28, 0, 0, 9, 1)].rotation, 0);
    const EnemyShot& shell = EnemyShots[SpawnEnemyShot(6, 50, 60, 1, 1)];
    EXPECT_EQ(shell.fwork[0], 50);
    EXPECT_EQ(shell.fwork[1], 60);
    EXPECT_EQ(SoundRequests[15], 0);
    SpawnEnemyShot(1, 0, 0, 1, 0);
    EXPECT_EQ(SoundRequests[15], 1);
}

TEST_F(ShotWorld, SparkAndPuffGetAZeroBoxNotAStaleOne)
{
    const int i = SpawnEnemyShot(8, 100, 100, 0, 0);
    EnemyShots[i].active = 0;
    ASSERT_EQ(SpawnEnemyShot(46, 100, 100, 0, 0), i);
    EXPECT_EQ(EnemyShots[i].hit_w, 0);
    EXPECT_EQ(EnemyShots[i].hit_h, 0);
    EXPECT_EQ(EnemyShots[i].hit_x, 0);
}

TEST_F(ShotWorld, UnknownTypeAndFullPool)
{
    for (int type : {49, -1, 1000}) {
        const int i = SpawnEnemyShot(type, 10, 10, 1, 0);
        EXPECT_EQ(i, 0) << type;
        EXPECT_EQ(EnemyShots[0].active, 0) << type;
    }
    FillPool();
    EXPECT_EQ(ActiveCount(), ENEMY_SHOT_MAX);
    const EnemyShot last = EnemyShots[ENEMY_SHOT_MAX - 1];
    EXPECT_EQ(SpawnEnemyShot(0, 1, 1, 1, 0), -1);
    EXPECT_EQ(std::memcmp(&last, &EnemyShots[ENEMY_SHOT_MAX - 1], sizeof last), 0);
}

// Spawning starts its search above the records known to be in use; whatever
// frees records, the lowest free one must still be taken.
int LowestFree()
{
    for (int i = 0; i < ENEMY_SHOT_MAX; i++)
        if (EnemyShots[i].active == 0) return i;
    return -1;
}

TEST_F(ShotWorld, RecordsFreedInAFrameAreTakenAgainInThatFrame)
{
    StageMap.cells[3][3] = 'a';  // the tile from (96, 96) to (128, 128)
    FillPool();
    ClearEnemyShots();
    const int spark = SpawnEnemyShot(46, 320, 240, 0, 0);   // record 0: ends this frame
    const int bullet = SpawnEnemyShot(0, 112, 112, 0, 0);  // record 1: ends on the tile
    const int dart = SpawnEnemyShot(24, 320, 240, 0, PI);  // record 2: leaves a trail
    FillPool();
    EnemyShots[spark].anim = 10;
    UpdateEnemyShots();
    EXPECT_EQ(EnemyShots[spark].type, 48);   // the bullet's puff took the spark's record
    EXPECT_EQ(EnemyShots[bullet].type, 25);  // and the dart's trail the bullet's
    EXPECT_EQ(EnemyShots[dart].type, 24);
    EXPECT_EQ(ActiveCount(), ENEMY_SHOT_MAX);
    EXPECT_EQ(SpawnEnemyShot(0, 1, 1, 0, 0), -1);
}

TEST_F(ShotWorld, RecordsFreedByPlainWritesAreFound)
{
    struct Case {
        const char* what;
        void (*free_some)(int last);  // last: the record the last spawn took
        int want;                     // lowest free record afterwards
        bool needs_update;            // found only after the next update
    };
    const Case cases[] = {
        {"pool zero-filled", [](int) { std::memset(EnemyShots, 0, sizeof EnemyShots); }, 0, false},
        {"pool cleared", [](int) { ClearEnemyShots(); }, 0, false},
        {"record 0 freed", [](int) { EnemyShots[0].active = 0; }, 0, false},
        {"last record taken freed", [](int last) { EnemyShots[last].active = 0; }, 99, false},
        {"a record in the middle freed", [](int) { EnemyShots[40].active = 0; }, 40, true},
        {"records in the middle freed", [](int) { EnemyShots[70].active = EnemyShots[30].active = 0; }, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemyShots();
        int last = -1;
        for (int n = 0; n < 100; n++) last = SpawnEnemyShot(19, 320, 240, 0, 0);
        ASSERT_EQ(last, 99);
        c.free_some(last);
        if (c.needs_update) UpdateEnemyShots();
        EXPECT_EQ(SpawnEnemyShot(19, 320, 240, 0, 0), c.want);
    }
    // A record taken by a plain write is skipped.
    ClearEnemyShots();
    EnemyShots[0].active = 1;
    EXPECT_EQ(SpawnEnemyShot(19, 320, 240, 0, 0), 1);
}

// Every type, spawned at random into a pool that fills up, empties and is
// freed from outside: each spawn takes what a scan from record 0 would take.
TEST_F(ShotWorld, SpawnAlwaysTakesTheLowestFreeRecord)
{
    for (int row = 5; row < 15; row += 3) std::memset(StageMap.cells[row] + 8, 'a', 3);
    Player.enabled = 1;
    Player.x = 300;
    Player.y = 220;
    Player.armour = 1000000;
    for (int frame = 0; frame < 600; frame++) {
        const int spawns = GetRand(frame % 200 < 100 ? 40 : 400);
        for (int n = 0; n < spawns; n++) {
            const int type_draw = GetRand(SHOT_TYPE_COUNT);  // 49: an unknown type
            const int x = GetRand(800) - 80;
            const int y = GetRand(640) - 80;
            const int speed = GetRand(6);
            const int degrees = GetRand(359);
            const int want = LowestFree();
            ASSERT_EQ(SpawnEnemyShot(type_draw, x, y, speed, degrees * PI / 180), want) << frame;
        }
        switch (GetRand(20)) {
        case 0: std::memset(EnemyShots, 0, sizeof EnemyShots); break;
        case 1: EnemyShots[GetRand(ENEMY_SHOT_MAX - 1)].active = 1; break;
        case 2: FreeEnemyShot(GetRand(ENEMY_SHOT_MAX - 1)); break;
        }
        Player.armour_cooldown = 0;
        UpdateEnemyShots();
        const int want = LowestFree();
        ASSERT_EQ(SpawnEnemyShot(48, 320, 240, 0, 0), want) << frame;
    }
}

// Trails, chain segments and flames write into the record they spawn; with
// the pool full there is none, and the parent goes on without it.
TEST_F(ShotWorld, TrailsChainsAndFlamesWithAFullPool)
{
    struct Case {
        int type;
        double speed, angle;
        int frame, work0;   // preset before the frame
        double cy_offset;   // where the centre sits relative to y = 240
        const char* what;
    };
    const Case cases[] = {
        {17, 2, PI, 0, -1, 0, "homing missile and its trail"},
        {24, 2, PI, 0, -1, 0, "dart and its trail"},
        {26, 2, PI, 0, -1, 0, "bouncing dart and its trail"},
        {35, 2, PI, 0, -1, 0, "seeker and its trail"},
        {38, 2, PI, 0, -1, 0, "turning dart and its trail"},
        {28, 2, PI, 6, -1, 0, "chain head breeding a segment"},
        {30, 2, PI, 6, -1, 0, "short chain breeding a segment"},
        {32, 0, 0, 2, 5, 0, "flame breeding the next flame"},
        {31, 0, 0, 0, -1, 240, "fire bomb reaching the bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemyShots();
        const int parent = SpawnEnemyShot(c.type, 320, 240 + c.cy_offset, c.speed, c.angle);
        ASSERT_EQ(parent, 0);
        EnemyShots[parent].frame = c.frame;
        if (c.work0 >= 0) EnemyShots[parent].work[0] = c.work0;
        FillPool();
        const EnemyShot before = EnemyShots[parent];

        UpdateEnemyShots();

        EXPECT_EQ(ActiveCount() + (EnemyShots[parent].active ? 0 : 1), ENEMY_SHOT_MAX);
        ExpectFillersUntouched();
        if (c.type == 31) {
            EXPECT_EQ(EnemyShots[parent].active, 0);  // burst without flames
            EXPECT_EQ(SoundRequests[26], 1);
        } else {
            EXPECT_EQ(EnemyShots[parent].active, 1);
            EXPECT_EQ(EnemyShots[parent].frame, before.frame + 1);
            EXPECT_EQ(EnemyShots[parent].type, c.type);
        }
    }
}

// With room in the pool the same behaviours do write into the new record.
TEST_F(ShotWorld, ChildrenInheritWhatTheParentGives)
{
    const int missile = SpawnEnemyShot(17, 320, 240, 20, PI);
    EnemyShots[missile].anim = 4;
    UpdateEnemyShots();
    ASSERT_EQ(EnemyShots[1].type, 18);
    EXPECT_EQ(EnemyShots[1].anim, 4);

    ClearEnemyShots();
    const int head = SpawnEnemyShot(29, 320, 240, 1, PI);
    EnemyShots[head].frame = 6;
    EnemyShots[head].anim = 3;
    EnemyShots[head].fwork[8] = 111;  // becomes fwork[10] in the shift
    EnemyShots[head].fwork[9] = 222;
    UpdateEnemyShots();
    ASSERT_EQ(EnemyShots[1].type, 29);
    EXPECT_EQ(EnemyShots[1].anim, 4);
    EXPECT_EQ(EnemyShots[1].work[0], 11);
    // Spawned above the head's index, so already moved once in this frame.
    EXPECT_NEAR(EnemyShots[1].cx, 110, 1e-9);
    EXPECT_EQ(EnemyShots[1].frame, 1);
}

TEST_F(ShotWorld, HomingMissileFlamePictureStaysInItsSlot)
{
    struct Case { double speed; int anim; } cases[] = {{13.9, 0}, {16, 2}, {40, 9}, {1e300, 9}};
    for (const Case& c : cases) {
        ClearEnemyShots();
        const int i = SpawnEnemyShot(17, 320, 240, c.speed, PI);
        UpdateEnemyShots();
        EXPECT_EQ(EnemyShots[i].anim, c.anim) << c.speed;
    }
}

// Shots that end on their own timers, counted in updates from the spawn: a
// "frame > n" test ends a shot in its (n + 2)-th update.
TEST_F(ShotWorld, TimedShotsEndOnTheirUpdate)
{
    Player.cx = 300;  // the dasher re-aims at the ship between its dashes
    Player.cy = 240;
    struct Case { int type; double x; int updates; int puffs; const char* what; } cases[] = {
        { 2, 320,  21, 0, "flash: four pictures, then gone"},
        {46, 320,  11, 0, "hit spark: anim 0..10"},
        {48, 320,   6, 0, "puff: anim 0..5"},
        {40, 320,   2, 0, "blast: 999 - 900 - 900"},
        {18, 320,  11, 0, "missile trail: frame > 9"},
        {25, 320,  20, 0, "dart trail: anim 19 down to -1"},
        {27, 320,  42, 0, "bouncing-dart trail: frame > 40"},
        {36, 320,  10, 0, "seeker trail: frame > 8"},
        {39, 320,  22, 0, "turning-dart trail: frame > 20"},
        {32, 320,  16, 0, "flame: alpha 255 less 16 per update"},
        {13, 100, 334, 1, "dasher: slows 52 updates, dashes three times at 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemyShots();
        const int i = SpawnEnemyShot(c.type, c.x, 240, 0, 0);
        int updates = 0;
        while (EnemyShots[i].active && EnemyShots[i].type == c.type && updates < 1000) {
            UpdateEnemyShots();
            updates++;
        }
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(Count(48), c.puffs);
    }

    // The beam's box grows 5 pixels up and down in its 6th update and every
    // 5 updates after that, 19 times.
    ClearEnemyShots();
    const int beam = SpawnEnemyShot(21, 320, 240, 0, 0);
    for (int u = 1; u <= 100; u++) {
        UpdateEnemyShots();
        const int grown = u < 6 ? 0 : std::min(19, (u - 6) / 5 + 1);
        ASSERT_EQ(EnemyShots[beam].anim, grown) << u;
        ASSERT_EQ(EnemyShots[beam].hit_y, 101 - 5 * grown) << u;
        ASSERT_EQ(EnemyShots[beam].hit_h, 8 + 10 * grown) << u;
    }
}

TEST_F(ShotWorld, ChainHeadBreedsElevenSegments)
{
    SpawnEnemyShot(28, 600, 240, 1, PI);
    for (int f = 0; f < 120; f++) UpdateEnemyShots();
    ASSERT_EQ(Count(28), 12);
    std::vector<int> anims;
    for (const EnemyShot& s : EnemyShots)
        if (s.active) anims.push_back(s.anim);
    std::sort(anims.begin(), anims.end());
    for (int k = 0; k < 12; k++) EXPECT_EQ(anims[k], k);
}

TEST_F(ShotWorld, FireBombLeavesAColumnOfTenFlames)
{
    const int bomb = SpawnEnemyShot(31, 300, 470, 0, 0);
    EnemyShots[bomb].dx = 0;
    std::vector<double> heights;
    for (int f = 0; f < 80; f++) {
        UpdateEnemyShots();
        for (const EnemyShot& s : EnemyShots)
            if (s.active && s.type == 32 && s.frame == 1) heights.push_back(s.cy);
    }
    ASSERT_EQ(heights.size(), 10u);
    for (int k = 0; k < 10; k++) EXPECT_EQ(heights[k], 464 - 20 * k) << k;
    EXPECT_EQ(Count(32), 0);  // all faded
}

TEST_F(ShotWorld, ShotsHurtOnlyAVulnerableShip)
{
    Player.enabled = 1;
    Player.x = 300;
    Player.y = 200;
    Player.armour = 9;  // every hit takes one armour point
    const double px = Player.x + Player.hit_x + Player.hit_w / 2;
    const double py = Player.y + Player.hit_y + Player.hit_h / 2;

    // A bullet of life 1 ends on the ship with a puff.
    SpawnEnemyShot(0, px, py, 0, 0);
    UpdateEnemyShots();
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(Count(48), 1);
    EXPECT_EQ(Player.armour, 8);

    // A big ball of life 999 hits in every frame it touches and flies on.
    ClearEnemyShots();
    const int ball = SpawnEnemyShot(8, px, py, 0, 0);
    for (int f = 0; f < 3; f++) {
        Player.armour_cooldown = 0;
        UpdateEnemyShots();
    }
    EXPECT_EQ(EnemyShots[ball].active, 1);
    EXPECT_EQ(EnemyShots[ball].life, 996);
    EXPECT_EQ(Player.armour, 5);

    // Invincible, dying or already hit: no shot touches the ship.
    for (int guard = 0; guard < 3; guard++) {
        Player.armour_cooldown = 0;
        Player.invincible = guard == 0;
        Player.dead_timer = guard == 1;
        Player.hit = guard == 2;
        UpdateEnemyShots();
        EXPECT_EQ(EnemyShots[ball].life, 996) << guard;
        EXPECT_EQ(Player.armour, 5) << guard;
    }
}

TEST_F(ShotWorld, ScreenAndTerrainRemoval)
{
    // Off screen: removed without a puff, unless kept.
    SpawnEnemyShot(0, -40, 100, 10, PI);
    const int kept = SpawnEnemyShot(5, -40, 100, 10, PI);
    UpdateEnemyShots();
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(Count(48), 0);
    EXPECT_EQ(EnemyShots[kept].active, 1);

    // A box corner on a tile ends even a kept shot, with its puff.
    ClearEnemyShots();
    StageMap.cells[3][3] = 'a';  // the tile from (96, 96) to (128, 128)
    const int shot = SpawnEnemyShot(5, 100 + 10, 90, 0, 0);  // box (105..115, 85..95)
    UpdateEnemyShots();
    EXPECT_EQ(EnemyShots[shot].active, 1);
    EnemyShots[shot].y += 2;  // bottom edge now at 97
    UpdateEnemyShots();
    EXPECT_EQ(Count(5), 0);
    EXPECT_EQ(Count(48), 1);
}

TEST_F(ShotWorld, ReturningShotComesBackFromAbove)
{
    const int i = SpawnEnemyShot(5, 300, 0, 6, 3 * PI / 2);
    int frames = 0;
    while (EnemyShots[i].angle != PI / 2 && frames < 100) {
        UpdateEnemyShots();
        frames++;
    }
    ASSERT_LT(frames, 100);
    EXPECT_EQ(EnemyShots[i].active, 1);
    EXPECT_EQ(EnemyShots[i].speed, 3.5);
    double lowest = 0;
    for (int f = 0; f < 400 && EnemyShots[i].active; f++) {
        lowest = EnemyShots[i].cy;
        UpdateEnemyShots();
    }
    EXPECT_EQ(EnemyShots[i].active, 0);
    EXPECT_GT(lowest, 480);  // only removed once below the screen
}

// Shots come and go all over the pool: the update stops at the top, yet
// every shot in use is updated each frame and none lies above the top.
TEST_F(ShotWorld, TheTopBoundsEveryShotInUse)
{
    std::vector<int> before(ENEMY_SHOT_MAX);
    for (int frame = 0; frame < 400; frame++) {
        const int spawns = GetRand(frame % 100 < 50 ? 30 : 2);
        for (int n = 0; n < spawns; n++)
            SpawnEnemyShot(19, GetRand(1000) - 180, GetRand(480), GetRand(4), GetRand(359) * PI / 180);
        if (GetRand(3) == 0) FreeEnemyShot(GetRand(ENEMY_SHOT_MAX - 1));
        for (int i = 0; i < ENEMY_SHOT_MAX; i++)
            before[i] = EnemyShots[i].active && EnemyShots[i].type == 19 ? EnemyShots[i].frame : -1;
        UpdateEnemyShots();
        for (int i = 0; i < ENEMY_SHOT_MAX; i++) {
            const EnemyShot& s = EnemyShots[i];
            if (i >= EnemyShotTop) {
                ASSERT_EQ(s.active, 0) << frame << " " << i;
            }
            if (before[i] >= 0 && s.active && s.type == 19) {
                ASSERT_EQ(s.frame, before[i] + 1) << frame << " " << i;
            }
        }
    }
    EXPECT_LT(EnemyShotTop, ENEMY_SHOT_MAX);  // it did come down
}

TEST_F(ShotWorld, BouncingDartBouncesOnce)
{
    const int i = SpawnEnemyShot(26, 20, 240, 5, PI);
    int bounces = 0;
    double last = PI;
    for (int f = 0; f < 400 && EnemyShots[i].active; f++) {
        UpdateEnemyShots();
        if (EnemyShots[i].active && EnemyShots[i].angle != last) {
            bounces++;
            last = EnemyShots[i].angle;
        }
    }
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(EnemyShots[i].active, 0);  // left through the right edge
}

// Drawing takes the picture of the shot's own slot and frame and nothing else.
std::vector<int> g_rota_handles;
std::vector<double> g_rota_scales;
int RecordRota(int, int, double scale, double, int handle, int, int)
{
    g_rota_handles.push_back(handle);
    g_rota_scales.push_back(scale);
    return 0;
}

TEST_F(ShotWorld, DrawingStaysInsideTheShotsImageSlot)
{
    const SceneDrawOps saved = SceneDraw;
    SceneDraw.rota = RecordRota;
    g_rota_handles.clear();
    g_rota_scales.clear();
    EnemyShotImages[3][0] = 7003;
    EnemyShotImages[21][19] = 7021;
    const int ok1 = SpawnEnemyShot(3, 100, 100, 0, 0);
    const int ok2 = SpawnEnemyShot(21, 100, 100, 0, 0);
    EnemyShots[ok2].anim = 19;
    EnemyShots[ok2].alpha = 100;
    EnemyShots[ok2].scale = 2.0;
    struct Bad { int image, anim; } bad[] = {{49, 0}, {-1, 0}, {3, 20}, {3, -1}, {1000000, 5}};
    for (const Bad& b : bad) {
        const int i = SpawnEnemyShot(3, 100, 100, 0, 0);
        EnemyShots[i].image = b.image;
        EnemyShots[i].anim = b.anim;
    }
    (void)ok1;
    DrawEnemyShots();
    SceneDraw = saved;
    EXPECT_EQ(g_rota_handles, (std::vector<int>{7003, 7021}));
    EXPECT_EQ(g_rota_scales, (std::vector<double>{1.0, 1.0}));  // half-transparent: scale not applied
}

// Every type with hostile spawn values (as a stage file or a boss formula can
// produce them) flies, draws and ends without leaving its tables.
TEST_F(ShotWorld, EveryTypeSurvivesHostileValues)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0, 3, -2, 1e300, -1e300, inf, -inf, nan};
    const SceneDrawOps saved = SceneDraw;
    SceneDraw.rota = RecordRota;
    Player.enabled = 1;
    Player.x = 300;
    Player.y = 220;
    Player.armour = 1000000;
    for (double v : values) {
        ClearEnemyShots();
        for (int type = 0; type < SHOT_TYPE_COUNT; type++) {
            SpawnEnemyShot(type, 320, 240, v, v);
            SpawnEnemyShot(type, v, v, 2, 1);
        }
        for (int f = 0; f < 200; f++) {
            Player.armour_cooldown = 0;
            UpdateEnemyShots();
            g_rota_handles.clear();
            DrawEnemyShots();
        }
        for (const EnemyShot& s : EnemyShots) ASSERT_TRUE(s.active == 0 || s.active == 1);
    }
    SceneDraw = saved;
}

TEST(PixelOf, TruncatesAndClampsEveryReal)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double v; int want; } cases[] = {
        {12.9, 12}, {-12.9, -12}, {0.0, 0}, {639.999, 639},
        {1e300, 1 << 24}, {-1e300, -(1 << 24)}, {inf, 1 << 24}, {-inf, -(1 << 24)}, {nan, -(1 << 24)},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelOf(c.v), c.want) << c.v;
}

}  // namespace
