// Bosses 6 and 7, the leaping fortress: the fall and the hops, the guns that
// speed up as they are lost, the sink once the core is lost and the final
// attacks of both twins, the hopping enemies it releases, strangers in its
// part slots, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { FALL, REST, HOP, SINK, PAUSE, STREAM, WALL };

constexpr int HOPPER = 42;
constexpr double DEG = PI / 180;

class Fortress : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the parts are pinned to the body every frame
    }

    // Guns P1..P4 in slots 0..3, the body in 4, the core (P0) in 5.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, 4);
        EXPECT_EQ(BossParts[0].slot, 5);
        return BossSlot;
    }

    // One frame of the fight, watching `slot`.
    static Step Tick(int slot) {
        Step s = Update(slot);
        UpdateBossEntry();
        return s;
    }
    static std::vector<Step> Ticks(int slot, int n) {
        std::vector<Step> v;
        for (int u = 0; u < n; u++) v.push_back(Tick(slot));
        return v;
    }
    // Runs until the body is in `state`; the number of frames it took.
    static int RunTo(int body, int state, int limit = 5000) {
        for (int u = 1; u <= limit; u++) {
            Tick(body);
            if (Enemies[body].state == state) return u;
        }
        ADD_FAILURE() << "state " << state << " not reached";
        return -1;
    }

    static void Kill(int k) { Enemies[BossParts[k].slot].active = 0; }
    static bool PartLive(int k) { return Enemies[BossParts[k].slot].active == 1; }
};

// The body's vertical motion: gravity 0.2, landings on the line y = 159 that
// bounce back at half speed until one is softer than `soft`.
struct Motion {
    double x, y, dy;
    bool Step(double drift, double soft, bool* landed) {
        dy += double{0.2f};
        x -= drift;
        y += dy;
        *landed = y >= 159;
        if (!*landed) return false;
        y = 159;
        if (dy < soft) return true;
        dy = -dy / 2;
        return false;
    }
};

TEST_F(Fortress, FallsInDriftingLeftAndBouncesToRestOnTheLine) {
    const int b = Assemble(6);
    Motion m{700, -100, 0};
    int landings = 0, updates = 0;
    for (bool rested = false; !rested; updates++) {
        ASSERT_LT(updates, 400);
        bool landed = false;
        rested = m.Step(Single(2.8f), 3, &landed);
        SoundRequests[17] = 0;
        const Step s = Tick(b);
        EXPECT_EQ(s.state, FALL);
        EXPECT_EQ(Enemies[b].x, m.x);
        EXPECT_EQ(Enemies[b].y, m.y);
        EXPECT_EQ(Enemies[b].dy, m.dy);
        EXPECT_EQ(SoundRequests[17], landed ? 1 : 0);
        landings += landed;
        // The guns hold their fire and nothing is released during the fall.
        EXPECT_EQ(Fired(s, 0), 0);
        EXPECT_EQ(Spawned(s, HOPPER), 0);
    }
    EXPECT_EQ(Enemies[b].state, REST);
    EXPECT_EQ(landings, 3);  // two bounces, then a landing below speed 3
    EXPECT_LT(Enemies[b].dy, 3);
    EXPECT_GT(Enemies[b].dy, 0);
    // The parts are pinned at their offsets from the body's top-left.
    const Enemy& core = Enemies[BossParts[0].slot];
    EXPECT_EQ(core.x, Enemies[b].x + 28);
    EXPECT_EQ(core.y, 159 + 211);
}

