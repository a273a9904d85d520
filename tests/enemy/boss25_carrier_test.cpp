// Boss 25, the long carrier: its cycle of phases and their lengths, the
// attacks of each phase at rank 0 and 256, the laser turret's sweep and its
// gun, a turret lost or replaced by a stranger, a carrier or turret spawned
// alone, the four enemies it releases, its death and the fight.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

// Carrier state numbers as read from Enemy::state and Step::state. Values 5 to 10 have no name
// here, and the cycle test's exact run list shows that none of them ever appears.
enum {
    ENTRY = 0, CIRCLE = 1, TO_TOP = 2, BEFORE_SWEEP = 3, SWEEP_WAIT = 4,
    SWEEP_DONE = 11, WANDER = 12, TO_SHELL_SPOT = 13, BEFORE_SHELLS = 14, SHELLS = 15,
    TO_CIRCUIT = 16, CIRCUIT = 17, TO_SHELL_SPOT2 = 18, BEFORE_SHELLS2 = 19, SHELLS2 = 20,
    TO_BLOCK_SPOT = 21, BEFORE_BLOCKS = 22, BLOCKS = 23, TO_RIGHT_EDGE = 24, LOW_PASS = 25,
};
// Turret state numbers in order from 0. A turret that nobody arms stays in T_IDLE, which is 0, as
// the lone-turret test checks after 100 frames.
enum { T_IDLE, T_ARM, T_TURN, T_GROW, T_SWEEP, T_GUN };

// Enemy type numbers used to pick released enemies out of a step and to count live ones. Released
// enemies are told apart only by type.
constexpr int BODY_TYPE = 136, TURRET_TYPE = 140, POD_TYPE = 142, DART_TYPE = 143, BLOCK_TYPE = 144,
              TORPEDO_TYPE = 145, ESCORT_TYPE = 8;
// Part index of the turret for PartSlot. Assemble expects it to land in slot 4, and Turret() reads
// slot 4 directly.
constexpr int TURRET = 3;
// Expected angles are written in degrees and scaled by this, so comparisons such as 135 * DEG
// match the code's radians exactly.
constexpr double DEG = PI / 180;

// Fixture for boss 25. Each helper drives one carrier update at a time through Play, and the tests
// compare the recorded Ticks with expected frames, offsets and speeds.
class LongCarrier : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        // Play calls UpdateBossEntry after every update, which relies on this flag being on for
        // the whole test.
        BossEntryActive = 1;  // the parts are pinned every frame
    }

    // The carrier in slot 0, its five parts in slots 1..5.
    static int Assemble() {
        // The EXPECTs below pin the slot layout. The tests use Enemies[b] with b == 0, and
        // Turret() hard-codes slot 4.
        AssembleBoss(25);
        EXPECT_EQ(BossSlot, 0);
        EXPECT_EQ(PartSlot(TURRET), 4);
        return BossSlot;
    }
    // Returns whatever occupies slot 4. After take_slot in the stranger test, this is the stranger
    // and not the original turret.
    static Enemy& Turret() { return Enemies[4]; }

    // One frame of the fight: the carrier's top-left after its behaviour
    // (the point it fired from), the turret's state before the update and
    // the centre it fired from, and the entry sound.
    struct Tick {
        Step s;
        // The carrier's x, y right after Update(b), before UpdateBossEntry runs. Muzzle offsets in
        // the tests are added to these.
        double ax, ay;
        double tx, ty;  // the carrier's target after its behaviour
        // Contact state after this frame's update. The rise tests read it frame by frame.
        int contact;
        // Captured before Update, so a Tick records the state and frame in which the turret acted
        // on this update.
        int turret_state, turret_frame;
        // Turret centre captured before the update. Beam segments and aimed shots are measured
        // from this point.
        double tcx, tcy;
        int sound;
    };
    // Snapshots the turret, runs one update, copies the carrier's fields, and only then pins the
    // parts. The order matters: moving the snapshot after UpdateBossEntry would record positions
    // the behaviour never fired from.
    static Tick Play(int b) {
        const Enemy& t = Turret();
        const int ts = t.state, tf = t.frame;
        const double tcx = t.cx, tcy = t.cy;
        // Clearing slot 14 first means the recorded sound is only a request made during this
        // update. The rise test expects 1 on frame 1 and 0 on every other frame.
        SoundRequests[14] = 0;
        const Step s = Update(b);
        const Enemy& e = Enemies[b];
        const Tick k{s, e.x, e.y, e.tx, e.ty, e.contact, ts, tf, tcx, tcy, SoundRequests[14]};
        UpdateBossEntry();
        return k;
    }
    static std::vector<Tick> PlayFor(int b, int updates) {
        std::vector<Tick> v;
        for (int u = 0; u < updates; u++) v.push_back(Play(b));
        return v;
    }
    // Plays until the carrier enters `state`.
    static std::vector<Tick> PlayUntil(int b, int state, int limit = 12000) {
        std::vector<Tick> v;
        while (static_cast<int>(v.size()) < limit && Enemies[b].state != state) v.push_back(Play(b));
        EXPECT_EQ(Enemies[b].state, state);
        return v;
    }
    // Plays the whole of `state` from its start.
    static std::vector<Tick> PlayPhase(int b, int state) {
        // Ticks played before the phase begins are discarded. The returned vector holds every
        // update that began in `state`, including the one that leaves it, so its size is the phase
        // length (1401 for CIRCLE).
        PlayUntil(b, state);
        std::vector<Tick> v;
        while (Enemies[b].state == state) v.push_back(Play(b));
        return v;
    }
    // Keeps the step's shots of one type in firing order. The index-based checks, such as shots[k]
    // against fan[k], depend on that order.
    static std::vector<EnemyShot> ShotsOf(const Tick& t, int type) {
        std::vector<EnemyShot> v;
        for (const EnemyShot& s : t.s.shots)
            if (s.type == type) v.push_back(s);
        return v;
    }
    static std::vector<Enemy> ReleasedOf(const Tick& t, int type) {
        std::vector<Enemy> v;
        for (const Enemy& e : t.s.spawned)
            if (e.type == type) v.push_back(e);
        return v;
    }
    // Gives one entry per frame that fired or released at least one of the type, however many came
    // out that frame.
    static std::vector<int> FramesOf(const std::vector<Tick>& ticks, int type, bool released = false) {
        std::vector<int> v;
        for (const Tick& t : ticks)
            if ((released ? Spawned(t.s, type) : Fired(t.s, type)) > 0) v.push_back(t.s.frame);
        return v;
    }
    // Frames f of 1..last with f mod p == m.
    static std::vector<int> Due(int p, int m, int last) {
        std::vector<int> v;
        for (int f = 1; f <= last; f++)
            if (f % p == m) v.push_back(f);
        return v;
    }
    // Everything released so far leaves: pods would mix their shots in.
    static void SendReleasesAway(int b) {
        // Keeps the carrier, anything of TURRET_TYPE and types 137 to 141, and deactivates every
        // other enemy.
        for (int i = 0; i < ENEMY_MAX; i++)
            if (i != b && Enemies[i].type != TURRET_TYPE && (Enemies[i].type < 137 || Enemies[i].type > 141))
                Enemies[i].active = 0;
    }
    // Diagonal escort bursts from the hangar at (x+147, y+69).
    static void ExpectEscorts(const Tick& t) {
        // The ASSERT ends only this helper on failure. The four escorts must come in the heading
        // order listed and all start at the same hangar point.
        const std::vector<Enemy> esc = ReleasedOf(t, ESCORT_TYPE);
        ASSERT_EQ(esc.size(), 4u);
        const double headings[4] = {135, 225, 45, 315};
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(esc[k].x0, t.ax + 147);
            EXPECT_EQ(esc[k].y0, t.ay + 69);
            EXPECT_EQ(esc[k].angle, headings[k] * DEG);
        }
    }
};

