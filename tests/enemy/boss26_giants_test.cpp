// Bosses 26, 27 and 28, the rotating giants: the fade-in, the seven aimed
// spreads, the dive, sweep, climb and exit with escorts and each variant's
// climbing attack, the waves of blocks, the bobbing fire, the spiral and the
// spin, turning the shorter way (and ending for any angle), the death, and
// the fight that ends the game.
#include <algorithm>
#include <limits>
#include <sstream>

#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    FADE_IN, HOLD, TO_CORNER, AIM_VOLLEY, SPREADS, VOLLEY_PAUSE, BEFORE_DIVE, DIVE, SWEEP,
    CLIMB, LEAVE, WAVES, RETURN, BOB_FIRE, BOB, SPIRAL, SPIN, TURN_BACK,
};

constexpr double DEG = PI / 180;
constexpr double SHIP_X = 100, SHIP_Y = 300;

struct Spot {
    double x, y;
};

class RotatingGiants : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        ParkShip(SHIP_X, SHIP_Y);
    }

    // The body alone, in slot 0.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, 0);
        EXPECT_EQ(BossPartCount, 0);
        return BossSlot;
    }

    static void RunTo(int b, int state) {
        for (int u = 0; u < 8000 && Enemies[b].state != state; u++) {
            UpdateEnemies();
            ClearEnemyShots();
        }
        ASSERT_EQ(Enemies[b].state, state);
    }

    // One update, and the centre the behaviour fired from: the centre of the
    // frame's start, or its target when it arrived in this frame.
    struct Seen {
        Step s;
        Spot centre;
        int state_after;
    };
    static Seen Watch(int b) {
        const Enemy& e = Enemies[b];
        const Spot start = {e.cx, e.cy}, target = {e.tx, e.ty};
        Seen v{Update(b), start, 0};
        if (e.work[1] == 1) v.centre = target;
        v.state_after = e.state;
        return v;
    }

    // The muzzle and the rear point of a body with that centre and rotation.
    static Spot Muzzle(Spot c, double rotation) {
        return {c.x + 80 * std::cos(rotation), c.y + 80 * std::sin(rotation)};
    }
    static Spot Rear(Spot c, double rotation) {
        return {c.x + -100 * std::cos(rotation), c.y + -100 * std::sin(rotation)};
    }
    static double AimFrom(Spot p) { return std::atan2(SHIP_Y - p.y, SHIP_X - p.x); }

    // Shots fired from p at these headings, in order.
    static void ExpectShots(const std::vector<EnemyShot>& shots, size_t first, int type, Spot p, double speed,
                            const std::vector<double>& headings) {
        ASSERT_GE(shots.size(), first + headings.size());
        for (size_t k = 0; k < headings.size(); k++) {
            const EnemyShot& s = shots[first + k];
            EXPECT_EQ(s.type, type) << k;
            EXPECT_EQ(s.cx, p.x) << k;
            EXPECT_EQ(s.cy, p.y) << k;
            EXPECT_EQ(s.speed, speed) << k;
            EXPECT_EQ(s.angle, headings[k]) << k;
        }
    }
    // A ring of 24 shots from 0°, 15° apart.
    static std::vector<double> Ring() {
        std::vector<double> v;
        for (int k = 0; k < 24; k++) v.push_back(k * (360.0 / 24 * DEG));
        return v;
    }
    static std::vector<int> FramesOf(const std::vector<int>& seen, int period) {
        std::vector<int> v;
        for (int f : seen)
            if (f % period == 0) v.push_back(f);
        return v;
    }
};