TEST_F(Fortress, HopsEvery361FramesAndBouncesUntilASoftLanding) {
    const int b = Assemble(7);
    RunTo(b, REST);
    for (int hop = 0; hop < 3; hop++) {
        SCOPED_TRACE(hop);
        const double x = Enemies[b].x;
        Motion m{x, 159, Enemies[b].dy};
        // 361 frames at rest, then the kick keeps what the landing left.
        for (int u = 0; u < 361; u++) {
            ASSERT_EQ(Enemies[b].state, REST);
            Tick(b);
        }
        ASSERT_EQ(Enemies[b].state, HOP);
        EXPECT_EQ(Enemies[b].dy, m.dy - 12);
        m.dy -= 12;
        int landings = 0;
        for (bool rested = false; !rested;) {
            bool landed = false;
            rested = m.Step(0, 4, &landed);
            SoundRequests[17] = 0;
            Tick(b);
            ASSERT_EQ(Enemies[b].y, m.y);
            ASSERT_EQ(Enemies[b].dy, m.dy);
            EXPECT_EQ(SoundRequests[17], landed ? 1 : 0);
            landings += landed;
        }
        EXPECT_EQ(landings, 3);
        EXPECT_EQ(Enemies[b].state, REST);
        EXPECT_EQ(Enemies[b].x, x);  // hops go straight up
        EXPECT_EQ(Enemies[b].work[0], 4);
    }
}

TEST_F(Fortress, TheFallComesToRestBelowSpeed3AndTheHopsBelow4) {
    struct Case {
        int state;
        double landing_dy;
        int then;
    };
    const Case cases[] = {
        {FALL, 2.9, REST}, {FALL, 3.5, FALL}, {HOP, 3.5, REST}, {HOP, 4.1, HOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.landing_dy);
        ClearEnemies();
        const int b = Assemble(6);
        Enemy& e = Enemies[b];
        EnterState(e, c.state);
        e.y = 158;
        e.dy = c.landing_dy - double{0.2f};
        const double landing = e.dy + double{0.2f};
        Tick(b);
        EXPECT_EQ(e.y, 159);
        EXPECT_EQ(e.state, c.then);
        EXPECT_EQ(e.dy, c.then == c.state ? -landing / 2 : landing);
    }
}

struct GunCase {
    int rank, guns, period;
    double speed;
};

TEST_F(Fortress, GunsFireFasterAndHarderAsFewerRemain) {
    const GunCase cases[] = {
        {0,   4, 109, Single(2.1f)},
        {0,   3,  86, 1 * Single(0.8f) + Single(2.1f)},
        {0,   2,  63, 2 * Single(0.8f) + Single(2.1f)},
        {0,   1,  40, 3 * Single(0.8f) + Single(2.1f)},
        {256, 4, 109, 256 / 60.0 + Single(2.1f)},
        {256, 1,  40, 3 * Single(0.8f) + 256 / 60.0 + Single(2.1f)},
    };
    for (const GunCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", guns " << c.guns);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(6);
        RunTo(b, REST);
        // The last guns live: P4 is the one left alone.
        for (int k = 1; k <= 4 - c.guns; k++) Kill(k);
        Tick(b);
        ASSERT_EQ(Enemies[b].work[0], c.guns);

        const int gun = BossParts[4].slot;
        std::vector<int> firing;
        for (int u = 0; u < 300; u++) {
            const Step s = Tick(gun);
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != 0 || shot.cx != s.x + 33 || shot.cy != s.y + 14) continue;
                firing.push_back(s.frame);
                EXPECT_EQ(shot.speed, c.speed);
                EXPECT_EQ(shot.angle, AngleToPlayer(s.x + 33, s.y + 14));
            }
        }
        ASSERT_FALSE(firing.empty());
        for (size_t k = 1; k < firing.size(); k++) EXPECT_EQ(firing[k] - firing[k - 1], c.period);
        EXPECT_EQ(firing[0] % c.period, 0);
    }
}

TEST_F(Fortress, GunCountIsRefreshedOnlyWhileTheBodyRestsOrHops) {
    const int b = Assemble(6);
    RunTo(b, REST);
    Kill(1);
    Kill(2);
    Tick(b);
    EXPECT_EQ(Enemies[b].work[0], 2);
    RunTo(b, HOP);
    Kill(3);
    Tick(b);
    EXPECT_EQ(Enemies[b].work[0], 1);
    // Core and the third gun lost: the count stays at what the last refresh saw.
    Kill(0);
    RunTo(b, PAUSE);
    EXPECT_EQ(Enemies[b].work[0], 1);
    Enemies[BossParts[4].slot].hp = 0;
    Tick(b);
    EXPECT_EQ(Enemies[b].work[0], 1);
}

