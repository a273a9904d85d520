/*
 * Paints the enemy machines. DrawMech draws wings and engine nozzles first, then the hull
 * silhouette from HullPath in the palette's hull colour. Clipped to that silhouette come a stripe,
 * panel lines, lit ports and a top sheen. The hit boxes go on top in a fixed order: armoured boxes
 * as plates, then the shape's family details, then vulnerable boxes in the look TargetOf picks,
 * then inert boxes as grey studs. For the HULL shape the boxes also form the body, because
 * ConvexHull wraps them.
 */
#include "mech.h"

#include "boss_kit.h"

#include <algorithm>
#include <cmath>

namespace pals {
//                         hull            accent          armour          core            engine
const Palette CRIMSON = {Hex(0x8a3040), Hex(0xe0c890), Hex(0x6e6872), Hex(0xff3a30), Hex(0xff8a30)};
const Palette OLIVE   = {Hex(0x5f6a40), Hex(0xd0a838), Hex(0x6c6c5c), Hex(0xff7a20), Hex(0xffa040)};
const Palette VIOLET  = {Hex(0x5a3f80), Hex(0xe060c0), Hex(0x5c5872), Hex(0xff40c0), Hex(0xff70d0)};
const Palette STEEL   = {Hex(0x62666f), Hex(0xd04030), Hex(0x7c7c84), Hex(0xff3a30), Hex(0xff8a30)};
const Palette BRONZE  = {Hex(0x8a6030), Hex(0x3a2414), Hex(0x7c6c5a), Hex(0xffa020), Hex(0xffb040)};
const Palette TEAL    = {Hex(0x2c6466), Hex(0xe8a830), Hex(0x5c6a70), Hex(0xff7020), Hex(0xffa040)};
const Palette BONE    = {Hex(0xb4a894), Hex(0x8a2030), Hex(0x7e7668), Hex(0xff3040), Hex(0xff7040)};
const Palette ONYX    = {Hex(0x36323e), Hex(0xff6a20), Hex(0x56525e), Hex(0xffa020), Hex(0xff7020)};
const Palette RUST    = {Hex(0x8a4a2a), Hex(0x2a2626), Hex(0x6c5c52), Hex(0xffe040), Hex(0xffa030)};
const Palette ROYAL   = {Hex(0x46307a), Hex(0xe8c050), Hex(0x5e5670), Hex(0xff4060), Hex(0xff8050)};
const Palette JADE    = {Hex(0x3a6e48), Hex(0xe8e0a0), Hex(0x5e6a60), Hex(0xff4030), Hex(0xff9040)};
const Palette SAND    = {Hex(0xa08a5a), Hex(0x6a2a20), Hex(0x7a7060), Hex(0xff3a30), Hex(0xff8a30)};
const Palette COPPER  = {Hex(0x9a5236), Hex(0x4cb0a0), Hex(0x6e6460), Hex(0xffd040), Hex(0xffa040)};
const Palette MAROON  = {Hex(0x5e1c2c), Hex(0xf0c860), Hex(0x6a5e66), Hex(0xff6a30), Hex(0xff9040)};
const Palette SLATE   = {Hex(0x4a5866), Hex(0xf08a30), Hex(0x6c7078), Hex(0xffc030), Hex(0xff8a30)};
}  // namespace pals

// Copies the first nboxes entries of the type's fixed box array; type must index TYPE_ART, so it
// must be in 0..205.
std::vector<Box> BoxesOf(int type) {
    const TypeArt& t = TYPE_ART[type];
    return std::vector<Box>(t.boxes, t.boxes + t.nboxes);
}

namespace {

struct Pt {
    double x, y;
};

// Monotone-chain hull: points sorted by x then y, a lower pass and then an upper pass. A turn with
// cross <= 0 pops the last point, so collinear and duplicate points drop out. Fewer than three
// points come back sorted but unchanged.
std::vector<Pt> ConvexHull(std::vector<Pt> p) {
    std::sort(p.begin(), p.end(), [](Pt a, Pt b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    auto cross = [](Pt o, Pt a, Pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Pt> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); i++) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) k--;
        h[k++] = p[i];
    }
    // The upper pass may pop only down to t = k + 1, so the finished lower chain is never undone.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; i--) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) k--;
        h[k++] = p[i - 1];
    }
    // Both passes end on the starting point; dropping the last entry leaves each vertex once.
    h.resize(k - 1);
    return h;
}