TEST_F(RotatingGiants, FadesInIntangibleThenFliesItsCentreToTheUpperRight) {
    const struct {
        int boss, type;
    } cases[] = {{26, 146}, {27, 148}, {28, 149}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        ClearEnemies();
        const int b = Assemble(c.boss);
        Enemy& e = Enemies[b];
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.x, 320);
        EXPECT_EQ(e.y, 0);
        EXPECT_EQ(e.hp, 75000);
        EXPECT_EQ(e.speed, Single(2.3f));
        EXPECT_EQ(e.rotation, 3 * PI / 2);
        EXPECT_EQ(e.fwork[15], Single(0.026f));

        // 2 more alpha a frame, intangible and still until it is whole.
        for (int u = 1; u <= 128; u++) {
            EXPECT_EQ(e.contact, CONTACT_INTANGIBLE);
            Update(b);
            EXPECT_EQ(e.alpha, std::min(2 * u, 255));
            EXPECT_EQ(e.x, 320);
            EXPECT_EQ(e.y, 0);
        }
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
        const std::vector<int> hold = {61};
        EXPECT_EQ(StateChanges(b, 61), hold);
        ASSERT_EQ(e.state, TO_CORNER);
        EXPECT_EQ(e.speed, Single(1.6f));

        // Straight at 1.6 a frame; on arrival the centre sits on (520, 120)
        // and the arrival flag lasts one frame.
        const double heading = std::atan2(120.0 - 160, 520.0 - 480);
        int u = 0;
        for (; e.state == TO_CORNER && u < 100; u++) {
            const double x = e.x, y = e.y;
            Update(b);
            if (e.state != TO_CORNER) break;
            EXPECT_NEAR(e.angle, heading, 1e-12);
            EXPECT_EQ(e.x, x + std::cos(e.angle) * Single(1.6f));
            EXPECT_EQ(e.y, y + std::sin(e.angle) * Single(1.6f));
            EXPECT_EQ(e.work[1], 0);
        }
        EXPECT_EQ(u, 35);  // 56.6 pixels
        ASSERT_EQ(e.state, AIM_VOLLEY);
        EXPECT_EQ(e.work[1], 1);
        EXPECT_EQ(e.cx, 520);
        EXPECT_EQ(e.cy, 120);
        EXPECT_EQ(e.x, 360);
        EXPECT_EQ(e.y, -40);
        Update(b);
        EXPECT_EQ(e.work[1], 0);
        EXPECT_EQ(e.state, SPREADS);
    }
}

struct SpreadCase {
    int boss, rank, type;
    double spacing, speed;
    int period, last;
};

TEST_F(RotatingGiants, SevenSpreadsOfElevenAimedFromTheMuzzleAtRank0And256) {
    const SpreadCase cases[] = {
        {26, 0,   41, Single(0.18f), Single(5.2f),              27, 51},
        {26, 256, 41, Single(0.18f), Single(5.2f) + 256 / 50.0, 2,  26},
        {27, 0,   10, Single(0.18f), Single(5.2f),              27, 51},
        {27, 256, 10, Single(0.18f), Single(5.2f) + 256 / 50.0, 2,  26},
        {28, 0,   33, Single(0.2f),  4,                         27, 51},  // the shot type's own speed
        {28, 256, 33, Single(0.2f),  4,                         2,  26},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(c.boss);
        Enemy& e = Enemies[b];
        RunTo(b, AIM_VOLLEY);

        int visits = 0, updates = 0;
        std::vector<int> frames;
        while (e.state != BEFORE_DIVE && updates < 2000) {
            const int state = e.state;
            SoundRequests[27] = 0;
            const Step s = Update(b);
            updates++;
            EXPECT_EQ(e.cx, 520);
            EXPECT_EQ(e.cy, 120);
            if (state == AIM_VOLLEY && e.state == SPREADS) {
                // Aim taken from the muzzle, which points up.
                visits++;
                const Spot m = Muzzle({520, 120}, e.rotation);
                EXPECT_EQ(e.fwork[2], m.x);
                EXPECT_EQ(e.fwork[3], m.y);
                EXPECT_EQ(e.fwork[4], AimFrom(m));
                frames.clear();
            }
            if (state != SPREADS) {
                EXPECT_TRUE(s.shots.empty());
                continue;
            }
            EXPECT_EQ(SoundRequests[27], s.shots.empty() ? 0 : 1);
            if (!s.shots.empty()) {
                frames.push_back(s.frame);
                ASSERT_EQ(s.shots.size(), 11u);
                std::vector<double> headings;
                for (int k = -5; k <= 5; k++) headings.push_back(e.fwork[4] + k * c.spacing);
                ExpectShots(s.shots, 0, c.type, {e.fwork[2], e.fwork[3]}, c.speed, headings);
            }
            if (e.state == VOLLEY_PAUSE) {
                EXPECT_EQ(s.frame, c.last);
                EXPECT_EQ(frames, Multiples(c.period, c.last));
            }
        }
        EXPECT_EQ(visits, 7);
        EXPECT_EQ(updates, 7 * (1 + c.last + 31) + 1);  // the eighth aim goes on to the dive
    }
}

