// The enemy pool and the type table: spawn defaults, full pool, unknown types,
// item tints, hit boxes, spawn serials, and type rows worked out by hand.
#include <cmath>
#include <limits>
#include <vector>

#include "enemy_fixture.h"

namespace {

using EnemyPool = EnemyWorld;

// Fills every slot in order, frees slot 7 by a plain write and checks that the next spawn takes
// it. With the pool full again, the failed spawn must return -1, leave slot 3 byte for byte as it
// was and leave EnemySerialNext unchanged, so a failed spawn uses up no serial.
TEST_F(EnemyPool, SpawnTakesLowestFreeSlotAndFullPoolChangesNothing) {
    for (int i = 0; i < ENEMY_MAX; i++) ASSERT_EQ(SpawnEnemy(0, -1, 0, 100, 100, 0, 0), i);
    Enemies[7].active = 0;
    EXPECT_EQ(SpawnEnemy(0, -1, 0, 5, 5, 0, 0), 7);
    const Enemy before = Enemies[3];
    const uint32_t next = EnemySerialNext;
    EXPECT_EQ(SpawnEnemy(0, -1, 0, 1, 1, 0, 0), -1);
    EXPECT_EQ(std::memcmp(&before, &Enemies[3], sizeof before), 0);
    EXPECT_EQ(EnemySerialNext, next);
}

TEST_F(EnemyPool, UnknownTypeLeavesTheSlotFree) {
    for (int type : {206, 1000, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(type);
        const int i = SpawnEnemy(type, 2, 0, 10, 20, 0, 0);
        EXPECT_EQ(i, 0);
        EXPECT_EQ(Enemies[i].active, 0);
        EXPECT_EQ(SpawnEnemy(0, -1, 0, 0, 0, 0, 0), 0);  // the slot is still there to take
        Enemies[0].active = 0;
    }
}

TEST_F(EnemyPool, SpawnDefaultsAndShotTimerByRank) {
    struct Case { int rank, shot_timer; };
    // The timer shrinks as rank grows: 160 at rank 0, 33 at 255, 32 at 256. The 300 and 1000 rows
    // show it stops at 10 however high the rank goes.
    for (Case c : {Case{0, 160}, {255, 33}, {256, 32}, {300, 10}, {1000, 10}}) {
        SCOPED_TRACE(c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        const int i = SpawnEnemy(9, -1, 0, 100.5, 50.25, 1.0, 2.0);
        const Enemy& e = Enemies[i];
        EXPECT_EQ(e.shot_timer, c.shot_timer);
        EXPECT_EQ(e.parent, NO_PARENT);
        EXPECT_EQ(e.x0, 100.5);
        EXPECT_EQ(e.y0, 50.25);
        EXPECT_EQ(e.type, 9);
        EXPECT_EQ(e.hardness, 1);
        EXPECT_EQ(e.scale, 1.0);
        EXPECT_EQ(e.hp_shown, e.hp);
        // The centre is the spawn point plus half the size these expectations give type 9, 67 by
        // 15: 100.5 + 33.5 = 134 and 50.25 + 7.5 = 57.75.
        EXPECT_EQ(e.cx, 100.5 + 67 * 0.5);
        EXPECT_EQ(e.cy, 50.25 + 15 * 0.5);
        EXPECT_EQ(e.hitbox_count, 1);
        // Only the first box is filled for this type; every slot past hitbox_count must read
        // HITBOX_FREE.
        for (int j = 1; j < HITBOX_MAX; j++) EXPECT_EQ(e.hitboxes[j].ox, HITBOX_FREE);
    }
}

TEST_F(EnemyPool, CarriedItemChoosesTheTint) {
    struct Case { int item, r, g, b; };
    // Items 0 to 5 each get their own tint; -1, 6 and 99 all come out white, so any item outside
    // 0..5 leaves the enemy untinted.
    const Case cases[] = {
        {-1, 255, 255, 255}, {0, 255, 128, 128}, {1, 128, 255, 128}, {2, 128, 128, 255},
        {3, 255, 128, 255},  {4, 255, 192, 128}, {5, 128, 128, 128}, {6, 255, 255, 255},
        {99, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const int i = SpawnEnemy(0, c.item, 0, 0, 0, 0, 0);
        EXPECT_EQ(Enemies[i].item, c.item);
        EXPECT_EQ(Enemies[i].tint_r, c.r);
        EXPECT_EQ(Enemies[i].tint_g, c.g);
        EXPECT_EQ(Enemies[i].tint_b, c.b);
        Enemies[i].active = 0;
    }
}

TEST_F(EnemyPool, AddHitBoxFillsInOrderAndDropsTheEleventh) {
    const int i = SpawnEnemy(1, -1, 0, 0, 0, 0, 0);  // the spawner has no boxes
    ASSERT_EQ(Enemies[i].hitbox_count, 0);
    // Eleven adds with ox = k: the first ten fill slots 0..9 in call order, which is why slot 9
    // holds ox 9, and the eleventh is dropped once the count reaches 10.
    for (int k = 0; k < 11; k++) AddHitBox(i, k, 0, 1, 1, 0);
    EXPECT_EQ(Enemies[i].hitbox_count, 10);
    EXPECT_EQ(Enemies[i].hitboxes[9].ox, 9);
    // Out-of-range indexes on either side must simply return; the test passes if these calls do
    // not crash.
    AddHitBox(-1, 0, 0, 1, 1, 0);  // no slot: nothing happens
    AddHitBox(ENEMY_MAX, 0, 0, 1, 1, 0);
}

// Clearing active keeps the slot's serial, so a handle taken before death still matches until a
// new spawn reuses the slot. Serial 0 never matches anything, and an out-of-range index reports
// serial 0.
TEST_F(EnemyPool, SerialsTellANewcomerInAReusedSlot) {
    const int a = SpawnEnemy(0, -1, 0, 0, 0, 0, 0);
    const uint32_t serial = EnemySerial(a);
    EXPECT_NE(serial, 0u);
    EXPECT_TRUE(IsSameEnemy(a, serial));
    Enemies[a].active = 0;  // died: still the same enemy, not reused
    EXPECT_TRUE(IsSameEnemy(a, serial));
    EXPECT_EQ(SpawnEnemy(7, -1, 0, 0, 0, 0, 0), a);
    EXPECT_FALSE(IsSameEnemy(a, serial));
    EXPECT_FALSE(IsSameEnemy(-1, serial));
    EXPECT_FALSE(IsSameEnemy(99999, serial));
    EXPECT_FALSE(IsSameEnemy(a, 0));
    EXPECT_EQ(EnemySerial(99999), 0u);
    EXPECT_FALSE(IsEnemyActive(-1));
    EXPECT_FALSE(IsEnemyActive(ENEMY_MAX));
}

// Truncates toward zero and saturates at the int limits for huge values and infinities; NaN gives
// 0.
TEST_F(EnemyPool, TruncToIntNeverOverflows) {
    EXPECT_EQ(TruncToInt(12.9), 12);
    EXPECT_EQ(TruncToInt(-12.9), -12);
    EXPECT_EQ(TruncToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
}

// Rows of the type table at rank 0 and 256, worked out by hand.
struct TypeCase {
    // param is passed as the spawn parameter; the fields after it are the expected hp, speed,
    // hitbox_count, first box kind and the contact, keep and scrolls flags.
    int type, rank, param;
    int hp;
    double speed;
    int boxes;
    int first_box_kind;
    int contact, keep, scrolls;
};

TEST_F(EnemyPool, TypeRowsAtRankZeroAndFull) {
    // Speeds are compared with EXPECT_EQ, so these literals must match the table's values to the
    // last bit.
    const double f46 = 4.599999904632568, f26 = 2.5999999046325684, f13 = 1.2999999523162842;
    // Some rows grow with rank: type 2's hp goes from 15000 to 27800, and type 8's speed is f26 at
    // rank 59, f26 + 2 at 120 and f26 + 4 at 256. A speed of -1 is what these types store.
    const TypeCase cases[] = {
        {0,   0,   0, 100,   f46,             1, HITBOX_VULNERABLE, 0, 0, 0},
        {0,   256, 0, 100,   f46,             1, HITBOX_VULNERABLE, 0, 0, 0},
        {2,   0,   0, 15000, f13,             5, HITBOX_VULNERABLE, 0, 1, 0},
        {2,   256, 0, 27800, f13,             5, HITBOX_VULNERABLE, 0, 1, 0},
        {8,   59,  0, 1,     f26,             1, HITBOX_VULNERABLE, 0, 1, 0},
        {8,   120, 0, 1,     f26 + 2,         1, HITBOX_VULNERABLE, 0, 1, 0},
        {8,   256, 0, 1,     f26 + 4,         1, HITBOX_VULNERABLE, 0, 1, 0},
        {20,  256, 0, 20800, 0.800000011920929, 5, HITBOX_ARMOURED, 0, 1, 0},
        {86,  0,   3, 2500,  -1,              1, HITBOX_VULNERABLE, 0, 1, 0},
        {86,  256, 3, 15300, -1,              1, HITBOX_VULNERABLE, 0, 1, 0},
        {158, 0,   0, 10,    6,               1, HITBOX_INERT,      0, 0, 0},
        {183, 0,   0, 50,    -1,              1, HITBOX_VULNERABLE, 2, 0, 1},
        {183, 256, 0, 306,   -1,              1, HITBOX_VULNERABLE, 2, 0, 1},
        {185, 0,   0, 11000, 0.009999999776482582, 6, HITBOX_VULNERABLE, 0, 0, 1},
        {185, 256, 0, 13560, 0.009999999776482582, 6, HITBOX_VULNERABLE, 0, 0, 1},
        {184, 256, 0, 80,    6.800000190734863 + 2, 1, HITBOX_VULNERABLE, 0, 0, 0},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " R " << c.rank);
        ClearEnemies();
        GameProgress.rank = c.rank;
        // Every row spawns at (100, 100) with heading 0 and -1 as the last argument.
        const int i = SpawnEnemy(c.type, -1, c.param, 100, 100, 0, -1);
        const Enemy& e = Enemies[i];
        EXPECT_EQ(e.hp, c.hp);
        EXPECT_EQ(e.speed, c.speed);
        EXPECT_EQ(e.hitbox_count, c.boxes);
        EXPECT_EQ(e.hitboxes[0].kind, c.first_box_kind);
        EXPECT_EQ(e.contact, c.contact);
        EXPECT_EQ(e.keep, c.keep);
        EXPECT_EQ(e.scrolls, c.scrolls);
    }
}

TEST_F(EnemyPool, TypeRowPresets) {
    // Boss 1: size, image, score, kind and its five boxes in order.
    int i = SpawnEnemy(2, -1, 0, 700, 100, 0, -1);
    EXPECT_EQ(Enemies[i].behaviour, 2);
    EXPECT_EQ(Enemies[i].image, 100);
    EXPECT_EQ(Enemies[i].width, 257);
    EXPECT_EQ(Enemies[i].height, 98);
    EXPECT_EQ(Enemies[i].score, 100000);
    EXPECT_EQ(Enemies[i].kind, KIND_BOSS);
    const HitBox& b4 = Enemies[i].hitboxes[4];
    EXPECT_EQ(b4.ox, 206);
    EXPECT_EQ(b4.oy, 48);
    EXPECT_EQ(b4.w, 33);
    EXPECT_EQ(b4.h, 42);
    EXPECT_EQ(b4.kind, HITBOX_ARMOURED);

    // A boss part keeps its offset from the boss in fwork[0..1].
    i = SpawnEnemy(26, -1, 0, 999, 999, 0, -1);
    EXPECT_EQ(Enemies[i].fwork[0], -16);
    EXPECT_EQ(Enemies[i].fwork[1], 106);
    EXPECT_EQ(Enemies[i].behaviour, 15);

    // Presets read from the spawn position and parameter.
    i = SpawnEnemy(116, -1, 0, 10, 50, 0, -1);
    EXPECT_EQ(Enemies[i].tx, 618);
    EXPECT_EQ(Enemies[i].ty, 50 + 228 / 2);
    i = SpawnEnemy(193, -1, 0, 10, 100, 0, 0);
    EXPECT_EQ(Enemies[i].fwork[0], 124);
    EXPECT_EQ(Enemies[i].hardness, 999);
    i = SpawnEnemy(194, -1, 77, 10, 100, 0, 0);
    EXPECT_EQ(Enemies[i].work[0], 77);
    EXPECT_EQ(Enemies[i].score, -100);
    // fwork[2] and fwork[3] are the spawn point moved by 32 on each axis (132, 232), and this
    // spawn also requests sound 42.
    i = SpawnEnemy(129, -1, 0, 100, 200, 0, 0);
    EXPECT_EQ(Enemies[i].fwork[2], 132);
    EXPECT_EQ(Enemies[i].fwork[3], 232);
    EXPECT_EQ(Enemies[i].scale, static_cast<double>(0.01f));
    EXPECT_EQ(SoundRequests[42], 1);
    i = SpawnEnemy(168, -1, 0, 10, 100, 0, 0);
    EXPECT_EQ(Enemies[i].angle, 260 * (PI / 180));
    i = SpawnEnemy(146, -1, 0, 10, 100, 0, 0);
    EXPECT_EQ(Enemies[i].alpha, 0);
    EXPECT_EQ(Enemies[i].rotation, 3 * PI / 2);
    EXPECT_EQ(Enemies[i].fwork[15], static_cast<double>(0.026f));
    i = SpawnEnemy(1, -1, 0, 10, 100, 0, 0);
    EXPECT_EQ(Enemies[i].alpha, 0);
    EXPECT_EQ(Enemies[i].frozen, 1);
    EXPECT_EQ(Enemies[i].contact, CONTACT_INTANGIBLE);
    // rotation = heading at spawn.
    i = SpawnEnemy(0, -1, 0, 10, 100, 1.25, 0);
    EXPECT_EQ(Enemies[i].rotation, 1.25);
}

TEST_F(EnemyPool, HitPointsOfAnAbsurdSpawnParameterStayInRange) {
    // Type 86 takes its hp from the parameter; INT_MAX and INT_MIN must saturate to the int32
    // limits instead of wrapping.
    int i = SpawnEnemy(86, -1, std::numeric_limits<int>::max(), 10, 10, 0, 0);
    EXPECT_EQ(Enemies[i].hp, std::numeric_limits<int32_t>::max());
    i = SpawnEnemy(86, -1, std::numeric_limits<int>::min(), 10, 10, 0, 0);
    EXPECT_EQ(Enemies[i].hp, std::numeric_limits<int32_t>::min());
}

TEST_F(EnemyPool, EveryTypeNamesABehaviourAndAPicture) {
    // Every row's behaviour and image index lie inside their tables, so the update and draw can
    // index them directly.
    for (int t = 0; t < ENEMY_TYPE_COUNT; t++) {
        SCOPED_TRACE(t);
        EXPECT_GE(EnemyTypes[t].behaviour, 0);
        EXPECT_LT(EnemyTypes[t].behaviour, ENEMY_BEHAVIOUR_COUNT);
        EXPECT_GE(EnemyTypes[t].image, 0);
        EXPECT_LT(EnemyTypes[t].image, ENEMY_IMAGE_SLOTS);
    }
}

// Enemies come and go all over the pool: the update stops at the top, yet
// every enemy in use is updated each frame and none lies above the top.
TEST_F(EnemyPool, TheTopBoundsEveryEnemyInUse) {
    // Each slot's frame count before the update, or -1 for a free slot.
    std::vector<int> before(ENEMY_MAX);
    for (int frame = 0; frame < 400; frame++) {
        // Bursts of spawns in the first half of every 100 frames and a trickle in the second half,
        // so the pool fills and then drains and the top has to fall.
        const int spawns = GetRand(frame % 100 < 50 ? 20 : 1);
        for (int n = 0; n < spawns; n++)
            SpawnEnemy(0, -1, 0, GetRand(1000) - 180, GetRand(480), GetRand(359) * PI / 180, GetRand(6));
        // Frees a random slot by a plain write, bypassing any pool bookkeeping.
        if (GetRand(3) == 0) Enemies[GetRand(ENEMY_MAX - 1)].active = 0;
        for (int i = 0; i < ENEMY_MAX; i++) before[i] = Enemies[i].active == 1 ? Enemies[i].frame : -1;
        UpdateEnemies();
        for (int i = 0; i < ENEMY_MAX; i++) {
            const Enemy& e = Enemies[i];
            // After each update, no active slot may lie at or above EnemyTop.
            if (i >= EnemyTop) {
                ASSERT_EQ(e.active, 0) << frame << " " << i;
            }
            // An enemy that was live before the update and is still active with hp left must have
            // advanced exactly one frame, proving the update did not skip it.
            if (before[i] >= 0 && e.active == 1 && e.hp > 0) {
                ASSERT_EQ(e.frame, before[i] + 1) << frame << " " << i;
            }
        }
    }
    EXPECT_LT(EnemyTop, ENEMY_MAX);  // it did come down
}

}  // namespace
