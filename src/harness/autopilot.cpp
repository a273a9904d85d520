// The autopilot: a pilot that presses keys through the same path as an input
// script, deciding from the game state alone. It never draws random numbers,
// so the game's random stream stays untouched, and a recording of its run
// replays without it.
//
// In play it picks a point to fly to (a nearby item, else in line with the
// nearest vulnerable hit box ahead), then tries the nine stick positions held
// for a short look-ahead against the predicted enemy shots, enemy bodies and
// terrain, and takes the safest one that gets closest to the point. It keeps
// Z held (the weapons fire while it is held) and taps X when the screen gets
// crowded or no move is safe. Elsewhere it taps Z to confirm each screen.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/game.h"
#include "enemy/enemy.h"
#include "harness/harness_internal.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

constexpr int LOOKAHEAD = 16;          // frames each stick position is held in the forecast
constexpr double MARGIN = 4;           // pixels kept between the ship's box and danger
constexpr double THREAT_RANGE = 260;   // only things this close to the ship are forecast
constexpr double MAX_STEP = 40;        // larger jumps of a slot are a new object, not motion
constexpr double HOME_X = 120;         // the ship's centre when nothing says otherwise
constexpr double STANDOFF = 170;       // horizontal distance kept from a target
constexpr double ITEM_RANGE = 220;     // items this close are collected
constexpr int CROWD_SHOTS = 45;        // shots in range that call for a bomb

// Stick positions: none, then the eight headings.
struct Stick {
    int dx, dy;                        // -1, 0, 1 on each axis
};
constexpr Stick Sticks[9] = {
    { 0,  0},  // 0 none
    { 1,  0},  // 1 right
    {-1,  0},  // 2 left
    { 0, -1},  // 3 up
    { 0,  1},  // 4 down
    { 1, -1},  // 5 up-right
    {-1, -1},  // 6 up-left
    { 1,  1},  // 7 down-right
    {-1,  1},  // 8 down-left
};

// Where each pool slot was one frame earlier, for velocity estimates.
struct Track {
    double x, y;
    bool valid;
};
Track ShotTrack[ENEMY_SHOT_MAX];
Track EnemyTrack[ENEMY_MAX];
// Every track from these slots on is invalid: the pools' tops when they were
// last gathered. Slots above a pool's top are free, so the scans stop at the
// larger of the two tops and forget what fell off since.
int ShotTracksEnd = 0;
int EnemyTracksEnd = 0;
bool Tracking = false;
HeldKeys LastHeld;
int LastStick = 0;

struct Box {
    double left, top, right, bottom;
};

// A moving danger: its box now and its displacement per frame.
struct Threat {
    Box box;
    double vx, vy;
};
constexpr int THREAT_MAX = 1024;
Threat Threats[THREAT_MAX];
int ThreatCount;

bool Overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Finite(double v) { return std::isfinite(v) && std::fabs(v) < 1e6; }

bool IsPlayState(int state) { return state == 200 || state == 400 || state == 420; }

Box ShipBoxAt(double x, double y) {
    Box b;
    b.left = x + Player.hit_x - MARGIN;
    b.top = y + Player.hit_y - MARGIN;
    b.right = x + Player.hit_x + Player.hit_w + MARGIN;
    b.bottom = y + Player.hit_y + Player.hit_h + MARGIN;
    return b;
}

void AddThreat(const Box& box, double vx, double vy) {
    if (ThreatCount >= THREAT_MAX) return;
    Threats[ThreatCount++] = {box, vx, vy};
}

// Displacement of a slot since the last frame; 0 for a new or jumping object.
void Motion(Track& t, bool active, double x, double y, double* vx, double* vy) {
    *vx = *vy = 0;
    if (active && t.valid && Tracking) {
        double dx = x - t.x, dy = y - t.y;
        if (std::fabs(dx) < MAX_STEP && std::fabs(dy) < MAX_STEP) {
            *vx = dx;
            *vy = dy;
        }
    }
    t.x = x;
    t.y = y;
    t.valid = active;
}

void ForgetTracks() {
    for (Track& t : ShotTrack) t.valid = false;
    for (Track& t : EnemyTrack) t.valid = false;
    ShotTracksEnd = EnemyTracksEnd = 0;
    Tracking = false;
}

struct Target {
    double x, y;              // wanted position of the ship's centre
    bool close = false;       // next to a box it cannot get clear of on its left
};

// A box too near the left edge for the ship to get clear of it on its left
// is shot from the row just above it, or below it when there is no room
// above: the ship's box (with its margin) touches the box's edge, and the
// shots and missiles leaving the ship's nose graze it.
double GrazingRow(double top, double bottom) {
    const double half = Player.height / 2.0;
    const double above = top - (Player.hit_y + Player.hit_h + MARGIN - half);
    if (above >= 32) return above;
    return bottom + (half - Player.hit_y + MARGIN);
}

