// Bosses 10, 11 and 12, the rushing warships. Each fights on its position
// until a trigger (hit points for the twins 10 and 11, the loss of the gun
// arm for 12), then turns up and to the right, rushes off the right edge and
// comes back to a new position with a harder attack set. Also the enemies
// they release: the slow gunner and the dart of boss 10 (types 67, 68) and
// the homing mine of boss 12 (type 74).
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_RUSH = 14;
constexpr int SE_DARTS = 24;
constexpr int SE_SWEEP = 25;
constexpr int SE_HEAVY_SHOT = 31;
constexpr int SE_MINES = 35;

constexpr int GUNNER_TYPE = 67;
constexpr int DART_TYPE = 68;
constexpr int MINE_TYPE = 74;
constexpr int DIVER_TYPE = 14;

// Single-precision 9.2, as the game stored it.
constexpr double RUSH_SPEED = double{9.2f};
constexpr double RUSH_HEADING = 340;  // degrees: up and to the right
// Past this the rushing ship is put back at the right edge.
constexpr double RUSH_END_X = 700;
constexpr double RETURN_SPEED = double{2.8f};

// ---- Bosses 10 and 11 ---------------------------------------------------------

// The twins' phases; boss 11 stops at LAST_PATROL.
enum Warship {
    FLY_IN,
    PATROL,        // until the first hit-point threshold
    FIRST_RUSH,
    RETURN,
    GUNS,          // until the second threshold
    SECOND_RUSH,
    LAST_RETURN,
    LAST_PATROL,
    DARTS,         // boss 10 only, from here on
    BEFORE_SWEEP,
    SWEEP,
    AFTER_SWEEP,
};

// The five guns amidships, top to bottom: muzzle from the top-left and the
// heading (degrees) of their turning shots.
struct Gun {
    double x, y, heading;
};
constexpr Gun GUNS_TABLE[5] = {
    {181, 59, 310},
    {184, 68, 325},
    {189, 78, 0},
    {185, 88, 40},
    {180, 94, 65},
};
constexpr int GUN_COUNT = 5;
// Boss 11's gun cycle has a sixth, silent step.
constexpr int GUN_STEPS = 6;

// The shots turn on the player by their type; the type's own speed replaces
// the spawn speed 3.
void Warship_FireGun(const Enemy& e, int gun) {
    if (gun < 0 || gun >= GUN_COUNT) return;
    const Gun& g = GUNS_TABLE[gun];
    FireShot(13, e.x + g.x, e.y + g.y, 3, Radians(g.heading));
}

// Arrival at the first position: the ship turns upward and can be hit.
void Warship_Arrive(Enemy& e) {
    e.angle = Radians(270);
    e.contact = CONTACT_NORMAL;
    EnterState(e, PATROL);
}

// Up and down on its line, turning at the top and bottom of the screen.
void Warship_Patrol(int index) {
    BounceVertical(index);
    MoveEnemy(index);
}

// Off the fighting position at full speed, intangible.
void Warship_Rush(Enemy& e, int next) {
    e.speed = RUSH_SPEED;
    e.contact = CONTACT_INTANGIBLE;
    SoundRequests[SE_RUSH] = 1;
    e.angle = Radians(RUSH_HEADING);
    EnterState(e, next);
}

// Back in at the right edge, heading for (tx, 180).
void Warship_ReEnter(Enemy& e, double tx, int next) {
    e.x = 640;
    e.y = 180;
    e.ty = 180;
    e.speed = RETURN_SPEED;
    e.tx = tx;
    EnterState(e, next);
}

// Boss 10's patrol releases slow gunners from the bow.
void Warship10_Gunners(const Enemy& e) {
    if (!Every(e.frame, 90 - Rank() / 15)) return;
    Release(GUNNER_TYPE, e.x + 67, e.y + 172, Radians(180), RankSpeed(1.4f, 50));
}

// All five guns at once, each time the wait is over; the wait restarts.
void Warship10_Volley(Enemy& e) {
    if (e.frame < 90 - Rank() / 20) return;
    e.frame = 0;
    for (int gun = 0; gun < GUN_COUNT; gun++) Warship_FireGun(e, gun);
}

