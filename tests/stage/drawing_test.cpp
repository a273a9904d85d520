// Pixels: the tiles at their truncated positions and the background with its
// offset, also when the picture is narrower than the rectangle it gives.
#include <SDL.h>
#include <SDL_image.h>

#include "stage/stage_fixture.h"

namespace {

class StageDrawing : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        PlatformConfig cfg;
        cfg.headless = true;
        cfg.draw_pixels = true;
        PlatformConfigure(cfg);
        ASSERT_EQ(DxLib_Init(), 0);
        ASSERT_EQ(SetDrawScreen(DX_SCREEN_BACK), 0);
        ASSERT_EQ(ClearDrawScreen(), 0);
        (void)system(("mkdir -p '" + tmp.dir() + "/data/img/map'").c_str());
    }
    void TearDown() override { DxLib_End(); }

    // An opaque picture whose red and green channels give the pixel's x.
    void WritePicture(const std::string& name, int w, int h, Uint32 blue) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = Colour(x, blue);
        IMG_SavePNG(s, (tmp.dir() + "/data/img/map/" + name).c_str());
        SDL_FreeSurface(s);
    }
    static Uint32 Colour(int x, Uint32 blue) {
        return 0xff000000u | (static_cast<Uint32>(x & 0xff) << 16) | (static_cast<Uint32>(x >> 8) << 8) | blue;
    }
    // The colour drawn at (x, y), without alpha.
    Uint32 Pixel(int x, int y) {
        const std::string path = tmp.dir() + "/shot.png";
        EXPECT_EQ(SaveScreenshotPNG(path.c_str()), 0);
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return 0xdeadbeef;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        const Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffffu;
        SDL_FreeSurface(s);
        return p;
    }

    InTempDir tmp;
};

TEST_F(StageDrawing, TilesAreDrawnAtTheTruncatedFineOffset) {
    WritePicture("0.png", TILE_SIZE * TILE_COUNT, TILE_SIZE, 7);
    LoadStage(0);
    Put(1, 2, "c");  // tile 2: x 64..95 of the sheet
    ScrollState.fine_x = 4.9;
    ScrollState.fine_y = 1.2;
    DrawMap();
    EXPECT_EQ(Pixel(60, 31), Colour(64, 7) & 0xffffffu);
    EXPECT_EQ(Pixel(91, 62), Colour(95, 7) & 0xffffffu);
    EXPECT_EQ(Pixel(59, 40), 0u);
    EXPECT_EQ(Pixel(92, 40), 0u);
    EXPECT_EQ(Pixel(70, 30), 0u);
    EXPECT_EQ(StageMap.cells[1][2], 'c');
}

TEST_F(StageDrawing, BackgroundRectangleStartsAtTheOffset) {
    WritePicture("bg0.png", 1280 + 640, 480, 9);
    LoadStage(0);
    ScrollState.bg_x = 300.7;
    DrawBackground();
    EXPECT_EQ(Pixel(0, 0), Colour(300, 9) & 0xffffffu);
    EXPECT_EQ(Pixel(639, 479), Colour(939, 9) & 0xffffffu);
}

// A picture narrower than the offset + 640 goes on from its repeat.
TEST_F(StageDrawing, NarrowBackgroundContinuesFromItsRepeat) {
    const struct { int width; int bg_x; int screen_x; int source_x; } cases[] = {
        {700, 600, 99, 699},   // the picture's last column
        {700, 600, 100, 60},   // then from wrap width (640) back
        {700, 600, 639, 599},
        {300, 100, 250, 50},   // narrower than the wrap width: tiled
    };
    WritePicture("bg1.png", 700, 480, 3);
    WritePicture("bg2.png", 300, 480, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ClearDrawScreen();
        LoadStage(c.width == 700 ? 1 : 3);  // tile sets 1 and 2, wrap width 640
        ASSERT_EQ(StageMap.wrap_width, 640);
        ScrollState.bg_x = c.bg_x;
        DrawBackground();
        EXPECT_EQ(Pixel(c.screen_x, 10), Colour(c.source_x, 3) & 0xffffffu) << c.screen_x;
    }
}

}  // namespace
