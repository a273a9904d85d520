// The ship: entry flight, control, armour, death, respawn, fly-out, drawing.
#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "enemy/enemy.h"
#include "harness/harness.h"
#include "platform/platform.h"
#include "player/player_local.h"
#include "stage/stage.h"

namespace {

enum { SHIP_ENTERING, SHIP_CONTROL, SHIP_DYING, SHIP_WAITING };

constexpr int ENTRY_FRAMES = 60;
constexpr int ENTRY_INVINCIBLE_FRAMES = 180;
constexpr int DEATH_FRAMES = 16;       // pictures of the death animation
constexpr int DEAD_WAIT_FRAMES = 30;
constexpr int RANK_MAX = 256;

// Which buttons give which heading; the first matching row wins, so left and
// right held together move left.
struct HeadingRow {
    bool up, down, left, right;
    double heading;
};
constexpr HeadingRow HeadingRows[] = {
    // up     down   left   right  heading
    {true,  false, false, true,  7 * PI / 4},  // 0 up-right
    {true,  false, true,  false, 5 * PI / 4},  // 1 up-left
    {false, true,  true,  false, 3 * PI / 4},  // 2 down-left
    {false, true,  false, true,  PI / 4},      // 3 down-right
    {true,  false, false, false, 3 * PI / 2},  // 4 up
    {false, true,  false, false, PI / 2},      // 5 down
    {false, false, true,  false, PI},          // 6 left
    {false, false, false, true,  0},           // 7 right
};

// Per armour grade: frames of protection after an absorbed hit, and the tint.
struct ArmourGrade {
    int cooldown;
    int r, g, b;
};
constexpr ArmourGrade ArmourGrades[3] = {
    // cooldown  r    g    b
    {10,        24,  24,  255},  // 0
    {15,        128, 128, 128},  // 1
    {20,        255, 192, 128},  // 2
};

// A grade read from the saved record may be anything; use the nearest one.
const ArmourGrade& GradeOf(int armour_type)
{
    return ArmourGrades[std::clamp(armour_type, 0, 2)];
}

bool Held(int slot)
{
    return Button(slot) > 0;
}

// Invincibility after entering: two frames drawn, two hidden.
void TickInvincibility()
{
    if (Player.invincible_timer > 0) {
        Player.invincible_timer -= 1;
        Player.invincible = 1;
        if (Player.invincible_timer % 4 >= 2) Player.hidden = 1;
    }
}

void MoveShip()
{
    bool up = Held(BTN_UP), down = Held(BTN_DOWN);
    bool left = Held(BTN_LEFT), right = Held(BTN_RIGHT);
    for (const HeadingRow& row : HeadingRows) {
        if ((!row.up || up) && (!row.down || down) && (!row.left || left) &&
            (!row.right || right)) {
            Player.x += std::cos(row.heading) * Player.speed;
            Player.y += std::sin(row.heading) * Player.speed;
            // Only a moving ship is kept inside the screen.
            double max_x = SCREEN_W - static_cast<double>(Player.width);
            double max_y = SCREEN_H - static_cast<double>(Player.height);
            if (Player.x < 0) Player.x = 0;
            if (Player.x > max_x) Player.x = max_x;
            if (Player.y < 0) Player.y = 0;
            if (Player.y > max_y) Player.y = max_y;
            return;
        }
    }
}

void TestTerrain()
{
    double left = Player.x + Player.hit_x;
    double right = left + Player.hit_w;
    double top = Player.y + Player.hit_y;
    double bottom = top + Player.hit_h;
    if (MapCellAt(left, top) >= 0 || MapCellAt(right, top) >= 0 ||
        MapCellAt(left, bottom) >= 0 || MapCellAt(right, bottom) >= 0)
        HitPlayer();
}

void ShipEntering()
{
    Player.entry_timer -= 1;
    Player.hidden = 0;
    Player.invincible = 1;
    // A stage that ended while the ship was dying starts it again here; the
    // death wait must not carry over, or no hit would ever land again.
    Player.dead_timer = 0;
    if (Player.entry_timer <= 0) {
        Player.state = SHIP_CONTROL;
        Player.hit = 0;
    }
    TickInvincibility();
    Player.x += 2;
}

void ShipInControl()
{
    MoveShip();

    if (Player.shot_cooldown > 0) Player.shot_cooldown -= 1;
    if (Player.missile_cooldown > 0) Player.missile_cooldown -= 1;
    if (Held(BTN_SHOT)) {
        if (Player.shot_cooldown == 0) FireMainWeapon();
        if (Player.missile_cooldown == 0) FireMissiles();
    }
    if (Button(BTN_BOMB) == 1 && Player.bombing == 0 && Player.bombs > 0) {
        Player.bombs -= 1;
        SpawnBombBlast(320, 240, 1);
    }

    if (Player.armour > 0) {
        // The tick and blink come from the saved record as they were left,
        // so any value is possible: count without overflowing.
        Player.armour_tick = AddCapped(Player.armour_tick, 1);
        if (Player.armour_tick > 8) {
            Player.armour_tick = 0;
            Player.armour_blink = Player.armour_blink == 0 ? 1 : 0;
        }
        Player.armour_frame = AddCapped(Player.armour_blink, Player.armour == 1 ? 2 : 0);
    }

    Player.invincible = 0;
    Player.hidden = 0;
    if (Player.armour_cooldown > 0) {
        Player.armour_cooldown -= 1;
        Player.invincible = 1;
    }
    TickInvincibility();

    if (Player.bombing != 0)
        Player.invincible = 1;
    else if (Player.invincible == 0)
        TestTerrain();
}

void ShipDying()
{
    Player.death_frame += 1;
    if (Player.death_frame > DEATH_FRAMES) {
        Player.dead_timer = DEAD_WAIT_FRAMES;
        Player.state = SHIP_WAITING;
    }
}

void ShipWaiting()
{
    Player.dead_timer -= 1;
    if (Player.dead_timer > 0) return;
    if (Player.lives > 0) {
        Player.lives -= 1;
        RespawnPlayer();
    } else if (func_state == 400 || func_state == 420) {
        // The stage is already cleared: a game over now would lead, after a
        // continue, back into a stage whose boss is gone and which never ends.
        // The ship waits instead; the next stage start brings it back.
        Player.dead_timer = 0;
    } else {
        func_state = 300;
    }
}

}  // namespace

