// Boss 22, the wheel of four arms: an armoured core carries four large arms
// on a wheel around it. It spins the wheel up, lets it coast and slows it
// down until the next surviving arm points at the left edge; that arm then
// attacks with its own pattern until it is lost or 1200 frames have passed,
// and the wheel turns on. Arms partly off the screen are armoured. Once all
// four arms are gone the core spins to a stop, opens, and jumps between
// random spots with three attacks in turn. Also the splitting rocks that the
// third arm drops.
#include <cmath>

#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_OPEN = 14;
constexpr int ARMS = 4;
constexpr int GUN_SHOT = 3;
constexpr int HEAVY_SHOT = 17;

enum Wheel {
    ENTER,
    NEXT_ARM,
    CHOOSE_ARM,
    SPIN_UP,
    COAST,
    SLOW_DOWN,
    CREEP,
    ARM_ATTACKS,
    SPIN_DOWN = 10,  // every arm is gone
    PICK_SPOT,
    JUMP,
    GUNS,
    SPIRAL,
    AFTER_SPIRAL,
    HEAVY_SHOTS,
};

// work[1]: the attack after the next jump.
enum FinalAttack { NEXT_GUNS, NEXT_SPIRAL, NEXT_HEAVY };

// An arm's state, written by the core.
enum Arm { ARM_IDLE, ARM_ATTACKING };

// The arms sit a quarter turn apart, their centres 100 pixels out.
constexpr double ARM_RADIUS = 100;
constexpr double ARM_HALF = 120;
constexpr double ARM_FREE_X = 640 - 240, ARM_FREE_Y = 480 - 240;

// Wheel angle at which arm k points at the left edge.
constexpr double STOP_DEGREES[ARMS] = {180, 90, 0, 270};

// The spin: up by 0.001 a frame to 0.12, a coast of 84 frames, down by
// 0.0005 to 0.044, then a creep of at least 0.02 up to the stop angle.
constexpr float SPIN_UP_STEP = 0.001f;
constexpr float SPIN_TOP = 0.12f;
constexpr int COAST_FRAMES = 83;
constexpr float SPIN_DOWN_STEP = 0.0005f;
constexpr float CREEP_FROM = 0.044f;
constexpr float CREEP_SPEED = 0.02f;
constexpr int ARM_TURN_FRAMES = 1200;
// The spin-down after the last arm stops half a thousandth off the half turn.
constexpr float STOP_MARGIN = 0.0005f;

constexpr int JUMP_FRAMES = 55;
constexpr double JUMP_STRENGTH = 15;
constexpr int GUNS_FRAMES = 61;
constexpr int SPIRAL_FRAMES = 100;
constexpr int AFTER_SPIRAL_FRAMES = 2;
constexpr int HEAVY_FRAMES = 26;

// The eleven guns round the lower left of the core, from the top-left, and
// their headings in degrees.
struct Gun {
    double x, y, degrees;
};
constexpr Gun GUNS_OF_CORE[] = {
    {55, 16, 255},  {18, 58, 181},   {11, 116, 179},  {20, 150, 138}, {34, 170, 144}, {49, 185, 138},
    {73, 197, 110}, {98, 202, 90},   {122, 200, 78},  {166, 197, 45}, {180, 188, 44},
};
constexpr double SPIRAL_DEGREES[] = {0, 10, 20, 350, 340};
constexpr double HEAVY_X = 72, HEAVY_Y = 110;

// 0, 1, 2, 3, 0, ...; anything else starts again at 0.
int NextOfFour(int k) { return k >= 0 && k < ARMS - 1 ? k + 1 : 0; }

// Slot of arm k while it is alive and this core runs the fight, else −1: a
// core an events file spawned alone has no arms.
int Wheel_Arm(int index, int k) {
    if (RunningBoss() != index || k < 0 || k >= ARMS) return -1;
    return LivePart(k);
}

