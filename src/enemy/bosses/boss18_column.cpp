// Boss 18, the reshaping column: a gun ship carrying a hanging column of ten
// armoured segments and a base plate. It wanders firing five-way volleys,
// slow fans and escorts, draws the column up to spray a stream behind itself,
// and finally stretches the column out for a crossfire from five points along
// it at fixed spots of the screen edges. The segments only carry out the
// layout changes the ship orders.
#include <cmath>

#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_RESHAPE = 44;
constexpr int ESCORT_TYPE = 8;

// The ship's phases, in the order of the cycle (it loops back to VOLLEY_WANDER).
enum Column {
    ENTER,             // flies in from the right edge
    SETTLE,
    VOLLEY_WANDER,     // wanders, a heavy shot, then aims a volley series
    VOLLEY,
    FAN_WANDER,
    FAN,               // one frame: fires one fan
    FAN_WAIT,
    ESCORTS,
    PRE_HEAVY,
    HEAVY_WANDER,      // three heavy shots, then aims a volley series
    HEAVY_VOLLEY,
    TO_DRAW_UP,        // steers to its spot, then draws the column up
    DROP,
    DRAWN_PAUSE,
    STREAM,            // sprays a stream behind itself while it wanders
    STREAM_WANDER,
    TO_REST,           // steers to its spot, then lets the column back down
    RISE_TO_REST,
    REST_PAUSE,
    PAIR_WANDER,       // aimed pairs, then aims a volley series
    PAIR_VOLLEY,
    PRE_STRETCH,
    TO_STRETCH,        // steers to the top, then stretches the column out
    RISE_TO_STRETCH,
    STRETCHED_PAUSE,
    CROSSFIRE,
    CROSSFIRE_PAUSE,
    RISE_AND_RELAX,    // rises while the column relaxes over 120 frames
    RELAXED_PAUSE,
};

// The three stored layouts of the column (1 as spawned, 2 drawn up, 3
// stretched); a segment moving to layout k is in state k.
enum Layout { LAYOUT_IDLE, LAYOUT_REST, LAYOUT_DRAWN_UP, LAYOUT_STRETCHED };

// The ten column segments are PART1..PART10; PART0, the base plate, never
// changes its offset.
constexpr int FIRST_SEGMENT = 1;
constexpr int LAST_SEGMENT = 10;

// Each attack of the first half runs five times over (work[0] counts).
constexpr int SERIES = 5;

// The steered top-left wanders in one of two boxes.
constexpr WanderBox WANDER_A = {{240, 100}, {0, 100}};
constexpr WanderBox WANDER_B = {{240, 100}, {0, 150}};

// The volley muzzle under the bow, and the heavy gun and escort port.
constexpr double BOW_X = 20, BOW_Y = 133;
constexpr double KEEL_X = 136, KEEL_Y = 196;
constexpr double STERN_X = 145, STERN_Y = 168;

// The lift or drop of the ship while the column changes shape.
constexpr int LIFT_FRAMES = 60;
constexpr double LIFT = 25;

// The crossfire: five muzzles down the stretched column (the centres of
// PART6..PART10 there) and six fixed screen-edge points for each.
constexpr int MUZZLES = 5;
constexpr int TARGETS = 6;
struct Muzzle {
    double ox, oy;
    Point targets[TARGETS];
};
constexpr Muzzle CROSSFIRE_MUZZLES[MUZZLES] = {
    {148,  86, {{343,   2}, {  1, 338}, {447, 478}, {  0, 119}, {201, 474}, {203,   0}}},
    {162, 136, {{329, 478}, {  0,  72}, {301,   0}, {  0, 377}, { 81, 482}, {219, 478}}},
    {172, 192, {{  1, 190}, {  0, 432}, {256,   0}, {  0, 165}, {  3, 302}, {  3,  89}}},
    {174, 253, {{139, 477}, {270, 476}, {  1, 212}, {  6, 472}, {  1, 103}, {  3,   2}}},
    {171, 311, {{382, 476}, {276,   1}, {  3, 320}, {  0, 135}, {100,   2}, {  1, 246}}},
};

