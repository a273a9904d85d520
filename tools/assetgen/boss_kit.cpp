/*
 * Drawing routines for boss parts, each painting one element into the given box or point on a
 * shared cairo context. ArmourFill and HullFill take the caller's current path as the shape: they
 * copy it, paint it, reuse the copy as a clip for details, then free it, so the caller must build
 * the path first. Most other routines build their own paths. Outlines are usually stroked before
 * the fill, so only the outer half of each line shows. Colours come from the pal constants and
 * from Lighter and Darker applied to the part's base colour.
 */
#include "boss_kit.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether a disc of radius r around (x, y) lies inside the path.
bool InsidePath(cairo_t* cr, cairo_path_t* path, double x, double y, double r) {
    // Checks the four corners of the square that bounds the disc, not the circle itself.
    // cairo_save does not keep the path, so any current path of the caller is discarded here.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    bool in = cairo_in_fill(cr, x - r, y - r) && cairo_in_fill(cr, x + r, y - r) && cairo_in_fill(cr, x - r, y + r) &&
              cairo_in_fill(cr, x + r, y + r);
    cairo_new_path(cr);
    cairo_restore(cr);
    return in;
}

}  // namespace

void ArmourFill(cairo_t* cr, Rgb c, double x, double y, double w, double h, double seam, bool rivets,
                bool vertical_seams) {
    // The copy is taken first because the stroke and fill below consume the path. It is needed
    // again as a clip and for the rivet test.
    cairo_path_t* path = cairo_copy_path(cr);
    // metal: a bright band high up, darker below
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.25, y + h);
    AddStop(g, 0.0, Lighter(c, 0.42));
    AddStop(g, 0.22, Lighter(c, 0.16));
    AddStop(g, 0.55, c);
    AddStop(g, 1.0, Darker(c, 0.42));
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Clipping to the shape keeps the bevel and seams inside it. The clip lasts until the restore
    // after the seam loop.
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // bevel: light rim on the upper-left edges, shade on the lower-right ones
    cairo_save(cr);
    StrokeBevel(cr, path, c, 1.4, 2.0, 0.65, 0.6, 0.55);
    cairo_restore(cr);
    std::vector<double> cuts;
    if (seam > 0) {
        double len = vertical_seams ? w : h;
        // Seams split the length into roughly seam-sized panels. For example, w = 100 and seam =
        // 30 give int(3.33) − 1 = 2 cuts, floored to x+33.5 and x+66.5. The half-pixel keeps 1 px
        // lines on pixel centres.
        int n = std::max(0, int(len / seam) - 1);
        for (int i = 1; i <= n; i++) cuts.push_back(std::floor((vertical_seams ? x : y) + len * i / (n + 1)) + 0.5);
        cairo_set_line_width(cr, 1);
        for (double s : cuts) {
            SetColour(cr, Darker(c, 0.6), 0.8);
            if (vertical_seams) {
                cairo_move_to(cr, s, y);
                cairo_line_to(cr, s, y + h);
            } else {
                cairo_move_to(cr, x, s);
                cairo_line_to(cr, x + w, s);
            }
            cairo_stroke(cr);
            SetColour(cr, Lighter(c, 0.45), 0.45);
            if (vertical_seams) {
                cairo_move_to(cr, s + 1, y);
                cairo_line_to(cr, s + 1, y + h);
            } else {
                cairo_move_to(cr, x, s + 1);
                cairo_line_to(cr, x + w, s + 1);
            }
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // Rivets are drawn after the clip is removed, so InsidePath alone keeps them within the shape.
    // With no seam, cuts is empty and no rivets are drawn.
    if (rivets && seam > 0) {
        // The rivet radius is capped at 1.5 and shrinks on small boxes; min(w, h) = 10 gives 0.7.
        double rr = std::min(1.5, std::min(w, h) * 0.07);
        for (double s : cuts) {
            // Rivets sit 3.5 px past each seam, every 8 px along it. They start 4 px in and stop 3
            // px before the far end.
            for (double t = (vertical_seams ? y : x) + 4; t < (vertical_seams ? y + h : x + w) - 3; t += 8) {
                double rx = vertical_seams ? s + 3.5 : t, ry = vertical_seams ? t : s + 3.5;
                if (InsidePath(cr, path, rx, ry, 2.8)) Rivet(cr, rx, ry, rr, c);
            }
        }
    }
    cairo_path_destroy(path);
    // Clears the path, since the last drawing call may leave one behind.
    cairo_new_path(cr);
}

void HullFill(cairo_t* cr, Rgb c, double x, double y, double w, double h, uint64_t seed) {
    // The shape is copied so it can be reapplied as the clip for the panel lines and sheen.
    cairo_path_t* path = cairo_copy_path(cr);
    ShadeFill(cr, c, x, y, w, h, 1.4);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    Rng rng(seed);
    // The seeded Rng makes the panel layout repeat for the same seed. There is one panel line per
    // 1400 px² with a minimum of one; a 100 × 70 hull gets 5.
    PanelLines(cr, x, y, w, h, c, rng, std::max(1, int(w * h / 1400)));
    // The sheen covers the top half of the box, white at 0.16 alpha fading to none at mid-height.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    AddStop(g, 0, pal::WHITE, 0.16);
    AddStop(g, 1, pal::WHITE, 0.0);
    cairo_rectangle(cr, x, y, w, h * 0.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void Band(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
    // A 1 px shadow line along the bottom edge, just below the band.
    cairo_rectangle(cr, x, y + h, w, 1);
    SetColour(cr, pal::OUTLINE, 0.35);
    cairo_fill(cr);
}

void Hazard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The clip keeps the stripes inside the rectangle, and the paint fills all of it with the
    // hazard colour.
    SetColour(cr, pal::HAZARD, 0.92);
    cairo_paint(cr);
    SetColour(cr, Hex(0x1a1410), 0.88);
    // Stripe width is 0.35 of the shorter side (at least 2); spacing is that side (at least 6).
    // Each stripe rises 45° from (x+t, y+h) to (x+t+h, y). Starting t at −h−w makes the stripes
    // cover both corners.
    cairo_set_line_width(cr, std::max(2.0, std::min(w, h) * 0.35));
    double s = std::max(6.0, std::min(w, h) * 1.0);
    for (double t = -h - w; t < w + h; t += s) {
        cairo_move_to(cr, x + t, y + h);
        cairo_line_to(cr, x + t + h, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The border is inset by half a pixel so the 1 px line lands on pixel centres.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColour(cr, pal::OUTLINE, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void Ports(cairo_t* cr, double x0, double x1, double y, double step, double r, Rgb lit) {
    // The 0.01 slack keeps the last port despite floating-point drift in x. For example, 0..30
    // with step 10 gives four ports.
    for (double x = x0; x <= x1 + 0.01; x += step) {
        cairo_arc(cr, x, y, r + 0.9, 0, 2 * M_PI);
        SetColour(cr, pal::OUTLINE, 0.9);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColour(cr, lit);
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.45, 0, 2 * M_PI);
        SetColour(cr, pal::WHITE, 0.8);
        cairo_fill(cr);
    }
}

void Louvres(cairo_t* cr, double x, double y, double w, double h, int n, Rgb base) {
    RoundRect(cr, x, y, w, h, std::min(3.0, std::min(w, h) * 0.2));
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Darker(base, 0.55));
    cairo_fill(cr);
    // When w ≥ h, the slats stand upright in a row. Each is 0.45 of a pitch wide and starts 0.3
    // pitch before its centre (i+0.5)/n. With w = 40 and n = 4, the centres are at 5, 15, 25 and
    // 35, and each rect starts 3 px before its centre.
    bool across = w >= h;  // slats stacked along the longer side
    for (int i = 0; i < n; i++) {
        double t = (i + 0.5) / n;
        if (across) {
            double sx = x + w * t;
            cairo_rectangle(cr, sx - w / n * 0.3, y + 1.5, w / n * 0.45, h - 3);
        } else {
            double sy = y + h * t;
            cairo_rectangle(cr, x + 1.5, sy - h / n * 0.3, w - 3, h / n * 0.45);
        }
        SetColour(cr, Lighter(base, 0.15));
        cairo_fill(cr);
    }
}

void Barrel(cairo_t* cr, double mx, double my, double angle, double len, double r, bool hot) {
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    // (mx, my) is the muzzle. After this rotation, local +x points back along the barrel, so the
    // tube spans 2..len and the brake sits at the origin.
    cairo_rotate(cr, angle + M_PI);  // from the muzzle back into the mount
    cairo_rectangle(cr, 2, -r, len - 2, 2 * r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -r, 0, r);
    AddStop(g, 0, Hex(0x4a4652));
    AddStop(g, 0.3, Hex(0xb4b0bc));
    AddStop(g, 1, Hex(0x24222a));
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // the muzzle brake
    cairo_rectangle(cr, -0.5, -r * 1.3, std::max(3.0, r * 1.3), r * 2.6);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The bore and glow are drawn after the restore, in untransformed coordinates at the muzzle.
    if (hot) {
        cairo_arc(cr, mx, my, std::max(1.0, r * 0.55), 0, 2 * M_PI);
        SetColour(cr, Hex(0x1a0806));
        cairo_fill(cr);
        Glow(cr, mx, my, r * 1.5, Hex(0xff8040), 0.45);
    }
}

void Turret(cairo_t* cr, double cx, double cy, double r, double angle, int barrels, double len, Rgb body,
            const Rgb* lens) {
    double gap = r * 0.55;
    for (int i = 0; i < barrels; i++) {
        // Barrels are spaced 0.55 r apart, perpendicular to the aim and centred. Three barrels sit
        // at −gap, 0 and +gap.
        double off = (i - (barrels - 1) / 2.0) * gap;
        double ox = -std::sin(angle) * off, oy = std::cos(angle) * off;
        // Each muzzle is r + len out from the centre, and the barrel is len + 0.6 r long. It
        // therefore starts 0.4 r from the centre, under the base and dome drawn next, which cover
        // its root.
        Barrel(cr, cx + ox + std::cos(angle) * (r + len), cy + oy + std::sin(angle) * (r + len), angle, len + r * 0.6,
               std::max(1.6, r * 0.2), false);
    }
    // base ring
    Ellipse(cr, cx, cy + r * 0.35, r * 1.15, r * 0.55);
    ShadeFill(cr, Darker(body, 0.25), cx - r * 1.15, cy - r * 0.2, r * 2.3, r * 1.1, 1.2);
    // dome
    cairo_new_path(cr);
    // In cairo's y-down space, the arc from π to 2π is the upper half, closed into a dome.
    cairo_arc(cr, cx, cy + r * 0.25, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    ShadeFill(cr, body, cx - r, cy - r, 2 * r, r * 1.3, 1.3);
    cairo_move_to(cr, cx - r * 0.8, cy - r * 0.1);
    cairo_line_to(cr, cx + r * 0.8, cy - r * 0.1);
    SetColour(cr, Darker(body, 0.5), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A null lens skips the lens. Only its x offset follows the aim angle.
    if (lens) Core(cr, cx + std::cos(angle) * r * 0.3, cy - r * 0.35, std::max(2.0, r * 0.32), *lens);
}

void WindowBand(cairo_t* cr, double x, double y, double w, double h, Rgb glow, int panes) {
    RoundRect(cr, x, y, w, h, std::min(4.0, h * 0.3));
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x1a1218));
    cairo_fill(cr);
    Glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.7, glow, 0.35);
    // Margin m separates the panes and both ends. For w = 50, h = 10 and three panes: m = 1.6,
    // pitch 16.13 and panes 14.53 wide. The last pane ends at x + 48.4, leaving 1.6 px.
    double m = std::max(1.5, h * 0.16);
    double pw = (w - m) / panes;
    for (int i = 0; i < panes; i++) {
        double px = x + m + i * pw, py = y + m, ww = pw - m, hh = h - 2 * m;
        cairo_rectangle(cr, px, py, ww, hh);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, py, 0, py + hh);
        AddStop(g, 0, pal::CORE_HOT);
        AddStop(g, 0.45, Lighter(glow, 0.25));
        AddStop(g, 1, Darker(glow, 0.3));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // a glint on the glass
        cairo_move_to(cr, px + ww * 0.2, py + hh);
        cairo_line_to(cr, px + ww * 0.55, py);
        cairo_line_to(cr, px + ww * 0.75, py);
        cairo_line_to(cr, px + ww * 0.4, py + hh);
        cairo_close_path(cr);
        SetColour(cr, pal::WHITE, 0.28);
        cairo_fill(cr);
    }
}

void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb glow, Rgb lid) {
    // socket
    auto almond = [&](double sx, double sy) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - sx, cy);
        cairo_curve_to(cr, cx - sx * 0.5, cy - sy * 1.25, cx + sx * 0.5, cy - sy * 1.25, cx + sx, cy);
        cairo_curve_to(cr, cx + sx * 0.5, cy + sy * 1.25, cx - sx * 0.5, cy + sy * 1.25, cx - sx, cy);
        cairo_close_path(cr);
    };
    // The lid is an almond 3 px larger than the eye. The eye opening is filled in the outline
    // colour and kept as the clip for the iris, pupil and lid shadow.
    almond(rx + 3, ry + 3);
    ShadeFill(cr, lid, cx - rx - 3, cy - ry - 3, 2 * rx + 6, 2 * ry + 6, 1.4);
    almond(rx, ry);
    SetColour(cr, pal::OUTLINE);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The iris radius is the smaller of rx and 1.1 ry, so it fits a flattened opening.
    double ir = std::min(rx, ry * 1.1);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - ir * 0.2, cy - ir * 0.2, ir * 0.05, cx, cy, ir);
    AddStop(g, 0, pal::CORE_HOT);
    AddStop(g, 0.3, Lighter(glow, 0.3));
    AddStop(g, 0.75, glow);
    AddStop(g, 1, Darker(glow, 0.6));
    cairo_arc(cr, cx, cy, ir, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // ring and slit pupil
    cairo_arc(cr, cx, cy, ir * 0.62, 0, 2 * M_PI);
    SetColour(cr, Darker(glow, 0.6), 0.6);
    cairo_set_line_width(cr, std::max(0.8, ir * 0.08));
    cairo_stroke(cr);
    Ellipse(cr, cx, cy, std::max(1.0, ir * 0.16), ir * 0.62);
    SetColour(cr, Hex(0x200404), 0.9);
    cairo_fill(cr);
    // the upper lid's shadow
    cairo_rectangle(cr, cx - rx, cy - ry * 1.3, 2 * rx, ry * 0.45);
    SetColour(cr, pal::BLACK, 0.35);
    cairo_fill(cr);
    // The restore removes the clip, so the catchlight can sit over the iris edge.
    cairo_restore(cr);
    cairo_arc(cr, cx - ir * 0.35, cy - ir * 0.3, std::max(0.8, ir * 0.14), 0, 2 * M_PI);
    SetColour(cr, pal::WHITE, 0.9);
    cairo_fill(cr);
}

