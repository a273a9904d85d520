// The 49 enemy shot behaviours, one per shot type. Each takes the shot's pool
// index; unless it says otherwise it ends with the straight step MoveShot.
#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "enemy/enemy.h"
#include "enemy/enemy_shot.h"
#include "platform/platform.h"
#include "player/player.h"

namespace {

// A spinning picture: one wrap per frame keeps the rotation in [0, 2 pi).
void Spin(EnemyShot& s, double step)
{
    s.rotation += step;
    if (s.rotation > PI2) s.rotation -= PI2;
    if (s.rotation < 0) s.rotation += PI2;
}

// Spawns a trail or follow-on shot; -1 (pool full, or a type the table does
// not know) means there is no record to write into.
int SpawnChild(int type, double x, double y, double speed, double angle)
{
    const int child = SpawnEnemyShot(type, x, y, speed, angle);
    if (child < 0 || EnemyShots[child].active == 0) return -1;
    return child;
}

void ShotStraight(int i)
{
    MoveShot(i);
}

void ShotBlink(int i)  // 0
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 14) {
        s.frame = 0;
        s.anim = s.anim == 0 ? 1 : 0;
    }
    MoveShot(i);
}

void ShotFlash(int i)  // 2: four pictures of 5 frames, in place
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame >= 5) {
        s.anim += 1;
        s.frame = 0;
        if (s.anim > 3) FreeEnemyShot(i);
    }
}

void ShotAcceleratingSpinner(int i)  // 4
{
    EnemyShot& s = EnemyShots[i];
    s.speed += 0.08;
    if (s.speed > 16) s.speed = 16;
    Spin(s, 0.088);
    MoveShot(i);
}

void ShotReturning(int i)  // 5: leaves through the top, falls back in at a random column
{
    EnemyShot& s = EnemyShots[i];
    if (s.cy < -60) {
        const int column = GetRand(620);
        s.x = column + 10;
        s.angle = PI / 2;
        s.speed = 3.5 + GameProgress.rank / 120;
    }
    MoveShot(i);
    if (s.cy > 480) s.keep = 0;  // gone below the screen: may be removed now
}

void ShotGliding(int i)  // 6
{
    EnemyShot& s = EnemyShots[i];
    switch (s.state) {
    case 0:
        // The top-left corner glides from the spawn centre to the target: the
        // shell ends half its size off the target point, as it always has.
        s.x = Ease(50, s.frame, s.fwork[0], s.fwork[2], 10);
        s.y = Ease(50, s.frame, s.fwork[1], s.fwork[3], 10);
        if (s.frame > 49) {
            s.frame = 0;
            s.state = 1;
        }
        break;
    case 1:
        MoveShot(i);
        break;
    }
}

void ShotFalling(int i)  // 7
{
    EnemyShot& s = EnemyShots[i];
    MoveShot(i);
    s.fwork[0] += 0.08;
    s.y += s.fwork[0];
}

void ShotFallingSpinner(int i)  // 8
{
    EnemyShot& s = EnemyShots[i];
    MoveShot(i);
    s.fwork[0] += 0.08;
    s.y += s.fwork[0];
    Spin(s, 0.088);
}

void ShotOriented(int i)  // 10
{
    EnemyShot& s = EnemyShots[i];
    MoveShot(i);
    s.rotation = s.angle;
}

void ShotRing(int i)  // 11
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 4) {
        s.frame = 0;
        s.anim = (s.anim + 1) % 4;
    }
    s.speed += 0.16;
    if (s.speed > 20) s.speed = 20;
    MoveShot(i);
}

void ShotDroppedBomb(int i)  // 12
{
    EnemyShot& s = EnemyShots[i];
    s.dy += 0.23;
    if (s.dy > 30) {
        s.dy = 30;
        s.y += 30;
    } else {
        s.y += s.dy;
    }
}

void ShotDasher(int i)  // 13: slows, stops, re-aims and dashes three times, then ends
{
    EnemyShot& s = EnemyShots[i];
    s.speed -= 0.043;
    if (s.speed < 0) {
        s.count += 1;
        if (s.count < 4) {
            s.speed = 4;
            s.angle = AngleToPlayer(s.cx, s.cy);
            s.rotation = s.angle;
        } else {
            s.life = 0;
        }
    }
    MoveShot(i);
}

