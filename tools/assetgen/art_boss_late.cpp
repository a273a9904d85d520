// The bosses of the later columns drawn piece by piece: the rushing warships
// (10-12), the drifting gun core (13, 14), the chained hands (15, 16), the
// charging carrier (17), the reshaping column (18), the giant fortress
// (19-21), the wheel of four arms (22), the distant fly-by (23), the rocket
// fist (24), the long carrier (25) and the rotating giants (26-28).
#include <algorithm>
#include <cmath>

#include "boss_kit.h"

namespace {

const Rgb WINDOW = Hex(0xffe08a);

// ---- Bosses 10 and 11: the rushing warships ------------------------------------------------
// A heavy cruiser: bow gun (the target), armoured hull, superstructure, two
// ventral fins and a tail spike; the main turret (part 1) on top and the
// engine cluster with its glowing thrust rings (part 2) at the stern. The
// second warship (boss 11) is a missile cruiser on the same hull: dazzle
// paint, launch cells along the deck, a tall bridge with a window band, a
// twin bow gun, chevrons on the belt, a triple main turret.
void Warship(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool two = a.boss == 11;
    // tail spike and ventral fins behind the hull
    Polygon(cr, {260, 110, 356, 115, 366, 118, 356, 122, 260, 126});
    ArmourFill(cr, p.armour, 260, 110, 106, 16, 0, false);
    CoreBox(cr, 290, 116, 60, 4, p.engine);
    Polygon(cr, {120, 150, 172, 150, 168, 210, 132, 204});
    ArmourFill(cr, p.armour, 120, 150, 52, 60, 0, false);
    Polygon(cr, {222, 150, 258, 150, 256, 198, 230, 194});
    ArmourFill(cr, p.armour, 222, 150, 36, 48, 0, false);
    auto hull = [&]() {
        Polygon(cr, {4, 104, 40, 60, 100, 48, 190, 48, 250, 60, 276, 92, 278, 150, 250, 168, 90, 170, 40, 160, 8,
                     130});
    };
    hull();
    ArmourFill(cr, p.hull, 4, 48, 274, 122, 30, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    if (two) Dazzle(cr, 0, 48, 280, 122, 18, Darker(p.hull, 0.45), 0.5);
    Band(cr, 0, 132, 367, 5, p.accent);
    cairo_rectangle(cr, 0, 140, 367, 40);
    SetColour(cr, pal::BLACK, 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
    // the armour over the hull: the prow block, the main belt, the stern cap
    Polygon(cr, {44, 62, 80, 52, 80, 164, 44, 160});
    ArmourFill(cr, p.armour, 44, 51, 36, 114, 26, true, false);
    if (two) Chevrons(cr, 48, 96, 28, 26, 2, -1, p.accent);
    Polygon(cr, {86, 66, 250, 62, 250, 160, 86, 164});
    ArmourFill(cr, Lighter(p.armour, 0.05), 85, 61, 165, 104, two ? 34 : 28, true, !two);
    if (two) {
        for (int row = 0; row < 2; row++) LaunchCells(cr, 100, 236, 76 + row * 10, 12, 2.8, p.core);
        Chevrons(cr, 100, 146, 140, 12, 10, -1, p.accent, 0.8);
        Roundel(cr, 226, 118, 10, p.accent, Darker(p.hull, 0.2));
    } else {
        Ports(cr, 96, 240, 78, 9, 1.6, WINDOW);
        Hazard(cr, 96, 150, 146, 6);
    }
    Polygon(cr, {253, 96, 275, 102, 275, 148, 253, 149});
    ArmourFill(cr, p.armour, 253, 94, 22, 55, 0, false);
    // the superstructure on the deck
    if (two) {
        Polygon(cr, {104, 54, 116, 22, 128, 14, 170, 14, 180, 54});
        ArmourFill(cr, p.armour, 104, 14, 76, 40, 0, false);
        WindowBand(cr, 118, 22, 52, 10, p.core, 5);
        Grille(cr, 130, 38, 40, 10, 8, p.armour);
        Dish(cr, 160, 6, 7, p.armour);
        Mast(cr, 124, 0, 16, p.armour);
    } else {
        Polygon(cr, {104, 54, 112, 30, 176, 28, 180, 54});
        ArmourFill(cr, p.armour, 104, 28, 76, 26, 20, true);
        Ports(cr, 118, 168, 40, 8, 1.6, WINDOW);
        Mast(cr, 150, 2, 30, p.armour);
    }
    // the bow gun
    if (two) {
        Barrel(cr, 4, 100, M_PI, 20, 2.8, false);
        Barrel(cr, 4, 120, M_PI, 20, 2.8, false);
    }
    Barrel(cr, 2, 110, M_PI, 20, two ? 3.2 : 4.5);
    RoundRect(cr, 10, 87, 31, 46, 9);
    ArmourFill(cr, Darker(p.armour, 0.1), 10, 87, 31, 46, 0, false);
    CoreBox(cr, 12, 89, 27, 42, p.core);
}

// Part 1 (140 x 76 at 185, -26): the main turret, twin barrels forward.
void WarshipTurret(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool two = a.boss == 11;  // three barrels in sleeves, a rangefinder
    if (two) {
        for (double y : {26.0, 38.0, 50.0}) Barrel(cr, 2, y, M_PI, 50, 3);
        for (double y : {26.0, 38.0, 50.0}) Cylinder(cr, 14, y - 4.5, 14, 9, p.armour);
    } else {
        Barrel(cr, 2, 30, M_PI, 50, 4);
        Barrel(cr, 2, 46, M_PI, 50, 4);
    }
    Polygon(cr, {10, 66, 20, 18, 44, 8, 120, 8, 136, 30, 136, 70});
    ArmourFill(cr, p.hull, 10, 8, 126, 62, two ? 0 : 26, true);
    if (two) {
        cairo_save(cr);
        Polygon(cr, {10, 66, 20, 18, 44, 8, 120, 8, 136, 30, 136, 70});
        cairo_clip(cr);
        Dazzle(cr, 10, 8, 126, 62, 12, Darker(p.hull, 0.45), 0.5);
        cairo_restore(cr);
    }
    CoreBox(cr, 11, 20, 92, 46, p.core);
    if (two) {
        Cylinder(cr, 92, 4, 40, 7, p.armour);
        Lamp(cr, 128, 7.5, 1.8, p.core);
        Chevrons(cr, 108, 40, 24, 16, 2, -1, p.accent);
    } else
        Dish(cr, 120, 14, 6, p.armour);
}

// Part 2 (122 x 150 at 276, 41): the engine cluster, three thrust rings.
void WarshipEngines(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Plume(cr, 100, 75, 22, 40, 1, p.engine);
    Nozzle(cr, 96, 75, 20, 44, 1, p.engine);
    const double rings[3][4] = {{7, 51, 33, 44}, {45, 25, 23, 104}, {71, 3, 27, 146}};
    for (int i = 2; i >= 0; i--) {
        const double* r = rings[i];
        RoundRect(cr, r[0] - 3, r[1] - 3, r[2] + 6, r[3] + 6, r[2] * 0.45);
        ArmourFill(cr, Darker(p.hull, 0.05 * i), r[0] - 3, r[1] - 3, r[2] + 6, r[3] + 6, 0, false);
        if (a.boss == 11) {  // cooling fins on each ring, a stripe of the accent
            Spikes(cr, r[0] + r[2] + 3, r[1] + r[3] * 0.2, r[0] + r[2] + 3, r[1] + r[3] * 0.8, 3, 6, p.armour);
            cairo_rectangle(cr, r[0], r[1] - 2, r[2], 3);
            SetColour(cr, p.accent, 0.9);
            cairo_fill(cr);
        }
    }
    Targets(cr, a.boxes, p);
}

// ---- Boss 12: the rushing cruiser and its gun arm ----------------------------------------
// A sleek fast ship with glowing vents; its arm (part 1) hangs from the
// stern and reaches forward under the hull to a gun at its end.
void Cruiser(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Plume(cr, 200, 40, 8, 12, 1, p.engine);
    Nozzle(cr, 190, 40, 12, 14, 1, p.engine);
    Polygon(cr, {2, 40, 40, 12, 150, 4, 192, 16, 194, 66, 160, 78, 40, 70});
    ArmourFill(cr, p.hull, 2, 4, 192, 74, 26, true);
    cairo_save(cr);
    Polygon(cr, {2, 40, 40, 12, 150, 4, 192, 16, 194, 66, 160, 78, 40, 70});
    cairo_clip(cr);
    Band(cr, 0, 44, 208, 4, p.accent);
    cairo_restore(cr);
    Polygon(cr, {60, 24, 80, 18, 140, 18, 150, 30, 64, 32});
    ArmourFill(cr, p.armour, 60, 18, 90, 14, 0, false);
    Targets(cr, a.boxes, p);
}

void CruiserArm(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // the joints of the arm, from its root at the stern to the gun
    const double path[][2] = {{270, 26}, {228, 70}, {160, 58}, {114, 103}, {73, 90}, {55, 66}, {54, 22}, {30, 40}};
    const int n = sizeof path / sizeof path[0];
    for (int i = 0; i + 1 < n; i++) Strut(cr, path[i][0], path[i][1], path[i + 1][0], path[i + 1][1], 7, p.armour);
    for (int i = 1; i + 1 < n; i++) Joint(cr, path[i][0], path[i][1], 8.5, p.hull);
    for (const Box& b : a.boxes) {
        if (b.kind != 2) continue;
        RoundRect(cr, b.x, b.y, b.w, b.h, std::min(4.0, std::min(b.w, b.h) * 0.3));
        ArmourFill(cr, p.armour, b.x, b.y, b.w, b.h, 0, false);
    }
    Barrel(cr, 2, 40, M_PI, 16, 4);
    Targets(cr, a.boxes, p);
}

// ---- Bosses 13 and 14: the drifting gun core ---------------------------------------------
// A round core with its muzzle on the left; four armour shells (parts 1-4)
// close around it, their glowing seams the targets. The second core (boss
// 14) has a three-barrelled muzzle, a turbine of eight blades, a grille at
// the back and ribbed, spiked shells.
void GunCore(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool two = a.boss == 14;
    Barrel(cr, 3, 45, M_PI, 20, two ? 3.4 : 5);
    RoundRect(cr, 4, 32, 14, 26, 4);
    ArmourFill(cr, p.armour, 4, 32, 14, 26, 0, false);
    CoreBox(cr, 5, 33, 11, 24, p.core);
    if (two)  // two flanking guns over the mount
        for (double y : {31.0, 59.0}) {
            Barrel(cr, 1, y, M_PI, 22, 2.2, false);
            Cylinder(cr, 12, y - 3.5, 10, 7, p.armour);
        }
    RoundRect(cr, 80, 24, 20, 35, 6);
    ArmourFill(cr, p.armour, 80, 24, 20, 35, 0, false);
    if (two) Grille(cr, 84, 28, 12, 27, 3, p.accent);
    else Louvres(cr, 84, 29, 12, 25, 4, p.armour);
    cairo_arc(cr, 52, 40, 33, 0, 2 * M_PI);
    ArmourFill(cr, p.hull, 19, 7, 66, 66, 0, false);
    int blades = two ? 8 : 6;
    for (int k = 0; k < blades; k++) {
        double t = k * 2 * M_PI / blades + M_PI / blades;
        cairo_new_path(cr);
        if (two) {  // swept turbine blades
            cairo_arc(cr, 52, 40, 30, t - 0.12, t + 0.3);
            cairo_arc_negative(cr, 52, 40, 17, t + 0.05, t - 0.35);
        } else {
            cairo_arc(cr, 52, 40, 29, t - 0.42, t + 0.42);
            cairo_arc_negative(cr, 52, 40, 18, t + 0.42, t - 0.42);
        }
        cairo_close_path(cr);
        ArmourFill(cr, two && k % 2 ? p.accent : p.armour, 23, 11, 58, 58, 0, false);
    }
    Core(cr, 52, 40, 13, p.core);
    if (two)
        for (int k = 0; k < 4; k++) {
            double t = k * M_PI / 2 + M_PI / 4;
            Lamp(cr, 52 + 31 * std::cos(t), 40 + 31 * std::sin(t), 1.6, p.engine);
        }
}

// An armour shell over a part's boxes: the convex outline of the boxes
// with rounded corners, a band curving around the core; the glowing seams
// (the boxes) are its targets.
void CoreShell(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    static const double OFF[4][2] = {{45, -73}, {19, 61}, {99, 2}, {48, -59}};
    double cx = 52 - OFF[a.part - 1][0], cy = 40 - OFF[a.part - 1][1];
    struct Pt {
        double x, y;
    };
    std::vector<Pt> pts;
    double pad = 5;
    for (const Box& b : a.boxes)
        for (int k = 0; k < 4; k++)
            pts.push_back({std::clamp(b.x - pad + (k & 1) * (b.w + 2 * pad), 2.0, a.w - 2.0),
                           std::clamp(b.y - pad + (k >> 1) * (b.h + 2 * pad), 2.0, a.h - 2.0)});
    std::sort(pts.begin(), pts.end(), [](Pt u, Pt v) { return u.x < v.x || (u.x == v.x && u.y < v.y); });
    auto cross = [](Pt o, Pt u, Pt v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    std::vector<Pt> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); i++) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) k--;
        hull[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; i--) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) k--;
        hull[k++] = pts[i - 1];
    }
    hull.resize(k - 1);
    auto outline = [&]() {
        cairo_new_path(cr);
        size_t n = hull.size();
        for (size_t i = 0; i < n; i++) {
            Pt u = hull[(i + n - 1) % n], v = hull[i], w = hull[(i + 1) % n];
            double lu = std::hypot(v.x - u.x, v.y - u.y), lw = std::hypot(w.x - v.x, w.y - v.y);
            double cut = std::min({lu * 0.3, lw * 0.3, 8.0});
            cairo_line_to(cr, v.x + (u.x - v.x) * cut / std::max(lu, 1e-6), v.y + (u.y - v.y) * cut / std::max(lu, 1e-6));
            cairo_curve_to(cr, v.x, v.y, v.x, v.y, v.x + (w.x - v.x) * cut / std::max(lw, 1e-6),
                           v.y + (w.y - v.y) * cut / std::max(lw, 1e-6));
        }
        cairo_close_path(cr);
    };
    outline();
    ArmourFill(cr, p.hull, 0, 0, a.w, a.h, 0, false);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    double r = 0;
    for (const Pt& q : hull) r += std::hypot(q.x - cx, q.y - cy);
    r /= std::max<size_t>(1, hull.size());
    if (a.boss == 14) {
        // honeycomb plating
        const double hr = 7, hw = hr * std::sqrt(3.0);
        for (int row = 0; row * hr * 1.5 < a.h + hr; row++)
            for (double x = (row % 2) * hw / 2; x < a.w + hw; x += hw) {
                double y = row * hr * 1.5;
                cairo_new_sub_path(cr);
                for (int k = 0; k < 6; k++)
                    cairo_line_to(cr, x + std::cos(k * M_PI / 3 + M_PI / 6) * (hr - 0.8),
                                  y + std::sin(k * M_PI / 3 + M_PI / 6) * (hr - 0.8));
                cairo_close_path(cr);
            }
        SetColour(cr, Darker(p.hull, 0.55), 0.75);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        SetColour(cr, p.accent, 0.85);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else
        for (double rr : {r - 6, r + 6}) {
            cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
            SetColour(cr, p.accent, 0.75);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    if (a.boss == 14) {
        // studs along the outer edge of the shell
        for (const Pt& q : hull) {
            double d = std::hypot(q.x - cx, q.y - cy);
            if (d > r + 4) Lamp(cr, cx + (q.x - cx) * (d - 7) / d, cy + (q.y - cy) * (d - 7) / d, 1.5, p.engine);
        }
    }
    for (const Box& b : a.boxes) {
        RoundRect(cr, b.x - 2, b.y - 2, b.w + 4, b.h + 4, std::min(b.w, b.h) * 0.5 + 2);
        ArmourFill(cr, Darker(p.armour, 0.2), b.x - 2, b.y - 2, b.w + 4, b.h + 4, 0, false);
    }
    Targets(cr, a.boxes, p);
}

// ---- Boss 17: the charging carrier and its gun block -------------------------------------
// A blunt armoured carrier, its bow intake the target; the gun block (part
// 1) rides on its back with three muzzles; armour wings above and below (2, 3).
void ChargingCarrier(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double y : {56.0, 100.0, 140.0}) {
        Plume(cr, 218, y, 8, 11, 1, p.engine);
        Nozzle(cr, 206, y, 12, 13, 1, p.engine);
    }
    auto hull = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 80);
        cairo_curve_to(cr, 40, 30, 90, 8, 170, 8);
        cairo_line_to(cr, 196, 14);
        cairo_line_to(cr, 210, 40);
        cairo_line_to(cr, 210, 156);
        cairo_line_to(cr, 190, 176);
        cairo_line_to(cr, 90, 178);
        cairo_curve_to(cr, 50, 170, 28, 140, 20, 108);
        cairo_close_path(cr);
    };
    hull();
    ArmourFill(cr, p.hull, 20, 8, 190, 170, 30, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    Band(cr, 0, 114, 226, 4, p.accent);
    cairo_rectangle(cr, 0, 118, 226, 70);
    SetColour(cr, pal::BLACK, 0.15);
    cairo_fill(cr);
    // armour scales, their front edges raked back like the prow
    int k = 0;
    for (const Box& b : a.boxes) {
        if (b.kind != 2) continue;
        double lean = std::min(18.0, b.h * 0.45);
        Polygon(cr, {b.x + lean, double(b.y), double(b.x + b.w), double(b.y), b.x + b.w - 3.0, double(b.y + b.h),
                     double(b.x), double(b.y + b.h)});
        ArmourFill(cr, (k++ % 2) ? p.armour : Mix(p.armour, p.hull, 0.35), b.x, b.y, b.w, b.h, 26, true);
    }
    cairo_restore(cr);
    Hazard(cr, 92, 163, 80, 5);
    Ports(cr, 150, 200, 66, 8, 1.5, WINDOW);
    // the ram: a steel wedge with its glowing tip (the target)
    Polygon(cr, {0, 92, 34, 62, 60, 70, 60, 114, 34, 122});
    ArmourFill(cr, Lighter(p.armour, 0.1), 0, 62, 60, 60, 0, false);
    Polygon(cr, {34, 62, 60, 70, 60, 114, 34, 122});
    ArmourFill(cr, p.armour, 34, 62, 26, 60, 0, false);
    CoreBox(cr, 4, 74, 22, 36, p.core);
}

