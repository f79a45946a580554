#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "support/GameNamespaces.h"
#include "support/TempDir.h"

namespace {

// The program's headless player plays the generated levels through the card buttons and reports
// one line a level and the band rates; without --data-dir it leaves the player's save alone.
TEST(AutoplayProgram, PlaysTheRangeOnAScratchStore) {
    TempDir home;
    const std::string out = home.path() + "/out.txt";
    const std::string cmd = "HOME=" + home.path() + " XDG_DATA_HOME= PEAKS_DATA_DIR= SDL_VIDEODRIVER=offscreen " +
                            "SDL_AUDIODRIVER=dummy " + std::string(PEAKS_BINARY_DIR) + "/peaks --autoplay 1-5 >" +
                            out + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u);
    const std::regex level(R"(level [1-5]: (won|lost) moves \d+ stock \d+ table \d+ time [0-9.]+s)");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::regex_match(lines[i], level)) << lines[i];
    EXPECT_TRUE(std::regex_match(lines[5], std::regex(R"(levels 1-5: won \d of 5 \([0-9.]+%\))"))) << lines[5];

    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        EXPECT_EQ(entry.path().filename(), "out.txt") << entry.path();
}

// The same seed and input play the same way, to the frame.
TEST(AutoplayProgram, ASeedMakesTheRunRepeat) {
    TempDir home;
    auto run = [&](const std::string& name) {
        const std::string out = home.path() + "/" + name;
        const std::string cmd = "HOME=" + home.path() + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                std::string(PEAKS_BINARY_DIR) + "/peaks --autoplay 4-8 --seed 5 >" + out + " 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = run("a.txt");
    EXPECT_NE(first.find("level 8:"), std::string::npos) << first;
    EXPECT_EQ(first, run("b.txt"));
}

}  // namespace
