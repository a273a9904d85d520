// Boss 23, the distant fly-by: a warship with three hull pieces that sweeps
// its line with twin shots, sends out hopping gun pods, fires four streams,
// and pours a random spray with heavy shots that come ever faster. Between
// these it leaves the screen, shrinks to a fifth of its size and crosses the
// screen in the background, intangible, releasing bubbles that grow on their
// way to where the player will be: it keeps the player's recent centres and
// leads its aim by ten times the movement of the last three frames.
#include "enemy/bosses/boss_framework.h"

namespace {

// The body's phases, in the order of the cycle (REST follows LINE_UP).
enum FlyBy {
    ENTRY,            // steers in from the right, intangible
    REST,
    SWEEP,            // bounces along its line with twin shots
    CENTRE,           // back to x = 300
    LAUNCH_PODS,
    ACCELERATE_AWAY,  // off the right edge, faster and faster
    PASS_LEFT,        // in the background, leading the player's x
    PASS_RIGHT,       // the same way back, leading the player's y
    COME_BACK,        // full size again at the right edge
    RETURN,           // to x = 300
    HOLD,
    STREAMS,
    STREAM_RUSH,      // the streams while it rushes off the left edge
    DRIFT_AWAY,
    PASS_AGAIN,       // rightward, leading the player both ways
    COME_BACK_AGAIN,
    TO_BARRAGE,       // to x = 440
    BARRAGE,          // random spray and ever faster heavy shots
    LINE_UP,          // back to x = 300
};

// The gun pod's phases.
enum GunPod { POD_HOP, POD_FIRE, POD_WAIT };

constexpr int SE_ARRIVAL = 14;
constexpr int POD_TYPE = 128;
constexpr int BUBBLE_TYPE = 129;
constexpr int TWIN_SHOT = 17;
constexpr int STREAM_SHOT = 3;  // also the spray and the pods' shots
constexpr int HEAVY_SHOT = 24;  // starts backwards, then turns on its heading

constexpr int W_INTERVAL = 0;  // work[] of the body: interval base of the heavy shots

constexpr double LINE_X = 300;
constexpr double BARRAGE_X = 440;
constexpr double RUSH_X = -100;
constexpr float PASS_SPEED = 1.1f;
constexpr float PASS_SCALE = 0.2f;

constexpr int REST_FRAMES = 91;
constexpr int SWEEP_FRAMES = 421;
constexpr int LAUNCH_FRAMES = 881;
constexpr int HOLD_FRAMES = 60;
constexpr int STREAM_FRAMES = 61;
constexpr int BARRAGE_FRAMES = 1201;

struct Muzzle {
    double x, y, degrees;
};
// Twin shots of the sweep, upward and downward to the left.
constexpr Muzzle TWIN_GUNS[] = {{152, 8, 235}, {152, 163, 125}};
// The four streams fanning out to the left.
constexpr Muzzle STREAM_GUNS[] = {{47, 36, 200}, {105, 16, 225}, {52, 149, 160}, {110, 161, 135}};
constexpr Muzzle SPRAY_GUN = {67, 116, 0};
constexpr Muzzle HEAVY_GUN = {104, 94, 0};

// Where the four pods of a launch hop first, in launch order.
constexpr Point POD_TARGETS[] = {{540, 10}, {600, 110}, {600, 314}, {540, 414}};

// Which of the player's coordinates a bubble leads.
enum Lead { LEAD_X = 1, LEAD_Y = 2, LEAD_BOTH = LEAD_X | LEAD_Y };

// The parts of the running fight vanish into the background with the body
// and come back with it. A body an events file spawned alone has no parts:
// it leaves those of another fight alone.
void FlyBy_ShowParts(int index, int alpha, int contact) {
    if (RunningBoss() != index) return;
    for (int k = 0; k < BossPartCount && k < BOSS_PART_MAX; k++) {
        const int slot = LivePart(k);
        if (slot < 0) continue;
        Enemies[slot].alpha = alpha;
        Enemies[slot].contact = contact;
    }
}

// Off into the background: small, slow and intangible, heading `degrees`.
void FlyBy_Hide(int index, double degrees) {
    Enemy& e = Enemies[index];
    e.angle = Radians(degrees);
    e.speed = PASS_SPEED;
    e.frame = 0;
    e.scale = PASS_SCALE;
    e.contact = CONTACT_INTANGIBLE;
    FlyBy_ShowParts(index, 0, CONTACT_INTANGIBLE);
}

// Back in the foreground at full size, facing left.
void FlyBy_Restore(int index) {
    Enemy& e = Enemies[index];
    e.angle = Radians(180);
    e.speed = PASS_SPEED;
    e.contact = CONTACT_NORMAL;
    e.scale = 1;
    FlyBy_ShowParts(index, 255, CONTACT_NORMAL);
}

// The next target on the body's present line.
void FlyBy_AimAt(Enemy& e, double x) {
    e.tx = x;
    e.ty = e.y;
}

// Bounces between x = 200 and the right edge. The bounce reads the last
// move's displacement, which has the sign of the present heading's.
void FlyBy_Sweep(int index) {
    BounceHorizontal(index, 200);
    MoveEnemy(index);
    Enemy& e = Enemies[index];
    if (!Every(e.frame, 22)) return;
    for (const Muzzle& m : TWIN_GUNS) FireShot(TWIN_SHOT, e.x + m.x, e.y + m.y, double{8.8f}, Radians(m.degrees));
}

// Four pods from near the centre, each sent to its own point at the right.
void FlyBy_LaunchPods(const Enemy& e) {
    if (!EveryAt(e.frame, 160 - Rank() / 15, 2)) return;
    for (const Point& t : POD_TARGETS) {
        // Heading and speed 0: the pods move by easing, and a destroyed pod's
        // explosion stays where it was.
        const int pod = Release(POD_TYPE, e.cx - 30, e.cy - 30, 0, 0);
        if (pod < 0) continue;
        Enemies[pod].tx = t.x;
        Enemies[pod].ty = t.y;
    }
}

void FlyBy_Accelerate(int index) {
    Enemy& e = Enemies[index];
    e.speed += 0.02f;
    if (e.speed > 8) e.speed = 8;
    MoveEnemy(index);
}

// One frame of a background pass. The player's centre is kept in the body's
// position history (fwork), newest first, stepped only during the passes; a
// bubble leads the player by ten times its movement since the centre three
// frames back, read before the step. Once the body's centre is well inside
// the screen, bubbles are released from it.
void FlyBy_Pass(int index, int lead) {
    Enemy& e = Enemies[index];
    MoveEnemy(index);
    const Point old = HistoryAt(e, 2);
    PushHistory(e, Player.cx, Player.cy);
    if (e.cx <= 30 || e.cx >= 610 || !Every(e.frame, 22 - Rank() / 25)) return;
    const int bubble = Release(BUBBLE_TYPE, e.cx, e.cy, 0, 0);
    if (bubble < 0) return;
    Enemy& b = Enemies[bubble];
    b.fwork[0] = (lead & LEAD_X) ? Player.cx + 10 * (Player.cx - old.x) : Player.cx;
    b.fwork[1] = (lead & LEAD_Y) ? Player.cy + 10 * (Player.cy - old.y) : Player.cy;
}

// Every frame one shot from each of the four stream guns.
void FlyBy_Streams(const Enemy& e) {
    for (const Muzzle& m : STREAM_GUNS) FireShot(STREAM_SHOT, e.x + m.x, e.y + m.y, 14, Radians(m.degrees));
}

// A spray into the lower left half-turn, and heavy shots at the player whose
// interval shrinks by a frame with every shot, down to 20 − R div 20.
void FlyBy_Barrage(Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 4 - R / 100))
        FireCone(STREAM_SHOT, e.x + SPRAY_GUN.x, e.y + SPRAY_GUN.y, RankSpeedReal(4.2f, 70), 90, 180);
    if (EveryAt(e.frame, e.work[W_INTERVAL] - R / 20, 1)) {
        FireAt(HEAVY_SHOT, e.x + HEAVY_GUN.x, e.y + HEAVY_GUN.y, double{-5.6f});
        if (e.work[W_INTERVAL] > 20) e.work[W_INTERVAL] -= 1;
    }
}

}  // namespace

