// State shared by the kit's source files; not for the game code.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/platform.h"

struct KitState {
    PlatformConfig config;
    bool initialised = false;
    bool windowed = true;          // the mode ChangeWindowMode chose
    bool closed = false;           // the window was closed or quit requested
    bool paused = false;
    bool audio_open = false;
    bool vsync = false;            // presents wait for the display
    bool software = false;         // SDL's software renderer draws
    bool cursor_shown = true;
    std::string title = "vorlin2";
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null when frames are not drawn
    SDL_Texture* target = nullptr;     // the 640 x 480 picture
    // Drawing state.
    int blend_mode = DX_BLENDMODE_NOBLEND;
    int blend_param = 255;
    int bright_r = 255, bright_g = 255, bright_b = 255;
};
extern KitState Kit;

// Pixel work happens only when a renderer exists.
inline bool KitDraws() { return Kit.renderer != nullptr; }

// What the blend mode does to a draw: its alpha, and whether colours are
// inverted.
struct DrawStyle {
    Uint8 alpha;
    bool inverted;
};
DrawStyle CurrentDrawStyle();
// A colour component scaled by a draw-brightness level (0..255).
inline Uint8 Scale255(int value, int by) { return static_cast<Uint8>(value * by / 255); }

// kit_graphics.cpp
void GraphicsInit();
void GraphicsShutdown();
void PresentPicture();         // scale the picture into the window and show it
// kit_text.cpp
void TextInit();
void TextShutdown();
void DrawDebugLog();
// kit_sound.cpp
void SoundInit();
void SoundShutdown();
void SoundPauseAll(bool pause);
// kit_input.cpp
void InputInit();
void InputShutdown();
void InputHandleEvent(const SDL_Event& e);
int ScanCodeOfKey(SDL_Scancode key);       // -1 for keys the kit does not know
SDL_Scancode KeyOfScanCode(int scan_code);
// kit_desktop.cpp
void DesktopHandleEvent(const SDL_Event& e);
int ChannelVolume(int handle);   // mixer channel volume (0..128) for a sound
int MusicMixVolume(int volume);  // a streamed track's volume at the player's music level
