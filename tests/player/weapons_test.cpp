// The main weapon, missiles, the shot update and the bomb chain.
#include <climits>
#include <vector>

#include "player_fixture.h"

namespace {

using Weapons = PlayerWorld;

std::vector<int> NewShotTypes(int from)
{
    std::vector<int> types;
    for (int i = from; i < PLAYER_SHOT_MAX; i++)
        if (PlayerShots[i].active) types.push_back(PlayerShots[i].type);
    return types;
}

// Fills the pool from slot 0 with `n` shots of `type` far off to the right
// side of the screen, so that they count in their group.
void FillGroup(int type, int n)
{
    for (int i = 0; i < n; i++) SpawnPlayerShot(600, 0, 0, 1, type);
}

TEST_F(Weapons, GroupLimitsPerLevel)
{
    struct Case {
        int level, group, limit;
        std::vector<int> types;  // what one firing spawns
        int sound;
    };
    const Case cases[] = {
        {0, 0, 12, {0}, 0},          {1, 0, 12, {0, 0}, 0},       {2, 0, 12, {0, 0, 0}, 0},
        {3, 1, 12, {1, 1}, 1},       {4, 1, 12, {1, 1, 1}, 1},    {5, 1, 12, {1, 1, 1, 1}, 1},
        {6, 2, 12, {2}, 2},          {7, 2, 8, {2, 0, 0}, 2},     {8, 2, 18, {2, 2, 2}, 2},
        {9, 3, 12, {3}, 2},          {10, 3, 6, {3, 0, 0}, 2},    {11, 3, 6, {3, 2, 2}, 2},
        {12, 4, 12, {4}, 2},         {13, 4, 6, {4, 0, 0}, 2},    {14, 4, 6, {4, 2, 2}, 2},
    };
    for (const Case& c : cases) {
        // One below the limit: fires.
        SetUp();
        Player.shot_level = c.level;
        FillGroup(c.group, c.limit - 1);
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        FireMainWeapon();
        EXPECT_EQ(NewShotTypes(c.limit - 1), c.types) << "level " << c.level;
        EXPECT_EQ(Player.shot_cooldown, 3) << c.level;
        EXPECT_EQ(SoundRequests[c.sound], 1) << c.level;

        // At the limit: nothing, and the cooldown stays 0.
        SetUp();
        Player.shot_level = c.level;
        FillGroup(c.group, c.limit);
        FireMainWeapon();
        EXPECT_EQ(ActiveShots(), c.limit) << c.level;
        EXPECT_EQ(Player.shot_cooldown, 0) << c.level;
    }
}

TEST_F(Weapons, Level7IsLimitedByItsWavesOnly)
{
    Player.shot_level = 7;
    FillGroup(2, 8);
    FireMainWeapon();
    EXPECT_EQ(ActiveShots(), 8);

    SetUp();
    Player.shot_level = 7;
    FillGroup(0, 20);  // plenty of round shots do not stop it
    FireMainWeapon();
    EXPECT_EQ(ActiveShots(), 23);
    EXPECT_EQ(Player.shot_count[0], 22);
    EXPECT_EQ(Player.shot_count[2], 1);
}

TEST_F(Weapons, LevelOutOfRangeFiresNothing)
{
    for (int level : {-1, 15, 1000}) {
        Player.shot_level = level;
        FireMainWeapon();
        Player.missile_level = level;
        FireMissiles();
        EXPECT_EQ(ActiveShots(), 0);
    }
}

TEST_F(Weapons, PatternPositionsAndAngles)
{
    Player.shot_level = 8;
    FireMainWeapon();
    // (32, 10, 3°), (32, -2, 357°), (32, 4, 0°) from the ship's corner.
    EXPECT_EQ(PlayerShots[0].x, 232);
    EXPECT_EQ(PlayerShots[0].y, 210);
    EXPECT_EQ(PlayerShots[0].angle, 3 * (PI / 180));
    EXPECT_EQ(PlayerShots[1].y, 198);
    EXPECT_EQ(PlayerShots[1].angle, 357 * (PI / 180));
    EXPECT_EQ(PlayerShots[1].rotation, PlayerShots[1].angle);
    EXPECT_EQ(PlayerShots[2].power, 16);
    EXPECT_EQ(PlayerShots[2].life, 3);
    EXPECT_EQ(PlayerShots[2].cx, 232 + 14.0);
    EXPECT_EQ(PlayerShots[2].cy, 204 + 26.0);
}

TEST_F(Weapons, HeldShotFiresEveryThirdAndFifthFrame)
{
    Player.missile_level = 0;
    Hold(BTN_SHOT, 10);
    std::vector<int> shot_frames, missile_frames;
    for (int f = 0; f < 15; f++) {
        int shots = Player.shot_count[0], missiles = Player.shot_count[5];
        UpdatePlayer();
        if (Player.shot_count[0] > shots) shot_frames.push_back(f);
        if (Player.shot_count[5] > missiles) missile_frames.push_back(f);
        // Keep the groups below their limits.
        ClearPlayerPools();
        for (int g = 0; g < 6; g++) Player.shot_count[g] = 0;
    }
    EXPECT_EQ(shot_frames, (std::vector<int>{0, 3, 6, 9, 12}));
    EXPECT_EQ(missile_frames, (std::vector<int>{0, 5, 10}));
}

TEST_F(Weapons, MissileLevelsAndLimits)
{
    struct Case {
        int level, limit;
        std::vector<int> types;
    };
    const Case cases[] = {{0, 2, {5}}, {1, 4, {5, 6}}, {2, 8, {5, 6, 7, 8}}};
    for (const Case& c : cases) {
        SetUp();
        Player.missile_level = c.level;
        FillGroup(5, c.limit - 1);
        FireMissiles();
        EXPECT_EQ(NewShotTypes(c.limit - 1), c.types) << c.level;
        EXPECT_EQ(Player.missile_cooldown, 5);
        EXPECT_EQ(PlayerShots[c.limit - 1].power, 25);
        EXPECT_EQ(PlayerShots[c.limit - 1].x, 234);
        EXPECT_EQ(PlayerShots[c.limit - 1].y, 228);

        SetUp();
        Player.missile_level = c.level;
        FillGroup(7, c.limit);  // any missile type counts in group 5
        FireMissiles();
        EXPECT_EQ(ActiveShots(), c.limit);
        EXPECT_EQ(Player.missile_cooldown, 0);
    }
    // The backward pair starts at the ship's tail.
    SetUp();
    Player.missile_level = 2;
    FireMissiles();
    EXPECT_EQ(PlayerShots[2].x, 204);
}

TEST_F(Weapons, MissileVelocityByDirectionHeld)
{
    const double f52 = (double)5.2f, f82 = (double)8.2f, f26 = (double)2.6f, f04 = (double)0.4f;
    struct Case {
        int type;
        int button;  // -1: none
        double vx, vy;
    };
    const Case cases[] = {
        {5, -1, f52, f04},        {5, BTN_RIGHT, f82, f04},   {5, BTN_LEFT, f26, f04},
        {6, -1, f52, -f04},       {6, BTN_RIGHT, f82, -f04},  {6, BTN_LEFT, f26, -f04},
        {7, -1, -f52, f04},       {7, BTN_RIGHT, -f26, f04},  {7, BTN_LEFT, -f82, f04},
        {8, -1, -f52, -f04},      {8, BTN_RIGHT, -f26, -f04}, {8, BTN_LEFT, -f82, -f04},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.button >= 0) Hold(c.button, 4);
        SpawnPlayerShot(100, 100, 0, 25, c.type);
        EXPECT_EQ(PlayerShots[0].vx, c.vx) << c.type << " " << c.button;
        EXPECT_EQ(PlayerShots[0].vy, c.vy) << c.type << " " << c.button;
        EXPECT_EQ(Player.shot_count[5], 1);
    }
    // Right is tested before left.
    SetUp();
    Hold(BTN_LEFT, 4);
    Hold(BTN_RIGHT, 4);
    SpawnPlayerShot(100, 100, 0, 25, 5);
    EXPECT_EQ(PlayerShots[0].vx, f82);
    EXPECT_EQ(f52, 5.199999809265137);
}