// Plays one full cycle, grouping consecutive updates by the state each tick reports, and stops
// after the update that sends the carrier back to ENTRY.
TEST_F(LongCarrier, OneCycleRunsThroughEveryPhaseInOrderAndRisesAgainFromBelow) {
    const int b = Assemble();
    const Enemy& e = Enemies[b];
    struct Run {
        int state, updates;
    };
    std::vector<Run> runs;
    std::vector<Tick> last;
    bool left_entry = false;
    // The cap of 40 runs only guards against a carrier that never returns. A normal cycle makes 20
    // runs.
    while (runs.size() < 40) {
        const Tick t = Play(b);
        // A new run starts whenever the reported state changes. A state entered twice therefore
        // shows up as two runs and breaks the size check below.
        if (runs.empty() || runs.back().state != t.s.state) runs.push_back({t.s.state, 0});
        runs.back().updates += 1;
        if (t.s.state != ENTRY) left_entry = true;
        // This tests the live state after the update, while runs go by t.s.state. The returning
        // tick is therefore still counted in the LOW_PASS run, which is why `order` ends at
        // LOW_PASS.
        if (left_entry && e.state == ENTRY) {
            last.push_back(t);
            break;
        }
    }
    const std::vector<int> order = {ENTRY, CIRCLE, TO_TOP, BEFORE_SWEEP, SWEEP_WAIT, SWEEP_DONE, WANDER,
                                    TO_SHELL_SPOT, BEFORE_SHELLS, SHELLS, TO_CIRCUIT, CIRCUIT, TO_SHELL_SPOT2,
                                    BEFORE_SHELLS2, SHELLS2, TO_BLOCK_SPOT, BEFORE_BLOCKS, BLOCKS, TO_RIGHT_EDGE,
                                    LOW_PASS};
    // With exactly 20 runs, no phase repeats and none outside the list occurs, including the
    // unnamed states 5 to 10.
    ASSERT_EQ(runs.size(), order.size());
    // The timed phases; the first update ever sees frame 0. The sweep wait
    // lasts while the turret turns from 0 to 183° (123 frames), grows its
    // beam (31) and sweeps (330).
    const std::vector<std::pair<int, int>> lengths = {
        {ENTRY, 91}, {CIRCLE, 1401}, {BEFORE_SWEEP, 11}, {SWEEP_WAIT, 484}, {SWEEP_DONE, 1}, {WANDER, 1501},
        {BEFORE_SHELLS, 61}, {SHELLS, 621}, {CIRCUIT, 801}, {BEFORE_SHELLS2, 61}, {SHELLS2, 621},
        {BEFORE_BLOCKS, 91}, {BLOCKS, 861}};
    // Moves without an entry in `lengths` are checked for order only, not for length.
    for (size_t k = 0; k < runs.size(); k++) {
        EXPECT_EQ(runs[k].state, order[k]);
        for (const auto& [state, n] : lengths) {
            if (runs[k].state != state) continue;
            EXPECT_EQ(runs[k].updates, n) << state;
        }
    }

    // The pass ends at the spawn point below the screen, where only the
    // escorts fire once more; the rise then takes 90 frames, vulnerable.
    EXPECT_EQ(e.x, 200);
    EXPECT_EQ(e.y, 540);
    EXPECT_EQ(e.tx, 220);
    EXPECT_EQ(e.ty, 100);
    // The returning frame's shots must all lie above y 480.
    for (const EnemyShot& s : last[0].s.shots) EXPECT_LT(s.cy, 480);
    ExpectEscorts(last[0]);
    // Unlike the first entry, which takes 91 updates and is intangible until frame 90, every frame
    // of this 90-update rise already reports normal contact.
    const std::vector<Tick> rise = PlayFor(b, 90);
    EXPECT_EQ(rise[0].sound, 1);
    for (const Tick& t : rise) EXPECT_EQ(t.contact, CONTACT_NORMAL);
    EXPECT_EQ(e.state, CIRCLE);
    EXPECT_EQ(e.x, 220);
    EXPECT_EQ(e.y, 100);
}

TEST_F(LongCarrier, RisesIntangibleInNinetyFramesThenItsHullAndPartsOpen) {
    const int b = Assemble();
    const Enemy& e = Enemies[b];
    EXPECT_EQ(e.x, 200);
    EXPECT_EQ(e.y, 540);
    // At assembly, all five parts, the turret included, start out of reach.
    for (int k = 0; k < 5; k++) EXPECT_EQ(Enemies[PartSlot(k)].contact, CONTACT_INTANGIBLE);
    const std::vector<Tick> rise = PlayFor(b, 91);
    for (const Tick& t : rise) {
        // The first update sees frame 0, so the entry sound comes on the second update and on no
        // other.
        EXPECT_EQ(t.sound, t.s.frame == 1 ? 1 : 0);
        // Intangible for frames 0 to 89 and normal from frame 90, so exactly the last update of
        // the entry is hittable.
        EXPECT_EQ(t.contact, t.s.frame < 90 ? CONTACT_INTANGIBLE : CONTACT_NORMAL);
        if (t.s.frame == 45) {
            // At frame 45, halfway through the 90, the position must match the fixture's Ease
            // curve from (200, 540) to (220, 100) with the same arguments.
            EXPECT_EQ(t.ax, Ease(90, 45, 200, 220, 12));
            EXPECT_EQ(t.ay, Ease(90, 45, 540, 100, 12));
        }
    }
    EXPECT_EQ(e.state, CIRCLE);
    EXPECT_EQ(e.x, 220);
    EXPECT_EQ(e.y, 100);
    EXPECT_EQ(e.speed, Single(0.6f));
    EXPECT_EQ(e.contact, CONTACT_NORMAL);
    // The blisters and the tail open; the turret stays out of reach until
    // its sweep is over.
    for (int k : {0, 1, 2, 4}) EXPECT_EQ(Enemies[PartSlot(k)].contact, CONTACT_NORMAL);
    EXPECT_EQ(Turret().contact, CONTACT_INTANGIBLE);
    // It circles: 320° turning by 0.01 a frame at 0.6.
    Play(b);
    const double a = 320 * DEG + Single(0.01f);
    EXPECT_EQ(e.angle, a);
    EXPECT_EQ(e.x, 220 + std::cos(a) * Single(0.6f));
    EXPECT_EQ(e.y, 100 + std::sin(a) * Single(0.6f));
}

