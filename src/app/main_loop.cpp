// Start-up, the frame loop and shut-down.
#include <ctime>

#include "app/game.h"
#include "app/settings.h"
#include "harness/harness.h"
#include "platform/platform.h"

int GameMain() {
    int status = HarnessStartup();
    if (status >= 0) return status;
    status = DesktopStartup();
    if (status >= 0) return status;
    if (!HarnessSeeded()) SeedRand((uint64_t)std::time(nullptr));
    SetMainWindowText("VorlinVorlin外伝2");
    // A practice run never writes the save, not even the first-start defaults.
    if (Harness.stage >= 0) SaveDisabled = true;
    LoadGame();
    ChangeWindowMode(GameProgress.full_screen == 1 ? FALSE : TRUE);
    func_state = 5;
    SetMouseDispFlag(TRUE);
    SetOutApplicationLogValidFlag(FALSE);
    if (DxLib_Init() == -1) return -1;
    if (SetDrawScreen(DX_SCREEN_BACK) != 0) {
        DxLib_End();
        return -1;
    }

    status = 0;
    for (;;) {
        HarnessBeginFrame();
        if (ProcessMessage() != 0) break;
        // P pressed anywhere else is dropped, so it cannot pause later.
        bool pause = TakePauseRequest() || Harness.pause_at == HarnessFrame;
        if (pause && PauseAllowed() && RunPause() != 0) break;
        if (ClearDrawScreen() != 0) break;
        SampleKeys();
        SamplePad();
        for (int i = 0; i < SOUND_CLEARED; i++) SoundRequests[i] = 0;
        SetDrawScreen(DX_SCREEN_BACK);
        RunStateHandlers();
        SoundStep();
        WaitFrame();
        int end = HarnessEndFrame();
        if (end >= 0) status = end;
        if (KeyState[KEY_INPUT_ESCAPE] == 1) break;  // this frame is not shown
        ScreenFlip();
        if (end >= 0) break;
    }
    HarnessShutdown();
    DxLib_End();
    return status;
}
