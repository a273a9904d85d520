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
    // the deck rail along the sheer line
    cairo_move_to(cr, 8, 36.5);
    cairo_curve_to(cr, 16, 32, 24, 29.5, 34, 28.5);
    cairo_line_to(cr, 62, 28.5);
    SetColour(cr, Lighter(steel, 0.5), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x = 14; x < 62; x += 6) {
        double y = x < 34 ? 36.5 - (x - 8) * 0.3 : 28.5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 2.5);
    }
    cairo_stroke(cr);
    // the fleet's crest on the bow: a cream chevron on crimson
    Polygon(cr, {30, 38, 46, 38, 46, 52, 38, 57, 30, 52});
    ShadeFill(cr, p.hull, 30, 38, 16, 19, 1.1);
    Polygon(cr, {33, 42, 38, 47, 43, 42, 43, 46, 38, 51, 33, 46});
    SetColour(cr, p.accent);
    cairo_fill(cr);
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


// ---- Boss 2: the sweeping carrier ----------------------------------------------------
// A space carrier: flight deck on top, the hangar mouth in the bow (the
// target), the island (part 1) on the deck, a gun gondola under the keel (2)
// and the main engine behind the stern (3). The distant fly-by (boss 23)
// flies the same hull as a bubble raider: dazzle paint, glass bubble tanks
// along its back, a bubble launcher ringed with lights in the bow, chevrons,
// a domed sensor bridge, bubble tubes on the battery, a pod cradle, three
// engines.
// A glass sphere holding a glowing bubble.
void BubbleTank(cairo_t* cr, double cx, double cy, double r, Rgb glow) {
    cairo_arc(cr, cx, cy, r + 1.2, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0.5, cx, cy, r);
    AddStop(g, 0, pal::WHITE, 0.95);
    AddStop(g, 0.35, Lighter(glow, 0.4));
    AddStop(g, 1, Darker(glow, 0.55));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Ellipse(cr, cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.14);
    SetColour(cr, pal::WHITE, 0.8);
    cairo_fill(cr);
}

