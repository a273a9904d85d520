// Key and joypad bindings: the physical keys and controller buttons the
// player chose, turned into the keys and joypad bits the game reads. Input
// scripts and replays bypass this layer, so a replay holds the game's own
// buttons and plays back the same whatever the bindings.
#include <SDL.h>

#include <cstring>

#include "platform/kit_internal.h"

const int GameKeyCodes[GK_COUNT] = {
    KEY_INPUT_LEFT,    // GK_LEFT
    KEY_INPUT_UP,      // GK_UP
    KEY_INPUT_RIGHT,   // GK_RIGHT
    KEY_INPUT_DOWN,    // GK_DOWN
    KEY_INPUT_Z,       // GK_SHOT
    KEY_INPUT_X,       // GK_BOMB
    KEY_INPUT_C,       // GK_CONTINUE
    KEY_INPUT_ESCAPE,  // GK_QUIT
};
int KeyBindings[GK_COUNT] = {KEY_INPUT_LEFT, KEY_INPUT_UP, KEY_INPUT_RIGHT, KEY_INPUT_DOWN,
                              KEY_INPUT_Z, KEY_INPUT_X, KEY_INPUT_C, KEY_INPUT_ESCAPE};
const int PadDefaults[GP_COUNT] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X};
int PadBindings[GP_COUNT] = {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X};

namespace {

// Joypad buttons 1..10 (mask bits 4..13) and the controller button that
// carries each when nothing is rebound. Start is left out: it pauses.
constexpr int PAD_BUTTON_DEFAULTS[] = {
    SDL_CONTROLLER_BUTTON_A,             // button 1, bit 4: shot
    SDL_CONTROLLER_BUTTON_B,             // button 2, bit 5: bomb
    SDL_CONTROLLER_BUTTON_X,             // button 3, bit 6: continue
    SDL_CONTROLLER_BUTTON_Y,             // button 4, bit 7
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,  // button 5, bit 8
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, // button 6, bit 9
    SDL_CONTROLLER_BUTTON_BACK,          // button 7, bit 10
    SDL_CONTROLLER_BUTTON_INVALID,       // button 8, bit 11 (Start pauses instead)
    SDL_CONTROLLER_BUTTON_LEFTSTICK,     // button 9, bit 12
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,    // button 10, bit 13
};

// P pauses and F12 takes screenshots: they cannot be bound.
bool Reserved(SDL_Scancode key) { return key == SDL_SCANCODE_P || key == SDL_SCANCODE_F12; }

bool SameName(const char* a, const std::string& b) {
    return a && SDL_strcasecmp(a, b.c_str()) == 0;
}

}  // namespace

void ResetBindings() {
    for (int g = 0; g < GK_COUNT; g++) KeyBindings[g] = GameKeyCodes[g];
    for (int b = 0; b < GP_COUNT; b++) PadBindings[b] = PadDefaults[b];
}

void ApplyKeyBindings(const char physical[256], char game[256]) {
    std::memcpy(game, physical, 256);
    for (int g = 0; g < GK_COUNT; g++) game[GameKeyCodes[g]] = 0;
    for (int g = 0; g < GK_COUNT; g++)
        if (physical[KeyBindings[g] & 0xFF]) game[GameKeyCodes[g]] = 1;
}

uint32_t ApplyPadBindings(uint32_t directions, uint32_t controller_buttons) {
    uint32_t mask = directions & 0xFu;
    for (int b = 0; b < static_cast<int>(std::size(PAD_BUTTON_DEFAULTS)); b++) {
        int button = b < GP_COUNT ? PadBindings[b] : PAD_BUTTON_DEFAULTS[b];
        if (button >= 0 && button < 32 && (controller_buttons & (1u << button))) mask |= 1u << (4 + b);
    }
    return mask;
}

// Keys go by SDL's names ("Z", "Space", "Left Shift", "Return" ...).
int KeyFromName(const std::string& name) {
    SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN || Reserved(key)) return -1;
    return ScanCodeOfKey(key);
}

std::string KeyName(int scan_code) {
    SDL_Scancode key = KeyOfScanCode(scan_code);
    return key == SDL_SCANCODE_UNKNOWN ? "?" : SDL_GetScancodeName(key);
}

int PadButtonFromName(const std::string& name) {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; b++) {
        if (b == SDL_CONTROLLER_BUTTON_START || b == SDL_CONTROLLER_BUTTON_GUIDE) continue;
        if (SameName(SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b)), name))
            return b;
    }
    return -1;
}

std::string PadButtonName(int button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? name : "?";
}
