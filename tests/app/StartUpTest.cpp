/*
 * Runs the program headless as a separate process and judges it by the host log it writes. Each
 * run gets its data dir and log path inside a TempDir, and the log is read back only after the
 * program exits with status 0.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameNamespaces.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// A file that can't be opened gives an empty vector, so a later contains() is false.
std::vector<std::string> lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Matches whole lines, so "query 1 = 1" does not match "query 1 = 10".
bool contains(const std::vector<std::string>& log, const std::string& line) {
    for (const auto& l : log)
        if (l == line) return true;
    return false;
}

// rfind with position 0 tests only the start of the line. Without a match the result is empty,
// which fails the callers' prefix checks.
std::string startLine(const std::vector<std::string>& log) {
    for (const auto& l : log)
        if (l.rfind("event game_start ", 0) == 0) return l;
    return "";
}

TEST(StartUp, HeadlessLaunchAsksTheHostAndSendsTheLaunchEvents) {
    TempDir dir;
    const std::string log = dir.path() + "/host.log";
    const std::string args = "--headless --frames 30 --data-dir " + dir.path() + " --host-log " + log;
    ASSERT_EQ(runProgram(args + " --lang 6").status, 0);
    auto first = lines(log);
    EXPECT_TRUE(contains(first, "query 1 = 0"));
    EXPECT_TRUE(contains(first, "query 3 = 6"));
    EXPECT_TRUE(contains(first, "event game_install lang@6#screen0"));
    EXPECT_TRUE(contains(first, "event a_test_bg 1") || contains(first, "event a_test_bg 2"));
    // Compares a prefix, leaving whatever follows "ver@5" free.
    EXPECT_EQ(startLine(first).rfind("event game_start start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@6#ver@5", 0), 0u);

    // The second run is no install; the state came from the data dir.
    ASSERT_EQ(runProgram(args + " --wide").status, 0);
    auto second = lines(log);
    EXPECT_TRUE(contains(second, "query 1 = 1"));
    EXPECT_TRUE(contains(second, "query 3 = 0"));
    // Holds only if the log contains the second run alone, as the first run logged game_install to
    // the same path.
    for (const auto& l : second) EXPECT_EQ(l.find("game_install"), std::string::npos) << l;
    EXPECT_EQ(startLine(second).rfind("event game_start start_times@002#", 0), 0u) << startLine(second);
}

// A first launch on a Thai desktop starts in Thai; an explicit --lang wins.
TEST(StartUp, FirstLaunchTakesTheDesktopLocale) {
    struct Case {
        const char* args;
        const char* want;
    };
    const Case cases[] = {{"", "event game_install lang@9#screen0"}, {" --lang 12", "event game_install lang@12#screen0"}};
    for (const auto& c : cases) {
        // A new directory per case makes each run a first launch; a reused one would log no
        // game_install.
        TempDir dir;
        const std::string log = dir.path() + "/host.log";
        const std::string args = "--headless --frames 5 --data-dir " + dir.path() + " --host-log " + log + c.args;
        ASSERT_EQ(runProgram(args, "SDL_VIDEODRIVER=offscreen LANG=th_TH.UTF-8").status, 0);
        EXPECT_TRUE(contains(lines(log), c.want)) << c.args;
    }
}

}  // namespace
