// Boss 24, escort waves and the rocket fist: the four escort waves at rank 0
// and 256 while the boss waits off screen; the wait for the two gunships
// (destroyed, slots taken by strangers, a failed spawn); the entry; the
// thirteen-step attack sequence and each attack at rank 0 and 256; the fist's
// flight to where the player was and back; a lost fist; strays spawned alone;
// the four escorts; the death sequence and the fight.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

// Tests for boss 24's escort stage, the wait for its two gunships, its entry, its thirteen-attack
// cycle, its rocket fist, the four escort types and the full autopilot fight. The fixture
// assembles the boss with the fist in slot 0 and the body in slot 1. It drives one slot per update
// through Play, which records the step, the body's position right after its behaviour, and the two
// sound counters, then runs UpdateBossEntry. Only, ShotFrames and the PlayFor/PlayUntil helpers
// slice those recorded ticks by the state each update ran in. Each case clears the pool and
// reassembles after setting GameProgress.rank, so slot numbers and timings start fresh. The body's
// state values 0..17 and the fist's 0..5 are compared directly against Enemy.state.
enum {
    FIGHTER_WAVE, AFTER_FIGHTERS, GUNBOAT_WAVE, AFTER_GUNBOATS, MINE_LAYER_WAVE,
    AFTER_MINE_LAYERS, SEND_GUNSHIPS, WAIT_GUNSHIPS, BEFORE_ENTRY, ENTRY, SETTLE,
    PAUSE, FANS, HEAVY_SHOTS, LAUNCH_FIST, BEAM_FAN, AIMED_STREAM, TRIPLE_SHOTS,
};
// The fist's own states, counted from 0, so DOCKED is the 0 that the lost-fist test expects in
// slot 0.
enum { DOCKED, LAUNCH, FLY_OUT, TURN_BACK, FLY_BACK, DOCK };

// Type numbers as SpawnEnemy takes them; the body alone is spawned with 130 in the lone-spawn
// test.
constexpr int FIST_TYPE = 131, FIGHTER = 132, GUNBOAT = 133, MINE_LAYER = 134, GUNSHIP = 135;
// Radians per degree; headings are checked either as angle / DEG or as an exact angle == n * DEG.
constexpr double DEG = PI / 180;

class EscortWaves : public BossWorld {
protected:
    void SetUp() override {
        BossWorld::SetUp();
        // Set after the base SetUp so that this value, and not any default from BossWorld, is what
        // every test starts with.
        BossEntryActive = 1;  // the fist is pinned every frame
    }

    // The fist in slot 0, the body in slot 1.
    static int Assemble() {
        // The slot checks only hold on an empty pool, which is why every looping test calls
        // ClearEnemies before Assemble; the tests then read the fist as Enemies[0].
        AssembleBoss(24);
        EXPECT_EQ(BossSlot, 1);
        EXPECT_EQ(PartSlot(0), 0);
        return BossSlot;
    }

    // One frame of the fight: the body before the update (in the step) and
    // where it stood once its behaviour had run, and the two sounds.
    struct Tick {
        Step s;
        double after_x, after_y;
        int beam_sound, fist_sound;
    };
    static Tick Play(int b) {
        // Both counters are zeroed first, so a Tick holds only the requests made during this one
        // update; index 22 is read as the beam sound and 23 as the fist sound.
        SoundRequests[22] = SoundRequests[23] = 0;
        // A braced initialiser is evaluated left to right, so Update(b) runs before x and y are
        // read and after_x/after_y are the position the behaviour left.
        Tick t{Update(b), Enemies[b].x, Enemies[b].y, SoundRequests[22], SoundRequests[23]};
        // Run only after the capture, so after_x/after_y never include the entry update, while
        // fist positions checked after Play do.
        UpdateBossEntry();
        return t;
    }
    static std::vector<Tick> PlayFor(int b, int updates) {
        std::vector<Tick> v;
        for (int u = 0; u < updates; u++) v.push_back(Play(b));
        return v;
    }
    // Returns the ticks taken before the state was reached, so its size counts updates; it returns
    // an empty vector if the slot is already in `state`. The limit stops a stuck behaviour, and
    // the EXPECT then reports it.
    static std::vector<Tick> PlayUntil(int b, int state, int limit = 20000) {
        std::vector<Tick> v;
        while (static_cast<int>(v.size()) < limit && Enemies[b].state != state) v.push_back(Play(b));
        EXPECT_EQ(Enemies[b].state, state);
        return v;
    }
    // Filters by the state the update started in, so the tick that leaves a state still counts as
    // part of it.
    static std::vector<Tick> Only(const std::vector<Tick>& ticks, int state) {
        std::vector<Tick> v;
        for (const Tick& t : ticks)
            if (t.s.state == state) v.push_back(t);
        return v;
    }
    // Gives the step frame numbers, not indices into ticks, of updates that fired at least one
    // shot of `type`.
    static std::vector<int> ShotFrames(const std::vector<Tick>& ticks, int type) {
        std::vector<int> v;
        for (const Tick& t : ticks)
            if (Fired(t.s, type) > 0) v.push_back(t.s.frame);
        return v;
    }

    // Past the escort stage: the boss enters from its spawn point and starts
    // its first pause.
    static void ToPatrol(int b) {
        // Forcing BEFORE_ENTRY skips the escort waves and the gunship wait; PlayUntil then runs
        // the entry and the settle.
        EnterState(Enemies[b], BEFORE_ENTRY);
        PlayUntil(b, PAUSE);
    }

