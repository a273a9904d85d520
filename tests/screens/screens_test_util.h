// Shared set-up for the screens' unit tests: a fresh record at the start of
// a game and buttons pressed for one frame.
#pragma once
#include <cstring>
#include <vector>

#include "app/game.h"
#include "platform/platform.h"
#include "screens/screens.h"

// Defaults of a fresh save, then a new game; no button held, no sound.
inline void FreshGame(int level = 0) {
    SetDefaults();
    GameProgress.level = level;
    NewGame();
    ResetControls();
    std::memset(PadState, 0, sizeof PadState);
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(SoundRequests, 0, sizeof SoundRequests);
    MusicStopRequest = 0;
    all_clear_paid = 0;
    func_state = -1;
}

// These buttons are pressed in this frame (held 1 frame), all others up.
inline void Press(const std::vector<int>& slots) {
    std::memset(PadState, 0, sizeof PadState);
    for (int s : slots) PadState[ButtonMap[s]] = 1;
}

inline void ReleaseAll() { std::memset(PadState, 0, sizeof PadState); }
