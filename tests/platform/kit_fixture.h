// Starts the kit headless for one test and ends it afterwards; helpers to
// make small pictures and sounds and to read back drawn pixels.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

class KitTest : public ::testing::Test {
protected:
    // Pixels are drawn unless a test asks for the fast headless mode.
    void StartKit(bool draw_pixels = true, bool headless = true) {
        PlatformConfig cfg;
        cfg.headless = headless;
        cfg.draw_pixels = draw_pixels;
        PlatformConfigure(cfg);
        ASSERT_EQ(DxLib_Init(), 0);
        ASSERT_EQ(SetDrawScreen(DX_SCREEN_BACK), 0);
        ASSERT_EQ(ClearDrawScreen(), 0);
        dir = MakeTempDir();
    }
    void SetUp() override { StartKit(); }
    void TearDown() override {
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        SetDrawBright(255, 255, 255);
        DxLib_End();
        PlatformConfigure(PlatformConfig{});
    }

    // A picture of w x h pixels whose colour at (x, y) comes from `colour`.
    template <class F>
    std::string MakePng(const std::string& name, int w, int h, F colour) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = colour(x, y);
        std::string path = dir + "/" + name;
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    // A WAV of silence, `ms` long.
    std::string MakeWav(const std::string& name, int ms) {
        const uint32_t rate = 44100, frames = rate * static_cast<uint32_t>(ms) / 1000, bytes = frames * 4;
        std::string wav = "RIFF";
        auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) wav += static_cast<char>((v >> (8 * i)) & 255); };
        auto u16 = [&](uint16_t v) { wav += static_cast<char>(v & 255); wav += static_cast<char>(v >> 8); };
        u32(36 + bytes);
        wav += "WAVEfmt ";
        u32(16); u16(1); u16(2); u32(rate); u32(rate * 4); u16(4); u16(16);
        wav += "data";
        u32(bytes);
        wav.append(bytes, '\0');
        std::string path = dir + "/" + name;
        WriteFile(path, wav);
        return path;
    }

    // The picture as drawn so far, read back through a screenshot.
    struct Frame {
        std::vector<Uint32> px;
        Uint32 at(int x, int y) const { return px[static_cast<size_t>(y * SCREEN_W + x)] & 0xffffffu; }
    };
    Frame Grab() {
        Frame f;
        std::string path = dir + "/shot.png";
        EXPECT_EQ(SaveScreenshotPNG(path.c_str()), 0);
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (!raw) return f;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        EXPECT_EQ(s->w, SCREEN_W);
        EXPECT_EQ(s->h, SCREEN_H);
        for (int y = 0; y < s->h; y++)
            for (int x = 0; x < s->w; x++) f.px.push_back(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]);
        SDL_FreeSurface(s);
        return f;
    }

    std::string dir;
};

constexpr Uint32 RGB(int r, int g, int b) {
    return 0xff000000u | (static_cast<Uint32>(r) << 16) | (static_cast<Uint32>(g) << 8) | static_cast<Uint32>(b);
}
// Colour without alpha, as Frame::at reports it.
constexpr Uint32 Px(int r, int g, int b) { return RGB(r, g, b) & 0xffffffu; }
