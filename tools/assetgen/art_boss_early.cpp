// The bosses of the first columns drawn piece by piece: the bouncing
// battleship (1), the sweeping carrier (2), the serpent (3), the hopping gun
// carriage (4, 5), the leaping fortress (6, 7), the jumping tank (8) and the
// wandering gunship (9). Every piece faces the player on the left; pieces
// are pinned to the body's top-left at the offsets noted beside them.
#include <algorithm>
#include <cmath>

#include "boss_kit.h"

namespace {

const Rgb WINDOW = Hex(0xffe08a);

// ---- Boss 1: the bouncing battleship ----------------------------------------------
// A grey battleship with a crimson keel: bow gun at the left, two forward
// turrets, the bridge tower (part 1), the funnel (2), the stern engine (3)
// and the mine-laying gondola under the stern (4).
void Battleship(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Rgb steel = Mix(Mix(p.armour, Hex(0x8a90a0), 0.35), p.hull, 0.15);
    Rgb deep = Darker(steel, 0.25);
    Rgb core = p.core;
    // the forward turrets stand on the casemate; the rear one looks back
    Polygon(cr, {90, 22, 94, 10, 114, 10, 118, 22});
    ArmourFill(cr, Darker(steel, 0.1), 90, 10, 28, 12, 0, false);
    Turret(cr, 70, 16, 8, M_PI, 2, 14, steel);
    Turret(cr, 104, 8, 8.5, M_PI, 2, 22, steel);
    // the hull: raked bow with the gun in its stem, square stern
    auto hull = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, 2, 40);
        cairo_curve_to(cr, 12, 35, 22, 31, 34, 30);
        cairo_line_to(cr, 206, 30);
        cairo_line_to(cr, 230, 36);
        cairo_line_to(cr, 246, 46);
        cairo_line_to(cr, 246, 90);
        cairo_line_to(cr, 214, 97);
        cairo_line_to(cr, 48, 97);
        cairo_curve_to(cr, 34, 94, 26, 82, 20, 70);
        cairo_line_to(cr, 12, 48);
        cairo_close_path(cr);
    };
    hull();
    ArmourFill(cr, steel, 14, 30, 234, 68, 26, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    // lower belt, crimson keel, cream waterline stripe
    cairo_rectangle(cr, 0, 70, 257, 30);
    SetColour(cr, deep, 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 86, 257, 14);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 86, 0, 98);
    AddStop(g, 0, p.hull);
    AddStop(g, 1, Darker(p.hull, 0.45));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Band(cr, 0, 67, 257, 3, p.accent);
    Band(cr, 0, 84, 257, 2, Darker(p.accent, 0.2), 0.7);
    // armour belt plates on the lower hull
    cairo_set_line_width(cr, 1);
    for (double x = 52; x < 240; x += 22) {
        cairo_rectangle(cr, x + 0.5, 72.5, 19, 10);
        SetColour(cr, Darker(steel, 0.55), 0.55);
        cairo_stroke(cr);
        Rivet(cr, x + 3, 75, 1.1, steel);
        Rivet(cr, x + 17, 75, 1.1, steel);
    }
    cairo_restore(cr);
    Ports(cr, 58, 200, 42, 8, 1.3, WINDOW);
    // the secondary battery in sponsons along the side
    for (double x : {70.0, 108.0, 146.0, 184.0}) {
        Barrel(cr, x - 14, 55, M_PI, 14, 1.8, false);
        cairo_new_path(cr);
        cairo_arc(cr, x, 56, 7, M_PI * 0.5, M_PI * 1.5);
        cairo_line_to(cr, x + 6, 49);
        cairo_line_to(cr, x + 6, 63);
        cairo_close_path(cr);
        ShadeFill(cr, Lighter(steel, 0.1), x - 7, 49, 13, 14, 1.2);
    }
    // the casemate on the deck, with slits
    Polygon(cr, {62, 31, 68, 21, 184, 21, 190, 31});
    ArmourFill(cr, Lighter(steel, 0.1), 62, 21, 128, 10, 20, true);
    for (double x = 74; x < 180; x += 12) {
        RoundRect(cr, x, 24, 6, 2.5, 1);
        SetColour(cr, pal::OUTLINE, 0.8);
        cairo_fill(cr);
    }
    // the engine mount at the stern
    RoundRect(cr, 206, 46, 36, 46, 6);
    ArmourFill(cr, deep, 206, 46, 36, 46, 0, false);
    Louvres(cr, 214, 52, 20, 34, 6, deep);
    // the mine hatch under the stern
    RoundRect(cr, 168, 90, 30, 6, 2);
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_fill(cr);
    Hazard(cr, 170, 91, 26, 4);
    // the bow gun: a heavy mount with the glowing bore
    Ellipse(cr, 21, 58, 14, 13);
    ShadeFill(cr, steel, 7, 45, 28, 26, 1.4);
    Polygon(cr, {4, 51, 14, 47, 14, 68, 4, 64});
    ShadeFill(cr, Darker(steel, 0.15), 4, 47, 10, 21, 1.2);
    Core(cr, 16.5, 57.5, 8.3, core);
    // anchor and bow plating
    cairo_arc(cr, 34, 78, 3, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_fill(cr);
}

