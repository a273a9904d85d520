// Boss 17, the charging carrier: its rise, the patrol with drifters and fans,
// the charge and the way back at rank 0 and 256; the turn to armour below
// 20000 hit points, the release of the gun block and the block's attacks;
// the return once the block is gone (also when a stranger took its slot);
// the hover with its fans of shells; strays spawned alone; the drifter; the
// death sequence and the fight.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum {
    RISE, SETTLE, PATROL, CHARGE, OFF_LEFT, TURN_ASIDE, RETURN,
    ARMOUR_UP, TO_MIDDLE, HOLD_MIDDLE, RELEASE_BLOCK, WITHDRAW, GUARD_LEFT,
    COME_BACK, RETURNING, PICK_SPOT, HOVER,
};
enum { DOCKED, UNDOCK, FLY_OUT, FIGHTERS, PAUSE, BARRAGE, AIMED };
enum { DRIFT_IN, TURN, DRIFT };

constexpr int BLOCK_TYPE = 93, DRIFTER_TYPE = 96, FIGHTER_TYPE = 97, ESCORT_TYPE = 8;
constexpr double DEG = PI / 180;

class ChargingCarrier : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        BossEntryActive = 1;  // the parts are pinned every frame
    }

    // The block and the armour pieces in slots 0..2, the carrier in slot 3.
    static int Assemble() {
        AssembleBoss(17);
        EXPECT_EQ(BossSlot, 3);
        EXPECT_EQ(PartSlot(0), 0);
        return BossSlot;
    }

    // One frame of the fight: the carrier and the block before the update
    // and where they stood once their behaviours had run (the points they
    // fired from), what was fired and released, and the two sounds.
    struct Tick {
        Step s;  // watching the carrier
        int block_state, block_frame;
        double after_x, after_y, block_x, block_y;
        int charge_sound, release_sound;
    };
    static Tick Play(int b) {
        const int block_state = Enemies[0].state, block_frame = Enemies[0].frame;
        SoundRequests[36] = SoundRequests[37] = 0;
        Tick t{Update(b), block_state, block_frame, Enemies[b].x, Enemies[b].y, Enemies[0].x, Enemies[0].y,
               SoundRequests[36], SoundRequests[37]};
        UpdateBossEntry();
        return t;
    }
    static std::vector<Tick> PlayFor(int b, int updates) {
        std::vector<Tick> v;
        for (int u = 0; u < updates; u++) v.push_back(Play(b));
        return v;
    }
    // Plays until the carrier enters `state`.
    static std::vector<Tick> PlayUntil(int b, int state, int limit = 5000) {
        std::vector<Tick> v;
        while (static_cast<int>(v.size()) < limit && Enemies[b].state != state) v.push_back(Play(b));
        EXPECT_EQ(Enemies[b].state, state);
        return v;
    }
    static std::vector<Tick> PlayUntilBlock(int b, int state, int limit = 5000) {
        std::vector<Tick> v;
        while (static_cast<int>(v.size()) < limit && Enemies[0].state != state) v.push_back(Play(b));
        EXPECT_EQ(Enemies[0].state, state);
        return v;
    }
    static std::vector<Tick> Only(const std::vector<Tick>& ticks, int state) {
        std::vector<Tick> v;
        for (const Tick& t : ticks)
            if (t.s.state == state) v.push_back(t);
        return v;
    }
    static std::vector<int> Frames(const std::vector<Tick>& ticks, int type, bool released = false) {
        std::vector<int> v;
        for (const Tick& t : ticks)
            if ((released ? Spawned(t.s, type) : Fired(t.s, type)) > 0) v.push_back(t.s.frame);
        return v;
    }
    // The frames of `ticks` with frame mod p == m.
    static std::vector<int> Due(const std::vector<Tick>& ticks, int p, int m = 0) {
        std::vector<int> v;
        for (const Tick& t : ticks)
            if (t.s.frame % p == m) v.push_back(t.s.frame);
        return v;
    }

    // Into the first stage's patrol, then below 20000 hit points.
    static void ArmourUp(int b) {
        PlayUntil(b, PATROL);
        PlayFor(b, 100);
        Enemies[b].hp = 19999;
    }
    // The drifters of the patrol, whose shots would mix with the others.
    static void SendDriftersAway() {
        for (Enemy& e : Enemies)
            if (e.active == 1 && e.type == DRIFTER_TYPE) e.active = 0;
    }
};

