// Bosses 4 and 5, the hopping gun carriage: its patrol and hops, escorts,
// breaking loose once both guns are gone (also when an escort has taken a
// freed gun slot), its final weapons and spring, the four guns with and
// without their twin at rank 0 and 256, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { PATROL, HOP, BREAK_LOOSE, SPRING };

constexpr int ESCORT = 8;
constexpr int UPPER_GUN = 5, LOWER_GUN = 6;

double Deg(double d) { return d * (PI / 180); }

class Carriage : public BossWorld {
protected:
    // The body first, then PART0..PART6 in slots 1..7.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, 0);
        EXPECT_EQ(PartSlot(UPPER_GUN), 6);
        EXPECT_EQ(PartSlot(LOWER_GUN), 7);
        return BossSlot;
    }

    // Removes both guns, as their destruction does, and runs the carriage
    // into its spring: it sees them gone in its first frame.
    static int AssembleLoose(int boss) {
        const int b = Assemble(boss);
        Enemies[PartSlot(UPPER_GUN)].active = 0;
        Enemies[PartSlot(LOWER_GUN)].active = 0;
        Frames(2);
        EXPECT_EQ(Enemies[b].state, SPRING);
        ClearEnemyShots();
        return b;
    }

    // Shots of the step fired from (x, y).
    static std::vector<EnemyShot> From(const Step& s, double x, double y) {
        std::vector<EnemyShot> v;
        for (const EnemyShot& shot : s.shots)
            if (shot.cx == x && shot.cy == y) v.push_back(shot);
        return v;
    }

    // Frames of the spring on which shots of `type` left (x + ox, y + oy) at
    // `degrees` (any heading when `degrees` < 0), x, y after the frame's move.
    static std::vector<int> Volleys(const std::vector<Step>& steps, int type, double ox, double oy,
                                    double degrees, double* speed) {
        std::vector<int> v;
        for (size_t i = 0; i + 1 < steps.size(); i++) {
            for (const EnemyShot& s : steps[i].shots) {
                if (s.type != type || s.cx != steps[i + 1].x + ox || s.cy != steps[i + 1].y + oy) continue;
                if (degrees >= 0 && s.angle != Deg(degrees)) continue;
                v.push_back(steps[i].frame);
                *speed = s.speed;
                break;
            }
        }
        return v;
    }
};

TEST_F(Carriage, PatrolsTheLineAndHopsEvery500FramesOfPatrol) {
    const int b = Assemble(4);
    // The first call hops; each hop lands after 81 frames, and the next one
    // starts on the 500th frame back on the line.
    const std::vector<int> expected = {1, 82, 582, 663, 1163, 1244};
    EXPECT_EQ(StateChanges(b, 1244), expected);

    ClearEnemies();
    Assemble(4);
    double top = 1e9, left = 1e9, right = -1e9;
    for (int u = 0; u < 1700; u++) {
        UpdateEnemies();
        ClearEnemyShots();
        const Enemy& e = Enemies[b];
        if (e.state == PATROL) {
            EXPECT_NEAR(e.y, 209, 1e-9);
        }
        if (u < 82) top = std::min(top, e.y);
        if (u > 600) {  // in from the right edge by now
            left = std::min(left, e.x);
            right = std::max(right, e.x);
        }
    }
    EXPECT_NEAR(top, 209 - 82, 1e-5);  // a hop of 82 pixels
    // Turns only once past x = 160 and 640 − 308, at 0.8 a frame.
    const double step = Single(0.8f);
    EXPECT_LT(left, 160);
    EXPECT_GT(left, 160 - step);
    EXPECT_GT(right, 332);
    EXPECT_LT(right, 332 + step);
    EXPECT_EQ(Enemies[b].speed, step);
}

