// The generated data/ folder against the catalogue the game loads: every
// picture present and decodable at its sheet layout and cell size (single
// enemy and shot pictures exactly at their type's size), backgrounds that
// repeat seamlessly, every sound a 44.1 kHz 16-bit WAV, every music track a
// stereo MP3 of at most 128 kbit/s and of the planned length; twin bosses
// and the ground installations that differ in shape, not only in colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>
#include "support/test_support.h"

namespace {

const std::string DATA = std::string(VORLIN_SOURCE_DIR) + "/data/";

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class Assets : public ::testing::Test {
protected:
    void SetUp() override {
        // Builds without the generator (VORLIN_ASSETS=OFF, sanitizer builds) have no pictures.
        if (!IsDir(DATA + "img")) GTEST_SKIP() << "data/img not generated";
        ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    }
};

// A picture and how the game cuts it: cols x rows cells of w x h. exact: a
// single picture that must have exactly that size; cols 0: only present.
struct Pic {
    const char* file;
    int cols, rows, w, h;
    bool exact;
};

// Checks one picture; returns the surface (or null) for further checks.
SDL_Surface* CheckPicture(const std::string& dir, const Pic& p) {
    std::string path = DATA + dir + p.file;
    SDL_Surface* s = IMG_Load(path.c_str());
    EXPECT_NE(s, nullptr) << path << ": " << IMG_GetError();
    if (!s) return nullptr;
    if (p.exact) {
        EXPECT_EQ(s->w, p.w) << path;
        EXPECT_EQ(s->h, p.h) << path;
    } else if (p.cols > 0) {
        EXPECT_GE(s->w, p.cols * p.w) << path;
        EXPECT_GE(s->h, p.rows * p.h) << path;
    }
    return s;
}

void CheckAll(const std::string& dir, const std::vector<Pic>& pics) {
    for (const Pic& p : pics) SDL_FreeSurface(CheckPicture(dir, p));
}

TEST_F(Assets, CommonPicturesMatchTheCatalogue) {
    CheckAll("img/common/", {
        {"ImgNumberMiddle.png",     10,  1,  20,  20, false},
        {"ImgNumberSmall.png",      10,  1,  12,  12, false},
        {"titleBack.png",            1,  1, 640, 480, true},
        {"titleFront.png",           1,  1, 640, 480, true},
        {"titleCursor.png",          1,  1, 640,  30, false},
        {"titleScreen.png",          1,  2, 640,  30, false},
        {"titleLevel.png",           1,  4, 640,  30, false},
        {"vorlinkun.png",            0,  0,   0,   0, false},
        {"mainFrame.png",            1,  1, 640, 480, true},
        {"ImgStageNumber.png",       1, 28,  34,  24, false},
        {"ImgPowerGauge.png",        1,  3,  26,   3, false},
        {"ImgGameOver.png",          0,  0,   0,   0, false},
        {"ImgGameOver2.png",         0,  0,   0,   0, false},
        {"ImgCredit.png",            0,  0,   0,   0, false},
        {"missionClear.png",         1, 10, 640,  30, false},
        {"ImgStageClear.png",        0,  0,   0,   0, false},
        {"ImgAllClear.png",          1,  1, 640, 480, true},
        {"ImgStageSelectBack.png",   1,  1, 640, 480, true},
        {"ImgStageSelectArrow.png",  0,  0,   0,   0, false},
        // the map: 7 columns of 48 x 32 cells, 80 apart; rows 36 apart
        {"ImgStageSelect.png",       1,  1, 528, 248, false},
        {"ImgStageSelect2.png",      1,  1, 528, 248, false},
        {"ImgBomb00.png",           16,  1,  96,  96, false},
        {"ImgItem.png",             10,  1,  32,  32, false},
        {"ImgEnding.png",            1,  1, 640, 480, true},
        {"ImgEndingText.png",        0,  0,   0,   0, false},
    });
}

TEST_F(Assets, ShipShotsAndBombMatchTheCatalogue) {
    CheckAll("img/char/", {
        {"0.png",               1, 1,  64,  64, true},
        {"0bomb.png",          16, 1,  64,  64, false},
        {"arm.png",             2, 2,  96,  64, false},
        {"ImgMyShot00.png",     2, 1,  32,  32, false},
        {"ImgMyShot01.png",     2, 1,  91,  22, false},
        {"ImgMyShot02.png",     2, 1,  28,  52, false},
        {"ImgMyShot03.png",     2, 1,  36, 128, false},
        {"ImgMyShot04.png",     2, 1,  48, 128, false},
        {"ImgMyMissile00.png",  2, 1,  20,  20, false},
        {"ImgMyMissile01.png",  2, 1,  20,  20, false},
        {"ImgMyMissile02.png",  2, 1,  20,  20, false},
        {"ImgMyMissile03.png",  2, 1,  20,  20, false},
        {"ImgVorlin.png",       3, 6, 200, 200, false},
    });
}

// Enemy image slots 0..75, the bosses with their parts (100..215) and the
// mid-bosses (216..221): sheets by the catalogue, single pictures at the size
// of the largest visible enemy type drawing them.
const std::vector<Pic> ENEMY_PICTURES = {
    {"0.png", 1, 1,  32,  32, true},  // slot 0
    {"1.png", 1, 1,  43,  24, true},  // slot 1
    {"2.png", 1, 1,  43,  46, true},  // slot 2
    {"3.png", 2, 1,  67,  15, false},  // slot 3
    {"4.png", 1, 1,  22,  12, true},  // slot 4
    {"5.png", 1, 1,  48,  10, true},  // slot 5
    {"6.png", 1, 1, 179,  55, true},  // slot 6
    {"7.png", 1, 1,  67,  70, true},  // slot 7
    {"8.png", 2, 1,  94,  71, false},  // slot 8
    {"9.png", 1, 1, 100,  17, true},  // slot 9
    {"10.png", 1, 1, 100,  17, true},  // slot 10
    {"11.png", 1, 1,  48,  42, true},  // slot 11
    {"12.png", 4, 1,  64,  64, false},  // slot 12
    {"13.png", 1, 1,  34,  37, true},  // slot 13
    {"14.png", 1, 1,  32,  16, true},  // slot 14
    {"15.png", 1, 1, 200, 182, true},  // slot 15
    {"16.png", 1, 1, 141, 128, true},  // slot 16
    {"17.png", 1, 1,  61,  56, true},  // slot 17
    {"18.png", 1, 1,  45,  56, true},  // slot 18
    {"19.png", 1, 1,  64,  64, true},  // slot 19
    {"20.png", 1, 1,  32,  17, true},  // slot 20
    {"21.png", 1, 1,  64,  34, true},  // slot 21
    {"22.png", 1, 1, 120,  66, true},  // slot 22
    {"23.png", 1, 1, 200, 108, true},  // slot 23
    {"24.png", 1, 1,  65,  47, true},  // slot 24
    {"25.png", 1, 1,  24,  20, true},  // slot 25
    {"26.png", 1, 1,  96,  82, true},  // slot 26
    {"27.png", 1, 1,  89,  24, true},  // slot 27
    {"28.png", 1, 1, 162,  82, true},  // slot 28
    {"29.png", 2, 1,  64,  64, false},  // slot 29
    {"30.png", 2, 1,  64,  64, false},  // slot 30
    {"31.png", 2, 1,  64,  64, false},  // slot 31
    {"32.png", 2, 1,  64,  64, false},  // slot 32
    {"33.png", 2, 1,  64,  64, false},  // slot 33
    {"34.png", 2, 1,  64,  64, false},  // slot 34
    {"35.png", 2, 1,  50,  30, false},  // slot 35
    {"36.png", 2, 1,  46,  33, false},  // slot 36
    {"37.png", 1, 1,  12,  12, true},  // slot 37
    {"38.png", 2, 1,  46,  33, false},  // slot 38
    {"39.png", 1, 1,  12,  12, true},  // slot 39
    {"40.png", 2, 1,  46,  33, false},  // slot 40
    {"41.png", 1, 1,  12,  12, true},  // slot 41
    {"42.png", 1, 1,  47,  47, true},  // slot 42
    {"43.png", 2, 1,  70,  44, false},  // slot 43
    {"44.png", 2, 1,  70,  44, false},  // slot 44
    {"45.png", 2, 1,  70,  44, false},  // slot 45
    {"46.png", 1, 1,  75,  33, true},  // slot 46
    {"47.png", 2, 1,  58,  63, false},  // slot 47
    {"48.png", 2, 1,  58,  63, false},  // slot 48
    {"49.png", 2, 1,  58,  63, false},  // slot 49
    {"50.png", 2, 1,  64,  64, false},  // slot 50
    {"51.png", 1, 1,  58,  56, true},  // slot 51
    {"52.png", 1, 1,  39,  39, true},  // slot 52
    {"53.png", 1, 1,  50,  38, true},  // slot 53
    {"54.png", 1, 1,  60,  17, true},  // slot 54
    {"55.png", 3, 1, 100, 100, false},  // slot 55
    {"56.png", 1, 1,  83,  31, true},  // slot 56
    {"57.png", 1, 1, 150,  86, true},  // slot 57
    {"58.png", 1, 1, 114,  66, true},  // slot 58
    {"59.png", 1, 1,  80,  46, true},  // slot 59
    {"60.png", 1, 1, 150,  86, true},  // slot 60
    {"61.png", 1, 1, 114,  66, true},  // slot 61
    {"62.png", 1, 1,  80,  46, true},  // slot 62
    {"63.png", 1, 1,  32,  32, true},  // slot 63
    {"64.png", 1, 1,  44,  43, true},  // slot 64
    {"65.png", 1, 1,  32,  32, true},  // slot 65
    {"66.png", 2, 1,  64,  64, false},  // slot 66
    {"67.png", 2, 1,  64,  64, false},  // slot 67
    {"68.png", 2, 1,  64,  64, false},  // slot 68
    {"69.png", 2, 1,  64,  64, false},  // slot 69
    {"70.png", 2, 1,  64,  64, false},  // slot 70
    {"71.png", 2, 1,  64,  64, false},  // slot 71
    {"72.png", 2, 1,  70,  44, false},  // slot 72
    {"73.png", 2, 1,  70,  44, false},  // slot 73
    {"74.png", 2, 1,  70,  44, false},  // slot 74
    {"75.png", 2, 1,  64,  64, false},  // slot 75
    {"boss1.png", 1, 1, 257,  98, true},  // slot 100
    {"boss1_1.png", 1, 1,  98,  64, true},  // slot 101
    {"boss1_2.png", 1, 1,  44,  47, true},  // slot 102
    {"boss1_3.png", 1, 1,  83,  80, true},  // slot 103
    {"boss1_4.png", 1, 1,  80,  46, true},  // slot 104
    {"boss2.png", 1, 1, 331, 195, true},  // slot 105
    {"boss2_1.png", 1, 1, 138,  75, true},  // slot 106
    {"boss2_2.png", 1, 1, 101,  74, true},  // slot 107
    {"boss2_3.png", 1, 1,  64,  82, true},  // slot 108
    {"boss3.png", 1, 1,  50,  50, true},  // slot 109
    {"boss3_1.png", 1, 1,  50,  50, true},  // slot 110
    {"boss3_2.png", 1, 1,  50,  50, true},  // slot 111
    {"boss4.png", 1, 1, 308, 173, true},  // slot 112
    {"boss4_1.png", 1, 1, 103,  78, true},  // slot 113
    {"boss4_2.png", 1, 1,  94, 117, true},  // slot 114
    {"boss4_3.png", 1, 1,  83, 121, true},  // slot 115
    {"boss4_4.png", 1, 1,  55, 128, true},  // slot 116
    {"boss4_5.png", 1, 1,  88,  94, true},  // slot 117
    {"boss4_6.png", 1, 1, 110, 119, true},  // slot 118
    {"boss4_7.png", 0, 0, 0, 0, false},  // slot 119: no type draws it
    {"boss5.png", 1, 1, 308, 173, true},  // slot 120
    {"boss5_1.png", 1, 1, 103,  78, true},  // slot 121
    {"boss5_2.png", 1, 1,  94, 117, true},  // slot 122
    {"boss5_3.png", 1, 1,  83, 121, true},  // slot 123
    {"boss5_4.png", 1, 1,  55, 128, true},  // slot 124
    {"boss5_5.png", 1, 1,  88,  94, true},  // slot 125
    {"boss5_6.png", 1, 1, 100,  75, true},  // slot 126
    {"boss5_7.png", 1, 1, 101,  68, true},  // slot 127
    {"boss6.png", 1, 1, 233, 267, true},  // slot 128
    {"boss6_1.png", 1, 1, 254, 110, true},  // slot 129
    {"boss6_2.png", 1, 1,  58,  66, true},  // slot 130
    {"boss6_3.png", 1, 1,  79,  29, true},  // slot 131
    {"boss6_4.png", 1, 1,  85,  67, true},  // slot 132
    {"boss6_5.png", 1, 1,  42,  59, true},  // slot 133
    {"boss7.png", 1, 1, 233, 267, true},  // slot 134
    {"boss7_1.png", 1, 1, 254, 110, true},  // slot 135
    {"boss7_2.png", 1, 1,  58,  66, true},  // slot 136
    {"boss7_3.png", 1, 1,  79,  29, true},  // slot 137
    {"boss7_4.png", 1, 1,  85,  67, true},  // slot 138
    {"boss7_5.png", 1, 1,  42,  59, true},  // slot 139
    {"boss8.png", 1, 1, 107, 104, true},  // slot 140
    {"boss8_1.png", 1, 2, 182,  68, false},  // slot 141
    {"boss8_2.png", 1, 1, 170, 147, true},  // slot 142
    {"boss8_3.png", 1, 1,  65,  82, true},  // slot 143
    {"boss8_4.png", 1, 1,  92,  54, true},  // slot 144
    {"boss8_5.png", 1, 1, 105,  30, true},  // slot 145
    {"boss8_6.png", 1, 1,  76,  79, true},  // slot 146
    {"boss8_7.png", 1, 1,  95,  53, true},  // slot 147
    {"boss8_8.png", 1, 1, 108,  28, true},  // slot 148
    {"boss8_9.png", 1, 1,  80,  80, true},  // slot 149
    {"boss9.png", 1, 1, 211, 170, true},  // slot 150
    {"boss9_1.png", 1, 1,  82,  92, true},  // slot 151
    {"boss9_2.png", 1, 1, 130, 124, true},  // slot 152
    {"boss9_3.png", 1, 1, 126, 105, true},  // slot 153
    {"boss10.png", 1, 1, 367, 221, true},  // slot 154
    {"boss10_1.png", 1, 1, 140,  76, true},  // slot 155
    {"boss10_2.png", 1, 1, 122, 150, true},  // slot 156
    {"boss11.png", 1, 1, 367, 221, true},  // slot 157
    {"boss11_1.png", 1, 1, 140,  76, true},  // slot 158
    {"boss11_2.png", 1, 1, 122, 150, true},  // slot 159
    {"boss12.png", 1, 1, 208,  81, true},  // slot 160
    {"boss12_1.png", 1, 1, 307, 111, true},  // slot 161
    {"boss13.png", 1, 1, 106,  79, true},  // slot 162
    {"boss13_1.png", 1, 1,  85,  87, true},  // slot 163
    {"boss13_2.png", 1, 1, 104, 114, true},  // slot 164
    {"boss13_3.png", 1, 1,  58,  88, true},  // slot 165
    {"boss13_4.png", 1, 1,  12,  65, true},  // slot 166
    {"boss14.png", 1, 1, 106,  79, true},  // slot 167
    {"boss14_1.png", 1, 1,  85,  87, true},  // slot 168
    {"boss14_2.png", 1, 1, 104, 114, true},  // slot 169
    {"boss14_3.png", 1, 1,  58,  88, true},  // slot 170
    {"boss14_4.png", 1, 1,  12,  65, true},  // slot 171
    {"boss15.png", 1, 1, 212, 162, true},  // slot 172
    {"boss15_1.png", 1, 1,  63,  53, true},  // slot 173
    {"boss15_2.png", 1, 1,  15,  15, true},  // slot 174
    {"boss16.png", 1, 1, 212, 162, true},  // slot 175
    {"boss16_1.png", 1, 1,  44,  62, true},  // slot 176
    {"boss16_2.png", 1, 1,  15,  15, true},  // slot 177
    {"boss17.png", 1, 1, 226, 184, true},  // slot 178
    {"boss17_1.png", 1, 1, 202, 204, true},  // slot 179
    {"boss17_2.png", 1, 1,  92, 134, true},  // slot 180
    {"boss17_3.png", 1, 1, 130, 124, true},  // slot 181
    {"boss18.png", 1, 1, 217, 154, true},  // slot 182
    {"boss18_1.png", 1, 1, 128,  73, true},  // slot 183
    {"boss18_2.png", 1, 1, 124,  72, true},  // slot 184
    {"boss18_3.png", 1, 1, 104,  67, true},  // slot 185
    {"boss18_4.png", 1, 1, 163,  76, true},  // slot 186
    {"boss18_5.png", 1, 1, 197, 132, true},  // slot 187
    {"boss18_6.png", 1, 1, 142, 249, true},  // slot 188
    {"boss18_7.png", 1, 1,  43,  36, true},  // slot 189
    {"boss19.png", 2, 1, 414, 341, false},  // slot 190
    {"boss19_1.png", 1, 1,  29,  48, true},  // slot 191
    {"boss20.png", 2, 1, 414, 341, false},  // slot 192
    {"boss20_1.png", 1, 1,  29,  48, true},  // slot 193
    {"boss21.png", 2, 1, 414, 341, false},  // slot 194
    {"boss21_1.png", 1, 1,  29,  48, true},  // slot 195
    {"boss22.png", 1, 1, 228, 211, true},  // slot 196
    {"boss22_1.png", 1, 1, 240, 240, true},  // slot 197
    {"boss22_2.png", 1, 1, 240, 240, true},  // slot 198
    {"boss22_3.png", 1, 1, 240, 240, true},  // slot 199
    {"boss22_4.png", 1, 1, 240, 240, true},  // slot 200
    {"boss23.png", 1, 1, 331, 195, true},  // slot 201
    {"boss23_1.png", 1, 1, 138,  75, true},  // slot 202
    {"boss23_2.png", 1, 1, 101,  74, true},  // slot 203
    {"boss23_3.png", 1, 1,  64,  82, true},  // slot 204
    {"boss24.png", 1, 1, 314, 134, true},  // slot 205
    {"boss24_1.png", 1, 1, 135,  47, true},  // slot 206
    {"boss25.png", 1, 1, 503, 185, true},  // slot 207
    {"boss25_1.png", 1, 1,  81,  49, true},  // slot 208
    {"boss25_2.png", 1, 1,  75,  23, true},  // slot 209
    {"boss25_3.png", 1, 1,  46,  19, true},  // slot 210
    {"boss25_4.png", 1, 1,  70,  70, true},  // slot 211
    {"boss25_5.png", 1, 1,  38,  34, true},  // slot 212
    {"boss26.png", 1, 1, 320, 320, true},  // slot 213
    {"boss27.png", 1, 1, 320, 320, true},  // slot 214
    {"boss28.png", 1, 1, 320, 320, true},  // slot 215
    {"boss_m0.png", 1, 1, 128, 135, true},  // slot 216
    {"boss_m1.png", 1, 1, 117, 135, true},  // slot 217
    {"boss_m2.png", 1, 1, 128,  96, true},  // slot 218
    {"boss_m3.png", 1, 1, 128, 103, true},  // slot 219
    {"boss_m4.png", 2, 1, 109, 127, false},  // slot 220
    {"boss_m4_1.png", 4, 1,  64,  32, false},  // slot 221
};

TEST_F(Assets, EnemyPicturesHaveTheirTypesSizes) {
    CheckAll("img/enemy/", ENEMY_PICTURES);
    for (int b = 1; b <= 28; b++) {
        std::string file = "boss" + std::to_string(b) + "_warning.png";
        SDL_FreeSurface(CheckPicture("img/enemy/", {file.c_str(), 1, 1, 640, 480, true}));
    }
}

TEST_F(Assets, EnemyShotPicturesHaveTheirTypesSizes) {
    CheckAll("img/enemy_shot/", {
        {"0.png",   2, 1, 16,  16, false}, {"1.png",  1, 1, 28, 28, true},  {"2.png",   4, 1, 20, 20, false},
        {"3.png",   1, 1, 24,   6, true},  {"4.png",  1, 1, 27, 25, true},  {"5.png",   1, 1, 20, 20, true},
        {"6.png",   1, 1, 62,  20, true},  {"7.png",  1, 1, 18, 18, true},  {"8.png",   1, 1, 64, 64, true},
        {"9.png",   1, 1, 64,   8, true},  {"10.png", 1, 1, 20, 20, true},  {"11.png",  4, 1, 48, 48, false},
        {"12.png",  1, 1, 32,  32, true},  {"13.png", 1, 1, 44, 44, true},  {"14.png",  1, 1, 24, 24, true},
        {"15.png",  1, 1, 20,  20, true},  {"16.png", 1, 1, 66, 66, true},  {"17.png", 10, 1, 64, 64, false},
        {"18.png", 10, 1, 64,  64, false}, {"19.png", 1, 1, 34, 28, true},  {"20.png",  1, 1, 17, 21, true},
        {"21.png", 20, 1, 20, 220, false}, {"22.png", 1, 1, 17, 21, true},  {"23.png",  1, 1, 64, 32, true},
        {"24.png", 20, 1, 16,   8, false}, {"25.png", 20, 1, 16, 8, false}, {"26.png",  1, 1, 16,  8, true},
        {"27.png",  1, 1, 16,   8, true},  {"28.png", 20, 1, 32, 32, false}, {"29.png", 20, 1, 32, 32, false},
        {"30.png", 20, 1, 32,  32, false}, {"31.png", 1, 1, 21, 21, true},  {"32.png",  1, 1, 32, 32, true},
        {"33.png",  1, 1, 24,  24, true},  {"34.png", 1, 1, 24, 24, true},  {"35.png",  1, 1, 16,  8, true},
        {"36.png",  1, 1, 16,   8, true},  {"37.png", 1, 1, 28, 28, true},  {"38.png",  1, 1, 20, 20, true},
        {"39.png",  1, 1, 20,  20, true},  {"40.png", 1, 1, 31, 30, true},  {"41.png",  4, 1, 24, 24, false},
        {"42.png",  1, 1, 20,  20, true},  {"43.png", 1, 1, 20, 10, true},  {"44.png",  1, 1, 54, 14, true},
        {"45.png",  1, 1, 33,  30, true},  {"46.png", 10, 1, 32, 32, false}, {"47.png", 1, 1, 54, 14, true},
        {"48.png",  6, 1, 16,  16, false},
    });
}

// How far two pictures differ in shape rather than colour: the share of
// edge pixels (a step in lightness, weighted by opacity) that only one of
// them has, over their common top-left area. A recolour keeps its outlines
// and scores low.
double EdgeDifference(const std::string& file_a, const std::string& file_b) {
    SDL_Surface* s[2] = {IMG_Load((DATA + file_a).c_str()), IMG_Load((DATA + file_b).c_str())};
    EXPECT_TRUE(s[0] && s[1]) << file_a << ", " << file_b;
    if (!s[0] || !s[1]) return 1;
    for (SDL_Surface*& f : s) {
        SDL_Surface* c = SDL_ConvertSurfaceFormat(f, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(f);
        f = c;
    }
    auto light = [](SDL_Surface* f, int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(f->pixels) + y * f->pitch + x * 4;
        return (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) * p[3] / (255.0 * 255.0);
    };
    int w = std::min(s[0]->w, s[1]->w), h = std::min(s[0]->h, s[1]->h);
    long both = 0, either = 0;
    for (int y = 0; y + 1 < h; y++)
        for (int x = 0; x + 1 < w; x++) {
            bool edge[2];
            for (int k = 0; k < 2; k++) {
                double l = light(s[k], x, y);
                edge[k] = std::fabs(light(s[k], x + 1, y) - l) + std::fabs(light(s[k], x, y + 1) - l) > 0.12;
            }
            both += edge[0] && edge[1];
            either += edge[0] || edge[1];
        }
    SDL_FreeSurface(s[0]);
    SDL_FreeSurface(s[1]);
    return either ? 1.0 - double(both) / either : 0;
}

// Bosses that share a frame, and the six ground installations, are each their
// own machine: more than 38% of their edges differ (recolours of one drawing
// score at most about 35%, unrelated bosses over 80%).
TEST_F(Assets, TwinsAreNotRecolours) {
    const int BOSSES[][2] = {{2, 23},  {4, 5},   {6, 7},   {10, 11}, {13, 14}, {15, 16},
                             {19, 20}, {19, 21}, {20, 21}, {26, 27}, {26, 28}, {27, 28}};
    auto boss = [](int b) { return "img/enemy/boss" + std::to_string(b) + ".png"; };
    for (const auto& t : BOSSES)
        EXPECT_GT(EdgeDifference(boss(t[0]), boss(t[1])), 0.38) << "bosses " << t[0] << " and " << t[1];
    auto slot = [](int n) { return "img/enemy/" + std::to_string(n) + ".png"; };
    for (int a = 29; a <= 34; a++)
        for (int b = a + 1; b <= 34; b++)
            EXPECT_GT(EdgeDifference(slot(a), slot(b)), 0.38) << "installations " << a << " and " << b;
}

Uint32 Pixel(SDL_Surface* s, int x, int y) {
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

// Tile sheets of 26 tiles in a row; backgrounds 480 high that repeat with
// their tile set's wrap width (1280 for sets 0 and 4, 640 for 1..3), so the
// 640-wide window taken anywhere in [0, wrap) shows no seam.
TEST_F(Assets, TilesAndSeamlessBackgrounds) {
    const int wrap[5] = {1280, 640, 640, 640, 1280};
    for (int t = 0; t < 5; t++) {
        std::string tiles = std::to_string(t) + ".png";
        SDL_FreeSurface(CheckPicture("img/map/", {tiles.c_str(), 26, 1, 32, 32, false}));
        std::string bg = "bg" + std::to_string(t) + ".png";
        SDL_Surface* raw = CheckPicture("img/map/", {bg.c_str(), 1, 1, wrap[t] + 640, 480, false});
        if (!raw) continue;
        EXPECT_EQ(raw->h, 480) << bg;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        int differing = 0;
        for (int y = 0; y < s->h; y += 3)
            for (int x = 0; x < 640 && x + wrap[t] < s->w; x += 3)
                if (Pixel(s, x, y) != Pixel(s, x + wrap[t], y)) differing++;
        EXPECT_EQ(differing, 0) << bg << " does not repeat every " << wrap[t] << " pixels";
        SDL_FreeSurface(s);
    }
}

// Tile letters that are variants of one part of the terrain (the stage kit
// mixes them) look different inside but meet their neighbours exactly like
// each other: the pixels along the sides where they join other terrain
// agree. Metal (and the fortress's steel-plate ground) is left out of the
// edge check: its plates are lit one by one and meet at a seam.
TEST_F(Assets, TileVariantsDifferInsideAndJoinAlike) {
    struct Group {
        const char* letters;
        bool tops_and_bottoms;  // fill: joins on all four sides; surfaces: left and right
        bool plates;
    };
    const Group groups[] = {{"bc", false, false}, {"fgh", true, false}, {"kl", false, false},
                            {"rst", true, true},  {"wx", true, false}};
    auto diff = [](Uint32 a, Uint32 b) {
        int d = 0;
        for (int k = 0; k < 32; k += 8) d = std::max(d, std::abs(int((a >> k) & 255) - int((b >> k) & 255)));
        return d;
    };
    for (int t = 0; t < 5; t++) {
        std::string path = DATA + "img/map/" + std::to_string(t) + ".png";
        SDL_Surface* raw = IMG_Load(path.c_str());
        ASSERT_NE(raw, nullptr) << path;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(s, nullptr);
        for (const Group& g : groups)
            for (const char* a = g.letters; *a; a++)
                for (const char* b = a + 1; *b; b++) {
                    const int ta = (*a - 'a') * 32, tb = (*b - 'a') * 32;
                    int inside = 0, edge = 0;
                    for (int y = 8; y < 24; y++)
                        for (int x = 8; x < 24; x++)
                            if (diff(Pixel(s, ta + x, y), Pixel(s, tb + x, y)) > 24) inside++;
                    for (int k = 0; k < 32; k++) {
                        edge = std::max({edge, diff(Pixel(s, ta, k), Pixel(s, tb, k)),
                                         diff(Pixel(s, ta + 31, k), Pixel(s, tb + 31, k))});
                        if (g.tops_and_bottoms)
                            edge = std::max({edge, diff(Pixel(s, ta + k, 0), Pixel(s, tb + k, 0)),
                                             diff(Pixel(s, ta + k, 31), Pixel(s, tb + k, 31))});
                    }
                    EXPECT_GE(inside, 10) << "set " << t << ": '" << *a << "' and '" << *b << "' look alike";
                    if (!g.plates && !(t == 2 && *a < 'n')) {
                        EXPECT_LE(edge, 8) << "set " << t << ": '" << *a << "' and '" << *b << "' join differently";
                    }
                }
        SDL_FreeSurface(s);
    }
}

TEST_F(Assets, SoundEffectsAre44kHz16Bit) {
    for (int i = 0; i <= 46; i++) {
        std::string path = DATA + "wav/" + std::to_string(i) + ".wav";
        SDL_AudioSpec format;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &format, &buf, &len), nullptr) << path << ": " << SDL_GetError();
        EXPECT_EQ(format.freq, 44100) << path;
        EXPECT_EQ(format.format, AUDIO_S16LSB) << path;
        EXPECT_GT(len, 1000u) << path;
        // starts and ends near silence: no click
        const Sint16* s = reinterpret_cast<const Sint16*>(buf);
        size_t n = len / 2;
        EXPECT_LT(std::abs(int(s[0])), 600) << path;
        EXPECT_LT(std::abs(int(s[n - 1])), 600) << path;
        SDL_FreeWAV(buf);
    }
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

// Tracks requested by the game: stage themes 0..4, boss 5, clear jingle 6,
// final boss 7, ending 13. The length follows from the size at a constant
// bit rate.
TEST_F(Assets, MusicTracksAreStereoMp3OfTheirLength) {
    struct Track {
        int number;
        double min_s, max_s;
    };
    const Track tracks[] = {
        {0, 240, 300}, {1, 240, 300}, {2, 240, 300}, {3, 240, 300}, {4, 240, 300},
        {5, 120, 300}, {6, 2, 20},    {7, 120, 300}, {13, 90, 300},
    };
    for (const Track& t : tracks) {
        std::string path = DATA + "music/" + std::to_string(t.number) + ".mp3";
        std::vector<uint8_t> d = ReadAll(path);
        ASSERT_GT(d.size(), 4u) << path;
        size_t pos = 0;
        if (d[0] == 'I' && d[1] == 'D' && d[2] == '3' && d.size() > 10)
            pos = 10 + ((d[6] & 0x7f) << 21 | (d[7] & 0x7f) << 14 | (d[8] & 0x7f) << 7 | (d[9] & 0x7f));
        ASSERT_LT(pos + 4, d.size()) << path;
        // frame header: sync, MPEG-1 layer III
        ASSERT_EQ(d[pos], 0xff) << path;
        ASSERT_EQ(d[pos + 1] & 0xfe, 0xfa) << path;
        const int KBPS[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
        int kbps = KBPS[d[pos + 2] >> 4];
        int rate_index = (d[pos + 2] >> 2) & 3;
        int mode = d[pos + 3] >> 6;
        EXPECT_GT(kbps, 0) << path;
        EXPECT_LE(kbps, 128) << path;
        EXPECT_EQ(rate_index, 0) << path << ": not 44.1 kHz";
        EXPECT_NE(mode, 3) << path << ": mono";
        double seconds = (d.size() - pos) * 8.0 / (kbps * 1000.0);
        EXPECT_GE(seconds, t.min_s) << path;
        EXPECT_LE(seconds, t.max_s) << path;
    }
}

}  // namespace