TEST_F(ChargingCarrier, RisesFromBelowThenItAndItsArmourBecomeVulnerable) {
    const int b = Assemble();
    const Enemy& e = Enemies[b];
    EXPECT_EQ(e.x, 320);
    EXPECT_EQ(e.y, 640);
    EXPECT_EQ(e.contact, CONTACT_ARMOURED);
    std::vector<int> changes;
    for (int u = 1; u <= 320; u++) {
        const int before = e.state;
        Play(b);
        if (e.state != before) changes.push_back(u);
        if (u == 1) {
            EXPECT_EQ(e.y, 640 - Single(1.8f));
        }
    }
    // Up at 1.8 until the centre (732 at the spawn) is at 240 or above,
    // then 41 frames of pause.
    EXPECT_EQ(changes, (std::vector<int>{275, 316}));
    EXPECT_EQ(e.state, PATROL);
    EXPECT_EQ(e.speed, 1);
    EXPECT_EQ(e.contact, CONTACT_NORMAL);
    EXPECT_EQ(Enemies[PartSlot(1)].contact, CONTACT_NORMAL);
    EXPECT_EQ(Enemies[PartSlot(2)].contact, CONTACT_NORMAL);
    // The block stays armoured and pinned at its offset.
    const Enemy& block = Enemies[PartSlot(0)];
    EXPECT_EQ(block.contact, CONTACT_ARMOURED);
    EXPECT_EQ(block.x, e.x + 121);
    EXPECT_EQ(block.y, e.y - 8);
}

struct CycleCase {
    int rank;
    int drifter_at, fan_at;  // frame mod 70 and mod 180
    double fan_speed;
    int burst_period;
    double fighter_speed;
};