TEST_F(Carriage, SendsEscortsOnItsPeriodAndAtEveryHop) {
    struct Case {
        int rank;
        std::vector<int> frames;  // of the patrol, as the carriage saw them
    };
    const Case cases[] = {
        {0, {0, 250, 500, 250, 500}},
        {256, {0, 165, 330, 495, 500, 165, 330, 495, 500}},  // 250 − 85
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(4);
        const std::vector<Step> steps = Run(b, 1164);
        EXPECT_EQ(ReleaseFrames(steps, PATROL, ESCORT), c.frames);
        EXPECT_TRUE(ReleaseFrames(steps, HOP, ESCORT).empty());
        // Four escorts from (x + 98, y + 56) after the frame's move.
        for (size_t i = 0; i + 1 < steps.size(); i++) {
            const Step& s = steps[i];
            if (s.spawned.empty()) continue;
            ASSERT_EQ(s.spawned.size(), 4u);
            const double headings[4] = {90, 270, 45, 315};
            for (int k = 0; k < 4; k++) {
                EXPECT_EQ(s.spawned[k].type, ESCORT);
                EXPECT_EQ(s.spawned[k].angle, Deg(headings[k]));
                EXPECT_EQ(s.spawned[k].x0, steps[i + 1].x + 98);
                EXPECT_EQ(s.spawned[k].y0, steps[i + 1].y + 56);
            }
        }
    }
}

TEST_F(Carriage, BreaksLooseOnlyOnceBothGunsAreDestroyed) {
    struct Case {
        int boss;
        int patrol_frames;  // updates before the guns are shot down
        int state;          // the carriage's state as the second gun dies
        int sound;
    };
    const Case cases[] = {
        {4, 300, PATROL, 1},
        {4, 40, HOP, 1},
        {5, 300, PATROL, 0},
        {5, 40, HOP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss * 1000 + c.patrol_frames);
        ClearEnemies();
        const int b = Assemble(c.boss);
        Frames(c.patrol_frames - 30);
        // One gun down: the carriage patrols and hops on.
        Enemies[PartSlot(LOWER_GUN)].hp = 0;
        Frames(30);
        ASSERT_EQ(Enemies[b].state, c.state);
        EXPECT_EQ(Enemies[b].hitboxes[0].kind, HITBOX_ARMOURED);

        Enemies[PartSlot(UPPER_GUN)].hp = 0;
        UpdateEnemies();  // the gun dies after the carriage's turn
        EXPECT_EQ(Enemies[b].state, c.state);
        UpdateEnemies();
        EXPECT_EQ(Enemies[b].state, BREAK_LOOSE);

        // One frame: kicked to the right and upward, the first box opens.
        const double dx = Enemies[b].dx, dy = Enemies[b].dy;
        SoundRequests[14] = 0;
        UpdateEnemies();
        EXPECT_EQ(Enemies[b].state, SPRING);
        EXPECT_EQ(Enemies[b].frame, 1);
        EXPECT_EQ(Enemies[b].hitboxes[0].kind, HITBOX_VULNERABLE);
        for (int k = 1; k < 5; k++) EXPECT_EQ(Enemies[b].hitboxes[k].kind, HITBOX_ARMOURED);
        EXPECT_EQ(Enemies[b].dx, dx + Single(2.2f));
        EXPECT_EQ(Enemies[b].dy, dy - 3);
        EXPECT_EQ(SoundRequests[14], c.sound);
    }
}

TEST_F(Carriage, BreaksLooseWhenAnEscortTakesAFreedGunSlot) {
    for (int boss : {4, 5}) {
        SCOPED_TRACE(boss);
        ClearEnemies();
        const int b = Assemble(boss);
        while (!(Enemies[b].state == PATROL && Enemies[b].frame == 249)) {
            UpdateEnemies();
            ClearEnemyShots();
        }
        Enemies[PartSlot(UPPER_GUN)].hp = 0;
        Enemies[PartSlot(LOWER_GUN)].hp = 0;
        UpdateEnemies();
        // The burst of the 250th frame fills the freed gun slots before the
        // carriage looks at them; it breaks loose all the same.
        UpdateEnemies();
        EXPECT_EQ(Enemies[6].type, ESCORT);
        EXPECT_EQ(Enemies[7].type, ESCORT);
        EXPECT_EQ(Enemies[b].state, BREAK_LOOSE);
    }
}

