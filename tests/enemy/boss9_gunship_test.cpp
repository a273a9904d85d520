// Boss 9, the wandering gunship: its wander with escorts and aimed shots, its
// guns, the opening of its core when the lower gun is lost, the spring with
// the aimed stream, the rings and the bomb droppers, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { WANDER, OPEN_UP, PAUSE, STREAM, RINGS };
enum { BOMBER_HOVER = 1, BOMBER_FLY_OUT = 2 };

constexpr double DEG = PI / 180;

class Gunship : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the parts are pinned every frame
    }

    // Body in slot 0, then the lower gun and the two side guns.
    static int Assemble() {
        AssembleBoss(9);
        EXPECT_EQ(BossSlot, 0);
        return BossSlot;
    }

    // One frame of the fight; `after` is the body's top-left once its
    // behaviour has run, the point its muzzles fired from.
    struct Frame {
        Step s;
        double after_x, after_y;
    };
    static Frame Play(int b) {
        Frame f{Update(b), 0, 0};
        f.after_x = Enemies[b].x;
        f.after_y = Enemies[b].y;
        UpdateBossEntry();
        return f;
    }
    static std::vector<Frame> PlayFor(int b, int updates) {
        std::vector<Frame> v;
        for (int u = 0; u < updates; u++) v.push_back(Play(b));
        return v;
    }

    static std::vector<int> AttackFrames(const std::vector<Frame>& run, int state, int type, bool released = false) {
        std::vector<int> v;
        for (const Frame& f : run)
            if (f.s.state == state && (released ? Spawned(f.s, type) : Fired(f.s, type)) > 0) v.push_back(f.s.frame);
        return v;
    }

    // Destroys the lower gun; the body sees it lost in its next frame.
    static void LoseLowerGun() { Enemies[PartSlot(0)].hp = 0; }
};

TEST_F(Gunship, SteersItsCentreAndDrawsEachNewTargetXThenY) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    EXPECT_EQ(e.tx, 429);
    EXPECT_EQ(e.ty, 100);
    Play(b);
    const double a = std::atan2(100 - 185.0, 429 - 845.5);  // from the spawn centre
    EXPECT_EQ(e.x, 740 + std::cos(a) * Single(1.6f));
    EXPECT_EQ(e.y, 100 + std::sin(a) * Single(1.6f));

    // Within one step of the target, a new one is drawn: x, then y.
    e.tx = e.cx + 1;
    e.ty = e.cy;
    SeedRand(5);
    const int rx = GetRand(319);
    const int ry = GetRand(310);
    SeedRand(5);
    Play(b);
    EXPECT_EQ(e.tx, 313 + rx);
    EXPECT_EQ(e.ty, ry);
}

struct RankCase {
    int rank;
    int burst_period, aimed_period, fan_period, heavy_period;
    double aimed_speed, fan_speed, heavy_speed;
    int stream_period, ring_period, bomber_period;
    double ring_speed;
};

