// The boss warning, the assembly of every boss and the pinning of its parts.
#include "stage/stage_fixture.h"

namespace {

// Sets the fields that the boss-warning event sets, so the countdown starts at frame 0 for `boss`.
void StartWarning(int boss) {
    BossEntryActive = 1;
    BossNumber = boss;
    BossWarning = 1;
    BossWarningTimer = 0;
    BossWarningBlink = 1;
}

TEST_F(StageWorld, WarningBlinksAndTheBossComesInThe330thFrame) {
    StartWarning(26);
    for (int t = 1; t <= 329; t++) {
        UpdateBossEntry();
        // The warning shows for frames 0..29, hides for 30..59, and so on: for example, frame 45
        // gives (45 / 30) % 2 = 1, which is hidden.
        const int shown = (t / 30) % 2 == 0 ? 1 : 0;
        ASSERT_EQ(BossWarningBlink, shown) << "frame " << t;
        ASSERT_EQ(BossWarningTimer, t);
        ASSERT_TRUE(LiveEnemies().empty()) << "frame " << t;
    }
    // The 330th call clears the three warning fields and spawns boss 26's single body, type 146,
    // at (320, 0) in slot 0, while BossEntryActive stays 1.
    UpdateBossEntry();
    EXPECT_EQ(BossWarning, 0);
    EXPECT_EQ(BossWarningTimer, 0);
    EXPECT_EQ(BossWarningBlink, 0);
    EXPECT_EQ(BossEntryActive, 1);
    EXPECT_EQ(LiveEnemies(), (std::vector<std::pair<int, int>>{{0, 146}}));
    EXPECT_EQ(Enemies[0].x, 320.0);
    EXPECT_EQ(Enemies[0].y, 0.0);
    EXPECT_EQ(BossPartCount, 0);
    for (int t = 0; t < 400; t++) UpdateBossEntry();
    // Later calls never assemble a second time.
    EXPECT_EQ(LiveEnemies().size(), 1u);  // assembled once
}

TEST_F(StageWorld, NothingHappensWithoutAWarning) {
    BossWarning = 1;
    BossNumber = 1;
    // BossWarning alone, without StartWarning's BossEntryActive flag, spawns nothing in 400
    // frames.
    for (int t = 0; t < 400; t++) UpdateBossEntry();
    EXPECT_TRUE(LiveEnemies().empty());
}

TEST_F(StageWorld, BossNumbersOutsideTheTableSpawnNothing) {
    // Numbers outside the boss table spawn nothing, and the earlier part count of 5 is kept.
    for (int n : {0, -1, 29, 8999}) {
        BossPartCount = 5;
        AssembleBoss(n);
        EXPECT_TRUE(LiveEnemies().empty()) << n;
        EXPECT_EQ(BossPartCount, 5) << n;
    }
}

// ---- Spawn order and slots of every boss ---------------------------------------

struct AssemblyCase {
    // Boss number passed to AssembleBoss.
    int boss;
    std::vector<int> types;       // type in each pool slot, in spawn order
    std::vector<int> part_slots;  // slot of P0, P1, ...
    // Pool slot that holds the body.
    int body_slot;
    // Expected free flag of every part; 1 means the part is not pinned to the body.
    int free;
    double x, y;                  // the body's spawn point
};

// Runs SpawnOrderSlotsAndLinks once for each AssemblyCase below, on a fresh StageWorld.
class Assembly : public StageWorld, public ::testing::WithParamInterface<AssemblyCase> {};

TEST_P(Assembly, SpawnOrderSlotsAndLinks) {
    const AssemblyCase& c = GetParam();
    AssembleBoss(c.boss);
    std::vector<std::pair<int, int>> expect;
    // Pool slots are filled from 0 in spawn order, so the k-th type is expected in slot k.
    for (size_t k = 0; k < c.types.size(); k++) expect.push_back({static_cast<int>(k), c.types[k]});
    EXPECT_EQ(LiveEnemies(), expect);
    ASSERT_EQ(BossPartCount, static_cast<int>(c.part_slots.size()));
    EXPECT_EQ(BossSlot, c.body_slot);
    // BossSerial must match the body's serial, so the body can still be recognised if its slot is
    // reused.
    EXPECT_EQ(BossSerial, Enemies[c.body_slot].serial);
    const Enemy& body = Enemies[c.body_slot];
    EXPECT_EQ(body.x, c.x);
    EXPECT_EQ(body.y, c.y);
    EXPECT_EQ(body.x0, c.x);
    EXPECT_EQ(body.y0, c.y);
    // The body has no parent, and every part has the body's slot as its parent.
    EXPECT_EQ(body.parent, NO_PARENT);
    EXPECT_EQ(BossX, c.x);
    EXPECT_EQ(BossY, c.y);
    for (size_t k = 0; k < c.part_slots.size(); k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(BossParts[k].slot, c.part_slots[k]);
        EXPECT_EQ(BossParts[k].free, c.free);
        EXPECT_EQ(BossParts[k].serial, Enemies[c.part_slots[k]].serial);
        EXPECT_EQ(Enemies[c.part_slots[k]].parent, c.body_slot);
        // Parts wait off screen until the first pinning.
        EXPECT_EQ(Enemies[c.part_slots[k]].x, 999.0);
        EXPECT_EQ(Enemies[c.part_slots[k]].y, 999.0);
    }
}

// Inclusive range in either direction: Range(1, 3) is 1, 2, 3, and Range(10, 0) runs from 10 down
// to 0.
std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int t = first; first <= last ? t <= last : t >= last; t += first <= last ? 1 : -1) v.push_back(t);
    return v;
}
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Part order need not follow slot order. Boss 6 spawns body 4 after four parts and its P0 last in
// slot 5, while boss 18 lists its parts from slot 10 down to 0.
INSTANTIATE_TEST_SUITE_P(Boss, Assembly, ::testing::Values(
    AssemblyCase{1, {3, 4, 5, 6, 2}, {0, 1, 2, 3}, 4, 0, 640, 180},
    AssemblyCase{2, {11, 12, 13, 10}, {0, 1, 2}, 3, 0, 640, 180},
    AssemblyCase{4, Join({20}, Range(21, 27)), Range(1, 7), 0, 0, 640, 209},
    AssemblyCase{5, Join({28}, Range(29, 35)), Range(1, 7), 0, 0, 640, 209},
    AssemblyCase{6, {38, 39, 40, 41, 36, 37}, {5, 0, 1, 2, 3}, 4, 0, 700, -100},
    AssemblyCase{7, {45, 46, 47, 48, 43, 44}, {5, 0, 1, 2, 3}, 4, 0, 700, -100},
    AssemblyCase{8, Join(Range(50, 58), {49}), Range(0, 8), 9, 0, 740, 319},
    AssemblyCase{9, {59, 60, 61, 62}, {1, 2, 3}, 0, 0, 740, 100},
    AssemblyCase{10, {65, 66, 64}, {0, 1}, 2, 0, 640, 130},
    AssemblyCase{11, {70, 71, 69}, {0, 1}, 2, 0, 640, 130},
    AssemblyCase{12, {73, 72}, {0}, 1, 0, 690, 230},
    AssemblyCase{13, {75, 76, 77, 78, 79}, {1, 2, 3, 4}, 0, 0, 650, 200},
    AssemblyCase{14, {80, 81, 82, 83, 84}, {1, 2, 3, 4}, 0, 0, 650, 200},
    AssemblyCase{17, {93, 94, 95, 92}, {0, 1, 2}, 3, 0, 320, 640},
    AssemblyCase{18, Join(Range(109, 99), {98}), Range(10, 0), 11, 0, 660, 10},
    AssemblyCase{19, {110, 111}, {1}, 0, 0, 660, 139},
    AssemblyCase{20, {112, 113}, {1}, 0, 0, 660, 139},
    AssemblyCase{21, {114, 115}, {1}, 0, 0, 660, 139},
    AssemblyCase{22, {116, 117, 118, 119, 120}, {1, 2, 3, 4}, 0, 1, 800, 135},
    AssemblyCase{23, {125, 126, 127, 124}, {0, 1, 2}, 3, 0, 700, 140},
    AssemblyCase{24, {131, 130}, {0}, 1, 0, 640, 155},
    AssemblyCase{25, Join({136}, Range(137, 141)), Range(1, 5), 0, 0, 200, 540},
    AssemblyCase{26, {146}, {}, 0, 0, 320, 0},
    AssemblyCase{27, {148}, {}, 0, 0, 320, 0},
    AssemblyCase{28, {149}, {}, 0, 0, 320, 0}),
    [](const auto& info) { return "boss_" + std::to_string(info.param.boss); });