// Per-rank expectations for CIRCLE: the fan's shot speed and the pod release period.
struct CircleCase {
    int rank;
    double fan_speed;
    int pod_period;
};

TEST_F(LongCarrier, CirclingFiresFanStretchesAndDropsPodsAtRank0And256) {
    // At rank 256, the fan speed is 2 + 3.2 = 5.2 and pods come every 228 frames instead of every
    // 260.
    const CircleCase cases[] = {{0, 2, 260}, {256, 2 + 256 / 80.0, 228}};
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const std::vector<Tick> circle = PlayPhase(b, CIRCLE);
        ASSERT_EQ(circle.size(), 1401u);
        // 180 quiet counts, then a fan every 13: 8 in the first stretch and,
        // the count running on, 9 in the second; the cycle is 291 frames.
        std::vector<int> fans = Multiples(13, 291, 193);
        for (int f : Multiples(13, 582, 477)) fans.push_back(f);
        std::vector<int> fired = FramesOf(circle, 0);
        // The fired list is cut to the expected length, so only the two stretches listed are
        // compared by frame. Later fans are checked only by their shape in the loop below.
        fired.resize(std::min<size_t>(fired.size(), fans.size()));
        EXPECT_EQ(fired, fans);
        // Five shots per fan: 150° first, then 162° and 174°, then 138° and 126°. That is, the
        // centre, then 12° steps to one side, then to the other.
        const double fan[5] = {150, 162, 174, 138, 126};
        for (const Tick& t : circle) {
            const std::vector<EnemyShot> shots = ShotsOf(t, 0);
            if (shots.empty()) continue;
            ASSERT_EQ(shots.size(), 5u);
            for (int k = 0; k < 5; k++) {
                EXPECT_EQ(shots[k].angle, fan[k] * DEG);
                EXPECT_EQ(shots[k].speed, c.fan_speed);
                // All five leave from one point, (216, 44) from the carrier's top-left after its
                // update.
                EXPECT_EQ(shots[k].cx, t.ax + 216);
                EXPECT_EQ(shots[k].cy, t.ay + 44);
            }
        }
        // For example, at rank 0 pods come at frames 2, 262, …, 1302, six in all. At rank 256 they
        // come at 2, 230, …, 1370, seven in all.
        EXPECT_EQ(FramesOf(circle, POD_TYPE, true), Due(c.pod_period, 2, 1401));
        for (const Tick& t : circle) {
            for (const Enemy& p : ReleasedOf(t, POD_TYPE)) {
                EXPECT_EQ(p.x0, t.ax + 250);
                EXPECT_EQ(p.y0, t.ay + 143);
                EXPECT_EQ(p.speed, Single(0.2f));  // the type's speed
            }
        }
        // When the circling ends, the carrier's target is (320, −50).
        EXPECT_EQ(Enemies[b].tx, 320);
        EXPECT_EQ(Enemies[b].ty, -50);
    }
}

TEST_F(LongCarrier, TurretTurnsGrowsItsBeamSweepsItAfterThePlayerThenEndsTheWait) {
    const int b = Assemble();
    // The ship is parked down and to the left, so the end of the sweep can be checked against it.
    ParkShip(60, 420);
    const std::vector<Tick> before = PlayUntil(b, SWEEP_WAIT);
    EXPECT_EQ(Turret().state, T_TURN);  // armed and turning in the same frame
    // The update that moved the carrier into SWEEP_WAIT reports frame 11.
    EXPECT_EQ(before.back().s.frame, 11);
    std::vector<Tick> sweep;
    // The turret's angle is carried between updates so that each frame's turn can be measured.
    double angle = Turret().angle;
    while (Enemies[b].state == SWEEP_WAIT && sweep.size() < 1000) {
        sweep.push_back(Play(b));
        const Tick& t = sweep.back();
        const Enemy& tur = Turret();
        const double turned = tur.angle - angle;
        angle = tur.angle;
        if (t.turret_state == T_TURN) {
            // Each turning frame adds 0.026 rad. 183° is about 3.194 rad, and 3.194 / 0.026 ≈
            // 122.9, which rounds up to the 123 turning frames counted below.
            EXPECT_EQ(turned, Single(0.026f));
        }
        if (t.turret_state == T_SWEEP) {
            const double step = 0.2 * DEG;
            // While sweeping, each frame turns by 0.2° or 0.6° in either direction, and by nothing
            // else.
            EXPECT_TRUE(std::fabs(std::fabs(turned) - step) < 1e-12 || std::fabs(std::fabs(turned) - 3 * step) < 1e-12)
                << turned;
        }
        // The turret is out of reach in every state except T_GUN.
        if (tur.state != T_GUN) {
            EXPECT_EQ(tur.contact, CONTACT_INTANGIBLE);
        }
        // The drawn rotation follows the heading on every frame.
        EXPECT_EQ(tur.rotation, tur.angle);
        // The beam: one-frame shots every 30 pixels along the heading, the
        // first ones taken away from frame 302 of the sweep on.
        const std::vector<EnemyShot> beam = ShotsOf(t, 40);
        int first = 0;
        if (t.turret_state == T_SWEEP) {
            // `first` counts the segments already taken from the base. For example, at turret
            // frame 310, first is 9 and 22 segments remain.
            first = t.turret_frame > 301 ? t.turret_frame - 301 : 0;
            EXPECT_EQ(beam.size(), static_cast<size_t>(31 - first)) << t.turret_frame;
        }
        // Only the grow and sweep states produce beam shots.
        if (t.turret_state != T_GROW && t.turret_state != T_SWEEP) {
            EXPECT_TRUE(beam.empty());
        }
        for (size_t k = 0; k < beam.size(); k++) {
            const int i = first + static_cast<int>(k);
            EXPECT_EQ(beam[k].angle, tur.angle);
            EXPECT_EQ(beam[k].speed, 0);
            // Segment i lies 30·i pixels from the centre captured before the update, along the
            // heading after the update.
            EXPECT_EQ(beam[k].cx, t.tcx + 30 * i * std::cos(tur.angle));
            EXPECT_EQ(beam[k].cy, t.tcy + 30 * i * std::sin(tur.angle));
        }
        if (beam.size() == 31) {
            // The last of 31 segments, index 30, lies 30 × 30 = 900 pixels out.
            EXPECT_NEAR(Distance(t.tcx, t.tcy, beam[30].cx, beam[30].cy), 900, 1e-9);
        }
    }
    // It grew one segment a frame to 31, reaching 900 pixels, held it for
    // 300 frames, and took it away from the base over 30 more.
    std::vector<size_t> grow;
    for (const Tick& t : sweep)
        if (t.turret_state == T_GROW) grow.push_back(ShotsOf(t, 40).size());
    // 31 grow frames, with the k-th of them showing k + 1 segments.
    ASSERT_EQ(grow.size(), 31u);
    for (size_t k = 0; k < grow.size(); k++) EXPECT_EQ(grow[k], k + 1);
    int turning = 0, sweeping = 0;
    for (const Tick& t : sweep) {
        turning += t.turret_state == T_TURN;
        sweeping += t.turret_state == T_SWEEP;
    }
    // 123 turning + 31 growing + 330 sweeping = 484, the SWEEP_WAIT length asserted in the cycle
    // test.
    EXPECT_EQ(turning, 123);
    EXPECT_EQ(sweeping, 330);
    // By then the beam has caught up with the player, down and to the left.
    const Enemy& tur = Turret();
    const double aim = std::atan2(420 - tur.cy, 60 - tur.cx) + 2 * PI;
    // std::remainder with 2π folds the difference into [−π, π], so the added 2π does not matter.
    // The tolerance is one fast sweep step of 0.6°.
    EXPECT_NEAR(std::remainder(tur.angle - aim, 2 * PI), 0, 0.6 * DEG);
    // fwork[2] holds exactly the 183° that the turn runs to.
    EXPECT_EQ(Turret().fwork[2], 183 * DEG);

    // The turret ended the wait: state 11 with the frame running on.
    EXPECT_EQ(Enemies[b].state, SWEEP_DONE);
    // Frame 485 is one past the 484 updates of the wait.
    EXPECT_EQ(Enemies[b].frame, 485);
    EXPECT_EQ(Turret().state, T_GUN);
    EXPECT_EQ(Turret().contact, CONTACT_NORMAL);
    // SWEEP_DONE lasts a single update, as in the cycle test.
    Play(b);
    EXPECT_EQ(Enemies[b].state, WANDER);
}

