// The shared building blocks of the boss behaviours, and the two released
// enemies that need no file of their own.
#include "enemy/bosses/boss_framework.h"

#include <cmath>

namespace {

// The type both bursts release; Burst passes speed −1, so each escort keeps its type's own speed.
constexpr int ESCORT_TYPE = 8;

// Spawns the four escorts of a burst at the given headings, in this order.
void Burst(double px, double py, std::initializer_list<double> degrees) {
    // Escorts spawn in the order of the listed headings, and the index each Release returns is not
    // kept.
    for (double d : degrees) Release(ESCORT_TYPE, px, py, Radians(d), -1);
}

// k numbers an entry of the running fight's part list.
bool IsPartEntry(int k) { return k >= 0 && k < BossPartCount && k < BOSS_PART_MAX; }

}  // namespace

// ---- Parts and bosses -------------------------------------------------------

bool PartAlive(int slot) {
    // The owner test compares `parent` with BossSlot itself, not with RunningBoss(), so the body's
    // own liveness and serial are not checked here.
    return IsEnemyActive(slot) && Enemies[slot].parent == BossSlot;
}

bool PartDestroyed(int slot) {
    // A part that died in a slot not yet taken again gives false from PartAlive and true here. A
    // slot whose `parent` is some other enemy gives false from both.
    return IsEnemySlot(slot) && Enemies[slot].active == 0 && Enemies[slot].parent == BossSlot;
}

int PartSlot(int k) {
    if (!IsPartEntry(k)) return -1;
    const BossPart& p = BossParts[k];
    // The recorded serial must still match. Once another enemy takes the slot, the entry reports
    // −1 and no longer reaches the newcomer.
    return IsSameEnemy(p.slot, p.serial) ? p.slot : -1;
}

bool PartGone(int k) {
    // Every −1 from PartSlot (a bad entry or a reused slot) counts as gone, just as a dead part
    // does.
    return !IsEnemyActive(PartSlot(k));
}

int LivePart(int k) {
    const int slot = PartSlot(k);
    // Needs both the serial match from PartSlot and the live, owned test from PartAlive.
    return PartAlive(slot) ? slot : -1;
}

void SetPartFree(int k, int free) {
    if (!IsPartEntry(k)) return;
    BossParts[k].free = free;
}

int RunningBoss() {
    // Requires the body to be active and to carry the serial recorded when the fight began.
    if (!IsEnemyActive(BossSlot) || !IsSameEnemy(BossSlot, BossSerial)) return -1;
    return BossSlot;
}

int PartBoss(int index) {
    if (!IsEnemySlot(index)) return -1;
    const int boss = RunningBoss();
    // A part answers with its boss only while that boss is the running body. With no fight, the
    // result is −1 whatever `parent` holds.
    return boss >= 0 && Enemies[index].parent == boss ? boss : -1;
}

void SetPartsContact(int contact) {
    // Bounded by both the fight's count and the array size, so a count above BOSS_PART_MAX cannot
    // index past BossParts.
    for (int k = 0; k < BossPartCount && k < BOSS_PART_MAX; k++) {
        const int slot = PartSlot(k);
        if (PartAlive(slot)) Enemies[slot].contact = contact;
    }
}

// Only hit box 0 changes; any other hit boxes keep their kind.
void OpenCore(Enemy& e) { e.hitboxes[0].kind = HITBOX_VULNERABLE; }

// ---- Shot and spawn patterns ------------------------------------------------

void FireFan(int type, double x, double y, double speed, std::initializer_list<double> degrees) {
    for (double d : degrees) SpawnEnemyShot(type, x, y, speed, Radians(d));
}

void FireAimedFan(int type, double x, double y, double speed, std::initializer_list<double> offsets) {
    const double aim = AngleToPlayer(x, y);
    // The aim is taken once, from the muzzle, so every offset is measured from the same direction.
    for (double d : offsets) SpawnEnemyShot(type, x, y, speed, aim + Radians(d));
}

void FireRing(int type, double x, double y, double speed, int count, double start) {
    // Returning on a count below 1 keeps 360/count from dividing by zero. With count 16 the step
    // is 22.5°.
    if (count < 1) return;
    const double step = Radians(360.0 / count);
    for (int k = 0; k < count; k++) SpawnEnemyShot(type, x, y, speed, start + k * step);
}

