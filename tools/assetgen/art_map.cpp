// Terrain tiles and backgrounds of the five worlds.
//
// Tile sheet layout (26 tiles of 32 x 32, letter = map character). Several
// letters of one part are variants: the same look with different details,
// which the stage kit scatters so that neighbours differ.
//   ground  a  top-left corner     b c    top surface   d  top-right corner
//           e  left face           f g h  fill          i  right face
//           j  bottom-left corner  k l    underside     m  bottom-right corner
//   metal   n  top-left corner     o      top           p  top-right corner
//           q  left face           r s t  fill          u  right face
//           v  underside (also the bottom corners)
//   rock    w x  fill   y  rough top (also one-row ledges)   z  jagged underside
// Every tile agrees with every other tile of its material along its edges
// (the textures repeat every 32 pixels there); the variants differ only
// inside, so any arrangement joins without seams.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "assets.h"

namespace {

enum Air : unsigned {
    N = 1, S = 2, W = 4, E = 8, NW = 16, NE = 32, SW = 64, SE = 128,
};
enum Material { GROUND, METAL, ROCK };

struct TileShape {
    Material mat;
    unsigned air;  // which neighbours are open air
    int special;   // 0 none, 2 rough top, 3 jagged underside
    int variant;   // which of the part's variants (0..2)
};

const unsigned TOP = N | NW | NE, BOTTOM = S | SW | SE, LEFT = W | NW | SW, RIGHT = E | NE | SE;

const TileShape TILES[26] = {
    {GROUND, TOP | LEFT, 0, 0},      // a  top-left corner
    {GROUND, TOP, 0, 0},             // b  top surface
    {GROUND, TOP, 0, 1},             // c  top surface, second look
    {GROUND, TOP | RIGHT, 0, 0},     // d  top-right corner
    {GROUND, LEFT, 0, 0},            // e  left face
    {GROUND, 0, 0, 0},               // f  fill
    {GROUND, 0, 0, 1},               // g  fill, second look
    {GROUND, 0, 0, 2},               // h  fill, third look
    {GROUND, RIGHT, 0, 0},           // i  right face
    {GROUND, BOTTOM | LEFT, 0, 0},   // j  bottom-left corner
    {GROUND, BOTTOM, 0, 0},          // k  underside
    {GROUND, BOTTOM, 0, 1},          // l  underside, second look
    {GROUND, BOTTOM | RIGHT, 0, 0},  // m  bottom-right corner
    {METAL, TOP | LEFT, 0, 0},       // n  top-left corner
    {METAL, TOP, 0, 0},              // o  top
    {METAL, TOP | RIGHT, 0, 0},      // p  top-right corner
    {METAL, LEFT, 0, 0},             // q  left face
    {METAL, 0, 0, 0},                // r  fill: riveted panels
    {METAL, 0, 0, 1},                // s  fill: vent grille
    {METAL, 0, 0, 2},                // t  fill: pipe and signal lamp
    {METAL, RIGHT, 0, 0},            // u  right face
    {METAL, BOTTOM, 0, 0},           // v  underside
    {ROCK, 0, 0, 0},                 // w  rock fill
    {ROCK, 0, 0, 1},                 // x  rock fill, second look
    {ROCK, TOP, 2, 0},               // y  rough top
    {ROCK, BOTTOM, 3, 0},            // z  jagged underside
};

// How a world paints its three materials.
struct WorldLook {
    Rgb ground, ground2;  // base and its variation
    Rgb top;              // surface cover on top-facing ground (grass, moss, ...)
    int top_style;        // 0 grass, 1 moss, 2 hazard stripes, 3 glowing trim, 4 snow
    Rgb metal, metal_trim;
    Rgb rock, rock2;
    int ground_style;     // 0 soil, 1 strata, 2 steel plates, 3 circuits, 4 bricks
    Rgb glow;             // lamps, crystals and circuit light
};

const WorldLook LOOKS[5] = {
    {Hex(0x6e4b30), Hex(0x8a6440), Hex(0x4cb04c), 0, Hex(0x7e8a96), Hex(0xd0b040), Hex(0x7c7670), Hex(0x9a948c), 0, Hex(0x70e060)},
    {Hex(0x4e3442), Hex(0x6e4a52), Hex(0x3aa080), 1, Hex(0x74503a), Hex(0xb08040), Hex(0x5a3e9a), Hex(0x9a7ae0), 1, Hex(0x40e0c0)},
    {Hex(0x464c56), Hex(0x5a6270), Hex(0xe8b020), 2, Hex(0x8a6a3c), Hex(0xe0a040), Hex(0x6a6660), Hex(0x8a847c), 2, Hex(0xff5030)},
    {Hex(0x2a2444), Hex(0x3a3260), Hex(0xff50d0), 3, Hex(0xb0b6c4), Hex(0x40a0ff), Hex(0x5a5048), Hex(0x7a6e62), 3, Hex(0x40e0ff)},
    {Hex(0xa89070), Hex(0xc4ac88), Hex(0x78c850), 4, Hex(0x98a2b4), Hex(0xff7040), Hex(0x90c4e8), Hex(0xd8f0ff), 4, Hex(0xffa040)},
};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double Smooth(double t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// 0 on the tile's outermost pixels, 1 from `depth` pixels inwards: where a
// variant may differ from the shared texture.
double Inside(double x, double y, double depth = 9.0) {
    double d = std::min(std::min(x, 32 - x), std::min(y, 32 - y));
    return Smooth((d - 1.5) / depth);
}

// A noise value shared by every tile along the edges and the variant's own
// inside.
double VariantFbm(double x, double y, int octaves, uint32_t seed, int variant) {
    double shared = Fbm(x / 8.0, y / 8.0, 4, 4, octaves, seed);
    double own = Fbm(x / 8.0 + 11.3 * (variant + 1), y / 8.0 + 5.7 * (variant + 1), 0, 0, octaves, seed + 17);
    return shared + (own - shared) * Inside(x, y);
}

// Surface height of rough tops and jagged undersides (repeat every 32 px).
double RoughTop(double x, uint32_t seed) { return 2.0 + 4.0 * Noise(x / 8.0, 0.5, 4, 0, seed); }
double JaggedDepth(double x, uint32_t seed) {
    double n = Noise(x / 6.4, 0.5, 5, 0, seed);
    return 3.0 + 12.0 * n * n;
}
// Surface height that follows the shared profile at the tile's sides and a
// variant's own in between.
double VariantProfile(double x, uint32_t seed, int variant) {
    double shared = RoughTop(x, seed);
    if (variant == 0) return shared;
    double own = RoughTop(x + 13.0 * variant, seed + 29);
    double w = std::sin(M_PI * Clamp01(x / 32.0));
    return shared + (own - shared) * w * w;
}

// Is the point of the 96 x 96 neighbourhood (tile at 32..63) open air?
bool IsAir(const TileShape& t, double x, double y, int world) {
    int i = x < 32 ? -1 : x >= 64 ? 1 : 0;
    int j = y < 32 ? -1 : y >= 64 ? 1 : 0;
    unsigned bit = 0;
    if (i == 0 && j == -1) bit = N;
    if (i == 0 && j == 1) bit = S;
    if (i == -1 && j == 0) bit = W;
    if (i == 1 && j == 0) bit = E;
    if (i == -1 && j == -1) bit = NW;
    if (i == 1 && j == -1) bit = NE;
    if (i == -1 && j == 1) bit = SW;
    if (i == 1 && j == 1) bit = SE;
    if (bit) return (t.air & bit) != 0;
    double lx = x - 32, ly = y - 32;
    uint32_t seed = 500 + world;
    if (t.special == 2 && ly < RoughTop(lx, seed)) return true;
    if (t.special == 3 && ly > 32 - JaggedDepth(lx, seed)) return true;
    // rock's rough edges are broken at every tile: the top corners of a rough
    // top and the bottom corners of a jagged underside are worn round, so a
    // lone rock reads as a stone and a long edge as a row of rocks
    if (t.special == 2 || t.special == 3) {
        const double r = 7;
        double cy = t.special == 2 ? r : 32 - r;
        bool beyond = t.special == 2 ? ly < cy : ly > cy;
        if (beyond && ((lx < r && std::hypot(lx - r, ly - cy) > r) || (lx > 32 - r && std::hypot(lx - 32 + r, ly - cy) > r)))
            return true;
    }
    if (t.mat == GROUND && (t.air & N) && LOOKS[world].top_style == 0 &&
        ly < VariantProfile(lx * 2, seed + 7, t.variant) * 0.6)
        return true;  // grass blades make the plains' surface ragged
    // rounded outer corners
    double r = t.mat == METAL ? 5 : 10;
    auto corner = [&](bool open, double cx, double cy) {
        if (!open) return false;
        bool in_quadrant = (cx < 16 ? lx < cx : lx > cx) && (cy < 16 ? ly < cy : ly > cy);
        return in_quadrant && std::hypot(lx - cx, ly - cy) > r;
    };
    if (corner((t.air & N) && (t.air & W), r, r)) return true;
    if (corner((t.air & N) && (t.air & E), 32 - r, r)) return true;
    if (corner((t.air & S) && (t.air & W), r, 32 - r)) return true;
    if (corner((t.air & S) && (t.air & E), 32 - r, 32 - r)) return true;
    return false;
}

// Brightness of the 16-pixel metal panel that holds (x, y): each panel of a
// tile is lit a little differently, so a wall of metal reads as plates.
double PanelShade(double x, double y, int variant, int world) {
    int px = int(x) / 16, py = int(y) / 16;
    Rng rng(uint64_t(7001 + world * 31 + variant * 7 + px * 3 + py * 5));
    return rng.Range(-0.14, 0.14);
}

// The material's own colour at tile pixel (x, y).
Rgb MaterialAt(int world, const TileShape& ts, double x, double y) {
    const WorldLook& lk = LOOKS[world];
    Material mat = ts.mat;
    uint32_t seed = 900 + world * 10 + mat;
    double n = VariantFbm(x, y, 3, seed, ts.variant);
    double inside = Inside(x, y);
    if (mat == METAL) {
        Rgb c = Mix(Darker(lk.metal, 0.18), Lighter(lk.metal, 0.12), n);
        double px = std::fmod(x, 16.0), py = std::fmod(y, 16.0);
        // each plate lit from the upper left, a touch darker to the lower right
        double shade = PanelShade(x, y, ts.variant, world) + 0.10 - 0.014 * (px + py);
        c = shade > 0 ? Lighter(c, shade) : Darker(c, -shade);
        // bevelled seams and a rivet in each corner
        if (px < 1 || py < 1) c = Darker(c, 0.55);
        else if (px < 2 || py < 2) c = Lighter(c, 0.32);
        else if (px > 15 || py > 15) c = Darker(c, 0.28);
        double rx = std::min(std::fabs(px - 4), std::fabs(px - 12)), ry = std::min(std::fabs(py - 4), std::fabs(py - 12));
        double rd = std::hypot(rx, ry);
        if (rd < 1.4) c = Lighter(c, 0.5 * (1 - rd / 1.4) + 0.1);
        else if (rd < 2.0 && rx + ry > 0) c = Darker(c, 0.25);
        // a little grime towards the panel's lower edge
        c = Darker(c, 0.12 * Clamp01((py - 10) / 6.0) * (0.5 + n));
        return c;
    }
    if (mat == ROCK) {
        double cracks = Noise(x / 5.0 + 7 * ts.variant * inside, y / 5.0, 0, 0, seed + 3);
        Rgb c = Mix(lk.rock, lk.rock2, n * 1.2 - 0.1);
        if (world == 1) {
            // crystal facets
            double f = std::fmod(x * 0.7 + y * 0.5 + 64, 11.0);
            c = Mix(c, f < 5.5 ? Lighter(lk.rock2, 0.3) : Darker(lk.rock, 0.2), 0.35);
        }
        if (world == 4) {
            // ice: pale streaks along the grain
            double f = std::sin((x * 0.35 + y + 6 * n) * 0.9);
            if (f > 0.8) c = Lighter(c, 0.25);
        }
        if (cracks > 0.74 * inside + 0.99 * (1 - inside)) c = Darker(c, 0.3);
        return c;
    }
    Rgb c = Mix(lk.ground, lk.ground2, Clamp01(n * 1.4 - 0.2));
    switch (lk.ground_style) {
    case 0: {  // soil with grit
        double p = Noise(x / 3.0, y / 3.0, 11, 11, seed + 5);
        p += (Noise(x / 3.0, y / 3.0, 0, 0, seed + 6 + ts.variant * 3) - p) * inside;
        if (p > 0.8) c = Lighter(c, 0.22);
        if (p < 0.12) c = Darker(c, 0.22);
        break;
    }
    case 1: {  // strata
        double band = std::sin((y + 3 * Noise(x / 8, 0, 4, 0, seed) + 2.5 * (n - 0.5) * inside) * 2 * M_PI / 10.67);
        c = band > 0.5 ? Lighter(c, 0.12) : band < -0.6 ? Darker(c, 0.22) : c;
        break;
    }
    case 2: {  // steel plates, 32 wide, 16 high
        double px = std::fmod(x, 32.0), py = std::fmod(y, 16.0);
        double shade = PanelShade(x * 0.5, y, ts.variant, world) * 0.8;
        c = shade > 0 ? Lighter(c, shade) : Darker(c, -shade);
        if (px < 1 || py < 1) c = Darker(c, 0.5);
        else if (px < 2 || py < 2) c = Lighter(c, 0.25);
        if (std::hypot(px - 5, py - 5) < 1.4 || std::hypot(px - 27, py - 5) < 1.4) c = Lighter(c, 0.4);
        break;
    }
    case 3:  // dark hull; its circuits are drawn over it
        break;
    case 4: {  // bricks
        double row = std::floor(y / 8.0);
        double px = std::fmod(x + (int(row) % 2) * 8, 16.0), py = std::fmod(y, 8.0);
        int bx = int(std::floor((x + (int(row) % 2) * 8) / 16.0));
        // bricks whole inside the tile take the variant's tones; the ones on
        // the edges are shared with the neighbours
        double bcx = bx * 16.0 + 8 - (int(row) % 2) * 8;
        bool own = bcx - 8 >= 0 && bcx + 8 <= 32 && row >= 1 && row <= 2;
        Rng br(uint64_t(300 + world + bx * 7 + int(row) * 13 + (own ? ts.variant * 101 : 0)));
        double tone = br.Range(-0.1, 0.1);
        c = tone > 0 ? Lighter(c, tone) : Darker(c, -tone);
        if (px < 1 || py < 1) c = Darker(c, 0.35);
        else if (py < 2) c = Lighter(c, 0.15);
        break;
    }
    }
    return c;
}

// ---- Details that make the variants -------------------------------------------------
// Drawn with Cairo over the finished tile, only where the tile is solid and
// only inside the box (x0, y0)..(x1, y1), which keeps clear of the edges.
struct Box {
    double x0, y0, x1, y1;
};

void Pebble(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double rot) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rot);
    Ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
    ShadeFill(cr, c, x - rx, y - ry, 2 * rx, 2 * ry, 0.6, 0.9);
}

