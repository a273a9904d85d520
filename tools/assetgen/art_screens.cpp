// The screens: digits, title, head-up display frame, stage map, clear and
// game-over banners, missions, results and the ending.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art.h"
#include "assets.h"

namespace {

const Rgb NAVY = Hex(0x0b1030);
// Gold accent shared by key caps (KeyCap's default), the stage-clear and mission banners, cleared
// routes on the map, and the ending frames.
const Rgb GOLD = Hex(0xffd040);
const Rgb PANEL = Hex(0x141826);

// Only size, fill and outline are set; every other field keeps the TextStyle default, so callers
// change gradient, italic, shadow and the like on the returned copy.
TextStyle Latin(double size, Rgb fill = pal::WHITE, double outline = 1.5) {
    TextStyle st;
    st.size = size;
    st.fill = fill;
    st.outline = outline;
    return st;
}
TextStyle Japanese(double size, Rgb fill = pal::WHITE, double outline = 1.5) {
    // Starts from Latin and swaps the family and boldness, so a caller that wants bold Japanese
    // text has to set bold again afterwards, as the menu captions and stage-clear subtitle do.
    TextStyle st = Latin(size, fill, outline);
    st.family = JP_FONT;
    st.bold = false;
    return st;
}
// Draws text vertically centred on cy.
double TextMid(cairo_t* cr, const std::string& s, double x, double cy, const TextStyle& st,
               Align a = Align::LEFT) {
    // Moves the top edge up by half the measured height so the middle lands on cy; callers such as
    // KeyHints and ValueCells add the returned value to their x to place what comes next.
    return DrawText(cr, s, x, cy - TextHeight(cr, s, st) / 2, st, a);
}
// Text squeezed horizontally to fit max_w when it is wider.
void TextFit(cairo_t* cr, const std::string& s, double x, double cy, double max_w, const TextStyle& st) {
    double w = TextWidth(cr, s, st);
    // The save/restore pair keeps the horizontal squeeze from leaking into later drawing on the
    // same context.
    cairo_save(cr);
    if (w > max_w) {
        // Translate, scale, translate back scales about x, so the left edge stays put while the
        // glyphs narrow; e.g. w 300 and max_w 200 draw at two thirds width, ending at x + 200.
        // Height is unchanged.
        cairo_translate(cr, x, 0);
        cairo_scale(cr, max_w / w, 1);
        cairo_translate(cr, -x, 0);
    }
    TextMid(cr, s, x, cy, st);
    cairo_restore(cr);
}

// A dark translucent panel with a bright edge.
void Panel(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.72, Rgb edge = Hex(0x6a8ac8)) {
    RoundRect(cr, x, y, w, h, 8);
    // The fill uses a copy of the path (fill_preserve), so the same rounded rectangle is then
    // stroked with the bright edge; cairo holds its own reference to the pattern, so destroying it
    // after the fill is fine.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, Hex(0x1c2238), alpha);
    AddStop(g, 1, Hex(0x0a0c16), alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    SetColour(cr, edge, 0.9);
    cairo_stroke(cr);
    // A second outline inset 3 pixels, thinner and fainter, gives the panel a double border.
    RoundRect(cr, x + 3, y + 3, w - 6, h - 6, 6);
    cairo_set_line_width(cr, 1);
    SetColour(cr, edge, 0.35);
    cairo_stroke(cr);
}

// A keyboard key with its letter, h pixels tall, its left edge at x and
// centred on cy; returns its width. Screens that wait for a key show it.
double KeyCap(cairo_t* cr, const std::string& letter, double x, double cy, double h, Rgb accent = GOLD) {
    // Keys are square, as wide as they are tall; KeyHints relies on this when it measures a key as
    // h.
    double w = h;
    double y = cy - h / 2;
    RoundRect(cr, x, y + 1.5, w, h, h * 0.2);  // the key's side
    SetColour(cr, Darker(accent, 0.55));
    cairo_fill(cr);
    // The face is drawn 1.5 pixels shorter on top of the side, so a 1.5-pixel strip of the darker
    // side shows below it like the key's depth.
    RoundRect(cr, x, y, w, h - 1.5, h * 0.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, Hex(0xfdfcf4));
    AddStop(g, 1, Hex(0xc8c4b4));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, pal::OUTLINE);
    cairo_stroke(cr);
    // The letter is 62% of the key height, with no outline so it reads as printed on the face.
    TextStyle st = Latin(h * 0.62, Hex(0x1a1420), 0);
    // Raised half a pixel because the face ends 1.5 pixels above the key's bottom.
    TextMid(cr, letter, x + w / 2, cy - 0.5, st, Align::CENTRE);
    return w;
}

// A row of keys and what they do ({"Z", "決定"}, ...), drawn from x
// (Align::RIGHT: ending at x) and centred on cy.
void KeyHints(cairo_t* cr, const std::vector<std::pair<std::vector<std::string>, std::string>>& hints, double x,
              double cy, double h, const TextStyle& st, Align align) {
    // Runs twice: a measuring pass that adds h per key and caption widths without drawing, then a
    // drawing pass from the adjusted x. Each key is followed by 2 pixels, each caption is preceded
    // by 3 and followed by 14; the final 14 is dropped. One hint with a 15-pixel key and a
    // 20-pixel caption measures 15+2+3+20 = 40.
    auto run = [&](bool draw) {
        double px = x;
        for (const auto& [keys, caption] : hints) {
            for (const std::string& k : keys) px += (draw ? KeyCap(cr, k, px, cy, h) : h) + 2;
            px += 3;
            px += draw ? TextMid(cr, caption, px, cy, st) : TextWidth(cr, caption, st);
            px += 14;
        }
        return px - 14 - x;
    };
    double w = run(false);
    // RIGHT moves the start left by the full width so the row ends at x; CENTRE moves it by half;
    // LEFT keeps x.
    if (align == Align::RIGHT) x -= w;
    if (align == Align::CENTRE) x -= w / 2;
    run(true);
}

void Stars(cairo_t* cr, double x, double y, double w, double h, int n, Rng& rng, double max_alpha = 1.0) {
    for (int i = 0; i < n; i++) {
        double sx = rng.Range(x, x + w), sy = rng.Range(y, y + h);
        double b = rng.Uni();
        double r = 0.4 + b * b * 1.3;
        SetColour(cr, Mix(Hex(0xb0c8ff), Hex(0xfff0d0), rng.Uni()), (0.3 + 0.7 * b) * max_alpha);
        cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        if (b > 0.93) Glow(cr, sx, sy, 4, Hex(0xd0e0ff), 0.5 * max_alpha);
    }
}

// ---- Digits ------------------------------------------------------------------
void Digits(const char* file, int cell, double size, Rgb top, Rgb bottom) {
    // Ten square cells, one per digit d from 0 to 9; cells of 20 pixels or more get the heavier
    // 1.6 outline, smaller ones 1.1.
    Canvas c = Sheet(10, 1, cell, cell, [&](cairo_t* cr, int d) {
        TextStyle st = Latin(size, top, cell >= 20 ? 1.6 : 1.1);
        st.family = "DejaVu Sans Mono";
        st.gradient = true;
        st.fill2 = bottom;
        std::string s(1, char('0' + d));
        double h = TextHeight(cr, s, st);
        // Centred horizontally on the cell and vertically by its measured height, nudged down half
        // a pixel.
        DrawText(cr, s, cell / 2.0, (cell - h) / 2.0 + 0.5, st, Align::CENTRE);
    });
    SavePng(c, file);
}

// ---- Title -------------------------------------------------------------------
void TitleBack() {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 480);
    AddStop(g, 0, Hex(0x060818));
    AddStop(g, 0.45, Hex(0x1a1850));
    AddStop(g, 0.66, Hex(0x6a2f6a));
    AddStop(g, 0.76, Hex(0xe07050));
    AddStop(g, 0.8, Hex(0x502040));
    AddStop(g, 1, Hex(0x0a0814));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The seed string fixes the random sequence, and it is consumed in order by the stars, the
    // planet bands and the mountains; adding draws earlier would change everything drawn after.
    Rng rng("title-back");
    Stars(cr, 0, 0, 640, 300, 220, rng);
    // ringed planet
    double px = 470, py = 150, pr = 92;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.35);
    // Scaling y by 0.28 flattens the circle into an ellipse; cairo applies the current transform
    // to the line width when stroking, so the 14-wide stroke also thins to about 4 pixels at the
    // top and bottom.
    cairo_scale(cr, 1, 0.28);
    cairo_set_line_width(cr, 14);
    SetColour(cr, Hex(0xc8a0e0), 0.35);
    cairo_arc(cr, 0, 0, pr * 1.75, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The gradient's inner circle sits 40 pixels up and left of the centre, putting the highlight
    // on that side.
    g = cairo_pattern_create_radial(px - 40, py - 40, 10, px, py, pr);
    AddStop(g, 0, Hex(0xf0c0a0));
    AddStop(g, 0.5, Hex(0xb05a78));
    AddStop(g, 1, Hex(0x2a1030));
    cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // bands
    cairo_save(cr);
    cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 7; i++) {
        // Seven bands 24 pixels apart, starting 20 below the planet's top, each jittered up to 5
        // pixels either way.
        double y = py - pr + 20 + i * 24 + rng.Range(-5, 5);
        cairo_save(cr);
        cairo_translate(cr, px, y);
        cairo_rotate(cr, -0.35);
        cairo_rectangle(cr, -pr * 1.5, -3, pr * 3, rng.Range(3, 8));
        // The rectangle was built in the rotated frame; cairo keeps the path in device space, so
        // restoring the transform before filling keeps it tilted.
        cairo_restore(cr);
        SetColour(cr, Hex(0x401830), 0.25);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1, 0.28);
    cairo_set_line_width(cr, 14);
    SetColour(cr, Hex(0xe0c0f0), 0.55);
    cairo_arc(cr, 0, 0, pr * 1.75, 0, M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    // mountains in three layers
    const Rgb layers[3] = {Hex(0x3a1e48), Hex(0x24142e), Hex(0x110a18)};
    // Three ridges, each 28 pixels lower and darker than the last, drawn back to front so nearer
    // ones cover farther ones; each is sampled every 8 pixels from two sines minus up to 6 pixels
    // of noise.
    for (int l = 0; l < 3; l++) {
        double base = 330 + l * 28;
        cairo_move_to(cr, 0, 480);
        for (int x = 0; x <= 640; x += 8) {
            double y = base - 30 * std::sin(x * 0.011 + l * 2.1) - 16 * std::sin(x * 0.037 + l) -
                       rng.Range(0, 6);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, 640, 480);
        cairo_close_path(cr);
        SetColour(cr, layers[l]);
        cairo_fill(cr);
    }
    // the hero flying over them, with a trail
    g = cairo_pattern_create_linear(0, 0, 190, 0);
    AddStop(g, 0, pal::PLAYER_GLOW, 0);
    AddStop(g, 1, pal::PLAYER_GLOW, 0.5);
    Polygon(cr, {0, 236, 190, 242, 190, 252, 0, 250});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_translate(cr, 168, 200);
    cairo_scale(cr, 1.5, 1.5);
    cairo_translate(cr, 0, 0);
    DrawPlayerShip(cr);
    cairo_restore(cr);
    // darken the menu area a little for legibility
    g = cairo_pattern_create_linear(0, 330, 0, 480);
    AddStop(g, 0, pal::BLACK, 0);
    AddStop(g, 1, pal::BLACK, 0.55);
    cairo_rectangle(cr, 0, 330, 640, 150);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SavePng(c, "img/common/titleBack.png");
}