TEST_F(ChargingCarrier, OneCycleOfTheFirstStageAtRank0And256) {
    const CycleCase cases[] = {
        {0,   0, 0,  Single(1.6f),     50, 3},
        {256, 5, 12, 2 + Single(1.6f), 38, 9},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        PlayUntil(b, PATROL);
        std::vector<Tick> cycle = PlayUntil(b, CHARGE);
        double dx = Enemies[b].dx;  // the patrol's last horizontal step, nil but for rounding
        const std::vector<Tick> rest = PlayUntil(b, PATROL);
        cycle.insert(cycle.end(), rest.begin(), rest.end());

        // Patrol: drifters in from behind the left edge, fans from the bow.
        const std::vector<Tick> patrol = Only(cycle, PATROL);
        EXPECT_EQ(Frames(patrol, DRIFTER_TYPE, true), Due(patrol, 70, c.drifter_at));
        EXPECT_EQ(Frames(patrol, 1), Due(patrol, 180, c.fan_at));
        EXPECT_FALSE(Frames(patrol, 1).empty());
        for (const Tick& t : patrol) {
            for (const Enemy& r : t.s.spawned) {
                EXPECT_EQ(r.x0, -34);
                EXPECT_TRUE(r.y0 >= 0 && r.y0 <= 443 && r.y0 == std::trunc(r.y0));
                EXPECT_EQ(r.angle, 0);
            }
            std::vector<EnemyShot> fan_shots;  // the drifters fire shots of type 0
            for (const EnemyShot& shot : t.s.shots)
                if (shot.type == 1) fan_shots.push_back(shot);
            if (fan_shots.empty()) continue;
            ASSERT_EQ(fan_shots.size(), 5u);
            const double fan[5] = {180, 220, 260, 140, 100};
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(fan_shots[k].angle, fan[k] * DEG);
                EXPECT_EQ(fan_shots[k].speed, c.fan_speed);
                EXPECT_EQ(fan_shots[k].cx, t.after_x + 7);
                EXPECT_EQ(fan_shots[k].cy, t.after_y + 92);
            }
        }
        // The charge starts at the first frame from 540 on that begins with
        // the centre above 100 or below 380, with its sound.
        for (const Tick& t : patrol) {
            const double cy = t.s.y + 92;
            const bool last = &t == &patrol.back();
            EXPECT_EQ(t.s.frame >= 540 && (cy < 100 || cy > 380), last) << t.s.frame;
            EXPECT_EQ(t.charge_sound, last ? 1 : 0);
        }

        // Charge: faster by 0.1 each frame, a fighter behind it every frame.
        const std::vector<Tick> charge = Only(cycle, CHARGE);
        for (const Tick& t : charge) {
            ASSERT_EQ(t.s.spawned.size(), 1u);
            const Enemy& f = t.s.spawned[0];
            EXPECT_EQ(f.type, FIGHTER_TYPE);
            EXPECT_EQ(f.x0, t.s.x + 280);
            EXPECT_TRUE(f.y0 >= t.s.y && f.y0 <= t.s.y + 186 && f.y0 - t.s.y == std::trunc(f.y0 - t.s.y));
            EXPECT_EQ(f.angle, 0);
            EXPECT_EQ(f.speed, c.fighter_speed);
            dx = std::max(dx - Single(0.1f), -12.0);
            if (&t != &charge.back()) {
                EXPECT_EQ(t.after_x, t.s.x + dx);
            }
        }
        EXPECT_EQ(charge.back().after_x, -200);
        EXPECT_LT(charge.back().s.x + dx, -200);

        // Off the left edge: a pause of 46 frames, then up or down at 2.4 to
        // the top or bottom edge, then back in with escort bursts.
        EXPECT_EQ(Only(cycle, OFF_LEFT).size(), 46u);
        const std::vector<Tick> aside = Only(cycle, TURN_ASIDE);
        ASSERT_GE(aside.size(), 11u);
        const double vy = aside[0].after_y - aside[0].s.y;
        EXPECT_NEAR(std::abs(vy), Single(2.4f), 1e-9);
        EXPECT_EQ(vy < 0, aside[0].s.y > 240);
        const std::vector<Tick> back = Only(cycle, RETURN);
        EXPECT_EQ(Frames(back, ESCORT_TYPE, true), Due(back, c.burst_period));
        for (const Tick& t : back) {
            if (&t != &back.back()) {
                EXPECT_NEAR(t.after_x - t.s.x, Single(2.4f), 1e-9);
            }
            for (const Enemy& r : t.s.spawned) {
                EXPECT_EQ(r.x0, t.after_x + 150);
                EXPECT_EQ(r.y0, t.after_y + 80);
            }
        }
        // Back on the patrol line at x 320, at speed 1.
        const Enemy& e = Enemies[b];
        EXPECT_EQ(e.x, 320);
        EXPECT_EQ(e.speed, 1);
        EXPECT_EQ(e.angle, (e.y > 240 ? 270 : 90) * DEG);

        // The next charge starts from rest again.
        PlayUntil(b, CHARGE);
        const Tick t = Play(b);
        EXPECT_NEAR(t.after_x, t.s.x - Single(0.1f), 1e-12);
    }
}

