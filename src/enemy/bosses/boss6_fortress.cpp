// Bosses 6 and 7, the leaping fortress: a tall armoured body that falls in
// from the upper right, bounces to rest on a line and hops in place every six
// seconds, with a core pinned below it and four guns around it. The guns
// fire faster and harder as fewer of them remain. Once the core is lost the
// body sinks, opens its first hit box and fires its own weapons: a stream
// straight up that rains back down, and walls of gliding shells (boss 6 takes
// turns, boss 7 fires both at once). All the while it sends large hopping
// enemies across the floor.
#include <algorithm>

#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_LAND = 17;
constexpr int SE_WALL = 19;
constexpr int HOPPER_TYPE = 42;
constexpr int STREAM_SHOT = 5;  // leaves through the top and falls back in
constexpr int WALL_SHOT = 6;    // glides to its place in the wall, then flies on

// The phases. Boss 7's final phase, BARRAGE, is the same state number as
// boss 6's stream.
enum Fortress {
    FALL,
    REST,
    HOP,
    SINK,
    PAUSE,
    STREAM,
    WALL,
    BARRAGE = STREAM,
};

// Part entries: the core, then the four guns.
constexpr int CORE = 0;
constexpr int FIRST_GUN = 1;
constexpr int LAST_GUN = 4;

constexpr float GRAVITY = 0.2f;
constexpr double REST_Y = 159;  // top of the body at rest
constexpr double SUNK_Y = 213;  // top of the body once the core is lost
constexpr int SINK_FRAMES = 15;
constexpr int REST_FRAMES = 360;
constexpr double HOP_KICK = 12;
constexpr double FALL_SOFT_LANDING = 3;  // below this the fall comes to rest
constexpr double HOP_SOFT_LANDING = 4;   // and the hops
constexpr int FIRST_PAUSE = 90;
constexpr int PAUSE_AFTER_STREAM = 180;
constexpr int PAUSE_AFTER_WALL = 140;
constexpr int STREAM_FRAMES = 60;

// work[] of the body.
constexpr int W_GUNS = 0;       // living guns, read by the guns
constexpr int W_PAUSE = 1;      // length of the present pause
constexpr int W_NEXT_WALL = 2;  // boss 6: 1 when the wall follows the pause

// Boss 6's wall: the five destinations, below the body's top, in firing order.
constexpr double WALL_ROWS[] = {10, 90, 170, -70, -150};

// PART k of this body's own fight is alive. Checked by spawn serial: an
// enemy that took a dead part's slot is no part, even if it names the body
// as its parent, so it can neither keep the body waiting nor count as a gun.
// A body an events file spawned alone has no parts: its core counts as lost.
bool Fortress_PartAlive(int index, int k) {
    return RunningBoss() == index && LivePart(k) >= 0;
}

// Living guns, kept for the guns to read.
void Fortress_CountGuns(int index) {
    int n = 0;
    for (int k = FIRST_GUN; k <= LAST_GUN; k++) n += Fortress_PartAlive(index, k);
    Enemies[index].work[W_GUNS] = n;
}

// The body's top has reached the rest line: it is held there.
bool Fortress_Landed(int index) {
    return Land(index, REST_Y + Enemies[index].height);
}

// Falls in drifting left, and bounces on the rest line with half its speed
// until a landing is soft enough.
void Fortress_Fall(int index) {
    Enemy& e = Enemies[index];
    e.x -= e.speed;
    FallStepY(index, GRAVITY);
    if (!Fortress_Landed(index)) return;
    SoundRequests[SE_LAND] = 1;
    if (e.dy < FALL_SOFT_LANDING) EnterState(e, REST);
    else e.dy = -e.dy / 2;
}

// Rests on the line; hops when the rest is over, sinks once the core is lost.
void Fortress_Rest(int index) {
    Enemy& e = Enemies[index];
    Fortress_CountGuns(index);
    if (!Fortress_PartAlive(index, CORE)) {
        e.y0 = e.y;
        EnterState(e, SINK);
        return;
    }
    if (e.frame > REST_FRAMES) {
        e.dy -= HOP_KICK;  // what is left of the last landing's speed counts
        EnterState(e, HOP);
    }
}

// A hop straight up, bouncing on the rest line until a soft landing. A soft
// landing rests even when the core was lost in the air: the rest then starts
// the sink on its first frame.
void Fortress_Hop(int index) {
    Enemy& e = Enemies[index];
    FallStepY(index, GRAVITY);
    Fortress_CountGuns(index);
    if (!Fortress_Landed(index)) return;
    if (Fortress_PartAlive(index, CORE)) {
        SoundRequests[SE_LAND] = 1;
    } else {
        e.y0 = REST_Y;
        EnterState(e, SINK);
    }
    if (e.dy < HOP_SOFT_LANDING) EnterState(e, REST);
    else e.dy = -e.dy / 2;
}

