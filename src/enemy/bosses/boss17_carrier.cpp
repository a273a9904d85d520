// Boss 17, the charging carrier: rises from below with a large gun block and
// two armour pieces, patrols up and down sending drifters in from behind the
// player and firing fans, and now and then charges off the left edge spewing
// fighters behind it. Below 20000 hit points it turns armoured, withdraws to
// the left edge and releases its gun block, which flies to the right and
// fights on its own. Once the block is destroyed the carrier comes back,
// vulnerable, and hovers about the middle firing wide fans of back-turning
// shells. Also the gun block and the drifter (type 96).
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_CHARGE = 36;
constexpr int SE_BLOCK_RELEASED = 37;
constexpr int DRIFTER_TYPE = 96;
constexpr int FIGHTER_TYPE = 97;

// Part entries: the gun block and the two armour pieces.
constexpr int GUN_BLOCK = 0;
constexpr int UPPER_ARMOUR = 1;
constexpr int LOWER_ARMOUR = 2;

// work[0]: how far the fight has gone.
enum FightStage {
    WITH_BLOCK,   // vulnerable, the block pinned on
    BLOCK_OUT,    // armoured at the left edge while the block fights
    BLOCK_GONE,   // vulnerable again, hovering about the middle
};
constexpr int BLOCK_OUT_HP = 20000;

enum Carrier {
    RISE,
    SETTLE,
    PATROL,
    CHARGE,
    OFF_LEFT,
    TURN_ASIDE,
    RETURN,
    ARMOUR_UP,       // first state once below 20000 hit points
    TO_MIDDLE,
    HOLD_MIDDLE,
    RELEASE_BLOCK,
    WITHDRAW,
    GUARD_LEFT,
    COME_BACK,       // first state once the block is gone
    RETURNING,
    PICK_SPOT,
    HOVER,
};

constexpr int SETTLE_FRAMES = 41;
constexpr int PATROL_FRAMES = 540;
constexpr int OFF_LEFT_FRAMES = 46;
constexpr int TURN_ASIDE_FRAMES = 11;
constexpr int HOLD_MIDDLE_FRAMES = 30;
constexpr double CHARGE_END_X = -200;
constexpr double CHARGE_DX_MIN = -12;
constexpr double RETURN_X = 320;

// The bow gun and the hangar, from the top-left.
constexpr double BOW_X = 7, BOW_Y = 92;
constexpr double HANGAR_X = 150, HANGAR_Y = 80;

double FastSpeed() { return double{2.4f}; }
double SlowSpeed() { return double{0.8f}; }

// Up and down, turning at the top and bottom edges.
void Patrol(int index) {
    BounceVertical(index);
    MoveEnemy(index);
}

// A phase that turns at the ends of the patrol waits for the centre to be
// near the top or bottom edge.
bool NearTopOrBottom(const Enemy& e) { return e.cy < 100 || e.cy > 380; }

// Up while the upper edge is in the lower half of the screen, else down.
double Carrier_VerticalHeading(const Enemy& e) { return Radians(e.y > 240 ? 270 : 90); }

// The block is gone for good once it died, whatever later takes its slot:
// a stranger in a freed slot must not keep the carrier waiting. A carrier
// that is not the running boss has no block to wait for.
bool Carrier_BlockGone(int index) {
    return RunningBoss() != index || PartGone(GUN_BLOCK);
}

// Tested first every frame; `frame` runs on into the new state, whose first
// step starts the next one afresh.
void Carrier_CheckStage(int index) {
    Enemy& e = Enemies[index];
    if (e.work[0] == WITH_BLOCK && e.hp < BLOCK_OUT_HP) {
        e.work[0] = BLOCK_OUT;
        e.state = ARMOUR_UP;
    }
    if (e.work[0] == BLOCK_OUT && Carrier_BlockGone(index)) {
        e.work[0] = BLOCK_GONE;
        e.state = COME_BACK;
    }
}

// Up from below the screen until the centre is at mid height.
void Carrier_Rise(int index) {
    Enemy& e = Enemies[index];
    e.angle = Radians(270);
    e.speed = double{1.8f};
    MoveEnemy(index);
    if (e.cy <= 240) EnterState(e, SETTLE);
}