void GunBlock(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // its own engines: it flies alone once released
    for (double y : {60.0, 144.0}) {
        Plume(cr, 194, y, 8, 11, 1, p.engine);
        Nozzle(cr, 184, y, 10, 13, 1, p.engine);
    }
    // three heavy barrels
    for (const Box& b : a.boxes) {
        if (b.kind != 0) continue;
        double y = b.y + b.h / 2.0;
        Barrel(cr, 2, y, M_PI, 70, 6);
    }
    // the drum
    RoundRect(cr, 44, 6, 146, 192, 40);
    ArmourFill(cr, p.hull, 44, 6, 146, 192, 30, true, false);
    Polygon(cr, {60, 15, 160, 15, 171, 30, 171, 154, 160, 169, 60, 169, 49, 154, 49, 30});
    ArmourFill(cr, p.armour, 49, 15, 122, 154, 26, true);
    Hazard(cr, 62, 176, 110, 6);
    // the barrels' cooling jackets (the targets) and the sight
    for (const Box& b : a.boxes) {
        if (b.kind != 0) continue;
        RoundRect(cr, b.x - 2, b.y - 3, b.w + 10, b.h + 6, 5);
        ArmourFill(cr, Darker(p.armour, 0.2), b.x - 2, b.y - 3, b.w + 10, b.h + 6, 0, false);
        CoreBox(cr, b.x, b.y, b.w, b.h, p.core);
    }
    cairo_arc(cr, 112, 92, 24, 0, 2 * M_PI);
    ArmourFill(cr, Darker(p.armour, 0.15), 88, 68, 48, 48, 0, false);
    Eye(cr, 112, 92, 14, 9, p.core, p.armour);
}

