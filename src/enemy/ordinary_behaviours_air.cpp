// Ordinary enemies of the air: fliers, spawners, carriers and their drones,
// and the splitting blobs. Speeds and steps are single-precision constants of
// the original (hence the f), used widened to double; a speed that grows with
// the rank is added in double (double{1.6f} + R / 100), as float sums round
// differently.
#include <cmath>
#include <cstdint>

#include "enemy/ordinary_behaviours.h"
#include "platform/platform.h"
#include "player/player.h"

// Flies in surges, firing at the player now and then.
void FlierSurge(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    e.speed -= 0.06f;
    if (e.speed < 0.143f) e.speed = 3.6f;
    if (ShotTimerFires(e, 300 - R)) FireAt(0, e.cx, e.cy, double{1.6f} + R / 100);
    MoveEnemy(index);
}

// An invisible spawner that releases five type-0 fliers 45 frames apart along
// its own heading; only the last carries its item. Child k's index is kept in
// work[k], the count in work[0].
void SpawnerLine(int index) {
    Enemy& e = Enemies[index];
    if (e.frame % 45 != 0 || e.work[0] >= 5) return;
    e.work[0] += 1;
    const bool last = e.work[0] == 5;
    const int child = SpawnEnemy(0, last ? e.item : -1, 0, e.x, e.y, e.angle, e.speed);
    e.work[e.work[0]] = child;
    // Freed only after the last spawn, so that the child never takes this slot.
    if (last) e.active = 0;
}

// A boss part that its boss moves: nothing of its own.
void PinnedPart(int) {}

void FlierWeave(int index) {
    Enemy& e = Enemies[index];
    if (e.work[0] == 0) e.angle += 0.05f;
    else e.angle -= 0.05f;
    if (e.frame > 24) {
        e.frame = 0;
        Toggle(e.work[0]);
    }
    e.rotation = e.angle;
    MoveEnemy(index);
}

// Released by bosses: flies straight for 20 frames, homes in on the ship, and
// flies on straight once it has come within 54 pixels.
void HomingDrone(int index) {
    Enemy& e = Enemies[index];
    if (e.work[0] == 0) {
        if (e.frame > 19) e.work[0] = 1;
    } else if (e.work[0] == 1) {
        e.angle += TurnTowardPlayer(e.cx, e.cy, e.angle, 0.036f);
        if (Distance(e.cx, e.cy, Player.cx, Player.cy) < 54) {
            e.work[0] = 2;
            e.keep = 1;
        }
    }
    e.rotation = e.angle;
    MoveEnemy(index);
}

void FlierFlap(int index) {
    Enemy& e = Enemies[index];
    if (e.frame > 16) {
        e.frame = 0;
        Toggle(e.anim);
    }
    MoveEnemy(index);
}

void TumblingDebris(int index) {
    Enemy& e = Enemies[index];
    e.rotation += 0.1f;
    if (e.rotation > PI2) e.rotation -= PI2;
    MoveEnemy(index);
}

// Sinks from its spawn height while dy runs out, then accelerates to the left
// trailing exhaust.
void SinkingRocket(int index) {
    Enemy& e = Enemies[index];
    if (e.dy > 0) {
        e.dy -= 0.07f;
        if (e.dy < 0) e.dy = 0;
        e.y += e.dy;
        return;
    }
    if (e.frame % 10 == 0) SpawnEnemyShot(2, e.x + e.width, e.cy, 0, 0);
    e.speed += 0.024f;
    e.x -= e.speed;
}

void TwinGunner(int index) {
    Enemy& e = Enemies[index];
    if (e.frame % 26 == 0) {
        SpawnEnemyShot(0, e.cx, e.cy, 2.4f, Radians(90));
        SpawnEnemyShot(0, e.cx, e.cy, 2.4f, Radians(270));
    }
    MoveEnemy(index);
}

