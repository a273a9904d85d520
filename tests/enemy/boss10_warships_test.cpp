// Bosses 10, 11 and 12, the rushing warships: the twins' fly-in, patrols,
// rushes on their hit-point thresholds, returns and attack sets at rank 0 and
// 256; boss 12's box with its mines, its rush once the arm is gone (also when
// a mine takes the dead arm's slot), its orbit cycle; the arm, the gunner, the
// dart and the homing mine; their deaths.
#include <array>

#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    FLY_IN, PATROL, FIRST_RUSH, RETURN, GUNS, SECOND_RUSH, LAST_RETURN, LAST_PATROL,
    DARTS, BEFORE_SWEEP, SWEEP, AFTER_SWEEP,
};
enum { BOX, RUSH, SWING_IN, ORBIT_WAIT, AIMED_BURSTS, CENTRE_SHOTS, SWARM };

constexpr int GUNNER = 67, DART = 68, MINE = 74, DIVER = 14;

double Deg(double d) { return d * (PI / 180); }

// The boss's two thresholds: the first rush, the second rush.
struct Twin {
    int boss;
    int first, second;
    double last_tx, last_speed;
};
const Twin TWINS[2] = {
    {10, 40000, 20000, 500, double{2.8f}},
    {11, 37000, 14000, 440, double{1.3f}},
};

class Warship : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the parts are pinned every frame
    }

    // Bosses 10 and 11: parts in slots 0 and 1, body 2. Boss 12: arm 0, body 1.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, boss == 12 ? 1 : 2);
        return BossSlot;
    }

    // One frame of the fight: the record before and after, what it fired and
    // released, and the sounds it asked for.
    struct Frame {
        Step s;
        double angle;           // before the update
        double ax, ay;          // top-left after the behaviour
        std::array<int, 48> sound;
    };
    static Frame Play(int b) {
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        Frame f{{}, Enemies[b].angle, 0, 0, {}};
        f.s = Update(b);
        f.ax = Enemies[b].x;
        f.ay = Enemies[b].y;
        for (int k = 0; k < 48; k++) f.sound[k] = SoundRequests[k];
        UpdateBossEntry();
        return f;
    }
    static std::vector<Frame> PlayFor(int b, int updates) {
        std::vector<Frame> v;
        for (int u = 0; u < updates; u++) v.push_back(Play(b));
        return v;
    }
    // Plays until the boss has entered `state`; the last frame is the one
    // that entered it.
    static std::vector<Frame> PlayUntil(int b, int state, int limit = 4000) {
        std::vector<Frame> v;
        while (static_cast<int>(v.size()) < limit) {
            v.push_back(Play(b));
            if (Enemies[b].state == state && v.back().s.state != state) break;
        }
        EXPECT_EQ(Enemies[b].state, state);
        return v;
    }
    static std::vector<const Frame*> In(const std::vector<Frame>& run, int state) {
        std::vector<const Frame*> v;
        for (const Frame& f : run)
            if (f.s.state == state) v.push_back(&f);
        return v;
    }
    static std::vector<int> AttackFrames(const std::vector<Frame>& run, int state, int type, bool released = false) {
        std::vector<int> v;
        for (const Frame& f : run)
            if (f.s.state == state && (released ? Spawned(f.s, type) : Fired(f.s, type)) > 0) v.push_back(f.s.frame);
        return v;
    }
    static std::vector<EnemyShot> ShotsOf(const Frame& f, int type) {
        std::vector<EnemyShot> v;
        for (const EnemyShot& s : f.s.shots)
            if (s.type == type) v.push_back(s);
        return v;
    }
    static std::vector<Enemy> ReleasedOf(const Frame& f, int type) {
        std::vector<Enemy> v;
        for (const Enemy& e : f.s.spawned)
            if (e.type == type) v.push_back(e);
        return v;
    }

    // A twin brought to `state` along its own path, its thresholds crossed by
    // setting its hit points.
    static int TwinAt(const Twin& t, int state) {
        const int b = Assemble(t.boss);
        PlayUntil(b, PATROL);
        if (state == PATROL) return b;
        Enemies[b].hp = t.first;
        PlayUntil(b, GUNS);
        if (state == GUNS) return b;
        Enemies[b].hp = t.second;
        PlayUntil(b, LAST_PATROL);
        return b;
    }
};

