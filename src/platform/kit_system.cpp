// Start-up and shut-down of the kit, the window, events, the clock, random
// numbers and the on-screen debug log.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <glob.h>

#include "platform/kit_internal.h"

KitState Kit;

namespace {

uint64_t pause_count = 0;

int WindowRefreshRate() {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(Kit.window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool WantVsync() { return Kit.config.vsync && VsyncSuitsRefreshRate(WindowRefreshRate()); }

// Without a GPU render node OpenGL would be Mesa's software rasteriser (as
// under Xvfb): it draws no faster than SDL's own software renderer, yet it
// costs some 90 MB of resident memory and a slow start. The software renderer
// is used then, unless SDL_RENDER_DRIVER names a renderer.
bool SoftwareWindow() {
    if (Kit.config.headless) return true;
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && *wanted) return false;
    glob_t nodes;
    bool gpu = glob("/dev/dri/renderD*", 0, nullptr, &nodes) == 0 && nodes.gl_pathc > 0;
    globfree(&nodes);
    return !gpu;
}

bool InitWindow() {
    if (Kit.config.headless && !Kit.config.draw_pixels) return true;
    const bool software = SoftwareWindow();
    // The window's own surface, not a GL texture, takes software frames.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (!Kit.windowed && !Kit.config.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int scale = Kit.config.headless ? 1 : std::max(1, Kit.config.scale);
    Kit.window = SDL_CreateWindow(Kit.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  SCREEN_W * scale, SCREEN_H * scale, flags);
    if (!Kit.window) return false;
    SDL_SetWindowMinimumSize(Kit.window, SCREEN_W, SCREEN_H);
    // Whole-factor scaling with square pixels: never blur.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    Kit.vsync = false;
    if (software) {
        // Headless screenshots, and windows without a GPU, are drawn in software.
        Kit.renderer = SDL_CreateRenderer(Kit.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    } else {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        Kit.vsync = WantVsync();
        if (Kit.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        Kit.renderer = SDL_CreateRenderer(Kit.window, -1, rflags);
        if (!Kit.renderer)
            Kit.renderer = SDL_CreateRenderer(Kit.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!Kit.renderer) return false;
    SDL_RendererInfo info;
    Kit.software = SDL_GetRendererInfo(Kit.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    Kit.target = SDL_CreateTexture(Kit.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SCREEN_W, SCREEN_H);
    if (!Kit.target) return false;
    SDL_SetTextureBlendMode(Kit.target, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(Kit.renderer, Kit.target);
    SDL_SetRenderDrawColor(Kit.renderer, 0, 0, 0, 255);
    SDL_RenderClear(Kit.renderer);
    return true;
}

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        Kit.closed = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!Kit.config.headless) Kit.paused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Kit.paused = false;
            break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // Another display may refresh at another rate.
            if (Kit.renderer && !Kit.config.headless && !Kit.software && WantVsync() != Kit.vsync) {
                Kit.vsync = !Kit.vsync;
                SDL_RenderSetVSync(Kit.renderer, Kit.vsync ? 1 : 0);
            }
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The picture of the last frame is still in the target: show it
            // again at the new scale (matters while paused).
            if (Kit.paused) PresentPicture();
            break;
        }
        break;
    default:
        InputHandleEvent(e);
        DesktopHandleEvent(e);
        break;
    }
}

// SplitMix64: one 64-bit word is the whole state, so replays can save and
// restore it exactly.
uint64_t rand_state = 0x853c49e6748fea9bULL;

uint64_t NextRandom() {
    uint64_t z = (rand_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr size_t LOG_LINES = 100;
constexpr size_t LOG_LINE_BYTES = 512;
std::vector<std::string> log_lines;   // oldest first, at most LOG_LINES
std::string log_partial;              // text after the last line end

void AddLogLine(const std::string& line) {
    if (log_lines.size() >= LOG_LINES) log_lines.erase(log_lines.begin());
    log_lines.push_back(line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void PlatformConfigure(const PlatformConfig& cfg) { Kit.config = cfg; }
const PlatformConfig& PlatformGetConfig() { return Kit.config; }
bool PlatformDrawsPixels() { return KitDraws(); }

int DxLib_Init() {
    if (Kit.initialised) return 0;
    if (Kit.config.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Uint32 systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (!Kit.config.headless) systems |= SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(systems) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return -1;
    }
    Kit.closed = false;
    Kit.paused = false;
    if (!InitWindow()) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        DxLib_End();
        return -1;
    }
    Kit.initialised = true;
    SDL_ShowCursor(Kit.cursor_shown ? SDL_ENABLE : SDL_DISABLE);
    GraphicsInit();
    TextInit();
    SoundInit();
    InputInit();
    return 0;
}

int DxLib_End() {
    InputShutdown();
    SoundShutdown();
    TextShutdown();
    GraphicsShutdown();
    if (Kit.target) SDL_DestroyTexture(Kit.target);
    if (Kit.renderer) SDL_DestroyRenderer(Kit.renderer);
    if (Kit.window) SDL_DestroyWindow(Kit.window);
    Kit.target = nullptr;
    Kit.renderer = nullptr;
    Kit.window = nullptr;
    Kit.initialised = false;
    Kit.paused = false;
    SDL_Quit();
    return 0;
}

int ProcessMessage() {
    if (!Kit.initialised) return -1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (Kit.paused && !Kit.closed) {
        // Out of focus: nothing runs and nothing sounds until focus returns.
        SoundPauseAll(true);
        while (Kit.paused && !Kit.closed) {
            if (SDL_WaitEvent(&e)) HandleEvent(e);
        }
        SoundPauseAll(false);
        pause_count++;
    }
    return Kit.closed ? -1 : 0;
}

void RequestQuit() { Kit.closed = true; }
bool PlatformPaused() { return Kit.paused; }
bool PlatformVsync() { return Kit.vsync; }

// The frame loop is paced by the clock at 60 frames a second; waiting for the
// display on top of that keeps the rate only when the display refreshes at a
// whole multiple of 60 Hz (59 and 61 pass for 60: rates are rounded). On any
// other or an unknown rate frames are shown as soon as they are drawn.
bool VsyncSuitsRefreshRate(int hz) {
    if (hz <= 0) return false;
    int multiple = (hz + 30) / 60;
    return multiple >= 1 && std::abs(hz - 60 * multiple) <= multiple;
}
uint64_t PlatformPauseCount() { return pause_count; }

int SetMainWindowText(const char* utf8) {
    Kit.title = utf8 ? utf8 : "";
    if (Kit.window) SDL_SetWindowTitle(Kit.window, Kit.title.c_str());
    return 0;
}

int ChangeWindowMode(int windowed) {
    Kit.windowed = windowed != FALSE;
    if (Kit.window && !Kit.config.headless) {
        if (SDL_SetWindowFullscreen(Kit.window, Kit.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return -1;
        int scale = std::max(1, Kit.config.scale);
        if (Kit.windowed) SDL_SetWindowSize(Kit.window, SCREEN_W * scale, SCREEN_H * scale);
    }
    return 0;
}

int SetMouseDispFlag(int flag) {
    Kit.cursor_shown = flag != FALSE;
    if (Kit.initialised) SDL_ShowCursor(Kit.cursor_shown ? SDL_ENABLE : SDL_DISABLE);
    return 0;
}

int SetOutApplicationLogValidFlag(int) { return 0; }

int64_t GetNowCount64() { return static_cast<int64_t>(SDL_GetTicks64()); }
int GetNowCount() { return static_cast<int>(SDL_GetTicks64() & 0x7fffffffULL); }

void Sleep(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

int GetRand(int n) {
    if (n <= 0) return 0;
    // Rejection keeps every value of 0..n equally likely.
    const uint64_t range = static_cast<uint64_t>(n) + 1;
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
    uint64_t x;
    do {
        x = NextRandom();
    } while (x > limit);
    return static_cast<int>(x % range);
}

void SeedRand(uint64_t seed) { rand_state = seed; }
uint64_t GetRandState() { return rand_state; }
void SetRandState(uint64_t state) { rand_state = state; }

int printfDx(const char* fmt, ...) {
    char buf[LOG_LINE_BYTES];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n < 0) return -1;
    for (const char* p = buf; *p; p++) {
        if (*p == '\n') {
            AddLogLine(log_partial);
            log_partial.clear();
        } else if (log_partial.size() < LOG_LINE_BYTES) {
            log_partial += *p;
        }
    }
    return n;
}

const std::vector<std::string>& DebugLogLines() { return log_lines; }

void ClearDebugLog() {
    log_lines.clear();
    log_partial.clear();
}
