// Boss 8, the jumping tank: its drive, brake, jump and mortar fan, the next
// drive to the player's column, the tread's loss (also in the air, and a
// stranger in the tread's slot), the sinking and the rings at rank 0 and 256,
// the gun on its own counter, the rolling tread, and its death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { DRIVE, BRAKE, CROUCH, JUMP, LANDED, MORTAR, SETTLE, SINK, SUNK, RINGS };

constexpr int TREAD_TYPE = 50;
constexpr int SHELL = 7, BALL = 8, GUN_SHOT = 0;

double Deg(double d) { return d * (PI / 180); }

class Tank : public BossWorld {
protected:
    // PART0..PART8 in slots 0..8 (the tread first), the tank in slot 9.
    static int Assemble() {
        AssembleBoss(8);
        EXPECT_EQ(BossSlot, 9);
        EXPECT_EQ(PartSlot(0), 0);
        return BossSlot;
    }

    // One frame of the fight as seen from the tank: what it was before the
    // update and after it, and what it fired.
    struct Tick {
        int state, frame;    // before the update
        double x, y, cx, dx;
        int state_after;
        double x_after, y_after, dx_after, dy_after;
        int tread_anim;      // after the update
        int thud, ring_sound;
        std::vector<EnemyShot> shots;
    };

    static Tick Play(int b) {
        const Enemy& e = Enemies[b];
        Tick t{e.state, e.frame, e.x, e.y, e.cx, e.dx, 0, 0, 0, 0, 0, 0, 0, 0, {}};
        SoundRequests[17] = SoundRequests[18] = 0;
        UpdateEnemies();
        UpdateBossEntry();
        t.state_after = e.state;
        t.x_after = e.x;
        t.y_after = e.y;
        t.dx_after = e.dx;
        t.dy_after = e.dy;
        t.tread_anim = Enemies[0].anim;
        t.thud = SoundRequests[17];
        t.ring_sound = SoundRequests[18];
        for (const EnemyShot& s : EnemyShots)
            if (s.active == 1) t.shots.push_back(s);
        ClearEnemyShots();
        return t;
    }

    // Plays until the tank has entered `state` (at most `limit` frames).
    static std::vector<Tick> PlayUntil(int b, int state, int limit = 5000) {
        std::vector<Tick> v;
        while (static_cast<int>(v.size()) < limit) {
            v.push_back(Play(b));
            if (v.back().state_after == state && v.back().state != state) break;
        }
        EXPECT_EQ(Enemies[b].state, state);
        return v;
    }

    static void Append(std::vector<Tick>& to, const std::vector<Tick>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }

    static std::vector<Tick> Only(const std::vector<Tick>& ticks, int state) {
        std::vector<Tick> v;
        for (const Tick& t : ticks)
            if (t.state == state) v.push_back(t);
        return v;
    }

    static std::vector<EnemyShot> Fired(const Tick& t, int type) {
        std::vector<EnemyShot> v;
        for (const EnemyShot& s : t.shots)
            if (s.type == type) v.push_back(s);
        return v;
    }

    static double Muzzle(const Tick& t, double* y) {
        *y = t.y_after + 75;
        return t.x_after + 52;
    }
};