// Part 1 (98 x 64 at 118, -26): the bridge tower, its windows and its gun.
void BattleshipBridge(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Rgb steel = Mix(Mix(p.armour, Hex(0x8a90a0), 0.35), p.hull, 0.15);
    Mast(cr, 88, 1, 40, steel);
    Dish(cr, 80, 22, 6, steel);
    // the stepped tower
    Polygon(cr, {26, 64, 30, 30, 36, 22, 78, 22, 84, 30, 92, 64});
    ArmourFill(cr, steel, 26, 22, 66, 42, 20, true);
    Polygon(cr, {30, 2, 80, 2, 82, 20, 28, 20});
    ArmourFill(cr, Lighter(steel, 0.12), 28, 2, 54, 18, 0, false);
    cairo_rectangle(cr, 22, 20, 66, 4);
    ShadeFill(cr, Darker(steel, 0.2), 22, 20, 66, 4, 1.0);
    WindowBand(cr, 35, 5, 39, 13, p.core, 5);
    // a tier of small ports and a side gun
    Ports(cr, 60, 84, 34, 6, 1.3, WINDOW);
    Ports(cr, 60, 84, 44, 6, 1.3, WINDOW);
    // the secondary gun at the front of the tower
    Barrel(cr, 1, 32, M_PI, 22, 2.6);
    Barrel(cr, 1, 44, M_PI, 22, 2.6);
    RoundRect(cr, 14, 20, 36, 37, 9);
    ArmourFill(cr, Darker(steel, 0.05), 14, 20, 36, 37, 0, false);
    Core(cr, 32.5, 38, 10, p.core);
}

// Part 2 (44 x 47 at 193, 1): the raked funnel with its glowing vent and a searchlight.
void BattleshipFunnel(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Rgb steel = Mix(Mix(p.armour, Hex(0x8a90a0), 0.35), p.hull, 0.15);
    Polygon(cr, {16, 47, 20, 3, 40, 1, 42, 47});
    ArmourFill(cr, steel, 16, 1, 26, 46, 0, false);
    cairo_save(cr);
    Polygon(cr, {16, 47, 20, 3, 40, 1, 42, 47});
    cairo_clip(cr);
    Band(cr, 10, 8, 40, 4, p.hull);
    Band(cr, 10, 28, 40, 3, p.accent);
    cairo_restore(cr);
    // the vent: glowing grille (a target)
    RoundRect(cr, 21, 4, 13, 21, 3);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, 24);
    AddStop(g, 0, pal::CORE_HOT);
    AddStop(g, 0.5, p.core);
    AddStop(g, 1, Darker(p.core, 0.5));
    RoundRect(cr, 22.5, 5.5, 10, 18, 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double y = 9; y < 23; y += 4) {
        cairo_rectangle(cr, 22, y, 11, 1.4);
        SetColour(cr, Darker(p.core, 0.6), 0.8);
        cairo_fill(cr);
    }
    Glow(cr, 27.5, 4, 10, p.engine, 0.5);
    // the searchlight on its bracket
    Strut(cr, 12, 29, 20, 33, 1.5, steel);
    Core(cr, 12, 29, 5.5, p.core);
}

