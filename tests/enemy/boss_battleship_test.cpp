// Boss 1, the bouncing battleship: its cycle of phases, each attack at rank
// 0 and 256, its drift, hull pieces that change nothing, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { PAUSE0, FAN, PAUSE2, SWARM, PAUSE4, MINES, PAUSE6 };

class Battleship : public BossWorld {
protected:
    // The boss as the boss entry assembles it: parts in slots 0..3, body 4.
    static int Assemble() {
        AssembleBoss(1);
        EXPECT_EQ(BossSlot, 4);
        return BossSlot;
    }
};

TEST_F(Battleship, CyclesThroughSevenPhasesOf2287Frames) {
    const int b = Assemble();
    // The opening pause lasts 182 updates (the first sees frame 0), then
    // 451, 181, 451, 181, 661 and 181 updates; the cycle restarts.
    const std::vector<int> expected = {182, 633, 814, 1265, 1446, 2107, 2288, 2469};
    EXPECT_EQ(StateChanges(b, 2469), expected);
    EXPECT_EQ(Enemies[b].state, FAN);
}

struct AttackCase {
    int rank;
    double fan_speed;
    std::vector<int> bursts, aimed, mines;
    double aimed_speed;
};

TEST_F(Battleship, AttacksOfOneCycleAtRank0And256) {
    const AttackCase cases[] = {
        {0,   2.2f,     Multiples(60, 450), Multiples(60, 661), Multiples(120, 661), 1},
        {256, 4 + Single(2.2f), Multiples(48, 450), Multiples(39, 661), Multiples(99, 661),  9},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const std::vector<Step> steps = Run(b, 2287);

        // Ten fans of five large shots from the bow, the first straight left.
        EXPECT_EQ(FiringFrames(steps, FAN, 1), Multiples(45, 450));
        const double fan[5] = {180, 160, 140, 200, 220};
        for (const Step& s : steps) {
            if (s.state != FAN || s.shots.empty()) continue;
            ASSERT_EQ(s.shots.size(), 5u);
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(s.shots[k].angle, fan[k] * (PI / 180));
                EXPECT_EQ(s.shots[k].speed, c.fan_speed);
                EXPECT_EQ(s.shots[k].cx, s.x + 14);
                EXPECT_EQ(s.shots[k].cy, s.y + 57);
            }
        }

        // 150 divers into a cone of 150..210 degrees, and escort bursts.
        EXPECT_EQ(ReleaseFrames(steps, SWARM, 14), Multiples(3, 450));
        EXPECT_EQ(ReleaseFrames(steps, SWARM, 8), c.bursts);
        for (const Step& s : steps) {
            for (const Enemy& e : s.spawned) {
                if (e.type != 14) continue;
                EXPECT_GE(e.angle, 150 * (PI / 180) - 1e-12);
                EXPECT_LE(e.angle, 210 * (PI / 180) + 1e-12);
            }
        }

        // Aimed shots and mines in the last attack phase.
        EXPECT_EQ(FiringFrames(steps, MINES, 0), c.aimed);
        EXPECT_EQ(ReleaseFrames(steps, MINES, 15), c.mines);
        for (const Step& s : steps) {
            if (s.state != MINES) continue;
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != 0) continue;  // the mines leave flashes behind
                EXPECT_EQ(shot.speed, c.aimed_speed);
                EXPECT_EQ(shot.cx, s.x + 14);
            }
        }
        // The boss fires nothing in the pauses.
        for (const Step& s : steps) {
            if (s.state % 2 != 0) continue;
            EXPECT_EQ(Fired(s, 0) + Fired(s, 1), 0);
            EXPECT_EQ(Spawned(s, 8) + Spawned(s, 14) + Spawned(s, 15), 0);
        }
    }
}

TEST_F(Battleship, EachFanAndMineRequestsItsSound) {
    const int b = Assemble();
    int fans = 0, mines = 0;
    for (int u = 0; u < 2287; u++) {
        SoundRequests[15] = SoundRequests[43] = 0;
        const Step s = Update(b);
        if (s.state == FAN && !s.shots.empty()) fans += SoundRequests[15];
        if (Spawned(s, 15) > 0) mines += SoundRequests[43];
        if (Fired(s, 1) == 0 && Spawned(s, 15) == 0) {
            EXPECT_EQ(SoundRequests[15], 0);
            EXPECT_EQ(SoundRequests[43], 0);
        }
    }
    EXPECT_EQ(fans, 10);
    EXPECT_EQ(mines, 5);
}

TEST_F(Battleship, DriftsDiagonallyAndBouncesInsideItsBox) {
    // Spawned alone, as an events file could: it needs none of its parts.
    const int b = SpawnEnemy(2, -1, 0, 640, 180, 235 * (PI / 180), -1);
    UpdateEnemies();
    const double step = Single(1.3f);
    EXPECT_DOUBLE_EQ(Enemies[b].x, 640 + std::cos(235 * (PI / 180)) * step);
    EXPECT_DOUBLE_EQ(Enemies[b].y, 180 + std::sin(235 * (PI / 180)) * step);

    double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
    bool inside = false;
    for (int u = 0; u < 4000; u++) {
        UpdateEnemies();
        ClearEnemyShots();
        const Enemy& e = Enemies[b];
        if (e.x <= 383) inside = true;
        if (!inside) continue;
        min_x = std::min(min_x, e.x);
        max_x = std::max(max_x, e.x);
        min_y = std::min(min_y, e.y);
        max_y = std::max(max_y, e.y);
    }
    // Within one step of x 160..383 and y 0..382, reaching every side.
    EXPECT_GT(min_x, 160 - step);
    EXPECT_LT(min_x, 160 + step);
    EXPECT_LT(max_x, 383 + step);
    EXPECT_GT(max_x, 383 - step);
    EXPECT_GT(min_y, -step);
    EXPECT_LT(min_y, step);
    EXPECT_LT(max_y, 382 + step);
    EXPECT_GT(max_y, 382 - step);
    EXPECT_EQ(Enemies[b].speed, step);
}

TEST_F(Battleship, LosingTheHullPiecesChangesNothing) {
    struct Trace {
        int state, frame;
        double x, y;
        bool operator==(const Trace&) const = default;
    };
    std::vector<Trace> traces[2];
    for (int run = 0; run < 2; run++) {
        ClearEnemies();
        ClearEnemyShots();
        SeedRand(7);
        const int b = Assemble();
        for (int u = 0; u < 2400; u++) {
            if (run == 1 && u == 300) {
                for (int k = 0; k < 4; k++) Enemies[BossParts[k].slot].hp = 0;
            }
            UpdateEnemies();
            UpdateBossEntry();
            ClearEnemyShots();
            const Enemy& e = Enemies[b];
            traces[run].push_back({e.state, e.frame, e.x, e.y});
        }
        if (run == 1) {
            for (int k = 0; k < 4; k++) EXPECT_FALSE(PartAlive(PartSlot(k)));
        }
    }
    EXPECT_TRUE(traces[0] == traces[1]);
}

TEST_F(Battleship, DeathSweepsItsPartsAndReleasesAndEndsIn140Frames) {
    const int b = Assemble();
    for (int u = 0; u < 900; u++) {  // into the swarm: divers and escorts out
        UpdateEnemies();
        UpdateBossEntry();
        ClearEnemyShots();
    }
    ASSERT_EQ(Enemies[b].state, SWARM);
    ASSERT_GT(CountEnemies(14), 0);
    ASSERT_GT(CountEnemies(8), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the battleship
// and the stage clears.
TEST(BattleshipFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(1, 12000, 1, &detail)) << detail;
}

}  // namespace