// ---- Bosses 10 and 11 ----------------------------------------------------------

TEST_F(Warship, TwinsFlyInRushOnTheirThresholdsAndReturn) {
    for (const Twin& t : TWINS) {
        SCOPED_TRACE(t.boss);
        ClearEnemies();
        const int b = Assemble(t.boss);
        Enemy& e = Enemies[b];
        EXPECT_EQ(e.contact, CONTACT_INTANGIBLE);

        // In from the right, steering its centre to (420, 130) at 1.8.
        Play(b);
        const double a = std::atan2(130 - 240.5, 420 - 823.5);
        EXPECT_EQ(e.x, 640 + std::cos(a) * Single(1.8f));
        EXPECT_EQ(e.y, 130 + std::sin(a) * Single(1.8f));
        std::vector<Frame> run = PlayUntil(b, PATROL);
        // Arrived: the centre the frame began with was within a step of it.
        EXPECT_LE(Distance(run.back().s.x + 183.5, run.back().s.y + 110.5, 420, 130), Single(1.8f));
        EXPECT_EQ(e.angle, Deg(270));
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
        for (const Frame& f : run) EXPECT_EQ(f.s.state, FLY_IN);

        // The first threshold, tested in the patrol: at it, not above it.
        PlayFor(b, 50);
        e.hp = t.first + 1;
        Play(b);
        EXPECT_EQ(e.state, PATROL);
        e.hp = t.first;
        Frame f = Play(b);
        EXPECT_EQ(e.state, FIRST_RUSH);
        EXPECT_EQ(e.speed, Single(9.2f));
        EXPECT_EQ(e.angle, Deg(340));
        EXPECT_EQ(e.contact, CONTACT_INTANGIBLE);
        EXPECT_EQ(f.sound[14], 1);

        // Off the right edge at 9.2 up and to the right, back in at (640, 180).
        run = PlayUntil(b, RETURN);
        const Frame& last = run.back();
        EXPECT_GT(last.s.x + std::cos(Deg(340)) * Single(9.2f), 700);
        EXPECT_LE(run[run.size() - 2].ax, 700);
        EXPECT_EQ(e.x, 640);
        EXPECT_EQ(e.y, 180);
        EXPECT_EQ(e.tx, 420);
        EXPECT_EQ(e.ty, 180);
        EXPECT_EQ(e.speed, Single(2.8f));
        EXPECT_EQ(e.contact, CONTACT_INTANGIBLE);  // not until it arrives

        // A threshold already crossed on the way back: the gun phase is left
        // on its first frame. Boss 11 starts its gun cycle at gun 0.
        e.hp = t.second;
        e.work[0] = 3;
        PlayUntil(b, GUNS);
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
        if (t.boss == 11) {
            EXPECT_EQ(e.work[0], 0);
        }
        f = Play(b);
        EXPECT_EQ(e.state, SECOND_RUSH);
        EXPECT_EQ(f.sound[14], 1);
        EXPECT_EQ(e.contact, CONTACT_INTANGIBLE);

        // The second return is hittable at once, and the last patrol goes up.
        PlayUntil(b, LAST_RETURN);
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
        EXPECT_EQ(e.tx, t.last_tx);
        EXPECT_EQ(e.ty, 180);
        PlayUntil(b, LAST_PATROL);
        EXPECT_EQ(e.angle, Deg(270));
        EXPECT_EQ(e.speed, t.last_speed);
    }
}

TEST_F(Warship, TwinsPatrolBouncingOffTheTopAndBottom) {
    for (const Twin& t : TWINS) {
        SCOPED_TRACE(t.boss);
        ClearEnemies();
        const int b = TwinAt(t, PATROL);
        const double x = Enemies[b].x;
        double min_y = 1e9, max_y = -1e9;
        for (const Frame& f : PlayFor(b, 600)) {
            EXPECT_NEAR(f.ax, x, 1e-9);
            min_y = std::min(min_y, f.ay);
            max_y = std::max(max_y, f.ay);
        }
        EXPECT_GT(min_y, -Single(1.8f));
        EXPECT_LE(min_y, 0);
        EXPECT_GE(max_y, 480 - 221);
        EXPECT_LT(max_y, 480 - 221 + Single(1.8f));
    }
}

