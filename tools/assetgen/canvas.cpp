/*
 * Implements the drawing kit the asset generator paints with: colour mixing, a seeded generator so
 * the same seed always gives the same picture, image surfaces and path shapes, and fills that
 * follow the upper-left light. It also covers glowing cores, armour plates, nozzles, Pango text,
 * sprite sheets, file output and a float pixel image with tileable noise. A picture is made with
 * NewCanvas, drawn with these helpers (most fill or stroke the path the caller has just built and
 * leave it cleared), then passed to SavePng, which frees it. The Out settings and the Kept and
 * Written records are shared by every save; only the record updates are taken under OutMutex.
 */
#include "canvas.h"

#include <pango/pangocairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>

Output Out;

// ---- Colours -----------------------------------------------------------------
Rgb Mix(Rgb a, Rgb b, double t) {
    // Straight linear interpolation per channel: t 0 gives a, t 1 gives b, and t is not clamped,
    // so values outside 0..1 extrapolate past either colour.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, pal::WHITE, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, pal::BLACK, t); }
void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// ---- Randomness ----------------------------------------------------------------
Rng::Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {
    // An all-zero state would make the shift-and-xor steps return zero forever, so zero is
    // replaced by 1.
    if (s == 0) s = 1;
    // Four steps are discarded so the first value handed out already depends on every bit of the
    // seed.
    for (int i = 0; i < 4; i++) Next();
}
static uint64_t HashName(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    // Each byte is xored into the hash and then multiplied, so both the characters and their order
    // change the result.
    for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
    return h;
}
// Equal names with different salts give different streams, which lets one name seed several
// independent sequences.
Rng::Rng(const std::string& name, uint64_t salt) : Rng(HashName(name) ^ (salt * 0x100000001B3ull)) {}
uint32_t Rng::Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    // Three shift-and-xor steps advance the 64-bit state, and only its high 32 bits are returned.
    return uint32_t(s >> 32);
}
// Dividing by 2^32 maps the result into [0, 1); 1.0 itself is never returned.
double Rng::Uni() { return Next() / 4294967296.0; }
double Rng::Range(double a, double b) { return a + (b - a) * Uni(); }
// A zero or negative n gives 0 instead of dividing by zero; otherwise the result lies in 0..n-1.
int Rng::Below(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }

// ---- Surfaces and paths ------------------------------------------------------
Canvas NewCanvas(int w, int h) {
    Canvas c;
    c.w = w;
    c.h = h;
    // Cairo creates image surfaces fully transparent, so every picture starts on a clear
    // background.
    c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    c.cr = cairo_create(c.surface);
    // Round joins and caps are the default for every stroke; Plate switches to butt caps for a
    // moment and then sets round caps again.
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    return c;
}
void FreeCanvas(Canvas& c) {
    // The null checks allow freeing twice, or freeing after SavePng has handed the surface over to
    // the kept list.
    if (c.cr) cairo_destroy(c.cr);
    if (c.surface) cairo_surface_destroy(c.surface);
    c.cr = nullptr;
    c.surface = nullptr;
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is clamped to half the shorter side: for example w 10, h 4 and r 5 become r 2,
    // which gives a pill shape.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}
void Polygon(cairo_t* cr, const std::vector<double>& xy) {
    cairo_new_sub_path(cr);
    // With no current point, cairo treats the first line_to as a move_to, so the polygon starts at
    // its first vertex; a trailing odd coordinate is ignored.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
    cairo_close_path(cr);
}
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero or negative radius adds nothing to the path.
    if (rx <= 0 || ry <= 0) return;
    // The arc is scaled into an ellipse inside save/restore, so the coordinates are already fixed
    // in the path and later line widths are not stretched.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void StrokeBevel(cairo_t* cr, cairo_path_t* path, Rgb base, double offset, double width,
                 double light, double light_alpha, double shade_alpha) {
    // The copied path is replayed in the shifted user space, first down-right for the light stroke
    // and then up-left for the shade. The matrix is left moved by -offset, so callers must wrap
    // this in save/restore, as ShadeFill does.
    cairo_translate(cr, offset, offset);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, width);
    SetColour(cr, Lighter(base, light), light_alpha);
    cairo_stroke(cr);
    cairo_translate(cr, -2 * offset, -2 * offset);
    cairo_append_path(cr, path);
    SetColour(cr, Darker(base, 0.6), shade_alpha);
    cairo_stroke(cr);
}

