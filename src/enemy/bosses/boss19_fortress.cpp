// Bosses 19, 20 and 21, the giant fortress: a huge two-frame body that comes
// in from the right and drifts left and right in the left half of the screen,
// lobbing fire bombs from its cannon once it has settled, while the gun pod
// on its upper right fires chain shots at the player. Once the pod is lost the
// body moves to x = 320, freezes and fires from five muzzles until it is
// destroyed: boss 19 slowing shells in random directions, boss 20 ballistic
// shells, boss 21 right-angle seekers and aimed shots.
#include "enemy/bosses/boss_framework.h"

namespace {

// The body's phases.
enum Fortress {
    DRIFT_IN,       // enters and drifts
    BOMBARD,        // drifts lobbing fire bombs while the pod lives
    MOVE_TO_STAND,  // to x = 320 on its own line
    STAND,          // frozen, the variant's last attack
};

// The pod's phases.
enum GunPod { POD_WAIT, POD_FIRE };

constexpr int POD = 0;  // the pod's part entry
constexpr int DRIFT_IN_FRAMES = 240;
constexpr int ANIM_TICKS = 18;  // the image changes every 19 frames
constexpr int W_ANIM = 0;       // work[] of the body: the animation tick
constexpr double STAND_X = 320;

// The columns the body's top-left drifts between.
constexpr int DRIFT_LEFT = 200;
constexpr int DRIFT_RANGE = 100;

constexpr int FIRE_BOMB = 31;        // falls, bursts into a column of flames
constexpr int SLOWING_SHELL = 33;    // slows down, waits, speeds up again
constexpr int BALLISTIC_SHELL = 34;  // falls under gravity
constexpr int SEEKER = 35;           // turns at right angles toward the player
constexpr int AIMED_SHOT = 0;

struct Muzzle {
    double x, y;
};
// The five muzzles of the last attack, in firing order, from the top-left.
constexpr Muzzle MUZZLES[] = {{180, 167}, {232, 162}, {244, 107}, {269, 97}, {305, 104}};
// The cannon that lobs the fire bombs is the second muzzle.
constexpr Muzzle CANNON = MUZZLES[1];

// The two-frame image flips every 19 frames.
void Fortress_Animate(Enemy& e) {
    e.work[W_ANIM] += 1;
    if (e.work[W_ANIM] > ANIM_TICKS) {
        e.work[W_ANIM] = 0;
        e.anim = e.anim == 0 ? 1 : 0;
    }
}

// Steers the top-left toward the target; on arrival the next target is a
// random column on the body's present line, so it drifts only horizontally.
void Fortress_Drift(int index) {
    if (!SteerToTarget(index, BY_CORNER)) return;
    Enemy& e = Enemies[index];
    e.tx = DRIFT_LEFT + GetRand(DRIFT_RANGE);
    e.ty = e.y;
}

// A fire bomb lobbed up and to the left from the cannon.
void Fortress_FireBomb(const Enemy& e) {
    if (!Every(e.frame, 36 - Rank() / 20)) return;
    const int rx = GetRand(600);
    const int ry = GetRand(200);
    FireLobbed(FIRE_BOMB, e.x + CANNON.x, e.y + CANNON.y, -(200 + rx) / 100.0, -(100 + ry) / 100.0);
}

// The pod is lost once its slot no longer holds it alive: a slot reused by
// another enemy counts as lost. A body an events file spawned alone, which
// is not the running fight's, has no pod to wait for.
bool Fortress_PodLost(int index) {
    return RunningBoss() != index || LivePart(POD) < 0;
}

// The last attack of a variant, from the body's top-left.
using LastAttack = void (*)(const Enemy&);

// Boss 19: from each muzzle a shell that slows down, at a random heading
// between 115° and 280°; the shot type sets its speed.
void Boss19_Scatter(const Enemy& e) {
    if (!Every(e.frame, 18 - Rank() / 60)) return;
    for (const Muzzle& m : MUZZLES) FireCone(SLOWING_SHELL, e.x + m.x, e.y + m.y, 0, 115, 165);
}

// Boss 20: from each muzzle a ballistic shell thrown up and to the left.
void Boss20_Shells(const Enemy& e) {
    if (!Every(e.frame, 25 - Rank() / 60)) return;
    for (const Muzzle& m : MUZZLES) {
        const int rx = GetRand(800);
        const int ry = GetRand(700);
        FireLobbed(BALLISTIC_SHELL, e.x + m.x, e.y + m.y, -(50 + rx) / 100.0, -(150 + ry) / 100.0);
    }
}

// Boss 21: seekers from each muzzle toward the left edge, and shots aimed
// from each muzzle, on periods of their own.
void Boss21_Seekers(const Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 150 - R / 20)) {
        const double speed = RankSpeedReal(3.8f, 80);
        for (const Muzzle& m : MUZZLES) FireShot(SEEKER, e.x + m.x, e.y + m.y, speed, Radians(180));
    }
    if (Every(e.frame, 120 - R / 40)) {
        const double speed = RankSpeedReal(3.8f, 40);
        for (const Muzzle& m : MUZZLES) FireAt(AIMED_SHOT, e.x + m.x, e.y + m.y, speed);
    }
}

void Fortress_Run(int index, LastAttack last_attack) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case DRIFT_IN:
        Fortress_Drift(index);
        Fortress_Animate(e);
        EndAfter(e, DRIFT_IN_FRAMES, BOMBARD);
        break;
    case BOMBARD:
        Fortress_Drift(index);
        Fortress_Animate(e);
        Fortress_FireBomb(e);
        if (Fortress_PodLost(index)) {
            e.tx = STAND_X;
            EnterState(e, MOVE_TO_STAND);
        }
        break;
    case MOVE_TO_STAND:
        Fortress_Animate(e);
        if (SteerToTarget(index, BY_CORNER)) EnterState(e, STAND);
        break;
    case STAND:
        last_attack(e);
        break;
    }
}

// The pod waits until its centre is on the screen, then fires a chain shot
// at the player from its centre every (100 − R div 10) frames.
void GunPod_Run(int index, int shot_type) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case POD_WAIT:
        if (e.cx < 640) EnterState(e, POD_FIRE);
        break;
    case POD_FIRE:
        if (Every(e.frame, 100 - Rank() / 10)) FireAt(shot_type, e.cx, e.cy, 6);
        break;
    }
}

}  // namespace

void Boss19Fortress(int index) { Fortress_Run(index, Boss19_Scatter); }
void Boss20Fortress(int index) { Fortress_Run(index, Boss20_Shells); }
void Boss21Fortress(int index) { Fortress_Run(index, Boss21_Seekers); }

void Boss19GunPod(int index) { GunPod_Run(index, 28); }
void Boss20GunPod(int index) { GunPod_Run(index, 29); }
void Boss21GunPod(int index) { GunPod_Run(index, 30); }
