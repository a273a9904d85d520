// Boss 9, the wandering gunship: wanders between random points of the right
// part of the screen sending escorts and aimed shots while its three guns
// fire. Once its lower gun is lost its core opens and it springs around a
// box at the right, alternating an aimed stream and sixteen-shot rings, while
// bomb-dropping enemies cross the screen. Also its guns and the bomb dropper
// (type 63), an ordinary released enemy.
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_BOMBER_STOPS = 34;
constexpr int BOMBER_TYPE = 63;

// The gunship's phases.
enum Gunship {
    WANDER,   // while the lower gun lives
    OPEN_UP,  // one frame: the core opens, the springing starts
    PAUSE,    // work[0] frames, then the attack work[1] names
    STREAM,
    RINGS,
};

// work[1]: the attack after the pause.
enum NextAttack { NEXT_STREAM, NEXT_RINGS };

constexpr int FIRST_PAUSE_FRAMES = 60;
constexpr int PAUSE_FRAMES = 120;
constexpr int ATTACK_FRAMES = 201;

// The right half of the screen the centre wanders in.
constexpr WanderBox WANDER_BOX = {{313, 319}, {0, 310}};
// The box the centre springs around: only the horizontal pull is limited.
constexpr SpringBox SPRING_BOX = {440, 520, 100, 380, double{0.15f}, double{0.16f}, 2.5, 0};

// The muzzle of every attack but the rings, from the top-left.
constexpr double MUZZLE_X = 50, MUZZLE_Y = 90;

// Steers its centre to a random point of the box, sending escort bursts and
// aimed shots.
void Gunship_Wander(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    WanderStep(index, WANDER_BOX);
    if (Every(e.frame, 200 - R / 20)) QuadBurst(e.x + MUZZLE_X, e.y + MUZZLE_Y);
    if (Every(e.frame, 150 - R / 20)) FireAt(0, e.x + MUZZLE_X, e.y + MUZZLE_Y, RankSpeed(2.7f, 80));
}

// The lower gun is lost once its slot no longer holds it alive. A gunship
// that is not the body of the running fight (one an events file spawned
// alone) has no lower gun to wait for.
bool Gunship_LowerGunLost(int index) {
    return RunningBoss() != index || LivePart(0) < 0;
}

// The first hit box opens, and a kick up and to the right starts the spring.
void Gunship_OpenUp(Enemy& e) {
    OpenCore(e);
    e.work[0] = FIRST_PAUSE_FRAMES;
    e.work[1] = NEXT_STREAM;
    e.dx += double{2.2f};
    e.dy -= 3;
}

// Every frame of the final phases: springs around its box and, every
// (160 − R div 20) frames of `timer`, sends a bomb dropper in from the right.
void Gunship_Spring(int index) {
    Enemy& e = Enemies[index];
    e.timer += 1;
    SpringWander(index, SPRING_BOX);
    if (Every(e.timer, 160 - Rank() / 20)) Release(BOMBER_TYPE, 640, 10, Radians(180), double{3.4f});
}

// Shots of type 11 start backward at the player and turn around.
void Gunship_Stream(const Enemy& e) {
    if (Every(e.frame, 20 - Rank() / 20)) FireAt(11, e.x + MUZZLE_X, e.y + MUZZLE_Y, double{-2.4f});
}

// The rings leave from a point of their own.
void Gunship_Rings(const Enemy& e) {
    if (Every(e.frame, 26 - Rank() / 20)) FireRing(10, e.x + 52, e.y + 75, RankSpeed(5.4f, 100), 16, 0);
}

// An attack ends in an escort burst and a pause before the other attack.
void Gunship_EndAttack(Enemy& e, NextAttack next) {
    QuadBurst(e.x + MUZZLE_X, e.y + MUZZLE_Y);
    e.work[1] = next;
    e.work[0] = PAUSE_FRAMES;
    EnterState(e, PAUSE);
}

}  // namespace

void Boss9Gunship(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case WANDER:
        Gunship_Wander(index);
        if (Gunship_LowerGunLost(index)) EnterState(e, OPEN_UP);
        break;
    case OPEN_UP:
        Gunship_OpenUp(e);
        EnterState(e, PAUSE);
        break;
    case PAUSE:
        Gunship_Spring(index);
        e.work[0] -= 1;
        if (e.work[0] < 1) EnterState(e, e.work[1] == NEXT_RINGS ? RINGS : STREAM);
        break;
    case STREAM:
        Gunship_Spring(index);
        Gunship_Stream(e);
        if (e.frame >= ATTACK_FRAMES) Gunship_EndAttack(e, NEXT_RINGS);
        break;
    case RINGS:
        Gunship_Spring(index);
        Gunship_Rings(e);
        if (e.frame >= ATTACK_FRAMES) Gunship_EndAttack(e, NEXT_STREAM);
        break;
    }
}

// PART1 and PART2: a five-shot fan from the muzzle in fwork[2..3], by their
// own `frame`, for as long as they live.
void Boss9FanGun(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (!Every(e.frame, 130 - R / 8)) return;
    FireFan(10, e.x + e.fwork[2], e.y + e.fwork[3], RankSpeed(3.8f, 70), {180, 200, 220, 160, 140});
}

// PART0: three parallel heavy shots straight at the left edge.
void Boss9HeavyGun(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (!Every(e.frame, 200 - R / 8)) return;
    const double speed = RankSpeed(3.6f, 40);
    const double left = Radians(180);
    FireShot(9, e.x + 20, e.y + 64, speed, left);
    FireShot(9, e.x + 69, e.y + 41, speed, left);
    FireShot(9, e.x + 42, e.y + 18, speed, left);
}

namespace {

enum Bomber { FLY_IN, HOVER, FLY_OUT };

constexpr int HOVER_FRAMES = 61;

}  // namespace

// Type 63: flies in along its heading until its centre is level with or
// past the player's, hovers there dropping a bomb every other frame, then
// flies back out to the right.
void BombDropper(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case FLY_IN:
        MoveEnemy(index);
        if (Player.cx >= e.cx) {
            e.anim = 1;
            SoundRequests[SE_BOMBER_STOPS] = 1;
            EnterState(e, HOVER);
        }
        break;
    case HOVER:
        if (Every(e.frame, 2)) FireShot(12, e.cx, e.y + 60, 0, 0);
        if (e.frame >= HOVER_FRAMES) {
            e.angle = 0;
            e.anim = 0;
            EnterState(e, FLY_OUT);
        }
        break;
    case FLY_OUT:
        MoveEnemy(index);
        break;
    }
}