void CarrierWing(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool top = a.part == 2;
    // a swept fin rooted on the hull side of the piece (its bottom for the
    // upper wing, its top for the lower one), raked back to the right
    double w = a.w, h = a.h;
    if (top) Polygon(cr, {2, h - 2, w * 0.45, 4, w - 4, 2, w - 2, h - 2});
    else Polygon(cr, {2, 2, w - 2, 2, w - 4, h - 2, w * 0.45, h - 4});
    ArmourFill(cr, p.hull, 2, 2, w - 4, h - 4, 26, true);
    cairo_save(cr);
    if (top) Polygon(cr, {2, h - 2, w * 0.45, 4, w - 4, 2, w - 2, h - 2});
    else Polygon(cr, {2, 2, w - 2, 2, w - 4, h - 2, w * 0.45, h - 4});
    cairo_clip(cr);
    for (double t = 0.3; t < 1; t += 0.3) Band(cr, 0, top ? h * t : h * (1 - t), w, 3, p.accent, 0.8);
    cairo_restore(cr);
    // the pods along it
    for (const Box& b : a.boxes) {
        if (b.kind != 0 || b.y + b.h > h) continue;
        RoundRect(cr, b.x - 4, b.y - 4, b.w + 8 + (b.w > b.h ? 6 : 0), b.h + 8, std::min(b.w, b.h) * 0.45);
        ArmourFill(cr, p.armour, b.x - 4, b.y - 4, b.w + 14, b.h + 8, 0, false);
    }
    Targets(cr, a.boxes, p);
}


// ---- Boss 24: the rocket fist's mother ship ----------------------------------------------
// A long armoured ship with a glowing reactor channel along its flank; its
// fist (part 1) docks on the shoulder joint on its back.
void FistShip(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double y : {44.0, 86.0}) {
        Plume(cr, 304, y, 10, 12, 1, p.engine);
        Nozzle(cr, 292, y, 12, 14, 1, p.engine);
    }
    auto hull = [&]() { Polygon(cr, {4, 70, 30, 26, 90, 12, 270, 8, 296, 24, 298, 108, 270, 124, 80, 124, 30, 110}); };
    hull();
    ArmourFill(cr, p.hull, 4, 8, 294, 116, 30, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 70, 314, 60);
    SetColour(cr, pal::BLACK, 0.15);
    cairo_fill(cr);
    Band(cr, 0, 66, 314, 4, p.accent);
    cairo_restore(cr);
    Polygon(cr, {40, 80, 180, 72, 186, 104, 60, 104});
    ArmourFill(cr, p.armour, 40, 72, 146, 32, 24, true);
    Hazard(cr, 230, 72, 50, 6);
    // the reactor channel: ribs over a glowing core
    WindowBand(cr, 41, 23, 237, 40, p.core, 12);
    Core(cr, 160, 43, 14, p.core);
    CoreBox(cr, 121, 11, 127, 10, p.engine);
    CoreBox(cr, 73, 107, 186, 7, p.core);
    RoundRect(cr, 189, 62, 26, 42, 5);
    ArmourFill(cr, p.armour, 189, 62, 26, 42, 0, false);
    CoreBox(cr, 192, 65, 20, 36, p.core);
    // the shoulder the fist docks on
    RoundRect(cr, 226, 0, 30, 16, 5);
    ArmourFill(cr, p.armour, 226, 0, 30, 16, 0, false);
    Joint(cr, 241, 8, 6, p.hull);
    // the prow ram
    Polygon(cr, {0, 70, 30, 50, 36, 92});
    ArmourFill(cr, p.armour, 0, 50, 36, 42, 0, false);
}

// ---- Boss 25: the long carrier and its laser turret --------------------------------------
// A long carrier: the lit launch bay in the bow (the target), the armoured
// forward hull, a long rear hull with its fin; the laser turret (part 1),
// gun blisters (2-4) and the tail piece (5) sit on it.
void LongCarrier(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double y : {62.0, 100.0}) {
        Plume(cr, 494, y, 9, 12, 1, p.engine);
        Nozzle(cr, 482, y, 12, 14, 1, p.engine);
    }
    Polygon(cr, {440, 42, 452, 18, 476, 18, 480, 42});
    ArmourFill(cr, p.accent, 440, 18, 40, 24, 0, false);
    auto hull = [&]() {
        Polygon(cr, {20, 76, 40, 28, 96, 12, 288, 12, 300, 36, 470, 38, 484, 50, 484, 118, 380, 124, 340, 146, 290,
                     160, 120, 146, 60, 130, 24, 118});
    };
    hull();
    ArmourFill(cr, p.hull, 20, 12, 464, 148, 32, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 100, 503, 70);
    SetColour(cr, pal::BLACK, 0.16);
    cairo_fill(cr);
    Band(cr, 0, 96, 503, 4, p.accent);
    cairo_restore(cr);
    for (const Box& b : a.boxes) {
        if (b.kind != 2) continue;
        RoundRect(cr, b.x, b.y, b.w, b.h, std::min(6.0, std::min(b.w, b.h) * 0.3));
        ArmourFill(cr, p.armour, b.x, b.y, b.w, b.h, 28, true);
    }
    Ports(cr, 300, 470, 70, 9, 1.5, WINDOW);
    Ports(cr, 110, 270, 120, 9, 1.5, WINDOW);
    Hazard(cr, 130, 133, 200, 6);
    // the launch bay in the bow
    RoundRect(cr, 25, 30, 34, 91, 8);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    CoreBox(cr, 27, 32, 30, 87, p.core);
    for (double y = 44; y < 116; y += 14) {
        cairo_rectangle(cr, 29, y, 26, 2);
        SetColour(cr, Darker(p.core, 0.7), 0.8);
        cairo_fill(cr);
    }
}

