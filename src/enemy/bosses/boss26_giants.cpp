// Bosses 26, 27 and 28, the rotating giants: a huge body drawn rotated that
// fades in, then flies its centre between fixed points of the screen while it
// turns to given headings, firing from a muzzle that turns with it. Each round
// it fires seven aimed spreads from the upper right, dives off the bottom,
// sweeps along it to the lower left with escort bursts, climbs the left edge
// firing, leaves at the lower right, rises beyond the right edge while blocks
// cross the screen, comes back to bob firing from its muzzle and its rear, and
// spins in the middle of the screen spraying a spiral. The three variants
// differ in four attacks and in the waves of blocks.
#include <cmath>

#include "enemy/bosses/boss_framework.h"

namespace {

// The phases of the round, in order; the last one leads back to TO_CORNER.
enum Giant {
    FADE_IN,         // intangible while it fades in
    HOLD,            // a pause once it is solid
    TO_CORNER,       // to the upper right
    AIM_VOLLEY,      // takes aim for the next spread, seven times a round
    SPREADS,         // spreads at the aim taken
    VOLLEY_PAUSE,
    BEFORE_DIVE,
    DIVE,            // straight down until its centre is on the bottom edge
    SWEEP,           // along the bottom to the lower left, escorts behind it
    CLIMB,           // up the left edge, firing
    LEAVE,           // off the lower right, escorts behind it
    WAVES,           // rises beyond the right edge while blocks cross
    RETURN,          // back in to x 480
    BOB_FIRE,        // bobs up and down firing from muzzle and rear
    BOB,
    SPIRAL,          // bobs spraying a spiral from the muzzle
    SPIN,            // spins faster and faster in the middle, spiral on
    TURN_BACK,       // turns back to point up
};

constexpr int W_TURNED = 0;   // work[]: the body reached its heading this frame
constexpr int W_ARRIVED = 1;  // the centre reached its target this frame
constexpr int W_COUNT = 2;    // spreads taken aim for; bob direction
constexpr int F_HEADING = 0;  // fwork[]: the heading the body turns to
constexpr int F_AIM_X = 2;    // muzzle point of the spreads; the spiral's heading
constexpr int F_AIM_Y = 3;
constexpr int F_AIM = 4;      // heading of the spreads
constexpr int F_TURN = 15;    // turn per frame

constexpr int SE_SPREAD = 27;
constexpr int BLOCK_TYPE = 147;
constexpr int VOLLEYS = 7;

constexpr double UP = Radians(270);
constexpr double LEFT = Radians(180);
constexpr double MUZZLE_REACH = 80;
constexpr double REAR_REACH = 100;
constexpr double TURN = double{0.026f};  // turn per frame outside the spin
constexpr double SPIN_TURN = double{0.058f};
constexpr double SPIRAL_STEP = double{0.066f};
constexpr double BOB_TOP = 160, BOB_BOTTOM = 320;

// ---- Moving and turning -----------------------------------------------------

// Steers the centre to (tx, ty) and turns the body toward its heading,
// raising the one-frame flags W_ARRIVED and W_TURNED.
void Giant_Step(int index) {
    Enemy& e = Enemies[index];
    if (e.cx != e.tx || e.cy != e.ty) {
        if (SteerToTarget(index, BY_CENTRE)) {
            e.cx = e.tx;
            e.cy = e.ty;
            PlaceByCentre(e, HALF_REAL);
            e.work[W_ARRIVED] = 1;
        }
    }
    if (e.rotation != e.fwork[F_HEADING]) {
        const double step = e.fwork[F_TURN];
        // Both angles into one turn by whole turns, the heading at or past
        // the rotation. WrapAngle ends for any value: a rotation or heading
        // many turns out, infinite or not a number cannot hang the turn.
        e.rotation = WrapAngle(e.rotation);
        double target = WrapAngle(e.fwork[F_HEADING]);
        if (target < e.rotation) target += PI2;
        const double ahead = target - e.rotation;
        e.rotation += ahead < PI ? step : -step;  // the shorter way
        if (ahead < 2 * step || ahead > PI2 - 2 * step) {
            e.rotation = e.fwork[F_HEADING];
            e.work[W_TURNED] = 1;
        }
    }
}

// The muzzle, turning with the body, and the rear point opposite it.
Point Giant_Muzzle(const Enemy& e) { return OnCircle(e.cx, e.cy, MUZZLE_REACH, e.rotation); }
Point Giant_Rear(const Enemy& e) { return OnCircle(e.cx, e.cy, -REAR_REACH, e.rotation); }

void Giant_FlyTo(Enemy& e, double tx, double ty, double speed) {
    e.tx = tx;
    e.ty = ty;
    e.speed = speed;
}

// Speeds up by `step` a frame, to at most `top`.
void Giant_Accelerate(Enemy& e, double step, double top) {
    e.speed += step;
    if (e.speed > top) e.speed = top;
}

// Up and down between y 160 and 320 at the present speed.
void Giant_Bob(Enemy& e) {
    if (e.work[W_ARRIVED] == 0) return;
    e.work[W_COUNT] = e.work[W_COUNT] == 0 ? 1 : 0;
    e.ty = e.work[W_COUNT] == 0 ? BOB_BOTTOM : BOB_TOP;
}

// The spiral's heading, kept within one turn whatever value it holds.
void Giant_TurnSpiral(Enemy& e) { e.fwork[F_AIM_X] = WrapAngle(e.fwork[F_AIM_X] + SPIRAL_STEP); }

// ---- The variants' attacks --------------------------------------------------

// Eleven shots around the aim taken, `spacing` radians apart.
void Giant_Spread(const Enemy& e, int type, double spacing, double speed) {
    for (int k = -5; k <= 5; k++)
        FireShot(type, e.fwork[F_AIM_X], e.fwork[F_AIM_Y], speed, e.fwork[F_AIM] + k * spacing);
}

// A shot that pauses, then flies on at its own speed, at 10..350 degrees.
void Giant_PausingShot(Point p) { FireCone(33, p.x, p.y, 0, 10, 340); }

void Giant_Ring(Point p) { FireRing(0, p.x, p.y, RankSpeedReal(2.4f, 65), 24, 0); }

void Giant_SpiralShot(const Enemy& e, int type) {
    const Point m = Giant_Muzzle(e);
    FireShot(type, m.x, m.y, RankSpeedReal(5.2f, 50), e.fwork[F_AIM_X]);
}

void Boss26_Spread(const Enemy& e) { Giant_Spread(e, 41, double{0.18f}, RankSpeedReal(5.2f, 50)); }
void Boss27_Spread(const Enemy& e) { Giant_Spread(e, 10, double{0.18f}, RankSpeedReal(5.2f, 50)); }
void Boss28_Spread(const Enemy& e) { Giant_Spread(e, 33, double{0.2f}, 0); }

// Climbing the left edge: an aimed five-way fan from the centre.
void Boss26_Climb(const Enemy& e) { FireAimedFan(0, e.cx, e.cy, RankSpeedReal(3.3f, 60), {0, 24, -24, 48, -48}); }
void Boss27_Climb(const Enemy& e) { Giant_Ring(Giant_Muzzle(e)); }
void Boss28_Climb(const Enemy& e) { FireShot(17, e.cx, e.cy, double{1.8f}, 0); }

// Bobbing: from the muzzle and from the rear.
void Boss26_Bob(const Enemy& e) {
    Giant_Ring(Giant_Muzzle(e));
    Giant_Ring(Giant_Rear(e));
}
void Boss27_Bob(const Enemy& e) {
    Giant_PausingShot(Giant_Muzzle(e));
    Giant_PausingShot(Giant_Rear(e));
}
void Boss28_Bob(const Enemy& e) {
    Giant_Ring(Giant_Muzzle(e));
    Giant_PausingShot(Giant_Rear(e));
}

// ---- The waves of blocks ----------------------------------------------------

// One wave: blocks at these lines, from the right edge heading left or from
// beyond the left edge heading right.
struct Wave {
    int frame;
    bool from_left;
    float speed;
    int count;
    double y[5];
};

constexpr Wave THREE_RIGHT = {10, false, 4.9f, 3, {40, 200, 360}};
constexpr Wave FOUR_LEFT = {100, true, 4.9f, 4, {10, 136, 263, 390}};
constexpr double FIVE_LINES[5] = {0, 100, 200, 300, 400};
constexpr Wave FiveLines(int frame, bool from_left) {
    return {frame, from_left, 5.6f, 5, {FIVE_LINES[0], FIVE_LINES[1], FIVE_LINES[2], FIVE_LINES[3], FIVE_LINES[4]}};
}
constexpr Wave Later(Wave w, int frame) {
    w.frame = frame;
    return w;
}

constexpr int WAVE_MAX = 5;
struct WaveSchedule {
    int count;
    Wave waves[WAVE_MAX];
};

constexpr WaveSchedule BOSS26_WAVES = {3, {THREE_RIGHT, FOUR_LEFT, FiveLines(190, false)}};
constexpr WaveSchedule BOSS27_WAVES = {3, {THREE_RIGHT, FOUR_LEFT, FiveLines(190, true)}};
constexpr WaveSchedule BOSS28_WAVES = {
    5, {THREE_RIGHT, FiveLines(60, false), FOUR_LEFT, Later(THREE_RIGHT, 150), FiveLines(200, true)}};

void Giant_Waves(const Enemy& e, const WaveSchedule& schedule) {
    for (int w = 0; w < schedule.count; w++) {
        const Wave& wave = schedule.waves[w];
        if (e.frame != wave.frame) continue;
        const double x = wave.from_left ? -162 : 640;
        const double heading = wave.from_left ? 0 : LEFT;
        for (int k = 0; k < wave.count; k++) Release(BLOCK_TYPE, x, wave.y[k], heading, double{wave.speed});
    }
}

// ---- The round --------------------------------------------------------------

using Attack = void (*)(const Enemy&);

struct GiantVariant {
    Attack spread;        // SPREADS
    Attack climb;         // CLIMB, every (40 − R div 10) frames
    Attack bob;           // BOB_FIRE, every (bob_period − R div bob_rank_div)
    int bob_period, bob_rank_div;
    int spiral_shot;      // SPIRAL and SPIN
    const WaveSchedule* waves;
};

constexpr GiantVariant BOSS26 = {Boss26_Spread, Boss26_Climb, Boss26_Bob, 30, 17, 41, &BOSS26_WAVES};
constexpr GiantVariant BOSS27 = {Boss27_Spread, Boss27_Climb, Boss27_Bob, 26, 20, 3, &BOSS27_WAVES};
constexpr GiantVariant BOSS28 = {Boss28_Spread, Boss28_Climb, Boss28_Bob, 30, 17, 41, &BOSS28_WAVES};

void Giant_FadeIn(Enemy& e) {
    e.alpha += 2;
    if (e.alpha < 255) return;
    e.alpha = 255;
    e.contact = CONTACT_NORMAL;
    EnterState(e, HOLD);
}

void Giant_HeadForCorner(Enemy& e) {
    Giant_FlyTo(e, 520, 120, double{1.6f});
    e.fwork[F_HEADING] = UP;
    EnterState(e, TO_CORNER);
}

// Seven times a round: aim from the muzzle at the player for the next spread.
void Giant_TakeAim(Enemy& e) {
    e.work[W_COUNT] += 1;
    if (e.work[W_COUNT] > VOLLEYS) {
        EnterState(e, BEFORE_DIVE);
        return;
    }
    const Point m = Giant_Muzzle(e);
    e.fwork[F_AIM_X] = m.x;
    e.fwork[F_AIM_Y] = m.y;
    e.fwork[F_AIM] = AngleToPlayer(m.x, m.y);
    EnterState(e, SPREADS);
}

void Giant_Spreads(Enemy& e, const GiantVariant& v) {
    const int R = Rank();
    if (Every(e.frame, 27 - R / 10)) {
        v.spread(e);
        SoundRequests[SE_SPREAD] = 1;
    }
    if (e.frame > 50 - R / 10) EnterState(e, VOLLEY_PAUSE);
}

// The body keeps spinning: its heading is always three turn steps ahead,
// and the step grows.
void Giant_Spin(Enemy& e, const GiantVariant& v) {
    e.fwork[F_TURN] += double{0.0002f};
    if (e.fwork[F_TURN] > SPIN_TURN) e.fwork[F_TURN] = SPIN_TURN;
    e.fwork[F_HEADING] = WrapAngle(e.rotation + 3 * e.fwork[F_TURN]);
    Giant_TurnSpiral(e);
    if (Every(e.frame, 5 - Rank() / 120)) Giant_SpiralShot(e, v.spiral_shot);
}

void Giant_Run(int index, const GiantVariant& v) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    e.work[W_TURNED] = 0;
    e.work[W_ARRIVED] = 0;
    switch (e.state) {
    case FADE_IN:
        Giant_FadeIn(e);
        break;
    case HOLD:
        if (e.frame >= 61) Giant_HeadForCorner(e);
        break;
    case TO_CORNER:
        Giant_Step(index);
        if (e.work[W_ARRIVED] == 0) break;
        e.work[W_COUNT] = 0;
        EnterState(e, AIM_VOLLEY);
        break;
    case AIM_VOLLEY:
        Giant_TakeAim(e);
        break;
    case SPREADS:
        Giant_Spreads(e, v);
        break;
    case VOLLEY_PAUSE:
        EndAfter(e, 30, AIM_VOLLEY);
        break;
    case BEFORE_DIVE:
        if (e.frame < 11) break;
        Giant_FlyTo(e, e.cx, 480, double{1.1f});
        EnterState(e, DIVE);
        break;
    case DIVE:
        Giant_Step(index);
        Giant_Accelerate(e, double{0.01f}, 5);
        if (e.work[W_ARRIVED] == 0) break;
        Giant_FlyTo(e, 40, 440, double{4.1f});
        e.fwork[F_HEADING] = LEFT;
        EnterState(e, SWEEP);
        break;
    case SWEEP:
        Giant_Step(index);
        Giant_Accelerate(e, double{0.02f}, 7);
        if (Every(e.frame, 60 - R / 8)) DiagonalBurst(e.cx, e.cy);
        if (e.work[W_ARRIVED] == 0) break;
        Giant_FlyTo(e, e.cx, 40, double{1.5f});
        e.fwork[F_HEADING] = UP;
        EnterState(e, CLIMB);
        break;
    case CLIMB:
        Giant_Step(index);
        if (Every(e.frame, 40 - R / 10)) v.climb(e);
        if (e.work[W_ARRIVED] == 0) break;
        Giant_FlyTo(e, 820, 500, double{0.007f});
        e.fwork[F_HEADING] = std::atan2(500 - e.cy, 820 - e.cx);
        EnterState(e, LEAVE);
        break;
    case LEAVE:
        Giant_Step(index);
        Giant_Accelerate(e, double{0.024f}, 8);
        if (Every(e.frame, 60 - R / 8)) DiagonalBurst(e.cx, e.cy);
        if (e.work[W_ARRIVED] == 0) break;
        Giant_FlyTo(e, e.cx, 160, double{1.5f});
        e.fwork[F_HEADING] = UP;
        EnterState(e, WAVES);
        break;
    case WAVES:
        Giant_Step(index);
        Giant_Waves(e, *v.waves);
        if (e.frame < 321) break;
        Giant_FlyTo(e, 480, e.cy, 2);
        EnterState(e, RETURN);
        break;
    case RETURN:
        Giant_Step(index);
        if (e.work[W_ARRIVED] == 0) break;
        e.speed = double{0.6f};
        e.ty = BOB_BOTTOM;
        e.work[W_COUNT] = 0;
        EnterState(e, BOB_FIRE);
        break;
    case BOB_FIRE:
        Giant_Step(index);
        Giant_Bob(e);
        if (Every(e.frame, v.bob_period - R / v.bob_rank_div)) v.bob(e);
        EndAfter(e, 720, BOB);
        break;
    case BOB:
        Giant_Step(index);
        Giant_Bob(e);
        if (e.frame < 101) break;
        e.fwork[F_AIM_X] = 0;
        EnterState(e, SPIRAL);
        break;
    case SPIRAL:
        Giant_Step(index);
        Giant_Bob(e);
        Giant_TurnSpiral(e);
        if (Every(e.frame, 4 - R / 120)) Giant_SpiralShot(e, v.spiral_shot);
        if (e.frame < 331) break;
        Giant_FlyTo(e, 320, 240, double{0.6f});
        EnterState(e, SPIN);
        break;
    case SPIN:
        Giant_Step(index);
        Giant_Spin(e, v);
        if (e.frame < 431) break;
        e.fwork[F_HEADING] = UP;
        EnterState(e, TURN_BACK);
        break;
    case TURN_BACK:
        Giant_Step(index);
        if (e.work[W_TURNED] == 0) break;
        e.fwork[F_TURN] = TURN;
        Giant_HeadForCorner(e);
        break;
    }
}

}  // namespace

void Boss26Giant(int index) { Giant_Run(index, BOSS26); }
void Boss27Giant(int index) { Giant_Run(index, BOSS27); }
void Boss28Giant(int index) { Giant_Run(index, BOSS28); }