TEST_F(Warship, Boss10AttacksAtRank0And256) {
    struct Case {
        int rank;
        int gunner_period;
        double gunner_speed;
        int volley_wait;
    };
    const Case cases[] = {{0, 90, Single(1.4f), 90}, {256, 73, 5 + Single(1.4f), 78}};
    const double guns[5][3] = {{181, 59, 310}, {184, 68, 325}, {189, 78, 0}, {185, 88, 40}, {180, 94, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;

        // Patrol: slow gunners from the bow, straight at the left edge.
        const int b = TwinAt(TWINS[0], PATROL);
        const std::vector<Frame> patrol = PlayFor(b, 400);
        for (const Frame& f : patrol) {
            EXPECT_EQ(Spawned(f.s, GUNNER), f.s.frame % c.gunner_period == 0 ? 1 : 0);
            for (const Enemy& g : ReleasedOf(f, GUNNER)) {
                EXPECT_EQ(g.x0, f.ax + 67);
                EXPECT_EQ(g.y0, f.ay + 172);
                EXPECT_EQ(g.angle, Deg(180));
                EXPECT_EQ(g.speed, c.gunner_speed);
            }
        }

        // The gun phase: a five-gun volley each time the wait is over.
        Enemies[b].hp = TWINS[0].first;
        PlayUntil(b, GUNS);
        const std::vector<Frame> guns_run = PlayFor(b, 400);
        std::vector<int> volleys;
        for (size_t u = 0; u < guns_run.size(); u++) {
            const Frame& f = guns_run[u];
            const std::vector<EnemyShot> shots = ShotsOf(f, 13);
            if (shots.empty()) continue;
            volleys.push_back(static_cast<int>(u) + 1);
            EXPECT_EQ(f.s.frame, c.volley_wait);
            ASSERT_EQ(shots.size(), 5u);
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(shots[k].cx, f.ax + guns[k][0]);
                EXPECT_EQ(shots[k].cy, f.ay + guns[k][1]);
                EXPECT_EQ(shots[k].angle, Deg(guns[k][2]));
                EXPECT_EQ(shots[k].speed, 2.2);  // the type's own speed
            }
        }
        EXPECT_EQ(volleys, Multiples(c.volley_wait, 400));
    }
}

TEST_F(Warship, Boss10LastPatrolDartsAndSweepCycle) {
    const int b = TwinAt(TWINS[0], LAST_PATROL);
    Enemy& e = Enemies[b];
    // Patrol 121 frames, darts, 31 frames, 14 sweeping volleys, 11 frames.
    const std::vector<int> expected = {121, 122, 153, 209, 220, 341};
    std::vector<Frame> run;
    std::vector<int> changes;
    for (int u = 1; u <= 341; u++) {
        run.push_back(Play(b));
        if (run.back().s.state != e.state) changes.push_back(u);
    }
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(e.state, DARTS);

    const Frame& darts = run[121];
    ASSERT_EQ(darts.s.state, DARTS);
    const std::vector<Enemy> d = ReleasedOf(darts, DART);
    ASSERT_EQ(d.size(), 4u);
    const double headings[4] = {255, 205, 155, 105};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(d[k].x0, darts.ax + 23);
        EXPECT_EQ(d[k].y0, darts.ay + 108);
        EXPECT_EQ(d[k].angle, Deg(headings[k]));
        EXPECT_EQ(d[k].speed, 3);
    }
    EXPECT_EQ(darts.sound[24], 1);
    EXPECT_EQ(AttackFrames(run, BEFORE_SWEEP, 16), std::vector<int>{});

    // From 225° down by 0.17 rad a volley, while the heading is above 1.66.
    EXPECT_EQ(AttackFrames(run, SWEEP, 16), Multiples(4, 56));
    double heading = Deg(225);
    for (const Frame* f : In(run, SWEEP)) {
        const std::vector<EnemyShot> shots = ShotsOf(*f, 16);
        EXPECT_EQ(f->sound[25], shots.empty() ? 0 : 1);
        if (shots.empty()) continue;
        ASSERT_EQ(shots.size(), 3u);
        const double muzzle[3][2] = {{231, 138}, {216, 154}, {196, 168}};
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(shots[k].cx, f->ax + muzzle[k][0]);
            EXPECT_EQ(shots[k].cy, f->ay + muzzle[k][1]);
            EXPECT_EQ(shots[k].angle, heading);
            EXPECT_EQ(shots[k].speed, 8);
        }
        heading -= Single(0.17f);
    }
    EXPECT_LE(heading, Single(1.66f));
    EXPECT_TRUE(AttackFrames(run, AFTER_SWEEP, 16).empty());
}