int FireCone(int type, double x, double y, double speed, int base, int spread) {
    // The heading is a whole number of degrees. For example, base 160 and a draw of 7 fire at
    // 167°.
    const int d = base + GetRand(spread);
    return SpawnEnemyShot(type, x, y, speed, Radians(d));
}

int FireLobbed(int type, double x, double y, double dx, double dy) {
    // Spawned still, then given its velocity directly. A full pool returns −1 and no velocity is
    // written.
    const int s = SpawnEnemyShot(type, x, y, 0, 0);
    if (s < 0) return s;
    EnemyShots[s].dx = dx;
    EnemyShots[s].dy = dy;
    return s;
}

int FireGlider(int type, double x, double y, double speed, double angle, double dest_x, double dest_y) {
    const int s = SpawnEnemyShot(type, x, y, speed, angle);
    if (s < 0) return s;
    // The destination travels in the glider's own fwork[2] and fwork[3].
    EnemyShots[s].fwork[2] = dest_x;
    EnemyShots[s].fwork[3] = dest_y;
    return s;
}

void QuadBurst(double px, double py) { Burst(px, py, {90, 270, 45, 315}); }

void DiagonalBurst(double px, double py) { Burst(px, py, {135, 225, 45, 315}); }

// ---- Movement ---------------------------------------------------------------

bool SteerToTarget(int index, SteerPoint by) {
    if (!IsEnemySlot(index)) return false;
    Enemy& e = Enemies[index];
    if (by == BY_CORNER) {
        // The corner form aims from the top-left and measures arrival after the step. A target
        // within one step's length therefore counts as reached.
        e.angle = std::atan2(e.ty - e.y, e.tx - e.x);
        MoveEnemy(index);
        return Distance(e.x, e.y, e.tx, e.ty) <= e.speed;
    }
    e.angle = std::atan2(e.ty - e.cy, e.tx - e.cx);
    MoveEnemy(index);
    return Distance(e.cx, e.cy, e.tx, e.ty) <= e.speed;
}

bool WanderStep(int index, const WanderBox& box, SteerPoint by) {
    if (!SteerToTarget(index, by)) return false;
    Enemy& e = Enemies[index];
    // x is drawn before y, which fixes the order of the GetRand draws.
    e.tx = Draw(box.x);
    e.ty = Draw(box.y);
    return true;
}

void BounceHorizontal(int index, double left, double right_edge, Bound bound) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    // Only the heading's horizontal sign matters. The reflection happens only when the enemy moves
    // toward the wall it has reached, so one already turning back is left alone.
    const double vx = std::cos(e.angle) * e.speed;
    // With a width of 40 and the default edge of 640, the right bound is 600.
    const double right = right_edge - e.width;
    const bool at_left = bound == STRICT ? e.x < left : e.x <= left;
    const bool at_right = bound == STRICT ? e.x > right : e.x >= right;
    if ((vx < 0 && at_left) || (vx > 0 && at_right)) e.angle = PI - e.angle;
}

void BounceVertical(int index, double top, double bottom_edge) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    // Only the position is tested, not the heading.
    if (e.y <= top || e.y >= bottom_edge - e.height) e.angle = PI2 - e.angle;
}

// Pulls a velocity component toward [low, high] and keeps it within ±limit
// (0: no limit).
static void Pull(double& v, double c, double low, double high, double a, double limit) {
    // Outside above `high`, the velocity falls by `a`, clamped at −limit. For example, with c =
    // 530, high = 520 and a = 0.15, 1.0 becomes 0.85. Inside the box nothing changes, so the body
    // keeps swinging through.
    if (c > high) {
        v -= a;
        if (limit > 0 && v < -limit) v = -limit;
    }
    if (c < low) {
        v += a;
        if (limit > 0 && v > limit) v = limit;
    }
}

void SpringPull(int index, const SpringBox& box) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    Pull(e.dx, e.cx, box.left, box.right, box.ax, box.x_limit);
    Pull(e.dy, e.cy, box.top, box.bottom, box.ay, box.y_limit);
}

void SpringWander(int index, const SpringBox& box) {
    if (!IsEnemySlot(index)) return;
    SpringPull(index, box);
    Enemy& e = Enemies[index];
    // The position moves with the velocity just pulled.
    e.x += e.dx;
    e.y += e.dy;
}

void FallStep(int index, double g) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    // Velocity is updated before position, so the new dy moves the body on this same frame.
    e.dy += g;
    e.x += e.dx;
    e.y += e.dy;
}