TEST_F(StageWorld, ASecondBossOverwritesThePartList) {
    AssembleBoss(22);
    AssembleBoss(1);
    const int body = BossSlot;
    EXPECT_EQ(BossPartCount, 4);
    // The first boss 1 part has type 3, the body has type 2, and the body's angle is 235 degrees
    // in radians.
    EXPECT_EQ(Enemies[BossParts[0].slot].type, 3);
    EXPECT_EQ(Enemies[body].type, 2);
    EXPECT_EQ(Enemies[body].angle, 235 * (PI / 180));
}

// The serpent: the tail first, then the segments from the back, the head
// last; each element follows the one ahead and remembers eight points.
TEST_F(StageWorld, SerpentIsAChainWithAPositionHistory) {
    // A sentinel value that shows whether assembly writes BossX.
    BossX = 1234;
    AssembleBoss(3);
    std::vector<std::pair<int, int>> expect = {{0, 18}};
    for (int s = 1; s <= 15; s++) expect.push_back({s, 17});
    expect.push_back({16, 16});
    EXPECT_EQ(LiveEnemies(), expect);
    EXPECT_EQ(BossSlot, 16);
    EXPECT_EQ(BossPartCount, 16);
    for (int k = 0; k < 16; k++) {
        SCOPED_TRACE(k);
        // P0 is the segment right behind the head, and P15 is the tail in slot 0.
        EXPECT_EQ(BossParts[k].slot, 15 - k);
        EXPECT_EQ(BossParts[k].free, 1);
        // P0 follows the head in slot 16, and each later part follows the slot of the part before
        // it: P1 in slot 14 follows slot 15.
        EXPECT_EQ(Enemies[15 - k].parent, k == 0 ? 16 : 15 - (k - 1));
    }
    for (int s = 0; s <= 16; s++) {
        SCOPED_TRACE(s);
        const Enemy& e = Enemies[s];
        EXPECT_EQ(e.x, 700.0);
        EXPECT_EQ(e.y, 100.0);
        for (int p = 0; p < 8; p++) {
            // All eight history points start 25 units right of and below the spawn point (700,
            // 100).
            EXPECT_EQ(e.fwork[2 * p], 725.0);
            EXPECT_EQ(e.fwork[2 * p + 1], 125.0);
        }
    }
    EXPECT_EQ(Enemies[16].parent, NO_PARENT);
    EXPECT_EQ(BossX, 1234.0);  // the enemy update places the serpent's anchor
}