void Crack(cairo_t* cr, Rng& rng, double x, double y, double len, Rgb c, double width = 1.0) {
    double ang = rng.Range(0, 2 * M_PI);
    double pts[10] = {x, y};
    for (int k = 1; k < 5; k++) {
        ang += rng.Range(-0.9, 0.9);
        pts[2 * k] = pts[2 * k - 2] + std::cos(ang) * len / 4;
        pts[2 * k + 1] = pts[2 * k - 1] + std::sin(ang) * len / 4;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // a lit lip along the lower side, then the dark split
    for (int pass = 0; pass < 2; pass++) {
        double off = pass == 0 ? 0.7 : 0.0;
        cairo_move_to(cr, pts[0] + off, pts[1] + off);
        for (int k = 1; k < 5; k++) cairo_line_to(cr, pts[2 * k] + off, pts[2 * k + 1] + off);
        cairo_set_line_width(cr, pass == 0 ? width * 0.8 : width);
        SetColour(cr, pass == 0 ? Lighter(c, 0.35) : Darker(c, 0.6), pass == 0 ? 0.4 : 0.85);
        cairo_stroke(cr);
    }
}

void Lamp(cairo_t* cr, double x, double y, double r, Rgb glow) {
    Glow(cr, x, y, r * 3.2, glow, 0.55);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColour(cr, pal::OUTLINE);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r - 0.8, 0, 2 * M_PI);
    SetColour(cr, glow);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.35, 0, 2 * M_PI);
    SetColour(cr, pal::WHITE, 0.9);
    cairo_fill(cr);
}

