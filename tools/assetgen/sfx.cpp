// Sound effects 0..46: a small synthesizer (oscillators with pitch sweeps,
// noise through moving filters, envelopes) plus a few layers played by the
// General MIDI SoundFont (brass, timpani, cymbals, orchestra hits), written
// as 44.1 kHz 16-bit mono WAV.
//
// Every effect is made of layers: a noise transient, a pitched body and a
// tail, with its punch in the 150 Hz - 5 kHz band that small speakers play
// (everything below 100 Hz is filtered out). Each is then levelled to the
// loudness its role asks for as the game plays it (file times the volume
// table) against the music: soft for the frequent ones, under the music for
// the routine ones, above it for the rare and important ones.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets.h"
#include "platform/sound_volumes.h"
#include "canvas.h"
#include "soundfont.h"
#include "synth.h"

namespace {

constexpr double SR = SAMPLE_RATE;

struct Sound {
    std::vector<double> s;
    explicit Sound(double seconds) : s(size_t(seconds * SR), 0.0) {}
    double Seconds() const { return s.size() / SR; }
};

// Adds a voice: osc(phase) at freq(t) with amplitude amp(t), from t0 for dur seconds.
void Voice(Sound& snd, double t0, double dur, const std::function<double(double)>& freq,
           const std::function<double(double)>& amp, Osc osc, double gain = 1.0) {
    double phase = 0;
    size_t i0 = size_t(t0 * SR), n = size_t(dur * SR);
    for (size_t i = 0; i < n && i0 + i < snd.s.size(); i++) {
        double t = i / SR;
        phase += freq(t) / SR;
        phase -= std::floor(phase);
        snd.s[i0 + i] += gain * amp(t) * OscValue(osc, phase);
    }
}

// Adds noise shaped by a low-pass whose cutoff follows cutoff(t).
void NoiseVoice(Sound& snd, double t0, double dur, const std::function<double(double)>& cutoff,
                const std::function<double(double)>& amp, uint32_t seed, double gain = 1.0, bool highpass = false) {
    Rng rng(seed);
    double lp = 0;
    size_t i0 = size_t(t0 * SR), n = size_t(dur * SR);
    for (size_t i = 0; i < n && i0 + i < snd.s.size(); i++) {
        double t = i / SR;
        double white = rng.Uni() * 2 - 1;
        double k = 1 - std::exp(-2 * M_PI * std::max(20.0, cutoff(t)) / SR);
        lp += (white - lp) * k;
        double v = highpass ? white - lp : lp * 1.6;
        snd.s[i0 + i] += gain * amp(t) * v;
    }
}

std::function<double(double)> Decay(double tau, double attack = 0.002) {
    return [=](double t) { return std::min(1.0, t / attack) * std::exp(-t / tau); };
}
std::function<double(double)> Sweep(double f0, double f1, double dur, double curve = 1.0) {
    return [=](double t) {
        double u = std::clamp(t / dur, 0.0, 1.0);
        return f0 * std::pow(f1 / f0, std::pow(u, curve));
    };
}
std::function<double(double)> Const(double v) {
    return [=](double) { return v; };
}
std::function<double(double)> Hold(double dur, double attack, double release) {
    return [=](double t) {
        double a = std::min(1.0, t / attack);
        double r = std::clamp((dur - t) / release, 0.0, 1.0);
        return a * r;
    };
}

enum class Filter { LOW, BAND, HIGH };

// One step of a state-variable filter (trapezoidal, stable at any cutoff).
struct Svf {
    double ic1 = 0, ic2 = 0;
    double Step(double x, double cutoff, double q, Filter mode) {
        double g = std::tan(M_PI * std::clamp(cutoff, 20.0, 18000.0) / SR), k = 1 / q;
        double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return mode == Filter::LOW ? v2 : mode == Filter::BAND ? v1 * k : x - k * v1 - v2;
    }
};

// Noise through a filter whose cutoff follows cutoff(t); q is the resonance.
void Noise(Sound& snd, double t0, double dur, Filter mode, const std::function<double(double)>& cutoff, double q,
           const std::function<double(double)>& amp, uint32_t seed, double gain = 1.0) {
    Rng rng(seed);
    Svf f;
    size_t i0 = size_t(t0 * SR), n = size_t(dur * SR);
    for (size_t i = 0; i < n && i0 + i < snd.s.size(); i++) {
        double t = i / SR;
        snd.s[i0 + i] += gain * amp(t) * f.Step(rng.Uni() * 2 - 1, cutoff(t), q, mode);
    }
}

// A pitched body: an oscillator through a low-pass whose cutoff follows cutoff(t).
void Body(Sound& snd, double t0, double dur, const std::function<double(double)>& freq,
          const std::function<double(double)>& amp, Osc osc, const std::function<double(double)>& cutoff,
          double gain = 1.0) {
    double phase = 0;
    Svf f;
    size_t i0 = size_t(t0 * SR), n = size_t(dur * SR);
    for (size_t i = 0; i < n && i0 + i < snd.s.size(); i++) {
        double t = i / SR;
        phase += freq(t) / SR;
        phase -= std::floor(phase);
        snd.s[i0 + i] += gain * amp(t) * f.Step(OscValue(osc, phase), cutoff(t), 0.9, Filter::LOW);
    }
}

// Random grains: the envelope opens for short moments at random.
std::function<double(double)> Grains(double rate, double tau, double dur, uint32_t seed) {
    auto starts = std::make_shared<std::vector<double>>();
    Rng rng(seed);
    for (double t = 0; t < dur;) {
        t += -std::log(1 - rng.Uni() * 0.999) / rate;
        starts->push_back(t);
    }
    return [=](double t) {
        double v = 0;
        auto it = std::upper_bound(starts->begin(), starts->end(), t);
        for (int k = 0; k < 3 && it != starts->begin(); k++) {
            --it;
            v += std::exp(-(t - *it) / tau);
        }
        return std::min(1.0, v);
    };
}

// An explosion: a bright crack, a band of noise falling in pitch, a pitched
// thump in the range small speakers play, and crackling debris.
void Boom(Sound& s, double t0, double size, uint32_t seed) {
    Noise(s, t0, 0.06 + size * 0.1, Filter::HIGH, Const(2500), 0.7, Decay(0.012 + size * 0.02), seed, 0.7);
    Noise(s, t0, 0.5 + size, Filter::BAND, Sweep(2200, 260, 0.3 + size * 0.7), 0.8, Decay(0.1 + size * 0.35), seed + 1,
          2.2);
    Body(s, t0, 0.3 + size * 0.5, Sweep(240, 95, 0.2 + size * 0.3), Decay(0.06 + size * 0.14), Osc::TRIANGLE,
         Const(1200), 1.0);
    double tail = 0.3 + size * 1.2;
    auto grains = Grains(30 + 40 * size, 0.01, tail, seed + 2);
    Noise(s, t0 + 0.04, tail, Filter::BAND, Const(1400), 0.9,
          [=](double t) { return grains(t) * std::exp(-t / (0.1 + size * 0.4)); }, seed + 3, 1.2);
}

// Layers played by the SoundFont: a short score rendered to mono.
struct SampledLayer {
    Score score;
    double seconds;
};

std::vector<double> RenderLayer(SoundFontSynth* sf, SampledLayer& layer) {
    size_t n = (size_t(layer.seconds * SR) / SF_BLOCK + 1) * SF_BLOCK;
    std::vector<double> out(n, 0.0);
    const Room room = {0.55, 0.4, 1.0, 0.6, 2, 0.0};
    RenderScore(sf, layer.score, room, n, [&](size_t at, float* const* stems, float* const* fx) {
        for (int i = 0; i < SF_BLOCK; i++) {
            double v = fx[0][i] + fx[1][i];
            for (int c = 0; c < 2 * SF_CHANNELS; c++) v += stems[c][i];
            out[at + size_t(i)] = 0.5 * v;
        }
    });
    return out;
}

void AddLayer(Sound& s, const std::vector<double>& layer, double gain) {
    double peak = 1e-9;
    for (double v : layer) peak = std::max(peak, std::fabs(v));
    for (size_t i = 0; i < layer.size() && i < s.s.size(); i++) s.s[i] += layer[i] * gain / peak;
}

void Instrument(Score& sc, int chan, int bank, int program, int reverb = 50) {
    sc.Program(0, chan, bank, program);
    sc.Control(0, chan, 7, 120);
    sc.Control(0, chan, 91, reverb);
}

// Loudness of the music as the game plays it, and the effects' levels
// against it (EBU R128; effects by their loudest 400 ms as played at their
// volume): the frequent ones far under the music, the routine ones under it,
// the rare and important ones above it.
constexpr double MUSIC_IN_GAME_LUFS = -23.0 + -1.28;  // file level, volume 190
constexpr double FREQUENT_LUFS = -37.0, ROUTINE_LUFS = -29.0, IMPORTANT_LUFS = -17.0;
constexpr double PEAK = 0.89;  // -1 dBFS

double TargetLufs(int n) {
    switch (n) {
    case 0: case 1: case 2: case 11: return FREQUENT_LUFS;  // shots and the hit tick, many times a second
    case 4: case 10: case 12: case 13: case 45: case 46: return IMPORTANT_LUFS;  // loss, bomb, boss, mission, warning
    default: return ROUTINE_LUFS;
    }
}

// Removes what small speakers cannot play (two high-pass stages at 110 Hz),
// thickens the important effects, sets the loudness for the effect's role
// under the peak ceiling, and fades the ends against clicks.
std::vector<double> Finish(const Sound& snd, int n) {
    std::vector<double> s = snd.s;
    Svf a, b;
    for (double& v : s) v = b.Step(a.Step(v, 110, 0.7, Filter::HIGH), 110, 0.7, Filter::HIGH);
    double peak = 1e-9;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    for (double& v : s) v /= peak;
    if (TargetLufs(n) == IMPORTANT_LUFS) {
        const double drive = 3.0;
        for (double& v : s) v = std::tanh(drive * v) / std::tanh(drive);
    }
    size_t fin = std::min(s.size(), size_t(0.002 * SR)), fout = std::min(s.size(), size_t(0.008 * SR));
    for (size_t i = 0; i < fin; i++) s[i] *= double(i) / fin;
    for (size_t i = 0; i < fout; i++) s[s.size() - 1 - i] *= double(i) / fout;
    std::vector<float> f(s.begin(), s.end());
    double volume_db = 10 * std::log10(SoundVolume(n) / 255.0);
    double lufs = MaxMomentaryLufs(f) + volume_db;
    double g = std::min(std::pow(10.0, (TargetLufs(n) - lufs) / 20.0), PEAK);
    for (double& v : s) v *= g;
    if (getenv("ASSETGEN_TIMES"))
        std::fprintf(stderr, "sound %2d: %5.1f LUFS in the game (target %5.1f), peak %5.1f dBFS\n", n,
                     lufs + 20 * std::log10(g), TargetLufs(n), 20 * std::log10(g));
    return s;
}

std::vector<uint8_t> Wav(const std::vector<double>& s) {
    const double g = 1.0;
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int k = 0; k < 4; k++) out.push_back(uint8_t(v >> (8 * k)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    uint32_t data = uint32_t(s.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(SR));
    u32(uint32_t(SR) * 2);
    u16(2);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(data);
    for (double v : s) {
        long q = std::lround(std::clamp(v * g, -1.0, 1.0) * 32767.0);
        u16(uint16_t(int16_t(q)));
    }
    return out;
}

// Each effect: its length and what it sounds like.
Sound Make(int n, SoundFontSynth* sf) {
    switch (n) {
    case 0: {  // main shot: a soft, short "tsk-pew" - a click of noise over a quick falling blip
        Sound s(0.07);
        Noise(s, 0, 0.02, Filter::BAND, Const(4200), 1.2, Decay(0.004), 1, 0.5);
        Body(s, 0, 0.07, Sweep(1400, 600, 0.06), Decay(0.018), Osc::SAW, Sweep(5000, 1200, 0.05), 0.6);
        Voice(s, 0, 0.07, Sweep(700, 300, 0.06), Decay(0.02), Osc::TRIANGLE, 0.4);
        return s;
    }
    case 1: {  // piercing beam
        Sound s(0.16);
        Voice(s, 0, 0.16, Sweep(2400, 900, 0.14), Decay(0.06), Osc::SAW, 0.6);
        Voice(s, 0, 0.16, Sweep(3600, 1800, 0.14), Decay(0.04), Osc::SINE, 0.4);
        return s;
    }
    case 2: {  // wave shots: a breathy sweep
        Sound s(0.2);
        NoiseVoice(s, 0, 0.2, Sweep(6000, 1200, 0.18), Decay(0.06), 2, 0.6);
        Voice(s, 0, 0.2, Sweep(900, 280, 0.18), Decay(0.07), Osc::SINE, 0.8);
        return s;
    }
    case 3: {  // explosion
        Sound s(0.6);
        Boom(s, 0, 0.15, 3);
        return s;
    }
    case 4: {  // the ship destroyed: a big explosion, a falling whine and crackle
        Sound s(1.8);
        Boom(s, 0, 0.8, 4);
        Boom(s, 0.18, 0.5, 40);
        Body(s, 0, 1.2, Sweep(1100, 90, 1.1), Decay(0.35), Osc::SAW, Sweep(4000, 500, 1.0), 0.35);
        SampledLayer l{{}, 1.8};
        Instrument(l.score, 0, 0, 119);  // reverse cymbal, cut at its peak by the blast
        Instrument(l.score, 1, DRUM_BANK, 0);
        l.score.Note(0, 1.4, 1, 49, 127);
        l.score.Note(0, 1.4, 1, 57, 110);
        AddLayer(s, RenderLayer(sf, l), 0.5);
        return s;
    }
    case 5: {  // pickup: a soft two-note bell with a sparkle
        Sound s(0.2);
        Voice(s, 0, 0.08, Const(1320), Decay(0.05), Osc::TRIANGLE, 0.5);
        Voice(s, 0.05, 0.15, Const(1760), Decay(0.07), Osc::TRIANGLE, 0.5);
        Voice(s, 0.05, 0.15, Const(3520), Decay(0.03), Osc::SINE, 0.2);
        Noise(s, 0, 0.03, Filter::HIGH, Const(6000), 0.7, Decay(0.006), 5, 0.2);
        return s;
    }
    case 6: {  // gain: a bright rising arpeggio
        Sound s(0.42);
        const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
        for (int i = 0; i < 4; i++) {
            Voice(s, i * 0.06, 0.18, Const(notes[i]), Decay(0.08), Osc::SQUARE, 0.35);
            Voice(s, i * 0.06, 0.18, Const(notes[i] * 2), Decay(0.05), Osc::SINE, 0.3);
        }
        Voice(s, 0.24, 0.18, Const(1567.98), Decay(0.1), Osc::TRIANGLE, 0.5);
        return s;
    }
    case 7: {  // armour absorbs a hit: a metallic clang
        Sound s(0.5);
        const double partials[5] = {420, 1130, 1870, 2630, 3410};
        for (int i = 0; i < 5; i++) Voice(s, 0, 0.5, Const(partials[i]), Decay(0.25 / (1 + i * 0.5)), Osc::SINE, 0.4);
        NoiseVoice(s, 0, 0.04, Const(8000), Decay(0.01), 7, 0.6, true);
        return s;
    }
    case 8: {  // menu move
        Sound s(0.05);
        Voice(s, 0, 0.05, Const(1800), Decay(0.015), Osc::SINE, 0.8);
        Voice(s, 0, 0.05, Const(3600), Decay(0.008), Osc::SINE, 0.3);
        return s;
    }
    case 9: {  // menu confirm
        Sound s(0.3);
        Voice(s, 0, 0.1, Const(660), Hold(0.1, 0.003, 0.02), Osc::SQUARE, 0.35);
        Voice(s, 0.08, 0.22, Const(990), Decay(0.1), Osc::SQUARE, 0.35);
        Voice(s, 0.08, 0.22, Const(1980), Decay(0.06), Osc::SINE, 0.3);
        return s;
    }
    case 10: {  // bomb launched: a rising whoosh over a growing engine
        Sound s(0.7);
        Noise(s, 0, 0.7, Filter::BAND, Sweep(400, 6000, 0.6), 1.2, Hold(0.7, 0.15, 0.3), 10, 1.0);
        Body(s, 0, 0.7, Sweep(160, 1200, 0.6, 1.5), Hold(0.7, 0.05, 0.3), Osc::SAW, Sweep(800, 5000, 0.6), 0.5);
        Noise(s, 0, 0.05, Filter::HIGH, Const(3000), 0.7, Decay(0.01), 110, 0.5);
        return s;
    }
    case 11: {  // enemy hit: a tiny soft tick
        Sound s(0.03);
        Noise(s, 0, 0.03, Filter::BAND, Const(3200), 1.5, Decay(0.005), 11, 0.8);
        Voice(s, 0, 0.025, Const(1900), Decay(0.006), Osc::TRIANGLE, 0.3);
        return s;
    }
    case 12: {  // boss final explosion: booms rolling into a long rumble, timpani and cymbals
        Sound s(3.4);
        const double at[6] = {0.0, 0.18, 0.35, 0.6, 0.9, 1.3};
        for (int i = 0; i < 6; i++) Boom(s, at[i], 0.6 + i * 0.15, 120 + i);
        Noise(s, 0, 3.4, Filter::BAND, Sweep(1500, 200, 3.0), 0.7, Decay(1.0, 0.3), 12, 1.2);
        SampledLayer l{{}, 3.4};
        Instrument(l.score, 0, 0, 47, 70);
        Instrument(l.score, 1, DRUM_BANK, 48, 70);
        for (int i = 0; i < 12; i++) l.score.Note(i * 0.09, 0.1, 0, 43 + (i % 2) * 7, 80 + i * 4);
        l.score.Note(1.1, 2.0, 0, 38, 127);
        l.score.Note(0, 2.5, 1, 49, 127);
        l.score.Note(1.1, 2.0, 1, 57, 127);
        AddLayer(s, RenderLayer(sf, l), 0.8);
        return s;
    }
    case 13: {  // mission fanfare: trumpets and a brass chord over timpani and a cymbal
        Sound s(2.4);
        SampledLayer l{{}, 2.4};
        Instrument(l.score, 0, 0, 56, 60);
        Instrument(l.score, 1, 0, 61, 60);
        Instrument(l.score, 2, 0, 47, 60);
        Instrument(l.score, 3, DRUM_BANK, 48, 60);
        const int mel[6] = {72, 76, 79, 84, 79, 84};
        const double at[6] = {0, 0.12, 0.24, 0.36, 0.6, 0.72};
        const double len[6] = {0.11, 0.11, 0.11, 0.22, 0.11, 1.3};
        for (int i = 0; i < 6; i++) l.score.Note(at[i], len[i], 0, mel[i], 120);
        for (int k : {60, 64, 67, 72}) l.score.Note(0.72, 1.3, 1, k, 110);
        l.score.Note(0.6, 0.1, 2, 48, 100);
        l.score.Note(0.72, 1.0, 2, 36, 127);
        l.score.Note(0.72, 1.5, 3, 49, 120);
        AddLayer(s, RenderLayer(sf, l), 1.0);
        for (int i = 0; i < 6; i++)
            Voice(s, at[i], len[i] + 0.05, Const(440 * std::pow(2.0, (mel[i] - 57) / 12.0)),
                  Hold(len[i] + 0.05, 0.005, 0.05), Osc::PULSE25, 0.12);
        return s;
    }
    case 14: {  // a boss powers up and moves in
        Sound s(1.0);
        Voice(s, 0, 1.0, Sweep(55, 190, 0.9), Hold(1.0, 0.15, 0.4), Osc::SAW, 0.5);
        Voice(s, 0, 1.0, Sweep(57, 196, 0.9), Hold(1.0, 0.15, 0.4), Osc::SAW, 0.5);
        NoiseVoice(s, 0, 1.0, Sweep(300, 2000, 0.9), Hold(1.0, 0.2, 0.4), 14, 0.4);
        return s;
    }
    case 15: {  // a heavy enemy shot: a thump with a bark of noise
        Sound s(0.28);
        Body(s, 0, 0.28, Sweep(420, 160, 0.2), Decay(0.07), Osc::TRIANGLE, Const(2000), 0.9);
        Body(s, 0, 0.2, Sweep(840, 300, 0.2), Decay(0.04), Osc::SQUARE, Sweep(4000, 800, 0.15), 0.3);
        Noise(s, 0, 0.08, Filter::BAND, Const(1800), 1.0, Decay(0.02), 15, 0.6);
        return s;
    }
    case 16: {  // homing missile launch
        Sound s(0.55);
        NoiseVoice(s, 0, 0.55, Sweep(1500, 5000, 0.5), Hold(0.55, 0.02, 0.3), 16, 0.6);
        Voice(s, 0, 0.55, Sweep(300, 900, 0.5), Hold(0.55, 0.02, 0.3), Osc::SAW, 0.25);
        return s;
    }
    case 17: {  // a heavy landing: a thud with the punch of a kick, metal rattle and dust
        Sound s(0.6);
        Body(s, 0, 0.35, Sweep(220, 90, 0.15), Decay(0.08), Osc::TRIANGLE, Const(1500), 1.0);
        Noise(s, 0, 0.3, Filter::BAND, Sweep(1800, 300, 0.25), 0.8, Decay(0.06), 17, 1.2);
        Noise(s, 0.02, 0.5, Filter::BAND, Const(2500), 3.0, [g = Grains(40, 0.006, 0.5, 170)](double t) {
            return g(t) * std::exp(-t / 0.15); }, 171, 0.6);
        return s;
    }
    case 18: {  // ring burst
        Sound s(0.3);
        for (int i = 0; i < 3; i++)
            Voice(s, 0, 0.3, Sweep(420 * (1 + i * 0.01), 1700, 0.2), Decay(0.09), Osc::SQUARE, 0.25);
        return s;
    }
    case 19: {  // gliding volley
        Sound s(0.4);
        for (int i = 0; i < 5; i++) Voice(s, i * 0.06, 0.08, Const(700 - i * 60), Decay(0.03), Osc::SQUARE, 0.4);
        return s;
    }
    case 20: {  // needle shot
        Sound s(0.07);
        Voice(s, 0, 0.07, Sweep(2600, 1700, 0.06), Decay(0.02), Osc::TRIANGLE, 0.8);
        return s;
    }
    case 21: {  // growing beam: a charging hum that opens up
        Sound s(1.4);
        Voice(s, 0, 1.4, Const(110), Hold(1.4, 0.05, 0.3), Osc::SAW, 0.4);
        Voice(s, 0, 1.4, Sweep(220, 880, 1.3), Hold(1.4, 0.05, 0.3), Osc::SINE, 0.5);
        NoiseVoice(s, 0, 1.4, Sweep(200, 4000, 1.3), Hold(1.4, 0.3, 0.3), 21, 0.25);
        return s;
    }
    case 22: {  // rising whine
        Sound s(0.55);
        Voice(s, 0, 0.55, Sweep(300, 1500, 0.5), [](double t) { return std::min(1.0, t / 0.05) * (0.7 + 0.3 * std::sin(t * 120)); },
              Osc::SQUARE, 0.3);
        return s;
    }
    case 23: {  // rocket roar: a rough band of noise over a buzzing engine
        Sound s(0.7);
        Noise(s, 0, 0.7, Filter::BAND, Const(900), 0.8, Hold(0.7, 0.02, 0.4), 23, 1.2);
        Body(s, 0, 0.7, Const(160), Hold(0.7, 0.02, 0.4), Osc::SAW, Const(1800), 0.5);
        return s;
    }
    case 24: {  // enemies released: clunk and whoosh
        Sound s(0.35);
        Voice(s, 0, 0.1, Sweep(200, 80, 0.1), Decay(0.03), Osc::SQUARE, 0.6);
        NoiseVoice(s, 0.03, 0.3, Sweep(800, 4000, 0.3), Hold(0.3, 0.05, 0.2), 24, 0.5);
        return s;
    }
    case 25: {  // stream gun pop
        Sound s(0.06);
        Voice(s, 0, 0.06, Sweep(520, 200, 0.05), Decay(0.015), Osc::SQUARE, 0.7);
        return s;
    }
    case 26: {  // fire bomb bursting into flames
        Sound s(0.5);
        NoiseVoice(s, 0, 0.5, Sweep(2200, 300, 0.45), Decay(0.14), 26, 0.9);
        Voice(s, 0, 0.3, Sweep(150, 60, 0.3), Decay(0.08), Osc::SINE, 0.6);
        return s;
    }
    case 27: {  // the giant's cannon: a deep boom with a sharp report
        Sound s(0.6);
        Boom(s, 0, 0.3, 27);
        Noise(s, 0, 0.05, Filter::HIGH, Const(2000), 0.7, Decay(0.01), 270, 0.8);
        return s;
    }
    case 28: {  // needle
        Sound s(0.08);
        Voice(s, 0, 0.08, Sweep(1900, 1150, 0.07), Decay(0.025), Osc::TRIANGLE, 0.8);
        Voice(s, 0, 0.08, Sweep(3800, 2300, 0.07), Decay(0.015), Osc::SINE, 0.3);
        return s;
    }
    case 29: {  // chains rattling
        Sound s(0.35);
        for (int i = 0; i < 5; i++) {
            NoiseVoice(s, i * 0.06, 0.05, Const(6000), Decay(0.012), 290 + i, 0.6, true);
            Voice(s, i * 0.06, 0.06, Const(1200 + i * 170), Decay(0.02), Osc::SINE, 0.3);
        }
        return s;
    }
    case 30: {  // a large machine launched
        Sound s(0.6);
        Voice(s, 0, 0.6, Sweep(90, 420, 0.5), Hold(0.6, 0.02, 0.3), Osc::SAW, 0.45);
        NoiseVoice(s, 0, 0.6, Sweep(500, 3000, 0.5), Hold(0.6, 0.05, 0.3), 30, 0.5);
        return s;
    }
    case 31: {  // long laser
        Sound s(0.3);
        Voice(s, 0, 0.3, [](double t) { return 1200 * std::pow(0.25, t / 0.28) * (1 + 0.03 * std::sin(t * 250)); },
              Decay(0.1), Osc::SQUARE, 0.5);
        return s;
    }
    case 33: {  // spinning saw: a whirring blade - a grinding band of noise whose pitch wobbles, and teeth
        Sound s(0.5);
        auto wob = [](double t) { return 1 + 0.25 * std::sin(2 * M_PI * 7 * t); };
        Noise(s, 0, 0.5, Filter::BAND, [=](double t) { return 2600 * wob(t); }, 6.0, Hold(0.5, 0.02, 0.2), 33, 1.4);
        Body(s, 0, 0.5, [=](double t) { return 620 * wob(t); }, [](double t) {
            return std::min(1.0, t / 0.02) * std::exp(-t / 0.3) * (0.6 + 0.4 * std::sin(2 * M_PI * 38 * t)); },
             Osc::SAW, Const(3500), 0.4);
        return s;
    }
    case 34:    // a hatch opens
    case 37: {  // the gun block breaks loose
        Sound s(n == 34 ? 0.45 : 0.6);
        Body(s, 0, 0.12, Sweep(300, 120, 0.12), Decay(0.04), Osc::SQUARE, Const(2500), 0.7);
        Voice(s, 0, 0.3, Const(1300), Decay(0.06), Osc::SINE, 0.25);
        Noise(s, 0.05, s.Seconds() - 0.05, Filter::BAND, Sweep(1200, 3500, s.Seconds() - 0.05), 1.2,
              Hold(s.Seconds() - 0.05, 0.05, 0.25), 34 + n, 0.8);
        return s;
    }
    case 35: {  // engine revving for a rush
        Sound s(0.8);
        Voice(s, 0, 0.8, Sweep(80, 320, 0.7, 0.7), Hold(0.8, 0.05, 0.3), Osc::SAW, 0.5);
        Voice(s, 0, 0.8, Sweep(81, 324, 0.7, 0.7), Hold(0.8, 0.05, 0.3), Osc::SQUARE, 0.3);
        return s;
    }
    case 36: {  // a charging roar
        Sound s(0.9);
        NoiseVoice(s, 0, 0.9, Sweep(400, 1500, 0.8), Hold(0.9, 0.1, 0.4), 36, 0.6);
        Voice(s, 0, 0.9, Sweep(60, 130, 0.8), Hold(0.9, 0.1, 0.4), Osc::SAW, 0.5);
        return s;
    }
    case 38: {  // heavy bolt
        Sound s(0.18);
        Voice(s, 0, 0.18, Sweep(950, 240, 0.16), Decay(0.06), Osc::SQUARE, 0.5);
        Voice(s, 0, 0.18, Sweep(475, 120, 0.16), Decay(0.07), Osc::SINE, 0.6);
        return s;
    }
    case 39: {  // sizzling darts
        Sound s(0.22);
        Noise(s, 0, 0.22, Filter::BAND, Sweep(1800, 4500, 0.2), 2.0, Decay(0.07), 39, 1.0);
        Voice(s, 0, 0.2, Sweep(1800, 2600, 0.2), Decay(0.05), Osc::TRIANGLE, 0.3);
        return s;
    }
    case 40: {  // falling rocks: tumbling knocks and a gritty rumble
        Sound s(0.9);
        Rng rng(40);
        for (int i = 0; i < 10; i++) {
            double t = rng.Range(0, 0.6), f = rng.Range(180, 420);
            Body(s, t, 0.12, Sweep(f, f * 0.6, 0.1), Decay(0.03), Osc::TRIANGLE, Const(1500), rng.Range(0.4, 0.8));
            Noise(s, t, 0.06, Filter::BAND, Const(rng.Range(900, 2200)), 1.5, Decay(0.012), 400 + i, 0.6);
        }
        Noise(s, 0, 0.9, Filter::BAND, Const(500), 0.8, Hold(0.9, 0.1, 0.5), 41, 0.5);
        return s;
    }
    case 42: {  // bubble
        Sound s(0.28);
        Voice(s, 0, 0.28, [](double t) { return 220 * std::pow(3.5, t / 0.25) * (1 + 0.08 * std::sin(t * 160)); },
              Decay(0.09), Osc::SINE, 0.9);
        return s;
    }
    case 43: {  // rocket launch: a hiss rising out of a thump
        Sound s(0.45);
        Noise(s, 0, 0.45, Filter::BAND, Sweep(800, 4500, 0.35), 0.9, Hold(0.45, 0.01, 0.3), 43, 1.0);
        Body(s, 0, 0.2, Sweep(280, 120, 0.15), Decay(0.05), Osc::TRIANGLE, Const(1500), 0.8);
        return s;
    }
    case 44: {  // servos reshaping the column: a geared whine rising and falling, with ratchet clicks
        Sound s(0.65);
        auto f = [](double t) { return 380 + 260 * std::sin(std::min(t / 0.6, 1.0) * M_PI); };
        Body(s, 0, 0.65, f, [](double t) { return std::min(1.0, t / 0.05) * (0.75 + 0.25 * std::sin(2 * M_PI * 30 * t)); },
             Osc::SAW, [=](double t) { return f(t) * 5; }, 0.5);
        Noise(s, 0, 0.65, Filter::BAND, [=](double t) { return f(t) * 3; }, 4.0, Hold(0.65, 0.05, 0.2), 44, 0.6);
        for (int i = 0; i < 8; i++) Noise(s, i * 0.08, 0.02, Filter::HIGH, Const(3000), 0.7, Decay(0.004), 440 + i, 0.5);
        return s;
    }
    case 45: {  // boss warning: a two-tone siren under orchestra hits, four times
        Sound s(3.0);
        for (int i = 0; i < 8; i++) {
            double f = i % 2 == 0 ? 660 : 880;
            Body(s, i * 0.375, 0.375, Const(f), Hold(0.375, 0.01, 0.03), Osc::SQUARE, Const(3500), 0.35);
            Body(s, i * 0.375, 0.375, Const(f / 2), Hold(0.375, 0.01, 0.03), Osc::SAW, Const(2500), 0.3);
        }
        SampledLayer l{{}, 3.0};
        Instrument(l.score, 0, 0, 55, 60);
        Instrument(l.score, 1, DRUM_BANK, 16, 60);
        for (int i = 0; i < 4; i++) {
            for (int k : {52, 59, 64}) l.score.Note(i * 0.75, 0.3, 0, k, 120);
            l.score.Note(i * 0.75, 0.2, 1, 36, 127);
            l.score.Note(i * 0.75, 0.2, 1, 38, 110);
        }
        l.score.Note(0, 1.5, 1, 49, 110);
        AddLayer(s, RenderLayer(sf, l), 1.0);
        return s;
    }
    case 46: {  // a bomb blast: an explosion with a cymbal crash on top
        Sound s(1.0);
        Boom(s, 0, 0.45, 46);
        Body(s, 0, 0.2, Sweep(1200, 200, 0.2), Decay(0.05), Osc::SQUARE, Const(4000), 0.25);
        SampledLayer l{{}, 1.0};
        Instrument(l.score, 0, DRUM_BANK, 16, 40);
        l.score.Note(0, 0.8, 0, 57, 120);
        l.score.Note(0, 0.3, 0, 36, 127);
        AddLayer(s, RenderLayer(sf, l), 0.6);
        return s;
    }
    default: {  // 32 and 41: nothing requests them; a soft blip
        Sound s(0.12);
        Voice(s, 0, 0.12, Const(n == 32 ? 700 : 500), Decay(0.04), Osc::TRIANGLE, 0.8);
        return s;
    }
    }
}

}  // namespace

void MakeSounds() {
    SoundFontSynth* sf = NewSoundFontSynth();
    for (int n = 0; n <= 46; n++) SaveBytes("wav/" + std::to_string(n) + ".wav", Wav(Finish(Make(n, sf), n)));
    DeleteSoundFontSynth(sf);
}