    // Every free slot but `spare` taken by an enemy that does nothing.
    static void FillPool(int spare) {
        // Slots already active are left alone. Of the free ones, the first `spare` are kept free
        // and every later one is filled: with spare 1 the lowest free slot stays open and the rest
        // of the pool is taken.
        for (int i = 0; i < ENEMY_MAX; i++) {
            if (Enemies[i].active == 1) continue;
            if (spare-- > 0) continue;
            Enemy& e = Enemies[i];
            e = Enemy{};
            e.active = 1;
            e.behaviour = 3;
            e.keep = 1;
            e.hp = 1;
            e.x = e.y = 100;
            e.parent = NO_PARENT;
        }
    }
};

struct WaveCase {
    int rank;
    int gunboat_period, layer_period;
    std::vector<int> changes;  // updates after which the boss was in its next state
};

TEST_F(EscortWaves, WaitsOffScreenWhileFourWavesOfEscortsComeIn) {
    // Each list holds the seven updates where the state changed, FIGHTER_WAVE through
    // WAIT_GUNSHIPS. The gunboat wave lasts 40 periods (4188 - 2188 = 2000 = 40 × 50; 1520 = 40 ×
    // 38), and the mine-layer wave lasts 16 periods (1920 = 16 × 120; 1408 = 16 × 88).
    const WaveCase cases[] = {
        {0, 50, 120, {1947, 2188, 4188, 4429, 6349, 6770, 6771}},
        {256, 38, 88, {1947, 2188, 3708, 3949, 5357, 5778, 5779}},
    };
    // 85 fighters: the first after 60 frames, the interval shrinking by one
    // frame per fighter down to 15, then by one every two fighters; the last
    // thirteen on consecutive frames.
    std::vector<int> gaps;
    // Forty-six gaps of 60 down to 15, twenty-six of 14 down to 2 in pairs, and thirteen of 1 give
    // 85. They sum to 1725 + 208 + 13 = 1946, so counted from update 1 the last fighter lands on
    // update 1947, the first state change.
    for (int g = 60; g >= 15; g--) gaps.push_back(g);
    for (int g = 14; g >= 2; g--) gaps.insert(gaps.end(), {g, g});
    gaps.insert(gaps.end(), 13, 1);
    ASSERT_EQ(gaps.size(), 85u);

    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        const Enemy& e = Enemies[b];
        std::vector<int> changes, fighters;
        std::vector<Tick> ticks;
        // Runs exactly as far as the last expected change, so the final state can be checked
        // without playing into the wait.
        for (int u = 1; u <= c.changes.back(); u++) {
            const int before = e.state;
            ticks.push_back(Play(b));
            if (e.state != before) changes.push_back(u);
            if (Spawned(ticks.back().s, FIGHTER) > 0) fighters.push_back(u);
            // Off screen, intangible and still the whole time, fist too.
            ASSERT_EQ(e.x, 640);
            ASSERT_EQ(e.y, 155);
            ASSERT_EQ(e.contact, CONTACT_INTANGIBLE);
            ASSERT_EQ(Enemies[0].contact, CONTACT_INTANGIBLE);
        }
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(e.state, WAIT_GUNSHIPS);

        std::vector<int> fighter_gaps;
        // The first gap is measured from update 1, so a first fighter at update 61 gives the
        // leading 60.
        int last = 1;
        for (int u : fighters) {
            fighter_gaps.push_back(u - last);
            last = u;
        }
        EXPECT_EQ(fighter_gaps, gaps);

        std::vector<Step> steps;
        for (const Tick& t : ticks) steps.push_back(t.s);
        // The wave release frames are taken from the steps that ran in each wave state, and their
        // counts match the forty and sixteen periods read off the change updates.
        EXPECT_EQ(ReleaseFrames(steps, GUNBOAT_WAVE, GUNBOAT), Multiples(c.gunboat_period, 40 * c.gunboat_period));
        EXPECT_EQ(ReleaseFrames(steps, MINE_LAYER_WAVE, MINE_LAYER), Multiples(c.layer_period, 16 * c.layer_period));
        int gunships = 0;
        for (const Tick& t : ticks) {
            for (const Enemy& r : t.s.spawned) {
                // Converted back to degrees so the cone bounds and the whole-degree check can be
                // written in degrees; the 1e-9 slack covers rounding in that division.
                const double heading = r.angle / DEG;
                switch (r.type) {
                case FIGHTER:  // a random height of the right edge, into a 20° cone
                case GUNBOAT:
                    EXPECT_EQ(r.x0, 640);
                    EXPECT_TRUE(r.y0 >= 32 && r.y0 <= 448 && r.y0 == std::trunc(r.y0)) << r.y0;
                    if (r.type == FIGHTER) {
                        EXPECT_TRUE(heading > 170 - 1e-9 && heading < 190 + 1e-9) << heading;
                        EXPECT_NEAR(heading, std::round(heading), 1e-9);
                        EXPECT_EQ(r.speed, Single(4.2f));
                    } else {
                        EXPECT_EQ(r.angle, 180 * DEG);
                    }
                    break;
                case MINE_LAYER:  // from above the upper right, straight down
                    EXPECT_TRUE(r.x0 >= 460 && r.x0 <= 520 && r.x0 == std::trunc(r.x0)) << r.x0;
                    EXPECT_TRUE(r.y0 >= -126 && r.y0 <= -66 && r.y0 == std::trunc(r.y0)) << r.y0;
                    EXPECT_EQ(r.angle, 90 * DEG);
                    break;
                case GUNSHIP:
                    ASSERT_EQ(t.s.state, SEND_GUNSHIPS);
                    EXPECT_EQ(r.x0, 640);
                    // The gunship counter gives spawn order: the first leaves at height 100, the
                    // second at 280.
                    EXPECT_EQ(r.y0, gunships == 0 ? 100 : 280);
                    EXPECT_EQ(r.parent, b);
                    gunships++;
                    break;
                default:
                    ADD_FAILURE() << "released type " << r.type;
                }
            }
        }
        EXPECT_EQ(gunships, 2);
        // The boss keeps each gunship's slot and spawn serial.
        for (int k = 0; k < 2; k++) {
            // work[1] and work[2] hold the gunship slots, and work[3] and work[4] hold their
            // serials. The cast compares the stored int with the serial as an unsigned 32-bit
            // value.
            const int g = e.work[1 + k];
            ASSERT_TRUE(IsEnemyActive(g));
            EXPECT_EQ(Enemies[g].type, GUNSHIP);
            EXPECT_EQ(Enemies[g].y0, k == 0 ? 100 : 280);
            EXPECT_EQ(static_cast<uint32_t>(e.work[3 + k]), Enemies[g].serial);
        }
    }
}


