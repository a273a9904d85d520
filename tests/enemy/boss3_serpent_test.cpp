// Boss 3, the serpent: the head's cycle of phases and what ends each, the
// loop dance, the dash with the frozen body, the random crossings, the body
// following the head's path, damage passed to the head, the shots and
// releases at rank 0 and 256, its death, and segments with nobody to follow.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    SWOOP_AIM, SWOOP_IN, SWOOP_HOLD, ARC_OUT, ARC_BACK, AWAY_AFTER_ARCS, LOOP_ENTRY, LOOP_DANCE,
    DASH_WAIT, DASH, AWAY_AFTER_DASH, CROSSING_ENTRY, CROSSING, AWAY_AFTER_CROSSING,
};

constexpr int TAIL = 0;   // slot of the tail; the segments are in slots 1..15
constexpr int HEAD = 16;

class Serpent : public BossWorld {
protected:
    static int Assemble() {
        AssembleBoss(3);
        EXPECT_EQ(BossSlot, HEAD);
        return BossSlot;
    }

    // One update that also drops the enemies of type 19 the head releases
    // (they fire shots of their own).
    static Step UpdateAlone(int slot) {
        Step s = Update(slot);
        for (Enemy& e : Enemies)
            if (e.active == 1 && e.type == 19) e.active = 0;
        return s;
    }

    // Runs the head until it is in `state` (at most `limit` updates).
    static void RunUntil(int state, int limit = 6000) {
        for (int u = 0; u < limit && Enemies[HEAD].state != state; u++) UpdateAlone(HEAD);
        ASSERT_EQ(Enemies[HEAD].state, state);
    }

    // Each stretch of updates the head began in one state, its length, and
    // the frame its first update saw.
    struct Visit {
        int state, updates, first_frame;
    };
    static std::vector<Visit> Visits(int updates) {
        std::vector<Visit> v;
        for (int u = 0; u < updates; u++) {
            const int state = Enemies[HEAD].state;
            if (v.empty() || v.back().state != state) v.push_back({state, 0, Enemies[HEAD].frame});
            v.back().updates += 1;
            UpdateAlone(HEAD);
        }
        return v;
    }
};