// Lays the silhouette path of the hull on cr.
void HullPath(cairo_t* cr, int w, int h, const std::vector<Box>& boxes, const MechStyle& st) {
    double m = st.inset;
    double x0 = m, y0 = m, x1 = w - m, y1 = h - m;
    double cy = h / 2.0;
    switch (st.shape) {
    case Shape::ROUND:
        Ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - m, h / 2.0 - m);
        break;
    case Shape::BLOCK: {
        // Cuts each corner by 18% of the shorter side: a 40 x 30 picture loses 5.4 px at each
        // corner.
        double c = std::min(w, h) * 0.18;
        Polygon(cr, {x0 + c, y0, x1 - c, y0, x1, y0 + c, x1, y1 - c, x1 - c, y1, x0 + c, y1, x0, y1 - c, x0, y0 + c});
        break;
    }
    case Shape::CAPSULE:
        RoundRect(cr, x0, y0 + (y1 - y0) * 0.1, x1 - x0, (y1 - y0) * 0.8, (y1 - y0) * 0.4);
        break;
    case Shape::SHIP: {
        // nose at the facing side, a blunt stern at the other
        double nose = st.facing > 0 ? x1 : x0, stern = st.facing > 0 ? x0 : x1;
        double f = st.facing > 0 ? 1 : -1;
        // Wings take the upper and lower parts of the picture, so a winged body is only half the
        // height instead of 82%.
        double body_h = (y1 - y0) * (st.wings ? 0.5 : 0.82);
        double top = cy - body_h / 2, bot = cy + body_h / 2;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, nose, cy);
        cairo_curve_to(cr, nose - f * (w * 0.18), top, nose - f * w * 0.45, top, stern + f * w * 0.12, top);
        cairo_line_to(cr, stern, top + body_h * 0.12);
        cairo_line_to(cr, stern, bot - body_h * 0.12);
        cairo_line_to(cr, stern + f * w * 0.12, bot);
        cairo_curve_to(cr, nose - f * w * 0.45, bot, nose - f * (w * 0.18), bot, nose, cy);
        cairo_close_path(cr);
        break;
    }
    case Shape::HULL: {
        std::vector<Pt> pts;
        // Each box is padded by e = 5 px, clamped to the inset frame, and contributes its four
        // corners.
        double e = 5;
        for (const Box& b : boxes) {
            pts.push_back({std::max(x0, b.x - e), std::max(y0, b.y - e)});
            pts.push_back({std::min(x1, double(b.x + b.w + e)), std::max(y0, b.y - e)});
            pts.push_back({std::max(x0, b.x - e), std::min(y1, double(b.y + b.h + e))});
            pts.push_back({std::min(x1, double(b.x + b.w + e)), std::min(y1, double(b.y + b.h + e))});
        }
        // keep the hull from collapsing to a sliver
        pts.push_back({w * 0.2, h * 0.3});
        pts.push_back({w * 0.8, h * 0.3});
        pts.push_back({w * 0.2, h * 0.7});
        pts.push_back({w * 0.8, h * 0.7});
        std::vector<Pt> hull = ConvexHull(pts);
        // chamfer the corners: cut each vertex by a quarter of the shorter edge
        cairo_new_sub_path(cr);
        // Rounds each vertex: the path runs to a point `cut` back along the incoming edge, then
        // curves (both control points on the vertex) to the same distance along the outgoing edge.
        // Edges of 20 and 60 give cut 5; edges of 80 and 100 give 20, which is capped at 12. The
        // 1e-6 floor avoids dividing by a zero-length edge.
        size_t n = hull.size();
        for (size_t i = 0; i < n; i++) {
            Pt a = hull[(i + n - 1) % n], b = hull[i], c = hull[(i + 1) % n];
            double la = std::hypot(b.x - a.x, b.y - a.y), lc = std::hypot(c.x - b.x, c.y - b.y);
            double cut = std::min({la, lc}) * 0.25;
            cut = std::min(cut, 12.0);
            Pt p1 = {b.x + (a.x - b.x) * cut / std::max(la, 1e-6), b.y + (a.y - b.y) * cut / std::max(la, 1e-6)};
            Pt p2 = {b.x + (c.x - b.x) * cut / std::max(lc, 1e-6), b.y + (c.y - b.y) * cut / std::max(lc, 1e-6)};
            cairo_line_to(cr, p1.x, p1.y);
            cairo_curve_to(cr, b.x, b.y, b.x, b.y, p2.x, p2.y);
        }
        cairo_close_path(cr);
        break;
    }
    case Shape::NONE:
        break;
    }
}