void ShadeFill(cairo_t* cr, Rgb base, double x, double y, double w, double h, double outline,
               double contrast) {
    // The path is copied first because the stroke and fill below use it up, and the bevel needs it
    // again.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.45, y + h);
    AddStop(g, 0.0, Lighter(base, 0.38 * contrast));
    AddStop(g, 0.45, base);
    AddStop(g, 1.0, Darker(base, 0.45 * contrast));
    if (outline > 0) {
        SetColour(cr, pal::OUTLINE, 0.95);
        // The outline is stroked at twice its width before the fill, which then covers the inner
        // half, so only `outline` pixels show outside the shape.
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // a thin rim light along the upper-left edges, a shade along the lower-right
    cairo_save(cr);
    // Clipping to the shape keeps the bevel strokes inside it, so the outer halves of the offset
    // strokes are cut away.
    cairo_clip(cr);
    StrokeBevel(cr, path, base, 1.3, 1.6, 0.6, 0.55, 0.45);
    cairo_restore(cr);
    cairo_path_destroy(path);
    // The path is cleared so callers always get an empty path back.
    cairo_new_path(cr);
}

void CylinderFill(cairo_t* cr, Rgb base, double x, double y, double w, double h, bool vertical_axis) {
    // The gradient runs across the cylinder's axis: along x for an upright cylinder, along y for
    // one lying flat. Its highlight at 0.22 sits on the upper or left side to match the light.
    cairo_pattern_t* g = vertical_axis ? cairo_pattern_create_linear(x, 0, x + w, 0)
                                       : cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0.0, Darker(base, 0.25));
    AddStop(g, 0.22, Lighter(base, 0.45));
    AddStop(g, 0.5, base);
    AddStop(g, 1.0, Darker(base, 0.55));
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2.6);
    // A stroke of 2.6 is half covered by the fill, which leaves about 1.3 pixels of outline; the
    // fill then uses up the path.
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(g, 0.0, Lighter(c, 0.6), alpha);
    AddStop(g, 0.35, c, alpha * 0.55);
    // The glow fades to fully transparent at radius r, so its edge never shows as a hard line.
    AddStop(g, 1.0, c, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Core(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // Very small cores are enlarged to radius 1.5 so they still read as a dot.
    if (r < 1.5) r = 1.5;
    // socket
    cairo_arc(cr, cx, cy, r * 1.12 + 1.0, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_fill(cr);
    cairo_pattern_t* s = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(s, 0, Hex(0x9a96a0));
    AddStop(s, 1, Hex(0x2a2830));
    cairo_arc(cr, cx, cy, r * 1.08, 0, 2 * M_PI);
    cairo_set_source(cr, s);
    cairo_fill(cr);
    cairo_pattern_destroy(s);
    // Cores of radius above 9 get the segmented housing, the wider ring and the four ticks. For
    // example r 10 gives a lens of 7.6, while r 6 gives a lens of 5.16 and only the inner ring.
    bool big = r > 9;
    if (big) {
        // segmented housing: dark slots between armoured segments
        cairo_set_line_width(cr, std::max(1.0, r * 0.06));
        SetColour(cr, pal::OUTLINE, 0.8);
        for (int k = 0; k < 8; k++) {
            // Eight slots at 45 degrees apart, turned by 22.5 degrees, so none of them lines up
            // with the cross ticks drawn later at 0, 90, 180 and 270 degrees.
            double a = k * M_PI / 4 + M_PI / 8;
            cairo_move_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
            cairo_line_to(cr, cx + std::cos(a) * r * 1.08, cy + std::sin(a) * r * 1.08);
        }
        cairo_stroke(cr);
    }
    // glowing lens
    double lr = big ? r * 0.76 : r * 0.86;
    cairo_arc(cr, cx, cy, lr + 0.8, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_fill(cr);
    // The gradient centre is moved up-left so the hottest spot of the lens faces the light.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - lr * 0.2, cy - lr * 0.2, lr * 0.03, cx, cy, lr);
    AddStop(g, 0.0, pal::CORE_HOT);
    AddStop(g, big ? 0.18 : 0.35, Lighter(c, 0.3));
    AddStop(g, big ? 0.55 : 0.8, c);
    AddStop(g, 1.0, Darker(c, 0.65));
    cairo_arc(cr, cx, cy, lr, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // target rings and cross ticks
    if (r >= 5) {
        cairo_set_line_width(cr, std::max(0.8, r * 0.06));
        SetColour(cr, Darker(c, 0.7), 0.7);
        cairo_arc(cr, cx, cy, lr * 0.62, 0, 2 * M_PI);
        cairo_stroke(cr);
        if (big) {
            cairo_arc(cr, cx, cy, lr * 0.88, 0, 2 * M_PI);
            cairo_stroke(cr);
            for (int k = 0; k < 4; k++) {
                double a = k * M_PI / 2;
                cairo_move_to(cr, cx + std::cos(a) * lr * 0.7, cy + std::sin(a) * lr * 0.7);
                cairo_line_to(cr, cx + std::cos(a) * lr * 0.98, cy + std::sin(a) * lr * 0.98);
            }
            cairo_stroke(cr);
        }
    }
    // glint
    cairo_arc(cr, cx - lr * 0.38, cy - lr * 0.38, std::max(0.7, lr * (big ? 0.1 : 0.16)), 0, 2 * M_PI);
    SetColour(cr, pal::WHITE, 0.9);
    cairo_fill(cr);
    if (big) {
        Ellipse(cr, cx - lr * 0.2, cy - lr * 0.55, lr * 0.35, lr * 0.12);
        SetColour(cr, pal::WHITE, 0.3);
        cairo_fill(cr);
    }
}

// A recessed dark panel with vent slits lit from inside.
static void VentPanel(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool round) {
    // Ellipse adds nothing for a zero size, in which case the copy, fill and clip below work on an
    // empty path.
    if (round) Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    else RoundRect(cr, x, y, w, h, std::min(6.0, std::min(w, h) * 0.2));
    cairo_path_t* path = cairo_copy_path(cr);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, y + h);
    AddStop(g, 0, Hex(0x1a1820));
    AddStop(g, 1, Hex(0x3a3644));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // In a wide panel the slits are full-width bars stacked down its height; in a tall one they
    // are full-height bars across its width.
    bool horiz = w >= h;
    double len = horiz ? h : w;
    // One slit about every 6 pixels, but never fewer than two. For example a panel 30 high gives 5
    // slits, centred at 3, 9, 15, 21 and 27.
    int n = std::max(2, int(len / 6));
    for (int i = 0; i < n; i++) {
        double t = (i + 0.5) * len / n;
        if (horiz) RoundRect(cr, x + 3, y + t - 1.2, w - 6, 2.4, 1.2);
        else RoundRect(cr, x + t - 1.2, y + 3, 2.4, h - 6, 1.2);
        SetColour(cr, Darker(c, 0.35), 0.55);
        cairo_fill(cr);
    }
    // The glow is drawn while the clip is still set, so it lights only the inside of the panel.
    Glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.55, c, 0.35);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void CoreBox(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    double sh = std::min(w, h), lg = std::max(w, h);
    double r = sh / 2;
    // Three looks are chosen by shape. For example 40x8 is longer than 1.8 times its short side
    // and at most 12 thick, so it becomes a slot with int(40 / 6.4) = 6 sections.
    if (lg > sh * 1.8 && sh <= 12) {
        // a thin slot: a glowing strip in a dark frame
        RoundRect(cr, x - 1, y - 1, w + 2, h + 2, r * 0.7);
        SetColour(cr, pal::OUTLINE, 0.95);
        cairo_fill(cr);
        bool horiz = w > h;
        cairo_pattern_t* g = horiz ? cairo_pattern_create_linear(0, y, 0, y + h)
                                   : cairo_pattern_create_linear(x, 0, x + w, 0);
        AddStop(g, 0, Darker(c, 0.4));
        AddStop(g, 0.4, pal::CORE_HOT);
        AddStop(g, 0.6, Lighter(c, 0.2));
        AddStop(g, 1, Darker(c, 0.5));
        RoundRect(cr, x + 1, y + 1, w - 2, h - 2, r * 0.6);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        SetColour(cr, Darker(c, 0.65), 0.7);
        cairo_set_line_width(cr, 1);
        // Sections are at least 6 pixels long, and n sections need n-1 divider lines; when n is 0
        // or 1 no dividers are drawn.
        int n = int(lg / std::max(6.0, r * 1.6));
        for (int i = 1; i < n; i++) {
            double t = lg * i / n;
            if (horiz) {
                cairo_move_to(cr, x + t, y + 1.5);
                cairo_line_to(cr, x + t, y + h - 1.5);
            } else {
                cairo_move_to(cr, x + 1.5, y + t);
                cairo_line_to(cr, x + w - 1.5, y + t);
            }
        }
        cairo_stroke(cr);
        return;
    }
    // Elongated boxes and boxes thicker than 44 get a vent panel. It is round only when the box is
    // nearly square, which can happen only through the size test. For example 50x50 gives a round
    // panel with a core of radius min(21.25, 17) = 17.
    if (lg > sh * 1.5 || sh > 44) {
        // a large opening: a vented housing with the core in its middle
        VentPanel(cr, x, y, w, h, c, lg <= sh * 1.5);
        // The core is capped so it stays inside the panel and leaves its vents visible. For
        // example 60x30 gives min(12.75, 15.4) = 12.75.
        Core(cr, x + w / 2, y + h / 2, std::min(r * 0.85, 13.0 + sh * 0.08), c);
        return;
    }
    // Compact boxes get a bare core almost filling the box: for example 20x16 gives radius 7.36.
    Core(cr, x + w / 2, y + h / 2, r * 0.92, c);
}

void Rivet(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // A dark disc with a smaller light disc moved up-left gives a domed rivet lit from the upper
    // left.
    SetColour(cr, Darker(c, 0.6));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.25, y - r * 0.25, r * 0.6, 0, 2 * M_PI);
    SetColour(cr, Lighter(c, 0.5));
    cairo_fill(cr);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, Rgb c, uint32_t seed, bool stripes) {
    // The bevel is 18 percent of the shorter side, kept between 1 and 3 pixels: for example 20x10
    // gives 1.8.
    double b = std::max(1.0, std::min(3.0, std::min(w, h) * 0.18));
    double r = std::min(3.0, std::min(w, h) * 0.25);
    RoundRect(cr, x, y, w, h, r);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
    AddStop(g, 0, Lighter(c, 0.22));
    AddStop(g, 1, Darker(c, 0.25));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // bevel: light top and left, dark bottom and right
    cairo_set_line_width(cr, b);
    // Butt caps make the light and dark bevel strokes meet exactly at the corners instead of
    // overlapping in rounded ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    SetColour(cr, Lighter(c, 0.55), 0.85);
    cairo_move_to(cr, x + b / 2, y + h - b / 2);
    cairo_line_to(cr, x + b / 2, y + b / 2);
    cairo_line_to(cr, x + w - b / 2, y + b / 2);
    cairo_stroke(cr);
    SetColour(cr, Darker(c, 0.5), 0.9);
    cairo_move_to(cr, x + w - b / 2, y + b / 2);
    cairo_line_to(cr, x + w - b / 2, y + h - b / 2);
    cairo_line_to(cr, x + b / 2, y + h - b / 2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double ix = x + b, iy = y + b, iw = w - 2 * b, ih = h - 2 * b;
    // Plates too thin to have an inside return here, before the seams and also before the rivets.
    if (iw <= 2 || ih <= 2) return;
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    if (stripes && iw > 10 && ih > 6) {
        // hazard band along the long side
        bool horiz = iw >= ih;
        // The band is at most 7 pixels deep, along the bottom of a wide plate or the right edge of
        // a tall one.
        double band = std::min(horiz ? ih : iw, 7.0);
        double bx = horiz ? ix : ix + iw - band, by = horiz ? iy + ih - band : iy;
        double bw = horiz ? iw : band, bh = horiz ? band : ih;
        cairo_rectangle(cr, bx, by, bw, bh);
        SetColour(cr, pal::HAZARD, 0.9);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rectangle(cr, bx, by, bw, bh);
        cairo_clip(cr);
        SetColour(cr, Hex(0x1a1410), 0.85);
        cairo_set_line_width(cr, 2.5);
        // The diagonals start and end far enough outside the band that its clipped corners are
        // covered too.
        for (double t = -bh - bw; t < bw + bh; t += 7) {
            cairo_move_to(cr, bx + t, by + bh);
            cairo_line_to(cr, bx + t + bh, by);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // seams
    Rng rng(seed);
    SetColour(cr, Darker(c, 0.55), 0.6);
    cairo_set_line_width(cr, 1);
    if (iw > 24) {
        // One vertical seam for every 22 pixels of width, spread evenly and moved by up to 3
        // pixels. For example 70 pixels give 3 seams near 17.5, 35 and 52.5 from the inner edge.
        int n = int(iw / 22);
        for (int i = 1; i <= n; i++) {
            // Flooring and adding 0.5 puts the 1-pixel line in the middle of a pixel, so it stays
            // crisp instead of spreading over two.
            double sx = std::floor(ix + iw * i / (n + 1) + rng.Range(-3, 3)) + 0.5;
            cairo_move_to(cr, sx, iy);
            cairo_line_to(cr, sx, iy + ih);
        }
        cairo_stroke(cr);
    }
    if (ih > 24) {
        // A single horizontal seam somewhere between 40 and 60 percent of the inner height.
        double sy = std::floor(iy + ih * rng.Range(0.4, 0.6)) + 0.5;
        cairo_move_to(cr, ix, sy);
        cairo_line_to(cr, ix + iw, sy);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    if (w >= 12 && h >= 12) {
        double rr = std::min(1.6, std::min(w, h) * 0.08);
        // Rivets sit just inside the bevel at each corner, with a radius of at most 1.6.
        double m = b + rr + 1.2;
        Rivet(cr, x + m, y + m, rr, c);
        Rivet(cr, x + w - m, y + m, rr, c);
        Rivet(cr, x + m, y + h - m, rr, c);
        Rivet(cr, x + w - m, y + h - m, rr, c);
    }
}

void Nozzle(cairo_t* cr, double x, double y, double len, double r, int dir, Rgb flame) {
    // bell
    double x2 = x + dir * len;
    // The bell widens from 0.7r at the mount to the full r at the mouth.
    cairo_move_to(cr, x, y - r * 0.7);
    cairo_line_to(cr, x2, y - r);
    cairo_line_to(cr, x2, y + r);
    cairo_line_to(cr, x, y + r * 0.7);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - r, 0, y + r);
    AddStop(g, 0, Hex(0x403c48));
    AddStop(g, 0.3, Hex(0xa8a4b0));
    AddStop(g, 1, Hex(0x1c1a22));
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Ellipse(cr, x2, y, r * 0.35, r * 0.85);
    SetColour(cr, Lighter(flame, 0.5));
    cairo_fill(cr);
    // The glow is centred slightly past the mouth so the flame appears to leave the nozzle.
    Glow(cr, x2 + dir * r * 0.4, y, r * 1.3, flame, 0.8);
}

void PanelLines(cairo_t* cr, double x, double y, double w, double h, Rgb c, Rng& rng, int n) {
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < n; i++) {
        // Each line draws four values from rng, so the lines produced depend on how far the
        // caller's generator has already run.
        bool vert = rng.Uni() < 0.5;
        double px = std::floor(rng.Range(x, x + w)) + 0.5;
        double py = std::floor(rng.Range(y, y + h)) + 0.5;
        double len = rng.Range(0.2, 0.6) * (vert ? h : w);
        SetColour(cr, Darker(c, 0.5), 0.55);
        cairo_move_to(cr, px, py);
        if (vert) cairo_line_to(cr, px, py + len);
        else cairo_line_to(cr, px + len, py);
        cairo_stroke(cr);
        // A lighter copy one pixel down and right of the dark line makes it look engraved, as seen
        // in light from the upper left.
        SetColour(cr, Lighter(c, 0.35), 0.35);
        cairo_move_to(cr, px + 1, py + 1);
        if (vert) cairo_line_to(cr, px + 1, py + len + 1);
        else cairo_line_to(cr, px + len + 1, py + 1);
        cairo_stroke(cr);
    }
}

// ---- Text ----------------------------------------------------------------------
static PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const TextStyle& st) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, st.family);
    // The size is in pixels, made absolute so it does not depend on the screen resolution, and
    // turned into Pango units.
    pango_font_description_set_absolute_size(fd, st.size * PANGO_SCALE);
    pango_font_description_set_weight(fd, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(fd, st.italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    if (st.letter_spacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(st.letter_spacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    // hinting and metrics independent of the surface: the same pixels everywhere
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), fo);
    cairo_font_options_destroy(fo);
    // Pango must be told the context changed, or the new font options would not apply to this
    // layout.
    pango_layout_context_changed(layout);
    pango_layout_set_text(layout, text.c_str(), -1);
    // The caller owns the returned layout and must release it with g_object_unref.
    return layout;
}

double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& st) {
    PangoLayout* l = MakeLayout(cr, text, st);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    g_object_unref(l);
    // The logical extent is used, not the ink extent, so the width includes glyph advances and
    // side spacing rather than only the painted pixels.
    return logical.width;
}
double TextHeight(cairo_t* cr, const std::string& text, const TextStyle& st) {
    PangoLayout* l = MakeLayout(cr, text, st);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    g_object_unref(l);
    return logical.height;
}

// y is the top of the layout, not the baseline. For CENTRE and RIGHT, x is the centre or right
// edge of the logical width, which is also returned.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& st, Align align) {
    PangoLayout* l = MakeLayout(cr, text, st);
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(l, &ink, &logical);
    double w = logical.width;
    double tx = x;
    if (align == Align::CENTRE) tx = x - w / 2;
    if (align == Align::RIGHT) tx = x - w;
    cairo_save(cr);
    // The shadow is drawn first, moved by `shadow`, and thickened by the outline when there is
    // one, so it sits under the whole lettering.
    if (st.shadow > 0) {
        cairo_move_to(cr, tx + st.shadow, y + st.shadow);
        pango_cairo_layout_path(cr, l);
        if (st.outline > 0) {
            cairo_set_line_width(cr, st.outline * 2);
            SetColour(cr, pal::BLACK, 0.6);
            cairo_stroke_preserve(cr);
        }
        SetColour(cr, pal::BLACK, 0.6);
        cairo_fill(cr);
    }
    cairo_move_to(cr, tx, y);
    pango_cairo_layout_path(cr, l);
    if (st.outline > 0) {
        cairo_set_line_width(cr, st.outline * 2);
        SetColour(cr, st.outline_colour);
        cairo_stroke_preserve(cr);
    }
    if (st.gradient) {
        // The gradient spans the ink box, so fill and fill2 reach the actual top and bottom of the
        // glyphs.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y + ink.y, 0, y + ink.y + ink.height);
        AddStop(g, 0, st.fill);
        AddStop(g, 1, st.fill2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        SetColour(cr, st.fill);
        cairo_fill(cr);
    }
    // Restoring undoes the line width and source set here, so the caller's settings survive.
    cairo_restore(cr);
    g_object_unref(l);
    return w;
}

// ---- Sheets ------------------------------------------------------------------------
Canvas Sheet(int cols, int rows, int cw, int ch, const std::function<void(cairo_t*, int)>& draw) {
    // Cells are drawn in row-major order with index row * cols + col: with 4 columns, row 1 column
    // 2 is index 6, translated to (2 * cw, ch).
    Canvas c = NewCanvas(cols * cw, rows * ch);
    for (int r = 0; r < rows; r++)
        for (int col = 0; col < cols; col++) {
            cairo_save(c.cr);
            cairo_translate(c.cr, col * cw, r * ch);
            cairo_rectangle(c.cr, 0, 0, cw, ch);
            // Each cell is clipped to its own rectangle, so drawing that runs over cannot spill
            // into a neighbour.
            cairo_clip(c.cr);
            draw(c.cr, r * cols + col);
            cairo_restore(c.cr);
        }
    return c;
}

// ---- Output ----------------------------------------------------------------------
static std::mutex OutMutex;
static std::vector<KeptPicture> Kept;
static int Written = 0;

std::vector<KeptPicture>& KeptPictures() { return Kept; }
int PicturesWritten() { return Written; }

void MakeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); i++)
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