// Part 3 (83 x 80 at 232, 26): the stern engine with two fins and its exhaust.
void BattleshipEngine(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Rgb steel = Mix(Mix(p.armour, Hex(0x8a90a0), 0.35), p.hull, 0.15);
    Plume(cr, 78, 41, 10, 13, 1, p.engine);
    Nozzle(cr, 66, 41, 12, 15, 1, p.engine);
    for (int s = -1; s <= 1; s += 2) {
        double tip = s < 0 ? 4 : 76, root = s < 0 ? 22 : 60;
        Polygon(cr, {18, root, 32, tip, 74, tip, 66, root});
        ArmourFill(cr, p.hull, 18, std::min(tip, root), 56, std::fabs(root - tip), 0, false);
        CoreBox(cr, 34, s < 0 ? 4 : 72, 39, 4, p.core);
    }
    Cylinder(cr, 0, 18, 70, 46, steel);
    cairo_save(cr);
    RoundRect(cr, 0, 18, 70, 46, 13.8);
    cairo_clip(cr);
    for (double x = 12; x < 70; x += 14) {
        cairo_move_to(cr, x + 0.5, 18);
        cairo_line_to(cr, x + 0.5, 64);
    }
    SetColour(cr, Darker(steel, 0.55), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    // the turbine seen through its inspection window
    RoundRect(cr, 20, 31, 45, 21, 6);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    cairo_save(cr);
    RoundRect(cr, 21.5, 32.5, 42, 18, 5);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 32, 0, 51);
    AddStop(g, 0, Darker(p.core, 0.5));
    AddStop(g, 0.5, p.core);
    AddStop(g, 1, Darker(p.core, 0.6));
    cairo_paint(cr);
    cairo_rectangle(cr, 21, 32, 43, 19);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double x = 22; x < 66; x += 4) {
        cairo_move_to(cr, x, 32);
        cairo_line_to(cr, x + 5, 51);
    }
    SetColour(cr, Darker(p.core, 0.7), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    Core(cr, 42.5, 41.5, 7, p.core);
}

// Part 4 (80 x 46 at 174, 92): the gondola under the stern: a ball turret
// and the glowing mine bay.
void BattleshipGondola(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Rgb steel = Mix(Mix(p.armour, Hex(0x8a90a0), 0.35), p.hull, 0.15);
    Barrel(cr, 4, 34, M_PI * 0.78, 20, 2.4);
    Polygon(cr, {8, 0, 76, 0, 78, 18, 72, 34, 64, 44, 38, 44, 18, 32, 10, 18});
    ArmourFill(cr, steel, 8, 0, 70, 44, 18, true);
    cairo_save(cr);
    Polygon(cr, {8, 0, 76, 0, 78, 18, 72, 34, 64, 44, 38, 44, 18, 32, 10, 18});
    cairo_clip(cr);
    Band(cr, 0, 8, 80, 3, p.accent);
    cairo_restore(cr);
    cairo_arc(cr, 28.5, 19, 12, 0, 2 * M_PI);
    ShadeFill(cr, Darker(steel, 0.1), 16.5, 7, 24, 24, 1.4);
    Core(cr, 28.5, 19, 7.5, p.core);
    CoreBox(cr, 37, 33, 38, 7, p.core);
}

}  // namespace

PieceFn BossPieceRoutine(int boss, int part) {
    struct Row {
        int boss, part;
        PieceFn fn;
    };
    static const Row ROWS[] = {
        {1, 0, Battleship}, {1, 1, BattleshipBridge}, {1, 2, BattleshipFunnel}, {1, 3, BattleshipEngine},
        {1, 4, BattleshipGondola},
    };
    for (const Row& r : ROWS)
        if (r.boss == boss && r.part == part) return r.fn;
    return BossPieceRoutineLate(boss, part);
}

