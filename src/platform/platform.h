// The multimedia layer: window, drawing, text, sound, input, time and data
// files, over SDL2. Operation names follow the kit the game was written for,
// so the game code reads the same; handles are ints and a failed load yields
// -1, whose later uses do nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_volumes.h"

// ---- System ---------------------------------------------------------------
constexpr int DX_SCREEN_BACK = -2;
constexpr int DX_PLAYTYPE_BACK = 1;
constexpr int DX_INPUT_PAD1 = 1;
constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;
constexpr int DX_BLENDMODE_INVSRC = 10;
constexpr int TRUE = 1;
constexpr int FALSE = 0;
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

int DxLib_Init();
int DxLib_End();
int ProcessMessage();               // non-zero once the window was closed
int SetMainWindowText(const char* utf8);
int ChangeWindowMode(int windowed); // TRUE windowed, FALSE full screen
int SetMouseDispFlag(int flag);
int SetOutApplicationLogValidFlag(int flag);
int GetNowCount();                  // milliseconds (wraps after 2^31)
int64_t GetNowCount64();            // monotonic milliseconds, never wraps
void Sleep(int ms);
int GetRand(int n);                 // uniform 0..n inclusive
void SeedRand(uint64_t seed);
uint64_t GetRandState();            // for replay hashes
void SetRandState(uint64_t state);
int printfDx(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The on-screen debug log, oldest first (bounded).
const std::vector<std::string>& DebugLogLines();
void ClearDebugLog();

// ---- Screen ---------------------------------------------------------------
int SetDrawScreen(int screen);
int ClearDrawScreen();
int ScreenFlip();

// ---- Images ---------------------------------------------------------------
int LoadGraph(const char* path);
int LoadDivGraph(const char* path, int all, int xnum, int ynum, int w, int h, int* out);
// Decode a picture file on a worker thread ahead of its first draw (it may be
// loaded before or after); pictures are otherwise decoded when first drawn.
void PrefetchGraph(const char* path);
// Bytes of decoded pixels held outside textures (a test and benchmark aid).
size_t DecodedPictureBytes();
int DeleteGraph(int handle);
int GetGraphSize(int handle, int* w, int* h);
int DrawGraph(int x, int y, int handle, int trans);
int DrawRectGraph(int dx, int dy, int sx, int sy, int w, int h, int handle, int trans, int turn);
int DrawRotaGraph(int cx, int cy, double scale, double angle, int handle, int trans, int turn = FALSE);
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fill);
int SetDrawBlendMode(int mode, int param);
int SetDrawBright(int r, int g, int b);
unsigned int GetColor(int r, int g, int b);

// ---- Text (UTF-8 in this port) ---------------------------------------------
int SetFontSize(int size);
int SetFontThickness(int thickness);
int ChangeFont(const char* name, int charset);
int ChangeFontType(int type);
int DrawString(int x, int y, const char* text, unsigned int colour);
int GetDrawStringWidth(const char* text, int bytes);

// ---- Sound ----------------------------------------------------------------
int LoadSoundMem(const char* path, int buffers = 3);
int PlaySoundMem(int handle, int playtype, int top_position_flag = TRUE);
int StopSoundMem(int handle);
int CheckSoundMem(int handle);      // 1 while playing
int DeleteSoundMem(int handle);
int ChangeVolumeSoundMem(int volume, int handle);
int SetSoundCurrentTime(int ms, int handle);

// ---- Input ----------------------------------------------------------------
int GetHitKeyStateAll(char* buf256);  // 1 per key down, by DirectInput scan code
int GetJoypadInputState(int pad);     // bit 0 down, 1 left, 2 right, 3 up, 4.. buttons