// Per-rank expectations for the open turret: firing period and shot speed.
struct GunCase {
    int rank;
    int period;
    double speed;
};

TEST_F(LongCarrier, OpenTurretAimsAndFiresAtRank0And256) {
    // At rank 256, the turret fires every 175 frames at 2.2 + 3.2 = 5.4.
    const GunCase cases[] = {{0, 260, Single(2.2f)}, {256, 175, Single(2.2f) + 256 / 80.0}};
    for (const GunCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        PlayUntil(b, WANDER);
        ASSERT_EQ(Turret().state, T_GUN);
        ParkShip(40, 300);
        std::vector<int> fired, due;
        for (int u = 0; u < 600; u++) {
            const Tick t = Play(b);
            // Shots are due on turret frames divisible by the period. The frame is the one
            // captured before the update.
            if (t.turret_frame % c.period == 0) due.push_back(t.turret_frame);
            const Enemy& tur = Turret();
            // An exact match means the aim uses the centre as it stood before this update.
            EXPECT_EQ(tur.angle, std::atan2(300 - t.tcy, 40 - t.tcx));
            EXPECT_EQ(tur.rotation, tur.angle);
            for (const EnemyShot& s : ShotsOf(t, 0)) {
                // Type 0 shots that do not start at the turret's centre x are taken as blister
                // shots and skipped.
                if (s.cx != t.tcx) continue;  // the blisters'
                fired.push_back(t.turret_frame);
                EXPECT_EQ(s.cy, t.tcy);
                EXPECT_EQ(s.speed, c.speed);
                EXPECT_EQ(s.angle, tur.angle);
            }
        }
        // The turret fires exactly on the due frames, and the 600 updates must contain at least
        // one of them.
        EXPECT_EQ(fired, due);
        EXPECT_FALSE(fired.empty());
    }
}

TEST_F(LongCarrier, ALostTurretOrAStrangerInItsSlotEndsTheSweepAtOnce) {
    enum When { DESTROYED_BEFORE, STRANGER_BEFORE, STRANGER_DURING };
    for (When when : {DESTROYED_BEFORE, STRANGER_BEFORE, STRANGER_DURING}) {
        SCOPED_TRACE(when);
        ClearEnemies();
        const int b = Assemble();
        // The stranger even claims the carrier as its parent; only the
        // spawn serial tells it from the turret.
        auto take_slot = [&] {
            // Frees slot 4 and spawns a new TURRET_TYPE enemy, which must land in that same slot.
            // The ASSERT ends only the lambda.
            Turret().active = 0;
            const int s = SpawnEnemy(TURRET_TYPE, -1, 0, 0, 0, 0, -1);
            ASSERT_EQ(s, 4);
            Enemies[s].parent = b;
        };
        // The turret is dead before the fight begins, but its slot is not reused.
        if (when == DESTROYED_BEFORE) Turret().hp = 0;
        if (when == STRANGER_BEFORE) take_slot();
        PlayUntil(b, BEFORE_SWEEP);
        if (when == STRANGER_DURING) {
            PlayUntil(b, SWEEP_WAIT);
            // 50 updates into the wait, which falls within the 123 turning frames.
            PlayFor(b, 50);
            take_slot();
        }
        // In the STRANGER_DURING case, the carrier is already in SWEEP_WAIT, so this returns at
        // once.
        PlayUntil(b, SWEEP_WAIT);
        std::vector<int> states;
        for (int u = 0; u < 3; u++) states.push_back(Play(b).s.state);
        // In all three cases, the wait runs one more update, then one SWEEP_DONE update, then
        // WANDER.
        EXPECT_EQ(states, (std::vector<int>{SWEEP_WAIT, SWEEP_DONE, WANDER}));
        if (when != DESTROYED_BEFORE) {
            // The stranger is a fresh spawn. It stays idle even when the original turret had
            // already been armed, and it emits no beam.
            EXPECT_EQ(Turret().state, T_IDLE);  // the carrier never armed it
            EXPECT_TRUE(ShotsOf(Play(b), 40).empty());
        }
    }
}