void Carrier(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool fly = a.boss == 23;
    Rgb dark = Darker(p.hull, 0.2);
    auto hull = [&]() {
        Polygon(cr, {34, 17, 196, 17, 202, 50, 262, 50, 300, 66, 314, 78, 314, 124, 298, 142, 296, 176, 282, 176, 270,
                     166, 72, 166, 66, 170, 12, 170, 10, 88});
    };
    hull();
    ArmourFill(cr, p.hull, 10, 17, 304, 160, 30, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    // lower hull darker, the accent stripe along it, the flight deck's edge
    cairo_rectangle(cr, 0, 90, 331, 90);
    SetColour(cr, dark, 0.5);
    cairo_fill(cr);
    if (fly) Dazzle(cr, 0, 17, 331, 160, 20, Darker(p.hull, 0.45), 0.45);
    Band(cr, 0, 88, 331, 4, p.accent);
    Band(cr, 0, 150, 331, 3, p.accent, 0.7);
    cairo_rectangle(cr, 0, 17, 331, 6);
    SetColour(cr, Hex(0x2c2e36));
    cairo_fill(cr);
    for (double x = 40; !fly && x < 196; x += 14) {
        cairo_rectangle(cr, x, 19, 7, 1.6);
        SetColour(cr, pal::WHITE, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // plating over the armoured parts of the hull
    Polygon(cr, {40, 26, 190, 26, 190, 84, 52, 84});
    ArmourFill(cr, p.armour, 40, 26, 150, 58, fly ? 0 : 26, true);
    if (fly) {
        for (double x = 62; x < 184; x += 24) BubbleTank(cr, x, 44, 9, p.accent);
        Slit(cr, 56, 64, 128, 4, p.core);
        LaunchCells(cr, 84, 264, 100, 10, 2.2, p.accent);
    } else {
        for (double x = 62; x < 184; x += 26) Louvres(cr, x, 36, 16, 12, 3, p.armour);
        Ports(cr, 80, 268, 100, 8, 1.5, WINDOW);
    }
    Polygon(cr, {74, 108, 276, 108, 270, 160, 80, 160});
    ArmourFill(cr, Darker(p.armour, 0.1), 74, 108, 202, 52, 26, true, !fly);
    if (fly) {
        Chevrons(cr, 96, 146, 160, 10, 10, -1, p.accent, 0.85);
        Roundel(cr, 240, 126, 9, p.accent, Darker(p.hull, 0.2));
    } else
        Hazard(cr, 90, 148, 170, 6);
    Polygon(cr, {198, 56, 258, 56, 262, 84, 198, 84});
    ArmourFill(cr, p.armour, 198, 56, 64, 28, 0, true);
    Polygon(cr, {280, 80, 310, 80, 310, 122, 280, 122});
    ArmourFill(cr, p.armour, 280, 80, 30, 42, 0, true);
    Polygon(cr, {278, 146, 296, 146, 296, 176, 282, 176});
    ArmourFill(cr, p.armour, 278, 146, 18, 30, 0, false);
    // the hangar mouth: a lit bay with launch rails, framed by armoured jaws
    RoundRect(cr, 13, 88, 55, 78, 6);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    cairo_save(cr);
    RoundRect(cr, 15, 90, 51, 74, 5);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(15, 0, 66, 0);
    AddStop(g, 0, Lighter(p.core, 0.2));
    AddStop(g, 0.5, p.core);
    AddStop(g, 1, Darker(p.core, 0.7));
    cairo_paint(cr);
    cairo_rectangle(cr, 15, 90, 51, 74);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double y = 100; y < 164; y += 13) {
        cairo_rectangle(cr, 15, y, 51, 3);
        SetColour(cr, Darker(p.core, 0.75), 0.85);
        cairo_fill(cr);
        for (double x = 22; x < 64; x += 8) {
            cairo_arc(cr, x, y - 4, 1.2, 0, 2 * M_PI);
            SetColour(cr, pal::CORE_HOT, 0.9);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    Glow(cr, 24, 127, 30, p.core, 0.4);
    if (fly)  // the bubble launcher: a ring of lights around the core
        for (int k = 0; k < 10; k++) {
            double t = k * M_PI / 5;
            Lamp(cr, 40 + 20 * std::cos(t), 127 + 30 * std::sin(t), 1.8, p.accent);
        }
    Core(cr, 46, 127, 12, p.core);
    // the jaws above and below the mouth
    Polygon(cr, {6, 86, 40, 78, 72, 88, 14, 92});
    ShadeFill(cr, p.armour, 6, 78, 66, 14, 1.3);
    Polygon(cr, {6, 172, 70, 166, 72, 176, 14, 178});
    ShadeFill(cr, p.armour, 6, 166, 66, 12, 1.3);
}

// Part 1 (138 x 75 at 152, -12): the island: bridge and a missile battery.
void CarrierIsland(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool fly = a.boss == 23;
    if (!fly) {
        Mast(cr, 80, 2, 44, p.armour);
        Dish(cr, 96, 20, 7, p.armour);
    }
    Polygon(cr, {6, 75, 10, 30, 16, 2, 70, 2, 76, 30, 82, 75});
    ArmourFill(cr, p.hull, 6, 2, 76, 73, 22, true);
    if (fly) {  // a sensor dome over a slit bridge
        cairo_new_path(cr);
        cairo_arc(cr, 44, 24, 20, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        ShadeFill(cr, p.armour, 24, 4, 40, 20, 1.3);
        Slit(cr, 14, 28, 60, 5, p.core);
        BubbleTank(cr, 44, 16, 6, p.accent);
        Chevrons(cr, 16, 40, 56, 10, 4, -1, p.accent, 0.8);
    } else {
        WindowBand(cr, 10, 5, 54, 23, p.core, 6);
        Ports(cr, 22, 64, 38, 7, 1.4, WINDOW);
    }
    // the battery: a row of launch cells
    Polygon(cr, {60, 70, 64, 42, 132, 42, 136, 70});
    ArmourFill(cr, p.armour, 60, 42, 76, 28, 0, false);
    CoreBox(cr, 65, 45, 65, 22, p.core);
    for (double x = 66; x < 130; x += 13) {
        cairo_rectangle(cr, x + 11.5, 45, 2, 22);
        SetColour(cr, Darker(p.armour, 0.3));
        cairo_fill(cr);
        if (fly) BubbleTank(cr, x + 5.5, 56, 4, p.accent);
    }
}

// Part 2 (101 x 74 at 120, 177): the gondola under the keel, a twin gun and a ball turret.
void CarrierGondola(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double x : {20.0, 72.0}) Strut(cr, x, 0, x, 12, 3, p.armour);
    if (a.boss == 23) {  // a cradle of gun pods
        for (double x : {22.0, 40.0, 58.0}) {
            Strut(cr, x, 30, x, 44, 1.5, p.armour);
            cairo_arc(cr, x, 50, 6, 0, 2 * M_PI);
            ShadeFill(cr, p.hull, x - 6, 44, 12, 12, 1.2);
            Lamp(cr, x - 2, 50, 1.5, p.core);
        }
    }
    Barrel(cr, 0, 16, M_PI, 20, 2.6);
    Barrel(cr, 0, 26, M_PI, 20, 2.6);
    RoundRect(cr, 4, 8, 96, 28, 10);
    ArmourFill(cr, p.hull, 4, 8, 96, 28, 24, true);
    CoreBox(cr, 4, 12, 45, 18, p.core);
    cairo_arc(cr, 72, 40, 20, 0, 2 * M_PI);
    ArmourFill(cr, p.armour, 52, 20, 40, 40, 0, false);
    Barrel(cr, 46, 62, M_PI * 0.8, 24, 3);
    Core(cr, 72, 40, 13, p.core);
}

// Part 3 (64 x 82 at 315, 53): the main engine behind the stern.
void CarrierEngine(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    if (a.boss == 23) {
        Plume(cr, 58, 41, 8, 8, 1, p.engine);
        Nozzle(cr, 48, 41, 10, 8, 1, p.engine);
    }
    for (double y : {24.0, 58.0}) {
        Plume(cr, 58, y, 8, 10, 1, p.engine);
        Nozzle(cr, 48, y, 10, 11, 1, p.engine);
    }
    RoundRect(cr, 0, 6, 50, 70, 12);
    ArmourFill(cr, p.hull, 0, 6, 50, 70, 0, false);
    CoreBox(cr, 3, 22, 21, 44, p.core);
    CoreBox(cr, 34, 9, 10, 68, p.engine);
}

// ---- Boss 3: the serpent -------------------------------------------------------------------
// A mechanical dragon of 50 x 50 pieces that never turn: the head faces the
// player with open jaws and its eye as the target, the segments are
// vertebrae with dorsal spines around a glowing core, the tail ends in blades.
void SerpentHead(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Rgb horn = Lighter(p.accent, 0.05);
    // swept horns behind the skull
    Polygon(cr, {26, 12, 40, 1, 49, 2, 36, 16});
    ShadeFill(cr, horn, 26, 1, 23, 15, 1.2);
    Polygon(cr, {32, 18, 49, 12, 48, 20, 36, 24});
    ShadeFill(cr, horn, 32, 12, 17, 12, 1.2);
    // the lower jaw, open, with teeth
    Polygon(cr, {3, 36, 14, 31, 34, 32, 40, 40, 26, 46, 10, 43});
    ArmourFill(cr, Darker(p.hull, 0.15), 3, 31, 37, 15, 0, false);
    for (int i = 0; i < 3; i++) {
        Polygon(cr, {7.0 + i * 6, 34.5, 9.5 + i * 6, 29.5, 11.5 + i * 6, 34});
        SetColour(cr, pal::WHITE);
        cairo_fill(cr);
    }
    Glow(cr, 8, 31, 7, p.engine, 0.7);
    // the skull and upper jaw
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 27);
    cairo_curve_to(cr, 4, 20, 12, 12, 24, 10);
    cairo_curve_to(cr, 36, 8, 46, 14, 47, 26);
    cairo_curve_to(cr, 46, 36, 38, 40, 30, 36);
    cairo_line_to(cr, 14, 31);
    cairo_line_to(cr, 3, 31);
    cairo_close_path(cr);
    ArmourFill(cr, p.hull, 1, 8, 46, 32, 0, false);
    for (int i = 0; i < 3; i++) {
        Polygon(cr, {6.0 + i * 6, 30.5, 8.5 + i * 6, 35, 10.5 + i * 6, 30.5});
        SetColour(cr, pal::WHITE);
        cairo_fill(cr);
    }
    // nostril ridge and the neck collar
    Polygon(cr, {4, 24, 14, 17, 18, 19, 8, 26});
    ShadeFill(cr, p.armour, 4, 17, 14, 9, 1.0);
    Polygon(cr, {40, 14, 48, 20, 48, 38, 40, 40});
    ArmourFill(cr, p.armour, 40, 14, 8, 26, 0, false);
    Eye(cr, 25.5, 25, 10.5, 7.5, p.core, p.armour);
}

void SerpentVertebra(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // dorsal spines swept back, a keel fin below
    for (int i = 0; i < 3; i++) {
        double x = 12 + i * 11;
        Polygon(cr, {x, 10, x + 10, -1, x + 13, 1, x + 9, 12});
        ShadeFill(cr, p.accent, x, -1, 13, 13, 1.1);
    }
    Polygon(cr, {18, 42, 34, 42, 40, 49, 24, 47});
    ShadeFill(cr, p.accent, 18, 42, 22, 7, 1.1);
    Ellipse(cr, 25, 26, 23, 20);
    ArmourFill(cr, p.hull, 2, 6, 46, 40, 0, false);
    // ribbed plates either side of the core
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 2; k++) {
            double x = 25 + s * (17 - k * 5);
            RoundRect(cr, x - 2.5, 13 + k * 2, 5, 26 - k * 4, 2.5);
            ShadeFill(cr, p.armour, x - 2.5, 13, 5, 26, 1.0);
        }
    }
    cairo_arc(cr, 25.5, 25.5, 12.5, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, 13, 13, 25, 25, 1.2);
    Core(cr, 25.5, 25.5, 9.5, p.core);
}

void SerpentTail(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // three blades fanning out behind
    Polygon(cr, {30, 20, 49, 1, 44, 20});
    ShadeFill(cr, p.accent, 30, 1, 19, 19, 1.1);
    Polygon(cr, {30, 30, 49, 49, 44, 30});
    ShadeFill(cr, p.accent, 30, 30, 19, 19, 1.1);
    Polygon(cr, {34, 22, 50, 25, 34, 28});
    ShadeFill(cr, Lighter(p.accent, 0.2), 34, 22, 16, 6, 1.1);
    // the tapering tail
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 25);
    cairo_curve_to(cr, 4, 10, 18, 6, 28, 12);
    cairo_line_to(cr, 40, 22);
    cairo_line_to(cr, 40, 28);
    cairo_line_to(cr, 28, 38);
    cairo_curve_to(cr, 18, 44, 4, 40, 2, 25);
    cairo_close_path(cr);
    ArmourFill(cr, p.hull, 2, 8, 38, 34, 0, false);
    for (int i = 0; i < 2; i++) {
        double x = 14 + i * 9;
        Polygon(cr, {x, 9.0 - i, x + 8, 1.0 + i * 2, x + 9, 9.0 + i});
        ShadeFill(cr, p.accent, x, 1, 9, 9, 1.0);
    }
    cairo_arc(cr, 25.5, 25.5, 11, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, 14, 14, 23, 23, 1.2);
    Core(cr, 25.5, 25.5, 8, p.core);
}