// DirectInput scan codes the game uses.
constexpr int KEY_INPUT_ESCAPE = 0x01;
constexpr int KEY_INPUT_A = 0x1E;
constexpr int KEY_INPUT_S = 0x1F;
constexpr int KEY_INPUT_D = 0x20;
constexpr int KEY_INPUT_Z = 0x2C;
constexpr int KEY_INPUT_X = 0x2D;
constexpr int KEY_INPUT_C = 0x2E;
constexpr int KEY_INPUT_UP = 0xC8;
constexpr int KEY_INPUT_LEFT = 0xCB;
constexpr int KEY_INPUT_RIGHT = 0xCD;
constexpr int KEY_INPUT_DOWN = 0xD0;

// ---- Data files -----------------------------------------------------------
int FileRead_open(const char* path);  // 0 on failure
int FileRead_gets(char* buf, int size, int handle);
int FileRead_getc(int handle);        // byte, -1 at the end
int FileRead_read(void* buf, int size, int handle);  // bytes read, 0 at the end, -1 on a bad handle
int FileRead_eof(int handle);
int FileRead_close(int handle);

// ---- Port additions: run modes and test aids --------------------------------
struct PlatformConfig {
    bool headless = false;     // dummy video/audio, no pacing, no focus pause
    bool draw_pixels = true;   // headless without a screenshot skips pixel work
    bool vsync = true;         // windowed runs present in step with the display
    int scale = 1;             // the window starts at this multiple of 640 x 480
};
void PlatformConfigure(const PlatformConfig& cfg);
const PlatformConfig& PlatformGetConfig();
// Whether drawing calls do pixel work (false in a plain headless run).
bool PlatformDrawsPixels();

// While an override is set, GetHitKeyStateAll and GetJoypadInputState report
// these keys instead of the devices (input scripts, replays, autopilot).
void SetInputOverride(bool enabled);
void SetOverrideKeys(const uint8_t keys[256], uint32_t pad_mask);
// Request that ProcessMessage report the window as closed.
void RequestQuit();
// Write the last drawn frame as a 640 x 480 PNG; 0 on success.
int SaveScreenshotPNG(const char* path);
// True while the window has lost focus (the frame loop pauses then).
bool PlatformPaused();
// How many pauses for lost focus have ended so far.
uint64_t PlatformPauseCount();
// Whether presents wait for the display, and the rule that decides it from
// the display's refresh rate in Hz (0 when unknown).
bool PlatformVsync();
bool VsyncSuitsRefreshRate(int hz);

// ---- Where the files are (locations.cpp) ------------------------------------
// The data folder holds img/, wav/, music/ and map/. The game names its files
// "data/..."; the kit's loaders read them from the data folder instead.
void SetDataFolder(const std::string& folder);
const std::string& DataFolder();
std::string DataPath(const char* path);
// The data folder of an installed game (share/vorlin2 beside its bin/), or ""
// when this binary does not run from an install.
std::string InstalledDataFolder();
// $XDG_DATA_HOME/vorlin2, $XDG_CONFIG_HOME/vorlin2 (or their ~/.local/share
// and ~/.config defaults); "" when neither the variable nor HOME is usable.
std::string UserDataFolder();
std::string UserConfigFolder();
// The user's pictures folder (user-dirs.dirs), or "" when there is none.
std::string UserPicturesFolder();
bool IsFolder(const std::string& path);
// Creates a folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

// ---- Desktop additions (kit_desktop.cpp, bindings.cpp) ----------------------
// True once per press of P or the joypad's Start since the last call.
bool TakePauseRequest();
void RequestPause();             // as if P were pressed
// Stops (true) or resumes (false) every sound and the music.
void PauseSound(bool pause);
// Shows the picture again as it stands, without the debug log.
void RefreshScreen();
// Dims the last picture and draws the pause sign over it (its picture, or
// the word when the picture is missing).
void DrawPauseScreen();
// Screenshots taken with F12 go to this folder.
void SetScreenshotFolder(const std::string& folder);
// Effects and music at this percentage of the game's own volumes (0..100).
void SetVolumeScale(int music_percent, int sfx_percent);

