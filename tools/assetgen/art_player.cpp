// The player's side: the ship, its death, its armour, its shots, missiles
// and bomb, and the items; also the enemies' explosion (ImgBomb00).
#include <algorithm>
#include <cmath>

#include "art.h"
#include "assets.h"

namespace {

// Renders the player's sprite sheets and the enemies' explosion sheet, and writes each one to its
// own PNG. Every sheet is built by Sheet with a lambda that paints frame f into one cell, and most
// of them map f to a time t = f / 15. The two burst sheets combine PaintBurst, a per-pixel
// fireball coloured through a HeatStop ramp, with BurstLights, which adds the flash, shock ring
// and sparks on top. Random layouts come from Rng built with fixed seeds, so every frame rebuilds
// the same billows, fragments, rays or sparks and only t moves them. MakePlayerArt runs the
// generators one after another, and they share only read-only palette constants and ramps.
const Rgb GLOW = pal::PLAYER_GLOW;
const Rgb BLUE = pal::PLAYER_BLUE;

// ---- Explosions --------------------------------------------------------------
// Colour of a burst by its heat, hottest last.
struct HeatStop {
    // Position of this stop on the ramp, from 0 to 1. The stops must rise in heat, because
    // HeatColour takes the first stop at or above h.
    double heat;
    Rgb c;
};
// Seven stops, which matches the ramp_n of 7 that callers pass.
const HeatStop FIRE[] = {
    {0.00, Hex(0x2e2628)}, {0.18, Hex(0x5a3a30)}, {0.32, Hex(0xb02a0c)}, {0.48, Hex(0xf06a14)},
    {0.64, Hex(0xffae2c)}, {0.80, Hex(0xffe27a)}, {1.00, Hex(0xfffcf0)},
};
const HeatStop PLASMA[] = {
    {0.00, Hex(0x242a3a)}, {0.18, Hex(0x34466a)}, {0.32, Hex(0x2a62d8)}, {0.50, Hex(0x3aa8ff)},
    {0.66, Hex(0x62eeff)}, {0.82, Hex(0xc8fbff)}, {1.00, Hex(0xffffff)},
};

Rgb HeatColour(const HeatStop* ramp, int n, double h) {
    h = std::clamp(h, 0.0, 1.0);
    for (int k = 1; k < n; k++)
        if (h <= ramp[k].heat) return Mix(ramp[k - 1].c, ramp[k].c, (h - ramp[k - 1].heat) / (ramp[k].heat - ramp[k - 1].heat));
    // Reached only when h is above the heat of the last stop.
    return ramp[n - 1].c;
}

// One frame of a burst painted pixel by pixel into a size x size cell: a
// turbulent fireball of overlapping billows that swell, rise a little and
// cool from white heat through flame to lit smoke. t runs 0..1 over the
// animation. Soft throughout, so it stays smooth when magnified.
void PaintBurst(cairo_t* cr, int size, double r, double t, uint32_t seed, const HeatStop* ramp, int ramp_n) {
    struct Billow {
        double ang, dist, size, delay;
    };
    // Built from the same seed on every frame, so the 16 billows keep their places across the
    // animation and only t changes them.
    Rng rng(seed);
    Billow b[16];
    for (int i = 0; i < 16; i++) {
        Billow& q = b[i];
        // Adding the 0.618034 fraction at each step spreads successive angles evenly around the
        // circle, and a small jitter breaks up the regularity.
        q.ang = (i * 0.618034 + rng.Range(-0.08, 0.08)) * 2 * M_PI;  // spread all round
        // The first four billows sit near the centre and form the hot core; the other twelve ring
        // it at 0.3 to 0.62 of r.
        q.dist = i < 4 ? rng.Range(0.0, 0.2) : rng.Range(0.3, 0.62);
        q.size = rng.Range(0.32, 0.5);
        // The delay is scaled by distance, so outer billows start later, at most 0.25 * 0.62 =
        // 0.155 into the animation.
        q.delay = rng.Range(0.0, 0.25) * q.dist;
    }
    double c0 = size / 2.0;
    Image img(size, size);
    // The power curve makes cooling quick at first; at t = 0.5, cool is about 0.57.
    double cool = std::pow(t, 0.8);  // how far the fire has burnt down
    // Full opacity until t = 0.55, then a linear fall to 0 at t = 1; for example, t = 0.775 gives
    // 0.5.
    double fade = t < 0.55 ? 1.0 : std::max(0.0, 1.0 - (t - 0.55) / 0.45);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            double px = x + 0.5, py = y + 0.5;
            double density = 0, core = 0;
            for (const Billow& q : b) {
                // Local time of the billow, running from 0 at its delay to 1 at t = 1. The delay
                // is below 0.155, so the divisor stays positive.
                double lt = std::clamp((t - q.delay) / (1.0 - q.delay), 0.0, 1.0);
                if (t < q.delay) continue;
                double grow = 0.35 + 0.65 * std::sqrt(lt);
                double d = q.dist * r * (0.35 + 0.8 * std::sqrt(lt));
                double bx = c0 + std::cos(q.ang) * d, by = c0 + std::sin(q.ang) * d - lt * r * 0.14;
                double br = q.size * r * grow;
                // Squared distance normalised by the billow's radius. A Gaussian falloff is used
                // inside e < 6; beyond that, exp(-7.8) is about 0.0004 and is skipped.
                double e = ((px - bx) * (px - bx) + (py - by) * (py - by)) / (br * br);
                if (e < 6) {
                    double v = std::exp(-1.3 * e);
                    density += v;
                    // Central billows, with small dist, weigh more here, so the middle of the
                    // burst reads hotter.
                    core += v * (1.0 - q.dist);
                }
            }
            // turbulence that drifts outward as the burst evolves
            double nx = (px - c0) / r, ny = (py - c0) / r;
            double turb = Fbm(nx * 2.2 + 5.0 - nx * t * 0.8, ny * 2.2 + 3.0 - ny * t * 0.8 + t * 0.6, 0, 0, 4, seed + 7);
            // A turb value of 0.5 leaves density unchanged (0.3 + 0.7 = 1); values above or below
            // make the cloud lumpier.
            density *= 0.3 + 1.4 * turb;
            // Density below 0.22 is transparent, and density at about 0.94 or more is opaque (0.22
            // + 1 / 1.4), before the fade is applied.
            double a = std::clamp((density - 0.22) * 1.4, 0.0, 1.0) * fade;
            // Nearly invisible pixels are left unpainted, which also skips the second noise sample
            // for them.
            if (a <= 0.002) continue;
            // flame tongues: finer noise breaks the heat into streaks
            double fine = Fbm(nx * 5.5 + 1.0 - nx * t * 1.5, ny * 5.5 + 9.0 - ny * t * 1.5 + t, 0, 0, 4, seed + 13);
            // The core term turns negative once cool passes 1.1 / 1.3, about 0.846 (t near 0.81),
            // so the centre goes dark as the burst burns out. The noise terms centred on 0.5
            // streak the heat, and the small constant lifts the whole burst.
            double heat = std::clamp(core * 0.72 * (1.1 - cool * 1.3) + (fine - 0.5) * 0.75 + (turb - 0.5) * 0.35 -
                                         cool * 0.15 + 0.08,
                                     0.0, 1.0);
            Rgb c = HeatColour(ramp, ramp_n, heat);
            // smoke is lit from the upper left
            if (heat < 0.3) {
                // nx + ny is negative toward the upper left, which raises lit there and shades
                // smoke toward light on that side.
                double lit = std::clamp(0.5 - 0.6 * (nx + ny) * 0.5 + (turb - 0.5), 0.0, 1.0);
                c = Mix(Darker(c, 0.35), Lighter(c, 0.35), lit);
            }
            img.Put(x, y, c, a);
        }
    // The image is composited at (0, 0) of the current user space, covering size x size.
    Canvas layer = img.ToCanvas();
    cairo_set_source_surface(cr, layer.surface, 0, 0);
    cairo_paint(cr);
    FreeCanvas(layer);
}