struct WaitCase {
    const char* what;
    bool kill_first, kill_second, strangers;
    int moves_on;  // update after which the boss leaves the wait; 0: it keeps waiting
};

TEST_F(EscortWaves, WaitEndsOnceBothGunshipsAreGoneWhateverTakesTheirSlots) {
    // Destroyed gunships take two updates to notice: one for the hp of 0 to remove them, and one
    // for the boss to see it. Freed slots taken at once by strangers are seen in one update. A
    // single survivor keeps the boss waiting through all 300 updates.
    const WaitCase cases[] = {
        {"both destroyed", true, true, false, 2},
        {"one destroyed", true, false, false, 0},
        {"both gone, their slots taken by strangers", true, true, true, 1},
        {"one gone, its slot taken by a stranger", true, false, true, 0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEnemies();
        const int b = Assemble();
        Enemy& e = Enemies[b];
        EnterState(e, SEND_GUNSHIPS);
        Play(b);
        ASSERT_EQ(e.state, WAIT_GUNSHIPS);
        const int gunships[2] = {e.work[1], e.work[2]};
        // The pool was cleared and the fist and body hold slots 0 and 1, so the gunships land in
        // the next two.
        ASSERT_EQ(gunships[0], 2);
        ASSERT_EQ(gunships[1], 3);
        for (int k = 0; k < 2; k++) {
            if (!(k == 0 ? c.kill_first : c.kill_second)) continue;
            Enemy& g = Enemies[gunships[k]];
            if (!c.strangers) {
                g.hp = 0;  // destroyed in the next update
                continue;
            }
            g.active = 0;
            // Even one that names the boss as its parent.
            ASSERT_EQ(SpawnEnemy(MINE_LAYER, -1, 0, 300, 100, 0, 0), gunships[k]);
            g.parent = b;
        }
        int moved_on = 0;
        for (int u = 1; u <= 300 && moved_on == 0; u++) {
            Play(b);
            if (e.state != WAIT_GUNSHIPS) moved_on = u;
        }
        EXPECT_EQ(moved_on, c.moves_on);
        if (moved_on > 0) {
            EXPECT_EQ(e.state, BEFORE_ENTRY);
        }
    }
}

TEST_F(EscortWaves, AGunshipThatCouldNotBeSpawnedCountsAsGone) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    EnterState(e, SEND_GUNSHIPS);
    // With exactly one free slot the first gunship spawns and the second cannot, which leaves -1
    // and a zero serial in the second pair.
    FillPool(1);
    Play(b);
    ASSERT_EQ(e.state, WAIT_GUNSHIPS);
    const int g = e.work[1];
    ASSERT_TRUE(IsEnemyActive(g));
    EXPECT_EQ(Enemies[g].parent, b);
    EXPECT_EQ(e.work[2], -1);
    EXPECT_EQ(e.work[4], 0);
    PlayFor(b, 100);
    EXPECT_EQ(e.state, WAIT_GUNSHIPS);  // the one spawned still lives
    // Once the one spawned gunship is destroyed, the wait ends two updates later, the same as in
    // the both-destroyed case.
    Enemies[g].hp = 0;
    PlayFor(b, 2);
    EXPECT_EQ(e.state, BEFORE_ENTRY);
    // The failed slot leaves an odd toggle: the first fan is the five-shot one.
    PlayUntil(b, FANS);
    const std::vector<Tick> fan = PlayFor(b, 20);
    EXPECT_EQ(fan.back().s.shots.size(), 5u);
}

struct EntryCase {
    int rank;
    int pause;
};