// Slows to a halt, drops one drone of the type in work[0], and flies off.
void Carrier(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case 0:
        e.speed -= 0.05f;
        if (e.speed <= 0.01f) {
            e.frame = 0;
            e.state = 1;
        }
        break;
    case 1:
        if (e.frame == 2) {
            e.anim = 1;
            SpawnEnemy(e.work[0], -1, 0, e.x, e.y + 6, PI, -1);
        }
        if (e.frame > 47) e.state = 2;
        break;
    case 2:
        e.speed += 0.035f;
        if (e.speed > 5) e.speed = 5;
        break;
    }
    MoveEnemy(index);
}

// Slows down and bursts into a ring of sixteen shots.
void CarrierDroneRing(int index) {
    Enemy& e = Enemies[index];
    if (e.state == 0) {
        e.speed -= 0.08f;
        if (e.speed <= 0.01f) {
            e.active = 0;  // gone without score
            const double speed = 2.2f + Rank() / 60.0;
            for (int k = 0; k < 16; k++) SpawnEnemyShot(0, e.cx, e.cy, speed, Radians(22.5 * k));
        }
    }
    MoveEnemy(index);
}

// Accelerates toward the ship leaving a fading trail.
void CarrierDroneHoming(int index) {
    Enemy& e = Enemies[index];
    e.speed += 0.03f;
    if (e.speed > 12) e.speed = 12;
    if (e.frame % 10 == 0) SpawnEnemy(161, -1, 0, e.x, e.y, e.angle, -1);
    e.angle += TurnTowardPlayer(e.cx, e.cy, e.angle, 0.018f);
    e.rotation = e.angle;
    MoveEnemy(index);
}

void DroneTrail(int index) {
    Enemy& e = Enemies[index];
    e.alpha -= 5;
    if (e.alpha < 1) e.active = 0;
}

// Three dashes at the ship, each slowing to a halt, then gone.
void CarrierDroneDasher(int index) {
    Enemy& e = Enemies[index];
    e.speed -= 0.048f;
    if (e.speed <= 0) {
        e.anim_tick += 1;  // dashes so far
        if (e.anim_tick < 4) {
            e.speed = 4.4f;
            e.angle = e.rotation = AngleToPlayer(e.cx, e.cy);
        } else {
            e.active = 0;
        }
    }
    MoveEnemy(index);
}

void SpinningMine(int index) {
    Enemy& e = Enemies[index];
    e.speed += 0.008f;
    if (e.speed > 10) e.speed = 10;
    e.rotation -= 0.17f;
    if (e.rotation < 0) e.rotation += PI2;
    MoveEnemy(index);
}

// Enters at 260°, slows, swings round through 180° firing once, and leaves
// downward.
void SwoopingFighter(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case 0:
        e.speed -= 0.12f;
        if (e.speed < 3.6f) {
            e.frame = 0;
            e.state = 1;
        }
        break;
    case 1:
        if (e.frame == 17) FireAt(0, e.cx, e.cy, 3.1f + Rank() / 80.0);
        e.angle -= 0.042f;
        if (e.angle < 1.75f) e.state = 2;
        break;
    case 2:
        e.speed += 0.12f;
        break;
    }
    e.rotation = e.angle;
    MoveEnemy(index);
}

namespace {

// Behaviours 99..101 fly, stop to fire a volley, stand still for 41 frames and
// fly on; they differ only in the volley.
template <typename Volley>
void PauseAndFire(int index, Volley volley) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (e.state == 0) {
        if (e.frame >= 30 - R / 10) {
            e.frame = 0;
            e.state = 1;
            e.anim = 1;
            volley(e);
        }
        MoveEnemy(index);
    } else if (e.frame >= 41) {
        e.frame = R / 10 - 140;
        e.state = 0;
        e.anim = 0;
    }
}

}  // namespace

