// Boss 23, the distant fly-by: its entry and the sweep with twin shots, the
// whole cycle of phases, the gun pods at rank 0 and 256 and what a pod does,
// the background passes with bubbles that lead the player, a bubble's
// flight, the streams and the rush, the barrage with its shrinking interval,
// strangers in part slots, strays spawned alone and a full pool, its death
// and the fight.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    ENTRY, REST, SWEEP, CENTRE, LAUNCH_PODS, ACCELERATE_AWAY, PASS_LEFT, PASS_RIGHT, COME_BACK, RETURN,
    HOLD, STREAMS, STREAM_RUSH, DRIFT_AWAY, PASS_AGAIN, COME_BACK_AGAIN, TO_BARRAGE, BARRAGE, LINE_UP,
};
enum { POD_HOP, POD_FIRE, POD_WAIT };

constexpr int POD_TYPE = 128, BUBBLE_TYPE = 129;
constexpr double DEG = PI / 180;
constexpr double HALF_W = 331 / 2.0, HALF_H = 195 / 2.0;

class FlyBy : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the hull pieces are pinned every frame
        ParkShip(100, 300);
    }

    // The hull pieces in slots 0..2, the body in slot 3.
    static int Assemble() {
        AssembleBoss(23);
        EXPECT_EQ(BossSlot, 3);
        return BossSlot;
    }

    // One frame of the fight, and where the body stood once it had run.
    struct Tick {
        Step s;
        double x, y;
    };
    static Tick Play(int b) {
        Step s = Update(b);
        const Tick t{s, Enemies[b].x, Enemies[b].y};
        UpdateBossEntry();
        return t;
    }
    static std::vector<Tick> PlayUntil(int b, int state, int limit = 8000) {
        std::vector<Tick> v;
        while (static_cast<int>(v.size()) < limit && Enemies[b].state != state) v.push_back(Play(b));
        EXPECT_EQ(Enemies[b].state, state);
        return v;
    }
    static std::vector<Tick> Only(const std::vector<Tick>& ticks, int state) {
        std::vector<Tick> v;
        for (const Tick& t : ticks)
            if (t.s.state == state) v.push_back(t);
        return v;
    }
    static std::vector<int> FramesOf(const std::vector<Tick>& ticks, int type, bool released) {
        std::vector<int> v;
        for (const Tick& t : ticks)
            if ((released ? Spawned(t.s, type) : Fired(t.s, type)) > 0) v.push_back(t.s.frame);
        return v;
    }
    static void ExpectParts(int alpha, int contact) {
        for (int k = 0; k < 3; k++) {
            SCOPED_TRACE(k);
            ASSERT_GE(LivePart(k), 0);
            EXPECT_EQ(Enemies[LivePart(k)].alpha, alpha);
            EXPECT_EQ(Enemies[LivePart(k)].contact, contact);
        }
    }
};

TEST_F(FlyBy, EntersIntangibleThenSweepsItsLineWithTwinShots) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    EXPECT_EQ(e.x, 700);
    EXPECT_EQ(e.tx, 300);
    EXPECT_EQ(e.ty, 140);

    // Its top-left steers straight left at 1.4, intangible and silent, and
    // turns vulnerable with sound 14 within a step of (300, 140).
    std::vector<Tick> entry;
    while (e.state == ENTRY && entry.size() < 400) {
        SoundRequests[14] = 0;
        entry.push_back(Play(b));
        if (e.state == ENTRY) {
            EXPECT_EQ(e.contact, 1);
            EXPECT_EQ(SoundRequests[14], 0);
            EXPECT_NEAR(entry.back().s.x - e.x, Single(1.4f), 1e-9);
        }
    }
    ASSERT_EQ(e.state, REST);
    EXPECT_EQ(SoundRequests[14], 1);
    EXPECT_EQ(e.contact, 0);
    EXPECT_LE(Distance(e.x, e.y, 300, 140), Single(1.4f));
    ExpectParts(255, 0);

    // A rest of 91 frames, then the sweep at 0.7.
    const double x = e.x;
    const std::vector<Tick> rest = PlayUntil(b, SWEEP);
    EXPECT_EQ(rest.size(), 91u);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.speed, Single(0.7f));

    // 421 frames between x 200 and 640 − 331, bouncing at both ends, with two
    // shots every 22 frames from the muzzles where it stands after its step.
    const std::vector<Tick> sweep = PlayUntil(b, CENTRE);
    EXPECT_EQ(sweep.size(), 421u);
    double min_x = 1e9, max_x = -1e9;
    for (const Tick& t : sweep) {
        min_x = std::min(min_x, t.x);
        max_x = std::max(max_x, t.x);
        EXPECT_NEAR(Distance(t.s.x, t.s.y, t.x, t.y), Single(0.7f), 1e-9);
        if (t.s.shots.empty()) continue;
        ASSERT_EQ(Fired(t.s, 17), 2);
        const double angles[2] = {235 * DEG, 125 * DEG};
        const double muzzles[2] = {8, 163};
        for (int k = 0; k < 2; k++) {
            EXPECT_EQ(t.s.shots[k].cx, t.x + 152);
            EXPECT_EQ(t.s.shots[k].cy, t.y + muzzles[k]);
            EXPECT_EQ(t.s.shots[k].angle, angles[k]);
            EXPECT_EQ(t.s.shots[k].speed, Single(8.8f));
        }
    }
    EXPECT_EQ(FramesOf(sweep, 17, false), Multiples(22, 421));
    EXPECT_GT(min_x, 200 - Single(0.7f));
    EXPECT_LT(min_x, 200 + Single(0.7f));
    EXPECT_GT(max_x, 309 - Single(0.7f));
    EXPECT_LT(max_x, 309 + Single(0.7f));
    EXPECT_EQ(e.tx, 300);
    EXPECT_EQ(e.ty, e.y);
}

