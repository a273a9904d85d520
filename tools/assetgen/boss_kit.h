// Parts the boss pictures are built from: armour that follows a silhouette,
// gun turrets and barrels, bridges with lit windows, masts, eyes, fins,
// engines, wheels and tracks. All follow the art direction: light from the
// upper left, near-black outlines, warm glows for everything that can be hit.
#pragma once
#include <vector>

#include "canvas.h"
#include "mech.h"

// Everything a piece routine needs: its picture size, its type's hit boxes,
// the boss's palette and, for sheets, the frame being drawn.
struct PieceArgs {
    int boss, part, slot, frame, w, h;
    std::vector<Box> boxes;
    const Palette& p;
};
using PieceFn = void (*)(cairo_t* cr, const PieceArgs& a);

// The routine drawing a boss piece (bodies are part 0), or null for the
// plain machine painter. Defined in the files of the boss families.
PieceFn BossPieceRoutine(int boss, int part);
PieceFn BossPieceRoutineLate(int boss, int part);  // bosses 10 and up

// The current path as armour plate in colour c: shaded, outlined, seamed
// every `seam` pixels across its box (0: none), riveted along the seams
// where the rivets fall inside the shape. Keeps the path cleared.
void ArmourFill(cairo_t* cr, Rgb c, double x, double y, double w, double h, double seam = 24,
                bool rivets = true, bool vertical_seams = true);
// The current path as hull in colour c with a few panel lines and the top sheen.
void HullFill(cairo_t* cr, Rgb c, double x, double y, double w, double h, uint64_t seed);
// Inside the current clip: a horizontal band of colour c.
void Band(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 0.9);
// A diagonal hazard band.
void Hazard(cairo_t* cr, double x, double y, double w, double h);
// A row of lit round ports from x0 to x1 at height y.
void Ports(cairo_t* cr, double x0, double x1, double y, double step, double r, Rgb lit = Hex(0xffe08a));
// Dark louvres (vent slats) in a box, across its longer side.
void Louvres(cairo_t* cr, double x, double y, double w, double h, int n, Rgb base);
// A gun barrel whose muzzle is at (mx, my), pointing along `angle`
// (0 = right, pi = left), `len` back into the mount, radius r.
void Barrel(cairo_t* cr, double mx, double my, double angle, double len, double r, bool hot = true);
// A gun turret: barrels out along `angle`, then a domed housing of radius r
// on a flat base; a sensor lens if `lens` is given (a target).
void Turret(cairo_t* cr, double cx, double cy, double r, double angle, int barrels, double len, Rgb body,
            const Rgb* lens = nullptr);
// A window band: a dark frame with glowing panes (a target: the bridge).
void WindowBand(cairo_t* cr, double x, double y, double w, double h, Rgb glow, int panes);
// An eye: armoured lids around a glowing iris with a slit pupil (a target).
void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb glow, Rgb lid);
// A thin mast with cross bars and a red lamp on its tip.
void Mast(cairo_t* cr, double x, double top, double bottom, Rgb c);
// A radar dish facing up-left on a short post.
void Dish(cairo_t* cr, double cx, double cy, double r, Rgb c);
// An exhaust plume leaving (x, y) in direction dir (+1 right, -1 left).
void Plume(cairo_t* cr, double x, double y, double len, double r, int dir, Rgb flame);
// A road wheel with hub and spokes.
void Wheel(cairo_t* cr, double cx, double cy, double r, Rgb c, double turn = 0);
// A tank track loop around (x, y, w, h) with links shifted by `phase`.
void Track(cairo_t* cr, double x, double y, double w, double h, double phase, Rgb c);
// Grey studs for inert boxes, and the default look of the hit boxes: armour
// plates for kind 2 (if `plates`), cores for kind 0.
void Targets(cairo_t* cr, const std::vector<Box>& boxes, const Palette& p, bool plates = false);
// A rectangle with rounded corners filled as a metal cylinder lying along x (or y).
void Cylinder(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool vertical = false);
// A piston or strut between two points.
void Strut(cairo_t* cr, double x0, double y0, double x1, double y1, double r, Rgb c);
// A ball joint.
void Joint(cairo_t* cr, double cx, double cy, double r, Rgb c);

// Markings and details that tell twin machines apart.
// Painted chevrons pointing along `dir` (-1 left, +1 right) inside (x, y, w, h).
void Chevrons(cairo_t* cr, double x, double y, double w, double h, int n, int dir, Rgb c, double alpha = 0.85);
// A painted roundel: rings of colours a and b around a dark centre.
void Roundel(cairo_t* cr, double cx, double cy, double r, Rgb a, Rgb b);
// A grille of n vertical bars in a dark frame.
void Grille(cairo_t* cr, double x, double y, double w, double h, int n, Rgb base);
// A row of n launch cells (dark tubes with warm warheads) from x0 to x1 at height y.
void LaunchCells(cairo_t* cr, double x0, double x1, double y, int n, double r, Rgb tip);
// Diagonal dazzle stripes of colour c inside the current clip over (x, y, w, h).
void Dazzle(cairo_t* cr, double x, double y, double w, double h, double step, Rgb c, double alpha = 0.5);
// A row of sharp spikes along a line from (x0, y0) to (x1, y1), pointing to the
// left of the direction of travel, each `len` long.
void Spikes(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double len, Rgb c);
// A lit slit window (a long glowing narrow pane in a dark frame).
void Slit(cairo_t* cr, double x, double y, double w, double h, Rgb glow);
// A small running light of colour c with its glow.
void Lamp(cairo_t* cr, double x, double y, double r, Rgb c);

// The mid-bosses: k 0..4 (boss_m0..boss_m4, frame 0 or 1 for m4) and 5, the
// missile of m4 (frame = one of its four looks), at their type's size.
void DrawMidBoss(cairo_t* cr, int k, int frame, int w, int h);
