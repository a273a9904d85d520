// What a desktop game offers around the game itself: the pause key, the
// full-screen toggle, screenshots on F12 and the player's volume levels.
// None of it reaches the game state.
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/kit_internal.h"

namespace {

bool pause_requested = false;
std::string screenshot_folder;
int music_percent = 100;
int sfx_percent = 100;
SDL_Texture* pause_sign = nullptr;   // freed with the renderer it was made for
SDL_Renderer* pause_sign_renderer = nullptr;

void ToggleFullScreen() {
    if (!Kit.window || Kit.config.headless) return;
    bool to_window = !Kit.windowed;
    if (SDL_SetWindowFullscreen(Kit.window, to_window ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    Kit.windowed = to_window;
    if (to_window) {
        int scale = std::max(1, Kit.config.scale);
        SDL_SetWindowSize(Kit.window, SCREEN_W * scale, SCREEN_H * scale);
    }
    RefreshScreen();
}

// The first free vorlin2-NNNN.png in the folder: numbered, not dated, so
// nothing here reads the clock.
void TakeScreenshot() {
    if (!KitDraws()) return;
    std::string folder = screenshot_folder.empty() ? "." : screenshot_folder;
    MakeFolders(folder);
    for (int n = 1; n <= 9999; n++) {
        char name[32];
        std::snprintf(name, sizeof name, "/vorlin2-%04d.png", n);
        std::string path = folder + name;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            continue;
        }
        if (SaveScreenshotPNG(path.c_str()) == 0) printfDx("screenshot: %s\n", path.c_str());
        else printfDx("screenshot: cannot write %s\n", path.c_str());
        return;
    }
    printfDx("screenshot: %s is full\n", folder.c_str());
}

int Percent(int volume, int percent) {
    return static_cast<int>(std::lround(volume * std::clamp(percent, 0, 100) / 100.0));
}

}  // namespace

void DesktopHandleEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        SDL_Scancode key = e.key.keysym.scancode;
        if (key == SDL_SCANCODE_P) {
            pause_requested = true;
        } else if (key == SDL_SCANCODE_F12) {
            TakeScreenshot();
        } else if ((key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) &&
                   (e.key.keysym.mod & KMOD_ALT)) {
            ToggleFullScreen();
        }
    } else if (e.type == SDL_CONTROLLERBUTTONDOWN && e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
        pause_requested = true;
    }
}

bool TakePauseRequest() {
    bool requested = pause_requested;
    pause_requested = false;
    return requested;
}

void RequestPause() { pause_requested = true; }

void PauseSound(bool pause) { SoundPauseAll(pause); }

void RefreshScreen() { PresentPicture(); }

// The sign is loaded outside the kit's handle tables, so pausing never
// changes the handles the game is given later.
void DrawPauseScreen() {
    if (!KitDraws()) return;
    if (pause_sign_renderer != Kit.renderer) {
        pause_sign_renderer = Kit.renderer;
        pause_sign = nullptr;
        if (SDL_Surface* s = IMG_Load(DataPath("data/img/common/ImgPause.png").c_str())) {
            pause_sign = SDL_CreateTextureFromSurface(Kit.renderer, s);
            SDL_FreeSurface(s);
        }
    }
    int saved_mode = Kit.blend_mode, saved_param = Kit.blend_param;
    int saved_r = Kit.bright_r, saved_g = Kit.bright_g, saved_b = Kit.bright_b;
    SetDrawBright(255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 144);
    DrawBox(0, 0, SCREEN_W, SCREEN_H, GetColor(0, 0, 24), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    int w = 0, h = 0;
    if (pause_sign && SDL_QueryTexture(pause_sign, nullptr, nullptr, &w, &h) == 0) {
        SDL_SetTextureBlendMode(pause_sign, SDL_BLENDMODE_BLEND);
        SDL_Rect dst = {(SCREEN_W - w) / 2, (SCREEN_H - h) / 2, w, h};
        SDL_RenderCopy(Kit.renderer, pause_sign, nullptr, &dst);
    } else {
        const char* word = "PAUSE";
        DrawString((SCREEN_W - GetDrawStringWidth(word, 5)) / 2, SCREEN_H / 2 - 8, word, GetColor(255, 255, 255));
    }
    SetDrawBlendMode(saved_mode, saved_param);
    SetDrawBright(saved_r, saved_g, saved_b);
}

void SetScreenshotFolder(const std::string& folder) { screenshot_folder = folder; }

void SetVolumeScale(int music, int sfx) {
    music_percent = std::clamp(music, 0, 100);
    sfx_percent = std::clamp(sfx, 0, 100);
}

// A channel's volume for a sound: the music track or an effect, each at the
// player's level on top of the sound's own volume.
int ChannelVolume(int handle) {
    return Percent(MIX_MAX_VOLUME, handle == MusicHandle ? music_percent : sfx_percent);
}

// The streamed music's mixer volume: the track's own volume at the player's
// music level.
int MusicMixVolume(int volume) { return Percent(volume, music_percent); }