void Grille(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    RoundRect(cr, x, y, w, h, 1.5);
    SetColour(cr, Darker(base, 0.7));
    cairo_fill(cr);
    for (double yy = y + 2; yy < y + h - 1.5; yy += 3) {
        cairo_rectangle(cr, x + 1.5, yy, w - 3, 1);
        SetColour(cr, Lighter(base, 0.15));
        cairo_fill(cr);
    }
    RoundRect(cr, x, y, w, h, 1.5);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Lighter(base, 0.4), 0.6);
    cairo_stroke(cr);
}

void Trace(cairo_t* cr, const std::vector<double>& xy, Rgb glow) {
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, xy[0], xy[1]);
        for (size_t k = 2; k + 1 < xy.size(); k += 2) cairo_line_to(cr, xy[k], xy[k + 1]);
        cairo_set_line_width(cr, pass == 0 ? 3.0 : 1.2);
        SetColour(cr, pass == 0 ? Darker(glow, 0.6) : glow, pass == 0 ? 0.5 : 0.9);
        cairo_stroke(cr);
    }
    for (size_t k = 0; k + 1 < xy.size(); k += xy.size() - 2) {
        cairo_arc(cr, xy[k], xy[k + 1], 1.8, 0, 2 * M_PI);
        SetColour(cr, Lighter(glow, 0.6));
        cairo_fill(cr);
    }
}