// ---- Bosses 4 and 5: the hopping gun carriage ------------------------------------------
// A sloped armoured carriage with a great cannon on top, a port gun in the
// front, four guns along the underside, five spring legs (parts 1-5) and
// two coil guns at the front (parts 6, 7). The second carriage (boss 5) is
// a siege howitzer on the same frame: a double cannon in a wedge turret,
// chevron-painted slabs over camouflage, launch cells instead of the hazard
// belt, twin guns underneath, armoured shins and clawed feet, rail guns.
void GunCarriage(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool two = a.boss == 5;
    // the great cannon's barrel, muzzle at (31, 34)
    if (two) Barrel(cr, 38, 23, M_PI, 56, 3.2, false);
    Barrel(cr, 28, 34, M_PI, 70, 5.5);
    if (two) {
        Cylinder(cr, 44, 28.5, 40, 11, Darker(p.armour, 0.1));
        Cylinder(cr, 50, 19.5, 30, 7, Darker(p.armour, 0.2));
    } else
        for (double x : {46.0, 62.0}) {
            cairo_rectangle(cr, x, 27, 5, 14);
            ShadeFill(cr, Darker(p.armour, 0.2), x, 27, 5, 14, 1.0);
        }
    auto hull = [&]() {
        Polygon(cr, {30, 54, 44, 42, 150, 30, 196, 38, 254, 72, 300, 108, 306, 146, 128, 146, 100, 130, 56, 106, 30,
                     98});
    };
    hull();
    ArmourFill(cr, p.hull, 30, 30, 276, 116, 28, true);
    cairo_save(cr);
    hull();
    cairo_clip(cr);
    if (two) Dazzle(cr, 30, 30, 276, 116, 16, Darker(p.hull, 0.45), 0.45);
    Band(cr, 0, 104, 308, 5, p.accent);
    cairo_restore(cr);
    // stepped armour: the front slab, the middle belt, the skirt and the skid
    Polygon(cr, {44, 48, 131, 45, 131, 67, 44, 67});
    ArmourFill(cr, p.armour, 44, 45, 87, 22, two ? 0 : 22, true);
    if (two) Chevrons(cr, 52, 49, 72, 14, 4, -1, p.accent);
    Polygon(cr, {60, 80, 179, 77, 179, 103, 66, 103});
    ArmourFill(cr, p.armour, 60, 77, 119, 26, two ? 40 : 24, true, !two);
    if (two) LaunchCells(cr, 76, 168, 96, 9, 2.6, p.core);
    else Hazard(cr, 70, 97, 100, 5);
    Polygon(cr, {109, 116, 260, 114, 291, 133, 116, 133});
    ArmourFill(cr, Darker(p.armour, 0.08), 109, 114, 182, 19, 26, true);
    Polygon(cr, {131, 137, 301, 137, 298, 145, 134, 145});
    ArmourFill(cr, Darker(p.armour, 0.25), 131, 137, 170, 8, 0, false);
    if (two) {
        Grille(cr, 192, 58, 46, 18, 9, p.armour);
        Dish(cr, 226, 50, 8, p.armour);
        Slit(cr, 148, 91, 92, 4, p.core);
        Roundel(cr, 272, 100, 7, p.accent, Darker(p.hull, 0.3));
    } else {
        Louvres(cr, 196, 60, 40, 22, 6, p.hull);
        Ports(cr, 150, 240, 94, 10, 1.4, WINDOW);
    }
    // the four underside guns along the slope
    const double guns[4][3] = {{142, 107, 166}, {176, 114, 178}, {209, 119, 190}, {242, 124, 202}};
    for (const auto& g : guns) {
        double ang = g[2] * M_PI / 180;
        if (two) {
            Barrel(cr, g[0] + 1, g[1] + 4, ang, 14, 1.6, false);
            Barrel(cr, g[0], g[1], ang, 14, 1.8);
            RoundRect(cr, g[0] + 3, g[1] - 4, 13, 12, 2);
            ArmourFill(cr, p.armour, g[0] + 3, g[1] - 4, 13, 12, 0, false);
            Lamp(cr, g[0] + 12, g[1] + 2, 1.3, p.core);
            continue;
        }
        Barrel(cr, g[0], g[1], ang, 14, 2.2);
        cairo_arc(cr, g[0] + 9, g[1] + 2, 5, 0, 2 * M_PI);
        ShadeFill(cr, p.armour, g[0] + 4, g[1] - 3, 10, 10, 1.1);
    }
    // the turret of the great cannon
    if (two) {
        Polygon(cr, {70, 44, 76, 22, 96, 12, 122, 14, 132, 30, 130, 44});
        ArmourFill(cr, Lighter(p.hull, 0.08), 70, 12, 62, 32, 0, false);
        Polygon(cr, {80, 24, 96, 17, 120, 18, 126, 28});
        ShadeFill(cr, p.armour, 80, 17, 46, 11, 1.1);
        Slit(cr, 86, 32, 32, 4, p.core);
        Mast(cr, 116, 0, 15, p.armour);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, 100, 40, 26, M_PI, 2 * M_PI);
        cairo_line_to(cr, 130, 44);
        cairo_line_to(cr, 70, 44);
        cairo_close_path(cr);
        ArmourFill(cr, Lighter(p.hull, 0.08), 70, 14, 60, 30, 16, true);
        Ports(cr, 92, 112, 30, 10, 1.6, p.core);
    }
    // the port gun in the front: a shuttered muzzle (opens when the guns are gone)
    RoundRect(cr, 32, 70, 25, 27, 5);
    ArmourFill(cr, Darker(p.armour, 0.15), 32, 70, 25, 27, 0, false);
    Core(cr, 44.5, 83.5, 7.5, p.core);
    for (int s = -1; s <= 1; s += 2) {
        if (two) {  // side doors instead of lids
            RoundRect(cr, s < 0 ? 33 : 50, 72, 7, 23, 2);
            ArmourFill(cr, p.armour, s < 0 ? 33 : 50, 72, 7, 23, 0, false);
            continue;
        }
        RoundRect(cr, 34, s < 0 ? 72 : 86, 21, 9, 2);
        ArmourFill(cr, p.armour, 34, s < 0 ? 72 : 86, 21, 9, 0, false);
    }
}