TEST_F(EscortWaves, MovesInBecomesVulnerableAndStartsItsPatrol) {
    for (const EntryCase& c : {EntryCase{0, 120}, EntryCase{256, 95}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        Enemy& e = Enemies[b];
        const Enemy& fist = Enemies[0];
        // Waiting for gunships that could not be spawned: none to wait for.
        EnterState(e, WAIT_GUNSHIPS);
        // Both slots set to -1 mimic two failed spawns, so the wait has nothing to wait for and
        // ends in one update.
        e.work[1] = e.work[2] = -1;
        Play(b);
        EXPECT_EQ(e.state, BEFORE_ENTRY);
        // BEFORE_ENTRY lasts 21 updates, and the fist stays intangible through it.
        EXPECT_EQ(PlayUntil(b, ENTRY).size(), 21u);
        EXPECT_EQ(fist.contact, CONTACT_INTANGIBLE);

        // The top-left steers to (326, 155) at 1.4; both turn vulnerable on
        // arrival.
        const std::vector<Tick> entry = PlayUntil(b, SETTLE);
        for (const Tick& t : entry) {
            // Every entry update moves the body 1.4 to the left with y held at 155. Only the last
            // update lands within one step of (326, 155), and that update ends ENTRY.
            EXPECT_NEAR(t.s.x - t.after_x, Single(1.4f), 1e-9);
            EXPECT_EQ(t.after_y, 155);
            const bool arrived = Distance(t.after_x, t.after_y, 326, 155) <= Single(1.4f);
            EXPECT_EQ(arrived, &t == &entry.back());
        }
        EXPECT_EQ(e.contact, CONTACT_NORMAL);
        EXPECT_EQ(fist.contact, CONTACT_NORMAL);
        // The docked fist sits 134 right of and 36 above the body's top-left, both after the entry
        // and again once the pause has run.
        EXPECT_EQ(fist.x, e.x + 134);
        EXPECT_EQ(fist.y, e.y - 36);

        // SETTLE lasts 31 updates and leaves the patrol heading, speed and the pause length in
        // work[1].
        EXPECT_EQ(PlayUntil(b, PAUSE).size(), 31u);
        EXPECT_EQ(e.angle, 270 * DEG);
        EXPECT_EQ(e.speed, Single(0.82f));
        EXPECT_EQ(e.work[0], 0);
        EXPECT_EQ(e.work[1], c.pause);
        // PAUSE lasts one update more than work[1]: 121 at rank 0 and 96 at rank 256.
        EXPECT_EQ(PlayUntil(b, FANS).size(), static_cast<size_t>(c.pause + 1));
        EXPECT_EQ(fist.x, e.x + 134);
        EXPECT_EQ(fist.y, e.y - 36);
    }
}

TEST_F(EscortWaves, ThirteenAttacksInAFixedOrderWithPausesBetween) {
    const int b = Assemble();
    Enemy& e = Enemies[b];
    ToPatrol(b);
    // Indexed by state; the escort and entry states never occur here, so they hold 0. PAUSE's 121
    // is the 120-frame pause plus one, and each attack's value is its length in updates.
    const int lasts[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 121, 181, 231, 201, 221, 161, 181};
    std::vector<int> order;
    // Twenty-six attacks cover the thirteen-step cycle twice, which shows that it repeats from the
    // start.
    for (int a = 0; a < 26; a++) {
        for (int leg = 0; leg < 2; leg++) {  // the pause, then the attack
            const int state = e.state;
            if (leg == 0) ASSERT_EQ(state, PAUSE);
            else order.push_back(state);
            int frames = 0;
            // The cap of 1000 ends a state that never changes, and the frame check then fails
            // instead of hanging.
            while (e.state == state && frames < 1000) {
                Play(b);
                frames++;
            }
            EXPECT_EQ(frames, lasts[state]) << state;
        }
    }
    const std::vector<int> cycle = {FANS, HEAVY_SHOTS, FANS, LAUNCH_FIST, BEAM_FAN, AIMED_STREAM, TRIPLE_SHOTS,
                                    LAUNCH_FIST, FANS, BEAM_FAN, BEAM_FAN, HEAVY_SHOTS, AIMED_STREAM};
    std::vector<int> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(order, twice);
}

struct AttackCase {
    int rank;
    double fan_speed;
    int heavy_period;
    double aimed_speed, triple_speed;
};

TEST_F(EscortWaves, EachAttackAtRank0And256) {
    const AttackCase cases[] = {
        {0, Single(6.5f), 60, Single(4.9f), Single(3.8f)},
        {256, Single(6.5f) + 256 / 44.0, 28, Single(4.9f) + 256 / 50.0, Single(3.8f) + 256 / 80.0},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int b = Assemble();
        Enemy& e = Enemies[b];
        ToPatrol(b);
        e.work[2] = 6;  // an even slot left by the second gunship: four shots first
        std::vector<Tick> cycle;
        // An attack is counted on each update that leaves PAUSE. The loop runs until thirteen have
        // started and the boss is back in PAUSE, so `cycle` holds one full cycle with its pauses.
        for (int attacks = 0; attacks < 13 || e.state != PAUSE;) {
            cycle.push_back(Play(b));
            if (cycle.back().s.state == PAUSE && e.state != PAUSE) attacks++;
        }

        // Patrol at 0.82 up and down the screen, except while the fist or
        // the beams go out.
        for (const Tick& t : cycle) {
            // The body never moves sideways. Its y is checked against 0..346 with one step of
            // slack, since a step may pass the bound before it turns.
            EXPECT_EQ(t.after_x, t.s.x);
            if (t.s.state == LAUNCH_FIST || t.s.state == BEAM_FAN) {
                EXPECT_EQ(t.after_y, t.s.y);
            } else {
                EXPECT_NEAR(std::abs(t.after_y - t.s.y), Single(0.82f), 1e-9);
            }
            EXPECT_GT(t.after_y, -Single(0.82f));
            EXPECT_LT(t.after_y, 346 + Single(0.82f));
            if (t.s.state == PAUSE) {
                EXPECT_TRUE(t.s.shots.empty());
            }
        }

        // Fans every 20 frames, four and five shots in turn across visits.
        const std::vector<Tick> fans = Only(cycle, FANS);
        // Three FANS visits per cycle, each firing nine volleys.
        EXPECT_EQ(ShotFrames(fans, 0).size(), 27u);
        size_t expected = 4;
        for (const Tick& t : fans) {
            if (t.s.shots.empty()) continue;
            EXPECT_EQ(t.s.frame % 20, 0);
            ASSERT_EQ(t.s.shots.size(), expected);
            // The five-shot fan is 180° and then pairs 30° and 60° to either side; the four-shot
            // fan sits 15° and 45° to either side. The order within a volley is part of what is
            // checked.
            const std::vector<double> five = {180, 210, 240, 150, 120}, four = {195, 225, 165, 135};
            const std::vector<double>& angles = expected == 5 ? five : four;
            for (size_t k = 0; k < expected; k++) {
                const EnemyShot& shot = t.s.shots[k];
                EXPECT_EQ(shot.type, 0);
                EXPECT_EQ(shot.angle, angles[k] * DEG);
                EXPECT_EQ(shot.speed, c.fan_speed);
                EXPECT_EQ(shot.cx, t.after_x + 26);
                EXPECT_EQ(shot.cy, t.after_y + 36);
            }
            // The toggle carries over between visits; it is not reset at the start of each FANS
            // state.
            expected = expected == 4 ? 5 : 4;
        }

        // Slow heavy shots straight left.
        std::vector<int> heavy_frames;
        // HEAVY_SHOTS comes twice per cycle, and each visit lasts the 231 updates given in lasts.
        for (int visit = 0; visit < 2; visit++) {
            const std::vector<int> v = Multiples(c.heavy_period, 231);
            heavy_frames.insert(heavy_frames.end(), v.begin(), v.end());
        }
        const std::vector<Tick> heavy = Only(cycle, HEAVY_SHOTS);
        EXPECT_EQ(ShotFrames(heavy, 17), heavy_frames);
        for (const Tick& t : heavy) {
            for (const EnemyShot& shot : t.s.shots) {
                EXPECT_EQ(shot.type, 17);
                EXPECT_EQ(shot.cx, t.after_x + 81);
                EXPECT_EQ(shot.cy, t.after_y + 110);
                EXPECT_EQ(shot.angle, 180 * DEG);
                EXPECT_EQ(shot.speed, 1);
            }
        }

        // The fist goes out at frame 30 of each launch; the boss fires nothing.
        for (const Tick& t : Only(cycle, LAUNCH_FIST)) {
            EXPECT_TRUE(t.s.shots.empty());
            EXPECT_EQ(t.fist_sound, t.s.frame == 31 ? 1 : 0);
        }

        // Eight beams on frames 31..119, after the sound at frame 30.
        const std::vector<double> beams = {200, 217, 234, 251, 160, 143, 126, 109};
        for (const Tick& t : Only(cycle, BEAM_FAN)) {
            EXPECT_EQ(t.beam_sound, t.s.frame == 30 ? 1 : 0);
            // Frames 31 through 119 inclusive: 89 volleys of eight.
            const bool firing = t.s.frame >= 31 && t.s.frame <= 119;
            ASSERT_EQ(t.s.shots.size(), firing ? 8u : 0u) << t.s.frame;
            for (size_t k = 0; k < t.s.shots.size(); k++) {
                const EnemyShot& shot = t.s.shots[k];
                EXPECT_EQ(shot.type, 38);
                EXPECT_EQ(shot.angle, beams[k] * DEG);
                EXPECT_EQ(shot.speed, 16);
                // The step position serves here because the body does not move during BEAM_FAN.
                EXPECT_EQ(shot.cx, t.s.x + 140);
                EXPECT_EQ(shot.cy, t.s.y + 29);
            }
        }

        // An aimed stream every second frame.
        const std::vector<Tick> stream = Only(cycle, AIMED_STREAM);
        // The aimed stream comes twice per cycle, so the frame list is doubled.
        std::vector<int> stream_frames = Multiples(2, 161);
        stream_frames.insert(stream_frames.end(), stream_frames.begin(), stream_frames.end());
        EXPECT_EQ(ShotFrames(stream, 0), stream_frames);
        for (const Tick& t : stream) {
            for (const EnemyShot& shot : t.s.shots) {
                const double mx = t.after_x + 28, my = t.after_y + 17;
                EXPECT_EQ(shot.cx, mx);
                EXPECT_EQ(shot.cy, my);
                // Aimed from the muzzle at (after_x + 28, after_y + 17) toward the player's
                // centre, and the angle is compared exactly.
                EXPECT_EQ(shot.angle, std::atan2(Player.cy - my, Player.cx - mx));
                EXPECT_EQ(shot.speed, c.aimed_speed);
            }
        }

        // Three right-angle seekers.
        const std::vector<Tick> triple = Only(cycle, TRIPLE_SHOTS);
        // TRIPLE_SHOTS comes once per cycle and fires only on its frames 10, 20 and 30.
        EXPECT_EQ(ShotFrames(triple, 35), (std::vector<int>{10, 20, 30}));
        for (const Tick& t : triple) {
            for (const EnemyShot& shot : t.s.shots) {
                EXPECT_EQ(shot.type, 35);
                EXPECT_EQ(shot.cx, t.after_x + 119);
                EXPECT_EQ(shot.cy, t.after_y + 67);
                EXPECT_EQ(shot.angle, 180 * DEG);
                EXPECT_EQ(shot.speed, c.triple_speed);
            }
        }
    }
}

TEST_F(EscortWaves, FistFliesToWhereThePlayerWasSpinningAndDocksAgain) {
    const int b = Assemble();
    const Enemy& e = Enemies[b];
    Enemy& fist = Enemies[0];
    ToPatrol(b);
    PlayUntil(b, LAUNCH_FIST);
    // The ship is placed before the launch, since the target is read from it on the launch update.
    ParkShip(150, 380);
    while (fist.state != LAUNCH) {
        const Tick t = Play(b);
        ASSERT_LE(t.s.frame, 30);
    }
    EXPECT_EQ(e.frame, 31);
    const double cx = fist.cx, cy = fist.cy;

    const Tick launch = Play(b);
    EXPECT_EQ(launch.fist_sound, 1);
    EXPECT_EQ(fist.state, FLY_OUT);
    EXPECT_EQ(BossParts[0].free, 1);
    EXPECT_EQ(fist.tx, 150);
    EXPECT_EQ(fist.ty, 380);
    // x0/y0 take the fist's centre from just before launch, and the flight eases from there.
    EXPECT_EQ(fist.x0, cx);
    EXPECT_EQ(fist.y0, cy);
    ParkShip(600, 60);  // it does not follow the ship

    const double spin = Single(0.0448571f);
    double rotation = 0;
    for (int k = 1; k <= 70; k++) {
        Play(b);
        rotation -= spin;
        // The eased path is a centre point; taking 67.5 and 23.5 away gives the x and y the fist
        // stores, as the final checks against 150 - 67.5 and 380 - 23.5 show.
        EXPECT_EQ(fist.x, Ease(70, k, cx, 150, 10) - 67.5);
        EXPECT_EQ(fist.y, Ease(70, k, cy, 380, 10) - 23.5);
        EXPECT_EQ(fist.rotation, rotation);
    }
    EXPECT_EQ(fist.x, 150 - 67.5);
    EXPECT_EQ(fist.y, 380 - 23.5);
    EXPECT_EQ(fist.state, TURN_BACK);
    // The return target is taken from the body's position at the moment of turning back.
    EXPECT_EQ(fist.tx, e.x + 134);
    EXPECT_EQ(fist.ty, e.y - 36);

    // TURN_BACK lasts a single update, which still spins the fist.
    Play(b);
    rotation -= spin;
    EXPECT_EQ(fist.state, FLY_BACK);
    EXPECT_EQ(fist.rotation, rotation);
    // Home by the fraction (t/70)^2.9 of the remaining way each frame.
    for (int k = 1; k <= 70; k++) {
        const double x = fist.x, y = fist.y;
        Play(b);
        rotation -= spin;
        EXPECT_EQ(fist.x, Ease(70, k, x, e.x + 134, -10));
        EXPECT_EQ(fist.y, Ease(70, k, y, e.y - 36, -10));
        EXPECT_EQ(BossParts[0].free, 1);
    }
    EXPECT_NEAR(fist.x, e.x + 134, 1e-9);
    EXPECT_NEAR(fist.y, e.y - 36, 1e-9);
    // The fist spins over 70 updates out, 1 turning and 70 back: 141 steps.
    EXPECT_NEAR(fist.rotation, -141 * spin, 1e-9);  // just over one turn
    EXPECT_EQ(fist.state, DOCK);

    // Docking resets the rotation and clears the part's free flag, so the fist is pinned again
    // from this update on.
    Play(b);
    EXPECT_EQ(fist.state, DOCKED);
    EXPECT_EQ(fist.rotation, 0);
    EXPECT_EQ(BossParts[0].free, 0);
    EXPECT_EQ(fist.x, e.x + 134);
    EXPECT_EQ(fist.y, e.y - 36);
    EXPECT_EQ(e.state, LAUNCH_FIST);  // back well within the 200 frames
    PlayUntil(b, PAUSE);
    PlayFor(b, 60);
    EXPECT_EQ(fist.x, e.x + 134);
    EXPECT_EQ(fist.y, e.y - 36);
}

TEST_F(EscortWaves, ALostFistLeavesTheLaunchAsAPause) {
    // A destroyed fist and a fist slot reused by a mine layer with the boss as its parent must
    // both be treated as lost.
    for (const bool stranger : {false, true}) {
        SCOPED_TRACE(stranger ? "its slot taken by a stranger" : "destroyed");
        ClearEnemies();
        const int b = Assemble();
        const Enemy& e = Enemies[b];
        ToPatrol(b);
        if (stranger) {
            Enemies[0].active = 0;
            ASSERT_EQ(SpawnEnemy(MINE_LAYER, -1, 0, 300, 100, 0, 0), 0);
            Enemies[0].parent = b;
        } else {
            Enemies[0].hp = 0;
        }
        PlayUntil(b, LAUNCH_FIST);
        const double y = e.y;
        const std::vector<Tick> pause = PlayUntil(b, PAUSE);
        // The launch still runs its full 201 updates, the same as lasts[LAUNCH_FIST], with the
        // body held in place and no fist sound.
        EXPECT_EQ(pause.size(), 201u);
        for (const Tick& t : pause) {
            EXPECT_EQ(t.fist_sound, 0);
            EXPECT_TRUE(t.s.shots.empty() || stranger);  // the stranger lays its mines
        }
        EXPECT_EQ(e.y, y);
        // Slot 0 is either freed or holds the stranger, which was never put into a fist state, and
        // the free flag of the boss's part is never set.
        EXPECT_EQ(Enemies[0].state, 0);
        EXPECT_EQ(Enemies[0].active, stranger ? 1 : 0);
        EXPECT_EQ(BossParts[0].free, 0);
    }
}

TEST_F(EscortWaves, AFistOrBodySpawnedAloneLeavesAnotherFightAlone) {
    // Boss 2 is the running fight, held still; its first part is intangible.
    AssembleBoss(2);
    ASSERT_EQ(RunningBoss(), BossSlot);
    // Behaviour 3 is the one FillPool gives its idle fillers, and here it stands in for holding
    // boss 2 still.
    Enemies[BossSlot].behaviour = 3;
    const int part = PartSlot(0);
    ASSERT_GE(part, 0);
    ASSERT_EQ(Enemies[part].contact, CONTACT_INTANGIBLE);

    const int fist = SpawnEnemy(FIST_TYPE, -1, 0, 300, 200, 0, -1);
    const int body = SpawnEnemy(130, -1, 0, 640, 155, PI, -1);
    // Starting the lone fist in LAUNCH and pushing the body back into LAUNCH_FIST at every PAUSE
    // makes both try the fist logic for 400 updates.
    Enemies[fist].state = LAUNCH;
    EnterState(Enemies[body], BEFORE_ENTRY);
    for (int u = 0; u < 400; u++) {
        Play(body);
        if (Enemies[body].state == PAUSE) EnterState(Enemies[body], LAUNCH_FIST);
        // Neither may touch boss 2: none of its parts may be freed, and its first part must stay
        // in state 0 and intangible.
        for (int k = 0; k < BossPartCount; k++) ASSERT_EQ(BossParts[k].free, 0);
        ASSERT_EQ(Enemies[part].state, 0);
        ASSERT_EQ(Enemies[part].contact, CONTACT_INTANGIBLE);
    }
    // The lone fist flew out and back by itself.
    EXPECT_EQ(Enemies[fist].state, DOCKED);
    EXPECT_EQ(Enemies[body].contact, CONTACT_NORMAL);
}

struct EscortCase {
    int rank;
    int fighter_period, gunboat_period, layer_period, gunship_cruise, gunship_hold;
    double gunboat_speed, gunship_speed;
};

const EscortCase ESCORT_CASES[] = {
    {0, 40, 20, 50, 142, 61, double{5.2f}, double{4.2f}},
    {256, 25, 12, 25, 117, 36, double{5.2f} + 256 / 80.0, double{4.2f} + 256 / 50.0},
};

TEST_F(EscortWaves, FighterFliesStraightFiringHeavyShots) {
    for (const EscortCase& c : ESCORT_CASES) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int f = SpawnEnemy(FIGHTER, -1, 0, 600, 200, 170 * DEG, 0);
        const std::vector<Tick> ticks = PlayFor(f, 60);
        std::vector<int> frames;
        // Rank 0 fires on frames 0 and 40; rank 256 fires on frames 0, 25 and 50.
        for (int k = 0; k < 60; k += c.fighter_period) frames.push_back(k);
        EXPECT_EQ(ShotFrames(ticks, 3), frames);
        for (const Tick& t : ticks) {
            EXPECT_NEAR(t.after_x - t.s.x, std::cos(170 * DEG) * Single(4.2f), 1e-9);
            EXPECT_NEAR(t.after_y - t.s.y, std::sin(170 * DEG) * Single(4.2f), 1e-9);
            for (const EnemyShot& shot : t.s.shots) {
                EXPECT_EQ(shot.cx, t.s.x + 3);
                EXPECT_EQ(shot.cy, t.s.y + 7);
                EXPECT_EQ(shot.angle, 180 * DEG);
                EXPECT_EQ(shot.speed, Single(5.6f));
            }
        }
    }
}