TEST_F(ChargingCarrier, BelowTwentyThousandItArmoursWithdrawsAndReleasesTheBlock) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    Enemy& block = Enemies[0];
    PlayUntil(b, PATROL);
    PlayFor(b, 50);
    e.hp = 20000;
    Play(b);
    EXPECT_EQ(e.state, PATROL);
    e.hp = 19999;
    Play(b);  // armours up in the same frame
    EXPECT_EQ(e.state, TO_MIDDLE);
    EXPECT_EQ(e.work[0], 1);
    EXPECT_EQ(e.contact, CONTACT_ARMOURED);
    EXPECT_EQ(e.speed, Single(0.8f));
    EXPECT_EQ(e.tx, 320);
    EXPECT_EQ(e.ty, 240);

    // Shots no longer hurt it.
    PutPlayerShot(e.x + 4, e.y + 74, 22, 36, 50);
    Play(b);
    EXPECT_EQ(e.hp, 19999);

    // The centre to mid-screen, 31 frames there, then the release.
    PlayUntil(b, HOLD_MIDDLE);
    EXPECT_LE(Distance(e.cx, e.cy, 320, 240), Single(0.8f));
    EXPECT_EQ(PlayUntil(b, RELEASE_BLOCK).size(), 31u);
    const double y = e.y;
    const Tick release = Play(b);
    EXPECT_EQ(e.state, WITHDRAW);
    EXPECT_EQ(release.release_sound, 1);
    EXPECT_EQ(block.state, UNDOCK);
    EXPECT_EQ(e.tx, -50);
    EXPECT_EQ(e.ty, y);
    EXPECT_EQ(e.speed, Single(2.4f));

    // The block lets go of the carrier and flies to x 440.
    Play(b);
    EXPECT_EQ(BossParts[0].free, 1);
    EXPECT_EQ(block.state, FLY_OUT);
    EXPECT_EQ(block.tx, 440);
    EXPECT_EQ(block.speed, Single(2.4f));
    PlayUntilBlock(b, FIGHTERS);
    EXPECT_NEAR(block.x, 440, Single(2.4f));
    EXPECT_EQ(block.contact, CONTACT_NORMAL);
    EXPECT_EQ(block.speed, Single(1.3f));
    EXPECT_EQ(block.angle, 90 * DEG);
    EXPECT_EQ(block.work[0], 0);

    // The carrier patrols at the left edge, its frame running on.
    PlayUntil(b, GUARD_LEFT);
    EXPECT_NEAR(e.x, -50, Single(2.4f));
    EXPECT_EQ(e.speed, Single(0.8f));
    EXPECT_EQ(e.angle, 270 * DEG);
    EXPECT_GT(e.frame, 1);
    PlayFor(b, 1000);
    EXPECT_EQ(e.state, GUARD_LEFT);
    EXPECT_EQ(e.hp, 19999);
}

struct BlockCase {
    int rank;
    double aimed_speed;
    int guard_period;
};