// After a pause the carrier and its armour pieces can be hit; the block
// stays armoured while it is pinned.
void Carrier_Settle(int index) {
    Enemy& e = Enemies[index];
    if (e.frame < SETTLE_FRAMES) return;
    e.angle = Radians(90);
    e.speed = 1;
    e.contact = CONTACT_NORMAL;
    // Only the running fight's parts are this carrier's.
    if (RunningBoss() == index) {
        for (int k : {UPPER_ARMOUR, LOWER_ARMOUR}) {
            const int slot = LivePart(k);
            if (slot >= 0) Enemies[slot].contact = CONTACT_NORMAL;
        }
    }
    EnterState(e, PATROL);
}

// Drifters in from the left edge, behind the player, and fans from the bow.
void Carrier_PatrolAttacks(const Enemy& e) {
    const int R = Rank();
    if (EveryAt(e.frame, 70, R / 50)) {
        const int y = GetRand(443);
        Release(DRIFTER_TYPE, -34, y, 0, -1);
    }
    if (EveryAt(e.frame, 180, R / 20))
        FireFan(1, e.x + BOW_X, e.y + BOW_Y, RankSpeed(1.6f, 100), {180, 220, 260, 140, 100});
}

void Carrier_Patrol(int index) {
    Enemy& e = Enemies[index];
    Patrol(index);
    Carrier_PatrolAttacks(e);
    if (e.frame >= PATROL_FRAMES && NearTopOrBottom(e)) {
        e.angle = Radians(180);
        SoundRequests[SE_CHARGE] = 1;
        EnterState(e, CHARGE);
    }
}

// Off the left edge, faster each frame, a fighter behind it every frame.
// `dx` starts from the patrol's last horizontal step, which is nil.
void Carrier_Charge(Enemy& e) {
    const int dy = GetRand(186);
    Release(FIGHTER_TYPE, e.x + 280, e.y + dy, 0, -1);
    e.dx -= double{0.1f};
    if (e.dx < CHARGE_DX_MIN) e.dx = CHARGE_DX_MIN;
    e.x += e.dx;
    if (e.x < CHARGE_END_X) {
        e.x = CHARGE_END_X;
        EnterState(e, OFF_LEFT);
    }
}

void Carrier_OffLeft(Enemy& e) {
    if (e.frame < OFF_LEFT_FRAMES) return;
    e.speed = FastSpeed();
    e.angle = Carrier_VerticalHeading(e);
    EnterState(e, TURN_ASIDE);
}

// Off screen, up or down to the top or bottom edge.
void Carrier_TurnAside(int index) {
    Enemy& e = Enemies[index];
    MoveEnemy(index);
    if (e.frame >= TURN_ASIDE_FRAMES && NearTopOrBottom(e)) {
        e.angle = 0;
        EnterState(e, RETURN);
    }
}

// Back in from the left with escort bursts, then the patrol again.
void Carrier_Return(int index) {
    Enemy& e = Enemies[index];
    MoveEnemy(index);
    if (Every(e.frame, 50 - Rank() / 20)) QuadBurst(e.x + HANGAR_X, e.y + HANGAR_Y);
    if (e.x > RETURN_X) {
        e.x = RETURN_X;
        e.angle = Carrier_VerticalHeading(e);
        e.speed = 1;
        EnterState(e, PATROL);
    }
}

void Carrier_ArmourUp(Enemy& e) {
    e.contact = CONTACT_ARMOURED;
    e.speed = SlowSpeed();
    e.tx = 320;
    e.ty = 240;
    EnterState(e, TO_MIDDLE);
}

// The carrier heads for the left edge and sets the block loose.
void Carrier_ReleaseBlock(int index) {
    Enemy& e = Enemies[index];
    e.tx = -50;
    e.ty = e.y;
    e.speed = FastSpeed();
    const int block = RunningBoss() == index ? LivePart(GUN_BLOCK) : -1;
    if (block >= 0) Enemies[block].state = 1;
    SoundRequests[SE_BLOCK_RELEASED] = 1;
    EnterState(e, WITHDRAW);
}

// `frame` runs on from the withdrawal into the guard.
void Carrier_Withdraw(int index) {
    Enemy& e = Enemies[index];
    if (!SteerToTarget(index, BY_CORNER)) return;
    e.speed = SlowSpeed();
    e.angle = Radians(270);
    e.state = GUARD_LEFT;
}