// Part 1 (81 x 49 at 173, -38): the laser turret, a dome with a long emitter.
void LaserTurret(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Cylinder(cr, 2, 20, 40, 10, p.armour);
    for (double x = 8; x < 40; x += 8) {
        cairo_rectangle(cr, x, 19, 3, 12);
        SetColour(cr, p.core, 0.9);
        cairo_fill(cr);
    }
    Glow(cr, 3, 25, 10, p.core, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 44, 30, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    ArmourFill(cr, p.hull, 20, 14, 60, 30, 14, true);
    RoundRect(cr, 18, 42, 66, 7, 2);
    ArmourFill(cr, p.armour, 18, 42, 66, 7, 0, false);
    Core(cr, 47.5, 28, 13, p.core);
}

// Parts 2-4: gun blisters; part 5: the tail piece under the hull.
void Blister(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    const Box& b = a.boxes[0];
    double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    if (a.part == 5) {
        Plume(cr, cx, a.h - 2, 4, 6, 1, p.engine);
        Polygon(cr, {2, 2, 36, 2, 30, 32, 8, 32});
        ArmourFill(cr, p.hull, 2, 2, 34, 30, 0, false);
        Targets(cr, a.boxes, p);
        return;
    }
    double r = std::min(a.w, a.h) * 0.3;
    Barrel(cr, 2, cy, M_PI, cx - 2, std::max(2.0, r * 0.3));
    Ellipse(cr, cx, cy, std::min(a.w / 2.0 - 2, b.w / 2.0 + 6), std::min(a.h / 2.0 - 1, b.h / 2.0 + 4));
    ArmourFill(cr, p.hull, 0, 0, a.w, a.h, 0, false);
    Targets(cr, a.boxes, p);
}

// ---- Boss 18: the reshaping column's gun ship ------------------------------------------------
void ColumnShip(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double y : {40.0, 80.0}) {
        Plume(cr, 208, y, 9, 10, 1, p.engine);
        Nozzle(cr, 198, y, 10, 12, 1, p.engine);
    }
    auto hull = [&]() { Polygon(cr, {6, 90, 24, 40, 60, 8, 180, 6, 200, 24, 200, 110, 170, 130, 40, 146, 8, 140}); };
    hull();
    ArmourFill(cr, p.hull, 6, 6, 194, 140, 30, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    Band(cr, 0, 118, 217, 4, p.accent);
    cairo_restore(cr);
    for (const Box& b : a.boxes) {
        if (b.kind != 2) continue;
        RoundRect(cr, b.x, b.y, b.w, b.h, std::min(5.0, std::min(b.w, b.h) * 0.3));
        ArmourFill(cr, p.armour, b.x, b.y, b.w, b.h, 24, true);
    }
    Ports(cr, 140, 190, 60, 8, 1.5, WINDOW);
    // the gun in its nose: a vertical battery of muzzles
    for (double y = 60; y < 104; y += 14) Barrel(cr, 4, y, M_PI, 40, 3);
    RoundRect(cr, 40, 48, 27, 62, 6);
    ArmourFill(cr, p.armour, 40, 48, 27, 62, 0, false);
    Targets(cr, a.boxes, p);
}

// The column's segments and base plate: armoured blocks with a hazard edge,
// hung on a central hydraulic spine.
void ColumnSegment(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    double x0 = a.w, y0 = a.h, x1 = 0, y1 = 0;
    for (const Box& b : a.boxes) {
        x0 = std::min(x0, double(b.x));
        y0 = std::min(y0, double(b.y));
        x1 = std::max(x1, double(b.x + b.w));
        y1 = std::max(y1, double(b.y + b.h));
    }
    Cylinder(cr, (x0 + x1) / 2 - 6, 0, 12, a.h, Darker(p.armour, 0.1), true);
    int k = 0;
    for (const Box& b : a.boxes) {
        k++;
        double c = std::min(6.0, std::min(b.w, b.h) * 0.3);
        Polygon(cr, {b.x + c, double(b.y), b.x + b.w - c, double(b.y), double(b.x + b.w), b.y + c, double(b.x + b.w),
                     b.y + b.h - c, b.x + b.w - c, double(b.y + b.h), b.x + c, double(b.y + b.h), double(b.x),
                     b.y + b.h - c, double(b.x), b.y + c});
        ArmourFill(cr, k % 2 ? p.armour : Mix(p.armour, p.hull, 0.45), b.x, b.y, b.w, b.h, 22, true);
        if (b.h >= 14 && b.w >= 30) Hazard(cr, b.x + 4, b.y + b.h - 7, b.w - 8, 4);
    }
}

// ---- Bosses 15 and 16: the chained hands ---------------------------------------------------
// A hunched giant sitting on the ground: a heavy head to the right with a
// glowing visor (the target), a chest with the socket (81, 88) where all four
// chains leave, a skid and feet below. The hands are claws; the links rings.
// The second giant (boss 16) is a desert golem: a crest and tusks instead of
// horns, a grille and a roundel on the chest, tracked feet, pincer hands on
// square links.
void ChainGiant(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool two = a.boss == 16;
    // feet and skid
    for (double x : {44.0, 146.0}) {
        Polygon(cr, {x - 22, 160, x - 16, 130, x + 16, 130, x + 24, 160});
        ArmourFill(cr, Darker(p.armour, 0.1), x - 22, 130, 46, 30, 0, false);
    }
    Polygon(cr, {22, 119, 163, 119, 163, 125, 22, 125});
    ArmourFill(cr, p.armour, 22, 119, 141, 6, 0, false);
    // the back and the torso
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 118);
    cairo_curve_to(cr, 40, 80, 70, 40, 130, 30);
    cairo_line_to(cr, 200, 40);
    cairo_curve_to(cr, 212, 70, 206, 100, 190, 118);
    cairo_close_path(cr);
    ArmourFill(cr, p.hull, 40, 30, 172, 88, 28, true);
    Polygon(cr, {68, 80, 76, 75, 182, 75, 182, 115, 68, 115});
    ArmourFill(cr, p.armour, 68, 75, 114, 40, 24, true);
    if (two) {
        Grille(cr, 104, 82, 40, 14, 8, p.armour);
        Roundel(cr, 164, 96, 8, p.accent, Lighter(p.hull, 0.2));
        Chevrons(cr, 96, 104, 80, 8, 8, 1, p.accent, 0.8);
        for (double x : {44.0, 146.0}) Track(cr, x - 24, 146, 48, 14, 0, p.armour);
    } else
        Hazard(cr, 96, 106, 80, 5);
    // the chain socket on the chest
    cairo_arc(cr, 81, 88, 16, 0, 2 * M_PI);
    ArmourFill(cr, Darker(p.armour, 0.2), 65, 72, 32, 32, 0, false);
    cairo_arc(cr, 81, 88, 8, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    Glow(cr, 81, 88, 10, p.engine, 0.6);
    // the head
    Polygon(cr, {118, 20, 140, 6, 196, 6, 206, 20, 202, 82, 140, 82, 118, 72});
    ArmourFill(cr, p.hull, 118, 6, 88, 76, 0, false);
    Polygon(cr, {140, 12, 146, 9, 199, 9, 199, 82, 140, 82});
    ArmourFill(cr, p.armour, 140, 9, 59, 73, 20, true);
    // horns and the visor
    if (two) {
        // a crest along the crown, tusks below the visor
        for (int k = 0; k < 4; k++) {
            double x = 150 + k * 12;
            Polygon(cr, {x, 10, x + 6, 0, x + 10, 10});
            ShadeFill(cr, p.accent, x, 0, 10, 10, 1.0);
        }
        for (double y : {70.0, 64.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 130, y);
            cairo_curve_to(cr, 118, y + 6, 110, y + 4, 106, y - 6);
            cairo_curve_to(cr, 114, y + 0, 120, y - 1, 130, y - 5);
            cairo_close_path(cr);
            ShadeFill(cr, Lighter(p.accent, 0.6), 106, y - 6, 24, 12, 1.0);
        }
        for (double y = 20; y < 78; y += 12) Lamp(cr, 194, y, 1.5, p.engine);
    } else {
        Polygon(cr, {150, 10, 160, 0, 168, 0, 162, 12});
        ShadeFill(cr, p.accent, 150, 0, 18, 12, 1.1);
        Polygon(cr, {178, 10, 190, 0, 198, 0, 192, 12});
        ShadeFill(cr, p.accent, 178, 0, 20, 12, 1.1);
    }
    RoundRect(cr, 118, 17, 24, 55, 6);
    ArmourFill(cr, Darker(p.hull, 0.3), 118, 17, 24, 55, 0, false);
    CoreBox(cr, 122, 21, 16, 47, p.core);
    if (two) {  // one tall eye behind a barred visor
        Eye(cr, 130, 44, 6, 12, p.core, Darker(p.hull, 0.3));
        for (double y = 26; y < 66; y += 9) {
            cairo_rectangle(cr, 121, y, 18, 2);
            SetColour(cr, Darker(p.armour, 0.3));
            cairo_fill(cr);
        }
        return;
    }
    Eye(cr, 130, 36, 6, 4, p.core, Darker(p.hull, 0.3));
    Eye(cr, 130, 54, 6, 4, p.core, Darker(p.hull, 0.3));
}

// The claws: a palm with the glowing core, talons curling forward around
// it, a chain socket behind.
void ChainHand(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    const Box& b = a.boxes[0];
    double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0, r = std::min(b.w, b.h) / 2.0;
    RoundRect(cr, a.w - 12, cy - 6, 11, 12, 3);
    ArmourFill(cr, p.armour, a.w - 12, cy - 6, 11, 12, 0, false);
    Strut(cr, cx + r, cy, a.w - 8, cy, 4, p.armour);
    cairo_arc(cr, cx, cy, r + 1.5, 0, 2 * M_PI);
    ArmourFill(cr, p.hull, cx - r - 1.5, cy - r - 1.5, 2 * r + 3, 2 * r + 3, 0, false);
    Core(cr, cx, cy, r * 0.72, p.core);
    if (a.boss == 16) {
        // a pincer: two broad jaws closing in front of the palm
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + r * 0.3, cy + s * (r + 2));
            cairo_curve_to(cr, cx - r * 0.6, cy + s * (r + 8), 4, cy + s * r * 0.9, 2, cy + s * 2);
            cairo_curve_to(cr, 10, cy + s * r * 0.45, cx - r * 0.7, cy + s * r * 0.75, cx - r * 0.2, cy + s * r * 0.8);
            cairo_close_path(cr);
            ArmourFill(cr, p.armour, 2, std::min(cy, cy + s * (r + 8)), cx, r + 8, 0, false);
            for (int k = 1; k <= 3; k++) {
                double tx = 2 + (cx - r * 0.6) * k / 4.0, ty = cy + s * (r * 0.45 + k * 2.0);
                Polygon(cr, {tx - 2, ty, tx + 2, ty, tx, ty - s * 4.0});
                ShadeFill(cr, Lighter(p.accent, 0.5), tx - 2, ty - 4, 4, 8, 0.8);
            }
            Joint(cr, cx + r * 0.1, cy + s * (r + 1), 4, p.hull);
        }
        return;
    }
    // talons: from the back of the palm over its rim to points in front
    double reach = a.h > a.w ? 0.95 : 0.8;
    for (int s = -1; s <= 1; s += 2) {
        double sx = cx + r * 0.5, sy = cy + s * (r + 1);
        double ex = 2, ey = cy + s * r * 0.35;
        double mx = cx - r * 0.6, my = cy + s * r * (1.0 + reach * 0.35);
        cairo_new_path(cr);
        cairo_move_to(cr, sx + 4, sy - s * 5);
        cairo_curve_to(cr, mx + 6, my + s * 2, mx - 4, my, ex, ey);
        cairo_curve_to(cr, mx, my - s * 7, mx + 6, my - s * 6, sx - 2, sy - s * 6);
        cairo_close_path(cr);
        ArmourFill(cr, p.armour, std::min(ex, sx) - 2, std::min(sy, my) - 8, std::fabs(sx - ex) + 8, 16, 0, false);
        Joint(cr, mx + 3, my - s * 2, 3.5, p.hull);
        Polygon(cr, {ex, ey, ex + 7, ey - s * 3.5, ex + 8, ey + s * 1.5});
        ShadeFill(cr, p.accent, ex, ey - 4, 8, 8, 0.8);
    }
    // the middle talon
    Polygon(cr, {cx - r * 0.75, cy - 3.5, cx - r * 0.75, cy + 3.5, 1, cy});
    ShadeFill(cr, p.accent, 1, cy - 4, cx - r * 0.75, 8, 1.0);
}