const char* const MENU_CAPTIONS[4] = {"ゲームスタート", "画面モード", "難易度", "ランキング"};
// MENU_X is shared by the captions and the cursor's ship; VALUE_X by the option arrows in
// ValueCells. Menu rows, cursor strip and value cells are all 30 pixels tall.
const double MENU_X = 200, VALUE_X = 372;

void TitleFront() {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    // the name
    TextStyle logo = Latin(64, Hex(0xffffff), 3.5);
    logo.italic = true;
    logo.gradient = true;
    logo.fill = Hex(0xf4fbff);
    logo.fill2 = Hex(0x3a8ae8);
    logo.outline_colour = Hex(0x06102a);
    logo.shadow = 4;
    logo.letter_spacing = -2;
    double w = TextWidth(cr, "VorlinVorlin", logo);
    // Leaves 120 extra pixels for "外伝" and "2" to the right of the name, then centres the whole
    // group on x 320; a 400-pixel name starts at 60.
    double lx = 320 - (w + 120) / 2;
    DrawText(cr, "VorlinVorlin", lx, 40, logo);
    TextStyle gaiden = Japanese(48, Hex(0xffe070), 3);
    gaiden.bold = true;
    gaiden.gradient = true;
    gaiden.fill2 = Hex(0xff5020);
    gaiden.outline_colour = Hex(0x300808);
    gaiden.shadow = 3;
    DrawText(cr, "外伝", lx + w + 6, 52, gaiden);
    TextStyle two = Latin(70, Hex(0xff8040), 3.5);
    two.italic = true;
    two.gradient = true;
    two.fill = Hex(0xfff0a0);
    two.fill2 = Hex(0xff3010);
    two.outline_colour = Hex(0x300808);
    two.shadow = 4;
    DrawText(cr, "2", lx + w + 100, 30, two);
    TextStyle sub = Latin(13, Hex(0xb8c8f0), 1.2);
    sub.letter_spacing = 6;
    DrawText(cr, "VORLIN VORLIN GAIDEN 2", 320, 128, sub, Align::CENTRE);
    // menu captions, one per 30-pixel row from y 349
    for (int i = 0; i < 4; i++) {
        TextStyle st = Japanese(21, pal::WHITE, 2.2);
        st.bold = true;
        st.outline_colour = Hex(0x081030);
        // Row i is centred at 349 + 30i + 15: y 364, 394, 424 and 454.
        TextMid(cr, MENU_CAPTIONS[i], MENU_X, 349 + 30 * i + 15, st);
    }
    // Hints end at x 630 near the bottom of the screen, with 15-pixel keys.
    KeyHints(cr, {{{"↑", "↓"}, "選択"}, {{"Z"}, "決定"}, {{"←", "→"}, "変更"}}, 630, 468, 15,
             Japanese(11, Hex(0xc0d0ec), 1.0), Align::RIGHT);
    SavePng(c, "img/common/titleFront.png");
}