void GroundDetail(cairo_t* cr, int world, const TileShape& ts, int tile, const Box& b) {
    const WorldLook& lk = LOOKS[world];
    Rng rng("tile-detail", uint64_t(world * 64 + tile));
    double w = b.x1 - b.x0, h = b.y1 - b.y0;
    bool fill = ts.air == 0;
    switch (lk.ground_style) {
    case 0: {  // soil: pebbles, a buried stone, roots
        int pebbles = fill ? (ts.variant == 1 ? 0 : 1 + ts.variant / 2) : 1;
        for (int i = 0; i < pebbles; i++) {
            double r = rng.Range(1.6, 3.0);
            Pebble(cr, rng.Range(b.x0 + 3, b.x1 - 3), rng.Range(b.y0 + 3, b.y1 - 3), r * 1.3, r,
                   Mix(Hex(0x8a8276), Hex(0x6a5a4a), rng.Uni()), rng.Range(0, 3));
        }
        if (fill && ts.variant == 1) Pebble(cr, b.x0 + w * 0.55, b.y0 + h * 0.5, 7, 5, Hex(0x7a7670), 0.3);
        if (ts.variant == 2 || (ts.air & N)) {
            Crack(cr, rng, rng.Range(b.x0 + 4, b.x1 - 4), b.y0 + 2, 12, Hex(0x4a3020), 1.2);  // a root
        }
        break;
    }
    case 1: {  // strata: glowing crystal specks, cracks
        int n = fill ? 1 + ts.variant : 1;
        for (int i = 0; i < n; i++) {
            double x = rng.Range(b.x0 + 4, b.x1 - 4), y = rng.Range(b.y0 + 4, b.y1 - 4), s = rng.Range(1.8, 3.2);
            Rgb col = rng.Uni() < 0.5 ? lk.glow : Hex(0x9a7aff);
            Glow(cr, x, y, s * 3, col, 0.4);
            Polygon(cr, {x, y - s * 1.6, x + s * 0.6, y, x, y + s * 1.6, x - s * 0.6, y});
            SetColour(cr, Lighter(col, 0.4));
            cairo_fill(cr);
        }
        if (ts.variant != 1) Crack(cr, rng, b.x0 + w * 0.5, b.y0 + h * 0.5, 14, lk.ground);
        break;
    }
    case 2: {  // steel plates: vents, a lamp, hazard patches
        if (ts.variant == 1) Grille(cr, b.x0 + w * 0.5 - 8, b.y0 + h * 0.5 - 5, 16, 10, lk.ground);
        if (ts.variant == 2) Lamp(cr, b.x0 + w * 0.5, b.y0 + h * 0.5, 2.4, lk.glow);
        if (ts.variant == 0 && fill) {
            for (int k = 0; k < 3; k++) {
                cairo_rectangle(cr, b.x0 + 5 + k * 6, b.y1 - 8, 3, 3);
                SetColour(cr, Darker(lk.ground, 0.6));
                cairo_fill(cr);
            }
        }
        break;
    }
    case 3: {  // dark hull: glowing circuit traces, each tile its own
        double x0 = b.x0 + 2, y0 = b.y0 + 2, x1 = b.x1 - 2, y1 = b.y1 - 2;
        double mx = rng.Range(x0 + 4, x1 - 4), my = rng.Range(y0 + 4, y1 - 4);
        switch (ts.variant) {
        case 0: Trace(cr, {x0, my, mx, my, mx, y1}, lk.glow); break;
        case 1: Trace(cr, {x1, y0 + 2, mx, y0 + 2, mx, my, x0, my}, Hex(0xff70e0)); break;
        default: Trace(cr, {x0, y1 - 2, mx - 4, y1 - 2, mx + 2, my, x1, my}, lk.glow); break;
        }
        break;
    }
    case 4: {  // bricks: moss, a crack, a darker missing brick
        if (ts.variant == 1) Crack(cr, rng, b.x0 + w * 0.4, b.y0 + h * 0.4, 14, lk.ground);
        if (ts.variant == 2) {
            cairo_rectangle(cr, std::floor(b.x0 + w * 0.3 / 8) * 8 + 9, 9, 14, 6);
            SetColour(cr, Darker(lk.ground, 0.55), 0.9);
            cairo_fill(cr);
        }
        if (ts.variant != 1 || (ts.air & S)) {
            for (int i = 0; i < 5; i++) {
                double x = rng.Range(b.x0 + 2, b.x1 - 2), y = rng.Range(b.y0 + h * 0.5, b.y1 - 2);
                cairo_arc(cr, x, y, rng.Range(1.2, 2.2), 0, 2 * M_PI);
                SetColour(cr, Mix(lk.top, Hex(0x3a6a30), rng.Uni()), 0.8);
                cairo_fill(cr);
            }
        }
        break;
    }
    }
}