// Four darts fanned out from the bow.
void Warship10_Darts(const Enemy& e) {
    for (double d : {255, 205, 155, 105}) Release(DART_TYPE, e.x + 23, e.y + 108, Radians(d), 3);
    SoundRequests[SE_DARTS] = 1;
}

// Three guns sweep their big shots from behind the ship round to below it.
void Warship10_Sweep(Enemy& e) {
    if (!Every(e.frame, 4)) return;
    const double heading = e.fwork[0];
    FireShot(16, e.x + 231, e.y + 138, 8, heading);
    FireShot(16, e.x + 216, e.y + 154, 8, heading);
    FireShot(16, e.x + 196, e.y + 168, 8, heading);
    SoundRequests[SE_SWEEP] = 1;
    e.fwork[0] -= double{0.17f};
}

// Boss 11's patrol: needles into a cone toward the left.
void Warship11_Needles(const Enemy& e) {
    if (!Every(e.frame, 11 - Rank() / 30)) return;
    FireCone(3, e.x + 132, e.y + 82, RankSpeed(2, 50), 135, 90);
}

// One gun after the other, then a silent step; the wait restarts each step.
void Warship11_GunCycle(Enemy& e) {
    if (e.frame < 20 - Rank() / 25) return;
    e.frame = 0;
    if (e.work[0] <= 4) Warship_FireGun(e, e.work[0]);
    e.work[0] = (e.work[0] + 1) % GUN_STEPS;
}

// The last patrol: a cone of bullets and a straight heavy shot.
void Warship11_LastPatrol(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    Warship_Patrol(index);
    if (Every(e.frame, 13 - R / 30)) FireCone(14, e.x + 23, e.y + 108, RankSpeed(3.2f, 40), 135, 90);
    if (Every(e.frame, 80 - R / 20)) {
        FireShot(9, e.x + 23, e.y + 108, RankSpeed(5.8f, 60), Radians(180));
        SoundRequests[SE_HEAVY_SHOT] = 1;
    }
}

// The phases both twins share; true when the state was one of them.
bool Warship_Common(int index, bool boss11) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case FLY_IN:
        if (SteerToTarget(index)) Warship_Arrive(e);
        return true;
    case FIRST_RUSH:
        MoveEnemy(index);
        if (e.x > RUSH_END_X) Warship_ReEnter(e, 420, RETURN);  // still intangible
        return true;
    case RETURN:
        if (SteerToTarget(index)) {
            e.contact = CONTACT_NORMAL;
            if (boss11) e.work[0] = 0;
            EnterState(e, GUNS);
        }
        return true;
    case SECOND_RUSH:
        MoveEnemy(index);
        if (e.x > RUSH_END_X) {
            Warship_ReEnter(e, boss11 ? 440 : 500, LAST_RETURN);
            e.contact = CONTACT_NORMAL;
        }
        return true;
    }
    return false;
}

// ---- Boss 12 ------------------------------------------------------------------

enum Warship12 {
    BOX,           // while the arm lives
    RUSH,
    SWING_IN,
    ORBIT_WAIT,    // work[0] frames, then the attack work[1] names
    AIMED_BURSTS,
    CENTRE_SHOTS,
    SWARM,
};

// work[1]: the attack after the wait.
enum NextAttack { NEXT_AIMED_BURSTS, NEXT_CENTRE_SHOTS, NEXT_SWARM };

constexpr int ARM = 0;
constexpr double ORBIT_X = 320, ORBIT_Y = 240;
constexpr double ORBIT_RADIUS = 240;
constexpr double ORBIT_STEP = double{0.03f};

// Bounces in the box x 420..680 − width, y 0..480 − height, laying pairs of
// homing mines.
void Warship12_Box(int index) {
    Enemy& e = Enemies[index];
    BounceHorizontal(index, 420, 680);
    BounceVertical(index);
    MoveEnemy(index);
    if (!Every(e.frame, 90 - Rank() / 10)) return;
    Release(MINE_TYPE, e.cx, e.cy, Radians(90), double{3.3f});
    Release(MINE_TYPE, e.cx, e.cy, Radians(270), double{3.3f});
    SoundRequests[SE_MINES] = 1;
}