TEST_F(FlyBy, CyclesThroughEveryPhaseOnTimeAndOnArrival) {
    const int b = Assemble();
    PlayUntil(b, REST);
    // One whole cycle, from the rest back to the rest.
    std::vector<Tick> cycle = PlayUntil(b, SWEEP);
    const std::vector<Tick> rest = PlayUntil(b, REST, 9000);
    cycle.insert(cycle.end(), rest.begin(), rest.end());

    std::vector<int> order;
    std::vector<int> length(19, 0);
    for (const Tick& t : cycle) {
        if (order.empty() || order.back() != t.s.state) order.push_back(t.s.state);
        length[t.s.state] += 1;
    }
    const std::vector<int> expected = {REST, SWEEP, CENTRE, LAUNCH_PODS, ACCELERATE_AWAY, PASS_LEFT, PASS_RIGHT,
                                       COME_BACK, RETURN, HOLD, STREAMS, STREAM_RUSH, DRIFT_AWAY, PASS_AGAIN,
                                       COME_BACK_AGAIN, TO_BARRAGE, BARRAGE, LINE_UP};
    EXPECT_EQ(order, expected);
    // The timed phases; the comebacks take a single frame.
    EXPECT_EQ(length[REST], 91);
    EXPECT_EQ(length[SWEEP], 421);
    EXPECT_EQ(length[LAUNCH_PODS], 881);
    EXPECT_EQ(length[HOLD], 61);
    EXPECT_EQ(length[STREAMS], 61);
    EXPECT_EQ(length[BARRAGE], 1201);
    EXPECT_EQ(length[COME_BACK], 1);
    EXPECT_EQ(length[COME_BACK_AGAIN], 1);

    // How each phase moves and shows the body, and where it ends.
    for (size_t u = 0; u < cycle.size(); u++) {
        const Tick& t = cycle[u];
        const int next = u + 1 < cycle.size() ? cycle[u + 1].s.state : REST;
        const bool last = next != t.s.state;
        const double step = Distance(t.s.x, t.s.y, t.x, t.y);
        switch (t.s.state) {
        case REST:
        case LAUNCH_PODS:
        case HOLD:
        case STREAMS:
        case BARRAGE:
        case COME_BACK:
        case COME_BACK_AGAIN:
            EXPECT_EQ(step, 0) << u;
            break;
        case ACCELERATE_AWAY:
            EXPECT_GT(t.x, t.s.x);
            EXPECT_EQ(t.x > 650, last);
            break;
        case PASS_LEFT:
        case PASS_RIGHT:
        case PASS_AGAIN:
            EXPECT_NEAR(t.x - t.s.x, t.s.state == PASS_LEFT ? -Single(1.1f) : Single(1.1f), 1e-9) << u;
            EXPECT_NEAR(t.y, t.s.y, 1e-9);
            break;
        case DRIFT_AWAY:
            EXPECT_NEAR(step, Single(2.6f), 1e-9);
            EXPECT_EQ(t.x < -380, last);
            break;
        case STREAM_RUSH:
            EXPECT_NEAR(step, Single(7.8f), 1e-9);
            if (last) {
                EXPECT_LE(Distance(t.x, t.y, -100, t.y), Single(7.8f));
            }
            break;
        }
    }
    // The first pass ends once the body is out at the left, the others at
    // the right edge; it returns to x = 300, goes to 440 for the barrage,
    // and lines up at 300 again.
    for (size_t u = 0; u + 1 < cycle.size(); u++) {
        const Tick& t = cycle[u];
        if (cycle[u + 1].s.state == t.s.state) continue;
        switch (t.s.state) {
        case PASS_LEFT:
            EXPECT_LT(t.x, -331);
            break;
        case PASS_RIGHT:
        case PASS_AGAIN:
            EXPECT_GT(t.x, 640);
            break;
        case CENTRE:
        case RETURN:
        case LINE_UP:
            EXPECT_LE(std::abs(t.x - 300), Single(1.1f)) << t.s.state;
            break;
        case TO_BARRAGE:
            EXPECT_LE(std::abs(t.x - 440), Single(1.1f));
            break;
        }
    }
}