void MetalDetail(cairo_t* cr, int world, const TileShape& ts, int tile, const Box& b) {
    const WorldLook& lk = LOOKS[world];
    Rng rng("tile-detail", uint64_t(world * 64 + tile));
    double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    if (ts.air == 0) {
        switch (ts.variant) {
        case 0:  // plain plates with a stencilled stripe
            cairo_rectangle(cr, 19, 21, 9, 1.5);
            SetColour(cr, lk.metal_trim, 0.55);
            cairo_fill(cr);
            break;
        case 1:  // a small louvred vent in one plate
            Grille(cr, cx - 7 + (rng.Uni() < 0.5 ? -4 : 4), cy - 4 + (rng.Uni() < 0.5 ? -5 : 5), 12, 7, lk.metal);
            break;
        default: {  // an access hatch over the middle, with a status light
            RoundRect(cr, 6.5, 7.5, 19, 17, 2);
            SetColour(cr, Darker(lk.metal, 0.22), 0.9);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1);
            SetColour(cr, Darker(lk.metal, 0.6), 0.9);
            cairo_stroke(cr);
            cairo_move_to(cr, 7.5, 24.5);
            cairo_line_to(cr, 25.5, 24.5);
            cairo_line_to(cr, 25.5, 7.5);
            SetColour(cr, Lighter(lk.metal, 0.35), 0.7);
            cairo_stroke(cr);
            for (double x : {10.0, 22.0}) Rivet(cr, x, 11, 1.0, lk.metal);
            cairo_arc(cr, 16, 19, 1.3, 0, 2 * M_PI);
            SetColour(cr, lk.metal_trim);
            cairo_fill(cr);
            break;
        }
        }
    } else if (ts.air & N) {
        // a row of small lights along the deck
        for (double x = b.x0 + 4; x < b.x1 - 2; x += 12) Lamp(cr, x, b.y0 + 2, 1.3, lk.metal_trim);
    } else if (ts.air & S) {
        // hazard stripes under the overhang
        cairo_save(cr);
        cairo_rectangle(cr, b.x0, b.y1 - 6, b.x1 - b.x0, 5);
        cairo_clip(cr);
        for (double x = b.x0 - 8; x < b.x1 + 8; x += 8) {
            Polygon(cr, {x, b.y1, x + 4, b.y1, x + 9, b.y1 - 6, x + 5, b.y1 - 6});
            SetColour(cr, pal::HAZARD, 0.85);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    (void)rng;
}

void RockDetail(cairo_t* cr, int world, const TileShape& ts, int tile, const Box& b) {
    const WorldLook& lk = LOOKS[world];
    Rng rng("tile-detail", uint64_t(world * 64 + tile));
    double w = b.x1 - b.x0, h = b.y1 - b.y0;
    // a crack or two and an embedded stone, placed by the variant
    int cracks = ts.variant == 0 ? 1 : 2;
    for (int i = 0; i < cracks; i++)
        Crack(cr, rng, rng.Range(b.x0 + 4, b.x1 - 4), rng.Range(b.y0 + 4, b.y1 - 4), rng.Range(9, 15), lk.rock, 1.2);
    switch (world) {
    case 1: {  // a cluster of crystals
        if (ts.variant == 1 || ts.special) {
            double x = b.x0 + w * rng.Range(0.3, 0.7), y = b.y0 + h * rng.Range(0.4, 0.7);
            Glow(cr, x, y, 10, lk.rock2, 0.5);
            for (int k = 0; k < 3; k++) {
                double a = -M_PI / 2 + (k - 1) * 0.5, len = rng.Range(5, 9);
                Polygon(cr, {x - 1.6, y, x + std::cos(a) * len, y + std::sin(a) * len, x + 1.6, y});
                SetColour(cr, Lighter(lk.rock2, 0.45));
                cairo_fill(cr);
            }
        }
        break;
    }
    case 3: {  // craters
        int n = ts.variant + 1;
        for (int i = 0; i < n; i++) {
            double r = rng.Range(2.5, 5), x = rng.Range(b.x0 + r + 1, b.x1 - r - 1), y = rng.Range(b.y0 + r + 1, b.y1 - r - 1);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            SetColour(cr, Darker(lk.rock, 0.35), 0.8);
            cairo_fill(cr);
            cairo_arc(cr, x, y, r, M_PI * 0.1, M_PI * 0.9);
            cairo_set_line_width(cr, 1);
            SetColour(cr, Lighter(lk.rock2, 0.3), 0.7);
            cairo_stroke(cr);
        }
        break;
    }
    default: {  // a stone set in the rock
        if (ts.variant == 1 || ts.special) {
            double r = rng.Range(3, 5);
            Pebble(cr, b.x0 + w * rng.Range(0.3, 0.7), b.y0 + h * rng.Range(0.35, 0.65), r * 1.4, r,
                   Mix(lk.rock2, pal::WHITE, world == 4 ? 0.4 : 0.1), rng.Range(0, 3));
        }
        break;
    }
    }
}

void TileSheet(int world) {
    const WorldLook& lk = LOOKS[world];
    Image img(26 * 32, 32);
    static bool air[96][96];
    for (int t = 0; t < 26; t++) {
        const TileShape& ts = TILES[t];
        for (int y = 0; y < 96; y++)
            for (int x = 0; x < 96; x++) air[y][x] = IsAir(ts, x + 0.5, y + 0.5, world);
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                int gx = x + 32, gy = y + 32;
                // coverage by 4 x 4 samples for smooth edges
                int inside = 0;
                for (int sy = 0; sy < 4; sy++)
                    for (int sx = 0; sx < 4; sx++)
                        if (!IsAir(ts, gx + (sx + 0.5) / 4, gy + (sy + 0.5) / 4, world)) inside++;
                if (inside == 0) continue;
                // nearest air
                double best = 99, ax = 0, ay = 0;
                for (int dy = -12; dy <= 12; dy++)
                    for (int dx = -12; dx <= 12; dx++) {
                        int qx = gx + dx, qy = gy + dy;
                        if (qx < 0 || qy < 0 || qx >= 96 || qy >= 96 || !air[qy][qx]) continue;
                        double d = std::sqrt(double(dx * dx + dy * dy));
                        if (d < best) {
                            best = d;
                            ax = -dx;
                            ay = -dy;
                        }
                    }
                Rgb c = MaterialAt(world, ts, x + 0.5, y + 0.5);
                if (best < 99) {
                    double len = std::max(1e-6, std::hypot(ax, ay));
                    double nx = -ax / len, ny = -ay / len;  // normal pointing to the air
                    double light = -0.45 * nx - 0.9 * ny;    // light from the upper left
                    double rim = ts.mat == METAL ? 3.5 : 7.0;
                    double e = Clamp01(1.0 - (best - 1) / rim);
                    if (light > 0) c = Lighter(c, 0.45 * e * light);
                    else c = Darker(c, 0.55 * e * -light);
                    // surface cover on top-facing ground
                    if (ts.mat == GROUND && ny < -0.6) {
                        double band = lk.top_style == 2 ? 6 : 5 + 3 * Noise(x / 5.0 + 3 * ts.variant * Inside(x, 16), 0, 0, 0, 40 + world);
                        if (best < band) {
                            Rgb cover = lk.top;
                            if (lk.top_style == 2) {
                                double s = std::fmod(x + y + 64, 8.0);
                                cover = s < 4 ? lk.top : Hex(0x1a1410);
                            } else if (lk.top_style == 3) {
                                cover = Lighter(lk.top, 0.4 * (1 - best / band));
                            } else {
                                double v = Noise(x / 2.0 + 5 * ts.variant * Inside(x, 16), y / 2.0, 16, 16, 77 + world);
                                cover = Mix(Darker(lk.top, 0.3), Lighter(lk.top, 0.3), v);
                                if (best < 2) cover = Lighter(cover, 0.35);
                            }
                            c = cover;
                        }
                    }
                    if (ts.mat == METAL && best < 3 && ny < -0.6) c = Mix(c, lk.metal_trim, 0.7);
                    // dark outline right at the boundary
                    if (best < 1.6) c = Mix(c, pal::OUTLINE, 0.75);
                }
                // the flat base of a rough top: a dark seam, so that a
                // one-row ledge has an underside and a thick mass shows strata
                if (ts.special == 2 && y >= 27) c = Darker(c, y >= 31 ? 0.45 : 0.1 + 0.05 * (y - 27));
                img.Put(t * 32 + x, y, c, inside / 16.0);
            }
    }
    Canvas cv = img.ToCanvas();
    cairo_t* cr = cv.cr;
    for (int t = 0; t < 26; t++) {
        const TileShape& ts = TILES[t];
        Box b = {ts.air & W ? 9.0 : 2.0, ts.air & N ? 10.0 : 2.0, ts.air & E ? 23.0 : 30.0, ts.air & S ? 22.0 : 30.0};
        if (ts.special == 2) b.y1 = 25;
        if (ts.special == 3) b.y1 = 14;
        cairo_save(cr);
        cairo_translate(cr, t * 32, 0);
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);  // only over the solid part
        if (ts.mat == GROUND) GroundDetail(cr, world, ts, t, b);
        else if (ts.mat == METAL) MetalDetail(cr, world, ts, t, b);
        else RockDetail(cr, world, ts, t, b);
        cairo_restore(cr);
    }
    SavePng(cv, "img/map/" + std::to_string(world) + ".png");
}

