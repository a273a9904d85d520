// Shared drawing: the hero's ship, fiery explosions, stage and boss names.
#include <cmath>
#include <cstdio>

#include "art.h"

// Draws the player ship at fixed coordinates, nose pointing toward +x with its tip at x 62.5, and
// the hull centred on y 29.5. Parts are painted back to front, so the exhaust, wings and nozzles
// are drawn first and the fuselage overlaps them.
void DrawPlayerShip(cairo_t* cr, bool engine_on) {
    const Rgb hull = pal::PLAYER_HULL, blue = pal::PLAYER_BLUE, glow = pal::PLAYER_GLOW;
    if (engine_on) {
        // exhaust flame behind the two nozzles
        for (int k = 0; k < 2; k++) {
            // The two nozzle centres sit 3 units either side of the centreline at y 29.5; the
            // nozzle loop below uses the same pair so that the flames line up with the nozzles.
            double y = k == 0 ? 26.5 : 32.5;
            // The gradient runs along x from 0 to 11, so each flame is transparent at its tail tip
            // (x 0.5) and fully opaque at the nozzle end (x 11).
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 11, 0);
            AddStop(g, 0, glow, 0.0);
            AddStop(g, 0.6, glow, 0.7);
            AddStop(g, 1, pal::WHITE, 1.0);
            cairo_move_to(cr, 11, y - 2.6);
            cairo_curve_to(cr, 6, y - 2.4, 2, y - 0.8, 0.5, y);
            cairo_curve_to(cr, 2, y + 0.8, 6, y + 2.4, 11, y + 2.6);
            cairo_close_path(cr);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        // A single glow centred between both nozzles, at y 29.5, merges the two flames.
        Glow(cr, 9, 29.5, 7, glow, 0.6);
    }
    // lower and upper wings (behind the fuselage)
    Polygon(cr, {17, 34, 29, 34, 40, 37, 31, 51, 24, 52, 25, 46});
    ShadeFill(cr, Hex(0xb8c6da), 17, 34, 23, 18);
    Polygon(cr, {17, 25, 29, 25, 40, 22, 31, 8, 24, 7, 25, 13});
    ShadeFill(cr, Hex(0xd4deea), 17, 7, 23, 18);
    // wing stripes
    SetColour(cr, blue);
    Polygon(cr, {27, 12, 30, 12, 35, 21, 31, 22});
    cairo_fill(cr);
    Polygon(cr, {27, 47, 30, 47, 35, 38, 31, 37});
    cairo_fill(cr);
    // wing tip lights
    Glow(cr, 26, 8.5, 3, Hex(0x40a0ff), 0.9);
    Glow(cr, 26, 51, 3, Hex(0xff5050), 0.9);
    // nozzles
    for (int k = 0; k < 2; k++) {
        double y = k == 0 ? 26.5 : 32.5;
        RoundRect(cr, 9, y - 2.8, 7, 5.6, 1.5);
        ShadeFill(cr, Hex(0x707888), 9, y - 3, 7, 6, 1.0);
    }
    // fuselage
    cairo_move_to(cr, 13, 23.5);
    cairo_line_to(cr, 26, 21.5);
    // The two curves meet at the nose point (62.5, 29.5), mirrored about y 29.5, which keeps the
    // top and bottom of the hull symmetric.
    cairo_curve_to(cr, 40, 21.5, 52, 24, 62.5, 29.5);
    cairo_curve_to(cr, 52, 35, 40, 37.5, 26, 37.5);
    cairo_line_to(cr, 13, 35.5);
    cairo_close_path(cr);
    ShadeFill(cr, hull, 13, 21, 50, 17);
    // blue belly line and nose tip
    SetColour(cr, blue);
    cairo_move_to(cr, 20, 33.6);
    cairo_curve_to(cr, 36, 34.2, 48, 33.2, 60, 30.3);
    cairo_line_to(cr, 61.5, 30.2);
    cairo_curve_to(cr, 50, 35.4, 36, 36.6, 20, 35.8);
    cairo_close_path(cr);
    cairo_fill(cr);
    // air intake
    RoundRect(cr, 26, 30.5, 9, 3, 1.2);
    SetColour(cr, Hex(0x1c2230));
    cairo_fill(cr);
    // canopy
    Ellipse(cr, 42.5, 27.3, 8, 3.3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 24, 0, 31);
    AddStop(g, 0, Hex(0xbff4ff));
    AddStop(g, 0.45, Hex(0x2b8ce0));
    AddStop(g, 1, Hex(0x0a2a66));
    SetColour(cr, pal::OUTLINE, 0.9);
    cairo_set_line_width(cr, 1.6);
    // The path is stroked with stroke_preserve so the same ellipse can then be filled; the fill
    // covers the inner half of the outline.
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A small highlight ellipse is drawn over the upper left of the canopy after its fill, so it
    // stays visible.
    Ellipse(cr, 40.5, 25.9, 3.2, 0.9);
    SetColour(cr, pal::WHITE, 0.85);
    cairo_fill(cr);
    // tail fin
    Polygon(cr, {14, 24, 20, 23, 16, 15.5, 12.5, 16});
    ShadeFill(cr, Hex(0xc8d4e4), 12, 15, 8, 9, 1.0);
    SetColour(cr, blue);
    Polygon(cr, {14.2, 18.5, 16.6, 18.2, 18, 21.8, 15, 22.2});
    cairo_fill(cr);
}

