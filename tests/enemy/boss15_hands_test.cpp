// Bosses 15 and 16, the chained hands: the body's fall, the hands' flight
// and roam with their attacks at rank 0 and 256, the chains laid from anchor
// to hand, the body's last stand once every hand is gone, the homing enemy,
// chains and hands that recognise their own elements in reused slots, parts
// spawned alone, and the death.
#include "boss_fixture.h"
#include "support/test_support.h"

namespace {

enum { FALL, SETTLE, SEND_HANDS, DRIFT, OPENING, LAST_STAND };
enum { PARKED, FLY_OUT, WAIT, AIM, ROAM };
enum { GLIDE, HOME };

constexpr double DEG = PI / 180;
constexpr int BODY = 68;

// The two variants: body, hand and link types.
struct Variant {
    int boss, body, hand, link;
};
constexpr Variant VARIANTS[] = {{15, 85, 86, 87}, {16, 88, 89, 90}};

class ChainedHands : public BossWorld {
protected:
    // Per hand h: links L0..L15 in slots 17h..17h+15, the hand in 17h+16;
    // the body last, in slot 68.
    static int Assemble(int boss) {
        AssembleBoss(boss);
        EXPECT_EQ(BossSlot, BODY);
        return BossSlot;
    }
    static int Hand(int h) { return 17 * h + 16; }
    static int Link(int h, int i) { return 17 * h + i; }

    static void Play(int updates) {
        for (int u = 0; u < updates; u++) {
            UpdateEnemies();
            ClearEnemyShots();
        }
    }
    // Plays until the body is in `state`; the number of updates.
    static int PlayUntil(int state, int limit = 2000) {
        int u = 0;
        while (Enemies[BODY].state != state && u < limit) {
            Play(1);
            u++;
        }
        EXPECT_EQ(Enemies[BODY].state, state);
        return u;
    }
    static int LiveLinks(int h) {
        int n = 0;
        for (int i = 0; i < 16; i++) n += Enemies[Link(h, i)].active;
        return n;
    }