void FallStepY(int index, double g) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    e.dy += g;
    e.y += e.dy;
}

bool Land(int index, double floor) {
    if (!IsEnemySlot(index)) return false;
    Enemy& e = Enemies[index];
    // `floor` is the bottom line: the top at rest is floor − height. The fortress passes REST_Y +
    // height, so its top is held at 159.
    if (e.y < floor - e.height) return false;
    e.y = floor - e.height;
    return true;
}

void BeginEase(int index, double tx, double ty) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    e.tx = tx;
    e.ty = ty;
    e.x0 = e.x;
    e.y0 = e.y;
}

bool EaseStep(int index, int total, double strength) {
    if (!IsEnemySlot(index)) return false;
    Enemy& e = Enemies[index];
    e.x = Ease(total, e.frame, e.x0, e.tx, strength);
    e.y = Ease(total, e.frame, e.y0, e.ty, strength);
    // Complete from frame ≥ total onward, so later frames keep the end point.
    return e.frame >= total;
}

void PlaceByCentre(Enemy& e, HalfSize half) {
    if (half == HALF_WHOLE) {
        // Uses integer halving as HalfSize describes: a width of 41 gives cx − 20, where the real
        // form gives cx − 20.5.
        e.x = e.cx - e.width / 2;
        e.y = e.cy - e.height / 2;
    } else {
        e.x = e.cx - e.width / 2.0;
        e.y = e.cy - e.height / 2.0;
    }
}

void BeginEaseCentre(int index, double tcx, double tcy) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    e.tx = tcx;
    e.ty = tcy;
    // Here x0 and y0 hold the centre, unlike BeginEase, which keeps the top-left.
    e.x0 = e.cx;
    e.y0 = e.cy;
}

bool EaseCentreStep(int index, int total, double strength, HalfSize half) {
    if (!IsEnemySlot(index)) return false;
    Enemy& e = Enemies[index];
    e.cx = Ease(total, e.frame, e.x0, e.tx, strength);
    e.cy = Ease(total, e.frame, e.y0, e.ty, strength);
    PlaceByCentre(e, half);
    return e.frame >= total;
}

Point OnCircle(double ox, double oy, double radius, double angle) {
    return {ox + radius * std::cos(angle), oy + radius * std::sin(angle)};
}

void OrbitStep(int index, double ox, double oy, double radius, double step) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    // The place comes from the present angle, and the angle advances afterwards, so the next frame
    // uses the new one.
    const Point c = OnCircle(ox, oy, radius, e.angle);
    e.cx = c.x;
    e.cy = c.y;
    Spin(e.angle, step);
    PlaceByCentre(e, HALF_WHOLE);
}

Point HistoryAt(const Enemy& e, int k) {
    if (k < 0) k = 0;
    if (k >= HISTORY_LENGTH) k = HISTORY_LENGTH - 1;
    return {e.fwork[2 * k], e.fwork[2 * k + 1]};
}

void PushHistory(Enemy& e, double x, double y) {
    // Copying from the end downward moves each pair before it is overwritten. The oldest pair,
    // H[7], drops off.
    for (int k = 2 * HISTORY_LENGTH - 1; k >= 2; k--) e.fwork[k] = e.fwork[k - 2];
    e.fwork[0] = x;
    e.fwork[1] = y;
}

// ---- Released enemies without a file of their own ---------------------------

// Type 42, released by the leaping fortresses: leaps along the floor line of
// the screen, bouncing off the bottom and the sides, firing at the player.
// `speed` is its horizontal velocity.
void LeapingBouncer(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    e.dy += 0.14f;
    e.x += e.speed;
    e.y += e.dy;
    // The landing reverses dy in full, so each bounce loses no height.
    if (Land(index, 480)) e.dy = -e.dy;
    // The side bounce only turns back an enemy moving toward the edge it has reached.
    if ((e.speed < 0 && e.x <= 0) || (e.speed > 0 && e.x >= 640 - e.width)) e.speed = -e.speed;
    if (Every(e.frame, 120 - R / 8)) FireAt(0, e.cx, e.cy, RankSpeedReal(2.6f, 60));
    // Faces right while moving right.
    e.flip = e.speed > 0 ? 1 : 0;
}

// Type 147, released by the rotating giants: flies straight.
void GiantRelease(int index) { MoveEnemy(index); }
