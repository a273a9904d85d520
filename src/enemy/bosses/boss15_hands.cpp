// Bosses 15 and 16, the chained hands: a heavy body drops onto the bottom of
// the screen and sends out four hands, each tied to an anchor on the body by
// a chain of sixteen links. The hands roam toward the player and shoot while
// the armoured body drifts with escorts; once all four hands are gone the
// body opens, stands still and releases homing enemies (type 91) with
// escorts (boss 15) or slow heavy shots (boss 16).
#include <cmath>

#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_SEND_HANDS = 14;
constexpr int SE_LAND = 17;
constexpr int SE_HOMERS = 29;
constexpr int HOMER_TYPE = 91;
constexpr int HANDS = 4;
constexpr int CHAIN_LINKS = 16;

// The anchor of every hand on the body, from the body's top-left.
constexpr double ANCHOR_X = 81, ANCHOR_Y = 88;
// Escorts and the heavy shot leave from here.
constexpr double MUZZLE_X = 98, MUZZLE_Y = 56;

// The body's phases.
enum HandsBody {
    FALL,
    SETTLE,      // 31 frames on the ground, then the hands fly out
    SEND_HANDS,  // 80 frames while they reach their first points
    DRIFT,       // left and right with escorts while the hands roam
    OPENING,     // 3 frames after the last hand is gone
    LAST_STAND,  // open to shots, no movement
};

// The hand's phases; the body writes FLY_OUT and AIM.
enum Hand {
    PARKED,   // on the anchor until the body sends it out
    FLY_OUT,
    WAIT,     // until the body lets the hands roam
    AIM,      // one frame: picks the next point
    ROAM,
};

// The two variants differ in the hands' attack and in the body's second
// attack of its last phase.
enum Variant { BOSS_15, BOSS_16 };
constexpr int BOSS15_LINK_TYPE = 87;
constexpr int BOSS16_LINK_TYPE = 90;

// Link and hand fields the boss entry fills: the hand holds the slots of L15
// (work[0]) and L0 (work[1]) and the spawn serial of L0 (work[2]); each link
// holds the slot of the next element toward the hand (work[0]) and its
// spawn serial (work[1]).
constexpr int NEXT = 0;
constexpr int NEXT_SERIAL = 1;
constexpr int FIRST_LINK = 1;
constexpr int FIRST_LINK_SERIAL = 2;

// ---- Body -------------------------------------------------------------------

// Drops at speed 10 until its bottom edge reaches the bottom of the screen.
void Body_Fall(int index) {
    Enemy& e = Enemies[index];
    e.angle = Radians(90);
    e.speed = 10;
    MoveEnemy(index);
    if (Land(index, 480)) {
        SoundRequests[SE_LAND] = 1;
        EnterState(e, SETTLE);
    }
}

// The body drives its hands only as the body of the running fight: one an
// events file spawned alone has no hands. The hand in entry k, or −1.
int Body_Hand(int index, int k) { return RunningBoss() == index ? LivePart(k) : -1; }

// Each hand a point on the player's side of its anchor, 100..200 pixels out;
// the angle, then the radius. Both are drawn for every hand, so a hand shot
// down early changes nothing in the draws of the others.
void Body_SendHands(int index) {
    Enemy& e = Enemies[index];
    for (int k = 0; k < HANDS; k++) {
        const int a = 180 + GetRand(70);
        const int r = GetRand(100) + 100;
        const int hand = Body_Hand(index, k);
        if (hand < 0) continue;
        Enemy& h = Enemies[hand];
        h.tx = e.x + ANCHOR_X + r * std::cos(Radians(a));
        h.ty = e.y + ANCHOR_Y + r * std::sin(Radians(a));
        h.state = FLY_OUT;
    }
    SoundRequests[SE_SEND_HANDS] = 1;
    EnterState(e, SEND_HANDS);
}

void Body_LetHandsRoam(int index) {
    Enemy& e = Enemies[index];
    e.angle = Radians(180);
    e.speed = double{0.78f};
    for (int k = 0; k < HANDS; k++) {
        const int hand = Body_Hand(index, k);
        if (hand >= 0) Enemies[hand].state = AIM;
    }
    EnterState(e, DRIFT);
}