// The flash, the shock ring and the flying sparks around a burst.
void BurstLights(cairo_t* cr, double cx, double cy, double r, double t, uint64_t seed, Rgb flash, Rgb spark) {
    // The flash lasts only the first quarter of the animation: its radius grows from 0.55 r while
    // its opacity falls from 1 to 0.
    if (t < 0.25) Glow(cr, cx, cy, r * (0.55 + t * 2.0), flash, 1.0 - t / 0.25);
    if (t < 0.55) {
        // The ring radius grows from 0.2 r, and its half-width w shrinks to 0 at t = 0.55, where
        // the ring ends.
        double rr = r * (0.2 + t * 1.45), w = r * 0.09 * (1 - t / 0.55);
        // The inner radius is clamped at 0 because a cairo radial gradient needs a non-negative
        // radius. The gradient peaks at stop 0.6, just outside rr.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, std::max(0.0, rr - w), cx, cy, rr + w);
        AddStop(g, 0, flash, 0);
        AddStop(g, 0.6, flash, 0.75 * (1 - t / 0.55));
        AddStop(g, 1, flash, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, rr + w, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    if (t < 0.75) {
        // Seeded the same way on every frame, so each of the 14 sparks keeps its direction and
        // speed.
        Rng rng(seed);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 14; i++) {
            double ang = rng.Range(0, 2 * M_PI), sp = rng.Range(0.55, 1.0) * r;
            // The streak starts farther out as t rises, and its length r * 0.16 * (1 - t) shrinks
            // to nothing.
            double d0 = sp * (0.15 + t * 1.15), d1 = d0 + r * 0.16 * (1 - t);
            double x0 = cx + std::cos(ang) * d0, y0 = cy + std::sin(ang) * d0;
            double x1 = cx + std::cos(ang) * d1, y1 = cy + std::sin(ang) * d1;
            double a = 1.0 - t / 0.75;
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            // Each spark is stroked twice: first a wide, dim halo, then a thin, brighter core
            // along the same segment.
            cairo_set_line_width(cr, std::max(1.2, r * 0.05));
            SetColour(cr, spark, 0.45 * a);
            cairo_stroke(cr);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_set_line_width(cr, std::max(0.8, r * 0.022));
            SetColour(cr, Lighter(spark, 0.7), a);
            cairo_stroke(cr);
        }
    }
}

// Draws the ship once into a 64 x 64 canvas and saves it.
void ShipPicture() {
    Canvas c = NewCanvas(64, 64);
    DrawPlayerShip(c.cr);
    SavePng(c, "img/char/0.png");
}

// 16 frames: the ship flashes white, bursts in a blue-white ball of plasma
// with a shock ring and sparks that fill the cell, its hull breaks into
// tumbling pieces, and the cloud cools to smoke.
void ShipDeath() {
    // Sixteen 64 x 64 cells in a row, with t going from 0 at f = 0 to 1 at f = 15.
    Canvas c = Sheet(16, 1, 64, 64, [](cairo_t* cr, int f) {
        double t = f / 15.0;
        // Frames 0 to 2 still show the ship under a white flash, with radius 16, 25 and 34 and
        // opacity 1, 0.75 and 0.5.
        if (f < 3) {
            cairo_save(cr);
            DrawPlayerShip(cr, false);
            cairo_restore(cr);
            Glow(cr, 32, 32, 16 + f * 9, pal::WHITE, 1.0 - f * 0.25);
        }
        // Burst time runs 1.15 times faster and is clamped to 1 from f = 14 (14 / 15 * 1.15 is
        // about 1.07), so the last two frames show the finished smoke.
        PaintBurst(cr, 64, 29, std::min(1.0, t * 1.15), 78, PLASMA, 7);
        // hull fragments
        Rng rng("ship-death");
        for (int i = 0; i < 10; i++) {
            double ang = rng.Range(0, 2 * M_PI), sp = rng.Range(16, 30), rot = rng.Range(-5, 5);
            double sz = rng.Range(1.6, 3.4);
            // All four random draws come before this skip, so the Rng sequence stays aligned and
            // fragment i keeps its path across frames even though frames 0 and 1 draw none.
            if (f < 2) continue;
            // sqrt(t) gives a fast start that slows down, reaching the full distance sp at t = 1.
            double d = sp * std::sqrt(t);
            double px = 32 + std::cos(ang) * d, py = 32 + std::sin(ang) * d;
            cairo_save(cr);
            cairo_push_group(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, rot * t);
            Polygon(cr, {-sz, -sz * 0.4, sz * 0.7, -sz * 0.6, sz, sz * 0.5, -sz * 0.5, sz * 0.6});
            ShadeFill(cr, Mix(pal::PLAYER_HULL, Hex(0x5a6478), t), -sz, -sz, 2 * sz, 2 * sz, 0.7);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, t < 0.6 ? 1.0 : std::max(0.0, 1.0 - (t - 0.6) / 0.4));  // they fade out
            cairo_restore(cr);
            if (t < 0.7) Glow(cr, px, py, sz * 1.6, GLOW, 0.5 * (1 - t / 0.7));
        }
        // The lights run 1.1 times faster than frame time and use their own seed, apart from the
        // burst's seed of 78.
        BurstLights(cr, 32, 32, 31, std::min(1.0, t * 1.1), 79, Hex(0xd8fcff), GLOW);
    });
    SavePng(c, "img/char/0bomb.png");
}