// Four hands, each with sixteen links spawned before it; the body last.
TEST_F(StageWorld, ChainedHandsHaveTheirLinksInOrder) {
    for (int boss : {15, 16}) {
        SCOPED_TRACE(boss);
        ClearEnemies();
        AssembleBoss(boss);
        const int hand_type = boss == 15 ? 86 : 89;
        const int body_type = boss == 15 ? 85 : 88;
        ASSERT_EQ(BossSlot, 68);
        EXPECT_EQ(Enemies[68].type, body_type);
        EXPECT_EQ(BossPartCount, 4);
        for (int h = 0; h < 4; h++) {
            SCOPED_TRACE(h);
            // Hand h sits after its sixteen links. For h = 1, the links fill slots 17..32 and the
            // hand sits in 33, and the body fills slot 68 after the four groups of 17.
            const int hand = 17 * h + 16;
            ASSERT_EQ(BossParts[h].slot, hand);
            EXPECT_EQ(BossParts[h].free, 1);
            const Enemy& e = Enemies[hand];
            EXPECT_EQ(e.type, hand_type);
            EXPECT_EQ(e.parent, 68);
            EXPECT_EQ(e.hp, 500 * h + 1000);  // the hand's number is its spawn parameter
            EXPECT_EQ(e.work[1], 17 * h);       // L0
            EXPECT_EQ(e.work[0], 17 * h + 15);  // L15
            for (int i = 0; i < 16; i++) {
                const Enemy& link = Enemies[17 * h + i];
                EXPECT_EQ(link.type, hand_type + 1);
                EXPECT_EQ(link.parent, NO_PARENT);
                // Each link's work[0] names the next link, and the last link names the hand.
                EXPECT_EQ(link.work[0], i < 15 ? 17 * h + i + 1 : hand);
            }
        }
    }
}