TEST_F(EscortWaves, GunboatBrakesFiresTriosAndSpeedsOff) {
    for (const EscortCase& c : ESCORT_CASES) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int g = SpawnEnemy(GUNBOAT, -1, 0, 600, 200, PI, 0);
        Enemy& e = Enemies[g];
        // Brakes by 0.08 a frame until the speed is 0.1 or less, then stops.
        double speed = Single(3.5f);
        while (e.state == 0) {
            const Tick t = Play(g);
            speed -= Single(0.08f);
            if (speed <= Single(0.1f)) speed = 0;
            ASSERT_EQ(e.speed, speed);
            // Heading PI, so x falls by the speed just set in the same update.
            EXPECT_NEAR(t.s.x - t.after_x, speed, 1e-9);
        }
        EXPECT_EQ(e.speed, 0);
        const std::vector<Tick> firing = PlayUntil(g, 2);
        // The firing state lasts 61 updates. Each volley is a trio at 180°, 205° and 155° in that
        // order, and nothing else is fired.
        EXPECT_EQ(firing.size(), 61u);
        EXPECT_EQ(ShotFrames(firing, 0), Multiples(c.gunboat_period, 61));
        for (const Tick& t : firing) {
            EXPECT_EQ(t.after_x, t.s.x);
            for (size_t k = 0; k < t.s.shots.size(); k++) {
                const EnemyShot& shot = t.s.shots[k];
                EXPECT_EQ(shot.cx, t.s.x + 6);
                EXPECT_EQ(shot.cy, t.s.y + 14);
                EXPECT_EQ(shot.angle, (k == 0 ? 180 : k == 1 ? 205 : 155) * DEG);
                EXPECT_EQ(shot.speed, c.gunboat_speed);
            }
            EXPECT_TRUE(t.s.shots.empty() || t.s.shots.size() == 3u);
        }
        // Off again, 0.08 faster each frame up to 8.
        for (int u = 0; u < 120; u++) {
            Play(g);
            // From rest, 100 updates of 0.08 reach the cap of 8; 120 updates also prove it stays
            // there.
            speed = std::min(speed + Single(0.08f), 8.0);
            ASSERT_EQ(e.speed, speed);
        }
        EXPECT_EQ(e.speed, 8);
    }
}

