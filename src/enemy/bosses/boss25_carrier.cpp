// Boss 25, the long carrier: rises from below the screen, circles slowly
// firing fans and dropping gun pods, and moves to the top edge while its
// laser turret sweeps a growing beam across the screen. Then it tours fixed
// points of the screen with a different attack at each: fire from its
// surviving gun blisters while it wanders, gliding shells, a box circuit
// releasing homing darts, tumbling blocks thrown up from below it, and a low
// pass from right to left with all its guns before it rises again from below.
// Also the turret and the four enemies it releases (types 142..145).
#include <cmath>

#include "enemy/bosses/boss_framework.h"

namespace {

// The carrier's phases; the numbers jump from 4 to 11 as the turret knows
// them (it ends the wait by writing 11).
enum LongCarrier {
    ENTRY = 0,           // eased rise from below the screen
    CIRCLE = 1,          // fans and gun pods while circling
    TO_TOP = 2,
    BEFORE_SWEEP = 3,
    SWEEP_WAIT = 4,      // until the turret is done or lost
    SWEEP_DONE = 11,
    WANDER = 12,         // blisters, pods, torpedoes, escorts
    TO_SHELL_SPOT = 13,
    BEFORE_SHELLS = 14,
    SHELLS = 15,
    TO_CIRCUIT = 16,
    CIRCUIT = 17,        // box circuit releasing darts
    TO_SHELL_SPOT2 = 18,
    BEFORE_SHELLS2 = 19,
    SHELLS2 = 20,
    TO_BLOCK_SPOT = 21,
    BEFORE_BLOCKS = 22,
    BLOCKS = 23,
    TO_RIGHT_EDGE = 24,
    LOW_PASS = 25,
};

// The turret's phases.
enum LaserTurret { IDLE, ARM, TURN_TO_START, GROW, SWEEP, GUN };

constexpr int SE_ENTRY = 14;

constexpr int POD_TYPE = 142;
constexpr int DART_TYPE = 143;
constexpr int BLOCK_TYPE = 144;
constexpr int TORPEDO_TYPE = 145;

// Part entries.
constexpr int BLISTER1 = 0;
constexpr int BLISTER2 = 1;
constexpr int BLISTER3 = 2;
constexpr int TURRET = 3;

constexpr int ENTRY_FRAMES = 90;
constexpr int CIRCLE_FRAMES = 1400;
constexpr int BEFORE_SWEEP_FRAMES = 11;
constexpr int WANDER_FRAMES = 1501;
constexpr int SHELL_PAUSE_FRAMES = 60;
constexpr int SHELL_FRAMES = 621;
constexpr int CIRCUIT_FRAMES = 801;
constexpr int BLOCK_PAUSE_FRAMES = 90;
constexpr int BLOCK_FRAMES = 861;

// The fan cycle of the circling: quiet until the count passes 180, a fan
// every 13 counts after it, and the count starts over after 290.
constexpr int FAN_QUIET = 180;
constexpr int FAN_GAP = 12;
constexpr int FAN_CYCLE_END = 290;

// The low point the pass runs along.
constexpr double LOW_PASS_Y = 370;

// The carrier steers its top-left corner.
bool Carrier_Steer(int index) { return SteerToTarget(index, BY_CORNER); }

// Escorts from the hangar.
void Carrier_Escort(const Enemy& e) {
    if (Every(e.frame, 60 - Rank() / 30)) DiagonalBurst(e.x + 147, e.y + 69);
}

// Gun pods dropped from the tail, on the frames `frame` mod period == 2.
void Carrier_DropPod(const Enemy& e, int period) {
    if (EveryAt(e.frame, period, 2)) Release(POD_TYPE, e.x + 250, e.y + 143, 0, 0);
}

// Torpedoes launched ahead of the bow, on `frame` mod period == 3.
void Carrier_LaunchTorpedo(const Enemy& e, int period) {
    if (EveryAt(e.frame, period, 3)) Release(TORPEDO_TYPE, e.x - 40, e.y + 55, Radians(180), 0);
}

// The turret while it is this fight's live part; −1 for a carrier an events
// file spawned alone.
int Carrier_Turret(int index) { return RunningBoss() == index ? LivePart(TURRET) : -1; }

// The rise from below the screen; the carrier and its parts can be hit once
// it is up (and stay so through every later rise).
void Carrier_Entry(int index) {
    Enemy& e = Enemies[index];
    if (e.frame == 1) SoundRequests[SE_ENTRY] = 1;
    if (!EaseStep(index, ENTRY_FRAMES, 12)) return;
    e.speed = double{0.6f};
    e.angle = Radians(320);
    e.contact = CONTACT_NORMAL;
    if (RunningBoss() == index) SetPartsContact(CONTACT_NORMAL);
    EnterState(e, CIRCLE);
}

// Five shots from the bridge every 13 counts of the active stretch; the
// count between fans runs on from one stretch into the next.
void Carrier_FanCycle(Enemy& e) {
    e.work[0] += 1;
    if (e.work[0] > FAN_QUIET) {
        e.work[1] += 1;
        if (e.work[1] > FAN_GAP) {
            FireFan(0, e.x + 216, e.y + 44, RankSpeedReal(2, 80), {150, 162, 174, 138, 126});
            e.work[1] = 0;
        }
    }
    if (e.work[0] > FAN_CYCLE_END) e.work[0] = 0;
}

void Carrier_Circle(int index) {
    Enemy& e = Enemies[index];
    Spin(e.angle, double{0.01f});
    MoveEnemy(index);
    Carrier_FanCycle(e);
    Carrier_DropPod(e, 260 - Rank() / 8);
    if (e.frame > CIRCLE_FRAMES) {
        e.tx = 320;
        e.ty = -50;
        e.work[0] = 0;
        e.work[1] = 0;
        EnterState(e, TO_TOP);
    }
}

// Steers with escorts; the next phase once there.
void Carrier_EscortedMove(int index, int next) {
    Enemy& e = Enemies[index];
    const bool arrived = Carrier_Steer(index);
    Carrier_Escort(e);
    if (arrived) EnterState(e, next);
}

// Starts the turret's sweep, if it is still there.
void Carrier_BeforeSweep(int index) {
    Enemy& e = Enemies[index];
    if (e.frame < BEFORE_SWEEP_FRAMES) return;
    const int turret = Carrier_Turret(index);
    if (turret >= 0) Enemies[turret].state = ARM;
    EnterState(e, SWEEP_WAIT);
}

// The turret ends the wait itself when its sweep is over; a lost turret
// (also one whose slot another enemy has taken) ends it at once.
void Carrier_SweepWait(int index) {
    if (Carrier_Turret(index) < 0) Enemies[index].state = SWEEP_DONE;
}

// One shot at 200° from the muzzle point of each gun blister that is still
// there.
void Carrier_Blisters(int index) {
    const Enemy& e = Enemies[index];
    if (RunningBoss() != index) return;
    struct Muzzle {
        int part;
        double x, y;
    };
    constexpr Muzzle MUZZLES[3] = {{BLISTER1, 47, 12}, {BLISTER2, 88, -4}, {BLISTER3, 184, -25}};
    const double speed = RankSpeedReal(3.1f, 70);
    for (const Muzzle& m : MUZZLES) {
        if (LivePart(m.part) >= 0) FireShot(0, e.x + m.x, e.y + m.y, speed, Radians(200));
    }
}

void Carrier_Wander(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    WanderStep(index, {{200, 200}, {0, 295}}, BY_CORNER);
    if (Every(e.frame, 30 - R / 20)) Carrier_Blisters(index);
    Carrier_DropPod(e, 360 - R / 8);
    Carrier_LaunchTorpedo(e, 210 - R / 10);
    Carrier_Escort(e);
    if (e.frame >= WANDER_FRAMES) {
        e.tx = 280;
        e.ty = -50;
        e.speed = double{1.7f};
        EnterState(e, TO_SHELL_SPOT);
    }
}

// Two gliding shells down and to the right from under the tail.
void Carrier_Shells(const Enemy& e, double speed45, double speed40) {
    if (!Every(e.frame, 80 - Rank() / 10)) return;
    FireShot(17, e.x + 252, e.y + 154, speed45, Radians(45));
    FireShot(17, e.x + 257, e.y + 158, speed40, Radians(40));
}

// Left past the edge, up to the top, right to x 400, down to y 380, and
// round again; one leg change a frame.
void Carrier_CircuitStep(int index) {
    Enemy& e = Enemies[index];
    switch (e.work[0]) {
    case 0:
        e.angle = Radians(180);
        if (e.x < -100) e.work[0] = 1;
        break;
    case 1:
        e.angle = Radians(270);
        if (e.y < 0) e.work[0] = 2;
        break;
    case 2:
        e.angle = 0;
        if (e.x > 400) e.work[0] = 3;
        break;
    case 3:
        e.angle = Radians(90);
        if (e.y > 380) e.work[0] = 0;
        break;
    }
    MoveEnemy(index);
}

void Carrier_Circuit(int index) {
    Enemy& e = Enemies[index];
    Carrier_CircuitStep(index);
    if (Every(e.frame, 6)) Release(DART_TYPE, e.x + 214, e.y + 69, Radians(313), 4);
    if (e.frame >= CIRCUIT_FRAMES) {
        e.tx = 280;
        e.ty = -50;
        e.speed = double{1.2f};
        EnterState(e, TO_SHELL_SPOT2);
    }
}

// A block thrown up from a random column below the carrier's centre line,
// drifting sideways and tumbling. The draws come in this order whether or
// not the pool had room for it.
void Carrier_ThrowBlock(const Enemy& e) {
    const int column = GetRand(440);
    const int block = Release(BLOCK_TYPE, 100 + column, e.cy - 40, 0, 0);
    const int drift = GetRand(8);
    const int spin = GetRand(1000);
    if (block < 0) return;  // a full pool: nothing to write into
    Enemy& b = Enemies[block];
    b.dx = drift - 4;
    b.dy = double{-2.8f};
    b.fwork[0] = Radians(spin / 1000.0 - 0.5);
}

void Carrier_Blocks(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (Every(e.frame, 50 - R / 6)) Carrier_ThrowBlock(e);
    Carrier_LaunchTorpedo(e, 180 - R / 10);
    Carrier_Escort(e);
    if (e.frame >= BLOCK_FRAMES) {
        e.speed = double{3.6f};
        e.tx = 700;
        e.ty = e.y;
        EnterState(e, TO_RIGHT_EDGE);
    }
}

// All guns of the pass: the bow pair, the heavy guns on the deck, the twin
// guns at the stern aimed from the first of them, and a shell from below.
void Carrier_PassGuns(const Enemy& e) {
    const int R = Rank();
    if (EveryAt(e.frame, 30 - R / 20, 1)) {
        const double speed = RankSpeedReal(3.6f, 90);
        FireShot(0, e.x + 120, e.y + 52, speed, Radians(235));
        FireShot(0, e.x + 116, e.y + 60, speed, Radians(235));
        FireShot(0, e.x + 116, e.y + 60, speed, Radians(247));
    }
    if (EveryAt(e.frame, 40 - R / 22, 2)) {
        const double speed = RankSpeedReal(4.4f, 80);
        FireShot(3, e.x + 187, e.y + 25, speed, Radians(237));
        FireShot(3, e.x + 190, e.y + 18, speed, Radians(237));
        FireShot(3, e.x + 204, e.y + 20, speed, Radians(242));
    }
    if (EveryAt(e.frame, 44 - R / 23, 5)) {
        const double speed = RankSpeedReal(1.3f, 63);
        const double aim = AngleToPlayer(e.x + 355, e.y + 41);
        FireShot(11, e.x + 355, e.y + 41, speed, aim);
        FireShot(11, e.x + 392, e.y + 40, speed, aim);
    }
    if (EveryAt(e.frame, 90 - R / 34, 1)) FireShot(17, e.x + 157, e.y + 75, double{2.1f}, Radians(350));
}

// The pass ends below the screen at the spawn point, to rise again. The guns
// test the frame after it: on the last frame only the escorts fire, from
// below the screen.
void Carrier_LowPass(int index) {
    Enemy& e = Enemies[index];
    if (Carrier_Steer(index)) {
        e.x = 200;
        e.y = 540;
        e.tx = 220;
        e.ty = 100;
        EnterState(e, ENTRY);
    }
    Carrier_PassGuns(e);
    Carrier_Escort(e);
}

}  // namespace

