// Frame pacing: 60 frames a second in cycles of 60 frames, each frame due at
// a whole-millisecond offset from the cycle's start so rounding never builds up.
#include "app/game.h"
#include "platform/platform.h"

static const double FRAME_MS = 1000.0 / 60.0;

// A 64-bit monotonic clock stands in for the wrapping millisecond counter, so
// the wait never goes wrong across a wrap.
int64_t (*PacingClock)() = GetNowCount64;
void (*PacingSleep)(int ms) = Sleep;
uint64_t (*PacingPauses)() = PlatformPauseCount;

static int frame_index = 0;
static int64_t cycle_start = 0;
static int64_t last_frame_time = 0;
static uint64_t pauses_seen = 0;

void ResetPacing() {
    frame_index = 0;
    cycle_start = 0;
    last_frame_time = 0;
    pauses_seen = PacingPauses();
}

void WaitFrame() {
    if (PlatformGetConfig().headless) return;  // headless runs are unpaced
    // After a pause for lost focus the old cycle's schedule lies in the past:
    // start a new cycle, as at start-up, rather than rush the frames it missed.
    uint64_t pauses = PacingPauses();
    if (pauses != pauses_seen) {
        pauses_seen = pauses;
        frame_index = 0;
        last_frame_time = 0;
    }
    int64_t wait = 0;
    if (frame_index != 0) {
        int64_t now = PacingClock();
        wait = (int64_t)(frame_index * FRAME_MS + (double)cycle_start) - now;
    } else if (last_frame_time != 0) {
        int64_t now = PacingClock();
        wait = cycle_start + 1000 - now;
    }
    if (wait > 1000) wait = 1000;  // never needed; guards against a clock jump
    if (wait > 0) PacingSleep((int)wait);
    int64_t now = PacingClock();
    if (frame_index == 0) cycle_start = now;
    last_frame_time = now;
    frame_index = (frame_index + 1) % 60;
}
