// Boss 2, the sweeping carrier: its cycle of moves and where each ends, the
// fighters, escorts and curtain of one cycle at rank 0 and 256 with the
// random numbers drawn in their order, hull pieces that open with the boss
// and change nothing when lost, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { SWOOP, TO_PATROL, LAUNCH, TO_DASH, DASH, BACK_TO_PATROL, CURTAIN, LEAVE };

constexpr double DEG = PI / 180;

class Carrier : public BossWorld {
protected:
    // The carrier as the boss entry assembles it: parts in slots 0..2, body 3,
    // pinned by the entry from then on.
    static int Assemble() {
        BossEntryActive = 1;
        AssembleBoss(2);
        EXPECT_EQ(BossSlot, 3);
        return BossSlot;
    }
    // One frame of the fight with the hull pieces pinned, as in play.
    static Step Frame(int b) {
        Step s = Update(b);
        UpdateBossEntry();
        return s;
    }
    static double CentreX(const Step& s) { return s.x + 331 / 2.0; }
    static double CentreY(const Step& s) { return s.y + 195 / 2.0; }
};

TEST_F(Carrier, CycleOfEightPhasesEachEndingWhereItShould) {
    const int b = Assemble();
    std::vector<int> order;
    std::vector<int> lengths;  // updates spent in each phase
    int length = 0;
    double dash_speed = 0;
    double min_cy = 1e9, max_cy = -1e9;
    for (int u = 0; u < 6000 && order.size() < 10; u++) {
        SoundRequests[14] = 0;
        const Step s = Frame(b);
        const Enemy& e = Enemies[b];
        length++;
        // Sound 14 once per swoop, on its frame 1.
        EXPECT_EQ(SoundRequests[14], s.state == SWOOP && s.frame == 1) << u;
        if (s.state == DASH && e.state == DASH) {  // accelerating by 0.04 per frame
            EXPECT_EQ(e.speed, dash_speed + Single(0.04f));
            dash_speed = e.speed;
        }
        if (s.state == LAUNCH || s.state == CURTAIN) {  // up and down one line
            EXPECT_EQ(e.x, s.x);
            min_cy = std::min(min_cy, e.cy);
            max_cy = std::max(max_cy, e.cy);
        }
        if (e.state == s.state) continue;
        SCOPED_TRACE(s.state);
        order.push_back(s.state);
        lengths.push_back(length);
        length = 0;
        switch (s.state) {
        case SWOOP:  // eased exactly onto (240, 80)
            EXPECT_EQ(e.x, 240);
            EXPECT_EQ(e.y, 80);
            EXPECT_EQ(e.speed, Single(1.2f));
            break;
        case TO_PATROL:
        case BACK_TO_PATROL:  // arrived by the centre, turned downward
            EXPECT_LE(Distance(CentreX(s), CentreY(s), 640, 240), Single(1.2f));
            EXPECT_EQ(e.angle, 90 * DEG);
            break;
        case LAUNCH:
            EXPECT_EQ(e.tx, 340);
            EXPECT_EQ(e.ty, 240);
            EXPECT_EQ(e.speed, Single(1.2f));
            break;
        case TO_DASH:  // stops dead before the dash
            EXPECT_LE(Distance(CentreX(s), CentreY(s), 340, 240), Single(1.2f));
            EXPECT_EQ(e.speed, 0);
            EXPECT_EQ(e.angle, 0);
            dash_speed = 0;
            break;
        case DASH:  // past x 700, kept though off screen
            EXPECT_GT(e.x, 700);
            EXPECT_LE(s.x, 700);
            EXPECT_EQ(e.active, 1);
            EXPECT_EQ(e.speed, Single(1.2f));
            EXPECT_EQ(e.tx, 640);
            EXPECT_EQ(e.ty, 240);
            break;
        case CURTAIN:
            EXPECT_EQ(e.tx, 660);
            EXPECT_EQ(e.ty, 380);
            EXPECT_EQ(e.speed, Single(2.2f));
            break;
        case LEAVE:  // arrived by the top-left corner
            EXPECT_LE(Distance(e.x, e.y, 660, 380), Single(2.2f));
            break;
        }
    }
    const std::vector<int> expected_order = {SWOOP, TO_PATROL, LAUNCH, TO_DASH, DASH, BACK_TO_PATROL,
                                             CURTAIN, LEAVE, SWOOP, TO_PATROL};
    EXPECT_EQ(order, expected_order);
    ASSERT_EQ(lengths.size(), 10u);
    // The first swoop sees frame 0..60, a later one 1..60.
    EXPECT_EQ(lengths[0], 61);
    EXPECT_EQ(lengths[8], 60);
    EXPECT_EQ(lengths[2], 440);
    EXPECT_EQ(lengths[6], 400);
    // Turning back within one step outside 150..330.
    EXPECT_LT(min_cy, 150);
    EXPECT_GT(min_cy, 150 - Single(1.2f));
    EXPECT_GT(max_cy, 330);
    EXPECT_LT(max_cy, 330 + Single(1.2f));
    // The swoop restarts from the spawn point at the right edge.
    EXPECT_EQ(Enemies[b].x0, 640);
    EXPECT_EQ(Enemies[b].y0, 180);
}