TEST_F(Carriage, AGunReadsItsTwinByItsSpawnAndItsBoss) {
    // Boss 4's upper gun with its twin alive fires a pair at 160° and 200°.
    Assemble(4);
    const int gun = PartSlot(UPPER_GUN);
    const int twin = PartSlot(LOWER_GUN);
    Enemies[gun].frame = 90;
    Enemies[gun].x = 300;
    Enemies[gun].y = 200;
    Step s = Update(gun);
    ASSERT_EQ(From(s, 343, 223).size(), 2u);
    EXPECT_EQ(From(s, 343, 223)[0].angle, Deg(160));

    // The twin destroyed and its slot taken by a stranger that names the
    // boss as its parent: the twin is lost, aimed pairs follow.
    Enemies[twin].active = 0;
    const int stranger = Release(ESCORT, 0, 0, 0, 0);
    ASSERT_EQ(stranger, twin);
    Enemies[stranger].parent = BossSlot;
    Enemies[gun].frame = 100;
    s = Update(gun);
    ASSERT_EQ(From(s, 343, 223).size(), 2u);
    EXPECT_EQ(From(s, 343, 223)[0].angle, AngleToPlayer(343, 223) + Deg(20));

    // A gun an events file spawned alone has no twin to read.
    ClearEnemies();
    ClearEnemyShots();
    const int lone = SpawnEnemy(27, -1, 0, 300, 200, 0, -1);
    Enemies[lone].frame = 45;
    s = Update(lone);
    ASSERT_EQ(From(s, 343, 240).size(), 1u);
    EXPECT_EQ(From(s, 343, 240)[0].angle, AngleToPlayer(343, 240));
}

// One gun's pattern: volleys on frames ≡ `at` (mod period), nothing between.
struct Volley {
    int at;
    std::vector<double> degrees;  // headings, or offsets from the aimed one
};
struct GunCase {
    int boss, part;
    bool twin_alive;
    int rank;
    int type, period;
    double speed;
    double mx, my;  // muzzle
    bool aimed;
    std::vector<Volley> volleys;
};

TEST_F(Carriage, EachGunFiresItsPatternWithAndWithoutItsTwin) {
    const std::vector<GunCase> cases = {
        {4, UPPER_GUN, true,    0, 1, 90,  Single(3.3f),          43, 23, false, {{0, {160, 200}}}},
        {4, UPPER_GUN, true,  256, 1, 78,  Single(3.3f) + 256 / 60.0, 43, 23, false, {{0, {160, 200}}}},
        {4, UPPER_GUN, false,   0, 1, 100, Single(4.4f),          43, 23, true, {{0, {20, -20}}, {40, {0, 30, -30}}}},
        {4, UPPER_GUN, false, 256, 1, 75,  Single(4.4f) + 256 / 60.0, 43, 23, true, {{0, {20, -20}}, {40, {0, 30, -30}}}},
        {4, LOWER_GUN, true,    0, 3, 80,  Single(5.4f),          43, 40, false, {{0, {180}}}},
        {4, LOWER_GUN, true,  256, 3, 55,  Single(5.4f) + 256 / 80.0, 43, 40, false, {{0, {180}}}},
        {4, LOWER_GUN, false,   0, 3, 45,  Single(7.4f),          43, 40, true, {{0, {0}}}},
        {4, LOWER_GUN, false, 256, 3, 20,  Single(7.4f) + 256 / 80.0, 43, 40, true, {{0, {0}}}},
        {5, UPPER_GUN, true,    0, 0, 60,  Single(1.4f),          32, 45, false, {{0, {45, 135, 225, 315}}}},
        {5, UPPER_GUN, true,  256, 0, 48,  Single(1.4f) + 256 / 60.0, 32, 45, false, {{0, {45, 135, 225, 315}}}},
        {5, LOWER_GUN, true,    0, 4, 80,  Single(1.2f),          31, 34, false, {{0, {180}}}},
        {5, LOWER_GUN, true,  256, 4, 55,  Single(1.2f) + 256 / 60.0, 31, 34, false, {{0, {180}}}},
        {5, LOWER_GUN, false,   0, 4, 45,  Single(2.4f),          31, 34, true, {{0, {0}}}},
        {5, LOWER_GUN, false, 256, 4, 20,  Single(2.4f) + 256 / 80.0, 31, 34, true, {{0, {0}}}},
    };
    for (const GunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << " part " << c.part << " twin "
                                        << c.twin_alive << " rank " << c.rank);
        ClearEnemies();
        ClearEnemyShots();
        GameProgress.rank = c.rank;
        ParkShip(100, 300);
        Assemble(c.boss);
        const int gun = PartSlot(c.part);
        if (!c.twin_alive) Enemies[PartSlot(c.part == UPPER_GUN ? LOWER_GUN : UPPER_GUN)].active = 0;
        Enemies[gun].x = 300;  // its own spot, apart from its twin's muzzle
        Enemies[gun].y = 200;
        const double mx = 300 + c.mx, my = 200 + c.my;
        const double aim = AngleToPlayer(mx, my);

        int volleys = 0;
        for (const Step& s : Run(gun, 2 * c.period + 1)) {  // the gun's frame runs from its spawn
            const std::vector<EnemyShot> shots = From(s, mx, my);
            const Volley* v = nullptr;
            for (const Volley& w : c.volleys)
                if (s.frame % c.period == w.at) v = &w;
            if (v == nullptr) {
                EXPECT_TRUE(shots.empty()) << s.frame;
                continue;
            }
            volleys++;
            ASSERT_EQ(shots.size(), v->degrees.size()) << s.frame;
            for (size_t k = 0; k < shots.size(); k++) {
                EXPECT_EQ(shots[k].type, c.type);
                EXPECT_EQ(shots[k].speed, c.speed);
                EXPECT_EQ(shots[k].angle, (c.aimed ? aim : 0) + Deg(v->degrees[k]));
            }
        }
        EXPECT_EQ(volleys, 3 * static_cast<int>(c.volleys.size()) - (c.volleys.size() > 1));
    }
}

