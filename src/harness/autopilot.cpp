// The autopilot: a pilot that presses keys through the same path as an input
// script, deciding from the game state alone (it never draws random numbers,
// so the game's random stream stays untouched).
#include "app/game.h"
#include "harness/harness_internal.h"

namespace {

int TapPhase = 0;  // outside play: Z goes down on one frame, up on the next

}  // namespace

void ResetAutopilot() { TapPhase = 0; }

HeldKeys AutopilotKeys() {
    HeldKeys held;
    TapPhase ^= 1;
    if (TapPhase) held.keys |= 1u << SK_Z;
    return held;
}