TEST_F(Tank, FirstCycleDrivesInBrakesCrouchesJumpsAndFiresNineShells) {
    const int b = Assemble();
    const std::vector<Tick> ticks = PlayUntil(b, DRIVE, 1000);

    // Drives left from the spawn point, gaining 0.12 a frame, until its
    // centre, seen before the move, has reached x 510; that frame it stands.
    const std::vector<Tick> drive = Only(ticks, DRIVE);
    ASSERT_EQ(drive.size(), 70u);
    for (size_t k = 0; k + 1 < drive.size(); k++) {
        EXPECT_GT(drive[k].cx, 510);
        EXPECT_NEAR(drive[k].dx_after, -0.12f * (k + 1.0), 1e-9);
        EXPECT_EQ(drive[k].x_after, drive[k].x + drive[k].dx_after);
    }
    EXPECT_LE(drive.back().cx, 510);
    EXPECT_EQ(drive.back().x_after, drive.back().x);
    EXPECT_EQ(drive.back().state_after, BRAKE);

    // Brakes by 0.62 a frame until dx has crossed 0; the overshoot stays.
    const std::vector<Tick> brake = Only(ticks, BRAKE);
    ASSERT_EQ(brake.size(), 15u);
    for (size_t k = 0; k + 1 < brake.size(); k++) EXPECT_LT(brake[k].dx, 0);
    const double overshoot = brake.back().dx;
    EXPECT_GE(overshoot, 0);
    EXPECT_LT(overshoot, Single(0.62f));
    EXPECT_EQ(brake.back().x_after, brake.back().x);

    // 37 frames in place, then the jump: y only, although dx is not 0.
    EXPECT_EQ(Only(ticks, CROUCH).size(), 37u);
    const std::vector<Tick> jump = Only(ticks, JUMP);
    const double x = jump.front().x;
    double top = 319;
    for (size_t k = 0; k < jump.size(); k++) {
        EXPECT_EQ(jump[k].x_after, x);
        top = std::min(top, jump[k].y_after);
        if (k + 1 < jump.size()) {
            EXPECT_LT(jump[k].y_after, 319);
        }
    }
    // dy −12, gravity 0.2: 59 frames up to y −35 and as many down again.
    EXPECT_EQ(jump.size(), 119u);
    EXPECT_NEAR(top, -35, 0.5);
    EXPECT_EQ(jump.back().y_after, 319);
    EXPECT_EQ(jump.back().dy_after, 0);
    int thuds = 0;
    for (const Tick& t : ticks) thuds += t.thud;
    EXPECT_EQ(jump.back().thud, 1);
    EXPECT_EQ(thuds, 1);

    // The landing keeps `frame`, so the wait after it is over at once.
    EXPECT_EQ(Only(ticks, LANDED).size(), 1u);

    // Nine shells 8 frames apart from the gun, from 10° turning 22° a time
    // over the top (it drove left), then 51 frames before the next drive.
    const std::vector<Tick> mortar = Only(ticks, MORTAR);
    ASSERT_EQ(mortar.size(), 72u);
    for (size_t k = 0; k < mortar.size(); k++) {
        const std::vector<EnemyShot> shells = Fired(mortar[k], SHELL);
        if ((k + 1) % 8 != 0) {
            EXPECT_TRUE(shells.empty());
            continue;
        }
        ASSERT_EQ(shells.size(), 1u);
        const double n = (k + 1) / 8 - 1;
        double my;
        EXPECT_EQ(shells[0].cx, Muzzle(mortar[k], &my));
        EXPECT_EQ(shells[0].cy, my);
        EXPECT_NEAR(shells[0].angle, Deg(10 - 22 * n), 1e-12);
        EXPECT_EQ(shells[0].speed, 7);
    }
    EXPECT_EQ(Only(ticks, SETTLE).size(), 51u);

    // The ship far left: the next drive goes left to x 120, starting from
    // the overshoot the brake left.
    EXPECT_EQ(Enemies[b].tx, 120);
    EXPECT_EQ(Enemies[b].work[0], -1);
    const Tick next = Play(b);
    EXPECT_EQ(next.dx_after, overshoot - Single(0.12f));
}

TEST_F(Tank, NextDriveGoesToThePlayersColumnHeldTo120Through520) {
    struct Case {
        double player_cx, tx;
        int dir;
        double first_shell;  // degrees, after this drive
    };
    const Case cases[] = {
        {-300, 120, -1, 10},
        {20, 120, -1, 10},
        {300, 300, -1, 10},
        {600, 520, 1, 170},
        {900, 520, 1, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_cx);
        ClearEnemies();
        const int b = Assemble();
        ParkShip(c.player_cx, 100);
        PlayUntil(b, SETTLE);
        PlayUntil(b, DRIVE);
        EXPECT_EQ(Enemies[b].tx, c.tx);
        EXPECT_EQ(Enemies[b].work[0], c.dir);

        // It stops driving the first frame its centre has reached tx from
        // its side, and not before.
        const std::vector<Tick> drive = Only(PlayUntil(b, BRAKE), DRIVE);
        for (size_t k = 0; k + 1 < drive.size(); k++)
            EXPECT_TRUE(c.dir < 0 ? drive[k].cx > c.tx : drive[k].cx < c.tx);
        EXPECT_TRUE(c.dir < 0 ? drive.back().cx <= c.tx : drive.back().cx >= c.tx);

        // The fan starts on the side it came from and turns over the top.
        const std::vector<Tick> mortar = Only(PlayUntil(b, SETTLE), MORTAR);
        std::vector<double> angles;
        for (const Tick& t : mortar)
            for (const EnemyShot& s : Fired(t, SHELL)) angles.push_back(s.angle);
        ASSERT_EQ(angles.size(), 9u);
        for (int n = 0; n < 9; n++) EXPECT_NEAR(angles[n], Deg(c.first_shell + c.dir * 22 * n), 1e-12);
    }
}

