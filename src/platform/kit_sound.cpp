// Sounds as whole decoded chunks on mixer channels. A sound may sound as
// many times at once as it has playback buffers. MP3 files (the music tracks)
// are streamed instead: the mixer's one music stream decodes them while they
// play, so a long track costs neither the memory of its samples nor the time
// to decode it whole when it is loaded.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/kit_internal.h"

namespace {

// Sound handles carry their own tag, so an image or file handle never
// reaches a sound; slots are never reused.
constexpr int SOUND_TAG = 0x02000000;
constexpr int INDEX_MASK = 0x00ffffff;
constexpr int FIRST_CHANNELS = 64;
constexpr int MAX_CHANNELS = 512;

struct Sound {
    Mix_Chunk* chunk = nullptr;        // null when no audio device is open
    Mix_Music* music = nullptr;        // a streamed track instead of a chunk
    std::string path;                  // decoded into chunk on first play
    Mix_Chunk* from_offset = nullptr;  // view of chunk starting at start_ms
    int start_ms = 0;
    int buffers = 3;
    int volume = 128;                  // mixer volume 0..128
    bool alive = false;
};
std::vector<Sound> sounds;

// Which sound each channel was last started for, and when.
struct ChannelUse {
    int handle;
    uint64_t started;
};
std::vector<ChannelUse> channels;
uint64_t play_clock = 0;
// The handle whose track the music stream was last started for.
int music_owner = 0;
int sound_pauses = 0;         // nested pauses of all sound (player, focus)

bool StreamedFile(const char* path) {
    size_t n = std::strlen(path);
    return n >= 4 && strcasecmp(path + n - 4, ".mp3") == 0;
}

bool OwnsMusic(int handle) { return music_owner == handle && Mix_PlayingMusic(); }

void HaltMusicOf(int handle) {
    if (OwnsMusic(handle)) Mix_HaltMusic();
}

Sound* FindSound(int handle) {
    if ((handle & ~INDEX_MASK) != SOUND_TAG) return nullptr;
    size_t index = static_cast<size_t>((handle & INDEX_MASK) - 1);
    if (index >= sounds.size() || !sounds[index].alive) return nullptr;
    return &sounds[index];
}

bool ChannelPlays(int ch, int handle) {
    return channels[static_cast<size_t>(ch)].handle == handle && Mix_Playing(ch);
}

void HaltChannels(int handle) {
    for (int ch = 0; ch < static_cast<int>(channels.size()); ch++)
        if (ChannelPlays(ch, handle)) Mix_HaltChannel(ch);
}

void FreeOffsetChunk(Sound& s) {
    if (s.from_offset) Mix_FreeChunk(s.from_offset);   // does not free the shared samples
    s.from_offset = nullptr;
}

int FreeChannel() {
    for (int ch = 0; ch < static_cast<int>(channels.size()); ch++)
        if (!Mix_Playing(ch)) return ch;
    if (channels.size() >= MAX_CHANNELS) return -1;
    int ch = static_cast<int>(channels.size());
    int count = Mix_AllocateChannels(static_cast<int>(std::min<size_t>(channels.size() * 2, MAX_CHANNELS)));
    channels.resize(static_cast<size_t>(count), ChannelUse{0, 0});
    return ch < count ? ch : -1;
}

// Bytes of audio per millisecond at the device's format, whole frames only.
size_t OffsetBytes(int ms, Uint32 length) {
    int freq = 0, chans = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &chans)) return 0;
    size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8 * chans);
    size_t bytes = static_cast<size_t>(static_cast<int64_t>(ms) * freq / 1000) * frame;
    return std::min<size_t>(bytes, length / frame * frame);
}

}  // namespace

void SoundInit() {
    Kit.audio_open = false;
    sounds.reserve(64);
    // Headless runs open no audio device: requests are still processed,
    // handles stay valid, and nothing is decoded or heard.
    if (Kit.config.headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: %s (running silent)\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: %s (running silent)\n", Mix_GetError());
        return;
    }
    Kit.audio_open = true;
    int count = Mix_AllocateChannels(FIRST_CHANNELS);
    channels.assign(static_cast<size_t>(count), ChannelUse{0, 0});
}