static std::string Join(const std::string& rel) { return Out.root + "/" + rel; }

// Files are written beside their place and renamed into it, so a reader (or a
// second generator running at the same time) never sees half a file.
static std::string TempName(const std::string& path) { return path + "." + std::to_string(getpid()) + ".tmp"; }

void SavePng(Canvas& c, const std::string& relpath) {
    // Pending drawing must be flushed into the surface before it is encoded.
    cairo_surface_flush(c.surface);
    if (Out.write) {
        std::string path = Join(relpath);
        MakeDirs(path.substr(0, path.rfind('/')));
        std::string tmp = TempName(path);
        // The PNG is written to the temporary name, and the rename happens only if that write
        // succeeded; either failure is reported and generation carries on.
        if (cairo_surface_write_to_png(c.surface, tmp.c_str()) != CAIRO_STATUS_SUCCESS ||
            std::rename(tmp.c_str(), path.c_str()) != 0)
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    }
    // Only the counter and the kept list are updated under the lock; the file write above runs
    // without it.
    std::lock_guard<std::mutex> lock(OutMutex);
    // The count grows even when Out.write is off, so it counts pictures made, not files written.
    Written++;
    if (Out.keep_for_sheet) {
        Kept.push_back({relpath, c.surface});
        // Ownership of the surface moves to the kept list; nulling it here stops FreeCanvas from
        // destroying it, so only the drawing context is freed.
        c.surface = nullptr;
    }
    FreeCanvas(c);
}