TEST_F(ChargingCarrier, BlockCyclesFightersBarrageAndAimedShotsAtRank0And256) {
    const BlockCase cases[] = {{0, Single(2.6f), 130}, {256, 2 + Single(2.6f), 105}};
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        ArmourUp(b);
        PlayUntilBlock(b, FIGHTERS);
        PlayUntil(b, GUARD_LEFT);
        PlayUntilBlock(b, PAUSE);
        PlayUntilBlock(b, FIGHTERS);
        SendDriftersAway();
        // Fighters, pause, barrage, pause, aimed, pause: 726 frames.
        const std::vector<Tick> run = PlayFor(b, 726);
        EXPECT_EQ(Enemies[0].state, FIGHTERS);
        std::vector<int> order;
        for (const Tick& t : run)
            if (order.empty() || order.back() != t.block_state) order.push_back(t.block_state);
        EXPECT_EQ(order, (std::vector<int>{FIGHTERS, PAUSE, BARRAGE, PAUSE, AIMED, PAUSE}));

        std::vector<int> fighters, barrage, aimed;
        double min_y = 1e9, max_y = -1e9;
        for (const Tick& t : run) {
            min_y = std::min(min_y, t.block_y);
            max_y = std::max(max_y, t.block_y);
            std::vector<const Enemy*> from_block;
            for (const Enemy& r : t.s.spawned)
                if (r.type == FIGHTER_TYPE) from_block.push_back(&r);
            std::vector<EnemyShot> heavy, at_player;
            for (const EnemyShot& shot : t.s.shots) {
                if (shot.type == 3) heavy.push_back(shot);
                if (shot.type == 0) at_player.push_back(shot);
            }
            if (!from_block.empty()) {
                ASSERT_EQ(t.block_state, FIGHTERS);
                fighters.push_back(t.block_frame);
                ASSERT_EQ(from_block.size(), 3u);
                const double muzzle[3] = {39, 90, 141};
                for (int k = 0; k < 3; k++) {
                    EXPECT_EQ(from_block[k]->x0, t.block_x + 4);
                    EXPECT_EQ(from_block[k]->y0, t.block_y + muzzle[k]);
                    const double d = from_block[k]->angle / DEG;
                    EXPECT_TRUE(d > 170 - 1e-9 && d < 190 + 1e-9) << d;
                    EXPECT_NEAR(d, std::round(d), 1e-9);
                }
            }
            if (!heavy.empty()) {
                ASSERT_EQ(t.block_state, BARRAGE);
                ASSERT_EQ(heavy.size(), 1u);
                barrage.push_back(t.block_frame);
                const double muzzle[3] = {39, 90, 141};
                EXPECT_EQ(heavy[0].cx, t.block_x + 4);
                EXPECT_EQ(heavy[0].cy, t.block_y + muzzle[t.block_frame % 24 / 6]);
                EXPECT_EQ(heavy[0].angle, 180 * DEG);
                EXPECT_EQ(heavy[0].speed, Single(4.2f));
            }
            if (!at_player.empty()) {
                ASSERT_EQ(t.block_state, AIMED);
                ASSERT_EQ(at_player.size(), 3u);
                aimed.push_back(t.block_frame);
                const double muzzle[3] = {39, 90, 141};
                for (int k = 0; k < 3; k++) {
                    EXPECT_EQ(at_player[k].cx, t.block_x + 4);
                    EXPECT_EQ(at_player[k].cy, t.block_y + muzzle[k]);
                    EXPECT_EQ(at_player[k].speed, c.aimed_speed);
                }
            }
        }
        EXPECT_EQ(fighters, Multiples(5, 121));
        std::vector<int> every6;
        for (int f = 1; f <= 121; f++)
            if (f % 24 < 18 && f % 6 == 0) every6.push_back(f);
        EXPECT_EQ(barrage, every6);
        EXPECT_EQ(aimed, Multiples(27, 121));
        // It patrols the full height at 1.3.
        EXPECT_LT(min_y, 1.3);
        EXPECT_GT(max_y, 276 - 1.3);
        EXPECT_GE(min_y, -1.3);
        EXPECT_LE(max_y, 276 + 1.3);

        // Meanwhile the carrier fires slow shots to the right at the left edge.
        const std::vector<Tick> guard = Only(run, GUARD_LEFT);
        EXPECT_EQ(Frames(guard, 23), Due(guard, c.guard_period));
        EXPECT_FALSE(Due(guard, c.guard_period).empty());
        for (const Tick& t : guard) {
            for (const EnemyShot& shot : t.s.shots) {
                if (shot.type != 23) continue;
                EXPECT_EQ(shot.cx, t.after_x + 150);
                EXPECT_EQ(shot.cy, t.after_y + 80);
                EXPECT_EQ(shot.angle, 0);
                EXPECT_EQ(shot.speed, Single(3.9f));
            }
        }
    }
}

struct HoverCase {
    int rank;
    int fan_period, aimed_period;
    double aimed_speed;
};