// A hand counts as gone once the enemy spawned for it is dead, whatever has
// taken its slot since (an escort released in the frame of its death would
// otherwise stand in for it for good).
bool Body_HandsGone(int index) {
    if (RunningBoss() != index) return true;
    for (int k = 0; k < HANDS; k++)
        if (!PartGone(k)) return false;
    return true;
}

void Body_Drift(int index) {
    Enemy& e = Enemies[index];
    BounceHorizontal(index, 360, 640, STRICT);
    MoveEnemy(index);
    if (Every(e.frame, 240 - Rank() / 5)) QuadBurst(e.x + MUZZLE_X, e.y + MUZZLE_Y);
    if (Body_HandsGone(index)) {
        e.contact = CONTACT_NORMAL;
        EnterState(e, OPENING);
    }
}

// Four homing enemies fanned from straight left to straight up, then the
// variant's own attack.
void Body_LastStand(Enemy& e, Variant v) {
    const int R = Rank();
    if (Every(e.frame, 140 - R / 10)) {
        for (double heading : {180, 210, 240, 270}) Release(HOMER_TYPE, e.x + 130, e.y + 40, Radians(heading), double{1.4f});
        SoundRequests[SE_HOMERS] = 1;
    }
    if (v == BOSS_15) {
        if (Every(e.frame, 200 - R / 5)) QuadBurst(e.x + MUZZLE_X, e.y + MUZZLE_Y);
    } else if (Every(e.frame, 240 - R / 5)) {
        const double aim = std::atan2(Player.cy - e.cy, Player.cx - e.cx);
        FireShot(17, e.x + MUZZLE_X, e.y + MUZZLE_Y, 1, aim);
    }
}

void HandsBody(int index, Variant v) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case FALL:
        Body_Fall(index);
        break;
    case SETTLE:
        if (e.frame >= 31) Body_SendHands(index);
        break;
    case SEND_HANDS:
        if (e.frame >= 80) Body_LetHandsRoam(index);
        break;
    case DRIFT:
        Body_Drift(index);
        break;
    case OPENING:
        EndAfter(e, 2, LAST_STAND);
        break;
    case LAST_STAND:
        Body_LastStand(e, v);
        break;
    }
}

// ---- Hands ------------------------------------------------------------------

// The anchor follows the body of the running fight; a hand that belongs to
// none (spawned alone by an events file) keeps the anchor it has.
void Hand_Anchor(int index) {
    Enemy& e = Enemies[index];
    const int body = PartBoss(index);
    if (body < 0) return;
    e.fwork[2] = Enemies[body].x + e.fwork[0];
    e.fwork[3] = Enemies[body].y + e.fwork[1];
}

// The next roam point, within ±0.6 radians of the way from the anchor to the
// player and 100..200 pixels out: speed, angle and radius drawn in this order.
void Hand_Aim(Enemy& e) {
    const double ax = e.fwork[2], ay = e.fwork[3];
    const int s = GetRand(100);
    e.speed = s / 50 + double{1.6f};
    const int spread = GetRand(120);
    const double a = AngleToPlayer(ax, ay) + (spread - 60) / 100.0;
    const int r = GetRand(100) + 100;
    e.tx = ax + r * std::cos(a);
    e.ty = ay + r * std::sin(a);
    e.state = ROAM;  // the frame count runs on
}

// Boss 15's hand: an aimed shot from its centre.
void Hand_AimedShot(const Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 53 - R / 30)) FireAt(14, e.cx, e.cy, RankSpeed(3.9f, 60));
}

// Boss 16's hand: three shots spread toward the left.
void Hand_Spread(const Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 80 - R / 20)) FireFan(0, e.cx, e.cy, RankSpeed(1.9f, 60), {180, 130, 220});
}

