// Boss 3, the serpent: a head followed by fifteen body segments and a tail.
// Every element remembers its centre over the last eight frames, and each
// segment takes the place its predecessor had a few frames ago, so the body
// follows the head's path. The head sets that delay: shorter to bunch the
// body up, 0 to freeze it. Segments cannot be destroyed; the damage they take
// goes to the head at one tenth. The head swoops in and arcs away, loops up
// from the bottom edge, dashes at the player, and then either swoops in again
// from the left or makes five random crossings, alternately.
#include <cmath>
#include <cstdint>

#include "enemy/bosses/boss_framework.h"

namespace {

// The head's phases, in the order of the cycle.
enum Serpent {
    SWOOP_AIM,            // 0
    SWOOP_IN,             // 1
    SWOOP_HOLD,           // 2
    ARC_OUT,              // 3
    ARC_BACK,             // 4
    AWAY_AFTER_ARCS,      // 5
    LOOP_ENTRY,           // 6
    LOOP_DANCE,           // 7
    DASH_WAIT,            // 8
    DASH,                 // 9
    AWAY_AFTER_DASH,      // 10
    CROSSING_ENTRY,       // 11
    CROSSING,             // 12
    AWAY_AFTER_CROSSING,  // 13
};

// The loop dance's sub-steps (work[1]).
enum LoopStep { LOOP_RUN_IN, LOOP_OVER, LOOP_LEFTWARD, LOOP_BACK, LOOP_RIGHTWARD, LOOP_CLIMB };

// The head's work[] slots.
constexpr int DELAY = 0;      // history entry every segment copies; 0 freezes the body
constexpr int LOOP_STEP = 1;
constexpr int DASHED = 2;     // 1 after the dash that led to the crossings
constexpr int CROSSINGS = 3;
constexpr int CURVE = 4;      // turn of the current crossing, in 1/8000 rad per frame

constexpr int DELAY_NORMAL = 7;
constexpr int DELAY_DASH = 2;
constexpr int DELAY_CROSSING = 3;
constexpr int DELAY_FROZEN = 0;

constexpr int CROSSING_COUNT = 5;
constexpr int SEGMENT_HP = 10000;
constexpr int LARGE_ENEMY_TYPE = 19;
constexpr int LARGE_ENEMY_PERIOD = 401;

// Aims the swoop at a point in the upper right.
void Serpent_SwoopAim(Enemy& e) {
    e.tx = 500;
    e.ty = 120;
    e.speed = 3.2f;
    EnterState(e, SWOOP_IN);
}

// Steers there, then halts facing somewhere between left and down-left.
void Serpent_SwoopIn(int index) {
    Enemy& e = Enemies[index];
    if (!SteerToTarget(index)) return;
    e.speed = 0;
    const int heading = 140 + GetRand(40);
    e.angle = Radians(heading);
    EnterState(e, SWOOP_HOLD);
}

// Two arcs, first curving down, then back up, until it leaves the screen.
void Serpent_Arc(int index, double turn, bool last_arc) {
    Enemy& e = Enemies[index];
    e.angle += turn;
    MoveEnemy(index);
    if (!last_arc && e.frame > 60) EnterState(e, ARC_BACK);
    if (IsEnemyOffScreen(index)) EnterState(e, AWAY_AFTER_ARCS);
}

// Puts the head below the bottom edge, heading right, for the loop dance.
void Serpent_LoopEntry(Enemy& e) {
    const int x = GetRand(300);
    e.y = 480;
    e.x = 170 + x;
    e.timer = 0;
    e.angle = 0;
    e.work[LOOP_STEP] = 0;
    e.speed = 2.8f;
    EnterState(e, LOOP_DANCE);
}

// Runs right, turns up and over to the left, runs left, turns back up and
// over to the right, and curves up to climb straight. `timer` runs on across
// the sub-steps, so the leftward run lasts 30 frames and the rightward one a
// single frame.
void Serpent_LoopDance(Enemy& e) {
    switch (e.work[LOOP_STEP]) {
    case LOOP_RUN_IN:
        e.timer += 1;
        if (e.timer > 30) e.work[LOOP_STEP] = LOOP_OVER;
        break;
    case LOOP_OVER:
        e.angle -= 0.05f;
        if (e.angle > 1 && e.angle <= Radians(180)) {
            e.angle = Radians(180);
            e.work[LOOP_STEP] = LOOP_LEFTWARD;
        }
        break;
    case LOOP_LEFTWARD:
        e.timer += 1;
        if (e.timer > 60) e.work[LOOP_STEP] = LOOP_BACK;
        break;
    case LOOP_BACK:
        e.angle += 0.05f;
        if (e.angle >= Radians(360)) {
            e.angle = 0;
            e.work[LOOP_STEP] = LOOP_RIGHTWARD;
        }
        break;
    case LOOP_RIGHTWARD:
        e.timer += 1;
        if (e.timer > 60) e.work[LOOP_STEP] = LOOP_CLIMB;
        break;
    case LOOP_CLIMB:
        e.angle -= 0.02f;
        if (e.angle > 1 && e.angle <= Radians(270)) EnterState(e, DASH_WAIT);
        break;
    }
}

// Holds still with the body frozen, then dashes at the player with the body
// closing up behind.
void Serpent_DashWait(Enemy& e) {
    e.work[DELAY] = DELAY_FROZEN;
    if (e.frame < 51) return;
    e.angle = AngleToPlayer(e.cx, e.cy);
    e.work[DELAY] = DELAY_DASH;
    e.speed = RankSpeedReal(10, 100);
    EnterState(e, DASH);
}

// After every other dash the head swoops in again from the left edge; after
// the others it makes a series of crossings.
void Serpent_AfterDash(Enemy& e) {
    if (e.frame < 81) return;
    e.speed = 8.2f;
    e.frame = 0;
    e.work[DELAY] = DELAY_NORMAL;
    if (e.work[DASHED] == 1) {
        e.work[DASHED] = 0;
        e.x = -100;
        const int y = GetRand(100);
        e.y = 190 + y;
        e.state = SWOOP_AIM;
    } else {
        e.work[DASHED] = 1;
        e.work[CROSSINGS] = 0;
        e.state = CROSSING_ENTRY;
    }
}

// A crossing enters from a random edge: the bottom (e > 29), the top
// (20..29), the right (10..19) or the left (0..9), at a random point and
// heading, and curves by a random amount.
void Serpent_CrossingEntry(Enemy& e) {
    const int edge = GetRand(40);
    int heading = 0;
    if (edge >= 20) {
        const int x = GetRand(380);
        const int h = GetRand(60);
        e.x = 80 + x;
        e.y = edge > 29 ? 480 : -e.height;
        heading = (edge > 29 ? 240 : 60) + h;
    } else {
        const int y = GetRand(190);
        e.y = 95 + y;
        if (edge >= 10) {
            const int h = GetRand(40);
            e.x = 640;
            heading = 160 + h;
        } else {
            const int g = GetRand(40);
            e.x = -e.width;
            heading = 340 + g < 360 ? 340 + g : g - 20;
        }
    }
    e.angle = Radians(heading);
    const int curve = GetRand(200);
    e.work[CURVE] = curve - 100;
    e.work[DELAY] = DELAY_CROSSING;
    e.state = CROSSING;
}

void Serpent_Cross(int index) {
    Enemy& e = Enemies[index];
    e.angle += e.work[CURVE] / 8000.0;
    MoveEnemy(index);
    if (IsEnemyOffScreen(index)) EnterState(e, AWAY_AFTER_CROSSING);
}

// Five crossings, then the loop dance again with the body trailing at its
// usual distance.
void Serpent_AfterCrossing(Enemy& e) {
    if (e.frame < 71) return;
    e.work[CROSSINGS] += 1;
    if (e.work[CROSSINGS] < CROSSING_COUNT) {
        e.state = CROSSING_ENTRY;
    } else {
        e.work[DELAY] = DELAY_NORMAL;
        e.state = LOOP_ENTRY;
    }
}

// After every phase: the heading back within one turn, the picture turned
// to it, the frame's starting centre remembered, a shot straight ahead every
// 30 frames, and a large enemy from the right edge every 401 frames.
void Serpent_HeadFrameEnd(Enemy& e) {
    e.angle = WrapAngle(e.angle);
    e.rotation = e.angle;
    PushHistory(e, e.cx, e.cy);
    if (Every(e.frame, 30)) FireShot(0, e.cx, e.cy, RankSpeed(2.2f, 50), e.angle);
    e.anim_tick += 1;
    if (e.anim_tick >= LARGE_ENEMY_PERIOD) {
        e.anim_tick = 0;
        const int y = GetRand(100);
        Release(LARGE_ENEMY_TYPE, 640, 270 + y, Radians(180), 0);
    }
}

// Damage a segment took since its last frame goes to the head at one tenth,
// truncated, and the segment is whole again.
void Serpent_PassDamage(Enemy& e, Enemy& head) {
    if (e.hp >= SEGMENT_HP || head.hp <= 0) return;
    // In 64 bits, whatever the segment's hp holds.
    const int64_t loss = (int64_t{SEGMENT_HP} - e.hp) / 10;
    head.hp = static_cast<int32_t>(head.hp - loss);
    e.hp = SEGMENT_HP;
}

// One step of a segment: it takes the centre its predecessor had `delay`
// entries back in that one's history (also when the predecessor is gone: its
// slot still holds the last history), turns toward it, and passes its damage
// on. Without a running boss (a segment placed alone by a stage) there is no
// delay to follow and no head to pass damage to.
void Serpent_SegmentStep(int index) {
    Enemy& e = Enemies[index];
    const int head = RunningBoss();
    const bool has_leader = IsEnemySlot(e.parent);
    if (head >= 0 && has_leader) {
        const int delay = Enemies[head].work[DELAY];
        if (delay > 0) {
            const Point p = HistoryAt(Enemies[e.parent], delay);
            PushHistory(e, p.x, p.y);
            e.cx = p.x;
            e.cy = p.y;
            PlaceByCentre(e, HALF_REAL);
        }
    }
    if (has_leader) {
        const Enemy& leader = Enemies[e.parent];
        e.rotation = std::atan2(leader.cy - e.cy, leader.cx - e.cx);
    }
    if (head >= 0) Serpent_PassDamage(e, Enemies[head]);
}

}  // namespace

