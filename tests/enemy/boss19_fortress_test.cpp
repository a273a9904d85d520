// Bosses 19, 20 and 21, the giant fortress: the drift on its line, the fire
// bombs, the gun pod's chain shots, the move to x = 320 once the pod is lost
// and the three last attacks, strangers in the pod's slot and strays spawned
// alone, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { DRIFT_IN, BOMBARD, MOVE_TO_STAND, STAND };
enum { POD_WAIT, POD_FIRE };

constexpr double DEG = PI / 180;
constexpr double MUZZLES[5][2] = {{180, 167}, {232, 162}, {244, 107}, {269, 97}, {305, 104}};

class GiantFortress : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the pod is pinned to the body every frame
        ParkShip(100, 300);
    }

    // The body in slot 0, its pod in slot 1.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, 0);
        EXPECT_EQ(BossParts[0].slot, 1);
        return BossSlot;
    }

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
    static void RunTo(int body, int state) {
        for (int u = 0; u < 2000 && Enemies[body].state != state; u++) Tick(body);
        ASSERT_EQ(Enemies[body].state, state);
    }
    // The pod dies at once: the body sees it lost in its next frame.
    static void LosePod() { Enemies[PartSlot(0)].hp = 0; }

    // (base + GetRand(range)) / 100, negated: a lobbed velocity component.
    static bool IsDrawnVelocity(double v, int base, int range) {
        for (int r = 0; r <= range; r++)
            if (v == -(base + r) / 100.0) return true;
        return false;
    }
};

TEST_F(GiantFortress, DriftsInOnItsLineThenBetweenColumns200And300Animating) {
    const int b = Assemble(19);
    Enemy& e = Enemies[b];
    EXPECT_EQ(e.tx, 226);
    EXPECT_EQ(e.ty, 139);
    Tick(b);
    EXPECT_EQ(e.x, 660 - Single(1.2f));  // its top-left steers straight left

    // The image flips every 19 frames; y never changes; once in, the
    // top-left stays within a step of x 200..300.
    double min_x = 1e9, max_x = -1e9;
    int last_anim = e.anim;
    for (int u = 2; u <= 3000; u++) {
        Tick(b);
        EXPECT_EQ(e.y, 139);
        EXPECT_EQ(e.anim != last_anim, u % 19 == 0) << u;
        last_anim = e.anim;
        if (u < 400) continue;
        min_x = std::min(min_x, e.x);
        max_x = std::max(max_x, e.x);
    }
    EXPECT_EQ(e.state, BOMBARD);  // the pod lives on
    EXPECT_GT(min_x, 200 - Single(1.2f));
    EXPECT_LT(min_x, 215);
    EXPECT_LT(max_x, 300 + Single(1.2f));
    EXPECT_GT(max_x, 285);

    // On arrival the next target is drawn on the present line.
    e.tx = e.x - 1;
    e.ty = e.y;
    SeedRand(5);
    const int r = GetRand(100);
    SeedRand(5);
    Tick(b);
    EXPECT_EQ(e.tx, 200 + r);
    EXPECT_EQ(e.ty, 139);
}

TEST_F(GiantFortress, LosingThePodSendsItToX320WhereItStandsFrozen) {
    const int b = Assemble(20);
    Enemy& e = Enemies[b];
    // The first call sees frame 0: the drift-in lasts 242 frames.
    const std::vector<int> entry = {242};
    EXPECT_EQ(StateChanges(b, 242), entry);
    Ticks(b, 400);
    EXPECT_EQ(e.state, BOMBARD);

    LosePod();
    Tick(b);  // the pod dies after the body has run
    EXPECT_EQ(e.state, BOMBARD);
    Tick(b);
    ASSERT_EQ(e.state, MOVE_TO_STAND);
    EXPECT_EQ(e.tx, 320);
    EXPECT_EQ(e.ty, 139);

    // Straight to x = 320 at its speed, still animating; it stops within a
    // step of the target.
    int updates = 0;
    int flips = 0;
    while (e.state == MOVE_TO_STAND && updates < 200) {
        const double x = e.x;
        const int anim = e.anim;
        Tick(b);
        updates++;
        flips += e.anim != anim;
        EXPECT_NEAR(std::abs(e.x - x), Single(1.2f), 1e-9);
        EXPECT_EQ(e.y, 139);
    }
    ASSERT_EQ(e.state, STAND);
    EXPECT_LE(std::abs(e.x - 320), Single(1.2f));
    EXPECT_GE(flips, updates / 19);

    // Frozen: no movement, no animation; its first hit box, vulnerable from
    // the start, stays so.
    const double x = e.x;
    const int anim = e.anim, tick = e.work[0];
    Ticks(b, 500);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.y, 139);
    EXPECT_EQ(e.anim, anim);
    EXPECT_EQ(e.work[0], tick);
    EXPECT_EQ(e.state, STAND);
    EXPECT_EQ(e.hitboxes[0].kind, HITBOX_VULNERABLE);
    for (int k = 1; k < 7; k++) EXPECT_EQ(e.hitboxes[k].kind, HITBOX_ARMOURED);
}