void TitleCursor() {
    Canvas c = NewCanvas(640, 30);
    cairo_t* cr = c.cr;
    // A blue band from x 150 to 560 that fades out at both ends, peaking at 15% of its width.
    cairo_pattern_t* g = cairo_pattern_create_linear(150, 0, 560, 0);
    AddStop(g, 0, Hex(0x2a6ae8), 0.0);
    AddStop(g, 0.15, Hex(0x2a6ae8), 0.55);
    AddStop(g, 0.7, Hex(0x2a6ae8), 0.35);
    AddStop(g, 1, Hex(0x2a6ae8), 0.0);
    cairo_rectangle(cr, 150, 2, 410, 26);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Two 1.5-pixel glowing lines at the top and bottom of the band, brightest at 20% and fading
    // to nothing at each end.
    g = cairo_pattern_create_linear(150, 0, 560, 0);
    AddStop(g, 0, pal::PLAYER_GLOW, 0);
    AddStop(g, 0.2, pal::PLAYER_GLOW, 0.9);
    AddStop(g, 1, pal::PLAYER_GLOW, 0);
    cairo_rectangle(cr, 150, 2, 410, 1.5);
    cairo_rectangle(cr, 150, 26.5, 410, 1.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_translate(cr, MENU_X - 36, 15 - 16 * 0.5);
    cairo_scale(cr, 0.5, 0.5);
    cairo_translate(cr, 0, -16);
    DrawPlayerShip(cr);
    cairo_restore(cr);
    SavePng(c, "img/common/titleCursor.png");
}

void ValueCells(const char* file, const std::vector<std::string>& values) {
    // One 640 x 30 cell per value, in the order given; the count comes from values.size().
    Canvas c = Sheet(1, int(values.size()), 640, 30, [&](cairo_t* cr, int i) {
        TextStyle st = Japanese(20, Hex(0xffe070), 2.0);
        st.bold = true;
        st.outline_colour = Hex(0x2a1800);
        TextStyle arrow = Latin(13, Hex(0x80e0ff), 1.2);
        TextMid(cr, "◀", VALUE_X, 15, arrow);
        // The value's width places the right arrow 6 pixels after it: an 80-pixel value puts "▶"
        // at 372 + 26 + 80 = 478.
        double w = TextMid(cr, values[i], VALUE_X + 20, 15, st);
        TextMid(cr, "▶", VALUE_X + 26 + w, 15, arrow);
    });
    SavePng(c, file);
}

// The hero's small portrait, shown beside a new ranking entry.
void Portrait() {
    Canvas c = NewCanvas(32, 32);
    cairo_t* cr = c.cr;
    // helmet
    cairo_arc(cr, 16, 16, 13, 0, 2 * M_PI);
    // A shaded disc 26 pixels across, with a blue stripe down its top centre.
    ShadeFill(cr, Hex(0xeef2fa), 3, 3, 26, 26, 1.2);
    SetColour(cr, pal::PLAYER_BLUE);
    cairo_rectangle(cr, 14, 3.5, 4, 8);
    cairo_fill(cr);
    // face
    Ellipse(cr, 16, 19, 9, 8);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 11, 0, 27);
    AddStop(g, 0, Hex(0xffe0c8));
    AddStop(g, 1, Hex(0xf0b090));
    SetColour(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 1.6);
    // Stroking before filling lets the fill cover the inner half of the 1.6-pixel line, leaving a
    // 0.8-pixel outline outside the face; the stage plates, map cells and arrow use the same
    // order.
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // goggles on the helmet
    for (int k = 0; k < 2; k++) {
        // A dark disc with a smaller glowing disc on top leaves a 0.9-pixel dark rim around each
        // lens.
        cairo_arc(cr, 11.5 + k * 9, 11, 3.3, 0, 2 * M_PI);
        SetColour(cr, pal::OUTLINE);
        cairo_fill(cr);
        cairo_arc(cr, 11.5 + k * 9, 11, 2.4, 0, 2 * M_PI);
        SetColour(cr, pal::PLAYER_GLOW);
        cairo_fill(cr);
    }
    // eyes and smile
    for (int k = 0; k < 2; k++) {
        Ellipse(cr, 12.5 + k * 7, 19, 1.3, 1.9);
        SetColour(cr, Hex(0x201830));
        cairo_fill(cr);
    }
    // No colour is set before this stroke, so the smile reuses the dark eye colour; the arc from
    // 0.3 to π − 0.3 runs through the bottom with y pointing down, making it curve upward at the
    // ends.
    cairo_set_line_width(cr, 1.2);
    cairo_arc(cr, 16, 22, 3, 0.3, M_PI - 0.3);
    cairo_stroke(cr);
    // Both cheeks go on one path and are filled together in translucent pink.
    Ellipse(cr, 10, 22.5, 1.6, 1);
    Ellipse(cr, 22, 22.5, 1.6, 1);
    SetColour(cr, Hex(0xff8090), 0.6);
    cairo_fill(cr);
    SavePng(c, "img/common/vorlinkun.png");
}

