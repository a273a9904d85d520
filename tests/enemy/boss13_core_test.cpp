// Bosses 13 and 14, the drifting gun core: the cycle of waits and attacks at
// rank 0 and 256, every attack's shots from the one muzzle, boss 14's
// alternation and turning cross, the bounce, armour pieces that change
// nothing, and the death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { WAIT, AIMED, HEAVY, RETURN };

constexpr double DEG = PI / 180;

class GunCore : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the armour is pinned every frame
        ParkShip(120, 330);
    }

    // Body in slot 0, its four armour pieces after it.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, 0);
        return BossSlot;
    }

    static std::vector<Step> Play(int b, int updates) {
        std::vector<Step> steps;
        for (int u = 0; u < updates; u++) {
            steps.push_back(Update(b));
            UpdateBossEntry();
        }
        return steps;
    }

    // The heading from the muzzle of the frame's top-left to the ship.
    static double Aim(const Step& s) { return std::atan2(330 - (s.y + 46), 120 - (s.x + 7)); }

    static void ExpectFromMuzzle(const Step& s, const EnemyShot& shot) {
        EXPECT_EQ(shot.cx, s.x + 7);
        EXPECT_EQ(shot.cy, s.y + 46);
    }
};

struct CycleCase {
    int boss, rank;
    std::vector<int> changes;  // 1-based updates after which the state changed
};

TEST_F(GunCore, CyclesThroughWaitsAndAttacksAtRank0And256) {
    const CycleCase cases[] = {
        // Wait 240 (the first call sees frame 0), fans 181, wait, heavy shots
        // 221, wait, rings 181, wait, fans again.
        {13, 0,   {241, 422, 452, 673, 703, 884, 914, 1095}},
        {13, 256, {241, 422, 427, 648, 653, 834, 839, 1020}},
        // Wait 240, singles and pairs 181, wait, one heavy shot at the first
        // multiple of its period, wait 10, crosses 241, wait 60 − R div 10.
        {14, 0,   {241, 422, 452, 496, 506, 747, 807, 988}},
        {14, 256, {241, 422, 427, 463, 473, 714, 749, 930}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(c.boss);
        const int last = c.changes.back();
        EXPECT_EQ(StateChanges(b, last), c.changes);
        EXPECT_EQ(Enemies[b].state, WAIT);
        EXPECT_EQ(Enemies[b].work[1], HEAVY);
    }
}

struct RankCase {
    int rank;
    int fan_period, heavy_period, return_period, aimed14_period;
    double aimed_speed;
    int cycle13, cycle14;  // updates of one whole cycle after the first wait
};

const RankCase RANKS[] = {
    {0,   26, 44, 20, 20, double{5.2f},     673, 566},
    {256, 18, 36, 12, 12, 5 + double{5.2f}, 598, 508},
};

// The firing frames of one attack, repeated for each cycle.
std::vector<int> Repeated(const std::vector<int>& v, int cycles) {
    std::vector<int> all;
    for (int k = 0; k < cycles; k++) all.insert(all.end(), v.begin(), v.end());
    return all;
}

TEST_F(GunCore, Boss13FiresFansHeavyShotsAndRingsFromItsMuzzle) {
    for (const RankCase& c : RANKS) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(13);
        const std::vector<Step> steps = Play(b, 240 + c.cycle13);

        EXPECT_EQ(FiringFrames(steps, AIMED, 20), Multiples(c.fan_period, 181));
        EXPECT_EQ(FiringFrames(steps, HEAVY, 21), Multiples(c.heavy_period, 221));
        EXPECT_EQ(FiringFrames(steps, RETURN, 22), Multiples(c.return_period, 181));
        const double fan[5] = {0, 20, 40, -20, -40};
        for (const Step& s : steps) {
            if (s.state == WAIT) {
                EXPECT_TRUE(s.shots.empty());
            }
            if (s.shots.empty()) continue;
            for (const EnemyShot& shot : s.shots) ExpectFromMuzzle(s, shot);
            if (s.state == AIMED) {
                ASSERT_EQ(s.shots.size(), 5u);
                for (int k = 0; k < 5; k++) {
                    EXPECT_EQ(s.shots[k].type, 20);
                    EXPECT_EQ(s.shots[k].angle, Aim(s) + fan[k] * DEG);
                    EXPECT_EQ(s.shots[k].speed, c.aimed_speed);
                }
            }
            if (s.state == HEAVY) {
                ASSERT_EQ(s.shots.size(), 1u);
                EXPECT_EQ(s.shots[0].type, 21);
                EXPECT_EQ(s.shots[0].angle, 180 * DEG);
                EXPECT_EQ(s.shots[0].speed, double{4.8f});
            }
            if (s.state == RETURN) {
                ASSERT_EQ(s.shots.size(), 12u);
                for (int k = 0; k < 12; k++) {
                    EXPECT_EQ(s.shots[k].type, 22);
                    EXPECT_DOUBLE_EQ(s.shots[k].angle, k * 30 * DEG);
                    EXPECT_EQ(s.shots[k].speed, double{-5.8f});
                }
            }
        }
    }
}