void Boss23FlyBy(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case ENTRY:
        if (SteerToTarget(index, BY_CORNER)) {
            e.contact = CONTACT_NORMAL;
            SoundRequests[SE_ARRIVAL] = 1;
            EnterState(e, REST);
        }
        break;
    case REST:
        if (e.frame >= REST_FRAMES) {
            e.speed = 0.7f;
            EnterState(e, SWEEP);
        }
        break;
    case SWEEP:
        FlyBy_Sweep(index);
        if (e.frame >= SWEEP_FRAMES) {
            FlyBy_AimAt(e, LINE_X);
            EnterState(e, CENTRE);
        }
        break;
    case CENTRE:
        if (SteerToTarget(index, BY_CORNER)) EnterState(e, LAUNCH_PODS);
        break;
    case LAUNCH_PODS:
        FlyBy_LaunchPods(e);
        if (e.frame >= LAUNCH_FRAMES) {
            e.angle = 0;
            EnterState(e, ACCELERATE_AWAY);
        }
        break;
    case ACCELERATE_AWAY:
        FlyBy_Accelerate(index);
        if (e.x > 650) {
            FlyBy_Hide(index, 180);
            EnterState(e, PASS_LEFT);
        }
        break;
    case PASS_LEFT:
        FlyBy_Pass(index, LEAD_X);
        if (e.x < -e.width) {
            e.angle = 0;
            e.flip = 1;
            EnterState(e, PASS_RIGHT);
        }
        break;
    case PASS_RIGHT:
        FlyBy_Pass(index, LEAD_Y);
        if (e.x > 640) {
            e.angle = Radians(180);
            e.flip = 0;
            EnterState(e, COME_BACK);
        }
        break;
    case COME_BACK:
        FlyBy_Restore(index);
        FlyBy_AimAt(e, LINE_X);
        EnterState(e, RETURN);
        break;
    case RETURN:
        if (SteerToTarget(index, BY_CORNER)) EnterState(e, HOLD);
        break;
    case HOLD:
        EndAfter(e, HOLD_FRAMES, STREAMS);
        break;
    case STREAMS:
        FlyBy_Streams(e);
        if (e.frame >= STREAM_FRAMES) {
            FlyBy_AimAt(e, RUSH_X);
            e.speed = 7.8f;
            EnterState(e, STREAM_RUSH);
        }
        break;
    case STREAM_RUSH:
        FlyBy_Streams(e);
        if (SteerToTarget(index, BY_CORNER)) {
            e.speed = 2.6f;
            EnterState(e, DRIFT_AWAY);
        }
        break;
    case DRIFT_AWAY:
        MoveEnemy(index);
        if (e.x < -380) {
            FlyBy_Hide(index, 0);
            e.flip = 1;
            EnterState(e, PASS_AGAIN);
        }
        break;
    case PASS_AGAIN:
        FlyBy_Pass(index, LEAD_BOTH);
        if (e.x > 640) {
            e.angle = Radians(180);
            e.flip = 0;
            EnterState(e, COME_BACK_AGAIN);
        }
        break;
    case COME_BACK_AGAIN:
        FlyBy_Restore(index);
        FlyBy_AimAt(e, BARRAGE_X);
        EnterState(e, TO_BARRAGE);
        break;
    case TO_BARRAGE:
        if (SteerToTarget(index, BY_CORNER)) {
            e.work[W_INTERVAL] = 62;
            EnterState(e, BARRAGE);
        }
        break;
    case BARRAGE:
        FlyBy_Barrage(e);
        if (e.frame >= BARRAGE_FRAMES) {
            FlyBy_AimAt(e, LINE_X);
            EnterState(e, LINE_UP);
        }
        break;
    case LINE_UP:
        if (SteerToTarget(index, BY_CORNER)) EnterState(e, REST);
        break;
    }
}