// Mostly off the left edge, a slow shot to the right now and then.
void Carrier_GuardLeft(int index) {
    Enemy& e = Enemies[index];
    Patrol(index);
    if (Every(e.frame, 130 - Rank() / 10)) FireShot(23, e.x + HANGAR_X, e.y + HANGAR_Y, double{3.9f}, 0);
}

void Carrier_ComeBack(Enemy& e) {
    e.tx = 416;
    e.ty = 229;
    e.speed = FastSpeed();
    EnterState(e, RETURNING);
}

void Carrier_Returning(int index) {
    Enemy& e = Enemies[index];
    if (!SteerToTarget(index, BY_CORNER)) return;
    e.contact = CONTACT_NORMAL;
    EnterState(e, PICK_SPOT);
}

// A new spot about the middle, x drawn first. `frame` runs on through the
// hover: the periods count across the spots.
void Carrier_PickSpot(Enemy& e) {
    const int x = GetRand(96);
    const int y = GetRand(298);
    e.tx = 224 + x;
    e.ty = y;
    e.speed = double{0.6f};
    e.state = HOVER;
}

// Wide fans of shells that start backward and turn, and aimed shots.
void Carrier_Hover(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    const bool arrived = SteerToTarget(index, BY_CORNER);
    if (Every(e.frame, 86 - R / 10))
        FireFan(24, e.x + HANGAR_X, e.y + HANGAR_Y, double{-5.6f},
                {190, 210, 230, 250, 270, 170, 150, 130, 110, 90});
    if (Every(e.frame, 50 - R / 10)) FireAt(0, e.x + BOW_X, e.y + BOW_Y, RankSpeed(2.9f, 90));
    if (arrived) e.state = PICK_SPOT;
}

}  // namespace

void Boss17Carrier(int index) {
    Enemy& e = Enemies[index];
    Carrier_CheckStage(index);
    switch (e.state) {
    case RISE:
        Carrier_Rise(index);
        break;
    case SETTLE:
        Carrier_Settle(index);
        break;
    case PATROL:
        Carrier_Patrol(index);
        break;
    case CHARGE:
        Carrier_Charge(e);
        break;
    case OFF_LEFT:
        Carrier_OffLeft(e);
        break;
    case TURN_ASIDE:
        Carrier_TurnAside(index);
        break;
    case RETURN:
        Carrier_Return(index);
        break;
    case ARMOUR_UP:
        Carrier_ArmourUp(e);
        break;
    case TO_MIDDLE:
        if (SteerToTarget(index, BY_CENTRE)) EnterState(e, HOLD_MIDDLE);
        break;
    case HOLD_MIDDLE:
        EndAfter(e, HOLD_MIDDLE_FRAMES, RELEASE_BLOCK);
        break;
    case RELEASE_BLOCK:
        Carrier_ReleaseBlock(index);
        break;
    case WITHDRAW:
        Carrier_Withdraw(index);
        break;
    case GUARD_LEFT:
        Carrier_GuardLeft(index);
        break;
    case COME_BACK:
        Carrier_ComeBack(e);
        break;
    case RETURNING:
        Carrier_Returning(index);
        break;
    case PICK_SPOT:
        Carrier_PickSpot(e);
        break;
    case HOVER:
        Carrier_Hover(index);
        break;
    }
}