void Boss25Carrier(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case ENTRY:
        Carrier_Entry(index);
        break;
    case CIRCLE:
        Carrier_Circle(index);
        break;
    case TO_TOP:
        Carrier_EscortedMove(index, BEFORE_SWEEP);
        break;
    case BEFORE_SWEEP:
        Carrier_BeforeSweep(index);
        break;
    case SWEEP_WAIT:
        Carrier_SweepWait(index);
        break;
    case SWEEP_DONE:
        EnterState(e, WANDER);
        break;
    case WANDER:
        Carrier_Wander(index);
        break;
    case TO_SHELL_SPOT:
        Carrier_EscortedMove(index, BEFORE_SHELLS);
        break;
    case BEFORE_SHELLS:
        EndAfter(e, SHELL_PAUSE_FRAMES, SHELLS);
        break;
    case SHELLS:
        Carrier_Shells(e, double{3.8f}, double{2.8f});
        if (e.frame >= SHELL_FRAMES) {
            e.tx = 400;
            e.ty = 380;
            e.speed = double{1.6f};
            EnterState(e, TO_CIRCUIT);
        }
        break;
    case TO_CIRCUIT:
        if (Carrier_Steer(index)) {
            e.speed = double{2.6f};
            e.work[0] = 0;
            EnterState(e, CIRCUIT);
        }
        break;
    case CIRCUIT:
        Carrier_Circuit(index);
        break;
    case TO_SHELL_SPOT2:
        Carrier_EscortedMove(index, BEFORE_SHELLS2);
        break;
    case BEFORE_SHELLS2:
        EndAfter(e, SHELL_PAUSE_FRAMES, SHELLS2);
        break;
    case SHELLS2:
        Carrier_Shells(e, double{2.8f}, double{3.8f});
        if (e.frame >= SHELL_FRAMES) {
            e.tx = 68;
            e.ty = 20;
            EnterState(e, TO_BLOCK_SPOT);
        }
        break;
    case TO_BLOCK_SPOT: {
        const bool arrived = Carrier_Steer(index);
        Carrier_Escort(e);
        if (arrived) {
            e.speed = double{1.8f};
            EnterState(e, BEFORE_BLOCKS);
        }
        break;
    }
    case BEFORE_BLOCKS:
        EndAfter(e, BLOCK_PAUSE_FRAMES, BLOCKS);
        break;
    case BLOCKS:
        Carrier_Blocks(index);
        break;
    case TO_RIGHT_EDGE:
        if (Carrier_Steer(index)) {
            e.y = LOW_PASS_Y;
            e.speed = double{1.9f};
            e.tx = -580;
            e.ty = LOW_PASS_Y;
            EnterState(e, LOW_PASS);
        }
        break;
    case LOW_PASS:
        Carrier_LowPass(index);
        break;
    }
}