// ---- Backgrounds -----------------------------------------------------------------
// A background is painted one period wide, then repeated to period + 640.
void SaveBackground(Canvas& period, int world) {
    int wrap = period.w;
    Canvas full = NewCanvas(wrap + 640, 480);
    for (int k = 0; k < 2; k++) {
        cairo_set_source_surface(full.cr, period.surface, k * wrap, 0);
        cairo_paint(full.cr);
    }
    FreeCanvas(period);
    SavePng(full, "img/map/bg" + std::to_string(world) + ".png");
}

// Periodic ridge line: sum of sines whose frequencies fit the period.
double Ridge(double x, int wrap, uint32_t seed, double amp) {
    Rng rng(seed);
    double y = 0;
    for (int k = 1; k <= 7; k++) {
        int f = k * (wrap / 640 + 0) + rng.Below(2) + (k > 3 ? k : 0);
        if (f < 1) f = 1;
        double ph = rng.Range(0, 2 * M_PI);
        y += amp / (1 + k * 0.8) * std::sin(2 * M_PI * f * x / wrap + ph);
    }
    return y;
}

void FillRidge(cairo_t* cr, int wrap, double base, double amp, uint32_t seed, Rgb top, Rgb bottom,
               double bottom_y = 480) {
    cairo_move_to(cr, 0, bottom_y);
    for (int x = 0; x <= wrap; x += 4) cairo_line_to(cr, x, base + Ridge(x, wrap, seed, amp));
    cairo_line_to(cr, wrap, bottom_y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - amp, 0, bottom_y);
    AddStop(g, 0, top);
    AddStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Sky gradient and clouds made pixel by pixel; clouds repeat with the period.
Canvas SkyImage(int wrap, const std::vector<std::pair<double, Rgb>>& stops, Rgb cloud, double cloud_amount,
                double cloud_top, double cloud_bottom, uint32_t seed) {
    Image img(wrap, 480);
    int cells = wrap / 160;
    for (int y = 0; y < 480; y++) {
        double t = y / 479.0;
        Rgb sky = stops[0].second;
        for (size_t k = 1; k < stops.size(); k++)
            if (t >= stops[k - 1].first) {
                double u = (t - stops[k - 1].first) / std::max(1e-6, stops[k].first - stops[k - 1].first);
                sky = Mix(stops[k - 1].second, stops[k].second, Clamp01(u));
            }
        for (int x = 0; x < wrap; x++) {
            Rgb c = sky;
            if (cloud_amount > 0 && y > cloud_top && y < cloud_bottom) {
                double v = Fbm(x / 160.0, y / 60.0, cells, 0, 5, seed);
                double fade = std::sin(M_PI * (y - cloud_top) / (cloud_bottom - cloud_top));
                double d = Clamp01((v - (1 - cloud_amount)) * 3.0) * fade;
                double shade = Fbm(x / 160.0 + 0.05, y / 60.0 - 0.08, cells, 0, 4, seed);
                Rgb cc = Mix(Darker(cloud, 0.25), cloud, Clamp01(0.5 + (v - shade) * 4));
                c = Mix(c, cc, d);
            }
            img.Put(x, y, c);
        }
    }
    return img.ToCanvas();
}

void StarsPeriodic(cairo_t* cr, int wrap, int n, double y0, double y1, uint32_t seed, double alpha) {
    Rng rng(seed);
    for (int i = 0; i < n; i++) {
        double x = rng.Range(0, wrap), y = rng.Range(y0, y1), b = rng.Uni();
        double r = 0.4 + b * b * 1.4;
        for (int k = -1; k <= 1; k++) {
            SetColour(cr, Mix(Hex(0xb8c8ff), Hex(0xfff0d8), rng.Uni() * 0 + b), alpha * (0.3 + 0.7 * b));
            cairo_arc(cr, x + k * wrap, y, r, 0, 2 * M_PI);
            cairo_fill(cr);
            if (b > 0.95) Glow(cr, x + k * wrap, y, 5, Hex(0xc0d8ff), alpha * 0.5);
        }
    }
}

void Plains() {
    const int wrap = 1280;
    Canvas c = SkyImage(wrap, {{0.0, Hex(0x3a78c8)}, {0.55, Hex(0x8ec0e8)}, {0.75, Hex(0xd8e8f0)}, {1.0, Hex(0xd8e8f0)}},
                        Hex(0xffffff), 0.45, 20, 230, 11);
    cairo_t* cr = c.cr;
    // far mountains, hazy
    FillRidge(cr, wrap, 300, 60, 21, Hex(0x8aa4c8), Hex(0xa8c0d8));
    FillRidge(cr, wrap, 340, 40, 22, Hex(0x6a9a88), Hex(0x88b098));
    // rolling hills with tree lines
    FillRidge(cr, wrap, 380, 30, 23, Hex(0x4a8a48), Hex(0x2e5e34));
    Rng rng("plains-trees");
    for (int i = 0; i < 90; i++) {
        double x = rng.Range(0, wrap);
        double y = 380 + Ridge(x, wrap, 23, 30) + rng.Range(2, 20);
        double s = rng.Range(5, 10);
        for (int k = -1; k <= 1; k++) {
            cairo_arc(cr, x + k * wrap, y - s, s, 0, 2 * M_PI);
            SetColour(cr, Hex(0x24502a), 0.9);
            cairo_fill(cr);
            cairo_arc(cr, x + k * wrap - s * 0.3, y - s * 1.3, s * 0.5, 0, 2 * M_PI);
            SetColour(cr, Hex(0x3a7a3a), 0.8);
            cairo_fill(cr);
        }
    }
    FillRidge(cr, wrap, 440, 18, 24, Hex(0x3a6a30), Hex(0x1e3a1c));
    SaveBackground(c, 0);
}

void Caverns() {
    const int wrap = 640;
    Image img(wrap, 480);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < wrap; x++) {
            double v = Fbm(x / 80.0, y / 80.0, 8, 0, 5, 31);
            double strata = std::sin(y * 0.09 + v * 6);
            double depth = 1.0 - std::fabs(y - 240) / 260.0;  // darker towards the middle: the hollow
            Rgb c = Mix(Hex(0x2a1a26), Hex(0x4a3040), Clamp01(v * 1.3 - 0.2));
            c = Mix(c, Hex(0x1a1018), Clamp01(depth * 0.9));
            if (strata > 0.85) c = Lighter(c, 0.06);
            img.Put(x, y, c);
        }
    Canvas c = img.ToCanvas();
    cairo_t* cr = c.cr;
    // stalactites and stalagmites in silhouette
    Rng rng("cavern-spikes");
    for (int layer = 0; layer < 2; layer++) {
        Rgb col = layer == 0 ? Hex(0x24161e) : Hex(0x140c12);
        for (int i = 0; i < 26; i++) {
            double x = rng.Range(0, wrap), w = rng.Range(14, 40), h = rng.Range(40, 150) * (layer ? 0.7 : 1);
            bool top = i % 2 == 0;
            for (int k = -1; k <= 1; k++) {
                double xx = x + k * wrap;
                if (top) Polygon(cr, {xx - w, 0, xx + w, 0, xx + w * 0.1, h});
                else Polygon(cr, {xx - w, 480, xx + w, 480, xx - w * 0.1, 480 - h});
                SetColour(cr, col);
                cairo_fill(cr);
            }
        }
    }
    // glowing crystals
    for (int i = 0; i < 22; i++) {
        double x = rng.Range(0, wrap), y = rng.Uni() < 0.5 ? rng.Range(20, 120) : rng.Range(360, 460);
        Rgb col = rng.Uni() < 0.5 ? Hex(0x9a7aff) : Hex(0x40e0c0);
        double s = rng.Range(3, 8);
        for (int k = -1; k <= 1; k++) {
            Glow(cr, x + k * wrap, y, s * 4, col, 0.35);
            Polygon(cr, {x + k * wrap, y - s * 1.6, x + k * wrap + s * 0.6, y, x + k * wrap, y + s * 1.6,
                         x + k * wrap - s * 0.6, y});
            SetColour(cr, Lighter(col, 0.4), 0.9);
            cairo_fill(cr);
        }
    }
    SaveBackground(c, 1);
}