// A spring leg: hip at the top, a glowing piston, a knee, a foot pad.
struct LegPlan {
    double hip_x, hip_y, knee_x, knee_y, foot_x, foot_y;
};
void SpringLeg(cairo_t* cr, const PieceArgs& a, const LegPlan& l) {
    const Palette& p = a.p;
    Strut(cr, l.hip_x, l.hip_y, l.knee_x, l.knee_y, 7, p.armour);
    Strut(cr, l.knee_x, l.knee_y, l.foot_x, l.foot_y - 6, 5, Darker(p.armour, 0.1));
    // coil spring around the shin (the howitzer's legs: an armoured shin guard)
    double dx = l.foot_x - l.knee_x, dy = l.foot_y - 6 - l.knee_y;
    double len = std::hypot(dx, dy);
    if (a.boss == 5) {
        double nx = -dy / len, ny = dx / len;
        double x0 = l.knee_x + dx * 0.18, y0 = l.knee_y + dy * 0.18, x1 = l.knee_x + dx * 0.8, y1 = l.knee_y + dy * 0.8;
        Polygon(cr, {x0 + nx * 8, y0 + ny * 8, x1 + nx * 6, y1 + ny * 6, x1 - nx * 6, y1 - ny * 6, x0 - nx * 9,
                     y0 - ny * 9});
        ArmourFill(cr, p.hull, std::min(x0, x1) - 9, std::min(y0, y1) - 9, std::fabs(x1 - x0) + 18,
                   std::fabs(y1 - y0) + 18, 0, false);
        Strut(cr, x0 + dx * 0.1, y0 + dy * 0.1, x1 - dx * 0.1, y1 - dy * 0.1, 1.2, p.accent);
    }
    for (double t = 0.2; a.boss != 5 && t < 0.85; t += 0.1) {
        double cx = l.knee_x + dx * t, cy = l.knee_y + dy * t;
        Ellipse(cr, cx, cy, 8, 2.5);
        SetColour(cr, pal::OUTLINE, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        SetColour(cr, p.accent);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    (void)len;
    Joint(cr, l.hip_x, l.hip_y, 7, p.hull);
    Joint(cr, l.knee_x, l.knee_y, 8, p.hull);
    if (a.boss == 5) {
        // a clawed foot: three toes
        for (int t = -1; t <= 1; t++) {
            Polygon(cr, {l.foot_x + t * 9 - 4, l.foot_y - 8, l.foot_x + t * 9 + 4, l.foot_y - 8, l.foot_x + t * 12 + 1,
                         l.foot_y, l.foot_x + t * 12 - 5, l.foot_y});
            ShadeFill(cr, p.armour, l.foot_x + t * 12 - 6, l.foot_y - 8, 12, 8, 1.1);
        }
        Joint(cr, l.foot_x, l.foot_y - 8, 5, p.hull);
    } else {
        Polygon(cr, {l.foot_x - 14, l.foot_y, l.foot_x - 9, l.foot_y - 9, l.foot_x + 9, l.foot_y - 9, l.foot_x + 14,
                     l.foot_y});
        ArmourFill(cr, p.armour, l.foot_x - 14, l.foot_y - 9, 28, 9, 0, false);
    }
    // thin targets are hydraulic cylinders beside the leg, tied to the hip
    for (const Box& b : a.boxes) {
        if (b.kind != 0 || std::max(b.w, b.h) < std::min(b.w, b.h) * 3) continue;
        Strut(cr, b.x + b.w / 2.0, b.y + 4, l.hip_x, l.hip_y, 2, p.armour);
        Cylinder(cr, b.x - 3, b.y - 3, b.w + 6, b.h + 6, p.armour, b.h > b.w);
    }
    Targets(cr, a.boxes, p);
}
void CarriageLeg(cairo_t* cr, const PieceArgs& a) {
    static const LegPlan LEGS[5] = {
        {90, 8, 58, 38, 22, 76},   // part 1: 103 x 78
        {76, 8, 58, 57, 30, 114},  // part 2: 94 x 117
        {60, 6, 59, 72, 28, 118},  // part 3: 83 x 121
        {30, 6, 24, 92, 36, 126},  // part 4: 55 x 128
        {28, 6, 42, 50, 64, 92},   // part 5: 88 x 94
    };
    SpringLeg(cr, a, LEGS[a.part - 1]);
}

// Parts 6 and 7: coil guns. The barrel's coils glow (the upper target), the
// capacitor sphere below it is the lower one; the muzzle is on the left.
void CarriageGun(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // boxes of the gun drawn here (slot 119 has no type: it copies its twin)
    std::vector<Box> b = a.boxes;
    if (a.slot == 119) b = BoxesOf(27);
    const Box& up = b[1];
    const Box& low = b[0];
    double my = up.y + up.h / 2.0;
    Strut(cr, low.x + low.w / 2.0, low.y + low.h / 2.0, up.x + up.w * 0.7, my, 6, p.armour);
    Barrel(cr, up.x - 6, my, M_PI, 14, 4);
    double gw = std::min(up.w + 8.0, a.w - up.x + 0.0);
    if (a.boss == 5) {
        // a rail gun: two rails with fins over a plasma channel
        for (int s = -1; s <= 1; s += 2) {
            double ry = s < 0 ? up.y - 5 : up.y + up.h + 1;
            for (double x = up.x + 6; x < up.x + gw - 6; x += 9) {
                Polygon(cr, {x, ry + 2, x + 5, ry + 2, x + 3, ry + 2 + s * 6.0, x - 1, ry + 2 + s * 6.0});
                ShadeFill(cr, p.accent, x - 1, ry - 6, 7, 14, 0.9);
            }
            RoundRect(cr, up.x - 8, ry, gw + 8, 4, 1.5);
            ShadeFill(cr, p.armour, up.x - 8, ry, gw + 8, 4, 1.2);
        }
        CoreBox(cr, up.x, up.y, up.w, up.h, p.core);
    } else
        Cylinder(cr, up.x - 2, up.y - 2, gw, up.h + 4, p.armour);
    for (double x = up.x + 4; a.boss != 5 && x < up.x + up.w; x += 8) {
        RoundRect(cr, x, up.y + 1, 5, up.h - 2, 2);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, up.y, 0, up.y + up.h);
        AddStop(g, 0, Darker(p.core, 0.4));
        AddStop(g, 0.45, pal::CORE_HOT);
        AddStop(g, 1, Darker(p.core, 0.5));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    Glow(cr, up.x + up.w / 2.0, my, up.w * 0.5, p.core, 0.3);
    double cx = low.x + low.w / 2.0, cy = low.y + low.h / 2.0, r = std::min(low.w, low.h) / 2.0 + 3;
    if (a.boss == 5) {  // a hexagonal capacitor
        std::vector<double> hex;
        for (int k = 0; k < 6; k++) {
            hex.push_back(cx + std::cos(k * M_PI / 3) * r * 1.08);
            hex.push_back(cy + std::sin(k * M_PI / 3) * r * 1.08);
        }
        Polygon(cr, hex);
    } else
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    ArmourFill(cr, p.hull, cx - r, cy - r, 2 * r, 2 * r, 0, false);
    for (int k = 0; k < 6; k++) {
        double ang = k * M_PI / 3;
        Rivet(cr, cx + std::cos(ang) * (r - 3.5), cy + std::sin(ang) * (r - 3.5), 1.5, p.hull);
    }
    Core(cr, cx, cy, r * 0.72, p.core);
}

// A gun pod around its type's targets: a barrel out to the muzzle, an
// armoured housing over the boxes, the targets on it.
void GunPod(cairo_t* cr, const PieceArgs& a, double mx, double my, double angle, double barrel_r = 3.5,
            double len = 0) {
    const Palette& p = a.p;
    double x0 = a.w, y0 = a.h, x1 = 0, y1 = 0;
    for (const Box& b : a.boxes) {
        x0 = std::min(x0, b.x - 4.0);
        y0 = std::min(y0, b.y - 4.0);
        x1 = std::max(x1, b.x + b.w + 4.0);
        y1 = std::max(y1, b.y + b.h + 4.0);
    }
    x0 = std::max(x0, 2.0);
    y0 = std::max(y0, 2.0);
    x1 = std::min(x1, a.w - 2.0);
    y1 = std::min(y1, a.h - 2.0);
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    double rr = std::min(10.0, std::min(x1 - x0, y1 - y0) * 0.35);
    RoundRect(cr, x0, y0, x1 - x0, y1 - y0, rr);
    ArmourFill(cr, p.hull, x0, y0, x1 - x0, y1 - y0, 0, false);
    cairo_save(cr);
    RoundRect(cr, x0, y0, x1 - x0, y1 - y0, rr);
    cairo_clip(cr);
    Band(cr, x0, y0 + (y1 - y0) * 0.7, x1 - x0, 3, p.accent);
    cairo_restore(cr);
    Targets(cr, a.boxes, p);
    // the gun on top: a round mount and the barrel out to the muzzle
    double gx = mx + std::cos(angle + M_PI) * (len > 0 ? len : std::min(22.0, std::hypot(cx - mx, cy - my) + 6));
    double gy = my + std::sin(angle + M_PI) * (len > 0 ? len : std::min(22.0, std::hypot(cx - mx, cy - my) + 6));
    Barrel(cr, mx, my, angle, std::hypot(gx - mx, gy - my), barrel_r);
    cairo_arc(cr, gx, gy, barrel_r * 2.2, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, gx - 8, gy - 8, 16, 16, 1.2);
    Rivet(cr, gx, gy, barrel_r * 0.7, p.armour);
}

// ---- Bosses 6 and 7: the leaping fortress ----------------------------------------------
// A castle of four armoured towers on a keep, battlements on top; the core
// (part 1) is its foundation with the lift jets; four guns stand around it.
// The second fortress (boss 7) is a steel citadel on the same plan: sloped
// caps with vents instead of battlements, lit slits, dishes and antennas,
// chevron-marked towers, domed gun casemates.
void Fortress(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    bool two = a.boss == 7;
    // the keep behind the towers
    Polygon(cr, {48, 126, 226, 126, 232, 262, 40, 262});
    ArmourFill(cr, Darker(p.hull, 0.15), 40, 126, 192, 136, two ? 48 : 32, true, !two);
    if (two) {
        Grille(cr, 56, 150, 30, 40, 6, p.armour);
        for (double y = 206; y < 250; y += 14) Slit(cr, 58, y, 160, 3.5, p.core);
    }
    for (double x = 60; !two && x < 220; x += 18) {
        RoundRect(cr, x, 200, 6, 12, 3);
        SetColour(cr, pal::OUTLINE);
        cairo_fill(cr);
        RoundRect(cr, x + 1, 201, 4, 10, 2);
        SetColour(cr, WINDOW, 0.85);
        cairo_fill(cr);
    }
    // towers: x, top, width, bottom
    const double towers[4][4] = {{57, 74, 20, 126}, {93, 80, 38, 250}, {135, 107, 58, 251}, {198, 133, 22, 238}};
    for (int i = 0; i < 4; i++) {
        double x = towers[i][0], top = towers[i][1], w = towers[i][2], bot = towers[i][3];
        if (two) {
            // a sloped cap with a vent
            Polygon(cr, {x - 3, top + 6, x + w * 0.25, top - 7, x + w + 3, top - 7, x + w + 3, top + 6});
            ArmourFill(cr, Lighter(p.armour, 0.1), x - 3, top - 7, w + 6, 13, 0, false);
            if (w > 25) Grille(cr, x + w * 0.4, top - 4, w * 0.5, 7, int(w / 6), p.armour);
        } else {
            // battlements
            int n = std::max(2, int(w / 9));
            for (int k = 0; k < n; k++) {
                double mw = w / (2 * n - 1);
                cairo_rectangle(cr, x + k * 2 * mw, top - 7, mw, 8);
            }
            ShadeFill(cr, p.armour, x, top - 7, w, 8, 1.2);
            RoundRect(cr, x - 2, top, w + 4, 6, 1);
            ShadeFill(cr, Lighter(p.armour, 0.1), x - 2, top, w + 4, 6, 1.2);
        }
        Polygon(cr, {x, top + 6, x + w, top + 6, x + w, bot, x, bot});
        ArmourFill(cr, p.armour, x, top + 6, w, bot - top - 6, two ? 34 : 22, true, false);
        cairo_save(cr);
        cairo_rectangle(cr, x, top + 6, w, bot - top - 6);
        cairo_clip(cr);
        if (two) {
            Chevrons(cr, x + 2, top + 10, w - 4, std::min(14.0, w * 0.4), std::max(1, int(w / 14)), -1, p.accent, 0.8);
            Dazzle(cr, x, top + 30, w, bot - top - 30, 10, Darker(p.armour, 0.35), 0.35);
        } else
            Band(cr, x, top + 16, w, 3, p.accent);
        cairo_restore(cr);
        if (i > 0 && two)
            for (double y = top + 34; y < bot - 14; y += 30) Slit(cr, x + 4, y, w - 8, 3.5, p.core);
        if (i > 0 && !two)
            for (double y = top + 26; y < bot - 14; y += 26) {
                RoundRect(cr, x + w / 2 - 2, y, 4, 11, 2);
                SetColour(cr, pal::OUTLINE);
                cairo_fill(cr);
                RoundRect(cr, x + w / 2 - 1, y + 1, 2, 9, 1);
                SetColour(cr, p.core, 0.9);
                cairo_fill(cr);
            }
    }
    // the little tower's shuttered core (opens when the foundation is lost)
    Core(cr, 67, 100, 7.5, p.core);
    for (int s = -1; s <= 1; s += 2) {
        RoundRect(cr, 58, s < 0 ? 84 : 104, 18, 10, 2);
        ArmourFill(cr, Darker(p.armour, 0.1), 58, s < 0 ? 84 : 104, 18, 10, 0, false);
    }
    if (two) {
        Dish(cr, 112, 66, 9, p.armour);
        Mast(cr, 124, 52, 80, p.armour);
        Lamp(cr, 210, 122, 2, p.core);
        Lamp(cr, 143, 102, 1.6, p.engine);
        Lamp(cr, 185, 102, 1.6, p.engine);
        Roundel(cr, 164, 222, 8, p.accent, Darker(p.hull, 0.3));
    } else {
        Hazard(cr, 95, 236, 96, 6);
        Mast(cr, 112, 56, 80, p.armour);
        Mast(cr, 210, 112, 133, p.armour);
    }
}

// Part 1 (254 x 110 at 28, 211): the foundation, lift jets and reactor ports.
void FortressBase(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double x : {50.0, 127.0, 200.0}) {
        Nozzle(cr, x, 86, 12, 11, 0, p.engine);
        cairo_save(cr);
        cairo_translate(cr, x, 88);
        cairo_rotate(cr, M_PI / 2);
        Plume(cr, 0, 0, 20, 10, 1, p.engine);
        cairo_restore(cr);
    }
    for (double x : {50.0, 127.0, 200.0}) {
        Polygon(cr, {x - 16, 70, x + 16, 70, x + 12, 90, x - 12, 90});
        ArmourFill(cr, p.armour, x - 16, 70, 32, 20, 0, false);
    }
    Polygon(cr, {4, 18, 20, 2, 236, 2, 250, 18, 238, 58, 220, 78, 34, 78, 16, 58});
    ArmourFill(cr, p.hull, 4, 2, 246, 76, 30, true);
    cairo_save(cr);
    Polygon(cr, {4, 18, 20, 2, 236, 2, 250, 18, 238, 58, 220, 78, 34, 78, 16, 58});
    cairo_clip(cr);
    Band(cr, 0, 52, 254, 4, p.accent);
    if (a.boss == 7) {
        Chevrons(cr, 30, 8, 190, 12, 12, -1, p.accent, 0.7);
        for (double x : {40.0, 214.0}) Grille(cr, x - 12, 30, 24, 16, 5, p.armour);
    } else
        Hazard(cr, 0, 2, 254, 5);
    cairo_restore(cr);
    Targets(cr, a.boxes, p);
}

// The fortress's guns: octagonal bastions with battlements, a barrel out to
// the muzzle.
void FortressGun(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    int k = (a.part - 2);  // guns 2..5
    static const double MZ[4][3] = {{18, 17, 1.25}, {11, 13, 1.0}, {16, 54, 0.85}, {33, 14, 1.5}};
    double mx = MZ[k][0], my = MZ[k][1], ang = MZ[k][2] * M_PI;
    double x0 = a.w, y0 = a.h, x1 = 0, y1 = 0;
    for (const Box& b : a.boxes) {
        x0 = std::min(x0, b.x - 4.0);
        y0 = std::min(y0, b.y - 4.0);
        x1 = std::max(x1, b.x + b.w + 4.0);
        y1 = std::max(y1, b.y + b.h + 4.0);
    }
    x0 = std::max(x0, 2.0);
    y0 = std::max(y0, 4.0);
    x1 = std::min(x1, a.w - 2.0);
    y1 = std::min(y1, a.h - 2.0);
    double c = std::min(x1 - x0, y1 - y0) * 0.28;
    bool two = a.boss == 7;  // the citadel's guns sit in domed casemates
    // battlements on the top edge
    int n = std::max(2, int((x1 - x0 - 2 * c) / 8));
    for (int i = 0; !two && i < n; i++) {
        double mw = (x1 - x0 - 2 * c) / (2 * n - 1);
        cairo_rectangle(cr, x0 + c + i * 2 * mw, y0 - 4, mw, 5);
    }
    if (!two) ShadeFill(cr, p.armour, x0, y0 - 4, x1 - x0, 5, 1.0);
    if (two) {
        RoundRect(cr, x0, y0, x1 - x0, y1 - y0, std::min(x1 - x0, y1 - y0) * 0.45);
        ArmourFill(cr, p.hull, x0, y0, x1 - x0, y1 - y0, 0, false);
        cairo_save(cr);
        RoundRect(cr, x0, y0, x1 - x0, y1 - y0, std::min(x1 - x0, y1 - y0) * 0.45);
        cairo_clip(cr);
        Dazzle(cr, x0, y0, x1 - x0, y1 - y0, 7, Darker(p.hull, 0.4), 0.4);
        cairo_restore(cr);
    } else {
        Polygon(cr, {x0 + c, y0, x1 - c, y0, x1, y0 + c, x1, y1 - c, x1 - c, y1, x0 + c, y1, x0, y1 - c, x0, y0 + c});
        ArmourFill(cr, p.hull, x0, y0, x1 - x0, y1 - y0, 20, true);
    }
    cairo_save(cr);
    Polygon(cr, {x0 + c, y0, x1 - c, y0, x1, y0 + c, x1, y1 - c, x1 - c, y1, x0 + c, y1, x0, y1 - c, x0, y0 + c});
    cairo_clip(cr);
    Band(cr, x0, y1 - 7, x1 - x0, 3, p.accent);
    cairo_restore(cr);
    Targets(cr, a.boxes, p);
    double len = std::min(20.0, std::max(10.0, std::min(a.w, a.h) * 0.35));
    double gx = mx - std::cos(ang) * len, gy = my - std::sin(ang) * len;
    if (two) {  // twin barrels from a square mantlet
        double ox = -std::sin(ang) * 2.6, oy = std::cos(ang) * 2.6;
        Barrel(cr, mx + ox, my + oy, ang, len, 2.2, false);
        Barrel(cr, mx - ox, my - oy, ang, len, 2.2);
        RoundRect(cr, gx - 6.5, gy - 6.5, 13, 13, 2);
        ShadeFill(cr, p.armour, gx - 7, gy - 7, 14, 14, 1.2);
        Lamp(cr, gx, gy, 1.6, p.core);
        return;
    }
    Barrel(cr, mx, my, ang, len, 3.5);
    cairo_arc(cr, gx, gy, 6.5, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, gx - 7, gy - 7, 14, 14, 1.2);
    Rivet(cr, gx, gy, 2.2, p.armour);
}

// ---- Boss 8: the jumping tank -------------------------------------------------------------
// A heavy tank: the hull with its mortar hatch (the body), the track (part
// 1, two frames), the great mortar (2), the periscope (3), side guns and
// exhausts (4-9) around it.
void Tank(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // the turret on top
    Polygon(cr, {18, 34, 26, 12, 44, 4, 80, 4, 94, 16, 98, 34});
    ArmourFill(cr, Lighter(p.hull, 0.05), 18, 4, 80, 30, 20, true);
    Ports(cr, 40, 76, 16, 9, 1.5, p.core);
    // the hull
    Polygon(cr, {2, 44, 14, 30, 100, 30, 106, 44, 106, 100, 4, 100});
    ArmourFill(cr, p.hull, 2, 30, 104, 70, 26, true);
    cairo_save(cr);
    Polygon(cr, {2, 44, 14, 30, 100, 30, 106, 44, 106, 100, 4, 100});
    cairo_clip(cr);
    Band(cr, 0, 40, 107, 4, p.accent);
    cairo_restore(cr);
    // the front plate over the mortar hatch (it opens when the track is lost)
    Polygon(cr, {23, 38, 85, 38, 85, 96, 23, 96});
    ArmourFill(cr, p.armour, 23, 32, 62, 64, 20, true);
    Core(cr, 52, 75, 9, p.core);
    for (int s = -1; s <= 1; s += 2) {
        Polygon(cr, {30.0, 75.0 + s * 4, 74.0, 75.0 + s * 4, 74.0, 75.0 + s * 16, 30.0, 75.0 + s * 16});
        ArmourFill(cr, Darker(p.armour, 0.1), 30, 75 + std::min(s * 4, s * 16), 44, 12, 0, false);
    }
    Hazard(cr, 26, 40, 56, 5);
}

// Part 1 (182 x 68 at -36, 94): the track, its drive wheels glowing.
void TankTrack(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Track(cr, 3, 8, 176, 56, a.frame * 3.5, p.armour);
    for (const Box& b : a.boxes) {
        double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
        Wheel(cr, cx, cy, 21, p.armour, a.frame * 0.6);
        Core(cr, cx, cy, 10, p.core);
    }
    RoundRect(cr, 40, 2, 100, 14, 4);
    ArmourFill(cr, p.hull, 40, 2, 100, 14, 20, true);
}

// Part 2 (170 x 147 at -73, -97): the great mortar, breech low at the left,
// barrel raised to the upper right.
void TankMortar(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    double bx = 40, by = 100, mx = 150, my = 18;
    double ang = std::atan2(my - by, mx - bx);
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    cairo_rotate(cr, ang);
    double len = std::hypot(mx - bx, my - by);
    Cylinder(cr, 0, -10, len, 20, p.armour);
    RoundRect(cr, len - 14, -14, 22, 28, 4);
    ArmourFill(cr, p.armour, len - 14, -14, 22, 28, 0, false);
    cairo_restore(cr);
    cairo_arc(cr, bx, by, 26, 0, 2 * M_PI);
    ArmourFill(cr, p.hull, bx - 26, by - 26, 52, 52, 0, false);
    for (int k = 0; k < 8; k++) {
        double t = k * M_PI / 4;
        Rivet(cr, bx + std::cos(t) * 21, by + std::sin(t) * 21, 1.6, p.hull);
    }
    Targets(cr, a.boxes, p);
}

// Part 3 (65 x 82 at 60, -40): the periscope mast with its eye.
void TankPeriscope(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Cylinder(cr, 44, 22, 17, 58, p.armour, true);
    CoreBox(cr, 46, 31, 13, 41, p.core);
    RoundRect(cr, 16, 2, 46, 22, 8);
    ArmourFill(cr, p.hull, 16, 2, 46, 22, 0, false);
    Eye(cr, 36.5, 12.5, 13, 6, p.core, p.armour);
}

void TankSideGun(cairo_t* cr, const PieceArgs& a) {
    // part 4 (92 x 54), part 5 (105 x 30, the long side cannon)
    if (a.part == 4) GunPod(cr, a, 3, 26, M_PI, 3.5, 30);
    else GunPod(cr, a, 3, 13.5, M_PI, 3, 24);
}

// Part 7 (95 x 53 at 92, 23): the engine deck with its exhaust stacks.
void TankEngineDeck(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (double x : {50.0, 66.0}) {
        Cylinder(cr, x, 2, 10, 22, Darker(p.armour, 0.1), true);
        Glow(cr, x + 5, 3, 7, p.engine, 0.7);
    }
    Polygon(cr, {6, 50, 10, 18, 30, 12, 90, 12, 93, 50});
    ArmourFill(cr, p.hull, 6, 12, 87, 38, 22, true);
    Louvres(cr, 36, 24, 36, 20, 6, p.hull);
    Nozzle(cr, 88, 34, 6, 7, 1, p.engine);
    Targets(cr, a.boxes, p);
}

// Part 8 (108 x 28 at 92, 56): the exhaust pipe along the rear, glowing hot.
void TankExhaust(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Plume(cr, 100, 12.5, 8, 7, 1, p.engine);
    Nozzle(cr, 92, 12.5, 8, 7, 1, p.engine);
    Cylinder(cr, 4, 4, 90, 18, p.armour);
    for (double x = 10; x < 90; x += 18) {
        cairo_rectangle(cr, x, 3, 4, 20);
        ShadeFill(cr, Darker(p.armour, 0.2), x, 3, 4, 20, 1.0);
    }
    Targets(cr, a.boxes, p);
}

// Part 9 (80 x 80 at 86, 83): the rear drive sprocket in its housing.
void TankSprocket(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Polygon(cr, {4, 4, 60, 4, 76, 24, 76, 70, 60, 78, 4, 78});
    ArmourFill(cr, p.hull, 4, 4, 72, 74, 24, true);
    cairo_arc(cr, 40, 50, 25, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    for (int k = 0; k < 10; k++) {
        double t = k * M_PI / 5;
        Polygon(cr, {40 + std::cos(t - 0.15) * 20, 50 + std::sin(t - 0.15) * 20, 40 + std::cos(t) * 26,
                     50 + std::sin(t) * 26, 40 + std::cos(t + 0.15) * 20, 50 + std::sin(t + 0.15) * 20});
        SetColour(cr, Darker(p.armour, 0.2));
        cairo_fill(cr);
    }
    Wheel(cr, 40, 50, 21, p.armour, 0.3);
    Targets(cr, a.boxes, p);
}

// Part 6 (76 x 79 at -57, 83): the dozer blade at the front of the track.
void TankBlade(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Strut(cr, 30, 30, 70, 20, 4, p.armour);
    Strut(cr, 30, 60, 70, 50, 4, p.armour);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 4);
    cairo_curve_to(cr, 0, 24, 0, 56, 14, 76);
    cairo_line_to(cr, 36, 76);
    cairo_curve_to(cr, 24, 56, 24, 24, 36, 4);
    cairo_close_path(cr);
    ArmourFill(cr, p.armour, 0, 4, 36, 72, 16, true, false);
    Hazard(cr, 4, 70, 28, 5);
    RoundRect(cr, 38, 4, 38, 40, 8);
    ArmourFill(cr, p.hull, 38, 4, 38, 40, 0, false);
    Targets(cr, a.boxes, p);
}

// ---- Boss 9: the wandering gunship --------------------------------------------------------
// An attack helicopter in forward flight, nose down to the lower left, tail
// boom up to the right, a rotor disc above; its guns (parts 1-3) hang at the nose.
void Gunship(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    // tail boom and fin
    Polygon(cr, {100, 86, 168, 30, 184, 26, 186, 40, 120, 106});
    ArmourFill(cr, p.hull, 100, 26, 86, 80, 20, true);
    Polygon(cr, {160, 36, 176, 2, 196, 2, 188, 40});
    ArmourFill(cr, p.accent, 160, 2, 36, 38, 0, false);
    cairo_arc(cr, 196, 36, 12, 0, 2 * M_PI);
    SetColour(cr, Lighter(p.armour, 0.4), 0.35);
    cairo_fill(cr);
    Joint(cr, 196, 36, 4, p.armour);
    // the cabin
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 160);
    cairo_curve_to(cr, 6, 120, 40, 84, 100, 66);
    cairo_line_to(cr, 150, 56);
    cairo_curve_to(cr, 160, 80, 140, 112, 110, 130);
    cairo_curve_to(cr, 80, 150, 44, 168, 8, 160);
    cairo_close_path(cr);
    ArmourFill(cr, p.hull, 6, 56, 154, 112, 26, true);
    // armour along the spine, following the boxes
    Polygon(cr, {13, 140, 24, 131, 42, 131, 42, 164, 13, 164});
    ArmourFill(cr, p.armour, 13, 131, 29, 33, 0, false);
    Polygon(cr, {39, 108, 50, 103, 115, 103, 110, 125, 39, 125});
    ArmourFill(cr, p.armour, 39, 103, 76, 22, 20, true);
    Polygon(cr, {70, 80, 80, 74, 172, 74, 160, 98, 70, 98});
    ArmourFill(cr, p.armour, 70, 74, 102, 24, 22, true);
    Polygon(cr, {105, 50, 116, 44, 176, 44, 170, 70, 105, 70});
    ArmourFill(cr, p.armour, 105, 44, 71, 26, 20, true);
    Polygon(cr, {163, 32, 167, 29, 179, 29, 179, 44, 163, 44});
    ArmourFill(cr, p.armour, 163, 29, 16, 15, 0, false);
    // the canopy near the nose
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 128);
    cairo_curve_to(cr, 18, 108, 30, 98, 44, 94);
    cairo_line_to(cr, 40, 106);
    cairo_curve_to(cr, 28, 110, 20, 120, 18, 132);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(12, 94, 44, 132);
    AddStop(g, 0, Hex(0x90d0e0));
    AddStop(g, 1, Hex(0x203040));
    SetColour(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // engines under the rotor, exhausts to the right
    Nozzle(cr, 146, 60, 10, 6, 1, p.engine);
    // the rotor: mast, hub and the blurred disc, tilted with the nose
    Strut(cr, 98, 68, 94, 46, 4, p.armour);
    cairo_save(cr);
    cairo_translate(cr, 94, 40);
    cairo_rotate(cr, -0.22);
    Ellipse(cr, 0, 0, 92, 8);
    cairo_pattern_t* d = cairo_pattern_create_radial(0, 0, 10, 0, 0, 92);
    AddStop(d, 0, Lighter(p.armour, 0.3), 0.55);
    AddStop(d, 1, Lighter(p.armour, 0.3), 0.15);
    cairo_set_source(cr, d);
    cairo_fill(cr);
    cairo_pattern_destroy(d);
    for (int s = -1; s <= 1; s += 2) {
        RoundRect(cr, s < 0 ? -88 : 8, -2.5, 80, 5, 2.5);
        ShadeFill(cr, Darker(p.armour, 0.3), s < 0 ? -88 : 8, -2.5, 80, 5, 1.0);
    }
    cairo_restore(cr);
    Joint(cr, 94, 40, 6, p.armour);
}