TEST_F(FlyBy, HidesInTheBackgroundWithItsPartsAndComesBackFacingLeft) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    PlayUntil(b, PASS_LEFT);
    EXPECT_EQ(e.scale, Single(0.2f));
    EXPECT_EQ(e.contact, 1);
    EXPECT_EQ(e.speed, Single(1.1f));
    EXPECT_EQ(e.angle, 180 * DEG);
    EXPECT_EQ(e.flip, 0);
    ExpectParts(0, 1);
    PlayUntil(b, PASS_RIGHT);
    EXPECT_EQ(e.angle, 0);
    EXPECT_EQ(e.flip, 1);
    EXPECT_EQ(e.contact, 1);
    PlayUntil(b, RETURN);
    EXPECT_EQ(e.scale, 1);
    EXPECT_EQ(e.contact, 0);
    EXPECT_EQ(e.flip, 0);
    EXPECT_EQ(e.speed, Single(1.1f));
    EXPECT_EQ(e.tx, 300);
    EXPECT_EQ(e.ty, e.y);
    ExpectParts(255, 0);
    PlayUntil(b, PASS_AGAIN);
    EXPECT_EQ(e.angle, 0);
    EXPECT_EQ(e.flip, 1);
    EXPECT_EQ(e.scale, Single(0.2f));
    ExpectParts(0, 1);
    PlayUntil(b, TO_BARRAGE);
    EXPECT_EQ(e.flip, 0);
    EXPECT_EQ(e.tx, 440);
    ExpectParts(255, 0);
}

TEST_F(FlyBy, LaunchesFourGunPodsAtRank0And256) {
    const struct {
        int rank, period;
    } cases[] = {{0, 160}, {256, 143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        PlayUntil(b, LAUNCH_PODS);
        const std::vector<Tick> launch = PlayUntil(b, ACCELERATE_AWAY);
        EXPECT_EQ(FramesOf(launch, POD_TYPE, true), Multiples(c.period, 881, 2));
        EXPECT_EQ(Enemies[b].angle, 0);
        const double targets[4][2] = {{540, 10}, {600, 110}, {600, 314}, {540, 414}};
        for (const Tick& t : launch) {
            if (Spawned(t.s, POD_TYPE) == 0) continue;
            ASSERT_EQ(Spawned(t.s, POD_TYPE), 4);
            int k = 0;
            for (const Enemy& p : t.s.spawned) {
                if (p.type != POD_TYPE) continue;
                EXPECT_EQ(p.x0, t.x + HALF_W - 30);
                EXPECT_EQ(p.y0, t.y + HALF_H - 30);
                EXPECT_EQ(p.tx, targets[k][0]);
                EXPECT_EQ(p.ty, targets[k][1]);
                k++;
            }
        }
    }
}

TEST_F(FlyBy, GunPodHopsTurnsFiresAndHopsAgainAtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        ParkShip(100, 300);
        const int p = SpawnEnemy(POD_TYPE, -1, 0, 400, 200, 0, 0);
        Enemy& e = Enemies[p];
        e.tx = 540;
        e.ty = 10;

        // 56 frames easing its centre from its spawn point to the target,
        // turned to the player.
        for (int f = 0; f <= 55; f++) {
            const Step s = Update(p);
            EXPECT_EQ(s.state, POD_HOP);
            EXPECT_EQ(e.x, Ease(55, f, 400, 540, 15) - 22.5) << f;
            EXPECT_EQ(e.y, Ease(55, f, 200, 10, 15) - 28) << f;
            EXPECT_EQ(e.angle, std::atan2(300 - e.cy, 100 - e.cx));
            EXPECT_EQ(e.rotation, e.angle);
            EXPECT_TRUE(s.shots.empty());
        }
        ASSERT_EQ(e.state, POD_FIRE);
        const double angle = e.angle;

        // Three shots on that heading, then a wait of 21 frames.
        ParkShip(300, 100);
        const std::vector<Step> fire = Run(p, 23 + 20);
        EXPECT_EQ(FiringFrames(fire, POD_FIRE, 3), Multiples(6, 18));
        for (const Step& s : fire) {
            EXPECT_TRUE(s.state == POD_FIRE || s.shots.empty());
            for (const EnemyShot& shot : s.shots) {
                EXPECT_EQ(shot.cx, 540);
                EXPECT_EQ(shot.cy, 10);
                EXPECT_EQ(shot.angle, angle);
                EXPECT_EQ(shot.speed, Single(5.6f) + rank / 80.0);
            }
        }
        // The next hop, x drawn before y, from its present centre.
        ASSERT_EQ(e.state, POD_WAIT);
        SeedRand(3);
        const int rx = GetRand(180);
        const int ry = GetRand(420);
        SeedRand(3);
        Update(p);
        EXPECT_EQ(e.state, POD_HOP);
        EXPECT_EQ(e.tx, 430 + rx);
        EXPECT_EQ(e.ty, 30 + ry);
        EXPECT_EQ(e.x0, 540);
        EXPECT_EQ(e.y0, 10);
        Update(p);
        EXPECT_EQ(e.x, Ease(55, 1, 540, 430 + rx, 15) - 22.5);
    }
}

