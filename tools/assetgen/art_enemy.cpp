// Ordinary enemies (image slots 0..75) and the mid-bosses. Each picture has
// the size of the enemy type that draws it; its hit boxes decide where the
// cores and the armour are. Enemies that turn to their heading face +x,
// the others face the player on the left.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art.h"
#include "assets.h"
#include "boss_kit.h"
#include "mech.h"

namespace {

using pals::BONE;
using pals::BRONZE;
using pals::COPPER;
using pals::CRIMSON;
using pals::JADE;
using pals::MAROON;
using pals::OLIVE;
using pals::ONYX;
using pals::ROYAL;
using pals::RUST;
using pals::SAND;
using pals::SLATE;
using pals::STEEL;
using pals::TEAL;
using pals::VIOLET;

// Boxes of the first visible type drawing a slot.
std::vector<Box> SlotBoxes(int slot) {
    // SlotType gives a negative value when no type draws the slot. The result is then an empty
    // list, so callers such as Mech draw no core glows and BoxesOf is never called with a negative
    // type.
    int t = SlotType(slot);
    return t < 0 ? std::vector<Box>{} : BoxesOf(t);
}

// The slot number becomes the file name, so slot 12 is written to img/enemy/12.png. The mid-bosses
// build their own names in MidBosses instead.
void Save(Canvas& c, int slot) { SavePng(c, "img/enemy/" + std::to_string(slot) + ".png"); }

// A picture of `frames` cells across for slot, each drawn by draw(cr, frame).
void SlotPicture(int slot, int frames, const std::function<void(cairo_t*, int, int, int)>& draw) {
    // 32 x 32 is the fallback that stays only if SlotSize leaves w and h as they are. Every cell
    // of the sheet uses the same w and h.
    int w = 32, h = 32;
    SlotSize(slot, &w, &h);
    // The cells sit in one row. The lambda adds the slot's w and h to the cell index, so draw
    // functions never look up the size themselves.
    Canvas c = Sheet(frames, 1, w, h, [&](cairo_t* cr, int f) { draw(cr, f, w, h); });
    Save(c, slot);
}

// The last DrawMech argument is 1000 + slot, a different number for every slot that goes through
// Mech.
void Mech(int slot, int frames, MechStyle st, const Palette& p) {
    SlotPicture(slot, frames, [&](cairo_t* cr, int f, int w, int h) {
        DrawMech(cr, w, h, SlotBoxes(slot), st, p, 1000 + slot);
        // Frame 1 is the lit look. Each box of kind 0 gets a glow at its centre with radius 0.7 of
        // its longer side, so a 10 x 6 box gets radius 7. Single-frame slots never reach this
        // branch.
        if (f == 1)
            for (const Box& b : SlotBoxes(slot))
                if (b.kind == 0) Glow(cr, b.x + b.w / 2.0, b.y + b.h / 2.0, std::max(b.w, b.h) * 0.7, p.core, 0.6);
    });
}

// Wings default to off and engines to on. Callers change windows, inset or target on the returned
// value afterwards.
MechStyle Style(Shape s, int facing, bool wings = false, bool engines = true) {
    MechStyle st;
    st.shape = s;
    st.facing = facing;
    st.wings = wings;
    st.engines = engines;
    return st;
}

// ---- Ground and ceiling installations -------------------------------------------
// Drawn as floor pieces; the ceiling twins are the same pictures upside down.
// Six kinds, each its own machine around the hit box (8, 9, 48, 48): a dome
// cannon, an angular pillbox with twin guns, a missile launcher, and three
// that walk: a two-legged eye turret, a tracked gun with a rangefinder dish,
// a wheeled mortar.
void Turret(cairo_t* cr, int w, int h, int variant, int frame, const Palette& p) {
    // The machine is centred on cx, and cy sits 18 above the bottom edge. On a 64-wide picture cx
    // is 32, and the body parts below are placed relative to this point and the radius r.
    double cx = w / 2.0, cy = h - 18;
    double r = 22;
    // The warning-light colour is bright on frame 1 and dull on frame 0, so the two cells blink.
    Rgb lit = frame == 1 ? Hex(0xffe060) : Hex(0x806020);
    // what it stands on
    switch (variant) {
    case 3:  // two bird legs
        // s = -1 and +1 give the two legs. The -6 shifts both knees left, so they are not mirror
        // images: with cx 32 the knees land at x 10 and 42, and the feet at 14 and 50.
        for (int s = -1; s <= 1; s += 2) {
            Strut(cr, cx + s * 8, cy - 2, cx + s * 16 - 6, h - 12, 2.5, p.armour);
            Strut(cr, cx + s * 16 - 6, h - 12, cx + s * 18, h - 4, 2, p.armour);
            Joint(cr, cx + s * 16 - 6, h - 12, 3.5, p.hull);
            Polygon(cr, {cx + s * 18 - 8, h - 1.0, cx + s * 18 - 4, h - 5.0, cx + s * 18 + 6, h - 5.0, cx + s * 18 + 9,
                         h - 1.0});
            ShadeFill(cr, p.armour, cx + s * 18 - 8, h - 5, 17, 4, 1.0);
        }
        break;
    case 4:  // treads
        RoundRect(cr, 6, h - 14, w - 12, 12, 6);
        ShadeFill(cr, Hex(0x3a3640), 6, h - 14, w - 12, 12);
        // The five tread wheels sit at x = 12 + i * (w - 24) / 4, so with w 64 they are at 12, 22,
        // 32, 42 and 52. Each one is filled in turn.
        for (int i = 0; i < 5; i++) {
            cairo_arc(cr, 12 + i * (w - 24) / 4.0, h - 8, 3.2, 0, 2 * M_PI);
            ShadeFill(cr, Hex(0x8a8690), 0, h - 12, w, 8, 0.8);
        }
        break;
    case 5:  // two big wheels on an axle
        RoundRect(cr, 10, h - 16, w - 20, 5, 2);
        ShadeFill(cr, p.armour, 10, h - 16, w - 20, 5, 1.0);
        // The last Wheel argument differs by 0.8 between the two sides and by 0.6 between the two
        // frames, so the cells do not repeat the same wheel pose.
        for (int s = -1; s <= 1; s += 2) Wheel(cr, cx + s * 18, h - 8, 7.5, p.armour, s * 0.4 + frame * 0.6);
        break;
    default:  // a base plate on the ground line
        RoundRect(cr, 4, h - 16, w - 8, 15, 4);
        ShadeFill(cr, p.armour, 4, h - 16, w - 8, 15);
        // The four rivets sit at x = 10 + i * (w - 20) / 3. With w 64 that gives about 10, 24.7,
        // 39.3 and 54.
        for (int i = 0; i < 4; i++) Rivet(cr, 10 + i * (w - 20) / 3.0, h - 6, 1.5, p.armour);
        break;
    }
    // In this switch, variants 0 and 3 draw the dome cannon and its walker, 4 the tracked gun, 5
    // the mortar, 1 the pillbox, and 2 falls to the launcher.
    switch (variant) {
    case 0:
    case 3: {
        // a dome with one long barrel towards the upper left (the walker: a short one and an eye)
        cairo_save(cr);
        // The pivot sits 6 above cy. A rotation of -0.72 pi points local +x up and to the left on
        // screen, where y grows downward, so the barrel drawn along +x from 8 out points that way.
        cairo_translate(cr, cx, cy - 6);
        cairo_rotate(cr, -M_PI * 0.72);
        // The barrel is 16 long on the walker (r - 6) and 26 on the dome (r + 4). The muzzle cap
        // always starts 2 past the barrel's end.
        double len = variant == 3 ? r - 6 : r + 4;
        RoundRect(cr, 8, -3.5, len, 7, 2);
        ShadeFill(cr, Hex(0x58545e), 8, -4, len, 8, 1.0);
        RoundRect(cr, len + 2, -4.5, 5, 9, 1.5);
        ShadeFill(cr, Hex(0x403c46), len + 2, -5, 5, 10, 1.0);
        cairo_restore(cr);
        // The walker's body is smaller (radius 18) and raised 6 above the dome's position, so it
        // sits clear of the legs.
        double rr = variant == 3 ? r - 4 : r;
        double dy = variant == 3 ? -6 : 0;
        // The body outline starts on an empty path, so nothing left over from the barrel block
        // joins it.
        cairo_new_path(cr);
        if (variant == 3) {
            Ellipse(cr, cx, cy + dy - 4, rr, rr * 0.75);
        } else {
            // The arc from pi to 2 pi is the upper half circle. The two lines add a skirt 2 wider
            // on each side, reaching 4 below cy.
            cairo_arc(cr, cx, cy, rr, M_PI, 2 * M_PI);
            cairo_line_to(cr, cx + rr + 2, cy + 4);
            cairo_line_to(cr, cx - rr - 2, cy + 4);
            cairo_close_path(cr);
        }
        // The dy offset moves the shading box up with the walker's raised body. For the dome the
        // box runs from cy - 22 to cy + 4.
        ShadeFill(cr, p.hull, cx - rr, cy - rr + dy, 2 * rr, rr + 4, 1.4);
        if (variant == 3) Eye(cr, cx, cy - 12, 9, 5, p.core, p.armour);
        else Core(cr, cx, cy - 9, 8, p.core);
        break;
    }
    case 4: {
        // a flat turret with one long gun and a rangefinder dish
        Barrel(cr, cx - r - 8, cy - 12, M_PI * 1.08, r + 10, 2.6);
        Ellipse(cr, cx, cy - 8, r, 10);
        ShadeFill(cr, p.hull, cx - r, cy - 18, 2 * r, 20, 1.4);
        cairo_rectangle(cr, cx - r + 2, cy - 7, 2 * r - 4, 3);
        SetColour(cr, p.accent, 0.9);
        cairo_fill(cr);
        Dish(cr, cx + 10, cy - 22, 6, p.armour);
        Core(cr, cx - 4, cy - 11, 5, p.core);
        break;
    }
    case 5: {
        // a mortar: a fat short tube raised steeply on a recoil cradle
        cairo_save(cr);
        cairo_translate(cr, cx + 2, cy - 6);
        // A rotation of -0.62 pi raises the tube more steeply than the dome's barrel. Its mouth is
        // the ellipse at local x 29.
        cairo_rotate(cr, -M_PI * 0.62);
        RoundRect(cr, 0, -7, 26, 14, 3);
        ShadeFill(cr, p.hull, 0, -7, 26, 14, 1.3);
        RoundRect(cr, 24, -8.5, 5, 17, 2);
        ShadeFill(cr, p.armour, 24, -8.5, 5, 17, 1.0);
        Ellipse(cr, 29, 0, 1.8, 6);
        // The mortar's mouth shows the core colour on frame 1 and a near-black colour on frame 0.
        SetColour(cr, frame == 1 ? p.core : Hex(0x1a1016));
        cairo_fill(cr);
        cairo_restore(cr);
        Polygon(cr, {cx - 16, cy + 2, cx - 10, cy - 10, cx + 14, cy - 10, cx + 18, cy + 2});
        ShadeFill(cr, p.armour, cx - 16, cy - 10, 34, 12, 1.2);
        Chevrons(cr, cx - 12, cy - 7, 16, 6, 2, -1, p.accent);
        Core(cr, cx + 9, cy - 4, 5, p.core);
        break;
    }
    case 1: {
        // an angular pillbox: twin guns from a slit
        for (int b = -1; b <= 1; b += 2) {
            // b = -1 and +1 put the twin barrels at cy - 20 and cy - 12, 8 apart, around the slit
            // drawn at cy - 15.
            double my = cy - 16 + b * 4;
            Barrel(cr, cx - r - 6, my, M_PI, 18, 2.2, false);
        }
        // The outer trapezoid runs from (cx - 24, cy + 4) up to (cx - 16, cy - 20). The darker
        // inner plate drawn next is inset 6 to 8 inside it.
        Polygon(cr, {cx - r - 2, cy + 4, cx - r + 6, cy - r + 2, cx + r - 6, cy - r + 2, cx + r + 2, cy + 4});
        ShadeFill(cr, p.armour, cx - r - 2, cy - r + 2, 2 * r + 4, r + 2, 1.4);
        Polygon(cr, {cx - r + 8, cy - r + 8, cx + r - 8, cy - r + 8, cx + r - 4, cy - 2, cx - r + 4, cy - 2});
        ShadeFill(cr, Darker(p.hull, 0.1), cx - r, cy - r + 8, 2 * r, r - 10, 1.0);
        Slit(cr, cx - 14, cy - 15, 28, 5, p.core);
        Core(cr, cx, cy - 7, 5, p.core);
        break;
    }
    default: {
        // a launcher: three tubes raised to the upper left on a pivot
        cairo_save(cr);
        cairo_translate(cr, cx + 4, cy - 8);
        // A rotation of +0.55 turns local -x up and to the left. The tubes span local x -26 to 10,
        // so their open ends at x -25 face that way.
        cairo_rotate(cr, 0.55);
        for (int t = 0; t < 3; t++) {
            // The three tubes sit at local y -14, -5.5 and 3. The middle one takes the plain hull
            // colour and the outer two a darker one.
            double y = -14 + t * 8.5;
            RoundRect(cr, -26, y, 36, 8, 2.5);
            ShadeFill(cr, t == 1 ? p.hull : Darker(p.hull, 0.15), -26, y, 36, 8, 1.2);
            cairo_arc(cr, -25, y + 4, 2.6, 0, 2 * M_PI);
            SetColour(cr, frame == 1 ? p.core : Hex(0x2a2026));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        Joint(cr, cx + 6, cy - 4, 7, p.armour);
        RoundRect(cr, cx - 4, cy - 10, 22, 14, 3);
        ShadeFill(cr, p.armour, cx - 4, cy - 10, 22, 14, 1.2);
        Core(cr, cx + 7, cy - 3, 5, p.core);
        break;
    }
    }
    // Every variant gets the same firing glow on frame 1, at cy - 9, the height of the dome's
    // core.
    if (frame == 1) Glow(cr, cx, cy - 9, 16, p.core, 0.7);
    // warning lights
    for (int s = -1; s <= 1; s += 2) {
        // The two lights sit at cx plus or minus 19, just above the ground line, and are drawn
        // last so they stay on top.
        cairo_arc(cr, cx + s * (r - 3), cy + 1, 2, 0, 2 * M_PI);
        SetColour(cr, lit);
        cairo_fill(cr);
    }
}

// Ground tanks and cannons of 70 x 44 (hit box 5, 9, 54, 32), facing left.
void Tank(cairo_t* cr, int w, int h, int variant, int frame, const Palette& p) {
    // treads
    RoundRect(cr, 3, h - 14, w - 14, 13, 6.5);
    // This tread colour is a fixed dark grey that does not depend on the palette.
    ShadeFill(cr, Hex(0x34303a), 3, h - 14, w - 14, 13);
    for (int i = 0; i < 6; i++) {
        // The six road wheels sit at x = 10 + i * (w - 28) / 5. With w 70 the step is 8.4, so they
        // run from 10 to 52.
        cairo_arc(cr, 10 + i * (w - 28) / 5.0, h - 7.5, 3.5, 0, 2 * M_PI);
        ShadeFill(cr, Hex(0x8a8690), 0, h - 12, w, 8, 0.8);
    }
    // hull
    Polygon(cr, {6, h - 14.0, 10, h - 26.0, w - 16.0, h - 26.0, w - 8.0, h - 14.0});
    // The hull is a trapezoid 12 high that sits right on top of the treads, which start at h - 14.
    ShadeFill(cr, p.hull, 6, h - 26, w - 14, 12);
    // turret and gun: a light tank, a heavy one with a boxed twin gun, a rocket carrier
    if (variant == 1) {
        // Variant 1 pivots at (26, 17) and turns by pi + 0.75. The two barrels lie 2.6 either side
        // of the axis, so the boxed turret drawn next covers their base.
        cairo_save(cr);
        cairo_translate(cr, 26, 17);
        cairo_rotate(cr, M_PI + 0.75);
        for (double o : {-2.6, 2.6}) {
            RoundRect(cr, 0, o - 1.8, 30, 3.6, 1.5);
            ShadeFill(cr, Hex(0x5a5660), 0, o - 2, 30, 4, 1.0);
        }
        cairo_restore(cr);
        Polygon(cr, {18, 26, 22, 10, 46, 8, 52, 26});
        ShadeFill(cr, p.hull, 18, 8, 34, 18, 1.4);
        Hazard(cr, 22, 22, 28, 3);
        Mast(cr, 44, 0, 9, p.armour);
    } else if (variant == 2) {
        // missile rack firing straight up
        RoundRect(cr, 20, 6, 26, 14, 3);
        // Variant 2 draws a box, three upright tubes at x 23, 31 and 39, and a wide lower deck
        // that covers the tube feet.
        ShadeFill(cr, p.armour, 20, 6, 26, 14);
        for (int i = 0; i < 3; i++) {
            RoundRect(cr, 23 + i * 8, 2, 5, 8, 2);
            ShadeFill(cr, p.accent, 23 + i * 8, 2, 5, 8, 0.8);
        }
        RoundRect(cr, 16, 18, 36, 10, 3);
        ShadeFill(cr, p.hull, 16, 18, 36, 10);
    } else {
        // The rotation works out to pi + ang: about 2.79 for variant 0 and about 2.39 for any
        // other variant that reaches this branch.
        double ang = variant == 0 ? -0.35 : -0.75;
        cairo_save(cr);
        cairo_translate(cr, 30, 18);
        cairo_rotate(cr, M_PI - ang * -1);
        RoundRect(cr, 0, -2.5, 30, 5, 2);
        ShadeFill(cr, Hex(0x5a5660), 0, -3, 30, 6, 1.0);
        cairo_restore(cr);
        // The path is cleared before the ellipse, so the turret outline starts fresh after the
        // gun.
        cairo_new_path(cr);
        Ellipse(cr, 34, 18, 16, 9);
        ShadeFill(cr, p.hull, 18, 9, 32, 18);
        cairo_rectangle(cr, 20, 19, 28, 2);
        SetColour(cr, p.accent, 0.85);
        cairo_fill(cr);
    }
    // The core sits at (34, 18) in every variant. Frame 1 adds a glow there.
    Core(cr, 34, 18, 4.5, p.core);
    if (frame == 1) Glow(cr, 34, 18, 10, p.core, 0.7);
    // This is an amber lamp near the rear of the hull. It blinks between frames with the same two
    // colours the turrets use.
    cairo_arc(cr, w - 14, h - 22, 2, 0, 2 * M_PI);
    SetColour(cr, frame == 1 ? Hex(0xffe060) : Hex(0x806020));
    cairo_fill(cr);
}

// Hatch of 64 x 64, hit box (2, 32, 60, 32): closed, then open and spraying.
void Hatch(cairo_t* cr, int w, int h, int frame, const Palette& p) {
    // The base block fills the bottom 30 rows. With h 64 it spans y 34 to 63, roughly the hit box
    // (2, 32, 60, 32).
    RoundRect(cr, 2, h - 30, w - 4, 29, 6);
    ShadeFill(cr, p.armour, 2, h - 30, w - 4, 29);
    Plate(cr, 8, h - 24, w - 16, 8, Darker(p.armour, 0.1), 7, true);
    // cy is the top edge of the base. The closed dome and the opened lid both rest on it.
    double cx = w / 2.0, cy = h - 30;
    // Frame 0 is the closed half-dome with a small core. Frame 1 draws the lid tilted to the left
    // and the nozzle in its place, with a larger core and a glow.
    if (frame == 0) {
        cairo_arc(cr, cx, cy, 18, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        ShadeFill(cr, p.hull, cx - 18, cy - 18, 36, 18);
        Core(cr, cx, cy - 7, 5, p.core);
    } else {
        // the lid swung open, the spray nozzle up
        Polygon(cr, {cx - 20, cy, cx - 26, cy - 16, cx - 22, cy - 18, cx - 14, cy});
        ShadeFill(cr, p.hull, cx - 26, cy - 18, 12, 18);
        RoundRect(cr, cx - 8, cy - 20, 16, 22, 4);
        ShadeFill(cr, Hex(0x5a5660), cx - 8, cy - 20, 16, 22);
        Core(cr, cx, cy - 12, 7, p.core);
        Glow(cr, cx, cy - 16, 16, p.core, 0.7);
    }
}

// Splitting blobs: a cluster of bulbs standing on the hit strips.
void Blob(cairo_t* cr, int w, int h, const std::vector<Box>& boxes, bool armoured, uint64_t seed) {
    // The Rng is built from the seed the caller passes; MakeEnemyArt passes the slot number, 57 to
    // 62. It is used only for the nucleus offsets.
    Rng rng(seed);
    // The armoured blobs are grey with a pale highlight, the soft ones magenta with a pink
    // highlight.
    Rgb flesh = armoured ? Hex(0x6a6e78) : Hex(0x8a3a7a);
    Rgb light = armoured ? Hex(0xc0c8d8) : Hex(0xf080c0);
    // A darker background ellipse inset 2 from the edges joins the bulbs into one mass.
    Ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2);
    ShadeFill(cr, Darker(flesh, 0.2), 0, 0, w, h);
    for (const Box& b : boxes) {
        double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
        // Each bulb's ellipse is 4 wider and 3 taller in radius than half its box. The highlight
        // centre of the gradient sits up and to the left of the bulb's middle.
        Ellipse(cr, cx, cy, b.w / 2.0 + 4, b.h / 2.0 + 3);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - b.w * 0.2, cy - b.h * 0.25, 1, cx, cy, b.h / 2.0 + 4);
        AddStop(g, 0, light);
        AddStop(g, 0.5, flesh);
        AddStop(g, 1, Darker(flesh, 0.5));
        // The outline is stroked with preserve first and then filled, so the fill covers the inner
        // half of the 2.4 wide stroke.
        SetColour(cr, pal::OUTLINE, 0.9);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        if (armoured) {
            // Bands start 6 below the box top and stop before the last 4 rows, spaced 8 apart. A
            // box 24 high gets two bands, at b.y + 6 and b.y + 14.
            for (double y = b.y + 6; y < b.y + b.h - 4; y += 8) {
                cairo_move_to(cr, cx - b.w / 2.0 - 2, y);
                cairo_line_to(cr, cx + b.w / 2.0 + 2, y);
            }
            cairo_set_line_width(cr, 1);
            SetColour(cr, pal::OUTLINE, 0.5);
            cairo_stroke(cr);
        } else {
            // a glowing nucleus in each bulb
            Glow(cr, cx, cy + rng.Range(-b.h * 0.2, b.h * 0.2), std::max(3.0, b.w * 0.7), Hex(0xffe040), 0.8);
        }
    }
}

// A craggy rock of the given size; hard as stone.
void Rock(cairo_t* cr, int w, int h, uint64_t seed, Rgb base) {
    Rng rng(seed);
    double cx = w / 2.0, cy = h / 2.0;
    cairo_new_path(cr);
    // Eighteen points around an ellipse inset 2 from the edges each take a random radius factor
    // between 0.82 and 0.98. This gives the craggy outline.
    const int N = 18;
    for (int i = 0; i < N; i++) {
        double a = i * 2 * M_PI / N;
        double r = 0.82 + 0.16 * rng.Uni();
        cairo_line_to(cr, cx + std::cos(a) * (w / 2.0 - 2) * r, cy + std::sin(a) * (h / 2.0 - 2) * r);
    }
    cairo_close_path(cr);
    // The outline is copied so the same shape can be added again as a clip after ShadeFill, which
    // keeps the craters inside the rock.
    cairo_path_t* path = cairo_copy_path(cr);
    ShadeFill(cr, base, 0, 0, w, h, 1.6, 1.3);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    // The crater count is 6 + w / 20 in integer division, so a rock 64 wide gets 9. Each crater is
    // a dark disc with a lighter, smaller disc shifted down and to the right.
    for (int i = 0; i < 6 + w / 20; i++) {
        double x = rng.Range(w * 0.15, w * 0.85), y = rng.Range(h * 0.15, h * 0.85), r = rng.Range(0.04, 0.1) * w;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColour(cr, Darker(base, 0.4), 0.6);
        cairo_fill(cr);
        cairo_arc(cr, x + r * 0.25, y + r * 0.25, r * 0.75, 0, 2 * M_PI);
        SetColour(cr, Lighter(base, 0.1), 0.6);
        cairo_fill(cr);
    }
    // Restoring the state removes the clip before the seam is drawn.
    cairo_restore(cr);
    cairo_path_destroy(path);
    // a molten seam: these rocks split apart
    cairo_move_to(cr, w * 0.3, h * 0.2);
    cairo_line_to(cr, w * 0.45, h * 0.45);
    cairo_line_to(cr, w * 0.38, h * 0.6);
    cairo_line_to(cr, w * 0.55, h * 0.82);
    cairo_set_line_width(cr, std::max(1.5, w * 0.02));
    SetColour(cr, Hex(0xff8030), 0.9);
    cairo_stroke(cr);
}

void Spiked(cairo_t* cr, double cx, double cy, double r, int spikes, const Palette& p) {
    // Each spike is a triangle with its tip at r and its base corners at 0.7 r, 0.22 either side
    // of its angle. The body disc of radius 0.72 r covers those base corners.
    for (int i = 0; i < spikes; i++) {
        double a = i * 2 * M_PI / spikes;
        Polygon(cr, {cx + std::cos(a - 0.22) * r * 0.7, cy + std::sin(a - 0.22) * r * 0.7, cx + std::cos(a) * r,
                     cy + std::sin(a) * r, cx + std::cos(a + 0.22) * r * 0.7, cy + std::sin(a + 0.22) * r * 0.7});
        ShadeFill(cr, p.armour, cx - r, cy - r, 2 * r, 2 * r, 1.0);
    }
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    ShadeFill(cr, p.hull, cx - r, cy - r, 2 * r, 2 * r);
}

// ---- The mid-bosses ---------------------------------------------------------------
// Drawn by the boss painters (DrawMidBoss); m4 has two frames, its missile four looks.
void MidBosses() {
    // Mid-bosses 0 to 3 are single pictures sized from slots 216 to 219. Their files get fixed
    // names instead of slot numbers.
    static const char* FILES[4] = {"boss_m0.png", "boss_m1.png", "boss_m2.png", "boss_m3.png"};
    for (int k = 0; k < 4; k++) {
        int w, h;
        SlotSize(216 + k, &w, &h);
        Canvas c = NewCanvas(w, h);
        DrawMidBoss(c.cr, k, 0, w, h);
        SavePng(c, std::string("img/enemy/") + FILES[k]);
    }
    // m4 has a fixed 109 x 127 cell and two frames. Its missile, kind 5, has four frames of 64 x
    // 32 in a separate file.
    Canvas m4 = Sheet(2, 1, 109, 127, [](cairo_t* cr, int f) { DrawMidBoss(cr, 4, f, 109, 127); });
    SavePng(m4, "img/enemy/boss_m4.png");
    Canvas missile = Sheet(4, 1, 64, 32, [](cairo_t* cr, int f) { DrawMidBoss(cr, 5, f, 64, 32); });
    SavePng(missile, "img/enemy/boss_m4_1.png");
}

}  // namespace