TEST_F(ChargingCarrier, OnceTheBlockIsDestroyedItComesBackAndHoversFiringShellsAtRank0And256) {
    const HoverCase cases[] = {{0, 86, 50, Single(2.9f)}, {256, 61, 25, 2 + Single(2.9f)}};
    for (const HoverCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        Enemy& e = Enemies[b];
        ArmourUp(b);
        PlayUntil(b, GUARD_LEFT);
        Enemies[0].hp = 0;  // dies in its own update, before the carrier's
        Play(b);
        EXPECT_EQ(Enemies[0].active, 0);
        EXPECT_EQ(e.state, RETURNING);
        EXPECT_EQ(e.work[0], 2);
        EXPECT_EQ(e.tx, 416);
        EXPECT_EQ(e.ty, 229);
        EXPECT_EQ(e.speed, Single(2.4f));
        EXPECT_EQ(e.contact, CONTACT_ARMOURED);

        PlayUntil(b, PICK_SPOT);
        EXPECT_NEAR(e.x, 416, Single(2.4f));
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
        // Each new spot: x first, then y.
        SeedRand(11);
        const int rx = GetRand(96);
        const int ry = GetRand(298);
        SeedRand(11);
        Play(b);
        EXPECT_EQ(e.state, HOVER);
        EXPECT_EQ(e.tx, 224 + rx);
        EXPECT_EQ(e.ty, ry);
        EXPECT_EQ(e.speed, Single(0.6f));

        SendDriftersAway();
        const std::vector<Tick> run = PlayFor(b, 1500);
        int spots = 0;
        for (const Tick& t : run) {
            if (t.s.state == PICK_SPOT) {
                spots++;
                EXPECT_TRUE(t.s.shots.empty());
                EXPECT_TRUE(e.tx >= 224 && e.tx <= 320);
                continue;
            }
            ASSERT_EQ(t.s.state, HOVER);
            EXPECT_EQ(Fired(t.s, 24), t.s.frame % c.fan_period == 0 ? 10 : 0) << t.s.frame;
            EXPECT_EQ(Fired(t.s, 0), t.s.frame % c.aimed_period == 0 ? 1 : 0) << t.s.frame;
            int k = 0;
            const double fan[10] = {190, 210, 230, 250, 270, 170, 150, 130, 110, 90};
            for (const EnemyShot& shot : t.s.shots) {
                if (shot.type == 24) {
                    EXPECT_EQ(shot.cx, t.after_x + 150);
                    EXPECT_EQ(shot.cy, t.after_y + 80);
                    EXPECT_EQ(shot.angle, fan[k++] * DEG);
                    EXPECT_EQ(shot.speed, Single(-5.6f));
                }
                if (shot.type == 0) {
                    EXPECT_EQ(shot.cx, t.after_x + 7);
                    EXPECT_EQ(shot.cy, t.after_y + 92);
                    EXPECT_EQ(shot.speed, c.aimed_speed);
                }
            }
        }
        EXPECT_GE(spots, 1);
    }
}

TEST_F(ChargingCarrier, TheBlockCountsAsGoneWhateverTakesItsSlot) {
    // A stranger in the freed slot, even one naming the carrier its parent.
    {
        const int b = Assemble();
        ArmourUp(b);
        PlayUntil(b, GUARD_LEFT);
        Enemies[0].active = 0;
        ASSERT_EQ(SpawnEnemy(ESCORT_TYPE, -1, 0, 300, 300, 0, 0), 0);
        Enemies[0].parent = b;
        Play(b);
        EXPECT_EQ(Enemies[b].state, RETURNING);
        EXPECT_EQ(Enemies[0].type, ESCORT_TYPE);
    }
    // A block the full pool refused: the carrier goes straight on.
    {
        ClearEnemies();
        const int b = Assemble();
        Enemies[0].active = 0;
        BossParts[0].slot = -1;
        ArmourUp(b);
        Play(b);
        EXPECT_EQ(Enemies[b].work[0], 2);
        EXPECT_EQ(Enemies[b].state, RETURNING);
    }
    // While the block lives the carrier waits at the left edge.
    {
        ClearEnemies();
        const int b = Assemble();
        ArmourUp(b);
        PlayUntil(b, GUARD_LEFT);
        PlayFor(b, 2000);
        EXPECT_EQ(Enemies[b].state, GUARD_LEFT);
    }
}

