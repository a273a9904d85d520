// Mid-boss 2 (type 175): drifts slowly left while bobbing between the upper
// and lower part of the screen, alternating fans of four and five shots with
// a fast straight stream.
#include "enemy/bosses/boss_framework.h"

namespace {

enum Bobber { WAIT, FANS, STREAM };

constexpr int WAIT_FRAMES = 90;
constexpr int FANS_FRAMES = 160;
constexpr int STREAM_FRAMES = 90;
constexpr int SHOT_TYPE = 45;

// Only a vertical pull (no horizontal one): the drift to the left is steady.
constexpr SpringBox BOB = {0, 640, 120, 360, 0, 0.16f, 0, 0};

// After each wait the other attack: work[0] counts them, fans first.
void Bobber_Wait(Enemy& e) {
    if (e.frame <= WAIT_FRAMES) return;
    e.work[0] = (e.work[0] + 1) % 2;
    EnterState(e, e.work[0] == 1 ? FANS : STREAM);
}

// The fans alternate between four and five shots over the whole life:
// work[1] is not reset between fan phases, so the first is the four-shot one.
void Bobber_Fans(Enemy& e) {
    const int R = Rank();
    if (!Every(e.frame, 50 - R / 10)) return;
    const double speed = RankSpeedReal(3.2f, 80);
    e.work[1] = (e.work[1] + 1) % 2;
    if (e.work[1] == 1) FireFan(SHOT_TYPE, e.x + 23, e.y + 76, speed, {195, 225, 165, 135});
    else FireFan(SHOT_TYPE, e.x + 23, e.y + 76, speed, {180, 210, 240, 150, 120});
}

void Bobber_Stream(const Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 10 - R / 80)) FireShot(SHOT_TYPE, e.x + 23, e.y + 76, RankSpeedReal(9.2f, 70), Radians(180));
}

void Bobber_Drift(int index) {
    Enemy& e = Enemies[index];
    SpringPull(index, BOB);
    e.x -= 0.2f;
    e.y += e.dy;
}

}  // namespace

void MidBoss2(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case WAIT:
        Bobber_Wait(e);
        break;
    case FANS:
        Bobber_Fans(e);
        EndAfter(e, FANS_FRAMES, WAIT);
        break;
    case STREAM:
        Bobber_Stream(e);
        EndAfter(e, STREAM_FRAMES, WAIT);
        break;
    }
    Bobber_Drift(index);
}
