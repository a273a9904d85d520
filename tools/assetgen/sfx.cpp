// Sound effects 0..46: a small synthesizer (oscillators with pitch sweeps,
// noise, simple filters and envelopes), written as 44.1 kHz 16-bit mono WAV.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets.h"
#include "canvas.h"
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

void Boom(Sound& s, double t0, double size, uint32_t seed) {
    NoiseVoice(s, t0, 0.5 + size, Sweep(3000, 150, 0.4 + size * 0.6), Decay(0.12 + size * 0.35), seed, 0.9);
    Voice(s, t0, 0.4 + size * 0.5, Sweep(110, 35, 0.4 + size * 0.5), Decay(0.1 + size * 0.25), Osc::SINE, 0.9);
}

std::vector<uint8_t> Wav(const Sound& snd) {
    std::vector<double> s = snd.s;
    // fades against clicks, then normalise the peak to -1 dBFS
    size_t fin = std::min(s.size(), size_t(0.002 * SR)), fout = std::min(s.size(), size_t(0.008 * SR));
    for (size_t i = 0; i < fin; i++) s[i] *= double(i) / fin;
    for (size_t i = 0; i < fout; i++) s[s.size() - 1 - i] *= double(i) / fout;
    double peak = 1e-9;
    for (double v : s) peak = std::max(peak, std::fabs(v));
    double g = 0.89 / peak;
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
Sound Make(int n) {
    switch (n) {
    case 0: {  // main shot: a soft quick "pew"
        Sound s(0.09);
        Voice(s, 0, 0.09, Sweep(1500, 520, 0.08), Decay(0.03), Osc::SQUARE, 0.5);
        Voice(s, 0, 0.09, Sweep(1500, 520, 0.08), Decay(0.04), Osc::TRIANGLE, 0.7);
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
        Sound s(0.5);
        Boom(s, 0, 0.15, 3);
        return s;
    }
    case 4: {  // the ship destroyed
        Sound s(1.4);
        Boom(s, 0, 0.7, 4);
        Voice(s, 0, 1.2, Sweep(900, 60, 1.1), Decay(0.4), Osc::SQUARE, 0.35);
        NoiseVoice(s, 0.1, 1.2, Const(5000), [](double t) { return 0.25 * std::exp(-t / 0.4) * (std::sin(t * 90) > 0.3); }, 44, 1.0, true);
        return s;
    }
    case 5: {  // pickup
        Sound s(0.14);
        Voice(s, 0, 0.06, Const(880), Hold(0.06, 0.003, 0.01), Osc::SQUARE, 0.5);
        Voice(s, 0.06, 0.08, Const(1320), Hold(0.08, 0.003, 0.03), Osc::SQUARE, 0.5);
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
    case 10: {  // bomb launched: a rising whoosh
        Sound s(0.7);
        NoiseVoice(s, 0, 0.7, Sweep(400, 7000, 0.6), Hold(0.7, 0.2, 0.3), 10, 0.7);
        Voice(s, 0, 0.7, Sweep(180, 1400, 0.6, 1.5), Hold(0.7, 0.05, 0.3), Osc::SAW, 0.3);
        return s;
    }
    case 11: {  // enemy hit: a tiny tick
        Sound s(0.035);
        NoiseVoice(s, 0, 0.035, Const(9000), Decay(0.008), 11, 0.8, true);
        Voice(s, 0, 0.03, Const(2600), Decay(0.01), Osc::SQUARE, 0.3);
        return s;
    }
    case 12: {  // boss final explosion: booms rolling into a long rumble
        Sound s(3.2);
        const double at[6] = {0.0, 0.18, 0.35, 0.6, 0.9, 1.3};
        for (int i = 0; i < 6; i++) Boom(s, at[i], 0.6 + i * 0.15, 120 + i);
        NoiseVoice(s, 0, 3.2, Sweep(900, 120, 3.0), Decay(1.0, 0.3), 12, 0.8);
        return s;
    }
    case 13: {  // mission fanfare
        Sound s(2.2);
        const double mel[6] = {523.25, 659.25, 783.99, 1046.5, 783.99, 1046.5};
        const double at[6] = {0, 0.12, 0.24, 0.36, 0.6, 0.72};
        const double len[6] = {0.12, 0.12, 0.12, 0.24, 0.12, 1.4};
        for (int i = 0; i < 6; i++) {
            Voice(s, at[i], len[i] + 0.05, Const(mel[i]), Hold(len[i] + 0.05, 0.005, 0.05), Osc::SQUARE, 0.3);
            Voice(s, at[i], len[i] + 0.05, Const(mel[i] * 1.003), Hold(len[i] + 0.05, 0.005, 0.05), Osc::SAW, 0.2);
        }
        const double chord[4] = {261.63, 329.63, 392.0, 523.25};
        for (double f : chord) Voice(s, 0.72, 1.45, Const(f), Hold(1.45, 0.02, 0.8), Osc::TRIANGLE, 0.3);
        return s;
    }
    case 14: {  // a boss powers up and moves in
        Sound s(1.0);
        Voice(s, 0, 1.0, Sweep(55, 190, 0.9), Hold(1.0, 0.15, 0.4), Osc::SAW, 0.5);
        Voice(s, 0, 1.0, Sweep(57, 196, 0.9), Hold(1.0, 0.15, 0.4), Osc::SAW, 0.5);
        NoiseVoice(s, 0, 1.0, Sweep(300, 2000, 0.9), Hold(1.0, 0.2, 0.4), 14, 0.4);
        return s;
    }
    case 15: {  // a heavy enemy shot
        Sound s(0.28);
        Voice(s, 0, 0.28, Sweep(320, 110, 0.25), Decay(0.09), Osc::SINE, 0.9);
        Voice(s, 0, 0.2, Sweep(640, 220, 0.2), Decay(0.05), Osc::SQUARE, 0.3);
        return s;
    }
    case 16: {  // homing missile launch
        Sound s(0.55);
        NoiseVoice(s, 0, 0.55, Sweep(1500, 5000, 0.5), Hold(0.55, 0.02, 0.3), 16, 0.6);
        Voice(s, 0, 0.55, Sweep(300, 900, 0.5), Hold(0.55, 0.02, 0.3), Osc::SAW, 0.25);
        return s;
    }
    case 17: {  // a heavy landing
        Sound s(0.6);
        Voice(s, 0, 0.6, Sweep(80, 28, 0.5), Decay(0.18), Osc::SINE, 1.0);
        NoiseVoice(s, 0, 0.3, Const(600), Decay(0.07), 17, 0.8);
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
    case 23: {  // rocket roar
        Sound s(0.7);
        NoiseVoice(s, 0, 0.7, Const(900), Hold(0.7, 0.02, 0.4), 23, 0.8);
        Voice(s, 0, 0.7, Const(80), Hold(0.7, 0.02, 0.4), Osc::SAW, 0.4);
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
    case 27: {  // the giant's cannon
        Sound s(0.45);
        Voice(s, 0, 0.45, Sweep(160, 45, 0.4), Decay(0.13), Osc::SINE, 1.0);
        NoiseVoice(s, 0, 0.3, Sweep(3000, 400, 0.3), Decay(0.06), 27, 0.6);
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
    case 33: {  // spinning saw
        Sound s(0.45);
        Voice(s, 0, 0.45, Const(820), [](double t) { return std::min(1.0, t / 0.02) * std::exp(-t / 0.25) * (0.5 + 0.5 * std::sin(t * 190)); },
              Osc::SQUARE, 0.45);
        return s;
    }
    case 34:    // a hatch opens
    case 37: {  // the gun block breaks loose
        Sound s(n == 34 ? 0.45 : 0.6);
        Voice(s, 0, 0.12, Sweep(240, 90, 0.12), Decay(0.04), Osc::SQUARE, 0.6);
        Voice(s, 0, 0.3, Const(1300), Decay(0.06), Osc::SINE, 0.25);
        NoiseVoice(s, 0.05, s.Seconds() - 0.05, Const(5000), Hold(s.Seconds() - 0.05, 0.05, 0.25), 34 + n, 0.4, true);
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
        NoiseVoice(s, 0, 0.22, Sweep(3000, 9000, 0.2), Decay(0.07), 39, 0.7, true);
        Voice(s, 0, 0.2, Sweep(1800, 2600, 0.2), Decay(0.05), Osc::TRIANGLE, 0.3);
        return s;
    }
    case 40: {  // falling rocks rumble
        Sound s(0.9);
        NoiseVoice(s, 0, 0.9, Const(300), Hold(0.9, 0.1, 0.5), 40, 1.0);
        Voice(s, 0, 0.9, Sweep(60, 40, 0.9), Hold(0.9, 0.1, 0.5), Osc::SINE, 0.5);
        return s;
    }
    case 42: {  // bubble
        Sound s(0.28);
        Voice(s, 0, 0.28, [](double t) { return 220 * std::pow(3.5, t / 0.25) * (1 + 0.08 * std::sin(t * 160)); },
              Decay(0.09), Osc::SINE, 0.9);
        return s;
    }
    case 43: {  // rocket launch
        Sound s(0.45);
        NoiseVoice(s, 0, 0.45, Sweep(800, 4500, 0.35), Hold(0.45, 0.01, 0.3), 43, 0.7);
        Voice(s, 0, 0.3, Sweep(140, 70, 0.3), Decay(0.1), Osc::SINE, 0.6);
        return s;
    }
    case 44: {  // servos reshaping the column
        Sound s(0.65);
        Voice(s, 0, 0.65, [](double t) { return 420 + 280 * std::sin(std::min(t / 0.6, 1.0) * M_PI); },
              Hold(0.65, 0.05, 0.2), Osc::SQUARE, 0.25);
        Voice(s, 0, 0.65, [](double t) { return 840 + 560 * std::sin(std::min(t / 0.6, 1.0) * M_PI); },
              Hold(0.65, 0.05, 0.2), Osc::SINE, 0.25);
        return s;
    }
    case 45: {  // boss warning siren: two tones, four times
        Sound s(3.0);
        for (int i = 0; i < 8; i++) {
            double f = i % 2 == 0 ? 660 : 880;
            Voice(s, i * 0.375, 0.375, Const(f), Hold(0.375, 0.01, 0.03), Osc::SQUARE, 0.3);
            Voice(s, i * 0.375, 0.375, Const(f / 2), Hold(0.375, 0.01, 0.03), Osc::SAW, 0.25);
        }
        return s;
    }
    case 46: {  // a bomb blast
        Sound s(0.7);
        Boom(s, 0, 0.35, 46);
        Voice(s, 0, 0.2, Sweep(1200, 200, 0.2), Decay(0.05), Osc::SQUARE, 0.2);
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
    for (int n = 0; n <= 46; n++) SaveBytes("wav/" + std::to_string(n) + ".wav", Wav(Make(n)));
}
