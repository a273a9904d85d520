// Enemy shots: hot cores in warm colours inside dark rims, so they read on
// every background and never look like the player's cool blue fire.
// Pictures face +x: the game turns most shots to their heading.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "assets.h"

namespace {

// Draws every enemy-shot picture and saves each as img/enemy_shot/<slot>.png. MakeShotArt passes
// each slot a drawing lambda: Single gives it one w×h canvas, and Frames gives it the frame index
// for an n-by-1 sheet built by Sheet. The helpers Orb, Dart, Star, Flame, TrailDart and Missile
// each build their own path. They paint in layers on the shared cairo context, with a dark RIM
// first, then a gradient body, then a light core, so each later call covers the earlier ones. The
// colour constants are shared by all of them, and the slot number alone decides the file name, so
// slots can be written in any order.
const Rgb PINK = Hex(0xff3c9a);
const Rgb RED = Hex(0xff3a2a);
const Rgb ORANGE = Hex(0xff9420);
const Rgb YELLOW = Hex(0xffe040);
const Rgb VIOLET = Hex(0xb050ff);
const Rgb MAGENTA = Hex(0xff40ff);
const Rgb GREEN = Hex(0x90ff40);
const Rgb RIM = Hex(0x1a0410);

// A round bullet: faint halo, dark rim, coloured body, white-hot core.
void Orb(cairo_t* cr, double cx, double cy, double r, Rgb c, double halo = 0.35) {
    // The halo reaches 1.45 r; passing halo 0 skips it, which is how orbs laid over other shapes
    // avoid a second glow.
    if (halo > 0) Glow(cr, cx, cy, r * 1.45, c, halo);
    // A full-radius RIM disc goes down first; the body below covers only 0.8 r, so a dark ring 0.2
    // r wide stays visible around it.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, RIM, 0.95);
    cairo_fill(cr);
    // The focus sits 0.15 r up and left, putting the white core off-centre. The outer circle (0.82
    // r) lies just past the 0.8 r fill, so the visible edge is nearly the Darker stop. For
    // example, r = 10 fills 8 px and the gradient ends at 8.2.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.15, cy - r * 0.15, 0, cx, cy, r * 0.82);
    AddStop(g, 0, pal::WHITE);
    AddStop(g, 0.42, Lighter(c, 0.55));
    AddStop(g, 0.75, c);
    AddStop(g, 1, Darker(c, 0.35));
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so it can be released once the fill
    // is done.
    cairo_pattern_destroy(g);
}

// An elongated bolt along +x between x0 and x1.
void Dart(cairo_t* cr, double x0, double x1, double cy, double hh, Rgb c, double alpha = 1.0) {
    // A lens shape pointed at both ends. Its control points sit at hh near x1 and at 0.8 hh near
    // x0, so it is fatter towards the head at x1.
    double len = x1 - x0;
    cairo_save(cr);
    // Rim, fill and streak are composed in a group and painted once with alpha. Painting them
    // directly at alpha would let their overlaps show through each other.
    cairo_push_group(cr);
    cairo_move_to(cr, x1, cy);
    cairo_curve_to(cr, x1 - len * 0.3, cy - hh, x0 + len * 0.2, cy - hh * 0.8, x0, cy);
    cairo_curve_to(cr, x0 + len * 0.2, cy + hh * 0.8, x1 - len * 0.3, cy + hh, x1, cy);
    cairo_close_path(cr);
    SetColour(cr, RIM, 0.95);
    cairo_set_line_width(cr, 1.6);
    // The stroke keeps the path for the fill. The fill then covers the inner half of the 1.6 px
    // line, leaving a dark rim outside.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(g, 0, Darker(c, 0.2));
    AddStop(g, 0.6, Lighter(c, 0.3));
    AddStop(g, 1, pal::WHITE);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A white streak runs from 1 px behind the tip back to 35 % of the length. Its width is half
    // the height, but never under 0.8; hh = 2.4 gives 1.2.
    cairo_move_to(cr, x1 - 1, cy);
    cairo_line_to(cr, x0 + len * 0.35, cy);
    cairo_set_line_width(cr, std::max(0.8, hh * 0.5));
    SetColour(cr, pal::WHITE, 0.85);
    cairo_stroke(cr);
    // The group becomes the source and is painted with the requested alpha. The save and restore
    // around it put the source and line width back.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Draws one picture on a fresh w×h canvas and saves it under the slot number.
void Single(int slot, int w, int h, const std::function<void(cairo_t*)>& draw) {
    Canvas c = NewCanvas(w, h);
    draw(c.cr);
    SavePng(c, "img/enemy_shot/" + std::to_string(slot) + ".png");
}
// Sheet is given n and 1 with the cell size, and the draw callback receives the frame index.
void Frames(int slot, int n, int w, int h, const std::function<void(cairo_t*, int)>& draw) {
    Canvas c = Sheet(n, 1, w, h, draw);
    SavePng(c, "img/enemy_shot/" + std::to_string(slot) + ".png");
}

// A spinning blade or star with `points` tips.
void Star(cairo_t* cr, double cx, double cy, double r, double inner, int points, Rgb c, double rot) {
    // Clears any leftover path so the first line_to starts the outline instead of joining an older
    // point.
    cairo_new_path(cr);
    // The outline has 2·points vertices at steps of π/points, alternating between tip radius r and
    // notch radius r·inner. With points = 4 and rot = 0, tips fall at 0°, 90°, 180° and 270°, with
    // notches between them.
    for (int i = 0; i < points * 2; i++) {
        double a = rot + i * M_PI / points;
        double rr = (i % 2 == 0) ? r : r * inner;
        cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    SetColour(cr, RIM, 0.95);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(g, 0, pal::WHITE);
    AddStop(g, 0.45, Lighter(c, 0.3));
    AddStop(g, 1, Darker(c, 0.2));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A short fading trail dart of a sheet whose frame 19 is the brightest.
void TrailDart(cairo_t* cr, int f, Rgb c) {
    // t runs from 0 to 1 over 20 frames. Frame 0 gives a dart from x 6 with hh 1.6 at alpha 0.25.
    // Frame 19 gives x from 1 to 15 with hh 3.2 at full alpha, the same dart that slot 26 draws on
    // its own.
    double t = f / 19.0;
    Dart(cr, 1 + (1 - t) * 5, 15, 4, 3.2 * (0.5 + 0.5 * t), c, 0.25 + 0.75 * t);
}

// A teardrop with its tip at the top (cy − h/2) and a flat base 0.7 w wide at cy + h/2. The
// vertical gradient runs from fully transparent red at the tip to white at the base. heat mixes
// the 0.75 stop from yellow towards white.
void Flame(cairo_t* cr, double cx, double cy, double w, double h, double heat) {
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_curve_to(cr, cx + w * 0.25, cy - h * 0.1, cx + w / 2, cy + h * 0.15, cx + w * 0.35, cy + h / 2);
    cairo_line_to(cr, cx - w * 0.35, cy + h / 2);
    cairo_curve_to(cr, cx - w / 2, cy + h * 0.15, cx - w * 0.25, cy - h * 0.1, cx, cy - h / 2);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - h / 2, 0, cy + h / 2);
    AddStop(g, 0, RED, 0.0);
    AddStop(g, 0.3, ORANGE, 0.9);
    AddStop(g, 0.75, Mix(YELLOW, pal::WHITE, heat), 1);
    AddStop(g, 1, pal::WHITE, 1);
    // The rim is stroked before the fill, so only its outer half shows, at 0.7 alpha.
    SetColour(cr, RIM, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Missile(cairo_t* cr, int f) {
    // homing missile along +x in a 64 x 64 cell; the flame grows with speed (frame)
    double cy = 32;
    // The exhaust length grows 2.2 px per frame: 6 at frame 0 and 25.8 at frame 9. The gradient
    // spans from the flame's tip to the rear of the body at x 22, fading from transparent red to
    // white.
    double flame = 6 + f * 2.2;
    cairo_pattern_t* g = cairo_pattern_create_linear(22 - flame, 0, 22, 0);
    AddStop(g, 0, RED, 0);
    AddStop(g, 0.5, ORANGE, 0.9);
    AddStop(g, 1, pal::WHITE, 1);
    Polygon(cr, {22, cy - 3.5, 22 - flame, cy, 22, cy + 3.5});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The body is straight from 22 to 38, then curves to a nose point at 46. The ShadeFill box
    // (22, cy−4, 24 × 8) matches those bounds.
    cairo_move_to(cr, 22, cy - 4);
    cairo_line_to(cr, 38, cy - 4);
    cairo_curve_to(cr, 42, cy - 4, 45, cy - 1.5, 46, cy);
    cairo_curve_to(cr, 45, cy + 1.5, 42, cy + 4, 38, cy + 4);
    cairo_line_to(cr, 22, cy + 4);
    cairo_close_path(cr);
    ShadeFill(cr, Hex(0x8a3040), 22, cy - 4, 24, 8, 1.0);
    // The two tail fins are triangles above and below the rear of the body, each shaded within its
    // own 5 × 5 box.
    Polygon(cr, {22, cy - 4, 27, cy - 4, 22, cy - 9});
    ShadeFill(cr, Hex(0x5a5060), 22, cy - 9, 5, 5, 0.8);
    Polygon(cr, {22, cy + 4, 27, cy + 4, 22, cy + 9});
    ShadeFill(cr, Hex(0x5a5060), 22, cy + 4, 5, 5, 0.8);
    // The yellow glow sits at x 41, inside the curved nose.
    Orb(cr, 41, cy, 3.2, YELLOW, 0.5);
}

}  // namespace

void MakeShotArt() {
    // Two frames alternate the radius between 6.8 (frame 0) and 6.0.
    Frames(0, 2, 16, 16, [](cairo_t* cr, int f) { Orb(cr, 8, 8, f ? 6.0 : 6.8, PINK, 0.4); });
    Single(1, 28, 28, [](cairo_t* cr) { Orb(cr, 14, 14, 10.5, ORANGE, 0.45); });
    // exhaust puffs of the sinking rocket: harmless, so soft grey smoke
    Frames(2, 4, 20, 20, [](cairo_t* cr, int f) {
        // The puff grows by 1.8 px and loses 0.18 alpha per frame. Frame 3 has radius 9.4 at alpha
        // 0.26, which still fits the 10 px half-cell. The gradient fades to zero at the edge.
        double r = 4 + f * 1.8, a = 0.8 - f * 0.18;
        cairo_pattern_t* g = cairo_pattern_create_radial(10, 10, 0, 10, 10, r);
        AddStop(g, 0, Hex(0xe0dcd8), a);
        AddStop(g, 1, Hex(0x8a8480), 0);
        cairo_arc(cr, 10, 10, r, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    Single(3, 24, 6, [](cairo_t* cr) { Dart(cr, 1, 23, 3, 2.4, YELLOW); });
    Single(4, 27, 25, [](cairo_t* cr) {
        // A four-point star turned by 0.3 rad, with a yellow orb drawn without a halo over its
        // centre.
        Star(cr, 13.5, 12.5, 11.5, 0.42, 4, RED, 0.3);
        Orb(cr, 13.5, 12.5, 4, YELLOW, 0);
    });
    Single(5, 20, 20, [](cairo_t* cr) { Orb(cr, 10, 10, 7, VIOLET, 0.45); });
    Single(6, 62, 20, [](cairo_t* cr) {
        // gliding wedge: its hot centre (hit box 16..46) with swept vanes
        Polygon(cr, {54, 10, 24, 1.5, 12, 10, 24, 18.5});
        SetColour(cr, RIM, 0.9);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(12, 0, 54, 0);
        AddStop(g, 0, Darker(MAGENTA, 0.5), 0.8);
        AddStop(g, 1, Lighter(MAGENTA, 0.4));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Orb(cr, 31, 10, 6.5, PINK, 0.3);
        Glow(cr, 8, 10, 6, MAGENTA, 0.5);
    });
    Single(7, 18, 18, [](cairo_t* cr) { Orb(cr, 9, 9, 6.5, ORANGE, 0.4); });
    Single(8, 64, 64, [](cairo_t* cr) {
        // a big spiked ball that spins
        Glow(cr, 32, 32, 31, RED, 0.35);
        // The layers go outwards-in: the ten-point star, then a red orb of radius 17, then a
        // yellow one of radius 8. Each covers the centre of the one before.
        Star(cr, 32, 32, 27, 0.66, 10, Hex(0xb02838), 0.0);
        Orb(cr, 32, 32, 17, RED, 0);
        Orb(cr, 32, 32, 8, YELLOW, 0);
    });
    Single(9, 64, 8, [](cairo_t* cr) {
        // The dark rounded bar comes first. The inner bar's gradient runs across the height, red
        // to white to red, so the white line sits along the middle.
        RoundRect(cr, 1, 0.5, 62, 7, 3.5);
        SetColour(cr, RIM, 0.95);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, 7);
        AddStop(g, 0, RED);
        AddStop(g, 0.5, pal::WHITE);
        AddStop(g, 1, RED);
        RoundRect(cr, 2.5, 2, 59, 4, 2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    Single(10, 20, 20, [](cairo_t* cr) {
        // An arrowhead with its point at x 18.5 and a notch back at x 7 between its two rear
        // corners.
        Polygon(cr, {18.5, 10, 4, 3, 7, 10, 4, 17});
        SetColour(cr, RIM);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(4, 0, 19, 0);
        AddStop(g, 0, ORANGE);
        AddStop(g, 1, pal::WHITE);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    Frames(11, 4, 48, 48, [](cairo_t* cr, int f) {
        // spinning energy saw
        Glow(cr, 24, 24, 23, MAGENTA, 0.35);
        // The six-point star repeats every π/3, and each frame turns it by π/12. Four frames
        // therefore cover exactly one repeat, so frame 4 would match frame 0 and the loop has no
        // jump.
        Star(cr, 24, 24, 20, 0.55, 6, Hex(0xc030d0), f * M_PI / 12);
        cairo_set_line_width(cr, 2);
        SetColour(cr, pal::WHITE, 0.8);
        // A white arc of 4 rad that advances 0.5 rad per frame.
        cairo_arc(cr, 24, 24, 12, f * 0.5, f * 0.5 + 4);
        cairo_stroke(cr);
        Orb(cr, 24, 24, 8, PINK, 0);
    });
    Single(12, 32, 32, [](cairo_t* cr) {
        // dropped bomb: round body, fins at the back
        Polygon(cr, {4, 9, 11, 16, 4, 23});
        ShadeFill(cr, Hex(0x605868), 4, 9, 7, 14, 1.0);
        cairo_arc(cr, 18, 16, 10, 0, 2 * M_PI);
        // The fins are drawn first so that the round body covers their roots.
        ShadeFill(cr, Hex(0x4a4250), 8, 6, 20, 20, 1.2);
        cairo_arc(cr, 18, 16, 5, 0, 2 * M_PI);
        SetColour(cr, RED);
        cairo_fill(cr);
        Glow(cr, 18, 16, 6, ORANGE, 0.9);
    });
    Single(13, 44, 44, [](cairo_t* cr) {
        Glow(cr, 22, 22, 21, PINK, 0.4);
        cairo_set_line_width(cr, 2.5);
        SetColour(cr, RIM, 0.9);
        cairo_arc(cr, 22, 22, 14, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, Lighter(PINK, 0.3), 0.9);
        cairo_arc(cr, 22, 22, 14, 0, 2 * M_PI);
        cairo_stroke(cr);
        Orb(cr, 22, 22, 7.5, PINK, 0);
    });
    Single(14, 24, 24, [](cairo_t* cr) { Orb(cr, 12, 12, 7.5, GREEN, 0.45); });
    Single(15, 20, 20, [](cairo_t* cr) { Orb(cr, 10, 10, 7, RED, 0.4); });
    Single(16, 66, 66, [](cairo_t* cr) {
        // Two glows are stacked, a wide orange one and a smaller yellow one, under a small orb
        // with no halo.
        Glow(cr, 33, 33, 32, ORANGE, 0.45);
        Glow(cr, 33, 33, 20, YELLOW, 0.5);
        Orb(cr, 33, 33, 8, ORANGE, 0);
    });
    Frames(17, 10, 64, 64, [](cairo_t* cr, int f) { Missile(cr, f); });
    Frames(18, 10, 64, 64, [](cairo_t* cr, int f) {
        // the missile's burning wake: hot at the centre (it hurts)
        double r = 7 + f * 0.5;
        // For f = 9, r is 11.5; the glow reaches 18.4 and the orb 8.6, both inside the 32 px
        // half-cell.
        Glow(cr, 32, 32, r * 1.6, ORANGE, 0.55);
        Orb(cr, 32, 32, r * 0.75, ORANGE, 0);
    });
    Single(19, 34, 28, [](cairo_t* cr) {
        Star(cr, 17, 14, 13, 0.35, 3, Hex(0xe05010), 0);
        Orb(cr, 17, 14, 4.5, YELLOW, 0);
    });
    Single(20, 17, 21, [](cairo_t* cr) {
        // The same arrowhead shape as slot 22, here in violet with a magenta core.
        Polygon(cr, {16, 10.5, 3, 2, 6, 10.5, 3, 19});
        SetColour(cr, RIM);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke_preserve(cr);
        SetColour(cr, Lighter(VIOLET, 0.3));
        cairo_fill(cr);
        Orb(cr, 9, 10.5, 3.8, MAGENTA, 0);
    });
    Frames(21, 20, 20, 220, [](cairo_t* cr, int f) {
        // growing beam: 8 px at frame 0, 10 px more each frame, centred at 105
        double h = 8 + 10 * f, y0 = 105 - h / 2;
        Glow(cr, 10, 105, 10, RED, 0.6);
        RoundRect(cr, 2, y0 - 2, 16, h + 4, 6);
        SetColour(cr, RIM, 0.9);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(3, 0, 17, 0);
        AddStop(g, 0, RED);
        AddStop(g, 0.5, pal::WHITE);
        AddStop(g, 1, RED);
        RoundRect(cr, 3.5, y0, 13, h, 5);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    });
    Single(22, 17, 21, [](cairo_t* cr) {
        Polygon(cr, {16, 10.5, 3, 2, 6, 10.5, 3, 19});
        SetColour(cr, RIM);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke_preserve(cr);
        SetColour(cr, Lighter(ORANGE, 0.3));
        cairo_fill(cr);
        Orb(cr, 9, 10.5, 3.8, RED, 0);
    });
    Single(23, 64, 32, [](cairo_t* cr) {
        // A long red dart with an orange orb drawn over it at x 42, nearer the head.
        Dart(cr, 4, 62, 16, 9, RED);
        Orb(cr, 42, 16, 9, ORANGE, 0.3);
    });
    // Slots 24 and 25 are drawn with the same call and colour.
    Frames(24, 20, 16, 8, [](cairo_t* cr, int f) { TrailDart(cr, f, PINK); });
    Frames(25, 20, 16, 8, [](cairo_t* cr, int f) { TrailDart(cr, f, PINK); });
    Single(26, 16, 8, [](cairo_t* cr) { Dart(cr, 1, 15, 4, 3.2, YELLOW); });
    Single(27, 16, 8, [](cairo_t* cr) { Dart(cr, 3, 14, 4, 2.4, ORANGE, 0.7); });
    // Slots 28, 29 and 30 are each a 20-frame chain in one of these colours. Each lambda captures
    // col by value, so it holds its own colour.
    const Rgb chain_colours[3] = {PINK, ORANGE, VIOLET};
    for (int k = 0; k < 3; k++) {
        Rgb col = chain_colours[k];
        Frames(28 + k, 20, 32, 32, [col](cairo_t* cr, int f) {
            // frame 0 the head, later frames the links trailing it, smaller
            double r = f == 0 ? 12 : std::max(6.0, 10.5 - f * 0.35);
            Orb(cr, 16, 16, r, col, f == 0 ? 0.5 : 0.3);
            if (f == 0) Star(cr, 16, 16, 7, 0.5, 4, YELLOW, M_PI / 4);
        });
    }
    Single(31, 21, 21, [](cairo_t* cr) {
        Glow(cr, 10.5, 10.5, 10, ORANGE, 0.6);
        Orb(cr, 10.5, 10.5, 7, RED, 0);
        // The small flame sits above the orb's centre, at y 6.
        Flame(cr, 10.5, 6, 8, 8, 0.7);
    });
    Single(32, 32, 32, [](cairo_t* cr) {
        // A large flame fills most of the 32 px cell, with a yellow glow near its bright base.
        Flame(cr, 16, 17, 26, 28, 0.9);
        Glow(cr, 16, 24, 8, YELLOW, 0.6);
    });
    Single(33, 24, 24, [](cairo_t* cr) { Orb(cr, 12, 12, 8, MAGENTA, 0.45); });
    Single(34, 24, 24, [](cairo_t* cr) { Orb(cr, 12, 12, 8, YELLOW, 0.45); });
    Single(35, 16, 8, [](cairo_t* cr) { Dart(cr, 1, 15, 4, 3.2, GREEN); });
    Single(36, 16, 8, [](cairo_t* cr) { Dart(cr, 3, 14, 4, 2.4, GREEN, 0.65); });
    Single(37, 28, 28, [](cairo_t* cr) {
        Orb(cr, 14, 14, 10.5, VIOLET, 0.45);
        cairo_set_line_width(cr, 1.2);
        SetColour(cr, pal::WHITE, 0.7);
        // The highlight arc runs from 3.6 to 5.4 rad. Cairo measures angles with y pointing down,
        // so this arc lies on the upper side of the orb.
        cairo_arc(cr, 14, 14, 6.5, 3.6, 5.4);
        cairo_stroke(cr);
    });
    Single(38, 20, 20, [](cairo_t* cr) { Dart(cr, 2, 19, 10, 5, RED); });
    Single(39, 20, 20, [](cairo_t* cr) {
        Glow(cr, 10, 10, 7, RED, 0.7);
        Orb(cr, 10, 10, 3.5, ORANGE, 0);
    });
    Single(40, 31, 30, [](cairo_t* cr) {
        // a brief blast flash
        Glow(cr, 15.5, 15, 15, YELLOW, 0.9);
        Star(cr, 15.5, 15, 13, 0.4, 8, ORANGE, 0.2);
        Glow(cr, 15.5, 15, 6, pal::WHITE, 1.0);
    });
    Frames(41, 4, 24, 24, [](cairo_t* cr, int f) {
        Orb(cr, 12, 12, 8, ORANGE, 0.35);
        // The two white dots are half a turn apart on a circle of radius 5. They step a quarter
        // turn each frame.
        double a = f * M_PI / 2;
        for (int k = 0; k < 2; k++) {
            double aa = a + k * M_PI;
            cairo_arc(cr, 12 + std::cos(aa) * 5, 12 + std::sin(aa) * 5, 1.8, 0, 2 * M_PI);
            SetColour(cr, pal::WHITE);
            cairo_fill(cr);
        }
    });
    Single(42, 20, 20, [](cairo_t* cr) { Orb(cr, 10, 10, 6.5, YELLOW, 0.4); });
    Single(43, 20, 10, [](cairo_t* cr) {
        Polygon(cr, {19, 5, 10, 0.8, 1, 5, 10, 9.2});
        SetColour(cr, RIM);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        SetColour(cr, Lighter(GREEN, 0.2));
        cairo_fill(cr);
        Orb(cr, 10, 5, 2.8, YELLOW, 0);
    });
    Single(44, 54, 14, [](cairo_t* cr) {
        Dart(cr, 2, 52, 7, 5.5, ORANGE);
        Orb(cr, 27, 7, 5.5, RED, 0);
    });
    Frames(46, 10, 32, 32, [](cairo_t* cr, int f) {
        // hit spark: a small white-yellow star that bursts and fades
        double t = f / 9.0;
        // Over frames 0 to 9, t runs from 0 to 1, the radius grows from 4 to 15 and the alpha
        // drops from 1 to 0. On odd frames the four spokes turn 45°.
        double r = 4 + t * 11, a = 1.0 - t;
        Glow(cr, 16, 16, r, Hex(0xfff0a0), a);
        cairo_set_line_width(cr, 1.4);
        SetColour(cr, pal::WHITE, a);
        for (int k = 0; k < 4; k++) {
            double ang = k * M_PI / 2 + M_PI / 4 * (f % 2);
            cairo_move_to(cr, 16 + std::cos(ang) * r * 0.3, 16 + std::sin(ang) * r * 0.3);
            cairo_line_to(cr, 16 + std::cos(ang) * r, 16 + std::sin(ang) * r);
        }
        // All four spokes go into one path and are drawn with a single stroke.
        cairo_stroke(cr);
    });
    Single(45, 33, 30, [](cairo_t* cr) {
        Glow(cr, 16, 15, 15, RED, 0.35);
        Orb(cr, 16, 15, 8.5, RED, 0);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, RIM, 0.9);
        // The dark ring at radius 12 sits clear of the orb's 8.5 px body, leaving a gap between
        // them.
        cairo_arc(cr, 16, 15, 12, 0, 2 * M_PI);
        cairo_stroke(cr);
    });
    Single(47, 54, 14, [](cairo_t* cr) {
        Dart(cr, 2, 52, 7, 5.5, MAGENTA);
        Orb(cr, 27, 7, 5.5, PINK, 0);
    });
    Frames(48, 6, 16, 16, [](cairo_t* cr, int f) {
        // the puff a bullet leaves: a pale ring that widens and fades
        double t = f / 5.0;
        // Over frames 0 to 5, the ring widens from radius 2.5 to 7.5 and thins from 2.2 to 0.8.
        // Its alpha reaches 0 on the last frame, and the centre glow shrinks from radius 6 to 1.
        cairo_set_line_width(cr, 2.2 - t * 1.4);
        SetColour(cr, Hex(0xffc0e0), 0.9 * (1 - t));
        cairo_arc(cr, 8, 8, 2.5 + t * 5, 0, 2 * M_PI);
        cairo_stroke(cr);
        Glow(cr, 8, 8, 5 * (1 - t) + 1, Hex(0xffe0f0), 0.7 * (1 - t));
    });
}