void SoundShutdown() {
    if (Kit.audio_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (Sound& s : sounds) {
        FreeOffsetChunk(s);
        if (s.chunk) Mix_FreeChunk(s.chunk);
        if (s.music) Mix_FreeMusic(s.music);
        s.chunk = nullptr;
        s.music = nullptr;
        s.alive = false;   // old handles stay invalid
    }
    music_owner = 0;
    sound_pauses = 0;
    channels.clear();
    if (Kit.audio_open) Mix_CloseAudio();
    Mix_Quit();
    Kit.audio_open = false;
}

// Pauses nest (the player's pause, then a focus loss inside it): the sound
// resumes only when the last of them ends.
void SoundPauseAll(bool pause) {
    if (!Kit.audio_open) return;
    if (pause) {
        if (sound_pauses++ == 0) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        }
    } else if (sound_pauses > 0 && --sound_pauses == 0) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

int LoadSoundMem(const char* path, int buffers) {
    if (!Kit.initialised || !path) return -1;
    const std::string file = DataPath(path);
    path = file.c_str();
    if (sounds.size() >= static_cast<size_t>(INDEX_MASK)) return -1;
    Sound s;
    if (Kit.audio_open && StreamedFile(path)) {
        // Reads the header only; the format is told by the content, not the name.
        s.music = Mix_LoadMUSType_RW(SDL_RWFromFile(path, "rb"), MUS_NONE, 1);
        if (!s.music) return -1;
    } else {
        // The handle is valid as long as the file is there; an effect is
        // decoded when it is first played (never, in a silent run).
        FILE* f = std::fopen(path, "rb");
        if (!f) return -1;
        std::fclose(f);
        if (Kit.audio_open) s.path = path;
    }
    s.buffers = std::clamp(buffers, 1, 32);
    s.alive = true;
    sounds.push_back(s);
    return SOUND_TAG | static_cast<int>(sounds.size());
}

int PlaySoundMem(int handle, int, int) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    if (s->music) {
        // One stream: a track starts over from its start position.
        Mix_HaltMusic();
        Mix_VolumeMusic(MusicMixVolume(s->volume));
        music_owner = handle;
        return Mix_FadeInMusicPos(s->music, 1, 0, s->start_ms / 1000.0) == 0 ? 0 : -1;
    }
    if (!s->chunk && !s->path.empty()) {
        s->chunk = Mix_LoadWAV(s->path.c_str());
        s->path.clear();   // a file that fails to decode stays silent
        if (s->chunk) {
            Mix_VolumeChunk(s->chunk, s->volume);
            if (s->start_ms > 0) {
                int ms = s->start_ms;
                s->start_ms = 0;
                SetSoundCurrentTime(ms, handle);
            }
        }
    }
    if (!s->chunk) return 0;
    // All buffers sounding: the oldest one starts over.
    int playing = 0, oldest = -1;
    for (int ch = 0; ch < static_cast<int>(channels.size()); ch++) {
        if (!ChannelPlays(ch, handle)) continue;
        playing++;
        if (oldest < 0 || channels[static_cast<size_t>(ch)].started < channels[static_cast<size_t>(oldest)].started)
            oldest = ch;
    }
    int ch;
    if (playing >= s->buffers) {
        ch = oldest;
        Mix_HaltChannel(ch);
    } else {
        ch = FreeChannel();
        if (ch < 0) return -1;
    }
    Mix_Chunk* chunk = s->from_offset ? s->from_offset : s->chunk;
    Mix_VolumeChunk(chunk, s->volume);
    Mix_Volume(ch, ChannelVolume(handle));
    if (Mix_PlayChannel(ch, chunk, 0) < 0) return -1;
    channels[static_cast<size_t>(ch)] = {handle, ++play_clock};
    return 0;
}

int StopSoundMem(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    if (s->chunk) HaltChannels(handle);
    if (s->music) HaltMusicOf(handle);
    return 0;
}

int CheckSoundMem(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    if (s->music) return OwnsMusic(handle) ? 1 : 0;
    if (!s->chunk) return 0;
    for (int ch = 0; ch < static_cast<int>(channels.size()); ch++)
        if (ChannelPlays(ch, handle)) return 1;
    return 0;
}

int DeleteSoundMem(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    if (s->chunk) HaltChannels(handle);
    FreeOffsetChunk(*s);
    if (s->chunk) Mix_FreeChunk(s->chunk);
    if (s->music) {
        HaltMusicOf(handle);
        Mix_FreeMusic(s->music);
        if (music_owner == handle) music_owner = 0;
    }
    s->chunk = nullptr;
    s->music = nullptr;
    s->alive = false;
    return 0;
}

int ChangeVolumeSoundMem(int volume, int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    // The kit's volume v means a gain of 10 log10(v / 255) dB, no lower than
    // -100 dB; the mixer wants the amplitude factor on a 0..128 scale.
    double v = std::clamp(volume, 0, 255);
    double db = v > 0 ? std::max(10.0 * std::log10(v / 255.0), -100.0) : -100.0;
    s->volume = static_cast<int>(std::lround(MIX_MAX_VOLUME * std::pow(10.0, db / 20.0)));
    if (s->chunk) Mix_VolumeChunk(s->chunk, s->volume);
    if (s->from_offset) Mix_VolumeChunk(s->from_offset, s->volume);
    if (s->music && OwnsMusic(handle)) Mix_VolumeMusic(MusicMixVolume(s->volume));
    return 0;
}

// The position the next play starts from; a play already sounding goes on.
// A streamed track seeks to it when it starts.
int SetSoundCurrentTime(int ms, int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    ms = std::max(ms, 0);
    if (ms == s->start_ms) return 0;
    if (s->from_offset) {
        // A channel may still be reading the old view.
        for (int ch = 0; ch < static_cast<int>(channels.size()); ch++)
            if (ChannelPlays(ch, handle) && Mix_GetChunk(ch) == s->from_offset) Mix_HaltChannel(ch);
        FreeOffsetChunk(*s);
    }
    s->start_ms = ms;
    if (ms > 0 && s->chunk) {
        size_t skip = OffsetBytes(ms, s->chunk->alen);
        s->from_offset = Mix_QuickLoad_RAW(s->chunk->abuf + skip, static_cast<Uint32>(s->chunk->alen - skip));
        if (s->from_offset) Mix_VolumeChunk(s->from_offset, s->volume);
    }
    return 0;
}
