// The contact sheet: every picture made in this run with its name, on a
// chequered ground that shows transparency, for review.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "assets.h"
#include "art.h"
#include "canvas.h"
#include "enemy_table.h"

namespace {

// Searches the kept pictures by exact name and returns the first match, or nullptr when no picture
// of that name was kept; the surface stays owned by the list, so callers must not destroy it.
cairo_surface_t* Find(const std::string& name) {
    for (const KeptPicture& p : KeptPictures())
        if (p.name == name) return p.surface;
    return nullptr;
}

// Draws cell `idx` of a sheet of cells cw x ch (cols across) at (x, y).
void Cell(cairo_t* cr, cairo_surface_t* s, int cols, int cw, int ch, int idx, double x, double y) {
    // Every drawing helper below returns on a null surface, so a mockup with missing pictures
    // still draws whatever is there.
    if (!s) return;
    // Cells are counted row by row, cols to a row; with cols 26 and cw = ch = 32, idx 22 gives sx
    // 704, sy 0, and idx 30 gives sx 128, sy 32.
    double sx = (idx % cols) * cw, sy = (idx / cols) * ch;
    cairo_save(cr);
    // The clip to the destination box, with the surface shifted by (sx, sy), makes only the chosen
    // cell appear at (x, y); the restore drops the clip again.
    cairo_rectangle(cr, x, y, cw, ch);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, x - sx, y - sy);
    cairo_paint(cr);
    cairo_restore(cr);
}
// Paints the whole surface with its top-left at (x, y), under whatever transform and clip are
// current.
void Whole(cairo_t* cr, cairo_surface_t* s, double x, double y) {
    if (!s) return;
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
}
void Centred(cairo_t* cr, cairo_surface_t* s, int cols, int cw, int ch, int idx, double cx, double cy) {
    // The top-left is the centre minus half the cell, cut to a whole number; a 64 x 64 cell
    // centred at (256, 386) lands at (224, 354).
    Cell(cr, s, cols, cw, ch, idx, std::trunc(cx - cw / 2.0), std::trunc(cy - ch / 2.0));
}
void Number(cairo_t* cr, cairo_surface_t* digits, int cell, long value, int n, double x_units, double y,
            double step) {
    // Digits are drawn least significant first, moving step pixels left each time, so x_units is
    // the position of the units digit; once value runs out, zeros fill the remaining n places, so
    // 1234500 in ten places reads 0001234500.
    for (int k = 0; k < n; k++) {
        Cell(cr, digits, 10, cell, cell, int(value % 10), x_units - step * k, y);
        value /= 10;
    }
}