TEST_F(GiantFortress, LobsFireBombsFromItsCannonAtRank0And256) {
    const struct {
        int rank, period;
    } cases[] = {{0, 36}, {256, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(19);
        Enemy& e = Enemies[b];
        const std::vector<Step> drift = Ticks(b, 242);
        for (const Step& s : drift) EXPECT_EQ(Fired(s, 31), 0);
        ASSERT_EQ(e.state, BOMBARD);

        std::vector<int> frames;
        for (int u = 0; u < 400; u++) {
            const Step s = Update(b);
            for (const EnemyShot& bomb : s.shots) {
                if (bomb.type != 31) continue;
                EXPECT_EQ(bomb.cx, e.x + 232);  // the cannon after the frame's step
                EXPECT_EQ(bomb.cy, e.y + 162);
                EXPECT_EQ(bomb.speed, 0);
                EXPECT_EQ(bomb.angle, 0);
                EXPECT_TRUE(IsDrawnVelocity(bomb.dx, 200, 600)) << bomb.dx;
                EXPECT_TRUE(IsDrawnVelocity(bomb.dy, 100, 200)) << bomb.dy;
            }
            if (Fired(s, 31) > 0) frames.push_back(s.frame);
            EXPECT_LE(Fired(s, 31), 1);
            UpdateBossEntry();
        }
        EXPECT_EQ(frames, Multiples(c.period, 400));

        // dx is drawn first, then dy.
        e.frame = 2 * c.period;
        e.tx = e.x - 50;  // no arrival, no target drawn in this frame
        SeedRand(11);
        const int rx = GetRand(600);
        const int ry = GetRand(200);
        SeedRand(11);
        const Step s = Update(b);
        ASSERT_EQ(Fired(s, 31), 1);
        for (const EnemyShot& bomb : s.shots) {
            if (bomb.type != 31) continue;
            EXPECT_EQ(bomb.dx, -(200 + rx) / 100.0);
            EXPECT_EQ(bomb.dy, -(100 + ry) / 100.0);
        }
    }
}

TEST_F(GiantFortress, GunPodFiresItsChainShotsOnceOnScreen) {
    const struct {
        int boss, rank, shot, period;
    } cases[] = {{19, 0, 28, 100}, {20, 0, 29, 100}, {21, 0, 30, 100}, {19, 256, 28, 75}, {21, 256, 30, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        Assemble(c.boss);
        const int pod = PartSlot(0);
        Enemy& p = Enemies[pod];

        // It starts in the first frame that begins with its centre on screen.
        int u = 0;
        for (; p.state == POD_WAIT && u < 400; u++) {
            const double cx = p.cx;
            const Step s = Tick(pod);
            EXPECT_EQ(Fired(s, c.shot), 0);
            EXPECT_EQ(p.state == POD_FIRE, cx < 640) << u;
        }
        ASSERT_EQ(p.state, POD_FIRE);

        std::vector<int> frames;
        for (int k = 0; k < 400; k++) {
            const double cx = p.cx, cy = p.cy;
            const Step s = Tick(pod);
            if (Fired(s, c.shot) == 0) continue;
            frames.push_back(s.frame);
            ASSERT_EQ(Fired(s, c.shot), 1);
            for (const EnemyShot& shot : s.shots) {
                if (shot.type != c.shot) continue;
                EXPECT_EQ(shot.cx, cx);
                EXPECT_EQ(shot.cy, cy);
                EXPECT_EQ(shot.speed, 6);
                EXPECT_EQ(shot.angle, std::atan2(300 - cy, 100 - cx));
            }
        }
        EXPECT_EQ(frames, Multiples(c.period, 400));
    }
}

// A variant's last attack at one rank: its volley of five, and boss 21's
// aimed shots (period 0: none).
struct LastAttackCase {
    int boss, rank;
    int shot, period;  // boss 21: the seekers
    double speed;
    int aimed_period;
    double aimed_speed;
};

TEST_F(GiantFortress, LastAttacksFromFiveMuzzlesAtRank0And256) {
    const LastAttackCase cases[] = {
        {19, 0,   33, 18, 4, 0, 0},
        {19, 256, 33, 14, 4, 0, 0},
        {20, 0,   34, 25, 0, 0, 0},
        {20, 256, 34, 21, 0, 0, 0},
        {21, 0,   35, 150, Single(3.8f),              120, Single(3.8f)},
        {21, 256, 35, 138, Single(3.8f) + 256 / 80.0, 114, Single(3.8f) + 256 / 40.0},
    };
    for (const LastAttackCase& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble(c.boss);
        LosePod();
        RunTo(b, STAND);
        const double x = Enemies[b].x, y = Enemies[b].y;

        std::vector<int> frames, aimed_frames;
        bool both = false;
        for (int u = 0; u < 600; u++) {
            const uint64_t before = GetRandState();
            const Step s = Tick(b);
            if (s.shots.empty()) continue;
            const uint64_t after = GetRandState();
            SetRandState(before);
            std::vector<EnemyShot> volley, aimed;
            for (const EnemyShot& shot : s.shots) (shot.type == 0 ? aimed : volley).push_back(shot);
            if (!volley.empty()) frames.push_back(s.frame);
            if (!aimed.empty()) aimed_frames.push_back(s.frame);
            ASSERT_TRUE(volley.empty() || volley.size() == 5u);
            ASSERT_TRUE(aimed.empty() || aimed.size() == 5u);
            // Boss 21 fires its seekers before its aimed shots.
            if (!volley.empty() && !aimed.empty()) {
                EXPECT_EQ(s.shots[0].type, 35);
                both = true;
            }
            for (int k = 0; k < static_cast<int>(volley.size()); k++) {
                const EnemyShot& shot = volley[k];
                EXPECT_EQ(shot.type, c.shot);
                EXPECT_EQ(shot.cx, x + MUZZLES[k][0]);
                EXPECT_EQ(shot.cy, y + MUZZLES[k][1]);
                EXPECT_EQ(shot.speed, c.speed);
                if (c.boss == 19) {
                    const int r = GetRand(165);
                    EXPECT_EQ(shot.angle, (115 + r) * DEG);
                } else if (c.boss == 20) {
                    const int rx = GetRand(800);
                    const int ry = GetRand(700);
                    EXPECT_EQ(shot.angle, 0);
                    EXPECT_EQ(shot.dx, -(50 + rx) / 100.0);
                    EXPECT_EQ(shot.dy, -(150 + ry) / 100.0);
                } else {
                    EXPECT_EQ(shot.angle, 180 * DEG);
                }
            }
            for (int k = 0; k < static_cast<int>(aimed.size()); k++) {
                const double mx = x + MUZZLES[k][0], my = y + MUZZLES[k][1];
                EXPECT_EQ(aimed[k].cx, mx);
                EXPECT_EQ(aimed[k].cy, my);
                EXPECT_EQ(aimed[k].speed, c.aimed_speed);
                EXPECT_EQ(aimed[k].angle, std::atan2(300 - my, 100 - mx));
            }
            EXPECT_EQ(GetRandState(), after);  // exactly these draws, in this order
            SetRandState(after);
        }
        EXPECT_EQ(frames, Multiples(c.period, 600));
        EXPECT_EQ(aimed_frames, c.aimed_period ? Multiples(c.aimed_period, 600) : std::vector<int>{});
        EXPECT_EQ(both, c.boss == 21 && c.rank == 0);  // frame 600
    }
}

TEST_F(GiantFortress, StrangersInThePodSlotAndStraysSpawnedAlone) {
    // The pod's slot freed and taken by an enemy that even names the body as
    // its parent: the pod counts as lost.
    const int b = Assemble(21);
    Ticks(b, 300);
    const int slot = PartSlot(0);
    Enemies[slot].active = 0;
    ASSERT_EQ(SpawnEnemy(8, -1, 0, 300, 300, 0, 0), slot);
    Enemies[slot].parent = b;
    Tick(b);
    EXPECT_EQ(Enemies[b].state, MOVE_TO_STAND);

    // During another boss's fight, a body spawned alone has no pod: it goes
    // to its stand once it has drifted in, and leaves that fight's parts
    // alone. A pod spawned alone fires on its own.
    ClearEnemies();
    AssembleBoss(1);
    const int boss1 = BossSlot;
    const int body = SpawnEnemy(110, -1, 0, 660, 139, PI, -1);
    const int pod = SpawnEnemy(113, -1, 0, 400, 100, 0, -1);
    ASSERT_GE(body, 0);
    ASSERT_GE(pod, 0);
    std::vector<Step> run = Ticks(pod, 243);
    EXPECT_EQ(Enemies[body].state, MOVE_TO_STAND);
    EXPECT_EQ(FiringFrames(run, POD_FIRE, 29), Multiples(100, 242));
    for (int k = 0; k < 4; k++) EXPECT_TRUE(PartAlive(PartSlot(k)));
    EXPECT_EQ(Enemies[boss1].state, 1);  // boss 1 in its fan phase, as ever
    RunTo(body, STAND);
    Ticks(body, 100);
    EXPECT_EQ(Enemies[body].state, STAND);
}

TEST_F(GiantFortress, DeathSweepsThePodAndEndsIn140Frames) {
    const int b = Assemble(20);
    Ticks(b, 600);
    ASSERT_EQ(Enemies[b].state, BOMBARD);
    ASSERT_EQ(CountEnemies(113), 1);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys each fortress
// and the stage clears.
TEST(GiantFortressFight, AutopilotDestroysBoss19AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(19, 12000, 1, &detail)) << detail;
}

TEST(GiantFortressFight, AutopilotDestroysBoss20AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(20, 12000, 1, &detail)) << detail;
}

TEST(GiantFortressFight, AutopilotDestroysBoss21AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(21, 12000, 1, &detail)) << detail;
}

}  // namespace
