// Oscillators shared by the sound effects and the music.
#pragma once
#include <cmath>

constexpr int SAMPLE_RATE = 44100;

enum class Osc { SINE, SQUARE, SAW, TRIANGLE, PULSE25 };

// One period of the waveform at phase p in [0, 1).
inline double OscValue(Osc osc, double p) {
    switch (osc) {
    case Osc::SINE: return std::sin(2 * M_PI * p);
    case Osc::SQUARE: return p < 0.5 ? 0.6 : -0.6;
    case Osc::PULSE25: return p < 0.25 ? 0.6 : -0.6;
    case Osc::SAW: return 2 * p - 1;
    case Osc::TRIANGLE: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}
