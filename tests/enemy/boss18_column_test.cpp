// Boss 18, the reshaping column: its cycle of 29 phases with the column's
// three layouts, every attack at rank 0 and 256, the crossfire, the random
// draws, the segments' moves, the layout change on missing or foreign
// segments, a ship spawned alone, and its death.
#include <array>

#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    ENTER, SETTLE, VOLLEY_WANDER, VOLLEY, FAN_WANDER, FAN, FAN_WAIT, ESCORTS, PRE_HEAVY, HEAVY_WANDER,
    HEAVY_VOLLEY, TO_DRAW_UP, DROP, DRAWN_PAUSE, STREAM, STREAM_WANDER, TO_REST, RISE_TO_REST, REST_PAUSE,
    PAIR_WANDER, PAIR_VOLLEY, PRE_STRETCH, TO_STRETCH, RISE_TO_STRETCH, STRETCHED_PAUSE, CROSSFIRE,
    CROSSFIRE_PAUSE, RISE_AND_RELAX, RELAXED_PAUSE,
};

constexpr double DEG = PI / 180;
constexpr int PARTS = 11;
constexpr int BODY = 11;  // the parts take slots 0..10, PART10 first

// Offsets (x, y) of PART1..PART10 in layouts 1, 2 and 3.
constexpr double LAYOUTS[3][10][2] = {
    {{122, 64}, {124, 90}, {109, 113}, {126, 145}, {110, 164},
     {127, 53}, {142, 73}, {152, 99}, {154, 130}, {151, 158}},
    {{122, 54}, {124, 70}, {109, 83}, {126, 104}, {110, 114},
     {127, 48}, {142, 63}, {152, 84}, {154, 110}, {151, 133}},
    {{122, 94}, {124, 150}, {109, 203}, {126, 265}, {110, 314},
     {127, 68}, {142, 118}, {152, 174}, {154, 235}, {151, 293}},
};

// Puts the ship in `state` as its behaviour would have entered it in the
// previous frame: its next frame there is frame 1.
void Enter(Enemy& e, int state) {
    e.state = state;
    e.frame = 1;
}

class Column : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the parts are pinned every frame
    }

    static int Assemble() {
        AssembleBoss(18);
        EXPECT_EQ(BossSlot, BODY);
        return BossSlot;
    }

    // One frame of the fight. The ship moves every frame, so that an aim
    // taken at one moment differs from one taken later.
    struct Frame {
        Step s;
        double after_x, after_y;        // the ship's top-left once it has acted
        double after_angle;             // and its heading
        double tx, ty;                  // and its steering target
        double ship_x, ship_y;          // the player's centre it aimed at
        bool reshape;                   // sound 44 requested
        std::array<Point, PARTS> offset;  // fwork[0..1] of PART k after the frame
        std::array<Point, PARTS> pinned;  // top-left of PART k once pinned
        std::array<int, PARTS> part_state;
    };
    static Frame Play(int b, int u) {
        ParkShip(100 + u % 7, 60 + (u * 13) % 360);
        Frame f{};
        f.ship_x = Player.cx;
        f.ship_y = Player.cy;
        SoundRequests[44] = 0;
        f.s = Update(b);
        f.after_x = Enemies[b].x;
        f.after_y = Enemies[b].y;
        f.after_angle = Enemies[b].angle;
        f.tx = Enemies[b].tx;
        f.ty = Enemies[b].ty;
        f.reshape = SoundRequests[44] == 1;
        UpdateBossEntry();
        for (int k = 0; k < PARTS; k++) {
            const int slot = PartSlot(k);
            if (slot < 0) continue;
            f.offset[k] = {Enemies[slot].fwork[0], Enemies[slot].fwork[1]};
            f.pinned[k] = {Enemies[slot].x, Enemies[slot].y};
            f.part_state[k] = Enemies[slot].state;
        }
        return f;
    }
    // Plays from the assembly through one whole cycle and into the next
    // fan phase.
    static std::vector<Frame> PlayCycle(int b) {
        std::vector<Frame> run;
        bool looped = false;
        for (int u = 0; u < 8000; u++) {
            run.push_back(Play(b, u));
            if (run.back().s.state == RELAXED_PAUSE) looped = true;
            if (looped && Enemies[b].state == FAN_WANDER) break;
        }
        EXPECT_EQ(Enemies[b].state, FAN_WANDER);
        return run;
    }

    // Consecutive frames of one state: the state and how many frames.
    struct Visit {
        int state, frames;
        bool operator==(const Visit&) const = default;
    };
    static std::vector<Visit> Visits(const std::vector<Frame>& run) {
        std::vector<Visit> v;
        for (const Frame& f : run) {
            if (v.empty() || v.back().state != f.s.state) v.push_back({f.s.state, 0});
            v.back().frames += 1;
        }
        return v;
    }
    // Frames (as the ship saw them) in `state` on which shots of `type` were
    // fired or enemies of `type` released.
    static std::vector<int> Frames(const std::vector<Frame>& run, int state, int type, bool released = false) {
        std::vector<int> v;
        for (const Frame& f : run)
            if (f.s.state == state && (released ? Spawned(f.s, type) : Fired(f.s, type)) > 0) v.push_back(f.s.frame);
        return v;
    }
    // The same for every visit of the state, concatenated.
    static std::vector<int> Repeat(const std::vector<int>& v, int times) {
        std::vector<int> r;
        for (int t = 0; t < times; t++) r.insert(r.end(), v.begin(), v.end());
        return r;
    }
};

