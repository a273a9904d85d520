// Terrain tiles and backgrounds of the five worlds.
//
// Tile sheet layout (26 tiles of 32 x 32, letter = map character):
//   ground   a b c   top-left corner, top surface, top-right corner
//            d e f   left face, solid fill, right face
//            g h i   bottom-left corner, underside, bottom-right corner
//            j k l m inner corners, open at top-left, top-right, bottom-left, bottom-right
//   metal    n o p / q r s / t u v   the same 3 x 3 block in metal
//   rock     w  a lone boulder      x  rock fill
//            y  rock with a rough top  z  rock with a jagged underside
// Every texture repeats every 32 pixels, so any two tiles join seamlessly.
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
    int special;   // 0 none, 1 boulder, 2 rough top, 3 jagged underside
};

const unsigned TOP = N | NW | NE, BOTTOM = S | SW | SE, LEFT = W | NW | SW, RIGHT = E | NE | SE;

const TileShape TILES[26] = {
    {GROUND, TOP | LEFT, 0},      // a  top-left corner
    {GROUND, TOP, 0},             // b  top surface
    {GROUND, TOP | RIGHT, 0},     // c  top-right corner
    {GROUND, LEFT, 0},            // d  left face
    {GROUND, 0, 0},               // e  fill
    {GROUND, RIGHT, 0},           // f  right face
    {GROUND, BOTTOM | LEFT, 0},   // g  bottom-left corner
    {GROUND, BOTTOM, 0},          // h  underside
    {GROUND, BOTTOM | RIGHT, 0},  // i  bottom-right corner
    {GROUND, NW, 0},              // j  inner corner, open top-left
    {GROUND, NE, 0},              // k  inner corner, open top-right
    {GROUND, SW, 0},              // l  inner corner, open bottom-left
    {GROUND, SE, 0},              // m  inner corner, open bottom-right
    {METAL, TOP | LEFT, 0},       // n
    {METAL, TOP, 0},              // o
    {METAL, TOP | RIGHT, 0},      // p
    {METAL, LEFT, 0},             // q
    {METAL, 0, 0},                // r
    {METAL, RIGHT, 0},            // s
    {METAL, BOTTOM | LEFT, 0},    // t
    {METAL, BOTTOM, 0},           // u
    {METAL, BOTTOM | RIGHT, 0},   // v
    {ROCK, TOP | BOTTOM | LEFT | RIGHT, 1},  // w  boulder
    {ROCK, 0, 0},                 // x  rock fill
    {ROCK, TOP, 2},               // y  rough top
    {ROCK, BOTTOM, 3},            // z  jagged underside
};

// How a world paints its three materials.
struct WorldLook {
    Rgb ground, ground2;  // base and its variation
    Rgb top;              // surface cover on top-facing ground (grass, moss, ...)
    int top_style;        // 0 grass, 1 moss, 2 hazard stripes, 3 glowing trim, 4 snow
    Rgb metal, metal_trim;
    Rgb rock, rock2;
    int ground_style;     // 0 soil, 1 strata, 2 steel plates, 3 circuits, 4 bricks
};

