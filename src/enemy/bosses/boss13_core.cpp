// Bosses 13 and 14, the drifting gun core: a compact core under four pinned
// armour pieces drifts on a diagonal, bouncing inside the right part of the
// screen, and cycles through aimed shots, a heavy straight shot and returning
// flames, with a short wait before each. Every shot leaves from one muzzle.
// Boss 13 fires aimed five-way fans, a stream of heavy shots and rings of
// twelve; boss 14 alternates single aimed shots with pairs, fires one heavy
// shot and then crosses of four that turn by 30° a volley.
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int FLAME_TYPE = 20;      // aimed shots
constexpr int BEAM_TYPE = 21;       // the heavy straight shot
constexpr int RETURNING_TYPE = 22;  // starts backward, then turns forward

// The phases. The wait's work[1] names the attack that follows it, so the
// attacks keep these numbers.
enum Core {
    WAIT = 0,   // work[0] frames
    AIMED = 1,  // boss 13: five-way fans; boss 14: singles and pairs
    HEAVY = 2,
    RETURN = 3,  // boss 13: rings; boss 14: turning crosses
};

constexpr int AIMED_FRAMES = 180;
constexpr int HEAVY_FRAMES = 220;   // boss 13; boss 14 leaves after its one shot
constexpr int RINGS_FRAMES = 180;
constexpr int CROSSES_FRAMES = 240;
constexpr int WAIT_BEFORE_CROSSES = 10;

// The muzzle of every shot, from the top-left.
constexpr double MUZZLE_X = 7, MUZZLE_Y = 46;
// The core bounces off this line on the left and off the right edge.
constexpr double LEFT_BOUND = 400;

// The wait between attacks shrinks with the rank: 30 frames at 0, 5 at 256.
int Core_ShortWait() { return 30 - Rank() / 10; }

double Core_AimedSpeed() { return RankSpeed(5.2f, 50); }

// Waits work[0] frames, then starts the attack work[1] names. Reports the
// start, so that boss 14 can clear its counter.
bool Core_Wait(Enemy& e) {
    if (e.frame < e.work[0]) return false;
    EnterState(e, e.work[1]);
    return true;
}

// Ends an attack: a wait of `wait` frames, then `next`.
void Core_WaitThen(Enemy& e, int wait, int next) {
    e.work[0] = wait;
    e.work[1] = next;
    EnterState(e, WAIT);
}

// Drifts at its own speed, bouncing on touching x = 400, the right edge, the
// top or the bottom; the heading is only ever reflected.
void Core_Drift(int index) {
    BounceHorizontal(index, LEFT_BOUND);
    BounceVertical(index);
    MoveEnemy(index);
}

void Core_Heavy(const Enemy& e) {
    FireShot(BEAM_TYPE, e.x + MUZZLE_X, e.y + MUZZLE_Y, double{4.8f}, Radians(180));
}

int Core_HeavyPeriod() { return 44 - Rank() / 30; }
int Core_ReturnPeriod() { return 20 - Rank() / 30; }

// Boss 13: an aimed five-way fan, the aimed shot first, then ±20° and ±40°.
void Core13_Fan(const Enemy& e) {
    if (!Every(e.frame, 26 - Rank() / 30)) return;
    FireAimedFan(FLAME_TYPE, e.x + MUZZLE_X, e.y + MUZZLE_Y, Core_AimedSpeed(), {0, 20, 40, -20, -40});
}

// Boss 13: a ring of twelve returning flames, the first straight right.
void Core13_Ring(const Enemy& e) {
    if (!Every(e.frame, Core_ReturnPeriod())) return;
    FireRing(RETURNING_TYPE, e.x + MUZZLE_X, e.y + MUZZLE_Y, double{-5.8f}, 12, 0);
}

// Boss 14: one aimed shot, the next volley a pair 20° either side of the aim,
// and so on; work[2] alternates.
void Core14_Aimed(Enemy& e) {
    if (!Every(e.frame, 20 - Rank() / 30)) return;
    const double x = e.x + MUZZLE_X, y = e.y + MUZZLE_Y;
    if (e.work[2] == 0) {
        FireAt(FLAME_TYPE, x, y, Core_AimedSpeed());
    } else {
        FireAimedFan(FLAME_TYPE, x, y, Core_AimedSpeed(), {20, -20});
    }
    e.work[2] = (e.work[2] + 1) % 2;
}

// Boss 14: a cross of four returning flames, turned by work[2]·30°; work[2]
// counts 0, 1, 2, so the cross repeats every three volleys.
void Core14_Cross(Enemy& e) {
    if (!Every(e.frame, Core_ReturnPeriod())) return;
    const double turn = e.work[2] * 30;
    FireFan(RETURNING_TYPE, e.x + MUZZLE_X, e.y + MUZZLE_Y, double{-5.8f},
            {turn, turn + 90, turn + 180, turn + 270});
    e.work[2] = (e.work[2] + 1) % 3;
}

}  // namespace

void Boss13Core(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case WAIT:
        Core_Wait(e);
        break;
    case AIMED:
        Core13_Fan(e);
        if (e.frame > AIMED_FRAMES) Core_WaitThen(e, Core_ShortWait(), HEAVY);
        break;
    case HEAVY:
        if (Every(e.frame, Core_HeavyPeriod())) Core_Heavy(e);
        if (e.frame > HEAVY_FRAMES) Core_WaitThen(e, Core_ShortWait(), RETURN);
        break;
    case RETURN:
        Core13_Ring(e);
        if (e.frame > RINGS_FRAMES) Core_WaitThen(e, Core_ShortWait(), AIMED);
        break;
    }
    Core_Drift(index);
}

void Boss14Core(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case WAIT:
        // Each attack starts with a single aimed shot or an unturned cross.
        if (Core_Wait(e)) e.work[2] = 0;
        break;
    case AIMED:
        Core14_Aimed(e);
        if (e.frame > AIMED_FRAMES) Core_WaitThen(e, Core_ShortWait(), HEAVY);
        break;
    case HEAVY:
        // One heavy shot at the first multiple of the period, then on.
        if (Every(e.frame, Core_HeavyPeriod())) {
            Core_Heavy(e);
            Core_WaitThen(e, WAIT_BEFORE_CROSSES, RETURN);
        }
        break;
    case RETURN:
        Core14_Cross(e);
        if (e.frame > CROSSES_FRAMES) Core_WaitThen(e, 60 - Rank() / 10, AIMED);
        break;
    }
    Core_Drift(index);
}