TEST_F(Fortress, CoreLossSinksTheBodyAndOpensItsFirstHitBox) {
    const int b = Assemble(6);
    RunTo(b, REST);
    Ticks(b, 100);
    ASSERT_EQ(Enemies[b].state, REST);
    // Armoured while the core lives: a shot on the first box does nothing.
    Enemy& e = Enemies[b];
    const int hp = e.hp;
    PutPlayerShot(e.x + 60, e.y + 100, 4, 4, 50);
    HitEnemyWithPlayerShots(b);
    EXPECT_EQ(e.hp, hp);
    ClearPlayerPools();

    Enemies[BossParts[0].slot].hp = 0;
    Tick(b);  // the core is destroyed in this frame, after the body acted
    EXPECT_EQ(e.state, REST);
    Tick(b);
    EXPECT_EQ(e.state, SINK);
    EXPECT_EQ(e.y0, 159);
    // 54 pixels down in 15 frames, in a straight move; then sound 17.
    for (int f = 1; f <= 15; f++) {
        SoundRequests[17] = 0;
        Tick(b);
        EXPECT_EQ(e.y, 159 + (213.0 - 159) * (f / 15.0)) << f;
        EXPECT_EQ(SoundRequests[17], f == 15 ? 1 : 0);
    }
    EXPECT_EQ(e.state, PAUSE);
    EXPECT_EQ(e.y, 213);
    EXPECT_EQ(e.hitboxes[0].kind, HITBOX_VULNERABLE);
    for (int k = 1; k < 4; k++) EXPECT_EQ(e.hitboxes[k].kind, HITBOX_ARMOURED);
    PutPlayerShot(e.x + 60, e.y + 100, 4, 4, 50);
    HitEnemyWithPlayerShots(b);
    EXPECT_EQ(e.hp, hp - 50);
}

TEST_F(Fortress, CoreLostInTheAirSinksOnLanding) {
    // Lost before a hard landing: the sink starts from the line at once.
    // Lost before the last, soft landing: the body rests, and the rest starts
    // the sink on its next frame.
    for (int lost_after_landings : {0, 2}) {
        SCOPED_TRACE(lost_after_landings);
        ClearEnemies();
        const int b = Assemble(6);
        RunTo(b, HOP);
        Enemy& e = Enemies[b];
        int landings = 0;
        while (e.state == HOP) {
            ASSERT_LT(landings, 3);
            if (landings == lost_after_landings && PartLive(0)) Kill(0);
            SoundRequests[17] = 0;
            Tick(b);
            if (e.y != 159 && e.state == HOP) continue;
            landings++;
            EXPECT_EQ(SoundRequests[17], PartLive(0) ? 1 : 0);  // no landing sound without the core
        }
        EXPECT_EQ(e.y, 159);
        if (lost_after_landings == 0) {
            EXPECT_EQ(landings, 1);
            EXPECT_EQ(e.state, SINK);
        } else {
            EXPECT_EQ(landings, 3);
            EXPECT_EQ(e.state, REST);
            Tick(b);
            EXPECT_EQ(e.state, SINK);
        }
        EXPECT_EQ(e.y0, 159);
        EXPECT_EQ(RunTo(b, PAUSE), 15);
        EXPECT_EQ(e.y, 213);
    }
}

