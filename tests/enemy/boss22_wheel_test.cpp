// Boss 22, the wheel of four arms: the entry, the wheel turning each
// surviving arm to the left edge in turn (spin, coast, slow-down, creep,
// exact stop), the arms on the wheel and their armour, each arm's attack at
// rank 0 and 256, the spin-down once every arm is gone and the final stage's
// jumps and three attacks, the splitting rocks, the mends (a reused or −1
// arm slot, a wheel that never turned, a stray core), the death sequence
// and the fight.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    ENTER, NEXT_ARM, CHOOSE_ARM, SPIN_UP, COAST, SLOW_DOWN, CREEP, ARM_ATTACKS,
    SPIN_DOWN = 10, PICK_SPOT, JUMP, GUNS, SPIRAL, AFTER_SPIRAL, HEAVY_SHOTS,
};

constexpr double DEG = PI / 180;
constexpr int ESCORT_TYPE = 8;

double Wrapped(double a) { return a >= PI2 ? a - PI2 : a; }

class Wheel : public BossWorld {
protected:
    // The core in slot 0, the arms in slots 1..4.
    static int Assemble() {
        AssembleBoss(22);
        EXPECT_EQ(BossSlot, 0);
        for (int k = 0; k < 4; k++) EXPECT_EQ(PartSlot(k), k + 1);
        return BossSlot;
    }

    // One update, with the core before and after it and the arms after it.
    struct Tick {
        Step s;
        int state;  // after the update
        double angle0, speed0, angle, speed;
        int arm_state[4];
    };
    static Tick Turn(int b) {
        const Enemy& e = Enemies[b];
        const double angle0 = e.angle, speed0 = e.fwork[1];
        Tick t{Update(b), 0, angle0, speed0, 0, 0, {}};
        t.state = e.state;
        t.angle = e.angle;
        t.speed = e.fwork[1];
        for (int k = 0; k < 4; k++) t.arm_state[k] = Enemies[k + 1].state;
        return t;
    }
    static bool RunUntil(int b, int state, int limit = 20000) {
        for (int u = 0; u < limit && Enemies[b].state != state; u++) Turn(b);
        return Enemies[b].state == state;
    }
    static void LoseAllArms() {
        for (int k = 1; k <= 4; k++) Enemies[k].active = 0;
    }
};

TEST_F(Wheel, EntersArmouredFromTheRightCarryingItsArmsOnTheUnturnedWheel) {
    const int b = Assemble();
    const Enemy& e = Enemies[b];
    EXPECT_EQ(e.contact, CONTACT_ARMOURED);
    EXPECT_EQ(e.ty, 135 + 114);  // the spawn y plus half the width, whole
    const double heading = std::atan2(249 - (135 + 211 / 2.0), 618 - (800 + 114.0));
    Turn(b);
    EXPECT_EQ(e.x, 800 + Single(0.8f) * std::cos(heading));
    EXPECT_EQ(e.y, 135 + Single(0.8f) * std::sin(heading));
    EXPECT_EQ(e.dx, Single(0.8f) * std::cos(heading));
    EXPECT_EQ(e.angle, 0);  // the heading is not the wheel's angle
    // The arms sit round the centre the core had at the frame's start,
    // armoured while off the screen.
    for (int k = 0; k < 4; k++) {
        const Enemy& arm = Enemies[k + 1];
        EXPECT_DOUBLE_EQ(arm.x, 914 + 100 * std::cos(k * 90 * DEG) - 120);
        EXPECT_DOUBLE_EQ(arm.y, 240.5 + 100 * std::sin(k * 90 * DEG) - 120);
        EXPECT_EQ(arm.rotation, k * 90 * DEG);
        EXPECT_EQ(arm.contact, CONTACT_ARMOURED);
    }
    // It arrives once the centre it starts a frame with is within one step
    // of (618, 249).
    for (int u = 0; u < 1000 && e.state == ENTER; u++) {
        const double d = Distance(e.cx, e.cy, 618, 249);
        const Tick t = Turn(b);
        EXPECT_EQ(t.state == NEXT_ARM, d <= Single(0.8f)) << u;
        EXPECT_EQ(e.contact, CONTACT_ARMOURED);
    }
    EXPECT_EQ(e.state, NEXT_ARM);
    EXPECT_EQ(e.frame, 1);
}