TEST_F(EscortWaves, MineLayerBobsLayingMines) {
    for (const EscortCase& c : ESCORT_CASES) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int m = SpawnEnemy(MINE_LAYER, -1, 0, 500, -100, 90 * DEG, 0);
        const Enemy& e = Enemies[m];
        double dy = 0, max_y = -1e9;
        bool turned = false;
        std::vector<int> mines;
        for (int u = 0; u < 600; u++) {
            const Tick t = Play(m);
            // The thresholds are tested against the y before the move, and dy changes before it is
            // applied. Above 86 it pushes down, and at 328 or below on screen it pushes back up,
            // so the layer overshoots 328 before turning.
            if (t.s.y <= 86) dy += Single(0.08f);
            if (t.s.y >= 328) dy -= Single(0.08f);
            ASSERT_EQ(e.dy, dy);
            ASSERT_EQ(t.after_y, t.s.y + dy);
            ASSERT_EQ(t.after_x, 500);
            max_y = std::max(max_y, t.after_y);
            turned = turned || dy < 0;
            if (!t.s.shots.empty()) mines.push_back(t.s.frame);
            for (const EnemyShot& shot : t.s.shots) {
                EXPECT_EQ(shot.type, 33);
                // Mines leave from a fixed x of 512 and a y 28 below the layer.
                EXPECT_EQ(shot.cx, 512);
                EXPECT_EQ(shot.cy, t.s.y + 28);
                EXPECT_EQ(shot.angle, 180 * DEG);
                EXPECT_EQ(shot.speed, 4);  // the mine's own speed
            }
        }
        EXPECT_EQ(mines, Multiples(c.layer_period, 599, 0));
        EXPECT_GT(max_y, 328);
        EXPECT_TRUE(turned);
    }
}