// ---- The mid-bosses ----------------------------------------------------------------
namespace {

// M0 (128 x 135, target 17, 21, 96, 96): a diving sentinel, one great eye in
// an armoured sphere, crest fins, a spray gun low at the front (23, 82).
void MidSentinel(cairo_t* cr, int w, int h) {
    const Palette& p = pals::CRIMSON;
    double cx = 65, cy = 69;
    // crest and tail fins behind the sphere
    Polygon(cr, {52, 24, 70, 2, 98, 0, 84, 26});
    ArmourFill(cr, p.hull, 52, 0, 46, 26, 0, false);
    Polygon(cr, {96, 34, 124, 22, 126, 40, 108, 56});
    ArmourFill(cr, p.hull, 96, 22, 30, 34, 0, false);
    Polygon(cr, {96, 104, 124, 116, 126, 98, 108, 82});
    ArmourFill(cr, p.hull, 96, 82, 30, 34, 0, false);
    for (int s = -1; s <= 1; s += 2) CoreBox(cr, 110, cy + s * 36 - 2, 12, 4, p.engine);
    Nozzle(cr, cx + 10, 120, 10, 9, 0, p.engine);
    Polygon(cr, {cx - 4, 112, cx + 24, 112, cx + 20, 130, cx, 130});
    ShadeFill(cr, p.armour, cx - 4, 112, 28, 18, 1.3);
    Plume(cr, cx + 10, 130, 6, 7, 1, p.engine);
    // the sphere
    cairo_arc(cr, cx, cy, 48, 0, 2 * M_PI);
    ArmourFill(cr, p.hull, cx - 48, cy - 48, 96, 96, 0, false);
    // armour segments around the eye
    for (int k = 0; k < 8; k++) {
        double a0 = k * M_PI / 4 + 0.1, a1 = (k + 1) * M_PI / 4 - 0.1;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 44, a0, a1);
        cairo_arc_negative(cr, cx, cy, 33, a1, a0);
        cairo_close_path(cr);
        ArmourFill(cr, p.armour, cx - 44, cy - 44, 88, 88, 0, false);
    }
    for (int k = 0; k < 8; k++) {
        double a = k * M_PI / 4;
        Rivet(cr, cx + std::cos(a) * 38.5, cy + std::sin(a) * 38.5, 1.6, p.armour);
    }
    Eye(cr, cx, cy, 27, 22, p.core, Darker(p.hull, 0.2));
    // the spray gun under the eye, muzzle at (23, 82)
    Barrel(cr, 20, 82, M_PI, 20, 3.2);
    cairo_arc(cr, 40, 86, 10, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, 30, 76, 20, 20, 1.3);
    Rivet(cr, 40, 86, 2.2, p.armour);
    (void)w;
    (void)h;
}

// M1 (117 x 135, target 14, 20, 89, 103): a drifting launcher, an upright
// pod with a great reactor and a fan of launch tubes at (23, 76).
void MidLauncher(cairo_t* cr, int w, int h) {
    const Palette& p = pals::OLIVE;
    // tail fins and the floating rotor on top
    Polygon(cr, {88, 30, 114, 18, 116, 56, 100, 64});
    ArmourFill(cr, p.hull, 88, 18, 28, 46, 0, false);
    Polygon(cr, {88, 112, 114, 124, 116, 88, 100, 80});
    ArmourFill(cr, p.hull, 88, 80, 28, 44, 0, false);
    Strut(cr, 60, 4, 60, 20, 2.5, p.armour);
    Ellipse(cr, 60, 5, 44, 4);
    ShadeFill(cr, Lighter(p.armour, 0.2), 16, 1, 88, 8, 1.2);
    // the pod
    RoundRect(cr, 22, 14, 78, 112, 34);
    ArmourFill(cr, p.hull, 22, 14, 78, 112, 28, true, false);
    cairo_save(cr);
    RoundRect(cr, 22, 14, 78, 112, 34);
    cairo_clip(cr);
    Band(cr, 0, 30, 117, 4, p.accent);
    Band(cr, 0, 108, 117, 4, p.accent);
    cairo_restore(cr);
    // the reactor: a ringed window with its core
    cairo_arc(cr, 64, 70, 30, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, 34, 40, 60, 60, 1.4);
    CoreBox(cr, 40, 46, 48, 48, p.core);
    // the fan of launch tubes on the front
    const double fan[5] = {120, 150, 180, 210, 240};
    for (double deg : fan) {
        double a = deg * M_PI / 180;
        Barrel(cr, 34 + std::cos(a) * 24, 76 + std::sin(a) * 24, a, 18, 3.4);
    }
    cairo_arc(cr, 34, 76, 12, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, 22, 64, 24, 24, 1.4);
    Core(cr, 34, 76, 6, p.core);
    (void)w;
    (void)h;
}