// What a move sets when it begins: target, heading, speed (tx −1: its own
// column), and how its speed grows.
struct Leg {
    int state;
    double tx, ty, heading, speed;
    double growth, top;
};

TEST_F(RotatingGiants, DivesSweepsClimbsAndLeavesWithEscortsThenWaitsBeyondTheRightEdge) {
    const Leg legs[] = {
        {DIVE,     520, 480, 270 * DEG,                      Single(1.1f),   Single(0.01f),  5},
        {SWEEP,    40,  440, 180 * DEG,                      Single(4.1f),   Single(0.02f),  7},
        {CLIMB,    40,  40,  270 * DEG,                      Single(1.5f),   0,              0},
        {LEAVE,    820, 500, std::atan2(500.0 - 40, 820 - 40), Single(0.007f), Single(0.024f), 8},
        {WAVES,    820, 160, 270 * DEG,                      Single(1.5f),   0,              0},
        {RETURN,   480, 160, 270 * DEG,                      2,              0,              0},
        {BOB_FIRE, 480, 320, 270 * DEG,                      Single(0.6f),   0,              0},
    };
    const struct {
        int rank, burst_period;
    } cases[] = {{0, 60}, {256, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(26);
        Enemy& e = Enemies[b];
        RunTo(b, BEFORE_DIVE);
        const std::vector<int> pause = {11};
        EXPECT_EQ(StateChanges(b, 11), pause);

        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.state);
            ASSERT_EQ(e.state, leg.state);
            EXPECT_EQ(e.tx, leg.tx);
            EXPECT_EQ(e.ty, leg.ty);
            EXPECT_EQ(e.fwork[0], leg.heading);
            EXPECT_EQ(e.speed, leg.speed);
            if (leg.state == BOB_FIRE) break;

            std::vector<int> frames, bursts;
            while (e.state == leg.state && frames.size() < 1000) {
                const double speed = e.speed, x = e.x, y = e.y, rotation = e.rotation;
                const Step s = Update(b);
                frames.push_back(s.frame);
                if (Spawned(s, 8) > 0) bursts.push_back(s.frame);
                EXPECT_EQ(Spawned(s, 8), Spawned(s, 8) > 0 ? 4 : 0);
                if (e.state != leg.state) break;
                if (leg.growth > 0) {
                    EXPECT_EQ(e.speed, std::min(speed + leg.growth, leg.top));
                }
                if (leg.state != WAVES) {  // it may reach the top before the waves end
                    EXPECT_EQ(e.x, x + std::cos(e.angle) * speed);
                    EXPECT_EQ(e.y, y + std::sin(e.angle) * speed);
                }
                // Turning toward its heading by 0.026 a frame, the shorter way.
                if (rotation != leg.heading) {
                    const bool down = leg.state == SWEEP || leg.state == WAVES;
                    const double step = down ? -Single(0.026f) : Single(0.026f);
                    EXPECT_TRUE(e.rotation == leg.heading || e.rotation == WrapAngle(rotation) + step) << e.rotation;
                }
            }
            // The centre ends exactly on the target, the waves after 321 frames.
            ASSERT_NE(e.state, leg.state);
            EXPECT_EQ(e.cx, leg.state == RETURN ? 480 : leg.tx);
            if (leg.state == WAVES) {
                EXPECT_EQ(frames.size(), 321u);
                EXPECT_EQ(e.cy, 160);
            } else {
                EXPECT_EQ(e.cy, leg.ty);
            }
            const bool escorts = leg.state == SWEEP || leg.state == LEAVE;
            EXPECT_EQ(bursts, escorts ? FramesOf(frames, c.burst_period) : std::vector<int>{});
            EXPECT_EQ(e.rotation, leg.heading);
        }
        EXPECT_EQ(e.work[2], 0);
    }
}

