// The 28 bosses with their parts (image slots 100..215) and their warning
// pictures. Every piece is drawn at the size of the type that uses it, in
// its boss's palette; the hit boxes place the cores and the armour.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "art.h"
#include "assets.h"
#include "boss_kit.h"
#include "mech.h"

namespace {

struct BossRow {
    int parts;       // part pictures after the body
    int first_slot;  // slot of the body picture
    const Palette* pal;
};

// boss number -> pictures and palette
const BossRow BOSSES[29] = {
    {0, 0, nullptr},
    {4, 100, &pals::CRIMSON},  //  1 bouncing battleship
    {3, 105, &pals::STEEL},    //  2 sweeping carrier
    {2, 109, &pals::JADE},     //  3 serpent
    {7, 112, &pals::BRONZE},   //  4 hopping gun carriage
    {7, 120, &pals::OLIVE},    //  5 hopping gun carriage II
    {5, 128, &pals::ONYX},     //  6 leaping fortress
    {5, 134, &pals::RUST},     //  7 leaping fortress II
    {9, 140, &pals::OLIVE},    //  8 jumping tank
    {3, 150, &pals::TEAL},     //  9 wandering gunship
    {2, 154, &pals::STEEL},    // 10 rushing warship
    {2, 157, &pals::ROYAL},    // 11 rushing warship II
    {1, 160, &pals::CRIMSON},  // 12 rushing cruiser
    {4, 162, &pals::VIOLET},   // 13 drifting gun core
    {4, 167, &pals::TEAL},     // 14 drifting gun core II
    {2, 172, &pals::BONE},     // 15 chained hands
    {2, 175, &pals::SAND},     // 16 chained hands II
    {3, 178, &pals::RUST},     // 17 charging carrier
    {7, 182, &pals::ROYAL},    // 18 reshaping column
    {1, 190, &pals::ONYX},     // 19 giant fortress
    {1, 192, &pals::BRONZE},   // 20 giant fortress II
    {1, 194, &pals::CRIMSON},  // 21 giant fortress III
    {4, 196, &pals::STEEL},    // 22 wheel of four arms
    {3, 201, &pals::VIOLET},   // 23 distant fly-by
    {1, 205, &pals::OLIVE},    // 24 rocket fist
    {5, 207, &pals::TEAL},     // 25 long carrier
    {0, 213, &pals::ROYAL},    // 26 rotating giant
    {0, 214, &pals::CRIMSON},  // 27 rotating giant II
    {0, 215, &pals::ONYX},     // 28 rotating giant III
};

// Gun muzzles: shots leave at (x, y) of the piece; the barrel lies behind it.
struct Muzzle {
    int slot;
    double x, y, angle;  // angle the barrel points to (pi = left)
};
const Muzzle MUZZLES[] = {
    {130, 18, 17, M_PI * 1.25}, {131, 11, 13, M_PI}, {132, 16, 54, M_PI * 0.85}, {133, 33, 14, M_PI * 1.5},
    {136, 18, 17, M_PI * 1.25}, {137, 11, 13, M_PI}, {138, 16, 54, M_PI * 0.85}, {139, 33, 14, M_PI * 1.5},
    {152, 24, 102, M_PI * 0.9}, {153, 26, 70, M_PI},  {151, 12, 46, M_PI},
    {118, 14, 60, M_PI},        {119, 12, 50, M_PI},  {126, 14, 40, M_PI},         {127, 12, 34, M_PI},
    {191, 4, 24, M_PI},         {193, 4, 24, M_PI},   {195, 4, 24, M_PI},
    {179, 10, 40, M_PI},        {179, 10, 90, M_PI},  {179, 10, 142, M_PI},
};

// Size of a piece: its type's, or for a slot no type draws, a fitting one.
void PieceSize(int slot, int* w, int* h) {
    if (SlotSize(slot, w, h)) return;
    SlotSize(slot - 1, w, h);  // slot 119, the unused second gun of boss 4
    *w = std::min(*w, 101);
    *h = std::min(*h, 101);
}

std::vector<Box> PieceBoxes(int slot, int w, int h) {
    int t = SlotType(slot);
    if (t >= 0) return BoxesOf(t);
    return {{w / 2 - 12, h / 2 - 12, 24, 24, 0}};
}

void Generic(cairo_t* cr, int slot, int w, int h, bool body, const Palette& p) {
    std::vector<Box> boxes = PieceBoxes(slot, w, h);
    MechStyle st;
    st.facing = -1;
    double covered = 0;
    for (const Box& b : boxes) covered += double(b.w) * b.h;
    st.shape = covered < 0.3 * w * h ? (w > h * 1.6 ? Shape::SHIP : Shape::BLOCK) : Shape::HULL;
    st.engines = body && w >= 120;
    st.windows = body && w >= 150;
    st.stripe = w >= 40 && h >= 30;
    st.inset = 2;
    for (const Muzzle& m : MUZZLES)
        if (m.slot == slot) Barrel(cr, m.x, m.y, m.angle, std::min(30.0, w * 0.4), std::max(3.0, std::min(w, h) * 0.07));
    DrawMech(cr, w, h, boxes, st, p, 7000 + slot);
    for (const Muzzle& m : MUZZLES)
        if (m.slot == slot) Core(cr, m.x + std::cos(m.angle + M_PI) * 3, m.y + std::sin(m.angle + M_PI) * 3, 3, p.core);
}

// ---- Special pieces ----------------------------------------------------------------
void SerpentHead(cairo_t* cr, const Palette& p) {
    // a mechanical dragon head facing left, 50 x 50
    Polygon(cr, {3, 24, 14, 12, 34, 6, 47, 14, 48, 34, 36, 44, 14, 40});
    ShadeFill(cr, p.hull, 3, 6, 45, 38);
    Polygon(cr, {3, 26, 16, 30, 30, 36, 14, 42});
    ShadeFill(cr, Darker(p.hull, 0.2), 3, 26, 27, 16);
    for (int i = 0; i < 3; i++) {
        Polygon(cr, {30.0 + i * 6, 8.0 - i, 40.0 + i * 4, 1.0, 38.0 + i * 5, 10});
        ShadeFill(cr, p.accent, 30, 0, 20, 10, 0.8);
    }
    Core(cr, 25.5, 25.5, 11.5, p.core);
    for (int i = 0; i < 3; i++) {
        Polygon(cr, {7.0 + i * 5, 27, 9.0 + i * 5, 31, 11.0 + i * 5, 27.5});
        SetColour(cr, pal::WHITE);
        cairo_fill(cr);
    }
}

void SerpentSegment(cairo_t* cr, const Palette& p, bool tail) {
    if (tail) {
        Polygon(cr, {3, 25, 24, 8, 46, 2, 40, 25, 46, 48, 24, 42});
        ShadeFill(cr, p.hull, 3, 2, 43, 46);
        Polygon(cr, {30, 12, 46, 2, 42, 18});
        ShadeFill(cr, p.accent, 30, 2, 16, 16, 0.8);
        Polygon(cr, {30, 38, 46, 48, 42, 32});
        ShadeFill(cr, p.accent, 30, 32, 16, 16, 0.8);
        Core(cr, 24, 25, 9, p.core);
        return;
    }
    cairo_arc(cr, 25, 25, 23, 0, 2 * M_PI);
    ShadeFill(cr, p.hull, 2, 2, 46, 46);
    for (int k = 0; k < 6; k++) {
        double a = k * M_PI / 3;
        Polygon(cr, {25 + std::cos(a - 0.3) * 22, 25 + std::sin(a - 0.3) * 22, 25 + std::cos(a) * 25,
                     25 + std::sin(a) * 25, 25 + std::cos(a + 0.3) * 22, 25 + std::sin(a + 0.3) * 22});
        ShadeFill(cr, p.accent, 0, 0, 50, 50, 0.8);
    }
    cairo_arc(cr, 25, 25, 16, 0, 2 * M_PI);
    ShadeFill(cr, p.armour, 9, 9, 32, 32);
    Core(cr, 25.5, 25.5, 9, p.core);
}

void ChainLink(cairo_t* cr, const Palette& p) {
    cairo_arc(cr, 7.5, 7.5, 6.3, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4.5);
    SetColour(cr, pal::OUTLINE);
    cairo_stroke(cr);
    cairo_arc(cr, 7.5, 7.5, 6.3, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2.8);
    SetColour(cr, Lighter(p.armour, 0.3));
    cairo_stroke(cr);
    cairo_arc(cr, 6.5, 6.5, 6.0, M_PI, 1.5 * M_PI);
    cairo_set_line_width(cr, 1);
    SetColour(cr, pal::WHITE, 0.7);
    cairo_stroke(cr);
}

void Hand(cairo_t* cr, int w, int h, const Palette& p, const std::vector<Box>& boxes) {
    // a claw: a palm with three fingers reaching left
    const Box& b = boxes[0];
    double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    for (int f = -1; f <= 1; f++) {
        double y = cy + f * h * 0.3;
        Polygon(cr, {cx, cy + f * 4.0, 3, y - 3, 1, y + 1, 4, y + 4, cx, cy + f * 4.0 + 6});
        ShadeFill(cr, p.armour, 0, y - 4, cx, 10, 1.0);
    }
    Ellipse(cr, cx + 2, cy, b.w / 2.0 + 5, b.h / 2.0 + 4);
    ShadeFill(cr, p.hull, b.x - 4, b.y - 4, b.w + 10, b.h + 8);
    RoundRect(cr, w - 12, cy - 6, 11, 12, 3);  // the chain's socket
    ShadeFill(cr, p.armour, w - 12, cy - 6, 11, 12, 1.0);
    CoreBox(cr, b.x + 3, b.y + 3, b.w - 6, b.h - 6, p.core);
}

// A wheel arm: its root at the left edge (the hub side), the gun head at the right.
void WheelArm(cairo_t* cr, int variant, const Palette& p) {
    const Palette* heads[4] = {&pals::CRIMSON, &pals::OLIVE, &pals::VIOLET, &pals::TEAL};
    const Palette& hp = *heads[variant];
    RoundRect(cr, 8, 98, 120, 44, 12);
    ShadeFill(cr, p.armour, 8, 98, 120, 44);
    for (int i = 0; i < 4; i++) Plate(cr, 22 + i * 26, 104, 22, 32, p.armour, 40 + i, i == 0);
    // the head: a great gun housing with four muzzles
    cairo_arc(cr, 160, 120, 74, 0, 2 * M_PI);
    ShadeFill(cr, hp.hull, 86, 46, 148, 148);
    cairo_arc(cr, 160, 120, 56, 0, 2 * M_PI);
    cairo_set_line_width(cr, 6);
    SetColour(cr, hp.accent, 0.8);
    cairo_stroke(cr);
    for (int k = 0; k < 4; k++) {
        double a = -0.75 + k * 0.5;
        double mx = 160 + std::cos(a) * 66, my = 120 + std::sin(a) * 66;
        Barrel(cr, mx, my, a, 26, 7);
    }
    Core(cr, 160, 120, 38, hp.core);
}

void WheelHub(cairo_t* cr, int w, int h, const Palette& p) {
    double cx = w / 2.0, cy = h / 2.0;
    for (int k = 0; k < 4; k++) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2);
        RoundRect(cr, 50, -30, 58, 60, 10);
        ShadeFill(cr, p.armour, 50, -30, 58, 60);
        Rivet(cr, 96, -18, 3, p.armour);
        Rivet(cr, 96, 18, 3, p.armour);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, 72, 0, 2 * M_PI);
    ShadeFill(cr, p.hull, cx - 72, cy - 72, 144, 144);
    Plate(cr, 52, 43, 124, 124, p.armour, 196, false);
    cairo_arc(cr, cx, cy, 40, 0, 2 * M_PI);
    ShadeFill(cr, Darker(p.armour, 0.2), cx - 40, cy - 40, 80, 80);
    Core(cr, cx, cy, 26, p.core);
}