// The links lie evenly spaced on the line from the anchor A to the hand's
// centre H: link k at A + (k/16)(H − A). The walk starts at L0 and follows
// each link's work[0]; it stops at the first link that is gone (the slot
// freed, or taken by another enemy, or not a link of this hand's kind) so
// that it never moves an unrelated enemy, and takes at most sixteen steps.
void Hand_PlaceChain(const Enemy& hand, int link_type, double hx, double hy) {
    const double ax = hand.fwork[2], ay = hand.fwork[3];
    int slot = hand.work[FIRST_LINK];
    uint32_t serial = static_cast<uint32_t>(hand.work[FIRST_LINK_SERIAL]);
    for (int k = 0; k < CHAIN_LINKS; k++) {
        if (!IsEnemyActive(slot) || !IsSameEnemy(slot, serial)) return;
        Enemy& link = Enemies[slot];
        if (link.type != link_type) return;
        link.cx = ax + k / 16.0 * (hx - ax);
        link.cy = ay + k / 16.0 * (hy - ay);
        PlaceByCentre(link, HALF_WHOLE);
        slot = link.work[NEXT];
        serial = static_cast<uint32_t>(link.work[NEXT_SERIAL]);
    }
}

void HandStep(int index, Variant v, int link_type) {
    Enemy& e = Enemies[index];
    Hand_Anchor(index);
    switch (e.state) {
    case PARKED:
        e.cx = e.fwork[2];
        e.cy = e.fwork[3];
        PlaceByCentre(e, HALF_WHOLE);
        break;
    case FLY_OUT:
        e.speed = 8;
        if (SteerToTarget(index)) EnterState(e, WAIT);
        break;
    case WAIT:
        e.frame = GetRand(20);  // the hands leave this phase with unequal counts
        break;
    case AIM:
        Hand_Aim(e);
        break;
    case ROAM:
        if (SteerToTarget(index)) e.state = AIM;  // the frame count runs on
        if (v == BOSS_15) Hand_AimedShot(e);
        else Hand_Spread(e);
        break;
    }
    // Parked, the hand's centre is the anchor itself; otherwise the centre
    // after this frame's move.
    const bool parked = e.state == PARKED;
    const double hx = parked ? e.cx : e.x + e.width * 0.5;
    const double hy = parked ? e.cy : e.y + e.height * 0.5;
    Hand_PlaceChain(e, link_type, hx, hy);
}

}  // namespace

void Boss15Body(int index) { HandsBody(index, BOSS_15); }

void Boss16Body(int index) { HandsBody(index, BOSS_16); }

void Boss15Hand(int index) { HandStep(index, BOSS_15, BOSS15_LINK_TYPE); }

void Boss16Hand(int index) { HandStep(index, BOSS_16, BOSS16_LINK_TYPE); }

// A link breaks off when the element it holds toward the hand is gone: its
// slot inactive, or taken by another enemy since (the serial differs). A
// destroyed hand's chain thus falls apart one link per frame, from the hand
// back to the anchor.
void HandLink(int index) {
    Enemy& e = Enemies[index];
    const int next = e.work[NEXT];
    const uint32_t serial = static_cast<uint32_t>(e.work[NEXT_SERIAL]);
    if (!IsEnemyActive(next) || !IsSameEnemy(next, serial)) e.hp = 0;
}

namespace {

enum Homer { GLIDE, HOME };

constexpr double HOMER_ACCEL = double{0.06f};
constexpr double HOMER_TURN_LOSS = double{0.01f};

// One homing run: turns toward the player by fwork[0] a frame, speeds up for
// 40 frames and slows down for 41, fires at the player at frame 40; after it
// the turn step is 0.01 weaker.
void Homer_Home(int index) {
    Enemy& e = Enemies[index];
    e.angle += TurnTowardPlayer(e.cx, e.cy, e.angle, e.fwork[0]);
    if (e.frame <= 40) e.speed += HOMER_ACCEL;
    else e.speed -= HOMER_ACCEL;
    if (e.frame > 80) {
        EnterState(e, GLIDE);
        e.fwork[0] -= HOMER_TURN_LOSS;
        if (e.fwork[0] < 0) e.fwork[0] = 0;
    }
    MoveEnemy(index);
    if (e.frame == 40) FireAt(0, e.cx, e.cy, RankSpeed(1.6f, 50));
}

}  // namespace

// Type 91: glides straight for 46 frames, then homes in for 81; the homing
// weakens run by run until it flies straight after the fourth.
void HandHomer(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case GLIDE:
        MoveEnemy(index);
        EndAfter(e, 45, HOME);
        break;
    case HOME:
        Homer_Home(index);
        break;
    }
}