TEST_F(Carriage, Boss5UpperGunAloneSpiralsMirroredPairs) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        ClearEnemyShots();
        GameProgress.rank = rank;
        Assemble(5);
        Enemies[PartSlot(LOWER_GUN)].active = 0;
        const int gun = PartSlot(UPPER_GUN);
        const int period = rank == 0 ? 13 : 7;  // 13 − R div 40
        double last = -1;
        int volleys = 0, turns = 0;
        for (const Step& s : Run(gun, 60 * period + 1)) {
            if (s.frame % period != 0) {
                EXPECT_TRUE(s.shots.empty());
                continue;
            }
            ASSERT_EQ(s.shots.size(), 2u);
            const double a = s.shots[0].angle;
            EXPECT_EQ(s.shots[1].angle, 2 * PI - a);  // mirrored about the x axis
            for (const EnemyShot& shot : s.shots) {
                EXPECT_EQ(shot.type, 0);
                EXPECT_EQ(shot.speed, Single(2.4f) + rank / 30.0);
                EXPECT_EQ(shot.cx, s.x + 32);
                EXPECT_EQ(shot.cy, s.y + 45);
            }
            // The heading starts at 0 and turns 0.14 rad a volley within one turn.
            EXPECT_GE(a, 0);
            EXPECT_LT(a, 2 * PI);
            if (last < 0) {
                EXPECT_EQ(a, 0);
            } else if (a < last) {
                turns++;
                EXPECT_EQ(a, last + Single(0.14f) - 2 * PI);
            } else {
                EXPECT_EQ(a, last + Single(0.14f));
            }
            last = a;
            volleys++;
        }
        EXPECT_EQ(volleys, 61);
        EXPECT_EQ(turns, 1);
    }
}

TEST_F(Carriage, SpringsAroundItsBoxOnceLoose) {
    const int b = AssembleLoose(4);
    double min_cx = 1e9, max_cx = -1e9, min_cy = 1e9, max_cy = -1e9;
    for (int u = 0; u < 3000; u++) {
        const Enemy before = Enemies[b];
        UpdateEnemies();
        ClearEnemyShots();
        const Enemy& e = Enemies[b];
        // Pulled 0.15 (across) and 0.16 (up and down) a frame toward the box
        // where the centre is outside it; free inside.
        const double ax = before.cx > 500 ? -Single(0.15f) : before.cx < 380 ? Single(0.15f) : 0;
        const double ay = before.cy > 360 ? -Single(0.16f) : before.cy < 120 ? Single(0.16f) : 0;
        ASSERT_EQ(e.dx, before.dx + ax);
        ASSERT_EQ(e.dy, before.dy + ay);
        ASSERT_EQ(e.x, before.x + e.dx);
        ASSERT_EQ(e.y, before.y + e.dy);
        min_cx = std::min(min_cx, e.cx);
        max_cx = std::max(max_cx, e.cx);
        min_cy = std::min(min_cy, e.cy);
        max_cy = std::max(max_cy, e.cy);
    }
    EXPECT_LT(min_cx, 380);
    EXPECT_GT(max_cx, 500);
    EXPECT_LT(min_cy, 120);
    EXPECT_GT(max_cy, 360);
}

