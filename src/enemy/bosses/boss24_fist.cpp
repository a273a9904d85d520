// Boss 24, escort waves and the rocket fist: waits intangible just beyond the
// right edge while four waves of escorts come in (an ever faster stream of
// small fighters, gunboats that brake and fire, bobbing mine layers from
// above, two wandering gunships). Once both gunships are gone it moves in,
// becomes vulnerable and patrols up and down through a fixed sequence of six
// attacks, one of which launches its arm as a spinning rocket fist at the
// player's position that returns to dock. Also the fist and the four escorts
// (types 132..135).
#include "enemy/bosses/boss_framework.h"

namespace {

// The body's phases.
enum EscortWaves {
    FIGHTER_WAVE,
    AFTER_FIGHTERS,
    GUNBOAT_WAVE,
    AFTER_GUNBOATS,
    MINE_LAYER_WAVE,
    AFTER_MINE_LAYERS,
    SEND_GUNSHIPS,
    WAIT_GUNSHIPS,
    BEFORE_ENTRY,
    ENTRY,            // the top-left steers to (tx, ty)
    SETTLE,
    PAUSE,            // patrol until the next attack
    FANS,             // alternating five- and four-shot fans
    HEAVY_SHOTS,
    LAUNCH_FIST,
    BEAM_FAN,
    AIMED_STREAM,
    TRIPLE_SHOTS,
};

// The fist's phases.
enum Fist { DOCKED, LAUNCH, FLY_OUT, TURN_BACK, FLY_BACK, DOCK };

constexpr int SE_BEAM_FAN = 22;
constexpr int SE_FIST_LAUNCH = 23;

constexpr int FIGHTER_TYPE = 132;
constexpr int GUNBOAT_TYPE = 133;
constexpr int MINE_LAYER_TYPE = 134;
constexpr int GUNSHIP_TYPE = 135;

// Part entry of the fist.
constexpr int FIST = 0;

// work[] of the body. The escort count runs through the waves and then
// indexes the attack sequence; the gunship slots become the pause length and
// the fan toggle once the gunships are gone.
constexpr int W_COUNT = 0;
constexpr int W_GUNSHIP1 = 1;
constexpr int W_GUNSHIP2 = 2;
constexpr int W_PAUSE = 1;
constexpr int W_FAN = 2;
constexpr int W_GUNSHIP1_SERIAL = 3;
constexpr int W_GUNSHIP2_SERIAL = 4;

constexpr int GUNBOATS = 40;
constexpr int MINE_LAYERS = 16;
constexpr int FIGHTERS_END = -9;  // the wave ends once the count is below this

constexpr float PATROL_SPEED = 0.82f;

// The attack after each pause, by the step of the thirteen-step sequence.
constexpr EscortWaves ATTACK_SEQUENCE[13] = {
    FANS, HEAVY_SHOTS, FANS, LAUNCH_FIST, BEAM_FAN, AIMED_STREAM, TRIPLE_SHOTS,
    LAUNCH_FIST, FANS, BEAM_FAN, BEAM_FAN, HEAVY_SHOTS, AIMED_STREAM,
};

// Up and down at 0.82, turning at the top and bottom edges.
void Patrol(int index) {
    BounceVertical(index);
    MoveEnemy(index);
}

// A fighter at a random height of the right edge, heading left into a 20°
// cone. The interval, count div 2 frames, shrinks by one frame per fighter
// down to 15 and then by one every two fighters.
void EscortWaves_Fighters(Enemy& e) {
    if (e.frame < e.work[W_COUNT] / 2) return;
    const int y = GetRand(416);
    const int heading = 170 + GetRand(20);
    Release(FIGHTER_TYPE, 640, 32 + y, Radians(heading), 0);
    e.work[W_COUNT] -= 1;
    if (e.work[W_COUNT] > 30) e.work[W_COUNT] -= 1;
    e.frame = 0;
}

void EscortWaves_Gunboats(Enemy& e) {
    if (!Every(e.frame, 50 - Rank() / 20)) return;
    const int y = GetRand(416);
    Release(GUNBOAT_TYPE, 640, 32 + y, Radians(180), 0);
    e.work[W_COUNT] -= 1;
}

// Mine layers drop in from above the upper right.
void EscortWaves_MineLayers(Enemy& e) {
    if (!Every(e.frame, 120 - Rank() / 8)) return;
    const int x = GetRand(60);
    const int y = GetRand(60);
    Release(MINE_LAYER_TYPE, 520 - x, -66 - y, Radians(90), 0);
    e.work[W_COUNT] -= 1;
}

// One gunship, recorded by slot and spawn serial; a failed spawn leaves −1
// and no parent is written.
void EscortWaves_SendGunship(int index, double y, int slot_field, int serial_field) {
    Enemy& e = Enemies[index];
    const int g = Release(GUNSHIP_TYPE, 640, y, Radians(180), 0);
    if (g >= 0) Enemies[g].parent = index;
    e.work[slot_field] = g;
    e.work[serial_field] = static_cast<int32_t>(EnemySerial(g));
}

// A gunship is gone once it died, whatever later takes its slot: the serial
// tells it from a newcomer, so neither a stranger keeps the boss waiting nor
// does a failed spawn (−1).
bool EscortWaves_GunshipGone(const Enemy& e, int slot_field, int serial_field) {
    const int slot = e.work[slot_field];
    const uint32_t serial = static_cast<uint32_t>(e.work[serial_field]);
    return !(IsEnemyActive(slot) && IsSameEnemy(slot, serial));
}

// In place: the body and its fist can be hit from now on. Only the running
// fight's fist is this boss's.
void EscortWaves_Entry(int index) {
    Enemy& e = Enemies[index];
    if (!SteerToTarget(index, BY_CORNER)) return;
    e.contact = CONTACT_NORMAL;
    const int fist = RunningBoss() == index ? LivePart(FIST) : -1;
    if (fist >= 0) Enemies[fist].contact = CONTACT_NORMAL;
    EnterState(e, SETTLE);
}

void EscortWaves_Settle(Enemy& e) {
    if (e.frame < 31) return;
    e.angle = Radians(270);
    e.speed = double{PATROL_SPEED};
    e.work[W_COUNT] = 0;
    e.work[W_PAUSE] = 120 - Rank() / 10;
    EnterState(e, PAUSE);
}

// The next attack of the sequence once the pause is over.
void EscortWaves_NextAttack(Enemy& e) {
    if (e.frame <= e.work[W_PAUSE]) return;
    const int d = ((e.work[W_COUNT] % 13) + 13) % 13;
    e.work[W_COUNT] = (d + 1) % 13;
    EnterState(e, ATTACK_SEQUENCE[d]);
}

// Every 20 frames a fan of five or of four shots, in turn. The first fan
// follows the value the second gunship's slot left behind.
void EscortWaves_Fans(Enemy& e) {
    if (!Every(e.frame, 20)) return;
    e.work[W_FAN] = (e.work[W_FAN] + 1) % 2;
    const double speed = RankSpeedReal(6.5f, 44);
    if (e.work[W_FAN] == 0) FireFan(0, e.x + 26, e.y + 36, speed, {180, 210, 240, 150, 120});
    else FireFan(0, e.x + 26, e.y + 36, speed, {195, 225, 165, 135});
}

void EscortWaves_HeavyShots(const Enemy& e) {
    if (Every(e.frame, 60 - Rank() / 8)) FireShot(17, e.x + 81, e.y + 110, 1, Radians(180));
}

// The fist is sent off only while it is still attached to this boss.
void EscortWaves_LaunchFist(int index) {
    const Enemy& e = Enemies[index];
    if (e.frame != 30) return;
    const int fist = RunningBoss() == index ? LivePart(FIST) : -1;
    if (fist >= 0) Enemies[fist].state = LAUNCH;
}

// Eight beams fanning out above and below, leaving a gap of 40° around the
// player's side, on every frame from 31 to 119.
void EscortWaves_BeamFan(const Enemy& e) {
    if (e.frame == 30) SoundRequests[SE_BEAM_FAN] = 1;
    if (e.frame < 31 || e.frame > 119) return;
    FireFan(38, e.x + 140, e.y + 29, 16, {200, 217, 234, 251, 160, 143, 126, 109});
}

void EscortWaves_AimedStream(const Enemy& e) {
    if (Every(e.frame, 2)) FireAt(0, e.x + 28, e.y + 17, RankSpeedReal(4.9f, 50));
}

void EscortWaves_TripleShots(const Enemy& e) {
    if (e.frame == 10 || e.frame == 20 || e.frame == 30)
        FireShot(35, e.x + 119, e.y + 67, RankSpeedReal(3.8f, 80), Radians(180));
}

}  // namespace