// Part 1 (82 x 92 at -61, 125): the chin gun, a rotary cannon with its drum.
void GunshipChinGun(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    for (int i = -1; i <= 1; i++) Barrel(cr, 2, 50 + i * 6, M_PI, 30, 2.4, i == 0);
    cairo_rectangle(cr, 8, 40, 6, 21);
    ShadeFill(cr, p.armour, 8, 40, 6, 21, 1.0);
    RoundRect(cr, 18, 6, 46, 82, 18);
    ArmourFill(cr, p.hull, 18, 6, 46, 82, 0, false);
    Strut(cr, 60, 10, 80, 2, 4, p.armour);
    CoreBox(cr, 20, 8, 41, 77, p.core);
}

// Part 2 (130 x 124 at -90, 157): a stub wing with a rocket pod at its tip.
void GunshipRocketWing(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Cylinder(cr, 117, 6, 11, 84, p.armour, true);
    Polygon(cr, {30, 96, 116, 74, 128, 84, 40, 116});
    ArmourFill(cr, p.hull, 30, 74, 98, 42, 24, true);
    Cylinder(cr, 2, 88, 50, 32, p.armour);
    CoreBox(cr, 6, 94, 36, 22, p.core);
    for (int i = 0; i < 3; i++) Core(cr, 13 + i * 11, 105, 4, p.core);
    Targets(cr, std::vector<Box>(a.boxes.begin() + 1, a.boxes.end()), p);
}