TEST_F(Gunship, AttacksOfBothPhasesAtRank0And256) {
    const RankCase cases[] = {
        {0,   200, 150, 130, 200, Single(2.7f),     Single(3.8f),     Single(3.6f),     20, 26, 160, Single(5.4f)},
        {256, 188, 138,  98, 168, 3 + Single(2.7f), 3 + Single(3.8f), 6 + Single(3.6f),  8, 14, 148, 2 + Single(5.4f)},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const int fan1 = PartSlot(1), fan2 = PartSlot(2);

        // Wander: every frame number also counts for the guns, spawned with it.
        const std::vector<Frame> wander = PlayFor(b, 600);
        EXPECT_EQ(AttackFrames(wander, WANDER, 8, true), Multiples(c.burst_period, 599, 0));
        EXPECT_EQ(AttackFrames(wander, WANDER, 0), Multiples(c.aimed_period, 599, 0));
        EXPECT_EQ(AttackFrames(wander, WANDER, 9), Multiples(c.heavy_period, 599, 0));
        EXPECT_EQ(AttackFrames(wander, WANDER, 10), Multiples(c.fan_period, 599, 0));
        for (const Frame& f : wander) {
            for (const Enemy& r : f.s.spawned) {  // x0, y0: where it was spawned
                if (r.type != 8) continue;
                EXPECT_EQ(r.x0, f.after_x + 50);
                EXPECT_EQ(r.y0, f.after_y + 90);
            }
            if (f.s.frame == 0) continue;  // the guns were not pinned yet
            std::vector<EnemyShot> heavies, fans;
            for (const EnemyShot& shot : f.s.shots) {
                if (shot.type == 0) {
                    EXPECT_EQ(shot.cx, f.after_x + 50);
                    EXPECT_EQ(shot.cy, f.after_y + 90);
                    EXPECT_EQ(shot.speed, c.aimed_speed);
                }
                if (shot.type == 9) heavies.push_back(shot);
                if (shot.type == 10) fans.push_back(shot);
            }
            if (!heavies.empty()) {
                // The guns hang at their offsets from where the body began the frame.
                ASSERT_EQ(heavies.size(), 3u);
                const double muzzle[3][2] = {{20, 64}, {69, 41}, {42, 18}};
                for (int k = 0; k < 3; k++) {
                    EXPECT_EQ(heavies[k].cx, f.s.x - 61 + muzzle[k][0]);
                    EXPECT_EQ(heavies[k].cy, f.s.y + 125 + muzzle[k][1]);
                    EXPECT_EQ(heavies[k].angle, 180 * DEG);
                    EXPECT_EQ(heavies[k].speed, c.heavy_speed);
                }
            }
            if (!fans.empty()) {
                ASSERT_EQ(fans.size(), 10u);  // both side guns, PART1 first
                const double fan[5] = {180, 200, 220, 160, 140};
                const double muzzle[2][2] = {{-90 + 24, 157 + 102}, {-111 + 26, 45 + 70}};
                for (int k = 0; k < 10; k++) {
                    EXPECT_EQ(fans[k].cx, f.s.x + muzzle[k / 5][0]);
                    EXPECT_EQ(fans[k].cy, f.s.y + muzzle[k / 5][1]);
                    EXPECT_EQ(fans[k].angle, fan[k % 5] * DEG);
                    EXPECT_EQ(fans[k].speed, c.fan_speed);
                }
            }
        }

        // The final phase: pause 60, stream 201, pause 120, rings 201, pause 120.
        LoseLowerGun();
        PlayFor(b, 2);
        ASSERT_EQ(Enemies[b].state, OPEN_UP);
        const std::vector<Frame> fin = PlayFor(b, 703);
        ASSERT_EQ(Enemies[b].state, STREAM);
        EXPECT_EQ(AttackFrames(fin, STREAM, 11), Multiples(c.stream_period, 201));
        EXPECT_EQ(AttackFrames(fin, STREAM, 8, true), std::vector<int>{201});
        EXPECT_EQ(AttackFrames(fin, RINGS, 8, true), std::vector<int>{201});
        EXPECT_TRUE(AttackFrames(fin, PAUSE, 8, true).empty());
        std::vector<int> ring_frames;
        for (size_t u = 0; u < fin.size(); u++) {
            const Frame& f = fin[u];
            // Bomb droppers every P frames of the timer, which counts from
            // the first frame of the spring (the one after the opening).
            const bool bomber_due = u > 0 && u % c.bomber_period == 0;
            EXPECT_EQ(Spawned(f.s, 63), bomber_due ? 1 : 0) << u;
            for (const Enemy& r : f.s.spawned) {
                if (r.type == 8) {
                    EXPECT_EQ(r.x0, f.after_x + 50);
                    EXPECT_EQ(r.y0, f.after_y + 90);
                }
                if (r.type != 63) continue;
                EXPECT_EQ(r.x0, 640);
                EXPECT_EQ(r.y0, 10);
                EXPECT_EQ(r.angle, 180 * DEG);
                EXPECT_EQ(r.speed, Single(3.4f));
            }
            std::vector<EnemyShot> ring;
            for (const EnemyShot& shot : f.s.shots) {
                if (shot.type == 11) {
                    EXPECT_EQ(shot.cx, f.after_x + 50);
                    EXPECT_EQ(shot.cy, f.after_y + 90);
                    EXPECT_EQ(shot.speed, Single(-2.4f));
                }
                if (shot.type == 10 && std::abs(shot.cx - (f.after_x + 52)) < 1e-9) ring.push_back(shot);
            }
            if (ring.empty()) continue;
            ring_frames.push_back(f.s.frame);
            ASSERT_EQ(f.s.state, RINGS);
            ASSERT_EQ(ring.size(), 16u);
            for (int k = 0; k < 16; k++) {
                EXPECT_EQ(ring[k].cy, f.after_y + 75);
                EXPECT_DOUBLE_EQ(ring[k].angle, k * 22.5 * DEG);
                EXPECT_EQ(ring[k].speed, c.ring_speed);
            }
        }
        EXPECT_EQ(ring_frames, Multiples(c.ring_period, 201));
        // The side guns fire on through the final phase.
        EXPECT_TRUE(PartAlive(fan1) && PartAlive(fan2));
        int fans = 0;
        for (const Frame& f : fin) fans += Fired(f.s, 10) == 10 || Fired(f.s, 10) == 26;
        EXPECT_GE(fans, 703 / c.fan_period);
    }
}