// Draws two swept wings, s = -1 above and +1 below, each running from near mid-body back to a tip
// on the inset edge at the stern side, with an accent strip along the tip.
void Wings(cairo_t* cr, int w, int h, const MechStyle& st, const Palette& p) {
    double f = st.facing > 0 ? 1 : -1;
    double stern = st.facing > 0 ? st.inset : w - st.inset;
    double mid = w / 2.0;
    double cy = h / 2.0;
    for (int s = -1; s <= 1; s += 2) {
        double tip_y = s < 0 ? st.inset : h - st.inset;
        Polygon(cr, {mid + f * w * 0.12, cy + s * h * 0.12, stern + f * w * 0.08, tip_y, stern + f * w * 0.26, tip_y,
                     mid + f * w * 0.3, cy + s * h * 0.1});
        // The shading rectangle spans from the wing tip to the centre line, so the gradient covers
        // the whole wing.
        ShadeFill(cr, Darker(p.hull, 0.12), 0, std::min(tip_y, cy), w, std::fabs(tip_y - cy) + 1);
        // accent edge
        Polygon(cr, {stern + f * w * 0.08, tip_y, stern + f * w * 0.26, tip_y, stern + f * w * 0.22,
                     tip_y - s * h * 0.08, stern + f * w * 0.1, tip_y - s * h * 0.08});
        SetColour(cr, p.accent, 0.9);
        cairo_fill(cr);
    }
}

// An explicit target wins; AUTO maps the shape to its family look, and HULL and NONE get a lens.
Target TargetOf(const MechStyle& st) {
    if (st.target != Target::AUTO) return st.target;
    switch (st.shape) {
    case Shape::SHIP: return Target::CANOPY;
    case Shape::ROUND: return Target::EYE;
    case Shape::CAPSULE: return Target::VENTS;
    case Shape::BLOCK: return Target::REACTOR;
    default: return Target::LENS;
    }
}