TEST_F(Weapons, MissileGravity)
{
    SpawnPlayerShot(100, 100, 0, 25, 5);
    PlayerShot& m = PlayerShots[0];
    UpdatePlayerShots();
    EXPECT_DOUBLE_EQ(m.x - 100, (double)5.2f);
    EXPECT_DOUBLE_EQ(m.y - 100, (double)0.4f + (double)0.4f);
    // Kept on screen, it speeds up until vy passes 22 and drops back to 20.
    int updates = 1;
    while (m.vy != 20 && updates < 100) {
        m.x = 100;
        m.y = 100;
        UpdatePlayerShots();
        updates++;
    }
    // 55 steps of the single-precision 0.4 come to 22.0000003: past 22 after
    // the 54th update.
    EXPECT_EQ(updates, 54);
    ASSERT_EQ(m.active, 1);

    // A rising missile mirrors it.
    SetUp();
    SpawnPlayerShot(100, 300, 0, 25, 8);
    for (int i = 0; i < 54; i++) {
        PlayerShots[0].x = 300;
        PlayerShots[0].y = 300;
        UpdatePlayerShots();
    }
    EXPECT_EQ(PlayerShots[0].vy, -20);
    EXPECT_EQ(PlayerShots[0].anim, 0);
}

TEST_F(Weapons, BulletAnimationAndStraightFlight)
{
    SpawnPlayerShot(100, 100, 0, 40, 0);
    std::vector<int> anims;
    for (int i = 0; i < 7; i++) {
        UpdatePlayerShots();
        anims.push_back(PlayerShots[0].anim);
    }
    EXPECT_EQ(anims, (std::vector<int>{1, 1, 1, 0, 0, 0, 1}));
    EXPECT_DOUBLE_EQ(PlayerShots[0].x, 100 + 7 * 22.0);
    EXPECT_DOUBLE_EQ(PlayerShots[0].cx, PlayerShots[0].x + 16);
}