// ---- Pinning ---------------------------------------------------------------------------

TEST_F(StageWorld, PinnedPartsFollowTheBossFromTheAssemblyOn) {
    StartWarning(1);
    // With the timer at 329, the next call reaches the 330th frame.
    BossWarningTimer = 329;
    UpdateBossEntry();  // assembles and pins in the same call
    ASSERT_EQ(BossSlot, 4);
    for (int k = 0; k < 4; k++) {
        const Enemy& p = Enemies[BossParts[k].slot];
        EXPECT_EQ(p.x, BossX + p.fwork[0]) << k;
        EXPECT_EQ(p.y, BossY + p.fwork[1]) << k;
    }
    // Each frame from then on; a part that let go (parent 99999) stays put,
    // and so does an enemy that took a dead part's slot.
    Enemies[BossParts[0].slot].fwork[0] = 5;
    Enemies[BossParts[0].slot].fwork[1] = 6;
    Enemies[BossParts[1].slot].parent = NO_PARENT;
    Enemies[BossParts[1].slot].x = 3;
    const int reused = BossParts[3].slot;
    Enemies[reused].active = 0;
    ASSERT_EQ(SpawnEnemy(7, -1, 0, 11, 12, 0, 0), reused);
    // The new enemy in the reused slot has parent 0, not the body's slot 4.
    Enemies[reused].parent = 0;
    Enemies[BossParts[2].slot].active = 0;  // dead, not reused: still pinned
    BossX = 100;
    BossY = 200;
    UpdateBossEntry();
    // Part 0 is moved by its new offset, (100 + 5, 200 + 6).
    EXPECT_EQ(Enemies[BossParts[0].slot].x, 105.0);
    EXPECT_EQ(Enemies[BossParts[0].slot].y, 206.0);
    EXPECT_EQ(Enemies[BossParts[1].slot].x, 3.0);
    EXPECT_EQ(Enemies[BossParts[2].slot].x, 100 + Enemies[BossParts[2].slot].fwork[0]);
    // The enemy that took part 3's slot stays where it spawned at (11, 12).
    EXPECT_EQ(Enemies[reused].x, 11.0);
}

TEST_F(StageWorld, FreePartsAreNotPinned) {
    AssembleBoss(22);
    BossEntryActive = 1;
    BossX = -500;
    // Boss 22's parts are free, so a body at x = -500 leaves them at 999.
    UpdateBossEntry();
    for (int k = 0; k < 4; k++) EXPECT_EQ(Enemies[BossParts[k].slot].x, 999.0) << k;
}

// ---- A pool too full for the whole boss ------------------------------------------------

TEST_F(StageWorld, AFullPoolSpawnsNothingAndStoresNoSlotToUse) {
    FillPool();
    StartWarning(1);
    BossWarningTimer = 329;
    UpdateBossEntry();
    EXPECT_EQ(BossSlot, -1);
    EXPECT_EQ(BossPartCount, 4);
    // With no slot free, the body and all four parts get -1, while the part count stays 4.
    for (int k = 0; k < 4; k++) EXPECT_EQ(BossParts[k].slot, -1);
    for (int f = 0; f < 10; f++) UpdateBossEntry();  // pinning skips them
    // Pinning with -1 slots writes nothing, so every filled pool entry keeps type 0.
    for (int i = 0; i < ENEMY_MAX; i++) ASSERT_EQ(Enemies[i].type, 0);
}