const WorldLook LOOKS[5] = {
    {Hex(0x6e4b30), Hex(0x8a6440), Hex(0x4cb04c), 0, Hex(0x8c8c86), Hex(0xd0b040), Hex(0x7c7670), Hex(0x9a948c), 0},
    {Hex(0x4e3442), Hex(0x6e4a52), Hex(0x3aa080), 1, Hex(0x74503a), Hex(0xb08040), Hex(0x5a3e9a), Hex(0x9a7ae0), 1},
    {Hex(0x464c56), Hex(0x5a6270), Hex(0xe8b020), 2, Hex(0x8a6a3c), Hex(0xe0a040), Hex(0x6a6660), Hex(0x8a847c), 2},
    {Hex(0x2a2444), Hex(0x3a3260), Hex(0xff50d0), 3, Hex(0xb0b6c4), Hex(0x40a0ff), Hex(0x5a5048), Hex(0x7a6e62), 3},
    {Hex(0xa89070), Hex(0xc4ac88), Hex(0x78c850), 4, Hex(0x98a2b4), Hex(0xff7040), Hex(0x90c4e8), Hex(0xd8f0ff), 4},
};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Surface height of rough tops and jagged undersides (repeat every 32 px).
double RoughTop(double x, uint32_t seed) { return 2.0 + 4.0 * Noise(x / 8.0, 0.5, 4, 0, seed); }
double JaggedDepth(double x, uint32_t seed) {
    double n = Noise(x / 6.4, 0.5, 5, 0, seed);
    return 3.0 + 12.0 * n * n;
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
    if (t.mat == GROUND && (t.air & N) && LOOKS[world].top_style == 0 && ly < RoughTop(lx * 2, seed + 7) * 0.6)
        return true;  // grass blades make the plains' surface ragged
    // rounded outer corners
    double r = t.special == 1 ? 13 : t.mat == METAL ? 5 : 10;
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

// The material's own colour at tile pixel (x, y); everything repeats every 32.
Rgb MaterialAt(int world, Material mat, double x, double y) {
    const WorldLook& lk = LOOKS[world];
    uint32_t seed = 900 + world * 10 + mat;
    double n = Fbm(x / 8.0, y / 8.0, 4, 4, 3, seed);
    if (mat == METAL) {
        Rgb c = Mix(Darker(lk.metal, 0.1), Lighter(lk.metal, 0.1), n);
        // panels of 16 with bevelled seams and a rivet in each corner
        double px = std::fmod(x, 16.0), py = std::fmod(y, 16.0);
        if (px < 1 || py < 1) c = Darker(c, 0.45);
        else if (px < 2 || py < 2) c = Lighter(c, 0.3);
        else if (px > 15 || py > 15) c = Darker(c, 0.2);
        double rx = std::min(std::fabs(px - 4), std::fabs(px - 12)), ry = std::min(std::fabs(py - 4), std::fabs(py - 12));
        if (std::hypot(rx, ry) < 1.3) c = Lighter(c, 0.45);
        if (world == 2 && py > 6 && py < 10 && px > 4 && px < 12 && int(px) % 2 == 0) c = Darker(c, 0.6);  // vents
        if ((world == 3 || world == 4) && std::fabs(py - 8) < 0.8 && px > 3 && px < 13) c = Mix(c, lk.metal_trim, 0.8);
        return c;
    }
    if (mat == ROCK) {
        double cracks = Noise(x / 5.0, y / 5.0, 0, 0, seed + 3);
        Rgb c = Mix(lk.rock, lk.rock2, n * 1.2 - 0.1);
        if (world == 1) {
            // crystal facets
            double f = std::fmod(x * 0.7 + y * 0.5 + 64, 11.0);
            c = Mix(c, f < 5.5 ? Lighter(lk.rock2, 0.3) : Darker(lk.rock, 0.2), 0.35);
        }
        if (world == 3) {
            double cr = std::hypot(std::fmod(x + 32, 16.0) - 8, std::fmod(y + 32, 16.0) - 9);
            if (cr < 4) c = Darker(c, 0.25 * (1 - cr / 4));
        }
        if (cracks > 0.72) c = Darker(c, 0.3);
        return c;
    }
    Rgb c = Mix(lk.ground, lk.ground2, Clamp01(n * 1.4 - 0.2));
    switch (lk.ground_style) {
    case 0: {  // soil with pebbles
        double p = Noise(x / 3.0, y / 3.0, 0, 0, seed + 5);
        if (p > 0.8) c = Lighter(c, 0.25);
        if (p < 0.12) c = Darker(c, 0.25);
        break;
    }
    case 1: {  // strata
        double band = std::sin((y + 3 * Noise(x / 8, 0, 4, 0, seed)) * 2 * M_PI / 10.67);
        c = band > 0.5 ? Lighter(c, 0.12) : band < -0.6 ? Darker(c, 0.22) : c;
        break;
    }
    case 2: {  // steel plates, 32 wide
        double px = std::fmod(x, 32.0), py = std::fmod(y, 16.0);
        if (px < 1 || py < 1) c = Darker(c, 0.5);
        else if (px < 2 || py < 2) c = Lighter(c, 0.25);
        if (std::hypot(px - 5, py - 5) < 1.4 || std::hypot(px - 27, py - 5) < 1.4) c = Lighter(c, 0.4);
        break;
    }
    case 3: {  // dark hull with glowing circuits
        double px = std::fmod(x, 32.0), py = std::fmod(y, 32.0);
        bool line = (std::fabs(py - 10) < 0.7 && px > 4 && px < 20) || (std::fabs(px - 20) < 0.7 && py > 10 && py < 26) ||
                    (std::fabs(py - 26) < 0.7 && px > 20);
        if (line) c = Mix(c, Hex(0x40e0ff), 0.75);
        if (std::hypot(px - 4, py - 10) < 1.8) c = Hex(0xa0f8ff);
        break;
    }
    case 4: {  // bricks
        double row = std::floor(y / 8.0);
        double px = std::fmod(x + (int(row) % 2) * 8, 16.0), py = std::fmod(y, 8.0);
        if (px < 1 || py < 1) c = Darker(c, 0.35);
        else if (py < 2) c = Lighter(c, 0.15);
        break;
    }
    }
    return c;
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
                Rgb c = MaterialAt(world, ts.mat, x, y);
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
                        double band = lk.top_style == 2 ? 6 : 5 + 3 * Noise(x / 5.0, 0, 0, 0, 40 + world);
                        if (best < band) {
                            Rgb cover = lk.top;
                            if (lk.top_style == 2) {
                                double s = std::fmod(x + y + 64, 8.0);
                                cover = s < 4 ? lk.top : Hex(0x1a1410);
                            } else if (lk.top_style == 3) {
                                cover = Lighter(lk.top, 0.4 * (1 - best / band));
                            } else {
                                double v = Noise(x / 2.0, y / 2.0, 16, 16, 77 + world);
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
                img.Put(t * 32 + x, y, c, inside / 16.0);
            }
    }
    Canvas cv = img.ToCanvas();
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