TEST_F(Weapons, ShotsLeaveTheScreenAndCountDown)
{
    // Fired right from x 100, a shot goes once x is beyond 640: after 25
    // updates at speed 22, after 31 at speed 18 (x 640 itself stays).
    SpawnPlayerShot(100, 100, 0, 40, 0);
    SpawnPlayerShot(100, 100, 0, 40, 1);
    ASSERT_EQ(Player.shot_count[0], 1);
    ASSERT_EQ(Player.shot_count[1], 1);
    int gone0 = -1, gone1 = -1;
    for (int f = 1; f <= 40; f++) {
        UpdatePlayerShots();
        if (gone0 < 0 && !PlayerShots[0].active) gone0 = f;
        if (gone1 < 0 && !PlayerShots[1].active) gone1 = f;
    }
    EXPECT_EQ(gone0, 25);
    EXPECT_EQ(gone1, 31);
    EXPECT_EQ(Player.shot_count[0], 0);
    EXPECT_EQ(Player.shot_count[1], 0);

    // A shot whose life the enemies used up goes in its next update.
    SpawnPlayerShot(100, 100, 0, 40, 2);
    PlayerShots[0].life = 0;
    UpdatePlayerShots();
    EXPECT_EQ(PlayerShots[0].active, 0);
    EXPECT_EQ(Player.shot_count[2], 0);
}

TEST_F(Weapons, TerrainStopsRoundShotsAndMissilesOnly)
{
    struct Case {
        int type;
        bool stopped;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false},
                          {5, true}, {6, true},  {7, true},  {8, true}};
    for (const Case& c : cases) {
        SetUp();
        // A column of tiles the shot's box reaches after one step.
        for (int row = 0; row < 15; row++) StageMap.cells[row][10] = 'a';
        double x = c.type >= 5 && c.type <= 6 ? 310 : 300;
        if (c.type >= 7) x = 345;
        SpawnPlayerShot(x, 200, 0, 10, c.type);
        UpdatePlayerShots();
        EXPECT_EQ(PlayerShots[0].active == 0, c.stopped) << "type " << c.type;
        EXPECT_EQ(Player.shot_count[c.type < 5 ? c.type : 5], c.stopped ? 0 : 1);
    }
}