// ---- Head-up display ---------------------------------------------------------
void Well(cairo_t* cr, double x, double y, double w, double h) {
    // A dark recess with a faint light edge that the game's digits sit in.
    RoundRect(cr, x, y, w, h, 3);
    SetColour(cr, Hex(0x05070c), 0.92);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x8aa0c8), 0.6);
    cairo_stroke(cr);
}

void MainFrame() {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    // the bar across the top, 42 pixels deep
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 640, 0);
    cairo_line_to(cr, 640, 40);
    cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 42);
    AddStop(g, 0, Hex(0x58607a), 0.94);
    AddStop(g, 0.5, Hex(0x2a3044), 0.94);
    AddStop(g, 1, Hex(0x151826), 0.94);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 0, 40, 640, 2);
    SetColour(cr, Hex(0x0a0c14));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 39, 640, 1);
    SetColour(cr, Hex(0x7a9ad8), 0.8);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0.5, 640, 1);
    SetColour(cr, Hex(0xa0b0d0), 0.6);
    cairo_fill(cr);
    TextStyle label = Latin(9, Hex(0xc8d4f0), 1.0);
    // score: ten digits at x 92..212, y 15
    Well(cr, 88, 12, 128, 19);
    DrawText(cr, "SCORE", 84, 16, label, Align::RIGHT);
    // lives: digit at (268, 11)
    cairo_save(cr);
    // A 0.4-scale ship icon left of the lives well, which spans x 265 to 291 around the digit at
    // 268.
    cairo_translate(cr, 236, 10);
    cairo_scale(cr, 0.4, 0.4);
    DrawPlayerShip(cr, false);
    cairo_restore(cr);
    Well(cr, 265, 9, 26, 24);
    // gauges at x 340, 414, 488: eight segments of 26 x 3 rising from y 32
    const char* names[3] = {"SHOT", "MSL", "ARM"};
    const double gx[3] = {340, 414, 488};
    for (int k = 0; k < 3; k++) {
        // Each well is 30 x 36, from y 2 to 38, leaving 2 pixels on each side of the 26-pixel
        // segments.
        Well(cr, gx[k] - 2, 2, 30, 36);
        for (int i = 0; i < 8; i++) {
            // Segment i sits at y 32 − 4i, so the eight slots run from 32 up to 4, each 3 tall
            // with a 1-pixel gap; PowerGauge draws the lit pieces of the same 26 x 3 size.
            cairo_rectangle(cr, gx[k], 32 - 4 * i, 26, 3);
            SetColour(cr, Hex(0x1c2232), 0.95);
            cairo_fill(cr);
        }
        TextStyle nl = label;
        nl.size = 8;
        cairo_save(cr);
        cairo_translate(cr, gx[k] - 6, 20);
        // The name is turned a quarter turn counter-clockwise so it reads upward beside its gauge.
        cairo_rotate(cr, -M_PI / 2);
        DrawText(cr, names[k], 0, -9, nl, Align::CENTRE);
        cairo_restore(cr);
    }
    // bombs: digit at (565, 11)
    DrawText(cr, "BOMB", 560, 16, label, Align::RIGHT);
    // The well spans x 562 to 588 around the digit at 565, just right of the label ending at 560.
    Well(cr, 562, 9, 26, 24);
    // stage: its number plate at (599, 14)
    DrawText(cr, "STAGE", 616, 3, label, Align::CENTRE);
    SavePng(c, "img/common/mainFrame.png");
}

void StageNumbers() {
    // 28 plates of 34 x 24, coloured by each stage's world; the same plate is placed over
    // MainFrame and StageClear.
    Canvas c = Sheet(1, 28, 34, 24, [](cairo_t* cr, int s) {
        Rgb wc = WorldColour(StageWorld(s));
        RoundRect(cr, 1, 1, 32, 22, 5);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 1, 0, 23);
        AddStop(g, 0, Lighter(wc, 0.25));
        AddStop(g, 1, Darker(wc, 0.45));
        SetColour(cr, pal::OUTLINE);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        TextStyle st = Latin(15, pal::WHITE, 1.6);
        // The label is centred at (17, 12), the middle of the plate.
        TextMid(cr, StageLabel(s), 17, 12, st, Align::CENTRE);
    });
    SavePng(c, "img/common/ImgStageNumber.png");
}

