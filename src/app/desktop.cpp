// Start-up of the desktop game around the game itself: where the data and
// the save are, the settings file with the command line over it; and the
// pause.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/game.h"
#include "app/settings.h"
#include "harness/harness.h"
#include "platform/platform.h"

long long PausedPasses = 0;

namespace {

std::string SavePath;     // keeps SaveFilePath's text alive

constexpr std::streamsize SETTINGS_MAX_BYTES = 65536;   // far more than every setting needs

// The settings file's text; a larger file is cut, and its last line is
// then reported like any other bad line.
bool ReadSmallFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text->assign(static_cast<size_t>(SETTINGS_MAX_BYTES), '\0');
    in.read(text->data(), SETTINGS_MAX_BYTES);
    text->resize(static_cast<size_t>(in.gcount()));
    return true;
}

}  // namespace

int DesktopStartup() {
    // The data folder: --data, else $VORLIN2_DATA, else the install's, else ./data.
    const std::string installed = InstalledDataFolder();
    const char* env = std::getenv("VORLIN2_DATA");
    std::string folder;
    if (!Harness.data_dir.empty()) {
        if (!IsFolder(Harness.data_dir)) {
            std::fprintf(stderr, "vorlin2: --data: '%s' is not a folder\n", Harness.data_dir.c_str());
            return 2;
        }
        folder = Harness.data_dir;
    } else if (env && *env && IsFolder(env)) {
        folder = env;
    } else {
        if (env && *env) printfDx("VORLIN2_DATA: '%s' is not a folder; not used\n", env);
        folder = installed;
    }
    if (!folder.empty()) SetDataFolder(folder);

    // An installed game keeps its save in the user's data folder; run from
    // the source tree it stays in the working directory.
    const std::string user_data = UserDataFolder();
    if (!installed.empty() && !user_data.empty()) {
        MakeFolders(user_data);
        SavePath = user_data + "/savedata.sav";
        SaveFilePath = SavePath.c_str();
    }
    std::string pictures = UserPicturesFolder();
    if (pictures.empty()) pictures = !installed.empty() && !user_data.empty() ? user_data : ".";
    SetScreenshotFolder(pictures);

    GameSettings settings = DefaultSettings();
    const std::string config = UserConfigFolder();
    std::string text;
    if (!config.empty() && ReadSmallFile(config + "/settings.ini", &text)) {
        std::vector<std::string> messages;
        settings = ParseSettings(text, config + "/settings.ini", &messages);
        constexpr size_t SHOWN = 20;   // a file of garbage must not bury the screen
        for (size_t i = 0; i < messages.size() && i < SHOWN; i++) printfDx("%s\n", messages[i].c_str());
        if (messages.size() > SHOWN)
            printfDx("%s: %zu more lines not used\n", (config + "/settings.ini").c_str(), messages.size() - SHOWN);
    } else if (!config.empty() && !installed.empty() && MakeFolders(config)) {
        // An installed game leaves the player a file to edit, every setting
        // commented out at its default.
        std::ofstream out(config + "/settings.ini");
        out << SettingsTemplate();
    }
    if (Harness.music_volume >= 0) settings.music_volume = Harness.music_volume;
    if (Harness.sfx_volume >= 0) settings.sfx_volume = Harness.sfx_volume;
    if (Harness.scale >= 0) settings.scale = Harness.scale;

    for (int g = 0; g < GK_COUNT; g++) KeyBindings[g] = settings.keys[g];
    for (int b = 0; b < GP_COUNT; b++) PadBindings[b] = settings.pad[b];
    SetVolumeScale(settings.music_volume, settings.sfx_volume);
    PlatformConfig platform = PlatformGetConfig();
    platform.scale = settings.scale;
    platform.vsync = settings.vsync;
    PlatformConfigure(platform);
    return -1;
}

bool PauseAllowed() {
    return func_state == 200 || func_state == 400 || func_state == 410 || func_state == 420;
}

int RunPause() {
    PauseSound(true);
    DrawPauseScreen();
    RefreshScreen();
    int status = 0;
    for (int passes = 1;; passes++) {
        if (ProcessMessage() != 0) {
            status = 1;
            break;
        }
        PausedPasses++;
        if (TakePauseRequest()) break;
        if (Harness.pause_at >= 0 && passes >= PAUSE_TEST_PASSES) break;
        char keys[256];
        GetHitKeyStateAll(keys);
        if (keys[KEY_INPUT_ESCAPE]) {  // the quit key still quits at once
            status = 1;
            break;
        }
        if (!PlatformGetConfig().headless) Sleep(10);
    }
    PauseSound(false);
    return status;
}