// Puts each arm on the wheel, turned with it, armoured while partly off the
// screen. Reports whether any arm is left.
bool Wheel_PlaceArms(int index) {
    const Enemy& e = Enemies[index];
    bool any = false;
    for (int k = 0; k < ARMS; k++) {
        const int slot = Wheel_Arm(index, k);
        if (slot < 0) continue;
        any = true;
        double a = e.angle + Radians(90.0 * k);
        if (a >= PI2) a -= PI2;
        Enemy& arm = Enemies[slot];
        arm.x = e.cx + ARM_RADIUS * std::cos(a) - ARM_HALF;
        arm.y = e.cy + ARM_RADIUS * std::sin(a) - ARM_HALF;
        arm.angle = a;
        arm.rotation = a;
        const bool on_screen = arm.x > 0 && arm.x < ARM_FREE_X && arm.y > 0 && arm.y < ARM_FREE_Y;
        arm.contact = on_screen ? CONTACT_NORMAL : CONTACT_ARMOURED;
    }
    return any;
}

// Straight at its target point from the right; `angle` stays the wheel's.
void Wheel_Enter(Enemy& e) {
    const double heading = std::atan2(e.ty - e.cy, e.tx - e.cx);
    e.dx = e.speed * std::cos(heading);
    e.dy = e.speed * std::sin(heading);
    e.x += e.dx;
    e.y += e.dy;
    if (Distance(e.cx, e.cy, e.tx, e.ty) <= e.speed) EnterState(e, NEXT_ARM);
}

// The next arm in index order, skipping lost ones; `frame` runs on.
void Wheel_ChooseArm(int index) {
    Enemy& e = Enemies[index];
    const int k = e.work[0];
    if (Wheel_Arm(index, k) < 0) {
        e.state = NEXT_ARM;
        return;
    }
    e.fwork[0] = Radians(STOP_DEGREES[k]);
    EnterState(e, SPIN_UP);
}

void Wheel_SpinUp(Enemy& e) {
    e.fwork[1] += SPIN_UP_STEP;
    Spin(e.angle, e.fwork[1]);
    if (e.fwork[1] > SPIN_TOP) EnterState(e, COAST);
}

void Wheel_SlowDown(Enemy& e) {
    e.fwork[1] -= SPIN_DOWN_STEP;
    Spin(e.angle, e.fwork[1]);
    if (e.fwork[1] < CREEP_FROM) EnterState(e, CREEP);
}

// Creeps on until the arm's stop angle is passed by at most three steps,
// then stops on it exactly and sets the arm on.
void Wheel_Creep(int index) {
    Enemy& e = Enemies[index];
    Spin(e.angle, e.fwork[1]);
    e.fwork[1] -= SPIN_DOWN_STEP;
    if (e.fwork[1] < CREEP_SPEED) e.fwork[1] = CREEP_SPEED;
    if (e.fwork[0] > e.angle || e.angle - e.fwork[0] > 3 * e.fwork[1]) return;
    e.angle = e.fwork[0];
    const int arm = Wheel_Arm(index, e.work[0]);
    if (arm >= 0) Enemies[arm].state = ARM_ATTACKING;
    EnterState(e, ARM_ATTACKS);
}

// The arm's turn ends after 1200 frames or once it is lost. A failed spawn
// (−1) or a slot another enemy took counts as lost, so neither keeps the
// wheel waiting, and a stranger in the slot is never set idle.
void Wheel_ArmAttacks(int index) {
    Enemy& e = Enemies[index];
    const int arm = Wheel_Arm(index, e.work[0]);
    if (e.frame <= ARM_TURN_FRAMES && arm >= 0) return;
    if (arm >= 0) Enemies[arm].state = ARM_IDLE;
    EnterState(e, NEXT_ARM);
}

// The last arm is gone: the wheel runs down to a stop at a half turn and the
// core opens. A wheel lost before it ever turned has no speed and would turn
// for ever; it creeps to the stop instead.
void Wheel_SpinDown(Enemy& e) {
    if (!(e.fwork[1] > 0)) e.fwork[1] = CREEP_SPEED;
    Spin(e.angle, e.fwork[1]);
    const double stop = e.fwork[1] < CREEP_SPEED ? PI + STOP_MARGIN : PI - STOP_MARGIN;
    if (e.angle < stop || e.angle - stop > 3 * e.fwork[1]) return;
    e.angle = stop;
    e.contact = CONTACT_NORMAL;
    SoundRequests[SE_OPEN] = 1;
    EnterState(e, PICK_SPOT);
}