// The point to fly to: a nearby item, else in line with the nearest
// vulnerable box ahead (bosses and their parts included).
Target ChooseTarget(double sx, double sy) {
    double best = 1e18;
    Target target = {HOME_X, 240};
    for (const Item& it : Items) {
        if (!it.active || !Finite(it.cx) || !Finite(it.cy)) continue;
        if (it.cx < 24 || it.cx > 616 || it.cy < 24 || it.cy > 456) continue;
        double d = std::hypot(it.cx - sx, it.cy - sy);
        if (d < ITEM_RANGE && d < best) {
            best = d;
            target = {it.cx, it.cy};
        }
    }
    if (best < 1e18) return target;

    bool ahead_found = false;
    for (int i = 0; i < EnemyTop; i++) {
        const Enemy& e = Enemies[i];
        if (!e.active || e.dying || e.hp <= 0 || e.contact != CONTACT_NORMAL) continue;
        for (int k = 0; k < HITBOX_MAX && k < e.hitbox_count; k++) {
            const HitBox& b = e.hitboxes[k];
            if (b.kind != HITBOX_VULNERABLE || b.ox == HITBOX_FREE) continue;
            double bx = e.x + b.ox + b.w / 2, by = e.y + b.oy + b.h / 2;
            if (!Finite(bx) || !Finite(by) || bx < 0 || bx > 640 || by < 0 || by > 480) continue;
            bool ahead = bx > sx + 24;
            if (ahead_found && !ahead) continue;
            double d = std::hypot(bx - sx, by - sy);
            if ((ahead && !ahead_found) || d < best) {
                best = d;
                ahead_found = ahead_found || ahead;
                double tx = std::min(HOME_X, bx - STANDOFF);
                const bool close = e.x + b.ox < Player.hit_x + Player.hit_w + MARGIN;
                const double ty = close ? GrazingRow(e.y + b.oy, e.y + b.oy + b.h) : by;
                target = {std::max(32.0, tx), std::min(std::max(ty, 32.0), 448.0), close};
            }
        }
    }
    return target;
}

// Gathers the shots and enemy bodies near the ship with their motion.
void GatherThreats(double sx, double sy, int* crowd) {
    ThreatCount = 0;
    *crowd = 0;
    const int shots_end = std::max(EnemyShotTop, ShotTracksEnd);
    ShotTracksEnd = EnemyShotTop;
    for (int i = 0; i < shots_end; i++) {
        const EnemyShot& s = EnemyShots[i];
        double vx, vy;
        Motion(ShotTrack[i], s.active != 0 && Finite(s.x) && Finite(s.y), s.x, s.y, &vx, &vy);
        if (!s.active || s.harmless == 1 || s.hit_w <= 0 || s.hit_h <= 0) continue;
        if (!Finite(s.x) || !Finite(s.y)) continue;
        double cx = s.x + s.hit_x + s.hit_w / 2, cy = s.y + s.hit_y + s.hit_h / 2;
        if (std::hypot(cx - sx, cy - sy) > THREAT_RANGE + s.hit_w + s.hit_h) continue;
        (*crowd)++;
        Box b = {s.x + s.hit_x, s.y + s.hit_y, s.x + s.hit_x + s.hit_w, s.y + s.hit_y + s.hit_h};
        AddThreat(b, vx, vy);
    }
    const int enemies_end = std::max(EnemyTop, EnemyTracksEnd);
    EnemyTracksEnd = EnemyTop;
    for (int i = 0; i < enemies_end; i++) {
        const Enemy& e = Enemies[i];
        double vx, vy;
        Motion(EnemyTrack[i], e.active != 0 && Finite(e.x) && Finite(e.y), e.x, e.y, &vx, &vy);
        if (!e.active || e.contact == CONTACT_INTANGIBLE) continue;
        if (!Finite(e.x) || !Finite(e.y)) continue;
        for (int k = 0; k < HITBOX_MAX && k < e.hitbox_count; k++) {
            const HitBox& h = e.hitboxes[k];
            if (h.ox == HITBOX_FREE || h.w <= 0 || h.h <= 0) continue;
            Box b = {e.x + h.ox, e.y + h.oy, e.x + h.ox + h.w, e.y + h.oy + h.h};
            double cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
            if (std::hypot(cx - sx, cy - sy) > THREAT_RANGE + h.w + h.h) continue;
            AddThreat(b, vx, vy);
        }
    }
    Tracking = true;
}

bool TerrainAt(const Box& b, double shift_x, double shift_y) {
    // The same nine probes as MapCellAt(x + shift_x, y + shift_y), with each
    // column and row worked out once.
    const double cols[3] = {MapColumnAt(b.left + shift_x), MapColumnAt((b.left + b.right) / 2 + shift_x),
                            MapColumnAt(b.right + shift_x)};
    const double rows[3] = {MapRowAt(b.top + shift_y), MapRowAt((b.top + b.bottom) / 2 + shift_y),
                            MapRowAt(b.bottom + shift_y)};
    for (double col : cols)
        for (double row : rows)
            if (MapCellOfGrid(col, row) >= 0) return true;
    return false;
}

// Displacement per frame of the ship with the stick held so (diagonals
// are slowed to the same speed).
void StickVelocity(const Stick& stick, double speed, double* vx, double* vy) {
    *vx = stick.dx * speed;
    *vy = stick.dy * speed;
    if (stick.dx && stick.dy) {
        *vx *= std::sqrt(0.5);
        *vy *= std::sqrt(0.5);
    }
}