// Type 128: eases its centre to a point in 55 frames turned toward the
// player, fires a short burst along that heading, waits, and hops to a
// random point of the right part of the screen. Its first hop starts from
// its spawn point taken as a centre, so it jumps by half its size at once.
void Boss23Release(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case POD_HOP:
        EaseCentreStep(index, 55, 15, HALF_REAL);
        e.angle = AngleToPlayer(e.cx, e.cy);
        e.rotation = e.angle;
        EndAfter(e, 54, POD_FIRE);
        break;
    case POD_FIRE:
        if (Every(e.frame, 6)) FireShot(STREAM_SHOT, e.cx, e.cy, RankSpeedReal(5.6f, 80), e.angle);
        EndAfter(e, 22, POD_WAIT);
        break;
    case POD_WAIT:
        if (e.frame > 20) {
            const int rx = GetRand(180);
            const int ry = GetRand(420);
            BeginEaseCentre(index, 430 + rx, 30 + ry);
            EnterState(e, POD_HOP);
        }
        break;
    }
}

// Type 129: grows while its centre accelerates from fwork[2..3] to
// fwork[0..1] in 30 frames; it turns solid in the frame it arrives and
// removes itself in the next.
void Boss23Bubble(int index) {
    Enemy& e = Enemies[index];
    if (e.work[1] == 1) {
        e.active = 0;
        return;
    }
    e.scale += 0.03f;
    if (e.scale >= 1) {
        e.scale = 1;
        e.contact = CONTACT_NORMAL;
        e.work[1] = 1;
    }
    e.cx = Ease(30, e.frame, e.fwork[2], e.fwork[0], -5);
    e.cy = Ease(30, e.frame, e.fwork[3], e.fwork[1], -5);
    PlaceByCentre(e, HALF_REAL);
    if (e.frame > 29) {
        e.contact = CONTACT_NORMAL;
        e.scale = 1;
        e.work[1] = 1;
    }
}