TEST_F(EscortWaves, GunshipWandersOnTheRightWithStreamsAndHeavyShots) {
    for (const EscortCase& c : ESCORT_CASES) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int g = SpawnEnemy(GUNSHIP, -1, 0, 640, 100, PI, 0);
        const Enemy& e = Enemies[g];
        // A new gunship aims 200 left of its spawn at the same height.
        EXPECT_EQ(e.tx, 440);
        EXPECT_EQ(e.ty, 100);
        // The cruise lasts 142 updates at rank 0 and 117 at rank 256; the aimed stream then runs
        // 91 updates, firing every third.
        EXPECT_EQ(PlayUntil(g, 1).size(), static_cast<size_t>(c.gunship_cruise));
        const std::vector<Tick> stream = PlayUntil(g, 2);
        EXPECT_EQ(stream.size(), 91u);
        EXPECT_EQ(ShotFrames(stream, 0), Multiples(3, 91));
        for (const Tick& t : stream) {
            for (const EnemyShot& shot : t.s.shots) {
                const double mx = t.after_x + 26, my = t.after_y + 45;
                EXPECT_EQ(shot.cx, mx);
                EXPECT_EQ(shot.cy, my);
                EXPECT_EQ(shot.angle, std::atan2(Player.cy - my, Player.cx - mx));
                EXPECT_EQ(shot.speed, c.gunship_speed);
            }
        }
        // After the hold, a single update fires one heavy shot and returns the gunship to state 0
        // to wander.
        const std::vector<Tick> hold = PlayUntil(g, 3);
        EXPECT_EQ(hold.size(), static_cast<size_t>(c.gunship_hold));
        const Tick heavy = Play(g);
        ASSERT_EQ(heavy.s.shots.size(), 1u);
        EXPECT_EQ(heavy.s.shots[0].type, 17);
        EXPECT_EQ(heavy.s.shots[0].cx, heavy.after_x + 61);
        EXPECT_EQ(heavy.s.shots[0].cy, heavy.after_y + 93);
        EXPECT_EQ(heavy.s.shots[0].angle, 180 * DEG);
        EXPECT_EQ(heavy.s.shots[0].speed, 1);
        EXPECT_EQ(e.state, 0);

        // Its top-left wanders at 1 between whole-numbered points of the box
        // x 360..440, y 0..372.
        int targets = 0;
        for (int u = 0; u < 3000; u++) {
            const double tx = e.tx, ty = e.ty;
            const Tick t = Play(g);
            // Every update moves exactly 1 toward the current target.
            EXPECT_NEAR(Distance(t.s.x, t.s.y, t.after_x, t.after_y), 1, 1e-9);
            if (e.tx == tx && e.ty == ty) continue;
            targets++;
            // A new target is picked only once the old one is within one step; each target is a
            // whole-numbered point inside the box.
            EXPECT_LE(Distance(t.after_x, t.after_y, tx, ty), 1);
            EXPECT_TRUE(e.tx >= 360 && e.tx <= 440 && e.tx == std::trunc(e.tx)) << e.tx;
            EXPECT_TRUE(e.ty >= 0 && e.ty <= 372 && e.ty == std::trunc(e.ty)) << e.ty;
        }
        EXPECT_GT(targets, 5);
    }
}

TEST_F(EscortWaves, DeathSweepsTheFlyingFistAndTheEscortsAndEndsIn140Frames) {
    const int b = Assemble();
    ToPatrol(b);
    PlayUntil(b, LAUNCH_FIST);
    // Sixty updates into the launch the fist is still flying out, so the death sequence has to
    // handle an undocked fist along with one escort of each type.
    PlayFor(b, 60);
    ASSERT_EQ(Enemies[0].state, FLY_OUT);
    for (int type : {FIGHTER, GUNBOAT, MINE_LAYER, GUNSHIP}) SpawnEnemy(type, -1, 0, 500, 200, PI, 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot sits out the escort
// stage, destroys both gunships and then the boss. The budget is larger than
// other fights': some 6800 frames of escort waves come first, and 120000 hit
// points of gunships and boss take the arena's unpowered weapons (at most
// about 13 a frame) over 9000 frames more.
TEST(EscortWavesFight, AutopilotDestroysItAloneWithin20000Frames) {
    std::string detail;
    // The detail string filled by the arena run is streamed into the failure message.
    EXPECT_TRUE(BossArenaFight(24, 20000, 1, &detail)) << detail;
}

}  // namespace