// M2 (128 x 96; target the tall face 5, 2, 16, 88; armour 24, 44, 53, 40 and
// 84, 53, 30, 29): a hopping crab gunner, a visor of gun ports in front.
void MidHopper(cairo_t* cr, int w, int h) {
    const Palette& p = pals::VIOLET;
    // the legs: bent springs down to the feet
    auto leg = [&](double hx, double hy, double kx, double ky, double fx) {
        Strut(cr, hx, hy, kx, ky, 4.5, Darker(p.armour, 0.1));
        Strut(cr, kx, ky, fx, 90, 3.5, p.armour);
        Joint(cr, kx, ky, 5.5, p.armour);
        Polygon(cr, {fx - 12, 95, fx - 8, 87, fx + 8, 87, fx + 12, 95});
        ShadeFill(cr, p.armour, fx - 12, 87, 24, 8, 1.2);
    };
    // the shell
    Polygon(cr, {18, 6, 60, 2, 104, 14, 124, 40, 122, 60, 112, 84, 24, 86, 18, 60});
    ArmourFill(cr, p.hull, 18, 2, 106, 84, 22, true);
    // armour plates over the belly and the hip
    Polygon(cr, {24, 48, 30, 44, 77, 44, 77, 84, 24, 84});
    ArmourFill(cr, p.armour, 24, 44, 53, 40, 18, true);
    Hazard(cr, 28, 76, 46, 5);
    Polygon(cr, {84, 58, 89, 53, 114, 53, 114, 82, 84, 82});
    ArmourFill(cr, p.armour, 84, 53, 30, 29, 0, true);
    Joint(cr, 99, 67, 6, p.armour);
    // spines along the back
    for (int k = 0; k < 3; k++) {
        double x = 50 + k * 20;
        Polygon(cr, {x, 6.0 + k * 3, x + 8, -2.0 + k * 4, x + 12, 8.0 + k * 3});
        ShadeFill(cr, p.accent, x, -2, 12, 12, 1.1);
    }
    Ports(cr, 34, 74, 24, 10, 1.6, Lighter(p.core, 0.4));
    // the face: a tall visor of gun ports, muzzle at (9, 20)
    RoundRect(cr, 3, 0, 20, 92, 7);
    ShadeFill(cr, Darker(p.hull, 0.25), 3, 0, 20, 92, 1.4);
    CoreBox(cr, 6, 3, 14, 86, p.core);
    for (double y = 20; y < 88; y += 17) Core(cr, 13, y, 4.5, p.core);
    // the legs in front: folded springs down to the feet
    leg(99, 67, 122, 50, 110);
    leg(52, 80, 32, 66, 44);
    (void)w;
    (void)h;
}

// M3 (128 x 103, target 29, 16, 70, 70 around 64, 51): a spinning ring gun;
// the picture turns, its cannon points to +x (muzzle 50 px out).
void MidRingGun(cairo_t* cr, int w, int h) {
    const Palette& p = pals::TEAL;
    double cx = 64, cy = 51;
    Barrel(cr, cx + 62, cy, 0, 30, 5.5);
    for (int k = 0; k < 3; k++) {
        double a = M_PI * 2 / 3 + k * M_PI * 2 / 3;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        Polygon(cr, {36, -10, 50, -5, 50, 5, 36, 10});
        ArmourFill(cr, p.accent, 36, -10, 14, 20, 0, false);
        cairo_restore(cr);
    }
    // the ring
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 44, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, 36, 2 * M_PI, 0);
    ArmourFill(cr, p.hull, cx - 44, cy - 44, 88, 88, 0, false);
    for (int k = 0; k < 12; k++) {
        double a = k * M_PI / 6;
        Rivet(cr, cx + std::cos(a) * 40, cy + std::sin(a) * 40, 1.6, p.hull);
    }
    // the cannon's housing on the ring
    RoundRect(cr, cx + 30, cy - 11, 18, 22, 5);
    ArmourFill(cr, p.armour, cx + 30, cy - 11, 18, 22, 0, false);
    // spokes and the core
    for (int k = 0; k < 4; k++) {
        double a = M_PI / 4 + k * M_PI / 2;
        Strut(cr, cx + std::cos(a) * 20, cy + std::sin(a) * 20, cx + std::cos(a) * 36, cy + std::sin(a) * 36, 2.5,
              p.armour);
    }
    cairo_arc(cr, cx, cy, 27, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, cx - 27, cy - 27, 54, 54, 1.4);
    Core(cr, cx, cy, 21, p.core);
    (void)w;
    (void)h;
}