void ShotHomingMissile(int i)  // 17
{
    EnemyShot& s = EnemyShots[i];
    const int trail = SpawnChild(18, s.cx, s.cy, 0, s.angle);
    if (trail >= 0) EnemyShots[trail].anim = s.anim;
    s.fwork[0] -= 0.0008;  // the turn rate tires
    if (s.fwork[0] < 0.019) s.fwork[0] = 0.019;
    s.speed += 0.095;
    s.angle += TurnTowardPlayer(s.cx, s.cy, s.angle, s.fwork[0]);
    s.rotation = s.angle;
    MoveShot(i);
    // The flame picture grows with the speed; min first, so the conversion
    // stays defined for any speed.
    if (s.speed > 14)
        s.anim = static_cast<int>(std::min(9.0, std::floor((s.speed - 10) / 3)));
    else
        s.anim = 0;
}

void ShotMissileTrail(int i)  // 18
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 9) s.life = 0;
}

void ShotSpinner(int i)  // 19
{
    EnemyShot& s = EnemyShots[i];
    Spin(s, 0.088);
    MoveShot(i);
}

void ShotGrowingBeam(int i)  // 21: the box grows 5 pixels up and down every 5 frames
{
    EnemyShot& s = EnemyShots[i];
    if (s.anim < 19 && s.frame > 4) {
        s.frame = 0;
        s.anim += 1;
        s.hit_y -= 5;
        s.hit_h += 10;
    }
    MoveShot(i);
}

void ShotAcceleratingFlame(int i)  // 22
{
    EnemyShot& s = EnemyShots[i];
    s.speed += 0.26;
    if (s.speed > 20) s.speed = 20;
    MoveShot(i);
}

void ShotTurningBlock(int i)  // 23: once past the player, turns up or down once
{
    EnemyShot& s = EnemyShots[i];
    if (s.state == 0 && Player.cx < s.cx) {
        s.state = 1;
        s.angle = Player.cy < s.cy ? 3 * PI / 2 : PI / 2;
        s.rotation = s.angle;
    }
    MoveShot(i);
}

void ShotAcceleratingDart(int i)  // 24
{
    EnemyShot& s = EnemyShots[i];
    SpawnChild(25, s.cx, s.cy, 0, s.angle);
    s.speed += 0.24;
    if (s.speed > 14) s.speed = 14;
    MoveShot(i);
}

void ShotDartTrail(int i)  // 25: the picture counts down from 19, then the trail ends
{
    EnemyShot& s = EnemyShots[i];
    s.anim -= 1;
    if (s.anim < 0) s.life = 0;
}

void ShotBouncingDart(int i)  // 26: bounces off the screen edges work[0] times
{
    EnemyShot& s = EnemyShots[i];
    SpawnChild(27, s.cx, s.cy, 0, s.angle);
    MoveShot(i);
    s.cx = s.x + s.width * 0.5;
    s.cy = s.y + s.height * 0.5;
    if (s.work[0] > 0) {
        if (s.cx <= 0 || s.cx >= 640) {
            s.work[0] -= 1;
            s.angle = PI - s.angle;
        }
        if (s.cy <= 0 || s.cy >= 480) {
            s.work[0] -= 1;
            s.angle = PI2 - s.angle;
        }
    }
    s.rotation = s.angle;
}

void ShotBouncingDartTrail(int i)  // 27
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 40) s.life = 0;
}

// 28, 29, 30: each segment keeps its last 8 centres in fwork and, at frame 6,
// breeds the next segment at the centre of five updates ago, until the chain
// has work[0] segments behind the head.
void ShotChain(int i)
{
    EnemyShot& s = EnemyShots[i];
    for (int k = 12; k >= 0; k -= 2) {
        s.fwork[k + 2] = s.fwork[k];
        s.fwork[k + 3] = s.fwork[k + 1];
    }
    s.fwork[0] = s.cx;
    s.fwork[1] = s.cy;
    MoveShot(i);
    if (s.frame == 6 && s.anim < s.work[0]) {
        const int next = SpawnChild(s.work[1], s.fwork[10], s.fwork[11], s.speed, s.angle);
        if (next >= 0) {
            EnemyShots[next].anim = s.anim + 1;
            EnemyShots[next].work[0] = s.work[0];
        }
    }
}