TEST_F(Warship, Boss11AttacksAtRank0And256) {
    struct Case {
        int rank;
        int needle_period;
        double needle_speed;
        int gun_wait;
        int cone_period;
        double cone_speed;
        int heavy_period;
        double heavy_speed;
    };
    const Case cases[] = {
        {0, 11, 2, 20, 13, Single(3.2f), 80, Single(5.8f)},
        {256, 3, 7, 10, 5, 6 + Single(3.2f), 68, 4 + Single(5.8f)},
    };
    const double guns[5][3] = {{181, 59, 310}, {184, 68, 325}, {189, 78, 0}, {185, 88, 40}, {180, 94, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;

        // Patrol: needles into 135..225°, one draw each, in firing order.
        const int b = TwinAt(TWINS[1], PATROL);
        SeedRand(11);
        const std::vector<Frame> patrol = PlayFor(b, 300);
        SeedRand(11);
        int needles = 0;
        for (const Frame& f : patrol) {
            const std::vector<EnemyShot> shots = ShotsOf(f, 3);
            EXPECT_EQ(shots.size(), f.s.frame % c.needle_period == 0 ? 1u : 0u);
            for (const EnemyShot& s : shots) {
                const int r = GetRand(90);
                EXPECT_EQ(s.angle, Deg(135 + r));
                EXPECT_EQ(s.cx, f.ax + 132);
                EXPECT_EQ(s.cy, f.ay + 82);
                EXPECT_EQ(s.speed, c.needle_speed);
                needles++;
            }
        }
        EXPECT_GE(needles, 300 / c.needle_period);

        // Gun phase: guns 0..4 in turn, then a silent step.
        Enemies[b].hp = TWINS[1].first;
        PlayUntil(b, GUNS);
        const std::vector<Frame> guns_run = PlayFor(b, c.gun_wait * 13);
        std::vector<int> order;
        for (size_t u = 0; u < guns_run.size(); u++) {
            const Frame& f = guns_run[u];
            const bool step = (u + 1) % c.gun_wait == 0;
            EXPECT_EQ(f.s.frame == c.gun_wait, step);
            const std::vector<EnemyShot> shots = ShotsOf(f, 13);
            if (!step) {
                EXPECT_TRUE(shots.empty());
                continue;
            }
            if (shots.empty()) {
                order.push_back(-1);
                continue;
            }
            ASSERT_EQ(shots.size(), 1u);
            int gun = -1;
            for (int k = 0; k < 5; k++)
                if (shots[0].cx == f.ax + guns[k][0] && shots[0].cy == f.ay + guns[k][1]) gun = k;
            ASSERT_GE(gun, 0);
            EXPECT_EQ(shots[0].angle, Deg(guns[gun][2]));
            order.push_back(gun);
        }
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, -1, 0, 1, 2, 3, 4, -1, 0}));

        // Last patrol: a cone of bullets and a heavy shot straight left.
        Enemies[b].hp = TWINS[1].second;
        PlayUntil(b, LAST_PATROL);
        const std::vector<Frame> last = PlayFor(b, 400);
        EXPECT_EQ(AttackFrames(last, LAST_PATROL, 14), Multiples(c.cone_period, 400));
        EXPECT_EQ(AttackFrames(last, LAST_PATROL, 9), Multiples(c.heavy_period, 400));
        for (const Frame& f : last) {
            EXPECT_EQ(f.sound[31], Fired(f.s, 9) > 0 ? 1 : 0);
            for (const EnemyShot& s : f.s.shots) {
                EXPECT_EQ(s.cx, f.ax + 23);
                EXPECT_EQ(s.cy, f.ay + 108);
                if (s.type == 14) {
                    EXPECT_EQ(s.speed, c.cone_speed);
                    EXPECT_GE(s.angle, Deg(135) - 1e-12);
                    EXPECT_LE(s.angle, Deg(225) + 1e-12);
                }
                if (s.type == 9) {
                    EXPECT_EQ(s.speed, c.heavy_speed);
                    EXPECT_EQ(s.angle, Deg(180));
                }
            }
        }
        EXPECT_EQ(Enemies[b].state, LAST_PATROL);  // for good
    }
}