TEST_F(Fortress, Boss6AlternatesTheStreamAndTheWall) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        const int b = Assemble(6);
        RunTo(b, REST);
        Kill(0);
        RunTo(b, PAUSE);
        // Pause 90, stream 61, pause 180, wall at once, pause 140, stream ...
        EXPECT_EQ(RunTo(b, STREAM), 91);
        std::vector<Step> steps;
        std::vector<int> changes;
        for (int u = 1; u <= 61 + 181 + 1 + 141 + 61; u++) {
            SoundRequests[19] = 0;
            steps.push_back(Tick(b));
            EXPECT_EQ(SoundRequests[19], steps.back().state == WALL ? 1 : 0);
            if (Enemies[b].state != steps.back().state) changes.push_back(u);
        }
        EXPECT_EQ(changes, (std::vector<int>{61, 242, 243, 384, 445}));
        // Two streams, a shot up every third frame.
        const std::vector<int> stream = Multiples(3, 60);
        std::vector<int> streams = stream;
        streams.insert(streams.end(), stream.begin(), stream.end());
        EXPECT_EQ(FiringFrames(steps, STREAM, 5), streams);
        for (const Step& s : steps) {
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != 5) continue;
                EXPECT_EQ(shot.speed, 12);
                EXPECT_EQ(shot.angle, 270 * DEG);
                EXPECT_EQ(shot.cx, s.x + 65);
                EXPECT_EQ(shot.cy, s.y + 95);
            }
            if (s.state != WALL) continue;
            // Five shells at once, 80 pixels apart, in this order.
            ASSERT_EQ(Fired(s, 6), 5);
            const double rows[5] = {10, 90, 170, -70, -150};
            int k = 0;
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != 6) continue;
                EXPECT_EQ(shot.speed, 8 + rank / 60);
                EXPECT_EQ(shot.angle, 180 * DEG);
                EXPECT_EQ(shot.cx, s.x + 65);
                EXPECT_EQ(shot.fwork[2], s.x + 125);
                EXPECT_EQ(shot.fwork[3], s.y + rows[k++]);
            }
        }
        EXPECT_EQ(Enemies[b].state, PAUSE);
        EXPECT_EQ(Enemies[b].work[1], 180);
    }
}

struct BarrageCase {
    int rank, stream, wall;
};

TEST_F(Fortress, Boss7FiresTheStreamAndRandomWallsTogether) {
    const BarrageCase cases[] = {{0, 30, 30}, {256, 18, 5}};
    for (const BarrageCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(7);
        RunTo(b, REST);
        Kill(0);
        EXPECT_EQ(RunTo(b, STREAM), 1 + 15 + 91);
        SeedRand(42);
        int sounds = 0;
        std::vector<Step> steps;
        for (int u = 0; u < 600; u++) {
            SoundRequests[19] = 0;
            steps.push_back(Tick(b));
            sounds += SoundRequests[19];
            ASSERT_EQ(Enemies[b].state, STREAM);  // never left
        }
        EXPECT_EQ(FiringFrames(steps, STREAM, 5), Multiples(c.stream, 600));
        EXPECT_EQ(FiringFrames(steps, STREAM, 6), Multiples(c.wall, 600));
        EXPECT_EQ(sounds, 600 / c.wall);
        // One draw per wall shell, its height 40..440, in firing order.
        SeedRand(42);
        for (const Step& s : steps) {
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != 6) continue;
                const int r = GetRand(400);
                EXPECT_EQ(shot.fwork[3], 40 + r);
                EXPECT_EQ(shot.fwork[2], s.x + 125);
                EXPECT_EQ(shot.speed, 8 + c.rank / 60);
                EXPECT_EQ(shot.angle, 180 * DEG);
                EXPECT_EQ(shot.cx, s.x + 65);
                EXPECT_EQ(shot.cy, s.y + 95);
            }
        }
    }
}

TEST_F(Fortress, ReleasesHoppersAtASteadyPaceOnceTheFallIsOver) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        const int period = 260 - rank / 8;
        const int b = Assemble(6);
        // The counter reaches a multiple during the fall: nothing then.
        Enemies[b].anim_tick = period - 20;
        std::vector<int> at;
        for (int u = 1; u <= 20 + 3 * period; u++) {
            const Step s = Tick(b);
            ASSERT_LE(Spawned(s, HOPPER), 1);
            if (Spawned(s, HOPPER) == 0) continue;
            at.push_back(u);
            for (const Enemy& h : s.spawned) {
                if (h.type != HOPPER) continue;
                EXPECT_EQ(h.angle, 180 * DEG);
                EXPECT_EQ(h.speed, Single(-1.2f));
                EXPECT_EQ(h.item, -1);
                EXPECT_EQ(h.x0, 640);
                EXPECT_EQ(h.y0, 410);
            }
        }
        EXPECT_EQ(at, (std::vector<int>{20 + period, 20 + 2 * period, 20 + 3 * period}));
    }
}

