// The stage map and the choice of the next stage between two branches.
#include "app/game.h"
#include "platform/platform.h"
#include "screens/screens.h"

constexpr int BLINK_CHOOSING = 30;   // arrow blink period while choosing
constexpr int BLINK_CONFIRMED = 3;   // flicker after the confirmation
constexpr int BLINK_STEADY = 1000;   // long enough never to toggle
constexpr int CONFIRM_FLICKER = 60;  // frames of flicker, then steady
constexpr int CONFIRM_START = 90;    // the chosen stage starts after this

static bool InMap(int stage) { return stage >= 0 && stage < STAGE_COUNT; }

void StageSelectInput() {
    GameProgressRecord& g = GameProgress;
    g.blink_timer += 1;
    // Branch 0 is the upper of the two next stages, 1 the lower. The table is
    // read only inside its bounds.
    if (InMap(g.stage) && (g.branch == 0 || g.branch == 1)) {
        g.select_target = g.next_stage[g.stage][g.branch];
    }

    int period = BLINK_CHOOSING;
    if (g.select_confirmed == 0) {
        // One toggle per frame even with both pressed; the target follows
        // in the next frame.
        if (Button(BTN_DOWN) == 1 || Button(BTN_UP) == 1) {
            g.branch = (g.branch + 1) % 2;
            SoundRequests[8] = 1;
            g.arrow_hidden = 0;
            g.blink_timer = 0;
        }
        if (Button(BTN_SHOT) == 1) {
            g.select_confirmed = 1;
            g.confirm_timer = 0;
        }
    }
    if (g.select_confirmed == 1) {
        g.confirm_timer += 1;
        period = BLINK_CONFIRMED;
        if (g.confirm_timer > CONFIRM_FLICKER) {
            period = BLINK_STEADY;
            g.arrow_hidden = 0;
        }
        if (g.confirm_timer > CONFIRM_START) {
            g.stage = g.select_target;
            func_state = 190;
        }
    }
    if (g.blink_timer >= period) {
        g.blink_timer = 0;
        g.arrow_hidden = (g.arrow_hidden + 1) % 2;
    }
}

void DrawStageSelect() {
    const GameProgressRecord& g = GameProgress;
    DrawGraph(0, 0, ImgStageSelectBack, FALSE);
    DrawStageMap();
    int t = g.select_target;
    if (g.arrow_hidden == 0 && InMap(t)) {
        DrawGraph(g.map_x + g.cell_x[t] + g.arrow_dx, g.map_y + g.cell_y[t] + g.arrow_dy,
                  ImgStageSelectArrow, TRUE);
    }
}

// The map, with the cells of the stages cleared in this game copied from
// its cleared look, so the route taken stands out.
void DrawStageMap() {
    const GameProgressRecord& g = GameProgress;
    DrawGraph(g.map_x, g.map_y, ImgStageSelect, TRUE);
    for (int i = 0; i < STAGE_COUNT; i++) {
        if (g.cleared[i] == 0) continue;
        DrawRectGraph(g.map_x + g.cell_x[i], g.map_y + g.cell_y[i], g.cell_x[i], g.cell_y[i],
                      g.cell_w, g.cell_h, ImgStageSelect2, TRUE, FALSE);
    }
}
