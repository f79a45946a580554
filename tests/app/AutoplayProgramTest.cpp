#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameNamespaces.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The program's headless player plays the generated levels through the card buttons and reports
// one line a level and the band rates; without --data-dir it leaves the player's save alone.
TEST(AutoplayProgram, PlaysTheRangeOnAScratchStore) {
    TempDir home;
    const ProgramRun run =
        runProgram("--autoplay 1-5", "HOME=" + home.path() + " XDG_DATA_HOME= PEAKS_DATA_DIR= SDL_VIDEODRIVER=offscreen");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream in(run.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u);
    const std::regex level(
        R"(level [1-5]: (won|lost) try [1-5] moves \d+ stock \d+ table \d+ undo \d+ add5 \d+ wild \d+ boosters \d+ coins left \d+ time [0-9.]+s)");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::regex_match(lines[i], level)) << lines[i];
    EXPECT_TRUE(std::regex_match(
        lines[5], std::regex(R"(levels 1-5: first try won \d of 5 \([0-9.]+%\), within 5 tries \d, mean tries to win [0-9.]+, stuck 0)")))
        << lines[5];

    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        ADD_FAILURE() << "left in the home folder: " << entry.path();
}

// The same seed and input play the same way, to the frame.
TEST(AutoplayProgram, ASeedMakesTheRunRepeat) {
    TempDir home;
    auto run = [&home] {
        const ProgramRun r = runProgram("--autoplay 4-8 --seed 5", "HOME=" + home.path() + " SDL_VIDEODRIVER=offscreen");
        EXPECT_EQ(r.status, 0);
        return r.out + r.err;
    };
    const std::string first = run();
    EXPECT_NE(first.find("level 8:"), std::string::npos) << first;
    EXPECT_EQ(first, run());
}

// Uncovered cards take their numbers from the random source: two hundred levels repeat under one
// seed and play otherwise under another.
TEST(AutoplayProgram, TheSameSeedPlaysTheSameTwoHundredLevels) {
    auto play = [](int seed) {
        return std::async(std::launch::async,
                          [seed] { return runProgram("--autoplay 1-200 --seed " + std::to_string(seed)); });
    };
    auto first = play(7), again = play(7), other = play(8);
    const ProgramRun a = first.get(), b = again.get(), c = other.get();
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 202) << "a line a level and one a band";
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out) << "the seed reaches the deal";
}

// The peak memory, in MiB, of a run of the program; negative when it did not end well.
double peakMib(std::vector<std::string> args) {
    args.insert(args.begin(), std::string(PEAKS_BINARY_DIR) + "/peaks");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=offscreen"};
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return -1;
    // The child's own high-water mark, read while it runs: the peak that wait4 reports also holds
    // this test program's size at the spawn, which grows with the tests run before.
    const std::string statusFile = "/proc/" + std::to_string(pid) + "/status";
    long peakKib = 0;
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return -1;
        std::ifstream in(statusFile);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("VmHWM:", 0) == 0) peakKib = std::max(peakKib, std::strtol(line.c_str() + 6, nullptr, 10));
        usleep(2000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || peakKib <= 0) return -1;
    return static_cast<double>(peakKib) / 1024;
}

// The headless player draws nothing, so it decodes no picture: twenty levels stay far below what
// the start-up sheet alone (16 MiB decoded) and a decoded table felt (8 MiB) would add. And a
// played level leaves next to nothing behind. The events and the merge board unlock by level 100,
// each bringing its icon's pictures and the texts its screens warm ahead, so the growth is taken
// from there: two hundred more levels add little.
TEST(AutoplayProgram, TheRunStaysWithinItsMemory) {
    const double twenty = peakMib({"--autoplay", "1-20", "--seed", "1"});
    ASSERT_GT(twenty, 0) << "the run failed";
    EXPECT_LT(twenty, 40.0);
    const double hundred = peakMib({"--autoplay", "1-100", "--seed", "1"});
    ASSERT_GT(hundred, 0) << "the run failed";
    const double threeHundred = peakMib({"--autoplay", "1-300", "--seed", "1"});
    ASSERT_GT(threeHundred, 0) << "the run failed";
    EXPECT_LT(threeHundred - hundred, 4.0);
}

}  // namespace
