// Mid-boss 4 (type 177): wanders over the right part of the screen while a
// gun circling it at radius 50 fires outward.
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr double GUN_RADIUS = 50;
// The next point to wander to: x 312..512, y 0..377 (x drawn downward).
constexpr WanderBox WANDER = {{512, 200, -1}, {0, 377}};

void Spinner_Gun(Enemy& e) {
    const int R = Rank();
    Spin(e.rotation, 0.075f);
    if (!Every(e.frame, 8 - R / 100)) return;
    const Point muzzle = OnCircle(e.cx, e.cy, GUN_RADIUS, e.rotation);
    FireShot(0, muzzle.x, muzzle.y, RankSpeedReal(2.7f, 80), e.rotation);
}

}  // namespace

// No phases: it spins, fires and wanders every frame; the wander steers its
// top-left corner.
void MidBoss4(int index) {
    Enemy& e = Enemies[index];
    Spinner_Gun(e);
    WanderStep(index, WANDER, BY_CORNER);
}
