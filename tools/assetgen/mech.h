// The enemy machine painter: a hull of a chosen shape in an enemy palette,
// with the hit boxes made visible — vulnerable boxes as glowing cores,
// armoured boxes as riveted plate, inert ones as dull studs.
#pragma once
#include <vector>

#include "canvas.h"
#include "enemy_table.h"

struct Palette {
    Rgb hull;    // main body colour
    Rgb accent;  // stripes and fins
    Rgb armour;  // plates over armoured boxes
    Rgb core;    // glow of vulnerable spots
    Rgb engine;  // exhaust glow
};

namespace pals {
extern const Palette CRIMSON, OLIVE, VIOLET, STEEL, BRONZE, TEAL, BONE, ONYX, RUST, ROYAL, JADE, SAND, COPPER, MAROON,
    SLATE;
}

enum class Shape {
    SHIP,     // pointed nose towards the facing side, swept fins behind
    ROUND,    // ellipse
    BLOCK,    // chamfered block
    CAPSULE,  // long rounded body
    HULL,     // rounded convex hull around the hit boxes
    NONE,     // no body: features only
};

// How a vulnerable spot of a small machine looks: its family's weak point.
enum class Target {
    AUTO,     // by the hull shape: ships a canopy, round ones an eye, capsules vents, blocks a reactor
    LENS,     // a glowing lens in a socket
    CANOPY,   // a lit cockpit canopy
    EYE,      // an armoured eye
    VENTS,    // glowing cooling vents
    REACTOR,  // a reactor hatch with a glowing cross
};

struct MechStyle {
    Shape shape = Shape::SHIP;
    int facing = -1;          // -1 nose to the left, +1 to the right
    bool engines = true;
    bool wings = false;       // swept wings above and below
    bool windows = false;     // a row of lit ports
    bool stripe = true;       // an accent band along the hull
    double inset = 1.5;       // gap between the hull and the picture edge
    Target target = Target::AUTO;
};

void DrawMech(cairo_t* cr, int w, int h, const std::vector<Box>& boxes, const MechStyle& style,
              const Palette& pal, uint64_t seed);
std::vector<Box> BoxesOf(int type);
