// How long the asset generator takes: everything, and each family alone,
// written into a temporary folder. Wall time is the benchmark's time; the
// child's CPU time is reported as a counter.
//   build/release/bench/assetgen_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// The generator sits beside the benchmarks in the build tree.
std::string GeneratorPath() {
    char buf[4096];
    // readlink does not end the text with a null byte, so the string is built from the returned
    // length; one byte is held back from the buffer. For /x/build/release/bench/assetgen_bench,
    // dir is /x/build/release/bench.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    // An empty path makes the access check fail, so the benchmark is skipped.
    if (n <= 0) return "";
    std::string self(buf, size_t(n));
    std::string dir = self.substr(0, self.rfind('/'));
    return dir + "/../tools/assetgen/assetgen";
}

double ChildCpuSeconds() {
    rusage ru;
    // RUSAGE_CHILDREN only grows over the process's life, so callers take a before/after
    // difference.
    getrusage(RUSAGE_CHILDREN, &ru);
    return ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
}

void Generate(benchmark::State& state, const char* only) {
    std::string gen = GeneratorPath();
    if (access(gen.c_str(), X_OK) != 0) {
        state.SkipWithError("assetgen not built (configure with VORLIN_ASSETS=ON)");
        return;
    }
    // mkdtemp rewrites the Xs in place, so the name must be a writable array.
    char dir[] = "/tmp/assetgen_benchXXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // An empty `only` adds no --only flag, so the generator makes every family.
    std::string cmd = "'" + gen + "' --out " + dir + (only[0] ? std::string(" --only ") + only : "") + " 2>/dev/null";
    double cpu = 0;
    for (auto _ : state) {
        double before = ChildCpuSeconds();
        auto t0 = std::chrono::steady_clock::now();
        int rc = std::system(cmd.c_str());
        auto t1 = std::chrono::steady_clock::now();
        // std::system waits for the child, so its CPU time is already counted here.
        cpu += ChildCpuSeconds() - before;
        if (rc != 0) state.SkipWithError("assetgen failed");
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // The counter holds the child CPU seconds per iteration.
    state.counters["cpu_s"] = cpu / double(state.iterations());
    // The folder is removed after timing, so its deletion is not measured.
    if (std::system((std::string("rm -rf ") + dir).c_str()) != 0) state.counters["cleanup_failed"] = 1;
}

void BM_Everything(benchmark::State& s) { Generate(s, ""); }
void BM_Pictures(benchmark::State& s) { Generate(s, "img"); }
void BM_Sounds(benchmark::State& s) { Generate(s, "wav"); }
void BM_Music(benchmark::State& s) { Generate(s, "music"); }

// UseManualTime reports the wall time set by SetIterationTime, not the loop's own time.
BENCHMARK(BM_Everything)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Pictures)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Sounds)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Music)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