TEST_F(Serpent, CyclesThroughItsPhasesWithCrossingsEverySecondDash) {
    Assemble();
    const std::vector<Visit> visits = Visits(7000);
    std::vector<int> order;
    for (const Visit& v : visits) order.push_back(v.state);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int c = 0; c < 5; c++) expected.insert(expected.end(), {11, 12, 13});
    expected.insert(expected.end(), {6, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    ASSERT_GE(order.size(), expected.size());
    order.resize(expected.size());
    EXPECT_EQ(order, expected);

    // The phases that end on time: the hold, the first arc, the waits, and
    // the one-frame entries.
    const std::pair<int, int> timed[] = {
        {SWOOP_AIM, 1},       {SWOOP_HOLD, 61},     {ARC_OUT, 61},        {AWAY_AFTER_ARCS, 121},
        {LOOP_ENTRY, 1},      {DASH_WAIT, 51},      {AWAY_AFTER_DASH, 81}, {CROSSING_ENTRY, 1},
        {AWAY_AFTER_CROSSING, 71},
    };
    for (size_t k = 0; k + 1 < visits.size(); k++) {
        for (const auto& [state, updates] : timed) {
            if (visits[k].state != state) continue;
            EXPECT_EQ(visits[k].updates, updates) << "state " << state;
        }
    }
    // The crossings and the return to the loop dance keep counting the frame
    // of the wait before them; the other phases start it anew.
    for (size_t k = 1; k < visits.size(); k++) {
        const Visit& before = visits[k - 1];
        const bool carried = visits[k].state == CROSSING || before.state == AWAY_AFTER_CROSSING;
        const int expected_frame = carried ? before.first_frame + before.updates : 1;
        EXPECT_EQ(visits[k].first_frame, expected_frame) << "state " << visits[k].state;
    }
}

TEST_F(Serpent, TheBodyDelayFollowsThePhase) {
    const int h = Assemble();
    // The delay each phase leaves, over updates that stay in the phase.
    const std::pair<int, int> delays[] = {
        {SWOOP_IN, 7}, {ARC_BACK, 7},        {LOOP_DANCE, 7}, {DASH_WAIT, 0},
        {DASH, 2},     {AWAY_AFTER_DASH, 2}, {CROSSING, 3},   {AWAY_AFTER_CROSSING, 3},
    };
    int seen[14] = {};
    for (int u = 0; u < 7000; u++) {
        const int before = Enemies[h].state;
        UpdateAlone(h);
        if (Enemies[h].state != before) continue;
        for (const auto& [state, delay] : delays) {
            if (state != before) continue;
            EXPECT_EQ(Enemies[h].work[0], delay) << "state " << state;
            seen[state]++;
        }
    }
    for (const auto& [state, delay] : delays) EXPECT_GT(seen[state], 0) << state;
}

TEST_F(Serpent, SwoopsToTheUpperRightHaltsAndArcsAway) {
    const int h = Assemble();
    Enemy& e = Enemies[h];
    UpdateAlone(h);
    EXPECT_EQ(e.state, SWOOP_IN);
    EXPECT_EQ(e.speed, Single(3.2f));
    EXPECT_EQ(e.tx, 500.0);
    EXPECT_EQ(e.ty, 120.0);
    RunUntil(SWOOP_HOLD);
    // Arrived: within a step of (500, 120), halted, facing 140..180 degrees.
    EXPECT_LE(Distance(e.fwork[0], e.fwork[1], 500, 120), Single(3.2f));
    EXPECT_EQ(e.speed, 0.0);
    const double degrees = e.angle / (PI / 180);
    EXPECT_GE(degrees, 140 - 1e-9);
    EXPECT_LE(degrees, 180 + 1e-9);
    EXPECT_NEAR(degrees, std::round(degrees), 1e-9);
    const double x = e.x, y = e.y;
    RunUntil(ARC_OUT);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.y, y);
    EXPECT_EQ(e.speed, Single(4.3f));
    // The first arc turns 0.02 rad per frame one way, the second 0.013 back.
    for (int u = 0; u < 120; u++) {
        const int state = e.state;
        const double angle = e.angle;
        UpdateAlone(h);
        if (e.state != state || (state != ARC_OUT && state != ARC_BACK)) continue;
        EXPECT_EQ(e.angle, angle + (state == ARC_OUT ? -Single(0.02f) : Single(0.013f)));
        EXPECT_EQ(e.rotation, e.angle);
    }
    RunUntil(AWAY_AFTER_ARCS);
    EXPECT_TRUE(IsEnemyOffScreen(h));
}

TEST_F(Serpent, LoopDanceRisesFromTheBottomAndTurnsUp) {
    const int h = Assemble();
    Enemy& e = Enemies[h];
    e.state = LOOP_ENTRY;
    SeedRand(5);
    const int x = GetRand(300);
    SeedRand(5);
    UpdateAlone(h);
    EXPECT_EQ(e.state, LOOP_DANCE);
    EXPECT_EQ(e.x, 170.0 + x);
    EXPECT_EQ(e.y, 480.0);
    EXPECT_EQ(e.angle, 0.0);
    EXPECT_EQ(e.speed, Single(2.8f));

    // Sub-steps in order; timer-driven ones last 31, 30 and 1 frames.
    struct Step {
        int sub, updates;
        double angle_at_start;
    };
    std::vector<Step> steps;
    for (int u = 0; u < 1000 && e.state == LOOP_DANCE; u++) {
        const double x0 = e.x, y0 = e.y;
        UpdateAlone(h);
        // Moves at 2.8 along the heading of the frame.
        EXPECT_NEAR(e.x - x0, std::cos(e.angle) * Single(2.8f), 1e-9);
        EXPECT_NEAR(e.y - y0, std::sin(e.angle) * Single(2.8f), 1e-9);
        EXPECT_GE(e.angle, 0.0);
        EXPECT_LE(e.angle, PI2);
        if (e.state != LOOP_DANCE) break;
        if (steps.empty() || steps.back().sub != e.work[1]) steps.push_back({e.work[1], 0, e.angle});
        steps.back().updates += 1;
    }
    ASSERT_EQ(e.state, DASH_WAIT);
    ASSERT_EQ(steps.size(), 6u);
    for (int k = 0; k < 6; k++) EXPECT_EQ(steps[k].sub, k);
    EXPECT_EQ(steps[0].updates, 30);  // the 31st frame already turns to sub-step 1
    EXPECT_EQ(steps[2].updates, 30);
    EXPECT_EQ(steps[4].updates, 1);
    EXPECT_EQ(steps[2].angle_at_start, 180 * (PI / 180));
    EXPECT_EQ(steps[4].angle_at_start, 0.0);
    // It leaves heading straight up, within one step.
    EXPECT_LE(e.angle, 270 * (PI / 180));
    EXPECT_GT(e.angle, 270 * (PI / 180) - Single(0.02f));
    EXPECT_EQ(e.frame, 1);
}