// The rotating giants: round battle stations, muzzle 80 px right of centre.
void Giant(cairo_t* cr, int variant, const Palette& p) {
    double c = 160;
    Rng rng("giant", variant);
    // outer ring of armour segments
    for (int k = 0; k < 12; k++) {
        double a = k * M_PI / 6 + M_PI / 12;
        cairo_new_path(cr);
        cairo_arc(cr, c, c, 150, a - 0.22, a + 0.22);
        cairo_arc_negative(cr, c, c, 112, a + 0.22, a - 0.22);
        cairo_close_path(cr);
        ShadeFill(cr, k % 3 == 0 ? p.accent : p.armour, 10, 10, 300, 300);
    }
    cairo_arc(cr, c, c, 118, 0, 2 * M_PI);
    ShadeFill(cr, p.hull, 42, 42, 236, 236);
    // the great cannon to the right (+x) and the drive to the left
    RoundRect(cr, c + 40, c - 22, 104, 44, 10);
    ShadeFill(cr, Hex(0x5a5662), c + 40, c - 22, 104, 44);
    RoundRect(cr, c + 130, c - 28, 22, 56, 6);
    ShadeFill(cr, Hex(0x3c3844), c + 130, c - 28, 22, 56);
    Glow(cr, c + 146, c, 22, p.core, 0.7);
    for (int s = -1; s <= 1; s += 2) {
        Nozzle(cr, c - 96, c + s * 34, 18, 14, -1, p.engine);
    }
    cairo_arc(cr, c, c, 80, 0, 2 * M_PI);
    cairo_set_line_width(cr, 8);
    SetColour(cr, Darker(p.hull, 0.35), 0.9);
    cairo_stroke(cr);
    for (int k = 0; k < 8; k++) {
        double a = k * M_PI / 4;
        Plate(cr, c + std::cos(a) * 62 - 11, c + std::sin(a) * 62 - 11, 22, 22, p.armour, 300 + k, false);
    }
    cairo_arc(cr, c, c, 44, 0, 2 * M_PI);
    ShadeFill(cr, Darker(p.armour, 0.1), c - 44, c - 44, 88, 88);
    Core(cr, c, c, 24, p.core);
    // a pointer toward the muzzle so the heading reads at a glance
    Polygon(cr, {c + 30, c - 10, c + 48, c, c + 30, c + 10});
    SetColour(cr, p.accent);
    cairo_fill(cr);
    (void)rng;
}