// ---- Boss 12 --------------------------------------------------------------------

TEST_F(Warship, Boss12BouncesInItsBoxLayingMinesAtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        const int period = rank == 0 ? 90 : 65;
        const int b = Assemble(12);
        const std::vector<Frame> run = PlayFor(b, 1500);
        // From its first frame on, which sees frame 0.
        std::vector<int> laid;
        double min_x = 1e9, max_x = -1e9;
        for (size_t u = 0; u < run.size(); u++) {
            const Frame& f = run[u];
            if (f.sound[35] == 1) laid.push_back(f.s.frame);
            const std::vector<Enemy> mines = ReleasedOf(f, MINE);
            // Mines laid while the boss is still far right leave the screen
            // at once; later ones fly off down and up, turning a little.
            if (u >= 400 || !mines.empty()) {
                ASSERT_EQ(mines.size(), f.sound[35] == 1 ? 2u : 0u);
                for (int k = 0; k < static_cast<int>(mines.size()); k++) {
                    // Top-left at the centre the boss had at the frame's start.
                    EXPECT_EQ(mines[k].x0, f.s.x + 104);
                    EXPECT_EQ(mines[k].y0, f.s.y + 40.5);
                    EXPECT_NEAR(mines[k].angle, Deg(k == 0 ? 90 : 270), Single(0.07f));
                }
            }
            if (u < 500) continue;  // still coming in from the right
            min_x = std::min(min_x, f.ax);
            max_x = std::max(max_x, f.ax);
        }
        EXPECT_EQ(laid, Multiples(period, 1499, 0));
        // Within one step of x 420..680 − 208.
        EXPECT_GT(min_x, 420 - Single(1.1f));
        EXPECT_LE(min_x, 420);
        EXPECT_GE(max_x, 472);
        EXPECT_LT(max_x, 472 + Single(1.1f));
        EXPECT_EQ(Enemies[b].state, BOX);
        EXPECT_EQ(Enemies[b].contact, CONTACT_ARMOURED);
    }
}

TEST_F(Warship, Boss12RushesOnceItsArmIsDestroyedAndSwingsIntoItsOrbit) {
    const int b = Assemble(12);
    Enemy& e = Enemies[b];
    PlayFor(b, 300);
    ParkShip(100, 300);
    Enemies[PartSlot(0)].hp = 0;
    // The arm (slot 0) dies before the boss's turn: it rushes in that frame.
    const Frame f = Play(b);
    EXPECT_EQ(e.state, RUSH);
    EXPECT_EQ(e.speed, Single(9.2f));
    EXPECT_EQ(e.angle, Deg(340));
    EXPECT_EQ(e.contact, CONTACT_ARMOURED);
    EXPECT_EQ(f.sound[14], 1);
    const std::vector<EnemyShot> missiles = ShotsOf(f, 17);
    ASSERT_EQ(missiles.size(), 3u);
    const double aim = AngleToPlayer(f.s.x + 104, f.s.y + 40.5);
    const double offsets[3] = {0, -33, 33};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(missiles[k].cx, f.s.x + 104);
        EXPECT_EQ(missiles[k].cy, f.s.y + 40.5);
        EXPECT_EQ(missiles[k].angle, aim + Deg(offsets[k]));
        EXPECT_EQ(missiles[k].speed, 1);
    }

    PlayUntil(b, SWING_IN);
    EXPECT_EQ(e.x, 640);
    EXPECT_EQ(e.y, 320);
    EXPECT_EQ(e.contact, CONTACT_NORMAL);
    EXPECT_EQ(e.tx, 560);
    EXPECT_EQ(e.ty, 240);
    EXPECT_EQ(e.speed, Single(2.8f));
    PlayUntil(b, ORBIT_WAIT);
    EXPECT_EQ(e.speed, 240);
    EXPECT_EQ(e.angle, 0);
    EXPECT_EQ(e.work[0], 60);
    EXPECT_EQ(e.work[1], 0);

    // The orbit: centre on the circle of radius 240 around the middle,
    // 0.03 rad a frame, starting at (560, 240) and going down.
    const Frame o = Play(b);
    EXPECT_EQ(o.ax, 560 - 104);
    EXPECT_EQ(o.ay, 240 - 40);
    EXPECT_EQ(e.angle, Single(0.03f));
    double angle = e.angle;
    for (int u = 0; u < 400; u++) {
        const Frame g = Play(b);
        EXPECT_EQ(g.ax, 320 + 240 * std::cos(angle) - 104);
        EXPECT_EQ(g.ay, 240 + 240 * std::sin(angle) - 40);
        angle += Single(0.03f);
        if (angle >= PI2) angle -= PI2;
        EXPECT_EQ(e.angle, angle);
    }
}