void PowerGauge() {
    const Rgb colours[3] = {Hex(0xff6a30), Hex(0x40e070), Hex(0x40a0ff)};
    // Three 26 x 3 pieces, one per colour in order k 0 to 2: a darkened body with a lighter top
    // line inset 1 pixel at each side.
    Canvas c = Sheet(1, 3, 26, 3, [&](cairo_t* cr, int k) {
        cairo_rectangle(cr, 0, 0, 26, 3);
        SetColour(cr, Darker(colours[k], 0.3));
        cairo_fill(cr);
        cairo_rectangle(cr, 1, 0, 24, 1);
        SetColour(cr, Lighter(colours[k], 0.6));
        cairo_fill(cr);
    });
    SavePng(c, "img/common/ImgPowerGauge.png");
}

// ---- Game over, clear ------------------------------------------------------------
TextStyle BannerStyle(double size, Rgb top, Rgb bottom) {
    // Shared banner look: italic, top-to-bottom gradient from top to bottom colour, 2.5 outline
    // and 2.5 shadow.
    TextStyle st = Latin(size, top, 2.5);
    st.gradient = true;
    st.fill2 = bottom;
    st.italic = true;
    st.shadow = 2.5;
    return st;
}

void GameOver() {
    // drawn at (224, 228): 192 wide, centred on the screen; with no
    // continue left the only way on is Z, which ends the game
    TextStyle hint = Japanese(14, pal::WHITE, 1.4);
    Canvas c = NewCanvas(192, 84);
    cairo_t* cr = c.cr;
    DrawText(cr, "GAME OVER", 96, 8, BannerStyle(25, Hex(0xffd0c0), Hex(0xd02020)), Align::CENTRE);
    Panel(cr, 16, 50, 160, 32, 0.78, Hex(0xd06040));
    // Centres key plus caption on x 96, counting the key and its gap as 32 pixels so the caption
    // at kx + 32 matches; a 70-pixel caption gives kx = 96 − 51 = 45.
    double kx = 96 - (24 + 8 + TextWidth(cr, "ゲーム終了", hint)) / 2;
    KeyCap(cr, "Z", kx, 66, 22);
    TextMid(cr, "ゲーム終了", kx + 32, 66, hint);
    SavePng(c, "img/common/ImgGameOver.png");

    // with continues left (ImgCredit comes at y 416, 188 further down)
    Canvas c2 = NewCanvas(192, 160);
    cr = c2.cr;
    DrawText(cr, "GAME OVER", 96, 8, BannerStyle(25, Hex(0xffd0c0), Hex(0xd02020)), Align::CENTRE);
    Panel(cr, 4, 54, 184, 104, 0.8, Hex(0xd06040));
    DrawText(cr, "CONTINUE?", 96, 60, Latin(18, GOLD, 1.6), Align::CENTRE);
    KeyCap(cr, "C", 18, 100, 26, Hex(0x60e070));
    TextMid(cr, "コンティニュー", 54, 100, Japanese(15, Hex(0xd8ffd0), 1.4));
    KeyCap(cr, "Z", 18, 134, 26);
    TextMid(cr, "あきらめる", 54, 134, Japanese(15, Hex(0xd0d4e0), 1.4));
    SavePng(c2, "img/common/ImgGameOver2.png");

    // drawn at (224, 416); the credit digit goes at (388, 419), i.e. x 164
    Canvas c3 = NewCanvas(192, 26);
    cr = c3.cr;
    // The well from x 161 to 187 holds the credit digit the game draws at x 164 of this picture.
    Panel(cr, 1, 1, 190, 24, 0.75, Hex(0xd06040));
    TextMid(cr, "CREDITS LEFT", 12, 13, Latin(13, pal::WHITE, 1.3));
    Well(cr, 161, 2, 26, 22);
    SavePng(c3, "img/common/ImgCredit.png");
}

void StageClear() {
    // drawn at (160, 229), last of the clear scene; the stage number plate
    // comes over it at (210, 228), x 50..84 of the picture. A backing plate
    // and heavy outlines keep it readable over lasers and explosions.
    Canvas c = NewCanvas(320, 62);
    cairo_t* cr = c.cr;
    // Translucent dark body with a 2-pixel gold border and a fainter inner border inset 3 pixels.
    RoundRect(cr, 1, 1, 318, 60, 10);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 62);
    AddStop(g, 0, Hex(0x2a2008), 0.88);
    AddStop(g, 0.45, Hex(0x120c04), 0.9);
    AddStop(g, 1, Hex(0x06050a), 0.85);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    SetColour(cr, GOLD);
    cairo_stroke(cr);
    RoundRect(cr, 4, 4, 312, 54, 8);
    cairo_set_line_width(cr, 1);
    SetColour(cr, GOLD, 0.35);
    cairo_stroke(cr);
    // a well for the number plate
    RoundRect(cr, 48, 0, 38, 26, 4);
    SetColour(cr, pal::BLACK, 0.7);
    cairo_fill(cr);
    TextStyle st = BannerStyle(27, Hex(0xfff8c0), Hex(0xffa020));
    st.outline = 3;
    st.shadow = 2;
    st.letter_spacing = -1;
    // "STAGE" must end before the number plate at x 50, outline and slant included.
    TextStyle word = BannerStyle(18, Hex(0xfff8c0), Hex(0xffa020));
    word.outline = 2.4;
    word.shadow = 1.5;
    while (word.size > 8 && TextWidth(cr, "STAGE", word) > 40) word.size -= 1;
    TextMid(cr, "STAGE", 6, 13, word);
    while (st.size > 12 && TextWidth(cr, "CLEAR!", st) > 222) st.size -= 1;
    TextMid(cr, "CLEAR!", 92, 15, st);
    cairo_rectangle(cr, 14, 32.5, 292, 1.2);
    SetColour(cr, GOLD, 0.5);
    cairo_fill(cr);
    TextStyle jp = Japanese(15, Hex(0xfff0c8), 1.6);
    jp.bold = true;
    // The subtitle goes below the gold rule at y 32.5, centred on the picture.
    TextMid(cr, "作戦区域　突破！", 160, 46, jp, Align::CENTRE);
    SavePng(c, "img/common/ImgStageClear.png");
}

