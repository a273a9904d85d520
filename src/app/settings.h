// The player's settings file: key and joypad bindings, volumes, window scale
// and vsync, read at start-up; and where the game keeps its files.
#pragma once
#include <string>
#include <vector>

#include "platform/platform.h"

struct GameSettings {
    int keys[GK_COUNT];         // physical key (scan code) for each game key
    int pad[GP_COUNT];          // controller button for joypad buttons 1..3
    int music_volume = 100;     // percent of the game's own volumes
    int sfx_volume = 100;
    int scale = 1;              // window scale at start
    bool vsync = true;
};

// The defaults: the game's own keys and buttons, full volume, scale 1, vsync.
GameSettings DefaultSettings();
// Reads the text of a settings file over the defaults. Each bad line adds
// one message "FILE:LINE: reason" and leaves its setting at the default.
GameSettings ParseSettings(const std::string& text, const std::string& file,
                           std::vector<std::string>* messages);
// The file with every setting commented out at its default.
std::string SettingsTemplate();

// Start-up, after the command line: chooses the data folder and the save
// file, reads the settings file and lets the command line override it, and
// hands the result to the kit. Returns -1 to go on, otherwise an exit status.
int DesktopStartup();

// The pause (P or the joypad's Start) in the play states: no game frame runs
// and nothing sounds until it is pressed again. Returns non-zero when the
// program is to end (the window was closed or the quit key pressed).
bool PauseAllowed();
int RunPause();
extern long long PausedPasses;   // passes of the pause loop run so far
