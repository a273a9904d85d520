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
    {2, 175, &pals::COPPER},   // 16 chained hands II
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

void Piece(int boss, int part, int slot, const Palette& p) {
    int w, h;
    PieceSize(slot, &w, &h);
    std::vector<Box> boxes = PieceBoxes(slot, w, h);
    PieceFn fn = BossPieceRoutine(boss, part);
    auto draw = [&](cairo_t* cr, int f, int cw, int ch) {
        if (fn) {
            fn(cr, PieceArgs{boss, part, slot, f, cw, ch, boxes, p});
            return;
        }
        MechStyle st;  // a piece without its own routine: the machine painter
        st.shape = Shape::HULL;
        DrawMech(cr, cw, ch, boxes, st, p, 7000 + slot);
    };
    Canvas c;
    if (slot == 141)  // boss 8's track: two frames stacked
        c = Sheet(1, 2, 182, 68, [&](cairo_t* cr, int f) { draw(cr, f, 182, 68); });
    else if (boss >= 19 && boss <= 21 && part == 0)  // the giant fortress: two frames side by side
        c = Sheet(2, 1, w, h, [&](cairo_t* cr, int f) { draw(cr, f, w, h); });
    else
        c = Sheet(1, 1, w, h, [&](cairo_t* cr, int f) { draw(cr, f, w, h); });
    SavePng(c, EnemySlotFile(slot));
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