void Fortress() {
    const int wrap = 640;
    Canvas c = SkyImage(wrap, {{0.0, Hex(0x1a0e1e)}, {0.5, Hex(0x6a2428)}, {0.72, Hex(0xd06030)}, {1.0, Hex(0x3a1a18)}},
                        Hex(0x503038), 0.35, 40, 260, 41);
    cairo_t* cr = c.cr;
    Rng rng("fortress-city");
    // far factory silhouettes with smokestacks and lit windows
    for (int layer = 0; layer < 2; layer++) {
        Rgb col = layer == 0 ? Hex(0x3a2028) : Hex(0x1a1016);
        double base = layer == 0 ? 330 : 390;
        double x = 0;
        while (x < wrap) {
            double w = rng.Range(30, 90), h = rng.Range(40, 150) * (layer ? 0.6 : 1);
            if (x + w > wrap) w = wrap - x;
            for (int k = -1; k <= 1; k++) {
                cairo_rectangle(cr, x + k * wrap, base - h, w - 2, 480);
                SetColour(cr, col);
                cairo_fill(cr);
                if (layer == 0) {
                    Rng wr(uint64_t(x * 100));
                    for (int wy = 0; wy < int(h / 14); wy++)
                        for (int wx = 0; wx < int(w / 12); wx++)
                            if (wr.Uni() < 0.25) {
                                cairo_rectangle(cr, x + k * wrap + 4 + wx * 12, base - h + 6 + wy * 14, 4, 5);
                                SetColour(cr, Hex(0xffb040), 0.6);
                                cairo_fill(cr);
                            }
                }
            }
            if (layer == 0 && rng.Uni() < 0.4) {
                double sx = x + w * 0.5;
                for (int k = -1; k <= 1; k++) {
                    cairo_rectangle(cr, sx + k * wrap - 4, base - h - 60, 8, 60);
                    SetColour(cr, col);
                    cairo_fill(cr);
                    Glow(cr, sx + k * wrap, base - h - 64, 14, Hex(0x806060), 0.4);
                }
            }
            x += w;
        }
    }
    // girders across the foreground, top and bottom
    for (int k = 0; k < 2; k++) {
        double y = k == 0 ? 18 : 452;
        cairo_rectangle(cr, 0, y - 6, wrap, 12);
        SetColour(cr, Hex(0x140c10));
        cairo_fill(cr);
        for (double x = 0; x < wrap; x += 40) {
            cairo_move_to(cr, x, y - 6);
            cairo_line_to(cr, x + 20, y + 6);
            cairo_line_to(cr, x + 40, y - 6);
        }
        cairo_set_line_width(cr, 3);
        SetColour(cr, Hex(0x2a1a1e));
        cairo_stroke(cr);
    }
    SaveBackground(c, 2);
}

