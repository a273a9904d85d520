// The enemy update loop: leaving the screen, destruction, hits by player shots
// and contact (strict overlap), the gauge, the boss-kill sweep and the death
// sequences of mid-bosses and bosses.
#include <cmath>

#include "enemy_fixture.h"

namespace {

// Fixture over the shared enemy world; its one helper makes a motionless target, so each test sees
// only the effect of the update under test.
class EnemyUpdate : public EnemyWorld {
protected:
    // A 32 x 32 type-0 enemy that stands still (behaviour 3 does nothing);
    // its one box is (x + 7, y + 7, 18 x 18).
    static int StillEnemy(double x, double y, int item = -1) {
        const int i = SpawnEnemy(0, item, 0, x, y, 0, 0);
        // Set after spawning, so type 0's own behaviour never runs and the enemy's position stays
        // where the test put it.
        Enemies[i].behaviour = 3;
        return i;
    }
};

TEST_F(EnemyUpdate, LeavingTheScreenUsesAsymmetricMargins) {
    struct Case { double x, y; bool stays; };
    // Each pair puts the enemy exactly on a limit and then 0.01 past it, which shows the limits
    // are inclusive: for a 32-pixel enemy, x may run from -64 to 672 and y from -64 to 512.
    const Case cases[] = {
        {-64, 100, true},  {-64.01, 100, false},   // twice the width on the left
        {672, 100, true},  {672.01, 100, false},   // once the width on the right
        {100, -64, true},  {100, -64.01, false},
        {100, 512, true},  {100, 512.01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ClearEnemies();
        // Reset for each case so that a removal can be shown to add no score.
        GameProgress.score = 0;
        const int i = StillEnemy(c.x, c.y);
        // Checked before the update, so the query and the removal in UpdateEnemies must agree on
        // the same limits.
        EXPECT_EQ(IsEnemyOffScreen(i), c.stays ? 0 : 1);
        UpdateEnemies();
        EXPECT_EQ(Enemies[i].active == 1, c.stays);
        // Leaving the screen gives neither score nor an effect, unlike destruction.
        EXPECT_EQ(GameProgress.score, 0);
        EXPECT_EQ(CountEffects(), 0);
        // keep = 1 holds an enemy anywhere.
        ClearEnemies();
        const int k = StillEnemy(c.x, c.y);
        Enemies[k].keep = 1;
        UpdateEnemies();
        EXPECT_EQ(Enemies[k].active, 1);
    }
}

TEST_F(EnemyUpdate, ZeroHitPointsDestroysWithScoreExplosionAndItem) {
    // Item number 3 makes the destroyed enemy drop exactly one item.
    const int i = StillEnemy(200, 100, 3);
    // A hit-point value of exactly 0, not only a negative one, counts as destroyed in the next
    // update.
    Enemies[i].hp = 0;
    UpdateEnemies();
    EXPECT_EQ(Enemies[i].active, 0);
    EXPECT_EQ(GameProgress.score, 300);
    EXPECT_EQ(CountEffects(0), 1);
    EXPECT_EQ(CountItems(), 1);
    EXPECT_EQ(SoundRequests[3], 1);
}

TEST_F(EnemyUpdate, PenaltyDroneLowersTheScore) {
    GameProgress.score = 1000;
    // Destroying type 194 takes 100 from a score of 1000, where the other types add to it.
    const int i = SpawnEnemy(194, -1, 100, 300, 200, PI, 0);
    Enemies[i].hp = 0;
    UpdateEnemies();
    EXPECT_EQ(GameProgress.score, 900);
}

TEST_F(EnemyUpdate, ScrollingEnemiesMoveWithTheMap) {
    // Only enemies with scrolls set take the map's movement, and they move by its negative. Here x
    // goes 300 - 1.5 = 298.5 and y goes 100 - (-0.5) = 100.5, and cx follows at x + 16.
    ScrollState.moved_x = 1.5;
    ScrollState.moved_y = -0.5;
    const int a = StillEnemy(200, 100);
    const int b = StillEnemy(300, 100);
    Enemies[b].scrolls = 1;
    UpdateEnemies();
    EXPECT_EQ(Enemies[a].x, 200);
    EXPECT_EQ(Enemies[b].x, 298.5);
    EXPECT_EQ(Enemies[b].y, 100.5);
    EXPECT_EQ(Enemies[b].cx, 298.5 + 16);
}

// A 4 x 4 player shot around the box (107..125) × (107..125) of an enemy at 100, 100.
TEST_F(EnemyUpdate, PlayerShotsHitOnlyOnStrictOverlap) {
    // The shot spans x .. x + 4. At 103 its right edge meets the box's left edge at 107, and at
    // 125 its left edge meets the box's right edge; a touch counts as no hit.
    struct Case { double x, y; bool hits; };
    const Case cases[] = {
        {103, 110, false}, {103.01, 110, true},   // left edge
        {125, 110, false}, {124.99, 110, true},   // right edge
        {110, 103, false}, {110, 103.01, true},   // top
        {110, 125, false}, {110, 124.99, true},   // bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ClearEnemies();
        ClearPlayerPools();
        const int i = StillEnemy(100, 100);
        PutPlayerShot(c.x, c.y, 4, 4, 10);
        HitEnemyWithPlayerShots(i);
        // A hit takes exactly the shot's power, 10, from 100.
        EXPECT_EQ(Enemies[i].hp, c.hits ? 90 : 100);
    }
}

TEST_F(EnemyUpdate, ContactHurtsOnlyOnStrictOverlap) {
    struct Case { double cx, cy; bool hits; };
    // The limits 105 and 127 lie 2 pixels outside the box 107..125, so the parked ship reaches 2
    // pixels each way from its centre.
    const Case cases[] = {
        {105, 110, false}, {105.01, 110, true},
        {127, 110, false}, {126.99, 110, true},
        {110, 105, false}, {110, 105.01, true},
        {110, 127, false}, {110, 126.99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy);
        ClearEnemies();
        ParkShip(c.cx, c.cy);
        const int i = StillEnemy(100, 100);
        UpdateEnemies();
        // Contact costs the enemy one hit point per frame.
        EXPECT_EQ(Enemies[i].hp, c.hits ? 99 : 100);
    }
}

TEST_F(EnemyUpdate, HitDamageWearSparkAndSound) {
    struct Case {
        const char* what;
        int power, defence, hardness, pierce, contact, box_kind, shot_type;
        int hp_after, life_after, sparks;
    };
    // Shot life starts at 5. Hit points drop by power minus defence, and never below 0. Life drops
    // by hardness unless the shot pierces, so 5 - 9999 = -9994. Armoured boxes and enemies still
    // wear the shot (5 - 2 = 3) but lose no hit points. Inert boxes and intangible enemies leave
    // the shot untouched. Every spark comes with sound 11.
    const Case cases[] = {
        {"plain hit",              10, 0, 1,    0, 0, HITBOX_VULNERABLE, 1, 90,  4,  1},
        {"defence lessens",        10, 4, 1,    0, 0, HITBOX_VULNERABLE, 1, 94,  4,  1},
        {"power below defence",    3,  9, 1,    0, 0, HITBOX_VULNERABLE, 1, 100, 4,  1},
        {"pierce beats hardness",  10, 0, 1,    1, 0, HITBOX_VULNERABLE, 1, 90,  5,  1},
        {"hardness uses it up",    10, 0, 9999, 0, 0, HITBOX_VULNERABLE, 1, 90,  -9994, 1},
        {"armoured plate",         10, 0, 2,    0, 0, HITBOX_ARMOURED,   1, 100, 3,  0},
        {"armoured enemy",         10, 0, 2,    0, 2, HITBOX_VULNERABLE, 1, 100, 3,  0},
        {"inert box",              10, 0, 2,    0, 0, HITBOX_INERT,      1, 100, 5,  0},
        {"intangible enemy",       10, 0, 2,    0, 1, HITBOX_VULNERABLE, 1, 100, 5,  0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemies();
        ClearEnemyShots();
        ClearPlayerPools();
        SoundRequests[11] = 0;
        const int i = StillEnemy(100, 100);
        Enemy& e = Enemies[i];
        e.defence = c.defence;
        e.hardness = c.hardness;
        e.contact = c.contact;
        e.hitboxes[0].kind = c.box_kind;
        const int s = PutPlayerShot(110, 110, 4, 4, c.power, c.shot_type, 5);
        PlayerShots[s].pierce = c.pierce;
        HitEnemyWithPlayerShots(i);
        EXPECT_EQ(e.hp, c.hp_after);
        EXPECT_EQ(PlayerShots[s].life, c.life_after);
        EXPECT_EQ(CountShots(46), c.sparks);
        EXPECT_EQ(SoundRequests[11], c.sparks);
        EXPECT_EQ(PlayerShots[s].active, 1);  // the shot update removes spent shots
    }
}

TEST_F(EnemyUpdate, SparkLiesHalfwayBetweenBoxAndShotCentres) {
    // The spark takes the mean of the two centres: (116 + 122) / 2 = 119 and (116 + 110) / 2 =
    // 113.
    const int i = StillEnemy(100, 100);  // box centre (116, 116)
    PutPlayerShot(120, 108, 4, 4, 10);   // shot centre (122, 110)
    HitEnemyWithPlayerShots(i);
    const std::vector<int> sparks = Shots(46);
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(EnemyShots[sparks[0]].cx, 119);
    EXPECT_EQ(EnemyShots[sparks[0]].cy, 113);
}

TEST_F(EnemyUpdate, InertBoxShieldsTheOtherBoxesFromThatShot) {
    const int i = StillEnemy(100, 100);
    Enemies[i].hitboxes[0].kind = HITBOX_INERT;
    // The inert box is first in the list, and it stops the shot before the vulnerable box behind
    // it is tested.
    AddHitBox(i, 7, 7, 18, 18, HITBOX_VULNERABLE);  // the same rectangle, vulnerable
    PutPlayerShot(110, 110, 4, 4, 10);
    HitEnemyWithPlayerShots(i);
    EXPECT_EQ(Enemies[i].hp, 100);
}

TEST_F(EnemyUpdate, TripleDamageOnlyForType124AndTheMainGun) {
    for (int shot_type : {0, 5}) {
        ClearEnemies();
        ClearPlayerPools();
        const int i = SpawnEnemy(124, -1, 0, 100, 100, 0, 0);
        Enemies[i].contact = CONTACT_NORMAL;  // it enters intangible
        const int hp = Enemies[i].hp;
        PutPlayerShot(100 + 30, 100 + 120, 4, 4, 10, shot_type);  // inside its vulnerable box
        HitEnemyWithPlayerShots(i);
        // With shot type 0, power 10 costs type 124 thirty hit points; type 5 costs the plain 10.
        EXPECT_EQ(hp - Enemies[i].hp, shot_type == 0 ? 30 : 10);
    }
}

TEST_F(EnemyUpdate, ShotWithItsLastLifeStillHitsEveryEnemyUnderIt) {
    const int a = StillEnemy(100, 100);
    const int b = StillEnemy(102, 100);
    // Life 1 is spent on the first enemy, yet the shot stays in play for the second, so each enemy
    // takes its hardness and the life ends at 1 - 1 - 1 = -1.
    const int s = PutPlayerShot(110, 110, 4, 4, 10, 0, 1);
    UpdateEnemies();
    EXPECT_EQ(Enemies[a].hp, 90);
    EXPECT_EQ(Enemies[b].hp, 90);
    EXPECT_EQ(PlayerShots[s].life, -1);
}

TEST_F(EnemyUpdate, TwoTouchingBoxesHurtTwiceAndLoseTwoHitPoints) {
    ParkShip(110, 110);
    const int i = StillEnemy(100, 100);
    // The added box (105..125) also covers the ship at 110, and each touching box costs one hit
    // point: 100 - 2 = 98.
    AddHitBox(i, 5, 5, 20, 20, HITBOX_VULNERABLE);
    UpdateEnemies();
    EXPECT_EQ(Enemies[i].hp, 98);
}

TEST_F(EnemyUpdate, ContactByKind) {
    struct Case { int contact, hit_before, hp_after, ship_hit; };
    const Case cases[] = {
        {CONTACT_NORMAL, 0, 99, 1},
        {CONTACT_ARMOURED, 0, 100, 1},    // hurts the ship, loses nothing
        {CONTACT_INTANGIBLE, 0, 100, 0},
        {CONTACT_NORMAL, 1, 100, 1},      // the ship is already hit
    };
    // Without this the ship could not register a hit, and ship_hit could not be checked.
    Harness.invincible = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        ClearEnemies();
        ParkShip(110, 110);
        // When the ship is already marked hit, contact costs the enemy nothing.
        Player.hit = c.hit_before;
        const int i = StillEnemy(100, 100);
        Enemies[i].contact = c.contact;
        UpdateEnemies();
        EXPECT_EQ(Enemies[i].hp, c.hp_after);
        EXPECT_EQ(Player.hit, c.ship_hit);
    }
}

TEST_F(EnemyUpdate, ShownHitPointsLagAtMost50AndClose22AFrame) {
    const int i = StillEnemy(100, 100);
    Enemy& e = Enemies[i];
    e.hp = 100;
    e.hp_shown = 1000;
    // The shown value is first held to at most hp + 50 and then moves 22 toward hp, stopping on
    // it. So 1000 becomes 150 and then 128, then 106, then 100 instead of 84.
    const int expected[] = {128, 106, 100, 100};
    for (int v : expected) {
        UpdateEnemies();
        EXPECT_EQ(e.hp_shown, v);
    }
}

TEST_F(EnemyUpdate, BadBehaviourNumberOrBoxCountIsHarmless) {
    const int a = StillEnemy(100, 100);
    const int b = StillEnemy(200, 100);
    const int c = StillEnemy(300, 100);
    // Behaviour numbers past either end and box counts that are too large or negative must not
    // stop the frame counter or the real box from working.
    Enemies[a].behaviour = ENEMY_BEHAVIOUR_COUNT;
    Enemies[b].behaviour = -1;
    Enemies[c].hitbox_count = 1000;
    Enemies[b].hitbox_count = -5;
    PutPlayerShot(310, 110, 4, 4, 10);
    Frames(3);
    EXPECT_EQ(Enemies[a].frame, 3);
    EXPECT_EQ(Enemies[b].frame, 3);
    // The one shot lands on all three frames: 100 - 3 × 10 = 70.
    EXPECT_EQ(Enemies[c].hp, 70);  // its real box still counts, three frames running
}

// The boss-kill sweep: every enemy dies without score, in this frame when it
// comes after the boss in the pool, in the next when before; swept enemies do
// not act on their low hit points.
TEST_F(EnemyUpdate, BossKillSweep) {
    const int before = StillEnemy(100, 100, 2);
    const int blob = SpawnEnemy(185, -1, 0, 200, 200, 0, 0);  // splits when hurt
    const int boss = SpawnEnemy(2, -1, 0, 300, 100, 0, 0);
    Enemies[boss].behaviour = 3;
    const int burster = SpawnEnemy(151, -1, 0, 400, 300, 0, 0);  // bursts when hurt
    const int mid = SpawnEnemy(174, -1, 0, 400, 100, 0, 0);
    Enemies[mid].behaviour = 3;
    const int after = StillEnemy(500, 100, 1);
    // Enemy shots are swept as well, and their life is set to HP_SWEPT.
    const int shot = SpawnEnemyShot(0, 50, 50, 0, 0);
    Enemies[boss].hp = 0;

    UpdateEnemies();
    // Swept enemies add no score; only the boss's 100000 counts.
    EXPECT_EQ(GameProgress.score, 100000);  // the boss's own score only
    EXPECT_EQ(EnemyShots[shot].life, HP_SWEPT);
    EXPECT_EQ(Enemies[boss].dying, 1);
    EXPECT_EQ(Enemies[before].active, 1);   // before the boss: next frame
    EXPECT_EQ(Enemies[before].hp, HP_SWEPT);
    EXPECT_EQ(Enemies[blob].active, 1);
    EXPECT_EQ(Enemies[burster].active, 0);  // after the boss: this frame
    EXPECT_EQ(Enemies[after].active, 0);
    EXPECT_EQ(Enemies[mid].dying, 1);       // a mid-boss starts its death sequence

    UpdateEnemies();
    EXPECT_EQ(Enemies[before].active, 0);
    EXPECT_EQ(Enemies[blob].active, 0);
    EXPECT_EQ(GameProgress.score, 100000);
    // The two items come from before (item 2) and after (item 1).
    EXPECT_EQ(CountItems(), 2);             // items still drop
    EXPECT_EQ(CountEnemies(186), 0);        // the blob did not split
    EXPECT_EQ(CountShots(42), 0);           // the burster did not fire
}

TEST_F(EnemyUpdate, BossDeathSequence) {
    // Any stage other than 0 makes the boss stop the music as it starts dying.
    GameProgress.stage = 3;
    const int boss = SpawnEnemy(2, -1, 0, 300, 100, 0, 0);
    Enemies[boss].behaviour = 3;
    Enemies[boss].hp = 0;
    UpdateEnemies();
    EXPECT_EQ(Enemies[boss].dying, 1);
    EXPECT_EQ(Enemies[boss].contact, CONTACT_INTANGIBLE);
    EXPECT_EQ(MusicStopRequest, 1);
    const double x = Enemies[boss].x;

    // Dying rises by one each frame. Every eighth value plays sound 3 and adds an effect of kind
    // 0.
    for (int dying = 2; dying < 140; dying++) {
        SoundRequests[3] = 0;
        UpdateEnemies();
        ASSERT_EQ(Enemies[boss].dying, dying);
        EXPECT_EQ(SoundRequests[3], dying % 8 == 0 ? 1 : 0) << dying;
    }
    EXPECT_EQ(Enemies[boss].active, 1);
    // From 8 to 136 in steps of 8 gives (136 - 8) / 8 + 1 = 17.
    EXPECT_EQ(CountEffects(0), 17);  // at 8, 16 .. 136
    // Frames 2..139 are 138 updates at 0.2 pixels each.
    EXPECT_NEAR(Enemies[boss].x, x + 138 * 0.2, 1e-6);  // it drifts right
    const double cx = Enemies[boss].cx, cy = Enemies[boss].cy;
    UpdateEnemies();
    EXPECT_EQ(Enemies[boss].active, 0);
    EXPECT_EQ(SoundRequests[12], 1);
    // At dying 140 the enemy is removed, and a single kind-2 effect appears at its last centre.
    ASSERT_EQ(CountEffects(2), 1);
    for (const Effect& f : Effects)
        if (f.active && f.kind == 2) {
            EXPECT_EQ(f.cx, cx);
            EXPECT_EQ(f.cy, cy);
        }
}

TEST_F(EnemyUpdate, MidBossDeathSequence) {
    const int mid = SpawnEnemy(174, -1, 0, 300, 100, 0, 0);
    Enemies[mid].behaviour = 3;
    Enemies[mid].hp = 0;
    UpdateEnemies();
    // A mid-boss scores 50000 when it starts its death sequence.
    EXPECT_EQ(GameProgress.score, 50000);
    EXPECT_EQ(Enemies[mid].dying, 1);
    EXPECT_EQ(MusicStopRequest, 0);  // only a boss stops the music
    // This brings dying to 79: kind-0 effects at 8, 16 .. 72 make nine.
    Frames(78);
    EXPECT_EQ(Enemies[mid].active, 1);
    EXPECT_EQ(CountEffects(0), 9);
    UpdateEnemies();  // dying 80: the last small blast and the end
    EXPECT_EQ(Enemies[mid].active, 0);
    EXPECT_EQ(CountEffects(0), 10);
    EXPECT_EQ(CountEffects(1), 1);
}

TEST_F(EnemyUpdate, BossOnStageZeroKeepsTheMusic) {
    GameProgress.stage = 0;
    const int boss = SpawnEnemy(2, -1, 0, 300, 100, 0, 0);
    Enemies[boss].behaviour = 3;
    Enemies[boss].hp = 0;
    UpdateEnemies();
    EXPECT_EQ(MusicStopRequest, 0);
}

TEST_F(EnemyUpdate, BossPositionGlobalsFollowTheBoss) {
    const int boss = SpawnEnemy(2, -1, 0, 300, 100, 0, 0);
    Enemies[boss].behaviour = 3;
    Enemies[boss].x = 250;
    BossSlot = boss;
    // BossSlot and BossSerial must both match before the globals copy a boss.
    BossSerial = EnemySerial(boss);
    UpdateEnemies();
    EXPECT_EQ(BossX, 250);
    EXPECT_EQ(BossY, 100);
    // The centre is half of 257 across and half of 98 down from x, y.
    EXPECT_EQ(BossCX, 250 + 257 * 0.5);
    EXPECT_EQ(BossCY, 100 + 98 * 0.5);

    // Another boss body (spawned alone by a stage's events) does not take
    // the fight's parts along.
    const int stray = SpawnEnemy(2, -1, 0, 40, 300, 0, 0);
    Enemies[stray].behaviour = 3;
    // The stray is in a different slot, so the globals keep the first boss's 250, 100.
    UpdateEnemies();
    EXPECT_EQ(BossX, 250);
    EXPECT_EQ(BossY, 100);
}

// The end of the boss's explosion clears the stage; the clear music plays
// except on stage 0.
TEST_F(EnemyUpdate, BossExplosionEndClearsTheStage) {
    for (int stage : {0, 5}) {
        SCOPED_TRACE(stage);
        ClearEnemies();
        ClearEffects();
        func_state = 200;
        MusicRequest = 0;
        GameProgress.stage = stage;
        const int boss = SpawnEnemy(2, -1, 0, 300, 100, 0, 0);
        Enemies[boss].behaviour = 3;
        Enemies[boss].hp = 0;
        // The stage clear is driven by the end of the explosion effect, so effects must update
        // too. The 400-frame cap ends a failing run.
        for (int k = 0; k < 400 && func_state == 200; k++) {
            UpdateEnemies();
            UpdateEffects();
        }
        EXPECT_EQ(func_state, 400);
        // Music request 6 is made only when the stage is above 0.
        EXPECT_EQ(MusicRequest == 6, stage > 0);
    }
}

}  // namespace