void Mast(cairo_t* cr, double x, double top, double bottom, Rgb c) {
    // The round line cap stays set on cr after this returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, top + 2);
    // Crossbars every 7 px widen downwards as 2.5 + 0.12 of their distance from the top: 3.22 at
    // top+6 and 4.9 at top+20.
    for (double y = top + 6; y < bottom - 4; y += 7) {
        double half = 2.5 + (y - top) * 0.12;
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
    }
    SetColour(cr, pal::OUTLINE, 0.95);
    // The same path is stroked twice, a 3.2 px outline and then a 1.3 px line in the mast colour
    // over it.
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    SetColour(cr, Lighter(c, 0.3));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_arc(cr, x, top + 1.5, 2.2, 0, 2 * M_PI);
    SetColour(cr, Hex(0xff3020));
    cairo_fill(cr);
    Glow(cr, x, top + 1.5, 5, Hex(0xff4030), 0.6);
}

void Dish(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.2, cy + r * 1.2);
    SetColour(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_save(cr);
    // The half-disc is built while rotated by −0.6 rad. Cairo keeps the path in device space, so
    // it stays tilted after the restore. The ShadeFill box is the unrotated square around it.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.6);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    ShadeFill(cr, Lighter(c, 0.2), cx - r, cy - r, 2 * r, 2 * r, 1.1);
    cairo_arc(cr, cx, cy, 1.5, 0, 2 * M_PI);
    SetColour(cr, Hex(0xff5040));
    cairo_fill(cr);
}

