// The ship: movement, armour and hits, death and respawn, entry and fly-out.
#include <climits>
#include <cmath>

#include "player_fixture.h"

namespace {

// The ship's step per frame is 4.6 in single precision widened to double, so the expected offsets
// match to 1e-9.
constexpr double SPEED = (double)4.6f;

using Ship = PlayerWorld;

// Which directions are held, and the offset expected after one update from (200, 200).
struct MoveCase {
    const char* name;
    bool up, down, left, right;
    double dx, dy;
};

TEST_F(Ship, EightWayMovementAtOneSpeed)
{
    // Each axis of a diagonal moves SPEED·cos(7π/4) = 4.6 × 0.7071, so a diagonal step covers the
    // same 4.6 as a straight one.
    const double d = std::cos(7 * PI / 4) * SPEED;  // about 3.25
    const MoveCase cases[] = {
        {"up-right", true, false, false, true, d, -d},
        {"up-left", true, false, true, false, -d, -d},
        {"down-left", false, true, true, false, -d, d},
        {"down-right", false, true, false, true, d, d},
        {"up", true, false, false, false, 0, -SPEED},
        {"down", false, true, false, false, 0, SPEED},
        {"left", false, false, true, false, -SPEED, 0},
        {"right", false, false, false, true, SPEED, 0},
        {"left and right: left wins", false, false, true, true, -SPEED, 0},
        {"up and down: up wins", true, true, false, false, 0, -SPEED},
        {"none", false, false, false, false, 0, 0},
    };
    for (const MoveCase& c : cases) {
        SetUp();
        // Held for 5 frames, so the buttons count as held rather than just pressed.
        if (c.up) Hold(BTN_UP, 5);
        if (c.down) Hold(BTN_DOWN, 5);
        if (c.left) Hold(BTN_LEFT, 5);
        if (c.right) Hold(BTN_RIGHT, 5);
        UpdatePlayer();
        EXPECT_NEAR(Player.x - 200, c.dx, 1e-9) << c.name;
        EXPECT_NEAR(Player.y - 200, c.dy, 1e-9) << c.name;
        // The straight-line distance is SPEED whenever the ship moves and 0 when it does not.
        EXPECT_NEAR(std::hypot(Player.x - 200, Player.y - 200), (c.dx || c.dy) ? SPEED : 0, 1e-9)
            << c.name;
        // The centre follows the corner at a fixed +32 on both axes.
        EXPECT_EQ(Player.cx, Player.x + 32) << c.name;
        EXPECT_EQ(Player.cy, Player.y + 32) << c.name;
    }
    EXPECT_NEAR(d, 3.2527, 1e-4);
}

struct ClampCase {
    const char* name;
    double x, y;
    int button;  // -1: none held
    double want_x, want_y;
};

TEST_F(Ship, ClampedToTheScreenOnlyWhileMoving)
{
    // After a move the corner is clamped to x 0..576 and y 0..416: 575 + 4.6 stops at 576 and 2 -
    // 4.6 at 0. A ship off the left edge is pulled in on any move, even one along y. With no
    // direction held it is not clamped at all.
    const ClampCase cases[] = {
        {"left edge holding left", 0, 100, BTN_LEFT, 0, 100},
        {"right edge holding right", 575, 100, BTN_RIGHT, 576, 100},
        {"top edge holding up", 100, 2, BTN_UP, 100, 0},
        {"bottom edge holding down", 100, 415, BTN_DOWN, 100, 416},
        {"outside, moving along: pulled in", -30, 100, BTN_UP, 0, 100 - SPEED},
        {"outside, not moving: left alone", -30, 500, -1, -30, 500},
    };
    for (const ClampCase& c : cases) {
        SetUp();
        Player.x = c.x;
        Player.y = c.y;
        if (c.button >= 0) Hold(c.button, 3);
        UpdatePlayer();
        EXPECT_DOUBLE_EQ(Player.x, c.want_x) << c.name;
        EXPECT_DOUBLE_EQ(Player.y, c.want_y) << c.name;
    }
}

TEST_F(Ship, ArmourAbsorbsOneHitPerCooldown)
{
    // With two points of armour, the first hit takes one, sets a 10-frame cooldown at grade 0 and
    // requests sound 7; the ship stays in control.
    Player.armour = 2;
    HitPlayer();
    HitPlayer();  // same frame: blocked by the cooldown of the first
    EXPECT_EQ(Player.armour, 1);
    EXPECT_EQ(Player.armour_cooldown, 10);
    EXPECT_EQ(SoundRequests[7], 1);
    EXPECT_EQ(Player.state, 1);

    // The cooldown runs out over ten frames and protects meanwhile.
    for (int i = 0; i < 10; i++) {
        UpdatePlayer();
        EXPECT_EQ(Player.invincible, 1);
    }
    UpdatePlayer();
    EXPECT_EQ(Player.invincible, 0);

    // The last point goes, then the ship.
    HitPlayer();
    EXPECT_EQ(Player.armour, 0);
    EXPECT_EQ(Player.state, 1);
    // Clearing the cooldown lets the next hit through at once. With no armour left the hit kills:
    // state 2, hit flag set, dead_timer 1 and sound 4.
    Player.armour_cooldown = 0;
    HitPlayer();
    EXPECT_EQ(Player.state, 2);
    EXPECT_EQ(Player.hit, 1);
    EXPECT_EQ(Player.dead_timer, 1);
    EXPECT_EQ(SoundRequests[4], 1);
}

TEST_F(Ship, ArmourCooldownByGrade)
{
    // The cooldown is 10 + 5 × grade: 10, 15 and 20.
    const int want[] = {10, 15, 20};
    for (int grade = 0; grade < 3; grade++) {
        SetUp();
        Player.armour = 5;
        Player.armour_type = grade;
        HitPlayer();
        EXPECT_EQ(Player.armour_cooldown, want[grade]) << grade;
    }
    // A grade out of range (damaged save) uses the nearest grade.
    SetUp();
    Player.armour = 5;
    Player.armour_type = 77;
    HitPlayer();
    EXPECT_EQ(Player.armour_cooldown, 20);
}

TEST_F(Ship, HitIgnoredWhileProtected)
{
    struct Guard {
        const char* name;
        int invincible, dead_timer, armour_cooldown, hit;
        bool harness;
    };
    // Any one of these blocks a hit completely: invincible, a running dead_timer, a running armour
    // cooldown, a hit already taken, or the harness flag. Armour, state and sounds stay untouched.
    const Guard guards[] = {
        {"invincible", 1, 0, 0, 0, false},
        {"dead", 0, 5, 0, 0, false},
        {"armour cooldown", 0, 0, 3, 0, false},
        {"already hit", 0, 0, 0, 1, false},
        {"--invincible", 0, 0, 0, 0, true},
    };
    for (const Guard& g : guards) {
        SetUp();
        Player.invincible = g.invincible;
        Player.dead_timer = g.dead_timer;
        Player.armour_cooldown = g.armour_cooldown;
        Player.hit = g.hit;
        Player.armour = 1;
        Harness.invincible = g.harness;
        HitPlayer();
        EXPECT_EQ(Player.armour, 1) << g.name;
        EXPECT_EQ(Player.state, 1) << g.name;
        EXPECT_EQ(SoundRequests[7] + SoundRequests[4], 0) << g.name;
    }
    // Leaves the harness flag off after the last case.
    Harness.invincible = false;
}

TEST_F(Ship, ArmourPictureBlinksAndShowsDamage)
{
    // With 2 points the picture holds frame 0 for 8 updates and toggles on the 9th. At 1 point the
    // frame moves up to 3.
    Player.armour = 2;
    for (int i = 0; i < 8; i++) UpdatePlayer();
    EXPECT_EQ(Player.armour_frame, 0);
    UpdatePlayer();  // the ninth tick toggles
    EXPECT_EQ(Player.armour_frame, 1);
    Player.armour = 1;
    UpdatePlayer();
    EXPECT_EQ(Player.armour_frame, 3);
}

TEST_F(Ship, TerrainDestroysTheShipUnlessProtected)
{
    // Hit box corners: (211, 222) .. (253, 236).
    PutTile(253, 236);
    UpdatePlayer();
    EXPECT_EQ(Player.state, 2);

    SetUp();
    PutTile(253, 236);
    // A running bomb protects the ship from terrain and sets invincible to 1.
    Player.bombing = 1;
    UpdatePlayer();
    EXPECT_EQ(Player.state, 1);
    EXPECT_EQ(Player.invincible, 1);

    SetUp();
    PutTile(253, 236);
    // The respawn invincible_timer also protects the ship from terrain.
    Player.invincible_timer = 50;
    UpdatePlayer();
    EXPECT_EQ(Player.state, 1);

    // A tile just right of the box is not touched.
    SetUp();
    // Tiles are 32 wide, so x 260 lies in the column starting at 256, past the box's right edge at
    // 253.
    PutTile(260, 230);
    UpdatePlayer();
    EXPECT_EQ(Player.state, 1);
}

TEST_F(Ship, DeathWaitThenRespawnOrGameOver)
{
    HitPlayer();
    // The death animation lasts 17 updates; the 17th moves the ship to state 3 with a 30-frame
    // wait.
    for (int i = 0; i < 16; i++) UpdatePlayer();
    EXPECT_EQ(Player.state, 2);
    UpdatePlayer();  // the 17th frame ends the animation
    EXPECT_EQ(Player.state, 3);
    EXPECT_EQ(Player.dead_timer, 30);
    for (int i = 0; i < 29; i++) UpdatePlayer();
    EXPECT_EQ(Player.state, 3);
    UpdatePlayer();
    // When the wait ends with lives left, the ship respawns: one life is spent, the ship re-enters
    // from (-64, 208) and func_state is unchanged.
    EXPECT_EQ(Player.state, 0);
    EXPECT_EQ(Player.lives, 1);
    EXPECT_EQ(Player.x, -64);
    EXPECT_EQ(Player.y, 208);
    EXPECT_EQ(func_state, 200);

    SetUp();
    // With no lives left, the end of the wait sets func_state to 300 and leaves the ship in state
    // 3.
    Player.lives = 0;
    Player.state = 3;
    Player.dead_timer = 1;
    UpdatePlayer();
    EXPECT_EQ(func_state, 300);
    EXPECT_EQ(Player.state, 3);
}

TEST_F(Ship, LastShipLostAfterStageClearWaitsForTheNextStage)
{
    // In func_state 400 or 420, losing the last ship neither changes func_state nor respawns the
    // ship. The first 17 + 30 frames cover the animation and the wait, and 100 more show the ship
    // staying in state 3 with dead_timer 0.
    for (int state : {400, 420}) {
        SetUp();
        func_state = state;
        Player.lives = 0;
        PutTile(253, 236);
        UpdatePlayer();  // flies into terrain after the boss is gone
        ASSERT_EQ(Player.state, 2) << state;
        for (int i = 0; i < 17 + 30 + 100; i++) UpdatePlayer();
        EXPECT_EQ(func_state, state);
        EXPECT_EQ(Player.state, 3);
        EXPECT_EQ(Player.dead_timer, 0);
        EXPECT_EQ(Player.lives, 0);
    }
}

TEST_F(Ship, StageStartMidDeathGivesAShipThatCanBeHitAgain)
{
    HitPlayer();
    // 20 updates pass the 17-frame animation, so dead_timer is left at 27 of its 30 when the stage
    // start takes over.
    for (int i = 0; i < 20; i++) UpdatePlayer();
    ASSERT_EQ(Player.state, 3);
    ASSERT_GT(Player.dead_timer, 0);
    // What the stage start sets for the ship.
    Player.x = -64;
    Player.y = 208;
    Player.hit = 0;
    Player.state = 0;
    Player.entry_timer = 60;
    Player.hidden = 0;
    Player.invincible_timer = 180;
    // 60 entry frames plus 120 of blinking empty the 180-frame invincible_timer, and one more
    // update clears invincible. The hit must then land even though the old death wait was cut
    // short.
    for (int i = 0; i < 60 + 121; i++) UpdatePlayer();
    ASSERT_EQ(Player.state, 1);
    ASSERT_EQ(Player.invincible, 0);
    HitPlayer();
    EXPECT_EQ(Player.state, 2);
}

TEST_F(Ship, EntryFlightAndBlink)
{
    Player.x = -64;
    Player.y = 208;
    Player.state = 0;
    Player.hit = 1;
    Player.entry_timer = 60;
    Player.invincible_timer = 180;
    // The ship is invincible throughout the 60-frame entry. The 60th update hands control back at
    // x 56 and clears the hit flag.
    for (int i = 0; i < 59; i++) {
        UpdatePlayer();
        EXPECT_EQ(Player.invincible, 1);
    }
    EXPECT_EQ(Player.state, 0);
    UpdatePlayer();
    EXPECT_EQ(Player.state, 1);
    EXPECT_EQ(Player.hit, 0);
    EXPECT_EQ(Player.x, 56);
    EXPECT_EQ(Player.y, 208);
    // Blinking continues in control: hidden when the timer mod 4 is 2 or 3.
    int hidden = 0;
    for (int i = 0; i < 120; i++) {
        UpdatePlayer();
        // The ship is hidden for timer values 2 and 3 mod 4, so 60 of the 120 frames are hidden.
        EXPECT_EQ(Player.hidden, Player.invincible_timer % 4 >= 2 ? 1 : 0);
        hidden += Player.hidden;
    }
    EXPECT_EQ(hidden, 60);
    EXPECT_EQ(Player.invincible_timer, 0);
    UpdatePlayer();
    EXPECT_EQ(Player.invincible, 0);
}

TEST_F(Ship, RespawnLevels)
{
    struct Case {
        int level, shot_level, want;
    };
    // At game levels 0 and 1 the shot level is kept. From level 2 it drops to the first level of
    // the group of three below its own: 14 lies in 12..14, so it becomes 9; 8 becomes 3; levels
    // 0..5 become 0.
    const Case cases[] = {
        {2, 8, 3}, {2, 2, 0}, {2, 14, 9}, {2, 5, 0}, {2, 6, 3}, {2, 11, 6}, {2, 12, 9},
        {3, 10, 6}, {1, 8, 8}, {0, 14, 14},
    };
    for (const Case& c : cases) {
        SetUp();
        GameProgress.level = c.level;
        Player.shot_level = c.shot_level;
        Player.shot_gauge = Player.missile_gauge = Player.armour_gauge = 5;
        Player.bombs = 7;
        RespawnPlayer();
        EXPECT_EQ(Player.shot_level, c.want) << c.level << "/" << c.shot_level;
        // Shot and armour gauges are kept only at game level 0. Bombs always go back to 3, and the
        // ship re-enters with 60 entry and 180 invincible frames.
        EXPECT_EQ(Player.shot_gauge, c.level >= 1 ? 0 : 5);
        EXPECT_EQ(Player.armour_gauge, c.level >= 1 ? 0 : 5);
        EXPECT_EQ(Player.bombs, 3);
        EXPECT_EQ(Player.state, 0);
        EXPECT_EQ(Player.entry_timer, 60);
        EXPECT_EQ(Player.invincible_timer, 180);
    }
}

TEST_F(Ship, RespawnAndContinueLowerTheRank)
{
    struct Case {
        bool cont;
        int rank, want;
    };
    // A respawn takes 15 rank and a continue 40, both floored at 0, so even INT_MIN ends at 0.
    const Case cases[] = {{false, 100, 85}, {false, 15, 0}, {false, 3, 0}, {false, INT_MIN, 0},
                          {true, 100, 60}, {true, 30, 0}};
    for (const Case& c : cases) {
        SetUp();
        GameProgress.rank = c.rank;
        GameProgress.score = 1234;
        Player.lives = 0;
        Player.dead_timer = 5;
        if (c.cont)
            ContinuePlayer();
        else
            RespawnPlayer();
        EXPECT_EQ(GameProgress.rank, c.want) << c.rank;
        if (c.cont) {
            // A continue also restores 2 lives, clears the score and the death wait, and starts
            // the entry state.
            EXPECT_EQ(Player.lives, 2);
            EXPECT_EQ(GameProgress.score, 0);
            EXPECT_EQ(Player.dead_timer, 0);
            EXPECT_EQ(Player.state, 0);
        }
    }
}

TEST_F(Ship, RespawnTakesATenthOfTheBossOnly)
{
    struct Case {
        const char* name;
        int entry_active, slot, active, kind, hp, want;
    };
    // Only an active KIND_BOSS in a valid BossSlot loses hit points, and only while
    // BossEntryActive is set. The expected values match integer hp / 10 × 9: 1005 → 100 × 9 = 900,
    // and 9 → 0. Midbosses, free slots and slots outside 0..ENEMY_MAX-1 keep theirs.
    const Case cases[] = {
        {"boss fight", 1, 5, 1, KIND_BOSS, 1005, 900},
        {"small boss", 1, 5, 1, KIND_BOSS, 9, 0},
        {"no warning yet", 0, 5, 1, KIND_BOSS, 1005, 1005},
        {"warning: slot holds an ordinary enemy", 1, 5, 1, KIND_ORDINARY, 1005, 1005},
        {"boss gone, slot free", 1, 5, 0, KIND_BOSS, 1005, 1005},
        {"mid-boss", 1, 5, 1, KIND_MIDBOSS, 1005, 1005},
        {"bad slot", 1, -1, 1, KIND_BOSS, 1005, 1005},
        {"slot past the pool", 1, ENEMY_MAX, 1, KIND_BOSS, 1005, 1005},
    };
    for (const Case& c : cases) {
        SetUp();
        BossEntryActive = c.entry_active;
        BossSlot = c.slot;
        Enemies[5].active = c.active;
        Enemies[5].kind = c.kind;
        Enemies[5].hp = c.hp;
        RespawnPlayer();
        EXPECT_EQ(Enemies[5].hp, c.want) << c.name;
    }
}

TEST_F(Ship, BombOnPressOnly)
{
    // Held for one frame means pressed this frame: one bomb is spent and a generation-1 blast
    // starts at (320, 240), not at the ship.
    Hold(BTN_BOMB, 1);
    UpdatePlayer();
    EXPECT_EQ(Player.bombs, 2);
    EXPECT_EQ(BombBlasts[0].active, 1);
    EXPECT_EQ(BombBlasts[0].generation, 1);
    EXPECT_EQ(BombBlasts[0].x, 320);
    EXPECT_EQ(BombBlasts[0].y, 240);

    // Still held: no second bomb, even with the chain over.
    ClearPlayerPools();
    Player.bombing = 0;
    // A button held for 2 frames is not a fresh press.
    Hold(BTN_BOMB, 2);
    UpdatePlayer();
    EXPECT_EQ(Player.bombs, 2);

    // Pressed while a bomb runs, or with none left.
    Hold(BTN_BOMB, 1);
    // A running bomb blocks the press.
    Player.bombing = 1;
    UpdatePlayer();
    EXPECT_EQ(Player.bombs, 2);
    Player.bombing = 0;
    Player.bombs = 0;
    UpdatePlayer();
    // With no bombs left, nothing is spawned into the emptied pool.
    EXPECT_EQ(BombBlasts[0].active, 0);
}

TEST_F(Ship, DisabledShipOnlyRecomputesItsCentre)
{
    Player.enabled = 0;
    Hold(BTN_RIGHT, 3);
    GameProgress.rank = 300;
    // A disabled ship does not move, but the rank is still capped at 256 and the centre
    // recomputed: 200 + 32 = 232.
    UpdatePlayer();
    EXPECT_EQ(Player.x, 200);
    EXPECT_EQ(GameProgress.rank, 256);
    EXPECT_EQ(Player.cx, 232);
}

TEST_F(Ship, FlyOut)
{
    Player.x = 56;
    Player.exit_speed = 0;
    FlyOutPlayer();
    // On the first call the speed goes from 0 to 0.2f, and x advances by the new speed.
    EXPECT_EQ(Player.exit_speed, (double)0.2f);
    EXPECT_EQ(Player.x, 56 + (double)0.2f);
    int frames = 1;
    // The loop ends when fly-out sets func_state to 100; the frame cap keeps it finite.
    while (func_state != 100 && frames < 1000) {
        FlyOutPlayer();
        frames++;
    }
    EXPECT_GT(Player.x, 660);
    // Fly-out moves the ship along x only.
    EXPECT_EQ(Player.y, 200);
    // Speed after n frames is 0.2 n; 56 + 0.1 n (n + 1) > 660 first at n = 78.
    EXPECT_EQ(frames, 78);
}

TEST_F(Ship, DamagedSaveValuesDoNotOverflow)
{
    // The armour tick and blink are never reset by a new game or a stage
    // start: a damaged save hands them over as they are.
    Player.armour = 1;
    // The tick wraps to 0 instead of overflowing and the blink toggles, giving the one-point frame
    // 3.
    Player.armour_tick = INT_MAX;
    Player.armour_blink = 0;
    UpdatePlayer();
    EXPECT_EQ(Player.armour_tick, 0);
    EXPECT_EQ(Player.armour_blink, 1);
    EXPECT_EQ(Player.armour_frame, 3);

    SetUp();
    Player.armour = 1;
    // A blink at INT_MAX must still yield a non-negative frame, and drawing must not fail.
    Player.armour_blink = INT_MAX;
    UpdatePlayer();
    EXPECT_GE(Player.armour_frame, 0);
    DrawPlayer();

    // A huge negative ship size only widens the screen the ship may use.
    SetUp();
    Player.width = INT_MIN;
    Player.height = INT_MIN;
    Hold(BTN_RIGHT, 3);
    Hold(BTN_DOWN, 3);
    UpdatePlayer();
    // A negative size only enlarges the clamp range; it does not block movement.
    EXPECT_GT(Player.x, 200);
    EXPECT_GT(Player.y, 200);
}

TEST_F(Ship, DrawingSurvivesDamagedFrames)
{
    // Values a damaged save can hold must not index outside the picture tables.
    Player.armour = 3;
    Player.armour_frame = 1000000;
    Player.armour_type = -5;
    Player.state = 2;
    Player.death_frame = 16;
    // A huge centre and a NaN centre must not break drawing either.
    Player.cx = 1e300;
    Player.cy = std::nan("");
    DrawPlayer();
    // A negative death frame must also be drawn without failing.
    Player.death_frame = -3;
    DrawPlayer();
}

}  // namespace
