/*
 * Turns timed score calls into block-aligned MIDI events, plays them through one FluidSynth
 * instance with the SoundFont loaded, and measures loudness with libebur128. Score methods only
 * append events stamped with their insertion order. RenderScore resets the synth, applies the
 * room's reverb and chorus, and sorts the events. Then, block by block, it sends every due event
 * before rendering SF_BLOCK samples into per-channel stems and effect buffers that go to the
 * mixer. NewSoundFontSynth must come before RenderScore, and DeleteSoundFontSynth frees what it
 * built.
 */
#include "soundfont.h"

#include <ebur128.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "synth.h"

namespace {

// Rounds seconds to the nearest block start. At 44100 Hz and 64-sample blocks, t = 0.01 s is 441
// samples, 6.89 blocks, so block 7; negative times clamp to block 0.
int64_t BlockAt(double t) { return std::max<int64_t>(0, std::llround(t * SAMPLE_RATE / SF_BLOCK)); }

}  // namespace

void Score::Program(double t, int chan, int bank, int program) {
    events.push_back({BlockAt(t), uint32_t(events.size()), EV_PROGRAM, uint8_t(chan), bank, program});
}
void Score::Control(double t, int chan, int cc, int value) {
    events.push_back({BlockAt(t), uint32_t(events.size()), EV_CC, uint8_t(chan), cc, std::clamp(value, 0, 127)});
}
void Score::Bend(double t, int chan, int value) {
    // Shifts the signed bend into the 0..16383 range the synth takes, so a bend of 0 is stored as
    // the centre value 8192.
    events.push_back({BlockAt(t), uint32_t(events.size()), EV_BEND, uint8_t(chan), std::clamp(value + 8192, 0, 16383), 0});
}
void Score::Release(double t, int chan, int timecents) {
    events.push_back({BlockAt(t), uint32_t(events.size()), EV_GEN, uint8_t(chan), GEN_VOLENVRELEASE, timecents});
}
void Score::Note(double t, double len, int chan, int key, int vel) {
    // Out-of-range keys are dropped and add no event at all.
    if (key < 0 || key > 127) return;
    // The off lands at least two blocks after the on, so a zero-length note still sounds and its
    // off never shares the on's block, where offs sort first.
    int64_t on = BlockAt(t), off = std::max(on + 2, BlockAt(t + len));
    events.push_back({on, uint32_t(events.size()), EV_ON, uint8_t(chan), key, std::clamp(vel, 1, 127)});
    events.push_back({off, uint32_t(events.size()), EV_OFF, uint8_t(chan), key, 0});
}

struct SoundFontSynth {
    fluid_settings_t* settings;
    fluid_synth_t* synth;
    int font;
};

SoundFontSynth* NewSoundFontSynth() {
    // Discards FluidSynth's warning, info and debug messages.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    auto* s = new SoundFontSynth;
    s->settings = new_fluid_settings();
    fluid_settings_setnum(s->settings, "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(s->settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s->settings, "synth.threadsafe-api", 0);
    // One audio channel and one audio group per MIDI channel give each channel its own stereo
    // output pair, which RenderScore reads as stems.
    fluid_settings_setint(s->settings, "synth.audio-channels", SF_CHANNELS);
    fluid_settings_setint(s->settings, "synth.audio-groups", SF_CHANNELS);
    fluid_settings_setint(s->settings, "synth.effects-groups", 1);
    // few voices at once keep the generator inside its time budget; the synth
    // drops the oldest released voices first
    fluid_settings_setint(s->settings, "synth.polyphony", 22);
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 0);
    fluid_settings_setnum(s->settings, "synth.gain", 0.3);
    s->synth = new_fluid_synth(s->settings);
    // sfload is tried only if the synth was created, so either failure reaches the exit below.
    s->font = s->synth ? fluid_synth_sfload(s->synth, SOUNDFONT_PATH, 0) : FLUID_FAILED;
    if (s->font == FLUID_FAILED) {
        std::fprintf(stderr, "assetgen: cannot load the SoundFont %s (package fluid-soundfont-gm)\n",
                     SOUNDFONT_PATH);
        std::exit(1);
    }
    return s;
}

void DeleteSoundFontSynth(SoundFontSynth* s) {
    if (!s) return;
    // The synth goes before the settings it was created from.
    delete_fluid_synth(s->synth);
    delete_fluid_settings(s->settings);
    delete s;
}