    // Every link of hand h lies at A + (k/16)(H − A), its top-left the centre
    // less 7, with A the anchor of the body's top-left (bx, by).
    static void ExpectChainLaid(int h, double bx, double by, double hx, double hy) {
        const double ax = bx + 81, ay = by + 88;
        for (int k = 0; k < 16; k++) {
            const Enemy& l = Enemies[Link(h, k)];
            SCOPED_TRACE(k);
            EXPECT_EQ(l.x, ax + k / 16.0 * (hx - ax) - 7);
            EXPECT_EQ(l.y, ay + k / 16.0 * (hy - ay) - 7);
        }
    }
};

TEST_F(ChainedHands, FallsParkedThenSendsOutItsHands) {
    for (const Variant& v : VARIANTS) {
        SCOPED_TRACE(v.boss);
        ClearEnemies();
        const int b = Assemble(v.boss);
        Enemy& e = Enemies[b];

        // Before the landing every hand's centre is its anchor, and its whole
        // chain lies on that point.
        Play(1);
        for (int h = 0; h < 4; h++) {
            const Enemy& hand = Enemies[Hand(h)];
            EXPECT_EQ(hand.x, 428 + 81 - hand.width / 2);
            EXPECT_EQ(hand.y, -240 + 88 - hand.height / 2);
            ExpectChainLaid(h, 428, -240, 509, -152);
        }
        EXPECT_DOUBLE_EQ(e.y, -230);

        // Lands on the bottom edge after 56 updates, waits 31 frames, sends
        // the hands and lets them roam 80 frames later.
        SoundRequests[17] = 0;
        Play(54);
        EXPECT_EQ(SoundRequests[17], 0);
        Play(1);
        EXPECT_EQ(e.state, SETTLE);
        EXPECT_EQ(e.y, 480 - 162);
        EXPECT_EQ(SoundRequests[17], 1);
        Play(30);
        ASSERT_EQ(e.state, SETTLE);

        // Per hand an angle 180..250°, then a radius 100..200 from the anchor.
        SeedRand(11);
        int a[4], r[4];
        for (int h = 0; h < 4; h++) {
            a[h] = 180 + GetRand(70);
            r[h] = GetRand(100) + 100;
        }
        SeedRand(11);
        SoundRequests[14] = 0;
        Play(1);
        EXPECT_EQ(e.state, SEND_HANDS);
        EXPECT_EQ(SoundRequests[14], 1);
        for (int h = 0; h < 4; h++) {
            const Enemy& hand = Enemies[Hand(h)];
            EXPECT_EQ(hand.state, FLY_OUT);
            EXPECT_EQ(hand.tx, e.x + 81 + r[h] * std::cos(a[h] * DEG));
            EXPECT_EQ(hand.ty, e.y + 88 + r[h] * std::sin(a[h] * DEG));
        }

        // They fly at 8 and wait at their points with random counts.
        Play(79);
        ASSERT_EQ(e.state, SEND_HANDS);
        for (int h = 0; h < 4; h++) {
            const Enemy& hand = Enemies[Hand(h)];
            EXPECT_EQ(hand.state, WAIT);
            EXPECT_EQ(hand.speed, 8);
            EXPECT_LE(Distance(hand.cx, hand.cy, hand.tx, hand.ty), 8);
            EXPECT_GE(hand.frame, 1);
            EXPECT_LE(hand.frame, 21);
        }
        Play(1);
        EXPECT_EQ(e.state, DRIFT);
        EXPECT_EQ(e.angle, 180 * DEG);
        EXPECT_EQ(e.speed, Single(0.78f));
        EXPECT_EQ(e.contact, CONTACT_ARMOURED);
        for (int h = 0; h < 4; h++) {
            EXPECT_EQ(Enemies[Hand(h)].state, AIM);
            EXPECT_NE(Enemies[Hand(h)].frame, 0);  // the body leaves their counts alone
        }
    }
}

TEST_F(ChainedHands, AimDrawsSpeedAngleAndRadiusOnThePlayersSide) {
    ParkShip(100, 100);
    const int b = Assemble(15);
    Play(1);
    Enemy& hand = Enemies[Hand(2)];
    hand.frame = 7;
    for (int seed : {3, 12, 100}) {
        SCOPED_TRACE(seed);
        hand.state = AIM;
        // The same seed for the expected draws and the hand's.
        SeedRand(seed);
        const int s = GetRand(100);
        const int spread = GetRand(120);
        const int r = GetRand(100) + 100;
        SeedRand(seed);
        const double ax = Enemies[b].x + 81, ay = Enemies[b].y + 88;
        const double x = hand.x, y = hand.y;
        const int frame = hand.frame;
        UpdateEnemies();
        ClearEnemyShots();
        const double aim = std::atan2(100 - ay, 100 - ax) + (spread - 60) / 100.0;
        EXPECT_EQ(hand.state, ROAM);
        EXPECT_EQ(hand.frame, frame + 1);  // the count runs on
        EXPECT_EQ(hand.speed, s / 50 + Single(1.6f));
        EXPECT_EQ(hand.tx, ax + r * std::cos(aim));
        EXPECT_EQ(hand.ty, ay + r * std::sin(aim));
        EXPECT_EQ(hand.x, x);  // the steering starts next frame
        EXPECT_EQ(hand.y, y);
    }
}

struct HandRankCase {
    int boss, rank;
    int hand_period;
    double hand_speed;
    int burst_period;
};

TEST_F(ChainedHands, HandsRoamAndShootWhileTheBodyDriftsAtRank0And256) {
    const HandRankCase cases[] = {
        {15, 0,   53, Single(3.9f),     240},
        {15, 256, 45, 4 + Single(3.9f), 189},
        {16, 0,   80, Single(1.9f),     240},
        {16, 256, 68, 4 + Single(1.9f), 189},
    };
    for (const HandRankCase& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        ParkShip(100, 240);
        const int b = Assemble(c.boss);
        PlayUntil(DRIFT);

        int shots = 0, arrivals = 0;
        std::vector<int> bursts;
        for (int u = 0; u < 700; u++) {
            struct Before {
                int state, frame;
                double cx, cy;
            } before[4];
            for (int h = 0; h < 4; h++) {
                const Enemy& hand = Enemies[Hand(h)];
                before[h] = {hand.state, hand.frame, hand.cx, hand.cy};
            }
            const double bx = Enemies[b].x, by = Enemies[b].y;
            const Step s = Update(b);
            ASSERT_EQ(s.state, DRIFT);
            if (Spawned(s, 8) > 0) {
                bursts.push_back(s.frame);
                for (const Enemy& r : s.spawned) {
                    if (r.type != 8) continue;
                    EXPECT_EQ(r.x0, Enemies[b].x + 98);  // after the body's step
                    EXPECT_EQ(r.y0, Enemies[b].y + 56);
                }
            }
            for (int h = 0; h < 4; h++) {
                const Enemy& hand = Enemies[Hand(h)];
                SCOPED_TRACE(h);
                // The roam points lie on the player's side of the anchor.
                if (before[h].state == AIM) {
                    const double ax = bx + 81, ay = by + 88;
                    const double d = Distance(ax, ay, hand.tx, hand.ty);
                    EXPECT_GE(d, 100 - 1e-9);
                    EXPECT_LE(d, 200 + 1e-9);
                    const double off = std::remainder(
                        std::atan2(hand.ty - ay, hand.tx - ax) - std::atan2(240 - ay, 100 - ax), 2 * PI);
                    EXPECT_LE(std::abs(off), 0.6 + 1e-9);
                }
                if (before[h].state == ROAM && hand.state == AIM) arrivals++;
                // Shots from the hand's centre, on the hand's own count.
                std::vector<EnemyShot> own;
                for (const EnemyShot& shot : s.shots)
                    if (shot.cx == before[h].cx && shot.cy == before[h].cy) own.push_back(shot);
                const bool due = before[h].state == ROAM && before[h].frame % c.hand_period == 0;
                if (!due) {
                    EXPECT_TRUE(own.empty()) << u;
                    continue;
                }
                shots++;
                if (c.boss == 15) {
                    ASSERT_EQ(own.size(), 1u);
                    EXPECT_EQ(own[0].type, 14);
                    EXPECT_EQ(own[0].angle, std::atan2(240 - before[h].cy, 100 - before[h].cx));
                    EXPECT_EQ(own[0].speed, c.hand_speed);
                } else {
                    ASSERT_EQ(own.size(), 3u);
                    const double fan[3] = {180, 130, 220};
                    for (int k = 0; k < 3; k++) {
                        EXPECT_EQ(own[k].type, 0);
                        EXPECT_EQ(own[k].angle, fan[k] * DEG);
                        EXPECT_EQ(own[k].speed, c.hand_speed);
                    }
                }
            }
        }
        EXPECT_GE(shots, 4 * (700 / c.hand_period) - 8);
        EXPECT_GT(arrivals, 8);
        // Escort bursts every P frames of the drift.
        EXPECT_EQ(bursts, Multiples(c.burst_period, 700));
        EXPECT_EQ(Enemies[b].state, DRIFT);
    }
}

TEST_F(ChainedHands, ChainsLieEvenlyFromTheAnchorToTheHand) {
    const int b = Assemble(16);
    PlayUntil(DRIFT);
    for (int u = 0; u < 300; u++) {
        const double bx = Enemies[b].x, by = Enemies[b].y;  // the hands run before the body
        Play(1);
        if (u % 37 != 0) continue;
        for (int h = 0; h < 4; h++) {
            const Enemy& hand = Enemies[Hand(h)];
            ExpectChainLaid(h, bx, by, hand.x + hand.width * 0.5, hand.y + hand.height * 0.5);
        }
    }
}

struct DriftCase {
    double x, angle_deg;
    bool turns;
};

TEST_F(ChainedHands, DriftTurnsOnlyPastX360AndPastTheRightEdge) {
    const DriftCase cases[] = {
        {360, 180, false}, {359.9, 180, true}, {359.9, 0, false},
        {428, 0, false},   {428.1, 0, true},   {428.1, 180, false},
    };
    for (const DriftCase& c : cases) {
        SCOPED_TRACE(c.x);
        ClearEnemies();
        const int b = SpawnEnemy(85, -1, 0, c.x, 318, 0, -1);
        Enemy& e = Enemies[b];
        e.state = DRIFT;
        e.frame = 1;
        e.speed = Single(0.78f);
        e.angle = c.angle_deg * DEG;
        UpdateEnemies();
        const double angle = c.turns ? PI - c.angle_deg * DEG : c.angle_deg * DEG;
        EXPECT_EQ(e.angle, angle);
        EXPECT_EQ(e.x, c.x + std::cos(angle) * Single(0.78f));
    }
}

TEST_F(ChainedHands, ADestroyedHandsChainFallsApartFromTheHandBack) {
    const int b = Assemble(15);
    PlayUntil(DRIFT);
    Play(50);
    GameProgress.score = 0;
    Enemies[Hand(1)].hp = 0;
    Play(1);
    EXPECT_EQ(Enemies[Hand(1)].active, 0);
    EXPECT_EQ(LiveLinks(1), 16);
    for (int u = 1; u <= 16; u++) {
        Play(1);
        EXPECT_EQ(LiveLinks(1), 16 - u);
        EXPECT_EQ(Enemies[Link(1, 16 - u)].active, 0);  // L15 first, L0 last
    }
    EXPECT_EQ(GameProgress.score, 30000 + 16 * 100);
    for (int h : {0, 2, 3}) EXPECT_EQ(LiveLinks(h), 16);
    // Three hands left: the body stays armoured.
    Play(200);
    EXPECT_EQ(Enemies[b].state, DRIFT);
    EXPECT_EQ(Enemies[b].contact, CONTACT_ARMOURED);
}

TEST_F(ChainedHands, TheBodyOpensOnceAllFourHandsAreGoneWhateverTakesTheirSlots) {
    const int b = Assemble(15);
    PlayUntil(DRIFT);
    Play(20);
    // All four hands die at once and other enemies take their slots at
    // once, one of them even naming the body as its parent.
    for (int h = 0; h < 4; h++) Enemies[Hand(h)].active = 0;
    for (int h = 0; h < 4; h++) ASSERT_EQ(SpawnEnemy(3, -1, 0, 200, 100 * h, 0, 0), Hand(h));
    Enemies[Hand(2)].parent = b;
    Play(1);
    EXPECT_EQ(Enemies[b].state, OPENING);
    EXPECT_EQ(Enemies[b].contact, CONTACT_NORMAL);
    // Each chain knows its hand is gone: the links go from L15 back.
    for (int h = 0; h < 4; h++) EXPECT_EQ(LiveLinks(h), 15);
    Play(3);
    EXPECT_EQ(Enemies[b].state, LAST_STAND);
    Play(12);
    for (int h = 0; h < 4; h++) EXPECT_EQ(LiveLinks(h), 0);
    // The newcomers were never moved as hands or laid as links.
    for (int h = 0; h < 4; h++) EXPECT_EQ(Enemies[Hand(h)].x, 200);
}

struct StrangerCase {
    int gap;   // the link whose slot the stranger takes
    int type;
    bool tied;  // the stranger holds the next link and its serial, as a link would
};

TEST_F(ChainedHands, TheChainWalkStopsAtAGoneLinkAndNeverMovesAStranger) {
    const StrangerCase cases[] = {{5, 3, false}, {0, 87, true}};
    for (const StrangerCase& c : cases) {
        SCOPED_TRACE(c.gap);
        ClearEnemies();
        Assemble(15);
        PlayUntil(DRIFT);
        Play(10);
        // A link of hand 0 is blown away and its slot taken by another enemy.
        const int gap = Link(0, c.gap), next = Link(0, c.gap + 1);
        Enemies[gap].active = 0;
        ASSERT_EQ(SpawnEnemy(c.type, -1, 0, 11, 12, 0, 0), gap);
        Enemies[gap].work[0] = next;
        if (c.tied) Enemies[gap].work[1] = static_cast<int32_t>(Enemies[next].serial);
        double x[16], y[16];
        for (int i = c.gap + 1; i < 16; i++) {
            x[i] = Enemies[Link(0, i)].x;
            y[i] = Enemies[Link(0, i)].y;
        }
        // The link before the gap breaks off at once, then one link a frame
        // toward the anchor.
        for (int u = 1; u <= c.gap; u++) {
            Play(1);
            for (int i = 0; i < c.gap; i++)
                EXPECT_EQ(Enemies[Link(0, i)].active, i < c.gap - u ? 1 : 0) << u << " " << i;
        }
        Play(5);
        EXPECT_EQ(Enemies[gap].x, 11);
        EXPECT_EQ(Enemies[gap].y, 12);
        // The links beyond the gap live on where they were left; the other
        // chains are whole.
        for (int i = c.gap + 1; i < 16; i++) {
            EXPECT_EQ(Enemies[Link(0, i)].active, 1);
            EXPECT_EQ(Enemies[Link(0, i)].x, x[i]);
            EXPECT_EQ(Enemies[Link(0, i)].y, y[i]);
        }
        for (int h = 1; h < 4; h++) EXPECT_EQ(LiveLinks(h), 16);
    }
}

TEST_F(ChainedHands, AChainTiedInACircleIsWalkedAtMostSixteenSteps) {
    const int b = Assemble(16);
    PlayUntil(DRIFT);
    // L3 of hand 1 tied back to L0: the walk goes round and round.
    Enemy& l3 = Enemies[Link(1, 3)];
    l3.work[0] = Link(1, 0);
    l3.work[1] = static_cast<int32_t>(Enemies[Link(1, 0)].serial);
    const double x4 = Enemies[Link(1, 4)].x;
    const double bx = Enemies[b].x;
    Play(1);
    // Step k lays its link at k/16 of the way: L0 last at step 12.
    const Enemy& hand = Enemies[Hand(1)];
    const double ax = bx + 81, hx = hand.x + hand.width * 0.5;
    EXPECT_EQ(Enemies[Link(1, 0)].x, ax + 12 / 16.0 * (hx - ax) - 7);
    EXPECT_EQ(Enemies[Link(1, 3)].x, ax + 15 / 16.0 * (hx - ax) - 7);
    EXPECT_EQ(Enemies[Link(1, 4)].x, x4);
}

struct LastStandCase {
    int boss, rank;
    int homer_period, second_period;
};

TEST_F(ChainedHands, LastStandAtRank0And256) {
    const LastStandCase cases[] = {
        {15, 0, 140, 200}, {15, 256, 115, 149},
        {16, 0, 140, 240}, {16, 256, 115, 189},
    };
    for (const LastStandCase& c : cases) {
        SCOPED_TRACE(c.boss);
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        ParkShip(100, 240);
        const int b = Assemble(c.boss);
        for (int h = 0; h < 4; h++) Enemies[Hand(h)].hp = 0;  // shot down parked
        PlayUntil(LAST_STAND);
        const Enemy& e = Enemies[b];
        const double x = e.x, y = e.y;
        int homer_sounds = 0;
        std::vector<Step> steps;
        for (int u = 0; u < 800; u++) {
            SoundRequests[29] = 0;
            steps.push_back(Update(b));
            homer_sounds += SoundRequests[29];
            EXPECT_EQ(SoundRequests[29], Spawned(steps.back(), 91) > 0 ? 1 : 0);
        }
        EXPECT_EQ(e.x, x);  // it stands still
        EXPECT_EQ(e.y, y);
        EXPECT_EQ(ReleaseFrames(steps, LAST_STAND, 91), Multiples(c.homer_period, 800));
        EXPECT_EQ(homer_sounds, 800 / c.homer_period);
        for (const Step& s : steps) {
            std::vector<Enemy> homers;
            for (const Enemy& r : s.spawned)
                if (r.type == 91) homers.push_back(r);
            if (homers.empty()) continue;
            ASSERT_EQ(homers.size(), 4u);
            const double headings[4] = {180, 210, 240, 270};
            for (int k = 0; k < 4; k++) {
                EXPECT_EQ(homers[k].x0, x + 130);
                EXPECT_EQ(homers[k].y0, y + 40);
                EXPECT_EQ(homers[k].angle, headings[k] * DEG);
                EXPECT_EQ(homers[k].speed, Single(2.6f));  // the type's own speed
                EXPECT_EQ(homers[k].fwork[0], Single(0.036f));
            }
        }
        if (c.boss == 15) {
            EXPECT_EQ(ReleaseFrames(steps, LAST_STAND, 8), Multiples(c.second_period, 800));
            EXPECT_TRUE(FiringFrames(steps, LAST_STAND, 17).empty());
        } else {
            EXPECT_TRUE(ReleaseFrames(steps, LAST_STAND, 8).empty());
            EXPECT_EQ(FiringFrames(steps, LAST_STAND, 17), Multiples(c.second_period, 800));
            for (const Step& s : steps) {
                for (const EnemyShot& shot : s.shots) {
                    if (shot.type != 17) continue;
                    EXPECT_EQ(shot.cx, x + 98);
                    EXPECT_EQ(shot.cy, y + 56);
                    EXPECT_EQ(shot.speed, 1);
                    EXPECT_EQ(shot.angle, std::atan2(240 - (y + 81), 100 - (x + 106)));
                }
            }
        }
    }
}

TEST_F(ChainedHands, HomerGlidesThenHomesInEverMoreWeakly) {
    for (int rank : {0, 256}) {
        SCOPED_TRACE(rank);
        ClearEnemies();
        GameProgress.rank = rank;
        ParkShip(100, 400);
        const int m = SpawnEnemy(91, -1, 0, 400, 100, 180 * DEG, Single(1.4f));
        Enemy& e = Enemies[m];
        e.keep = 1;  // watched beyond the screen's edge
        EXPECT_EQ(e.speed, Single(2.6f));

        // 47 updates of gliding (the first sees frame 0), then runs of 81
        // homing and 46 gliding frames.
        double speed = Single(2.6f), step = Single(0.036f);
        for (int run = 0; run < 5; run++) {
            SCOPED_TRACE(run);
            const int glide = run == 0 ? 47 : 46;
            for (int u = 0; u < glide; u++) {
                const double angle = e.angle;
                const Step s = Update(m);
                EXPECT_EQ(s.state, GLIDE);
                EXPECT_EQ(e.angle, angle);
                EXPECT_EQ(e.x, s.x + std::cos(angle) * speed);
                EXPECT_TRUE(s.shots.empty());
            }
            for (int f = 1; f <= 81; f++) {
                const double angle = e.angle;
                const Step s = Update(m);
                ASSERT_EQ(s.state, HOME);
                ASSERT_EQ(s.frame, f);
                EXPECT_NEAR(std::abs(e.angle - angle), step, 1e-12);
                speed += f <= 40 ? Single(0.06f) : -Single(0.06f);
                EXPECT_EQ(e.speed, speed);
                EXPECT_EQ(e.x, s.x + std::cos(e.angle) * speed);
                if (f == 40) {
                    ASSERT_EQ(s.shots.size(), 1u);
                    EXPECT_EQ(s.shots[0].type, 0);
                    EXPECT_EQ(s.shots[0].speed, rank / 50 + Single(1.6f));
                } else {
                    EXPECT_TRUE(s.shots.empty());
                }
            }
            EXPECT_EQ(e.state, GLIDE);
            step = std::max(0.0, step - Single(0.01f));
            EXPECT_EQ(e.fwork[0], step);
        }
        EXPECT_EQ(e.fwork[0], 0);  // flies straight after the fourth run
    }
}

TEST_F(ChainedHands, PartsSpawnedAloneLeaveAnotherBossesPartsAlone) {
    // During boss 1's fight, whose parts hold slots 0..3, an events file
    // sends a body, a hand and a link of the chained hands.
    AssembleBoss(1);
    ASSERT_EQ(BossSlot, 4);
    const int body = SpawnEnemy(85, -1, 0, 428, -240, 90 * DEG, -1);
    const int hand = SpawnEnemy(86, -1, 0, 300, 200, 0, -1);
    const int link = SpawnEnemy(87, -1, 0, 300, 300, 0, -1);
    Enemy before[4];
    for (int k = 0; k < 4; k++) before[k] = Enemies[k];
    Play(1);
    EXPECT_EQ(Enemies[link].active, 0);  // tied to nothing, it breaks off
    // The hand follows no other boss's body: it keeps the anchor it had.
    EXPECT_EQ(Enemies[hand].fwork[2], 0);
    EXPECT_EQ(Enemies[hand].fwork[3], 0);
    Enemies[hand].state = ROAM;
    Play(400);
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Enemies[k].active, 1);
        EXPECT_EQ(Enemies[k].x, before[k].x);
        EXPECT_EQ(Enemies[k].y, before[k].y);
        EXPECT_EQ(Enemies[k].tx, before[k].tx);
        EXPECT_EQ(Enemies[k].state, before[k].state);
    }
    // The lone body has no hands to wait for.
    EXPECT_EQ(Enemies[body].state, LAST_STAND);
    EXPECT_EQ(Enemies[body].contact, CONTACT_NORMAL);
    EXPECT_EQ(Enemies[hand].active, 1);
}