// Boss assemblies for review: body type, part order (0 body first, 1 parts
// first, 2 parts 1.. first then body then part 0), parts with their offsets.
struct PartAt {
    // type indexes TYPE_ART; dx, dy place the part's box relative to the top-left of the body's
    // box.
    int type, dx, dy;
};
struct Assembly {
    // boss only names the screen and picks its background; body is a TYPE_ART index; order is the
    // stacking rule described above.
    int boss, body, order;
    std::vector<PartAt> parts;
};
// In the last entry type 17 appears five times, so one part picture is repeated along a
// hand-placed curve.
const Assembly ASSEMBLIES[] = {
    { 1,   2, 1, {{3, 118, -26}, {4, 193, 1}, {5, 232, 26}, {6, 174, 92}}},
    { 2,  10, 1, {{11, 152, -12}, {12, 120, 177}, {13, 315, 53}}},
    { 4,  20, 0, {{21, -1, 116}, {22, 16, 127}, {23, 50, 140}, {24, 132, 144}, {25, 153, 149}, {26, -16, 106}, {27, -41, 89}}},
    { 5,  28, 0, {{29, -1, 116}, {30, 16, 127}, {31, 50, 140}, {32, 132, 144}, {33, 153, 149}, {34, -6, 106}, {35, -41, 75}}},
    { 6,  36, 2, {{37, 28, 211}, {38, 23, -22}, {39, -36, 82}, {40, -47, 137}, {41, 103, 42}}},
    { 7,  43, 2, {{44, 28, 211}, {45, 23, -22}, {46, -36, 82}, {47, -47, 137}, {48, 103, 42}}},
    { 8,  49, 1, {{50, -36, 94}, {51, -73, -97}, {52, 60, -40}, {53, -77, 24}, {54, -92, 56}, {55, -57, 83}, {56, 92, 23}, {57, 92, 56}, {58, 86, 83}}},
    { 9,  59, 0, {{60, -61, 125}, {61, -90, 157}, {62, -111, 45}}},
    {10,  64, 1, {{65, 185, -26}, {66, 276, 41}}},
    {11,  69, 1, {{70, 185, -26}, {71, 276, 41}}},
    {12,  72, 1, {{73, -41, 30}}},
    {13,  75, 0, {{76, 45, -73}, {77, 19, 61}, {78, 99, 2}, {79, 48, -59}}},
    {14,  80, 0, {{81, 45, -73}, {82, 19, 61}, {83, 99, 2}, {84, 48, -59}}},
    {17,  92, 1, {{93, 121, -8}, {94, 179, -134}, {95, 159, 173}}},
    {18,  98, 1, {{109, 151, 158}, {108, 154, 130}, {107, 152, 99}, {106, 142, 73}, {105, 127, 53}, {104, 110, 164}, {103, 126, 145}, {102, 109, 113}, {101, 124, 90}, {100, 122, 64}, {99, 112, 33}}},
    {19, 110, 0, {{111, 310, 12}}},
    {20, 112, 0, {{113, 310, 12}}},
    {21, 114, 0, {{115, 310, 12}}},
    {23, 124, 1, {{125, 152, -12}, {126, 120, 177}, {127, 315, 53}}},
    {24, 130, 1, {{131, 134, -36}}},
    {25, 136, 0, {{137, 173, -38}, {138, 80, -10}, {139, 43, 9}, {140, 35, 40}, {141, 231, 150}}},
    // free parts, laid out by hand: the serpent, the hands on their chains, the wheel
    { 3,  16, 0, {{17, 45, 0}, {17, 90, 5}, {17, 135, 15}, {17, 180, 30}, {17, 222, 50}, {18, 262, 72}}},
};

