// The generated sounds and music measured the way a listener would hear
// them: music bright, wide, varied and at its loudness; every effect at the
// level its role asks for against the music (its file times the game's
// volume), never louder than -1 dBFS and never mostly below 100 Hz.
// Each test prints its figures.
#include <SDL.h>
#include <SDL_mixer.h>
#include <ebur128.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "assetgen/fft.h"
#include "platform/sound_volumes.h"
#include "support/test_support.h"

namespace {

// Root of the generated assets. Every test skips when its music or wav folder is missing, so a run
// before the generator reports skips rather than failures.
const std::string DATA = std::string(VORLIN_SOURCE_DIR) + "/data/";
// The mixer is opened at this rate, and Mix_LoadWAV converts chunks to the opened format, so
// tracks arrive as 44100 Hz float stereo. The rate also sets the bin spacing used by Fraction,
// Centroid and the band split: 44100 / 4096 ≈ 10.77 Hz.
constexpr int RATE = 44100;

// A volume of the game (0..255) as a gain: 10 log10(v / 255) dB.
double VolumeDb(int v) { return 10 * std::log10(v / 255.0); }

// Power spectrum summed over Hann-windowed frames of 4096 samples taken
// every `hop` samples (zero-padded when the signal is shorter).
std::vector<double> Spectrum(const std::vector<float>& x, size_t hop) {
    // The frame length must equal the 4096 divisor used in Fraction, Centroid and the band split,
    // or bins would be read at the wrong frequencies.
    const size_t N = 4096;
    std::vector<double> power(N / 2, 0.0);
    std::vector<std::complex<double>> a(N);
    // start == 0 makes one frame run even for signals shorter than N. After that, only frames that
    // fit wholly are taken, so a shorter tail is dropped. Example: 5000 samples at hop 1024 give
    // just the frame at 0, and samples 4096..4999 go unused.
    for (size_t start = 0; start == 0 || start + N <= x.size(); start += hop) {
        for (size_t i = 0; i < N; i++) {
            // Periodic Hann window, dividing by N rather than N − 1: 0 at i = 0 and 1 at i = N/2.
            double w = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / N);
            a[i] = start + i < x.size() ? w * x[start + i] : 0.0;
        }
        Fft(a);
        // Only bins below Nyquist are kept, since the input is real and the upper half mirrors
        // them. Frames are summed, not averaged, which Fraction and Centroid don't mind because
        // they take ratios.
        for (size_t k = 0; k < N / 2; k++) power[k] += std::norm(a[k]);
    }
    return power;
}

// Share of total power in bins whose frequency lies in [lo_hz, hi_hz). Bin k sits at k·44100/4096
// Hz, so a 100 Hz limit takes bins 0..9 (bin 9 is 96.9 Hz, bin 10 is 107.7 Hz). A silent input
// gives 0 instead of dividing by zero.
double Fraction(const std::vector<double>& power, double lo_hz, double hi_hz) {
    double in = 0, all = 0;
    for (size_t k = 0; k < power.size(); k++) {
        double f = double(k) * RATE / 4096;
        all += power[k];
        if (f >= lo_hz && f < hi_hz) in += power[k];
    }
    return all > 0 ? in / all : 0;
}

// Power-weighted mean frequency in Hz; 0 for a silent spectrum.
double Centroid(const std::vector<double>& power) {
    double num = 0, den = 0;
    for (size_t k = 0; k < power.size(); k++) {
        num += double(k) * RATE / 4096 * power[k];
        den += power[k];
    }
    return den > 0 ? num / den : 0;
}

// The loudest 400 ms of a mono effect played on both speakers, in LUFS.
double MaxMomentary(const std::vector<float>& mono) {
    // Momentary mode measures the last 400 ms. The mono sound is written to both channels of a
    // stereo state, as the game plays it.
    ebur128_state* st = ebur128_init(2, RATE, EBUR128_MODE_M);
    // 441 frames, so the momentary loudness is read every 10 ms.
    const size_t step = RATE / 100;
    std::vector<float> frames(2 * step);
    double best = -HUGE_VAL;
    // Running half a second past the end feeds silence, so windows reaching past the last sample
    // are measured too.
    for (size_t pos = 0; pos < mono.size() + RATE / 2; pos += step) {
        for (size_t i = 0; i < step; i++) frames[2 * i] = frames[2 * i + 1] = pos + i < mono.size() ? mono[pos + i] : 0.0f;
        ebur128_add_frames_float(st, frames.data(), step);
        double m;
        // best stays -HUGE_VAL if no reading ever succeeds.
        if (ebur128_loudness_momentary(st, &m) == EBUR128_SUCCESS) best = std::max(best, m);
    }
    ebur128_destroy(&st);
    return best;
}