void Plume(cairo_t* cr, double x, double y, double len, double r, int dir, Rgb flame) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // dir = 1 points the plume towards +x, and −1 mirrors it to −x. The gradient runs from opaque
    // and bright at the nozzle to transparent at len.
    cairo_scale(cr, dir, 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, len, 0);
    AddStop(g, 0, Lighter(flame, 0.7), 0.95);
    AddStop(g, 0.35, flame, 0.7);
    AddStop(g, 1, flame, 0.0);
    cairo_move_to(cr, 0, -r);
    cairo_curve_to(cr, len * 0.4, -r, len * 0.7, -r * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.7, r * 0.3, len * 0.4, r, 0, r);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Wheel(cairo_t* cr, double cx, double cy, double r, Rgb c, double turn) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    ShadeFill(cr, Hex(0x2e2c34), cx - r, cy - r, 2 * r, 2 * r, 1.3);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    ShadeFill(cr, c, cx - r, cy - r, 2 * r, 2 * r, 1.0);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    SetColour(cr, Darker(c, 0.5), 0.8);
    for (int k = 0; k < 5; k++) {
        // The five spokes are 72° apart, offset by turn, so changing turn rotates the wheel.
        double a = turn + k * 2 * M_PI / 5;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62);
    }
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.22, 0, 2 * M_PI);
    ShadeFill(cr, Lighter(c, 0.25), cx - r * 0.3, cy - r * 0.3, r * 0.6, r * 0.6, 0.8);
}