void SaveBytes(const std::string& relpath, const std::vector<uint8_t>& bytes) {
    if (!Out.write) return;
    std::string path = Join(relpath);
    MakeDirs(path.substr(0, path.rfind('/')));
    std::string tmp = TempName(path);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    // ok is false if the file did not open, the write was short or the close failed; the rename is
    // tried only when ok is true.
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0)
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
}

// ---- Pixel images and noise ------------------------------------------------------
Image::Image(int width, int height) : w(width), h(height), px(size_t(width) * height * 4, 0.0f) {}

// Put replaces the pixel outright, alpha included; coordinates off the image are ignored.
void Image::Put(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    float* p = &px[(size_t(y) * w + x) * 4];
    p[0] = float(c.r);
    p[1] = float(c.g);
    p[2] = float(c.b);
    p[3] = float(a);
}

// Source-over blending with straight, not premultiplied, colours. For example a = 0.5 over an
// opaque pixel gives alpha 1 and a colour half source and half old value.
void Image::Over(int x, int y, Rgb c, double a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    float* p = &px[(size_t(y) * w + x) * 4];
    double da = p[3], oa = a + da * (1 - a);
    // Both alphas zero would divide by zero, so such a pixel is left untouched.
    if (oa <= 0) return;
    for (int k = 0; k < 3; k++) {
        double src = k == 0 ? c.r : k == 1 ? c.g : c.b;
        p[k] = float((src * a + p[k] * da * (1 - a)) / oa);
    }
    p[3] = float(oa);
}