TEST_F(StageWorld, ANearlyFullPoolKeepsTheLastSlotForTheBody) {
    FillPool(2);  // slots 1022, 1023 free
    AssembleBoss(1);
    // Boss 1 spawns its body last. With two free slots, P0 takes 1022 and slot 1023 is left for
    // the body; the other parts get -1.
    EXPECT_EQ(BossParts[0].slot, 1022);
    EXPECT_EQ(Enemies[1022].type, 3);
    EXPECT_EQ(Enemies[1022].parent, 1023);
    for (int k = 1; k < 4; k++) EXPECT_EQ(BossParts[k].slot, -1) << k;
    EXPECT_EQ(BossSlot, 1023);
    EXPECT_EQ(Enemies[1023].type, 2);

    ClearEnemies();
    // Boss 4 spawns its body first, so the body takes 1021 and P0 and P1 take the two slots after
    // it.
    FillPool(3);  // body first: body, P0, P1
    AssembleBoss(4);
    EXPECT_EQ(BossSlot, 1021);
    EXPECT_EQ(BossParts[0].slot, 1022);
    EXPECT_EQ(BossParts[1].slot, 1023);
    for (int k = 2; k < 7; k++) EXPECT_EQ(BossParts[k].slot, -1) << k;
}

TEST_F(StageWorld, ASerpentShortOfSegmentsStaysOneChain) {
    // Slots 1019..1023 are free. The tail takes 1019, P14..P12 take 1020..1022, and the head takes
    // 1023.
    FillPool(5);
    AssembleBoss(3);
    // The tail and three segments fit before the head's slot.
    EXPECT_EQ(BossParts[15].slot, 1019);
    EXPECT_EQ(BossParts[12].slot, 1022);
    EXPECT_EQ(BossParts[11].slot, -1);
    EXPECT_EQ(BossSlot, 1023);
    EXPECT_EQ(Enemies[1022].parent, 1023);  // P12 follows the head
    EXPECT_EQ(Enemies[1021].parent, 1022);
    EXPECT_EQ(Enemies[1019].parent, 1020);
}

// Hands whose links could not all be spawned get no chain; no link is left
// pointing at a missing element.
TEST_F(StageWorld, AHandShortOfLinksGetsNoBrokenChain) {
    // Boss 15 needs 69 slots, but only 20 are free.
    FillPool(20);
    AssembleBoss(15);
    const int body = BossSlot;
    ASSERT_TRUE(IsEnemyActive(body));
    EXPECT_EQ(Enemies[body].type, 85);
    int hands = 0;
    for (int h = 0; h < 4; h++) {
        const int slot = BossParts[h].slot;
        if (slot < 0) continue;
        hands++;
        const Enemy& e = Enemies[slot];
        EXPECT_EQ(e.type, 86);
        EXPECT_EQ(e.parent, body);
        // A hand without a whole chain has -1 in both link fields.
        if (e.work[1] == -1) {
            EXPECT_EQ(e.work[0], -1);
            continue;
        }
        // A whole chain: sixteen links from L0 to the hand.
        int link = e.work[1];
        for (int i = 0; i < 16; i++) {
            ASSERT_TRUE(IsEnemyActive(link)) << h << " " << i;
            ASSERT_EQ(Enemies[link].type, 87);
            if (i == 15) {
                EXPECT_EQ(link, e.work[0]);
            }
            link = Enemies[link].work[0];
        }
        EXPECT_EQ(link, slot);
    }
    EXPECT_EQ(hands, 3);
    // Hand 0's chain runs from slot 1004 through 1019.
    EXPECT_EQ(Enemies[BossParts[0].slot].work[1], 1004);  // hand 0 got its whole chain
    // Every live link belongs to a whole chain.
    int links = 0;
    // Exactly 16 links exist, so no partial chain was left in the pool.
    for (int i = 0; i < ENEMY_MAX; i++) links += Enemies[i].active && Enemies[i].type == 87;
    EXPECT_EQ(links, 16);
}

}  // namespace