// The ship zigzags at 4.6 pixels a frame, 40 frames each way, around x 320
// and y 240, so that every pass has bubbles led by a steady movement.
double Zigzag(int u, double middle) {
    const double v = double{4.6f};
    const int k = u % 80;
    return middle + (k < 40 ? k : 80 - k) * v - 20 * v;
}

TEST_F(FlyBy, BubblesLeadThePlayerInEachPassAtRank0And256) {
    const struct {
        int rank, period;
    } cases[] = {{0, 22}, {256, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        PlayUntil(b, PASS_LEFT);

        // The test keeps the player's centres as the body should.
        std::vector<double> px, py;
        int steady = 0;
        for (int u = 0; Enemies[b].state != TO_BARRAGE && u < 5000; u++) {
            const int state = Enemies[b].state;
            const bool pass = state == PASS_LEFT || state == PASS_RIGHT || state == PASS_AGAIN;
            ParkShip(Zigzag(u, 320), Zigzag(u + 20, 240));
            const Tick t = Play(b);
            if (!pass) {
                EXPECT_EQ(Spawned(t.s, BUBBLE_TYPE), 0);
                continue;
            }
            px.push_back(Player.cx);
            py.push_back(Player.cy);
            const double cx = t.s.x + HALF_W;
            const bool due = cx > 30 && cx < 610 && t.s.frame % c.period == 0;
            ASSERT_EQ(Spawned(t.s, BUBBLE_TYPE), due ? 1 : 0) << u;
            if (!due) continue;
            ASSERT_GE(px.size(), 4u);  // the trail of this pass is full by then
            const double old_x = px[px.size() - 4], old_y = py[py.size() - 4];
            const bool lead_x = state != PASS_RIGHT, lead_y = state != PASS_LEFT;
            for (const Enemy& bubble : t.s.spawned) {
                if (bubble.type != BUBBLE_TYPE) continue;
                // Released with its top-left at the body's centre.
                EXPECT_EQ(bubble.fwork[2], t.s.x + HALF_W + 32);
                EXPECT_EQ(bubble.fwork[3], t.s.y + HALF_H + 32);
                EXPECT_EQ(bubble.fwork[0], lead_x ? Player.cx + 10 * (Player.cx - old_x) : Player.cx);
                EXPECT_EQ(bubble.fwork[1], lead_y ? Player.cy + 10 * (Player.cy - old_y) : Player.cy);
            }
            // After three frames of steady movement the lead is 138 pixels.
            const size_t n = px.size();
            const double d1 = px[n - 1] - px[n - 2], d2 = px[n - 2] - px[n - 3], d3 = px[n - 3] - px[n - 4];
            const bool rising = d1 > 0 && d2 > 0 && d3 > 0, falling = d1 < 0 && d2 < 0 && d3 < 0;
            if (!lead_x || !(rising || falling)) continue;
            steady++;
            for (const Enemy& bubble : t.s.spawned) {
                if (bubble.type != BUBBLE_TYPE) continue;
                EXPECT_NEAR(std::abs(bubble.fwork[0] - Player.cx), 138, 1e-4);
            }
        }
        EXPECT_GT(steady, 10);
        ASSERT_EQ(Enemies[b].state, TO_BARRAGE);
    }
}

TEST_F(FlyBy, BubbleGrowsOnItsWayAndIsSolidOnlyOnArrival) {
    const int i = SpawnEnemy(BUBBLE_TYPE, -1, 0, 200, 100, 0, 0);
    Enemy& e = Enemies[i];
    EXPECT_EQ(SoundRequests[42], 1);
    EXPECT_EQ(e.fwork[2], 232);
    EXPECT_EQ(e.fwork[3], 132);
    EXPECT_EQ(e.scale, Single(0.01f));
    e.fwork[0] = 400;
    e.fwork[1] = 300;
    double scale = e.scale;
    for (int f = 0; f <= 30; f++) {
        EXPECT_EQ(e.contact, 1);
        UpdateEnemies();
        EXPECT_EQ(e.x, Ease(30, f, 232, 400, -5) - 32) << f;
        EXPECT_EQ(e.y, Ease(30, f, 132, 300, -5) - 32) << f;
        if (f < 30) {
            EXPECT_GT(e.scale, scale);
            EXPECT_LT(e.scale, 1);
            scale = e.scale;
        }
    }
    // Arrived, full size and solid for this frame; gone in the next.
    EXPECT_EQ(e.x, 368);
    EXPECT_EQ(e.y, 268);
    EXPECT_EQ(e.scale, 1);
    EXPECT_EQ(e.contact, 0);
    EXPECT_EQ(e.active, 1);
    UpdateEnemies();
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.x, 368);
}