TEST_F(Column, CyclesThroughItsPhasesAndReshapesTheColumn) {
    const int b = Assemble();
    const std::vector<Frame> run = PlayCycle(b);
    const std::vector<Visit> visits = Visits(run);

    // Every phase but the steered ones (0, 11, 16, 22) lasts a fixed time;
    // after the crossfire its target index is left at 1, and the first
    // volley visit runs four series instead of five.
    std::vector<Visit> expected = {{ENTER, visits[0].frames}, {SETTLE, 31}};
    auto add = [&](std::initializer_list<Visit> vs, int times = 1) {
        for (int t = 0; t < times; t++) expected.insert(expected.end(), vs);
    };
    auto steered = [&](int state) {
        const size_t at = expected.size();
        expected.push_back({state, at < visits.size() ? visits[at].frames : 0});
    };
    add({{VOLLEY_WANDER, 51}, {VOLLEY, 50}}, 5);
    add({{FAN_WANDER, 181}});
    add({{FAN, 1}, {FAN_WAIT, 130}}, 5);
    add({{ESCORTS, 421}, {PRE_HEAVY, 31}});
    add({{HEAVY_WANDER, 61}, {HEAVY_VOLLEY, 50}}, 5);
    steered(TO_DRAW_UP);
    add({{DROP, 60}, {DRAWN_PAUSE, 31}, {STREAM, 601}, {STREAM_WANDER, 31}});
    steered(TO_REST);
    add({{RISE_TO_REST, 60}, {REST_PAUSE, 61}});
    add({{PAIR_WANDER, 61}, {PAIR_VOLLEY, 50}}, 5);
    add({{PRE_STRETCH, 61}});
    steered(TO_STRETCH);
    add({{RISE_TO_STRETCH, 60}, {STRETCHED_PAUSE, 31}, {CROSSFIRE, 301}, {CROSSFIRE_PAUSE, 61},
         {RISE_AND_RELAX, 60}, {RELAXED_PAUSE, 61}});
    add({{VOLLEY_WANDER, 51}, {VOLLEY, 50}}, 4);
    ASSERT_EQ(visits, expected);

    // The entry ends at x 320 or less.
    const size_t entered = visits[0].frames - 1;
    EXPECT_LE(run[entered].after_x, 320);
    EXPECT_GT(run[entered - 1].after_x, 320);

    // The steered phases end on arrival of the top-left.
    struct Arrival {
        int state;
        double tx, ty;
        int layout, frames;
    };
    const Arrival arrivals[] = {
        {TO_DRAW_UP, 320, 34, 2, 60}, {TO_REST, 320, 59, 1, 60}, {TO_STRETCH, 320, 0, 3, 60},
        {CROSSFIRE_PAUSE, 0, 0, 1, 120},
    };
    // The column changes shape exactly four times, each at the end of one of
    // these phases, its ten segments moving in a straight line from where
    // they are over 60 or 120 frames; the ship drops 25 pixels after the
    // first change and rises 25 after the others.
    std::vector<size_t> reshapes;
    for (size_t u = 0; u < run.size(); u++)
        if (run[u].reshape) reshapes.push_back(u);
    ASSERT_EQ(reshapes.size(), 4u);
    for (int i = 0; i < 4; i++) {
        const Arrival& a = arrivals[i];
        SCOPED_TRACE(a.state);
        const size_t u = reshapes[i];
        EXPECT_EQ(run[u].s.state, a.state);
        EXPECT_EQ(run[u + 1].s.state, a.state + 1);
        if (a.state != CROSSFIRE_PAUSE) {
            EXPECT_LE(Distance(run[u].after_x, run[u].after_y, a.tx, a.ty), Single(1.2f));
            EXPECT_GT(Distance(run[u - 1].after_x, run[u - 1].after_y, a.tx, a.ty), Single(1.2f));
        }
        const double (&to)[10][2] = LAYOUTS[a.layout - 1];
        for (int k = 1; k <= 10; k++) {
            const Point from = run[u].offset[k];
            const Point half = run[u + 1 + a.frames / 2].offset[k];
            const Point done = run[u + 1 + a.frames].offset[k];
            EXPECT_EQ(run[u + 1].part_state[k], a.layout);
            EXPECT_EQ(half.x, from.x + (to[k - 1][0] - from.x) / 2);
            EXPECT_EQ(half.y, from.y + (to[k - 1][1] - from.y) / 2);
            EXPECT_NE(run[u + a.frames].offset[k].y, to[k - 1][1]);
            EXPECT_EQ(done.x, to[k - 1][0]);
            EXPECT_EQ(done.y, to[k - 1][1]);
            EXPECT_EQ(run[u + 1 + a.frames].part_state[k], 0);
        }
        const double drop = i == 0 ? 25 : -25;
        const Frame& landed = run[u + 60];
        EXPECT_EQ(landed.s.state, a.state + 1);
        EXPECT_EQ(landed.after_x, run[u].after_x);
        EXPECT_DOUBLE_EQ(landed.after_y, run[u].after_y + drop);
        EXPECT_DOUBLE_EQ(run[u + 30].after_y, run[u].after_y + drop / 2);
        // It then holds that spot, so the next wander draws a new target at
        // once; only the rise before the crossfire keeps the old target.
        const Point target = a.state == TO_STRETCH ? Point{320, 0} : Point{landed.after_x, landed.after_y};
        EXPECT_EQ(landed.tx, target.x);
        EXPECT_EQ(landed.ty, target.y);
    }

    // The pinned parts follow the ship at their offsets; the base plate
    // never moves on it.
    for (const Frame& f : run) {
        EXPECT_EQ(f.offset[0].x, 112);
        EXPECT_EQ(f.offset[0].y, 33);
        for (int k = 0; k < PARTS; k++) {
            ASSERT_EQ(f.pinned[k].x, f.after_x + f.offset[k].x);
            ASSERT_EQ(f.pinned[k].y, f.after_y + f.offset[k].y);
        }
    }
}