void UpdatePlayer()
{
    if (Player.enabled == 1) {
        switch (Player.state) {
        case SHIP_ENTERING: ShipEntering(); break;
        case SHIP_CONTROL: ShipInControl(); break;
        case SHIP_DYING: ShipDying(); break;
        case SHIP_WAITING: ShipWaiting(); break;
        }
    }
    // Items may have pushed the rank past its cap; enemies read it after this.
    if (GameProgress.rank > RANK_MAX) GameProgress.rank = RANK_MAX;
    Player.frame = 0;
    Player.cx = Player.x + Player.width * 0.5;
    Player.cy = Player.y + Player.height * 0.5;
}

void HitPlayer()
{
    if (Harness.invincible) return;  // test aid: nothing harms the ship
    if (Player.invincible == 1 || Player.dead_timer > 0 || Player.armour_cooldown > 0 ||
        Player.hit == 1)
        return;
    if (Player.armour > 0) {
        Player.armour -= 1;
        SoundRequests[7] = 1;
        Player.armour_cooldown = GradeOf(Player.armour_type).cooldown;
        return;
    }
    Player.dead_timer = 1;  // blocks further hits while dying
    Player.death_frame = 0;
    Player.state = SHIP_DYING;
    Player.hit = 1;
    SoundRequests[4] = 1;
}

void RespawnPlayer()
{
    Player.x = -64;
    Player.y = 208;
    Player.bombs = 3;
    Player.bombing = 0;
    if (GameProgress.level >= 1) {
        Player.shot_gauge = 0;
        Player.missile_gauge = 0;
        Player.armour_gauge = 0;
    }
    if (GameProgress.level >= 2) {
        // Back to the first level of the tier below.
        int level = Player.shot_level;
        if (level >= 0 && level <= 5)
            Player.shot_level = 0;
        else if (level >= 6 && level <= 8)
            Player.shot_level = 3;
        else if (level >= 9 && level <= 11)
            Player.shot_level = 6;
        else if (level >= 12 && level <= 14)
            Player.shot_level = 9;
    }
    Player.entry_timer = ENTRY_FRAMES;
    Player.invincible_timer = ENTRY_INVINCIBLE_FRAMES;
    Player.state = SHIP_ENTERING;
    GameProgress.rank = LowerRank(GameProgress.rank, 15);

    // Every lost ship costs the boss a tenth of its hit points. Only the boss
    // itself: during the warning, or once it is gone, the slot holds another
    // enemy or none.
    if (BossEntryActive == 1 && IsEnemySlot(BossSlot)) {
        Enemy& boss = Enemies[BossSlot];
        if (boss.active == 1 && boss.kind == KIND_BOSS) boss.hp = boss.hp / 10 * 9;
    }
}

void ContinuePlayer()
{
    Player.lives = 2;
    GameProgress.score = 0;
    Player.dead_timer = 0;
    GameProgress.rank = LowerRank(GameProgress.rank, 25);
    RespawnPlayer();
}

void FlyOutPlayer()
{
    Player.exit_speed += (double)0.2f;
    Player.x += Player.exit_speed;
    Player.cx = Player.x + Player.width * 0.5;
    Player.cy = Player.y + Player.height * 0.5;
    if (Player.x > 660) func_state = 100;
}

void DrawPlayer()
{
    if (Player.enabled == 0) return;
    int cx = TruncToInt(Player.cx);
    int cy = TruncToInt(Player.cy);
    double rotation = Player.rotation;
    if (Player.armour > 0) {
        // Drawn in every state, also while the ship blinks or dies.
        if (Player.armour_cooldown > 0) {
            SetDrawBright(255, 255, 255);
        } else {
            const ArmourGrade& grade = GradeOf(Player.armour_type);
            SetDrawBright(grade.r, grade.g, grade.b);
        }
        int frame = Player.armour_frame;
        if (frame >= 0 && frame < 4) DrawRotaGraph(cx, cy, 1.0, rotation, ImgArm[frame], TRUE, FALSE);
        SetDrawBright(255, 255, 255);
    }
    if (Player.state == SHIP_DYING) {
        int frame = Player.death_frame;
        if (frame >= 0 && frame < DEATH_FRAMES)
            DrawRotaGraph(cx, cy, 1.0, rotation, ImgChar0Bomb[frame], TRUE, FALSE);
    }
    if ((Player.state == SHIP_ENTERING || Player.state == SHIP_CONTROL) && Player.hidden == 0)
        DrawRotaGraph(cx, cy, 1.0, rotation, ImgChar0, TRUE, FALSE);
}