void Track(cairo_t* cr, double x, double y, double w, double h, double phase, Rgb c) {
    double r = h / 2;
    RoundRect(cr, x, y, w, h, r);
    ShadeFill(cr, Hex(0x2a2830), x, y, w, h, 1.4);
    // links along the top and bottom runs
    cairo_save(cr);
    RoundRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    double step = 7;
    // The link start shifts by phase mod 7, so links move with phase and repeat every 7 px. The
    // bottom run mirrors the top (x+w−(t−x)), so the two runs move in opposite directions.
    for (double t = x - step + std::fmod(phase, step); t < x + w + step; t += step) {
        cairo_rectangle(cr, t, y, step * 0.55, 3.2);
        cairo_rectangle(cr, x + w - (t - x) - step * 0.55, y + h - 3.2, step * 0.55, 3.2);
    }
    SetColour(cr, Lighter(c, 0.1));
    cairo_fill(cr);
    cairo_restore(cr);
    // For w = 100 and h = 20: int(80/16) + 1 = 6 wheels, 16 px apart from x+10 to x+90. The
    // minimum of 2 keeps n − 1 from being zero.
    int n = std::max(2, int((w - h) / (h * 0.8)) + 1);
    for (int i = 0; i < n; i++) {
        double cx = x + r + (w - 2 * r) * i / (n - 1);
        Wheel(cr, cx, y + r, r * 0.68, c, phase * 0.25 + i);
    }
}