struct RankCase {
    int rank;
    double heavy1, heavy2;           // states 2 and 9
    double volley[3];                // aimed series of states 3, 10, 20
    double fan, aimed;
    int escort_period, aimed_period, stream_period, pair_period;
    double pair;
};

TEST_F(Column, AttacksOfOneCycleAtRank0And256) {
    const RankCase cases[] = {
        {0, Single(4.6f), Single(4.8f), {Single(3.2f), Single(3.5f), Single(3.8f)}, Single(5.1f), Single(3.2f),
         10, 30, 50, 30, Single(2.7f)},
        {256, 3 + Single(4.6f), 3 + Single(4.8f),
         {Single(3.2f) + 256 / 70.0, Single(3.5f) + 256 / 70.0, Single(3.8f) + 256 / 70.0},
         Single(5.1f) + 3.2, Single(3.2f) + 3.2, 6, 22, 42, 22, Single(2.7f) + 256 / 70.0},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const std::vector<Frame> run = PlayCycle(b);

        // Heavy shots from the keel straight at the left edge.
        EXPECT_EQ(Frames(run, VOLLEY_WANDER, 9), Repeat({20}, 9));
        EXPECT_EQ(Frames(run, HEAVY_WANDER, 9), Repeat({30, 40, 50}, 5));
        for (const Frame& f : run) {
            for (const EnemyShot& s : f.s.shots) {
                if (s.type != 9) continue;
                EXPECT_EQ(s.speed, f.s.state == VOLLEY_WANDER ? c.heavy1 : c.heavy2);
                EXPECT_EQ(s.angle, PI);
                EXPECT_EQ(s.cx, f.after_x + 136);
                EXPECT_EQ(s.cy, f.after_y + 196);
            }
        }

        // Volleys on frames 1, 11, .., 41 of each visit, five shots around
        // the aim taken on the last frame before it, however the player
        // moves after.
        const int volley_states[3] = {VOLLEY, HEAVY_VOLLEY, PAIR_VOLLEY};
        for (int v = 0; v < 3; v++) {
            EXPECT_EQ(Frames(run, volley_states[v], 10), Repeat({1, 11, 21, 31, 41}, v == 0 ? 9 : 5));
        }
        double aim = 0;
        for (size_t u = 1; u < run.size(); u++) {
            const Frame& f = run[u];
            const int v = f.s.state == VOLLEY ? 0 : f.s.state == HEAVY_VOLLEY ? 1 : f.s.state == PAIR_VOLLEY ? 2 : -1;
            if (v < 0) continue;
            if (f.s.frame == 1) {
                const Frame& p = run[u - 1];
                aim = std::atan2(p.ship_y - (p.after_y + 133), p.ship_x - (p.after_x + 20));
            }
            if (f.s.shots.empty()) continue;
            ASSERT_EQ(f.s.shots.size(), 5u);
            const int step[5] = {0, 1, 2, -1, -2};
            for (int k = 0; k < 5; k++) {
                const EnemyShot& s = f.s.shots[k];
                EXPECT_EQ(s.type, 10);
                EXPECT_EQ(s.angle, aim + step[k] * Single(0.314159f));
                EXPECT_EQ(s.speed, c.volley[v]);
                EXPECT_EQ(s.cx, f.s.x + 20);
                EXPECT_EQ(s.cy, f.s.y + 133);
            }
        }

        // Five fans 131 frames apart, each around a heading of 100..120°.
        std::vector<size_t> fans;
        for (size_t u = 0; u < run.size(); u++) {
            const Frame& f = run[u];
            if (Fired(f.s, 26) == 0) continue;
            fans.push_back(u);
            EXPECT_EQ(f.s.state, FAN);
            ASSERT_EQ(f.s.shots.size(), 5u);
            const double g = std::round(f.s.shots[0].angle / DEG);
            EXPECT_GE(g, 100);
            EXPECT_LE(g, 120);
            const double off[5] = {0, 10, 20, -10, -20};
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(f.s.shots[k].angle, (g + off[k]) * DEG);
                EXPECT_EQ(f.s.shots[k].speed, c.fan);
                EXPECT_EQ(f.s.shots[k].cx, f.s.x + 20);
            }
        }
        ASSERT_EQ(fans.size(), 5u);
        for (int i = 1; i < 5; i++) EXPECT_EQ(fans[i] - fans[i - 1], 131u);

        // Escorts in all directions from the keel and aimed shots, then the
        // stream behind the wandering ship with escort bursts, then aimed
        // pairs.
        EXPECT_EQ(Frames(run, ESCORTS, 8, true), Multiples(c.escort_period, 421));
        EXPECT_EQ(Frames(run, ESCORTS, 0), Multiples(c.aimed_period, 421));
        EXPECT_EQ(Frames(run, STREAM, 17), Multiples(c.stream_period, 601));
        EXPECT_EQ(Frames(run, STREAM, 8, true), Multiples(95, 601));
        EXPECT_EQ(Frames(run, PAIR_WANDER, 3), Repeat(Multiples(c.pair_period, 61), 5));
        for (size_t u = 1; u < run.size(); u++) {
            const Frame& f = run[u];
            const double x = f.after_x, y = f.after_y;
            for (const Enemy& e : f.s.spawned) {
                if (e.type != 8 || f.s.state != ESCORTS) continue;
                const double heading = std::round(e.angle / DEG);
                EXPECT_EQ(e.angle, heading * DEG);
                EXPECT_GE(heading, 0);
                EXPECT_LE(heading, 359);
            }
            for (const EnemyShot& s : f.s.shots) {
                const double aimed = std::atan2(f.ship_y - s.cy, f.ship_x - s.cx);
                if (s.type == 0) {
                    EXPECT_EQ(s.angle, aimed);
                    EXPECT_EQ(s.speed, c.aimed);
                    EXPECT_EQ(s.cx, x + 20);
                    EXPECT_EQ(s.cy, y + 133);
                } else if (s.type == 17) {
                    EXPECT_EQ(s.angle, f.after_angle - PI);
                    EXPECT_EQ(s.speed, Single(1.4f));
                    EXPECT_EQ(s.cx, x + 145);
                    EXPECT_EQ(s.cy, y + 168);
                } else if (s.type == 3) {
                    EXPECT_EQ(s.speed, c.pair);
                    EXPECT_EQ(s.cx, x + 20);
                }
            }
            if (Fired(f.s, 3) > 0) {
                ASSERT_EQ(f.s.shots.size(), 2u);
                const double aimed = std::atan2(f.ship_y - (y + 133), f.ship_x - (x + 20));
                EXPECT_EQ(f.s.shots[0].angle, aimed + 6 * DEG);
                EXPECT_EQ(f.s.shots[1].angle, aimed - 6 * DEG);
            }
        }

        // The pauses, the steering, the lifts and the entry fire nothing.
        for (const Frame& f : run) {
            switch (f.s.state) {
            case ENTER: case SETTLE: case FAN_WANDER: case FAN_WAIT: case PRE_HEAVY: case TO_DRAW_UP:
            case DROP: case DRAWN_PAUSE: case STREAM_WANDER: case TO_REST: case RISE_TO_REST:
            case REST_PAUSE: case PRE_STRETCH: case TO_STRETCH: case RISE_TO_STRETCH:
            case STRETCHED_PAUSE: case CROSSFIRE_PAUSE: case RISE_AND_RELAX: case RELAXED_PAUSE:
                EXPECT_TRUE(f.s.shots.empty()) << f.s.state;
                EXPECT_TRUE(f.s.spawned.empty()) << f.s.state;
                break;
            default:
                break;
            }
        }
    }
}