namespace {

constexpr int BEAM_SEGMENTS = 31;
constexpr int BEAM_LENGTH = 30;        // pixels per segment
constexpr int SWEEP_FADE_FRAME = 301;  // the beam starts to vanish from its base
constexpr int FADED_SEGMENTS = 30;     // segments gone when the sweep ends
constexpr int BEAM_SHOT = 40;          // lives for one frame

// The beam: a shot of the one-frame beam type at every 30 pixels along the
// heading from the centre, from segment work[1] to segment work[0] − 1.
// Rebuilt every frame, so it grows and shrinks with the two counts.
void Turret_Beam(const Enemy& e) {
    const double c = std::cos(e.angle);
    const double s = std::sin(e.angle);
    const int last = e.work[0] < BEAM_SEGMENTS ? e.work[0] : BEAM_SEGMENTS;
    for (int i = e.work[1]; i < last; i++)
        FireShot(BEAM_SHOT, e.cx + BEAM_LENGTH * i * c, e.cy + BEAM_LENGTH * i * s, 0, e.angle);
}

// Turns on to the heading where the sweep starts; a turret already past it
// starts at once.
void Turret_TurnToStart(Enemy& e) {
    e.angle += double{0.026f};
    if (e.angle > e.fwork[2]) {
        e.work[0] = 0;
        e.work[1] = 0;
        EnterState(e, GROW);
    }
}

void Turret_Grow(Enemy& e) {
    e.work[0] += 1;
    Turret_Beam(e);
    if (e.work[0] >= BEAM_SEGMENTS) EnterState(e, SWEEP);
}

// The full beam follows the player; after 300 frames it vanishes from the
// base outward, and the carrier moves on.
void Turret_Sweep(int index) {
    Enemy& e = Enemies[index];
    e.angle += TurnTowardPlayerQuick(e.cx, e.cy, e.angle, Radians(0.2));
    Turret_Beam(e);
    if (e.frame >= SWEEP_FADE_FRAME) e.work[1] += 1;
    if (e.work[1] < FADED_SEGMENTS) return;
    // Only the running carrier's turret ends its wait; one an events file
    // spawned alone writes nothing outside its own record.
    const int boss = PartBoss(index);
    if (boss >= 0) Enemies[boss].state = SWEEP_DONE;
    e.contact = CONTACT_NORMAL;
    EnterState(e, GUN);
}

// Open to fire at last: it aims at the player and fires now and then.
void Turret_Gun(Enemy& e) {
    e.angle = AngleToPlayer(e.cx, e.cy);
    if (Every(e.frame, 260 - Rank() / 3)) FireAt(0, e.cx, e.cy, RankSpeedReal(2.2f, 80));
}

}  // namespace

