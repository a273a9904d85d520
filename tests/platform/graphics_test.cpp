// Drawing checked on the pixels of a software-drawn frame.
#include <cmath>
#include <cstring>

#include "platform/kit_fixture.h"

namespace {

// Each component within 1 of the expected one (blending rounds).
::testing::AssertionResult Near(Uint32 got, Uint32 want) {
    // Only the three low bytes are compared (shifts 0, 8 and 16); the top byte is ignored.
    for (int shift = 0; shift < 24; shift += 8) {
        int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((want >> shift) & 255);
        if (std::abs(a - b) > 1)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << got << ", want 0x" << want;
    }
    return ::testing::AssertionSuccess();
}

using GraphicsTest = KitTest;

TEST_F(GraphicsTest, DrawBoxFarCornerIsExclusive) {
    // Corners (10, 20) and (30, 40) fill x 10..29 and y 20..39, which the checks below probe on
    // both sides.
    DrawBox(10, 20, 30, 40, GetColor(255, 0, 0), TRUE);
    DrawBox(100, 100, 110, 105, GetColor(0, 255, 0), FALSE);
    Frame f = Grab();
    EXPECT_EQ(f.at(10, 20), Px(255, 0, 0));
    EXPECT_EQ(f.at(29, 39), Px(255, 0, 0));
    EXPECT_EQ(f.at(30, 39), Px(0, 0, 0));
    EXPECT_EQ(f.at(29, 40), Px(0, 0, 0));
    EXPECT_EQ(f.at(9, 20), Px(0, 0, 0));
    // Outline: edges on the first and last covered pixels, inside empty.
    EXPECT_EQ(f.at(100, 100), Px(0, 255, 0));
    EXPECT_EQ(f.at(109, 104), Px(0, 255, 0));
    EXPECT_EQ(f.at(110, 104), Px(0, 0, 0));
    EXPECT_EQ(f.at(105, 102), Px(0, 0, 0));
}

TEST_F(GraphicsTest, LoadDivGraphCutsRowByRow) {
    // 3 x 2 cells of 4 x 3 pixels; cell i is filled with grey level 40 * (i + 1).
    std::string path = MakePng("sheet.png", 12, 6, [](int x, int y) {
        // Pixel (5, 4) lies in cell i = 1 * 3 + 5 / 4 = 4, grey 200; cells are numbered left to
        // right, then row by row.
        int i = (y / 3) * 3 + x / 4;
        return RGB(40 * (i + 1), 40 * (i + 1), 40 * (i + 1));
    });
    int cells[5];
    // Only 5 of the grid's 6 cells are asked for; cell 3 is the first cell of the second row.
    ASSERT_EQ(LoadDivGraph(path.c_str(), 5, 3, 2, 4, 3, cells), 0);
    for (int i = 0; i < 5; i++) {
        int w = 0, h = 0;
        ASSERT_EQ(GetGraphSize(cells[i], &w, &h), 0);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 3);
        DrawGraph(10 * i, 0, cells[i], TRUE);
    }
    Frame f = Grab();
    for (int i = 0; i < 5; i++) {
        int v = 40 * (i + 1);
        EXPECT_EQ(f.at(10 * i, 0), Px(v, v, v)) << "cell " << i;
        EXPECT_EQ(f.at(10 * i + 3, 2), Px(v, v, v)) << "cell " << i;
        // Each cell is 4 pixels wide, so x = 10i + 4 is just past its right edge and must stay
        // black.
        EXPECT_EQ(f.at(10 * i + 4, 0), Px(0, 0, 0)) << "cell " << i;
    }
}

