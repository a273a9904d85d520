// Items: drop, circling, collection, every kind's effect, rank and sounds.
#include <climits>

#include "player_fixture.h"

namespace {

// Fixture for the item tests; Collect is one drop plus one update, so every case checks the state
// right after a single pickup.
class Items_ : public PlayerWorld {
protected:
    // Drops an item on the ship's centre and runs one update: it is collected.
    static void Collect(int kind)
    {
        // With the fixture's ship at (200, 200) this drops at (232, 230). DropItem places the
        // item's corner 16 up and left, as (100, 239) → (84, 223) shows below, so the item box at
        // 217..247 overlaps the ship box at 211..253, 222..236 at once.
        DropItem(Player.x + 32, Player.y + 30, kind);
        UpdateItems();
    }
    // Zeroing the requests lets a case see only the sounds its own pickup asked for.
    static void ClearSounds() { std::memset(SoundRequests, 0, sizeof SoundRequests); }
};

TEST_F(Items_, EighthShotItemRaisesTheLevel)
{
    // A non-zero start rank shows that gauge-only pickups leave rank alone and that the level rise
    // adds 3 (10 → 13).
    GameProgress.rank = 10;
    for (int i = 1; i <= 7; i++) {
        ClearSounds();
        Collect(ITEM_SHOT);
        EXPECT_EQ(Player.shot_gauge, i);
        // Each of the first seven only fills the gauge, so only the plain pickup sound 5 is
        // requested.
        EXPECT_EQ(SoundRequests[5], 1);
        EXPECT_EQ(SoundRequests[6], 0);
    }
    EXPECT_EQ(GameProgress.rank, 10);
    ClearSounds();
    Collect(ITEM_SHOT);
    EXPECT_EQ(Player.shot_level, 1);
    EXPECT_EQ(Player.shot_gauge, 0);
    EXPECT_EQ(SoundRequests[5], 0);
    // The level rise requests sound 6 in place of sound 5, not as well as it.
    EXPECT_EQ(SoundRequests[6], 1);
    EXPECT_EQ(GameProgress.rank, 13);
    // Every collected item frees its slot.
    for (const Item& it : Items) EXPECT_EQ(it.active, 0);
}

TEST_F(Items_, LevelRisesAndMaxedLevels)
{
    struct Case {
        const char* name;
        int kind;
        int level;    // before; gauge at 7
        int want_level, want_gauge, score, rank, gain;
    };
    // Shot levels stop at 14 and missile levels at 2. An eighth item at the top pays 5000 points
    // instead, keeps the gauge at 7 and uses the plain sound 5. A rise adds 3 rank for the shot
    // and 4 for the missile.
    const Case cases[] = {
        {"shot rises", ITEM_SHOT, 13, 14, 0, 0, 3, 1},
        {"shot maxed", ITEM_SHOT, 14, 14, 7, 5000, 0, 0},
        {"missile rises", ITEM_MISSILE, 1, 2, 0, 0, 4, 1},
        {"missile maxed", ITEM_MISSILE, 2, 2, 7, 5000, 0, 0},
    };
    for (const Case& c : cases) {
        // TEST_F runs SetUp once per test, so each case calls it again to start from the clean
        // world.
        SetUp();
        GameProgress.score = 100;
        GameProgress.rank = 50;
        bool shot = c.kind == ITEM_SHOT;
        if (shot) {
            Player.shot_level = c.level;
            Player.shot_gauge = 7;
        } else {
            Player.missile_level = c.level;
            Player.missile_gauge = 7;
        }
        Collect(c.kind);
        EXPECT_EQ(shot ? Player.shot_level : Player.missile_level, c.want_level) << c.name;
        EXPECT_EQ(shot ? Player.shot_gauge : Player.missile_gauge, c.want_gauge) << c.name;
        EXPECT_EQ(GameProgress.score, 100 + c.score) << c.name;
        EXPECT_EQ(GameProgress.rank, 50 + c.rank) << c.name;
        EXPECT_EQ(SoundRequests[6], c.gain) << c.name;
        // Sounds 5 and 6 exclude each other for one pickup: exactly one is requested.
        EXPECT_EQ(SoundRequests[5], 1 - c.gain) << c.name;
    }
}

TEST_F(Items_, ArmourPointsAndGrades)
{
    struct Case {
        const char* name;
        int armour, grade, gauge;
        int want_armour, want_grade, want_gauge, gain;
    };
    // Armour at 0 becomes 3 whatever the grade. Otherwise a pickup adds grade + 1 points, with the
    // grade read as 0..2, so 9 adds 3 and -3 adds 1. The eighth gauge item raises a grade below 2
    // and resets the gauge, taking the points from the old grade (grade 0: 4 → 5). At grade 2 the
    // gauge just keeps counting.
    const Case cases[] = {
        {"none: three points", 0, 0, 0, 3, 0, 1, 0},
        {"none at grade 2: three points", 0, 2, 0, 3, 2, 1, 0},
        {"grade 0 adds 1", 4, 0, 0, 5, 0, 1, 0},
        {"grade 1 adds 2", 4, 1, 0, 6, 1, 1, 0},
        {"grade 2 adds 3", 4, 2, 0, 7, 2, 1, 0},
        {"eighth item raises the grade", 4, 0, 7, 5, 1, 0, 1},
        {"grade 2 gauge keeps counting", 4, 2, 7, 7, 2, 8, 0},
        {"grade 2 gauge far beyond", 4, 2, 100, 7, 2, 101, 0},
        {"damaged grade 9 counts as 2", 4, 9, 0, 7, 9, 1, 0},
        {"damaged grade -3 counts as 0", 4, -3, 0, 5, -3, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Rank starts at 0 so the check below shows that each armour pickup adds exactly 1.
        GameProgress.rank = 0;
        Player.armour = c.armour;
        Player.armour_type = c.grade;
        Player.armour_gauge = c.gauge;
        Collect(ITEM_ARMOUR);
        EXPECT_EQ(Player.armour, c.want_armour) << c.name;
        EXPECT_EQ(Player.armour_type, c.want_grade) << c.name;
        EXPECT_EQ(Player.armour_gauge, c.want_gauge) << c.name;
        EXPECT_EQ(GameProgress.rank, 1) << c.name;
        EXPECT_EQ(SoundRequests[6], c.gain) << c.name;
        EXPECT_EQ(SoundRequests[5], 1 - c.gain) << c.name;
    }
}

TEST_F(Items_, BombScoreAndExtraShip)
{
    struct Case {
        int kind;
        int bombs, lives, score, rank, sound;
    };
    // The fixture starts with 3 bombs and 2 lives. A bomb item adds one bomb and 2 rank, a life
    // item one ship and 2 rank, and a score item 5000 points and no rank; only the score pickup
    // uses sound 5.
    const Case cases[] = {
        {ITEM_BOMB, 4, 2, 0, 2, 6},
        {ITEM_SCORE, 3, 2, 5000, 0, 5},
        {ITEM_LIFE, 3, 3, 0, 2, 6},
    };
    for (const Case& c : cases) {
        SetUp();
        GameProgress.rank = 0;
        GameProgress.score = 0;
        Collect(c.kind);
        EXPECT_EQ(Player.bombs, c.bombs) << c.kind;
        EXPECT_EQ(Player.lives, c.lives) << c.kind;
        EXPECT_EQ(GameProgress.score, c.score) << c.kind;
        EXPECT_EQ(GameProgress.rank, c.rank) << c.kind;
        EXPECT_EQ(SoundRequests[c.sound], 1) << c.kind;
        // The sound not expected must stay silent.
        EXPECT_EQ(SoundRequests[c.sound == 5 ? 6 : 5], 0) << c.kind;
    }
}

TEST_F(Items_, BlastItemHitsShotsAndVulnerableEnemies)
{
    // Enemy shots lose 100 life (1 → -99, 999 → 899). Enemies lose 500 less their defence (600 →
    // 100, and 600 → 200 with defence 100). Armoured and intangible enemies and free shot records
    // keep their values.
    EnemyShots[0].active = 1;
    EnemyShots[0].life = 1;
    EnemyShots[1].active = 1;
    EnemyShots[1].life = 999;
    EnemyShots[2].life = 999;  // free record
    Enemies[0].active = 1;
    Enemies[0].hp = 600;
    Enemies[1].active = 1;
    Enemies[1].hp = 600;
    Enemies[1].defence = 100;
    Enemies[2].active = 1;
    Enemies[2].hp = 600;
    Enemies[2].contact = CONTACT_ARMOURED;
    Enemies[3].active = 1;
    Enemies[3].hp = 600;
    Enemies[3].contact = CONTACT_INTANGIBLE;
    GameProgress.rank = 0;
    Collect(ITEM_BLAST);
    EXPECT_EQ(EnemyShots[0].life, -99);
    EXPECT_EQ(EnemyShots[1].life, 899);
    EXPECT_EQ(EnemyShots[2].life, 999);
    EXPECT_EQ(Enemies[0].hp, 100);
    EXPECT_EQ(Enemies[1].hp, 200);
    EXPECT_EQ(Enemies[2].hp, 600);
    EXPECT_EQ(Enemies[3].hp, 600);
    EXPECT_EQ(GameProgress.rank, 1);
    EXPECT_EQ(SoundRequests[5], 1);
}

TEST_F(Items_, PickupSoundRule)
{
    struct Case {
        const char* name;
        int first, second;
        bool six_before;
        int want5, want6;
    };
    // Within one update a plain pickup requests sound 5 only if sound 6 is not yet requested this
    // frame. A gain after a plain pickup still adds sound 6, so both can end up set.
    const Case cases[] = {
        {"gain then plain: only the gain", ITEM_LIFE, ITEM_SCORE, false, 0, 1},
        {"plain then gain: both", ITEM_SCORE, ITEM_LIFE, false, 1, 1},
        {"two plain", ITEM_SCORE, ITEM_BLAST, false, 1, 0},
        {"gain already requested this frame", ITEM_SCORE, ITEM_SCORE, true, 0, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        // Setting sound 6 beforehand acts as a gain requested earlier in the same frame.
        SoundRequests[6] = c.six_before ? 1 : 0;
        DropItem(Player.x + 32, Player.y + 30, c.first);
        DropItem(Player.x + 32, Player.y + 30, c.second);
        UpdateItems();
        // Both items overlap the ship, so one update collects both.
        EXPECT_EQ(Items[0].active + Items[1].active, 0) << c.name;
        EXPECT_EQ(SoundRequests[5], c.want5) << c.name;
        EXPECT_EQ(SoundRequests[6], c.want6) << c.name;
    }
    // A level rise is a gain too: with a plain pickup after it, only sound 6.
    SetUp();
    // With the gauge at 7, the first shot item raises the level to 1 and resets the gauge; the
    // second counts the gauge to 1 as a plain pickup.
    Player.shot_gauge = 7;
    DropItem(Player.x + 32, Player.y + 30, ITEM_SHOT);
    DropItem(Player.x + 32, Player.y + 30, ITEM_SHOT);
    UpdateItems();
    EXPECT_EQ(Player.shot_level, 1);
    EXPECT_EQ(Player.shot_gauge, 1);
    EXPECT_EQ(SoundRequests[5], 0);
    EXPECT_EQ(SoundRequests[6], 1);
}

TEST_F(Items_, RankMayPassTheCapUntilTheShipUpdate)
{
    // The bomb item adds 2 rank, 255 → 257; the cap of 256 is applied by UpdatePlayer, not at
    // pickup.
    GameProgress.rank = 255;
    Collect(ITEM_BOMB);
    EXPECT_EQ(GameProgress.rank, 257);
    UpdatePlayer();
    EXPECT_EQ(GameProgress.rank, 256);
}

TEST_F(Items_, DropDirectionAroundTheMiddle)
{
    // Keeps the ship clear of the drops so neither is collected.
    Player.x = 600;  // out of the way
    // The split is at y 240: 239 starts heading 3π/2 with turn_back 0, while 240 starts at π/2
    // with turn_back 1.
    DropItem(100, 239, ITEM_SCORE);
    DropItem(300, 240, ITEM_SCORE);
    EXPECT_EQ(Items[0].angle, 3 * PI / 2);
    EXPECT_EQ(Items[0].turn_back, 0);
    EXPECT_EQ(Items[1].angle, PI / 2);
    EXPECT_EQ(Items[1].turn_back, 1);
    EXPECT_EQ(Items[0].x, 84);
    EXPECT_EQ(Items[0].y, 223);
    // The item speed is 2.6 in single precision widened to double.
    EXPECT_EQ(Items[0].speed, 2.5999999046325684);
    UpdateItems();
    // Up and turning one way, down and turning the other: both drift left.
    const double turn = (double)0.05f;
    EXPECT_DOUBLE_EQ(Items[0].angle, 3 * PI / 2 + turn);
    EXPECT_DOUBLE_EQ(Items[1].angle, PI / 2 - turn);
    EXPECT_LT(Items[0].dy, 0);
    EXPECT_GT(Items[1].dy, 0);
    EXPECT_GT(Items[0].dx, 0);
    EXPECT_GT(Items[1].dx, 0);
    // One update moves x by the circling dx and then by the constant 0.8 drift to the left.
    EXPECT_DOUBLE_EQ(Items[0].x, 84 + Items[0].dx - (double)0.8f);
    EXPECT_DOUBLE_EQ(Items[1].cx, Items[1].x + 16);
}

TEST_F(Items_, CirclesAndDriftsAway)
{
    // Keeps the ship well away from the drop so the item is never collected.
    Player.x = 600;
    Player.y = 0;
    DropItem(320, 100, ITEM_SCORE);
    // A full turn takes about 126 frames; the heading stays in [0, 2 pi].
    double start_y = Items[0].y;
    for (int i = 0; i < 126; i++) {
        UpdateItems();
        EXPECT_GE(Items[0].angle, 0);
        EXPECT_LE(Items[0].angle, PI2);
    }
    // 126 frames at 0.05 per frame cover about 2π, so y comes back near its start. Meanwhile x has
    // drifted 126 × 0.8 = 100.8 left of 304 (the drop at 320 less 16).
    EXPECT_NEAR(Items[0].y, start_y, 3);
    EXPECT_NEAR(Items[0].x, 304 - 126 * 0.8, 3);
    // It is removed once its x passes -96 (three widths off the left edge).
    int frames = 0;
    // The frame limit keeps the loop finite if the item is never removed.
    while (Items[0].active && frames < 1000) {
        UpdateItems();
        frames++;
    }
    EXPECT_LT(Items[0].x, -96);
    // One update moves at most 2.6 + 0.8 = 3.4, so the item is removed on the first update that
    // takes x past -96.
    EXPECT_GT(Items[0].x, -96 - 5);
}

TEST_F(Items_, CollectionIsStrict)
{
    // Ship box: x 211..253, y 222..236. Item box: x + 1 .. x + 31.
    Player.y = 200;
    DropItem(100, 100, ITEM_SCORE);
    Item& it = Items[0];
    it.speed = 0;  // no circling: only the 0.8 drift
    it.y = 222 - 31;  // item bottom touches the ship's top
    it.x = 230;  // overlapping in x
    UpdateItems();
    // Touching edges do not count: the overlap test is strict.
    EXPECT_EQ(it.active, 1);
    it.y += 0.5;  // now overlapping
    UpdateItems();
    EXPECT_EQ(it.active, 0);
    EXPECT_EQ(GameProgress.score, 5000);
}

TEST_F(Items_, CountersStopAtTheLargestInt)
{
    // Each counter saturates at INT_MAX instead of wrapping: INT_MAX - 100 + 5000 stops at
    // INT_MAX. The bomb's +2 rank also stays at INT_MAX, since no UpdatePlayer applies the 256 cap
    // here.
    Player.lives = INT_MAX;
    Player.bombs = INT_MAX;
    GameProgress.score = INT_MAX - 100;
    GameProgress.rank = INT_MAX;
    Collect(ITEM_LIFE);
    Collect(ITEM_BOMB);
    Collect(ITEM_SCORE);
    EXPECT_EQ(Player.lives, INT_MAX);
    EXPECT_EQ(Player.bombs, INT_MAX);
    EXPECT_EQ(GameProgress.score, INT_MAX);
    EXPECT_EQ(GameProgress.rank, INT_MAX);

    // At grade 2 the pickup adds 3 points, so INT_MAX - 1 saturates, and the gauge at INT_MAX
    // cannot step past it.
    Player.armour = INT_MAX - 1;
    Player.armour_type = 2;
    Player.armour_gauge = INT_MAX;
    Collect(ITEM_ARMOUR);
    EXPECT_EQ(Player.armour, INT_MAX);
    EXPECT_EQ(Player.armour_gauge, INT_MAX);

    // At the top shot level the gauge comes out as 7 even from INT_MAX, as in the maxed cases
    // above.
    Player.shot_level = 14;
    Player.shot_gauge = INT_MAX;
    Collect(ITEM_SHOT);
    EXPECT_EQ(Player.shot_gauge, 7);
}

TEST_F(Items_, FullPoolLosesTheItem)
{
    Player.x = 600;
    // One more drop than the pool holds, cycling through the kinds; the extra one is lost without
    // taking a slot.
    for (int i = 0; i < ITEM_MAX + 1; i++) DropItem(100, 100, i % ITEM_KINDS);
    int n = 0;
    for (const Item& it : Items) n += it.active;
    EXPECT_EQ(n, ITEM_MAX);
    // There is no expectation here: drawing a full pool must simply complete.
    DrawItems();
}

}  // namespace