TEST_F(LongCarrier, TurretOrCarrierSpawnedAloneTouchesNoOtherEnemy) {
    // A turret armed by hand whose parent is an enemy that is no boss: it
    // sweeps and opens, and writes nothing into that enemy.
    const int other = SpawnEnemy(141, -1, 0, 300, 300, 0, -1);
    const int t = SpawnEnemy(TURRET_TYPE, -1, 0, 400, 200, 0, -1);
    Enemies[t].parent = other;
    // Without arming, the turret neither leaves T_IDLE nor becomes hittable.
    Frames(100);
    EXPECT_EQ(Enemies[t].state, T_IDLE);
    EXPECT_EQ(Enemies[t].contact, CONTACT_INTANGIBLE);
    Enemies[t].state = T_ARM;
    // 600 updates leave room for the 484 frames of turn, grow and sweep. Shots are cleared after
    // every update.
    for (int u = 0; u < 600 && Enemies[t].state != T_GUN; u++) {
        UpdateEnemies();
        ClearEnemyShots();
    }
    EXPECT_EQ(Enemies[t].state, T_GUN);
    // The parent's state is still 0, so the turret wrote nothing into it.
    EXPECT_EQ(Enemies[other].state, 0);

    // A carrier alone has no turret to wait for and no blisters to fire from.
    ClearEnemies();
    // A carrier spawned with no parts, at the assembly point (200, 540) and heading 180°.
    const int c = SpawnEnemy(BODY_TYPE, -1, 0, 200, 540, 180 * DEG, -1);
    const std::vector<Tick> run = PlayUntil(c, TO_SHELL_SPOT);
    int waited = 0;
    for (const Tick& k : run) {
        waited += k.s.state == SWEEP_WAIT;
        if (k.s.state == WANDER) {
            // Without blisters, wandering fires no type 0 shot.
            EXPECT_EQ(Fired(k.s, 0), 0);
        }
    }
    // With no turret to wait for, SWEEP_WAIT lasts a single update.
    EXPECT_EQ(waited, 1);
}

// Per-rank expectations for WANDER: blister period and speed, and the pod, torpedo and escort
// periods.
struct WanderCase {
    int rank;
    int blister_period;
    double blister_speed;
    int pod_period, torpedo_period, escort_period;
};

TEST_F(LongCarrier, WanderFiresFromLiveBlistersWithPodsTorpedoesAndEscortsAtRank0And256) {
    // At rank 256, the blister speed is 3.1 + 256/70 ≈ 6.76. Every period shrinks: 30 to 18, 360
    // to 328, 210 to 185 and 60 to 52.
    const WanderCase cases[] = {
        {0, 30, Single(3.1f), 360, 210, 60},
        {256, 18, Single(3.1f) + 256 / 70.0, 328, 185, 52},
    };
    for (const WanderCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        PlayUntil(b, WANDER);
        ParkShip(-5000, 240);  // the turret's shots come from its centre, far from the muzzles
        std::vector<Tick> wander = PlayFor(b, 700);
        // Part index 1 is the second blister. It is destroyed after 700 wander updates.
        const int blister2 = PartSlot(1);
        Enemies[blister2].hp = 0;
        for (const Tick& t : PlayPhase(b, WANDER)) wander.push_back(t);
        // The 700 updates played here plus the rest of the phase make the 1501-update phase.
        ASSERT_EQ(wander.size(), 1501u);
        EXPECT_EQ(Enemies[b].state, TO_SHELL_SPOT);
        EXPECT_EQ(Enemies[b].speed, Single(1.7f));

        // Muzzle offsets of the three blisters, in firing order, from the carrier's top-left.
        const double muzzle[3][2] = {{47, 12}, {88, -4}, {184, -25}};
        std::vector<int> volleys;
        for (const Tick& t : wander) {
            std::vector<EnemyShot> shots;
            for (const EnemyShot& s : ShotsOf(t, 0))
                if (s.angle == 200 * DEG) shots.push_back(s);
            if (shots.empty()) continue;
            volleys.push_back(t.s.frame);
            const bool all = t.s.frame <= 700;
            ASSERT_EQ(shots.size(), all ? 3u : 2u);
            int m = 0;
            for (const EnemyShot& s : shots) {
                // Once blister 2 is gone, the second remaining shot is matched against the third
                // muzzle.
                if (!all && m == 1) m = 2;  // blister 2 is gone
                EXPECT_EQ(s.cx, t.ax + muzzle[m][0]);
                EXPECT_EQ(s.cy, t.ay + muzzle[m][1]);
                EXPECT_EQ(s.speed, c.blister_speed);
                m++;
            }
        }
        // Volleys follow the blister period whether three blisters or two remain.
        EXPECT_EQ(volleys, Multiples(c.blister_period, 1501));
        // Pods come at f mod period == 2 and torpedoes at f mod period == 3. For example, at rank
        // 0 torpedoes come at 3, 213, 423, and so on.
        EXPECT_EQ(FramesOf(wander, POD_TYPE, true), Due(c.pod_period, 2, 1501));
        EXPECT_EQ(FramesOf(wander, TORPEDO_TYPE, true), Due(c.torpedo_period, 3, 1501));
        EXPECT_EQ(FramesOf(wander, ESCORT_TYPE, true), Multiples(c.escort_period, 1501));
        for (const Tick& t : wander) {
            if (Spawned(t.s, ESCORT_TYPE) > 0) ExpectEscorts(t);
            for (const Enemy& r : ReleasedOf(t, TORPEDO_TYPE)) {
                // Torpedoes leave from (−40, 55) relative to the carrier, heading 180° at 1.5.
                EXPECT_EQ(r.x0, t.ax - 40);
                EXPECT_EQ(r.y0, t.ay + 55);
                EXPECT_EQ(r.angle, 180 * DEG);
                EXPECT_EQ(r.speed, Single(1.5f));
            }
            // Wandering between targets drawn from x 200..400, y 0..295.
            if (t.s.frame < 1501) {
                EXPECT_TRUE(t.tx >= 200 && t.tx <= 400 && t.ty >= 0 && t.ty <= 295) << t.tx << "," << t.ty;
            }
        }
    }
}

// Per-rank shell period for both shell phases.
struct ShellCase {
    int rank;
    int period;
};