struct RankCase {
    int rank;
    double shell_speed;
    int ring_period;
    double ring_speed;
    int gun_period;
    double gun_speed;
};

TEST_F(Tank, TreadLostSinksOpensTheHullAndFiresRingsAtRank0And256) {
    const RankCase cases[] = {
        {0, 7, 78, 6, 260, Single(1.6f)},
        {256, 12, 53, 14, 228, 8 + Single(1.6f)},
    };
    for (const RankCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        ParkShip(600, 100);
        std::vector<Tick> ticks = PlayUntil(b, SETTLE);
        for (const Tick& t : ticks)
            for (const EnemyShot& s : Fired(t, SHELL)) EXPECT_EQ(s.speed, c.shell_speed);
        const double heading = Enemies[b].fwork[0];  // the mortar's last turn

        // The tread dies while the tank drives: in the same frame (the tread
        // is updated first) the tank stops and sinks from where it stands.
        Append(ticks, PlayUntil(b, DRIVE));
        for (int u = 0; u < 10; u++) ticks.push_back(Play(b));
        EXPECT_EQ(Enemies[b].hitboxes[0].kind, HITBOX_ARMOURED);
        Enemies[0].hp = 0;
        ticks.push_back(Play(b));
        EXPECT_EQ(ticks.back().state_after, SINK);
        EXPECT_EQ(Enemies[b].dx, 0);
        EXPECT_EQ(Enemies[b].y0, 319);
        const double x = Enemies[b].x;

        // Down to y 376 in 15 frames, in a straight line; the hull opens.
        for (int k = 1; k <= 15; k++) {
            const Tick t = Play(b);
            ticks.push_back(t);
            EXPECT_EQ(t.x_after, x);
            EXPECT_DOUBLE_EQ(t.y_after, 319 + 57.0 * k / 15);
            EXPECT_EQ(t.thud, k == 15 ? 1 : 0);
            EXPECT_EQ(Enemies[b].hitboxes[0].kind, k == 15 ? HITBOX_VULNERABLE : HITBOX_ARMOURED);
        }
        EXPECT_EQ(Enemies[b].state, SUNK);
        EXPECT_EQ(Enemies[b].y, 376);

        // 41 frames of quiet, then rings of sixteen balls, each turned 5°.
        const std::vector<Tick> sunk = PlayUntil(b, RINGS);
        Append(ticks, sunk);
        const std::vector<Tick> quiet = Only(sunk, SUNK);
        EXPECT_EQ(quiet.size(), 41u);
        for (const Tick& t : quiet) EXPECT_TRUE(Fired(t, BALL).empty());
        std::vector<int> ring_frames;
        int rings = 0;
        for (int u = 0; u < 4 * c.ring_period; u++) {
            const Tick t = Play(b);
            ticks.push_back(t);
            const std::vector<EnemyShot> balls = Fired(t, BALL);
            EXPECT_EQ(t.ring_sound, balls.empty() ? 0 : 1);
            if (balls.empty()) continue;
            ring_frames.push_back(t.frame);
            ASSERT_EQ(balls.size(), 16u);
            for (int k = 0; k < 16; k++) {
                double my;
                EXPECT_EQ(balls[k].cx, Muzzle(t, &my));
                EXPECT_EQ(balls[k].cy, my);
                EXPECT_EQ(balls[k].speed, c.ring_speed);
                EXPECT_NEAR(balls[k].angle, heading + Deg(5 * rings + 22.5 * k), 1e-9);
            }
            rings++;
        }
        EXPECT_EQ(ring_frames, Multiples(c.ring_period, 4 * c.ring_period));

        // The gun fires at the player every 260 − R div 8 frames of the whole
        // fight, whatever the phase.
        std::vector<int> gun;
        for (size_t u = 0; u < ticks.size(); u++) {
            const std::vector<EnemyShot> shots = Fired(ticks[u], GUN_SHOT);
            if (shots.empty()) continue;
            gun.push_back(static_cast<int>(u) + 1);
            EXPECT_EQ(shots[0].speed, c.gun_speed);
        }
        EXPECT_EQ(gun, Multiples(c.gun_period, static_cast<int>(ticks.size())));
    }
}