// A table index kept in a work field, held to 0..n−1 whatever the field holds.
int Index(int32_t v, int n) {
    const int r = v % n;
    return r < 0 ? r + n : r;
}

// Orders PART1..PART10 to move from their present offsets to `layout` over
// `frames` frames. Only the live segments of this ship's fight are written:
// a segment that was never spawned (−1) or whose slot now holds another
// enemy is left alone, as is every fight but this ship's own.
void Column_Reshape(int index, Layout layout, int frames) {
    SoundRequests[SE_RESHAPE] = 1;
    if (RunningBoss() != index) return;
    for (int k = FIRST_SEGMENT; k <= LAST_SEGMENT; k++) {
        const int slot = LivePart(k);
        if (slot < 0) continue;
        Enemy& p = Enemies[slot];
        p.x0 = p.fwork[0];
        p.y0 = p.fwork[1];
        p.frame = 0;
        p.state = layout;
        p.work[0] = frames;
    }
}

// Wanders with the top-left steered.
void Column_Wander(int index, const WanderBox& box) { WanderStep(index, box, BY_CORNER); }

// Aims the next volley series from the bow: its heading and its speed.
void Column_Aim(Enemy& e, float base) {
    e.fwork[0] = AngleToPlayer(e.x + BOW_X, e.y + BOW_Y);
    e.fwork[1] = RankSpeedReal(base, 70);
}

// On frames 1, 11, 21, 31 and 41 of the phase: five shots at the aimed
// heading and 18° and 36° (in steps of single-precision 0.314159 rad) to
// either side.
void Column_Volley(const Enemy& e) {
    if (e.frame % 10 != 1) return;
    const double step = double{0.314159f};
    for (int k : {0, 1, 2, -1, -2}) FireShot(10, e.x + BOW_X, e.y + BOW_Y, e.fwork[1], e.fwork[0] + k * step);
}

// After a volley: another series from `again`, or after five the phase `done`.
// Returns true when the five are over.
bool Column_SeriesDone(Enemy& e, int again, int done) {
    e.work[0] += 1;
    if (e.work[0] < SERIES) {
        EnterState(e, again);
        return false;
    }
    e.work[0] = 0;
    EnterState(e, done);
    return true;
}

// One heavy shot straight at the left edge from the keel.
void Column_Heavy(const Enemy& e, float base) {
    FireShot(9, e.x + KEEL_X, e.y + KEEL_Y, RankSpeed(base, 80), Radians(180));
}

// Five shots 10° apart, fanned around a heading drawn in 100..120 degrees.
void Column_Fan(const Enemy& e) {
    const double g = 100 + GetRand(20);
    FireFan(26, e.x + BOW_X, e.y + BOW_Y, RankSpeedReal(5.1f, 80), {g, g + 10, g + 20, g - 10, g - 20});
}

// Escorts in random directions from the keel, and aimed shots from the bow.
void Column_Escorts(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    Column_Wander(index, WANDER_A);
    if (Every(e.frame, 10 - R / 60)) {
        const int heading = GetRand(359);
        Release(ESCORT_TYPE, e.x + KEEL_X, e.y + KEEL_Y, Radians(heading), -1);
    }
    if (Every(e.frame, 30 - R / 30)) FireAt(0, e.x + BOW_X, e.y + BOW_Y, RankSpeedReal(3.2f, 80));
}

// Slow missiles launched opposite the heading, so that they trail behind the
// wandering ship, and escort bursts from the stern.
void Column_Stream(int index) {
    Enemy& e = Enemies[index];
    Column_Wander(index, WANDER_B);
    const double behind = e.angle - Radians(180);
    if (Every(e.frame, 50 - Rank() / 30)) FireShot(17, e.x + STERN_X, e.y + STERN_Y, double{1.4f}, behind);
    if (Every(e.frame, 95)) QuadBurst(e.x + STERN_X, e.y + STERN_Y);
}

// Aimed pairs 6° either side of the player.
void Column_Pairs(int index) {
    Enemy& e = Enemies[index];
    Column_Wander(index, WANDER_A);
    if (Every(e.frame, 30 - Rank() / 30)) FireAimedFan(3, e.x + BOW_X, e.y + BOW_Y, RankSpeedReal(2.7f, 70), {6, -6});
}

