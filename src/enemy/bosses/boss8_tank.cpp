// Boss 8, the jumping tank: drives along the ground line to a point below the
// player, brakes, jumps, lands and sweeps nine falling mortar shells over
// itself, then drives again. Its tread animates while it drives; once the
// tread is lost the tank sinks, its hull opens and it fires rotating rings of
// sixteen shots until destroyed. An aimed gun shot runs on its own counter
// through the whole fight.
#include <algorithm>

#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_THUD = 17;
constexpr int SE_RING = 18;
constexpr int TREAD = 0;  // entry of the tread among the parts

// The phases. The tank waits in place between the ones that move it.
enum Tank {
    DRIVE,
    BRAKE,
    CROUCH,
    JUMP,
    LANDED,
    MORTAR,
    SETTLE,
    SINK,
    SUNK,
    RINGS,
};

constexpr double GROUND_Y = 319;    // top of the tank standing on the ground line
constexpr double SUNK_Y = 376;      // top of the tank sunk without its tread
constexpr int CROUCH_FRAMES = 36;
constexpr int LANDED_FRAMES = 36;
constexpr int SETTLE_FRAMES = 50;
constexpr int SINK_FRAMES = 15;
constexpr int SUNK_FRAMES = 40;
constexpr int SHELL_GAP = 7;        // a shell when `frame` passes this: 8 frames apart
constexpr int SHELLS = 9;
constexpr double TARGET_LEFT = 120, TARGET_RIGHT = 520;

// The gun's muzzle, from the tank's top-left.
constexpr double MUZZLE_X = 52, MUZZLE_Y = 75;

// Accelerates in the driving direction until the centre reaches `tx`; the
// arrival is tested on the centre before this frame's move. Reports arrival.
// The test is made in the direction of travel (right: cx ≥ tx, left: cx ≤ tx);
// the mirrored test holds at the start of every drive and would keep the tank
// from ever driving onto the screen.
bool Tank_Drive(Enemy& e) {
    const int dir = e.work[0];
    if ((dir > 0 && e.cx >= e.tx) || (dir <= 0 && e.cx <= e.tx)) return true;
    e.dx += double{0.12f} * dir;
    e.x += e.dx;
    return false;
}

// Decelerates until the velocity has reached 0 or changed sign, tested before
// the move. The small overshoot left in `dx` is kept: the next drive's
// acceleration starts from it.
bool Tank_Brake(Enemy& e) {
    const int dir = e.work[0];
    if (e.dx * dir <= 0) return true;
    e.dx -= double{0.62f} * dir;
    e.x += e.dx;
    return false;
}

// The jump moves y alone: the horizontal velocity kept from the brake is not
// applied in the air. Reports the landing on the ground line.
bool Tank_Jump(int index) {
    Enemy& e = Enemies[index];
    FallStepY(index, 0.2f);
    return Land(index, GROUND_Y + e.height);
}

// The first shell leans away from the way it last drove (10° after a drive
// left, 170° after a drive right); each next one turns 22° on over the top.
void Tank_AimMortar(Enemy& e) {
    e.work[1] = 0;
    e.fwork[0] = Radians(e.work[0] == -1 ? 10 : 170);
}

// A shell once `frame` passes 7, restarting the count. Reports the ninth.
bool Tank_Mortar(Enemy& e) {
    if (e.frame > SHELL_GAP) {
        e.frame = 0;
        FireShot(7, e.x + MUZZLE_X, e.y + MUZZLE_Y, RankSpeed(7, 50), e.fwork[0]);
        e.work[1] += 1;
        e.fwork[0] += e.work[0] * Radians(22);
    }
    return e.work[1] >= SHELLS;
}

// The next drive goes to the player's column, held to 120..520.
void Tank_ChooseTarget(Enemy& e) {
    e.tx = std::clamp(Player.cx, TARGET_LEFT, TARGET_RIGHT);
    e.work[0] = e.tx < e.cx ? -1 : 1;
}

// The tread gone (dead, or its slot taken by another enemy): the tank stops
// and starts sinking from where it stands.
void Tank_CheckTread(Enemy& e) {
    if (LivePart(TREAD) >= 0) return;
    e.frame = 0;
    e.dx = 0;
    e.dy = 0;
    e.y0 = e.y;
    e.state = SINK;
}

// Sinks linearly onto the lower line; then the hull opens.
void Tank_Sink(Enemy& e) {
    e.y = Ease(SINK_FRAMES, e.frame, e.y0, SUNK_Y, 0);
    if (e.frame < SINK_FRAMES) return;
    OpenCore(e);
    e.work[2] = SUNK_FRAMES;
    SoundRequests[SE_THUD] = 1;
    EnterState(e, SUNK);
}

// Sixteen shots 22.5° apart, each ring turned 5° on from the last.
void Tank_Ring(Enemy& e) {
    const int R = Rank();
    if (!Every(e.frame, 78 - R / 10)) return;
    FireRing(8, e.x + MUZZLE_X, e.y + MUZZLE_Y, RankSpeed(6, 30), 16, e.fwork[0]);
    SoundRequests[SE_RING] = 1;
    e.fwork[0] += Radians(5);
}

// The gun's aimed shot, on a counter of its own that no phase resets.
void Tank_Gun(Enemy& e) {
    const int R = Rank();
    e.anim_tick += 1;
    if (Every(e.anim_tick, 260 - R / 8)) FireAt(0, e.x + MUZZLE_X, e.y + MUZZLE_Y, RankSpeed(1.6f, 30));
}

}  // namespace

void Boss8Tank(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case DRIVE:
        if (Tank_Drive(e)) EnterState(e, BRAKE);
        Tank_CheckTread(e);
        break;
    case BRAKE:
        if (Tank_Brake(e)) EnterState(e, CROUCH);
        Tank_CheckTread(e);
        break;
    case CROUCH:
        if (e.frame > CROUCH_FRAMES) {
            e.dy -= 12;
            EnterState(e, JUMP);
        }
        Tank_CheckTread(e);
        break;
    case JUMP:
        // No tread test in the air: a loss is noticed after the landing.
        if (Tank_Jump(index)) {
            e.dy = 0;
            SoundRequests[SE_THUD] = 1;
            e.state = LANDED;  // `frame` runs on: a full jump already ends the wait
        }
        break;
    case LANDED:
        if (e.frame > LANDED_FRAMES) {
            Tank_AimMortar(e);
            EnterState(e, MORTAR);
        }
        Tank_CheckTread(e);
        break;
    case MORTAR:
        if (Tank_Mortar(e)) e.state = SETTLE;  // the ninth shell has just reset `frame`
        Tank_CheckTread(e);
        break;
    case SETTLE:
        if (e.frame > SETTLE_FRAMES) {
            Tank_ChooseTarget(e);
            EnterState(e, DRIVE);
        }
        Tank_CheckTread(e);
        break;
    case SINK:
        Tank_Sink(e);
        break;
    case SUNK:
        EndAfter(e, e.work[2], RINGS);
        break;
    case RINGS:
        Tank_Ring(e);
        break;
    }
    Tank_Gun(e);
}

// The tread rolls (two frames, 18 frames each) while its tank drives or
// brakes. A tread without a live tank of the running fight stays still.
void Boss8Tread(int index) {
    Enemy& e = Enemies[index];
    const int tank = PartBoss(index);
    if (tank < 0) return;
    const int state = Enemies[tank].state;
    if (state != DRIVE && state != BRAKE) return;
    if (e.frame >= 18) {
        e.frame = 0;
        e.anim = e.anim == 0 ? 1 : 0;
    }
}
