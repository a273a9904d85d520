// Bosses 4 and 5, the hopping gun carriage: a wide carriage that patrols
// left and right on the line y = 209, hops every 500 frames and sends out
// escorts while its two front guns fire. Each gun changes its pattern once
// its twin is lost. When both guns are gone the carriage breaks loose: its
// first hit box opens and it springs around a box in the right half of the
// screen with heavy weapons of its own. The two bosses share the carriage's
// movement and escorts and differ in their guns and final weapons.
#include "enemy/bosses/boss_framework.h"

namespace {

constexpr int SE_BREAK_LOOSE = 14;

// Part entries of the two guns; PART0..PART4 are pinned hull pieces that
// change nothing.
constexpr int UPPER_GUN = 5;
constexpr int LOWER_GUN = 6;

enum Carriage {
    PATROL,
    HOP,
    BREAK_LOOSE,
    SPRING,
};

constexpr double PATROL_LEFT = 160;
constexpr double PATROL_Y = 209;
constexpr int HOP_EVERY = 500;
// A hop starts at 4 pixels a frame upward and slows by 0.1 a frame: about
// 82 pixels up and back on the line after 81 frames.
constexpr double HOP_SPEED = -4;
constexpr double HOP_GRAVITY = 0.1f;

// Once loose, the centre swings around 380..500 × 120..360, unlimited.
constexpr SpringBox SPRING_BOX = {380, 500, 120, 360, 0.15f, 0.16f, 0, 0};

// The four muzzles along the carriage's underside fired by the final weapons.
struct Muzzle {
    double ox, oy;
};
constexpr Muzzle UNDERSIDE[4] = {{142, 107}, {176, 114}, {209, 119}, {242, 124}};

// What tells the two carriages apart.
struct CarriageKind {
    bool break_loose_sound;
    void (*spring)(int index);   // the spring step of state 3
    void (*weapons)(Enemy& e);   // the final weapons, after the spring step
};

// Patrol along the line: bounces off x = 160 and the right edge only once
// past them (strict tests), at its own speed 0.8.
void Carriage_Patrol(int index) {
    BounceHorizontal(index, PATROL_LEFT, 640, STRICT);
    MoveEnemy(index);
}

// Escorts from amidships.
void Carriage_Escorts(const Enemy& e, int period) {
    if (Every(e.frame, period)) QuadBurst(e.x + 98, e.y + 56);
}

// Both guns destroyed. The guns' spawn serials recognise it even when an
// escort has since taken a freed gun slot (an occupied slot alone would keep
// the carriage patrolling for as long as the escort lives). A carriage that
// is not the running boss has no guns of its own.
bool Carriage_GunsGone(int index) {
    return RunningBoss() != index || (PartGone(UPPER_GUN) && PartGone(LOWER_GUN));
}

// Breaking loose is tested after the hop and the escorts of the frame, so it
// wins over a hop begun or ended in the same frame. `frame` runs on into
// state 2, which lasts one frame.
void Carriage_CheckGuns(int index) {
    if (Carriage_GunsGone(index)) Enemies[index].state = BREAK_LOOSE;
}

// On the line: every 500 frames of patrol a hop. The hop restarts `frame`
// before the escort test, so every hop also sends a burst of escorts.
void Carriage_OnTheLine(int index) {
    Enemy& e = Enemies[index];
    Carriage_Patrol(index);
    if (Every(e.frame, HOP_EVERY)) {
        e.fwork[0] = HOP_SPEED;
        EnterState(e, HOP);
    }
    Carriage_Escorts(e, 250 - Rank() / 3);
    Carriage_CheckGuns(index);
}

// In the air: the patrol goes on while the hop lifts and drops the carriage
// back onto the line.
void Carriage_InTheAir(int index) {
    Enemy& e = Enemies[index];
    Carriage_Patrol(index);
    e.y += e.fwork[0];
    e.fwork[0] += HOP_GRAVITY;
    Carriage_Escorts(e, 250 - Rank() / 3);
    if (e.y >= PATROL_Y) {
        e.y = PATROL_Y;
        EnterState(e, PATROL);
    }
    Carriage_CheckGuns(index);
}

// A kick to the right and upward, and the first hit box opens.
void Carriage_BreakLoose(Enemy& e, const CarriageKind& kind) {
    e.dx += 2.2f;
    e.dy -= 3;
    OpenCore(e);
    if (kind.break_loose_sound) SoundRequests[SE_BREAK_LOOSE] = 1;
    EnterState(e, SPRING);
}

void Carriage_Run(int index, const CarriageKind& kind) {
    Enemy& e = Enemies[index];
    switch (e.state) {
    case PATROL:
        Carriage_OnTheLine(index);
        break;
    case HOP:
        Carriage_InTheAir(index);
        break;
    case BREAK_LOOSE:
        Carriage_BreakLoose(e, kind);
        break;
    case SPRING:
        kind.spring(index);
        kind.weapons(e);
        Carriage_Escorts(e, 180 - Rank() / 50);
        break;
    }
}

// ---- Boss 4 -----------------------------------------------------------------

void Boss4_Spring(int index) { SpringWander(index, SPRING_BOX); }

// Aimed large shots from the bow, and a fan of needles from the underside.
void Boss4_FinalWeapons(Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 60 - R / 30)) FireAt(1, e.x + 41, e.y + 77, RankSpeedReal(4.4f, 60));
    if (Every(e.frame, 120 - R / 20)) {
        const double speed = RankSpeedReal(7, 40);
        const double headings[4] = {166, 178, 190, 202};
        for (int k = 0; k < 4; k++)
            FireShot(3, e.x + UNDERSIDE[k].ox, e.y + UNDERSIDE[k].oy, speed, Radians(headings[k]));
    }
}

