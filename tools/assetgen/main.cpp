// assetgen: makes every picture, sound effect and music track of the game.
//
//   assetgen [--out DIR] [--contact-sheet FILE [--filter TEXT]] [--only img|wav|music]
//            [--spectrograms DIR]
//
// Without options it writes into ./data. With only --contact-sheet the
// pictures are drawn in memory and the sheet is written, nothing else.
// The output depends on nothing but this program: fixed seeds, no dates.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "assets.h"
#include "canvas.h"

namespace {

// One unit of work for the thread pool; each queued job runs once, and the queue is ordered by
// weight before the workers start.
struct Job {
    std::string name;
    double weight;  // rough cost, longest first
    std::function<void()> run;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: assetgen [--out DIR] [--contact-sheet FILE [--filter TEXT]] "
                 "[--only img|wav|music] [--spectrograms DIR]\n");
}

}  // namespace

// Parses the options into what to make, queues the jobs, runs them on 2 to 8 threads, then writes
// the contact sheet and a one-line summary to stderr.
int main(int argc, char** argv) {
    std::string out_dir, sheet, only;
    bool out_given = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Takes the next argument as the option's value; if the option is the last argument, it
        // prints the usage and exits with status 2.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            v = argv[++i];
        };
        if (a == "--out") {
            value(out_dir);
            out_given = true;
        } else if (a == "--contact-sheet") {
            value(sheet);
        } else if (a == "--filter") {
            value(Out.filter);
        } else if (a == "--zoom") {
            std::string z;
            value(z);
            Out.zoom = std::atof(z.c_str());
        } else if (a == "--spectrograms") {
            value(MusicSpectrogramDir);
        } else if (a == "--only") {
            value(only);
        } else if (a == "--help" || a == "-h") {
            Usage();
            return 0;
        } else if (!a.empty() && a[0] != '-' && !out_given) {
            out_dir = a;
            out_given = true;
        } else {
            Usage();
            return 2;
        }
    }
    if (out_dir.empty()) out_dir = "data";
    while (out_dir.size() > 1 && out_dir.back() == '/') out_dir.pop_back();
    Out.root = out_dir;
    Out.keep_for_sheet = !sheet.empty();
    // Files are written when an output directory was named or no sheet was asked for:
    // "--contact-sheet s.png" alone draws only in memory, and adding "--out d" writes as well.
    Out.write = out_given || sheet.empty();
    bool want_img = only.empty() || only == "img";
    bool want_audio = Out.write && (only.empty() || only == "wav" || only == "music");
    bool want_wav = want_audio && (only.empty() || only == "wav");
    // Music is also wanted for --spectrograms when Out.write is false; --only img or --only wav
    // still leaves it out.
    bool want_music = (want_audio || !MusicSpectrogramDir.empty()) && (only.empty() || only == "music");

    auto t0 = std::chrono::steady_clock::now();
    std::vector<Job> jobs;
    if (want_img) {
        // Pango's font machinery is kept to one thread: all pictures in one job.
        jobs.push_back({"pictures", 40, [] {
                            MakeScreenArt();
                            MakePlayerArt();
                            MakeShotArt();
                            MakeEnemyArt();
                            MakeBossArt();
                            MakeMapArt();
                            MakeDesktopArt();
                        }});
    }
    if (want_wav) jobs.push_back({"sounds", 2, [] { MakeSounds(); }});
    if (want_music)
        for (const std::vector<int>& batch : MusicBatches()) {
            double seconds = 0;
            for (int t : batch) seconds += MusicTrackSeconds(t);
            // The weight is the batch's planned seconds over 8: the batch {4, 3, 2, 13} plans 276
            // + 274 + 270 + 104 = 924 s, weight 115.5, against 40 for all the pictures.
            jobs.push_back({"music", seconds / 8, [batch] { MakeMusicTracks(batch); }});
        }
    // Heaviest first, so the long jobs start at once and short ones fill in behind; a stable sort
    // keeps equal weights in queue order.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.weight > b.weight; });

    unsigned hw = std::thread::hardware_concurrency();
    // Clamped to 2..8 threads; a hardware count of 0 (unknown) is treated as 2.
    int threads = int(std::max(2u, std::min(hw == 0 ? 2u : hw, 8u)));
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int k = 0; k < threads; k++)
        pool.emplace_back([&] {
            // Each worker claims the next index with an atomic add until the list is used up, so
            // no job is taken twice.
            for (size_t j; (j = next.fetch_add(1)) < jobs.size();) jobs[j].run();
        });
    for (std::thread& th : pool) th.join();

    // Runs only after every worker has joined, because the sheet is built from the pictures the
    // jobs kept.
    if (!sheet.empty()) WriteContactSheet(sheet);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::fprintf(stderr, "assetgen: %d pictures%s%s in %.1f s -> %s\n", PicturesWritten(),
                 want_wav ? ", sounds" : "", want_music ? ", music" : "", secs,
                 Out.write ? Out.root.c_str() : sheet.c_str());
    return 0;
}
