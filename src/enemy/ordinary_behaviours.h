// Building blocks of the ordinary enemy behaviours (ordinary_behaviours_*.cpp).
#pragma once
#include <cstdint>

#include "app/game.h"
#include "enemy/behaviour_common.h"
#include "enemy/behaviours.h"
#include "enemy/enemy.h"

// Shot timer: fires when the count the update loop runs down is below 1, and
// reloads it.
inline bool ShotTimerFires(Enemy& e, int reload) {
    if (e.shot_timer >= 1) return false;
    e.shot_timer = reload;
    return true;
}

// Frame cycle: when `frame` reaches `limit` it goes back to `reset` and the
// enemy fires, so the period is limit − reset; never shorter than 1 frame.
inline bool FrameCycle(int32_t& frame, int limit, int reset) {
    if (frame < limit) return false;
    frame = reset < limit ? reset : limit - 1;
    return true;
}

// Every n frames, counting the first update (frame 0); n is at least 1.
inline bool EveryFrames(const Enemy& e, int n) { return e.frame % Period(n) == 0; }

inline void Toggle(int32_t& v) { v = v == 0 ? 1 : 0; }
inline void Toggle(uint8_t& v) { v = v == 0 ? 1 : 0; }

// Two-frame animation: anim flips between 0 and 1 every n + 1 frames.
inline void Blink(Enemy& e, int n) {
    e.anim_tick += 1;
    if (e.anim_tick > n) {
        e.anim_tick = 0;
        Toggle(e.anim);
    }
}