TEST_F(FlyBy, StreamsThenRushesOffTheLeftEdgeStreaming) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    PlayUntil(b, STREAMS);
    for (int pod : EnemiesOfType(POD_TYPE)) Enemies[pod].active = 0;  // they fire the same shots
    const std::vector<Tick> streams = PlayUntil(b, DRIFT_AWAY);
    const double muzzles[4][3] = {{47, 36, 200}, {105, 16, 225}, {52, 149, 160}, {110, 161, 135}};
    int rush = 0;
    for (const Tick& t : streams) {
        // Every frame four shots from where it stood before its step.
        ASSERT_EQ(Fired(t.s, 3), 4);
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(t.s.shots[k].cx, t.s.x + muzzles[k][0]);
            EXPECT_EQ(t.s.shots[k].cy, t.s.y + muzzles[k][1]);
            EXPECT_EQ(t.s.shots[k].angle, muzzles[k][2] * DEG);
            EXPECT_EQ(t.s.shots[k].speed, 14);
        }
        rush += t.s.state == STREAM_RUSH;
    }
    EXPECT_EQ(streams.size() - rush, 61u);
    EXPECT_GT(rush, 45);
    EXPECT_EQ(e.tx, -100);
    EXPECT_EQ(e.speed, Single(2.6f));
}