// Screens put together from the pictures the way the game draws them.
void Mockups() {
    // Without bg0 and tile sheet 0 the play-based screens are skipped; each one also looks up its
    // own world's pictures.
    cairo_surface_t* back = Find("img/map/bg0.png");
    cairo_surface_t* tiles = Find("img/map/0.png");
    cairo_surface_t* small = Find("img/common/ImgNumberSmall.png");
    cairo_surface_t* middle = Find("img/common/ImgNumberMiddle.png");
    cairo_surface_t* stnum = Find("img/common/ImgStageNumber.png");
    auto play_scene = [&](cairo_t* cr, int world) {
        cairo_surface_t* bg = Find("img/map/bg" + std::to_string(world) + ".png");
        cairo_surface_t* tl = Find("img/map/" + std::to_string(world) + ".png");
        // The background is drawn 200 pixels to the left of the screen edge.
        if (bg) Whole(cr, bg, -200, 0);
        if (tl) {
            // a floor and a ceiling
            const char* floor_row = "bbbbbbbcabbbbbbbbbbbbb";
            // Only the first 20 letters of the row are used, 20 tiles of 32 covering the 640-pixel
            // width; each letter minus 'a' is a tile index, so 'b' is 1 and 'c' is 2.
            for (int i = 0; i < 20; i++) {
                Cell(cr, tl, 26, 32, 32, floor_row[i] - 'a', i * 32, 416);
                Cell(cr, tl, 26, 32, 32, 4, i * 32, 448);
                Cell(cr, tl, 26, 32, 32, 7, i * 32, 64);
                Cell(cr, tl, 26, 32, 32, 4, i * 32, 32);
            }
            // Four tiles on the row above the floor, cycling through indexes 13, 14, 15, 13.
            for (int i = 0; i < 4; i++) Cell(cr, tl, 26, 32, 32, 13 + (i % 3), 400 + i * 32, 384);
            Cell(cr, tl, 26, 32, 32, 22, 300, 384);
        }
        Centred(cr, Find("img/enemy/29.png"), 2, 64, 64, 0, 256, 386);
        Centred(cr, Find("img/enemy/0.png"), 1, 32, 32, 0, 460, 200);
        Centred(cr, Find("img/enemy/7.png"), 1, 43, 24, 0, 500, 260);
        Centred(cr, Find("img/common/ImgItem.png"), 10, 32, 32, 0, 380, 300);
        Centred(cr, Find("img/common/ImgItem.png"), 10, 32, 32, 2, 380, 300);
        Centred(cr, Find("img/char/0.png"), 1, 64, 64, 0, 160, 240);
        Centred(cr, Find("img/char/ImgMyShot01.png"), 2, 91, 22, 0, 250, 236);
        Centred(cr, Find("img/char/ImgMyShot00.png"), 2, 32, 32, 0, 330, 240);
        // Six shots along a diagonal, each 22 pixels further left and 9 further down.
        for (int i = 0; i < 6; i++) Centred(cr, Find("img/enemy_shot/0.png"), 2, 16, 16, 0, 420 - i * 22, 180 + i * 9);
        Centred(cr, Find("img/enemy_shot/1.png"), 1, 28, 28, 0, 360, 150);
        Centred(cr, Find("img/common/ImgBomb00.png"), 16, 96, 96, 5, 540, 330);
        // The frame is painted after the sprites so it covers them, and the status numbers after
        // it so they show on top.
        Whole(cr, Find("img/common/mainFrame.png"), 0, 0);
        // With one column, the index selects a row: cell 4 is the 34 x 24 strip starting 96 pixels
        // down.
        Cell(cr, stnum, 1, 34, 24, 4, 599, 14);
        Number(cr, small, 12, 1234500, 10, 200, 15, 12);
        Cell(cr, middle, 10, 20, 20, 2, 268, 11);
        Cell(cr, middle, 10, 20, 20, 3, 565, 11);
        // Gauge g stacks gauges[g] bars of 26 x 3, each 4 pixels above the last from y 32, using
        // row g of the gauge sheet.
        const int gauges[3] = {5, 2, 8};
        for (int g = 0; g < 3; g++)
            for (int i = 0; i < gauges[g]; i++)
                Cell(cr, Find("img/common/ImgPowerGauge.png"), 1, 26, 3, g, 340 + 74 * g, 32 - 4 * i);
    };
    // Mockups are gathered here first so the twin screens can be found among them, and are only
    // handed to the kept list at the end.
    std::vector<KeptPicture> made;
    // Each screen is a black 640 x 480 canvas; the flush completes its pixels before the surface
    // is read, and only the context is destroyed, because the surface now belongs to the list.
    auto screen = [&](const std::string& name, const std::function<void(cairo_t*)>& draw) {
        Canvas c = NewCanvas(640, 480);
        SetColour(c.cr, pal::BLACK);
        cairo_paint(c.cr);
        draw(c.cr);
        cairo_surface_flush(c.surface);
        made.push_back({"mockup/" + name, c.surface});
        cairo_destroy(c.cr);
    };
    if (Find("img/common/titleBack.png"))
        screen("title", [&](cairo_t* cr) {
            Whole(cr, Find("img/common/titleBack.png"), 0, 0);
            Whole(cr, Find("img/common/titleCursor.png"), 0, 349 + 60);
            Cell(cr, Find("img/common/titleLevel.png"), 1, 640, 30, 3, 0, 349 + 60);
            Whole(cr, Find("img/common/titleFront.png"), 0, 0);
        });
    if (back && tiles)
        for (int w = 0; w < 5; w++) screen("play" + std::to_string(w), [&](cairo_t* cr) { play_scene(cr, w); });
    if (back && tiles) {
        screen("stage-clear", [&](cairo_t* cr) {
            play_scene(cr, 0);
            Whole(cr, Find("img/common/ImgStageClear.png"), 160, 229);
            Cell(cr, stnum, 1, 34, 24, 4, 210, 228);
        });
        screen("game-over", [&](cairo_t* cr) {
            play_scene(cr, 1);
            Whole(cr, Find("img/common/ImgGameOver2.png"), 224, 228);
            Whole(cr, Find("img/common/ImgCredit.png"), 224, 416);
            Cell(cr, middle, 10, 20, 20, 3, 388, 419);
        });
        screen("all-clear", [&](cairo_t* cr) {
            play_scene(cr, 3);
            Whole(cr, Find("img/common/ImgAllClear.png"), 0, 0);
            Cell(cr, small, 10, 12, 12, 2, 220, 204);
            Number(cr, small, 12, 2000000, 7, 196, 224, 12);
            Cell(cr, small, 10, 12, 12, 3, 236, 262);
            Number(cr, small, 12, 900000, 7, 196, 282, 12);
            Cell(cr, small, 10, 12, 12, 3, 148, 320);
            Number(cr, small, 12, 3000000, 7, 196, 340, 12);
            Number(cr, small, 12, 5900000, 7, 196, 398, 12);
        });
        screen("warning", [&](cairo_t* cr) {
            play_scene(cr, 2);
            Whole(cr, Find("img/enemy/boss1_warning.png"), 0, 0);
            Whole(cr, Find("img/common/mainFrame.png"), 0, 0);
        });
    }
    // Draws the stage map and then uncovers the second map picture only inside a 48 x 32 box at
    // each stage on the route.
    auto stage_map = [&](cairo_t* cr, double mx, double my) {
        Whole(cr, Find("img/common/ImgStageSelect.png"), mx, my);
        const int route[4] = {0, 2, 4, 8};
        for (int st : route) {
            // Stages are laid out as a triangle where column k holds k + 1 stages; stage 8 walks
            // to k 3, r 2, giving x 240 and y 18 * (4 + 6 - 3) = 126.
            int k = 0, r = 0;
            for (int i = 0; i < st; i++)
                if (++r > k) {
                    r = 0;
                    k++;
                }
            double x = 80.0 * k, y = 18.0 * (2 * r + 6 - k);
            cairo_save(cr);
            cairo_rectangle(cr, mx + x, my + y, 48, 32);
            cairo_clip(cr);
            Whole(cr, Find("img/common/ImgStageSelect2.png"), mx, my);
            cairo_restore(cr);
        }
    };
    if (Find("img/common/ImgStageSelect.png")) {
        screen("stage-select", [&](cairo_t* cr) {
            Whole(cr, Find("img/common/ImgStageSelectBack.png"), 0, 0);
            stage_map(cr, 47, 203);
            // the arrow at stage 13 (column 4, row 3)
            Whole(cr, Find("img/common/ImgStageSelectArrow.png"), 47 + 320 - 29, 203 + 144 + 2);
        });
        screen("ending", [&](cairo_t* cr) {
            Whole(cr, Find("img/common/ImgEnding.png"), 0, 0);
            stage_map(cr, 47, 203);
            Whole(cr, Find("img/common/ImgEndingText.png"), 42, 399);
        });
        // Ten ranking rows 30 pixels apart: a ten-digit score with its units at x 420, the rank in
        // one digit, or two for the tenth row, and stage-number strips 27, 25, down to 9.
        screen("ranking+mission", [&](cairo_t* cr) {
            Cell(cr, Find("img/common/missionClear.png"), 1, 640, 30, 7, 0, 0);
            for (int i = 0; i < 10; i++) {
                double y = 90 + 30 * i;
                Number(cr, middle, 20, 1000000 - i * 77777, 10, 420, y, 24);
                Number(cr, middle, 20, i + 1, i == 9 ? 2 : 1, 140, y, 20);
                Cell(cr, stnum, 1, 34, 24, 27 - i * 2, 480, y - 2);
                if (i == 3) Whole(cr, Find("img/common/vorlinkun.png"), 520, y - 5);
            }
        });
    }
    // the bosses assembled: centred on the screen over a background
    for (const Assembly& a : ASSEMBLIES) {
        // Without bg0 no boss screen is made, and so no twin group can be completed later either.
        if (!back) break;
        auto piece = [&](cairo_t* cr, int type, double x, double y) {
            const TypeArt& t = TYPE_ART[type];
            cairo_surface_t* s = Find(EnemySlotFile(t.image));
            if (!s) return;
            int pw = cairo_image_surface_get_width(s);
            // Image 141 is cut into 182 x 68 cells and images 190, 192 and 194 into cells 414
            // wide; any other picture is taken whole as one cell, and only cell 0 is drawn.
            int cw = t.image == 141 ? 182 : (t.image >= 190 && t.image <= 194 && t.image % 2 == 0) ? 414 : pw;
            int chh = t.image == 141 ? 68 : cairo_image_surface_get_height(s);
            // pictures are drawn centred on the type's box
            Centred(cr, s, std::max(1, pw / cw), cw, chh, 0, x + t.w / 2.0, y + t.h / 2.0);
        };
        // The bounding box starts as the body's box at the origin and grows to take in every
        // part's box, including negative offsets.
        double minx = 0, miny = 0, maxx = TYPE_ART[a.body].w, maxy = TYPE_ART[a.body].h;
        for (const PartAt& p : a.parts) {
            minx = std::min(minx, double(p.dx));
            miny = std::min(miny, double(p.dy));
            maxx = std::max(maxx, double(p.dx + TYPE_ART[p.type].w));
            maxy = std::max(maxy, double(p.dy + TYPE_ART[p.type].h));
        }
        // The box is centred on the 640 x 480 screen; a box running from x -41 to 200 has its
        // middle at 79.5, so ox is 240.5.
        double ox = 320 - (minx + maxx) / 2, oy = 240 - (miny + maxy) / 2;
        screen("boss" + std::to_string(a.boss), [&](cairo_t* cr) {
            // boss 1 over the plains where stage 1A meets it, the others over varied worlds
            Whole(cr, Find("img/map/bg" + std::to_string(a.boss == 1 ? 0 : a.boss % 5) + ".png"), 0, 0);
            // Later paints cover earlier ones: order 0 puts the parts over the body, order 1 the
            // body over the parts, and order 2 the body over every part but part 0, which goes on
            // top; order 2 therefore needs at least one part.
            if (a.order == 0) piece(cr, a.body, ox, oy);
            for (size_t i = (a.order == 2 ? 1 : 0); i < a.parts.size(); i++)
                piece(cr, a.parts[i].type, ox + a.parts[i].dx, oy + a.parts[i].dy);
            if (a.order != 0) piece(cr, a.body, ox, oy);
            if (a.order == 2) piece(cr, a.parts[0].type, ox + a.parts[0].dx, oy + a.parts[0].dy);
        });
    }
    // the chained hands: four chains of sixteen links from the chest socket
    for (int b = 15; b <= 16; b++) {
        if (!back) break;
        // Bosses 15 and 16 share this layout; the hand and link types are the two entries right
        // after the body type.
        int body = b == 15 ? 85 : 88, hand = body + 1, link = body + 2;
        screen("boss" + std::to_string(b), [&](cairo_t* cr) {
            Whole(cr, Find("img/map/bg" + std::to_string(b % 5) + ".png"), 0, 0);
            // The body is placed with its top 165 pixels above the bottom edge, and the chains
            // start from the point 81 right and 88 down inside it.
            double bx = 380, by = 480 - 165, ax = bx + 81, ay = by + 88;
            const double hands[4][2] = {{120, 120}, {200, 260}, {260, 60}, {90, 380}};
            cairo_surface_t* ls = Find(EnemySlotFile(TYPE_ART[link].image));
            cairo_surface_t* hs = Find(EnemySlotFile(TYPE_ART[hand].image));
            for (const auto& h : hands)
                for (int i = 0; i < 16; i++) {
                    // Links sit at the midpoints of sixteen equal steps, from 1/32 to 31/32 of the
                    // way, so none lands exactly on the socket or the hand.
                    double t = (i + 0.5) / 16;
                    Centred(cr, ls, 1, 15, 15, 0, ax + (h[0] - ax) * t, ay + (h[1] - ay) * t);
                }
            for (const auto& h : hands)
                Centred(cr, hs, 1, TYPE_ART[hand].w, TYPE_ART[hand].h, 0, h[0], h[1]);
            // The body is painted last, so it covers the ends of the chains at its socket.
            Whole(cr, Find(EnemySlotFile(TYPE_ART[body].image)), bx, by);
        });
    }
    // the wheel: the hub and its four arms, each turned with the wheel, the
    // first one pointing left to attack
    if (back)
        screen("boss22", [&](cairo_t* cr) {
            Whole(cr, Find("img/map/bg2.png"), 0, 0);
            // The hub is rotated about (400, 240), with the point (114, 105.5) of its picture on
            // that centre.
            double cx = 400, cy = 240, wheel = M_PI + 0.35;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, wheel);
            Whole(cr, Find(EnemySlotFile(196)), -114, -105.5);
            cairo_restore(cr);
            for (int k = 0; k < 4; k++) {
                // Arm k sits 100 pixels out along angle wheel + k quarter turns and is turned by
                // the same angle; arm 0, at pi + 0.35, has a negative cosine and so points left.
                double a = wheel + k * M_PI / 2;
                cairo_save(cr);
                cairo_translate(cr, cx + 100 * std::cos(a), cy + 100 * std::sin(a));
                cairo_rotate(cr, a);
                Whole(cr, Find(EnemySlotFile(197 + k)), -120, -120);
                cairo_restore(cr);
            }
        });
    // Unlike the other boss screens these three are made even without bg0; bosses 26 to 28 use
    // slots 213 to 215, turned half a turn about the screen centre.
    for (int g = 26; g <= 28; g++)
        screen("boss" + std::to_string(g), [&](cairo_t* cr) {
            Whole(cr, Find("img/map/bg3.png"), 0, 0);
            cairo_save(cr);
            cairo_translate(cr, 320, 240);
            cairo_rotate(cr, M_PI);  // heading left
            Whole(cr, Find(EnemySlotFile(213 + g - 26)), -160, -160);
            cairo_restore(cr);
        });
    // twins side by side: bosses that share a frame, so their looks can be compared
    const std::vector<std::vector<int>> TWINS = {{2, 23},  {4, 5},       {6, 7},      {10, 11, 12},
                                                 {13, 14}, {15, 16},     {19, 20, 21}, {26, 27, 28}};
    for (const std::vector<int>& group : TWINS) {
        std::string name = "mockup/twins";
        std::vector<cairo_surface_t*> shots;
        for (int b : group) {
            name += "-" + std::to_string(b);
            for (const KeptPicture& k : made)
                if (k.name == "mockup/boss" + std::to_string(b)) shots.push_back(k.surface);
        }
        // A group is skipped unless every one of its boss screens was made, so no twin sheet has a
        // gap.
        if (shots.size() != group.size()) continue;
        Canvas c = NewCanvas(640 * int(shots.size()), 480);
        for (size_t i = 0; i < shots.size(); i++) Whole(c.cr, shots[i], 640.0 * i, 0);
        cairo_surface_flush(c.surface);
        cairo_destroy(c.cr);
        // The joined screen is named after its members, for example mockup/twins-2-23.
        made.push_back({name, c.surface});
    }
    // Ownership of every mockup surface passes to the kept list, where the filter below either
    // keeps or destroys it.
    for (KeptPicture& k : made) KeptPictures().push_back(k);
}

}  // namespace