TEST_F(Warship, Boss12RushesWhenAMineTakesTheDeadArmsSlot) {
    const int b = Assemble(12);
    Enemy& e = Enemies[b];
    while (!(e.state == BOX && e.frame == 270)) Play(b);
    // The arm dies in the frame of a mine release: the first mine takes its
    // freed slot before the boss looks for the arm.
    Enemies[0].hp = 0;
    const Frame f = Play(b);
    EXPECT_EQ(Spawned(f.s, MINE), 2);
    EXPECT_EQ(Enemies[0].type, MINE);
    EXPECT_FALSE(PartDestroyed(BossParts[0].slot));  // the slot no longer tells
    EXPECT_EQ(e.state, RUSH);

    // A boss 12 an events file sends during another fight has no arm: it
    // rushes at once and leaves that fight's parts alone.
    ClearEnemies();
    AssembleBoss(1);
    const int stray = SpawnEnemy(72, -1, 0, 690, 230, Deg(240), -1);
    UpdateEnemies();
    EXPECT_EQ(Enemies[stray].state, RUSH);
    for (int k = 0; k < 4; k++) EXPECT_TRUE(PartAlive(PartSlot(k)));
}

TEST_F(Warship, Boss12OrbitCycleAtRank0And256) {
    struct Case {
        int rank;
        std::vector<int> changes;  // updates after which the phase changed
        int rings;                 // waits long enough for their ring
        double ring_speed, burst_speed;
    };
    // Wait 60, bursts, wait R div 14 + 60, shots at the middle, wait
    // R div 10 + 80, swarm, wait R div 10 + 10, bursts again.
    const Case cases[] = {
        {0, {61, 122, 183, 244, 325, 406, 417, 478}, 3, Single(2.4f), Single(3.2f)},
        {256, {61, 122, 201, 262, 368, 449, 485, 546}, 4, 4 + Single(2.4f), 3 + Single(3.2f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        ParkShip(100, 300);
        const int b = Assemble(12);
        Enemy& e = Enemies[b];
        Enemies[PartSlot(0)].hp = 0;
        PlayUntil(b, ORBIT_WAIT);
        const int last = c.changes.back();
        std::vector<Frame> run;
        std::vector<int> changes;
        for (int u = 1; u <= last; u++) {
            run.push_back(Play(b));
            if (run.back().s.state != e.state) changes.push_back(u);
        }
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(e.state, ORBIT_WAIT);

        int rings = 0;
        for (const Frame& f : run) {
            const double cx = 320 + 240 * std::cos(f.angle);
            const double cy = 240 + 240 * std::sin(f.angle);
            const double after = f.angle + Single(0.03f) >= PI2 ? f.angle + Single(0.03f) - PI2 : f.angle + Single(0.03f);
            switch (f.s.state) {
            case ORBIT_WAIT: {
                const std::vector<EnemyShot> ring = ShotsOf(f, 0);
                if (ring.empty()) break;
                rings++;
                EXPECT_EQ(f.s.frame, 20);
                ASSERT_EQ(ring.size(), 12u);
                for (int k = 0; k < 12; k++) {
                    EXPECT_EQ(ring[k].cx, cx);
                    EXPECT_EQ(ring[k].cy, cy);
                    EXPECT_DOUBLE_EQ(ring[k].angle, Deg(30 * k));
                    EXPECT_EQ(ring[k].speed, c.ring_speed);
                }
                break;
            }
            case AIMED_BURSTS: {
                const std::vector<EnemyShot> burst = ShotsOf(f, 19);
                const bool due = f.s.frame == 10 || f.s.frame == 30 || f.s.frame == 50;
                ASSERT_EQ(burst.size(), due ? 3u : 0u) << f.s.frame;
                const double offsets[3] = {0, 26, -26};
                for (int k = 0; k < static_cast<int>(burst.size()); k++) {
                    EXPECT_EQ(burst[k].cx, cx);
                    EXPECT_EQ(burst[k].angle, AngleToPlayer(cx, cy) + Deg(offsets[k]));
                    EXPECT_EQ(burst[k].speed, c.burst_speed);
                }
                break;
            }
            case CENTRE_SHOTS: {
                const std::vector<EnemyShot> shots = ShotsOf(f, 17);
                const bool due = f.s.frame == 10 || f.s.frame == 30 || f.s.frame == 50;
                ASSERT_EQ(shots.size(), due ? 1u : 0u) << f.s.frame;
                for (const EnemyShot& s : shots) {
                    EXPECT_EQ(s.cy, cy);
                    EXPECT_EQ(s.angle, after - Deg(180));
                    EXPECT_EQ(s.speed, 1);
                }
                break;
            }
            case SWARM: {
                const std::vector<Enemy> divers = ReleasedOf(f, DIVER);
                ASSERT_EQ(divers.size(), f.s.frame % 3 == 0 ? 1u : 0u);
                for (const Enemy& d : divers) {
                    EXPECT_EQ(d.x0, cx);
                    EXPECT_EQ(d.y0, cy);
                    EXPECT_EQ(d.angle, AngleToPlayer(cx, cy));
                    EXPECT_EQ(d.speed, 3 + c.rank / 40);  // the type's own
                }
                break;
            }
            }
        }
        EXPECT_EQ(rings, c.rings);
    }
}

TEST_F(Warship, Boss12ArmFiresItsFanAloneAtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        BossSlot = -1;  // no fight: the arm reads nothing but itself
        const int arm = SpawnEnemy(73, -1, 0, 300, 200, 0, 0);
        const std::vector<Step> run = Run(arm, 400);
        EXPECT_EQ(FiringFrames(run, 0, 10), Multiples(rank == 0 ? 100 : 90, 399, 0));
        const double fan[5] = {180, 210, 240, 150, 120};
        for (const Step& s : run) {
            if (s.shots.empty()) continue;
            ASSERT_EQ(s.shots.size(), 5u);
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(s.shots[k].cx, 315);
                EXPECT_EQ(s.shots[k].cy, 238);
                EXPECT_EQ(s.shots[k].angle, Deg(fan[k]));
                EXPECT_EQ(s.shots[k].speed, rank / 50 + Single(3.2f));
            }
        }
    }
}