void PauseRing(int index) {
    PauseAndFire(index, [](Enemy& e) {
        const double speed = 2 + Rank() / 50.0;
        for (int k = 0; k < 8; k++) SpawnEnemyShot(0, e.cx, e.cy, speed, Radians(45 * k));
    });
}

void PauseFan(int index) {
    PauseAndFire(index, [](Enemy& e) {
        const double speed = 2.8f + Rank() / 50.0;
        SpawnEnemyShot(14, e.cx, e.cy, speed, e.angle);
        SpawnEnemyShot(14, e.cx, e.cy, speed, e.angle + 0.78f);
        SpawnEnemyShot(14, e.cx, e.cy, speed, e.angle - 0.78f);
    });
}

// Its shots start backwards and turn forwards; it holds its fire near the right
// edge (it still stops there).
void PauseBackfire(int index) {
    PauseAndFire(index, [](Enemy& e) {
        if (e.x >= 570) return;
        const double speed = -5.2f;
        SpawnEnemyShot(22, e.cx, e.cy, speed, e.angle);
        SpawnEnemyShot(22, e.cx, e.cy, speed, e.angle + 0.57f);
        SpawnEnemyShot(22, e.cx, e.cy, speed, e.angle - 0.57f);
        SpawnEnemyShot(22, e.cx, e.cy, speed, e.angle + 1.14f);
        SpawnEnemyShot(22, e.cx, e.cy, speed, e.angle - 1.14f);
    });
}

// Fades in where it was placed, becomes solid and rams the ship.
void FadeInRammer(int index) {
    Enemy& e = Enemies[index];
    if (e.state == 0) {
        e.alpha += 4;
        if (e.alpha >= 255) {
            e.alpha = 255;
            e.state = 1;
            e.contact = CONTACT_NORMAL;
            e.angle = AngleToPlayer(e.cx, e.cy);
            e.speed = 0.5f;
        }
        return;
    }
    e.speed += 0.16f;
    if (e.speed > 10) e.speed = 10;
    MoveEnemy(index);
}

// Flies left, loops back toward the middle of the screen and leaves to the
// right, turning the way that keeps it on screen.
void LoopingFlier(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (FrameCycle(e.frame, 30 - R / 10, R / 10 - 80)) FireAt(0, e.cx, e.cy, double{2.15f} + R / 68);
    e.anim_tick += 1;
    if (e.anim_tick > 17) {
        e.anim_tick = 0;
        Toggle(e.flip);
    }
    switch (e.state) {
    case 0:
        if (e.x < 140) {
            e.state = 1;
            e.fwork[0] = e.cy < 240 ? -0.032f : 0.032f;
        }
        break;
    case 1:
        e.angle += e.fwork[0];
        if ((e.fwork[0] > 0 && e.angle > PI2) || (e.fwork[0] < 0 && e.angle < 0)) {
            e.angle = 0;
            e.state = 2;
        }
        break;
    }
    MoveEnemy(index);
}

void StraightGunner(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (FrameCycle(e.frame, 30 - R / 10, R / 10 - 40)) FireAt(0, e.x + 3, e.cy, double{2.3f} + R / 52);
    MoveEnemy(index);
}

// Climbs in a zig-zag: up, left, up, right, firing from its front end.
void ZigZagClimber(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    switch (e.state) {
    case 0: e.y -= 1.1f; e.flip = 0; if (e.frame > 60)  { e.state = 1; e.frame = 0; } break;
    case 1: e.x -= 3.3f; e.flip = 0; if (e.frame > 130) { e.state = 2; e.frame = 0; } break;
    case 2: e.y -= 1.1f; e.flip = 1; if (e.frame > 60)  { e.state = 3; e.frame = 0; } break;
    case 3: e.x += 3.3f; e.flip = 1; if (e.frame > 130) { e.state = 0; e.frame = 0; } break;
    }
    e.anim_tick += 1;
    if (FrameCycle(e.anim_tick, 50 - R / 10, R / 10 - 20)) {
        const double muzzle_x = e.flip == 1 ? e.x + e.width - 3 : e.x + 3;
        FireAt(0, muzzle_x, e.cy, double{2.3f} + R / 82);
    }
}