TEST_F(Gunship, LosingTheLowerGunOpensTheCoreAndStartsTheCycle) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    PlayFor(b, 300);
    EXPECT_EQ(e.state, WANDER);
    // Losing a side gun changes nothing.
    Enemies[PartSlot(1)].hp = 0;
    PlayFor(b, 50);
    EXPECT_EQ(e.state, WANDER);
    EXPECT_EQ(e.hitboxes[0].kind, HITBOX_ARMOURED);

    LoseLowerGun();
    Play(b);  // the gun dies after the body has run
    Play(b);
    EXPECT_EQ(e.state, OPEN_UP);
    const double dx = e.dx, dy = e.dy;
    Play(b);
    EXPECT_EQ(e.state, PAUSE);
    EXPECT_EQ(e.hitboxes[0].kind, HITBOX_VULNERABLE);
    for (int k = 1; k < 5; k++) EXPECT_EQ(e.hitboxes[k].kind, HITBOX_ARMOURED);
    EXPECT_EQ(e.work[0], 60);
    EXPECT_EQ(e.work[1], 0);
    // A kick up and to the right on top of the last wander step.
    EXPECT_EQ(e.dx, dx + Single(2.2f));
    EXPECT_EQ(e.dy, dy - 3);

    // Pause 60, stream 201, pause 120, rings 201, pause 120, stream again.
    const std::vector<int> expected = {60, 261, 381, 582, 702};
    EXPECT_EQ(StateChanges(b, 702), expected);
    EXPECT_EQ(e.state, STREAM);
}

struct SpringCase {
    double cx, cy, dx, dy;
    double want_dx, want_dy;
};

TEST_F(Gunship, SpringsAroundItsBoxWithOnlyTheHorizontalPullLimited) {
    const double ax = Single(0.15f), ay = Single(0.16f);
    const SpringCase cases[] = {
        {600, 200, 0, 0, -ax, 0},            // right of the box
        {600, 200, -2.4, 0, -2.5, 0},        // ... not below −2.5
        {400, 200, 2.4, 0, 2.5, 0},          // left of it, not above 2.5
        {520, 200, 1, 0, 1, 0},              // the edges belong to the box
        {440, 380, -1, 1, -1, 1},
        {480, 50, 0, 10, 0, 10 + ay},        // above: dy has no limit
        {480, 400, 0, -10, 0, -10 - ay},     // below
        {700, 20, -2.5, 3, -2.5, 3 + ay},    // both at once
    };
    for (const SpringCase& c : cases) {
        SCOPED_TRACE(c.cx);
        SCOPED_TRACE(c.cy);
        ClearEnemies();
        const int b = SpawnEnemy(59, -1, 0, 0, 0, 0, -1);
        Enemy& e = Enemies[b];
        e.state = PAUSE;
        e.work[0] = 100;
        e.x = c.cx - 105.5;
        e.y = c.cy - 85;
        e.cx = c.cx;
        e.cy = c.cy;
        e.dx = c.dx;
        e.dy = c.dy;
        UpdateEnemies();
        EXPECT_EQ(e.dx, c.want_dx);
        EXPECT_EQ(e.dy, c.want_dy);
        EXPECT_EQ(e.x, c.cx - 105.5 + c.want_dx);
        EXPECT_EQ(e.y, c.cy - 85 + c.want_dy);
        EXPECT_EQ(e.timer, 1);
        EXPECT_EQ(e.work[0], 99);
    }
}