// A random spot in the right part of the screen, x drawn first, and escorts
// from where the core stands.
void Wheel_PickSpot(int index) {
    Enemy& e = Enemies[index];
    const int x = GetRand(200);
    const int y = GetRand(280);
    BeginEaseCentre(index, 400 + x, 100 + y);
    QuadBurst(e.cx, e.cy);
    EnterState(e, JUMP);
}

void Wheel_Jump(int index) {
    Enemy& e = Enemies[index];
    if (!EaseCentreStep(index, JUMP_FRAMES, JUMP_STRENGTH, HALF_REAL)) return;
    switch (e.work[1]) {
    case NEXT_SPIRAL:
        EnterState(e, SPIRAL);
        break;
    case NEXT_HEAVY:
        EnterState(e, HEAVY_SHOTS);
        break;
    default:
        EnterState(e, GUNS);
        break;
    }
}

// Every 4 frames a volley from all eleven guns.
void Wheel_Guns(Enemy& e) {
    if (Every(e.frame, 4)) {
        const double speed = RankSpeedReal(6.1f, 70);
        for (const Gun& g : GUNS_OF_CORE) FireShot(GUN_SHOT, e.x + g.x, e.y + g.y, speed, Radians(g.degrees));
    }
    if (e.frame >= GUNS_FRAMES) {
        e.work[1] = NEXT_SPIRAL;
        EnterState(e, PICK_SPOT);
    }
}

// A five-way fan from the centre that turns with the wheel: a spiral. It
// ends past frame 100 once the wheel has passed the half turn.
void Wheel_Spiral(Enemy& e) {
    const int R = Rank();
    Spin(e.angle, double{0.1f});
    if (Every(e.frame, 5 - R / 100)) {
        const double speed = RankSpeedReal(6.8f, 70);
        for (double d : SPIRAL_DEGREES) FireShot(GUN_SHOT, e.cx, e.cy, speed, e.angle + Radians(d));
    }
    if (e.frame > SPIRAL_FRAMES && e.angle > Radians(180)) {
        e.angle = Radians(180);
        EnterState(e, AFTER_SPIRAL);
    }
}

void Wheel_AfterSpiral(Enemy& e) {
    if (e.frame < AFTER_SPIRAL_FRAMES) return;
    e.work[1] = NEXT_HEAVY;
    EnterState(e, PICK_SPOT);
}

// Three heavy shots straight at the left edge, ten frames apart.
void Wheel_HeavyShots(Enemy& e) {
    if (e.frame == 1 || e.frame == 11 || e.frame == 21)
        FireShot(HEAVY_SHOT, e.x + HEAVY_X, e.y + HEAVY_Y, double{2.2f}, Radians(180));
    if (e.frame >= HEAVY_FRAMES) {
        e.work[1] = NEXT_GUNS;
        EnterState(e, PICK_SPOT);
    }
}

}  // namespace

void Boss22Wheel(int index) {
    Enemy& e = Enemies[index];
    const bool with_arms = e.state >= ENTER && e.state <= ARM_ATTACKS;
    switch (e.state) {
    case ENTER:
        Wheel_Enter(e);
        break;
    case NEXT_ARM:
        e.work[0] = NextOfFour(e.work[0]);
        e.state = CHOOSE_ARM;
        break;
    case CHOOSE_ARM:
        Wheel_ChooseArm(index);
        break;
    case SPIN_UP:
        Wheel_SpinUp(e);
        break;
    case COAST:
        Spin(e.angle, e.fwork[1]);
        EndAfter(e, COAST_FRAMES, SLOW_DOWN);
        break;
    case SLOW_DOWN:
        Wheel_SlowDown(e);
        break;
    case CREEP:
        Wheel_Creep(index);
        break;
    case ARM_ATTACKS:
        Wheel_ArmAttacks(index);
        break;
    case SPIN_DOWN:
        Wheel_SpinDown(e);
        break;
    case PICK_SPOT:
        Wheel_PickSpot(index);
        break;
    case JUMP:
        Wheel_Jump(index);
        break;
    case GUNS:
        Wheel_Guns(e);
        break;
    case SPIRAL:
        Wheel_Spiral(e);
        break;
    case AFTER_SPIRAL:
        Wheel_AfterSpiral(e);
        break;
    case HEAVY_SHOTS:
        Wheel_HeavyShots(e);
        break;
    }
    // `frame` runs on into the spin-down.
    if (with_arms && !Wheel_PlaceArms(index)) e.state = SPIN_DOWN;
    e.rotation = e.angle;
}