TEST_F(GraphicsTest, LoadDivGraphFailureLeavesInvalidHandles) {
    std::string small = MakePng("small.png", 8, 8, [](int, int) { return RGB(255, 255, 255); });
    struct Case {
        const char* name;
        std::string path;
        int all, xnum, ynum, w, h;
    } cases[] = {
        {"missing file",           dir + "/none.png", 4, 4, 1, 2, 2},
        {"cells beyond the sheet", small,             4, 4, 1, 4, 4},
        {"more cells than grid",   small,             5, 2, 2, 4, 4},
        {"zero cell size",         small,             2, 2, 1, 0, 4},
    };
    for (const Case& c : cases) {
        // Prefilling with 7 shows that a failed load writes -1 into each requested entry itself.
        int out[5] = {7, 7, 7, 7, 7};
        // Four 4-pixel cells in a row need 16 pixels but the sheet is 8 wide; 5 cells cannot fit a
        // 2 by 2 grid; a width of 0 is refused.
        EXPECT_EQ(LoadDivGraph(c.path.c_str(), c.all, c.xnum, c.ynum, c.w, c.h, out), -1) << c.name;
        for (int i = 0; i < c.all; i++) {
            EXPECT_EQ(out[i], -1) << c.name;
            EXPECT_EQ(DrawGraph(0, 0, out[i], TRUE), -1) << c.name;
        }
    }
    EXPECT_EQ(LoadGraph((dir + "/none.png").c_str()), -1);
}