TEST_F(RotatingGiants, ClimbingAttackOfEachVariantAtRank0And256) {
    const struct {
        int boss, rank, period;
    } cases[] = {{26, 0, 40}, {26, 256, 15}, {27, 0, 40}, {27, 256, 15}, {28, 0, 40}, {28, 256, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(c.boss);
        Enemy& e = Enemies[b];
        RunTo(b, CLIMB);

        std::vector<int> frames, volleys;
        while (e.state == CLIMB && frames.size() < 1000) {
            const Seen v = Watch(b);
            frames.push_back(v.s.frame);
            if (v.s.shots.empty()) continue;
            volleys.push_back(v.s.frame);
            const double rank = c.rank;
            if (c.boss == 26) {
                // An aimed five-way fan from the centre.
                ASSERT_EQ(v.s.shots.size(), 5u);
                const double aim = AimFrom(v.centre);
                const double speed = Single(3.3f) + rank / 60;
                ExpectShots(v.s.shots, 0, 0, v.centre, speed,
                            {aim, aim + 24 * DEG, aim - 24 * DEG, aim + 48 * DEG, aim - 48 * DEG});
            } else if (c.boss == 27) {
                // A ring from the muzzle, which turns with the body.
                ASSERT_EQ(v.s.shots.size(), 24u);
                ExpectShots(v.s.shots, 0, 0, Muzzle(v.centre, e.rotation), Single(2.4f) + rank / 65, Ring());
            } else {
                // One slow large ball straight right from the centre.
                ASSERT_EQ(v.s.shots.size(), 1u);
                ExpectShots(v.s.shots, 0, 17, v.centre, Single(1.8f), {0});
            }
        }
        EXPECT_EQ(volleys, FramesOf(frames, c.period));
        EXPECT_GT(volleys.size(), 5u);
    }
}

// A wave of blocks: the frame, the side (from the right: x 640 heading
// left; from the left: x −162 heading right), the speed and the lines.
struct Wave {
    int frame;
    bool from_left;
    double speed;
    std::vector<double> y;
};

TEST_F(RotatingGiants, BlocksCrossTheScreenInEachVariantsWaves) {
    const std::vector<double> three = {40, 200, 360}, four = {10, 136, 263, 390}, five = {0, 100, 200, 300, 400};
    const double slow = Single(4.9f), fast = Single(5.6f);
    const struct {
        int boss;
        std::vector<Wave> waves;
    } cases[] = {
        {26, {{10, false, slow, three}, {100, true, slow, four}, {190, false, fast, five}}},
        {27, {{10, false, slow, three}, {100, true, slow, four}, {190, true, fast, five}}},
        {28, {{10, false, slow, three}, {60, false, fast, five}, {100, true, slow, four},
              {150, false, slow, three}, {200, true, fast, five}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        ClearEnemies();
        const int b = Assemble(c.boss);
        RunTo(b, WAVES);

        size_t next = 0;
        for (int u = 0; u < 321; u++) {
            const Step s = Update(b);
            std::vector<Enemy> blocks;
            for (const Enemy& block : s.spawned)
                if (block.type == 147) blocks.push_back(block);
            if (blocks.empty()) continue;
            ASSERT_LT(next, c.waves.size());
            const Wave& w = c.waves[next++];
            EXPECT_EQ(s.frame, w.frame);
            ASSERT_EQ(blocks.size(), w.y.size());
            const double heading = w.from_left ? 0 : 180 * DEG;
            for (size_t k = 0; k < blocks.size(); k++) {
                // Spawned after the body, each has made its first step.
                const Enemy& block = blocks[k];
                EXPECT_EQ(block.x, (w.from_left ? -162 : 640) + block.dx);
                EXPECT_EQ(block.y, w.y[k] + block.dy);
                EXPECT_EQ(block.dx, std::cos(heading) * w.speed);
                EXPECT_EQ(block.rotation, heading);
                EXPECT_EQ(block.item, -1);
            }
        }
        EXPECT_EQ(next, c.waves.size());
        EXPECT_EQ(Enemies[b].state, RETURN);
    }

    // A block flies straight on and leaves at the far edge.
    ClearEnemies();
    const int block = SpawnEnemy(147, -1, 0, 640, 200, PI, Single(4.9f));
    ASSERT_GE(block, 0);
    for (int u = 0; u < 300 && Enemies[block].active; u++) {
        const double x = Enemies[block].x, y = Enemies[block].y;
        UpdateEnemies();
        if (!Enemies[block].active) break;
        EXPECT_EQ(Enemies[block].x, x + std::cos(PI) * Single(4.9f));
        EXPECT_EQ(Enemies[block].y, y + std::sin(PI) * Single(4.9f));
    }
    EXPECT_EQ(Enemies[block].active, 0);
}

struct BobCase {
    int boss, rank, period;
    double ring_speed;
};

TEST_F(RotatingGiants, BobsFiringFromMuzzleAndRearThenSpraysASpiral) {
    const BobCase cases[] = {
        {26, 0, 30, Single(2.4f)}, {26, 256, 15, Single(2.4f) + 256 / 65.0},
        {27, 0, 26, 0},            {27, 256, 14, 0},
        {28, 0, 30, Single(2.4f)}, {28, 256, 15, Single(2.4f) + 256 / 65.0},
    };
    for (const BobCase& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(c.boss);
        Enemy& e = Enemies[b];
        RunTo(b, BOB_FIRE);

        // Up and down between 160 and 320 on x 480, firing on its period.
        std::vector<int> frames;
        int turns = 0;
        while (e.state == BOB_FIRE) {
            const double ty = e.ty;
            const uint64_t before = GetRandState();
            const Seen v = Watch(b);
            turns += e.ty != ty;
            EXPECT_EQ(e.ty, e.work[1] ? (ty == 320 ? 160 : 320) : ty);
            EXPECT_EQ(e.cx, 480);
            EXPECT_GE(e.cy, 160);
            EXPECT_LE(e.cy, 320);
            if (v.s.shots.empty()) continue;
            frames.push_back(v.s.frame);

            const Spot m = Muzzle(v.centre, e.rotation), q = Rear(v.centre, e.rotation);
            const uint64_t after = GetRandState();
            SetRandState(before);
            if (c.boss == 26) {
                ASSERT_EQ(v.s.shots.size(), 48u);
                ExpectShots(v.s.shots, 0, 0, m, c.ring_speed, Ring());
                ExpectShots(v.s.shots, 24, 0, q, c.ring_speed, Ring());
            } else if (c.boss == 27) {
                // Each at 10..350 degrees, drawn for the muzzle first.
                ASSERT_EQ(v.s.shots.size(), 2u);
                const int rm = GetRand(340);
                const int rq = GetRand(340);
                ExpectShots(v.s.shots, 0, 33, m, 4, {(10 + rm) * DEG});
                ExpectShots(v.s.shots, 1, 33, q, 4, {(10 + rq) * DEG});
            } else {
                ASSERT_EQ(v.s.shots.size(), 25u);
                ExpectShots(v.s.shots, 0, 0, m, c.ring_speed, Ring());
                const int rq = GetRand(340);
                ExpectShots(v.s.shots, 24, 33, q, 4, {(10 + rq) * DEG});
            }
            EXPECT_EQ(GetRandState(), after);  // exactly these draws
            SetRandState(after);
        }
        EXPECT_EQ(frames, Multiples(c.period, 721));
        EXPECT_GE(turns, 2);

        // A quiet bob of 101 frames, then the spiral from frame 1.
        const std::vector<Step> quiet = Run(b, 101);
        for (const Step& s : quiet) EXPECT_TRUE(s.shots.empty());
        ASSERT_EQ(e.state, SPIRAL);
        EXPECT_EQ(e.fwork[2], 0);
    }
}

TEST_F(RotatingGiants, SpiralThenSpinsFasterInTheMiddleAndTurnsBackUp) {
    const struct {
        int boss, rank, type, spiral_period, spin_period;
    } cases[] = {{26, 0, 41, 4, 5}, {27, 256, 3, 2, 3}, {28, 0, 41, 4, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(c.boss);
        Enemy& e = Enemies[b];
        RunTo(b, SPIRAL);
        const double speed = Single(5.2f) + c.rank / 50.0;

        // The spiral turns 0.066 a frame within one turn; a shot from the
        // muzzle on the phase's period.
        double spiral = 0;
        std::vector<int> frames;
        while (e.state == SPIRAL || e.state == SPIN) {
            const int state = e.state;
            const double step = e.fwork[15], rotation = e.rotation;
            const Seen v = Watch(b);
            spiral += Single(0.066f);
            if (spiral > PI2) spiral -= PI2;
            EXPECT_EQ(e.fwork[2], spiral);
            if (state == SPIN) {
                // The turn step grows to 0.058 and the heading stays three
                // steps ahead, so the body keeps turning.
                EXPECT_EQ(e.fwork[15], std::min(step + Single(0.0002f), Single(0.058f)));
                if (v.s.frame > 1) {
                    double r = rotation;
                    if (r > PI2) r -= PI2;
                    EXPECT_EQ(e.rotation, r + step);
                }
                if (e.state == SPIN) {
                    EXPECT_EQ(e.fwork[0], WrapAngle(e.rotation + 3 * e.fwork[15]));
                }
            }
            if (!v.s.shots.empty()) {
                ASSERT_EQ(v.s.shots.size(), 1u);
                frames.push_back(v.s.frame);
                ExpectShots(v.s.shots, 0, c.type, Muzzle(v.centre, e.rotation), speed, {spiral});
            }
            if (e.state != state) {
                EXPECT_EQ(frames, Multiples(state == SPIRAL ? c.spiral_period : c.spin_period,
                                            state == SPIRAL ? 331 : 431));
                frames.clear();
                if (e.state == SPIN) {
                    EXPECT_EQ(e.tx, 320);
                    EXPECT_EQ(e.ty, 240);
                    EXPECT_EQ(e.speed, Single(0.6f));
                }
            }
        }
        ASSERT_EQ(e.state, TURN_BACK);
        EXPECT_EQ(e.fwork[15], Single(0.058f));
        EXPECT_EQ(e.cx, 320);
        EXPECT_EQ(e.cy, 240);

        // Back to pointing up by the shorter way at the full spin speed, then
        // on to the upper right at the usual turn speed.
        const double up = 270 * DEG;
        double r = WrapAngle(e.rotation);
        const double sign = std::fmod(up - r + PI2, PI2) < PI ? 1 : -1;
        int u = 0;
        for (; e.state == TURN_BACK && u < 60; u++) {
            Update(b);
            if (e.state != TURN_BACK) break;
            r = WrapAngle(r) + sign * Single(0.058f);
            EXPECT_EQ(e.rotation, r);
        }
        ASSERT_EQ(e.state, TO_CORNER);
        EXPECT_EQ(e.rotation, up);
        EXPECT_EQ(e.fwork[15], Single(0.026f));
        EXPECT_EQ(e.speed, Single(1.6f));
        EXPECT_EQ(e.tx, 520);
        EXPECT_EQ(e.ty, 120);
        RunTo(b, SPREADS);  // the next round
    }
}

TEST_F(RotatingGiants, TurnsTheShorterWayAndEndsForAnyAngle) {
    const double step = Single(0.026f);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const struct {
        double rotation, heading, after;
        int turned;
    } cases[] = {
        {350 * DEG, 10 * DEG, 350 * DEG + step, 0},   // up across the zero line
        {10 * DEG, 350 * DEG, 10 * DEG - step, 0},    // down across it
        {90 * DEG, 120 * DEG, 90 * DEG + step, 0},
        {270 * DEG - 0.05, 270 * DEG, 270 * DEG, 1},  // within two steps: on it
        {270 * DEG + 0.05, 270 * DEG, 270 * DEG, 1},
        {100 * DEG + 3 * PI2, 90 * DEG, WrapAngle(100 * DEG + 3 * PI2) - step, 0},
        {100 * DEG - 5 * PI2, 90 * DEG, WrapAngle(100 * DEG - 5 * PI2) - step, 0},
    };
    const int b = Assemble(26);
    Enemy& e = Enemies[b];
    // Turning on the spot: only the turn runs.
    auto turn_once = [&](double rotation, double heading) {
        e.state = TURN_BACK;
        e.frame = 1;
        e.tx = e.cx;
        e.ty = e.cy;
        e.rotation = rotation;
        e.fwork[0] = heading;
        e.fwork[15] = step;
        UpdateEnemies();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        turn_once(c.rotation, c.heading);
        EXPECT_EQ(e.rotation, c.after);
        EXPECT_EQ(e.work[0], c.turned);
        EXPECT_EQ(e.state, c.turned ? TO_CORNER : TURN_BACK);
    }

    // Rotations no loop of whole turns could bring back, even infinite or
    // not a number: the turn ends and the body comes to its heading.
    for (double bad : {1e300, -1e300, 4e15, inf, -inf, nan}) {
        SCOPED_TRACE(bad);
        turn_once(bad, 270 * DEG);
        EXPECT_TRUE(std::isfinite(e.rotation));
        for (int u = 0; u < 200 && e.state == TURN_BACK; u++) UpdateEnemies();
        EXPECT_EQ(e.state, TO_CORNER);
        EXPECT_EQ(e.rotation, 270 * DEG);
    }
    // A heading as wild: the turn ends and snaps to it.
    for (double bad : {1e300, -1e300, inf, nan}) {
        SCOPED_TRACE(bad);
        turn_once(270 * DEG, bad);
        for (int u = 0; u < 200 && e.state == TURN_BACK; u++) UpdateEnemies();
        EXPECT_EQ(e.state, TO_CORNER);
    }

    // The spiral's heading and the spin's heading come back into one turn.
    for (double bad : {1e300, -1e300, inf, nan}) {
        SCOPED_TRACE(bad);
        e.state = SPIRAL;
        e.frame = 1;
        e.fwork[2] = bad;
        UpdateEnemies();
        EXPECT_GE(e.fwork[2], 0);
        EXPECT_LE(e.fwork[2], PI2);
        e.state = SPIN;
        e.rotation = bad;
        e.fwork[0] = bad;
        UpdateEnemies();
        EXPECT_GE(e.fwork[0], 0);
        EXPECT_LE(e.fwork[0], PI2);
        UpdateEnemies();  // the body follows its heading back into one turn
        EXPECT_TRUE(std::isfinite(e.rotation));
    }
    ClearEnemyShots();
}

TEST_F(RotatingGiants, DeathSweepsBlocksAndEscortsAndEndsIn140Frames) {
    const int b = Assemble(28);
    RunTo(b, WAVES);
    Run(b, 70);  // the first two waves are on their way
    ASSERT_GT(CountEnemies(147), 0);
    ASSERT_GT(CountEnemies(8), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys each giant and
// the stage clears.
TEST(RotatingGiantsFight, AutopilotDestroysBoss26AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(26, 12000, 1, &detail)) << detail;
}

TEST(RotatingGiantsFight, AutopilotDestroysBoss27AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(27, 12000, 1, &detail)) << detail;
}

TEST(RotatingGiantsFight, AutopilotDestroysBoss28AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(28, 12000, 1, &detail)) << detail;
}

// As the last stage of a game, the fight's stage clear goes on to the
// all-clear screen.
TEST(RotatingGiantsFight, TheLastStagesClearIntoTheAllClear) {
    const struct {
        int boss, stage;
    } cases[] = {{26, 21}, {27, 24}, {28, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        const std::string dir = MakeBossArena(c.boss, c.stage);
        std::string err;
        ASSERT_EQ(RunGame(dir, {"--headless", "--stage", std::to_string(c.stage), "--autopilot", "--invincible",
                                "--seed", "1", "--frames", "12003", "--trace", "t.csv"},
                          &err),
                  0)
            << err;
        // The game states in the order they came, each once.
        std::istringstream trace(ReadFile(dir + "/t.csv"));
        std::string line;
        std::getline(trace, line);
        std::vector<int> states;
        int clear_frame = -1;
        while (std::getline(trace, line)) {
            const size_t comma = line.find(',');
            const int frame = std::stoi(line.substr(0, comma));
            const int state = std::stoi(line.substr(comma + 1));
            if (states.empty() || states.back() != state) states.push_back(state);
            if (state == 400 && clear_frame < 0) clear_frame = frame;
        }
        ASSERT_GE(states.size(), 5u);
        const std::vector<int> start(states.begin(), states.begin() + 5);
        const std::vector<int> expected = {10, 190, 200, 400, 420};
        EXPECT_EQ(start, expected);
        EXPECT_GT(clear_frame, 0);
        EXPECT_LE(clear_frame, 12002);
    }
}

}  // namespace
