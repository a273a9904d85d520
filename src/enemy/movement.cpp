// Movement and aiming helpers shared by the enemy behaviours and some shot
// behaviours, and the terrain probes of the crawlers.
#include <cmath>

#include "enemy/enemy.h"
#include "player/player.h"
#include "stage/stage.h"

void MoveEnemy(int index) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    e.dx = 0;
    e.dy = 0;
    if (e.frozen != 0) return;
    e.dx = std::cos(e.angle) * e.speed;
    e.dy = std::sin(e.angle) * e.speed;
    e.x += e.dx;
    e.y += e.dy;
}

double Ease(int total, int t, double from, double to, double strength) {
    double f = static_cast<double>(t) / total;
    double k = 0.19f * strength;
    if (strength <= 0) return from + (to - from) * std::pow(f, 1 - k);
    return to - (to - from) * std::pow(1 - f, 1 + k);
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// Whole turns are added or taken one at a time, as the game always did, so
// ordinary angles come out bit for bit the same. An angle more than a few
// dozen turns out (only a stage file can produce one) is reduced with fmod
// instead, and an infinite or NaN angle becomes 0, so that no loop can hang.
double WrapAngle(double angle) {
    if (!std::isfinite(angle)) return 0;
    for (int turns = 0; turns < 64; turns++) {
        if (angle < 0) angle += PI2;
        else if (angle > PI2) angle -= PI2;
        else return angle;
    }
    angle = std::fmod(angle, PI2);
    if (angle < 0) angle += PI2;
    return angle;
}

double AngleToPlayer(double x, double y) {
    const double px = Player.cx;
    const double py = Player.cy;
    return std::atan2(py - y, px - x);
}

int Period(int frames) { return frames < 1 ? 1 : frames; }

// How far the direction to the player lies ahead of the heading, turning
// positively: 0 .. 2pi.
static double TurnDifference(double x, double y, double angle) {
    angle = WrapAngle(angle);
    double target = WrapAngle(AngleToPlayer(x, y));
    if (angle > target) target += PI2;  // both lie in [0, 2pi]: one turn is enough
    return target - angle;
}

double TurnTowardPlayer(double x, double y, double angle, double step) {
    double diff = TurnDifference(x, y, angle);
    return diff < PI ? step : -step;
}

double TurnTowardPlayerQuick(double x, double y, double angle, double step) {
    double diff = TurnDifference(x, y, angle);
    double turn = diff < PI ? step : -step;
    if (30 * step > diff || PI2 - 30 * step < diff) return turn;
    return 3 * turn;
}

static bool OnTile(double x, double y) { return MapCellAt(x, y) >= 0; }

int BoxInTerrain(int index) {
    if (!IsEnemySlot(index)) return 0;
    const Enemy& e = Enemies[index];
    const double r = e.x + e.width - 1, b = e.y + e.height - 1;
    return OnTile(e.x, e.y) || OnTile(r, e.y) || OnTile(e.x, b) || OnTile(r, b);
}

int BoxTouchesTerrain(int index) {
    if (!IsEnemySlot(index)) return 0;
    const Enemy& e = Enemies[index];
    const double r = e.x + e.width, b = e.y + e.height;
    return OnTile(e.x, e.y) || OnTile(r, e.y) || OnTile(e.x, b) || OnTile(r, b);
}

int StandsOnFloor(int index) {
    if (!IsEnemySlot(index)) return 0;
    const Enemy& e = Enemies[index];
    const double b = e.y + e.height;
    return OnTile(e.x, b) && OnTile(e.x + e.width, b);
}

int BoxTouchesTerrainVertically(int index) {
    if (!IsEnemySlot(index)) return 0;
    const Enemy& e = Enemies[index];
    const double r = e.x + e.width, b = e.y + e.height;
    return OnTile(e.x, e.y - 1) || OnTile(r, e.y - 1) || OnTile(e.x, b) || OnTile(r, b);
}

int HangsFromCeiling(int index) {
    if (!IsEnemySlot(index)) return 0;
    const Enemy& e = Enemies[index];
    return OnTile(e.x, e.y - 1) && OnTile(e.x + e.width, e.y - 1);
}

// A floor crawler sinks until it touches ground, then walks and turns back at
// walls and at ledges rather than falling off.
void WalkFloor(int index) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    if (!BoxTouchesTerrain(index)) {
        e.y += 1;
        return;
    }
    MoveEnemy(index);
    if (!BoxInTerrain(index) && StandsOnFloor(index)) return;
    e.x -= e.dx;
    e.y -= e.dy;
    e.angle = PI - e.angle;
}

// The mirror of WalkFloor for crawlers hanging under the terrain.
void WalkCeiling(int index) {
    if (!IsEnemySlot(index)) return;
    Enemy& e = Enemies[index];
    if (!BoxTouchesTerrainVertically(index)) {
        e.y -= 1;
        return;
    }
    MoveEnemy(index);
    if (!BoxInTerrain(index) && HangsFromCeiling(index)) return;
    e.x -= e.dx;
    e.y -= e.dy;
    e.angle = PI - e.angle;
}