namespace {

enum GunBlock {
    DOCKED,     // pinned and armoured until the carrier sets 1
    UNDOCK,
    FLY_OUT,
    FIGHTERS,
    PAUSE,
    BARRAGE,
    AIMED,
};

// work[0]: the attack after the pause, in turn.
enum BlockAttack { NEXT_FIGHTERS, NEXT_BARRAGE, NEXT_AIMED };

constexpr int ATTACK_FRAMES = 120;
constexpr double BLOCK_X = 440;

// The three muzzles down the block's left face, from the top-left.
constexpr double MUZZLE_X = 4;
constexpr double MUZZLE_Y[3] = {39, 90, 141};

// Off the carrier: it no longer follows the body. Only the running fight's
// block writes the fight's part list; one an events file spawned alone
// touches nothing but its own record.
void Block_Undock(int index) {
    Enemy& e = Enemies[index];
    if (PartBoss(index) >= 0 && PartSlot(GUN_BLOCK) == index) SetPartFree(GUN_BLOCK, 1);
    e.tx = BLOCK_X;
    e.ty = e.y;
    e.speed = FastSpeed();
    e.state = FLY_OUT;
}

void Block_FlyOut(int index) {
    Enemy& e = Enemies[index];
    if (!SteerToTarget(index, BY_CORNER)) return;
    e.speed = double{1.3f};
    e.contact = CONTACT_NORMAL;
    e.work[0] = NEXT_FIGHTERS;
    e.angle = Radians(90);
    EnterState(e, FIGHTERS);
}

// Every 5 frames a fighter from each muzzle into a cone toward the left.
void Block_Fighters(const Enemy& e) {
    if (!Every(e.frame, 5)) return;
    for (double my : MUZZLE_Y) {
        const int heading = 170 + GetRand(20);
        Release(FIGHTER_TYPE, e.x + MUZZLE_X, e.y + my, Radians(heading), -1);
    }
}

// A heavy shot straight left from the top, middle and bottom muzzle in turn.
void Block_Barrage(const Enemy& e) {
    const int step = e.frame % 24;
    for (int k = 0; k < 3; k++) {
        if (step == 6 * k) FireShot(3, e.x + MUZZLE_X, e.y + MUZZLE_Y[k], double{4.2f}, Radians(180));
    }
}

// Every 27 frames a shot at the player from each muzzle.
void Block_Aimed(const Enemy& e) {
    if (!Every(e.frame, 27)) return;
    const double speed = RankSpeed(2.6f, 90);
    for (double my : MUZZLE_Y) FireAt(0, e.x + MUZZLE_X, e.y + my, speed);
}

// Fighters, barrage, aimed shots, fighters, ...
void Block_NextAttack(Enemy& e) {
    e.work[0] = (e.work[0] % 3 + 1) % 3;
    switch (e.work[0]) {
    case NEXT_BARRAGE:
        EnterState(e, BARRAGE);
        break;
    case NEXT_AIMED:
        EnterState(e, AIMED);
        break;
    default:
        EnterState(e, FIGHTERS);
        break;
    }
}

}  // namespace

void Boss17GunBlock(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case DOCKED:
        break;
    case UNDOCK:
        Block_Undock(index);
        break;
    case FLY_OUT:
        Block_FlyOut(index);
        break;
    case FIGHTERS:
        Patrol(index);
        Block_Fighters(e);
        EndAfter(e, ATTACK_FRAMES, PAUSE);
        break;
    case PAUSE:
        Patrol(index);
        if (e.frame > ATTACK_FRAMES) Block_NextAttack(e);
        break;
    case BARRAGE:
        Patrol(index);
        Block_Barrage(e);
        EndAfter(e, ATTACK_FRAMES, PAUSE);
        break;
    case AIMED:
        Patrol(index);
        Block_Aimed(e);
        EndAfter(e, ATTACK_FRAMES, PAUSE);
        break;
    }
}

namespace {

enum Drifter { DRIFT_IN, TURN, DRIFT };

constexpr int DRIFT_IN_FRAMES = 60;

}  // namespace

// Type 96: drifts in from the left edge, then creeps right, turning every
// 120..300 frames; a slow shot to the right every 120 frames.
void Boss17Release(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case DRIFT_IN:
        e.speed = double{0.62f};
        e.angle = 0;
        MoveEnemy(index);
        EndAfter(e, DRIFT_IN_FRAMES, TURN);
        break;
    case TURN: {
        const int r = GetRand(180);
        e.work[0] = 120 + r;
        e.dx = double{0.18f};
        // Deliberately lopsided: below the player it climbs faster at every
        // turn, above it sinks at a steady 0.08.
        if (Player.cy < e.cy) e.dy -= double{0.08f};
        else e.dy = double{0.08f};
        e.state = DRIFT;
        break;
    }
    case DRIFT:
        e.work[0] -= 1;
        if (e.work[0] < 1) e.state = TURN;
        e.x += e.dx;
        e.y += e.dy;
        if (Every(e.frame, 120)) FireShot(0, e.cx, e.cy, double{1.3f}, 0);
        break;
    }
}