// Muzzle points from the top-left and the six screen-edge targets of each.
constexpr double MUZZLE[5][2] = {{148, 86}, {162, 136}, {172, 192}, {174, 253}, {171, 311}};
constexpr double TARGET[5][6][2] = {
    {{343, 2}, {1, 338}, {447, 478}, {0, 119}, {201, 474}, {203, 0}},
    {{329, 478}, {0, 72}, {301, 0}, {0, 377}, {81, 482}, {219, 478}},
    {{1, 190}, {0, 432}, {256, 0}, {0, 165}, {3, 302}, {3, 89}},
    {{139, 477}, {270, 476}, {1, 212}, {6, 472}, {1, 103}, {3, 2}},
    {{382, 476}, {276, 1}, {3, 320}, {0, 135}, {100, 2}, {1, 246}},
};

TEST_F(Column, CrossfireFiresTheFiveMuzzlesInTurnAtFixedSpots) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    e.x = 320;
    e.y = -25;
    Enter(e, STRETCHED_PAUSE);
    for (int k = 0; k < 16; k++) e.work[k] = 7;  // whatever the volleys left
    for (int u = 0; u < 31; u++) Play(b, u);
    ASSERT_EQ(e.state, CROSSFIRE);
    EXPECT_EQ(e.work[0], 0);
    EXPECT_EQ(e.work[5], 0);
    EXPECT_EQ(e.work[6], 7);

    // One shot a frame for 301 frames; muzzle 0 moves the shared target
    // index on, so the first cycle aims at T(0, 0) and T(1..4, 1), and the
    // pattern repeats every six cycles.
    for (int n = 0; n < 301; n++) {
        SCOPED_TRACE(n);
        const Frame f = Play(b, n);
        ASSERT_EQ(f.s.state, CROSSFIRE);
        ASSERT_EQ(f.s.shots.size(), 1u);
        const EnemyShot& s = f.s.shots[0];
        const int m = n % 5;
        const int t = (n / 5 + (m == 0 ? 0 : 1)) % 6;
        const double mx = 320 + MUZZLE[m][0], my = -25 + MUZZLE[m][1];
        EXPECT_EQ(s.type, 14);
        EXPECT_EQ(s.speed, Single(13.4f));
        EXPECT_EQ(s.cx, mx);
        EXPECT_EQ(s.cy, my);
        EXPECT_EQ(s.angle, std::atan2(TARGET[m][t][1] - my, TARGET[m][t][0] - mx));
    }
    EXPECT_EQ(e.state, CROSSFIRE_PAUSE);
    EXPECT_EQ(Play(b, 0).s.shots.size(), 0u);
    EXPECT_EQ(e.x, 320);  // it holds still throughout
    EXPECT_EQ(e.y, -25);
}