// Sinks to the lower line in a straight move, then opens its first hit box.
void Fortress_Sink(Enemy& e) {
    e.y = Ease(SINK_FRAMES, e.frame, e.y0, SUNK_Y, 0);
    if (e.frame < SINK_FRAMES) return;
    OpenCore(e);
    e.work[W_PAUSE] = FIRST_PAUSE;
    e.work[W_NEXT_WALL] = 0;
    SoundRequests[SE_LAND] = 1;
    EnterState(e, PAUSE);
}

// Every third frame a shot straight up from the hatch.
void Fortress_StreamShot(const Enemy& e) {
    FireShot(STREAM_SHOT, e.x + 65, e.y + 95, 12, Radians(270));
}

// Boss 6: a stream for 60 frames, then a pause before the wall.
void Fortress_Stream(Enemy& e) {
    if (Every(e.frame, 3)) Fortress_StreamShot(e);
    if (e.frame > STREAM_FRAMES) {
        e.work[W_PAUSE] = PAUSE_AFTER_STREAM;
        e.work[W_NEXT_WALL] = 1;
        EnterState(e, PAUSE);
    }
}

// Boss 6: five shells at once that glide into a column in front of the body,
// 80 pixels apart, then fly on to the left.
void Fortress_Wall(Enemy& e) {
    const double speed = RankSpeed(8, 60);
    for (double row : WALL_ROWS)
        FireGlider(WALL_SHOT, e.x + 65, e.y + 95, speed, Radians(180), e.x + 125, e.y + row);
    SoundRequests[SE_WALL] = 1;
    e.work[W_PAUSE] = PAUSE_AFTER_WALL;
    e.work[W_NEXT_WALL] = 0;
    EnterState(e, PAUSE);
}

// Boss 7: the stream and single wall shells at random heights, together,
// until it is destroyed.
void Fortress_Barrage(Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 30 - R / 20)) Fortress_StreamShot(e);
    if (Every(e.frame, 30 - R / 10)) {
        const int height = GetRand(400);
        FireGlider(WALL_SHOT, e.x + 65, e.y + 95, RankSpeed(8, 60), Radians(180), e.x + 125, 40 + height);
        SoundRequests[SE_WALL] = 1;
    }
}

// The approach both bodies share: fall, rest and hops, sink, and the pauses
// between the final attacks. `after_pause` is the attack the pause leads to.
void Fortress_Approach(int index, int after_pause) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case FALL:
        Fortress_Fall(index);
        break;
    case REST:
        Fortress_Rest(index);
        break;
    case HOP:
        Fortress_Hop(index);
        break;
    case SINK:
        Fortress_Sink(e);
        break;
    case PAUSE:
        EndAfter(e, e.work[W_PAUSE], after_pause);
        break;
    }
}

// A hopping enemy from the lower right edge, at a steady pace across all the
// phases once the fall is over.
void Fortress_Release(Enemy& e) {
    e.anim_tick += 1;
    if (e.state != FALL && Every(e.anim_tick, 260 - Rank() / 8))
        Release(HOPPER_TYPE, 640, 410, Radians(180), -1);
}

}  // namespace

void Boss6Fortress(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case STREAM:
        Fortress_Stream(e);
        break;
    case WALL:
        Fortress_Wall(e);
        break;
    default:
        Fortress_Approach(index, e.work[W_NEXT_WALL] == 1 ? WALL : STREAM);
        break;
    }
    Fortress_Release(e);
}

void Boss7Fortress(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case BARRAGE:
        Fortress_Barrage(e);
        break;
    default:
        Fortress_Approach(index, BARRAGE);
        break;
    }
    Fortress_Release(e);
}

// A gun of either fortress: silent during the fall, then aimed shots whose
// period and speed follow the number of guns the body last counted.
void FortressGun(int index) {
    Enemy& e = Enemies[index];
    const int body = PartBoss(index);
    if (body < 0 || Enemies[body].state <= FALL) return;
    // The count is of four guns; held to 0..4 so no value of the body's
    // record can overflow the period.
    const int n = std::clamp(Enemies[body].work[W_GUNS], 0, LAST_GUN);
    if (!Every(e.frame, 23 * n + 17)) return;
    const double speed = (4 - n) * double{0.8f} + Rank() / 60.0 + double{2.1f};
    FireAt(0, e.x + e.fwork[2], e.y + e.fwork[3], speed);
}
