// Items dropped by destroyed enemies, their collection and effects.
#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "enemy/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_local.h"

Item Items[ITEM_MAX];

namespace {

constexpr int GAUGE_FULL = 7;            // the eighth item of a kind raises the level
constexpr int SHOT_LEVEL_MAX = 14;
constexpr int MISSILE_LEVEL_MAX = 2;
constexpr int ARMOUR_GRADE_MAX = 2;
constexpr int MAXED_BONUS = 5000;
constexpr int SOUND_PICKUP = 5;
constexpr int SOUND_GAIN = 6;

// Single-precision values, as the game stored them.
constexpr double ITEM_SPEED = (double)2.6f;
constexpr double ITEM_TURN = (double)0.05f;
constexpr double ITEM_DRIFT = (double)0.8f;

// Armour points an armour item adds to existing armour, by grade.
constexpr int ArmourGain[3] = {1, 2, 3};

// What collecting one item did: how much the rank rises and whether it was
// a gain (sound 6) rather than a plain pickup (sound 5).
struct Pickup {
    int rank;
    bool gain;
};

Pickup CollectShot()
{
    Player.shot_gauge = AddCapped(Player.shot_gauge, 1);
    if (Player.shot_gauge <= GAUGE_FULL) return {0, false};
    if (Player.shot_level < SHOT_LEVEL_MAX) {
        Player.shot_level += 1;
        Player.shot_gauge = 0;
        return {3, true};
    }
    GameProgress.score = AddCapped(GameProgress.score, MAXED_BONUS);
    Player.shot_gauge = GAUGE_FULL;
    return {0, false};
}

Pickup CollectMissile()
{
    Player.missile_gauge = AddCapped(Player.missile_gauge, 1);
    if (Player.missile_gauge <= GAUGE_FULL) return {0, false};
    if (Player.missile_level < MISSILE_LEVEL_MAX) {
        Player.missile_level += 1;
        Player.missile_gauge = 0;
        return {4, true};
    }
    GameProgress.score = AddCapped(GameProgress.score, MAXED_BONUS);
    Player.missile_gauge = GAUGE_FULL;
    return {0, false};
}

Pickup CollectArmour()
{
    int grade = Player.armour_type;
    if (Player.armour == 0)
        Player.armour = 3;
    else  // a grade out of range (damaged save) counts as the nearest one
        Player.armour = AddCapped(Player.armour, ArmourGain[std::clamp(grade, 0, ARMOUR_GRADE_MAX)]);
    // At the top grade the gauge keeps counting.
    Player.armour_gauge = AddCapped(Player.armour_gauge, 1);
    if (Player.armour_gauge > GAUGE_FULL && grade < ARMOUR_GRADE_MAX) {
        Player.armour_type = grade + 1;
        Player.armour_gauge = 0;
        return {1, true};
    }
    return {1, false};
}

// Hits every enemy shot and every vulnerable enemy on screen.
void BlastAll()
{
    for (EnemyShot& shot : EnemyShots)
        if (shot.active == 1) shot.life = AfterBlast(shot.life, 0, 100);
    for (Enemy& e : Enemies)
        if (e.active == 1 && e.contact == CONTACT_NORMAL) e.hp = AfterBlast(e.hp, e.defence, 500);
}

Pickup Collect(int kind)
{
    switch (kind) {
    case ITEM_SHOT: return CollectShot();
    case ITEM_MISSILE: return CollectMissile();
    case ITEM_ARMOUR: return CollectArmour();
    case ITEM_BOMB:
        Player.bombs = AddCapped(Player.bombs, 1);
        return {2, true};
    case ITEM_BLAST:
        BlastAll();
        return {1, false};
    case ITEM_SCORE:
        GameProgress.score = AddCapped(GameProgress.score, 5000);
        return {0, false};
    case ITEM_LIFE:
        Player.lives = AddCapped(Player.lives, 1);
        return {2, true};
    }
    return {0, false};
}

}  // namespace

void DropItem(double x, double y, int kind)
{
    int i = 0;
    while (i < ITEM_MAX && Items[i].active != 0) i++;
    if (i == ITEM_MAX) return;  // the item is lost

    Item& it = Items[i];
    it.active = 1;
    it.kind = kind;
    it.image = kind;
    it.cx = x;
    it.cy = y;
    it.x = x - 16;
    it.y = y - 16;
    it.width = 32;
    it.height = 32;
    it.dx = 0;
    it.dy = 0;
    it.hit_x = 1;
    it.hit_y = 1;
    it.hit_w = 30;
    it.hit_h = 30;
    it.base_image = 0;
    it.speed = ITEM_SPEED;
    it.spin = 0;
    // Items from the upper half first rise, those from the lower half first
    // fall, circling the other way.
    if (y < 240) {
        it.angle = 3 * PI / 2;
        it.turn_back = 0;
    } else {
        it.angle = PI / 2;
        it.turn_back = 1;
    }
}

void UpdateItems()
{
    double left = Player.x + Player.hit_x;
    double right = left + Player.hit_w;
    double top = Player.y + Player.hit_y;
    double bottom = top + Player.hit_h;
    // May pass 256 here; the next player update caps it.
    int32_t rank = GameProgress.rank;
    bool gain = false;

    for (int i = 0; i < ITEM_MAX; i++) {
        Item& it = Items[i];
        if (it.active != 1) continue;

        if (it.turn_back == 0)
            it.angle += ITEM_TURN;
        else
            it.angle -= ITEM_TURN;
        if (it.angle < 0) it.angle += PI2;
        if (it.angle > PI2) it.angle -= PI2;

        it.dx = std::cos(it.angle) * it.speed;
        it.dy = std::sin(it.angle) * it.speed;
        it.x += it.dx - ITEM_DRIFT;
        it.y += it.dy;

        double ix = it.x + it.hit_x;
        double iy = it.y + it.hit_y;
        if (right > ix && ix + it.hit_w > left && bottom > iy && iy + it.hit_h > top) {
            it.active = 0;
            Pickup p = Collect(it.kind);
            rank = AddCapped(rank, p.rank);
            if (p.gain)
                gain = true;
            else if (!gain && SoundRequests[SOUND_GAIN] == 0)
                SoundRequests[SOUND_PICKUP] = 1;  // a gain's sound covers plain pickups
        }

        if (it.x < -3 * it.width || it.x > SCREEN_W + 2 * it.width || it.y < -3 * it.height ||
            it.y > SCREEN_H + 2 * it.height)
            it.active = 0;

        it.cx = it.x + it.width * 0.5;
        it.cy = it.y + it.height * 0.5;
    }

    if (gain) SoundRequests[SOUND_GAIN] = 1;
    GameProgress.rank = rank;
}

void DrawItems()
{
    for (const Item& it : Items) {
        if (it.active == 0) continue;
        if (it.base_image >= 0 && it.base_image < 10)
            DrawGraph(TruncToInt(it.x), TruncToInt(it.y), ImgItem[it.base_image], TRUE);
        if (it.image >= 0 && it.image < 10)
            DrawRotaGraph(TruncToInt(it.cx), TruncToInt(it.cy), 1.0, it.spin, ImgItem[it.image], TRUE,
                          FALSE);
    }
}