TEST_F(GunCore, Boss14AlternatesSinglesAndPairsAndTurnsItsCross) {
    for (const RankCase& c : RANKS) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(14);
        // Two whole cycles: the counter is cleared at every wait, so each
        // attack starts over with a single shot or an unturned cross (the
        // volleys do not come out even at either rank).
        const std::vector<Step> steps = Play(b, 240 + 2 * c.cycle14);

        EXPECT_EQ(FiringFrames(steps, AIMED, 20), Repeated(Multiples(c.aimed14_period, 181), 2));
        EXPECT_EQ(FiringFrames(steps, HEAVY, 21), Repeated({c.heavy_period}, 2));
        EXPECT_EQ(FiringFrames(steps, RETURN, 22), Repeated(Multiples(c.return_period, 241), 2));
        int previous_state = WAIT, volley = 0, heavies = 0;
        for (const Step& s : steps) {
            if (s.state != previous_state) volley = 0;
            previous_state = s.state;
            if (s.state == WAIT) {
                EXPECT_TRUE(s.shots.empty());
            }
            if (s.shots.empty()) continue;
            for (const EnemyShot& shot : s.shots) ExpectFromMuzzle(s, shot);
            if (s.state == AIMED) {
                const std::vector<double> offsets = volley % 2 == 0 ? std::vector<double>{0}
                                                                    : std::vector<double>{20, -20};
                ASSERT_EQ(s.shots.size(), offsets.size()) << s.frame;
                for (size_t k = 0; k < offsets.size(); k++) {
                    EXPECT_EQ(s.shots[k].type, 20);
                    EXPECT_EQ(s.shots[k].angle, Aim(s) + offsets[k] * DEG);
                    EXPECT_EQ(s.shots[k].speed, c.aimed_speed);
                }
            }
            if (s.state == HEAVY) {
                heavies++;
                ASSERT_EQ(s.shots.size(), 1u);
                EXPECT_EQ(s.shots[0].angle, 180 * DEG);
                EXPECT_EQ(s.shots[0].speed, double{4.8f});
            }
            if (s.state == RETURN) {
                ASSERT_EQ(s.shots.size(), 4u);
                const double turn = volley % 3 * 30;
                for (int k = 0; k < 4; k++) {
                    EXPECT_EQ(s.shots[k].type, 22);
                    EXPECT_EQ(s.shots[k].angle, (turn + 90 * k) * DEG);
                    EXPECT_EQ(s.shots[k].speed, double{-5.8f});
                }
            }
            volley++;
        }
        EXPECT_EQ(heavies, 2);
    }
}

struct BounceCase {
    double x, y, degrees;
    double want_degrees;  // heading after the frame's bounces
};

