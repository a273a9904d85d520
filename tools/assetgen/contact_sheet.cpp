// The contact sheet: every picture made in this run with its name, on a
// chequered ground that shows transparency, for review.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets.h"
#include "canvas.h"

void WriteContactSheet(const std::string& file) {
    const int SHEET_W = 1600, PAD = 8, LABEL = 16, MAX_W = 780, MAX_H = 520;
    std::vector<KeptPicture>& pics = KeptPictures();
    std::sort(pics.begin(), pics.end(), [](const KeptPicture& a, const KeptPicture& b) { return a.name < b.name; });
    struct Place {
        double x, y, scale;
        int w, h;
    };
    std::vector<Place> places;
    double x = PAD, y = PAD, row_h = 0;
    for (const KeptPicture& p : pics) {
        int w = cairo_image_surface_get_width(p.surface), h = cairo_image_surface_get_height(p.surface);
        double s = std::min({Out.zoom, double(MAX_W) / w, double(MAX_H) / h});
        double name_w = 7.0 * (p.name.size() + 9);
        double cw = std::max(std::ceil(w * s), name_w), ch = std::ceil(h * s) + LABEL;
        if (x + cw > SHEET_W - PAD) {
            x = PAD;
            y += row_h + PAD;
            row_h = 0;
        }
        places.push_back({x, y, s, w, h});
        x += cw + PAD;
        row_h = std::max(row_h, ch);
    }
    int sheet_h = int(y + row_h + PAD);
    Canvas c = NewCanvas(SHEET_W, std::max(sheet_h, 16));
    cairo_t* cr = c.cr;
    SetColour(cr, Hex(0x202024));
    cairo_paint(cr);
    TextStyle label;
    label.size = 11;
    label.bold = false;
    label.fill = Hex(0xd0d0d8);
    for (size_t i = 0; i < pics.size(); i++) {
        const Place& pl = places[i];
        double w = pl.w * pl.scale, h = pl.h * pl.scale;
        // chequer
        for (double cy = 0; cy < h; cy += 8)
            for (double cx = 0; cx < w; cx += 8) {
                bool odd = (int(cx / 8) + int(cy / 8)) & 1;
                SetColour(cr, odd ? Hex(0x5a5a60) : Hex(0x46464c));
                cairo_rectangle(cr, pl.x + cx, pl.y + cy, std::min(8.0, w - cx), std::min(8.0, h - cy));
                cairo_fill(cr);
            }
        cairo_save(cr);
        cairo_translate(cr, pl.x, pl.y);
        cairo_scale(cr, pl.scale, pl.scale);
        cairo_set_source_surface(cr, pics[i].surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        char buf[64];
        std::snprintf(buf, sizeof buf, " %dx%d", pl.w, pl.h);
        DrawText(cr, pics[i].name + buf, pl.x, pl.y + h + 1, label);
    }
    cairo_surface_flush(c.surface);
    if (cairo_surface_write_to_png(c.surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
    FreeCanvas(c);
    for (KeptPicture& p : pics) cairo_surface_destroy(p.surface);
    pics.clear();
}
