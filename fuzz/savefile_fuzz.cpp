// Arbitrary bytes as savedata.sav: loading leaves a record that loading again
// does not change, and the save the game then writes loads to the same
// record; then the title, its fade and the stage map with buttons pressed,
// up to the start of the first stage (at most 80 frames): nothing may crash,
// hang or read out of bounds. Play itself on hostile saves is the soak's and
// the damaged-save tests' work; stopping before the stage keeps this target
// at thousands of inputs a second.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "platform/platform.h"

static std::string save_path;

static void InitOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // In memory where there is a tmpfs: every input writes and renames files.
    char shm[] = "/dev/shm/vorlin2-fuzz-XXXXXX";
    char tmp[] = "/tmp/vorlin2-fuzz-XXXXXX";
    const char* folder = mkdtemp(shm);
    if (!folder) folder = mkdtemp(tmp);
    if (!folder) std::abort();
    save_path = std::string(folder) + "/savedata.sav";
    SaveFilePath = save_path.c_str();
    SaveSync = false;  // the saves of one run need not reach the disk
    PlatformConfig cfg;
    cfg.headless = true;
    cfg.draw_pixels = false;
    PlatformConfigure(cfg);
    DxLib_Init();
    std::atexit([] { DxLib_End(); });
    SetDrawScreen(DX_SCREEN_BACK);
    LoadResources();
    ResetControls();
    SeedRand(1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InitOnce();
    FILE* f = std::fopen(save_path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    std::memset(&GameProgress, 0, sizeof GameProgress);
    LoadGame();
    // Whatever the file held, the record now holds only values the game
    // writes: loading it again changes nothing, and the ship takes part.
    static GameProgressRecord loaded;
    loaded = GameProgress;
    RepairLoadedRecord();
    if (std::memcmp(&loaded, &GameProgress, sizeof loaded) != 0 || GameProgress.player.enabled != 1) std::abort();
    SaveDisabled = false;
    SaveGame();
    std::memset(&GameProgress, 0, sizeof GameProgress);
    LoadGame();
    if (std::memcmp(&loaded, &GameProgress, sizeof loaded) != 0) std::abort();
    SaveDisabled = true;
    func_state = 10;
    SetInputOverride(true);
    uint8_t keys[256] = {};
    // The last bytes of the input choose which keys are held in each frame.
    const int keymap[] = {KEY_INPUT_Z, KEY_INPUT_DOWN, KEY_INPUT_RIGHT, KEY_INPUT_X,
                          KEY_INPUT_C, KEY_INPUT_UP, KEY_INPUT_LEFT, KEY_INPUT_Z};
    for (int frame = 0; frame < 80 && func_state != 190; frame++) {
        uint8_t pick = size ? data[(frame / 4) % size] : 0;
        std::memset(keys, 0, sizeof keys);
        for (int b = 0; b < 8; b++)
            if ((pick >> b) & 1 && frame % 2 == 0) keys[keymap[b]] = 1;
        SetOverrideKeys(keys, 0);
        SampleKeys();
        SamplePad();
        for (int i = 0; i < SOUND_CLEARED; i++) SoundRequests[i] = 0;
        // Screen-mode changes are not exercised here: they would reload everything.
        if (func_state == 1 || func_state == 2 || func_state == 3) func_state = 10;
        RunStateHandlers();
        SoundStep();
    }
    return 0;
}