void Boss24Body(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case FIGHTER_WAVE:
        EscortWaves_Fighters(e);
        if (e.work[W_COUNT] < FIGHTERS_END) EnterState(e, AFTER_FIGHTERS);
        break;
    case AFTER_FIGHTERS:
        if (e.frame < 241) break;
        e.work[W_COUNT] = GUNBOATS;
        EnterState(e, GUNBOAT_WAVE);
        break;
    case GUNBOAT_WAVE:
        EscortWaves_Gunboats(e);
        if (e.work[W_COUNT] < 1) EnterState(e, AFTER_GUNBOATS);
        break;
    case AFTER_GUNBOATS:
        if (e.frame < 241) break;
        e.work[W_COUNT] = MINE_LAYERS;
        EnterState(e, MINE_LAYER_WAVE);
        break;
    case MINE_LAYER_WAVE:
        EscortWaves_MineLayers(e);
        if (e.work[W_COUNT] < 1) EnterState(e, AFTER_MINE_LAYERS);
        break;
    case AFTER_MINE_LAYERS:
        EndAfter(e, 420, SEND_GUNSHIPS);
        break;
    case SEND_GUNSHIPS:
        EscortWaves_SendGunship(index, 100, W_GUNSHIP1, W_GUNSHIP1_SERIAL);
        EscortWaves_SendGunship(index, 280, W_GUNSHIP2, W_GUNSHIP2_SERIAL);
        EnterState(e, WAIT_GUNSHIPS);
        break;
    case WAIT_GUNSHIPS:
        if (EscortWaves_GunshipGone(e, W_GUNSHIP1, W_GUNSHIP1_SERIAL) &&
            EscortWaves_GunshipGone(e, W_GUNSHIP2, W_GUNSHIP2_SERIAL))
            EnterState(e, BEFORE_ENTRY);
        break;
    case BEFORE_ENTRY:
        EndAfter(e, 20, ENTRY);
        break;
    case ENTRY:
        EscortWaves_Entry(index);
        break;
    case SETTLE:
        EscortWaves_Settle(e);
        break;
    case PAUSE:
        Patrol(index);
        EscortWaves_NextAttack(e);
        break;
    case FANS:
        Patrol(index);
        EscortWaves_Fans(e);
        EndAfter(e, 180, PAUSE);
        break;
    case HEAVY_SHOTS:
        Patrol(index);
        EscortWaves_HeavyShots(e);
        EndAfter(e, 230, PAUSE);
        break;
    case LAUNCH_FIST:
        EscortWaves_LaunchFist(index);
        EndAfter(e, 200, PAUSE);
        break;
    case BEAM_FAN:
        EscortWaves_BeamFan(e);
        EndAfter(e, 220, PAUSE);
        break;
    case AIMED_STREAM:
        Patrol(index);
        EscortWaves_AimedStream(e);
        EndAfter(e, 160, PAUSE);
        break;
    case TRIPLE_SHOTS:
        Patrol(index);
        EscortWaves_TripleShots(e);
        EndAfter(e, 180, PAUSE);
        break;
    }
}