void RenderScore(SoundFontSynth* s, Score& score, const Room& room, size_t samples, const BlockMixer& mix) {
    fluid_synth_t* sy = s->synth;
    // Programs, controllers and voices left by an earlier score do not carry into this one.
    fluid_synth_system_reset(sy);
    // linear interpolation: a third cheaper, and no audible loss in a mix
    fluid_synth_set_interp_method(sy, -1, FLUID_INTERP_LINEAR);
    fluid_synth_set_reverb_group_roomsize(sy, -1, room.size);
    fluid_synth_set_reverb_group_damp(sy, -1, room.damp);
    fluid_synth_set_reverb_group_width(sy, -1, room.width);
    fluid_synth_set_reverb_group_level(sy, -1, room.level);
    fluid_synth_set_chorus_group_nr(sy, -1, 3);
    fluid_synth_set_chorus_group_depth(sy, -1, room.chorus_depth);
    fluid_synth_set_chorus_group_level(sy, -1, room.chorus_level);
    fluid_synth_set_chorus_group_speed(sy, -1, 0.4);
    // Orders by block, then by kind so that at equal blocks a key's off precedes a new on, then by
    // insertion order.
    std::stable_sort(score.events.begin(), score.events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        if (a.block != b.block) return a.block < b.block;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.order < b.order;
    });
    // Holds 32 stem slices followed by 4 effect slices, each SF_BLOCK floats long.
    std::vector<float> buf(size_t(2 * SF_CHANNELS + 4) * SF_BLOCK);
    float* stems[2 * SF_CHANNELS];
    float* fx[4];
    for (int k = 0; k < 2 * SF_CHANNELS; k++) stems[k] = &buf[size_t(k) * SF_BLOCK];
    for (int k = 0; k < 4; k++) fx[k] = &buf[size_t(2 * SF_CHANNELS + k) * SF_BLOCK];
    size_t next = 0;
    for (size_t at = 0, block = 0; at < samples; at += SF_BLOCK, block++) {
        // Sends every event due at or before this block; events beyond the last rendered block are
        // never sent.
        for (; next < score.events.size() && score.events[next].block <= int64_t(block); next++) {
            const MidiEvent& e = score.events[next];
            switch (e.kind) {
            case EV_ON: fluid_synth_noteon(sy, e.chan, e.a, e.b); break;
            case EV_OFF: fluid_synth_noteoff(sy, e.chan, e.a); break;
            case EV_PROGRAM: fluid_synth_program_select(sy, e.chan, s->font, e.a, e.b); break;
            case EV_CC: fluid_synth_cc(sy, e.chan, e.a, e.b); break;
            case EV_BEND: fluid_synth_pitch_bend(sy, e.chan, e.a); break;
            case EV_GEN: fluid_synth_set_gen(sy, e.chan, e.a, float(e.b)); break;
            }
        }
        // Zeroed each block so the buffers carry only this block's output.
        std::fill(buf.begin(), buf.end(), 0.0f);
        fluid_synth_process(sy, SF_BLOCK, 4, fx, 2 * SF_CHANNELS, stems);
        mix(at, stems, fx);
    }
}

// Interleaves left and right into 4096-frame chunks for libebur128 and returns the gated loudness
// over the whole signal, or -HUGE_VAL if the query fails.
double IntegratedLufs(const float* l, const float* r, size_t n) {
    ebur128_state* st = ebur128_init(2, SAMPLE_RATE, EBUR128_MODE_I);
    std::vector<float> frames(2 * 4096);
    for (size_t pos = 0; pos < n; pos += 4096) {
        size_t k = std::min<size_t>(4096, n - pos);
        for (size_t i = 0; i < k; i++) {
            frames[2 * i] = l[pos + i];
            frames[2 * i + 1] = r[pos + i];
        }
        ebur128_add_frames_float(st, frames.data(), k);
    }
    double lufs = -HUGE_VAL;
    ebur128_loudness_global(st, &lufs);
    ebur128_destroy(&st);
    return lufs;
}

double MaxMomentaryLufs(const std::vector<float>& mono, double gain) {
    ebur128_state* st = ebur128_init(2, SAMPLE_RATE, EBUR128_MODE_M);
    const size_t step = SAMPLE_RATE / 100;  // every 10 ms
    // Half a second of silence follows the effect so that windows covering its tail are measured
    // too.
    size_t n = mono.size() + SAMPLE_RATE / 2;  // and the silence after it
    std::vector<float> frames(2 * step);
    double best = -HUGE_VAL;
    for (size_t pos = 0; pos < n; pos += step) {
        size_t k = std::min(step, n - pos);
        for (size_t i = 0; i < k; i++) {
            float v = pos + i < mono.size() ? float(mono[pos + i] * gain) : 0.0f;
            frames[2 * i] = frames[2 * i + 1] = v;
        }
        ebur128_add_frames_float(st, frames.data(), k);
        double m;
        // Checks momentary loudness after every 441-frame chunk and keeps the maximum; the result
        // stays -HUGE_VAL if no query succeeds.
        if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS) best = std::max(best, m);
    }
    ebur128_destroy(&st);
    return best;
}