TEST_F(Carriage, FinalWeaponsOfBoss4AtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        ParkShip(100, 300);
        const int b = AssembleLoose(4);
        const std::vector<Step> steps = Run(b, 601);
        double speed = 0;
        // Aimed large shots from the bow.
        EXPECT_EQ(Volleys(steps, 1, 41, 77, -1, &speed), Multiples(60 - rank / 30, 600));
        EXPECT_EQ(speed, Single(4.4f) + rank / 60.0);
        for (const Step& s : steps) {
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != 1) continue;
                EXPECT_EQ(shot.angle, AngleToPlayer(shot.cx, shot.cy));
            }
        }
        // Four needles fanning from the underside, 166° to 202°.
        const double muzzles[4][3] = {{142, 107, 166}, {176, 114, 178}, {209, 119, 190}, {242, 124, 202}};
        for (const auto& m : muzzles) {
            EXPECT_EQ(Volleys(steps, 3, m[0], m[1], m[2], &speed), Multiples(120 - rank / 20, 600));
            EXPECT_EQ(speed, 7 + rank / 40.0);
        }
        EXPECT_EQ(ReleaseFrames(steps, SPRING, ESCORT), Multiples(180 - rank / 50, 600));
    }
}

TEST_F(Carriage, FinalWeaponsOfBoss5AtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        ParkShip(100, 300);
        const int b = AssembleLoose(5);
        const std::vector<Step> steps = Run(b, 1501);
        double speed = 0;
        // Aimed needles from the bow.
        EXPECT_EQ(Volleys(steps, 3, 41, 77, -1, &speed), Multiples(60 - rank / 10, 1500));
        EXPECT_EQ(speed, Single(1.4f) + rank / 60.0);
        // Four underside guns, each on its own period and heading.
        const double guns[4][4] = {{142, 107, 190, 30}, {176, 114, 240, 42}, {209, 119, 120, 50}, {242, 124, 170, 44}};
        for (const auto& g : guns) {
            EXPECT_EQ(Volleys(steps, 0, g[0], g[1], g[2], &speed),
                      Multiples(static_cast<int>(g[3]) - rank / 25, 1500));
            EXPECT_EQ(speed, Single(1.6f) + rank / 36.0);
        }
        EXPECT_EQ(ReleaseFrames(steps, SPRING, ESCORT), Multiples(180 - rank / 50, 1500));

        // One heavy spinner from the bow, before the frame's move, each time
        // the centre is right of x = 500 after having been left of 380.
        bool armed = true;
        int heavy = 0;
        for (const Step& s : steps) {
            const double cx = s.x + 154;
            const bool expected = cx > 500 && armed;
            if (expected) armed = false;
            if (cx < 380) armed = true;
            const std::vector<EnemyShot> shots = From(s, s.x + 31, s.y + 34);
            ASSERT_EQ(shots.size(), expected ? 1u : 0u) << s.frame;
            if (!expected) continue;
            heavy++;
            EXPECT_EQ(shots[0].type, 4);
            EXPECT_EQ(shots[0].angle, Deg(180));
            EXPECT_EQ(shots[0].speed, Single(1.2f) + rank / 60.0);
        }
        EXPECT_GE(heavy, 2);
    }
}

TEST_F(Carriage, DeathSweepsItsPartsAndEscortsAndEndsIn140Frames) {
    const int b = Assemble(4);
    Frames(300);
    ClearEnemyShots();
    ASSERT_GT(CountEnemies(ESCORT), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot shoots down both guns,
// then the loose carriage, and the stage clears.
TEST(CarriageFight, AutopilotDestroysBoss4AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(4, 12000, 1, &detail)) << detail;
}

TEST(CarriageFight, AutopilotDestroysBoss5AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(5, 12000, 1, &detail)) << detail;
}

}  // namespace