void AllClear() {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    DrawText(cr, "ALL CLEAR!", 320, 56, BannerStyle(48, Hex(0xfffae0), Hex(0xffa020)), Align::CENTRE);
    TextStyle jp = Japanese(18, Hex(0xe0e8ff), 1.6);
    DrawText(cr, "全ステージ突破　おめでとう！", 320, 122, jp, Align::CENTRE);
    Panel(cr, 40, 180, 400, 250, 0.7, GOLD);
    TextStyle lab = Japanese(14, pal::WHITE, 1.3);
    TextStyle small = Latin(12, Hex(0xc8d0e8), 1.1);
    TextStyle pts = Japanese(12, Hex(0xc8d0e8), 1.1);
    // counts: lives digit at (220, 204), bombs at (236, 262), level at (148, 320)
    TextMid(cr, "残り機体", 60, 210, lab);
    TextMid(cr, "SHIPS", 214, 210, small, Align::RIGHT);
    TextMid(cr, "× 1,000,000", 238, 210, small);
    TextMid(cr, "残りボム", 60, 268, lab);
    TextMid(cr, "BOMBS", 230, 268, small, Align::RIGHT);
    TextMid(cr, "× 300,000", 254, 268, small);
    TextMid(cr, "難易度", 60, 326, lab);
    TextMid(cr, "LV", 144, 326, small, Align::RIGHT);
    TextMid(cr, "× 1,000,000", 166, 326, small);
    // bonuses: seven digits at x 124..208 on y 224, 282, 340; total on 398
    const double rows[3] = {224, 282, 340};
    for (double y : rows) {
        // Rows are 58 apart like the count rows above them; "BONUS" ends at 116 before digits
        // starting at 124, and "点" starts at 214 after digits ending at 208.
        TextMid(cr, "BONUS", 116, y + 6, small, Align::RIGHT);
        TextMid(cr, "点", 214, y + 6, pts);
    }
    // A gold rule above the total row.
    cairo_rectangle(cr, 60, 382, 340, 1.5);
    SetColour(cr, GOLD, 0.7);
    cairo_fill(cr);
    TextMid(cr, "合計", 60, 404, Japanese(15, GOLD, 1.4));
    TextMid(cr, "点", 214, 404, Japanese(12, GOLD, 1.1));
    SavePng(c, "img/common/ImgAllClear.png");
}

// ---- Stage map -----------------------------------------------------------------
// Cell of stage i relative to the map origin, as the game lays it out.
void CellOf(int stage, double* x, double* y) {
    // Stages fill columns that grow by one: column k holds k + 1 stages and r is the row within
    // it. Stage 0 is (k 0, r 0), stages 1 and 2 are column 1, stage 3 starts column 2. x is 80 per
    // column; y puts rows 36 apart and centres each column on y 108, so stage 0 is at (0, 108),
    // stage 1 at (80, 90) and stage 2 at (80, 126).
    int k = 0, r = 0;
    for (int i = 0; i < stage; i++)
        if (++r > k) {
            r = 0;
            k++;
        }
    *x = 80.0 * k;
    *y = 18.0 * (2 * r + 6 - k);
}

void StageMapPicture(bool cleared) {
    Canvas c = NewCanvas(528, 248);
    cairo_t* cr = c.cr;
    // routes: each stage to the two of the next column
    for (int i = 0; i < 21; i++) {
        int k = 0, r = 0;
        for (int j = 0; j < i; j++)
            if (++r > k) {
                r = 0;
                k++;
            }
        double x, y;
        CellOf(i, &x, &y);
        for (int b = 0; b < 2; b++) {
            double nx, ny;
            // Stage i at column k, row r links to rows r and r + 1 of column k + 1, which are
            // stages i + k + 1 and i + k + 2; stage 1 (k 1, r 0) links to 3 and 4.
            CellOf(i + k + 1 + b, &nx, &ny);
            // Each curve leaves the middle of the cell's right side and enters the next cell's
            // left side; routes are drawn before the cells so the cells cover their ends.
            cairo_move_to(cr, x + 46, y + 16);
            cairo_curve_to(cr, x + 64, y + 16, nx - 16, ny + 16, nx + 2, ny + 16);
            cairo_set_line_width(cr, 4);
            SetColour(cr, pal::OUTLINE, 0.8);
            // The same path is stroked twice, 4 wide and dark then 2 wide in colour, giving each
            // route a dark outline.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetColour(cr, cleared ? GOLD : Hex(0x7088b8), 0.95);
            cairo_stroke(cr);
        }
    }
    // 28 cells fill columns 0 to 6; the farthest reaches x 480 + 47 and y 216 + 31, just inside
    // the 528 x 248 canvas.
    for (int i = 0; i < 28; i++) {
        double x, y;
        CellOf(i, &x, &y);
        Rgb wc = WorldColour(StageWorld(i));
        RoundRect(cr, x + 1.5, y + 1.5, 45, 29, 6);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 32);
        if (cleared) {
            AddStop(g, 0, Hex(0xfff4c0));
            AddStop(g, 0.5, Lighter(wc, 0.2));
            AddStop(g, 1, Darker(wc, 0.2));
        } else {
            AddStop(g, 0, Darker(wc, 0.2));
            AddStop(g, 1, Darker(wc, 0.7));
        }
        SetColour(cr, pal::OUTLINE);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, g);
        // After the outer stroke and the fill, the path is kept for a thin inner stroke in gold or
        // a lighter world colour.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, cleared ? GOLD : Lighter(wc, 0.3), 0.9);
        cairo_stroke(cr);
        TextStyle st = Latin(14, cleared ? pal::WHITE : Hex(0xd8e0f0), 1.6);
        TextMid(cr, StageLabel(i), x + 24, y + 16, st, Align::CENTRE);
        if (cleared) {
            // a check mark in the corner
            cairo_move_to(cr, x + 35, y + 24);
            cairo_line_to(cr, x + 38.5, y + 27.5);
            cairo_line_to(cr, x + 44, y + 20);
            cairo_set_line_width(cr, 3.5);
            SetColour(cr, pal::OUTLINE);
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2);
            SetColour(cr, Hex(0x60ff80));
            cairo_stroke(cr);
        }
    }
    SavePng(c, cleared ? "img/common/ImgStageSelect2.png" : "img/common/ImgStageSelect.png");
}