TEST_F(Carrier, OpensItsHullAfterTheFirstSwoopOnly) {
    const int b = Assemble();
    for (int u = 0; u < 61; u++) {
        EXPECT_EQ(Enemies[b].contact, CONTACT_INTANGIBLE);
        for (int k = 0; k < 3; k++) EXPECT_EQ(Enemies[PartSlot(k)].contact, CONTACT_INTANGIBLE);
        Frame(b);
    }
    for (int u = 0; u < 3000; u++) {
        ASSERT_EQ(Enemies[b].contact, CONTACT_NORMAL) << u;
        for (int k = 0; k < 3; k++) ASSERT_EQ(Enemies[PartSlot(k)].contact, CONTACT_NORMAL);
        Frame(b);
    }
    // Pinned at their offsets from the carrier's top-left.
    const double offsets[3][2] = {{152, -12}, {120, 177}, {315, 53}};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(Enemies[PartSlot(k)].x, Enemies[b].x + offsets[k][0]);
        EXPECT_EQ(Enemies[PartSlot(k)].y, Enemies[b].y + offsets[k][1]);
    }
}

struct AttackCase {
    int rank;
    double curtain_speed;
};

// The random numbers a cycle draws, in order: per launched fighter its
// height then its heading; per dashing fighter its height; per curtain shot
// its height then its heading.
TEST_F(Carrier, AttacksOfOneCycleAtRank0And256) {
    const AttackCase cases[] = {{0, 1.9f}, {255, 1.9f}, {256, 1 + Single(1.9f)}};
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        ClearEnemyShots();
        GameProgress.rank = c.rank;
        SeedRand(5);
        const int b = Assemble();
        std::vector<Step> steps;
        while (steps.size() < 8000 && !(steps.size() > 100 && Enemies[b].state == SWOOP))
            steps.push_back(Frame(b));
        ASSERT_EQ(Enemies[b].state, SWOOP);
        const int after_fight = GetRand(1000000);

        // Replays the draws: a fighter the dash spawns past the right edge
        // vanishes at once, but its height was drawn all the same.
        SeedRand(5);
        int fighters = 0, dashers = 0, shots = 0;
        for (const Step& s : steps) {
            const Enemy* f = nullptr;
            for (const Enemy& e : s.spawned)
                if (e.type == 9) f = &e;
            if (f) {
                EXPECT_EQ(f->speed, Single(2.6f));
                EXPECT_EQ(f->rotation, f->angle);
            }
            if (s.state == LAUNCH && s.frame % 4 == 0) {
                const int height = GetRand(140);
                const int heading = 165 + GetRand(30);
                ASSERT_TRUE(f);
                EXPECT_EQ(f->angle, heading * DEG);
                EXPECT_EQ(f->x0, s.x + 130);
                EXPECT_EQ(f->y0, s.y + 27 + height);
                fighters++;
            } else if (s.state == DASH && s.frame % 2 == 0) {
                const int height = GetRand(78);
                if (!f) {  // spawned past the right edge, gone at once
                    EXPECT_GT(s.x + 33 - Single(2.6f), 640 + 67);
                    continue;
                }
                EXPECT_EQ(f->angle, 180 * DEG);
                EXPECT_EQ(f->x0, s.x + 33);
                EXPECT_EQ(f->y0, s.y + 88 + height);
                dashers++;
            } else if (s.state == CURTAIN && s.frame % 6 == 0) {
                const int height = GetRand(140);
                const int heading = 160 + GetRand(40);
                ASSERT_EQ(s.shots.size(), 1u);
                const EnemyShot& shot = s.shots[0];
                EXPECT_EQ(shot.type, 0);
                EXPECT_EQ(shot.angle, heading * DEG);
                EXPECT_EQ(shot.speed, c.curtain_speed);
                EXPECT_EQ(shot.cx, s.x + 130);
                EXPECT_EQ(shot.cy, s.y + 27 + height);
                shots++;
            } else {
                EXPECT_FALSE(f);
                EXPECT_TRUE(s.shots.empty());
            }
        }
        // The carrier's draws were all the draws.
        EXPECT_EQ(GetRand(1000000), after_fight);
        EXPECT_EQ(fighters, 440 / 4);
        EXPECT_EQ(shots, 400 / 6);
        EXPECT_GT(dashers, 30);

        // Escorts at frames 10 and 60 of the moves between positions, from
        // the centre, and at no other time.
        for (int state : {TO_PATROL, TO_DASH, LEAVE})
            EXPECT_EQ(ReleaseFrames(steps, state, 8), std::vector<int>({10, 60})) << state;
        int escorts = 0;
        for (const Step& s : steps) {
            for (const Enemy& escort : s.spawned) {
                if (escort.type != 8) continue;
                EXPECT_EQ(escort.x0, CentreX(s));
                EXPECT_EQ(escort.y0, CentreY(s));
                escorts++;
            }
        }
        EXPECT_EQ(escorts, 24);
    }
}