// t is the animation time: every layer is timed on the range 0 to 1. All the randomness comes from
// rng, so one seed and one t always give the same frame.
void DrawFireExplosion(cairo_t* cr, double cx, double cy, double r, double t, uint64_t seed) {
    Rng rng(seed);
    // flash
    if (t < 0.3) {
        // The flash alpha falls from 1 at t 0 to 0 at t 0.3, while its radius grows from 0.6r.
        double a = 1.0 - t / 0.3;
        Glow(cr, cx, cy, r * (0.6 + t * 1.6), Hex(0xfff6d0), a);
    }
    // shock ring
    if (t < 0.5) {
        double rr = r * (0.25 + t * 1.6);
        // The ring width and alpha both reach zero at t 0.5; the width is clamped at 1 so the ring
        // never becomes thinner than a hairline before it disappears.
        cairo_set_line_width(cr, std::max(1.0, r * 0.06 * (1 - t * 2)));
        SetColour(cr, Hex(0xffe0a0), 0.7 * (1 - t * 2));
        cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    // puffs: hot early, smoke late
    const int N = 11;
    for (int i = 0; i < N; i++) {
        double ang = rng.Range(0, 2 * M_PI);
        double dist = rng.Range(0.0, 0.55) * r;
        double size = rng.Range(0.4, 0.62) * r;
        double delay = rng.Range(0.0, 0.2);
        // Each puff has its own local time, which starts after its delay and still ends at t 1.
        // For example, delay 0.2 and t 0.6 give lt 0.5.
        double lt = (t - delay) / (1.0 - delay);
        if (lt < 0) continue;
        // The square root makes puffs swell quickly at first and then slow down. At lt 0.25 the
        // scale is 0.35 + 0.65 × 0.5 = 0.675.
        double grow = 0.35 + 0.65 * std::sqrt(lt);
        double px = cx + std::cos(ang) * dist * (0.4 + lt * 0.9);
        // Puffs drift outward from 0.4 to 1.3 times their distance, and rise by up to 0.12r,
        // because the y axis points down.
        double py = cy + std::sin(ang) * dist * (0.4 + lt * 0.9) - lt * r * 0.12;
        double pr = size * grow;
        // Heat falls to zero at lt 0.8. Because the colour mixes below use heat × 1.3 capped at 1,
        // a puff keeps its full fire colours until heat is about 0.77 (lt about 0.19) and then
        // fades toward smoke.
        double heat = std::max(0.0, 1.0 - lt * 1.25);
        // Opacity stays full until lt 0.6, then falls linearly to zero at lt 1.
        double fade = lt < 0.6 ? 1.0 : std::max(0.0, 1.0 - (lt - 0.6) / 0.4);
        Rgb smoke = Mix(Hex(0x3a3034), Hex(0x6a5e5a), rng.Uni());
        Rgb outer = Mix(smoke, Hex(0xff5a10), std::min(1.0, heat * 1.3));
        Rgb mid = Mix(smoke, Hex(0xffb030), std::min(1.0, heat * 1.3));
        Rgb inner = Mix(Lighter(smoke, 0.2), Hex(0xfffbe0), std::min(1.0, heat * 1.3));
        // The inner circle is offset up and to the left by 0.2pr, so each puff looks lit on that
        // side.
        cairo_pattern_t* g = cairo_pattern_create_radial(px - pr * 0.2, py - pr * 0.2, pr * 0.1, px, py, pr);
        AddStop(g, 0, inner, 0.95 * fade);
        AddStop(g, 0.5, mid, 0.85 * fade);
        AddStop(g, 0.85, outer, 0.6 * fade);
        AddStop(g, 1, outer, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The core glow is drawn after the puffs so that it sits on top of them until it fades out at
    // t 0.45.
    if (t < 0.45) Glow(cr, cx, cy, r * (0.35 + t * 0.6), Hex(0xffe080), 0.9 * (1 - t / 0.45));
    // sparks
    if (t < 0.7) {
        cairo_set_line_width(cr, std::max(1.0, r * 0.035));
        for (int i = 0; i < 12; i++) {
            double ang = rng.Range(0, 2 * M_PI);
            double sp = rng.Range(0.6, 1.1) * r;
            // Each spark is a streak starting at 0.2 of its speed; its length of 0.12r shrinks to
            // zero as t reaches 1, and its alpha reaches zero at t 0.7.
            double d0 = sp * (0.2 + t * 1.1), d1 = d0 + r * 0.12 * (1 - t);
            SetColour(cr, Hex(0xffe68a), 1.0 - t / 0.7);
            cairo_move_to(cr, cx + std::cos(ang) * d0, cy + std::sin(ang) * d0);
            cairo_line_to(cr, cx + std::cos(ang) * d1, cy + std::sin(ang) * d1);
            cairo_stroke(cr);
        }
    }
}

// Stages form rows where row k holds k+1 stages. Stage 0 gives "1A", 1 gives "2A", 2 gives "2B", 3
// gives "3A", and 5 gives "3C".
std::string StageLabel(int stage) {
    int k = 0, r = 0;
    // r counts positions within the current row; once it passes the row index k, the walk moves to
    // the next row and r restarts at 0.
    for (int i = 0; i < stage; i++)
        if (++r > k) {
            r = 0;
            k++;
        }
    return std::string(1, char('1' + k)) + char('A' + r);
}

int StageWorld(int stage) {
    switch (stage) {
    // Stages not listed here and below 15, such as 0, 10, 11, 13 or 14, fall through to world 0.
    case 1: case 2: case 6: case 7: case 8: case 9: case 12: return 1;
    case 3: case 4: case 5: return 2;
    default: break;
    }
    // This check must come before the one for 15, because stages 15 to 20 map to world 4 and
    // everything from 21 up maps to world 3.
    if (stage >= 21) return 3;
    if (stage >= 15) return 4;
    return 0;
}

Rgb WorldColour(int world) {
    static const Rgb c[5] = {Hex(0x4caf50), Hex(0xc08a3e), Hex(0xd0603a), Hex(0x9a6ae8), Hex(0x48a8e8)};
    // Any world outside 0 to 4 uses entry 0 rather than indexing past the table; the two name
    // functions below do the same.
    return c[world < 0 || world > 4 ? 0 : world];
}
const char* WorldName(int world) {
    static const char* n[5] = {"PLAINS", "CAVERNS", "FORTRESS", "DEEP SPACE", "UPPER SKY"};
    return n[world < 0 || world > 4 ? 0 : world];
}
const char* WorldNameJp(int world) {
    static const char* n[5] = {"平原", "地底洞窟", "機械要塞", "深宇宙", "成層圏"};
    return n[world < 0 || world > 4 ? 0 : world];
}

namespace {
struct BossName {
    const char* jp;
    const char* en;
};
// boss number 1..28 -> names
const BossName BOSS_NAMES[29] = {
    {"", ""},
    {"跳躍戦艦 バウンダー", "BATTLESHIP BOUNDER"},          //  1
    {"掃討空母 スウィーパー", "CARRIER SWEEPER"},             //  2
    {"機械大蛇 コイル", "SERPENT COIL"},                      //  3
    {"跳躍砲車 ホッパー", "GUN CARRIAGE HOPPER"},             //  4
    {"跳躍砲車 ホッパーII", "GUN CARRIAGE HOPPER II"},         //  5
    {"跳躍要塞 バスティオン", "LEAPING FORTRESS BASTION"},     //  6
    {"跳躍要塞 バスティオンII", "LEAPING FORTRESS BASTION II"}, //  7
    {"跳躍戦車 モーター", "JUMPING TANK MORTAR"},             //  8
    {"徘徊砲艦 ワンダラー", "GUNSHIP WANDERER"},              //  9
    {"突撃戦艦 ランス", "RUSH WARSHIP LANCE"},                // 10
    {"突撃戦艦 ランスII", "RUSH WARSHIP LANCE II"},            // 11
    {"突撃巡洋艦 ハルバード", "RUSH CRUISER HALBERD"},         // 12
    {"浮遊砲核 ドリフター", "GUN CORE DRIFTER"},              // 13
    {"浮遊砲核 ドリフターII", "GUN CORE DRIFTER II"},          // 14
    {"鎖の巨手 グラスプ", "CHAINED HANDS GRASP"},             // 15
    {"鎖の巨手 グラスプII", "CHAINED HANDS GRASP II"},         // 16
    {"突進空母 ラム", "CHARGING CARRIER RAM"},                // 17
    {"変形柱 ピラー", "RESHAPING COLUMN PILLAR"},             // 18
    {"巨大要塞 コロッサス", "GIANT FORTRESS COLOSSUS"},        // 19
    {"巨大要塞 コロッサスII", "GIANT FORTRESS COLOSSUS II"},    // 20
    {"巨大要塞 コロッサスIII", "GIANT FORTRESS COLOSSUS III"},  // 21
    {"四腕輪転機 ホイール", "WHEEL OF FOUR ARMS"},             // 22
    {"遠影艦 ミラージュ", "DISTANT FLYER MIRAGE"},            // 23
    {"鉄拳艦 ナックル", "ROCKET FIST KNUCKLE"},               // 24
    {"長大空母 リヴァイアサン", "LONG CARRIER LEVIATHAN"},     // 25
    {"回転巨神 オービス", "ROTATING GIANT ORBIS"},            // 26
    {"回転巨神 オービスII", "ROTATING GIANT ORBIS II"},        // 27
    {"回転巨神 オービスIII", "ROTATING GIANT ORBIS III"},      // 28
};
}  // namespace

// Entry 0 of the table is a blank pad so boss numbers index it directly; numbers outside 1 to 28
// get an empty string.
const char* BossNameJp(int boss) { return boss >= 1 && boss <= 28 ? BOSS_NAMES[boss].jp : ""; }
const char* BossNameEn(int boss) { return boss >= 1 && boss <= 28 ? BOSS_NAMES[boss].en : ""; }

std::string EnemySlotFile(int slot) {
    // boss number -> number of part pictures, first slot
    static const int PARTS[29] = {0, 4, 3, 2, 7, 7, 5, 5, 9, 3, 2, 2, 1, 4, 4, 2, 2, 3, 7, 1, 1, 1, 4, 3, 1, 5, 0, 0, 0};
    static const char* MID[6] = {"boss_m0", "boss_m1", "boss_m2", "boss_m3", "boss_m4", "boss_m4_1"};
    // Slots 0 to 75 map straight to numbered files. Slots 76 to 99 and those from 222 up match
    // nothing and end with the empty string.
    if (slot >= 0 && slot < 76) return "img/enemy/" + std::to_string(slot) + ".png";
    if (slot >= 216 && slot < 222) return std::string("img/enemy/") + MID[slot - 216] + ".png";
    // Boss slots start at 100; the counts in PARTS add up to 116 slots, so boss 28 ends at 215,
    // just before the slots for the listed names at 216.
    int first = 100;
    for (int b = 1; b <= 28; b++) {
        // The offset k within a boss block picks the file: 0 gives the main picture, and a nonzero
        // k adds a suffix. For example, boss 2 starts at 105, so slot 107 gives "boss2_2.png".
        if (slot >= first && slot <= first + PARTS[b]) {
            int k = slot - first;
            return "img/enemy/boss" + std::to_string(b) + (k ? "_" + std::to_string(k) : "") + ".png";
        }
        // This skips past the main picture and all the parts of boss b to reach the first slot of
        // boss b+1.
        first += PARTS[b] + 1;
    }
    return "";
}