// There is no bounds check: x and y must lie inside the image.
Rgb Image::At(int x, int y) const {
    const float* p = &px[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
}

Canvas Image::ToCanvas() const {
    Canvas c = NewCanvas(w, h);
    // The surface is flushed before its memory is written directly, and marked dirty afterwards so
    // cairo reads the new pixels.
    cairo_surface_flush(c.surface);
    unsigned char* data = cairo_image_surface_get_data(c.surface);
    int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; x++) {
            const float* p = &px[(size_t(y) * w + x) * 4];
            double a = std::clamp(double(p[3]), 0.0, 1.0);
            // Cairo's ARGB32 stores colour premultiplied by alpha, so each clamped channel is
            // multiplied by a before it is rounded to a byte.
            auto ch = [a](float v) { return uint32_t(std::lround(std::clamp(double(v), 0.0, 1.0) * a * 255.0)); };
            // Alpha goes in the top byte, then red, green and blue, each as a 32-bit word in
            // native byte order.
            row[x] = (uint32_t(std::lround(a * 255.0)) << 24) | (ch(p[0]) << 16) | (ch(p[1]) << 8) | ch(p[2]);
        }
    }
    cairo_surface_mark_dirty(c.surface);
    return c;
}

static double LatticeValue(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits of the mixed hash are scaled into [0, 1], giving a repeatable value for each
    // lattice point.
    return (h & 0xffffff) / double(0xffffff);
}

