// Offline rendering through FluidSynth with Debian's General MIDI SoundFont
// FluidR3 (uncompressed samples: nothing to decode, so it loads at once),
// and loudness measurement (EBU R128), shared by the music and the effects.
//
// Rendering is single-threaded, without an audio driver, at a fixed sample
// rate and in fixed blocks, so the same score gives the same samples on every
// run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

constexpr const char* SOUNDFONT_PATH = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int SF_BLOCK = 64;      // samples per render call; events fall on block starts
constexpr int SF_CHANNELS = 16;   // MIDI channels, each rendered to a stereo stem of its own
constexpr int DRUM_BANK = 128;

enum MidiKind : uint8_t { EV_OFF, EV_PROGRAM, EV_CC, EV_BEND, EV_GEN, EV_ON };  // offs first at equal times

struct MidiEvent {
    int64_t block;   // start block
    uint32_t order;  // insertion order: ties keep it
    uint8_t kind, chan;
    int a, b;
};

// A list of timed MIDI events; times in seconds.
struct Score {
    std::vector<MidiEvent> events;
    void Program(double t, int chan, int bank, int program);
    void Control(double t, int chan, int cc, int value);
    void Bend(double t, int chan, int value);  // -8192..8191
    // Shortens (negative) or lengthens the release of the channel's notes, in
    // cents of time (-1200 halves it): fewer voices sound at once.
    void Release(double t, int chan, int timecents);
    // A note from t for len seconds (at least two blocks).
    void Note(double t, double len, int chan, int key, int vel);
};

struct Room {
    double size, damp, width, level;  // FluidSynth's reverb (a width above 1 inverts the crosstalk)
    double chorus_depth, chorus_level;
};

// One synth with the SoundFont loaded; stays on the thread that uses it.
struct SoundFontSynth;
SoundFontSynth* NewSoundFontSynth();  // exits with a message when the SoundFont is missing
void DeleteSoundFontSynth(SoundFontSynth* s);

// Renders `score` for `samples` samples after a full reset of the synth. For
// every block `mix` gets the position, the 32 stem buffers (channel c in 2c,
// 2c + 1) and the 4 effect buffers (reverb L, R, chorus L, R), SF_BLOCK long.
using BlockMixer = std::function<void(size_t at, float* const* stems, float* const* fx)>;
void RenderScore(SoundFontSynth* s, Score& score, const Room& room, size_t samples, const BlockMixer& mix);

// EBU R128 loudness (LUFS) of a stereo signal, integrated over all of it.
double IntegratedLufs(const float* l, const float* r, size_t n);
// The loudest 400 ms (momentary loudness) of a mono effect as the game plays
// it: the same signal on both speakers, scaled by `gain`.
double MaxMomentaryLufs(const std::vector<float>& mono, double gain = 1.0);