TEST_F(Wheel, TurnsEachArmToTheLeftInTurnAndStopsExactlyThere) {
    const int b = Assemble();
    ASSERT_TRUE(RunUntil(b, NEXT_ARM));
    const double stop[4] = {180 * DEG, 90 * DEG, 0, 270 * DEG};
    std::vector<int> order, attack_updates, coast_updates;
    int in_attack = 0, in_coast = 0;
    int vulnerable[4] = {}, armoured[4] = {};
    for (int guard = 0; order.size() < 5 || Enemies[b].state != SPIN_UP; guard++) {
        ASSERT_LT(guard, 20000);
        const Tick t = Turn(b);
        const Enemy& e = Enemies[b];
        const int k = e.work[0];
        ASSERT_GE(t.angle, 0);
        ASSERT_LT(t.angle, PI2);
        EXPECT_EQ(e.rotation, t.angle);
        const double spun = Wrapped(t.angle0 + t.speed0);
        switch (t.s.state) {
        case CHOOSE_ARM:
            ASSERT_EQ(t.state, SPIN_UP);
            order.push_back(k);
            EXPECT_EQ(e.fwork[0], stop[k]);
            break;
        case SPIN_UP:
            EXPECT_EQ(t.speed, t.speed0 + Single(0.001f));
            EXPECT_EQ(t.angle, Wrapped(t.angle0 + t.speed));
            EXPECT_EQ(t.state == COAST, t.speed > Single(0.12f));
            break;
        case COAST:
            EXPECT_EQ(t.speed, t.speed0);
            EXPECT_EQ(t.angle, spun);
            in_coast++;
            if (t.state != COAST) coast_updates.push_back(in_coast), in_coast = 0;
            break;
        case SLOW_DOWN:
            EXPECT_EQ(t.speed, t.speed0 - Single(0.0005f));
            EXPECT_EQ(t.state == CREEP, t.speed < Single(0.044f));
            break;
        case CREEP: {
            EXPECT_EQ(t.speed, std::max(t.speed0 - Single(0.0005f), Single(0.02f)));
            const bool within = spun >= e.fwork[0] && spun - e.fwork[0] <= 3 * t.speed;
            EXPECT_EQ(t.state == ARM_ATTACKS, within);
            EXPECT_EQ(t.angle, within ? e.fwork[0] : spun);
            break;
        }
        case ARM_ATTACKS:
            in_attack++;
            if (t.state != ARM_ATTACKS) attack_updates.push_back(in_attack), in_attack = 0;
            break;
        }
        // Only the arm whose turn it is attacks, and only while it is on.
        for (int a = 0; a < 4; a++)
            EXPECT_EQ(t.arm_state[a], t.state == ARM_ATTACKS && a == k ? 1 : 0) << a;
        // The arms on the wheel, armoured unless fully on the screen; at its
        // stop the attacking arm alone can be hit.
        for (int a = 0; a < 4; a++) {
            const Enemy& arm = Enemies[a + 1];
            const double at = Wrapped(t.angle + 90.0 * a * DEG);
            EXPECT_DOUBLE_EQ(arm.x, e.cx + 100 * std::cos(at) - 120);
            EXPECT_DOUBLE_EQ(arm.y, e.cy + 100 * std::sin(at) - 120);
            EXPECT_EQ(arm.rotation, at);
            const bool inside = arm.x > 0 && arm.x < 400 && arm.y > 0 && arm.y < 240;
            EXPECT_EQ(arm.contact, inside ? CONTACT_NORMAL : CONTACT_ARMOURED);
            (inside ? vulnerable : armoured)[a]++;
            if (t.state == ARM_ATTACKS) {
                EXPECT_EQ(inside, a == k);
            }
        }
        EXPECT_EQ(e.contact, CONTACT_ARMOURED);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(attack_updates, (std::vector<int>{1201, 1201, 1201, 1201}));
    EXPECT_EQ(coast_updates, (std::vector<int>{84, 84, 84, 84}));
    for (int a = 0; a < 4; a++) {
        EXPECT_GT(vulnerable[a], 1201);
        EXPECT_GT(armoured[a], 0);
    }
}

struct ArmCase {
    int rank;
    std::vector<int> spray, volleys;
    double spray_speed, volley_speed;
};

TEST_F(Wheel, ArmsAttackOnlyWhileOnAtRank0And256) {
    const ArmCase cases[] = {
        {0,   Multiples(20, 329, 0), Multiples(30, 329, 0), Single(6.2f), Single(2.2f)},
        {256, Multiples(17, 329, 0), Multiples(24, 329, 0), Single(6.2f) + 256 / 90.0, Single(2.2f) + 256 / 70.0},
    };
    for (const ArmCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        // The spray's two draws per shot, side first.
        SeedRand(5);
        std::vector<int> headings;
        for (int n = 0; n < 20; n++) {
            const int side = GetRand(100), spread = GetRand(30);
            headings.push_back(spread + (side > 49 ? 230 : 100));
        }
        SeedRand(5);
        // Spawned alone, turned on, at the stop point of the wheel.
        int arm[4];
        for (int k = 0; k < 4; k++) {
            arm[k] = SpawnEnemy(117 + k, -1, 0, 398, 129, 0, -1);
            Enemies[arm[k]].state = 1;
        }
        std::vector<int> spray, volleys, rocks, shells;
        for (int u = 0; u < 330; u++) {
            const Step s = Update(arm[0]);
            if (Fired(s, 37) > 0) spray.push_back(u);
            if (Fired(s, 0) > 0) volleys.push_back(u);
            if (Spawned(s, 121) > 0) rocks.push_back(u);
            if (Fired(s, 17) > 0) shells.push_back(u);
            for (const EnemyShot& shot : s.shots) {
                switch (shot.type) {
                case 37: {
                    // Muzzles 96, 147, 207, 34 below the top in turn; a cone
                    // below or above the left.
                    const double muzzle[4] = {34, 96, 147, 207};
                    EXPECT_EQ(shot.cx, 398 + 90);
                    EXPECT_EQ(shot.cy, 129 + muzzle[spray.size() % 4]);
                    EXPECT_EQ(shot.angle, headings[spray.size() - 1] * DEG);
                    EXPECT_EQ(shot.speed, c.spray_speed);
                    break;
                }
                case 0:
                    EXPECT_EQ(shot.cx, 398 + 47);
                    EXPECT_EQ(shot.speed, c.volley_speed);
                    break;
                case 17: {
                    // The top, middle and bottom muzzle, 10 frames apart.
                    const double ys[3] = {14, 119, 204};
                    EXPECT_EQ(shot.cx, 398 + 3);
                    EXPECT_EQ(shot.cy, 129 + ys[u % 110 / 10]);
                    EXPECT_EQ(shot.angle, 180 * DEG);
                    EXPECT_EQ(shot.speed, Single(1.8f));
                    break;
                }
                }
            }
            if (Fired(s, 0) > 0) {
                // Four muzzles, each aimed and 15° either side.
                ASSERT_EQ(Fired(s, 0), 12);
                const double ys[4] = {33, 90, 147, 206};
                int n = 0;
                for (const EnemyShot& shot : s.shots) {
                    if (shot.type != 0) continue;
                    const double y = 129 + ys[n / 3];
                    const double aim = AngleToPlayer(398 + 47, y);
                    const double offset[3] = {0, 15, -15};
                    EXPECT_EQ(shot.cy, y);
                    EXPECT_EQ(shot.angle, aim + offset[n % 3] * DEG);
                    n++;
                }
            }
            for (const Enemy& r : s.spawned) {
                EXPECT_EQ(r.x0, 398 - 95);
                EXPECT_EQ(r.y0, 140 * (u % 150 / 50));
                EXPECT_EQ(r.angle, 180 * DEG);
                EXPECT_EQ(r.speed, Single(2.8f));
            }
        }
        EXPECT_EQ(spray, c.spray);
        EXPECT_EQ(volleys, c.volleys);
        EXPECT_EQ(rocks, (std::vector<int>{0, 50, 100, 150, 200, 250, 300}));
        EXPECT_EQ(shells, (std::vector<int>{0, 10, 20, 110, 120, 130, 220, 230, 240}));

        // Set idle again, they fire nothing, and their frames run on.
        for (int k = 0; k < 4; k++) Enemies[arm[k]].state = 0;
        for (int u = 0; u < 330; u++) {
            const Step s = Update(arm[0]);
            EXPECT_TRUE(s.shots.empty());
            EXPECT_EQ(Spawned(s, 121), 0);
        }
        EXPECT_EQ(Enemies[arm[0]].frame, 660);
    }
}

TEST_F(Wheel, RocksSplitTwiceOnceWornDownTo1000) {
    struct Case {
        int type, smaller;
        double speed, ox, oy;
        int score;
    };
    const Case cases[] = {
        {121, 122, Single(2.8f), 70, 64, 500},
        {122, 123, 2, 30, 28, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ClearEnemies();
        GameProgress.score = 0;
        const int r = SpawnEnemy(c.type, -1, 0, 300, 100, 180 * DEG, 0);
        Enemies[r].hp = 1001;
        Update(r);
        EXPECT_DOUBLE_EQ(Enemies[r].x, 300 - c.speed);
        EXPECT_EQ(Enemies[r].active, 1);
        const double cx = Enemies[r].cx, cy = Enemies[r].cy;
        Enemies[r].hp = 1000;
        const Step s = Update(r);
        EXPECT_EQ(Enemies[r].active, 0);
        EXPECT_EQ(GameProgress.score, c.score);
        ASSERT_EQ(s.spawned.size(), 3u);
        const double headings[3] = {180, 185, 175};
        for (int k = 0; k < 3; k++) {
            const Enemy& p = s.spawned[k];
            EXPECT_EQ(p.type, c.smaller);
            // Placed from the centre it had before its last step.
            EXPECT_EQ(p.x0, cx - c.ox);
            EXPECT_EQ(p.y0, cy - c.oy);
            EXPECT_EQ(p.angle, headings[k] * DEG);
        }
    }
    // The smallest rocks only fly on.
    ClearEnemies();
    const int r = SpawnEnemy(123, -1, 0, 300, 100, 180 * DEG, 0);
    Enemies[r].hp = 1000;
    const Step s = Update(r);
    EXPECT_TRUE(s.spawned.empty());
    EXPECT_EQ(Enemies[r].active, 1);
    EXPECT_DOUBLE_EQ(Enemies[r].x, 300 - Single(1.2f));
}

// The stop point of the spin-down: half a thousandth short of the half turn
// at speed 0.02 and over, beyond it below; a wheel that never turned creeps.
TEST_F(Wheel, OnceEveryArmIsGoneTheWheelRunsDownAndTheCoreOpens) {
    struct Case {
        int lose_in;        // the state in which the arms are lost
        int after_updates;  // into that state
        double stop;
    };
    const Case cases[] = {
        {ENTER, 0, PI - Single(0.0005f)},    // before the wheel ever turned
        {SPIN_UP, 5, PI + Single(0.0005f)},  // at 0.006 a frame
        {COAST, 10, PI - Single(0.0005f)},   // at full speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lose_in);
        ClearEnemies();
        const int b = Assemble();
        ASSERT_TRUE(RunUntil(b, c.lose_in));
        for (int u = 0; u < c.after_updates; u++) Turn(b);
        LoseAllArms();
        Tick t = Turn(b);
        ASSERT_EQ(t.state, SPIN_DOWN);
        const Enemy& e = Enemies[b];
        const double speed = c.lose_in == ENTER ? Single(0.02f) : t.speed;
        int u = 0;
        for (; u < 1200 && e.state == SPIN_DOWN; u++) {
            SoundRequests[14] = 0;
            t = Turn(b);
            EXPECT_EQ(t.speed, speed);
            EXPECT_EQ(e.contact, t.state == SPIN_DOWN ? CONTACT_ARMOURED : CONTACT_NORMAL);
            EXPECT_EQ(SoundRequests[14], t.state == SPIN_DOWN ? 0 : 1);
        }
        EXPECT_LT(u, 1200);
        EXPECT_EQ(e.state, PICK_SPOT);
        EXPECT_EQ(e.angle, c.stop);
        EXPECT_EQ(e.rotation, c.stop);
    }
}

struct FinalCase {
    int rank;
    double gun_speed, spiral_speed;
    int spiral_period;
};

TEST_F(Wheel, FinalStageJumpsAndCyclesGunsSpiralAndHeavyShotsAtRank0And256) {
    const FinalCase cases[] = {
        {0,   Single(6.1f),              Single(6.8f),              5},
        {256, Single(6.1f) + 256 / 70.0, Single(6.8f) + 256 / 70.0, 3},
    };
    const double gun[11][3] = {
        {55, 16, 255}, {18, 58, 181}, {11, 116, 179}, {20, 150, 138}, {34, 170, 144}, {49, 185, 138},
        {73, 197, 110}, {98, 202, 90}, {122, 200, 78}, {166, 197, 45}, {180, 188, 44},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        SeedRand(3);
        const int first_x = GetRand(200), first_y = GetRand(280);
        SeedRand(3);
        const int b = Assemble();
        const Enemy& e = Enemies[b];
        LoseAllArms();
        ASSERT_TRUE(RunUntil(b, PICK_SPOT));

        std::vector<int> states;
        std::vector<int> durations;
        std::vector<int> gun_frames, spiral_frames, heavy_frames;
        int run = 0, jumps = 0;
        for (int guard = 0; states.size() < 13; guard++) {
            ASSERT_LT(guard, 2000);
            const double cx = e.cx, cy = e.cy;
            const Tick t = Turn(b);
            const Step& s = t.s;
            run++;
            if (t.state != s.state) {
                states.push_back(s.state);
                durations.push_back(run);
                run = 0;
            }
            switch (s.state) {
            case PICK_SPOT: {
                // Escorts from the centre, then a jump to a random spot.
                ASSERT_EQ(Spawned(s, ESCORT_TYPE), 4);
                const double headings[4] = {90, 270, 45, 315};
                for (int k = 0; k < 4; k++) {
                    EXPECT_EQ(s.spawned[k].x0, cx);
                    EXPECT_EQ(s.spawned[k].y0, cy);
                    EXPECT_EQ(s.spawned[k].angle, headings[k] * DEG);
                }
                EXPECT_GE(e.tx, 400);
                EXPECT_LE(e.tx, 600);
                EXPECT_GE(e.ty, 100);
                EXPECT_LE(e.ty, 380);
                if (jumps++ == 0) {
                    EXPECT_EQ(e.tx, 400 + first_x);
                    EXPECT_EQ(e.ty, 100 + first_y);
                }
                EXPECT_EQ(e.x0, cx);
                EXPECT_EQ(e.y0, cy);
                break;
            }
            case JUMP:
                if (t.state != JUMP) {
                    EXPECT_EQ(e.cx, e.tx);
                    EXPECT_EQ(e.cy, e.ty);
                }
                EXPECT_TRUE(s.shots.empty());
                break;
            case GUNS:
                if (s.shots.empty()) break;
                gun_frames.push_back(s.frame);
                ASSERT_EQ(s.shots.size(), 11u);
                for (int k = 0; k < 11; k++) {
                    EXPECT_EQ(s.shots[k].type, 3);
                    EXPECT_EQ(s.shots[k].cx, e.x + gun[k][0]);
                    EXPECT_EQ(s.shots[k].cy, e.y + gun[k][1]);
                    EXPECT_EQ(s.shots[k].angle, gun[k][2] * DEG);
                    EXPECT_EQ(s.shots[k].speed, c.gun_speed);
                }
                break;
            case SPIRAL: {
                const double a = Wrapped(t.angle0 + Single(0.1f));
                const bool ends = s.frame > 100 && a > 180 * DEG;
                EXPECT_EQ(t.state, ends ? AFTER_SPIRAL : SPIRAL);
                EXPECT_EQ(t.angle, ends ? 180 * DEG : a);
                if (s.shots.empty()) break;
                spiral_frames.push_back(s.frame);
                ASSERT_EQ(s.shots.size(), 5u);
                const double offsets[5] = {0, 10, 20, 350, 340};
                for (int k = 0; k < 5; k++) {
                    EXPECT_EQ(s.shots[k].cx, cx);
                    EXPECT_EQ(s.shots[k].angle, a + offsets[k] * DEG);
                    EXPECT_EQ(s.shots[k].speed, c.spiral_speed);
                }
                break;
            }
            case HEAVY_SHOTS:
                if (s.shots.empty()) break;
                heavy_frames.push_back(s.frame);
                ASSERT_EQ(s.shots.size(), 1u);
                EXPECT_EQ(s.shots[0].type, 17);
                EXPECT_EQ(s.shots[0].cx, e.x + 72);
                EXPECT_EQ(s.shots[0].cy, e.y + 110);
                EXPECT_EQ(s.shots[0].angle, 180 * DEG);
                EXPECT_EQ(s.shots[0].speed, Single(2.2f));
                break;
            default:
                EXPECT_TRUE(s.shots.empty());
            }
        }
        // Guns, spiral, heavy shots, guns, ..., a jump before each.
        EXPECT_EQ(states, (std::vector<int>{PICK_SPOT, JUMP, GUNS, PICK_SPOT, JUMP, SPIRAL, AFTER_SPIRAL,
                                            PICK_SPOT, JUMP, HEAVY_SHOTS, PICK_SPOT, JUMP, GUNS}));
        const std::vector<int> fixed = {1, 55, 61, 1, 55, durations[5], 2, 1, 55, 26, 1, 55, 61};
        EXPECT_EQ(durations, fixed);
        EXPECT_GE(durations[5], 101);
        const std::vector<int> volleys = Multiples(4, 60);
        std::vector<int> twice = volleys;
        twice.insert(twice.end(), volleys.begin(), volleys.end());
        EXPECT_EQ(gun_frames, twice);
        EXPECT_EQ(spiral_frames, Multiples(c.spiral_period, durations[5]));
        EXPECT_EQ(heavy_frames, (std::vector<int>{1, 11, 21}));
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
    }
}

// A turn ends at once when the arm's slot is gone, whether the arm was never
// spawned (−1) or another enemy took its slot; the stranger is left alone and
// the wheel never stops for that arm again.
TEST_F(Wheel, ALostArmSlotEndsItsTurnAndIsSkippedWhateverBecomesOfIt) {
    for (const bool reused : {true, false}) {
        SCOPED_TRACE(reused);
        ClearEnemies();
        const int b = Assemble();
        ASSERT_TRUE(RunUntil(b, ARM_ATTACKS));
        ASSERT_EQ(Enemies[b].work[0], 1);
        for (int u = 0; u < 100; u++) Turn(b);
        int stranger = -1;
        if (reused) {
            Enemies[2].active = 0;
            stranger = SpawnEnemy(123, -1, 0, 100, 100, 0, 0);
            ASSERT_EQ(stranger, 2);
            Enemies[stranger].parent = b;  // even one claiming the boss
            Enemies[stranger].state = 1;
            Enemies[stranger].speed = 0;
            Enemies[stranger].keep = 1;
        } else {
            Enemies[2].active = 0;
            BossParts[1].slot = -1;
        }
        const Tick t = Turn(b);
        EXPECT_EQ(t.state, NEXT_ARM);
        if (reused) {
            EXPECT_EQ(Enemies[stranger].state, 1);
            EXPECT_EQ(Enemies[stranger].y, 100);
            EXPECT_EQ(Enemies[stranger].contact, 0);
        }
        std::vector<int> order;
        for (int guard = 0; order.size() < 4; guard++) {
            ASSERT_LT(guard, 20000);
            const Tick u = Turn(b);
            if (u.s.state == CHOOSE_ARM && u.state == SPIN_UP) order.push_back(Enemies[b].work[0]);
            if (reused) {
                EXPECT_EQ(Enemies[stranger].y, 100);
            }
        }
        EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 2}));
    }
}