void ChainLink(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    if (a.boss == 16) {  // a square link with a bright stud
        RoundRect(cr, 2, 3, 11, 9, 2.5);
        SetColour(cr, pal::OUTLINE);
        cairo_set_line_width(cr, 4.6);
        cairo_stroke(cr);
        RoundRect(cr, 2, 3, 11, 9, 2.5);
        SetColour(cr, Lighter(p.armour, 0.25));
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        Rivet(cr, 7.5, 7.5, 1.6, p.accent);
        return;
    }
    Ellipse(cr, 7.5, 7.5, 6.6, 5.2);
    SetColour(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 5.2);
    cairo_stroke(cr);
    Ellipse(cr, 7.5, 7.5, 6.6, 5.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(1, 1, 14, 14);
    AddStop(g, 0, Lighter(p.armour, 0.55));
    AddStop(g, 1, Darker(p.armour, 0.45));
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 4, 6.3, 7, 2.4);
    ShadeFill(cr, p.armour, 4, 6.3, 7, 2.4, 0.8);
}

// Part 1 of boss 24 (135 x 47): the rocket fist: curled fingers in front,
// the glowing core in the back of the hand (the target), a rocket at the wrist.
void RocketFist(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Plume(cr, 128, 23.5, 7, 9, 1, p.engine);
    Nozzle(cr, 116, 23.5, 12, 11, 1, p.engine);
    // the wrist cuff
    Polygon(cr, {84, 8, 118, 12, 118, 35, 84, 39});
    ArmourFill(cr, p.armour, 84, 8, 34, 31, 10, true);
    Hazard(cr, 100, 13, 5, 21);
    // four curled fingers, knuckles forward
    for (int i = 0; i < 4; i++) {
        double y = 3 + i * 10.5;
        RoundRect(cr, 8, y, 44, 10.5, 5);
        ArmourFill(cr, Lighter(p.hull, 0.05), 8, y, 44, 10.5, 14, false);
        RoundRect(cr, 3, y + 0.5, 14, 9.5, 4.5);
        ShadeFill(cr, p.armour, 3, y + 0.5, 14, 9.5, 1.1);
    }
    // the back of the hand
    Polygon(cr, {42, 4, 84, 2, 92, 12, 92, 35, 84, 45, 42, 43});
    ArmourFill(cr, p.hull, 42, 2, 50, 43, 0, false);
    // the thumb over the fingers
    Polygon(cr, {56, 36, 30, 40, 20, 44, 18, 38, 30, 32, 56, 28});
    ArmourFill(cr, p.armour, 18, 28, 38, 16, 0, false);
    Core(cr, 67.5, 23.5, 15, p.core);
}