double Noise(double x, double y, int period_x, int period_y, uint32_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep weights make the blend flat at lattice points, so cell edges do not show.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // With a positive period, lattice coordinates wrap so the noise tiles. For example with period
    // 8, ix 7 blends towards 0 and ix -1 becomes 7; a period of zero or less means no wrapping.
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    int x0 = wrap(ix, period_x), x1 = wrap(ix + 1, period_x);
    int y0 = wrap(iy, period_y), y1 = wrap(iy + 1, period_y);
    double a = LatticeValue(x0, y0, seed), b = LatticeValue(x1, y0, seed);
    double c = LatticeValue(x0, y1, seed), d = LatticeValue(x1, y1, seed);
    // Blends bilinearly between the four corner values of the cell.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fbm(double x, double y, int period_x, int period_y, int octaves, uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; o++) {
        // Each octave gets its own seed, so the layers do not simply repeat one another.
        sum += amp * Noise(x, y, period_x, period_y, seed + o * 101);
        norm += amp;
        x *= 2;
        y *= 2;
        // The periods double along with the frequency, so every octave still tiles over the same
        // stretch of the base coordinates.
        period_x *= 2;
        period_y *= 2;
        amp *= 0.5;
    }
    // Dividing by the total weight keeps the result in the same 0..1 range as a single octave.
    return sum / norm;
}
