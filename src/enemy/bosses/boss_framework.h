// Building blocks of the bosses, their parts, the mid-bosses and the enemies
// they release: phases, periods, shot and spawn patterns, movement, and the
// tests by which a boss and its parts know about each other. Each boss file
// is a `switch (e.state)` whose cases call these.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "app/game.h"
#include "enemy/behaviour_common.h"
#include "enemy/behaviours.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"
#include "player/player.h"

// ---- Time and phases -------------------------------------------------------
// The rank, degrees, aimed shots and rank-grown speeds (Rank, Radians, FireAt,
// RankSpeed, RankSpeedReal) are shared with the ordinary enemies
// (enemy/behaviour_common.h).

// Starts phase k: the update loop then counts `frame` from 1.
inline void EnterState(Enemy& e, int k) {
    e.state = k;
    e.frame = 0;
}

// Enters phase `next` once the phase has lasted more than `frames`. A phase
// does its frame's work first and tests its end after it (unless it says
// otherwise), so one that ends at frame > n also works frame n + 1.
inline void EndAfter(Enemy& e, int frames, int next) {
    if (e.frame > frames) EnterState(e, next);
}

// "Every n frames" of a counter (frame or timer): on multiples of n. The
// period is at least one frame whatever the rank does to it.
inline bool Every(int32_t counter, int n) { return counter % Period(n) == 0; }
// "... mod n == m": a periodic test with a phase offset.
inline bool EveryAt(int32_t counter, int n, int m) { return counter % Period(n) == m; }

// Adds `step` to an angle and takes off one turn once it reaches 2π.
inline void Spin(double& angle, double step) {
    angle += step;
    if (angle >= PI2) angle -= PI2;
}

// A whole number drawn as base + GetRand(range), or base − GetRand(range)
// for a span drawn downward (dir −1): both forms occur and give different
// sequences from the same draws.
struct Span {
    double base;
    int range;
    int dir = 1;
};
inline double Draw(const Span& s) {
    const int r = GetRand(s.range);
    return s.base + s.dir * r;
}

// ---- Parts and bosses -------------------------------------------------------

// The part in slot `slot` is alive and belongs to the running boss.
bool PartAlive(int slot);
// The part in slot `slot` died and the slot has not been reused: inactive,
// `parent` still the running boss. Not the negation of PartAlive.
bool PartDestroyed(int slot);
// Slot of PART k, or −1 when k is no entry of the fight or the slot no longer
// holds the enemy recorded there (it was reused by another enemy). A reused
// slot therefore counts as lost and not as destroyed.
int PartSlot(int k);
// PART k is gone for good: never spawned, dead, or its slot reused. For the
// bosses that must move on once a part is destroyed whatever becomes of its
// slot afterwards.
bool PartGone(int k);
// Slot of PART k when it is PartAlive, else −1: the part a boss may drive.
int LivePart(int k);
// Pins PART k to the boss (0) or lets it move by itself (1).
void SetPartFree(int k, int free);
// Slot of the boss of the running fight while it is the live body spawned
// there; −1 otherwise (no fight, a failed assembly left BossSlot −1, or the
// slot was freed or reused). Parts whose `parent` is not the body (the
// serpent's segments) reach their boss through this.
int RunningBoss();
// The boss the part in `index` belongs to, when that boss is the live body
// of the running fight; −1 otherwise (a part an events file spawned alone).
int PartBoss(int index);
// Sets `contact` of every live part of the fight.
void SetPartsContact(int contact);
// Opens the core: the first hit box of the enemy becomes vulnerable.
void OpenCore(Enemy& e);

// ---- Shot and spawn patterns ------------------------------------------------

// One shot; the index of the new shot or −1 when the pool is full.
inline int FireShot(int type, double x, double y, double speed, double angle) {
    return SpawnEnemyShot(type, x, y, speed, angle);
}
// Fixed fan: one shot at each listed heading, in degrees, in this order.
void FireFan(int type, double x, double y, double speed, std::initializer_list<double> degrees);
// Aimed fan: the direction to the player plus each listed offset in degrees.
void FireAimedFan(int type, double x, double y, double speed, std::initializer_list<double> offsets);
// Ring: `count` shots 360/count degrees apart from `start` (radians).
void FireRing(int type, double x, double y, double speed, int count, double start);
// Random cone: one shot at base + GetRand(spread) whole degrees.
int FireCone(int type, double x, double y, double speed, int base, int spread);