// ---- Bosses 19-21: the giant fortress (two frames) -----------------------------------------
// A stepped siege fortress on two walking legs, leaning forward: the great
// gate in its front is the target, the armoured tiers climb to a tower at
// the upper right (the gun pod, part 1, sits beside it), five cannons on
// the roof. The legs stride and the lights blink between the frames.
// Boss 20 is a walking foundry on the same frame (sawtooth roofs, grilles
// and portholes, smoke stacks with glowing mouths, boxed gun mounts, a
// hazard-striped gate); boss 21 a walking cathedral (spires on the tiers,
// pointed lit windows, spiked gun collars, an arched gate).
void GiantFortress(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    int f = a.frame;
    int v = a.boss - 19;
    auto body = [&]() {
        Polygon(cr, {128, 222, 180, 204, 214, 156, 258, 118, 306, 76, 334, 6, 404, 6, 406, 80, 398, 152, 390, 214,
                     362, 276, 318, 336, 230, 336, 176, 326, 128, 334});
    };
    body();
    ArmourFill(cr, p.hull, 128, 6, 278, 330, 32, true);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    if (v == 1) Dazzle(cr, 128, 6, 278, 330, 22, Darker(p.hull, 0.4), 0.35);
    Band(cr, 0, 262, 414, 6, p.accent);
    if (v == 2) Band(cr, 0, 60, 414, 4, p.accent);
    cairo_restore(cr);
    // the tiers, each with battlements and lit windows
    for (const Box& b : a.boxes) {
        if (b.kind != 2) continue;
        double mw = 8;
        int n = std::max(2, int(b.w / (2 * mw)));
        if (v == 1) {  // a sawtooth roof
            int teeth = std::max(2, int(b.w / 14));
            double tw = double(b.w) / teeth;
            for (int k = 0; k < teeth; k++)
                Polygon(cr, {b.x + k * tw, double(b.y), b.x + k * tw, b.y - 9.0, b.x + (k + 1) * tw, double(b.y)});
            ShadeFill(cr, p.armour, b.x, b.y - 9, b.w, 9, 1.1);
        } else if (v == 2) {  // spires
            int sp = std::max(2, int(b.w / 20));
            for (int k = 0; k < sp; k++) {
                double x = b.x + (k + 0.5) * b.w / sp;
                Polygon(cr, {x - 6, b.y + 1.0, x, b.y - 22.0, x + 6, b.y + 1.0});
                ShadeFill(cr, p.accent, x - 6, b.y - 22, 12, 23, 1.0);
                Lamp(cr, x, b.y - 6, 1.3, p.core);
            }
        } else {
            for (int k = 0; k < n; k++) cairo_rectangle(cr, b.x + 2 + k * 2 * mw, b.y - 6, mw, 7);
            ShadeFill(cr, p.armour, b.x, b.y - 6, b.w, 7, 1.1);
        }
        Polygon(cr, {double(b.x), double(b.y), double(b.x + b.w), double(b.y), double(b.x + b.w),
                     double(b.y + b.h), double(b.x), double(b.y + b.h)});
        ArmourFill(cr, p.armour, b.x, b.y, b.w, b.h, v == 1 ? 40 : 26, true, v != 1);
        if (b.h >= 24 && v == 1) {
            Grille(cr, b.x + 6, b.y + b.h * 0.25, std::min(30.0, b.w * 0.3), b.h * 0.5, 5, p.armour);
            for (double x = b.x + 48; x < b.x + b.w - 8; x += 18) {
                cairo_arc(cr, x, b.y + b.h * 0.5, 4, 0, 2 * M_PI);
                SetColour(cr, pal::OUTLINE);
                cairo_fill(cr);
                cairo_arc(cr, x, b.y + b.h * 0.5, 3, 0, 2 * M_PI);
                SetColour(cr, ((int(x) / 18 + f) % 2) ? p.core : Darker(p.core, 0.5));
                cairo_fill(cr);
            }
        }
        if (b.h >= 24 && v == 2)
            for (double x = b.x + 10; x < b.x + b.w - 8; x += 16) {
                double y = b.y + b.h * 0.3, h = b.h * 0.5;
                Polygon(cr, {x, y + h, x, y + 4, x + 3, y, x + 6, y + 4, x + 6, y + h});
                SetColour(cr, pal::OUTLINE);
                cairo_fill(cr);
                Polygon(cr, {x + 1, y + h - 1, x + 1, y + 4, x + 3, y + 1.5, x + 5, y + 4, x + 5, y + h - 1});
                SetColour(cr, ((int(x) / 16 + f) % 3) ? p.engine : Darker(p.engine, 0.5));
                cairo_fill(cr);
            }
        if (b.h >= 24 && v == 0)
            for (double x = b.x + 10; x < b.x + b.w - 8; x += 16) {
                RoundRect(cr, x, b.y + b.h * 0.45, 5, 9, 2.5);
                SetColour(cr, pal::OUTLINE);
                cairo_fill(cr);
                RoundRect(cr, x + 1, b.y + b.h * 0.45 + 1, 3, 7, 1.5);
                SetColour(cr, ((int(x) / 16 + f) % 3) ? WINDOW : Darker(WINDOW, 0.6));
                cairo_fill(cr);
            }
    }
    if (v == 1) Hazard(cr, 236, 322, 74, 7);
    else if (v == 2) Chevrons(cr, 236, 322, 74, 7, 6, -1, p.accent);
    else Hazard(cr, 236, 322, 74, 7);
    // the legs striding in front of the base
    for (int leg = 0; leg < 2; leg++) {
        double hx = leg == 0 ? 204 : 350, hy = leg == 0 ? 288 : 262;
        double lift = ((leg + f) % 2) * 14.0;
        double fx = hx + (((leg + f) % 2) ? -16 : 10), fy = 338 - lift;
        double kx = (hx + fx) / 2 + 18, ky = (hy + fy) / 2 - 6;
        Strut(cr, hx, hy, kx, ky, 10, Darker(p.armour, 0.1));
        Strut(cr, kx, ky, fx, fy - 10, 8, p.armour);
        Joint(cr, kx, ky, 11, p.hull);
        Polygon(cr, {fx - 30, fy, fx - 20, fy - 14, fx + 22, fy - 14, fx + 32, fy});
        ArmourFill(cr, p.armour, fx - 30, fy - 14, 62, 14, 20, true);
    }
    // the cannons on the roof (the last attack's five muzzles)
    const double mz[5][2] = {{180, 167}, {232, 162}, {244, 107}, {269, 97}, {305, 104}};
    for (int i = 0; i < 5; i++) {
        double ang = M_PI * 1.22;
        Barrel(cr, mz[i][0], mz[i][1], ang, 26, i == 1 ? 7 : 5);
        double bx = mz[i][0] - std::cos(ang) * 24, by = mz[i][1] - std::sin(ang) * 24;
        double r = i == 1 ? 11 : 8;
        if (v == 1) {
            RoundRect(cr, bx - r, by - r, 2 * r, 2 * r, 2);
            ArmourFill(cr, Darker(p.armour, 0.1), bx - r, by - r, 2 * r, 2 * r, 0, false);
            Lamp(cr, bx + r * 0.4, by - r * 0.4, 1.5, p.core);
            continue;
        }
        if (v == 2) {
            std::vector<double> star;
            for (int k = 0; k < 16; k++) {
                double t = k * M_PI / 8, rr = k % 2 ? r : r + 5;
                star.push_back(bx + std::cos(t) * rr);
                star.push_back(by + std::sin(t) * rr);
            }
            Polygon(cr, star);
            ShadeFill(cr, p.accent, bx - r - 5, by - r - 5, 2 * r + 10, 2 * r + 10, 1.1);
        }
        cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
        ArmourFill(cr, Darker(p.armour, 0.1), bx - 11, by - 11, 22, 22, 0, false);
    }
    if (f == 1) Glow(cr, 232, 162, 16, p.engine, 0.6);
    if (v == 1) {
        // smoke stacks with glowing mouths instead of the beacon
        for (int k = 0; k < 3; k++) {
            double x = 342 + k * 20, top = 2 + k * 3;
            Cylinder(cr, x, top, 12, 34, p.armour, true);
            Glow(cr, x + 6, top + 2, 9, p.engine, f == k % 2 ? 0.8 : 0.4);
        }
    } else if (v == 2) {
        // the tallest spire with its lamp
        Polygon(cr, {360, 18, 372, 0, 384, 18});
        ShadeFill(cr, p.accent, 360, 0, 24, 18, 1.1);
        Lamp(cr, 372, 4, 2, p.core);
    } else
        Mast(cr, 372, 0, 12, p.armour);  // the beacon on the tower
    // the gate: a portcullis over a furnace
    if (v == 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 130, 338);
        cairo_line_to(cr, 130, 250);
        cairo_curve_to(cr, 130, 226, 154, 210, 154, 206);
        cairo_curve_to(cr, 154, 210, 178, 226, 178, 250);
        cairo_line_to(cr, 178, 338);
        cairo_close_path(cr);
    } else
        RoundRect(cr, 130, 214, 48, 124, 10);
    ArmourFill(cr, Darker(p.hull, 0.25), 130, 206, 48, 132, 0, false);
    CoreBox(cr, 133, 218, 42, 118, p.core);
    for (double x = 139; x < 175; x += 8) {
        cairo_rectangle(cr, x, 220, 3, 114);
        SetColour(cr, Darker(p.armour, 0.4), 0.9);
        cairo_fill(cr);
    }
    if (v == 1) {
        Hazard(cr, 131, 214, 46, 6);
        for (double y = 240; y < 330; y += 30) {
            cairo_rectangle(cr, 134, y, 40, 3);
            SetColour(cr, Darker(p.armour, 0.4), 0.9);
            cairo_fill(cr);
        }
    }
    Glow(cr, 154, 277, 40, p.engine, f ? 0.35 : 0.2);
}