TEST_F(ChargingCarrier, StraysSpawnedAloneLeaveAnotherBossesFightAlone) {
    AssembleBoss(1);  // the battleship's hull pieces in slots 0..3
    for (int k = 0; k < 4; k++) Enemies[PartSlot(k)].contact = CONTACT_ARMOURED;
    const int carrier = SpawnEnemy(92, -1, 0, 320, 200, 0, -1);
    const int block = SpawnEnemy(BLOCK_TYPE, -1, 0, 400, 100, 0, -1);
    Enemy& c = Enemies[carrier];

    // Its settling touches no other boss's parts.
    c.state = SETTLE;
    c.frame = 41;
    UpdateEnemies();
    EXPECT_EQ(c.state, PATROL);
    for (int k = 0; k < 4; k++) EXPECT_EQ(Enemies[PartSlot(k)].contact, CONTACT_ARMOURED);

    // Nor does its release: the battleship's PART0 keeps its state.
    c.state = RELEASE_BLOCK;
    c.work[0] = 1;
    UpdateEnemies();
    EXPECT_EQ(Enemies[PartSlot(0)].state, 0);
    EXPECT_EQ(Enemies[block].state, DOCKED);
    // It has no block to wait for.
    UpdateEnemies();
    EXPECT_EQ(c.work[0], 2);
    EXPECT_EQ(c.state, RETURNING);

    // A lone block set loose flies out without touching the fight's part list.
    Enemies[block].state = UNDOCK;
    UpdateEnemies();
    EXPECT_EQ(BossParts[0].free, 0);
    EXPECT_EQ(Enemies[block].state, FLY_OUT);
    EXPECT_EQ(Enemies[block].tx, 440);
}

struct DrifterCase {
    double player_cy;
    double dy_before, dy_after;
};

TEST_F(ChargingCarrier, DrifterCreepsRightTurningAtRandomAndFiresRight) {
    const DrifterCase cases[] = {
        {100, 0.5, 0.5 - Single(0.08f)},  // below the player it climbs more at each turn
        {400, -0.5, Single(0.08f)},       // above it, it sinks at 0.08
    };
    for (const DrifterCase& c : cases) {
        SCOPED_TRACE(c.player_cy);
        ClearEnemies();
        ParkShip(300, c.player_cy);
        const int d = SpawnEnemy(DRIFTER_TYPE, -1, 0, -34, 200, 0, -1);
        Enemy& e = Enemies[d];
        // 62 steps to the right at 0.62 (the first sees frame 0).
        double x = -34;
        for (int u = 0; u < 62; u++) {
            EXPECT_EQ(e.state, DRIFT_IN);
            UpdateEnemies();
            x += Single(0.62f);
        }
        EXPECT_NEAR(e.x, x, 1e-9);
        EXPECT_EQ(e.y, 200);
        EXPECT_EQ(e.state, TURN);

        e.dy = c.dy_before;
        SeedRand(4);
        const int r = GetRand(180);
        SeedRand(4);
        UpdateEnemies();
        EXPECT_EQ(e.state, DRIFT);
        EXPECT_EQ(e.work[0], 120 + r);
        EXPECT_EQ(e.dx, Single(0.18f));
        EXPECT_EQ(e.dy, c.dy_after);

        // Drifts until the count runs out; a shot to the right every 120
        // frames from the centre it began the frame with.
        e.work[0] = 3;
        e.frame = 118;
        for (int u = 0; u < 3; u++) {
            const double x0 = e.x, y0 = e.y, cx = e.cx, cy = e.cy;
            EXPECT_EQ(e.state, DRIFT);
            const Step s = Update(d);
            EXPECT_EQ(e.x, x0 + Single(0.18f));
            EXPECT_EQ(e.y, y0 + c.dy_after);
            EXPECT_EQ(s.shots.size(), u == 2 ? 1u : 0u);
            for (const EnemyShot& shot : s.shots) {
                EXPECT_EQ(shot.type, 0);
                EXPECT_EQ(shot.cx, cx);
                EXPECT_EQ(shot.cy, cy);
                EXPECT_EQ(shot.angle, 0);
                EXPECT_EQ(shot.speed, Single(1.3f));
            }
        }
        EXPECT_EQ(e.state, TURN);
    }
}

TEST_F(ChargingCarrier, DeathSweepsTheBlockAndReleasesAndEndsIn140Frames) {
    const int b = Assemble();
    ArmourUp(b);
    PlayUntilBlock(b, FIGHTERS);
    PlayFor(b, 30);
    ASSERT_GT(CountEnemies(FIGHTER_TYPE), 0);
    ASSERT_GT(CountEnemies(DRIFTER_TYPE), 0);
    ASSERT_EQ(CountEnemies(BLOCK_TYPE), 1);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the carrier and
// its gun block, and the stage clears.
TEST(ChargingCarrierFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(17, 12000, 1, &detail)) << detail;
}

}  // namespace
