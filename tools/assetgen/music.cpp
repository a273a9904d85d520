// Music: a small sequencer that composes each track from a plan (tempo,
// scale, chord progressions, sections), renders it with simple synth voices
// and encodes it to MP3 with LAME (stereo, 128 kbit/s).
//
// A section is a run of bars over a chord progression. Its melody grows from
// a two-bar motif: strong beats take chord tones, the others walk the scale;
// the phrase repeats the motif on the next chords, answers it and cadences.
#include <lame/lame.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"
#include "canvas.h"
#include "synth.h"

namespace {

constexpr double SR = SAMPLE_RATE;

// ---- The mix buffer and voices ------------------------------------------------------
struct Track {
    std::vector<float> l, r, send;  // send: the echo bus
    explicit Track(double seconds) {
        size_t n = size_t(seconds * SR) + 1;
        l.assign(n, 0.0f);
        r.assign(n, 0.0f);
        send.assign(n, 0.0f);
    }
    size_t Size() const { return l.size(); }
};

double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The note moved by octaves into [lo, lo + 12).
int Fit(int note, int lo) {
    while (note < lo) note += 12;
    while (note >= lo + 12) note -= 12;
    return note;
}

struct Instrument {
    Osc osc, osc2;       // two oscillators mixed
    double detune;       // of the second, in cents
    double mix2;         // level of the second
    double attack, decay, sustain, release;  // seconds, level
    double cutoff;       // low-pass start (Hz)
    double cutoff_env;   // low-pass opening at the attack (Hz added)
    double vibrato;      // depth in semitones after 0.15 s
    double pan;          // -1 left .. 1 right
    double gain;
    double echo;         // send to the echo bus
};

// Renders one note into the mix.
void Note(Track& m, const Instrument& in, double t0, double len, double note, double vel) {
    size_t i0 = size_t(t0 * SR);
    double total = len + in.release;
    size_t n = size_t(total * SR);
    double f = MidiHz(note), f2 = f * std::pow(2.0, in.detune / 1200.0);
    double p1 = 0, p2 = 0.37, lp = 0, lp2 = 0;
    double gl = in.gain * vel * std::sqrt(0.5 * (1 - in.pan)), gr = in.gain * vel * std::sqrt(0.5 * (1 + in.pan));
    double env_release_start = 0;
    double vib = 1, k = 0, inc1 = 0, inc2 = 0;
    for (size_t i = 0; i < n && i0 + i < m.Size(); i++) {
        double t = i / SR;
        double env;
        if (t < in.attack) env = t / in.attack;
        else if (t < in.attack + in.decay) env = 1 - (1 - in.sustain) * (t - in.attack) / in.decay;
        else env = in.sustain;
        if (t >= len) {
            if (env_release_start == 0) env_release_start = std::max(env, 1e-4);
            env = env_release_start * std::max(0.0, 1 - (t - len) / in.release);
        } else {
            env_release_start = 0;
        }
        if ((i & 63) == 0) {
            // slow parameters change once every 64 samples
            vib = 1.0;
            if (in.vibrato > 0 && t > 0.15) vib = std::pow(2.0, in.vibrato * std::sin(2 * M_PI * 5.5 * t) / 12.0);
            double cut = in.cutoff + in.cutoff_env * std::exp(-t / 0.12);
            k = 1 - std::exp(-2 * M_PI * std::min(cut, 18000.0) / SR);
            inc1 = f * vib / SR;
            inc2 = f2 * vib / SR;
        }
        p1 += inc1;
        if (p1 >= 1) p1 -= 1;
        p2 += inc2;
        if (p2 >= 1) p2 -= 1;
        double v = OscValue(in.osc, p1) + in.mix2 * OscValue(in.osc2, p2);
        lp += (v - lp) * k;
        lp2 += (lp - lp2) * k;  // two poles: smoother highs
        double s = lp2 * env;
        m.l[i0 + i] += float(s * gl);
        m.r[i0 + i] += float(s * gr);
        if (in.echo > 0) m.send[i0 + i] += float(s * in.echo * in.gain * vel);
    }
}

// Drums, synthesized per hit.
enum Drum { KICK, SNARE, HAT, OPEN_HAT, CRASH, TOM };

void Hit(Track& m, Drum d, double t0, double vel, uint32_t seed) {
    Rng rng(seed);
    double len = d == KICK ? 0.32 : d == SNARE ? 0.22 : d == HAT ? 0.05 : d == OPEN_HAT ? 0.22 : d == CRASH ? 1.6 : 0.3;
    double pan = d == HAT || d == OPEN_HAT ? 0.35 : d == CRASH ? -0.3 : d == TOM ? -0.15 : 0.0;
    const double DRUM_GAIN = 0.3;  // drums sit under the melody
    vel *= DRUM_GAIN;
    double gl = vel * std::sqrt(0.5 * (1 - pan)), gr = vel * std::sqrt(0.5 * (1 + pan));
    size_t i0 = size_t(t0 * SR), n = size_t(len * SR);
    double ph = 0, lp = 0, hp_prev = 0, hp = 0;
    // running exponential decays: e(t) = exp(-t / tau)
    auto decay = [](double tau) { return std::exp(-1.0 / (tau * SR)); };
    double e_fast = 1, e_mid = 1, e_slow = 1, e_pitch = 1;
    double k_fast = 1, k_mid = 1, k_slow = 1, k_pitch = 1;
    switch (d) {
    case KICK: k_pitch = decay(0.035); k_mid = decay(0.12); k_fast = decay(0.004); break;
    case TOM: k_pitch = decay(0.06); k_mid = decay(0.14); break;
    case SNARE: k_mid = decay(0.05); k_slow = decay(0.07); break;
    case HAT: k_mid = decay(0.015); break;
    case OPEN_HAT: k_mid = decay(0.08); break;
    case CRASH: k_mid = decay(0.55); break;
    }
    for (size_t i = 0; i < n && i0 + i < m.Size(); i++) {
        double s = 0;
        double white = rng.Uni() * 2 - 1;
        switch (d) {
        case KICK: {
            ph += (45 + 110 * e_pitch) / SR;
            s = std::sin(2 * M_PI * ph) * e_mid * 1.1 + white * 0.15 * e_fast;
            break;
        }
        case TOM: {
            ph += (90 + 80 * e_pitch) / SR;
            s = std::sin(2 * M_PI * ph) * e_mid * 0.8;
            break;
        }
        case SNARE: {
            ph += 190 / SR;
            lp += (white - lp) * 0.5;
            s = std::sin(2 * M_PI * ph) * e_mid * 0.45 + (white - lp * 0.6) * e_slow * 0.55;
            break;
        }
        case HAT:
        case OPEN_HAT:
        case CRASH: {
            hp = 0.6 * (hp + white - hp_prev);  // high-pass
            hp_prev = white;
            s = hp * e_mid * (d == CRASH ? 0.35 : 0.3);
            break;
        }
        }
        e_fast *= k_fast;
        e_mid *= k_mid;
        e_slow *= k_slow;
        e_pitch *= k_pitch;
        m.l[i0 + i] += float(s * gl);
        m.r[i0 + i] += float(s * gr);
    }
}

// ---- Harmony and melody -------------------------------------------------------------------
struct Scale {
    int steps[7];
};
const Scale MAJOR = {{0, 2, 4, 5, 7, 9, 11}};
const Scale MINOR = {{0, 2, 3, 5, 7, 8, 10}};
const Scale HARMONIC = {{0, 2, 3, 5, 7, 8, 11}};
const Scale DORIAN = {{0, 2, 3, 5, 7, 9, 10}};
const Scale LYDIAN = {{0, 2, 4, 6, 7, 9, 11}};

// Pitch of scale degree d (any integer) above the root.
int DegreeToNote(const Scale& sc, int root, int d) {
    int oct = (d >= 0) ? d / 7 : -((-d + 6) / 7);
    int idx = d - oct * 7;
    return root + oct * 12 + sc.steps[idx];
}

struct MelNote {
    double beat;  // start within the section, in beats
    double len;   // beats
    int degree;   // scale degree
    double vel;
};

// 16th-step rhythm cells for one bar: 1 = a note starts here.
const char* const RHYTHMS[] = {
    "1.1.1...1.1.1...", "1...1.1.1...1.1.", "1..1..1.1..1..1.", "1.....1.1.1.1...", "1.11..1.1...1.1.",
    "1...1...1.1.1.1.", "1..1..1...1.1...", "1.1.1.1.1...1...", "1.......1..1..1.", "1..1..1.1.......",
    "1...1...1...1...", "1.1...1.1.1.....",
};
const int RHYTHM_COUNT = sizeof(RHYTHMS) / sizeof(RHYTHMS[0]);

struct Section {
    int bars;
    std::vector<int> chords;  // scale degree of each bar's chord root
    int energy;               // 0 quiet .. 3 full
    bool melody;
    int motif_seed;
    int lead_octave;          // shift of the lead, octaves
};

// Composes a section's melody over its chords.
std::vector<MelNote> Compose(const Section& sec, Rng& rng, int low, int high) {
    std::vector<MelNote> out;
    // the motif: two bars of rhythm and a contour
    int r1 = rng.Below(RHYTHM_COUNT), r2 = rng.Below(RHYTHM_COUNT);
    std::vector<int> contour;
    // mostly steps, some leaps of a third, few repeated notes
    const int STEPS[8] = {1, -1, 1, -1, 2, -2, 1, 0};
    for (int i = 0; i < 16; i++) contour.push_back(STEPS[rng.Below(8)]);
    int answer_rhythm = rng.Below(RHYTHM_COUNT);
    int deg = (low + high) / 2;
    int repeats = 0;
    for (int bar = 0; bar < sec.bars; bar++) {
        int in_phrase = bar % 8;
        int chord = sec.chords[bar % sec.chords.size()];
        bool cadence = in_phrase == 7 || bar == sec.bars - 1;
        const char* rh = in_phrase % 2 == 0 ? RHYTHMS[r1] : RHYTHMS[r2];
        if (in_phrase == 4 || in_phrase == 5) rh = RHYTHMS[(answer_rhythm + in_phrase) % RHYTHM_COUNT];
        if (cadence) rh = "1...1...1.......";
        std::vector<int> onsets;
        for (int s = 0; s < 16; s++)
            if (rh[s] == '1') onsets.push_back(s);
        for (size_t k = 0; k < onsets.size(); k++) {
            int s = onsets[k];
            int next = k + 1 < onsets.size() ? onsets[k + 1] : 16;
            bool strong = s % 8 == 0;
            int step = contour[(k + (in_phrase % 2) * 7) % contour.size()];
            if (in_phrase >= 4 && in_phrase < 6) step = -step;  // the answer moves the other way
            int target = deg + step;
            if (strong || (cadence && k + 1 == onsets.size())) {
                // nearest chord tone (root, third, fifth of the bar's chord)
                int best = target, bestd = 99;
                for (int c = -14; c <= 21; c++) {
                    int rel = ((c - chord) % 7 + 7) % 7;
                    if (rel != 0 && rel != 2 && rel != 4) continue;
                    if (cadence && k + 1 == onsets.size() && rel != 0) continue;
                    int d = std::abs(c - target);
                    if (d < bestd) {
                        bestd = d;
                        best = c;
                    }
                }
                target = best;
            }
            // turn back at the edges of the range instead of jumping an octave
            if (target > high) target = high - (target - high);
            if (target < low) target = low + (low - target);
            while (target > high) target -= 7;
            while (target < low) target += 7;
            // no more than two equal notes in a row
            repeats = target == deg ? repeats + 1 : 0;
            if (repeats >= 2 && !(cadence && k + 1 == onsets.size())) {
                target += target < high ? 1 : -1;
                repeats = 0;
            }
            deg = target;
            double len = (next - s) / 4.0;
            if (!cadence && rng.Uni() < 0.25) len *= 0.6;  // some detached notes
            double vel = strong ? 1.0 : 0.82;
            out.push_back({bar * 4.0 + s / 4.0, len, deg, vel});
        }
    }
    return out;
}

// ---- Track plans ----------------------------------------------------------------------------
struct Plan {
    int track;
    double seconds;   // target length
    double bpm;
    int root;         // MIDI note of the tonic
    const Scale* scale;
    std::vector<std::vector<int>> progressions;  // per section kind (A, B, C, D)
    int style;        // drum style: 0 rock, 1 driving, 2 half-time, 3 ballad, 4 jingle
    Instrument lead, bass, pad, arp;
    uint32_t seed;
};

Instrument Lead(Osc a, Osc b, double detune, double vib, double cutoff, double gain) {
    return {a, b, detune, 0.5, 0.01, 0.15, 0.75, 0.12, cutoff, 3000, vib, -0.15, gain, 0.35};
}
Instrument Bass(Osc a, double cutoff, double gain) {
    return {a, Osc::SQUARE, -1200, 0.35, 0.004, 0.12, 0.6, 0.05, cutoff, 900, 0, 0.0, gain, 0.0};
}
Instrument Pad(double cutoff, double gain) {
    return {Osc::SAW, Osc::SAW, 9, 1.0, 0.25, 0.4, 0.8, 0.5, cutoff, 0, 0, 0.0, gain, 0.15};
}
Instrument Arp(Osc a, double cutoff, double gain) {
    return {a, Osc::SINE, 1200, 0.3, 0.003, 0.08, 0.3, 0.06, cutoff, 2000, 0, 0.4, gain, 0.4};
}

std::vector<Plan> Plans() {
    std::vector<Plan> p;
    // 0: the plains, tile set 0 — bright and striding
    p.push_back({0, 272, 150, 62, &MAJOR, {{0, 4, 5, 3}, {5, 3, 0, 4}, {3, 4, 2, 5}, {0, 5, 3, 4}}, 0,
                 Lead(Osc::PULSE25, Osc::SAW, 7, 0.18, 3200, 0.30), Bass(Osc::SAW, 500, 0.42),
                 Pad(1400, 0.07), Arp(Osc::SQUARE, 2600, 0.07), 100});
    // 1: the caverns, tile set 1 — dark and mysterious
    p.push_back({1, 268, 126, 57, &DORIAN, {{0, 6, 5, 6}, {0, 3, 6, 4}, {5, 6, 0, 0}, {3, 2, 0, 6}}, 2,
                 Lead(Osc::TRIANGLE, Osc::SINE, 1200, 0.25, 2400, 0.34), Bass(Osc::TRIANGLE, 420, 0.5),
                 Pad(900, 0.09), Arp(Osc::TRIANGLE, 2200, 0.09), 101});
    // 2: the fortress, tile set 2 — industrial, driving
    p.push_back({2, 270, 160, 52, &MINOR, {{0, 0, 5, 6}, {3, 4, 0, 0}, {5, 6, 4, 4}, {0, 3, 5, 4}}, 1,
                 Lead(Osc::SAW, Osc::SQUARE, -8, 0.12, 2800, 0.26), Bass(Osc::SQUARE, 650, 0.4),
                 Pad(1100, 0.07), Arp(Osc::SAW, 2400, 0.06), 102});
    // 3: the upper sky, tile set 4 — soaring
    p.push_back({3, 274, 148, 64, &LYDIAN, {{0, 1, 0, 4}, {5, 1, 4, 0}, {3, 4, 5, 1}, {0, 4, 5, 1}}, 0,
                 Lead(Osc::PULSE25, Osc::SINE, 1200, 0.22, 3600, 0.30), Bass(Osc::SAW, 520, 0.4),
                 Pad(1600, 0.08), Arp(Osc::SQUARE, 3000, 0.07), 103});
    // 4: the final column, tile set 3 — deep space, epic
    p.push_back({4, 276, 168, 50, &HARMONIC, {{0, 5, 3, 4}, {0, 6, 5, 4}, {3, 0, 4, 4}, {5, 3, 1, 4}}, 1,
                 Lead(Osc::SAW, Osc::PULSE25, 12, 0.16, 3000, 0.27), Bass(Osc::SAW, 560, 0.42),
                 Pad(1300, 0.08), Arp(Osc::SQUARE, 2800, 0.06), 104});
    // 5: boss theme — urgent
    p.push_back({5, 200, 172, 55, &HARMONIC, {{0, 0, 5, 4}, {3, 4, 0, 5}, {0, 6, 5, 4}, {1, 4, 0, 4}}, 1,
                 Lead(Osc::SQUARE, Osc::SAW, 10, 0.14, 3200, 0.26), Bass(Osc::SAW, 600, 0.42),
                 Pad(1200, 0.07), Arp(Osc::SAW, 2600, 0.06), 105});
    // 7: final boss — relentless
    p.push_back({7, 230, 182, 53, &HARMONIC, {{0, 5, 1, 4}, {0, 3, 4, 4}, {5, 6, 4, 0}, {3, 1, 4, 4}}, 1,
                 Lead(Osc::SAW, Osc::SAW, 14, 0.15, 3400, 0.25), Bass(Osc::SQUARE, 700, 0.4),
                 Pad(1300, 0.08), Arp(Osc::SQUARE, 3000, 0.06), 107});
    // 6: stage clear jingle
    p.push_back({6, 7, 140, 60, &MAJOR, {{0, 3, 4, 0}}, 4, Lead(Osc::PULSE25, Osc::SAW, 7, 0.1, 3600, 0.32),
                 Bass(Osc::SAW, 500, 0.42), Pad(1500, 0.08), Arp(Osc::SQUARE, 3000, 0.07), 106});
    // 13: ending — a warm ballad
    p.push_back({13, 104, 92, 60, &MAJOR, {{0, 4, 5, 3}, {3, 4, 0, 5}, {5, 3, 1, 4}, {0, 3, 4, 0}}, 3,
                 Lead(Osc::TRIANGLE, Osc::SINE, 1200, 0.2, 2600, 0.36), Bass(Osc::TRIANGLE, 400, 0.5),
                 Pad(1100, 0.1), Arp(Osc::TRIANGLE, 2400, 0.09), 113});
    return p;
}

const Plan* FindPlan(int track) {
    static const std::vector<Plan> plans = Plans();
    for (const Plan& p : plans)
        if (p.track == track) return &p;
    return nullptr;
}

// The sections of a track in order, long enough for its target length.
std::vector<Section> Arrange(const Plan& pl, Rng& rng) {
    std::vector<Section> secs;
    double bar_s = 4 * 60.0 / pl.bpm;
    int total_bars = int(pl.seconds / bar_s);
    auto sec = [&](int kind, int bars, int energy, bool melody, int octave) {
        Section s;
        s.bars = bars;
        s.chords = pl.progressions[kind % pl.progressions.size()];
        s.energy = energy;
        s.melody = melody;
        s.motif_seed = int(pl.seed * 10 + kind);
        s.lead_octave = octave;
        return s;
    };
    if (pl.style == 4) {  // the jingle: two bars and a held chord
        secs.push_back(sec(0, 3, 3, true, 0));
        return secs;
    }
    secs.push_back(sec(0, 4, 1, false, 0));  // intro
    // A B A C (break) ... repeated with rising energy, then an outro
    const int order[] = {0, 1, 0, 2, 3, 1, 2, 0, 2, 3, 1, 2};
    int used = 4, k = 0, round = 0;
    while (used + 4 < total_bars) {
        int kind = order[k % (sizeof(order) / sizeof(order[0]))];
        int bars = kind == 3 ? 8 : 16;
        if (used + bars > total_bars - 4) bars = 8;  // may run a little past the target
        int energy = kind == 3 ? 1 : kind == 2 ? 3 : 2;
        if (pl.style == 3) energy = std::min(energy, kind == 2 ? 3 : 2);
        secs.push_back(sec(kind, bars, energy, kind != 3 || rng.Uni() < 0.5, (kind == 2 && round > 0) ? 1 : 0));
        used += bars;
        k++;
        if (k % 6 == 0) round++;
    }
    secs.push_back(sec(0, 4, 0, true, 0));  // outro, ending on the tonic
    return secs;
}

// Renders the whole track into a stereo mix.
Track Render(const Plan& pl) {
    Rng rng(pl.seed);
    std::vector<Section> secs = Arrange(pl, rng);
    double beat = 60.0 / pl.bpm;
    double total_beats = 0;
    for (const Section& s : secs) total_beats += s.bars * 4;
    Track m(total_beats * beat + 3.0);
    double t_bar = 0.2;  // a breath of silence first
    uint32_t hit_seed = 1;
    for (size_t si = 0; si < secs.size(); si++) {
        const Section& sec = secs[si];
        bool last_section = si + 1 == secs.size();
        Rng mr(uint64_t(sec.motif_seed));
        int low = 2, high = 10;  // scale degrees of the lead's range
        std::vector<MelNote> mel = Compose(sec, mr, low, high);
        int lead_root = Fit(pl.root, 58) + 12 * sec.lead_octave;
        int pad_root = Fit(pl.root, 52), bass_root = Fit(pl.root, 36), arp_root = Fit(pl.root, 64);
        if (pl.style == 4) {
            // the jingle: a fanfare figure instead of a composed line
            const int fig[] = {0, 2, 4, 7, 4, 7, 9, 11, 14};
            const double at[] = {0, 0.5, 1, 1.5, 2.5, 3, 3.5, 4, 5};
            for (int i = 0; i < 9; i++)
                Note(m, pl.lead, t_bar + at[i] * beat, (i == 8 ? 3.5 : 0.45) * beat, DegreeToNote(*pl.scale, lead_root, fig[i]), 1.0);
            for (int c : {0, 2, 4, 7})
                Note(m, pl.pad, t_bar + 5 * beat, 4 * beat, DegreeToNote(*pl.scale, pad_root, c), 1.0);
            Note(m, pl.bass, t_bar + 5 * beat, 3.5 * beat, bass_root, 1.0);
            Hit(m, CRASH, t_bar + 5 * beat, 0.8, hit_seed++);
            for (int b = 0; b < 5; b++) {
                Hit(m, b % 2 ? SNARE : KICK, t_bar + b * beat, 0.9, hit_seed++);
                Hit(m, HAT, t_bar + (b + 0.5) * beat, 0.5, hit_seed++);
            }
            return m;
        }
        if (sec.melody && sec.energy > 0)
            for (const MelNote& n : mel)
                Note(m, pl.lead, t_bar + n.beat * beat, n.len * beat * 0.92, DegreeToNote(*pl.scale, lead_root, n.degree),
                     n.vel);
        if (last_section && sec.melody) {
            // the outro: a slow statement of the tonic chord
            Note(m, pl.lead, t_bar + 8 * beat, 8 * beat, DegreeToNote(*pl.scale, lead_root, 7), 0.9);
        }
        for (int bar = 0; bar < sec.bars; bar++) {
            double tb = t_bar + bar * 4 * beat;
            int chord = sec.chords[bar % sec.chords.size()];
            bool fill = bar == sec.bars - 1 && !last_section;
            bool first = bar == 0;
            int chord_notes[3] = {chord, chord + 2, chord + 4};
            // pad: sustained chord
            if (sec.energy >= 1 || pl.style == 3)
                for (int c : chord_notes)
                    Note(m, pl.pad, tb, 4 * beat * 0.98, DegreeToNote(*pl.scale, pad_root, c), 0.9);
            // bass
            int bass_note = DegreeToNote(*pl.scale, bass_root, chord);
            if (pl.style == 3) {
                Note(m, pl.bass, tb, 1.9 * beat, bass_note, 0.9);
                Note(m, pl.bass, tb + 2 * beat, 1.9 * beat, DegreeToNote(*pl.scale, bass_root, chord + 4), 0.8);
            } else if (pl.style == 2) {
                Note(m, pl.bass, tb, 1.4 * beat, bass_note, 1.0);
                Note(m, pl.bass, tb + 1.5 * beat, 0.4 * beat, bass_note, 0.7);
                Note(m, pl.bass, tb + 2.5 * beat, 1.4 * beat, bass_note + 7, 0.8);
            } else {
                for (int e = 0; e < 8; e++) {
                    int nn = (e % 2 == 1 && sec.energy >= 2) ? bass_note + 12 : bass_note;
                    if (e == 7 && pl.style == 0) nn = DegreeToNote(*pl.scale, bass_root, chord + 4);
                    Note(m, pl.bass, tb + e * 0.5 * beat, 0.42 * beat, nn, e % 2 ? 0.75 : 1.0);
                }
            }
            // arpeggio
            if (sec.energy >= 2 || (pl.style == 3 && sec.energy >= 1)) {
                int step_count = pl.style == 3 ? 8 : 16;
                double step = 4.0 / step_count;
                const int pattern[8] = {0, 1, 2, 3, 2, 1, 0, 2};
                for (int s = 0; s < step_count; s++) {
                    int c = chord + 2 * pattern[s % 8];
                    Note(m, pl.arp, tb + s * step * beat, step * beat * 0.8, DegreeToNote(*pl.scale, arp_root, c),
                         s % 4 == 0 ? 1.0 : 0.75);
                }
            }
            // drums
            if (sec.energy == 0 && !last_section) continue;
            if (first && si > 0) Hit(m, CRASH, tb, 0.9, hit_seed++);
            for (int s = 0; s < 16; s++) {
                double t = tb + s * beat / 4;
                bool in_fill = fill && s >= 12;
                if (in_fill) {
                    Hit(m, s % 2 ? SNARE : TOM, t, 0.55 + 0.1 * (s - 12), hit_seed++);
                    continue;
                }
                switch (pl.style) {
                case 0:  // rock: kick 1 and 3 (+ the and of 3), snare 2 and 4, eighth hats
                    if (s == 0 || s == 8 || s == 10) Hit(m, KICK, t, 1.0, hit_seed++);
                    if (s == 4 || s == 12) Hit(m, SNARE, t, 0.9, hit_seed++);
                    if (s % 2 == 0 && sec.energy >= 1) Hit(m, s == 14 ? OPEN_HAT : HAT, t, 0.6, hit_seed++);
                    break;
                case 1:  // driving: four on the floor, sixteenth hats
                    if (s % 4 == 0) Hit(m, KICK, t, 1.0, hit_seed++);
                    if (s == 4 || s == 12 || (sec.energy >= 3 && s == 15)) Hit(m, SNARE, t, 0.9, hit_seed++);
                    if (sec.energy >= 1) Hit(m, s % 4 == 2 ? OPEN_HAT : HAT, t, s % 2 ? 0.35 : 0.55, hit_seed++);
                    break;
                case 2:  // half time
                    if (s == 0 || s == 6 || s == 10) Hit(m, KICK, t, 0.95, hit_seed++);
                    if (s == 8) Hit(m, SNARE, t, 0.9, hit_seed++);
                    if (s % 2 == 0 && sec.energy >= 1) Hit(m, HAT, t, 0.45, hit_seed++);
                    break;
                case 3:  // ballad
                    if (s == 0 || s == 10) Hit(m, KICK, t, 0.8, hit_seed++);
                    if (s == 8 && sec.energy >= 2) Hit(m, SNARE, t, 0.6, hit_seed++);
                    if (s % 4 == 0 && sec.energy >= 1) Hit(m, HAT, t, 0.35, hit_seed++);
                    break;
                }
            }
        }
        t_bar += sec.bars * 4 * beat;
    }
    Hit(m, CRASH, t_bar, 0.8, hit_seed++);
    Hit(m, KICK, t_bar, 1.0, hit_seed++);
    for (int c : {0, 2, 4})
        Note(m, pl.pad, t_bar, 2.0, DegreeToNote(*pl.scale, Fit(pl.root, 52), c), 1.0);
    Note(m, pl.bass, t_bar, 1.5, Fit(pl.root, 36), 1.0);
    return m;
}

// Peak level of the music files: about 4 dB under the sound effects' peaks,
// so that at the game's music volume the effects still cut through.
constexpr double MUSIC_PEAK = 0.6;

// Echo, a gentle limiter and 16-bit conversion.
std::vector<short> Master(Track& m, double bpm) {
    size_t n = m.Size();
    // ping-pong echo of a dotted eighth, in two ring buffers of its length
    size_t d = std::max<size_t>(1, size_t(0.75 * 60.0 / bpm * SR));
    std::vector<float> el(d, 0.0f), er(d, 0.0f);
    for (size_t i = 0, j = 0; i < n; i++, j = (j + 1 == d ? 0 : j + 1)) {
        float old_l = el[j], old_r = er[j];  // what went in d samples ago
        el[j] = m.send[i] + 0.45f * old_r;
        er[j] = 0.45f * old_l;
        m.l[i] += 0.35f * old_l;
        m.r[i] += 0.35f * (old_r + old_l * 0.3f);
    }
    double peak = 1e-9;
    for (size_t i = 0; i < n; i++) peak = std::max({peak, double(std::fabs(m.l[i])), double(std::fabs(m.r[i]))});
    // soft knee so the drums do not force everything down
    double g = 1.4 / peak;
    if (getenv("ASSETGEN_TIMES")) {
        double sum = 0;
        size_t hot = 0;
        for (size_t i = 0; i < n; i++) {
            sum += double(m.l[i]) * m.l[i] + double(m.r[i]) * m.r[i];
            if (std::fabs(m.l[i] * g) > 1.0) hot++;
        }
        fprintf(stderr, "  rms %.1f dB below peak, %.3f%% of samples above the knee\n",
                -20 * std::log10(std::sqrt(sum / (2 * n)) / peak), 100.0 * hot / n);
    }
    std::vector<short> pcm(2 * n);
    // a cheap tanh: x (27 + x^2) / (27 + 9 x^2), exact enough below 3
    auto soft = [](double x) { return x * (27 + x * x) / (27 + 9 * x * x); };
    double norm = soft(1.4);
    for (size_t i = 0; i < n; i++) {
        double l = soft(m.l[i] * g) / norm * MUSIC_PEAK, r = soft(m.r[i] * g) / norm * MUSIC_PEAK;
        pcm[2 * i] = short(std::lround(l * 32767));
        pcm[2 * i + 1] = short(std::lround(r * 32767));
    }
    return pcm;
}

std::vector<uint8_t> EncodeMp3(const std::vector<short>& pcm) {
    lame_global_flags* g = lame_init();
    lame_set_in_samplerate(g, SAMPLE_RATE);
    lame_set_out_samplerate(g, SAMPLE_RATE);
    lame_set_num_channels(g, 2);
    lame_set_mode(g, JOINT_STEREO);
    lame_set_brate(g, 128);
    lame_set_quality(g, 7);
    lame_set_bWriteVbrTag(g, 0);
    lame_init_params(g);
    int frames = int(pcm.size() / 2);
    std::vector<uint8_t> out(size_t(frames * 1.25) + 7200 * 2);
    int written = 0;
    const int CHUNK = 1 << 16;
    for (int pos = 0; pos < frames; pos += CHUNK) {
        int k = std::min(CHUNK, frames - pos);
        if (out.size() - written < size_t(k * 1.25 + 7200)) out.resize(written + size_t(k * 1.25) + 7200);
        int r = lame_encode_buffer_interleaved(g, const_cast<short*>(&pcm[2 * size_t(pos)]), k, &out[written],
                                               int(out.size() - written));
        if (r > 0) written += r;
    }
    if (out.size() - written < 7200) out.resize(written + 7200);
    int r = lame_encode_flush(g, &out[written], int(out.size() - written));
    if (r > 0) written += r;
    lame_close(g);
    out.resize(written);
    return out;
}

}  // namespace

std::vector<int> MusicTracks() { return {0, 1, 2, 3, 4, 5, 6, 7, 13}; }

double MusicTrackSeconds(int track) {
    const Plan* p = FindPlan(track);
    return p ? p->seconds : 0;
}

void MakeMusicTrack(int track) {
    const Plan* p = FindPlan(track);
    if (!p) return;
    auto t0 = std::chrono::steady_clock::now();
    Track m = Render(*p);
    auto t1 = std::chrono::steady_clock::now();
    std::vector<short> pcm = Master(m, p->bpm);
    auto t2 = std::chrono::steady_clock::now();
    SaveBytes("music/" + std::to_string(track) + ".mp3", EncodeMp3(pcm));
    auto t3 = std::chrono::steady_clock::now();
    if (getenv("ASSETGEN_TIMES"))
        fprintf(stderr, "track %d: render %.2f master %.2f encode %.2f\n", track,
                std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count(),
                std::chrono::duration<double>(t3 - t2).count());
}