constexpr CarriageKind BOSS4 = {true, Boss4_Spring, Boss4_FinalWeapons};

// ---- Boss 5 -----------------------------------------------------------------

// The spring step with one heavy shot from the bow each time the centre
// swings out past the right of the box, after having been left of it.
void Boss5_Spring(int index) {
    Enemy& e = Enemies[index];
    SpringPull(index, SPRING_BOX);
    if (e.cx > SPRING_BOX.right && e.work[0] == 0) {
        FireShot(4, e.x + 31, e.y + 34, RankSpeedReal(1.2f, 60), Radians(180));
        e.work[0] = 1;
    }
    if (e.cx < SPRING_BOX.left) e.work[0] = 0;
    e.x += e.dx;
    e.y += e.dy;
}

// Aimed needles from the bow, and four underside guns each on its own
// period and heading.
void Boss5_FinalWeapons(Enemy& e) {
    const int R = Rank();
    if (Every(e.frame, 60 - R / 10)) FireAt(3, e.x + 41, e.y + 77, RankSpeedReal(1.4f, 60));
    const double speed = RankSpeedReal(1.6f, 36);
    const int periods[4] = {30, 42, 50, 44};
    const double headings[4] = {190, 240, 120, 170};
    for (int k = 0; k < 4; k++) {
        if (Every(e.frame, periods[k] - R / 25))
            FireShot(0, e.x + UNDERSIDE[k].ox, e.y + UNDERSIDE[k].oy, speed, Radians(headings[k]));
    }
}

constexpr CarriageKind BOSS5 = {false, Boss5_Spring, Boss5_FinalWeapons};

// ---- Guns -------------------------------------------------------------------

// The twin of the gun in `index` (part entry `twin`) still stands. A gun
// that belongs to no running boss has no twin.
bool Gun_TwinAlive(int index, int twin) { return PartBoss(index) >= 0 && LivePart(twin) >= 0; }

}  // namespace

void Boss4Carriage(int index) { Carriage_Run(index, BOSS4); }

void Boss5Carriage(int index) { Carriage_Run(index, BOSS5); }

// A gun's periods count its own `frame`, which runs from its spawn.

// Boss 4's upper gun: a pair of large shots at ±20° from straight left;
// alone, aimed pairs at ±20° and, 40 frames into each period, an aimed
// three-way at 0 and ±30°.
void Boss4GunA(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    const double mx = e.x + 43, my = e.y + 23;
    if (Gun_TwinAlive(index, LOWER_GUN)) {
        if (Every(e.frame, 90 - R / 20)) FireFan(1, mx, my, RankSpeedReal(3.3f, 60), {160, 200});
        return;
    }
    const int period = 100 - R / 10;
    const double speed = RankSpeedReal(4.4f, 60);
    if (Every(e.frame, period)) FireAimedFan(1, mx, my, speed, {20, -20});
    if (EveryAt(e.frame, period, 40)) FireAimedFan(1, mx, my, speed, {0, 30, -30});
}

// Boss 4's lower gun: needles straight left; alone, faster aimed ones.
void Boss4GunB(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    const double mx = e.x + 43, my = e.y + 40;
    if (Gun_TwinAlive(index, UPPER_GUN)) {
        if (Every(e.frame, 80 - R / 10)) FireShot(3, mx, my, RankSpeedReal(5.4f, 80), Radians(180));
        return;
    }
    if (Every(e.frame, 45 - R / 10)) FireAt(3, mx, my, RankSpeedReal(7.4f, 80));
}

// Boss 5's upper gun: four small shots on the diagonals; alone, a quick
// mirrored pair whose heading turns 0.14 rad a volley (a and 360° − a).
void Boss5GunA(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    const double mx = e.x + 32, my = e.y + 45;
    if (Gun_TwinAlive(index, LOWER_GUN)) {
        if (Every(e.frame, 60 - R / 20)) FireFan(0, mx, my, RankSpeedReal(1.4f, 60), {45, 135, 225, 315});
        return;
    }
    if (!Every(e.frame, 13 - R / 40)) return;
    const double speed = RankSpeedReal(2.4f, 30);
    FireShot(0, mx, my, speed, e.fwork[2]);
    FireShot(0, mx, my, speed, Radians(360) - e.fwork[2]);
    Spin(e.fwork[2], double{0.14f});
}

// Boss 5's lower gun: heavy spinners straight left; alone, aimed ones.
void Boss5GunB(int index) {
    Enemy& e = Enemies[index];
    const int R = Rank();
    const double mx = e.x + 31, my = e.y + 34;
    if (Gun_TwinAlive(index, UPPER_GUN)) {
        if (Every(e.frame, 80 - R / 10)) FireShot(4, mx, my, RankSpeedReal(1.2f, 60), Radians(180));
        return;
    }
    if (Every(e.frame, 45 - R / 10)) FireAt(4, mx, my, RankSpeedReal(2.4f, 80));
}
