// The boss building blocks: the part tests, the shot and spawn patterns, the
// movement blocks, and the two released enemies without a file of their own.
#include "boss_fixture.h"

namespace {

// Factor from degrees to radians; the cases below give headings in degrees and multiply by it.
constexpr double D = PI / 180;

// Adds nothing to BossWorld; the tests use its recorder helpers and the enemy world it sets up.
class BossBlocks : public BossWorld {};

// ---- Parts --------------------------------------------------------------

TEST_F(BossBlocks, PartTestsTellLostFromDestroyed) {
    AssembleBoss(1);  // parts in slots 0..3, body in 4
    // The body's slot is kept so each case can check that a fresh assembly puts it in the same
    // place.
    const int boss = BossSlot;
    // Each case changes the slot of part 2 in one way, then lists what each of the part queries
    // must answer.
    struct Case {
        const char* what;
        void (*make)(int slot);
        bool alive, destroyed, gone;
        bool same_slot;  // PartSlot still names the slot
    };
    // Only a slot still holding the assembled part counts as alive. Freeing it counts as
    // destroyed. A new occupant, even one naming the boss as its parent, makes the part gone
    // without being destroyed. Clearing the parent leaves it neither alive nor gone.
    const Case cases[] = {
        {"alive", [](int) {}, true, false, false, true},
        {"destroyed", [](int s) { Enemies[s].active = 0; }, false, true, true, true},
        {"slot reused by an unrelated enemy",
         [](int s) {
             Enemies[s].active = 0;
             // The spawn must land in the slot just freed, or the case would not test reuse of
             // that slot.
             ASSERT_EQ(SpawnEnemy(7, -1, 0, 100, 100, 0, 0), s);
         },
         false, false, true, false},
        {"slot reused by an enemy claiming the boss",
         [](int s) {
             Enemies[s].active = 0;
             ASSERT_EQ(SpawnEnemy(7, -1, 0, 100, 100, 0, 0), s);
             Enemies[s].parent = BossSlot;
         },
         false, false, true, false},
        {"let go by its behaviour", [](int s) { Enemies[s].parent = NO_PARENT; }, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh assembly, so the change made by one case cannot leak into
        // the next.
        ClearEnemies();
        AssembleBoss(1);
        ASSERT_EQ(BossSlot, boss);
        // The raw slot is read from the table, not through PartSlot, so it can be compared with
        // what PartSlot answers after the change.
        const int slot = BossParts[2].slot;
        c.make(slot);
        const int k = PartSlot(2);
        EXPECT_EQ(k == slot, c.same_slot);
        EXPECT_EQ(PartAlive(k), c.alive);
        EXPECT_EQ(PartDestroyed(k), c.destroyed);
        EXPECT_EQ(PartGone(2), c.gone);
        // LivePart gives the slot only while the part is alive, and -1 otherwise.
        EXPECT_EQ(LivePart(2), c.alive ? slot : -1);
    }
}

TEST_F(BossBlocks, PartTestsTakeAnySlotOrEntry) {
    // The table is filled by hand, with no assembly: one entry with slot -1 and one with a slot
    // far past the pool.
    BossPartCount = 3;
    BossParts[0] = {-1, 0, 0};    // a part the full pool refused
    BossParts[1] = {5000, 0, 9};  // a damaged entry
    // Slots outside 0..ENEMY_MAX-1 must read as neither alive nor destroyed.
    for (int slot : {-1, -99999, ENEMY_MAX, 5000}) {
        EXPECT_FALSE(PartAlive(slot));
        EXPECT_FALSE(PartDestroyed(slot));
    }
    // No index names a slot here, whether it is inside or outside the count, so every index reads
    // as gone.
    for (int k : {-1, 0, 1, 2, 3, BOSS_PART_MAX, 1000}) {
        EXPECT_EQ(PartSlot(k), -1) << k;
        EXPECT_TRUE(PartGone(k)) << k;
    }
    BossPartCount = 99;  // beyond the 16 entries
    EXPECT_EQ(PartSlot(40), -1);
    EXPECT_EQ(LivePart(40), -1);
    SetPartsContact(2);  // reads no entry beyond the table
    SetPartFree(40, 1);  // writes none either
    SetPartFree(-1, 1);
    // With the count back in range, SetPartFree on a valid index does write its flag.
    BossPartCount = 3;
    SetPartFree(2, 1);
    EXPECT_EQ(BossParts[2].free, 1);
}

TEST_F(BossBlocks, PartBossIsTheLiveBodyOfTheFight) {
    AssembleBoss(1);
    const int part = BossParts[0].slot;
    // A part of the assembled fight maps back to the body's slot.
    EXPECT_EQ(PartBoss(part), BossSlot);
    // A part spawned alone belongs to nobody.
    const int lone = SpawnEnemy(3, -1, 0, 300, 200, 0, 0);
    EXPECT_EQ(PartBoss(lone), -1);
    EXPECT_EQ(PartBoss(-1), -1);
    EXPECT_EQ(PartBoss(ENEMY_MAX), -1);
    // A dead body, or another enemy in its slot, is no boss.
    Enemies[BossSlot].active = 0;
    EXPECT_EQ(PartBoss(part), -1);
    // The freed body slot is taken by an unrelated enemy. The part still gets -1, so a bare slot
    // number is not enough to name the boss.
    ASSERT_EQ(SpawnEnemy(7, -1, 0, 100, 100, 0, 0), BossSlot);
    EXPECT_EQ(PartBoss(part), -1);
}

TEST_F(BossBlocks, RunningBossIsTheLiveBodySpawnedInItsSlot) {
    EXPECT_EQ(RunningBoss(), -1);  // no fight yet
    AssembleBoss(1);
    const int boss = BossSlot;
    EXPECT_EQ(RunningBoss(), boss);
    // BossSlot is saved and restored, so the checks after the loop see the real body slot again.
    const int saved = BossSlot;
    for (int bad : {-1, ENEMY_MAX, 123456}) {
        BossSlot = bad;  // e.g. an assembly that found no slot for the body
        EXPECT_EQ(RunningBoss(), -1) << bad;
    }
    BossSlot = saved;
    // With the body gone, and then with a stranger in its slot, no fight is running.
    Enemies[boss].active = 0;
    EXPECT_EQ(RunningBoss(), -1);
    ASSERT_EQ(SpawnEnemy(7, -1, 0, 100, 100, 0, 0), boss);  // a stranger in the slot
    EXPECT_EQ(RunningBoss(), -1);
}

TEST_F(BossBlocks, ContactOfLivePartsAndOpeningTheCore) {
    AssembleBoss(1);
    // Part 1 is deactivated first. Its contact stays CONTACT_NORMAL while the live parts turn
    // armoured.
    Enemies[BossParts[1].slot].active = 0;
    SetPartsContact(CONTACT_ARMOURED);
    for (int k = 0; k < 4; k++) {
        const Enemy& p = Enemies[BossParts[k].slot];
        EXPECT_EQ(p.contact, k == 1 ? CONTACT_NORMAL : CONTACT_ARMOURED) << k;
    }
    Enemy& body = Enemies[BossSlot];
    body.hitboxes[0].kind = HITBOX_ARMOURED;
    // Opening the core changes hitbox 0 alone. Hitbox 1 keeps the armoured kind.
    OpenCore(body);
    EXPECT_EQ(body.hitboxes[0].kind, HITBOX_VULNERABLE);
    EXPECT_EQ(body.hitboxes[1].kind, HITBOX_ARMOURED);
}

// ---- Patterns -------------------------------------------------------------

TEST_F(BossBlocks, BurstsReleaseFourEscortsInOrder) {
    struct Case {
        void (*burst)(double, double);
        double headings[4];
    };
    // Each burst releases four escorts. The headings are listed in release order.
    const Case cases[] = {
        {QuadBurst, {90, 270, 45, 315}},
        {DiagonalBurst, {135, 225, 45, 315}},
    };
    for (const Case& c : cases) {
        ClearEnemies();
        // Both cases start from an empty pool, so the four escorts take slots 0..3 in the order
        // they were released.
        c.burst(300, 200);
        ASSERT_EQ(CountEnemies(8), 4);
        for (int k = 0; k < 4; k++) {
            const Enemy& e = Enemies[k];
            EXPECT_EQ(e.angle, c.headings[k] * D);
            EXPECT_EQ(e.x, 300);
            EXPECT_EQ(e.y, 200);
            // Escorts from a burst carry no item.
            EXPECT_EQ(e.item, -1);
            EXPECT_EQ(e.speed, Single(2.6f));  // the type's own speed at rank 0
        }
    }
}

TEST_F(BossBlocks, PatternsWithFullPoolsDoNothing) {
    // Both pools are filled up front. Each pattern must then return without placing anything, and
    // the index-returning ones must give -1.
    for (int i = 0; i < ENEMY_MAX; i++) SpawnEnemy(7, -1, 0, 100, 100, 0, 0);
    for (int i = 0; i < ENEMY_SHOT_MAX; i++) SpawnEnemyShot(0, 100, 100, 0, 0);
    QuadBurst(10, 10);
    DiagonalBurst(10, 10);
    FireFan(0, 1, 1, 1, {180, 90});
    FireRing(0, 1, 1, 1, 16, 0);
    FireAimedFan(0, 1, 1, 1, {0, 20});
    EXPECT_EQ(FireCone(0, 1, 1, 1, 150, 60), -1);
    EXPECT_EQ(FireLobbed(31, 1, 1, -2, -3), -1);  // no write into a shot
    EXPECT_EQ(FireGlider(6, 1, 1, 2, PI, 300, 100), -1);
    // No escort turns up among the type 7 fillers, so the bursts released nothing.
    EXPECT_EQ(CountEnemies(8), 0);
}

TEST_F(BossBlocks, LobbedAndGlidingShotsGetTheirVelocityOrDestination) {
    // A lobbed shot gets speed 0 and the raw dx and dy it was given.
    const int lob = FireLobbed(31, 100, 200, -2.5, -1.25);
    ASSERT_GE(lob, 0);
    EXPECT_EQ(EnemyShots[lob].speed, 0);
    EXPECT_EQ(EnemyShots[lob].dx, -2.5);
    EXPECT_EQ(EnemyShots[lob].dy, -1.25);
    const int glide = FireGlider(6, 100, 200, 3, PI, 300, 120);
    ASSERT_GE(glide, 0);
    // A glider keeps its destination in fwork[2] and fwork[3] and its heading in angle.
    EXPECT_EQ(EnemyShots[glide].fwork[2], 300);
    EXPECT_EQ(EnemyShots[glide].fwork[3], 120);
    EXPECT_EQ(EnemyShots[glide].angle, PI);
}

TEST_F(BossBlocks, ShotPatternHeadings) {
    // The player is parked at (100, 300). The aimed fan's base heading is the angle from the
    // muzzle at (400, 200) to the player.
    ParkShip(100, 300);
    struct Case {
        const char* what;
        void (*fire)();
        std::vector<double> headings;
    };
    const double aim = std::atan2(300 - 200.0, 100 - 400.0);
    const Case cases[] = {
        {"fixed fan", [] { FireFan(1, 400, 200, 2, {180, 160, 140, 200, 220}); },
         {180 * D, 160 * D, 140 * D, 200 * D, 220 * D}},
        {"aimed fan", [] { FireAimedFan(0, 400, 200, 2, {0, 20, -20}); },
         {aim, aim + 20 * D, aim - 20 * D}},
        {"ring of 4 from 90", [] { FireRing(0, 400, 200, 2, 4, 90 * D); },
         {90 * D, 90 * D + 90 * D, 90 * D + 2 * (90 * D), 90 * D + 3 * (90 * D)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemyShots();
        c.fire();
        // After the shot pool is cleared, the shots fill slots 0.. in firing order, which the
        // heading check below relies on.
        ASSERT_EQ(static_cast<size_t>(CountShots()), c.headings.size());
        for (size_t k = 0; k < c.headings.size(); k++) {
            EXPECT_DOUBLE_EQ(EnemyShots[k].angle, c.headings[k]) << k;
            EXPECT_EQ(EnemyShots[k].cx, 400);
            EXPECT_EQ(EnemyShots[k].speed, 2);
        }
    }
    // Sixteen shots 22.5° apart.
    ClearEnemyShots();
    // Sixteen shots from angle 0: shot k heads at k × 22.5°.
    FireRing(0, 0, 0, 1, 16, 0);
    ASSERT_EQ(CountShots(), 16);
    for (int k = 0; k < 16; k++) EXPECT_NEAR(EnemyShots[k].angle, k * 22.5 * D, 1e-12);
    // Random cones draw whole degrees base..base + spread.
    for (int n = 0; n < 200; n++) {
        ClearEnemyShots();
        // FireCone(…, 165, 30) must give a whole number of degrees within 165..195. It is drawn
        // 200 times to cover the range.
        FireCone(0, 0, 0, 1, 165, 30);
        const double degrees = EnemyShots[0].angle / D;
        EXPECT_NEAR(degrees, std::round(degrees), 1e-9);
        EXPECT_GE(std::round(degrees), 165);
        EXPECT_LE(std::round(degrees), 195);
    }
}

// A speed "2.2 + R div 60" adds the rank term to the widened constant in
// double; summing the int with the float first rounds to single precision and
// drifts from rank 120 on.
TEST_F(BossBlocks, RankSpeedsAddTheRankTermInDouble) {
    struct Case {
        int rank;
        double whole, real;
    };
    // RankSpeed adds the whole quotient R / 60 (119 → 1, 256 → 4). RankSpeedReal adds R / 60.0.
    // Both add the constant widened from float.
    const Case cases[] = {
        {0, Single(2.2f), Single(2.2f)},
        {119, 1 + Single(2.2f), 119 / 60.0 + Single(2.2f)},
        {120, 2 + Single(2.2f), 2 + Single(2.2f)},
        {256, 4 + Single(2.2f), 256 / 60.0 + Single(2.2f)},
    };
    for (const Case& c : cases) {
        GameProgress.rank = c.rank;
        EXPECT_EQ(RankSpeed(2.2f, 60), c.whole) << c.rank;
        EXPECT_EQ(RankSpeedReal(2.2f, 60), c.real) << c.rank;
    }
    GameProgress.rank = 120;
    // At rank 120, the float sum 2 + 2.2f rounds to single precision before widening, so it
    // differs from 2 + Single(2.2f).
    EXPECT_NE(RankSpeed(2.2f, 60), static_cast<double>(Rank() / 60 + 2.2f));
}

TEST_F(BossBlocks, PeriodsAreAtLeastOneFrame) {
    struct Case { int counter, n; bool fires; };
    // Every(counter, n) fires when counter is a multiple of n (120 and 0 with n 60, not 121). Any
    // n of 1 or less fires on every counter.
    const Case cases[] = {
        {120, 60, true}, {121, 60, false}, {0, 60, true},
        {7, 1, true}, {7, 0, true}, {7, -25, true},  // a rank far beyond 256
    };
    for (const Case& c : cases) EXPECT_EQ(Every(c.counter, c.n), c.fires) << c.counter << " " << c.n;
    // EveryAt shifts the counter by its offset, so 71 fires with period 70 and offset 1 but not
    // with offset 0. A negative period still fires.
    EXPECT_TRUE(EveryAt(71, 70, 1));
    EXPECT_FALSE(EveryAt(71, 70, 0));
    EXPECT_TRUE(EveryAt(5, -3, 0));
}

// ---- Movement ---------------------------------------------------------------

TEST_F(BossBlocks, HorizontalAndVerticalBounces) {
    struct Case {
        const char* what;
        double x, y, heading;  // degrees
        double left, right_edge;
        Bound bound;
        double expected;  // heading after, degrees
    };
    // The enemy is 100 × 50; the right bound is right_edge − 100.
    const Case cases[] = {
        {"left, at the bound",               160, 200, 235, 160, 640, INCLUSIVE, 180 - 235},
        {"left, strict at the bound",        160, 200, 235, 160, 640, STRICT,    235},
        {"left, strict past the bound",      159, 200, 235, 160, 640, STRICT,    180 - 235},
        {"left bound, moving right",         100, 200, 10,  160, 640, INCLUSIVE, 10},
        {"right, at the bound",              540, 200, 10,  160, 640, INCLUSIVE, 170},
        {"right, own right edge",            560, 200, 10,  160, 680, INCLUSIVE, 10},
        {"right, own right edge, reached",   580, 200, 10,  160, 680, INCLUSIVE, 170},
        {"straight down, nothing to turn",   540, 200, 90,  160, 640, INCLUSIVE, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemies();
        const int i = SpawnEnemy(7, -1, 0, c.x, c.y, c.heading * D, 1);
        Enemies[i].width = 100;
        Enemies[i].height = 50;
        BounceHorizontal(i, c.left, c.right_edge, c.bound);
        // The expected column only marks whether a turn happens. An unchanged value expects the
        // same heading, and any other expects the mirror π − heading.
        EXPECT_DOUBLE_EQ(Enemies[i].angle, c.expected == c.heading ? c.heading * D : PI - c.heading * D);
    }
    // Height 50: the heading turns to PI2 − angle at y 0 or above it and at y 430, but not at y 1
    // or y 429.
    const struct { double y; bool turns; } vertical[] = {{0, true}, {-3, true}, {1, false}, {429, false}, {430, true}};
    for (const auto& v : vertical) {
        ClearEnemies();
        const int i = SpawnEnemy(7, -1, 0, 300, v.y, 30 * D, 1);
        Enemies[i].height = 50;
        BounceVertical(i);
        EXPECT_DOUBLE_EQ(Enemies[i].angle, v.turns ? PI2 - 30 * D : 30 * D) << v.y;
    }
}

TEST_F(BossBlocks, SteeringArrivesWithinOneStep) {
    struct Case {
        SteerPoint by;
        double tx, ty;
        int updates;  // calls until arrival
    };
    // From top-left (100, 100), centre (121.5, 112): speed 4 along x.
    const Case cases[] = {
        {BY_CORNER, 120, 100, 4},  // corner after the step: 104, 108, 112, 116 (≤ 4 away)
        {BY_CENTRE, 141.5, 112, 5},  // centre of the frame's start, refreshed by hand
    };
    for (const Case& c : cases) {
        ClearEnemies();
        const int i = SpawnEnemy(7, -1, 0, 100, 100, 0, 4);
        Enemy& e = Enemies[i];
        e.tx = c.tx;
        e.ty = c.ty;
        int n = 1;
        while (!SteerToTarget(i, c.by)) {
            // SteerToTarget reads the centre rather than computing it, so the loop refreshes it
            // between calls. For 43 × 24 that is top-left + (21.5, 12).
            e.cx = e.x + e.width * 0.5;
            e.cy = e.y + e.height * 0.5;
            // Guard so a steer that never arrives fails the test instead of looping for ever.
            ASSERT_LT(++n, 100);
        }
        EXPECT_EQ(n, c.updates);
        EXPECT_DOUBLE_EQ(e.angle, 0);
    }
}

TEST_F(BossBlocks, WanderDrawsTheNextTargetFromItsBoxOnArrival) {
    const int i = SpawnEnemy(7, -1, 0, 100, 100, 0, 5);
    Enemy& e = Enemies[i];
    e.tx = 103;
    e.ty = 100;
    // The box draws x as 512 − GetRand(200) and y as 40 + GetRand(10). The same seed replays both
    // draws in that order: x first, then y.
    const WanderBox box = {{512, 200, -1}, {40, 10}};
    SeedRand(3);
    const int rx = GetRand(200);
    const int ry = GetRand(10);
    SeedRand(3);
    // The corner is 3 from the target at speed 5, which is within one step, so this call arrives
    // and draws the next target.
    EXPECT_TRUE(WanderStep(i, box, BY_CORNER));
    EXPECT_EQ(e.tx, 512 - rx);
    EXPECT_EQ(e.ty, 40 + ry);
    EXPECT_FALSE(WanderStep(i, box, BY_CORNER));  // far from the new one
}

TEST_F(BossBlocks, SpringPullsTowardItsBoxWithinItsLimit) {
    // The spring box is x 440..520 and y 100..380, pulling by 0.15 and 0.16, with only |dx| capped
    // at 2.5.
    const SpringBox box = {440, 520, 100, 380, 0.15f, 0.16f, 2.5, 0};
    struct Case {
        double cx, cy, dx, dy;
        double dx_after, dy_after;
    };
    const Case cases[] = {
        {480, 200, 1, -1, 1, -1},                                       // inside: unchanged
        {530, 200, 0, 0, -Single(0.15f), 0},                            // right of it
        {430, 200, 2.45, 0, 2.5, 0},                                    // limited
        {480, 90, 0, 7, 0, 7 + Single(0.16f)},                          // above: no limit
        {480, 390, 0, -20, 0, -20 - Single(0.16f)},                     // below
    };
    for (const Case& c : cases) {
        ClearEnemies();
        const int i = SpawnEnemy(7, -1, 0, 0, 0, 0, 0);
        Enemy& e = Enemies[i];
        e.x = 10;
        e.y = 20;
        e.cx = c.cx;
        e.cy = c.cy;
        e.dx = c.dx;
        e.dy = c.dy;
        // The velocity is pulled toward the box first, then the position moves by the new
        // velocity. The last two expectations check that order.
        SpringWander(i, box);
        EXPECT_DOUBLE_EQ(e.dx, c.dx_after);
        EXPECT_DOUBLE_EQ(e.dy, c.dy_after);
        EXPECT_DOUBLE_EQ(e.x, 10 + c.dx_after);
        EXPECT_DOUBLE_EQ(e.y, 20 + c.dy_after);
    }
}

TEST_F(BossBlocks, GravityEaseAndOrbit) {
    const int i = SpawnEnemy(7, -1, 0, 100, 400, 0, 0);  // 43 × 24
    Enemy& e = Enemies[i];
    e.dx = 2;
    e.dy = 3;
    // Gravity is added to dy before the move: dy 3 + 0.5 = 3.5, so x 100 + 2 and y 400 + 3.5.
    FallStep(i, 0.5);
    EXPECT_EQ(e.dy, 3.5);
    EXPECT_EQ(e.x, 102);
    EXPECT_EQ(e.y, 403.5);
    EXPECT_FALSE(Land(i, 480));
    e.y = 456;
    EXPECT_TRUE(Land(i, 480));
    EXPECT_EQ(e.y, 456);
    e.y = 470;
    EXPECT_TRUE(Land(i, 480));
    EXPECT_EQ(e.y, 456);

    // BeginEase takes the current position as its start (102, 456). EaseStep follows Ease over 66
    // frames and returns true only on the final frame, where it lands exactly on (36, 290).
    BeginEase(i, 36, 290);
    EXPECT_EQ(e.x0, 102);
    EXPECT_EQ(e.y0, 456);
    e.frame = 0;
    EXPECT_FALSE(EaseStep(i, 66, 15));
    EXPECT_EQ(e.x, 102);
    e.frame = 33;
    EXPECT_FALSE(EaseStep(i, 66, 15));
    EXPECT_DOUBLE_EQ(e.x, Ease(66, 33, 102, 36, 15));
    e.frame = 66;
    EXPECT_TRUE(EaseStep(i, 66, 15));
    EXPECT_EQ(e.x, 36);
    EXPECT_EQ(e.y, 290);

    // Gravity on y alone leaves x where it is, whatever dx holds.
    e.dx = 5;
    e.dy = -2;
    e.y = 300;
    FallStepY(i, 0.5);
    EXPECT_EQ(e.x, 36);
    EXPECT_EQ(e.dy, -1.5);
    EXPECT_EQ(e.y, 298.5);

    // Eased move of the centre; the top-left follows by a real or a whole
    // half size (43 × 24: 21.5 or 21).
    e.cx = 100;
    e.cy = 200;
    BeginEaseCentre(i, 300, 100);
    EXPECT_EQ(e.x0, 100);
    EXPECT_EQ(e.y0, 200);
    e.frame = 27;
    // HALF_REAL offsets x by 21.5 and HALF_WHOLE by 21. Height 24 gives 12 either way.
    EXPECT_FALSE(EaseCentreStep(i, 55, 15, HALF_REAL));
    EXPECT_EQ(e.cx, Ease(55, 27, 100, 300, 15));
    EXPECT_EQ(e.x, e.cx - 21.5);
    EXPECT_EQ(e.y, e.cy - 12);
    e.frame = 55;
    EXPECT_TRUE(EaseCentreStep(i, 55, 15, HALF_WHOLE));
    EXPECT_EQ(e.x, 300 - 21);
    EXPECT_EQ(e.y, 100 - 12);

    // Orbit: centre on the circle, then the angle advances within one turn.
    e.angle = PI2 - 0.01;
    // The centre is placed from the angle before the step. The angle then grows by 0.03f, and PI2
    // is subtracted once it passes a full turn.
    OrbitStep(i, 320, 240, 240, 0.03f);
    EXPECT_DOUBLE_EQ(e.cx, 320 + 240 * std::cos(PI2 - 0.01));
    EXPECT_DOUBLE_EQ(e.x, e.cx - 21);  // width 43 div 2
    EXPECT_DOUBLE_EQ(e.y, e.cy - 12);
    EXPECT_DOUBLE_EQ(e.angle, PI2 - 0.01 + Single(0.03f) - PI2);
    double a = 1;
    Spin(a, 0.5);
    EXPECT_EQ(a, 1.5);
}

TEST_F(BossBlocks, HistoryKeepsTheLastEightCentresNewestFirst) {
    Enemy e{};
    // Every fwork entry is preset to 7, so a value the history never wrote would show up in the
    // reads.
    for (int k = 0; k < 16; k++) e.fwork[k] = 7;
    // Ten pushes into eight entries: entry 0 holds (10, −10) and entry 7 holds (3, −3). The two
    // oldest pushes are dropped.
    for (int n = 1; n <= 10; n++) PushHistory(e, n, -n);
    for (int k = 0; k < HISTORY_LENGTH; k++) {
        EXPECT_EQ(HistoryAt(e, k).x, 10 - k) << k;
        EXPECT_EQ(HistoryAt(e, k).y, -(10 - k)) << k;
    }
    // Out-of-range entries read the nearest end, never beyond fwork.
    EXPECT_EQ(HistoryAt(e, -5).x, 10);
    EXPECT_EQ(HistoryAt(e, 99).x, 3);
}

// ---- Released enemies -------------------------------------------------------

TEST_F(BossBlocks, LeapingBouncerBouncesOffTheFloorAndTheSides) {
    const int i = SpawnEnemy(42, -1, 0, 300, 300, 0, 0);  // 67 × 70; speed −1.2, dy −7
    Enemy& e = Enemies[i];
    ASSERT_EQ(e.speed, Single(-1.2f));
    UpdateEnemies();
    // In its first frame the bouncer gains 0.14f on dy, then moves by speed along x and by the new
    // dy along y.
    EXPECT_EQ(e.dy, -7 + Single(0.14f));
    EXPECT_EQ(e.x, 300 + Single(-1.2f));
    EXPECT_EQ(e.y, 300 + e.dy);
    EXPECT_EQ(e.flip, 0);
    // It lands on the bottom line and leaps back up as fast as it fell.
    bool landed = false;
    for (int u = 0; u < 200 && !landed; u++) {
        // This is the dy the frame will have after gravity. On landing at y 410, dy must be that
        // value with its sign flipped.
        const double dy_before = e.dy + Single(0.14f);
        UpdateEnemies();
        if (e.y == 410) {
            landed = true;
            EXPECT_EQ(e.dy, -dy_before);
        }
        EXPECT_LE(e.y, 410);
    }
    EXPECT_TRUE(landed);
    // At the left edge it turns right and is drawn mirrored.
    e.x = 0.5;
    UpdateEnemies();
    EXPECT_GT(e.speed, 0);
    EXPECT_EQ(e.flip, 1);
    e.x = 573;
    UpdateEnemies();
    EXPECT_LT(e.speed, 0);
    EXPECT_EQ(e.flip, 0);
}

TEST_F(BossBlocks, LeapingBouncerFiresAtThePlayer) {
    for (int rank : {0, 256}) {
        ClearEnemies();
        GameProgress.rank = rank;
        const int i = SpawnEnemy(42, -1, 0, 300, 100, 0, 0);
        Enemies[i].keep = 1;
        const std::vector<Step> steps = Run(i, 300);
        // The period is 120 at rank 0 and 88 at rank 256, starting at frame 0. The shot speed adds
        // rank / 60.0, a real division.
        const int period = 120 - rank / 8;
        EXPECT_EQ(FiringFrames(steps, 0, 0), Multiples(period, 299, 0)) << rank;
        for (const Step& s : steps)
            for (const EnemyShot& shot : s.shots) EXPECT_EQ(shot.speed, rank / 60.0 + Single(2.6f));
    }
}

TEST_F(BossBlocks, GiantReleaseFliesStraight) {
    // The giant release moves each frame by its speed along its heading, with no steering.
    const int i = SpawnEnemy(147, -1, 0, 300, 100, 30 * D, 2);
    UpdateEnemies();
    EXPECT_DOUBLE_EQ(Enemies[i].x, 300 + 2 * std::cos(30 * D));
    EXPECT_DOUBLE_EQ(Enemies[i].y, 100 + 2 * std::sin(30 * D));
}

}  // namespace