TEST_F(Weapons, TerrainBottomProbeIsMeasuredFromTheTop)
{
    // The bottom probes sit at y + hit_h, not at top + hit_h: a round shot
    // (hit_y 2, hit_h 28) at y 99 probes rows at y 101 and 127, so a tile
    // from y 128 down is missed although the hit box reaches y 129.
    SpawnPlayerShot(100, 99, 0, 40, 0);
    StageMap.cells[4][3] = 'a';  // x 96..127, y 128..159; the left probe is at x 124
    UpdatePlayerShots();
    EXPECT_EQ(PlayerShots[0].active, 1);
    StageMap.cells[3][4] = 'a';  // the next step's top probes (146, 101)
    UpdatePlayerShots();
    EXPECT_EQ(PlayerShots[0].active, 0);
}

TEST_F(Weapons, SpawnFailures)
{
    SpawnPlayerShot(100, 100, 0, 1, 9);
    SpawnPlayerShot(100, 100, 0, 1, -1);
    EXPECT_EQ(ActiveShots(), 0);
    for (int g = 0; g < 6; g++) EXPECT_EQ(Player.shot_count[g], 0);

    for (int i = 0; i < PLAYER_SHOT_MAX; i++) SpawnPlayerShot(100, 100, 0, 1, 0);
    SpawnPlayerShot(100, 100, 0, 1, 0);
    EXPECT_EQ(ActiveShots(), PLAYER_SHOT_MAX);
    EXPECT_EQ(Player.shot_count[0], PLAYER_SHOT_MAX);
}

TEST_F(Weapons, BombDamagesVulnerableEnemiesAndShotsOnce)
{
    Enemies[0] = {};
    Enemies[0].active = 1;
    Enemies[0].hp = 150;
    Enemies[1].active = 1;
    Enemies[1].hp = 150;
    Enemies[1].contact = CONTACT_INTANGIBLE;
    Enemies[2].active = 1;
    Enemies[2].hp = 150;
    Enemies[2].contact = CONTACT_ARMOURED;
    Enemies[3].active = 1;
    Enemies[3].hp = 150;
    Enemies[3].defence = 50;
    Enemies[4].hp = 150;  // free record
    EnemyShots[0].active = 1;
    EnemyShots[0].life = 1;
    EnemyShots[1].active = 1;
    EnemyShots[1].life = 999;

    SpawnBombBlast(320, 240, 1);
    EXPECT_EQ(BombBlasts[0].power, 200);
    EXPECT_EQ(BombBlasts[0].scale, 2.0);
    EXPECT_EQ(SoundRequests[10], 1);
    EXPECT_EQ(Enemies[0].hp, -50);
    EXPECT_EQ(Enemies[1].hp, 150);
    EXPECT_EQ(Enemies[2].hp, 150);
    EXPECT_EQ(Enemies[3].hp, 0);
    EXPECT_EQ(Enemies[4].hp, 150);
    EXPECT_EQ(EnemyShots[0].life, -199);
    EXPECT_EQ(EnemyShots[1].life, 799);

    // No further damage while it runs.
    for (int i = 0; i < 10; i++) UpdateBombBlasts();
    EXPECT_EQ(Enemies[0].hp, -50);

    SpawnBombBlast(100, 100, 2);
    EXPECT_EQ(BombBlasts[1].power, 100);
    EXPECT_EQ(BombBlasts[1].scale, 1.0);
    EXPECT_EQ(Enemies[0].hp, -150);
}