TEST_F(GunCore, DriftsAndBouncesOnTouchingItsBounds) {
    // Spawned alone, as an events file could: it needs none of its armour.
    const int b = SpawnEnemy(75, -1, 0, 650, 200, 260 * DEG, -1);
    Enemy& e = Enemies[b];
    UpdateEnemies();
    const double step = double{1.5f};
    EXPECT_EQ(e.x, 650 + std::cos(260 * DEG) * step);
    EXPECT_EQ(e.y, 200 + std::sin(260 * DEG) * step);

    // Right bound 640 − 106, bottom 480 − 79; touching a bound is enough.
    const BounceCase cases[] = {
        {400, 200, 190, -10},        // at the left line, moving left
        {400.001, 200, 190, 190},    // not yet
        {400, 200, 10, 10},          // at the line but moving right
        {534, 200, 10, 170},         // at the right edge, moving right
        {500, 0, 260, 100},          // at the top
        {500, 401, 80, 280},         // at the bottom
        {534, 401, 80, 260},         // in a corner: both at once
    };
    for (const BounceCase& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.y);
        e.state = HEAVY;  // an attack that fires nothing at frame 1
        e.frame = 1;
        e.x = c.x;
        e.y = c.y;
        e.angle = c.degrees * DEG;
        UpdateEnemies();
        ClearEnemyShots();
        EXPECT_NEAR(std::remainder(e.angle - c.want_degrees * DEG, 2 * PI), 0, 1e-12);
        EXPECT_EQ(e.x, c.x + std::cos(e.angle) * step);
        EXPECT_EQ(e.y, c.y + std::sin(e.angle) * step);
    }

    e.x = 650;
    e.y = 200;
    e.angle = 260 * DEG;
    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    bool inside = false;
    for (int u = 0; u < 5000; u++) {
        UpdateEnemies();
        ClearEnemyShots();
        if (e.x <= 534) inside = true;
        if (!inside) continue;  // still on its way in from the spawn point
        min_x = std::min(min_x, e.x);
        max_x = std::max(max_x, e.x);
        min_y = std::min(min_y, e.y);
        max_y = std::max(max_y, e.y);
    }
    // Within a step of x 400..534 and y 0..401, reaching every side.
    EXPECT_GT(min_x, 400 - step);
    EXPECT_LT(min_x, 400 + step);
    EXPECT_LT(max_x, 534 + step);
    EXPECT_GT(max_x, 534 - step);
    EXPECT_GT(min_y, -step);
    EXPECT_LT(min_y, step);
    EXPECT_LT(max_y, 401 + step);
    EXPECT_GT(max_y, 401 - step);
    EXPECT_EQ(e.speed, step);
}

TEST_F(GunCore, LosingTheArmourChangesNothing) {
    for (int boss : {13, 14}) {
        SCOPED_TRACE(boss);
        struct Trace {
            int state, frame;
            double x, y;
            bool operator==(const Trace&) const = default;
        };
        std::vector<Trace> traces[2];
        for (int run = 0; run < 2; run++) {
            ClearEnemies();
            ClearEnemyShots();
            const int b = Assemble(boss);
            // The armour sits at its offsets from the core.
            Play(b, 1);
            EXPECT_EQ(Enemies[PartSlot(0)].x, Enemies[b].x + 45);
            EXPECT_EQ(Enemies[PartSlot(3)].y, Enemies[b].y - 59);
            for (int u = 0; u < 1200; u++) {
                if (run == 1 && u == 300) {
                    for (int k = 0; k < 4; k++) Enemies[PartSlot(k)].hp = 0;
                }
                Play(b, 1);
                const Enemy& e = Enemies[b];
                traces[run].push_back({e.state, e.frame, e.x, e.y});
            }
            if (run == 1) {
                for (int k = 0; k < 4; k++) EXPECT_TRUE(PartGone(k));
            }
        }
        EXPECT_TRUE(traces[0] == traces[1]);
    }
}

TEST_F(GunCore, DeathSweepsItsArmourAndShotsAndEndsIn140Frames) {
    for (int boss : {13, 14}) {
        SCOPED_TRACE(boss);
        ClearEnemies();
        ClearEffects();
        const int b = Assemble(boss);
        Play(b, 300);
        ASSERT_EQ(Enemies[b].state, AIMED);
        ASSERT_EQ(CountEnemies(), 5);
        ExpectDeathSequence(b);
    }
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys either core and
// the stage clears.
TEST(GunCoreFight, AutopilotDestroysBoss13AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(13, 12000, 1, &detail)) << detail;
}

TEST(GunCoreFight, AutopilotDestroysBoss14AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(14, 12000, 1, &detail)) << detail;
}

}  // namespace