// Game keys: the keyboard keys the game reads (scan codes above) and, in the
// same order, the physical keys the player has bound to them.
enum { GK_LEFT, GK_UP, GK_RIGHT, GK_DOWN, GK_SHOT, GK_BOMB, GK_CONTINUE, GK_QUIT, GK_COUNT };
extern const int GameKeyCodes[GK_COUNT];
extern int KeyBindings[GK_COUNT];
// Joypad buttons 1..3 (shot, bomb, continue) and the controller button bound
// to each, as an index of the controller's buttons (0 = A ...).
enum { GP_SHOT, GP_BOMB, GP_CONTINUE, GP_COUNT };
extern int PadBindings[GP_COUNT];
extern const int PadDefaults[GP_COUNT];
void ResetBindings();
// The keyboard as the game sees it: the physical keys (scan codes) with the
// bound keys standing in for the game keys.
void ApplyKeyBindings(const char physical[256], char game[256]);
// The joypad mask as the game sees it, from the controller's buttons
// (bit b = controller button b) and the directions already in bits 0..3.
uint32_t ApplyPadBindings(uint32_t directions, uint32_t controller_buttons);
// Key and button names for the settings file: scan code or -1, button or -1.
int KeyFromName(const std::string& name);
std::string KeyName(int scan_code);
int PadButtonFromName(const std::string& name);
std::string PadButtonName(int button);

// ---- Input sampling (input.cpp) --------------------------------------------
enum { BTN_LEFT, BTN_UP, BTN_RIGHT, BTN_DOWN, BTN_SHOT, BTN_BOMB, BTN_CONTINUE,
       BTN_SPARE1, BTN_SPARE2, BTN_SPARE3, BTN_COUNT };
extern int32_t KeyState[256];
extern int32_t PadState[16];
extern int32_t ButtonMap[10];
void SampleKeys();
void SamplePad();
int32_t CheckStatePad(int index);
void ResetControls();
// Hold counter of game button `slot` (BTN_*), read through ButtonMap.
inline int32_t Button(int slot) { return CheckStatePad(ButtonMap[slot]); }

// ---- Sound effects and music (sound.cpp) -----------------------------------
constexpr int SOUND_MAX = 100;
constexpr int SOUND_CLEARED = 90;
constexpr int SOUND_FILES = 47;
extern int32_t SoundRequests[SOUND_MAX];
extern int SoundHandles[SOUND_MAX];
extern int MusicRequest, MusicCurrent, MusicHandle;
extern int MusicStopRequest, MusicHold, MusicReplay;
void SoundStep();
void StartMusic();
void LoadMusic();

// ---- Resource catalogue (resources.cpp) ------------------------------------
constexpr int ENEMY_IMAGE_SLOTS = 222;
constexpr int ENEMY_SHOT_IMAGE_SLOTS = 49;
extern int ImgNumberMiddle[10], ImgNumberSmall[10];
extern int titleBack, titleFront, titleCursor, titleScreen[2], titleLevel[4];
extern int vorlinkun, mainFrame, ImgStageNumber[28], ImgPowerGauge[3];
extern int ImgGameOver, ImgGameOver2, ImgCredit, missionClear[10];
extern int ImgStageClear, ImgAllClear, ImgStageSelectBack, ImgStageSelectArrow;
extern int ImgStageSelect, ImgStageSelect2, ImgBomb00[16], ImgItem[10];
extern int ImgChar0, ImgChar0Bomb[16], ImgArm[4], PlayerShotImages[18], ImgVorlin[16];
extern int EnemyImages[ENEMY_IMAGE_SLOTS][10];
extern int EnemyShotImages[ENEMY_SHOT_IMAGE_SLOTS][20];
extern unsigned int ColorBlack;
void LoadResources();
// Decode ahead, on worker threads, pictures about to be shown.
void PrefetchTitlePictures();
void PrefetchPlayPictures();
void PrefetchBossPictures(int boss);