// Lobbed shot: spawned at speed 0, then given the velocity (dx, dy) (shot
// types 31 and 34). Draw random components into locals first, in order.
int FireLobbed(int type, double x, double y, double dx, double dy);
// Wall shot (type 6): glides to (dest_x, dest_y), then flies on at its speed
// and heading.
int FireGlider(int type, double x, double y, double speed, double angle, double dest_x, double dest_y);

// A released enemy: item −1; speed −1 keeps the type's own speed.
inline int Release(int type, double x, double y, double angle, double speed) {
    return SpawnEnemy(type, -1, 0, x, y, angle, speed);
}
// Four escorts of type 8 at (px, py), headings 90°, 270°, 45°, 315°.
void QuadBurst(double px, double py);
// The same four escorts at headings 135°, 225°, 45°, 315°.
void DiagonalBurst(double px, double py);

// ---- Movement ---------------------------------------------------------------

// Which point of the enemy steers toward (tx, ty).
enum SteerPoint { BY_CENTRE, BY_CORNER };
// Heads for (tx, ty), steps, and reports arrival (distance ≤ speed). The
// centre is the one of the frame's start (the update loop refreshes it after
// the behaviour), the corner the one after the step.
bool SteerToTarget(int index, SteerPoint by = BY_CENTRE);

// Box from which a wandering boss draws its next target: x, then y.
struct WanderBox {
    Span x, y;
};
// SteerToTarget, and on arrival a new target from the box. Reports arrival.
bool WanderStep(int index, const WanderBox& box, SteerPoint by = BY_CENTRE);

// Whether a bound is reached on touching it (x ≤ left) or only beyond it
// (x < left).
enum Bound { INCLUSIVE, STRICT };
// Turns the heading back horizontally (180° − angle) when it moves left at
// or past `left` or right at or past right_edge − width.
void BounceHorizontal(int index, double left, double right_edge = 640, Bound bound = INCLUSIVE);
// Turns the heading back vertically (360° − angle) at y ≤ top or
// y ≥ bottom_edge − height.
void BounceVertical(int index, double top = 0, double bottom_edge = 480);

// The box a springing boss's centre swings around, and the pull per frame.
// A limit of 0 leaves that velocity component unlimited.
struct SpringBox {
    double left, right, top, bottom;
    double ax, ay;
    double x_limit, y_limit;
};
// Changes dx, dy toward the box where the centre lies outside it.
void SpringPull(int index, const SpringBox& box);
// SpringPull, then position += (dx, dy).
void SpringWander(int index, const SpringBox& box);

// Gravity: dy += g, then position += (dx, dy).
void FallStep(int index, double g);
// Gravity that moves y only: dy += g, then y += dy. For bodies that fall or
// jump while keeping a horizontal velocity they must not apply in the air.
void FallStepY(int index, double g);
// Landing on the line `floor` (the enemy's bottom edge): at or below it, y is
// clamped onto it and the landing is reported.
bool Land(int index, double floor);

// Sets the target of an eased move and its start, the present top-left.
void BeginEase(int index, double tx, double ty);
// Top-left = Ease(total, frame, start, target, strength) on both axes;
// reports that the move is complete (frame ≥ total).
bool EaseStep(int index, int total, double strength);

// How the top-left follows from a centre: x = cx − width/2 in reals, or
// x = cx − width div 2 with the half size truncated. The two differ by half a
// pixel for odd sizes, and bosses use both.
enum HalfSize { HALF_REAL, HALF_WHOLE };
// Sets the top-left from the centre (cx, cy) the enemy holds.
void PlaceByCentre(Enemy& e, HalfSize half);

// An eased move of the centre: BeginEaseCentre keeps the present centre in
// x0, y0 and the target; EaseCentreStep sets cx, cy = Ease(total, frame, ...)
// and the top-left from them, and reports that the move is complete.
void BeginEaseCentre(int index, double tcx, double tcy);
bool EaseCentreStep(int index, int total, double strength, HalfSize half);

// A point on a circle around (ox, oy).
struct Point {
    double x, y;
};
Point OnCircle(double ox, double oy, double radius, double angle);
// Orbit: the centre placed on the circle at `angle`, top-left after it
// (x = cx − width div 2), then `angle` advanced by `step` within one turn.
void OrbitStep(int index, double ox, double oy, double radius, double step);

// ---- Position history ---------------------------------------------------------

// Eight past centres kept in fwork[0..15]: H[k] is (fwork[2k], fwork[2k+1]),
// H[0] the newest. A chain of followers reads its leader's history.
constexpr int HISTORY_LENGTH = 8;
// H[k] of the enemy; k is held to 0..7.
Point HistoryAt(const Enemy& e, int k);
// Shifts the history one place back and stores (x, y) as H[0].
void PushHistory(Enemy& e, double x, double y);