void FortressGunPod(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    int v = a.boss - 19;
    Strut(cr, 26, 24, 29, 24, 3, p.armour);
    if (v == 2) {  // a pointed reliquary
        Polygon(cr, {2, 10, 14.5, 0, 27, 10, 27, 48, 2, 48});
        ArmourFill(cr, p.hull, 2, 0, 25, 48, 0, false);
    } else
        RoundRect(cr, 2, 0, 25, 48, v == 1 ? 2 : 8);
    if (v != 2) ArmourFill(cr, p.hull, 2, 0, 25, 48, 0, false);
    if (v == 1) Hazard(cr, 3, 40, 23, 6);
    Targets(cr, a.boxes, p);
    Barrel(cr, 1, 24, M_PI, 8, 3);
}

// ---- Boss 22: the wheel of four arms -----------------------------------------------------------
// Each arm is drawn pointing to +x with the hub's centre at its (20, 120);
// the game turns it with the wheel, so it attacks pointing left. Its head
// carries its own weapon: a bank of four guns (arm 1), a three-way
// battery (2), a claw holding a boulder (3), glide-shell tubes (4). Muzzles
// sit where the shots leave once the arm is turned to the left.
void WheelArm(cairo_t* cr, const PieceArgs& a) {
    const Palette* heads[4] = {&pals::CRIMSON, &pals::OLIVE, &pals::VIOLET, &pals::TEAL};
    const Palette& p = a.p;
    const Palette& hp = *heads[a.part - 1];
    int v = a.part - 1;
    // the arm: a clamp ring on the hub, two armoured segments and a joint
    RoundRect(cr, 46, 104, 14, 32, 4);
    ArmourFill(cr, p.armour, 46, 104, 14, 32, 0, false);
    Polygon(cr, {56, 102, 118, 96, 118, 144, 56, 138});
    ArmourFill(cr, p.armour, 56, 96, 62, 48, 20, true);
    Hazard(cr, 64, 132, 46, 5);
    Joint(cr, 118, 120, 16, p.hull);
    const double head_x[4] = {96, 130, 140, 176};
    double hx = head_x[v];
    Polygon(cr, {126, 104, hx + 10, 98, hx + 10, 142, 126, 136});
    ArmourFill(cr, Darker(p.armour, 0.1), 118, 98, hx - 108, 44, 0, false);
    Joint(cr, 118, 120, 12, hp.hull);
    if (v == 2) {
        // the claw and its boulder
        Rng rng("wheel-boulder", 0);
        cairo_new_path(cr);
        for (int k = 0; k < 12; k++) {
            double t = k * M_PI / 6, r = 50 + rng.Range(-6, 6);
            cairo_line_to(cr, 184 + std::cos(t) * r, 120 + std::sin(t) * r);
        }
        cairo_close_path(cr);
        ShadeFill(cr, Hex(0x8a7e70), 134, 70, 100, 100, 1.4);
        for (int k = 0; k < 5; k++) {
            double x = 160 + rng.Range(0, 50), y = 90 + rng.Range(0, 60);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + rng.Range(-12, 12), y + rng.Range(4, 14));
        }
        SetColour(cr, Hex(0x3a342c), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, 140, 120 + s * 14);
            cairo_curve_to(cr, 150, 120 + s * 70, 200, 120 + s * 80, 232, 120 + s * 40);
            cairo_line_to(cr, 222, 120 + s * 36);
            cairo_curve_to(cr, 196, 120 + s * 62, 160, 120 + s * 56, 156, 120 + s * 12);
            cairo_close_path(cr);
            ArmourFill(cr, hp.hull, 140, 120 + std::min(s * 80, s * 12), 92, 70, 0, false);
        }
        Joint(cr, 148, 120, 18, hp.hull);
        Core(cr, 148, 120, 12, hp.core);
        Core(cr, 200, 64, 8, hp.core);
        Core(cr, 200, 176, 8, hp.core);
        return;
    }
    // the gun head: a tall curved block with the muzzles on its outer face
    const double mx[4] = {150, 193, 0, 237};
    const double my[4][4] = {{206, 144, 93, 33}, {207, 150, 93, 34}, {}, {226, 121, 36, -1}};
    double m = mx[v];
    double top = v == 3 ? 14 : 16, bot = v == 3 ? 232 : 226;
    double x0 = hx, x1 = m - 10;
    for (int i = 0; i < 4; i++) {
        if (my[v][i] < 0) continue;
        Barrel(cr, m, my[v][i], 0, m - x0 + 4, v == 3 ? 7 : 5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x0, 120);
    cairo_curve_to(cr, x0, top + 30, x0 + 8, top, x1 - 6, top);
    cairo_line_to(cr, x1, top + 10);
    cairo_line_to(cr, x1, bot - 10);
    cairo_line_to(cr, x1 - 6, bot);
    cairo_curve_to(cr, x0 + 8, bot, x0, bot - 30, x0, 120);
    cairo_close_path(cr);
    ArmourFill(cr, hp.hull, x0, top, x1 - x0, bot - top, 30, true, false);
    cairo_save(cr);
    cairo_rectangle(cr, x0, top, x1 - x0, bot - top);
    cairo_clip(cr);
    Band(cr, x1 - 9, top, 4, bot - top, hp.accent);
    cairo_restore(cr);
    for (int i = 0; i < 4; i++) {
        if (my[v][i] < 0) continue;
        Core(cr, (x0 + x1) / 2 - 2, my[v][i], v == 3 ? 9 : 7, hp.core);
    }
    Core(cr, (x0 + x1) / 2 - 2, 120, std::min(22.0, (x1 - x0) * 0.38), hp.core);
}