// The armour: a shield around the ship, painted in light greys so the
// colour modulation of its grade tints it. Frames 0/1 intact (blink pair),
// 2/3 damaged.
void Armour() {
    // A 2 x 2 sheet of 96 x 64 cells: f = 0 and 1 are intact and f = 2 and 3 are damaged, with
    // even frames drawn brighter.
    Canvas c = Sheet(2, 2, 96, 64, [](cairo_t* cr, int f) {
        bool damaged = f >= 2;
        bool bright = (f % 2) == 0;
        double cx = 50, cy = 31, rx = 44, ry = 28;
        cairo_save(cr);
        Ellipse(cr, cx, cy, rx, ry);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx + 10, cy, 4, cx, cy, rx);
        AddStop(g, 0, pal::WHITE, 0.0);
        AddStop(g, 0.7, pal::WHITE, bright ? 0.10 : 0.06);
        AddStop(g, 1, pal::WHITE, bright ? 0.45 : 0.3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // hexagonal cells along the rim
        Ellipse(cr, cx, cy, rx, ry);
        cairo_clip(cr);
        // Seeded per frame, so the two damaged frames lose different cells. Because of
        // short-circuit evaluation, intact frames never draw from it.
        Rng rng("armour", f);
        cairo_set_line_width(cr, 1.0);
        for (int row = -1; row < 9; row++)
            for (int col = -1; col < 14; col++) {
                // Odd rows shift by half a cell width so the hexagons tile.
                double hx = col * 8.0 + (row & 1) * 4.0, hy = row * 7.0;
                double dx = (hx - cx) / rx, dy = (hy - cy) / ry;
                double d = std::sqrt(dx * dx + dy * dy);
                // Cells with a normalised ellipse distance below 0.62 are skipped, leaving a band
                // of cells along the rim.
                if (d < 0.62) continue;
                if (damaged && rng.Uni() < 0.35) continue;
                cairo_new_sub_path(cr);
                for (int k = 0; k < 6; k++) {
                    double a = k * M_PI / 3 + M_PI / 6;
                    cairo_line_to(cr, hx + 3.9 * std::cos(a), hy + 3.9 * std::sin(a));
                }
                cairo_close_path(cr);
                // Opacity rises with distance, from 0.24 times the base at d = 0.62 to the full
                // base at d = 1.
                SetColour(cr, pal::WHITE, (bright ? 0.55 : 0.38) * (d - 0.5) * 2);
                cairo_stroke(cr);
            }
        cairo_restore(cr);
        // rim
        cairo_set_line_width(cr, damaged ? 1.6 : 2.4);
        if (damaged) {
            double dashes[] = {9, 5, 3, 6};
            // The dash offset f * 3 moves the gaps between frames 2 and 3, so the broken rim
            // flickers.
            cairo_set_dash(cr, dashes, 4, f * 3.0);
        }
        SetColour(cr, pal::WHITE, bright ? 0.95 : 0.7);
        Ellipse(cr, cx, cy, rx - 1, ry - 1);
        cairo_stroke(cr);
        // Clears the dash so later strokes are solid.
        cairo_set_dash(cr, nullptr, 0, 0);
        // front highlight
        cairo_set_line_width(cr, 3);
        SetColour(cr, pal::WHITE, bright ? 0.8 : 0.55);
        cairo_save(cr);
        // Builds the arc on a unit circle scaled into the ellipse. Restoring before the stroke
        // keeps the line width unscaled, because cairo keeps the path in device space.
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx - 4, ry - 4);
        // Angles of -0.55 to 0.55 rad cover the right side of the ellipse, its front.
        cairo_arc(cr, 0, 0, 1, -0.55, 0.55);
        cairo_restore(cr);
        cairo_stroke(cr);
        if (damaged) {
            // cracks
            Rng cr_rng("armour-cracks", f);
            SetColour(cr, pal::WHITE, 0.9);
            cairo_set_line_width(cr, 1.2);
            for (int k = 0; k < 4; k++) {
                double a = cr_rng.Range(0, 2 * M_PI);
                double x = cx + std::cos(a) * (rx - 2), y = cy + std::sin(a) * (ry - 2);
                cairo_move_to(cr, x, y);
                for (int s = 0; s < 3; s++) {
                    // Each crack steps 18 % of the way toward the centre plus up to 4 px of
                    // jitter, three times.
                    x += (cx - x) * 0.18 + cr_rng.Range(-4, 4);
                    y += (cy - y) * 0.18 + cr_rng.Range(-4, 4);
                    cairo_line_to(cr, x, y);
                }
                cairo_stroke(cr);
            }
        }
    });
    SavePng(c, "img/char/arm.png");
}

