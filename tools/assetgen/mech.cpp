#include "mech.h"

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

std::vector<Box> BoxesOf(int type) {
    const TypeArt& t = TYPE_ART[type];
    return std::vector<Box>(t.boxes, t.boxes + t.nboxes);
}

namespace {

struct Pt {
    double x, y;
};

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
    for (size_t i = p.size() - 1, t = k + 1; i > 0; i--) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) k--;
        h[k++] = p[i - 1];
    }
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

void Wings(cairo_t* cr, int w, int h, const MechStyle& st, const Palette& p) {
    double f = st.facing > 0 ? 1 : -1;
    double stern = st.facing > 0 ? st.inset : w - st.inset;
    double mid = w / 2.0;
    double cy = h / 2.0;
    for (int s = -1; s <= 1; s += 2) {
        double tip_y = s < 0 ? st.inset : h - st.inset;
        Polygon(cr, {mid + f * w * 0.12, cy + s * h * 0.12, stern + f * w * 0.08, tip_y, stern + f * w * 0.26, tip_y,
                     mid + f * w * 0.3, cy + s * h * 0.1});
        ShadeFill(cr, Darker(p.hull, 0.12), 0, std::min(tip_y, cy), w, std::fabs(tip_y - cy) + 1);
        // accent edge
        Polygon(cr, {stern + f * w * 0.08, tip_y, stern + f * w * 0.26, tip_y, stern + f * w * 0.22,
                     tip_y - s * h * 0.08, stern + f * w * 0.1, tip_y - s * h * 0.08});
        SetColour(cr, p.accent, 0.9);
        cairo_fill(cr);
    }
}

}  // namespace

void DrawMech(cairo_t* cr, int w, int h, const std::vector<Box>& boxes, const MechStyle& st, const Palette& p,
              uint64_t seed) {
    Rng rng(seed);
    if (st.wings && st.shape == Shape::SHIP) Wings(cr, w, h, st, p);
    // engines behind the stern
    bool engines = st.engines && (st.shape == Shape::SHIP || st.shape == Shape::CAPSULE) && w >= 24;
    if (engines) {
        double stern = st.facing > 0 ? st.inset + 2 : w - st.inset - 2;
        int n = h > 60 ? 3 : h > 26 ? 2 : 1;
        double r = std::max(2.0, std::min(h * 0.12, 9.0));
        for (int i = 0; i < n; i++) {
            double y = h / 2.0 + (i - (n - 1) / 2.0) * std::min(h * 0.26, r * 2.6);
            Nozzle(cr, stern, y, std::min(8.0, w * 0.08), r, st.facing > 0 ? -1 : 1, p.engine);
        }
    }
    if (st.shape != Shape::NONE) {
        HullPath(cr, w, h, boxes, st);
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
        PanelLines(cr, 0, 0, w, h, p.hull, rng, std::max(2, (w * h) / 900));
        if (st.windows && w >= 60) {
            double y = h * 0.36;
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
        cairo_restore(cr);
        cairo_path_destroy(path);
    }
    // armour plates first, then cores above them, then inert studs
    int k = 0;
    for (const Box& b : boxes) {
        k++;
        if (b.kind != 2) continue;
        Plate(cr, b.x, b.y, b.w, b.h, p.armour, uint32_t(seed + k), b.w * b.h > 1800);
    }
    for (const Box& b : boxes) {
        if (b.kind != 0) continue;
        CoreBox(cr, b.x, b.y, b.w, b.h, p.core);
    }
    for (const Box& b : boxes) {
        if (b.kind != 1) continue;
        Ellipse(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, b.w / 2.0, b.h / 2.0);
        ShadeFill(cr, Hex(0x707078), b.x, b.y, b.w, b.h, 1.0);
    }
}