// The laser turret: idle and out of reach until the carrier starts a sweep;
// turns to 183°, grows its beam, sweeps it after the player and then fires
// aimed shots, open to hits, until the carrier starts the next sweep.
void Boss25Turret(int index) {
    Enemy& e = Enemies[index];
    if (e.state != GUN) e.contact = CONTACT_INTANGIBLE;
    switch (e.state) {
    case IDLE:
        break;
    case ARM:
        e.fwork[2] = Radians(183);
        e.state = TURN_TO_START;
        break;
    case TURN_TO_START:
        Turret_TurnToStart(e);
        break;
    case GROW:
        Turret_Grow(e);
        break;
    case SWEEP:
        Turret_Sweep(index);
        break;
    case GUN:
        Turret_Gun(e);
        break;
    }
    e.rotation = e.angle;
}

namespace {

enum Pod { POD_SINK, POD_CREEP };

}  // namespace

// Type 142, the gun pod: sinks from under the carrier, slowing to a stop,
// then creeps about on a new random heading every 120..240 frames, firing
// heavy shots to the left.
void Boss25Release1(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case POD_SINK:
        e.dy -= double{0.06f};
        e.y += e.dy;
        if (e.dy <= 0) EnterState(e, POD_CREEP);
        break;
    case POD_CREEP: {
        if (Every(e.frame, 50 - Rank() / 10)) FireShot(3, e.cx, e.cy, RankSpeedReal(3.2f, 80), Radians(180));
        e.work[0] -= 1;
        if (e.work[0] < 1) {
            const int wait = GetRand(120);
            const int heading = GetRand(359);
            e.work[0] = 120 + wait;
            e.angle = Radians(heading);
        }
        MoveEnemy(index);
        break;
    }
    }
}