// The arm is gone for good: dead, even when a release has since taken its
// slot (the dead arm's slot no longer tells), or never spawned. A ship that
// is not the body of the running fight has no arm.
bool Warship12_ArmGone(int index) {
    return RunningBoss() != index || PartGone(ARM);
}

// Three slow homing missiles at the player and off it, then the rush.
void Warship12_Rush(Enemy& e) {
    e.speed = RUSH_SPEED;
    e.angle = Radians(RUSH_HEADING);
    FireAimedFan(17, e.cx, e.cy, 1, {0, -33, 33});
    SoundRequests[SE_RUSH] = 1;
    EnterState(e, RUSH);  // stays armoured
}

void Warship12_Orbit(int index) {
    OrbitStep(index, ORBIT_X, ORBIT_Y, Enemies[index].speed, ORBIT_STEP);
}

bool AtBurstFrame(const Enemy& e) { return e.frame == 10 || e.frame == 30 || e.frame == 50; }

// The wait ends in the attack work[1] names.
void Warship12_EndWait(Enemy& e) {
    switch (e.work[1]) {
    case NEXT_CENTRE_SHOTS:
        EnterState(e, CENTRE_SHOTS);
        break;
    case NEXT_SWARM:
        EnterState(e, SWARM);
        break;
    default:
        EnterState(e, AIMED_BURSTS);
        break;
    }
}

void Warship12_Wait(Enemy& e, int frames, NextAttack next) {
    e.work[0] = frames;
    e.work[1] = next;
    EnterState(e, ORBIT_WAIT);
}

}  // namespace

void Boss10Warship(int index) {
    Enemy& e = Enemies[index];
    if (Warship_Common(index, false)) return;
    switch (e.state) {
    case PATROL:
        Warship_Patrol(index);
        Warship10_Gunners(e);
        if (e.hp <= 40000) Warship_Rush(e, FIRST_RUSH);
        break;
    case GUNS:
        Warship10_Volley(e);
        if (e.hp <= 20000) Warship_Rush(e, SECOND_RUSH);
        break;
    case LAST_RETURN:
        if (SteerToTarget(index)) {
            e.angle = Radians(270);
            EnterState(e, LAST_PATROL);  // at the return speed
        }
        break;
    case LAST_PATROL:
        Warship_Patrol(index);
        EndAfter(e, 120, DARTS);
        break;
    case DARTS:
        Warship10_Darts(e);
        EnterState(e, BEFORE_SWEEP);
        break;
    case BEFORE_SWEEP:
        if (e.frame >= 31) {
            e.fwork[0] = Radians(225);
            EnterState(e, SWEEP);
        }
        break;
    case SWEEP:
        Warship10_Sweep(e);
        if (e.fwork[0] <= double{1.66f}) EnterState(e, AFTER_SWEEP);
        break;
    case AFTER_SWEEP:
        EndAfter(e, 10, LAST_PATROL);
        break;
    }
}

void Boss11Warship(int index) {
    Enemy& e = Enemies[index];
    if (Warship_Common(index, true)) return;
    switch (e.state) {
    case PATROL:
        Warship_Patrol(index);
        Warship11_Needles(e);
        if (e.hp <= 37000) Warship_Rush(e, FIRST_RUSH);
        break;
    case GUNS:
        Warship11_GunCycle(e);
        if (e.hp <= 14000) Warship_Rush(e, SECOND_RUSH);
        break;
    case LAST_RETURN:
        if (SteerToTarget(index)) {
            e.angle = Radians(270);
            e.speed = double{1.3f};
            EnterState(e, LAST_PATROL);
        }
        break;
    case LAST_PATROL:
        Warship11_LastPatrol(index);
        break;
    }
}