void StageSelectBack() {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 480);
    AddStop(g, 0, Hex(0x0a1024));
    AddStop(g, 1, Hex(0x040610));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng("stage-select");
    // The stars are capped at 60% opacity so the map stays the focus.
    Stars(cr, 0, 0, 640, 480, 160, rng, 0.6);
    // a faint navigation grid
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x3060a0), 0.18);
    // Lines every 32 pixels, offset half a pixel so 1-pixel lines fall on pixel centres; all of
    // them share one path and a single stroke.
    for (int x = 0; x <= 640; x += 32) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, 480);
    }
    for (int y = 0; y <= 480; y += 32) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 640, y + 0.5);
    }
    cairo_stroke(cr);
    // title
    cairo_rectangle(cr, 0, 28, 640, 60);
    g = cairo_pattern_create_linear(0, 0, 640, 0);
    AddStop(g, 0, Hex(0x2a6ae8), 0);
    AddStop(g, 0.5, Hex(0x2a6ae8), 0.45);
    AddStop(g, 1, Hex(0x2a6ae8), 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    DrawText(cr, "STAGE SELECT", 320, 30, BannerStyle(34, Hex(0xf0f8ff), Hex(0x60b0ff)), Align::CENTRE);
    DrawText(cr, "次の作戦区域を選べ", 320, 100, Japanese(18, Hex(0xe0e8ff), 1.6), Align::CENTRE);
    KeyHints(cr, {{{"↑", "↓"}, "ルート選択"}, {{"Z"}, "決定"}}, 320, 143, 18, Japanese(13, Hex(0xc0d0ec), 1.2),
             Align::CENTRE);
    // world legend
    const int order[5] = {0, 1, 2, 4, 3};
    for (int i = 0; i < 5; i++) {
        int wld = order[i];
        double x = 64 + i * 106;
        RoundRect(cr, x, 163, 12, 12, 3);
        SetColour(cr, WorldColour(wld));
        cairo_fill(cr);
        TextMid(cr, WorldNameJp(wld), x + 17, 169, Japanese(12, Hex(0xc8d4ec), 1.0));
    }
    // panel under the map at (47, 203), 528 x 248
    Panel(cr, 37, 193, 548, 268, 0.55);
    SavePng(c, "img/common/ImgStageSelectBack.png");
}

void Arrow() {
    Canvas c = NewCanvas(26, 28);
    cairo_t* cr = c.cr;
    // A right-pointing arrow: a shaft from y 5 to 23 and a head from x 14 to 25 spanning y 1 to
    // 27.
    Polygon(cr, {2, 5, 14, 5, 14, 1, 25, 14, 14, 27, 14, 23, 2, 23});
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 28);
    AddStop(g, 0, Hex(0xfff8c0));
    AddStop(g, 1, Hex(0xff9a10));
    SetColour(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SavePng(c, "img/common/ImgStageSelectArrow.png");
}

// ---- Missions ----------------------------------------------------------------------
struct MissionText {
    const char* name;
    const char* reward;
};
// The index is the mission number and also the row of missionClear.png, since Missions draws one
// cell per entry in order.
const MissionText MISSIONS[10] = {
    {"はじめての出撃", "コンティニュー 1回"},                           // 0
    {"はじめてのエンディング", "難易度ハード解禁"},                      // 1
    {"出撃 4回", "コンティニュー 2回"},                                 // 2
    {"コンティニュー 8回", "コンティニュー 3回"},                       // 3
    {"ハードをノーコンティニューでクリア", "難易度エキスパート解禁"},    // 4
    {"コンティニュー 20回", "コンティニュー 4回"},                      // 5
    {"コンティニュー 40回", "コンティニュー 5回"},                      // 6
    {"全28ステージをエキスパートで完全突破", "栄誉"},                   // 7
    {"コンティニュー 60回", "コンティニュー 9回"},                      // 8
    {"エキスパートをノーコンティニューでクリア", "栄誉"},               // 9
};