// A luminous bolt: white core, cyan body, soft blue halo.
void Bolt(cairo_t* cr, double x0, double x1, double cy, double hh, double phase) {
    // Draws a unit disc scaled into an ellipse spanning x0..x1 with half-height hh. The gradient
    // focus at 0.35 moves the white core toward the leading end.
    double len = x1 - x0;
    cairo_save(cr);
    cairo_translate(cr, x0 + len / 2, cy);
    cairo_scale(cr, len / 2, hh);
    cairo_pattern_t* g = cairo_pattern_create_radial(0.35, 0, 0, 0, 0, 1);
    AddStop(g, 0, pal::WHITE, 1);
    AddStop(g, 0.35, Lighter(GLOW, 0.3), 0.95);
    AddStop(g, 0.7, BLUE, 0.6 + 0.2 * phase);
    AddStop(g, 1, BLUE, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A crescent wave travelling right, filling the right part of its box.
void Wave(cairo_t* cr, double w, double h, double x_mid, double thick, double phase) {
    // Three stacked lunes, blue, then glow, then white, each bounded by two Bézier curves offset
    // by the layer's thickness.
    double cy = h / 2;
    for (int layer = 0; layer < 3; layer++) {
        // The thickness is thick, 0.7 * thick and 0.4 * thick, so the brighter layers are thinner
        // and lie inside.
        double t = thick * (1.0 - layer * 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, x_mid - t * 0.8, 1);
        cairo_curve_to(cr, x_mid + w * 0.35, cy * 0.45, x_mid + w * 0.35, h - cy * 0.45, x_mid - t * 0.8, h - 1);
        cairo_curve_to(cr, x_mid + w * 0.35 - t, h - cy * 0.5, x_mid + w * 0.35 - t, cy * 0.5, x_mid - t * 0.8, 1);
        cairo_close_path(cr);
        Rgb col = layer == 0 ? BLUE : layer == 1 ? GLOW : pal::WHITE;
        SetColour(cr, col, layer == 0 ? 0.55 + 0.2 * phase : 0.9);
        cairo_fill(cr);
    }
}

void PlayerShots() {
    // kind 0: round bolt, 32 x 32
    Canvas c0 = Sheet(2, 1, 32, 32, [](cairo_t* cr, int f) {
        Glow(cr, 17, 16, 14, BLUE, 0.45 + 0.2 * f);
        // Frame 1 has a stronger halo and a thinner bolt: half-height 5.5 against 6.5.
        Bolt(cr, 2, 31, 16, 6.5 - f, f);
        Glow(cr, 22, 16, 5, pal::WHITE, 0.9);
    });
    SavePng(c0, "img/char/ImgMyShot00.png");
    // kind 1: long piercing beam, 91 x 22, hit box from x 17
    Canvas c1 = Sheet(2, 1, 91, 22, [](cairo_t* cr, int f) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 91, 0);
        AddStop(g, 0, BLUE, 0);
        AddStop(g, 0.25, BLUE, 0.7);
        AddStop(g, 1, GLOW, 0.9);
        // The top is 5 + f and the height 12 - 2f, so the body stays centred on y = 11 while
        // thinning in frame 1.
        RoundRect(cr, 4, 11 - 6 + f, 85, 12 - 2 * f, 6 - f);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        g = cairo_pattern_create_linear(0, 0, 91, 0);
        AddStop(g, 0, pal::WHITE, 0);
        AddStop(g, 0.3, pal::WHITE, 0.9);
        AddStop(g, 1, pal::WHITE, 1);
        RoundRect(cr, 14, 9, 75, 4, 2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Glow(cr, 84, 11, 9, GLOW, 0.9);
    });
    SavePng(c1, "img/char/ImgMyShot01.png");
    // kinds 2..4: waves, the visible crescent in the right half (hit box)
    struct WaveSize {
        int w, h;
        const char* file;
    };
    const WaveSize waves[3] = {{28, 52, "img/char/ImgMyShot02.png"},
                               {36, 128, "img/char/ImgMyShot03.png"},
                               {48, 128, "img/char/ImgMyShot04.png"}};
    for (int k = 0; k < 3; k++) {
        WaveSize ws = waves[k];
        // ws and k are captured by value; k == 2 is the 48 x 128 ImgMyShot04, which is drawn as a
        // wall instead of a wave.
        Canvas c = Sheet(2, 1, ws.w, ws.h, [ws, k](cairo_t* cr, int f) {
            if (k == 2) {
                // a standing plasma wall with a crescent front
                double x0 = ws.w * 0.5, x1 = ws.w * 0.75;
                cairo_pattern_t* g = cairo_pattern_create_linear(x0 - 6, 0, x1 + 6, 0);
                AddStop(g, 0, BLUE, 0);
                AddStop(g, 0.35, GLOW, 0.85);
                AddStop(g, 0.55, pal::WHITE, 1);
                AddStop(g, 0.75, GLOW, 0.85);
                AddStop(g, 1, BLUE, 0);
                RoundRect(cr, x0 - 6, 2, x1 - x0 + 12, ws.h - 4, 6);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
                for (int i = 0; i < 6; i++) {
                    // Frame 1 shifts the six glows down by 6. For h = 128, i = 5 gives 124, which
                    // is past 122, so it wraps to 16.
                    double y = 10 + i * (ws.h - 20) / 5.0 + (f ? 6 : 0);
                    if (y > ws.h - 6) y -= ws.h - 20;
                    Glow(cr, (x0 + x1) / 2, y, 7, pal::WHITE, 0.8);
                }
                return;
            }
            // The crescent is anchored at 0.55 of the width; the first wave uses thickness 5 and
            // the second uses 7.
            Wave(cr, ws.w, ws.h, ws.w * 0.55, k == 0 ? 5 : 7, f);
        });
        SavePng(c, ws.file);
    }
    // missiles: 5 forward falling, 6 forward rising, 7 backward falling, 8 backward rising
    for (int m = 0; m < 4; m++) {
        Canvas c = Sheet(2, 1, 20, 20, [m](cairo_t* cr, int f) {
            // m 0 and 1 point forward (+x), and m 2 and 3 point backward. Even m has positive dy,
            // downward on screen; an angle of atan2(0.45, 1) is about 24°.
            double dx = m < 2 ? 1 : -1, dy = (m % 2 == 0) ? 0.45 : -0.45;
            double a = std::atan2(dy, dx);
            cairo_translate(cr, 10, 10);
            cairo_rotate(cr, a);
            // flame
            cairo_pattern_t* g = cairo_pattern_create_linear(-10, 0, -3, 0);
            AddStop(g, 0, GLOW, 0);
            AddStop(g, 1, pal::WHITE, 1);
            // The flame tip moves from -10 to -8.5 between the two frames.
            Polygon(cr, {-4, -2, -10.0 + f * 1.5, 0, -4, 2});
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            // body
            cairo_move_to(cr, -5, -2.2);
            cairo_line_to(cr, 4, -2.2);
            cairo_curve_to(cr, 7, -2.2, 9, -0.8, 9.5, 0);
            cairo_curve_to(cr, 9, 0.8, 7, 2.2, 4, 2.2);
            cairo_line_to(cr, -5, 2.2);
            cairo_close_path(cr);
            ShadeFill(cr, pal::PLAYER_HULL, -5, -2.2, 14, 4.4, 0.9);
            Polygon(cr, {-5, -2, -2, -2, -5, -4.8});
            SetColour(cr, BLUE);
            cairo_fill(cr);
            Polygon(cr, {-5, 2, -2, 2, -5, 4.8});
            cairo_fill(cr);
            RoundRect(cr, 5, -1.2, 3, 2.4, 1);
            SetColour(cr, BLUE);
            cairo_fill(cr);
        });
        // Produces ImgMyMissile00 to ImgMyMissile03.
        SavePng(c, "img/char/ImgMyMissile0" + std::to_string(m) + ".png");
    }
}

// The bomb: a blue-white energy burst, 16 frames of 200 x 200 in 3 x 6 cells.
void BombBlast() {
    // Eighteen cells hold 16 frames; the last two cells stay empty.
    Canvas c = Sheet(3, 6, 200, 200, [](cairo_t* cr, int f) {
        if (f >= 16) return;
        double t = f / 15.0;
        double cx = 100, cy = 100;
        // The same seed each frame keeps every ray and sparkle in place. The rays turn slowly
        // through the t * 0.6 term.
        Rng rng("vorlin-blast");
        // outer halo
        double halo = 30 + 66 * std::sqrt(t);
        // f never exceeds 15, so t never exceeds 1 and fade never goes below 0.
        double fade = t < 0.55 ? 1.0 : 1.0 - (t - 0.55) / 0.45;
        Glow(cr, cx, cy, halo, BLUE, 0.75 * fade);
        // rays
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        for (int i = 0; i < 14; i++) {
            double a = rng.Range(0, 2 * M_PI) + t * 0.6;
            double len = rng.Range(0.6, 1.0) * (40 + 56 * t);
            double wdt = rng.Range(0.05, 0.12);
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, len);
            AddStop(g, 0, pal::WHITE, 0.9 * fade);
            AddStop(g, 0.5, GLOW, 0.55 * fade);
            AddStop(g, 1, GLOW, 0);
            cairo_move_to(cr, 0, 0);
            cairo_arc(cr, 0, 0, len, a - wdt, a + wdt);
            cairo_close_path(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
        // expanding rings
        for (int k = 0; k < 3; k++) {
            // The rings are staggered by 0.18 and run 1.3 times faster. Ring 0 shows while t is
            // below about 0.77, and ring 2 shows for t between about 0.28 and 1.05.
            double lt = t * 1.3 - k * 0.18;
            if (lt <= 0 || lt >= 1) continue;
            double rr = 18 + 78 * lt;
            cairo_set_line_width(cr, 7 * (1 - lt) + 1);
            SetColour(cr, k == 0 ? pal::WHITE : GLOW, 0.85 * (1 - lt));
            cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
            cairo_stroke(cr);
        }
        // core
        double core = t < 0.3 ? 22 + 60 * t : std::max(0.0, 40 * (1 - (t - 0.3) / 0.7));
        Glow(cr, cx, cy, core * 1.4, pal::WHITE, std::min(1.0, fade + 0.2));
        // sparkles
        for (int i = 0; i < 18; i++) {
            double a = rng.Range(0, 2 * M_PI), d = rng.Range(0.3, 1.0) * (20 + 74 * t);
            double s = rng.Range(1.5, 3.5) * fade;
            Glow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, s * 2.5, GLOW, fade);
        }
    });
    SavePng(c, "img/char/ImgVorlin.png");
}

// Enemies' explosion: 16 frames of 96 x 96, a fireball that swells and
// burns down to smoke, with flash, shock ring and sparks. Bosses show it six
// times magnified, so it is painted soft and detailed rather than crisp.
void Explosion() {
    // The same burst as the ship's death, but with the FIRE ramp, a 96 px cell, and its own seeds
    // for the burst and the lights.
    Canvas c = Sheet(16, 1, 96, 96, [](cairo_t* cr, int f) {
        double t = f / 15.0;
        PaintBurst(cr, 96, 43, t, 1234, FIRE, 7);
        BurstLights(cr, 48, 48, 46, t, 1235, Hex(0xfff4c8), Hex(0xffc850));
    });
    SavePng(c, "img/common/ImgBomb00.png");
}

// Items: frame 0 is the backing capsule every item sits on (and, with its red
// core, the shot item itself); 1..6 are discs that cover the core.
void Items() {
    struct ItemLook {
        Rgb colour;
        const char* letter;
    };
    // Indexed by frame number, so the order must match the item kinds.
    const ItemLook looks[10] = {
        {Hex(0xff4a3a), "S"},  // 0 shot (the backing)
        {Hex(0x38d860), "M"},  // 1 missile
        {Hex(0x3a8cff), "A"},  // 2 armour
        {Hex(0xffa020), "B"},  // 3 bomb
        {Hex(0xffffff), "!"},  // 4 blast
        {Hex(0xffd700), "$"},  // 5 score
        {Hex(0xff60d0), "1UP"},// 6 extra ship
        {Hex(0x9aa0a8), ""},   // 7..9 unused
        {Hex(0x9aa0a8), ""},
        {Hex(0x9aa0a8), ""},
    };
    Canvas c = Sheet(10, 1, 32, 32, [&looks](cairo_t* cr, int f) {
        const ItemLook& lk = looks[f];
        // Frame 0 draws the capsule and then falls through to draw its own red S disc on top.
        if (f == 0) {
            // capsule ring with rotating-looking notches
            cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
            SetColour(cr, pal::OUTLINE, 0.9);
            cairo_fill(cr);
            cairo_pattern_t* g = cairo_pattern_create_linear(2, 2, 30, 30);
            AddStop(g, 0, Hex(0xf4f6fa));
            AddStop(g, 0.5, Hex(0x9aa6b8));
            AddStop(g, 1, Hex(0x384050));
            cairo_arc(cr, 16, 16, 14, 0, 2 * M_PI);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            for (int k = 0; k < 4; k++) {
                double a = k * M_PI / 2 + M_PI / 4;
                cairo_arc(cr, 16 + std::cos(a) * 12.5, 16 + std::sin(a) * 12.5, 1.6, 0, 2 * M_PI);
                SetColour(cr, GLOW);
                cairo_fill(cr);
            }
        }
        // The unused frames get a plain translucent disc and return before any text is drawn.
        if (f >= 7) {
            cairo_arc(cr, 16, 16, 10, 0, 2 * M_PI);
            SetColour(cr, lk.colour, 0.8);
            cairo_fill(cr);
            return;
        }
        // the disc of the kind
        cairo_arc(cr, 16, 16, 11.2, 0, 2 * M_PI);
        SetColour(cr, pal::OUTLINE);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(13, 12, 1, 16, 16, 11);
        AddStop(g, 0, Lighter(lk.colour, 0.7));
        AddStop(g, 0.6, lk.colour);
        AddStop(g, 1, Darker(lk.colour, 0.45));
        cairo_arc(cr, 16, 16, 10.2, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        TextStyle st;
        // The three-letter 1UP needs a smaller size to fit inside the disc.
        st.size = f == 6 ? 8.5 : 14;
        // The white blast disc and the gold score disc take dark text without an outline; the
        // others take white text outlined in a dark shade of the disc.
        st.fill = f == 4 || f == 5 ? Hex(0x402000) : pal::WHITE;
        st.outline = f == 4 || f == 5 ? 0 : 1.2;
        st.outline_colour = Darker(lk.colour, 0.65);
        double th = TextHeight(cr, lk.letter, st);
        // The vertical position is offset by half the measured text height around the disc centre.
        DrawText(cr, lk.letter, 16, 16 - th / 2, st, Align::CENTRE);
        Ellipse(cr, 12.5, 10, 4, 2);
        SetColour(cr, pal::WHITE, 0.55);
        cairo_fill(cr);
    });
    SavePng(c, "img/common/ImgItem.png");
}

}  // namespace

// Runs every generator once; each one writes only its own files, so their order does not affect
// the output.
void MakePlayerArt() {
    ShipPicture();
    ShipDeath();
    Armour();
    PlayerShots();
    BombBlast();
    Explosion();
    Items();
}