// A position of the ship's corner kept on the screen.
double OnScreen(double v, double size, double screen) { return std::min(std::max(v, 0.0), screen - size); }

// Danger of holding one stick position through the look-ahead: earlier
// collisions weigh more; the frame of the first collision comes back too.
double Danger(const Stick& stick, double speed, double width, double height, int* first) {
    double x = Player.x, y = Player.y;
    double step_x = ScrollState.active ? ScrollState.step_x : 0;
    double step_y = ScrollState.active ? ScrollState.step_y : 0;
    double vx, vy;
    StickVelocity(stick, speed, &vx, &vy);
    double danger = 0;
    *first = LOOKAHEAD + 1;
    static bool hit[THREAT_MAX];
    for (int i = 0; i < ThreatCount; i++) hit[i] = false;
    for (int t = 1; t <= LOOKAHEAD; t++) {
        x = OnScreen(x + vx, width, 640);
        y = OnScreen(y + vy, height, 480);
        Box ship = ShipBoxAt(x, y);
        double weight = LOOKAHEAD + 1 - t;
        for (int i = 0; i < ThreatCount; i++) {
            if (hit[i]) continue;
            const Threat& th = Threats[i];
            Box b = {th.box.left + th.vx * t, th.box.top + th.vy * t, th.box.right + th.vx * t,
                     th.box.bottom + th.vy * t};
            if (Overlaps(ship, b)) {
                hit[i] = true;
                danger += weight;
                *first = std::min(*first, t);
            }
        }
        if (TerrainAt(ship, step_x * t, step_y * t)) {
            danger += weight * 2;
            *first = std::min(*first, t);
            break;  // the forecast ends against the wall
        }
    }
    return danger;
}

HeldKeys PlayKeys() {
    HeldKeys held;
    held.keys |= 1u << SK_Z;
    double speed = Player.speed;
    double width = Player.width, height = Player.height;
    double sx = Player.cx, sy = Player.cy;
    int crowd = 0;
    GatherThreats(sx, sy, &crowd);
    if (Player.state != 1 || !Finite(speed) || !Finite(Player.x) || !Finite(Player.y))
        return held;
    if (!Finite(width) || width < 0 || width > 640) width = 64;
    if (!Finite(height) || height < 0 || height > 480) height = 64;
    speed = std::min(std::max(speed, 0.0), 64.0);

    Target target = ChooseTarget(sx, sy);
    int best = 0, best_first = 0;
    double best_cost = 1e300;
    for (int m = 0; m < 9; m++) {
        const Stick& stick = Sticks[m];
        int first = 0;
        // Shots fired from a box in the corner can hardly be dodged next to
        // it, and dodging takes the ship off it: an invincible ship holds on.
        double danger = Harness.invincible && target.close ? 0 : Danger(stick, speed, width, height, &first);
        double vx, vy;
        StickVelocity(stick, speed, &vx, &vy);
        double nx = OnScreen(Player.x + vx, width, 640) + width / 2;
        double ny = OnScreen(Player.y + vy, height, 480) + height / 2;
        double cost = danger * 10000 + std::fabs(ny - target.y) + 0.4 * std::fabs(nx - target.x);
        if (m != LastStick) cost += 1.5;  // no dithering between two near-equal moves
        if (cost < best_cost) {
            best_cost = cost;
            best = m;
            best_first = first;
        }
    }
    LastStick = best;
    const Stick& stick = Sticks[best];
    if (stick.dx > 0) held.keys |= 1u << SK_RIGHT;
    if (stick.dx < 0) held.keys |= 1u << SK_LEFT;
    if (stick.dy > 0) held.keys |= 1u << SK_DOWN;
    if (stick.dy < 0) held.keys |= 1u << SK_UP;

    bool cornered = best_cost >= 10000 && best_first <= 3;
    bool want_bomb = (crowd >= CROWD_SHOTS || cornered) && Player.bombs > 0 &&
                     Player.bombing == 0 && Player.invincible == 0;
    // The bomb goes off on a press: X must be up in the frame before.
    if (want_bomb && !(LastHeld.keys >> SK_X & 1)) held.keys |= 1u << SK_X;
    return held;
}

// Outside play: Z down on one frame and up on the next; on the title the
// cursor is first brought to the start item.
HeldKeys MenuKeys() {
    HeldKeys held;
    int key = SK_Z;
    int item = GameProgress.menu_item;
    if (func_state == 20 && item != 0) key = SK_UP;
    if (LastHeld.keys == 0) held.keys |= 1u << key;
    return held;
}

}  // namespace

void ResetAutopilot() {
    ForgetTracks();
    LastHeld = HeldKeys{};
    LastStick = 0;
}

HeldKeys AutopilotKeys() {
    HeldKeys held;
    if (IsPlayState(func_state)) {
        held = PlayKeys();
    } else {
        ForgetTracks();
        held = MenuKeys();
        if (func_state == 410) held.keys = 0;
    }
    LastHeld = held;
    return held;
}