TEST_F(Column, DrawsItsRandomNumbersInTheOrderOfItsMoves) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    e.x = 300;
    e.y = 40;

    // Arriving within one step of the target, the wander draws x, then y,
    // from its box; in the escort phase the escort's heading comes after.
    struct Case {
        int state, frame, y_range;
        bool escort;
    };
    const Case cases[] = {
        {FAN_WANDER, 5, 100, false},
        {STREAM_WANDER, 5, 150, false},
        {ESCORTS, 30, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        e.state = c.state;
        e.frame = c.frame;
        e.tx = e.x + 1;
        e.ty = e.y;
        SeedRand(5);
        const int rx = GetRand(100);
        const int ry = GetRand(c.y_range);
        const int heading = GetRand(359);
        SeedRand(5);
        const Frame f = Play(b, 0);
        EXPECT_EQ(e.tx, 240 + rx);
        EXPECT_EQ(e.ty, ry);
        ASSERT_EQ(Spawned(f.s, 8), c.escort ? 1 : 0);
        if (c.escort) {
            EXPECT_EQ(f.s.spawned[0].angle, heading * DEG);
        }
    }

    // The fan's centre heading is the one draw of its frame.
    Enter(e, FAN);
    SeedRand(9);
    const int g = 100 + GetRand(20);
    SeedRand(9);
    const Frame f = Play(b, 0);
    ASSERT_EQ(f.s.shots.size(), 5u);
    EXPECT_EQ(f.s.shots[0].angle, g * DEG);
    EXPECT_EQ(e.state, FAN_WAIT);
    EXPECT_EQ(e.frame, 2);  // the wait counts on from the fan's frame
}