// ---- Bosses 26-28: the rotating giants ----------------------------------------------------------
// A colossal armoured head seen from above, drawn facing +x (the game turns
// it): an open maw whose throat is the muzzle (80 px out), two eyes beside
// it, the core in the crown and the drive at the back. The variants differ
// in their armour ring and teeth, and more: the second (27) has a crown of
// spikes, horned brows and chevrons running to the maw; the third (28) a
// vented ring, a turbine crown, clusters of small eyes and dazzle paint.
void RotatingGiant(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    int v = a.boss - 26;
    double c = 160;
    const double gape = 0.42;  // half-angle of the maw
    // the outer armour ring, broken by the maw
    int n = 10 + 2 * v;
    for (int k = 0; k < n; k++) {
        double t0 = gape + 0.06 + k * (2 * M_PI - 2 * gape - 0.12) / n;
        double t1 = t0 + (2 * M_PI - 2 * gape - 0.12) / n - 0.08;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, 152, t0, t1);
        cairo_arc_negative(cr, c, c, 110, t1, t0);
        cairo_close_path(cr);
        ArmourFill(cr, k % 3 == 1 ? p.accent : p.armour, c - 152, c - 152, 304, 304, 0, false);
        if (v == 2) {  // a vent in every segment
            double tm = (t0 + t1) / 2;
            cairo_save(cr);
            cairo_translate(cr, c + 131 * std::cos(tm), c + 131 * std::sin(tm));
            cairo_rotate(cr, tm);
            Grille(cr, -8, -9, 16, 18, 4, p.armour);
            cairo_restore(cr);
        } else if (v == 1 && k % 2 == 0) {
            double tm = (t0 + t1) / 2;
            Lamp(cr, c + 131 * std::cos(tm), c + 131 * std::sin(tm), 2.2, p.core);
        }
    }
    // the drive at the back, over the ring
    for (int s = -1; s <= 1; s += 2) {
        Plume(cr, c - 150, c + s * 40, 10, 12, -1, p.engine);
        Nozzle(cr, c - 126, c + s * 40, 24, 15, -1, p.engine);
        RoundRect(cr, c - 132, c + s * 40 - 14, 24, 28, 5);
        ArmourFill(cr, Darker(p.armour, 0.15), c - 132, c + s * 40 - 14, 24, 28, 0, false);
    }
    // the head with the maw cut out
    auto head = [&](double r) {
        cairo_new_path(cr);
        cairo_arc(cr, c, c, r, gape, 2 * M_PI - gape);
        cairo_line_to(cr, c + 78 * std::cos(gape * 0.6), c - 78 * std::sin(gape * 0.6));
        cairo_line_to(cr, c + 78 * std::cos(gape * 0.6), c + 78 * std::sin(gape * 0.6));
        cairo_close_path(cr);
    };
    // the throat behind
    cairo_new_path(cr);
    cairo_move_to(cr, c + 70, c);
    cairo_arc(cr, c, c, 124, -gape - 0.05, gape + 0.05);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(c + 80, c, 4, c + 80, c, 60);
    AddStop(g, 0, pal::CORE_HOT);
    AddStop(g, 0.25, p.core);
    AddStop(g, 1, Hex(0x140408));
    SetColour(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    head(120);
    ArmourFill(cr, p.hull, c - 120, c - 120, 240, 240, 34, true);
    cairo_save(cr);
    head(120);
    cairo_clip(cr);
    cairo_arc(cr, c, c, 96, 0, 2 * M_PI);
    SetColour(cr, Darker(p.hull, 0.4), 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    if (v == 2) Dazzle(cr, c - 120, c - 120, 240, 240, 20, Darker(p.hull, 0.5), 0.45);
    if (v == 1)
        for (int s = -1; s <= 1; s += 2) {  // chevrons along the flanks, pointing to the maw
            cairo_save(cr);
            cairo_translate(cr, c, c + s * 64);
            Chevrons(cr, -86, -8, 70, 16, 4, 1, p.accent, 0.8);
            cairo_restore(cr);
        }
    cairo_restore(cr);
    // teeth along the maw's edges
    int teeth = 3 + v;
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < teeth; k++) {
            double r = 86 + k * 32.0 / teeth;
            double t = s * gape * 0.95;
            double x = c + r * std::cos(t), y = c + r * std::sin(t);
            Polygon(cr, {x - 4, y, x + 4, y, x + 1, y - s * 11});
            ShadeFill(cr, Lighter(p.accent, 0.4), x - 4, y - 11, 8, 11, 1.0);
        }
    // the muzzle at the back of the throat
    Glow(cr, c + 80, c, 26, p.core, 0.8);
    cairo_arc(cr, c + 76, c, 9, 0, 2 * M_PI);
    ArmourFill(cr, Darker(p.armour, 0.2), c + 67, c - 9, 18, 18, 0, false);
    Core(cr, c + 80, c, 5, p.core);
    // brow plates and eyes beside the maw
    for (int s = -1; s <= 1; s += 2) {
        double t = s * 0.78;
        double ex = c + 84 * std::cos(t), ey = c + 84 * std::sin(t);
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_rotate(cr, t + M_PI / 2);
        Polygon(cr, {-22, -14, 22, -14, 26, -4, -26, -4});
        ArmourFill(cr, p.armour, -26, -14, 52, 10, 0, false);
        if (v == 1) {  // horns on the brow
            for (int h = -1; h <= 1; h += 2) {
                Polygon(cr, {h * 12.0 - 5, -14, h * 12.0 + 5, -14, h * 20.0, -30});
                ShadeFill(cr, Lighter(p.accent, 0.5), h * 12.0 - 6, -30, 26, 16, 1.0);
            }
        }
        cairo_restore(cr);
        if (v == 2) {  // a cluster of small eyes
            RoundRect(cr, ex - 13, ey - 8, 26, 16, 6);
            ArmourFill(cr, Darker(p.armour, 0.3), ex - 13, ey - 8, 26, 16, 0, false);
            for (int k = 0; k < 3; k++) Core(cr, ex - 7 + k * 7, ey + (k == 1 ? -2 : 1), 3, p.core);
        } else
            Eye(cr, ex, ey, v == 1 ? 13 : 11, v == 1 ? 4 : 6, p.core, p.armour);
    }
    // crown plates around the core (spikes on the second, turbine blades on the third)
    if (v == 1)
        for (int k = 0; k < 10; k++) {
            double t = k * M_PI / 5, r0 = 30, r1 = 62;
            Polygon(cr, {c + r0 * std::cos(t - 0.22), c + r0 * std::sin(t - 0.22), c + r1 * std::cos(t),
                         c + r1 * std::sin(t), c + r0 * std::cos(t + 0.22), c + r0 * std::sin(t + 0.22)});
            ShadeFill(cr, k % 2 ? p.armour : p.accent, c - r1, c - r1, 2 * r1, 2 * r1, 1.1);
        }
    if (v == 2)
        for (int k = 0; k < 7; k++) {
            double t = k * 2 * M_PI / 7;
            cairo_new_path(cr);
            cairo_arc(cr, c, c, 58, t, t + 0.5);
            cairo_arc_negative(cr, c, c, 26, t + 0.2, t - 0.3);
            cairo_close_path(cr);
            ArmourFill(cr, p.armour, c - 58, c - 58, 116, 116, 0, false);
        }
    for (int k = 0; v == 0 && k < 8; k++) {
        double t = k * M_PI / 4 + M_PI / 8;
        cairo_save(cr);
        cairo_translate(cr, c + 44 * std::cos(t), c + 44 * std::sin(t));
        cairo_rotate(cr, t);
        RoundRect(cr, -8, -10, 16, 20, 3);
        ArmourFill(cr, p.armour, -8, -10, 16, 20, 0, false);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c, 28, 0, 2 * M_PI);
    ArmourFill(cr, Darker(p.armour, 0.15), c - 28, c - 28, 56, 56, 0, false);
    Core(cr, c, c, 18, p.core);
}

// The wheel's hub (228 x 211): four sockets for the arms around the core.
void WheelHub(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    double cx = a.w / 2.0, cy = a.h / 2.0;
    for (int k = 0; k < 4; k++) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2);
        Polygon(cr, {50, -34, 100, -26, 108, -14, 108, 14, 100, 26, 50, 34});
        ArmourFill(cr, p.armour, 50, -34, 58, 68, 0, false);
        cairo_arc(cr, 100, 0, 11, 0, 2 * M_PI);
        SetColour(cr, pal::OUTLINE);
        cairo_fill(cr);
        Glow(cr, 100, 0, 12, p.engine, 0.5);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, 74, 0, 2 * M_PI);
    ArmourFill(cr, p.hull, cx - 74, cy - 74, 148, 148, 0, false);
    for (int k = 0; k < 8; k++) {
        double t0 = k * M_PI / 4 + 0.08, t1 = (k + 1) * M_PI / 4 - 0.08;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 66, t0, t1);
        cairo_arc_negative(cr, cx, cy, 46, t1, t0);
        cairo_close_path(cr);
        ArmourFill(cr, k % 2 ? p.armour : Mix(p.armour, p.accent, 0.3), cx - 66, cy - 66, 132, 132, 0, false);
    }
    cairo_arc(cr, cx, cy, 42, 0, 2 * M_PI);
    ArmourFill(cr, Darker(p.armour, 0.2), cx - 42, cy - 42, 84, 84, 0, false);
    Core(cr, cx, cy, 30, p.core);
}

}  // namespace

PieceFn BossPieceRoutineLate(int boss, int part) {
    struct Row {
        int boss, part;
        PieceFn fn;
    };
    static const Row ROWS[] = {
        {10, 0, Warship}, {10, 1, WarshipTurret}, {10, 2, WarshipEngines}, {11, 0, Warship}, {11, 1, WarshipTurret},
        {11, 2, WarshipEngines}, {12, 0, Cruiser}, {12, 1, CruiserArm}, {13, 0, GunCore}, {13, 1, CoreShell},
        {13, 2, CoreShell}, {13, 3, CoreShell}, {13, 4, CoreShell}, {14, 0, GunCore}, {14, 1, CoreShell},
        {14, 2, CoreShell}, {14, 3, CoreShell}, {14, 4, CoreShell}, {15, 0, ChainGiant}, {15, 1, ChainHand},
        {15, 2, ChainLink}, {16, 0, ChainGiant}, {16, 1, ChainHand}, {16, 2, ChainLink}, {17, 0, ChargingCarrier}, {17, 1, GunBlock},
        {17, 2, CarrierWing}, {17, 3, CarrierWing}, {18, 0, ColumnShip}, {18, 1, ColumnSegment},
        {18, 2, ColumnSegment}, {18, 3, ColumnSegment}, {18, 4, ColumnSegment}, {18, 5, ColumnSegment},
        {18, 6, ColumnSegment}, {18, 7, ColumnSegment}, {19, 0, GiantFortress}, {19, 1, FortressGunPod}, {20, 0, GiantFortress},
        {20, 1, FortressGunPod}, {21, 0, GiantFortress}, {21, 1, FortressGunPod}, {22, 0, WheelHub}, {22, 1, WheelArm}, {22, 2, WheelArm}, {22, 3, WheelArm}, {22, 4, WheelArm},
        {24, 0, FistShip}, {24, 1, RocketFist}, {25, 0, LongCarrier}, {25, 1, LaserTurret},
        {25, 2, Blister}, {25, 3, Blister}, {25, 4, Blister}, {25, 5, Blister}, {26, 0, RotatingGiant},
        {27, 0, RotatingGiant}, {28, 0, RotatingGiant},
    };
    for (const Row& r : ROWS)
        if (r.fn && r.boss == boss && r.part == part) return r.fn;
    return nullptr;
}
