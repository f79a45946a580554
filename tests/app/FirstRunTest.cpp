/*
 * Runs the real program as a child process without a display and checks its exit status, its
 * messages and the files it leaves. The fixture gives each test its own home folder with a
 * temporary folder inside, passed through the environment, so one recursive listing covers both
 * places the program might write to.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameNamespaces.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A user's machine with no display: the save would go to $HOME, temporary folders to $TMPDIR.
class FirstRun : public ::testing::Test {
protected:
    // The folder has to exist before the run because TMPDIR points at it.
    void SetUp() override { fs::create_directories(home_.file("tmp")); }

    std::string noDisplay() const {
        // The -u options remove a variable altogether, as in env, and stand before the
        // assignments; the two data folder variables are set to empty so that the tester's own
        // values do not reach the program.
        return "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME= PEAKS_DATA_DIR= HOME=" + home_.path() +
               " TMPDIR=" + home_.file("tmp");
    }

    // Everything the run left in $HOME and $TMPDIR, but the folder made for $TMPDIR.
    std::vector<std::string> leftBehind() const {
        std::vector<std::string> files;
        // Lists folders as well as files, relative to the home folder. Only the tmp folder itself
        // is left out, so something forgotten inside it still shows up as "tmp/...".
        for (const auto& entry : fs::recursive_directory_iterator(home_.path()))
            if (entry.path() != home_.file("tmp")) files.push_back(fs::relative(entry.path(), home_.path()).string());
        return files;
    }

    // A newline at the end adds no empty last line, since getline then finds nothing more to read;
    // empty text gives an empty string.
    static std::string lastLine(const std::string& text) {
        std::istringstream in(text);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        return last;
    }

    TempDir home_;
};

TEST_F(FirstRun, WithoutADisplayTheWindowIsRefusedWithWaysToGetOne) {
    const ProgramRun run = runProgram("--frames 1 --level 3", noDisplay());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("xvfb-run scripts/play"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--screenshot"), std::string::npos) << run.err;
    EXPECT_EQ(leftBehind(), std::vector<std::string>{}) << "--level did not reach the save";
}

// Runs without a window need no display and play on a store that goes when they end.
TEST_F(FirstRun, HeadlessScreenshotAndAutoplayLeaveTheSaveAndNoScratchBehind) {
    const std::string shot = home_.file("shot.png");
    struct Case {
        std::string args;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"--headless --frames 30 --level 4", {}},
        {"--screenshot " + shot + " --level 4", {"shot.png"}},
        {"--autoplay 2-2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = runProgram(c.args, noDisplay());
        EXPECT_EQ(run.status, 0) << run.err;
        // The lists are compared whole, order included; with at most one expected entry, the
        // unspecified order of the directory walk does not matter.
        EXPECT_EQ(leftBehind(), c.left);
        // The cases share one home folder, so the picture must go before the autoplay case, which
        // expects nothing there. Removing a file that does not exist is no error.
        fs::remove(shot);
    }
}

// The times follow from 60 frames a second: 30 frames are 0.50 s, 6 are 0.10 s, and a single one,
// 0.0167 s, rounds to 0.02.
TEST_F(FirstRun, HeadlessEndsWithALineSayingWhatItRan) {
    // Shared by the last two cases, which therefore have to run in the order listed.
    const std::string data = home_.file("data");
    struct Case {
        std::string args, line;
    };
    // The second run finds the level the first one saved, on the home scene.
    const Case cases[] = {
        {"--headless --frames 30 --level 4",
         "headless: ran 30 frames (0.50 s) of the card table at level 4 on a scratch store"},
        {"--headless --level 12 --data-dir " + data,
         "headless: ran 1 frame (0.02 s) of the card table at level 12 on the store in " + data},
        {"--headless --frames 6 --data-dir " + data,
         "headless: ran 6 frames (0.10 s) of the home scene at level 12 on the store in " + data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ProgramRun run = runProgram(c.args, noDisplay());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(lastLine(run.out), c.line);
    }
}

TEST_F(FirstRun, AMissingAssetFolderIsAClearError) {
    const std::string missing = home_.file("no-such-assets");
    const ProgramRun run = runProgram("--headless --assets " + missing, noDisplay());
    EXPECT_EQ(run.status, 2);
    // Compared in full, so any further output on the error stream fails the test too.
    EXPECT_EQ(run.err, "peaks: no asset folder at " + missing + "\n");
    EXPECT_EQ(leftBehind(), std::vector<std::string>{});
}

}  // namespace