void ShotFireBomb(int i)  // 31: falls, and on the bottom edge raises a column of flames
{
    EnemyShot& s = EnemyShots[i];
    s.dy += 0.14;
    s.x += s.dx;
    s.y += s.dy;
    if (s.cy >= 480) {
        s.cy = 464;
        const int flame = SpawnChild(32, s.cx, 464, 0, 0);
        if (flame >= 0) EnemyShots[flame].work[0] = 9;
        s.life = 0;
        SoundRequests[26] = 1;
    }
}

void ShotFlame(int i)  // 32: fades over 16 frames; breeds the flame 20 pixels above
{
    EnemyShot& s = EnemyShots[i];
    s.alpha -= 16;
    if (s.alpha < 1) {
        s.alpha = 0;
        s.life = 0;
    }
    if (s.frame == 2 && s.work[0] > 0) {
        const int above = SpawnChild(32, s.cx, s.cy - 20, 0, 0);
        if (above >= 0) EnemyShots[above].work[0] = s.work[0] - 1;
    }
}

void ShotPausing(int i)  // 33: slows to a stop, waits 20 frames, accelerates again
{
    EnemyShot& s = EnemyShots[i];
    switch (s.state) {
    case 0:
        s.speed -= 0.17;
        if (s.speed < 0.3) {
            s.frame = 0;
            s.state = 1;
        }
        break;
    case 1:
        if (s.frame > 20) {
            s.frame = 0;
            s.state = 2;
        }
        break;
    case 2:
        s.speed += 0.28;
        if (s.speed > 20) s.speed = 20;
        break;
    }
    MoveShot(i);
}

void ShotBallistic(int i)  // 34
{
    EnemyShot& s = EnemyShots[i];
    s.dy += 0.14;
    s.x += s.dx;
    s.y += s.dy;
}

// Direction codes of the right-angle seeker (work[1]).
constexpr int SEEK_START = 0, SEEK_DOWN = 2, SEEK_LEFT = 4, SEEK_RIGHT = 6, SEEK_UP = 8;

void ShotSeeker(int i)  // 35: turns square toward the player work[0] times
{
    EnemyShot& s = EnemyShots[i];
    SpawnChild(36, s.cx, s.cy, 0, s.angle);
    if (s.work[0] > 0) {
        const int code = s.work[1];
        const bool horizontal_passed = ((code == SEEK_START || code == SEEK_LEFT) && Player.cx >= s.cx)
                                       || (code == SEEK_RIGHT && Player.cx <= s.cx);
        const bool vertical_passed = (code == SEEK_DOWN && Player.cy <= s.cy)
                                     || (code == SEEK_UP && Player.cy >= s.cy);
        // At most one turn per frame.
        if (horizontal_passed) {
            s.work[0] -= 1;
            if (Player.cy > s.cy) {
                s.work[1] = SEEK_DOWN;
                s.angle = PI / 2;
            } else {
                s.work[1] = SEEK_UP;
                s.angle = 3 * PI / 2;
            }
        } else if (vertical_passed) {
            s.work[0] -= 1;
            if (Player.cx > s.cx) {
                s.work[1] = SEEK_RIGHT;
                s.angle = 0;
            } else {
                s.work[1] = SEEK_LEFT;
                s.angle = PI;
            }
        }
    }
    s.rotation = s.angle;
    MoveShot(i);
}

void ShotSeekerTrail(int i)  // 36
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 8) s.life = 0;
}

void ShotEdgeBouncer(int i)  // 37: bounces between top and bottom without limit
{
    EnemyShot& s = EnemyShots[i];
    if (s.y <= 0 || s.y >= 480 - s.height) s.angle = PI2 - s.angle;
    MoveShot(i);
}

void ShotTurningDart(int i)  // 38: after ten frames turns to fly straight left
{
    EnemyShot& s = EnemyShots[i];
    SpawnChild(39, s.cx, s.cy, 0, s.angle);
    if (s.work[0] > 0) {
        s.work[0] -= 1;
        if (s.work[0] == 0) s.angle = PI;
    }
    s.rotation = s.angle;
    MoveShot(i);
}

void ShotTurningDartTrail(int i)  // 39
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 20) s.life = 0;
}

void ShotBlast(int i)  // 40: with life 999 it lasts two updates
{
    EnemyShot& s = EnemyShots[i];
    s.life -= 900;
}