TEST_F(LongCarrier, ShellsAndTheBoxCircuitWithDartsAtRank0And256) {
    for (const ShellCase& c : {ShellCase{0, 80}, ShellCase{256, 55}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const Enemy& e = Enemies[b];
        // Each PlayPhase picks up where the previous one stopped, so the three phases are played
        // in one run of the carrier.
        const std::vector<Tick> first = PlayPhase(b, SHELLS);
        // Speed set on leaving the shells, checked before the circuit starts.
        EXPECT_EQ(e.speed, Single(1.6f));
        const std::vector<Tick> circuit = PlayPhase(b, CIRCUIT);
        EXPECT_EQ(e.speed, Single(1.2f));
        const std::vector<Tick> second = PlayPhase(b, SHELLS2);
        // (68, 20) is also where the block test places a carrier to start BLOCKS directly.
        EXPECT_EQ(e.tx, 68);
        EXPECT_EQ(e.ty, 20);

        // Two gliding shells, their speeds exchanged the second time.
        const double speeds[2][2] = {{Single(3.8f), Single(2.8f)}, {Single(2.8f), Single(3.8f)}};
        int run = 0;
        for (const std::vector<Tick>* shells : {&first, &second}) {
            // Both shell phases last 621 updates and fire on multiples of the rank's period.
            EXPECT_EQ(FramesOf(*shells, 17), Multiples(c.period, 621));
            for (const Tick& t : *shells) {
                const std::vector<EnemyShot> s = ShotsOf(t, 17);
                if (s.empty()) continue;
                ASSERT_EQ(s.size(), 2u);
                // Each shell pair leaves from (252, 154) at 45° and from (257, 158) at 40°.
                EXPECT_EQ(s[0].cx, t.ax + 252);
                EXPECT_EQ(s[0].cy, t.ay + 154);
                EXPECT_EQ(s[0].angle, 45 * DEG);
                EXPECT_EQ(s[0].speed, speeds[run][0]);
                EXPECT_EQ(s[1].cx, t.ax + 257);
                EXPECT_EQ(s[1].cy, t.ay + 158);
                EXPECT_EQ(s[1].angle, 40 * DEG);
                EXPECT_EQ(s[1].speed, speeds[run][1]);
            }
            run++;
        }

        // The circuit at 2.6: left past x −100, up past the top, right past
        // x 400, down past y 380, and round again; a dart every 6 frames.
        std::vector<double> headings;
        double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
        for (const Tick& t : circuit) {
            // The heading is measured from the step's x, y to the position after the update.
            const double h = std::atan2(t.ay - t.s.y, t.ax - t.s.x);
            // Rounded to whole degrees in [0, 360). For example, leftward movement gives ±180,
            // which becomes 180, and upward movement gives −90, which becomes 270.
            const double d = std::round(std::fmod(h / DEG + 360, 360));
            if (headings.empty() || headings.back() != d) headings.push_back(d);
            // Every circuit frame moves exactly 2.6.
            EXPECT_NEAR(Distance(t.s.x, t.s.y, t.ax, t.ay), Single(2.6f), 1e-9);
            min_x = std::min(min_x, t.ax);
            max_x = std::max(max_x, t.ax);
            min_y = std::min(min_y, t.ay);
            max_y = std::max(max_y, t.ay);
            // A dart in a later slot has taken its first step already.
            for (const Enemy& d : ReleasedOf(t, DART_TYPE)) {
                EXPECT_EQ(d.x0, t.ax + 214);
                EXPECT_EQ(d.y0, t.ay + 69);
                // A dart released this frame still has speed 4 and heading 313°. One that has
                // already taken a step has lost 0.08 and turned by up to 0.6°.
                EXPECT_EQ(d.speed, d.frame == 0 ? 4 : 4 - Single(0.08f));
                EXPECT_NEAR(d.angle, 313 * DEG, d.frame == 0 ? 0 : 0.6 * DEG + 1e-12);
            }
        }
        ASSERT_GE(headings.size(), 5u);
        // Left, up, right, down, then left again. A heading of 270° is upward here, since the top
        // pass goes below y 0.
        for (size_t k = 0; k < 5; k++) EXPECT_EQ(headings[k], (std::vector<double>{180, 270, 0, 90, 180})[k]);
        EXPECT_LT(min_x, -100);
        // The left turn overshoots x −100 by less than two steps of 2.6.
        EXPECT_GT(min_x, -100 - 2 * Single(2.6f));
        EXPECT_LT(min_y, 0);
        EXPECT_GT(max_x, 400);
        EXPECT_GT(max_y, 380);
        // Darts come on every multiple of 6 across the 801 circuit updates.
        EXPECT_EQ(FramesOf(circuit, DART_TYPE, true), Multiples(6, 801));
    }
}

// Per-rank block period and torpedo period.
struct BlockCase {
    int rank;
    int period, torpedo_period;
};

TEST_F(LongCarrier, ThrowsTumblingBlocksFromBelowItsCentreLineAtRank0And256) {
    // At rank 256, blocks come every 8 frames instead of every 50, and torpedoes every 155 instead
    // of every 180.
    for (const BlockCase& c : {BlockCase{0, 50, 180}, BlockCase{256, 8, 155}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const Enemy& e = Enemies[b];
        PlayUntil(b, BEFORE_BLOCKS);
        EXPECT_EQ(e.speed, Single(1.8f));
        const std::vector<Tick> blocks = PlayPhase(b, BLOCKS);
        EXPECT_EQ(FramesOf(blocks, BLOCK_TYPE, true), Multiples(c.period, 861));
        EXPECT_EQ(FramesOf(blocks, TORPEDO_TYPE, true), Due(c.torpedo_period, 3, 861));
        // 60 − rank/30 uses integer division. Rank 256 gives 60 − 8 = 52, the same escort period
        // as in WANDER.
        EXPECT_EQ(FramesOf(blocks, ESCORT_TYPE, true), Multiples(60 - c.rank / 30, 861));
        for (const Tick& t : blocks) {
            for (const Enemy& k : ReleasedOf(t, BLOCK_TYPE)) {
                // Each block starts in a whole-number column, 100 to 540 in x.
                const double column = k.x0 - 100;
                EXPECT_TRUE(column >= 0 && column <= 440 && column == std::trunc(column)) << column;
                // 185 × 0.5 − 40 = 52.5 below the carrier's top.
                EXPECT_EQ(k.y0, t.ay + 185 * 0.5 - 40);
                // Sideways speed is a whole number from −4 to 4.
                EXPECT_TRUE(k.dx >= -4 && k.dx <= 4 && k.dx == std::trunc(k.dx)) << k.dx;
                // Every block is thrown up at −2.8. One that has already stepped has gained 0.05
                // of gravity.
                EXPECT_EQ(k.dy, Single(-2.8f) + (k.frame == 0 ? 0 : Single(0.05f)));
                // Spin stays within ±0.5° a frame.
                const double spin = k.fwork[0] / DEG;
                EXPECT_TRUE(spin >= -0.5 - 1e-12 && spin <= 0.5 + 1e-12) << spin;
            }
        }
        // After the blocks, the carrier heads right to x 700 at its current height, at 3.6.
        EXPECT_EQ(e.state, TO_RIGHT_EDGE);
        EXPECT_EQ(e.speed, Single(3.6f));
        EXPECT_EQ(e.tx, 700);
        EXPECT_EQ(e.ty, e.y);
        PlayUntil(b, LOW_PASS);
        // The low pass runs at y 370 and 1.9 toward x −580.
        EXPECT_EQ(e.y, 370);
        EXPECT_EQ(e.speed, Single(1.9f));
        EXPECT_EQ(e.tx, -580);
    }
}

TEST_F(LongCarrier, BlockWithNoRoomInThePoolIsSkippedAndTheDrawsStayInStep) {
    int next[2];
    for (int full = 0; full < 2; full++) {
        ClearEnemies();
        // The same seed in both rounds, so the draws can be compared.
        SeedRand(5);
        const int b = SpawnEnemy(BODY_TYPE, -1, 0, 68, 20, 0, -1);
        Enemy& e = Enemies[b];
        // Entered straight into BLOCKS at frame 50, a multiple of the rank 0 block period of 50,
        // so this update throws a block.
        EnterState(e, BLOCKS);
        e.frame = 50;
        e.speed = Single(1.8f);
        // Spawns filler until SpawnEnemy reports no room, leaving the pool full.
        if (full == 1)
            while (SpawnEnemy(141, -1, 0, 0, 0, 0, -1) >= 0) {
            }
        UpdateEnemies();
        EXPECT_EQ(CountEnemies(BLOCK_TYPE), full == 1 ? 0 : 1);
        // The next draw after the update. Equality across the two rounds means the update consumed
        // as many random values whether the block spawned or not.
        next[full] = GetRand(1000000);
    }
    EXPECT_EQ(next[0], next[1]);
}

// Per-rank periods and speeds for shot types 0, 3, 11 and 17 in the low pass.
struct PassCase {
    int rank;
    int p0, p3, p11, p17;
    double s0, s3, s11;
};

TEST_F(LongCarrier, LowPassFiresAllItsGunsAtRank0And256) {
    // At rank 256: 3.6 + 256/90 ≈ 6.44, 4.4 + 3.2 = 7.6, and 1.3 + 256/63 ≈ 5.36. The type 17
    // speed is the same at both ranks.
    const PassCase cases[] = {
        {0, 30, 40, 44, 90, Single(3.6f), Single(4.4f), Single(1.3f)},
        {256, 18, 29, 33, 83, Single(3.6f) + 256 / 90.0, Single(4.4f) + 256 / 80.0, Single(1.3f) + 256 / 63.0},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        PlayUntil(b, LOW_PASS);
        SendReleasesAway(b);
        Turret().active = 0;  // its aimed shots would mix in
        ParkShip(100, 200);
        std::vector<Tick> pass;
        while (Enemies[b].state == LOW_PASS) pass.push_back(Play(b));
        pass.pop_back();  // the last frame fires as the rise's first
        const int last = pass.back().s.frame;
        // A low pass of more than 600 frames gives every gun several volleys.
        EXPECT_GT(last, 600);
        // Each gun has its own offset. At rank 0: type 0 at 1, 31, 61, …; type 3 at 2, 42, 82, …;
        // type 11 at 5, 49, 93, …; type 17 at 1, 91, 181, ….
        EXPECT_EQ(FramesOf(pass, 0), Due(c.p0, 1, last));
        EXPECT_EQ(FramesOf(pass, 3), Due(c.p3, 2, last));
        EXPECT_EQ(FramesOf(pass, 11), Due(c.p11, 5, last));
        EXPECT_EQ(FramesOf(pass, 17), Due(c.p17, 1, last));
        EXPECT_EQ(FramesOf(pass, ESCORT_TYPE, true), Multiples(60 - c.rank / 30, last));
        for (const Tick& t : pass) {
            // The pass holds its height of 370 throughout.
            EXPECT_EQ(t.ay, 370);
            const std::vector<EnemyShot> bow = ShotsOf(t, 0);
            if (!bow.empty()) {
                ASSERT_EQ(bow.size(), 3u);
                // Bow guns: two at 235° from different points, then one at 247°.
                const double pts[3][3] = {{120, 52, 235}, {116, 60, 235}, {116, 60, 247}};
                for (int k = 0; k < 3; k++) {
                    EXPECT_EQ(bow[k].cx, t.ax + pts[k][0]);
                    EXPECT_EQ(bow[k].cy, t.ay + pts[k][1]);
                    EXPECT_EQ(bow[k].angle, pts[k][2] * DEG);
                    EXPECT_EQ(bow[k].speed, c.s0);
                }
            }
            const std::vector<EnemyShot> deck = ShotsOf(t, 3);
            if (!deck.empty()) {
                ASSERT_EQ(deck.size(), 3u);
                const double pts[3][3] = {{187, 25, 237}, {190, 18, 237}, {204, 20, 242}};
                for (int k = 0; k < 3; k++) {
                    EXPECT_EQ(deck[k].cx, t.ax + pts[k][0]);
                    EXPECT_EQ(deck[k].cy, t.ay + pts[k][1]);
                    EXPECT_EQ(deck[k].angle, pts[k][2] * DEG);
                    EXPECT_EQ(deck[k].speed, c.s3);
                }
            }
            const std::vector<EnemyShot> stern = ShotsOf(t, 11);
            if (!stern.empty()) {
                ASSERT_EQ(stern.size(), 2u);
                // Both stern shots share one aim, taken from the first stern gun to the ship at
                // (100, 200).
                const double aim = std::atan2(200 - (t.ay + 41), 100 - (t.ax + 355));
                EXPECT_EQ(stern[0].cx, t.ax + 355);
                EXPECT_EQ(stern[0].cy, t.ay + 41);
                EXPECT_EQ(stern[1].cx, t.ax + 392);
                EXPECT_EQ(stern[1].cy, t.ay + 40);
                for (const EnemyShot& s : stern) {
                    EXPECT_EQ(s.angle, aim);
                    EXPECT_EQ(s.speed, c.s11);
                }
            }
            for (const EnemyShot& s : ShotsOf(t, 17)) {
                EXPECT_EQ(s.cx, t.ax + 157);
                EXPECT_EQ(s.cy, t.ay + 75);
                EXPECT_EQ(s.angle, 350 * DEG);
                // Type 17 keeps 350° and 2.1 whatever the rank.
                EXPECT_EQ(s.speed, Single(2.1f));
            }
        }
    }
}

TEST_F(LongCarrier, PodSinksToAStopThenCreepsAndFiresLeftAtRank0And256) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        // A pod spawned alone at (300, 100).
        const int p = SpawnEnemy(POD_TYPE, -1, 0, 300, 100, 0, 0);
        const Enemy& e = Enemies[p];
        // Models the sink: dy starts at 3.3 and loses 0.06 before each move. After the first
        // update, dy is 3.24 and y is 103.24.
        double dy = Single(3.3f), y = 100;
        int sinking = 0;
        while (e.state == 0 && sinking < 200) {
            UpdateEnemies();
            dy -= Single(0.06f);
            y += dy;
            EXPECT_EQ(e.y, y);
            sinking++;
        }
        // The sink ends on the first frame that brings dy to 0 or below, so dy lies within one
        // 0.06 step under zero.
        EXPECT_LE(e.dy, 0);
        EXPECT_GT(e.dy + Single(0.06f), 0);
        // Creeping at 0.2 on whole-degree headings held 120..240 frames.
        std::vector<int> fired, turns;
        double heading = -1;
        for (int u = 0; u < 800; u++) {
            // Frame read before the update, so shots and turns are credited to the frame that
            // produced them.
            const int frame = e.frame;
            UpdateEnemies();
            for (int s : Shots(3)) {
                fired.push_back(frame);
                EXPECT_EQ(EnemyShots[s].angle, 180 * DEG);
                EXPECT_EQ(EnemyShots[s].speed, Single(3.2f) + rank / 80.0);
            }
            ClearEnemyShots();
            // Since heading starts at −1, the first update always counts as a turn, and its angle
            // is checked like the others.
            if (e.angle != heading) {
                turns.push_back(frame);
                heading = e.angle;
                const double d = heading / DEG;
                EXPECT_NEAR(d, std::round(d), 1e-9);
                // At each turn, work[0] holds a value from 120 to 240, matching the spacing
                // between turns checked below.
                EXPECT_TRUE(e.work[0] >= 120 && e.work[0] <= 240) << e.work[0];
            }
            EXPECT_EQ(e.speed, Single(0.2f));
        }
        // Fires every 50 − rank/10 frames: 50 at rank 0 and 25 at rank 256.
        EXPECT_EQ(fired, Multiples(50 - rank / 10, 800));
        ASSERT_GE(turns.size(), 3u);
        EXPECT_EQ(turns[0], 1);
        for (size_t k = 1; k < turns.size(); k++) {
            EXPECT_GE(turns[k] - turns[k - 1], 120);
            EXPECT_LE(turns[k] - turns[k - 1], 240);
        }
    }
}

