// Boss 1, the bouncing battleship: drifts on a diagonal inside the right part
// of the screen and cycles through a five-way fan, a swarm of divers with
// escort bursts, and aimed shots with drifting mines, a pause between each.
// Its four hull pieces are pinned to it and change nothing in its fight.
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_FAN = 15;
constexpr int SE_MINE = 43;
constexpr int DIVER_TYPE = 14;
constexpr int MINE_TYPE = 15;

// The phases, in the order of the cycle.
enum Battleship {
    PAUSE_BEFORE_FAN,
    FAN,
    PAUSE_BEFORE_SWARM,
    SWARM,
    PAUSE_BEFORE_MINES,
    MINES,
    PAUSE_BEFORE_CYCLE,
};

// Phases end after `frame` passes these; the first one after the spawn lasts
// a frame longer, since the first call sees `frame` 0.
constexpr int PAUSE_FRAMES = 180;
constexpr int FAN_FRAMES = 450;
constexpr int SWARM_FRAMES = 450;
constexpr int MINES_FRAMES = 660;

// Every 45 frames five shots from the bow, straight at the left edge and
// 20° and 40° above and below.
void Battleship_Fan(Enemy& e) {
    if (!Every(e.frame, 45)) return;
    const double speed = RankSpeed(2.2f, 60);
    FireFan(1, e.x + 14, e.y + 57, speed, {180, 160, 140, 200, 220});
    SoundRequests[SE_FAN] = 1;
}

// A diver every 3 frames into a cone toward the left half of the screen,
// and escorts from amidships.
void Battleship_Swarm(Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 3)) {
        const int heading = 150 + GetRand(60);
        Release(DIVER_TYPE, e.x + 14, e.y + 55, Radians(heading), -1);
    }
    if (Every(e.frame, 60 - R / 20)) QuadBurst(e.x + 98, e.y + 56);
}

// Aimed shots from the bow, and mines dropped from the keel.
void Battleship_Mines(Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 60 - R / 12)) FireAt(0, e.x + 14, e.y + 57, R / 30 + 1);
    if (Every(e.frame, 120 - R / 12)) {
        Release(MINE_TYPE, e.x + 158, e.y + 89, 0, 0);
        SoundRequests[SE_MINE] = 1;
    }
}

// Drifts at its own speed and bounces inside x 160..640 − width, y 0..480 −
// height; the heading is never reset, so the diagonal lasts the whole fight.
void Battleship_Drift(int index) {
    BounceHorizontal(index, 160);
    BounceVertical(index);
    MoveEnemy(index);
}

}  // namespace

void Boss1Battleship(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case PAUSE_BEFORE_FAN:
        EndAfter(e, PAUSE_FRAMES, FAN);
        break;
    case FAN:
        Battleship_Fan(e);
        EndAfter(e, FAN_FRAMES, PAUSE_BEFORE_SWARM);
        break;
    case PAUSE_BEFORE_SWARM:
        EndAfter(e, PAUSE_FRAMES, SWARM);
        break;
    case SWARM:
        Battleship_Swarm(e);
        EndAfter(e, SWARM_FRAMES, PAUSE_BEFORE_MINES);
        break;
    case PAUSE_BEFORE_MINES:
        EndAfter(e, PAUSE_FRAMES, MINES);
        break;
    case MINES:
        Battleship_Mines(e);
        EndAfter(e, MINES_FRAMES, PAUSE_BEFORE_CYCLE);
        break;
    case PAUSE_BEFORE_CYCLE:
        EndAfter(e, PAUSE_FRAMES, PAUSE_BEFORE_FAN);
        break;
    }
    Battleship_Drift(index);
}
