// Mid-boss 5 (type 178): follows the player vertically dropping accelerating
// missiles, brakes, then stands for an escort burst and sixteen-shot rings.
// Also the missile it drops (type 179).
#include "enemy/bosses/boss_framework.h"

namespace {

enum Tracker { CHOOSE_ROW, FOLLOW, BRAKE, STAND, RINGS, RESUME };

constexpr int MISSILE_TYPE = 179;
constexpr double FOLLOW_PULL = 0.24f;
constexpr double FOLLOW_LIMIT = 6;
constexpr double BRAKE_PULL = 0.82f;
constexpr int STAND_FRAMES = 2;
constexpr int RINGS_FRAMES = 79;
constexpr int RESUME_FRAMES = 1;
constexpr int ANIM_FRAMES = 17;

// The player's row, and the way to it: work[0] −1 up, +1 down.
void Tracker_Choose(Enemy& e) {
    const double py = Player.cy;
    e.ty = py;
    e.work[0] = e.cy > py ? -1 : 1;
}

// The row is reached once the centre is at or past it.
bool Tracker_Reached(const Enemy& e) {
    return e.work[0] < 0 ? e.cy <= e.ty : e.cy >= e.ty;
}

// Speeds up toward the row, at most 6 pixels per frame, dropping missiles.
void Tracker_Follow(Enemy& e) {
    e.dy += FOLLOW_PULL * e.work[0];
    if (e.dy > FOLLOW_LIMIT) e.dy = FOLLOW_LIMIT;
    if (e.dy < -FOLLOW_LIMIT) e.dy = -FOLLOW_LIMIT;
    e.y += e.dy;
    // Spawned at speed 0: the type's own speed replaces it.
    if (Every(e.frame, 30 - Rank() / 15)) Release(MISSILE_TYPE, e.x, e.y + 95, Radians(180), 0);
}

// The brake is done once the speed has reached or crossed 0.
bool Tracker_Stopped(const Enemy& e) {
    return e.work[0] < 0 ? e.dy >= 0 : e.dy <= 0;
}

void Tracker_Brake(Enemy& e) {
    e.dy -= BRAKE_PULL * e.work[0];
    e.y += e.dy;
}

void Tracker_Rings(const Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 20 - R / 25)) FireRing(0, e.cx, e.cy, RankSpeedReal(3.9f, 80), 16, 0);
}

// Two-frame picture, changing every 17 frames.
void Tracker_Animate(Enemy& e) {
    e.anim_tick += 1;
    if (e.anim_tick < ANIM_FRAMES) return;
    e.anim_tick = 0;
    e.anim = e.anim == 0 ? 1 : 0;
}

}  // namespace

void MidBoss5(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case CHOOSE_ROW:
        Tracker_Choose(e);
        EnterState(e, FOLLOW);
        break;
    case FOLLOW:
        // Tested before the move.
        if (Tracker_Reached(e)) EnterState(e, BRAKE);
        else Tracker_Follow(e);
        break;
    case BRAKE:
        if (Tracker_Stopped(e)) EnterState(e, STAND);
        else Tracker_Brake(e);
        break;
    case STAND:
        if (e.frame >= STAND_FRAMES) {
            QuadBurst(e.cx, e.cy);
            EnterState(e, RINGS);
        }
        break;
    case RINGS:
        Tracker_Rings(e);
        EndAfter(e, RINGS_FRAMES, RESUME);
        break;
    case RESUME:
        EndAfter(e, RESUME_FRAMES, CHOOSE_ROW);
        break;
    }
    Tracker_Animate(e);
}

// Accelerates to 7.2 pixels per frame and flies straight.
void MidBossMissile(int index) {
    Enemy& e = Enemies[index];
    e.speed += 0.02f;
    if (e.speed > 7.2f) e.speed = 7.2f;
    MoveEnemy(index);
}