void Space() {
    const int wrap = 640;
    Image img(wrap, 480);
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < wrap; x++) {
            double v = Fbm(x / 128.0, y / 128.0, 5, 0, 5, 61);
            double w = Fbm(x / 96.0 + 3, y / 96.0, 0, 0, 4, 62);
            (void)w;
            double neb = Clamp01((v - 0.45) * 2.6);
            double neb2 = Clamp01((Fbm(x / 160.0, y / 90.0, 4, 0, 4, 63) - 0.5) * 2.4);
            Rgb c = Hex(0x05040c);
            c = Mix(c, Hex(0x5a1a6a), neb * 0.7);
            c = Mix(c, Hex(0x1a4a8a), neb2 * 0.55);
            img.Put(x, y, c);
        }
    Canvas c = img.ToCanvas();
    cairo_t* cr = c.cr;
    StarsPeriodic(cr, wrap, 380, 0, 480, 64, 1.0);
    // a distant ringed gas giant
    double px = 470, py = 380, pr = 70;
    cairo_pattern_t* g = cairo_pattern_create_radial(px - 30, py - 30, 5, px, py, pr);
    AddStop(g, 0, Hex(0x8ab0e0));
    AddStop(g, 0.6, Hex(0x3a5a9a));
    AddStop(g, 1, Hex(0x0a1020));
    cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, 1, 0.22);
    cairo_set_line_width(cr, 10);
    SetColour(cr, Hex(0x9ab8e8), 0.4);
    cairo_arc(cr, 0, 0, pr * 1.7, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    SaveBackground(c, 3);
}

void UpperSky() {
    const int wrap = 1280;
    Canvas c = SkyImage(wrap, {{0.0, Hex(0x1a2a6a)}, {0.4, Hex(0x4a70c0)}, {0.62, Hex(0xf0a880)}, {0.7, Hex(0xffd8a0)},
                               {1.0, Hex(0xffd8a0)}},
                        Hex(0xfff0f0), 0.3, 30, 160, 71);
    cairo_t* cr = c.cr;
    Glow(cr, 900, 300, 160, Hex(0xffe0a0), 0.7);
    Glow(cr, 900, 300, 40, pal::WHITE, 1.0);
    // the sea of clouds below, in rolling layers
    const Rgb layers[3] = {Hex(0xe8c8c8), Hex(0xc8a8b8), Hex(0x9a88a8)};
    for (int l = 0; l < 3; l++) {
        double base = 330 + l * 45;
        Rng rng("sky-clouds", l);
        for (int i = 0; i < 70; i++) {
            double x = rng.Range(0, wrap), r = rng.Range(25, 60) * (1 + l * 0.3);
            double y = base + rng.Range(-10, 20);
            for (int k = -1; k <= 1; k++) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, y - r, 0, y + r);
                AddStop(g, 0, Lighter(layers[l], 0.45));
                AddStop(g, 1, layers[l]);
                cairo_arc(cr, x + k * wrap, y, r, 0, 2 * M_PI);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        }
        cairo_rectangle(cr, 0, base + 20, wrap, 480);
        SetColour(cr, layers[l]);
        cairo_fill(cr);
    }
    SaveBackground(c, 4);
}

}  // namespace

void MakeMapArt() {
    for (int w = 0; w < 5; w++) TileSheet(w);
    Plains();
    Caverns();
    Fortress();
    Space();
    UpperSky();
}