namespace {

constexpr int FLIGHT_FRAMES = 70;
constexpr float FIST_SPIN = 0.0448571f;  // a little over one turn in 141 frames

// Off the arm or back on it. Only the running fight's fist writes the fight's
// part list; one an events file spawned alone touches nothing but itself.
void Fist_SetFree(int index, int free) {
    if (PartBoss(index) >= 0 && PartSlot(FIST) == index) SetPartFree(FIST, free);
}

// Aims at where the player's centre is now; it does not follow the player.
void Fist_Launch(int index) {
    Enemy& e = Enemies[index];
    BeginEaseCentre(index, Player.cx, Player.cy);
    Fist_SetFree(index, 1);
    SoundRequests[SE_FIST_LAUNCH] = 1;
    EnterState(e, FLY_OUT);
}

// Decelerates into the target, arriving at frame 70; then heads for the
// docking point on the boss as it stands now.
void Fist_FlyOut(int index) {
    Enemy& e = Enemies[index];
    EaseCentreStep(index, FLIGHT_FRAMES, 10, HALF_REAL);
    e.rotation -= double{FIST_SPIN};
    if (e.frame <= FLIGHT_FRAMES - 1) return;
    e.tx = BossX + e.fwork[0];
    e.ty = BossY + e.fwork[1];
    EnterState(e, TURN_BACK);
}

// Each frame the fraction (t/70)^2.9 of the remaining way home, from where
// it is: ever faster, home at frame 70.
void Fist_FlyBack(Enemy& e) {
    e.x = Ease(FLIGHT_FRAMES, e.frame, e.x, e.tx, -10);
    e.y = Ease(FLIGHT_FRAMES, e.frame, e.y, e.ty, -10);
    e.rotation -= double{FIST_SPIN};
    EndAfter(e, FLIGHT_FRAMES - 1, DOCK);
}

void Fist_Dock(int index) {
    Enemy& e = Enemies[index];
    Fist_SetFree(index, 0);
    e.rotation = 0;
    e.state = DOCKED;
}

}  // namespace