// M4 (109 x 127; target 4, 50, 31, 76 the missile rack; armour: the yoke
// 24, 27, 65, 22, the spine 48, 5, 9, 120, the engine block 60, 51, 45, 74).
// Frame 1 has the rack's hatch glowing and the thrusters flaring.
void MidTracker(cairo_t* cr, int frame) {
    const Palette& p = pals::RUST;
    // thrusters on the engine block, up and down
    for (int s = -1; s <= 1; s += 2) {
        double y = s < 0 ? 51 : 125;
        Plume(cr, 82, y, frame ? 10 : 5, 6, 1, p.engine);
    }
    // the spine
    Cylinder(cr, 47, 3, 11, 122, p.armour, true);
    for (double y = 14; y < 120; y += 14) {
        cairo_rectangle(cr, 47, y, 11, 2);
        SetColour(cr, pal::OUTLINE, 0.6);
        cairo_fill(cr);
    }
    // the engine block
    Polygon(cr, {60, 56, 66, 51, 100, 51, 105, 58, 105, 118, 98, 125, 66, 125, 60, 119});
    ArmourFill(cr, p.hull, 60, 51, 45, 74, 22, true, false);
    Louvres(cr, 72, 62, 24, 52, 7, p.hull);
    Glow(cr, 84, 88, 20, p.engine, frame ? 0.45 : 0.2);
    // the yoke across the shoulders
    Polygon(cr, {24, 36, 32, 27, 82, 27, 89, 36, 84, 49, 30, 49});
    ArmourFill(cr, p.armour, 24, 27, 65, 22, 16, true);
    Hazard(cr, 32, 42, 50, 4);
    Core(cr, 52.5, 16, 5, p.core);
    // the missile rack: four tubes, warheads glowing
    RoundRect(cr, 3, 49, 34, 78, 6);
    ArmourFill(cr, Darker(p.hull, 0.15), 3, 49, 34, 78, 0, false);
    for (int i = 0; i < 4; i++) {
        double y = 58 + i * 18;
        RoundRect(cr, 7, y - 6, 26, 12, 5);
        SetColour(cr, pal::OUTLINE);
        cairo_fill(cr);
        Core(cr, 13, y, 5, frame ? pal::CORE_ORANGE : p.core);
        cairo_rectangle(cr, 19, y - 3, 12, 6);
        SetColour(cr, Hex(0x3a3030));
        cairo_fill(cr);
    }
    if (frame) Glow(cr, 10, 95, 18, p.engine, 0.5);
}

// M4's missile (64 x 32; target 4, 12, 19, 19 the warhead, 24, 1, 33, 30 the
// finned body): nose to the left, four looks.
void MidMissile(cairo_t* cr, int look) {
    const Palette* ps[4] = {&pals::RUST, &pals::CRIMSON, &pals::OLIVE, &pals::STEEL};
    const Palette& p = *ps[look];
    Plume(cr, 57, 21.5, 7, 5, 1, p.engine);
    for (int s = -1; s <= 1; s += 2) {
        double tip = s < 0 ? 1 : 31;
        Polygon(cr, {34, 21.5 + s * 5, 46, tip, 56, tip, 56, 21.5 + s * 5});
        ShadeFill(cr, p.accent, 34, std::min(tip, 21.5 + s * 5), 22, 12, 1.2);
    }
    Cylinder(cr, 12, 14, 46, 15, p.hull);
    Band(cr, 26, 15, 3, 13, p.accent);
    // the warhead and its seeker
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 14);
    cairo_curve_to(cr, 8, 14, 3, 18, 3, 21.5);
    cairo_curve_to(cr, 3, 25, 8, 29, 20, 29);
    cairo_close_path(cr);
    ShadeFill(cr, p.armour, 3, 14, 17, 15, 1.3);
    Core(cr, 12, 21.5, 6.5, p.core);
    Core(cr, 40, 21.5, 4.5, p.core);
}

}  // namespace

void DrawMidBoss(cairo_t* cr, int k, int frame, int w, int h) {
    switch (k) {
    case 0: MidSentinel(cr, w, h); break;
    case 1: MidLauncher(cr, w, h); break;
    case 2: MidHopper(cr, w, h); break;
    case 3: MidRingGun(cr, w, h); break;
    case 4: MidTracker(cr, frame); break;
    default: MidMissile(cr, frame); break;
    }
}