TEST_F(Fortress, StrangersInItsPartSlotsAreNotItsParts) {
    // The core and a gun die and their slots go to enemies that claim the
    // body as parent: the body still counts them lost and goes on.
    const int b = Assemble(6);
    RunTo(b, REST);
    Kill(0);
    Kill(2);
    const int core_slot = BossParts[0].slot, gun_slot = BossParts[2].slot;
    ASSERT_EQ(SpawnEnemy(0, -1, 0, 100, 100, 0, 0), std::min(core_slot, gun_slot));
    ASSERT_EQ(SpawnEnemy(0, -1, 0, 100, 100, 0, 0), std::max(core_slot, gun_slot));
    Enemies[core_slot].parent = b;
    Enemies[gun_slot].parent = b;
    Enemies[core_slot].keep = Enemies[gun_slot].keep = 1;
    Tick(b);
    EXPECT_EQ(Enemies[b].work[0], 3);
    EXPECT_EQ(Enemies[b].state, SINK);
}

TEST_F(Fortress, AGunOrBodyWithoutAFightDoesNoHarm) {
    // A gun an events file spawned alone is silent whatever its parent: none,
    // a bad slot, or a resting fortress body that is no fight's boss.
    for (int parent : {NO_PARENT, -1, ENEMY_MAX, 0}) {
        SCOPED_TRACE(parent);
        ClearEnemies();
        BossSlot = -1;
        const int body = SpawnEnemy(36, -1, 0, 300, 159, PI, -1);
        Enemies[body].behaviour = 3;  // held resting, counting four guns
        Enemies[body].state = REST;
        Enemies[body].work[0] = 4;
        const int g = SpawnEnemy(38, -1, 0, 300, 200, 0, 0);
        Enemies[g].parent = parent;
        for (int u = 0; u < 300; u++) EXPECT_EQ(Fired(Update(g), 0), 0);
    }
    // A body alone has no core to lose: it falls, rests and opens at once.
    ClearEnemies();
    BossSlot = -1;
    const int b = SpawnEnemy(43, -1, 0, 700, -100, PI, -1);
    RunTo(b, REST);
    Tick(b);
    EXPECT_EQ(Enemies[b].state, SINK);
    RunTo(b, STREAM);
    EXPECT_EQ(Enemies[b].hitboxes[0].kind, HITBOX_VULNERABLE);
}

TEST_F(Fortress, DeathSweepsItsPartsAndHoppersAndEndsIn140Frames) {
    const int b = Assemble(7);
    RunTo(b, REST);
    Ticks(b, 300);
    ASSERT_EQ(CountEnemies(HOPPER), 1);
    ASSERT_EQ(CountEnemies(), 7);
    GameProgress.score = 0;
    Enemies[b].hp = 0;
    Tick(b);
    EXPECT_EQ(Enemies[b].dying, 1);
    for (int u = 0; u < 138; u++) {
        const Step s = Tick(b);
        EXPECT_TRUE(s.spawned.empty());
        EXPECT_TRUE(s.shots.empty());
    }
    EXPECT_EQ(CountEnemies(), 1);
    EXPECT_EQ(GameProgress.score, 100000);
    Tick(b);
    EXPECT_EQ(Enemies[b].active, 0);
    EXPECT_EQ(CountEffects(2), 1);
}

// Alone on an empty stage, the invincible autopilot destroys either twin.
TEST(FortressFight, AutopilotDestroysBoss6AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(6, 12000, 1, &detail)) << detail;
}

TEST(FortressFight, AutopilotDestroysBoss7AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(7, 12000, 1, &detail)) << detail;
}

}  // namespace