// A picture is decoded when first drawn (or ahead, when asked for) and keeps
// only its texture; a variant needed later decodes the file again.
TEST_F(GraphicsTest, PicturesDecodeWhenDrawnAndKeepOnlyTextures) {
    auto red = [](int, int) { return RGB(255, 0, 0); };
    auto green = [](int, int) { return RGB(0, 255, 0); };
    std::string loaded_first = MakePng("a.png", 4, 4, red);
    std::string ahead = MakePng("b.png", 4, 4, green);
    std::string loaded_then_ahead = MakePng("c.png", 4, 4, red);
    PrefetchGraph(ahead.c_str());
    int a = LoadGraph(loaded_first.c_str());
    int b = LoadGraph(ahead.c_str());
    int c = LoadGraph(loaded_then_ahead.c_str());
    PrefetchGraph(loaded_then_ahead.c_str());
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_GT(c, 0);
    // Neither loading nor prefetching leaves decoded pixels held after these calls.
    EXPECT_EQ(DecodedPictureBytes(), 0u) << "loading reads only the headers";
    int w = 0, h = 0;
    EXPECT_EQ(GetGraphSize(a, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(DrawGraph(0, 0, a, TRUE), 0);
    EXPECT_EQ(DrawGraph(10, 0, b, TRUE), 0);
    EXPECT_EQ(DrawGraph(20, 0, c, FALSE), 0);
    EXPECT_EQ(DecodedPictureBytes(), 0u) << "pixels are freed once the texture exists";
    SetDrawBlendMode(DX_BLENDMODE_INVSRC, 255);
    EXPECT_EQ(DrawGraph(30, 0, a, TRUE), 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    EXPECT_EQ(DecodedPictureBytes(), 0u);
    Frame f = Grab();
    EXPECT_EQ(f.at(1, 1), Px(255, 0, 0));
    EXPECT_EQ(f.at(11, 1), Px(0, 255, 0));
    EXPECT_EQ(f.at(21, 1), Px(255, 0, 0));
    // The inverted blend gives 255 minus each component, so red 255, 0, 0 comes out as 0, 255,
    // 255.
    EXPECT_EQ(f.at(31, 1), Px(0, 255, 255)) << "the inverted variant, decoded again";
}

TEST_F(GraphicsTest, DamagedPictureBodyDrawsNothing) {
    std::string path = MakePng("d.png", 16, 16, [](int x, int) { return RGB(x * 16, 0, 0); });
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 40u);
    // The first 33 bytes are the 8-byte signature plus the whole IHDR chunk (4 length, 4 type, 13
    // data, 4 CRC), so the size still reads while every byte after it is zeroed.
    WriteFile(path, bytes.substr(0, 33) + std::string(bytes.size() - 33, '\0'));
    PrefetchGraph(path.c_str());
    int h = LoadGraph(path.c_str());
    // Drawing fails with -1 once the body cannot be decoded, and nothing decoded is left held.
    EXPECT_EQ(DrawGraph(0, 0, h, TRUE), -1);
    EXPECT_EQ(DrawRotaGraph(50, 50, 2.0, 1.0, h, FALSE), -1);
    EXPECT_EQ(DecodedPictureBytes(), 0u);
    Frame f = Grab();
    EXPECT_EQ(f.at(1, 1), Px(0, 0, 0));
}

TEST_F(GraphicsTest, InvalidHandlesDrawNothing) {
    std::string path = MakePng("white.png", 4, 4, [](int, int) { return RGB(255, 255, 255); });
    int cells[2];
    ASSERT_EQ(LoadDivGraph(path.c_str(), 2, 2, 1, 2, 4, cells), 0);
    ASSERT_EQ(DeleteGraph(cells[0]), 0);
    int sound = LoadSoundMem(MakeWav("s.wav", 50).c_str(), 3);
    ASSERT_GT(sound, 0);
    // -1 (failed load), 0 (never loaded), a deleted cell, a sound handle.
    for (int h : {-1, 0, cells[0], sound, 12345}) {
        EXPECT_EQ(DrawGraph(0, 0, h, TRUE), -1) << h;
        EXPECT_EQ(DrawRectGraph(0, 0, 0, 0, 2, 2, h, TRUE, FALSE), -1) << h;
        EXPECT_EQ(DrawRotaGraph(50, 50, 1.0, 0.0, h, TRUE), -1) << h;
        EXPECT_EQ(GetGraphSize(h, nullptr, nullptr), -1) << h;
        EXPECT_EQ(DeleteGraph(h), -1) << h;
    }
    // The other cell of the shared sheet still draws.
    EXPECT_EQ(DrawGraph(0, 0, cells[1], TRUE), 0);
    Frame f = Grab();
    EXPECT_EQ(f.at(0, 0), Px(255, 255, 255));
    // Cell 1 covers only source columns 2 and 3, drawn at x 0 and 1, so x 2 stays black.
    EXPECT_EQ(f.at(2, 0), Px(0, 0, 0));
    EXPECT_EQ(f.at(50, 50), Px(0, 0, 0));
}

TEST_F(GraphicsTest, BlendModesAndBrightness) {
    std::string path = MakePng("c.png", 10, 10, [](int, int) { return RGB(200, 100, 50); });
    int h = LoadGraph(path.c_str());
    ASSERT_GT(h, 0);
    DrawBox(0, 0, SCREEN_W, SCREEN_H, GetColor(255, 255, 255), TRUE);
    DrawBox(0, 0, 100, 100, GetColor(0, 0, 0), TRUE);

    DrawGraph(0, 0, h, TRUE);                       // plain
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
    DrawGraph(20, 0, h, TRUE);                      // half over black
    DrawGraph(200, 0, h, TRUE);                     // half over white
    SetDrawBlendMode(DX_BLENDMODE_INVSRC, 255);
    DrawGraph(40, 0, h, TRUE);                      // inverted
    DrawBox(60, 0, 70, 10, GetColor(200, 100, 50), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_INVSRC, 128);
    DrawGraph(220, 0, h, TRUE);                     // inverted, half over white
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 128, 0);
    DrawGraph(80, 0, h, TRUE);                      // modulated
    SetDrawBright(255, 255, 255);
    DrawGraph(0, 20, h, TRUE);                      // back to plain

    Frame f = Grab();
    EXPECT_EQ(f.at(5, 5), Px(200, 100, 50));
    // Half alpha over black gives about half of each component: 200 becomes 100.
    EXPECT_TRUE(Near(f.at(25, 5), Px(100, 50, 25)));
    // Over white it lands halfway to 255: (200 + 255) / 2 is about 227.
    EXPECT_TRUE(Near(f.at(205, 5), Px(227, 177, 152)));
    // The inverted source is 255 minus each component: 55, 155, 205.
    EXPECT_EQ(f.at(45, 5), Px(55, 155, 205));
    // A box drawn in the inverted mode is inverted in the same way.
    EXPECT_EQ(f.at(65, 5), Px(55, 155, 205));
    // The inverted 55 at half over white gives about (55 + 255) / 2 = 155.
    EXPECT_TRUE(Near(f.at(225, 5), Px(155, 205, 230)));
    // Brightness scales each component by value / 255: 100 * 128 / 255 is about 50, and blue goes
    // to 0.
    EXPECT_TRUE(Near(f.at(85, 5), Px(200, 50, 0)));
    EXPECT_EQ(f.at(5, 25), Px(200, 100, 50));
}

TEST_F(GraphicsTest, TransparencyFlag) {
    // Left half opaque red, right half fully transparent.
    std::string path = MakePng("half.png", 8, 4, [](int x, int) { return x < 4 ? RGB(255, 0, 0) : 0x00000000u; });
    int h = LoadGraph(path.c_str());
    DrawBox(0, 0, SCREEN_W, SCREEN_H, GetColor(0, 0, 255), TRUE);
    DrawGraph(0, 0, h, TRUE);
    DrawGraph(0, 10, h, FALSE);
    Frame f = Grab();
    EXPECT_EQ(f.at(1, 1), Px(255, 0, 0));
    EXPECT_EQ(f.at(6, 1), Px(0, 0, 255));     // see-through
    EXPECT_EQ(f.at(1, 11), Px(255, 0, 0));
    // Without the transparency flag the clear half is written over the blue; its exact color is
    // not checked.
    EXPECT_NE(f.at(6, 11), Px(0, 0, 255));    // drawn over without transparency
}

TEST_F(GraphicsTest, RotatedScaledMirroredAndPartDraws) {
    // 40 x 20: left half red, right half blue.
    std::string path = MakePng("rb.png", 40, 20, [](int x, int) { return x < 20 ? RGB(255, 0, 0) : RGB(0, 0, 255); });
    int h = LoadGraph(path.c_str());
    const double PI = 3.1415926535898;
    DrawRotaGraph(100, 100, 1.0, 0.0, h, TRUE);             // as is
    DrawRotaGraph(200, 100, 1.0, 0.0, h, TRUE, TRUE);       // mirrored
    DrawRotaGraph(300, 100, 1.0, PI / 2, h, TRUE);          // quarter turn clockwise
    DrawRotaGraph(400, 100, 2.0, 0.0, h, TRUE);             // twice the size
    DrawRectGraph(500, 100, 15, 5, 10, 10, h, TRUE, FALSE); // 5 red then 5 blue columns
    Frame f = Grab();
    // The 40 by 20 picture centered on (100, 100) covers x 80..119 and y 90..109, so x 79 and y 89
    // are outside.
    EXPECT_EQ(f.at(85, 100), Px(255, 0, 0));
    EXPECT_EQ(f.at(115, 100), Px(0, 0, 255));
    EXPECT_EQ(f.at(79, 100), Px(0, 0, 0));
    EXPECT_EQ(f.at(100, 89), Px(0, 0, 0));
    EXPECT_EQ(f.at(185, 100), Px(0, 0, 255));
    EXPECT_EQ(f.at(215, 100), Px(255, 0, 0));
    // Clockwise: the left half ends up on top.
    EXPECT_EQ(f.at(300, 85), Px(255, 0, 0));
    EXPECT_EQ(f.at(300, 115), Px(0, 0, 255));
    EXPECT_EQ(f.at(285, 100), Px(0, 0, 0));
    // At twice the size it is 80 by 40 and covers x 360..439 and y 80..119, so x 355 and y 122 are
    // outside.
    EXPECT_EQ(f.at(365, 100), Px(255, 0, 0));
    EXPECT_EQ(f.at(435, 100), Px(0, 0, 255));
    EXPECT_EQ(f.at(362, 82), Px(255, 0, 0));
    EXPECT_EQ(f.at(437, 117), Px(0, 0, 255));
    EXPECT_EQ(f.at(400, 122), Px(0, 0, 0));
    EXPECT_EQ(f.at(355, 100), Px(0, 0, 0));
    // The part drawn starts at source column 15: columns 15..19 are red and 20..24 blue, drawn at
    // x 500..509.
    EXPECT_EQ(f.at(500, 100), Px(255, 0, 0));
    EXPECT_EQ(f.at(504, 109), Px(255, 0, 0));
    EXPECT_EQ(f.at(505, 100), Px(0, 0, 255));
    EXPECT_EQ(f.at(509, 109), Px(0, 0, 255));
    EXPECT_EQ(f.at(510, 100), Px(0, 0, 0));
    EXPECT_EQ(f.at(500, 110), Px(0, 0, 0));
}

TEST_F(GraphicsTest, TextDrawsAndMeasures) {
    SetFontSize(14);
    ChangeFontType(2);
    const char* text = "夢でした・・・・・";
    // The length passed is strlen, a count of bytes, not of characters.
    EXPECT_EQ(GetDrawStringWidth(text, static_cast<int>(std::strlen(text))), 126);
    // Cut inside the second character: only the first one counts.
    EXPECT_EQ(GetDrawStringWidth(text, 4), GetDrawStringWidth(text, 3));
    EXPECT_GT(GetDrawStringWidth(text, 3), 0);
    EXPECT_EQ(GetDrawStringWidth("", 0), 0);
    EXPECT_EQ(DrawString(10, 10, "ABC", GetColor(255, 255, 255)), 0);
    Frame f = Grab();
    int lit = 0;
    // A 30 by 16 area from (10, 10) has to hold the drawn "ABC".
    for (int y = 10; y < 26; y++)
        for (int x = 10; x < 40; x++) lit += f.at(x, y) != 0;
    EXPECT_GT(lit, 20);
}

TEST_F(GraphicsTest, DebugLogIsDrawnAtFlip) {
    ClearDebugLog();
    printfDx("log line\n");
    ScreenFlip();
    Frame f = Grab();
    int lit = 0;
    for (int y = 0; y < 14; y++)
        for (int x = 0; x < 60; x++) lit += f.at(x, y) != 0;
    // The log line appears near the top left after the flip without being drawn by the test
    // itself.
    EXPECT_GT(lit, 10);
    ClearDebugLog();
}

class FastHeadlessTest : public KitTest {
protected:
    void SetUp() override { StartKit(false); }
};

// With no pixels, handles, sizes and cell cuts are still tracked and draws still succeed, while an
// invalid handle still fails.
TEST_F(FastHeadlessTest, HandlesWorkWithoutPixels) {
    std::string path = MakePng("p.png", 12, 6, [](int, int) { return RGB(1, 2, 3); });
    int h = LoadGraph(path.c_str());
    ASSERT_GT(h, 0);
    int w = 0, ht = 0;
    EXPECT_EQ(GetGraphSize(h, &w, &ht), 0);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(ht, 6);
    int cells[6];
    EXPECT_EQ(LoadDivGraph(path.c_str(), 6, 3, 2, 4, 3, cells), 0);
    EXPECT_EQ(DrawGraph(0, 0, h, TRUE), 0);
    EXPECT_EQ(DrawRotaGraph(0, 0, 1.0, 1.0, cells[5], TRUE), 0);
    EXPECT_EQ(DrawGraph(0, 0, -1, TRUE), -1);
    EXPECT_EQ(DrawBox(0, 0, 10, 10, 0, TRUE), 0);
    EXPECT_EQ(DrawString(0, 0, "x", 0), 0);
    EXPECT_EQ(ScreenFlip(), 0);
    // No frame is kept, so a screenshot cannot be saved and reports failure.
    EXPECT_NE(SaveScreenshotPNG((dir + "/none.png").c_str()), 0);
}

}  // namespace