TEST_F(Tank, TreadLostInTheAirIsNoticedAfterTheLanding) {
    const int b = Assemble();
    PlayUntil(b, JUMP);
    for (int u = 0; u < 30; u++) Play(b);
    Enemies[0].hp = 0;
    const std::vector<Tick> rest = PlayUntil(b, LANDED);
    EXPECT_EQ(rest.back().y_after, 319);
    const Tick t = Play(b);
    EXPECT_EQ(t.state_after, SINK);
    EXPECT_EQ(Enemies[b].y0, 319);
}

// A freed tread slot taken by another enemy, even one whose parent is the
// tank, is a lost tread: the tank sinks and drives that enemy nowhere.
TEST_F(Tank, StrangerInTheTreadsSlotCountsAsLost) {
    const int b = Assemble();
    for (int u = 0; u < 20; u++) Play(b);
    Enemies[0].active = 0;
    const int stranger = SpawnEnemy(14, -1, 0, 300, 100, 0, 0);
    ASSERT_EQ(stranger, 0);
    Enemies[stranger].parent = b;
    ASSERT_TRUE(PartAlive(stranger));
    const Tick t = Play(b);
    EXPECT_EQ(t.state_after, SINK);
}

TEST_F(Tank, TreadRollsOnlyWhileTheTankDrivesOrBrakes) {
    const int b = Assemble();
    const std::vector<Tick> ticks = PlayUntil(b, MORTAR, 2000);
    // Every 18 frames of the 85 of driving and braking (the tread reads the
    // state the tank had before the frame), then still until the mortar.
    std::vector<int> toggles;
    int anim = 0;
    for (size_t u = 0; u < ticks.size(); u++) {
        if (ticks[u].tread_anim == anim) continue;
        anim = ticks[u].tread_anim;
        toggles.push_back(static_cast<int>(u) + 1);
    }
    EXPECT_EQ(Only(ticks, DRIVE).size() + Only(ticks, BRAKE).size(), 85u);
    EXPECT_EQ(toggles, (std::vector<int>{19, 37, 55, 73}));

    // A tread an events file spawns alone, next to a tank that is no fight's
    // boss, stays still.
    ClearEnemies();
    const int tread = SpawnEnemy(TREAD_TYPE, -1, 0, 100, 400, 0, -1);
    const int tank = SpawnEnemy(49, -1, 0, 740, 319, PI, -1);
    Enemies[tread].parent = tank;
    for (int u = 0; u < 60; u++) {
        Enemies[tank].state = DRIVE;  // without parts it would sink at once
        Play(tank);
    }
    EXPECT_EQ(Enemies[tread].anim, 0);
}

TEST_F(Tank, DeathSweepsItsPartsAndShellsAndEndsIn140Frames) {
    const int b = Assemble();
    PlayUntil(b, MORTAR);
    for (int u = 0; u < 20; u++) {
        UpdateEnemies();
        UpdateBossEntry();
    }
    ASSERT_GT(CountShots(SHELL), 0);
    ASSERT_EQ(CountEnemies(), 10);
    GameProgress.score = 0;
    Enemies[b].hp = 0;
    UpdateEnemies();
    EXPECT_EQ(Enemies[b].dying, 1);
    for (int s : Shots(SHELL)) EXPECT_EQ(EnemyShots[s].life, HP_SWEPT);
    ClearEnemyShots();
    for (int u = 0; u < 138; u++) {
        const Step s = Update(b);
        EXPECT_TRUE(s.spawned.empty());  // the behaviour no longer runs
        EXPECT_TRUE(s.shots.empty());
    }
    EXPECT_EQ(CountEnemies(), 1);  // only the dying tank is left
    EXPECT_EQ(GameProgress.score, 100000);  // nothing swept scores
    UpdateEnemies();
    EXPECT_EQ(Enemies[b].active, 0);
    EXPECT_EQ(CountEffects(2), 1);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the tank and
// the stage clears.
TEST(TankFight, AutopilotDestroysItAloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(8, 12000, 1, &detail)) << detail;
}

}  // namespace
