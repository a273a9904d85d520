// Music: a small sequencer composes each track from a plan (tempo, scale,
// chord progressions, sections, a band of General MIDI instruments), plays
// it through FluidSynth with the SoundFont (see soundfont.h), mixes the
// instruments' stems with a stereo ping-pong echo, masters the mix to a fixed
// loudness and encodes it to MP3 with LAME (stereo, 128 kbit/s).
//
// A section is a run of bars over a chord progression. Its melody grows from
// a two-bar motif: strong beats take chord tones, the others walk the scale;
// the phrase repeats the motif on the next chords, answers it and cadences.
// Every return of a section changes something: the lead's instrument or
// octave, a counter-melody, the drum pattern, the pad's voicing, and in the
// last round the key.
#include <cairo.h>
#include <lame/lame.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets.h"
#include "canvas.h"
#include "fft.h"
#include "soundfont.h"
#include "synth.h"

std::string MusicSpectrogramDir;

namespace {

constexpr double SR = SAMPLE_RATE;
// Loudness of every track file (EBU R128 integrated, the broadcast level);
// the game plays music at its volume 190, 1.3 dB lower. The effects are
// balanced against it (sfx.cpp).
constexpr double MUSIC_LUFS = -23.0;
constexpr double MUSIC_CEILING = 0.89;  // -1 dBFS

// ---- The band ---------------------------------------------------------------------------
// Each role has its own MIDI channel (and so its own stem).
enum Role { BASS, LEAD, PAD_L, PAD_R, ARP, COUNTER, COMP_L, COMP_R, STAB, DRUMS, LEAD2, PERC, ROLES };

struct Voice {
    int program = -1;  // General MIDI program; -1: the role is silent
    int volume = 100;  // CC 7
    int pan = 64;      // CC 10: 0 left .. 127 right
    int reverb = 40;   // CC 91
    int chorus = 0;    // CC 93
    float echo = 0;    // send to the ping-pong echo
    int octave = 0;    // register shift in semitones
    int release = -1200;  // release offset, cents of time
};

Voice V(int program, int volume, int pan, int reverb, int chorus = 0, float echo = 0, int octave = 0) {
    Voice v;
    v.program = program;
    v.volume = volume;
    v.pan = pan;
    v.reverb = reverb;
    v.chorus = chorus;
    v.echo = echo;
    v.octave = octave;
    return v;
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

// The note moved by octaves into [lo, lo + 12).
int Fit(int note, int lo) {
    while (note < lo) note += 12;
    while (note >= lo + 12) note -= 12;
    return note;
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
    int kind;                 // 0 A, 1 B, 2 chorus C, 3 break D
    int bars;
    std::vector<int> chords;  // scale degree of each bar's chord root
    int energy;               // 0 quiet .. 3 full
    bool melody;
    int motif_seed;
    int variation;            // how many times this kind has been heard before
    int transpose;            // semitones (the last round's key change)
};

// Composes a section's melody over its chords. The motif comes from the
// section's seed; the answer and the articulation change with its variation.
std::vector<MelNote> Compose(const Section& sec, int low, int high) {
    Rng rng(uint64_t(sec.motif_seed));
    Rng var(uint64_t(sec.motif_seed) * 7919 + uint64_t(sec.variation));
    std::vector<MelNote> out;
    int r1 = rng.Below(RHYTHM_COUNT), r2 = rng.Below(RHYTHM_COUNT);
    std::vector<int> contour;
    const int STEPS[8] = {1, -1, 1, -1, 2, -2, 1, 0};
    for (int i = 0; i < 16; i++) contour.push_back(STEPS[rng.Below(8)]);
    int answer_rhythm = rng.Below(RHYTHM_COUNT);
    if (sec.variation > 0) answer_rhythm = var.Below(RHYTHM_COUNT);
    int deg = (low + high) / 2;
    int repeats = 0;
    for (int bar = 0; bar < sec.bars; bar++) {
        int in_phrase = bar % 8;
        int chord = sec.chords[bar % sec.chords.size()];
        bool cadence = in_phrase == 7 || bar == sec.bars - 1;
        const char* rh = in_phrase % 2 == 0 ? RHYTHMS[r1] : RHYTHMS[r2];
        if (in_phrase == 4 || in_phrase == 5) rh = RHYTHMS[(answer_rhythm + in_phrase) % RHYTHM_COUNT];
        // the second phrase of a returning section takes a new rhythm for its sixth bar
        if (sec.variation > 0 && bar >= 8 && in_phrase == 6) rh = RHYTHMS[var.Below(RHYTHM_COUNT)];
        if (cadence) rh = "1...1...1.......";
        std::vector<int> onsets;
        for (int s = 0; s < 16; s++)
            if (rh[s] == '1') onsets.push_back(s);
        for (size_t k = 0; k < onsets.size(); k++) {
            int s = onsets[k];
            int next = k + 1 < onsets.size() ? onsets[k + 1] : 16;
            bool strong = s % 8 == 0;
            bool last = cadence && k + 1 == onsets.size();
            int step = contour[(k + (in_phrase % 2) * 7) % contour.size()];
            if (in_phrase >= 4 && in_phrase < 6) step = -step;  // the answer moves the other way
            int target = deg + step;
            if (strong || last) {
                // nearest chord tone (root, third, fifth of the bar's chord)
                int best = target, bestd = 99;
                for (int c = -14; c <= 21; c++) {
                    int rel = ((c - chord) % 7 + 7) % 7;
                    if (rel != 0 && rel != 2 && rel != 4) continue;
                    if (last && rel != 0) continue;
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
            repeats = target == deg ? repeats + 1 : 0;
            if (repeats >= 2 && !last) {
                target += target < high ? 1 : -1;
                repeats = 0;
            }
            deg = target;
            double len = (next - s) / 4.0;
            if (!cadence && var.Uni() < 0.25) len *= 0.6;  // some detached notes
            double vel = strong ? 1.0 : 0.82;
            out.push_back({bar * 4.0 + s / 4.0, len, deg, vel});
        }
    }
    return out;
}

// ---- Drums ------------------------------------------------------------------------------------
enum DrumKey {
    KICK = 36, SIDE_STICK = 37, SNARE = 38, CLAP = 39, HAT = 42, PEDAL_HAT = 44, OPEN_HAT = 46, TOM_LO = 45,
    TOM_MID = 47, TOM_HI = 50, CRASH = 49, RIDE = 51, CHINA = 52, RIDE_BELL = 53, TAMBOURINE = 54, SPLASH = 55,
    COWBELL = 56, CRASH2 = 57, SHAKER = 70, TRIANGLE = 81
};

// A bar of drums: one line per instrument, 16 steps; a digit is the velocity.
struct DrumBar {
    const char* kick;
    const char* snare;
    const char* hat;    // closed hi-hat (or the style's timekeeper)
    const char* open;   // open hi-hat
    const char* ride;
    const char* extra;  // the style's colour: tambourine, shaker, clap ...
};

// By style (rock, driving, half-time, ballad) and variation (first time,
// return, last round).
const DrumBar DRUM_BARS[4][3] = {
    {{"9.......8.7.....", "....9.......9...", "7.5.7.5.7.5.7.5.", "................", "................", "................"},
     {"9.....7.8.7.....", "....9..4....9...", "................", "..............6.", "7.5.7.5.7.5.7.5.", "....6.......6..."},
     {"9.7.....8.7...6.", "....9.......9.5.", "7575757575757575", "......6.......6.", "................", "..4...4...4...4."}},
    {{"9...9...9...9...", "....9.......9...", "5.5.5.5.5.5.5.5.", "..6...6...6...6.", "................", "................"},
     {"9...9...9...9..7", "....9..3....9.3.", "5353535353535353", "................", "7...7...7...7...", "....5.......5..."},
     {"9..69...9..69...", "....9.......9..8", "5353535353535353", "..6...6...6...6.", "................", "....7.......7..."}},
    {{"9.....7...8.....", "........9.......", "6.4.6.4.6.4.6.4.", "................", "................", "4444444444444444"},
     {"9.....7...8...5.", "........9...3...", "................", "..............5.", "6.4.6.4.6.4.6.4.", "4444444444444444"},
     {"9.....7.5.8.....", "....3...9.....4.", "6464646464646464", "..............6.", "................", "4.4.4.4.4.4.4.4."}},
    {{"8.........6.....", "........6.......", "5...4...5...4...", "................", "................", "................"},
     {"8.........6.....", "........7.......", "5.3.5.3.5.3.5.3.", "................", "................", "............4..."},
     {"8.....5...6.....", "....3...8.......", "................", "................", "5.3.5.3.5.3.5.3.", "....4.......4..."}},
};

int StepVelocity(char c) { return c >= '1' && c <= '9' ? 30 + (c - '0') * 10 : 0; }

// ---- Track plans ----------------------------------------------------------------------------
struct Plan {
    int track;
    double seconds;  // target length
    double bpm;
    int root;        // MIDI note of the tonic
    const Scale* scale;
    std::vector<std::vector<int>> progressions;  // per section kind (A, B, C, D)
    int style;       // drums: 0 rock, 1 driving, 2 half-time, 3 ballad, 4 jingle
    int kit;         // drum kit (bank 128)
    int extra_drum;  // the kit's colour instrument
    int comp;        // comping: 0 strummed, 1 power eighths, 2 broken chords, 3 off-beat stabs
    Voice band[ROLES];
    Room room;
    double shelf_db;  // high shelf above 4 kHz in the master
    double width;     // side level in the master
    uint32_t seed;
};

Plan MakePlan(int track, double seconds, double bpm, int root, const Scale* scale,
              std::vector<std::vector<int>> progressions, int style, int kit, int extra_drum, int comp, Room room,
              double shelf_db, double width, uint32_t seed) {
    Plan p;
    p.track = track;
    p.seconds = seconds;
    p.bpm = bpm;
    p.root = root;
    p.scale = scale;
    p.progressions = std::move(progressions);
    p.style = style;
    p.kit = kit;
    p.extra_drum = extra_drum;
    p.comp = comp;
    p.room = room;
    p.shelf_db = shelf_db;
    p.width = width;
    p.seed = seed;
    return p;
}

std::vector<Plan> Plans() {
    std::vector<Plan> ps;
    // 0: the plains — bright, striding pop-rock: saw lead and flute, strummed
    // acoustic and clean electric guitars left and right, strings, glockenspiel.
    {
        Plan p = MakePlan(0, 272, 150, 62, &MAJOR, {{0, 4, 5, 3}, {5, 3, 0, 4}, {3, 4, 2, 5}, {0, 5, 3, 4}}, 0, 0,
                          TAMBOURINE, 0, {0.55, 0.3, 0.8, 0.55, 6, 1.4}, 2, 1.0, 100);
        p.band[BASS] = V(34, 100, 64, 10);
        p.band[LEAD] = V(81, 88, 50, 50, 30, 0.30f);
        p.band[LEAD2] = V(56, 98, 76, 55, 10, 0.25f);
        p.band[PAD_L] = V(48, 72, 14, 70, 30);
        p.band[PAD_R] = V(49, 72, 114, 70, 30);
        p.band[ARP] = V(9, 70, 96, 50, 0, 0.35f, 12);
        p.band[COUNTER] = V(73, 84, 34, 60, 0, 0.2f, 12);
        p.band[COMP_L] = V(25, 86, 14, 40, 20);
        p.band[COMP_R] = V(27, 80, 114, 40, 40);
        p.band[STAB] = V(61, 80, 90, 60);
        p.band[DRUMS] = V(DRUM_BANK, 110, 64, 30);
        ps.push_back(p);
    }
    // 1: the caverns — dorian, half-time: pan flute over warm and sweeping
    // pads, fretless bass, kalimba drips and vibraphone, a room kit with shaker.
    {
        Plan p = MakePlan(1, 268, 126, 57, &DORIAN, {{0, 6, 5, 6}, {0, 3, 6, 4}, {5, 6, 0, 0}, {3, 2, 0, 6}}, 2, 8,
                          SHAKER, 2, {0.9, 0.3, 1.0, 0.75, 9, 2.0}, 3, 1.0, 101);
        p.band[BASS] = V(35, 106, 64, 20);
        p.band[LEAD] = V(75, 100, 44, 80, 20, 0.40f);
        p.band[LEAD2] = V(71, 96, 84, 80, 10, 0.35f);
        p.band[PAD_L] = V(89, 70, 14, 90, 60);
        p.band[PAD_R] = V(95, 66, 114, 90, 60);
        p.band[ARP] = V(108, 78, 100, 70, 0, 0.45f, 12);
        p.band[COUNTER] = V(11, 80, 24, 70, 20, 0.3f, 12);
        p.band[COMP_L] = V(46, 72, 16, 70, 0, 0.0f, 12);
        p.band[COMP_R] = V(98, 60, 112, 80, 40, 0.3f, 12);
        p.band[PERC] = V(47, 70, 70, 60);
        p.band[DRUMS] = V(DRUM_BANK, 104, 64, 50);
        ps.push_back(p);
    }
    // 2: the fortress — industrial, driving minor: double-tracked distorted
    // power chords hard left and right, synth bass, distorted lead, synth
    // strings, a power kit with claps.
    {
        Plan p = MakePlan(2, 270, 160, 52, &MINOR, {{0, 0, 5, 6}, {3, 4, 0, 0}, {5, 6, 4, 4}, {0, 3, 5, 4}}, 1, 16,
                          CLAP, 1, {0.45, 0.5, 0.6, 0.45, 4, 1.0}, 6, 1.0, 102);
        p.band[BASS] = V(38, 100, 64, 5);
        p.band[LEAD] = V(30, 86, 56, 50, 0, 0.30f);
        p.band[LEAD2] = V(84, 88, 72, 50, 20, 0.30f);
        p.band[PAD_L] = V(50, 68, 20, 60, 40);
        p.band[PAD_R] = V(50, 68, 108, 60, 40);
        p.band[ARP] = V(81, 64, 90, 40, 0, 0.40f, 12);
        p.band[COUNTER] = V(62, 78, 36, 50, 0, 0.2f);
        p.band[COMP_L] = V(29, 84, 14, 20);
        p.band[COMP_R] = V(29, 84, 114, 20);
        p.band[STAB] = V(55, 72, 64, 70);
        p.band[DRUMS] = V(DRUM_BANK, 112, 64, 25);
        ps.push_back(p);
    }
    // 3: the upper sky — soaring lydian: violin and oboe over choir and slow
    // strings, harp arpeggios, nylon guitar, a standard kit with ride.
    {
        Plan p = MakePlan(3, 274, 148, 64, &LYDIAN, {{0, 1, 0, 4}, {5, 1, 4, 0}, {3, 4, 5, 1}, {0, 4, 5, 1}}, 0, 1,
                          TRIANGLE, 2, {0.8, 0.2, 1.0, 0.7, 8, 1.8}, 6, 1.0, 103);
        p.band[BASS] = V(33, 96, 64, 20);
        p.band[LEAD] = V(40, 96, 52, 70, 10, 0.30f);
        p.band[LEAD2] = V(68, 100, 78, 70, 10, 0.30f);
        p.band[PAD_L] = V(52, 66, 14, 90, 40);
        p.band[PAD_R] = V(49, 70, 114, 90, 40);
        p.band[ARP] = V(46, 86, 100, 60, 0, 0.35f, 12);
        p.band[COUNTER] = V(73, 82, 30, 70, 0, 0.25f, 12);
        p.band[COMP_L] = V(24, 80, 14, 50, 20);
        p.band[COMP_R] = V(8, 62, 114, 60, 0, 0.3f, 12);
        p.band[STAB] = V(60, 74, 80, 70);
        p.band[DRUMS] = V(DRUM_BANK, 102, 64, 40);
        ps.push_back(p);
    }
    // 4: deep space, the last column — epic harmonic minor: synth brass and a
    // bass-and-lead synth, halo and polysynth pads, crystal arpeggios, choir,
    // timpani, an electronic kit.
    {
        Plan p = MakePlan(4, 276, 168, 50, &HARMONIC, {{0, 5, 3, 4}, {0, 6, 5, 4}, {3, 0, 4, 4}, {5, 3, 1, 4}}, 1,
                          24, CLAP, 3, {0.85, 0.3, 1.0, 0.6, 8, 1.6}, 6, 1.0, 104);
        p.band[BASS] = V(39, 98, 64, 10);
        p.band[LEAD] = V(87, 84, 54, 50, 20, 0.35f);
        p.band[LEAD2] = V(62, 90, 74, 60, 10, 0.30f);
        p.band[PAD_L] = V(94, 70, 14, 80, 50);
        p.band[PAD_R] = V(90, 66, 114, 80, 50);
        p.band[ARP] = V(98, 74, 100, 60, 0, 0.45f, 12);
        p.band[COUNTER] = V(52, 80, 30, 80, 0, 0.1f);
        p.band[COMP_L] = V(81, 60, 20, 40, 0, 0.2f);
        p.band[COMP_R] = V(81, 60, 108, 40, 0, 0.2f);
        p.band[STAB] = V(61, 82, 70, 60);
        p.band[PERC] = V(47, 86, 56, 60);
        p.band[DRUMS] = V(DRUM_BANK, 108, 64, 30);
        ps.push_back(p);
    }
    // 5: the boss — urgent: string ostinato and brass stabs, distorted lead,
    // orchestra hits, timpani, a power kit.
    {
        Plan p = MakePlan(5, 200, 172, 55, &HARMONIC, {{0, 0, 5, 4}, {3, 4, 0, 5}, {0, 6, 5, 4}, {1, 4, 0, 4}}, 1,
                          16, CHINA, 3, {0.6, 0.4, 0.9, 0.5, 5, 1.2}, 5, 1.0, 105);
        p.band[BASS] = V(33, 100, 64, 10);
        p.band[LEAD] = V(30, 84, 54, 50, 0, 0.30f);
        p.band[LEAD2] = V(56, 96, 76, 60, 0, 0.25f);
        p.band[PAD_L] = V(48, 70, 14, 60, 20);
        p.band[PAD_R] = V(61, 64, 114, 60, 20);
        p.band[ARP] = V(45, 84, 96, 50, 0, 0.2f, 12);
        p.band[COUNTER] = V(57, 78, 30, 60, 0, 0.1f);
        p.band[COMP_L] = V(44, 74, 14, 50, 0, 0.0f, 12);
        p.band[COMP_R] = V(44, 74, 114, 50, 0, 0.0f, 12);
        p.band[STAB] = V(55, 80, 64, 70);
        p.band[PERC] = V(47, 86, 60, 60);
        p.band[DRUMS] = V(DRUM_BANK, 110, 64, 25);
        ps.push_back(p);
    }
    // 7: the final boss — relentless: church organ and choir, saw lead, string
    // tremolo hard left and right, timpani, a power kit.
    {
        Plan p = MakePlan(7, 230, 182, 53, &HARMONIC, {{0, 5, 1, 4}, {0, 3, 4, 4}, {5, 6, 4, 0}, {3, 1, 4, 4}}, 1,
                          17, SPLASH, 1, {0.9, 0.4, 1.0, 0.55, 6, 1.2}, 6, 1.0, 107);
        p.band[BASS] = V(38, 98, 64, 10);
        p.band[LEAD] = V(81, 84, 54, 50, 10, 0.30f);
        p.band[LEAD2] = V(19, 84, 74, 80, 0, 0.20f);
        p.band[PAD_L] = V(52, 72, 14, 90, 20);
        p.band[PAD_R] = V(19, 60, 114, 80, 20);
        p.band[ARP] = V(80, 60, 100, 40, 0, 0.40f, 12);
        p.band[COUNTER] = V(61, 80, 30, 60);
        p.band[COMP_L] = V(44, 72, 14, 50, 0, 0.0f, 12);
        p.band[COMP_R] = V(30, 70, 114, 30);
        p.band[STAB] = V(55, 80, 64, 70);
        p.band[PERC] = V(47, 86, 60, 60);
        p.band[DRUMS] = V(DRUM_BANK, 110, 64, 25);
        ps.push_back(p);
    }
    // 6: the stage clear jingle — a brass fanfare with timpani and cymbals.
    {
        Plan p = MakePlan(6, 7, 140, 60, &MAJOR, {{0, 3, 4, 0}}, 4, 48, CRASH2, 0, {0.7, 0.3, 1.0, 0.7, 4, 1.0}, 5, 1.0, 106);
        p.band[BASS] = V(58, 96, 64, 40);
        p.band[LEAD] = V(56, 110, 50, 60, 0, 0.2f);
        p.band[LEAD2] = V(73, 90, 90, 60, 0, 0.2f, 12);
        p.band[PAD_L] = V(61, 90, 20, 60);
        p.band[PAD_R] = V(48, 80, 108, 70);
        p.band[ARP] = V(9, 80, 100, 60, 0, 0.3f, 12);
        p.band[PERC] = V(47, 100, 64, 60);
        p.band[DRUMS] = V(DRUM_BANK, 110, 64, 40);
        ps.push_back(p);
    }
    // 13: the ending — a warm ballad: piano melody, strings, flute
    // counter-melody, nylon guitar, acoustic bass, a brush kit.
    {
        Plan p = MakePlan(13, 104, 92, 60, &MAJOR, {{0, 4, 5, 3}, {3, 4, 0, 5}, {5, 3, 1, 4}, {0, 3, 4, 0}}, 3, 40,
                          SHAKER, 2, {0.8, 0.4, 1.0, 0.7, 6, 1.6}, 6, 1.0, 113);
        p.band[BASS] = V(32, 100, 64, 30);
        p.band[LEAD] = V(0, 100, 56, 60, 0, 0.15f, 12);
        p.band[LEAD2] = V(40, 90, 72, 70, 0, 0.15f);
        p.band[PAD_L] = V(48, 68, 14, 90, 30);
        p.band[PAD_R] = V(49, 68, 114, 90, 30);
        p.band[ARP] = V(46, 70, 100, 70, 0, 0.2f, 12);
        p.band[COUNTER] = V(73, 80, 28, 70, 0, 0.2f, 12);
        p.band[COMP_L] = V(24, 78, 14, 60);
        p.band[COMP_R] = V(11, 60, 114, 70, 0, 0.25f, 12);
        p.band[DRUMS] = V(DRUM_BANK, 96, 64, 50);
        ps.push_back(p);
    }
    return ps;
}

const Plan* FindPlan(int track) {
    static const std::vector<Plan> plans = Plans();
    for (const Plan& p : plans)
        if (p.track == track) return &p;
    return nullptr;
}

// The sections of a track in order, long enough for its target length.
std::vector<Section> Arrange(const Plan& pl) {
    Rng rng(pl.seed);
    std::vector<Section> secs;
    double bar_s = 4 * 60.0 / pl.bpm;
    int total_bars = int(pl.seconds / bar_s);
    int heard[4] = {0, 0, 0, 0};
    auto sec = [&](int kind, int bars, int energy, bool melody) {
        Section s;
        s.kind = kind;
        s.bars = bars;
        s.chords = pl.progressions[kind % pl.progressions.size()];
        s.energy = energy;
        s.melody = melody;
        s.motif_seed = int(pl.seed * 10 + kind);
        s.variation = heard[kind]++;
        s.transpose = 0;
        return s;
    };
    if (pl.style == 4) {  // the jingle
        secs.push_back(sec(0, 3, 3, true));
        return secs;
    }
    secs.push_back(sec(0, 4, 1, false));  // intro: the band at once, no melody yet
    heard[0] = 0;
    const int order[] = {0, 1, 0, 2, 3, 1, 2, 0, 2, 3, 1, 2};
    const int n_order = sizeof(order) / sizeof(order[0]);
    int used = 4, k = 0;
    while (used + 4 < total_bars) {
        int kind = order[k % n_order];
        int bars = kind == 3 ? 8 : 16;
        if (used + bars > total_bars - 4) bars = 8;
        int energy = kind == 3 ? 1 : kind == 2 ? 3 : 2;
        secs.push_back(sec(kind, bars, energy, kind != 3 || rng.Uni() < 0.5));
        used += bars;
        k++;
    }
    // the last round goes up a whole step, from its last break on
    int lift_from = int(secs.size());
    for (int i = int(secs.size()) - 1; i > 0; i--)
        if (secs[size_t(i)].kind == 3) {
            lift_from = i + 1;
            break;
        }
    if (lift_from >= int(secs.size()) - 1) lift_from = int(secs.size()) - 1;
    for (size_t i = size_t(lift_from); i < secs.size(); i++) secs[i].transpose = 2;
    Section outro = sec(0, 4, 1, true);  // ends on the tonic
    outro.transpose = secs.back().transpose;
    secs.push_back(outro);
    return secs;
}

// ---- Writing the score ---------------------------------------------------------------------
struct Writer {
    const Plan& pl;
    Score score;
    Rng human;
    double beat;
    explicit Writer(const Plan& p) : pl(p), human(p.seed * 31 + 7), beat(60.0 / p.bpm) {}

    bool Has(Role r) const { return pl.band[r].program >= 0; }
    int Vel(double v) { return int(std::lround(v * 112)) + human.Below(9) - 4; }
    void Play(Role r, double t, double len, int key, double vel) {
        if (!Has(r)) return;
        score.Note(t, len, r, key + pl.band[r].octave, Vel(vel));
    }
    // Cymbals ring for a while, hats and skins are damped at once.
    void Drum(int key, double t, int vel) {
        if (vel <= 0) return;
        double len = key == CRASH || key == CRASH2 || key == CHINA || key == SPLASH ? 1.6
                     : key == RIDE || key == RIDE_BELL                              ? 0.7
                     : key == OPEN_HAT                                              ? 0.35
                                                                                    : 0.15;
        score.Note(t, len, DRUMS, key, std::clamp(vel + human.Below(7) - 3, 1, 127));
    }
    void Setup() {
        for (int r = 0; r < ROLES; r++) {
            const Voice& v = pl.band[r];
            if (v.program < 0) continue;
            if (r == DRUMS) score.Program(0, r, DRUM_BANK, pl.kit);
            else score.Program(0, r, 0, v.program);
            score.Control(0, r, 7, v.volume);
            score.Control(0, r, 10, v.pan);
            score.Control(0, r, 91, v.reverb);
            score.Control(0, r, 93, v.chorus);
            score.Release(0, r, r == DRUMS ? -2400 : r == ARP || r == COMP_L || r == COMP_R ? -3600 : v.release);
        }
        // the two pads a few cents apart: a wider, slowly beating chord
        score.Bend(0, PAD_L, -160);
        score.Bend(0, PAD_R, 160);
    }
};

// Notes of a chord on scale degree `chord`: triad (and seventh) in the
// register above `root`; voicing 1 spreads it, voicing 2 inverts it.
std::vector<int> ChordNotes(const Scale& sc, int root, int chord, int voicing, bool seventh) {
    std::vector<int> degs = {chord, chord + 2, chord + 4};
    if (seventh) degs.push_back(chord + 6);
    if (voicing == 1) degs = {chord, chord + 4, chord + 9};
    if (voicing == 2) degs = {chord + 2, chord + 4, chord + 7};
    std::vector<int> out;
    for (int d : degs) out.push_back(DegreeToNote(sc, root, d));
    return out;
}

void WriteJingle(Writer& w) {
    const Plan& pl = w.pl;
    double beat = w.beat;
    int lead_root = Fit(pl.root, 60), pad_root = Fit(pl.root, 53), bass_root = Fit(pl.root, 36);
    const int fig[] = {0, 2, 4, 7, 4, 7, 9, 11, 14};
    const double at[] = {0, 0.5, 1, 1.5, 2.5, 3, 3.5, 4, 5};
    for (int i = 0; i < 9; i++) {
        int key = DegreeToNote(*pl.scale, lead_root, fig[i]);
        w.Play(LEAD, at[i] * beat, (i == 8 ? 4.0 : 0.45) * beat, key, 1.0);
        w.Play(ARP, at[i] * beat, 0.4 * beat, key, 0.8);
    }
    for (int c : {0, 2, 4, 7}) {
        w.Play(PAD_L, 0, 2 * beat, DegreeToNote(*pl.scale, pad_root, c + 3), 0.8);
        w.Play(PAD_L, 5 * beat, 4.5 * beat, DegreeToNote(*pl.scale, pad_root, c), 1.0);
        w.Play(PAD_R, 5 * beat, 4.5 * beat, DegreeToNote(*pl.scale, pad_root + 12, c), 0.9);
    }
    w.Play(LEAD2, 5 * beat, 4 * beat, DegreeToNote(*pl.scale, lead_root, 11), 0.9);
    w.Play(BASS, 0, 2 * beat, bass_root + 5, 0.9);
    w.Play(BASS, 2.5 * beat, 2 * beat, bass_root + 7, 0.9);
    w.Play(BASS, 5 * beat, 4 * beat, bass_root, 1.0);
    for (int i = 0; i < 8; i++) w.Play(PERC, 4 * beat + i * beat / 8, beat / 8, bass_root + 7, 0.5 + i * 0.06);
    w.Play(PERC, 5 * beat, beat, bass_root, 1.0);
    w.Drum(CRASH, 0, 100);
    w.Drum(KICK, 0, 110);
    w.Drum(SNARE, 2.5 * beat, 90);
    w.Drum(CRASH, 5 * beat, 120);
    w.Drum(CRASH2, 5 * beat, 110);
    w.Drum(KICK, 5 * beat, 120);
}

// Writes the whole track; returns its length in seconds.
double WriteTrack(Writer& w) {
    const Plan& pl = w.pl;
    w.Setup();
    if (pl.style == 4) {
        WriteJingle(w);
        return 5 * w.beat + 4.5 * w.beat + 1.5;
    }
    std::vector<Section> secs = Arrange(pl);
    const Scale& sc = *pl.scale;
    double beat = w.beat;
    double t_bar = 0;  // the music starts at once: stage themes begin with the stage
    int prev_counter = 0;
    for (size_t si = 0; si < secs.size(); si++) {
        const Section& sec = secs[si];
        bool last_section = si + 1 == secs.size();
        int key = pl.root + sec.transpose;
        int v = std::min(sec.variation, 2);
        if (sec.transpose > 0 && sec.kind != 3) v = 2;
        int lead_root = Fit(key, 60) + (sec.kind == 2 && v >= 1 ? 12 : 0);
        int pad_root = Fit(key, 53), bass_root = Fit(key, 33), arp_root = Fit(key, 60), comp_root = Fit(key, 48);
        Role lead = (v == 1 && w.Has(LEAD2)) ? LEAD2 : LEAD;
        // the melody, doubled by the second lead in the last round
        if (sec.melody && sec.energy > 0) {
            for (const MelNote& n : Compose(sec, 2, 10)) {
                double t = t_bar + n.beat * beat, len = n.len * beat * 0.92;
                int k = DegreeToNote(sc, lead_root, n.degree);
                w.Play(lead, t, len, k, n.vel);
                if (v == 2 && w.Has(LEAD2)) w.Play(LEAD2, t, len, k - 12, n.vel * 0.8);
            }
        }
        if (last_section) {
            // the final chord: held, with a crash, then the room rings out
            double te = t_bar + sec.bars * 4 * beat;
            for (int c : ChordNotes(sc, pad_root, 0, 0, false)) {
                w.Play(PAD_L, te, 3.0, c, 0.9);
                w.Play(PAD_R, te, 3.0, c + 12, 0.8);
                w.Play(COMP_L, te, 2.5, c - 12 + 12, 0.8);
            }
            w.Play(LEAD, te, 2.5, DegreeToNote(sc, Fit(key, 60), 7), 0.9);
            w.Play(BASS, te, 2.5, bass_root, 1.0);
            w.Play(PERC, te, 1.5, bass_root + 12, 1.0);
            w.Drum(CRASH, te, 115);
            w.Drum(CRASH2, te, 100);
            w.Drum(KICK, te, 115);
        }
        for (int bar = 0; bar < sec.bars; bar++) {
            double tb = t_bar + bar * 4 * beat;
            int chord = sec.chords[size_t(bar) % sec.chords.size()];
            bool fill = bar == sec.bars - 1 && !last_section;
            bool phrase_start = bar % 8 == 0;
            // pads: left and right in different voicings (the right one without
            // its lowest note); the return spreads them
            if (sec.energy >= 1 || pl.style == 3) {
                std::vector<int> left = ChordNotes(sc, pad_root, chord, v == 2 ? 1 : 0, pl.style == 3 || pl.style == 2);
                std::vector<int> right = ChordNotes(sc, pad_root, chord, v == 1 ? 1 : 2, false);
                for (int k : left) w.Play(PAD_L, tb, 4 * beat * 0.98, k, 0.75);
                for (size_t k = 1; k < right.size(); k++) w.Play(PAD_R, tb, 4 * beat * 0.98, right[k] + 12, 0.7);
            }
            // bass
            int bn = DegreeToNote(sc, bass_root, chord);
            int fifth = DegreeToNote(sc, bass_root, chord + 4);
            if (pl.style == 3) {
                w.Play(BASS, tb, 1.9 * beat, bn, 0.9);
                w.Play(BASS, tb + 2 * beat, 1.9 * beat, fifth, 0.8);
            } else if (pl.style == 2) {
                w.Play(BASS, tb, 1.4 * beat, bn, 1.0);
                w.Play(BASS, tb + 1.5 * beat, 0.4 * beat, bn, 0.7);
                w.Play(BASS, tb + 2.5 * beat, 1.4 * beat, v >= 1 ? fifth : bn + 12, 0.8);
            } else {
                for (int e = 0; e < 8; e++) {
                    int nn = (e % 2 == 1 && sec.energy >= 2 && v != 1) ? bn + 12 : bn;
                    if (e == 7 && pl.style == 0) nn = fifth;
                    if (v == 1 && e == 6) nn = fifth;
                    w.Play(BASS, tb + e * 0.5 * beat, 0.42 * beat, nn, e % 2 ? 0.75 : 0.95);
                }
            }
            // arpeggio: the pattern turns with every return
            if (sec.energy >= 2 || (pl.style == 3 && sec.energy >= 1)) {
                int steps = pl.style == 3 || pl.style == 2 ? 8 : 16;
                double step = 4.0 / steps;
                const int PATTERNS[3][8] = {{0, 1, 2, 3, 2, 1, 0, 2}, {0, 2, 1, 3, 0, 2, 1, 3}, {3, 2, 1, 0, 1, 2, 3, 4}};
                for (int s = 0; s < steps; s++) {
                    int c = chord + 2 * PATTERNS[v][s % 8];
                    w.Play(ARP, tb + s * step * beat, step * beat * 0.8, DegreeToNote(sc, arp_root, c),
                           s % 4 == 0 ? 0.9 : 0.68);
                }
            }
            // comping, left and right in different rhythms
            if (sec.energy >= 1) {
                std::vector<int> ch = ChordNotes(sc, comp_root, chord, 0, false);
                switch (pl.comp) {
                case 0:  // strummed: left on the beats, right on the off-beats
                    for (int b = 0; b < 4; b++)
                        for (size_t i = 0; i < ch.size(); i++) {
                            w.Play(COMP_L, tb + b * beat + i * 0.012, 0.9 * beat, ch[i], b % 2 ? 0.6 : 0.75);
                            if (sec.energy >= 2)
                                w.Play(COMP_R, tb + (b + 0.5) * beat + i * 0.01, 0.4 * beat, ch[i] + 12, 0.6);
                        }
                    break;
                case 1:  // power chords in eighths, double-tracked
                    for (int e = 0; e < 8; e++) {
                        bool accent = e == 0 || e == 3 || e == 6;
                        for (int k : {ch[0], ch[0] + 7}) {
                            w.Play(COMP_L, tb + e * 0.5 * beat, 0.45 * beat, k, accent ? 0.85 : 0.65);
                            if (sec.energy >= 2 || v > 0)
                                w.Play(COMP_R, tb + e * 0.5 * beat + 0.008, 0.45 * beat, k, accent ? 0.82 : 0.62);
                        }
                    }
                    break;
                case 2: {  // broken chords: left rising, right falling
                    const int up[8] = {0, 1, 2, 3, 1, 2, 3, 4}, down[4] = {4, 3, 2, 1};
                    for (int e = 0; e < 8; e++)
                        w.Play(COMP_L, tb + e * 0.5 * beat, 0.9 * beat, DegreeToNote(sc, comp_root, chord + 2 * up[e]),
                               0.6);
                    if (sec.energy >= 2)
                        for (int q = 0; q < 4; q++)
                            w.Play(COMP_R, tb + (q + 0.5) * beat, 0.8 * beat,
                                   DegreeToNote(sc, comp_root, chord + 2 * down[q]) + 12, 0.55);
                    break;
                }
                case 3:  // off-beat stabs
                    for (int e = 1; e < 8; e += 2)
                        for (int k : ch) {
                            w.Play(COMP_L, tb + e * 0.5 * beat, 0.25 * beat, k, 0.7);
                            if (sec.energy >= 2) w.Play(COMP_R, tb + (e - 1) * 0.5 * beat, 0.25 * beat, k + 12, 0.5);
                        }
                    break;
                }
            }
            // counter-melody on returns and in the choruses: guide tones in half notes
            if (sec.energy >= 2 && (v >= 1 || sec.kind == 2) && sec.melody) {
                for (int h = 0; h < 2; h++) {
                    int best = 0, bestd = 99;
                    for (int c = -3; c <= 12; c++) {
                        int rel = ((c - chord) % 7 + 7) % 7;
                        if (rel != 2 && rel != 4 && rel != 6) continue;
                        int d = std::abs(c - prev_counter) + (c == prev_counter ? 2 : 0);
                        if (d < bestd) {
                            bestd = d;
                            best = c;
                        }
                    }
                    prev_counter = best;
                    w.Play(COUNTER, tb + h * 2 * beat, 1.9 * beat, DegreeToNote(sc, Fit(key, 55), best), 0.7);
                }
            }
            // stabs and timpani mark the phrases of the choruses
            if (sec.kind == 2 && phrase_start) {
                for (int k : ChordNotes(sc, comp_root + 12, chord, 0, false)) w.Play(STAB, tb, 0.5 * beat, k, 0.9);
                w.Play(PERC, tb, beat, bass_root + 12 + (DegreeToNote(sc, 0, chord) % 12 > 7 ? -5 : 0), 1.0);
            }
            // drums
            if (sec.energy == 0) continue;
            if (phrase_start && si > 0) {
                w.Drum(CRASH, tb, 110);
                if (v == 2) w.Drum(CRASH2, tb, 90);
            }
            if (sec.energy == 1 && !last_section) {
                // intro and breaks: kick, a light timekeeper and the kit's colour
                const DrumBar& d = DRUM_BARS[pl.style][0];
                for (int s = 0; s < 16; s++) {
                    double t = tb + s * beat / 4;
                    w.Drum(KICK, t, s == 0 || s == 8 ? StepVelocity(d.kick[s]) : 0);
                    w.Drum(RIDE, t, s % 4 == 0 ? 60 : 0);
                    w.Drum(pl.extra_drum, t, s % 2 == 0 ? 50 : 0);
                }
                if (fill)
                    for (int s = 12; s < 16; s++) w.Drum(s % 2 ? SNARE : TOM_MID, tb + s * beat / 4, 60 + 10 * (s - 12));
                continue;
            }
            const DrumBar& d = DRUM_BARS[pl.style][v];
            for (int s = 0; s < 16; s++) {
                double t = tb + s * beat / 4;
                if (fill && s >= 12) {
                    const int toms[4] = {TOM_HI, TOM_MID, TOM_LO, SNARE};
                    w.Drum(toms[s - 12], t, 80 + 8 * (s - 12));
                    if (s == 12) w.Drum(KICK, t, 100);
                    continue;
                }
                w.Drum(KICK, t, StepVelocity(d.kick[s]));
                w.Drum(SNARE, t, StepVelocity(d.snare[s]));
                w.Drum(HAT, t, StepVelocity(d.hat[s]));
                w.Drum(OPEN_HAT, t, StepVelocity(d.open[s]));
                w.Drum(sec.kind == 2 ? RIDE_BELL : RIDE, t, StepVelocity(d.ride[s]));
                w.Drum(pl.extra_drum, t, StepVelocity(d.extra[s]));
                if (sec.energy >= 3 && s % 4 == 2) w.Drum(SHAKER, t, 50);
            }
        }
        t_bar += sec.bars * 4 * beat;
    }
    return t_bar + 4.0;
}

// ---- Mixing and mastering ---------------------------------------------------------------------
struct Mix {
    std::vector<float> l, r;
};

Mix RenderMix(SoundFontSynth* synth, const Plan& pl) {
    Writer w(pl);
    double seconds = WriteTrack(w);
    size_t n = size_t(seconds * SR) / SF_BLOCK * SF_BLOCK;
    Mix m;
    m.l.assign(n, 0.0f);
    m.r.assign(n, 0.0f);
    // ping-pong echo of a dotted eighth on the lead, counter-melody and arpeggio
    size_t d = std::max<size_t>(1, size_t(0.75 * 60.0 / pl.bpm * SR));
    std::vector<float> el(d, 0.0f), er(d, 0.0f);
    size_t j = 0;
    // only the roles that play, the echoed ones apart
    std::vector<int> dry, wet;
    for (int r = 0; r < ROLES; r++)
        if (pl.band[r].program >= 0) (pl.band[r].echo > 0 ? wet : dry).push_back(r);
    RenderScore(synth, w.score, pl.room, n, [&](size_t at, float* const* stems, float* const* fx) {
        for (int i = 0; i < SF_BLOCK && at + size_t(i) < n; i++) {
            // FluidSynth's chorus comes out of its two sides nearly in opposite
            // phase: a little of each side in the other keeps the mix sound in mono
            float cl = fx[2][i], cr = fx[3][i];
            float l = fx[0][i] + 0.45f * (cl + 0.6f * cr), r = fx[1][i] + 0.45f * (cr + 0.6f * cl), send_l = 0,
                  send_r = 0;
            for (int c : dry) {
                l += stems[2 * c][i];
                r += stems[2 * c + 1][i];
            }
            for (int c : wet) {
                float sl = stems[2 * c][i], sr = stems[2 * c + 1][i], e = pl.band[c].echo;
                l += sl;
                r += sr;
                send_l += sl * e;
                send_r += sr * e;
            }
            float old_l = el[j], old_r = er[j];
            el[j] = send_r + 0.4f * old_r;  // what goes in on the right comes back on the left
            er[j] = send_l + 0.4f * old_l;
            m.l[at + i] = l + 0.5f * old_l;
            m.r[at + i] = r + 0.5f * old_r;
            j = j + 1 == d ? 0 : j + 1;
        }
    });
    return m;
}

// A high shelf (RBJ biquad) for the air above `freq`, then width (side
// level), loudness normalisation and a soft limiter under the ceiling.
std::vector<short> Master(Mix& m, const Plan& pl) {
    size_t n = m.l.size();
    double A = std::pow(10.0, pl.shelf_db / 40.0), w0 = 2 * M_PI * 4000.0 / SR;
    double alpha = std::sin(w0) / 2 * std::sqrt(2.0), c = std::cos(w0), sa = 2 * std::sqrt(A) * alpha;
    double b0 = A * ((A + 1) + (A - 1) * c + sa), b1 = -2 * A * ((A - 1) + (A + 1) * c),
           b2 = A * ((A + 1) + (A - 1) * c - sa), a0 = (A + 1) - (A - 1) * c + sa, a1 = 2 * ((A - 1) - (A + 1) * c),
           a2 = (A + 1) - (A - 1) * c - sa;
    for (std::vector<float>* ch : {&m.l, &m.r}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& s : *ch) {
            double x = s, y = (b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            s = float(y);
        }
    }
    for (size_t i = 0; i < n; i++) {
        float mid = 0.5f * (m.l[i] + m.r[i]), side = 0.5f * (m.l[i] - m.r[i]) * float(pl.width);
        m.l[i] = mid + side;
        m.r[i] = mid - side;
    }
    double lufs = IntegratedLufs(m.l.data(), m.r.data(), n);
    double g = std::isfinite(lufs) ? std::pow(10.0, (MUSIC_LUFS - lufs) / 20.0) : 1.0;
    // linear up to the knee, then a tanh curve that never passes the ceiling
    const double knee = 0.6, room = MUSIC_CEILING - knee;
    auto limit = [&](double x) {
        double a = std::fabs(x);
        if (a <= knee) return x;
        double y = knee + room * std::tanh((a - knee) / room);
        return x < 0 ? -y : y;
    };
    std::vector<short> pcm(2 * n);
    for (size_t i = 0; i < n; i++) {
        pcm[2 * i] = short(std::lround(limit(m.l[i] * g) * 32767));
        pcm[2 * i + 1] = short(std::lround(limit(m.r[i] * g) * 32767));
    }
    if (getenv("ASSETGEN_TIMES")) fprintf(stderr, "track %d: %.1f LUFS before, gain %.1f dB\n", pl.track, lufs, 20 * std::log10(g));
    return pcm;
}

std::vector<uint8_t> EncodeMp3(const std::vector<short>& pcm) {
    lame_global_flags* g = lame_init();
    lame_set_in_samplerate(g, SAMPLE_RATE);
    lame_set_out_samplerate(g, SAMPLE_RATE);
    lame_set_num_channels(g, 2);
    lame_set_mode(g, JOINT_STEREO);
    lame_set_brate(g, 128);
    lame_set_quality(g, 9);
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

// ---- Spectrogram for review ----------------------------------------------------------------------
// Time across (one column per 0.25 s), frequency up on a log scale from 40 Hz
// to 20 kHz, level in colour from -90 dB (black) to 0 dB (white); the lower
// band shows left minus right (the stereo content).
void WriteSpectrogram(const std::vector<short>& pcm, int track) {
    const int N = 4096, H = 300, SIDE_H = 80;
    size_t frames = pcm.size() / 2;
    int W = std::max<int>(1, int(frames / (SR / 4)));
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H + SIDE_H + 2);
    unsigned char* px = cairo_image_surface_get_data(surf);
    int stride = cairo_image_surface_get_stride(surf);
    auto colour = [](double db) {
        double t = std::clamp((db + 90) / 90, 0.0, 1.0);
        double r = std::clamp(3 * t - 1, 0.0, 1.0), g = std::clamp(3 * t - 1.8, 0.0, 1.0) + 0.0,
               b = std::clamp(t < 0.5 ? 2 * t : 2 - 2 * t, 0.0, 1.0);
        g = std::max(g, std::clamp(3 * t - 2, 0.0, 1.0));
        return (uint32_t(r * 255) << 16) | (uint32_t(g * 255) << 8) | uint32_t(b * 255);
    };
    std::vector<std::complex<double>> mid(N), side(N);
    for (int x = 0; x < W; x++) {
        size_t start = size_t(x) * size_t(SR / 4);
        for (int i = 0; i < N; i++) {
            size_t k = std::min(frames - 1, start + size_t(i));
            double win = 0.5 - 0.5 * std::cos(2 * M_PI * i / N);
            double l = pcm[2 * k] / 32768.0, r = pcm[2 * k + 1] / 32768.0;
            mid[size_t(i)] = win * 0.5 * (l + r);
            side[size_t(i)] = win * 0.5 * (l - r);
        }
        Fft(mid);
        Fft(side);
        for (int y = 0; y < H + SIDE_H; y++) {
            bool lower = y >= H;
            int row = lower ? y - H : y, rows = lower ? SIDE_H : H;
            double f = 40 * std::pow(20000.0 / 40, 1.0 - double(row) / (rows - 1));
            size_t bin = std::min<size_t>(N / 2 - 1, size_t(f * N / SR));
            double mag = std::abs((lower ? side : mid)[bin]) / (N / 4);
            uint32_t c = colour(20 * std::log10(mag + 1e-9));
            *reinterpret_cast<uint32_t*>(px + (y + (lower ? 2 : 0)) * stride + x * 4) = c;
        }
    }
    cairo_surface_mark_dirty(surf);
    cairo_t* cr = cairo_create(surf);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 12);
    for (int hz : {100, 1000, 4000, 10000}) {
        double y = (1.0 - std::log(hz / 40.0) / std::log(20000.0 / 40)) * (H - 1);
        cairo_move_to(cr, 2, y + 4);
        cairo_show_text(cr, (std::to_string(hz) + " Hz").c_str());
    }
    cairo_move_to(cr, 2, H + 14);
    cairo_show_text(cr, ("track " + std::to_string(track) + ": L-R").c_str());
    cairo_destroy(cr);
    MakeDirs(MusicSpectrogramDir);
    cairo_surface_write_to_png(surf, (MusicSpectrogramDir + "/music" + std::to_string(track) + ".png").c_str());
    cairo_surface_destroy(surf);
}

void MakeTrack(SoundFontSynth* synth, int track) {
    const Plan* p = FindPlan(track);
    if (!p) return;
    auto t0 = std::chrono::steady_clock::now();
    Mix m = RenderMix(synth, *p);
    auto t1 = std::chrono::steady_clock::now();
    std::vector<short> pcm = Master(m, *p);
    m = Mix();
    auto t2 = std::chrono::steady_clock::now();
    SaveBytes("music/" + std::to_string(track) + ".mp3", EncodeMp3(pcm));
    if (!MusicSpectrogramDir.empty()) WriteSpectrogram(pcm, track);
    auto t3 = std::chrono::steady_clock::now();
    if (getenv("ASSETGEN_TIMES"))
        fprintf(stderr, "track %d: render %.2f master %.2f encode %.2f\n", track,
                std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count(),
                std::chrono::duration<double>(t3 - t2).count());
}

}  // namespace

// Two batches of about equal length, one per core. Every track is played on
// a synth of its own (a reset synth still carries some effect state from the
// track before), so each track's bytes depend on nothing but its plan.
std::vector<std::vector<int>> MusicBatches() { return {{4, 3, 2, 13}, {0, 1, 5, 7, 6}}; }

double MusicTrackSeconds(int track) {
    const Plan* p = FindPlan(track);
    return p ? p->seconds : 0;
}

void MakeMusicTracks(const std::vector<int>& tracks) {
    for (int t : tracks) {
        SoundFontSynth* synth = NewSoundFontSynth();
        MakeTrack(synth, t);
        DeleteSoundFontSynth(synth);
    }
}