TEST_F(ChainedHands, DeathSweepsHandsLinksAndReleasesAndEndsIn140Frames) {
    for (const Variant& v : VARIANTS) {
        SCOPED_TRACE(v.boss);
        ClearEnemies();
        ClearEffects();
        const int b = Assemble(v.boss);
        PlayUntil(DRIFT);
        Play(300);  // hands roaming, escorts out
        ASSERT_EQ(CountEnemies(v.hand), 4);
        ASSERT_EQ(CountEnemies(v.link), 64);
        ASSERT_GT(CountEnemies(8), 0);
        ExpectDeathSequence(b);
    }
    // And in the last stand, with homing enemies out.
    ClearEnemies();
    ClearEffects();
    const int b = Assemble(15);
    for (int h = 0; h < 4; h++) Enemies[Hand(h)].hp = 0;
    PlayUntil(LAST_STAND);
    Play(300);
    ASSERT_GT(CountEnemies(91), 0);
    ExpectDeathSequence(b);
}

}  // namespace

namespace {

// Alone on an empty stage, the invincible autopilot destroys either variant
// and the stage clears.
TEST(ChainedHandsFight, AutopilotDestroysBoss15AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(15, 12000, 1, &detail)) << detail;
}

TEST(ChainedHandsFight, AutopilotDestroysBoss16AloneWithin12000Frames) {
    std::string detail;
    EXPECT_TRUE(BossArenaFight(16, 12000, 1, &detail)) << detail;
}

}  // namespace