TEST_F(Column, ASegmentMovesStraightToItsLayoutAndIgnoresBadOrders) {
    // Spawned alone, as an events file could: it only ever moves its offset.
    const int p = SpawnEnemy(104, -1, 0, 50, 60, 0, -1);
    Enemy& e = Enemies[p];
    for (int u = 0; u < 5; u++) UpdateEnemies();
    EXPECT_EQ(e.fwork[0], 110);
    EXPECT_EQ(e.fwork[1], 164);

    e.state = 3;  // stretch, from the spawn layout, over 60 frames
    e.frame = 0;
    e.x0 = 110;
    e.y0 = 164;
    e.work[0] = 60;
    for (int u = 0; u <= 60; u++) {
        UpdateEnemies();
        if (u == 30) {
            EXPECT_EQ(e.fwork[1], 239);  // halfway from 164 to 314
        }
        if (u == 59) {
            EXPECT_LT(e.fwork[1], 314);
        }
    }
    EXPECT_EQ(e.fwork[0], 110);
    EXPECT_EQ(e.fwork[1], 314);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.x, 50);
    EXPECT_EQ(e.y, 60);

    // A move of no length ends on the layout at once; a layout that does
    // not exist is no order.
    for (int d : {0, -5}) {
        e.state = 2;
        e.work[0] = d;
        UpdateEnemies();
        EXPECT_EQ(e.fwork[0], 110);
        EXPECT_EQ(e.fwork[1], 114);
        EXPECT_EQ(e.state, 0);
    }
    for (int bad : {4, 7, -1, 1000000}) {
        e.state = bad;
        e.work[0] = 60;
        UpdateEnemies();
        EXPECT_EQ(e.fwork[1], 114);
        EXPECT_EQ(e.state, bad);
    }
}

// Orders the ship to reshape the column in its next frame.
void ArriveToDrawUp(Enemy& e) {
    Enter(e, TO_DRAW_UP);
    e.tx = e.x + 1;
    e.ty = e.y;
}