// Steers the top-left to (tx, ty); on arrival it keeps that spot as the start
// of its lift, reshapes the column and enters `next`.
void Column_SteerToReshape(int index, Layout layout, int frames, int next) {
    Enemy& e = Enemies[index];
    if (!SteerToTarget(index, BY_CORNER)) return;
    e.x0 = e.x;
    e.y0 = e.y;
    Column_Reshape(index, layout, frames);
    EnterState(e, next);
}

// Drops (d > 0) or rises (d < 0) by d pixels straight from (x0, y0) over 60
// frames; reports that it is done.
bool Column_Lift(Enemy& e, double d) {
    e.x = e.x0;
    e.y = Ease(LIFT_FRAMES, e.frame, e.y0, e.y0 + d, 0);
    return e.frame >= LIFT_FRAMES;
}

// After a lift the ship holds its new spot: the next wander draws a new
// target at once.
void Column_Hold(Enemy& e, int next) {
    e.tx = e.x;
    e.ty = e.y;
    EnterState(e, next);
}

// One very fast shot a frame, the muzzles taking turns; all five aim at the
// same entry of their own target row, and the entry moves on as muzzle 0
// fires.
void Column_Crossfire(Enemy& e) {
    const int m = Index(e.work[5], MUZZLES);
    const Muzzle& muzzle = CROSSFIRE_MUZZLES[m];
    const Point t = muzzle.targets[Index(e.work[0], TARGETS)];
    const double mx = e.x + muzzle.ox, my = e.y + muzzle.oy;
    FireShot(14, mx, my, double{13.4f}, std::atan2(t.y - my, t.x - mx));
    if (m == 0) e.work[0] = (Index(e.work[0], TARGETS) + 1) % TARGETS;
    e.work[5] = (m + 1) % MUZZLES;
}

}  // namespace