void WriteContactSheet(const std::string& file) {
    // Mockups run first, so they are filtered, sorted and freed together with the generated
    // pictures.
    Mockups();
    std::vector<KeptPicture> shown;
    for (KeptPicture& p : KeptPictures()) {
        // alternatives separated by '|'; one ending in '$' must match the end of the name
        bool match = false;
        size_t from = 0;
        // The <= lets a trailing '|' produce a final empty alternative; an empty alternative is
        // found in every name, so an empty filter shows everything.
        while (from <= Out.filter.size()) {
            size_t bar = Out.filter.find('|', from);
            std::string f = Out.filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
            bool exact = !f.empty() && f.back() == '$';
            if (exact) f.pop_back();
            // With filter boss1$|twins, mockup/boss1 matches by its ending and mockup/twins-4-5 by
            // containing twins, but mockup/boss12 matches neither.
            match = match || (exact ? p.name.size() >= f.size() &&
                                          p.name.compare(p.name.size() - f.size(), f.size(), f) == 0
                                    : p.name.find(f) != std::string::npos);
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        if (match) shown.push_back(p);
        else cairo_surface_destroy(p.surface);
    }
    KeptPictures().swap(shown);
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
        // Scale is the zoom limited so the picture fits 780 x 520: a 32 x 32 picture at zoom 4
        // becomes 128 pixels, while a 1280 x 480 picture at zoom 2 is shrunk to about 0.61.
        double s = std::min({Out.zoom, double(MAX_W) / w, double(MAX_H) / h});
        // The label width is estimated at 7 pixels a character, with 9 more characters for the
        // size suffix, and a cell is at least that wide.
        double name_w = 7.0 * (p.name.size() + 9);
        double cw = std::max(std::ceil(w * s), name_w), ch = std::ceil(h * s) + LABEL;
        // Places are rows filled left to right; a cell that would cross the right margin starts a
        // new row below the tallest cell of the current one.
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
    // With no pictures the height is 8 + 0 + 8, so the floor of 16 keeps the canvas valid.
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
                // Squares at the right and bottom edges are cut to the scaled picture size, so the
                // chequer never shows outside it.
                cairo_rectangle(cr, pl.x + cx, pl.y + cy, std::min(8.0, w - cx), std::min(8.0, h - cy));
                cairo_fill(cr);
            }
        cairo_save(cr);
        cairo_translate(cr, pl.x, pl.y);
        cairo_scale(cr, pl.scale, pl.scale);
        cairo_set_source_surface(cr, pics[i].surface, 0, 0);
        // Nearest-neighbour sampling keeps magnified pixels sharp instead of blurred.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
        char buf[64];
        // The label shows the picture's unscaled size after its name.
        std::snprintf(buf, sizeof buf, " %dx%d", pl.w, pl.h);
        DrawText(cr, pics[i].name + buf, pl.x, pl.y + h + 1, label);
    }
    cairo_surface_flush(c.surface);
    // A failed write is only reported, and everything is still freed.
    if (cairo_surface_write_to_png(c.surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
    FreeCanvas(c);
    // Every kept surface is destroyed and the list cleared, so Find returns nullptr for any name
    // after this call.
    for (KeptPicture& p : pics) cairo_surface_destroy(p.surface);
    pics.clear();
}