// Part 3 (126 x 105 at -111, 45): a jointed gun arm reaching forward.
void GunshipGunArm(cairo_t* cr, const PieceArgs& a) {
    const Palette& p = a.p;
    Strut(cr, 124, 52, 80, 28, 7, p.armour);
    Strut(cr, 80, 28, 40, 64, 6, p.armour);
    Strut(cr, 78, 60, 110, 98, 4, p.armour);
    Cylinder(cr, 69, 34, 17, 56, p.hull, true);
    RoundRect(cr, 64, 2, 38, 16, 5);
    ArmourFill(cr, p.hull, 64, 2, 38, 16, 0, false);
    Barrel(cr, 2, 70, M_PI, 20, 4);
    RoundRect(cr, 8, 54, 44, 33, 9);
    ArmourFill(cr, p.hull, 8, 54, 44, 33, 0, false);
    RoundRect(cr, 86, 91, 31, 14, 4);
    ArmourFill(cr, p.armour, 86, 91, 31, 14, 0, false);
    Joint(cr, 49.5, 31, 13, p.armour);
    Targets(cr, a.boxes, p);
}

}  // namespace

PieceFn BossPieceRoutine(int boss, int part) {
    struct Row {
        int boss, part;
        PieceFn fn;
    };
    static const Row ROWS[] = {
        {1, 0, Battleship}, {1, 1, BattleshipBridge}, {1, 2, BattleshipFunnel}, {1, 3, BattleshipEngine},
        {1, 4, BattleshipGondola}, {2, 0, Carrier}, {2, 1, CarrierIsland}, {2, 2, CarrierGondola},
        {2, 3, CarrierEngine}, {3, 0, SerpentHead}, {3, 1, SerpentVertebra}, {3, 2, SerpentTail}, {4, 0, GunCarriage}, {4, 1, CarriageLeg}, {4, 2, CarriageLeg},
        {4, 3, CarriageLeg}, {4, 4, CarriageLeg}, {4, 5, CarriageLeg}, {4, 6, CarriageGun}, {4, 7, CarriageGun},
        {5, 0, GunCarriage}, {5, 1, CarriageLeg}, {5, 2, CarriageLeg}, {5, 3, CarriageLeg}, {5, 4, CarriageLeg},
        {5, 5, CarriageLeg}, {5, 6, CarriageGun}, {5, 7, CarriageGun}, {6, 0, Fortress}, {6, 1, FortressBase},
        {6, 2, FortressGun}, {6, 3, FortressGun}, {6, 4, FortressGun}, {6, 5, FortressGun}, {7, 0, Fortress},
        {7, 1, FortressBase}, {7, 2, FortressGun}, {7, 3, FortressGun}, {7, 4, FortressGun}, {7, 5, FortressGun},
        {8, 0, Tank}, {8, 1, TankTrack}, {8, 2, TankMortar}, {8, 3, TankPeriscope}, {8, 4, TankSideGun},
        {8, 5, TankSideGun}, {8, 6, TankBlade}, {8, 7, TankEngineDeck}, {8, 8, TankExhaust}, {8, 9, TankSprocket},
        {23, 0, Carrier}, {23, 1, CarrierIsland}, {23, 2, CarrierGondola}, {23, 3, CarrierEngine},
        {9, 0, Gunship}, {9, 1, GunshipChinGun}, {9, 2, GunshipRocketWing}, {9, 3, GunshipGunArm},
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
    // the front legs
    Strut(cr, 48, 78, 36, 90, 4, p.armour);
    Strut(cr, 66, 78, 62, 90, 4, p.armour);
    for (double x : {36.0, 62.0}) {
        Polygon(cr, {x - 9, 95, x - 6, 88, x + 6, 88, x + 9, 95});
        ShadeFill(cr, p.armour, x - 9, 88, 18, 7, 1.1);
    }
    // the domed shell
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 70);
    cairo_curve_to(cr, 14, 30, 40, 4, 72, 4);
    cairo_curve_to(cr, 100, 4, 118, 24, 118, 56);
    cairo_line_to(cr, 112, 72);
    cairo_line_to(cr, 24, 80);
    cairo_close_path(cr);
    ArmourFill(cr, p.hull, 14, 4, 104, 76, 22, true);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 70);
    cairo_curve_to(cr, 14, 30, 40, 4, 72, 4);
    cairo_curve_to(cr, 100, 4, 118, 24, 118, 56);
    cairo_line_to(cr, 112, 72);
    cairo_line_to(cr, 24, 80);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (double r : {40.0, 52.0}) {
        cairo_arc(cr, 70, 74, r, M_PI, 2 * M_PI);
        SetColour(cr, p.accent, 0.7);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // spines along the back
    for (int k = 0; k < 3; k++) {
        double x = 52 + k * 18;
        Polygon(cr, {x, 8.0 + k * 1.5, x + 8, -1.0 + k * 2, x + 12, 9.0 + k * 2});
        ShadeFill(cr, p.accent, x, -1, 12, 12, 1.1);
    }
    // the belly plate and the hip
    Polygon(cr, {24, 50, 32, 44, 77, 44, 77, 84, 28, 84});
    ArmourFill(cr, p.armour, 24, 44, 53, 40, 18, true);
    Hazard(cr, 30, 76, 44, 5);
    // the hind leg folded like a grasshopper's: thigh up to the knee, shin down
    Strut(cr, 99, 67, 121, 20, 7.5, p.hull);
    Strut(cr, 121, 20, 116, 86, 5, p.armour);
    Strut(cr, 106, 40, 118, 78, 2.2, Lighter(p.armour, 0.3));
    Joint(cr, 121, 20, 6, p.armour);
    Polygon(cr, {98, 95, 104, 86, 124, 86, 128, 95});
    ArmourFill(cr, p.armour, 98, 86, 30, 9, 0, false);
    cairo_arc(cr, 99, 67.5, 15, 0, 2 * M_PI);
    ArmourFill(cr, p.armour, 84, 53, 30, 29, 0, false);
    Joint(cr, 99, 67.5, 7, p.hull);
    // the face: a tall visor of gun eyes, muzzle at (9, 20)
    RoundRect(cr, 2, 0, 22, 92, 9);
    ArmourFill(cr, Darker(p.hull, 0.3), 2, 0, 22, 92, 0, false);
    RoundRect(cr, 6, 3, 14, 86, 5);
    SetColour(cr, Hex(0x1a1218));
    cairo_fill(cr);
    Glow(cr, 13, 46, 40, p.core, 0.35);
    for (int i = 0; i < 5; i++) Core(cr, 13, 12 + i * 17, 5.5, p.core);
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