TEST_F(FlyBy, BarrageSpraysAndShortensTheHeavyShotsIntervalAtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        const int b = Assemble();
        Enemy& e = Enemies[b];
        PlayUntil(b, BARRAGE);
        for (int pod : EnemiesOfType(POD_TYPE)) Enemies[pod].active = 0;  // they fire and draw too
        EXPECT_EQ(e.work[0], 62);
        const double x = e.x, y = e.y;

        // The heavy shots: at frames f with f mod (base − R div 20) == 1, the
        // base 62 taken down by one a shot, to 20 at least.
        std::vector<int> heavy;
        for (int f = 1, base = 62; f <= 1201; f++) {
            if (f % (base - rank / 20) != 1) continue;
            heavy.push_back(f);
            if (base > 20) base--;
        }
        const std::vector<int> first = rank == 0 ? std::vector<int>{1, 62, 121, 178, 233}
                                                 : std::vector<int>{1, 50, 97, 142, 185};
        EXPECT_EQ(std::vector<int>(heavy.begin(), heavy.begin() + 5), first);

        std::vector<Tick> barrage;
        while (e.state == BARRAGE) {
            const uint64_t before = GetRandState();
            barrage.push_back(Play(b));
            const Tick& t = barrage.back();
            // The spray draws one number a shot, and nothing else does.
            const uint64_t after = GetRandState();
            SetRandState(before);
            for (const EnemyShot& shot : t.s.shots) {
                if (shot.type != 3) continue;
                const int r = GetRand(180);
                EXPECT_EQ(shot.angle, (90 + r) * DEG);
                EXPECT_EQ(shot.cx, x + 67);
                EXPECT_EQ(shot.cy, y + 116);
                EXPECT_EQ(shot.speed, Single(4.2f) + rank / 70.0);
            }
            EXPECT_EQ(GetRandState(), after);
            SetRandState(after);
            for (const EnemyShot& shot : t.s.shots) {
                if (shot.type != 24) continue;
                EXPECT_EQ(shot.cx, x + 104);
                EXPECT_EQ(shot.cy, y + 94);
                EXPECT_EQ(shot.speed, Single(-5.6f));
                EXPECT_EQ(shot.angle, std::atan2(300 - (y + 94), 100 - (x + 104)));
            }
        }
        EXPECT_EQ(barrage.size(), 1201u);
        EXPECT_EQ(FramesOf(barrage, 3, false), Multiples(rank == 0 ? 4 : 2, 1201));
        EXPECT_EQ(FramesOf(barrage, 24, false), heavy);
        EXPECT_EQ(e.work[0], 20);
        EXPECT_EQ(e.state, LINE_UP);
        EXPECT_EQ(e.tx, 300);
    }
}

TEST_F(FlyBy, StrangersInPartSlotsStraysAloneAndAFullPool) {
    // A hull piece's slot freed and taken by an enemy that even names the
    // body as its parent: the pass leaves the stranger as it was.
    const int b = Assemble();
    const int slot = PartSlot(1);
    Enemies[slot].active = 0;
    ASSERT_EQ(SpawnEnemy(3, -1, 0, 300, 300, 0, 0), slot);
    Enemies[slot].parent = b;
    PlayUntil(b, PASS_LEFT);
    EXPECT_EQ(Enemies[slot].alpha, 255);
    EXPECT_EQ(Enemies[slot].contact, 0);
    EXPECT_EQ(Enemies[PartSlot(0)].alpha, 0);
    EXPECT_EQ(Enemies[PartSlot(2)].contact, 1);

    // During another boss's fight, a body spawned alone passes through the
    // background without touching that fight's parts.
    ClearEnemies();
    AssembleBoss(1);
    const int body = SpawnEnemy(124, -1, 0, 700, 140, PI, -1);
    ASSERT_GE(body, 0);
    Enemies[body].state = ACCELERATE_AWAY;
    Enemies[body].x = 650;
    Enemies[body].angle = 0;
    for (int state : {PASS_LEFT, PASS_RIGHT, RETURN}) {
        PlayUntil(body, state, 3000);
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(Enemies[PartSlot(k)].alpha, 255);
            EXPECT_EQ(Enemies[PartSlot(k)].contact, 0);
        }
    }

    // A full pool: no pod, no bubble, and the body goes on.
    ClearEnemies();
    const int full = Assemble();
    while (SpawnEnemy(3, -1, 0, 300, 300, 0, 0) >= 0) {
    }
    Enemies[full].state = LAUNCH_PODS;
    Enemies[full].frame = 2;
    Play(full);
    Enemies[full].state = PASS_LEFT;
    Enemies[full].x = 200;
    Enemies[full].frame = 22;
    Play(full);
    EXPECT_EQ(Enemies[full].state, PASS_LEFT);
    EXPECT_EQ(CountEnemies(POD_TYPE) + CountEnemies(BUBBLE_TYPE), 0);
    EXPECT_EQ(CountEnemies(), ENEMY_MAX);
}

TEST_F(FlyBy, DeathSweepsPartsPodsAndBubblesAndEndsIn140Frames) {
    const int b = Assemble();
    PlayUntil(b, PASS_LEFT);
    for (int u = 0; u < 400 && CountEnemies(BUBBLE_TYPE) == 0; u++) Play(b);
    ASSERT_GT(CountEnemies(BUBBLE_TYPE), 0);
    ASSERT_GT(CountEnemies(POD_TYPE), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the fly-by and
// the stage clears.
TEST(FlyByFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(23, 12000, 1, &detail)) << detail;
}

}  // namespace
