// Mid-boss 3 (type 176): hops to random points near the right edge and fires
// sprays at the player whose width grows with the difficulty level; after
// 1560 frames it leaves downward.
#include "enemy/bosses/boss_framework.h"

namespace {

enum Hopper { CHOOSE_HOP, HOP, SPRAY, REST };

constexpr int HOP_FRAMES = 70;
constexpr double HOP_EASE = 5;
constexpr int SPRAY_FRAMES = 80;
constexpr int REST_FRAMES = 50;
constexpr int STAY_FRAMES = 1560;
constexpr double LEAVE_Y = 608;  // below the screen, where it is removed

// Shots per volley: 2·level + 3. The level comes from the saved record; a
// damaged save with a level outside 0..3 counts as the nearest level, so a
// volley never exceeds the 9 shots of the hardest level.
int Hopper_VolleySize() {
    int level = GameProgress.level;
    if (level < 0) level = 0;
    if (level > 3) level = 3;
    return 2 * level + 3;
}

// A random point near the right edge; once its time is up, below the screen
// instead, where it is removed without score.
void Hopper_Choose(int index) {
    Enemy& e = Enemies[index];
    const double tx = 521 - GetRand(50);
    const double ty = GetRand(384);
    BeginEase(index, tx, ty);
    if (e.anim_tick > STAY_FRAMES) {
        e.keep = 0;
        e.ty = LEAVE_Y;
    }
}

// Aims the spray from the muzzle at the player's centre, as it lands.
void Hopper_Aim(Enemy& e) {
    e.fwork[0] = AngleToPlayer(e.x + 9, e.y + 20);
    e.fwork[1] = RankSpeed(8.2f, 60);
}

// Volleys spread up to a radian either side of the aim, one draw per shot.
void Hopper_Spray(const Enemy& e) {
    if (!Every(e.frame, 4 - Rank() / 100)) return;
    const int shots = Hopper_VolleySize();
    for (int k = 0; k < shots; k++) {
        const int r = GetRand(2000);
        FireShot(0, e.x + 9, e.y + 20, e.fwork[1], e.fwork[0] + r / 1000.0 - 1);
    }
}

}  // namespace

void MidBoss3(int index) {
    Enemy& e = Enemies[index];
    e.anim_tick += 1;
    switch (e.state) {
    case CHOOSE_HOP:
        Hopper_Choose(index);
        EnterState(e, HOP);
        break;
    case HOP:
        if (EaseStep(index, HOP_FRAMES, HOP_EASE)) {
            Hopper_Aim(e);
            EnterState(e, SPRAY);
        }
        break;
    case SPRAY:
        Hopper_Spray(e);
        EndAfter(e, SPRAY_FRAMES, REST);
        break;
    case REST:
        EndAfter(e, REST_FRAMES, CHOOSE_HOP);
        break;
    }
}