// Giant fortress: a walking castle, cannon stacked toward the upper right.
void GiantFortress(cairo_t* cr, int frame, int w, int h, const Palette& p, const std::vector<Box>& boxes) {
    MechStyle st;
    st.shape = Shape::HULL;
    st.facing = -1;
    st.windows = true;
    st.engines = false;
    DrawMech(cr, w, h, boxes, st, p, 190);
    // two legs in front of the hull, striding: one lifts in each frame
    for (int leg = 0; leg < 2; leg++) {
        double x = leg == 0 ? 215 : 345;
        double lift = ((leg + frame) % 2) * 12.0;
        double foot = h - 3 - lift;
        Polygon(cr, {x - 14, 262, x + 14, 262, x + 10, foot - 16, x - 10, foot - 16});
        ShadeFill(cr, Darker(p.armour, 0.15), x - 14, 262, 28, foot - 262);
        cairo_arc(cr, x, 268, 13, 0, 2 * M_PI);
        ShadeFill(cr, p.armour, x - 13, 255, 26, 26);
        Rivet(cr, x, 268, 4, p.armour);
        Polygon(cr, {x - 26, foot, x - 18, foot - 18, x + 20, foot - 18, x + 30, foot});
        ShadeFill(cr, p.armour, x - 26, foot - 18, 56, 18);
    }
    // the five muzzles of its last attack
    const double mz[5][2] = {{180, 167}, {232, 162}, {244, 107}, {269, 97}, {305, 104}};
    for (int i = 0; i < 5; i++) Barrel(cr, mz[i][0], mz[i][1], i < 2 ? M_PI * 0.8 : M_PI * 1.3, 22, 5);
    // running lights that blink with the frames
    for (int i = 0; i < 6; i++) {
        double x = 96 + i * 14, y = 205;
        cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
        SetColour(cr, (i + frame) % 2 ? Hex(0xffe060) : Hex(0x604020));
        cairo_fill(cr);
    }
}