// ---- Released enemies -------------------------------------------------------------

TEST_F(Warship, GunnerFiresSlowAimedShotsOnItsStraightCourse) {
    ParkShip(100, 100);
    const int g = SpawnEnemy(GUNNER, -1, 0, 500, 300, Deg(180), 1.4);
    EXPECT_EQ(Enemies[g].rotation, Deg(180));
    const std::vector<Step> run = Run(g, 100);
    EXPECT_EQ(FiringFrames(run, 0, 15), Multiples(14, 99, 0));
    for (const Step& s : run) {
        for (const EnemyShot& shot : s.shots) {
            EXPECT_EQ(shot.cx, s.x + 50);
            EXPECT_EQ(shot.cy, s.y + 8.5);
            EXPECT_EQ(shot.angle, AngleToPlayer(s.x + 50, s.y + 8.5));
            EXPECT_EQ(shot.speed, Single(1.3f));
        }
    }
    EXPECT_NEAR(Enemies[g].x, 500 - 100 * 1.4, 1e-9);
    EXPECT_NEAR(Enemies[g].y, 300, 1e-9);
}

TEST_F(Warship, DartVanishesAfter31FramesFiringAFastPair) {
    ParkShip(100, 100);
    const int d = SpawnEnemy(DART, -1, 0, 500, 300, Deg(155), 3);
    const std::vector<Step> run = Run(d, 31);
    for (const Step& s : run) EXPECT_TRUE(s.shots.empty());
    EXPECT_EQ(Enemies[d].active, 1);
    const Step last = Update(d);
    EXPECT_EQ(last.frame, 31);
    EXPECT_EQ(Enemies[d].active, 0);
    ASSERT_EQ(last.shots.size(), 2u);
    const double aim = AngleToPlayer(last.x + 50, last.y + 8.5);
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(last.shots[k].type, 14);
        EXPECT_EQ(last.shots[k].cx, last.x + 50);
        EXPECT_EQ(last.shots[k].angle, aim + (k == 0 ? 1 : -1) * Single(0.15f));
        EXPECT_EQ(last.shots[k].speed, Single(9.8f));
    }
    EXPECT_EQ(GameProgress.score, 0);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(Warship, HomingMineStiffensAcceleratesAndBurstsAfter250HitPoints) {
    // Laid heading down, it turns toward the ship far off to the left.
    const int m = SpawnEnemy(MINE, -1, 0, 560, 100, Deg(90), Single(3.3f));
    Enemy& e = Enemies[m];
    double turn = Single(0.07f), speed = Single(3.3f), angle = Deg(90);
    for (int u = 0; u < 80; u++) {
        const double cx = e.cx, cy = e.cy, x = e.x, y = e.y;
        UpdateEnemies();
        turn = std::max(turn - Single(0.0008f), Single(0.01f));
        speed += Single(0.09f);
        angle += TurnTowardPlayer(cx, cy, angle, turn);
        ASSERT_EQ(e.fwork[0], turn) << u;
        ASSERT_EQ(e.speed, speed);
        ASSERT_EQ(e.angle, angle);
        ASSERT_EQ(e.rotation, angle);
        ASSERT_EQ(e.x, x + std::cos(angle) * speed);
        ASSERT_EQ(e.y, y + std::sin(angle) * speed);
    }
    EXPECT_EQ(e.fwork[0], Single(0.01f));
    EXPECT_EQ(CountShots(), 0);

    // 249 hit points lost: nothing; 250: it bursts with score.
    e.hp = 1001;
    UpdateEnemies();
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(CountShots(), 0);
    e.hp = 1000;
    const double cx = e.cx, cy = e.cy;  // the centre the frame begins with
    UpdateEnemies();
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(GameProgress.score, 1000);
    const std::vector<int> shots = Shots(14);
    ASSERT_EQ(shots.size(), 4u);
    const double aim = AngleToPlayer(cx, cy);
    const float offsets[4] = {0.15f, -0.15f, 0.45f, -0.45f};
    for (int k = 0; k < 4; k++) {
        const EnemyShot& s = EnemyShots[shots[k]];
        EXPECT_EQ(s.cx, cx);
        EXPECT_EQ(s.cy, cy);
        EXPECT_EQ(s.speed, Single(7.8f));
        EXPECT_EQ(s.angle, aim + Single(offsets[k]));
    }
}