void Boss18Column(int index) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case ENTER:
        MoveEnemy(index);
        if (e.x <= 320) EnterState(e, SETTLE);
        break;
    case SETTLE:
        if (e.frame >= 31) {
            EnterState(e, VOLLEY_WANDER);
            e.work[0] = 0;
        }
        break;

    case VOLLEY_WANDER:
        Column_Wander(index, WANDER_A);
        if (e.frame == 20) Column_Heavy(e, 4.6f);
        if (e.frame >= 51) {
            Column_Aim(e, 3.2f);
            EnterState(e, VOLLEY);
        }
        break;
    case VOLLEY:
        Column_Volley(e);
        if (e.frame >= 50) Column_SeriesDone(e, VOLLEY_WANDER, FAN_WANDER);
        break;

    case FAN_WANDER:
        Column_Wander(index, WANDER_A);
        EndAfter(e, 180, FAN);
        break;
    case FAN:
        // The wait runs on in the same count: fans are 131 frames apart.
        Column_Fan(e);
        e.state = FAN_WAIT;
        break;
    case FAN_WAIT:
        if (e.frame >= 131) Column_SeriesDone(e, FAN, ESCORTS);
        break;

    case ESCORTS:
        Column_Escorts(index);
        EndAfter(e, 420, PRE_HEAVY);
        break;
    case PRE_HEAVY:
        Column_Wander(index, WANDER_A);
        EndAfter(e, 30, HEAVY_WANDER);
        break;
    case HEAVY_WANDER:
        Column_Wander(index, WANDER_A);
        if (e.frame == 30 || e.frame == 40 || e.frame == 50) Column_Heavy(e, 4.8f);
        if (e.frame >= 61) {
            Column_Aim(e, 3.5f);
            EnterState(e, HEAVY_VOLLEY);
        }
        break;
    case HEAVY_VOLLEY:
        Column_Volley(e);
        if (e.frame >= 50 && Column_SeriesDone(e, HEAVY_WANDER, TO_DRAW_UP)) {
            e.tx = 320;
            e.ty = 34;
        }
        break;

    case TO_DRAW_UP:
        Column_SteerToReshape(index, LAYOUT_DRAWN_UP, 60, DROP);
        break;
    case DROP:
        if (Column_Lift(e, LIFT)) Column_Hold(e, DRAWN_PAUSE);
        break;
    case DRAWN_PAUSE:
        EndAfter(e, 30, STREAM);
        break;
    case STREAM:
        Column_Stream(index);
        EndAfter(e, 600, STREAM_WANDER);
        break;
    case STREAM_WANDER:
        Column_Wander(index, WANDER_B);
        if (e.frame >= 31) {
            e.tx = 320;
            e.ty = 59;
            EnterState(e, TO_REST);
        }
        break;

    case TO_REST:
        Column_SteerToReshape(index, LAYOUT_REST, 60, RISE_TO_REST);
        break;
    case RISE_TO_REST:
        if (Column_Lift(e, -LIFT)) Column_Hold(e, REST_PAUSE);
        break;
    case REST_PAUSE:
        EndAfter(e, 60, PAIR_WANDER);
        break;
    case PAIR_WANDER:
        Column_Pairs(index);
        if (e.frame >= 61) {
            Column_Aim(e, 3.8f);
            EnterState(e, PAIR_VOLLEY);
        }
        break;
    case PAIR_VOLLEY:
        Column_Volley(e);
        if (e.frame >= 50) Column_SeriesDone(e, PAIR_WANDER, PRE_STRETCH);
        break;

    case PRE_STRETCH:
        Column_Wander(index, WANDER_A);
        if (e.frame >= 61) {
            e.tx = 320;
            e.ty = 0;
            EnterState(e, TO_STRETCH);
        }
        break;
    case TO_STRETCH:
        Column_SteerToReshape(index, LAYOUT_STRETCHED, 60, RISE_TO_STRETCH);
        break;
    case RISE_TO_STRETCH:
        // Keeps its target: nothing steers until the next wander.
        if (Column_Lift(e, -LIFT)) EnterState(e, STRETCHED_PAUSE);
        break;
    case STRETCHED_PAUSE:
        if (e.frame >= 31) {
            for (int k = 0; k <= 5; k++) e.work[k] = 0;
            EnterState(e, CROSSFIRE);
        }
        break;
    case CROSSFIRE:
        Column_Crossfire(e);
        EndAfter(e, 300, CROSSFIRE_PAUSE);
        break;
    case CROSSFIRE_PAUSE:
        if (e.frame >= 61) {
            e.x0 = e.x;
            e.y0 = e.y;
            Column_Reshape(index, LAYOUT_REST, 120);
            EnterState(e, RISE_AND_RELAX);
        }
        break;
    case RISE_AND_RELAX:
        if (Column_Lift(e, -LIFT)) Column_Hold(e, RELAXED_PAUSE);
        break;
    case RELAXED_PAUSE:
        // The crossfire leaves its target index (1) in work[0], and the next
        // volley phase counts on from it: four series, not five, as the game
        // has always played.
        EndAfter(e, 60, VOLLEY_WANDER);
        break;
    }
}

// A column segment: in state k (1..3) it moves its offset in a straight line
// from (x0, y0) to layout k over work[0] frames, then rests; the boss entry
// pins it at the ship's top-left plus that offset.
void Boss18Segment(int index) {
    Enemy& e = Enemies[index];
    if (e.state < LAYOUT_REST || e.state > LAYOUT_STRETCHED) return;
    const double to_x = e.fwork[2 * e.state];
    const double to_y = e.fwork[2 * e.state + 1];
    const int d = e.work[0];
    // A move of no length (only a corrupt record holds one) ends on the
    // layout at once instead of dividing by zero.
    if (d <= 0) {
        e.fwork[0] = to_x;
        e.fwork[1] = to_y;
        EnterState(e, LAYOUT_IDLE);
        return;
    }
    e.fwork[0] = Ease(d, e.frame, e.x0, to_x, 0);
    e.fwork[1] = Ease(d, e.frame, e.y0, to_y, 0);
    if (e.frame >= d) EnterState(e, LAYOUT_IDLE);
}