void Boss3Head(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case SWOOP_AIM:
        Serpent_SwoopAim(e);
        break;
    case SWOOP_IN:
        Serpent_SwoopIn(index);
        break;
    case SWOOP_HOLD:
        if (e.frame >= 61) {
            e.speed = 4.3f;
            EnterState(e, ARC_OUT);
        }
        break;
    case ARC_OUT:
        Serpent_Arc(index, -double{0.02f}, false);
        break;
    case ARC_BACK:
        Serpent_Arc(index, 0.013f, true);
        break;
    case AWAY_AFTER_ARCS:
        EndAfter(e, 120, LOOP_ENTRY);
        break;
    case LOOP_ENTRY:
        Serpent_LoopEntry(e);
        break;
    case LOOP_DANCE:
        Serpent_LoopDance(e);
        MoveEnemy(index);
        break;
    case DASH_WAIT:
        Serpent_DashWait(e);
        break;
    case DASH:
        MoveEnemy(index);
        if (IsEnemyOffScreen(index)) EnterState(e, AWAY_AFTER_DASH);
        break;
    case AWAY_AFTER_DASH:
        Serpent_AfterDash(e);
        break;
    case CROSSING_ENTRY:
        Serpent_CrossingEntry(e);
        break;
    case CROSSING:
        Serpent_Cross(index);
        break;
    case AWAY_AFTER_CROSSING:
        Serpent_AfterCrossing(e);
        break;
    }
    Serpent_HeadFrameEnd(e);
}

void Boss3Segment(int index) { Serpent_SegmentStep(index); }

// The tail follows like a segment and fires away from the body every 20
// frames.
void Boss3Tail(int index) {
    Serpent_SegmentStep(index);
    Enemy& e = Enemies[index];
    if (Every(e.frame, 20)) FireShot(0, e.cx, e.cy, RankSpeed(3.2f, 60), e.rotation + Radians(180));
}