// Gated integrated loudness of the whole track. l and r must have the same length, and the result
// stays -HUGE_VAL if the library reports none.
double Integrated(const std::vector<float>& l, const std::vector<float>& r) {
    ebur128_state* st = ebur128_init(2, RATE, EBUR128_MODE_I);
    std::vector<float> frames(2 * l.size());
    for (size_t i = 0; i < l.size(); i++) {
        frames[2 * i] = l[i];
        frames[2 * i + 1] = r[i];
    }
    ebur128_add_frames_float(st, frames.data(), l.size());
    double lufs = -HUGE_VAL;
    ebur128_loudness_global(st, &lufs);
    ebur128_destroy(&st);
    return lufs;
}

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Tracks: stage themes 0..4, boss 5, clear jingle 6, final boss 7, ending 13.
const int TRACKS[] = {0, 1, 2, 3, 4, 5, 6, 7, 13};

// correlation is the normalised L/R product (1 for identical channels, −1 for inverted ones). peak
// is the largest absolute sample of either channel, as a linear value. spectrum is both channels'
// power summed per bin. blocks counts whole 8-second blocks, and copied_blocks those whose hash
// occurs more than once.
struct TrackFigures {
    double correlation, above_4k, centroid, lufs, peak;
    int blocks, copied_blocks;
    std::vector<double> spectrum;
};

class AudioAssets : public ::testing::Test {
protected:
    // Leaves opened_ false when the data or the audio subsystem is missing; SetUp then skips or
    // fails each test. The dummy driver is set without overwriting an existing SDL_AUDIODRIVER, so
    // no sound device is needed. Track reads chunk buffers in the F32 stereo format chosen here.
    static void SetUpTestSuite() {
        if (!IsDir(DATA + "music") || !IsDir(DATA + "wav")) return;
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        Mix_Init(MIX_INIT_MP3);
        opened_ = Mix_OpenAudio(RATE, AUDIO_F32SYS, 2, 4096) == 0;
    }
    static void TearDownTestSuite() {
        if (opened_) Mix_CloseAudio();
        opened_ = false;
    }
    // The data check comes first, so missing assets skip the test before opened_ is asserted.
    void SetUp() override {
        if (!IsDir(DATA + "music") || !IsDir(DATA + "wav")) GTEST_SKIP() << "data/music or data/wav not generated";
        ASSERT_TRUE(opened_) << Mix_GetError();
    }

    // Decodes a track and measures it once for all tests.
    static const TrackFigures& Track(int n) {
        // Each track is decoded and printed once per process, however many tests ask. A failed
        // load is cached as all-zero figures, so its error is reported only once.
        static std::map<int, TrackFigures> cache;
        auto it = cache.find(n);
        if (it != cache.end()) return it->second;
        TrackFigures f{};
        std::string path = DATA + "music/" + std::to_string(n) + ".mp3";
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        EXPECT_NE(c, nullptr) << path << ": " << Mix_GetError();
        if (!c) return cache[n] = f;
        const float* s = reinterpret_cast<const float*>(c->abuf);
        // Eight bytes per frame: two 4-byte floats, left then right.
        size_t frames = c->alen / 8;
        std::vector<float> l(frames), r(frames), mid(frames);
        double ll = 0, rr = 0, lr = 0;
        for (size_t i = 0; i < frames; i++) {
            l[i] = s[2 * i];
            r[i] = s[2 * i + 1];
            mid[i] = 0.5f * (l[i] + r[i]);
            ll += double(l[i]) * l[i];
            rr += double(r[i]) * r[i];
            lr += double(l[i]) * r[i];
            f.peak = std::max(f.peak, double(std::max(std::fabs(l[i]), std::fabs(r[i]))));
        }
        // 1e-30 keeps a silent track at 0 instead of 0/0.
        f.correlation = lr / std::sqrt(ll * rr + 1e-30);
        // A hop of 16384 analyses one 4096-sample window in every four, about one each 0.37 s.
        std::vector<double> pl = Spectrum(l, 4096 * 4), pr = Spectrum(r, 4096 * 4);
        for (size_t k = 0; k < pl.size(); k++) pl[k] += pr[k];
        f.spectrum = pl;
        // An upper limit of RATE lies above the top bin (2047, about 21.5 kHz), so everything from
        // 4 kHz up is taken.
        f.above_4k = Fraction(pl, 4000, RATE);
        f.centroid = Centroid(pl);
        f.lufs = Integrated(l, r);
        // 8-second blocks that are an exact copy of another block
        const size_t B = size_t(8 * RATE);
        std::map<uint64_t, int> seen;
        std::vector<uint64_t> hashes;
        for (size_t start = 0; start + B <= frames; start += B) {
            // 64-bit FNV-1a over the raw bit patterns of both channels, so blocks match only when
            // every sample is bit-identical (0.0 and −0.0 differ).
            uint64_t h = 1469598103934665603ull;
            for (size_t i = start; i < start + B; i++) {
                uint32_t a, b;
                std::memcpy(&a, &l[i], 4);
                std::memcpy(&b, &r[i], 4);
                h = (h ^ a) * 1099511628211ull;
                h = (h ^ b) * 1099511628211ull;
            }
            hashes.push_back(h);
            seen[h]++;
        }
        f.blocks = int(hashes.size());
        // Every member of a repeated group counts: blocks A B A C give seen[A] = 2, so 2 of 4 are
        // copied.
        for (uint64_t h : hashes)
            if (seen[h] > 1) f.copied_blocks++;
        Mix_FreeChunk(c);
        std::printf("track %2d: L/R correlation %.3f, above 4 kHz %5.2f %%, centroid %5.0f Hz, %5.1f LUFS, peak %5.1f dBFS, "
                    "%d of %d 8-s blocks copied\n",
                    n, f.correlation, 100 * f.above_4k, f.centroid, f.lufs, 20 * std::log10(f.peak + 1e-12),
                    f.copied_blocks, f.blocks);
        return cache[n] = f;
    }