TEST_F(Warship, DeathSweepsPartsAndReleasesAndEndsIn140Frames) {
    for (int boss : {10, 11, 12}) {
        SCOPED_TRACE(boss);
        ClearEnemies();
        ClearEnemyShots();
        ClearEffects();
        int b;
        if (boss == 12) {
            b = Assemble(12);
            PlayFor(b, 362);  // the mines of frame 360 out
            ASSERT_GT(CountEnemies(MINE), 0);
        } else {
            b = TwinAt(TWINS[boss - 10], PATROL);
            PlayFor(b, 100);
            if (boss == 10) {
                ASSERT_GT(CountEnemies(GUNNER), 0);
            }
            ASSERT_EQ(CountEnemies(boss == 10 ? 65 : 70) + CountEnemies(boss == 10 ? 66 : 71), 2);
        }
        ExpectDeathSequence(b);
    }
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys each warship
// and the stage clears.
TEST(WarshipFight, AutopilotDestroysBoss10AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(10, 12000, 1, &detail)) << detail;
}

TEST(WarshipFight, AutopilotDestroysBoss11AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(11, 12000, 1, &detail)) << detail;
}

TEST(WarshipFight, AutopilotDestroysBoss12AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(12, 12000, 1, &detail)) << detail;
}

}  // namespace