TEST_F(LongCarrier, DartBrakesTurningToThePlayerThenStrikesUpToTen) {
    ParkShip(100, 100);
    // A dart spawned at (400, 300) with heading 313° and speed 4, as the circuit releases them.
    const int d = SpawnEnemy(DART_TYPE, -1, 0, 400, 300, 313 * DEG, 4);
    const Enemy& e = Enemies[d];
    double speed = 4;
    int braking = 0;
    while (e.state == 0 && braking < 100) {
        const double a = e.angle;
        UpdateEnemies();
        speed -= Single(0.08f);
        braking++;
        if (e.state == 0) {
            EXPECT_EQ(e.speed, speed);
            // While braking, the dart turns exactly 0.6° a frame.
            EXPECT_NEAR(std::fabs(e.angle - a), 0.6 * DEG, 1e-15);
        }
        EXPECT_EQ(e.rotation, e.angle);
    }
    EXPECT_EQ(braking, 51);  // 50 steps of 0.08 in single precision leave a sliver
    EXPECT_EQ(e.speed, 0);
    // After the stop, the heading stays fixed for the strike.
    const double aim = e.angle;
    std::vector<double> speeds;
    for (int u = 0; u < 45; u++) {
        UpdateEnemies();
        speeds.push_back(e.speed);
        EXPECT_EQ(e.angle, aim);
    }
    // Speed is 0.25 on the first update, reaches 10 by the 40th, and stays at 10.
    EXPECT_EQ(speeds[0], 0.25);
    EXPECT_EQ(speeds[39], 10);
    EXPECT_EQ(speeds[44], 10);
}