// The arms attack only while the core has them on (state 1). Their periods
// count their own `frame`, which runs on across their turns.

namespace {

// The first arm's four muzzles down its left side, from the top-left.
constexpr double SPRAY_X = 90;
constexpr double SPRAY_Y[ARMS] = {34, 96, 147, 207};
constexpr double VOLLEY_X = 47;
constexpr double VOLLEY_Y[] = {33, 90, 147, 206};
constexpr int ROCK_LARGE = 121;
constexpr int ROCK_MEDIUM = 122;
constexpr int ROCK_SMALL = 123;
constexpr double ROCK_X = -95;
constexpr double ROCK_Y[] = {0, 140, 280};
constexpr double SHELL_X = 3;
constexpr double SHELL_Y[] = {14, 119, 204};
constexpr int ROCK_SPLIT_HP = 1000;

bool Arm_Attacking(const Enemy& e) { return e.state == ARM_ATTACKING; }

// A rock that splits once worn down to 1000 hit points: it is destroyed
// (score and item) and three smaller rocks fly on from near its centre.
void Rock_Split(int index, int smaller, double ox, double oy) {
    Enemy& e = Enemies[index];
    MoveEnemy(index);
    if (e.hp > ROCK_SPLIT_HP) return;
    e.hp = 0;
    for (double d : {180, 185, 175}) Release(smaller, e.cx - ox, e.cy - oy, Radians(d), 0);
}

}  // namespace

// One shot from the muzzles in turn, into a cone below or above the left.
void Boss22Arm1(int index) {
    Enemy& e = Enemies[index];
    if (!Arm_Attacking(e) || !Every(e.frame, 20 - Rank() / 80)) return;
    e.work[0] = NextOfFour(e.work[0]);
    const int side = GetRand(100);
    const int spread = GetRand(30);
    const int heading = spread + (side > 49 ? 230 : 100);
    FireShot(37, e.x + SPRAY_X, e.y + SPRAY_Y[e.work[0]], RankSpeedReal(6.2f, 90), Radians(heading));
}

// Three-way volleys at the player from four muzzles.
void Boss22Arm2(int index) {
    Enemy& e = Enemies[index];
    if (!Arm_Attacking(e) || !Every(e.frame, 30 - Rank() / 40)) return;
    const double speed = RankSpeedReal(2.2f, 70);
    for (double y : VOLLEY_Y) FireAimedFan(0, e.x + VOLLEY_X, e.y + y, speed, {0, 15, -15});
}

// Large rocks at the top, the middle and the bottom of the screen in turn,
// 50 frames apart, left of the arm.
void Boss22Arm3(int index) {
    Enemy& e = Enemies[index];
    if (!Arm_Attacking(e)) return;
    const int step = e.frame % 150;
    for (int k = 0; k < 3; k++) {
        if (step == 50 * k) Release(ROCK_LARGE, e.x + ROCK_X, ROCK_Y[k], Radians(180), 0);
    }
}

// Gliding shells from the top, middle and bottom muzzle, 10 frames apart.
void Boss22Arm4(int index) {
    Enemy& e = Enemies[index];
    if (!Arm_Attacking(e)) return;
    const int step = e.frame % 110;
    for (int k = 0; k < 3; k++) {
        if (step == 10 * k) FireShot(HEAVY_SHOT, e.x + SHELL_X, e.y + SHELL_Y[k], double{1.8f}, Radians(180));
    }
}

void RockLarge(int index) { Rock_Split(index, ROCK_MEDIUM, 70, 64); }

void RockMedium(int index) { Rock_Split(index, ROCK_SMALL, 30, 28); }

void RockSmall(int index) { MoveEnemy(index); }