// Boss 8's tread: two frames stacked vertically (1 x 2 cells of 182 x 68).
void Tread(cairo_t* cr, int frame, const Palette& p, const std::vector<Box>& boxes) {
    RoundRect(cr, 4, 14, 174, 50, 25);
    ShadeFill(cr, Hex(0x34303a), 4, 14, 174, 50);
    for (int i = 0; i < 7; i++) {
        double x = 28 + i * 21;
        cairo_arc(cr, x, 39, 11, 0, 2 * M_PI);
        ShadeFill(cr, Hex(0x8a8690), x - 11, 28, 22, 22, 1.0);
        cairo_save(cr);
        cairo_translate(cr, x, 39);
        cairo_rotate(cr, frame * 0.4 + i);
        cairo_move_to(cr, -9, 0);
        cairo_line_to(cr, 9, 0);
        cairo_set_line_width(cr, 2);
        SetColour(cr, pal::OUTLINE, 0.6);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // tread plates moving between frames
    for (double x = 10 + frame * 6; x < 172; x += 12) {
        cairo_rectangle(cr, x, 12, 6, 4);
        cairo_rectangle(cr, x, 62, 6, 4);
    }
    SetColour(cr, Hex(0x5a5662));
    cairo_fill(cr);
    for (const Box& b : boxes)
        if (b.kind == 0) CoreBox(cr, b.x, b.y, b.w, b.h, p.core);
}

void Fist(cairo_t* cr, int w, int h, const Palette& p, const std::vector<Box>& boxes) {
    // rocket fist: knuckles to the left, a rocket at the wrist
    Nozzle(cr, w - 22, h / 2.0, 14, 12, 1, p.engine);
    RoundRect(cr, 40, 8, w - 64, h - 16, 8);
    ShadeFill(cr, p.hull, 40, 8, w - 64, h - 16);
    for (int k = 0; k < 4; k++) {
        RoundRect(cr, 6, 4 + k * 10, 40, 11, 5);
        ShadeFill(cr, p.armour, 6, 4 + k * 10, 40, 11, 1.0);
    }
    for (const Box& b : boxes) CoreBox(cr, b.x + 8, b.y + 8, b.w - 16, b.h - 16, p.core);
}

void Piece(int boss, int part, int slot, const Palette& p) {
    int w, h;
    PieceSize(slot, &w, &h);
    std::vector<Box> boxes = PieceBoxes(slot, w, h);
    std::string file = EnemySlotFile(slot);
    Canvas c;
    if (slot == 141) {
        c = Sheet(1, 2, 182, 68, [&](cairo_t* cr, int f) {
            PieceFn fn = BossPieceRoutine(boss, part);
            if (fn) fn(cr, PieceArgs{boss, part, slot, f, 182, 68, boxes, p});
            else Tread(cr, f, p, boxes);
        });
    } else if (boss >= 19 && boss <= 21 && part == 0) {
        c = Sheet(2, 1, w, h, [&](cairo_t* cr, int f) {
            PieceFn fn = BossPieceRoutine(boss, part);
            if (fn) fn(cr, PieceArgs{boss, part, slot, f, w, h, boxes, p});
            else GiantFortress(cr, f, w, h, p, boxes);
        });
    } else {
        c = NewCanvas(w, h);
        cairo_t* cr = c.cr;
        PieceFn fn = BossPieceRoutine(boss, part);
        if (fn) fn(cr, PieceArgs{boss, part, slot, 0, w, h, boxes, p});
        else if (slot == 109) SerpentHead(cr, p);
        else if (slot == 110 || slot == 111) SerpentSegment(cr, p, slot == 111);
        else if (slot == 174 || slot == 177) ChainLink(cr, p);
        else if (slot == 173 || slot == 176) Hand(cr, w, h, p, boxes);
        else if (slot == 196) WheelHub(cr, w, h, p);
        else if (slot >= 197 && slot <= 200) WheelArm(cr, slot - 197, p);
        else if (slot >= 213 && slot <= 215) Giant(cr, slot - 213, p);
        else if (slot == 206) Fist(cr, w, h, p, boxes);
        else Generic(cr, slot, w, h, part == 0, p);
    }
    SavePng(c, file);
}

// ---- Warnings --------------------------------------------------------------------------
void Warning(int boss) {
    Canvas c = NewCanvas(640, 480);
    cairo_t* cr = c.cr;
    // a red band across the middle with hazard edges
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 170, 0, 310);
    AddStop(g, 0, Hex(0x600008), 0.75);
    AddStop(g, 0.5, Hex(0x200004), 0.55);
    AddStop(g, 1, Hex(0x600008), 0.75);
    cairo_rectangle(cr, 0, 178, 640, 124);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int k = 0; k < 2; k++) {
        double y = k == 0 ? 166 : 302;
        cairo_save(cr);
        cairo_rectangle(cr, 0, y, 640, 12);
        cairo_clip(cr);
        SetColour(cr, pal::HAZARD, 0.9);
        cairo_paint(cr);
        SetColour(cr, Hex(0x180c04), 0.95);
        cairo_set_line_width(cr, 7);
        for (double x = -20; x < 660; x += 20) {
            cairo_move_to(cr, x, y + 12);
            cairo_line_to(cr, x + 12, y);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    TextStyle big;
    big.size = 64;
    big.italic = true;
    big.gradient = true;
    big.fill = Hex(0xffe0d0);
    big.fill2 = Hex(0xff2020);
    big.outline = 3.5;
    big.outline_colour = Hex(0x200000);
    big.shadow = 3;
    big.letter_spacing = 6;
    DrawText(cr, "WARNING", 320, 180, big, Align::CENTRE);
    TextStyle jp;
    jp.family = JP_FONT;
    jp.bold = true;
    jp.size = 22;
    jp.fill = Hex(0xffffff);
    jp.outline = 2.2;
    jp.outline_colour = Hex(0x300000);
    DrawText(cr, std::string(BossNameJp(boss)) + "　接近中", 320, 250, jp, Align::CENTRE);
    TextStyle en;
    en.size = 13;
    en.fill = Hex(0xffc0b0);
    en.outline = 1.2;
    en.outline_colour = Hex(0x300000);
    en.letter_spacing = 3;
    char num[32];
    std::snprintf(num, sizeof num, "BOSS %02d  —  ", boss);
    DrawText(cr, std::string(num) + BossNameEn(boss), 320, 280, en, Align::CENTRE);
    SavePng(c, "img/enemy/boss" + std::to_string(boss) + "_warning.png");
}

}  // namespace

void MakeBossArt() {
    for (int b = 1; b <= 28; b++) {
        const BossRow& row = BOSSES[b];
        for (int k = 0; k <= row.parts; k++) Piece(b, k, row.first_slot + k, *row.pal);
        Warning(b);
    }
}
