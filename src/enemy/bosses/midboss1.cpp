// Mid-boss 1 (type 174): steps 64 pixels to the left at a time in eased
// moves, alternating between the upper and the lower half of the screen,
// and sprays shots to the left after each step. It crosses the screen in
// steps and finally leaves at the left edge.
#include "enemy/bosses/boss_framework.h"

namespace {

enum Stepper { CHOOSE_STEP, STEP, SPRAY, REST };

constexpr int STEP_FRAMES = 66;
constexpr double STEP_EASE = 15;
constexpr double STEP_LEFT = 64;
constexpr int SPRAY_FRAMES = 71;
constexpr int REST_FRAMES = 31;

// The next step: 64 pixels left, into the other half of the screen.
void Stepper_Choose(int index) {
    const Enemy& e = Enemies[index];
    BeginEase(index, e.x - STEP_LEFT, e.y > 240 ? 50 : 290);
}

// One shot into a 30° cone toward the left edge.
void Stepper_Spray(const Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 10 - R / 30)) FireCone(0, e.x + 23, e.y + 82, RankSpeedReal(6.4f, 80), 165, 30);
}

}  // namespace

void MidBoss1(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case CHOOSE_STEP:
        Stepper_Choose(index);
        EnterState(e, STEP);
        break;
    case STEP:
        if (EaseStep(index, STEP_FRAMES, STEP_EASE)) EnterState(e, SPRAY);
        break;
    case SPRAY:
        Stepper_Spray(e);
        if (e.frame >= SPRAY_FRAMES) EnterState(e, REST);
        break;
    case REST:
        if (e.frame >= REST_FRAMES) EnterState(e, CHOOSE_STEP);
        break;
    }
}