TEST_F(Column, ReshapesOnlyTheSegmentsItStillHas) {
    // A nearly full pool: PART10..PART5 are spawned, PART4..PART0 are not.
    while (CountEnemies() < ENEMY_MAX - 7) SpawnEnemy(99, -1, 0, -500, -500, 0, 0);
    AssembleBoss(18);
    const int b = BossSlot;
    ASSERT_EQ(b, ENEMY_MAX - 1);
    for (int k = 0; k <= 4; k++) EXPECT_EQ(BossParts[k].slot, -1);
    for (int k = 5; k <= 10; k++) ASSERT_GE(PartSlot(k), 0);

    // PART7 is destroyed and its slot taken by a stranger, even one that
    // claims the ship for its parent.
    const int lost = PartSlot(7);
    Enemies[lost].active = 0;
    const int stranger = SpawnEnemy(99, -1, 0, 100, 100, 0, 0);
    ASSERT_EQ(stranger, lost);
    Enemy& st = Enemies[stranger];
    st.parent = b;
    st.frame = 77;
    const Enemy before = st;

    ArriveToDrawUp(Enemies[b]);
    Play(b, 0);
    EXPECT_EQ(Enemies[b].state, DROP);
    for (int k : {5, 6, 8, 9, 10}) {
        const Enemy& p = Enemies[PartSlot(k)];
        EXPECT_EQ(p.state, 2);
        EXPECT_EQ(p.work[0], 60);
        EXPECT_EQ(p.x0, LAYOUTS[0][k - 1][0]);
        EXPECT_EQ(p.y0, LAYOUTS[0][k - 1][1]);
    }
    EXPECT_EQ(st.state, before.state);
    EXPECT_EQ(st.work[0], before.work[0]);
    EXPECT_EQ(st.x0, before.x0);
    EXPECT_EQ(st.fwork[0], before.fwork[0]);

    for (int u = 1; u <= 62; u++) Play(b, u);
    for (int k : {5, 6, 8, 9, 10}) {
        const Enemy& p = Enemies[PartSlot(k)];
        EXPECT_EQ(p.fwork[1], LAYOUTS[1][k - 1][1]);
        EXPECT_EQ(p.y, Enemies[b].y + LAYOUTS[1][k - 1][1]);
    }
    EXPECT_EQ(st.x, 100);  // neither moved nor pinned
    EXPECT_EQ(st.y, 100);
    EXPECT_EQ(st.frame, 77 + 63);
}

TEST_F(Column, OneSpawnedAloneReshapesNoOnesColumn) {
    // The running fight's column, and a second ship an events file sent.
    const int b = Assemble();
    const int lone = SpawnEnemy(98, -1, 0, 660, 10, PI, -1);
    ASSERT_GT(lone, b);
    ArriveToDrawUp(Enemies[lone]);
    SoundRequests[44] = 0;
    UpdateEnemies();
    EXPECT_EQ(Enemies[lone].state, DROP);
    EXPECT_EQ(SoundRequests[44], 1);
    for (int k = 1; k <= 10; k++) {
        EXPECT_EQ(Enemies[PartSlot(k)].state, 0);
        EXPECT_EQ(Enemies[PartSlot(k)].work[0], 0);
    }

    // With no fight at all, it plays its whole cycle on its own.
    ClearEnemies();
    BossSlot = -1;
    BossSerial = 0;
    const int alone = SpawnEnemy(98, -1, 0, 660, 10, PI, -1);
    const std::vector<Frame> run = PlayCycle(alone);
    int reshapes = 0, crossfire = 0;
    for (const Frame& f : run) {
        reshapes += f.reshape;
        crossfire += f.s.state == CROSSFIRE;
    }
    EXPECT_EQ(reshapes, 4);
    EXPECT_EQ(crossfire, 301);
}

TEST_F(Column, DeathSweepsItsColumnAndEscortsAndEndsIn140Frames) {
    const int b = Assemble();
    Enter(Enemies[b], ESCORTS);
    for (int u = 0; u < 60; u++) Play(b, u);
    ASSERT_GT(CountEnemies(8), 0);
    ASSERT_EQ(CountEnemies(), PARTS + 1 + CountEnemies(8));
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the column ship
// and the stage clears.
TEST(ColumnFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(18, 12000, 1, &detail)) << detail;
}

}  // namespace
