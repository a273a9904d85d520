// Pictures for the desktop around the game: the application icon at the
// usual sizes (and as SVG), and the sign shown while the game is paused.
#include <cairo-svg.h>

#include <cmath>
#include <string>

#include "art.h"
#include "assets.h"

namespace {

constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon on a 256 x 256 design: the ship climbing out of a deep-blue
// rounded tile, a trail of engine light behind it and a few stars.
void DrawIcon(cairo_t* cr) {
    RoundRect(cr, 8, 8, 240, 240, 44);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 8, 0, 248);
    AddStop(sky, 0, Hex(0x1a2a6a));
    AddStop(sky, 1, Hex(0x060818));
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    cairo_set_line_width(cr, 6);
    SetColour(cr, Hex(0x6a8ac8));
    cairo_stroke(cr);

    Rng rng("icon-stars");
    for (int i = 0; i < 14; i++) {
        double x = rng.Range(30, 226), y = rng.Range(30, 226), r = rng.Range(1.5, 3.5);
        Ellipse(cr, x, y, r, r);
        SetColour(cr, pal::WHITE, rng.Range(0.4, 0.9));
        cairo_fill(cr);
    }
    // engine trail
    cairo_pattern_t* trail = cairo_pattern_create_linear(20, 170, 120, 120);
    AddStop(trail, 0, pal::PLAYER_GLOW, 0);
    AddStop(trail, 1, pal::PLAYER_GLOW, 0.75);
    cairo_set_source(cr, trail);
    Polygon(cr, {22, 196, 108, 132, 124, 150, 40, 214});
    cairo_fill(cr);
    cairo_pattern_destroy(trail);

    cairo_save(cr);
    cairo_translate(cr, 132, 124);
    cairo_rotate(cr, -M_PI / 7);
    cairo_scale(cr, 3.1, 3.1);
    cairo_translate(cr, -32, -32);
    DrawPlayerShip(cr);
    cairo_restore(cr);
}

void Icons() {
    for (int size : ICON_SIZES) {
        Canvas c = NewCanvas(size, size);
        cairo_scale(c.cr, size / 256.0, size / 256.0);
        DrawIcon(c.cr);
        SavePng(c, "icons/vorlin2-" + std::to_string(size) + ".png");
    }
    if (!Out.write) return;
    std::string path = Out.root + "/icons/vorlin2.svg";
    MakeDirs(Out.root + "/icons");
    cairo_surface_t* svg = cairo_svg_surface_create(path.c_str(), 256, 256);
    cairo_t* cr = cairo_create(svg);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    DrawIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(svg);
    cairo_surface_destroy(svg);
}

// Drawn centred over the dimmed picture of the paused game.
void PauseSign() {
    Canvas c = NewCanvas(224, 64);
    cairo_t* cr = c.cr;
    RoundRect(cr, 3, 3, 218, 58, 10);
    SetColour(cr, Hex(0x141826), 0.8);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0x6a8ac8));
    cairo_stroke(cr);
    TextStyle st;
    st.size = 30;
    st.italic = true;
    st.gradient = true;
    st.fill = Hex(0xfff8c0);
    st.fill2 = Hex(0x62b0ff);
    st.outline = 2.5;
    st.shadow = 2.5;
    st.letter_spacing = 4;
    DrawText(cr, "PAUSE", 112, 32 - TextHeight(cr, "PAUSE", st) / 2, st, Align::CENTRE);
    SavePng(c, "img/common/ImgPause.png");
}

}  // namespace

void MakeDesktopArt() {
    PauseSign();
    Icons();
}