void MakeEnemyArt() {
    // These are the facings passed to Style: L is -1 and R is 1.
    const int L = -1, R = 1;
    Mech(0, 1, Style(Shape::SHIP, R, true), CRIMSON);
    Mech(1, 1, Style(Shape::SHIP, R, true), OLIVE);
    Mech(2, 1, Style(Shape::ROUND, R), VIOLET);
    Mech(3, 2, Style(Shape::CAPSULE, R), STEEL);
    // Slot 4's outline takes its corners as fractions of the slot size. Its core sits at the fixed
    // point (16, 8) whatever the size.
    SlotPicture(4, 1, [](cairo_t* cr, int, int w, int h) {
        Polygon(cr, {1, h * 0.4, w * 0.4, 1, w - 1.0, h * 0.3, w * 0.7, h - 1.0, w * 0.2, h - 2.0});
        ShadeFill(cr, Hex(0x6a6470), 0, 0, w, h);
        Core(cr, 16, 8, 3, pals::STEEL.core);
    });
    Mech(5, 1, Style(Shape::CAPSULE, L), RUST);
    {
        // The braces keep each altered MechStyle local to the one Mech call that uses it.
        MechStyle st = Style(Shape::SHIP, R, true);
        st.windows = true;
        Mech(6, 1, st, STEEL);
    }
    SlotPicture(7, 1, [](cairo_t* cr, int, int w, int h) {
        // the big hopper: crouched legs under an armoured body
        for (int s = 0; s < 2; s++) {
            double x = 14 + s * 30;
            Polygon(cr, {x, 40, x - 8, 60, x - 2, 68, x + 14, 68, x + 8, 58, x + 14, 40});
            ShadeFill(cr, BRONZE.armour, x - 8, 40, 22, 28);
        }
        MechStyle st = Style(Shape::ROUND, L, false, false);
        st.inset = 6;
        // The body is drawn into the top h - 14 rows, leaving the bottom for the legs. It takes
        // its boxes from type 42 rather than from the slot.
        DrawMech(cr, w, h - 14, BoxesOf(42), st, BRONZE, 7);
    });
    Mech(8, 2, Style(Shape::SHIP, L, true), OLIVE);
    Mech(9, 1, Style(Shape::CAPSULE, R), CRIMSON);
    Mech(10, 1, Style(Shape::CAPSULE, R), ONYX);
    SlotPicture(11, 1, [](cairo_t* cr, int, int w, int h) {
        // The spike radius is half the smaller side less 1, with 8 spikes. The core boxes come
        // from type 74.
        Spiked(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1, 8, VIOLET);
        for (const Box& b : BoxesOf(74)) CoreBox(cr, b.x, b.y, b.w, b.h, VIOLET.core);
    });
    SlotPicture(12, 4, [](cairo_t* cr, int f, int w, int h) {
        // a spinning star drone, four phases of its spin
        double cx = w / 2.0, cy = h / 2.0;
        for (int i = 0; i < 4; i++) {
            // The four points lie a quarter turn apart, and frame f adds f times pi / 8. Frame 3
            // is therefore turned 3 pi / 8 from frame 0.
            double a = i * M_PI / 2 + f * M_PI / 8;
            Polygon(cr, {cx + std::cos(a) * 30, cy + std::sin(a) * 30, cx + std::cos(a + 0.5) * 14,
                         cy + std::sin(a + 0.5) * 14, cx + std::cos(a - 0.5) * 14, cy + std::sin(a - 0.5) * 14});
            // Alternate points take the hull and accent colours, so neighbouring points differ.
            ShadeFill(cr, i % 2 ? ROYAL.hull : ROYAL.accent, 0, 0, w, h);
        }
        cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
        ShadeFill(cr, ROYAL.armour, cx - 15, cy - 15, 30, 30);
        Core(cr, cx, cy, 10, ROYAL.core);
    });
    Mech(13, 1, Style(Shape::ROUND, L), JADE);
    SlotPicture(14, 1, [](cairo_t* cr, int, int w, int h) {
        Polygon(cr, {1, h * 0.5, w * 0.3, 1, w - 2.0, h * 0.25, w - 1.0, h * 0.7, w * 0.45, h - 1.0});
        ShadeFill(cr, Hex(0x5c5862), 0, 0, w, h);
        Core(cr, 16, 8, 4, pals::STEEL.core);
    });
    // s is captured by value, so each rock gets its own Rng seed: 1515, 1516 and 1517.
    for (int s = 15; s <= 17; s++)
        SlotPicture(s, 1, [s](cairo_t* cr, int, int w, int h) { Rock(cr, w, h, 1500 + s, Hex(0x7a6250)); });
    Mech(18, 1, Style(Shape::BLOCK, L, false, false), TEAL);
    SlotPicture(19, 1, [](cairo_t* cr, int, int w, int h) {
        // a bubble: a glassy sphere with a spark inside
        double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 2;
        // The gradient stops carry alpha values of 0.5, 0.25 and 0.75. The bubble is most
        // see-through between its highlight and its rim.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r);
        AddStop(g, 0, Hex(0xffffff), 0.5);
        AddStop(g, 0.6, Hex(0xff70e0), 0.25);
        AddStop(g, 1, Hex(0xc020a0), 0.75);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_line_width(cr, 2);
        SetColour(cr, Hex(0x400830), 0.9);
        cairo_stroke(cr);
        Glow(cr, cx, cy, r * 0.5, Hex(0xff60c0), 0.8);
        Ellipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.12);
        SetColour(cr, pal::WHITE, 0.8);
        cairo_fill(cr);
        (void)h;
    });
    Mech(20, 1, Style(Shape::SHIP, L, true), CRIMSON);
    {
        MechStyle st = Style(Shape::SHIP, L);
        st.windows = true;
        Mech(21, 1, st, STEEL);
    }
    Mech(22, 1, Style(Shape::HULL, L), BRONZE);
    {
        MechStyle st = Style(Shape::SHIP, L, true);
        st.windows = true;
        Mech(23, 1, st, ONYX);
    }
    Mech(24, 1, Style(Shape::ROUND, L), RUST);
    Mech(25, 1, Style(Shape::SHIP, L), VIOLET);
    Mech(26, 1, Style(Shape::BLOCK, L), OLIVE);
    Mech(27, 1, Style(Shape::CAPSULE, L, false, false), SAND);
    {
        MechStyle st = Style(Shape::BLOCK, R);
        Mech(28, 1, st, STEEL);
    }
    // floor installations 29..34 and their ceiling twins 66..71
    const Palette* turret_pal[6] = {&OLIVE, &STEEL, &RUST, &SLATE, &MAROON, &COPPER};
    for (int v = 0; v < 6; v++) {
        const Palette& p = *turret_pal[v];
        for (int ceiling = 0; ceiling < 2; ceiling++) {
            // The floor slot is 29 + v and the ceiling twin is 66 + v, so v 2 gives slots 31 and
            // 68.
            int slot = (ceiling ? 66 : 29) + v;
            SlotPicture(slot, 2, [&p, v, ceiling](cairo_t* cr, int f, int w, int h) {
                // For the ceiling twin, translating by h and scaling y by -1 maps y to h - y. The
                // ground line at the bottom then becomes the top edge.
                if (ceiling) {
                    cairo_translate(cr, 0, h);
                    cairo_scale(cr, 1, -1);
                }
                Turret(cr, w, h, v, f, p);
            });
        }
    }
    Mech(35, 2, Style(Shape::SHIP, R, true), JADE);
    // carriers (two frames: hatch shut, hatch open) and their drones
    const Palette* carrier_pal[3] = {&TEAL, &VIOLET, &CRIMSON};
    // Carrier k goes to slot 36 + 2k and its drone to the next slot, so the pairs are 36/37, 38/39
    // and 40/41.
    for (int k = 0; k < 3; k++) {
        const Palette& p = *carrier_pal[k];
        SlotPicture(36 + 2 * k, 2, [&p, k](cairo_t* cr, int f, int w, int h) {
            DrawMech(cr, w, h, SlotBoxes(36 + 2 * k), Style(Shape::SHIP, -1), p, 36 + k);
            // The hatch is a small rectangle near the bottom-left. Frame 1 shows it dark with a
            // core glow, and frame 0 shows it shut in a darker hull colour.
            RoundRect(cr, 14, h - 10, 18, 7, 2);
            SetColour(cr, f ? Hex(0x100808) : Darker(p.hull, 0.3));
            cairo_fill(cr);
            if (f) Glow(cr, 23, h - 6, 8, p.core, 0.8);
        });
        SlotPicture(37 + 2 * k, 1, [&p](cairo_t* cr, int, int w, int h) {
            // The drone is a disc nearly filling its slot, with a small core.
            cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 0.5, 0, 2 * M_PI);
            ShadeFill(cr, p.hull, 0, 0, w, h, 1.0);
            Core(cr, w / 2.0, h / 2.0, 3, p.core);
        });
    }
    SlotPicture(42, 1, [](cairo_t* cr, int, int w, int h) {
        // a spinning saw: blades around a core
        double cx = w / 2.0, cy = h / 2.0;
        // There are six blades, one every pi / 3, each a 0.7 wide wedge from the centre to the
        // rim. The gaps between them show the saw's teeth.
        for (int i = 0; i < 6; i++) {
            double a = i * M_PI / 3;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, w / 2.0 - 1, a, a + 0.7);
            cairo_close_path(cr);
            ShadeFill(cr, Hex(0xb8b4c0), 0, 0, w, h, 1.0);
        }
        cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
        ShadeFill(cr, CRIMSON.hull, cx - 15, cy - 15, 30, 30);
        Core(cr, cx, cy, 9, CRIMSON.core);
        (void)h;
    });
    // tanks 43..45 and ceiling tanks 72..74
    const Palette* tank_pal[3] = {&OLIVE, &SAND, &STEEL};
    for (int v = 0; v < 3; v++) {
        const Palette& p = *tank_pal[v];
        for (int ceiling = 0; ceiling < 2; ceiling++)
            SlotPicture((ceiling ? 72 : 43) + v, 2, [&p, v, ceiling](cairo_t* cr, int f, int w, int h) {
                if (ceiling) {
                    cairo_translate(cr, 0, h);
                    cairo_scale(cr, 1, -1);
                }
                Tank(cr, w, h, v, f, p);
            });
    }
    Mech(46, 1, Style(Shape::SHIP, R, true), ROYAL);
    // hovering gun pods that open to fire (frame 1)
    const Palette* pod_pal[3] = {&BONE, &TEAL, &ROYAL};
    for (int k = 0; k < 3; k++) {
        const Palette& p = *pod_pal[k];
        SlotPicture(47 + k, 2, [&p, k](cairo_t* cr, int f, int w, int h) {
            // three kinds: an eye between lids, a spiked mine with a reactor
            // that opens its spikes, a drum with vents between sliding bands
            MechStyle st = Style(k == 2 ? Shape::CAPSULE : Shape::ROUND, -1, false, false);
            st.target = k == 0 ? Target::EYE : k == 1 ? Target::REACTOR : Target::VENTS;
            if (k == 1) {
                // On frame 1 the mine's spike radius grows by 2 and the spikes turn by pi / 10.
                // That is half the pi / 5 gap, so the spikes open into the gaps.
                double r = std::min(w, h) / 2.0 - 2 + (f ? 2 : 0);
                for (int i = 0; i < 10; i++) {
                    double t = i * M_PI / 5 + (f ? M_PI / 10 : 0);
                    double cx = w / 2.0, cy = h / 2.0;
                    Polygon(cr, {cx + std::cos(t - 0.2) * r * 0.7, cy + std::sin(t - 0.2) * r * 0.7, cx + std::cos(t) * r,
                                 cy + std::sin(t) * r, cx + std::cos(t + 0.2) * r * 0.7, cy + std::sin(t + 0.2) * r * 0.7});
                    ShadeFill(cr, p.accent, cx - r, cy - r, 2 * r, 2 * r, 1.0);
                }
                // An inset of 8 shrinks the mine's body so the spikes show around it.
                st.inset = 8;
            }
            DrawMech(cr, w, h, SlotBoxes(47 + k), st, p, 47 + k);
            for (int s = -1; s <= 1; s += 2) {
                // The bands or lids sit 16 from the centre when shut and 24 when open, so frame 1
                // shows the pod opened.
                double y = h / 2.0 + s * (f ? 24 : 16);
                if (k == 1) {
                    // The mine has no bands. Its two lamps sit on a diagonal, at (w/2 - 18, h/2 +
                    // 14) and (w/2 + 18, h/2 - 14).
                    Lamp(cr, w / 2.0 + s * 18, h / 2.0 - s * 14, 2, f ? p.core : Darker(p.core, 0.5));
                    continue;
                }
                if (k == 2) {
                    RoundRect(cr, w / 2.0 - 20, y - 3, 40, 6, 2);
                    ShadeFill(cr, p.accent, w / 2.0 - 20, y - 3, 40, 6, 1.0);
                    continue;
                }
                RoundRect(cr, 8, y - 4, w - 16, 8, 3);
                ShadeFill(cr, p.armour, 8, y - 4, w - 16, 8, 1.0);
            }
            if (f) Glow(cr, w / 2.0, h / 2.0, 20, p.core, 0.6);
        });
    }
    SlotPicture(50, 2, [](cairo_t* cr, int f, int w, int h) { Hatch(cr, w, h, f, BRONZE); });
    // Slot 75 is the ceiling twin of the hatch in slot 50, flipped the same way as the turrets.
    SlotPicture(75, 2, [](cairo_t* cr, int f, int w, int h) {
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
        Hatch(cr, w, h, f, BRONZE);
    });
    SlotPicture(51, 1, [](cairo_t* cr, int, int w, int h) {
        // a ghostly rammer that fades in
        MechStyle st = Style(Shape::SHIP, L, true);
        DrawMech(cr, w, h, SlotBoxes(51), st, VIOLET, 51);
        // A broad, faint violet glow over the whole body sets this slot apart from the plain
        // ships.
        Glow(cr, w / 2.0, h / 2.0, w / 2.0, Hex(0xd080ff), 0.35);
    });
    Mech(52, 1, Style(Shape::ROUND, L), JADE);
    Mech(53, 1, Style(Shape::SHIP, L, true), RUST);
    Mech(54, 1, Style(Shape::CAPSULE, L), OLIVE);
    // the armoured pod: shut, opening, open
    SlotPicture(55, 3, [](cairo_t* cr, int f, int w, int h) {
        double cx = w / 2.0, cy = h / 2.0;
        // The two halves slide apart 10 pixels per frame, 0, 10 and 20 over the three cells.
        double open = f * 10.0;
        // The core is drawn first, so the closed shell hides it and the gap that widens between
        // the halves shows it.
        Core(cr, cx, cy + 9, 18, pals::ROYAL.core);
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, cx + s * open, cy);
            cairo_new_path(cr);
            // For s < 0 the arc runs from pi / 2 to 3 pi / 2, the left half. For s > 0 it runs
            // from -pi / 2 to pi / 2, the right half.
            cairo_arc(cr, 0, 0, 44, s < 0 ? M_PI / 2 : -M_PI / 2, s < 0 ? 1.5 * M_PI : M_PI / 2);
            cairo_close_path(cr);
            ShadeFill(cr, pals::ROYAL.armour, -44, -44, 88, 88);
            for (int i = 0; i < 3; i++) Rivet(cr, s * 30, -20 + i * 20, 2.2, pals::ROYAL.armour);
            cairo_restore(cr);
        }
        // The centre seam is drawn only while the shell is shut.
        if (f == 0) {
            cairo_move_to(cr, cx, cy - 44);
            cairo_line_to(cr, cx, cy + 44);
            cairo_set_line_width(cr, 2);
            SetColour(cr, pals::ROYAL.accent, 0.8);
            cairo_stroke(cr);
        }
    });
    Mech(56, 1, Style(Shape::SHIP, R, true), CRIMSON);
    // The blobs go to slots 57 to 62. From k 3 on, slots 60 to 62, they are the armoured look.
    for (int k = 0; k < 6; k++)
        SlotPicture(57 + k, 1, [k](cairo_t* cr, int, int w, int h) { Blob(cr, w, h, SlotBoxes(57 + k), k >= 3, 57 + k); });
    SlotPicture(63, 1, [](cairo_t* cr, int, int w, int h) {
        // an indestructible barrier block
        Plate(cr, 1, 1, w - 2, h - 2, Hex(0x6a6670), 63, true);
        cairo_move_to(cr, 6, 6);
        cairo_line_to(cr, w - 6, h - 6);
        cairo_move_to(cr, w - 6, 6);
        cairo_line_to(cr, 6, h - 6);
        cairo_set_line_width(cr, 2);
        SetColour(cr, pal::OUTLINE, 0.6);
        cairo_stroke(cr);
    });
    SlotPicture(64, 1, [](cairo_t* cr, int, int w, int h) {
        // bobbing turret, muzzle at (5, 21)
        RoundRect(cr, 1, 18, 12, 7, 2);
        ShadeFill(cr, Hex(0x5a5660), 1, 18, 12, 7, 1.0);
        MechStyle st = Style(Shape::ROUND, L, false, false);
        st.inset = 4;
        DrawMech(cr, w, h, SlotBoxes(64), st, TEAL, 64);
    });
    SlotPicture(65, 1, [](cairo_t* cr, int, int w, int h) {
        // the decoy drone worth minus points: pale and friendly looking
        cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 2, 0, 2 * M_PI);
        ShadeFill(cr, Hex(0xe8e0a0), 0, 0, w, h);
        for (int s = 0; s < 2; s++) {
            Ellipse(cr, 11 + s * 10, 13, 2, 3);
            SetColour(cr, Hex(0x302810));
            cairo_fill(cr);
        }
        cairo_arc(cr, 16, 17, 6, 0.3, M_PI - 0.3);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    // The mid-bosses are written last, after every numbered slot.
    MidBosses();
}