// A vulnerable box in its family's look; thin strips and tiny boxes stay lenses.
void TargetLook(cairo_t* cr, const Box& b, Target t, const Palette& p, int facing) {
    // Thin or tiny boxes fall back to a lens: a shorter side under 7, or a strip longer than 1.8
    // times its width with a width of 12 or less. A 20 x 10 box becomes a lens (20 > 18); a 16 x
    // 10 box keeps the family look.
    double sh = std::min(b.w, b.h), lg = std::max(b.w, b.h);
    if (sh < 7 || (lg > sh * 1.8 && sh <= 12)) t = Target::LENS;
    double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    switch (t) {
    case Target::CANOPY: {
        // a teardrop of warm-lit glass, its point towards the stern
        double rx = b.w / 2.0 + 1, ry = b.h / 2.0;
        double f = facing > 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - f * rx * 1.15, cy + ry * 0.25);
        cairo_curve_to(cr, cx - f * rx * 0.6, cy - ry * 1.1, cx + f * rx * 0.9, cy - ry * 1.1, cx + f * rx,
                       cy + ry * 0.1);
        cairo_curve_to(cr, cx + f * rx * 0.9, cy + ry * 1.0, cx - f * rx * 0.6, cy + ry * 1.0, cx - f * rx * 1.15,
                       cy + ry * 0.25);
        cairo_close_path(cr);
        // The outline is copied before the stroke and fill use it up, so it can clip the frame bar
        // and glint. cairo_restore lifts the clip, and the copy is then freed.
        cairo_path_t* path = cairo_copy_path(cr);
        SetColour(cr, pal::OUTLINE, 0.95);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke_preserve(cr);
        cairo_pattern_t* g =
            cairo_pattern_create_radial(cx + f * rx * 0.3, cy + ry * 0.4, 0.5, cx, cy, std::max(rx, ry) * 1.2);
        AddStop(g, 0, pal::CORE_HOT);
        AddStop(g, 0.35, p.core);
        AddStop(g, 1, Darker(p.core, 0.7));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_save(cr);
        cairo_append_path(cr, path);
        cairo_clip(cr);
        // the frame bar and a glint
        cairo_move_to(cr, cx + f * rx * 0.15, cy - ry * 1.2);
        cairo_line_to(cr, cx - f * rx * 0.05, cy + ry * 1.2);
        SetColour(cr, Darker(p.hull, 0.3), 0.9);
        cairo_set_line_width(cr, std::max(1.0, rx * 0.16));
        cairo_stroke(cr);
        Ellipse(cr, cx - f * rx * 0.35, cy - ry * 0.45, rx * 0.35, ry * 0.18);
        SetColour(cr, pal::WHITE, 0.75);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_path_destroy(path);
        break;
    }
    case Target::EYE:
        Eye(cr, cx, cy, b.w / 2.0 - 2, std::max(2.0, b.h / 2.0 * 0.62), p.core, p.armour);
        break;
    case Target::VENTS: {
        bool horiz = b.w >= b.h;
        // One vent per 5 px of the long side, at least two: a 24 x 8 box gets 4 vents, centred in
        // quarters at t = 0.125, 0.375, 0.625 and 0.875.
        int n = std::max(2, int(lg / 5));
        RoundRect(cr, b.x, b.y, b.w, b.h, std::min(3.0, sh * 0.25));
        SetColour(cr, pal::OUTLINE, 0.95);
        cairo_fill(cr);
        Glow(cr, cx, cy, lg * 0.6, p.core, 0.5);
        for (int i = 0; i < n; i++) {
            double t = (i + 0.5) / n;
            double vx = horiz ? b.x + b.w * t - 1.2 : b.x + 1.5, vy = horiz ? b.y + 1.5 : b.y + b.h * t - 1.2;
            double vw = horiz ? 2.4 : b.w - 3, vh = horiz ? b.h - 3 : 2.4;
            cairo_rectangle(cr, vx, vy, vw, vh);
            cairo_pattern_t* g = horiz ? cairo_pattern_create_linear(0, vy, 0, vy + vh)
                                       : cairo_pattern_create_linear(vx, 0, vx + vw, 0);
            AddStop(g, 0, Darker(p.core, 0.3));
            AddStop(g, 0.5, pal::CORE_HOT);
            AddStop(g, 1, Darker(p.core, 0.4));
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        break;
    }
    case Target::REACTOR: {
        // The hatch is a square on the box centre with the shorter side, so wide boxes keep a
        // square reactor.
        double r = sh / 2.0;
        RoundRect(cr, cx - r, cy - r, 2 * r, 2 * r, r * 0.3);
        ShadeFill(cr, Darker(p.armour, 0.25), cx - r, cy - r, 2 * r, 2 * r, 1.4);
        cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
        SetColour(cr, Hex(0x140a0a));
        cairo_fill(cr);
        Glow(cr, cx, cy, r * 0.9, p.core, 0.9);
        // four shutter blades leaving a glowing cross
        for (int k = 0; k < 4; k++) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, k * M_PI / 2 + M_PI / 4);
            double g = std::max(0.8, r * 0.12);
            Polygon(cr, {g, g, r * 0.62, g, g, r * 0.62});
            ShadeFill(cr, p.armour, 0, 0, r * 0.62, r * 0.62, 0.8);
            cairo_restore(cr);
        }
        cairo_arc(cr, cx, cy, std::max(1.0, r * 0.18), 0, 2 * M_PI);
        SetColour(cr, pal::CORE_HOT);
        cairo_fill(cr);
        // Bit 0 of k picks the left or right side and bit 1 the top or bottom, giving one rivet in
        // each corner.
        for (int k = 0; k < 4; k++)
            Rivet(cr, cx + (k & 1 ? r * 0.82 : -r * 0.82), cy + (k & 2 ? r * 0.82 : -r * 0.82), std::max(0.8, r * 0.08),
                  p.armour);
        break;
    }
    default:
        CoreBox(cr, b.x, b.y, b.w, b.h, p.core);
    }
}