struct DashCase {
    int rank;
    double speed;
};

TEST_F(Serpent, FreezesTheBodyThenDashesAtThePlayerAtRank0And256) {
    for (const DashCase& c : {DashCase{0, 10}, DashCase{256, 10 + 256 / 100.0}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        ParkShip(100, 300);
        const int h = Assemble();
        Enemy& e = Enemies[h];
        e.state = LOOP_ENTRY;
        RunUntil(DASH_WAIT);
        UpdateAlone(h);  // the segments see the frozen delay from the next frame on
        Enemy before[17];
        std::copy(Enemies, Enemies + 17, before);
        for (int u = 0; u < 49; u++) {
            UpdateAlone(h);
            EXPECT_EQ(e.work[0], 0);
        }
        for (int s = 0; s < 17; s++) {
            EXPECT_EQ(Enemies[s].x, before[s].x) << s;
            EXPECT_EQ(Enemies[s].y, before[s].y) << s;
        }
        for (int s = 0; s < 16; s++) {
            for (int k = 0; k < 16; k++) EXPECT_EQ(Enemies[s].fwork[k], before[s].fwork[k]);
        }
        ASSERT_EQ(e.state, DASH_WAIT);
        const double aim = WrapAngle(std::atan2(300 - e.cy, 100 - e.cx));
        UpdateAlone(h);
        EXPECT_EQ(e.state, DASH);
        EXPECT_EQ(e.angle, aim);
        EXPECT_EQ(e.speed, c.speed);
        EXPECT_EQ(e.work[0], 2);
        const double x = e.x;
        UpdateAlone(h);
        EXPECT_NEAR(e.x - x, std::cos(aim) * c.speed, 1e-9);
        // The first segment closes up to where the head was two frames ago.
        const Point p = HistoryAt(Enemies[h], 2);
        UpdateAlone(h);
        EXPECT_EQ(Enemies[15].fwork[0], p.x);
        EXPECT_EQ(Enemies[15].fwork[1], p.y);
    }
}

// The crossing's draws, in their order: the edge, the position along it, the
// heading, the curvature.
TEST_F(Serpent, CrossingsEnterFromEachEdgeWithTheirDrawsInOrder) {
    bool edges[4] = {};
    for (uint64_t seed = 1; seed < 200; seed++) {
        ClearEnemies();
        const int h = Assemble();
        Enemy& e = Enemies[h];
        e.state = CROSSING_ENTRY;
        SeedRand(seed);
        const int edge = GetRand(40);
        const int along = GetRand(edge >= 20 ? 380 : 190);
        const int turn = GetRand(edge >= 20 ? 60 : 40);
        const int curve = GetRand(200) - 100;
        double x, y;
        int heading;
        if (edge > 29) {
            x = 80 + along, y = 480, heading = 240 + turn;
        } else if (edge >= 20) {
            x = 80 + along, y = -50, heading = 60 + turn;
        } else if (edge >= 10) {
            x = 640, y = 95 + along, heading = 160 + turn;
        } else {
            x = -50, y = 95 + along, heading = 340 + turn < 360 ? 340 + turn : turn - 20;
        }
        edges[edge > 29 ? 0 : edge >= 20 ? 1 : edge >= 10 ? 2 : 3] = true;
        SeedRand(seed);
        UpdateAlone(h);
        SCOPED_TRACE(edge);
        EXPECT_EQ(e.state, CROSSING);
        EXPECT_EQ(e.x, x);
        EXPECT_EQ(e.y, y);
        EXPECT_EQ(e.angle, heading * (PI / 180));
        EXPECT_EQ(e.work[4], curve);
        EXPECT_EQ(e.work[0], 3);
        // Each frame of the crossing turns by the curvature / 8000.
        const double angle = e.angle;
        UpdateAlone(h);
        EXPECT_EQ(e.angle, WrapAngle(angle + curve / 8000.0));
    }
    for (bool seen : edges) EXPECT_TRUE(seen);
}

TEST_F(Serpent, EveryOtherDashEndsBySwoopingInFromTheLeft) {
    const int h = Assemble();
    Enemy& e = Enemies[h];
    e.state = LOOP_ENTRY;
    RunUntil(AWAY_AFTER_DASH);
    RunUntil(CROSSING_ENTRY);
    EXPECT_EQ(e.work[2], 1);
    EXPECT_EQ(e.work[3], 0);
    EXPECT_EQ(e.speed, Single(8.2f));
    EXPECT_EQ(e.work[0], 7);
    RunUntil(AWAY_AFTER_DASH);
    EXPECT_EQ(e.work[3], 5);  // five crossings made
    RunUntil(SWOOP_AIM);
    EXPECT_EQ(e.work[2], 0);
    EXPECT_EQ(e.x, -100.0);
    EXPECT_GE(e.y, 190.0);
    EXPECT_LE(e.y, 290.0);
    EXPECT_EQ(e.y, std::floor(e.y));
}

// Each segment sits where its predecessor was `delay` entries back in the
// predecessor's history, turned toward it; the head remembers its centre.
TEST_F(Serpent, TheBodyFollowsThePathOfTheHead) {
    const int h = Assemble();
    int moved = 0;
    for (int u = 0; u < 4000; u++) {
        Enemy before[17];
        std::copy(Enemies, Enemies + 17, before);
        const int delay = before[h].work[0];
        UpdateAlone(h);
        const Enemy& head = Enemies[h];
        EXPECT_EQ(head.fwork[0], before[h].cx);
        EXPECT_EQ(head.fwork[1], before[h].cy);
        EXPECT_EQ(head.fwork[15], before[h].fwork[13]);
        for (int s = 0; s < 16; s++) {
            const Enemy& e = Enemies[s];
            const Enemy& leader = before[s + 1];  // updated after it in the pool
            if (delay == 0) {
                ASSERT_EQ(e.x, before[s].x);
                continue;
            }
            const Point p = HistoryAt(leader, delay);
            ASSERT_EQ(e.fwork[0], p.x) << s << " " << u;
            ASSERT_EQ(e.fwork[1], p.y);
            ASSERT_EQ(e.fwork[2], before[s].fwork[0]);
            ASSERT_EQ(e.x, p.x - 25);
            ASSERT_EQ(e.y, p.y - 25);
            ASSERT_EQ(e.rotation, std::atan2(leader.cy - p.y, leader.cx - p.x));
        }
        moved += delay > 0;
    }
    EXPECT_GT(moved, 3000);
}

TEST_F(Serpent, SegmentDamageReachesTheHeadAtOneTenth) {
    const std::pair<int, int> cases[] = {{15, 1}, {9, 0}, {10, 1}, {1000, 100}, {9999, 999}};
    for (const auto& [damage, loss] : cases) {
        SCOPED_TRACE(damage);
        ClearEnemies();
        const int h = Assemble();
        const int hp = Enemies[h].hp;
        Enemies[7].hp = 10000 - damage;
        Enemies[TAIL].hp = 10000 - damage;
        UpdateAlone(h);
        EXPECT_EQ(Enemies[h].hp, hp - 2 * loss);
        EXPECT_EQ(Enemies[7].hp, 10000);
        EXPECT_EQ(Enemies[TAIL].hp, 10000);
    }
    // A shot on a segment: the head pays on the segment's next frame. The
    // segment is drawn away from the others by the history it follows.
    ClearEnemies();
    const int h = Assemble();
    const int hp = Enemies[h].hp;
    for (int k = 0; k < 16; k++) Enemies[4].fwork[k] = 300;
    const int shot = PutPlayerShot(298, 298, 4, 4, 150);
    UpdateAlone(h);
    ASSERT_EQ(Enemies[3].x, 275.0);
    PlayerShots[shot].active = 0;
    EXPECT_EQ(Enemies[3].hp, 10000 - 150);
    UpdateAlone(h);
    EXPECT_EQ(Enemies[h].hp, hp - 15);
    EXPECT_EQ(Enemies[3].hp, 10000);
    // A head already at 0 takes nothing and leaves the segment as it is.
    Enemies[h].hp = 0;
    Enemies[3].hp = 9000;
    Boss3Segment(3);
    EXPECT_EQ(Enemies[h].hp, 0);
    EXPECT_EQ(Enemies[3].hp, 9000);
}

struct FireCase {
    int rank;
    double head_speed, tail_speed;
};

TEST_F(Serpent, HeadAndTailShotsAndLargeEnemiesAtRank0And256) {
    const FireCase cases[] = {{0, Single(2.2f), Single(3.2f)},
                              {256, 5 + Single(2.2f), 4 + Single(3.2f)}};
    for (const FireCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int h = Assemble();
        std::vector<int> releases;
        int head_shots = 0, tail_shots = 0;
        for (int u = 1; u <= 2500; u++) {
            const double hx = Enemies[h].cx, hy = Enemies[h].cy;
            const int tail_frame = Enemies[TAIL].frame;
            const Step s = Update(h);
            const Enemy& head = Enemies[h];
            const Enemy& tail = Enemies[TAIL];
            // The head fires when its frame, as its phase left it, is a
            // multiple of 30 (a phase change fires at once); the tail every
            // 20 of its own frames.
            const bool head_fires = (head.frame - 1) % 30 == 0;
            const bool tail_fires = tail_frame % 20 == 0;
            int from_head = 0, from_tail = 0;
            for (const EnemyShot& shot : s.shots) {
                // The two can fire from one point (the serpent starts coiled up).
                if (shot.cx == hx && shot.cy == hy && shot.angle == head.angle) {
                    EXPECT_EQ(shot.type, 0);
                    EXPECT_EQ(shot.speed, c.head_speed);
                    from_head++;
                } else if (std::fabs(shot.cx - tail.cx) < 1e-9 && std::fabs(shot.cy - tail.cy) < 1e-9 &&
                           shot.angle == tail.rotation + 180 * (PI / 180)) {
                    EXPECT_EQ(shot.type, 0);
                    EXPECT_EQ(shot.speed, c.tail_speed);
                    from_tail++;
                }
            }
            ASSERT_EQ(from_head, head_fires ? 1 : 0) << u;
            ASSERT_EQ(from_tail, tail_fires ? 1 : 0) << u;
            head_shots += from_head;
            tail_shots += from_tail;
            if (Spawned(s, 19) > 0) {
                releases.push_back(u);
                for (const Enemy& e : s.spawned) {
                    if (e.type != 19) continue;
                    EXPECT_EQ(e.x0, 640.0);  // where it was spawned; it has made a step since
                    EXPECT_GE(e.y0, 270.0);
                    EXPECT_LE(e.y0, 370.0);
                    EXPECT_EQ(e.angle, 180 * (PI / 180));
                    EXPECT_EQ(e.speed, Single(1.3f));
                }
            }
            for (Enemy& e : Enemies)
                if (e.active == 1 && e.type == 19) e.active = 0;
        }
        EXPECT_GT(head_shots, 2500 / 30);  // phase changes add shots
        EXPECT_EQ(tail_shots, 125);
        EXPECT_EQ(releases, Multiples(401, 2500));
    }
}

TEST_F(Serpent, DeathSweepsTheBodyAndReleasesAndEndsIn140Frames) {
    const int h = Assemble();
    for (int u = 0; u < 420; u++) {
        UpdateEnemies();
        ClearEnemyShots();
    }
    ASSERT_EQ(CountEnemies(19), 1);
    ASSERT_EQ(CountEnemies(17), 15);
    ExpectDeathSequence(h);
}

// Segments with no fight to follow, with a dead or replaced predecessor, or
// with a parent that is no slot at all.
TEST_F(Serpent, SegmentsWithNobodyToFollowDoNoHarm) {
    // Placed alone by a stage: no head, no delay, no damage passed on.
    const int seg = SpawnEnemy(17, -1, 0, 300, 200, 0, 0);
    const int tail = SpawnEnemy(18, -1, 0, 400, 200, 0, 0);
    Enemies[seg].hp = 9000;
    for (int u = 0; u < 100; u++) {
        UpdateEnemies();
        ClearEnemyShots();
    }
    EXPECT_EQ(Enemies[seg].x, 300.0);
    EXPECT_EQ(Enemies[tail].x, 400.0);
    EXPECT_EQ(Enemies[seg].hp, 9000);

    // In a fight: a dead predecessor's slot keeps its last history, and the
    // segment behind stays at the point it names, even when a stranger takes
    // the slot; a parent outside the pool leaves the segment in place.
    ClearEnemies();
    const int h = Assemble();
    for (int u = 0; u < 200; u++) UpdateAlone(h);
    Enemies[8].active = 0;
    for (int u = 0; u < 20; u++) UpdateAlone(h);
    const Point stale = HistoryAt(Enemies[8], Enemies[h].work[0]);
    EXPECT_EQ(Enemies[7].fwork[0], stale.x);
    EXPECT_EQ(Enemies[7].fwork[1], stale.y);
    ASSERT_EQ(Release(7, 10, 10, 0, 0), 8);
    for (int parent : {-3, ENEMY_MAX, NO_PARENT}) {
        Enemies[4].parent = parent;
        const double x = Enemies[4].x, rotation = Enemies[4].rotation;
        for (int u = 0; u < 20; u++) UpdateAlone(h);
        EXPECT_EQ(Enemies[4].x, x) << parent;
        EXPECT_EQ(Enemies[4].rotation, rotation) << parent;
    }
    EXPECT_EQ(Enemies[7].fwork[0], HistoryAt(Enemies[8], Enemies[h].work[0]).x);

    // The head gone and its slot taken: the body stays put.
    Enemies[h].active = 0;
    ASSERT_EQ(Release(7, 10, 10, 0, 0), h);
    const double x = Enemies[10].x;
    for (int u = 0; u < 20; u++) UpdateAlone(h);
    EXPECT_EQ(Enemies[10].x, x);
}

// A heading far outside one turn comes back within it at once.
TEST_F(Serpent, AnyHeadingIsBroughtWithinOneTurn) {
    for (double angle : {1e300, -1e300, std::nan(""), 40.0, -7.0}) {
        ClearEnemies();
        const int h = Assemble();
        Enemies[h].state = CROSSING;
        Enemies[h].angle = angle;
        UpdateAlone(h);
        EXPECT_GE(Enemies[h].angle, 0.0) << angle;
        EXPECT_LE(Enemies[h].angle, PI2) << angle;
    }
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the serpent and
// the stage clears.
TEST(SerpentFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(3, 12000, 1, &detail)) << detail;
}

}  // namespace