void Missions() {
    // Each 30-pixel row has a gold badge at x 4 to 122, the mission name after it, and the reward
    // ending 30 pixels before the right edge at 634, where the Z key sits from 614.
    Canvas c = Sheet(1, 10, 640, 30, [](cairo_t* cr, int m) {
        cairo_rectangle(cr, 0, 0, 640, 30);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 30);
        AddStop(g, 0, Hex(0x302808));
        AddStop(g, 1, Hex(0x100c04));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_rectangle(cr, 0, 28.5, 640, 1.5);
        SetColour(cr, GOLD, 0.8);
        cairo_fill(cr);
        RoundRect(cr, 4, 4, 118, 22, 5);
        SetColour(cr, GOLD);
        cairo_fill(cr);
        TextStyle badge = Latin(12, Hex(0x301800), 0);
        TextMid(cr, "MISSION CLEAR", 63, 15, badge, Align::CENTRE);
        TextStyle rw = Japanese(13, Hex(0xffe890), 1.2);
        std::string reward = std::string("報酬：") + MISSIONS[m].reward;
        double rw_w = TextWidth(cr, reward, rw) + 30;  // and the key that goes on
        TextMid(cr, reward, 634 - rw_w, 15, rw);
        KeyCap(cr, "Z", 614, 14.5, 20);
        TextStyle nm = Japanese(16, pal::WHITE, 1.5);
        nm.bold = true;
        // The name starts at x 130 and is squeezed to end 24 pixels before the reward; a reward
        // 150 wide gives rw_w 180, so the name may take 634 − 180 − 24 − 130 = 300 pixels.
        TextFit(cr, std::string("「") + MISSIONS[m].name + "」", 130, 15, 634 - rw_w - 24 - 130, nm);
    });
    SavePng(c, "img/common/missionClear.png");
}

// ---- Ending ------------------------------------------------------------------------
void Ending() {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    // the whole picture: dawn over the plains the journey began in
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 480);
    AddStop(g, 0, Hex(0x0a0c26));
    AddStop(g, 0.3, Hex(0x2a2460));
    AddStop(g, 0.42, Hex(0x8a4a70));
    AddStop(g, 0.5, Hex(0xf0a070));
    AddStop(g, 0.56, Hex(0x3a3040));
    AddStop(g, 1, Hex(0x0c0a14));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng("ending");
    // Stars fill only the top 150 pixels, above the dawn colours.
    Stars(cr, 0, 0, 640, 150, 120, rng, 0.8);
    // the sun rising at the horizon, hills in front
    Glow(cr, 320, 250, 120, Hex(0xffc070), 0.6);
    // Two hill layers, the second 20 pixels lower and darker, each from two sines sampled every 8
    // pixels; they use no random draws.
    for (int l = 0; l < 2; l++) {
        cairo_move_to(cr, 0, 480);
        for (int x = 0; x <= 640; x += 8)
            cairo_line_to(cr, x, 246 + l * 20 - 14 * std::sin(x * 0.013 + l * 1.7) - 8 * std::sin(x * 0.041));
        cairo_line_to(cr, 640, 480);
        cairo_close_path(cr);
        SetColour(cr, l == 0 ? Hex(0x2a2034) : Hex(0x140f1c));
        cairo_fill(cr);
    }
    // the text window (y 63..189) gets a calm dark veil
    cairo_rectangle(cr, 0, 63, 640, 126);
    SetColour(cr, pal::BLACK, 0.35);
    cairo_fill(cr);
    // top strip
    cairo_rectangle(cr, 0, 0, 640, 63);
    g = cairo_pattern_create_linear(0, 0, 0, 63);
    AddStop(g, 0, Hex(0x1a1e36));
    AddStop(g, 1, Hex(0x0a0c18));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 0, 61, 640, 2);
    SetColour(cr, GOLD, 0.8);
    cairo_fill(cr);
    DrawText(cr, "EPILOGUE", 320, 8, BannerStyle(30, Hex(0xfff8e0), Hex(0xffb040)), Align::CENTRE);
    DrawText(cr, "エピローグ", 320, 42, Japanese(12, Hex(0xd0c8e0), 1.0), Align::CENTRE);
    // bottom: a frame around the route map at (47, 203)
    cairo_rectangle(cr, 0, 189, 640, 2);
    SetColour(cr, GOLD, 0.8);
    cairo_fill(cr);
    // The panel spans x 37 to 603 and y 196 to 458, starting just below the gold line at 189 to
    // 191.
    Panel(cr, 37, 196, 566, 262, 0.5, GOLD);
    TextStyle cap = Latin(10, Hex(0xd8c890), 1.0);
    cap.letter_spacing = 3;
    DrawText(cr, "YOUR ROUTE", 50, 203, cap);
    SavePng(c, "img/common/ImgEnding.png");

    // A separate 556 x 64 closing banner with a Z key centred at y 32 near its right end (x 500 to
    // 524).
    Canvas t = NewCanvas(556, 64);
    cr = t.cr;
    Panel(cr, 2, 2, 552, 60, 0.8, GOLD);
    DrawText(cr, "THE END", 278, 5, BannerStyle(30, Hex(0xfffae0), Hex(0xffa020)), Align::CENTRE);
    DrawText(cr, "遊んでくれてありがとう！", 278, 41, Japanese(14, pal::WHITE, 1.3), Align::CENTRE);
    KeyCap(cr, "Z", 500, 32, 24);
    SavePng(t, "img/common/ImgEndingText.png");
}

}  // namespace

// Each call builds its own canvas and saves its own file, and every Rng is local to one function
// with its own seed string, so the calls don't depend on one another's order.
void MakeScreenArt() {
    // Middle digits use 20-pixel cells at size 19 with a white-to-blue gradient; the small set
    // uses 12-pixel cells at 12.5 with a white-to-gold gradient.
    Digits("img/common/ImgNumberMiddle.png", 20, 19, Hex(0xffffff), Hex(0x80d8ff));
    Digits("img/common/ImgNumberSmall.png", 12, 12.5, Hex(0xffffff), Hex(0xffe080));
    TitleBack();
    TitleFront();
    TitleCursor();
    ValueCells("img/common/titleScreen.png", {"ウィンドウ", "フルスクリーン"});
    ValueCells("img/common/titleLevel.png", {"イージー", "ノーマル", "ハード", "エキスパート"});
    Portrait();
    MainFrame();
    StageNumbers();
    PowerGauge();
    GameOver();
    StageClear();
    AllClear();
    StageMapPicture(false);
    // Both map variants are made: plain for stage select and gold with check marks for the cleared
    // route.
    StageMapPicture(true);
    StageSelectBack();
    Arrow();
    Missions();
    Ending();
}