TEST_F(Carrier, AnEarlyArrivalSkipsTheSecondEscortBurst) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    for (int state : {TO_PATROL, TO_DASH}) {
        SCOPED_TRACE(state);
        // Some 40 steps of 1.2 to the left of the target.
        const double tx = state == TO_PATROL ? 640 : 340;
        e.state = state;
        e.frame = 0;
        e.speed = 1.2f;
        e.tx = tx;
        e.ty = 240;
        e.x = tx - 48 - 331 / 2.0;
        e.y = 240 - 195 / 2.0;
        e.cx = tx - 48;
        e.cy = 240;
        std::vector<Step> steps;
        while (Enemies[b].state == state && steps.size() < 200) steps.push_back(Frame(b));
        EXPECT_LT(steps.size(), 60u);
        EXPECT_EQ(ReleaseFrames(steps, state, 8), std::vector<int>({10}));
    }
}

// Hull pieces destroyed, or a piece's slot taken by another enemy, change
// nothing in the carrier's fight; the stranger keeps its own contact.
TEST_F(Carrier, LosingHullPiecesChangesNothing) {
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
        int stranger = -1;
        for (int u = 0; u < 3000; u++) {
            if (run == 1 && u == 20) {
                Enemies[PartSlot(0)].hp = 0;
                Enemies[PartSlot(1)].active = 0;  // freed, and taken at once
                stranger = SpawnEnemy(12, -1, 0, 100, 100, 0, 0);
                ASSERT_EQ(stranger, 1);
                Enemies[stranger].parent = b;  // even one claiming the carrier
            }
            Frame(b);
            ClearEnemyShots();
            const Enemy& e = Enemies[b];
            traces[run].push_back({e.state, e.frame, e.x, e.y});
        }
        if (run == 1) {
            EXPECT_EQ(Enemies[stranger].contact, CONTACT_INTANGIBLE);
            EXPECT_EQ(Enemies[stranger].x, 100);  // not pinned either
            EXPECT_EQ(Enemies[PartSlot(2)].contact, CONTACT_NORMAL);
        }
    }
    EXPECT_TRUE(traces[0] == traces[1]);
}

// A carrier an events file spawns on its own swoops and fights, but leaves
// the hull pieces of the running fight as they are.
TEST_F(Carrier, OneSpawnedAloneOpensOnlyItself) {
    AssembleBoss(1);
    for (int k = 0; k < 4; k++) Enemies[PartSlot(k)].contact = CONTACT_ARMOURED;
    const int c = SpawnEnemy(10, -1, 0, 640, 180, 235 * DEG, -1);
    ASSERT_GT(c, BossSlot);
    for (int u = 0; u < 61; u++) Frame(c);
    EXPECT_EQ(Enemies[c].state, TO_PATROL);
    EXPECT_EQ(Enemies[c].contact, CONTACT_NORMAL);
    for (int k = 0; k < 4; k++) EXPECT_EQ(Enemies[PartSlot(k)].contact, CONTACT_ARMOURED);
}

TEST_F(Carrier, DeathSweepsItsPartsAndReleasesAndEndsIn140Frames) {
    const int b = Assemble();
    while (!(Enemies[b].state == LAUNCH && Enemies[b].frame > 100)) {
        Frame(b);
        ClearEnemyShots();
    }
    ASSERT_GT(CountEnemies(9), 0);
    ASSERT_GT(CountEnemies(8), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the carrier and
// the stage clears.
TEST(CarrierFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(2, 12000, 1, &detail)) << detail;
}

}  // namespace