TEST_F(Gunship, BombDropperHoversOverThePlayerForThirtyBombs) {
    // Level with the player is over it: it stops at once.
    ParkShip(640 + 47, 400);
    const int level = SpawnEnemy(63, -1, 0, 640, 10, 180 * DEG, Single(3.4f));
    UpdateEnemies();
    EXPECT_EQ(Enemies[level].state, BOMBER_HOVER);
    ClearEnemies();

    // Spawned alone, as an events file could.
    ParkShip(300, 400);
    const int d = SpawnEnemy(63, -1, 0, 640, 10, 180 * DEG, Single(3.4f));
    Enemy& e = Enemies[d];
    int stop_update = -1;
    // It stops in the first frame that begins with its centre at or left of
    // the player's.
    for (int u = 0; stop_update < 0 && u < 200; u++) {
        const double cx = e.cx;
        SoundRequests[34] = 0;
        UpdateEnemies();
        if (e.state == BOMBER_HOVER) {
            stop_update = u;
            EXPECT_LE(cx, 300);
            EXPECT_EQ(SoundRequests[34], 1);
            EXPECT_EQ(e.anim, 1);
        } else {
            EXPECT_GT(cx, 300);
            EXPECT_EQ(SoundRequests[34], 0);
        }
    }
    ASSERT_GE(stop_update, 0);
    const double hover_x = e.x, hover_y = e.y;

    const std::vector<Step> hover = Run(d, 61);
    EXPECT_EQ(FiringFrames(hover, BOMBER_HOVER, 12), Multiples(2, 60));
    for (const Step& s : hover) {
        EXPECT_EQ(s.x, hover_x);
        EXPECT_EQ(s.y, hover_y);
        for (const EnemyShot& bomb : s.shots) {
            EXPECT_EQ(bomb.cx, hover_x + 47);
            EXPECT_EQ(bomb.cy, hover_y + 60);
            EXPECT_EQ(bomb.speed, 0);
        }
    }
    EXPECT_EQ(e.state, BOMBER_FLY_OUT);
    EXPECT_EQ(e.angle, 0);
    EXPECT_EQ(e.anim, 0);

    // Back out to the right, and gone once past the edge.
    UpdateEnemies();
    EXPECT_EQ(e.x, hover_x + Single(3.4f));
    Frames(400);
    EXPECT_EQ(e.active, 0);
}

TEST_F(Gunship, AStrangerInTheLowerGunsSlotCountsAsLost) {
    const int b = Assemble();
    PlayFor(b, 100);
    // The lower gun's slot freed and taken by an enemy that even names the
    // gunship as its parent: the gunship opens up all the same.
    const int slot = PartSlot(0);
    Enemies[slot].active = 0;
    ASSERT_EQ(SpawnEnemy(8, -1, 0, 300, 300, 0, 0), slot);
    Enemies[slot].parent = b;
    Play(b);
    EXPECT_EQ(Enemies[b].state, OPEN_UP);
    PlayFor(b, 2);
    EXPECT_EQ(Enemies[b].state, PAUSE);

    // A gunship an events file spawns during another boss's fight does not
    // take that boss's parts for its own.
    ClearEnemies();
    AssembleBoss(1);
    const int stray = SpawnEnemy(59, -1, 0, 740, 100, 180 * DEG, -1);
    UpdateEnemies();
    EXPECT_EQ(Enemies[stray].state, OPEN_UP);
}

TEST_F(Gunship, DeathSweepsItsGunsAndReleasesAndEndsIn140Frames) {
    const int b = Assemble();
    PlayFor(b, 100);
    LoseLowerGun();
    PlayFor(b, 400);  // into the rings: escorts and a bomb dropper out
    ASSERT_EQ(Enemies[b].state, RINGS);
    ASSERT_GT(CountEnemies(8), 0);
    ASSERT_GT(CountEnemies(63), 0);
    ASSERT_EQ(CountEnemies(61) + CountEnemies(62), 2);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the gunship and
// the stage clears.
TEST(GunshipFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(9, 12000, 1, &detail)) << detail;
}

}  // namespace
