// Drawing kit of the asset generator: colours, seeded randomness, Cairo
// surfaces with the shapes and shading every picture is built from, Pango
// text, and the output of files.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- Colours -----------------------------------------------------------------
struct Rgb {
    double r, g, b;
};
constexpr Rgb Hex(uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white
Rgb Darker(Rgb c, double t);   // towards black
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
// Bevel of `path`: a rim light along its upper-left edges and a shade along its
// lower-right ones, each the path stroked `offset` pixels off to one side.
void StrokeBevel(cairo_t* cr, cairo_path_t* path, Rgb base, double offset, double width,
                 double light, double light_alpha, double shade_alpha);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

// The shared palette (see README.md).
namespace pal {
constexpr Rgb OUTLINE = Hex(0x0c0a12);
constexpr Rgb PLAYER_HULL = Hex(0xe4ecf6);
constexpr Rgb PLAYER_BLUE = Hex(0x2a62d8);
constexpr Rgb PLAYER_GLOW = Hex(0x62eeff);
constexpr Rgb ENEMY_STEEL = Hex(0x5d5866);
constexpr Rgb ENEMY_RED = Hex(0x8c2f3a);
constexpr Rgb ENEMY_OLIVE = Hex(0x5f6446);
constexpr Rgb ENEMY_PURPLE = Hex(0x5a3f74);
constexpr Rgb CORE_RED = Hex(0xff3a30);
constexpr Rgb CORE_ORANGE = Hex(0xffa020);
constexpr Rgb CORE_HOT = Hex(0xfff0a0);
constexpr Rgb ARMOUR = Hex(0x7c7a80);
constexpr Rgb HAZARD = Hex(0xe8b020);
constexpr Rgb WHITE = Hex(0xffffff);
constexpr Rgb BLACK = Hex(0x000000);
}  // namespace pal

// ---- Deterministic randomness ------------------------------------------------
// A small xorshift generator; every picture and sound seeds its own, so the
// output never depends on the order in which assets are made.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed);
    explicit Rng(const std::string& name, uint64_t salt = 0);
    uint32_t Next();
    double Uni();                       // [0, 1)
    double Range(double a, double b);   // [a, b)
    int Below(int n);                   // 0..n-1
};

// ---- Surfaces and paths ------------------------------------------------------
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    int w, h;
};
Canvas NewCanvas(int w, int h);
void FreeCanvas(Canvas& c);

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Polygon(cairo_t* cr, const std::vector<double>& xy);  // x0,y0,x1,y1,...
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path with a light-from-top-left gradient of `base` over
// the box (x, y, w, h), strokes a dark outline and keeps the path cleared.
void ShadeFill(cairo_t* cr, Rgb base, double x, double y, double w, double h,
               double outline = 1.4, double contrast = 1.0);
// A vertical "cylinder" gradient over the box, for hull sections.
void CylinderFill(cairo_t* cr, Rgb base, double x, double y, double w, double h,
                  bool vertical_axis = false);
// A soft additive-looking glow disc.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// A vulnerable spot: a dark socket, a glowing core and a target ring.
void Core(cairo_t* cr, double cx, double cy, double r, Rgb c);
void CoreBox(cairo_t* cr, double x, double y, double w, double h, Rgb c);
// Armour plate over a box: bevelled, seamed, riveted.
void Plate(cairo_t* cr, double x, double y, double w, double h, Rgb c, uint32_t seed,
           bool stripes = false);
void Rivet(cairo_t* cr, double x, double y, double r, Rgb c);
// Engine nozzle facing `dir` (-1 exhaust to the left, +1 to the right).
void Nozzle(cairo_t* cr, double x, double y, double len, double r, int dir, Rgb flame);
// Panel seams inside the current clip.
void PanelLines(cairo_t* cr, double x, double y, double w, double h, Rgb c, Rng& rng, int n);

// ---- Text ----------------------------------------------------------------------
enum class Align { LEFT, CENTRE, RIGHT };
struct TextStyle {
    const char* family = "DejaVu Sans";
    double size = 14;        // pixels
    bool bold = true;
    bool italic = false;
    Rgb fill = pal::WHITE;
    Rgb fill2 = pal::WHITE;  // bottom colour of a vertical gradient
    bool gradient = false;
    double outline = 0;      // outline width in pixels (0 = none)
    Rgb outline_colour = pal::OUTLINE;
    double shadow = 0;       // drop shadow offset (0 = none)
    double letter_spacing = 0;
};
constexpr const char* JP_FONT = "IPAGothic";
// Draws `text` (UTF-8) with its top at y, x aligned as given; returns width.
double DrawText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& st,
                Align align = Align::LEFT);
double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& st);
double TextHeight(cairo_t* cr, const std::string& text, const TextStyle& st);

// ---- Sheets ------------------------------------------------------------------------
// Draws every cell of a sheet of cols x rows cells of cw x ch, calling
// draw(cr, index) with the origin at the cell's top-left and a clip to it.
Canvas Sheet(int cols, int rows, int cw, int ch, const std::function<void(cairo_t*, int)>& draw);

// ---- Output ----------------------------------------------------------------------
// Where generated files go. `root` is the data folder; with write = false the
// pictures are only kept for the contact sheet.
struct Output {
    std::string root;
    bool write = true;
    bool keep_for_sheet = false;
    std::string filter;  // contact sheet: only paths containing this text
    double zoom = 1.0;   // contact sheet: largest magnification of a picture
};
extern Output Out;
void SavePng(Canvas& c, const std::string& relpath);  // frees the canvas
void SaveBytes(const std::string& relpath, const std::vector<uint8_t>& bytes);
void MakeDirs(const std::string& path);
// Pictures kept for the contact sheet: name and a copy of the surface.
struct KeptPicture {
    std::string name;
    cairo_surface_t* surface;
};
std::vector<KeptPicture>& KeptPictures();
int PicturesWritten();

// ---- Pixel images and noise ------------------------------------------------------
// A straight-alpha float image for pictures made pixel by pixel.
struct Image {
    int w, h;
    std::vector<float> px;  // r, g, b, a per pixel
    Image(int width, int height);
    void Put(int x, int y, Rgb c, double a = 1.0);
    void Over(int x, int y, Rgb c, double a);  // alpha-blend on top
    Rgb At(int x, int y) const;
    // Converts to a Cairo canvas (the image is then free to reuse).
    Canvas ToCanvas() const;
};
// Smooth value noise in [0, 1] on a lattice of unit cells, repeating every
// period_x cells across and period_y down (0 = no repeat).
double Noise(double x, double y, int period_x, int period_y, uint32_t seed);
// Fractal sum of `octaves` noise layers, each twice as fine; the periods
// double with them so the sum repeats like the first layer.
double Fbm(double x, double y, int period_x, int period_y, int octaves, uint32_t seed);