TEST_F(Weapons, BlastsKeepHitPointsInRange)
{
    // A hostile stage file can give an enemy hit points at the bottom of the
    // int range; the bomb and the blast item must not wrap them round.
    struct Case {
        const char* name;
        int generation;  // 0: the blast item
        int hp, defence, want;
    };
    const Case cases[] = {
        {"bomb", 1, INT_MIN + 100, 0, INT_MIN},
        {"chained blast", 2, INT_MIN, 0, INT_MIN},
        {"blast item", 0, INT_MIN + 10, 0, INT_MIN},
        {"bomb on a very hard enemy", 1, INT_MAX, INT_MAX, INT_MAX},
        {"blast item, ordinary", 0, 600, 100, 200},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemies[0].active = 1;
        Enemies[0].hp = c.hp;
        Enemies[0].defence = c.defence;
        EnemyShots[0].active = 1;
        EnemyShots[0].life = INT_MIN + 1;
        if (c.generation > 0) {
            SpawnBombBlast(320, 240, c.generation);
        } else {
            DropItem(Player.x + 32, Player.y + 30, ITEM_BLAST);
            UpdateItems();
        }
        EXPECT_EQ(Enemies[0].hp, c.want) << c.name;
        EXPECT_EQ(EnemyShots[0].life, INT_MIN) << c.name;
    }
}

TEST_F(Weapons, BombChainOfThirtyBlasts)
{
    SpawnBombBlast(320, 240, 1);
    int frames = 0, spawned = 0, damage_rounds = 0;
    int max_generation = 1;
    Enemies[0].active = 1;
    Enemies[0].hp = 1 << 30;
    int last_hp = Enemies[0].hp;
    std::vector<int> first_frames;
    while (frames < 500) {
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        UpdateBombBlasts();
        frames++;
        if (Player.bombing == 0) break;
        if (Enemies[0].hp != last_hp) {
            damage_rounds++;
            EXPECT_EQ(last_hp - Enemies[0].hp, 100);
            last_hp = Enemies[0].hp;
            spawned++;
            EXPECT_EQ(SoundRequests[46], 1);
            first_frames.push_back(frames);
        }
        for (const BombBlast& b : BombBlasts) {
            if (!b.active) continue;
            if (b.generation > max_generation) max_generation = b.generation;
            if (b.generation > 1) {
                EXPECT_GE(b.x, 100);
                EXPECT_LE(b.x, 540);
                EXPECT_GE(b.y, 100);
                EXPECT_LE(b.y, 380);
            }
        }
    }
    EXPECT_EQ(spawned, 29);
    EXPECT_EQ(max_generation, 30);
    // The first blast's 16 pictures last 32 updates; its successor appears
    // in the update that ends it.
    ASSERT_FALSE(first_frames.empty());
    EXPECT_EQ(first_frames[0], 32);
    for (size_t i = 1; i < first_frames.size(); i++) {
        int gap = first_frames[i] - first_frames[i - 1];
        EXPECT_TRUE(gap == 2 || gap == 3) << i << ": " << gap;
    }
    EXPECT_EQ(Player.bombing, 0);
    for (const BombBlast& b : BombBlasts) EXPECT_EQ(b.active, 0);
}

TEST_F(Weapons, FullBlastPoolEndsTheChain)
{
    for (int i = 0; i < BLAST_MAX; i++) SpawnBombBlast(200, 200, 29);
    Enemies[0].active = 1;
    Enemies[0].hp = 100000;
    int before = Enemies[0].hp;
    SpawnBombBlast(200, 200, 2);  // nowhere to go: no damage
    EXPECT_EQ(Enemies[0].hp, before);
    for (int i = 0; i < 40; i++) UpdateBombBlasts();
    EXPECT_EQ(Player.bombing, 0);
}

TEST_F(Weapons, DrawingSkipsBadFrames)
{
    SpawnPlayerShot(100, 100, 0, 1, 0);
    PlayerShots[0].anim = 7;
    PlayerShots[0].cx = 1e308;
    DrawPlayerShots();
    SpawnBombBlast(320, 240, 1);
    BombBlasts[0].frame = 16;
    DrawBombBlasts();
}

}  // namespace