// Details that set the families apart: wing guns on fighters, antennas on
// the round drones, a dorsal fin on capsules, bolted corners and a hazard
// edge on blocks.
void FamilyDetails(cairo_t* cr, int w, int h, const MechStyle& st, const Palette& p) {
    // f is +1 or -1 so the details follow the facing; each family needs a minimum picture size for
    // its details to be drawn.
    double f = st.facing > 0 ? 1 : -1;
    switch (st.shape) {
    case Shape::SHIP:
        if (st.wings && w >= 30 && h >= 24) {
            for (int s = -1; s <= 1; s += 2) {
                double y = h / 2.0 + s * h * 0.3, x = w / 2.0 + f * w * 0.05;
                double len = w * 0.28, r = std::max(1.0, h * 0.035);
                Barrel(cr, x + f * len, y, f > 0 ? 0 : M_PI, len, r, false);
            }
        }
        break;
    case Shape::ROUND:
        if (w >= 24 && h >= 20) {
            for (int s = -1; s <= 1; s += 2) {
                double bx = w / 2.0 - f * w * 0.18, by = h / 2.0 + s * (h / 2.0 - st.inset - 1);
                double tx = bx - f * w * 0.12, ty = by + s * std::min(6.0, st.inset + 2);
                // An antenna tip that would fall outside the picture is pulled back to 2 px from
                // the top or bottom edge.
                if (ty < 1 || ty > h - 1) ty = s < 0 ? 2 : h - 2;
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, tx, ty);
                SetColour(cr, pal::OUTLINE, 0.9);
                cairo_set_line_width(cr, 2.2);
                cairo_stroke(cr);
                Lamp(cr, tx, ty, 1.2, p.engine);
            }
        }
        break;
    case Shape::CAPSULE:
        if (w >= 30 && h >= 16) {
            double top = h * 0.1 + st.inset, x = w / 2.0 - f * w * 0.1;
            Polygon(cr, {x - f * w * 0.18, top + 2, x + f * w * 0.02, top + 2, x - f * w * 0.2, st.inset});
            ShadeFill(cr, p.accent, x - w * 0.2, st.inset, w * 0.22, top + 2 - st.inset, 1.1);
        }
        break;
    case Shape::BLOCK:
        if (w >= 24 && h >= 20) {
            // The rivets sit just inside the chamfer that HullPath cuts for BLOCK, past the inset.
            double c = std::min(w, h) * 0.18 + st.inset + 2;
            for (int k = 0; k < 4; k++)
                Rivet(cr, k & 1 ? w - c : c, k & 2 ? h - c : c, std::max(1.0, std::min(w, h) * 0.04), p.armour);
        }
        break;
    default:
        break;
    }
}

}  // namespace

