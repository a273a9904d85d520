// The title screen and its four-item menu: start, screen mode, level, ranking.
#include "app/game.h"
#include "platform/platform.h"
#include "screens/screens.h"

// Levels 0 and 1 are open from the start; mission 1 opens level 2 and
// mission 4 opens level 3 (even without mission 1).
static int SelectableLevels() {
    if (GameProgress.missions[4] == 1) return 4;
    if (GameProgress.missions[1] == 1) return 3;
    return 2;
}

static bool Pressed(int slot) { return Button(slot) == 1; }

void DrawTitle() {
    DrawGraph(0, 0, titleBack, TRUE);
    DrawTitleMenu();
    DrawGraph(0, 0, titleFront, TRUE);
}

void DrawTitleMenu() {
    const GameProgressRecord& g = GameProgress;
    int y = 349 + 30 * g.menu_item;
    DrawGraph(0, y, titleCursor, TRUE);
    if (g.menu_item == 1) {
        // 1 is full screen, anything else windowed.
        DrawGraph(0, y, titleScreen[g.full_screen == 1 ? 1 : 0], TRUE);
    }
    if (g.menu_item == 2 && g.level >= 0 && g.level <= 3) {
        DrawGraph(0, y, titleLevel[g.level], TRUE);
    }
}

void TitleInput() {
    GameProgressRecord& g = GameProgress;
    switch (g.menu_item) {
    case 0:  // start a game
        if (Pressed(BTN_SHOT)) {
            func_state = 30;
            SoundRequests[9] = 1;
        }
        break;
    case 1:  // screen mode: states 1, 2/3 and 5 switch the window and reload
        if (Pressed(BTN_SHOT) || Pressed(BTN_RIGHT) || Pressed(BTN_LEFT)) {
            // Widened so that any value of a damaged save toggles without overflow.
            g.full_screen = (int32_t)(((int64_t)g.full_screen + 1) % 2);
            SoundRequests[8] = 1;
            func_state = 1;
        }
        break;
    case 2: {  // level
        int n = SelectableLevels();
        if (Pressed(BTN_SHOT) || Pressed(BTN_RIGHT)) {
            g.level = (g.level + 1) % n;
            SoundRequests[8] = 1;
        }
        if (Pressed(BTN_LEFT)) {
            g.level -= 1;
            SoundRequests[8] = 1;
            if (g.level < 0) g.level += n;
        }
        break;
    }
    case 3:  // ranking
        if (Pressed(BTN_SHOT)) {
            func_state = 500;
            SoundRequests[9] = 1;
        }
        break;
    }

    // Both directions are tested in the same frame: pressed together they
    // cancel out, and the sound is still requested.
    if (Pressed(BTN_DOWN)) {
        g.menu_item = (g.menu_item + 1) % 4;
        SoundRequests[8] = 1;
    }
    if (Pressed(BTN_UP)) {
        g.menu_item -= 1;
        SoundRequests[8] = 1;
        if (g.menu_item < 0) g.menu_item += 4;
    }
}
