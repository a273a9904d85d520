// Effect requests, the music requests, and sound handles that must stay safe.
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/kit_fixture.h"
#include "support/test_support.h"

namespace {

class SoundTest : public KitTest {
protected:
    void SetUp() override {
        // A windowed run on the dummy drivers: headless runs open no audio.
        StartKit(true, false);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        std::filesystem::create_directories("data/music");
        MakeWav("data/music/5.mp3", 3000);   // a WAV under the track's name loads alike
        MakeWav("data/music/6.mp3", 3000);
        std::memset(SoundRequests, 0, sizeof SoundRequests);
        std::memset(SoundHandles, 0, sizeof SoundHandles);
        MusicRequest = MusicCurrent = 999;
        MusicHandle = MusicStopRequest = MusicHold = MusicReplay = 0;
    }
    void TearDown() override {
        ASSERT_EQ(chdir(VORLIN_SOURCE_DIR), 0);
        KitTest::TearDown();
    }
    void Step() {
        SoundStep();
        std::memset(SoundRequests, 0, SOUND_CLEARED * sizeof SoundRequests[0]);
    }
};

TEST_F(SoundTest, AudioDeviceIsOpen) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0) << "the dummy audio driver should open";
}

TEST_F(SoundTest, RequestedEffectPlaysOnceAndRestartsWithoutOverlap) {
    SoundHandles[3] = LoadSoundMem(MakeWav("3.wav", 2000).c_str(), 3);
    ASSERT_GT(SoundHandles[3], 0);
    EXPECT_EQ(CheckSoundMem(SoundHandles[3]), 0);
    SoundRequests[3] = 1;
    Step();
    EXPECT_EQ(CheckSoundMem(SoundHandles[3]), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    SoundRequests[3] = 1;
    Step();
    EXPECT_EQ(Mix_Playing(-1), 1) << "a repeated request cuts the effect, never overlaps it";
    Step();
    EXPECT_EQ(CheckSoundMem(SoundHandles[3]), 1) << "no request: the effect sounds on";
    StopSoundMem(SoundHandles[3]);
    EXPECT_EQ(CheckSoundMem(SoundHandles[3]), 0);
    // Unloaded entries (0) are requested like any other and do nothing.
    SoundRequests[50] = 1;
    SoundRequests[99] = 1;
    Step();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, PlaybackBuffersLimitOverlap) {
    int h = LoadSoundMem(MakeWav("x.wav", 2000).c_str(), 3);
    for (int i = 0; i < 5; i++) PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE);
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST_F(SoundTest, MusicRequestsHoldReplayAndStop) {
    MusicRequest = 5;
    Step();
    EXPECT_EQ(MusicCurrent, 5);
    int first = MusicHandle;
    ASSERT_GT(first, 0);
    EXPECT_EQ(CheckSoundMem(first), 1);

    Step();   // the same track again: nothing happens
    EXPECT_EQ(MusicHandle, first);

    MusicHold = 1;   // a held change loads the new track silently
    MusicRequest = 6;
    Step();
    EXPECT_EQ(MusicHold, 0);
    EXPECT_NE(MusicHandle, first);
    EXPECT_EQ(CheckSoundMem(first), -1) << "the old track is deleted";
    int held = MusicHandle;
    EXPECT_EQ(CheckSoundMem(held), 0);

    MusicReplay = 1;   // starts the loaded track without loading
    Step();
    EXPECT_EQ(MusicReplay, 0);
    EXPECT_EQ(MusicHandle, held);
    EXPECT_EQ(CheckSoundMem(held), 1);

    MusicReplay = 1;   // with another number: plays the loaded one, records the number
    MusicRequest = 5;
    Step();
    EXPECT_EQ(MusicHandle, held);
    EXPECT_EQ(MusicCurrent, 5);
    EXPECT_EQ(CheckSoundMem(held), 1);

    MusicStopRequest = 1;   // the handle is deleted but kept
    Step();
    EXPECT_EQ(MusicStopRequest, 0);
    EXPECT_EQ(MusicHandle, held);
    EXPECT_EQ(Mix_Playing(-1), 0);

    Step();   // same number: still nothing
    MusicReplay = 1;   // replaying the deleted track is safe and silent
    Step();
    EXPECT_EQ(Mix_Playing(-1), 0);
    MusicStopRequest = 1;   // stopping it again too
    Step();

    MusicRequest = 7;   // no such file: an invalid handle, silence
    Step();
    EXPECT_EQ(MusicHandle, -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    MusicRequest = 6;   // and the next track plays again
    Step();
    EXPECT_EQ(CheckSoundMem(MusicHandle), 1);
}

// A track is streamed by the mixer's music stream, not decoded into a chunk;
// what the game does with its handle stays the same.
TEST_F(SoundTest, MusicIsStreamedAndReplaysFromItsStart) {
    MusicRequest = 5;
    Step();
    ASSERT_EQ(CheckSoundMem(MusicHandle), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 0) << "no mixer channel holds the track";
    EXPECT_EQ(Mix_VolumeMusic(-1), 110) << "MUSIC_VOLUME 190 is -1.3 dB";
    SDL_Delay(400);
    EXPECT_GT(Mix_GetMusicPosition(nullptr), 0.2);
    MusicReplay = 1;
    Step();
    EXPECT_LT(Mix_GetMusicPosition(nullptr), 0.2) << "a replay starts the track over";
    EXPECT_EQ(CheckSoundMem(MusicHandle), 1);

    int first = MusicHandle;
    MusicRequest = 6;   // the next track takes the stream; the old one is deleted
    Step();
    EXPECT_NE(MusicHandle, first);
    EXPECT_EQ(CheckSoundMem(first), -1);
    EXPECT_EQ(CheckSoundMem(MusicHandle), 1);
    MusicStopRequest = 1;
    Step();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Effects are decoded when first played: a damaged file loads, then stays
// silent; a start offset set before the first play still applies.
TEST_F(SoundTest, EffectsDecodeOnFirstPlay) {
    std::string bad = dir + "/bad.wav";
    WriteFile(bad, "RIFF....WAVEnot really");
    int h = LoadSoundMem(bad.c_str(), 3);
    ASSERT_GT(h, 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);

    int o = LoadSoundMem(MakeWav("late.wav", 1000).c_str(), 3);
    EXPECT_EQ(SetSoundCurrentTime(990, o), 0);
    EXPECT_EQ(PlaySoundMem(o, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(o), 1);
    SDL_Delay(200);
    EXPECT_EQ(CheckSoundMem(o), 0) << "only the last 10 ms were played";
}

TEST_F(SoundTest, InvalidHandlesDoNothing) {
    int h = LoadSoundMem(MakeWav("d.wav", 500).c_str(), 3);
    ASSERT_EQ(DeleteSoundMem(h), 0);
    int image = LoadGraph(MakePng("i.png", 2, 2, [](int, int) { return RGB(1, 1, 1); }).c_str());
    ASSERT_GT(image, 0);
    for (int bad : {-1, 0, h, image, 47}) {
        EXPECT_EQ(PlaySoundMem(bad, DX_PLAYTYPE_BACK, TRUE), -1) << bad;
        EXPECT_EQ(StopSoundMem(bad), -1) << bad;
        EXPECT_EQ(CheckSoundMem(bad), -1) << bad;
        EXPECT_EQ(ChangeVolumeSoundMem(100, bad), -1) << bad;
        EXPECT_EQ(SetSoundCurrentTime(0, bad), -1) << bad;
        EXPECT_EQ(DeleteSoundMem(bad), -1) << bad;
    }
    EXPECT_EQ(LoadSoundMem("no/such.wav", 3), -1);
    EXPECT_EQ(DrawGraph(0, 0, image, TRUE), 0);
}

TEST_F(SoundTest, StartOffsetAndVolume) {
    int h = LoadSoundMem(MakeWav("o.wav", 1000).c_str(), 3);
    EXPECT_EQ(SetSoundCurrentTime(900, h), 0);
    EXPECT_EQ(ChangeVolumeSoundMem(0, h), 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(h), 1);
    EXPECT_EQ(SetSoundCurrentTime(0, h), 0);
    EXPECT_EQ(ChangeVolumeSoundMem(255, h), 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(DeleteSoundMem(h), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// Headless runs open no audio device: sounds are not decoded, yet handles
// of existing files are valid and every call is safe.
class HeadlessSoundTest : public KitTest {};

TEST_F(HeadlessSoundTest, HandlesWorkWithoutAnAudioDevice) {
    std::string wav = MakeWav("a.wav", 100);
    int h = LoadSoundMem(wav.c_str(), 3);
    EXPECT_GT(h, 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), 0);
    EXPECT_EQ(CheckSoundMem(h), 0);
    EXPECT_EQ(ChangeVolumeSoundMem(28, h), 0);
    EXPECT_EQ(DeleteSoundMem(h), 0);
    EXPECT_EQ(PlaySoundMem(h, DX_PLAYTYPE_BACK, TRUE), -1);
    EXPECT_EQ(LoadSoundMem((dir + "/missing.wav").c_str(), 3), -1);
}

}  // namespace