void Targets(cairo_t* cr, const std::vector<Box>& boxes, const Palette& p, bool plates) {
    // k counts every box, so each plate's seed depends on its place in the whole list. Plates are
    // drawn first, then cores (kind 0), then ellipses (kind 1) on top.
    int k = 0;
    for (const Box& b : boxes) {
        k++;
        // Plates larger than 1800 px² get the flag; 45 × 40 exactly does not.
        if (b.kind == 2 && plates) Plate(cr, b.x, b.y, b.w, b.h, p.armour, 900 + k, b.w * b.h > 1800);
    }
    for (const Box& b : boxes)
        if (b.kind == 0) CoreBox(cr, b.x, b.y, b.w, b.h, p.core);
    for (const Box& b : boxes) {
        if (b.kind != 1) continue;
        Ellipse(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, b.w / 2.0, b.h / 2.0);
        ShadeFill(cr, Hex(0x707078), b.x, b.y, b.w, b.h, 1.0);
    }
}

void Cylinder(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool vertical) {
    // The corner radius is 0.3 of the shorter side.
    RoundRect(cr, x, y, w, h, std::min(w, h) * 0.3);
    CylinderFill(cr, c, x, y, w, h, vertical);
}

void Strut(cairo_t* cr, double x0, double y0, double x1, double y1, double r, Rgb c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 2 * r + 2.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, c);
    cairo_set_line_width(cr, 2 * r);
    cairo_stroke(cr);
    // a highlight along the upper-left side of the rod
    double len = std::hypot(x1 - x0, y1 - y0);
    // The normal is the direction turned 90°. It is flipped when nx + ny > 0, so it points towards
    // the upper-left. A zero-length strut falls back to (0, 1), which the flip turns to (0, −1).
    double nx = len > 0 ? -(y1 - y0) / len : 0, ny = len > 0 ? (x1 - x0) / len : 1;
    if (nx + ny > 0) {
        nx = -nx;
        ny = -ny;
    }
    cairo_move_to(cr, x0 + nx * r * 0.4, y0 + ny * r * 0.4);
    cairo_line_to(cr, x1 + nx * r * 0.4, y1 + ny * r * 0.4);
    SetColour(cr, Lighter(c, 0.45), 0.7);
    cairo_set_line_width(cr, std::max(1.0, r * 0.5));
    cairo_stroke(cr);
}