namespace {

enum Dart { DART_BRAKE, DART_STRIKE };

constexpr double DART_TOP_SPEED = 10;

}  // namespace

// Type 143, the dart: brakes while turning toward the player, then strikes
// straight at where the player is, faster and faster.
void Boss25Release2(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case DART_BRAKE:
        e.speed -= double{0.08f};
        e.angle += TurnTowardPlayer(e.cx, e.cy, e.angle, Radians(0.6));
        if (e.speed <= 0) {
            e.speed = 0;
            e.angle = AngleToPlayer(e.cx, e.cy);
            EnterState(e, DART_STRIKE);
        }
        break;
    case DART_STRIKE:
        e.speed += 0.25;
        if (e.speed > DART_TOP_SPEED) e.speed = DART_TOP_SPEED;
        break;
    }
    e.rotation = e.angle;
    MoveEnemy(index);
}

// Type 144, the tumbling block: thrown up, it falls back under gravity,
// turning at the rate it was given.
void Boss25Release3(int index) {
    Enemy& e = Enemies[index];
    FallStep(index, double{0.05f});
    e.rotation += e.fwork[0];
}

// Type 145, the torpedo: runs left; once worn below 1000 hit points it
// bursts into five shots ahead of it and is destroyed.
void Boss25Release4(int index) {
    Enemy& e = Enemies[index];
    MoveEnemy(index);
    if (e.hp >= 1000) return;
    e.hp = 0;
    FireShot(14, e.x + 12, e.y + 12, 6, Radians(180));
    FireShot(14, e.x + 24, e.y + 18, double{6.2f}, Radians(195));
    FireShot(14, e.x + 24, e.y + 6, double{6.2f}, Radians(165));
    FireShot(14, e.x + 63, e.y + 28, double{6.9f}, Radians(205));
    FireShot(14, e.x + 63, e.y - 4, double{6.9f}, Radians(145));
}