void ShotPulsing(int i)  // 41
{
    EnemyShot& s = EnemyShots[i];
    if (s.frame > 9) {
        s.frame = 0;
        s.anim = (s.anim + 1) % 4;
    }
    MoveShot(i);
}

void ShotCounterSpinner(int i)  // 43
{
    EnemyShot& s = EnemyShots[i];
    Spin(s, -0.088);
    MoveShot(i);
}

// Once the shot has reached the player's height it turns, once, to fly level
// toward the player's side, 2 pixels per frame faster.
void TurnAtPlayerHeight(int i, bool reached)
{
    EnemyShot& s = EnemyShots[i];
    if (s.state == 0 && reached) {
        s.state = 1;
        s.speed += 2;
        s.angle = Player.cx > s.cx ? 0 : PI;
    }
    s.rotation = s.angle;
    MoveShot(i);
}

void ShotRisingTurner(int i)  // 44: rises to the player's height, then turns at it
{
    TurnAtPlayerHeight(i, Player.cy >= EnemyShots[i].cy);
}

void ShotHitSpark(int i)  // 46
{
    EnemyShot& s = EnemyShots[i];
    s.anim += 1;
    if (s.anim > 10) FreeEnemyShot(i);
}

void ShotFallingTurner(int i)  // 47: descends to the player's height, then turns at it
{
    TurnAtPlayerHeight(i, Player.cy <= EnemyShots[i].cy);
}

void ShotPuff(int i)  // 48
{
    EnemyShot& s = EnemyShots[i];
    s.anim += 1;
    if (s.anim > 5) FreeEnemyShot(i);
}

}  // namespace

constexpr ShotBehaviour ShotBehaviours[SHOT_TYPE_COUNT] = {
    ShotBlink,               //  0 small blinking bullet
    ShotStraight,            //  1 large bullet
    ShotFlash,               //  2 flash
    ShotStraight,            //  3 needle
    ShotAcceleratingSpinner, //  4 accelerating spinner
    ShotReturning,           //  5 returning bullet
    ShotGliding,             //  6 gliding shell
    ShotFalling,             //  7 falling bullet
    ShotFallingSpinner,      //  8 falling big ball
    ShotStraight,            //  9 long needle
    ShotOriented,            // 10 oriented bullet
    ShotRing,                // 11 accelerating ring
    ShotDroppedBomb,         // 12 dropped bomb
    ShotDasher,              // 13 triple dasher
    ShotStraight,            // 14 bullet
    ShotStraight,            // 15 bullet
    ShotStraight,            // 16 big slow bullet
    ShotHomingMissile,       // 17 homing missile
    ShotMissileTrail,        // 18 missile trail
    ShotSpinner,             // 19 spinner
    ShotStraight,            // 20 straight flame
    ShotGrowingBeam,         // 21 growing beam
    ShotAcceleratingFlame,   // 22 accelerating flame
    ShotTurningBlock,        // 23 turning block
    ShotAcceleratingDart,    // 24 accelerating dart
    ShotDartTrail,           // 25 dart trail
    ShotBouncingDart,        // 26 bouncing dart
    ShotBouncingDartTrail,   // 27 bouncing-dart trail
    ShotChain,               // 28 chain segment
    ShotChain,               // 29 chain segment
    ShotChain,               // 30 short chain segment
    ShotFireBomb,            // 31 fire bomb
    ShotFlame,               // 32 flame
    ShotPausing,             // 33 pausing bullet
    ShotBallistic,           // 34 ballistic bullet
    ShotSeeker,              // 35 right-angle seeker
    ShotSeekerTrail,         // 36 seeker trail
    ShotEdgeBouncer,         // 37 edge bouncer
    ShotTurningDart,         // 38 turning dart
    ShotTurningDartTrail,    // 39 turning-dart trail
    ShotBlast,               // 40 blast
    ShotPulsing,             // 41 pulsing ball
    ShotStraight,            // 42 small bullet
    ShotCounterSpinner,      // 43 counter spinner
    ShotRisingTurner,        // 44 rising turner
    ShotStraight,            // 45 straight shell
    ShotHitSpark,            // 46 hit spark
    ShotFallingTurner,       // 47 falling turner
    ShotPuff,                // 48 puff
};
