// Boss 2, the sweeping carrier: swoops in from the right edge, patrols a
// vertical line launching swarms of fighters, dashes off the right edge
// spraying fighters behind it, comes back to fire a curtain of shots, and
// leaves at the lower right to swoop in again from its spawn point. Its three
// hull pieces are pinned to it and change nothing in its fight.
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_ENTRY = 14;
constexpr int FIGHTER_TYPE = 9;
constexpr int CURTAIN_SHOT = 0;

// The phases, in the order of the cycle.
enum Carrier {
    SWOOP,
    TO_PATROL,
    LAUNCH,
    TO_DASH,
    DASH,
    BACK_TO_PATROL,
    CURTAIN,
    LEAVE,
};

// The swoop eases the top-left from the spawn point (x0, y0) to (240, 80).
constexpr int SWOOP_FRAMES = 60;
constexpr double SWOOP_EASE = 25;
constexpr double SWOOP_X = 240, SWOOP_Y = 80;
// The patrol line's centre, the dash's start, and the corner it leaves by.
constexpr double PATROL_X = 640, PATROL_Y = 240;
constexpr double DASH_X = 340, DASH_Y = 240;
constexpr double EXIT_X = 660, EXIT_Y = 380;
// The patrol turns back once the centre is outside 150..330.
constexpr double PATROL_TOP = 150, PATROL_BOTTOM = 330;
constexpr int LAUNCH_FRAMES = 440;
constexpr int CURTAIN_FRAMES = 400;
// The dash ends once the carrier is past the right edge.
constexpr double DASH_END_X = 700;

double CruiseSpeed() { return double{1.2f}; }

// Four escorts from the centre at frames 10 and 60 of the moves between
// positions; a move that arrives earlier skips the later burst.
void Carrier_EscortBurst(const Enemy& e) {
    if (e.frame == 10 || e.frame == 60) QuadBurst(e.cx, e.cy);
}

// Up and down the line, turning back outside 150..330.
void Carrier_Patrol(int index) {
    Enemy& e = Enemies[index];
    if (e.cy < PATROL_TOP || e.cy > PATROL_BOTTOM) e.angle = PI2 - e.angle;
    MoveEnemy(index);
}

void Carrier_Head(Enemy& e, double tx, double ty, double speed) {
    e.tx = tx;
    e.ty = ty;
    e.speed = speed;
}

// The top-left eased from the spawn point; once in place the carrier and its
// hull pieces can be hit.
void Carrier_Swoop(int index) {
    Enemy& e = Enemies[index];
    if (e.frame == 1) SoundRequests[SE_ENTRY] = 1;
    e.x = Ease(SWOOP_FRAMES, e.frame, e.x0, SWOOP_X, SWOOP_EASE);
    e.y = Ease(SWOOP_FRAMES, e.frame, e.y0, SWOOP_Y, SWOOP_EASE);
    if (e.frame < SWOOP_FRAMES) return;
    Carrier_Head(e, PATROL_X, PATROL_Y, CruiseSpeed());
    e.contact = CONTACT_NORMAL;
    // Only the running fight's parts are this carrier's: one an events file
    // spawned alone must not open the hull of another boss.
    if (RunningBoss() == index) SetPartsContact(CONTACT_NORMAL);
    EnterState(e, TO_PATROL);
}

// A fighter every 4 frames from the hangar, into a cone toward the left.
void Carrier_Launch(const Enemy& e) {
    if (!Every(e.frame, 4)) return;
    const int height = GetRand(140);
    const int heading = 165 + GetRand(30);
    Release(FIGHTER_TYPE, e.x + 130, e.y + 27 + height, Radians(heading), -1);
}

// Accelerating to the right, a fighter every 2 frames from the stern, flying
// straight at the left edge.
void Carrier_Dash(int index) {
    Enemy& e = Enemies[index];
    if (Every(e.frame, 2)) {
        const int height = GetRand(78);
        Release(FIGHTER_TYPE, e.x + 33, e.y + 88 + height, Radians(180), -1);
    }
    e.speed += double{0.04f};
    MoveEnemy(index);
}

// A shot every 6 frames from the hangar at a random height, into a cone
// toward the left.
void Carrier_Curtain(const Enemy& e) {
    if (!Every(e.frame, 6)) return;
    const int height = GetRand(140);
    FireCone(CURTAIN_SHOT, e.x + 130, e.y + 27 + height, RankSpeed(1.9f, 256), 160, 40);
}

}  // namespace

void Boss2Carrier(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case SWOOP:
        Carrier_Swoop(index);
        break;
    case TO_PATROL:
        Carrier_EscortBurst(e);
        if (!SteerToTarget(index, BY_CENTRE)) break;
        e.angle = Radians(90);
        EnterState(e, LAUNCH);
        break;
    case LAUNCH:
        Carrier_Launch(e);
        Carrier_Patrol(index);
        if (e.frame < LAUNCH_FRAMES) break;
        Carrier_Head(e, DASH_X, DASH_Y, CruiseSpeed());
        EnterState(e, TO_DASH);
        break;
    case TO_DASH:
        Carrier_EscortBurst(e);
        if (!SteerToTarget(index, BY_CENTRE)) break;
        e.speed = 0;
        e.angle = 0;
        EnterState(e, DASH);
        break;
    case DASH:
        Carrier_Dash(index);
        if (e.x <= DASH_END_X) break;
        Carrier_Head(e, PATROL_X, PATROL_Y, CruiseSpeed());
        EnterState(e, BACK_TO_PATROL);
        break;
    case BACK_TO_PATROL:
        if (!SteerToTarget(index, BY_CENTRE)) break;
        e.angle = Radians(90);
        EnterState(e, CURTAIN);
        break;
    case CURTAIN:
        Carrier_Curtain(e);
        Carrier_Patrol(index);
        if (e.frame < CURTAIN_FRAMES) break;
        Carrier_Head(e, EXIT_X, EXIT_Y, double{2.2f});
        EnterState(e, LEAVE);
        break;
    case LEAVE:
        Carrier_EscortBurst(e);
        if (SteerToTarget(index, BY_CORNER)) EnterState(e, SWOOP);
        break;
    }
}