void Joint(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    ShadeFill(cr, c, cx - r, cy - r, 2 * r, 2 * r, 1.2);
    Rivet(cr, cx, cy, r * 0.35, c);
}

void Chevrons(cairo_t* cr, double x, double y, double w, double h, int n, int dir, Rgb c, double alpha) {
    // For w = 30, n = 3 and h = 10: step is 10, depth 5 and thickness 5. With dir < 0 the tips are
    // at x, x+10 and x+20 and point left. Otherwise they run back from x+w and point right.
    double step = w / n, depth = std::min(h * 0.5, step * 1.2), th = step * 0.5;
    for (int i = 0; i < n; i++) {
        double tip = dir < 0 ? x + i * step : x + w - i * step;
        double d = dir < 0 ? 1 : -1;  // from the tip backwards
        Polygon(cr, {tip, y + h / 2, tip + d * depth, y, tip + d * (depth + th), y, tip + d * th, y + h / 2,
                     tip + d * (depth + th), y + h, tip + d * depth, y + h});
        SetColour(cr, c, alpha);
        cairo_fill(cr);
    }
}

void Roundel(cairo_t* cr, double cx, double cy, double r, Rgb a, Rgb b) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_fill(cr);
    // The a ring starts 1 px inside the outline disc. The b disc (0.62 r) and the outline centre
    // (0.28 r) are painted over it.
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
    SetColour(cr, a);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
    SetColour(cr, b);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.28, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_fill(cr);
}

