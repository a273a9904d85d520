// The desktop keys around the game: bindings from physical keys and buttons
// to the game's, the pause key, screenshots on F12, the data folder.
#include <SDL.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <cstring>

#include "platform/kit_fixture.h"
#include "platform/kit_internal.h"
#include "support/test_support.h"

namespace {

// The tests below write to the global binding tables, so each test restores the defaults
// afterwards to keep its changes from leaking into the next one.
struct BindingsTest : ::testing::Test {
    void TearDown() override { ResetBindings(); }
};

TEST_F(BindingsTest, DefaultBindingsLeaveTheKeyboardAsItIs) {
    char physical[256] = {}, game[256];
    physical[KEY_INPUT_Z] = physical[KEY_INPUT_LEFT] = physical[KEY_INPUT_ESCAPE] = physical[0x39] = 1;
    ApplyKeyBindings(physical, game);
    // With the default tables each game key stands for itself and other codes pass through, so the
    // output is the input unchanged.
    EXPECT_EQ(std::memcmp(physical, game, 256), 0);
}

TEST_F(BindingsTest, BoundKeysStandInForTheGameKeys) {
    // Shot and bomb swapped, quit on Q, down on S.
    KeyBindings[GK_SHOT] = KEY_INPUT_X;
    KeyBindings[GK_BOMB] = KEY_INPUT_Z;
    KeyBindings[GK_QUIT] = 0x10;
    KeyBindings[GK_DOWN] = KEY_INPUT_S;
    struct Case {
        int pressed;
        // No entry of GameKeyCodes equals -1, so for such a case every game key must be up.
        int game_key;   // what the game sees down (-1: none of its keys)
    };
    const Case cases[] = {
        {KEY_INPUT_X, KEY_INPUT_Z},
        {KEY_INPUT_Z, KEY_INPUT_X},
        {0x10, KEY_INPUT_ESCAPE},
        {KEY_INPUT_ESCAPE, -1},     // Escape is no longer the quit key
        {KEY_INPUT_S, KEY_INPUT_DOWN},
        {KEY_INPUT_DOWN, -1},
        {KEY_INPUT_UP, KEY_INPUT_UP},
    };
    for (const Case& c : cases) {
        char physical[256] = {}, game[256];
        physical[c.pressed] = 1;
        ApplyKeyBindings(physical, game);
        // The game key must be down exactly when it is the expected one: pressing Z with the bomb
        // bound to Z shows the bomb's code X down and Z up.
        for (int g = 0; g < GK_COUNT; g++)
            EXPECT_EQ(game[GameKeyCodes[g]] != 0, GameKeyCodes[g] == c.game_key)
                << "pressed " << KeyName(c.pressed) << ", game key " << KeyName(GameKeyCodes[g]);
    }
}

TEST_F(BindingsTest, PadButtonsFollowTheirBindingsAndStartNeverReachesTheGame) {
    auto bit = [](int button) { return 1u << button; };
    // Bits already set are kept (0x5), and A under the default bindings adds bit 4.
    EXPECT_EQ(ApplyPadBindings(0x5, bit(SDL_CONTROLLER_BUTTON_A)), 0x5u | 1u << 4);
    EXPECT_EQ(ApplyPadBindings(0, bit(SDL_CONTROLLER_BUTTON_START)), 0u);
    PadBindings[GP_SHOT] = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    PadBindings[GP_BOMB] = SDL_CONTROLLER_BUTTON_A;
    // Pressing the right shoulder now also sets the shot's bit 4, on top of its own bit 9.
    EXPECT_EQ(ApplyPadBindings(0, bit(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)), 1u << 4 | 1u << 9);
    // After A is given to the bomb it sets bit 5 and no longer sets the shot's bit 4.
    EXPECT_EQ(ApplyPadBindings(0, bit(SDL_CONTROLLER_BUTTON_A)), 1u << 5);
    EXPECT_EQ(ApplyPadBindings(0, bit(SDL_CONTROLLER_BUTTON_B)), 0u);
}

TEST(KeyNames, RoundTripAndReservedKeys) {
    for (const char* name : {"Z", "Space", "Left Shift", "Return", "Keypad 8", "Left", "Escape"}) {
        int code = KeyFromName(name);
        ASSERT_GE(code, 0) << name;
        EXPECT_EQ(KeyName(code), name);
    }
    // Name lookup ignores case.
    EXPECT_EQ(KeyFromName("space"), KeyFromName("Space"));
    // P and F12 are kept for pause and screenshots, so no binding can name them.
    EXPECT_EQ(KeyFromName("P"), -1);    // pauses
    EXPECT_EQ(KeyFromName("F12"), -1);  // screenshots
    EXPECT_EQ(KeyFromName("Nothing"), -1);
    EXPECT_EQ(PadButtonFromName("leftshoulder"), SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(PadButtonFromName("start"), -1);
}

class DesktopKeysTest : public KitTest {
protected:
    // The event is only queued; it takes effect at the next ProcessMessage.
    static void Key(SDL_Scancode key, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
};

TEST_F(DesktopKeysTest, PauseKeyIsReportedOncePerPress) {
    // Taking any request left from earlier first makes the check below see only this press.
    TakePauseRequest();
    Key(SDL_SCANCODE_P);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_TRUE(TakePauseRequest());
    // Taking the request clears it, so one press is reported once.
    EXPECT_FALSE(TakePauseRequest());
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    SDL_PushEvent(&e);
    ASSERT_EQ(ProcessMessage(), 0);
    // The pad's Start button raises the same pause request.
    EXPECT_TRUE(TakePauseRequest());
}

TEST_F(DesktopKeysTest, F12SavesNumberedScreenshotsAndLogsTheirNames) {
    ClearDebugLog();
    SetScreenshotFolder(dir + "/shots");
    DrawBox(0, 0, 640, 480, GetColor(200, 30, 30), TRUE);
    Key(SDL_SCANCODE_F12);
    ASSERT_EQ(ProcessMessage(), 0);
    Key(SDL_SCANCODE_F12);
    ASSERT_EQ(ProcessMessage(), 0);
    // Numbering starts at 0001 with four digits and goes up with each shot.
    const std::string first = dir + "/shots/vorlin2-0001.png";
    ASSERT_TRUE(FileExists(first));
    EXPECT_TRUE(FileExists(dir + "/shots/vorlin2-0002.png"));
    SDL_Surface* s = IMG_Load(first.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 480);
    SDL_FreeSurface(s);
    ASSERT_EQ(DebugLogLines().size(), 2u);
    EXPECT_NE(DebugLogLines()[0].find(first), std::string::npos);
    // The folder is a global setting; clearing it keeps later tests from writing there.
    SetScreenshotFolder("");
}

TEST_F(DesktopKeysTest, PauseScreenDimsThePictureAndShowsTheSign) {
    // The pause sign is read from the data folder, so the source tree's data is used for this call
    // and the default is put back right after.
    SetDataFolder(std::string(VORLIN_SOURCE_DIR) + "/data");
    DrawBox(0, 0, 640, 480, GetColor(240, 240, 240), TRUE);
    DrawPauseScreen();
    SetDataFolder("data");
    const std::string shot = dir + "/pause.png";
    ASSERT_EQ(SaveScreenshotPNG(shot.c_str()), 0);
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    // In ARGB8888 red is bits 16 to 23, and pitch is in bytes, so it is divided by 4 to count
    // pixels.
    auto red = [&](int x, int y) { return (static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x] >> 16) & 255; };
    // The white background has to come out dimmed below 140 but stay above 60.
    EXPECT_LT(red(10, 10), 140u);   // dimmed
    EXPECT_GT(red(10, 10), 60u);    // but still seen
    int differing = 0;              // the sign in the middle
    // At least 40 pixels in the middle row that differ from the dimmed background show the sign
    // was drawn.
    for (int x = 240; x < 400; x++) differing += red(x, 240) != red(10, 10);
    EXPECT_GT(differing, 40);
    SDL_FreeSurface(rgb);
}

// A window on the dummy drivers, with audio open.
class WindowedDesktopTest : public DesktopKeysTest {
protected:
    void SetUp() override { StartKit(true, false); }
    void TearDown() override {
        // The volume scale and MusicHandle are global, so they are restored for later tests.
        SetVolumeScale(100, 100);
        MusicHandle = 0;
        DesktopKeysTest::TearDown();
    }
    // The volume of the one channel that plays.
    static int PlayingVolume() {
        int volume = -1, playing = 0;
        // Mix_AllocateChannels(-1) and Mix_Volume(ch, -1) only query the count and the volume;
        // they change nothing.
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ch++)
            if (Mix_Playing(ch)) volume = Mix_Volume(ch, -1), playing++;
        // Unless exactly one channel plays, the result is minus the number playing: 0 when none
        // play and -2 when two do.
        return playing == 1 ? volume : -playing;
    }
};

TEST_F(WindowedDesktopTest, AltEnterSwitchesFullScreenBackAndForth) {
    ASSERT_NE(Kit.window, nullptr);
    Key(SDL_SCANCODE_RETURN, KMOD_LALT);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_TRUE(SDL_GetWindowFlags(Kit.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Enter without Alt leaves the window in full screen.
    Key(SDL_SCANCODE_RETURN);   // Enter alone does not
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_TRUE(SDL_GetWindowFlags(Kit.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The right Alt works like the left, and a second press switches full screen off.
    Key(SDL_SCANCODE_RETURN, KMOD_RALT);
    ASSERT_EQ(ProcessMessage(), 0);
    EXPECT_FALSE(SDL_GetWindowFlags(Kit.window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST_F(WindowedDesktopTest, EffectsAndMusicPlayAtThePlayersLevels) {
    int effect = LoadSoundMem(MakeWav("e.wav", 3000).c_str(), 3);
    // The music file is streamed, so its level shows in Mix_VolumeMusic rather than on a channel.
    int music = LoadSoundMem(MakeWav("m.mp3", 3000).c_str(), 3);   // streamed, as tracks are
    MusicHandle = music;
    struct Case {
        int music_percent, sfx_percent;
        int effect_volume, music_volume;   // mixer channel volumes, 0..128
    };
    // Percent maps onto the mixer's 0..128 range: 25% of effects gives 32, 50% of music gives 64,
    // and 0% of music gives 0.
    const Case cases[] = {{100, 100, 128, 128}, {50, 25, 32, 64}, {0, 100, 128, 0}};
    for (const Case& c : cases) {
        SetVolumeScale(c.music_percent, c.sfx_percent);
        PlaySoundMem(effect, DX_PLAYTYPE_BACK, TRUE);
        EXPECT_EQ(PlayingVolume(), c.effect_volume);
        StopSoundMem(effect);
        PlaySoundMem(music, DX_PLAYTYPE_BACK, TRUE);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.music_volume);
        StopSoundMem(music);
    }
}

// A focus loss inside the player's pause must not bring the sound back.
TEST_F(WindowedDesktopTest, SoundStaysPausedUntilTheLastPauseEnds) {
    int music = LoadSoundMem(MakeWav("m.mp3", 3000).c_str(), 3);
    MusicHandle = music;
    ASSERT_EQ(PlaySoundMem(music, DX_PLAYTYPE_BACK, TRUE), 0);
    // Two pauses are held at once: the player's pause and the one for the lost focus.
    PauseSound(true);        // the player's pause
    SoundPauseAll(true);     // focus lost while paused
    SoundPauseAll(false);    // focus back
    // Ending the focus pause alone must not resume the music while the player's pause still holds.
    EXPECT_TRUE(Mix_PausedMusic());
    PauseSound(false);
    EXPECT_FALSE(Mix_PausedMusic());
    StopSoundMem(music);
}

TEST(DataFolder, GamePathsAreReadFromTheDataFolder) {
    EXPECT_EQ(DataPath("data/map/0_map.dat"), "data/map/0_map.dat");
    SetDataFolder("/opt/game/share/vorlin2/");
    // A leading "data/" is replaced by the folder, and its trailing slash is not doubled; other
    // relative paths and absolute paths are left as they are.
    EXPECT_EQ(DataPath("data/map/0_map.dat"), "/opt/game/share/vorlin2/map/0_map.dat");
    EXPECT_EQ(DataPath("other/file.png"), "other/file.png");
    EXPECT_EQ(DataPath("/abs/data/x"), "/abs/data/x");
    // The data folder is global, so the default "data" is restored.
    SetDataFolder("data");
}

}  // namespace