    // Reads an effect as floats in [−1, 1) by dividing 16-bit samples by 32768. A load failure is
    // reported and gives an empty vector, which callers skip. The format checks only report; the
    // bytes are read as 16-bit samples either way.
    static std::vector<float> Effect(int n) {
        std::string path = DATA + "wav/" + std::to_string(n) + ".wav";
        SDL_AudioSpec format;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        std::vector<float> out;
        if (!SDL_LoadWAV(path.c_str(), &format, &buf, &len)) {
            ADD_FAILURE() << path << ": " << SDL_GetError();
            return out;
        }
        EXPECT_EQ(format.format, AUDIO_S16LSB) << path;
        EXPECT_EQ(format.channels, 1) << path;
        const Sint16* s = reinterpret_cast<const Sint16*>(buf);
        for (Uint32 i = 0; i < len / 2; i++) out.push_back(s[i] / 32768.0f);
        SDL_FreeWAV(buf);
        return out;
    }

    static inline bool opened_ = false;
};

TEST_F(AudioAssets, MusicIsWideBrightAndThroughComposed) {
    for (int n : TRACKS) {
        const TrackFigures& f = Track(n);
        EXPECT_LT(f.correlation, 0.9) << "track " << n << " is nearly mono";
        EXPECT_GT(f.correlation, 0.2) << "track " << n << " cancels itself in mono";
        EXPECT_GE(f.above_4k, 0.02) << "track " << n << " has no top end";
        // At most a third of the blocks may be copies: with 12 blocks, 4 may be copied.
        EXPECT_LE(f.copied_blocks * 3, f.blocks) << "track " << n << " repeats itself";
        EXPECT_NEAR(f.lufs, -23.0, 1.0) << "track " << n;
        // 0.95 linear is about −0.45 dBFS.
        EXPECT_LT(f.peak, 0.95) << "track " << n;
    }
}

// Each world sounds like its own band: no two stage themes share their
// tonal balance (the correlation of their average spectra in third-octave-
// like bands, mean removed) stays below 0.9.
TEST_F(AudioAssets, StageThemesDifferInTonalBalance) {
    // Level in dB of bands whose lower edges start at 50 Hz and grow by a factor of 1.26 while
    // below 16 kHz, giving 25 bands. 1e-20 keeps an empty band finite at −200 dB.
    auto bands = [](const std::vector<double>& p) {
        std::vector<double> b;
        for (double lo = 50; lo < 16000; lo *= 1.26) {
            double sum = 0;
            for (size_t k = 0; k < p.size(); k++) {
                double f = double(k) * RATE / 4096;
                if (f >= lo && f < lo * 1.26) sum += p[k];
            }
            b.push_back(10 * std::log10(sum + 1e-20));
        }
        return b;
    };
    std::vector<std::vector<double>> all;
    for (int n = 0; n < 5; n++) all.push_back(bands(Track(n).spectrum));
    for (int a = 0; a < 5; a++)
        for (int b = a + 1; b < 5; b++) {
            // Each theme's mean band level is removed, so only the shape of the spectrum
            // correlates, not its overall level. A perfectly flat vector gives 0/0, a NaN that
            // fails the check.
            double ma = 0, mb = 0;
            size_t k = all[size_t(a)].size();
            for (size_t i = 0; i < k; i++) {
                ma += all[size_t(a)][i] / double(k);
                mb += all[size_t(b)][i] / double(k);
            }
            double num = 0, da = 0, db = 0;
            for (size_t i = 0; i < k; i++) {
                double x = all[size_t(a)][i] - ma, y = all[size_t(b)][i] - mb;
                num += x * y;
                da += x * x;
                db += y * y;
            }
            double corr = num / std::sqrt(da * db);
            std::printf("themes %d and %d: spectra correlate at %.3f\n", a, b, corr);
            EXPECT_LT(corr, 0.9) << "themes " << a << " and " << b;
        }
}