// seed drives the panel lines through rng; the plates get seed plus the box's position in the
// list, so each picture comes out the same on every run.
void DrawMech(cairo_t* cr, int w, int h, const std::vector<Box>& boxes, const MechStyle& st, const Palette& p,
              uint64_t seed) {
    Rng rng(seed);
    if (st.wings && st.shape == Shape::SHIP) Wings(cr, w, h, st, p);
    // engines behind the stern
    bool engines = st.engines && (st.shape == Shape::SHIP || st.shape == Shape::CAPSULE) && w >= 24;
    if (engines) {
        double stern = st.facing > 0 ? st.inset + 2 : w - st.inset - 2;
        // Nozzle count grows with height. For h = 40 there are 2 nozzles, r = min(4.8, 9) = 4.8,
        // and the spacing is min(10.4, 12.48) = 10.4, placing them at y = 14.8 and 25.2.
        int n = h > 60 ? 3 : h > 26 ? 2 : 1;
        double r = std::max(2.0, std::min(h * 0.12, 9.0));
        for (int i = 0; i < n; i++) {
            double y = h / 2.0 + (i - (n - 1) / 2.0) * std::min(h * 0.26, r * 2.6);
            Nozzle(cr, stern, y, std::min(8.0, w * 0.08), r, st.facing > 0 ? -1 : 1, p.engine);
        }
    }
    if (st.shape != Shape::NONE) {
        HullPath(cr, w, h, boxes, st);
        // The silhouette is copied so the same path can be appended again as the clip for the
        // inner details.
        cairo_path_t* path = cairo_copy_path(cr);
        ShadeFill(cr, p.hull, 0, 0, w, h, 1.4);
        // details inside the hull
        cairo_save(cr);
        cairo_append_path(cr, path);
        cairo_clip(cr);
        if (st.stripe && h >= 14) {
            double sy = h * 0.58, sh = std::max(2.0, h * 0.09);
            cairo_rectangle(cr, 0, sy, w, sh);
            SetColour(cr, p.accent, 0.85);
            cairo_fill(cr);
            cairo_rectangle(cr, 0, sy + sh, w, 1);
            SetColour(cr, pal::OUTLINE, 0.35);
            cairo_fill(cr);
        }
        // One panel line per 900 px² of picture, at least two: 60 x 45 = 2700 gives 3.
        PanelLines(cr, 0, 0, w, h, p.hull, rng, std::max(2, (w * h) / 900));
        if (st.windows && w >= 60) {
            double y = h * 0.36;
            // Ports sit every 9 px across the middle 60% of the width, at 36% of the height.
            for (double x = w * 0.2; x < w * 0.8; x += 9) {
                RoundRect(cr, x, y, 4, 3, 1);
                SetColour(cr, Hex(0xffe8a0), 0.9);
                cairo_fill(cr);
            }
        }
        // soft top sheen
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h * 0.5);
        AddStop(g, 0, pal::WHITE, 0.18);
        AddStop(g, 1, pal::WHITE, 0.0);
        cairo_rectangle(cr, 0, 0, w, h * 0.5);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Restoring drops the hull clip, so plates, studs and cores drawn next can reach past the
        // silhouette.
        cairo_restore(cr);
        cairo_path_destroy(path);
    }
    // armour plates first, then cores above them, then inert studs
    int k = 0;
    // k counts every box, not only the armoured ones, so a plate's seed follows the box's place in
    // the type's list.
    for (const Box& b : boxes) {
        k++;
        if (b.kind != 2) continue;
        // Boxes larger than 1800 px², such as 50 x 40 = 2000, get the large plate treatment.
        Plate(cr, b.x, b.y, b.w, b.h, p.armour, uint32_t(seed + k), b.w * b.h > 1800);
    }
    // Family details go over the plates but under the cores, so vulnerable spots always stay
    // visible on top.
    if (st.shape != Shape::NONE) FamilyDetails(cr, w, h, st, p);
    for (const Box& b : boxes) {
        if (b.kind != 0) continue;
        TargetLook(cr, b, TargetOf(st), p, st.facing);
    }
    for (const Box& b : boxes) {
        if (b.kind != 1) continue;
        Ellipse(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, b.w / 2.0, b.h / 2.0);
        ShadeFill(cr, Hex(0x707078), b.x, b.y, b.w, b.h, 1.0);
    }
}