// Waits armoured, opens, and launches itself at the ship.
void ArmouredPod(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case 0:
        if (e.frame >= 161) {
            e.frame = 0;
            e.state = 1;
            e.anim = 1;
        }
        break;
    case 1:
        if (e.frame >= 56) {
            e.state = 2;
            e.anim = 2;
            e.contact = CONTACT_NORMAL;
            e.angle = AngleToPlayer(e.cx, e.cy);
            e.speed = 4 + Rank() / 130.0;
        }
        break;
    case 2:
        MoveEnemy(index);
        break;
    }
}

void DartGunner(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (FrameCycle(e.frame, 30 - R / 10, R / 2 - 180)) FireAt(0, e.cx, e.cy, double{2.7f} + R / 76);
    MoveEnemy(index);
}

namespace {

// Blobs speed up by 0.014 a frame until they pass their cruising speed in
// fwork[0]: one step per frame, an acceleration (a loop within the frame
// would reach the same speed at once and make the small step pointless).
void BlobCruise(Enemy& e) {
    if (e.fwork[0] >= e.speed) e.speed += 0.014f;
}

// At 10000 hit points a blob bursts (destroyed with its score) into four
// smaller ones placed `radius` from its centre at 200°, 160°, 20° and 340°;
// (ox, oy) is the top-left of a child relative to its centre.
void BlobSplit(Enemy& e, int child_type, double radius, double ox, double oy) {
    if (e.hp > 10000) return;
    e.hp = 0;
    for (double degrees : {200.0, 160.0, 20.0, 340.0}) {
        const double a = Radians(degrees);
        SpawnEnemy(child_type, -1, 0, e.cx + radius * std::cos(a) - ox, e.cy + radius * std::sin(a) - oy, a, 0);
    }
}

}  // namespace

void SplittingBlob(int index) {
    Enemy& e = Enemies[index];
    BlobSplit(e, 186, 22, 57, 33);
    BlobCruise(e);
    MoveEnemy(index);
}

void SplittingBlobSmall(int index) {
    Enemy& e = Enemies[index];
    BlobSplit(e, 187, 14, 40, 23);
    BlobCruise(e);
    MoveEnemy(index);
}

void Blob(int index) {
    BlobCruise(Enemies[index]);
    MoveEnemy(index);
}

// Bobs around the height in fwork[0] while firing from its muzzle.
void BobbingTurret(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    if (e.fwork[0] > e.y) e.dy += 0.09f;
    else e.dy -= 0.09f;
    e.y += e.dy;
    if (FrameCycle(e.frame, 30 - R / 10, R / 10 - 80)) FireAt(45, e.x + 5, e.y + 21, double{2.1f} + R / 68);
    MoveEnemy(index);
}

// Worth −100 points: fires every work[0] frames (its spawn parameter).
void PenaltyDrone(int index) {
    Enemy& e = Enemies[index];
    const int period = e.work[0] > -INT32_MAX ? e.work[0] : -INT32_MAX;  // -work[0] must not overflow
    if (FrameCycle(e.frame, 0, -period)) FireAt(0, e.cx, e.cy, double{3.5f} + Rank() / 50);
    MoveEnemy(index);
}

// Sends −100-point drones from the right edge, more and more often, each
// firing more and more often.
void DroneSpawner(int index) {
    Enemy& e = Enemies[index];
    if (e.frame <= e.work[0]) return;
    const int y = GetRand(608);  // may lie below the screen: such a drone vanishes at once
    SpawnEnemy(194, -1, e.work[1], 640, y, PI, 0);
    e.frame = 0;
    if (e.work[0] > 10) e.work[0] -= 1;
    if (e.work[1] > 20) e.work[1] -= 1;
}