// The balance as played: music at volume 190; the frequent effects (main
// shot kinds, enemy hit) far under it, the routine ones under it, the rare
// and important ones (ship lost, bomb, boss explosion, mission, warning) over it.
TEST_F(AudioAssets, EffectsSitInTheirPlaceAgainstTheMusic) {
    // Level the music reaches in play; a volume of 190 gives −23 − 1.28 ≈ −24.3 LUFS.
    const double music = -23.0 + VolumeDb(MUSIC_VOLUME);
    for (int n = 0; n <= 46; n++) {
        std::vector<float> s = Effect(n);
        if (s.empty()) continue;
        double peak = 0;
        for (float v : s) peak = std::max(peak, double(std::fabs(v)));
        // Loudest momentary loudness of the file, shifted by the game's volume for this sound.
        double played = MaxMomentary(s) + VolumeDb(SoundVolume(n));
        double low = Fraction(Spectrum(s, 1024), 0, 100);
        double mid = Fraction(Spectrum(s, 1024), 150, 5000);
        std::printf("sound %2d: %5.1f LUFS as played (music %5.1f), peak %5.1f dBFS, %4.1f %% below 100 Hz, "
                    "%4.1f %% in 150 Hz - 5 kHz\n",
                    n, played, music, 20 * std::log10(peak), 100 * low, 100 * mid);
        // 0.9 linear is about −0.92 dBFS.
        EXPECT_LE(peak, 0.9) << "sound " << n;
        EXPECT_LT(low, 0.3) << "sound " << n << " lies mostly below 100 Hz";
        // Against music at −24.3 LUFS: frequent sounds must be at most −34.3, important ones −20.3
        // to −14.3, and the rest −36.3 to −27.3.
        bool frequent = n == 0 || n == 1 || n == 2 || n == 11;
        bool important = n == 4 || n == 10 || n == 12 || n == 13 || n == 45 || n == 46;
        if (frequent) {
            EXPECT_LE(played, music - 10) << "sound " << n;
        } else if (important) {
            EXPECT_GE(played, music + 4) << "sound " << n;
            EXPECT_LE(played, music + 10) << "sound " << n;
        } else {
            EXPECT_LE(played, music - 3) << "sound " << n;
            EXPECT_GE(played, music - 12) << "sound " << n;
        }
    }
}

#ifdef VORLIN_ASSETGEN
// The whole file as bytes; an unreadable file and an empty one both give an empty vector.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

// The effects (synthesized and played by the SoundFont) come out the same
// byte for byte from two runs of the generator and as the build made them.
TEST_F(AudioAssets, GeneratorGivesTheSameSoundsOnEveryRun) {
    // mkdtemp replaces the X's in place, so tmpl then holds the directory's name.
    char tmpl[] = "/tmp/vorlin_sounds_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    // Two separate runs writing only the effects, into dir/a and dir/b; stderr is discarded and
    // each run must exit with 0.
    for (const char* run : {"/a", "/b"}) {
        std::string cmd = std::string(VORLIN_ASSETGEN) + " --out " + dir + run + " --only wav 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    for (int n = 0; n <= 46; n++) {
        std::string file = "/wav/" + std::to_string(n) + ".wav";
        std::vector<uint8_t> a = ReadFile(dir + "/a" + file), b = ReadFile(dir + "/b" + file);
        ASSERT_FALSE(a.empty()) << file;
        EXPECT_EQ(a, b) << file << " differs between two runs";
        // DATA ends in a slash and file starts with one; the doubled slash is harmless in POSIX
        // paths.
        EXPECT_EQ(a, ReadFile(DATA + file)) << file << " differs from the build's";
    }
    std::system(("rm -rf " + dir).c_str());
}
#endif

}  // namespace