void Grille(cairo_t* cr, double x, double y, double w, double h, int n, Rgb base) {
    RoundRect(cr, x, y, w, h, std::min(2.5, std::min(w, h) * 0.2));
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x161218));
    cairo_fill(cr);
    // Bars have a pitch of (w − 2)/n and a width of 0.45 pitch, at least 1 px, starting 1.5 px
    // inside.
    double step = (w - 2) / n;
    for (int i = 0; i < n; i++) {
        cairo_rectangle(cr, x + 1.5 + i * step, y + 1.5, std::max(1.0, step * 0.45), h - 3);
        SetColour(cr, Lighter(base, 0.2));
        cairo_fill(cr);
    }
}

void LaunchCells(cairo_t* cr, double x0, double x1, double y, int n, double r, Rgb tip) {
    for (int i = 0; i < n; i++) {
        // Two or more cells spread from x0 to x1 inclusive. One cell sits at the midpoint, and n ≤
        // 0 draws none.
        double x = n > 1 ? x0 + (x1 - x0) * i / (n - 1) : (x0 + x1) / 2;
        cairo_arc(cr, x, y, r + 1, 0, 2 * M_PI);
        SetColour(cr, pal::OUTLINE, 0.95);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColour(cr, Hex(0x2a2430));
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.15, y - r * 0.15, r * 0.55, 0, 2 * M_PI);
        SetColour(cr, tip);
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.2, 0, 2 * M_PI);
        SetColour(cr, pal::WHITE, 0.8);
        cairo_fill(cr);
    }
}

void Dazzle(cairo_t* cr, double x, double y, double w, double h, double step, Rgb c, double alpha) {
    SetColour(cr, c, alpha);
    // The parallelograms are step wide and slant 0.6 h to the right at the top. They repeat every
    // 2·step, leaving equal gaps, and start at x − h. They extend past the box on both sides; any
    // clip comes from the caller's context.
    for (double t = x - h; t < x + w; t += 2 * step) {
        Polygon(cr, {t, y + h, t + h * 0.6, y, t + h * 0.6 + step, y, t + step, y + h});
        cairo_fill(cr);
    }
}

void Spikes(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double len, Rgb c) {
    // The 1e-6 floor on l keeps the divisions finite when the two ends coincide.
    double dx = x1 - x0, dy = y1 - y0, l = std::max(1e-6, std::hypot(dx, dy));
    // With y pointing down, travel along +x gives a normal of (0, −1), so spikes point up.
    double nx = dy / l, ny = -dx / l;  // left of the travel direction on screen
    // Each spike's base spans 0.7 of its slot. From 0 to 40 with n = 4, the bases centre on x 5,
    // 15, 25 and 35, each 7 px wide.
    double half = l / n * 0.35;
    for (int i = 0; i < n; i++) {
        double t = (i + 0.5) / n;
        double bx = x0 + dx * t, by = y0 + dy * t;
        Polygon(cr, {bx - dx / l * half, by - dy / l * half, bx + nx * len, by + ny * len, bx + dx / l * half,
                     by + dy / l * half});
        // The shading box is the spike's bounding box, padded by half the base width.
        ShadeFill(cr, c, std::min(bx, bx + nx * len) - half, std::min(by, by + ny * len) - half,
                  std::fabs(nx * len) + 2 * half, std::fabs(ny * len) + 2 * half, 1.0);
    }
}

void Slit(cairo_t* cr, double x, double y, double w, double h, Rgb glow) {
    // An outline pill 1 px larger on every side is filled first. The gradient pill covers all of
    // it except a 1 px border.
    RoundRect(cr, x - 1, y - 1, w + 2, h + 2, std::min(w, h) * 0.5 + 1);
    SetColour(cr, pal::OUTLINE, 0.95);
    cairo_fill(cr);
    RoundRect(cr, x, y, w, h, std::min(w, h) * 0.5);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, y + h);
    AddStop(g, 0, pal::CORE_HOT);
    AddStop(g, 0.5, glow);
    AddStop(g, 1, Darker(glow, 0.45));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Lamp(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The glow reaches three times the lamp's radius.
    Glow(cr, x, y, r * 3, c, 0.55);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke_preserve(cr);
    SetColour(cr, Lighter(c, 0.35));
    cairo_fill(cr);
}