void Boss24Fist(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case DOCKED:
        break;
    case LAUNCH:
        Fist_Launch(index);
        break;
    case FLY_OUT:
        Fist_FlyOut(index);
        break;
    case TURN_BACK:
        e.rotation -= double{FIST_SPIN};
        EnterState(e, FLY_BACK);
        break;
    case FLY_BACK:
        Fist_FlyBack(e);
        break;
    case DOCK:
        Fist_Dock(index);
        break;
    }
}

// Type 132: straight on, a heavy shot to the left now and then.
void Boss24Escort1(int index) {
    const Enemy& e = Enemies[index];
    if (Every(e.frame, 40 - Rank() / 17)) FireShot(3, e.x + 3, e.y + 7, double{5.6f}, Radians(180));
    MoveEnemy(index);
}

namespace {

enum Gunboat { BRAKE, FIRE, LEAVE };

constexpr float GUNBOAT_STEP = 0.08f;
constexpr double GUNBOAT_TOP_SPEED = 8;

// Three shots to the left, straight and 25° up and down.
void Gunboat_Fire(Enemy& e) {
    if (Every(e.frame, 20 - Rank() / 30))
        FireFan(0, e.x + 6, e.y + 14, RankSpeedReal(5.2f, 80), {180, 205, 155});
    if (e.frame == 61) EnterState(e, LEAVE);
}

}  // namespace

// Type 133: brakes to a stop, fires trios for a second, then speeds off.
void Boss24Escort2(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case BRAKE:
        e.speed -= double{GUNBOAT_STEP};
        if (e.speed <= double{0.1f}) {
            e.speed = 0;
            EnterState(e, FIRE);
        }
        break;
    case FIRE:
        Gunboat_Fire(e);
        break;
    case LEAVE:
        e.speed += double{GUNBOAT_STEP};
        if (e.speed > GUNBOAT_TOP_SPEED) e.speed = GUNBOAT_TOP_SPEED;
        break;
    }
    MoveEnemy(index);
}

// Type 134: bobs between the heights 86 and 328 laying mines to the left; it
// never moves sideways.
void Boss24Escort3(int index) {
    Enemy& e = Enemies[index];
    if (e.y <= 86) e.dy += double{0.08f};
    if (e.y >= 328) e.dy -= double{0.08f};
    // Spawn speed 0: the mine's type gives it its own.
    if (Every(e.frame, 50 - Rank() / 10)) FireShot(33, e.x + 12, e.y + 28, 0, Radians(180));
    e.y += e.dy;
}

namespace {

enum Gunship { CRUISE, STREAM, HOLD, HEAVY_SHOT };

// Its top-left wanders between random points of the right part.
constexpr WanderBox GUNSHIP_BOX = {{360, 80}, {0, 372}};

}  // namespace

// Type 135: wanders on the right, alternating an aimed stream with a slow
// heavy shot after pauses that shorten with the rank.
void Boss24Escort4(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    WanderStep(index, GUNSHIP_BOX, BY_CORNER);
    switch (e.state) {
    case CRUISE:
        if (e.frame > 140 - R / 10) EnterState(e, STREAM);
        break;
    case STREAM:
        if (Every(e.frame, 3)) FireAt(0, e.x + 26, e.y + 45, RankSpeedReal(4.2f, 50));
        if (e.frame == 91) EnterState(e, HOLD);
        break;
    case HOLD:
        if (e.frame > 60 - R / 10) EnterState(e, HEAVY_SHOT);
        break;
    case HEAVY_SHOT:
        FireShot(17, e.x + 61, e.y + 93, 1, Radians(180));
        EnterState(e, CRUISE);
        break;
    }
}
