// The five mid-bosses and the missile of the fifth: their phases, their
// attacks at rank 0 and 256, and their short death that clears nothing.
#include <algorithm>

#include "boss_fixture.h"

namespace {

// Degrees to radians, so expected headings can be written as 165 * D and compared directly against
// shot angles.
constexpr double D = PI / 180;

class MidBosses : public BossWorld {
protected:
    // Spawned as an events file spawns it.
    static int Spawn(int type, double x, double y) { return SpawnEnemy(type, -1, 0, x, y, PI, 0); }

    // Lists, in step order, how many shots of the given type each step fired while in the given
    // state. Steps that fired none are skipped, so each entry is one volley.
    static std::vector<int> VolleySizes(const std::vector<Step>& steps, int state, int type) {
        std::vector<int> v;
        for (const Step& s : steps)
            if (s.state == state && Fired(s, type) > 0) v.push_back(Fired(s, type));
        return v;
    }
};

// ---- Mid-boss 1: stepping dives --------------------------------------------

TEST_F(MidBosses, FirstStepsLeft64PixelsBetweenTheHalves) {
    // The expected changes are cumulative: 1, then 1 + 66 = 67, then 67 + 71 = 138, then 138 + 31
    // = 169. The cycle moves x from 600 to 536, a step of 64, and puts y at 290. The next cycle
    // moves x to 472 and y to 50, so it alternates between the halves.
    const int m = Spawn(174, 600, 100);
    // Choose (1 update), step (66), spray (71), rest (31): 169 updates.
    EXPECT_EQ(StateChanges(m, 169), (std::vector<int>{1, 67, 138, 169}));
    EXPECT_EQ(Enemies[m].x, 536);
    EXPECT_EQ(Enemies[m].y, 290);  // it started in the upper half
    StateChanges(m, 169);
    EXPECT_EQ(Enemies[m].x, 472);
    EXPECT_EQ(Enemies[m].y, 50);
}

TEST_F(MidBosses, FirstSpraysIntoAConeToTheLeft) {
    struct Case { int rank, period; };
    // The spray period is 10 frames at rank 0 and 2 at rank 256. The speed is rank / 80 + 6.4f,
    // which is 3.2 + 6.4f at rank 256. Angles must stay within 165 to 195 degrees, with 1e-12 of
    // slack for rounding.
    for (const Case& c : {Case{0, 10}, Case{256, 2}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int m = Spawn(174, 600, 100);
        const std::vector<Step> steps = Run(m, 169);
        EXPECT_EQ(FiringFrames(steps, 2, 0), Multiples(c.period, 71));
        for (const Step& s : steps) {
            for (const EnemyShot& shot : s.shots) {
                EXPECT_EQ(shot.cx, s.x + 23);
                EXPECT_EQ(shot.cy, s.y + 82);
                EXPECT_EQ(shot.speed, c.rank / 80.0 + Single(6.4f));
                EXPECT_GE(shot.angle, 165 * D - 1e-12);
                EXPECT_LE(shot.angle, 195 * D + 1e-12);
            }
        }
    }
}

TEST_F(MidBosses, FirstLeavesAtTheLeftEdge) {
    const int m = Spawn(174, 600, 100);
    int updates = 0;
    // The 3000-update cap ends the loop even if the boss never leaves.
    while (Enemies[m].active == 1 && updates < 3000) {
        UpdateEnemies();
        ClearEnemyShots();
        updates++;
    }
    EXPECT_EQ(Enemies[m].active, 0);
    // A score of 0 shows that leaving at the edge awards nothing, unlike a kill.
    EXPECT_EQ(GameProgress.score, 0);  // gone, not destroyed
}

// ---- Mid-boss 2: drifting fan launcher --------------------------------------

TEST_F(MidBosses, SecondAlternatesFansAndStreams) {
    struct Case {
        int rank;
        std::vector<int> fan_frames, stream_frames;
        double stream_speed;
    };
    // Rank 256 halves the fan period from 50 to 25 and shortens the stream period from 10 to 7. It
    // also adds 256 / 70 to the stream speed.
    const Case cases[] = {
        {0,   Multiples(50, 161), Multiples(10, 91), Single(9.2f)},
        {256, Multiples(25, 161), Multiples(7, 91),  256 / 70.0 + Single(9.2f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int m = Spawn(175, 500, 170);
        // Wait 92 (the first sees frame 0), fans 161, wait 91, stream 91, ...
        EXPECT_EQ(StateChanges(m, 800), (std::vector<int>{92, 253, 344, 435, 526, 687, 778}));

        ClearEnemies();
        const int n = Spawn(175, 500, 170);
        const std::vector<Step> steps = Run(n, 1300);
        std::vector<int> first_fans;
        for (const Step& s : steps) {
            // Only the first fan phase is collected: the scan stops at the first step outside
            // state 1 once any fan has been seen.
            if (s.state != 1 && !first_fans.empty()) break;
            if (s.state == 1 && !s.shots.empty()) first_fans.push_back(s.frame);
        }
        EXPECT_EQ(first_fans, c.fan_frames);
        std::vector<int> stream;
        for (const Step& s : steps) {
            if (s.state != 2 || s.shots.empty()) continue;
            // Frame numbers restart with each phase, so a frame lower than the last one marks the
            // start of the next stream phase.
            if (!stream.empty() && s.frame < stream.back()) break;  // the next stream phase
            stream.push_back(s.frame);
            ASSERT_EQ(s.shots.size(), 1u);
            EXPECT_EQ(s.shots[0].angle, 180 * D);
            EXPECT_EQ(s.shots[0].speed, c.stream_speed);
            EXPECT_EQ(s.shots[0].type, 45);
        }
        EXPECT_EQ(stream, c.stream_frames);

        // Fans of four and five alternate over its whole life, four first.
        std::vector<int> sizes = VolleySizes(steps, 1, 45);
        // At least six volleys are required, so the alternation is checked over several fan phases
        // and not just one.
        ASSERT_GE(sizes.size(), 6u);
        for (size_t k = 0; k < sizes.size(); k++) EXPECT_EQ(sizes[k], k % 2 == 0 ? 4 : 5) << k;
    }
}

TEST_F(MidBosses, SecondFanHeadings) {
    const int m = Spawn(175, 500, 170);
    // The run covers the 92-update wait plus the first 100 fan-phase frames, which holds exactly
    // two volleys.
    const std::vector<Step> steps = Run(m, 92 + 100);
    std::vector<std::vector<double>> fans;
    for (const Step& s : steps) {
        if (s.shots.empty()) continue;
        fans.emplace_back();
        for (const EnemyShot& shot : s.shots) {
            fans.back().push_back(shot.angle);
            EXPECT_EQ(shot.cx, s.x + 23);
            EXPECT_EQ(shot.speed, Single(3.2f));
        }
    }
    ASSERT_EQ(fans.size(), 2u);
    // Order matters here. The four-shot fan steps 30 degrees either side of 180 without a centre
    // shot, while the five-shot fan starts on 180.
    EXPECT_EQ(fans[0], (std::vector<double>{195 * D, 225 * D, 165 * D, 135 * D}));
    EXPECT_EQ(fans[1], (std::vector<double>{180 * D, 210 * D, 240 * D, 150 * D, 120 * D}));
}

TEST_F(MidBosses, SecondDriftsLeftAndBobs) {
    // With y at 0 the centre is 67.5, so cy sits 67.5 below y.
    const int m = Spawn(175, 500, 0);  // centre 67.5: above its band
    Enemy& e = Enemies[m];
    double min_cy = 1e9, max_cy = -1e9;
    int turns = 0;
    double last_dy = 0;
    for (int u = 0; u < 1500; u++) {
        const double x = e.x;
        UpdateEnemies();
        ClearEnemyShots();
        // The drift is exactly 0.2f every update, with no easing.
        EXPECT_EQ(e.x, x - Single(0.2f));
        // Counts sign changes of dy after the first update as turns of the bob.
        if ((e.dy > 0) != (last_dy > 0) && u > 0) turns++;
        last_dy = e.dy;
        // The first 300 updates are ignored, so the climb down from above the band does not count.
        // After that, cy must reach past 120 and 360 but stay within -200 to 680.
        if (u > 300) {
            min_cy = std::min(min_cy, e.cy);
            max_cy = std::max(max_cy, e.cy);
        }
    }
    EXPECT_GE(turns, 4);
    EXPECT_LT(min_cy, 120);
    EXPECT_GT(max_cy, 360);
    EXPECT_GT(min_cy, -200);
    EXPECT_LT(max_cy, 680);
}

// ---- Mid-boss 3: hop-and-burst gunner ----------------------------------------

TEST_F(MidBosses, ThirdVolleyGrowsWithTheLevelAndStaysBoundedOnADamagedSave) {
    struct Case {
        int level, rank;
        int shots, period;
    };
    // The shot count is 3 + 2 * level. The period is 4 below rank 100, 3 from 100 to 199, and 2
    // from 200. A level of -7 behaves as 0, and 1000000 behaves as 3.
    const Case cases[] = {
        {0, 0, 3, 4},     {3, 0, 9, 4},      {1, 100, 5, 3},  {2, 199, 7, 3},
        {2, 200, 7, 2},   {3, 256, 9, 2},
        {-7, 0, 3, 4},    {1000000, 256, 9, 2},  // outside 0..3: the nearest level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " rank " << c.rank);
        ClearEnemies();
        GameProgress.level = c.level;
        GameProgress.rank = c.rank;
        ParkShip(100, 240);
        const int m = Spawn(176, 640, 200);
        // This is one update to choose, 70 to hop and 81 in the firing phase.
        const std::vector<Step> steps = Run(m, 1 + 70 + 81);
        // The phase works its last frame, 81, before it ends.
        EXPECT_EQ(FiringFrames(steps, 2, 0), Multiples(c.period, 81));
        const std::vector<int> sizes = VolleySizes(steps, 2, 0);
        EXPECT_TRUE(std::all_of(sizes.begin(), sizes.end(), [&](int n) { return n == c.shots; }));
        // Aimed from the muzzle as it landed, within a radian either way.
        const Enemy& e = Enemies[m];
        // rank / 60 is integer division, so rank 256 adds 4 and rank 199 adds 3 to 8.2f.
        EXPECT_EQ(e.fwork[1], c.rank / 60 + Single(8.2f));
        for (const Step& s : steps) {
            for (const EnemyShot& shot : s.shots) {
                // Shots leave 9 pixels right of x. fwork[0] holds the aim that every shot stays
                // within one radian of.
                EXPECT_EQ(shot.cx, s.x + 9);
                EXPECT_EQ(shot.speed, e.fwork[1]);
                EXPECT_LE(std::abs(shot.angle - e.fwork[0]), 1.0 + 1e-12);
            }
        }
    }
}

TEST_F(MidBosses, ThirdHopsNearTheRightEdgeThenLeavesDownward) {
    const int m = Spawn(176, 640, 200);
    Enemy& e = Enemies[m];
    UpdateEnemies();
    // The first update picks a landing point with x from 471 to 521 and y from 0 to 384. x0 keeps
    // the spawn x of 640.
    EXPECT_GE(e.tx, 471);
    EXPECT_LE(e.tx, 521);
    EXPECT_GE(e.ty, 0);
    EXPECT_LE(e.ty, 384);
    EXPECT_EQ(e.x0, 640);
    // After the 70 hop frames it sits exactly on its target, in the firing state.
    Frames(70);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.x, e.tx);
    EXPECT_EQ(e.y, e.ty);
    // It hops (203 updates a cycle) until its 1560 frames are up, then the
    // next hop carries it below the screen, where it is removed unscored.
    int updates = 71;
    while (e.active == 1 && updates < 2500) {
        UpdateEnemies();
        ClearEnemyShots();
        updates++;
        // While its anim_tick has not passed 1560, y must stay at or above 385.
        if (e.active == 1 && e.anim_tick <= 1560) {
            EXPECT_LE(e.y, 384 + 1);
        }
    }
    EXPECT_EQ(e.active, 0);
    // Leaving this way adds no score and starts no effects, unlike the death tested below.
    EXPECT_GT(updates, 1560);
    EXPECT_EQ(GameProgress.score, 0);
    EXPECT_EQ(CountEffects(), 0);
}

// ---- Mid-boss 4: spinning ring gun -------------------------------------------

TEST_F(MidBosses, FourthGunCirclesItAndFiresOutward) {
    struct Case { int rank, period; };
    // The gun period is 8 frames at rank 0 and 6 at rank 256.
    for (const Case& c : {Case{0, 8}, Case{256, 6}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int m = Spawn(177, 640, 300);
        std::vector<int> frames;
        double rotation = 0;
        for (int u = 0; u < 200; u++) {
            // A copy is taken before the update, because the muzzle is measured from the centre
            // before the move.
            const Enemy before = Enemies[m];
            const Step s = Update(m);
            // The expected rotation is advanced by the same 0.075f step, so the comparison can be
            // exact.
            Spin(rotation, Single(0.075f));
            EXPECT_EQ(Enemies[m].rotation, rotation);
            if (s.shots.empty()) continue;
            frames.push_back(s.frame);
            ASSERT_EQ(s.shots.size(), 1u);
            const EnemyShot& shot = s.shots[0];
            EXPECT_EQ(shot.angle, rotation);
            // The shot appears 50 pixels out from the old centre along the current rotation and
            // flies outward along it.
            EXPECT_EQ(shot.cx, before.cx + 50 * std::cos(rotation));
            EXPECT_EQ(shot.cy, before.cy + 50 * std::sin(rotation));
            EXPECT_EQ(shot.speed, c.rank / 80.0 + Single(2.7f));
        }
        // Firing frames run from 0 up to 199 in steps of the period.
        EXPECT_EQ(frames, Multiples(c.period, 199, 0));
    }
}

TEST_F(MidBosses, FourthWandersOverTheRightPart) {
    const int m = Spawn(177, 640, 300);
    Enemy& e = Enemies[m];
    EXPECT_EQ(e.tx, 480);  // its first target comes with the type
    EXPECT_EQ(e.ty, 188);
    int targets = 0;
    double tx = e.tx, ty = e.ty;
    for (int u = 0; u < 3000; u++) {
        UpdateEnemies();
        ClearEnemyShots();
        if (e.tx != tx || e.ty != ty) {
            targets++;
            // A new target is chosen only once the boss is within one speed step of the old one.
            EXPECT_LE(Distance(e.x, e.y, tx, ty), e.speed);  // arrived with its corner
            tx = e.tx;
            ty = e.ty;
            // Every later target stays within x 312 to 512 and y 0 to 377.
            EXPECT_GE(tx, 312);
            EXPECT_LE(tx, 512);
            EXPECT_GE(ty, 0);
            EXPECT_LE(ty, 377);
        }
    }
    EXPECT_GE(targets, 5);
}

// ---- Mid-boss 5: vertical tracker ---------------------------------------------

TEST_F(MidBosses, FifthFollowsThePlayerBrakesAndFiresRings) {
    struct Case { int rank, missile_period, ring_period; };
    // The missile period drops from 30 to 13 and the ring period from 20 to 10 as rank goes from 0
    // to 256.
    for (const Case& c : {Case{0, 30, 20}, Case{256, 13, 10}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        ParkShip(100, 420);
        // Spawned at y 20 with centre 83.5, the centre sits 63.5 below y.
        const int m = Spawn(178, 500, 20);  // centre 83.5: the player is below
        Enemy& e = Enemies[m];
        std::vector<Step> steps;
        // The loop is capped at 1000 steps. The bound on dy checks that following never moves
        // faster than 6 a frame.
        while (e.state != 5 && steps.size() < 1000) {
            steps.push_back(Update(m));
            EXPECT_LE(std::abs(e.dy), 6.0);
        }
        // The target row is the ship's y of 420, and work[0] of 1 records that it went downward.
        EXPECT_EQ(e.ty, 420);
        EXPECT_EQ(e.work[0], 1);

        // Missiles while following, from its lower front.
        std::vector<int> missiles;
        for (const Step& s : steps) {
            if (s.state != 1) continue;
            for (const Enemy& r : s.spawned) {
                if (r.type != 179) continue;
                missiles.push_back(s.frame);
                EXPECT_EQ(r.angle, PI);
                // A missile that has already had its first update within the same step reads 3 +
                // 0.02f, as the missile test shows.
                EXPECT_EQ(r.speed, 3 + (r.frame == 1 ? Single(0.02f) : 0));
            }
        }
        ASSERT_FALSE(missiles.empty());
        // Missiles come at an even period throughout the following phase.
        EXPECT_EQ(missiles, Multiples(c.missile_period, missiles.back()));

        // The brake stops it within a few frames, then it stands for an
        // escort burst from its centre and sixteen-shot rings.
        int brake = 0;
        for (const Step& s : steps) brake += s.state == 2;
        // The brake lasts at most 10 frames.
        EXPECT_LE(brake, 10);
        const Step* burst = nullptr;
        for (const Step& s : steps)
            if (Spawned(s, 8) > 0) burst = &s;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->state, 3);
        // Exactly one burst of four type-8 enemies comes, in state 3 at frame 2.
        EXPECT_EQ(burst->frame, 2);
        EXPECT_EQ(Spawned(*burst, 8), 4);
        // The ring phase is 80 frames long, so it fires four rings at rank 0 (80 / 20) and eight
        // at rank 256 (80 / 10), each of 16 shots.
        EXPECT_EQ(VolleySizes(steps, 4, 0), std::vector<int>(80 / c.ring_period, 16));
        EXPECT_EQ(FiringFrames(steps, 4, 0), Multiples(c.ring_period, 80));
        for (const Step& s : steps)
            if (s.state == 4 && !s.shots.empty()) {
                EXPECT_EQ(s.shots[0].speed, c.rank / 80.0 + Single(3.9f));
            }
        // Then it starts over toward the player's row.
        Frames(3);
        EXPECT_EQ(e.state, 1);
    }
}

TEST_F(MidBosses, FifthTracksUpwardToo) {
    ParkShip(100, 60);
    const int m = Spawn(178, 500, 300);
    Enemy& e = Enemies[m];
    // There is no cap here, so the test relies on the boss reaching state 3.
    while (e.state != 3) {
        const double cy = e.cy;
        UpdateEnemies();
        ClearEnemyShots();
        // Frame 1 of state 2 is the first brake update. The cy saved before that update must
        // already be at or above the ship's row of 60.
        if (e.state == 2 && e.frame == 1) {
            EXPECT_LE(cy, 60);  // reached, tested before the move
        }
    }
    // work[0] of -1 records an upward run, and after braking dy is no longer negative.
    EXPECT_EQ(e.work[0], -1);
    EXPECT_GE(e.dy, 0);
}

TEST_F(MidBosses, FifthAnimatesEvery17Frames) {
    const int m = Spawn(178, 500, 200);
    std::vector<int> toggles;
    int anim = Enemies[m].anim;
    for (int u = 1; u <= 60; u++) {
        UpdateEnemies();
        ClearEnemyShots();
        if (Enemies[m].anim != anim) toggles.push_back(u);
        anim = Enemies[m].anim;
    }
    // anim flips once every 17 updates: at 17, 34 and 51.
    EXPECT_EQ(toggles, (std::vector<int>{17, 34, 51}));
}

TEST_F(MidBosses, MissileAcceleratesTo7Point2) {
    const int i = SpawnEnemy(179, -1, 0, 500, 200, PI, 0);
    Enemy& e = Enemies[i];
    e.keep = 1;
    EXPECT_EQ(e.speed, 3);
    UpdateEnemies();
    // The 0.02f gain comes before the move, so x already moves by the new speed.
    EXPECT_EQ(e.speed, 3 + Single(0.02f));
    EXPECT_EQ(e.x, 500 - e.speed);
    Frames(300);
    // From 3 at 0.02f per update, 7.2f is reached in about 210 updates. It stays at 7.2f over the
    // rest of the 300.
    EXPECT_EQ(e.speed, Single(7.2f));
}

// ---- Deaths -------------------------------------------------------------------

TEST_F(MidBosses, DeathLasts80FramesAndClearsNothing) {
    // Types 174 to 178 are the five mid-bosses.
    for (int type = 174; type <= 178; type++) {
        SCOPED_TRACE(type);
        ClearEnemies();
        ClearEffects();
        GameProgress.score = 0;
        const int m = Spawn(type, 400, 200);
        // The bystander shows that this death removes no other enemy.
        const int bystander = SpawnEnemy(8, -1, 0, 100, 100, 0, 0);
        Frames(40);
        ClearEnemyShots();
        Enemies[m].hp = 0;
        UpdateEnemies();  // its behaviour still runs in this frame
        ClearEnemyShots();
        EXPECT_EQ(Enemies[m].dying, 1);
        // Setting hp to 0 awards 50000 at once, and the score does not rise again during the
        // death.
        EXPECT_EQ(GameProgress.score, 50000);
        // After the death update, 78 more updates pass with no shots, escorts or missiles, and the
        // boss is still active. The next update removes it and leaves one effect of kind 1.
        for (int u = 0; u < 78; u++) {
            const Step s = Update(m);
            EXPECT_TRUE(s.shots.empty());
            EXPECT_EQ(Spawned(s, 8) + Spawned(s, 179), 0);
        }
        EXPECT_EQ(Enemies[m].active, 1);
        UpdateEnemies();
        EXPECT_EQ(Enemies[m].active, 0);
        EXPECT_EQ(CountEffects(1), 1);
        EXPECT_EQ(Enemies[bystander].active, 1);
        EXPECT_EQ(GameProgress.score, 50000);
    }
}

}  // namespace