TEST_F(Wheel, StraysSpawnedAloneLeaveAnotherBossesFightAlone) {
    AssembleBoss(1);  // the battleship's hull pieces in slots 0..3
    const int core = SpawnEnemy(116, -1, 0, 800, 135, 0, -1);
    int arms[4];
    for (int k = 0; k < 4; k++) arms[k] = SpawnEnemy(117 + k, -1, 0, 300, 100, 0, -1);
    for (int u = 0; u < 600; u++) {
        const Step s = Update(core);
        for (const EnemyShot& shot : s.shots) EXPECT_NE(shot.type, 37);
        EXPECT_EQ(Spawned(s, 121), 0);
    }
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(Enemies[k].x, 999);
        EXPECT_EQ(Enemies[k].y, 999);
        EXPECT_EQ(Enemies[k].state, 0);
        EXPECT_EQ(Enemies[arms[k]].state, 0);
        EXPECT_EQ(Enemies[arms[k]].x, 300);
    }
    // A core without arms spins down at once and fights on its own.
    EXPECT_GE(Enemies[core].state, PICK_SPOT);
    EXPECT_EQ(Enemies[core].contact, CONTACT_NORMAL);
}

TEST_F(Wheel, DeathSweepsArmsRocksAndEscortsAndEndsIn140Frames) {
    const int b = Assemble();
    for (int u = 0; u < 20000 && !(Enemies[b].work[0] == 2 && Enemies[b].state == ARM_ATTACKS); u++) Turn(b);
    for (int u = 0; u < 200; u++) Turn(b);
    ASSERT_GT(CountEnemies(121), 0);
    QuadBurst(300, 200);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the wheel and
// the stage clears. The fight is far longer than any other: 240000 hit
// points in four arms, each open only at its stop, and the core, against the
// unpowered main gun; the rock arm hides behind its hard rocks.
TEST(WheelFight, AutopilotDestroysItAloneWithin90000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(22, 90000, 1, &detail)) << detail;
}

}  // namespace