void Boss12Warship(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    switch (e.state) {
    case BOX:
        Warship12_Box(index);
        if (Warship12_ArmGone(index)) Warship12_Rush(e);
        break;
    case RUSH:
        MoveEnemy(index);
        if (e.x > RUSH_END_X) {
            e.x = 640;
            e.y = 320;
            e.contact = CONTACT_NORMAL;
            e.tx = 560;
            e.ty = 240;
            e.speed = RETURN_SPEED;
            EnterState(e, SWING_IN);
        }
        break;
    case SWING_IN:
        if (SteerToTarget(index)) {
            e.speed = ORBIT_RADIUS;  // from here on `speed` is the radius
            e.angle = 0;
            e.contact = CONTACT_NORMAL;
            Warship12_Wait(e, 60, NEXT_AIMED_BURSTS);
        }
        break;
    case ORBIT_WAIT:
        Warship12_Orbit(index);
        if (e.frame == 20) FireRing(0, e.cx, e.cy, RankSpeed(2.4f, 60), 12, 0);
        if (e.frame > e.work[0]) Warship12_EndWait(e);
        break;
    case AIMED_BURSTS:
        Warship12_Orbit(index);
        if (AtBurstFrame(e)) FireAimedFan(19, e.cx, e.cy, RankSpeed(3.2f, 70), {0, 26, -26});
        if (e.frame >= 61) Warship12_Wait(e, R / 14 + 60, NEXT_CENTRE_SHOTS);
        break;
    case CENTRE_SHOTS:
        Warship12_Orbit(index);
        // `angle` has already advanced: the shot points back at the middle.
        if (AtBurstFrame(e)) FireShot(17, e.cx, e.cy, 1, e.angle - Radians(180));
        if (e.frame >= 61) Warship12_Wait(e, R / 10 + 80, NEXT_SWARM);
        break;
    case SWARM:
        Warship12_Orbit(index);
        if (Every(e.frame, 3)) Release(DIVER_TYPE, e.cx, e.cy, AngleToPlayer(e.cx, e.cy), -1);
        if (e.frame > 80) Warship12_Wait(e, R / 10 + 10, NEXT_AIMED_BURSTS);
        break;
    }
}

// Boss 12's gun arm: a five-shot fan by its own `frame`. It reads no other
// enemy, so one spawned alone does no harm.
void Boss12Arm(int index) {
    Enemy& e = Enemies[index];
    if (!Every(e.frame, 100 - Rank() / 25)) return;
    FireFan(10, e.x + 15, e.y + 38, RankSpeed(3.2f, 50), {180, 210, 240, 150, 120});
}

// Type 67: a slow aimed bullet every 14 frames on its straight course.
void Boss10Gunner(int index) {
    Enemy& e = Enemies[index];
    if (Every(e.frame, 14)) FireAt(15, e.cx, e.cy, double{1.3f});
    MoveEnemy(index);
}

// Type 68: flies straight; after 31 frames it vanishes, leaving a fast pair
// of bullets either side of the player.
void Boss10Dart(int index) {
    Enemy& e = Enemies[index];
    if (e.frame > 30) {
        const double aim = AngleToPlayer(e.cx, e.cy);
        FireShot(14, e.cx, e.cy, double{9.8f}, aim + double{0.15f});
        FireShot(14, e.cx, e.cy, double{9.8f}, aim - double{0.15f});
        e.active = 0;
    }
    MoveEnemy(index);
}

// Type 74: accelerates while its turn toward the player slowly stiffens;
// once it has lost 250 hit points it bursts into four fast bullets.
void HomingMine(int index) {
    Enemy& e = Enemies[index];
    e.fwork[0] -= double{0.0008f};
    if (e.fwork[0] < double{0.01f}) e.fwork[0] = double{0.01f};
    e.speed += double{0.09f};
    e.angle += TurnTowardPlayer(e.cx, e.cy, e.angle, e.fwork[0]);
    e.rotation = e.angle;
    MoveEnemy(index);
    if (e.hp > 1000) return;
    e.hp = 0;  // the update loop destroys it, with score
    const double aim = AngleToPlayer(e.cx, e.cy);
    for (float off : {0.15f, -0.15f, 0.45f, -0.45f}) FireShot(14, e.cx, e.cy, double{7.8f}, aim + double{off});
}
