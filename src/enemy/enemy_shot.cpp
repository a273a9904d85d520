// The enemy shot pool: spawning, the per-frame update with player collision,
// screen and terrain removal, and drawing.
#include "enemy/enemy_shot.h"

#include <cmath>

#include "app/game.h"
#include "effects/effects.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/stage.h"

EnemyShot EnemyShots[ENEMY_SHOT_MAX];
int EnemyShotTop = ENEMY_SHOT_MAX;

namespace {

// Every record below this index is in use, so a spawn looks for the lowest
// free record from here on. With the pool full a frame can refuse hundreds
// of hit sparks; each would otherwise walk all 2048 records.
int search_from = 0;

}  // namespace

void ClearEnemyShots()
{
    for (EnemyShot& s : EnemyShots) s = EnemyShot{};
    search_from = 0;
    // The whole pool until the next update has looked: records set up by a
    // plain write after the clear are still found.
    EnemyShotTop = ENEMY_SHOT_MAX;
}

void FreeEnemyShot(int index)
{
    if (index < 0 || index >= ENEMY_SHOT_MAX) return;
    EnemyShots[index].active = 0;
    if (index < search_from) search_from = index;
}

int PixelOf(double v)
{
    // Far beyond any screen coordinate, and far from int overflow in the kit.
    constexpr double LIMIT = 1 << 24;
    if (!(v > -LIMIT)) return static_cast<int>(-LIMIT);  // also NaN
    if (v > LIMIT) return static_cast<int>(LIMIT);
    return static_cast<int>(v);
}

int SpawnEnemyShot(int type, double x, double y, double speed, double angle)
{
    // A pool zero-filled behind our back, or the last record taken freed by
    // a plain write of `active`: search from the start.
    int from = search_from;
    if (from > 0 && (EnemyShots[0].active == 0 || EnemyShots[from - 1].active == 0)) from = 0;
    int index = -1;
    for (int i = from; i < ENEMY_SHOT_MAX; i++) {
        if (EnemyShots[i].active == 0) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        search_from = ENEMY_SHOT_MAX;
        return -1;
    }
    search_from = index + 1;
    if (EnemyShotTop < index + 1) EnemyShotTop = index + 1;

    EnemyShot& s = EnemyShots[index];
    s.active = 1;
    s.frame = 0;
    s.alpha = 255;
    s.scale = 1.0;
    s.type = type;
    s.behaviour = type;
    s.image = type;
    s.cx = x;
    s.cy = y;
    s.dx = 0;
    s.dy = 0;
    s.anim = 0;
    s.angle = angle;
    s.rotation = angle;
    s.speed = speed;
    s.harmless = 0;
    s.keep = 0;
    s.puff = 0;
    s.count = 0;
    s.state = 0;
    s.defence = 0;
    s.life = 1;
    for (int k = 0; k < 16; k++) {
        s.work[k] = 0;
        s.fwork[k] = 0;
    }
    ApplyShotType(index, type);  // an unknown type frees the record again
    s.x = s.cx - s.width * 0.5;
    s.y = s.cy - s.height * 0.5;
    return index;
}

void MoveShot(int index)
{
    EnemyShot& s = EnemyShots[index];
    s.dx = std::cos(s.angle) * s.speed;
    s.dy = std::sin(s.angle) * s.speed;
    s.x += s.dx;
    s.y += s.dy;
}

void UpdateEnemyShots()
{
    const double p_left = Player.x + Player.hit_x;
    const double p_right = p_left + Player.hit_w;
    const double p_top = Player.y + Player.hit_y;
    const double p_bottom = p_top + Player.hit_h;

    // Shots spawned during the loop at a higher index are updated this frame
    // (a spawn raises the top).
    for (int i = 0; i < EnemyShotTop; i++) {
        EnemyShot& s = EnemyShots[i];
        if (s.active != 1) {
            // Freed outside the shot code: spawns may take it again.
            if (s.active == 0 && i < search_from) search_from = i;
            continue;
        }

        if (s.behaviour >= 0 && s.behaviour < SHOT_TYPE_COUNT) ShotBehaviours[s.behaviour](i);

        const double left = s.x + s.hit_x;
        const double right = left + s.hit_w;
        const double top = s.y + s.hit_y;
        const double bottom = top + s.hit_h;

        if (Player.hit != 1 && s.harmless != 1 && Player.enabled == 1 && Player.invincible == 0
            && Player.dead_timer == 0) {
            if (left < p_right && right > p_left && top < p_bottom && bottom > p_top) {
                s.life -= 1;
                HitPlayer();
            }
        }

        if (s.keep != 1) {
            if (s.x < -2.0 * s.width || s.x > 640.0 + s.width || s.y < -2.0 * s.height
                || s.y > 480.0 + s.height)
                FreeEnemyShot(i);  // no puff for leaving the screen
        }

        if (MapCellAt(left, top) >= 0 || MapCellAt(right, top) >= 0 || MapCellAt(left, bottom) >= 0
            || MapCellAt(right, bottom) >= 0)
            s.life = 0;

        if (s.life < 1) {
            FreeEnemyShot(i);
            // The puff goes to the lowest free slot, which may be this one: the
            // lines below then touch the puff, as they always have (harmless).
            if (s.puff == 1) SpawnEnemyShot(48, s.cx, s.cy, 0, 0);
        }

        s.frame += 1;
        s.cx = s.x + s.width * 0.5;
        s.cy = s.y + s.height * 0.5;
    }
    while (EnemyShotTop > 0 && EnemyShots[EnemyShotTop - 1].active == 0) EnemyShotTop--;
    if (search_from > EnemyShotTop) search_from = EnemyShotTop;  // all free from the top on
}

void DrawEnemyShots()
{
    if (SceneDrawsNothing()) return;
    for (int i = 0; i < EnemyShotTop; i++) {
        const EnemyShot& s = EnemyShots[i];
        if (s.active == 0) continue;
        // A picture outside the shot's own slot is not drawn.
        if (s.image < 0 || s.image >= ENEMY_SHOT_IMAGE_SLOTS || s.anim < 0 || s.anim >= SHOT_ANIM_FRAMES)
            continue;
        const int handle = EnemyShotImages[s.image][s.anim];
        const int x = PixelOf(s.cx);
        const int y = PixelOf(s.cy);
        if (s.alpha < 255) {
            // Half-transparent shots are drawn at magnification 1.
            SceneDraw.blend(DX_BLENDMODE_ALPHA, s.alpha);
            SceneDraw.rota(x, y, 1.0, s.rotation, handle, TRUE, FALSE);
            SceneDraw.blend(DX_BLENDMODE_NOBLEND, 0);
        } else {
            SceneDraw.rota(x, y, s.scale, s.rotation, handle, TRUE, FALSE);
        }
    }
}
