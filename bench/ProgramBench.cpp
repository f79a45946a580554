// The built program as a player runs it: the headless player over levels 1-200 (levels a
// second and peak memory) and start-up to the first frame on a fresh store.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ok starts out false, so runProgram can return early on a failed spawn or wait and the caller
// sees a failure.
struct Finished {
    bool ok = false;
    double seconds = 0;
    double peakMib = 0;
};

// Runs the program with its output thrown away.
Finished runProgram(std::vector<std::string> args) {
    // The program goes in before any pointer is taken, as the insertion may move the strings.
    // posix_spawn doesn't search PATH, so PEAKS_PROGRAM has to be a path.
    args.insert(args.begin(), PEAKS_PROGRAM);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // The argument array must end in a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Finished f;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // Released before the result is checked, so a failed spawn frees it too.
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return f;
    int status = 0;
    rusage usage{};
    // wait4 returns the usage of this one child, so an earlier, larger run can't hide in its peak
    // memory.
    if (wait4(pid, &status, 0, &usage) != pid) return f;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.peakMib = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
    // A program ended by a signal counts as failed, as does a non-zero exit status.
    f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return f;
}

void BM_Autoplay(benchmark::State& state) {
    double seconds = 0, peak = 0;
    for (auto _ : state) {
        const Finished f = runProgram({"--autoplay", "1-200"});
        if (!f.ok) {
            state.SkipWithError("the player failed");
            return;
        }
        seconds += f.seconds;
        peak = std::max(peak, f.peakMib);
    }
    // All levels over all seconds: three runs taking 60 s together give 10 levels a second.
    state.counters["levels_per_s"] = 200.0 * static_cast<double>(state.iterations()) / seconds;
    state.counters["peak_mib"] = peak;
}

void BM_StartUp(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // mkdtemp replaces the X's in place, so the string must be writable; afterwards it holds
        // the real name.
        std::string dir = (std::filesystem::temp_directory_path() / "peaks-bench-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            state.SkipWithError("no scratch directory");
            return;
        }
        state.ResumeTiming();
        const Finished f = runProgram({"--headless", "--frames", "1", "--data-dir", dir});
        state.PauseTiming();
        std::error_code ec;
        // Removed before the result is looked at, so a failed run leaves no directory behind. The
        // error code keeps a failed removal from throwing.
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
        if (!f.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        // The worst start is kept, in milliseconds; the benchmark's own time column gives the
        // average.
        slowest = std::max(slowest, f.seconds * 1000);
    }
    state.counters["slowest_ms"] = slowest;
}

BENCHMARK(BM_Autoplay)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