TEST_F(LongCarrier, BlockTumblesUnderGravityAndTorpedoBurstsBelowAThousand) {
    const int k = SpawnEnemy(BLOCK_TYPE, -1, 0, 300, 100, 0, 0);
    Enemy& blk = Enemies[k];
    // A hand-set block moving left at 3, thrown up at −2.8, spinning 0.3° a frame.
    blk.dx = -3;
    blk.dy = Single(-2.8f);
    blk.fwork[0] = 0.3 * DEG;
    UpdateEnemies();
    // Gravity is added before the move: x goes by dx to 297, y goes by the new dy, and rotation
    // turns by 0.3°.
    EXPECT_EQ(blk.dy, Single(-2.8f) + Single(0.05f));
    EXPECT_EQ(blk.x, 297);
    EXPECT_EQ(blk.y, 100 + blk.dy);
    EXPECT_EQ(blk.rotation, 0.3 * DEG);

    ClearEnemies();
    GameProgress.score = 0;
    const int t = SpawnEnemy(TORPEDO_TYPE, -1, 0, 400, 200, 180 * DEG, 0);
    Enemy& tor = Enemies[t];
    // At 1000 hit points the torpedo only moves 1.5 left. The burst comes once it drops below
    // 1000.
    tor.hp = 1000;
    UpdateEnemies();
    EXPECT_EQ(tor.x, 400 - Single(1.5f));
    EXPECT_EQ(CountShots(14), 0);
    tor.hp = 999;
    UpdateEnemies();
    const double x = tor.x, y = tor.y;  // where it burst, after its last step
    EXPECT_EQ(tor.active, 0);
    // The burst scores 10000 from a score of zero.
    EXPECT_EQ(GameProgress.score, 10000);
    const std::vector<int> burst = Shots(14);
    ASSERT_EQ(burst.size(), 5u);
    // Offsets from the final position, with angle and speed: one shot straight at 180°, then pairs
    // at y ±6 and ±16 around 12, one shot of each pair at a higher angle than the other.
    const double pts[5][4] = {{12, 12, 180, 6},
                              {24, 18, 195, Single(6.2f)},
                              {24, 6, 165, Single(6.2f)},
                              {63, 28, 205, Single(6.9f)},
                              {63, -4, 145, Single(6.9f)}};
    for (int n = 0; n < 5; n++) {
        const EnemyShot& s = EnemyShots[burst[n]];
        EXPECT_EQ(s.cx, x + pts[n][0]);
        EXPECT_EQ(s.cy, y + pts[n][1]);
        EXPECT_EQ(s.angle, pts[n][2] * DEG);
        EXPECT_EQ(s.speed, pts[n][3]);
    }
}

TEST_F(LongCarrier, DeathSweepsItsPartsAndReleasesAndEndsIn140Frames) {
    const int b = Assemble();
    PlayUntil(b, WANDER);
    PlayFor(b, 400);
    // Escorts, pods and torpedoes are all alive before death, so the death sequence has releases
    // to sweep.
    ASSERT_GT(CountEnemies(ESCORT_TYPE), 0);
    ASSERT_GT(CountEnemies(POD_TYPE), 0);
    ASSERT_GT(CountEnemies(TORPEDO_TYPE), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys the carrier and
// the stage clears. The carrier has 130000 hit points behind one narrow nose
// box, which the escort stream screens and which lies beyond the screen
// edges for much of the circuit, the low pass and every rise from below; the
// unpowered gun deals at most 40 every 3 frames, so the fight takes about
// 15700 frames, not 12000.
TEST(LongCarrierFight, AutopilotDestroysItAloneWithin18000Frames) {
    // Filled in by BossArenaFight and printed only if the expectation fails.
    std::string detail;
    EXPECT_TRUE(BossArenaFight(25, 18000, 1, &detail)) << detail;
}

}  // namespace
