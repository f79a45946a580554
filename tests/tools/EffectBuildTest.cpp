/*
 * Runs the effectbuild tool on a small source tree written afresh for each case and checks its
 * exit code and messages. One sound skeleton must pass and be copied unchanged; the other cases
 * each carry one fault that must stop the build with a message naming it. The cases share the
 * fixture's directory, so they depend on the files being overwritten and the old output removed
 * before each run.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ToolScratch.h"

namespace fs = std::filesystem;

namespace {

class EffectBuild : public ToolScratchTest {
protected:
    int run() { return runTool("effectbuild/effectbuild", "src out code.txt stamp frames.txt"); }
};

struct Case {
    const char* what;
    std::string skeleton;  // src/a/pet.skel
    std::string code;      // a game source
    const char* fault;     // a part of the message, or null when the build goes on
};

TEST_F(EffectBuild, RefusesDamagedSkeletonsAndNamedFilesWithoutSource) {
    // The base for the sound case: root comes before body, which names it as parent, and the only
    // frame used is the one listed in frames.txt.
    const std::string good = R"({"sheet":"s.plist","parts":[{"name":"root"},{"name":"body","parent":"root","frame":"p/body.png"}],
        "animations":[{"name":"idle","duration":1,"moves":[{"part":"body","property":"y","keys":[[0,0],[1,4]]}]}]})";
    const std::string named = R"(auto* s = create("a/pet.skel", "a/pet.atlas");)";
    for (const Case& c : {
             Case{"sound", good, named, nullptr},
             Case{"no animations", R"({"parts":[]})", "", "no \"animations\""},
             Case{"frame not drawn", R"({"parts":[{"name":"b","frame":"p/none.png"}],"animations":[]})", "", "p/none.png"},
             Case{"parent after the part", R"({"parts":[{"name":"b","parent":"c"},{"name":"c"}],"animations":[]})", "", "parent c"},
             Case{"move of no part",
                  R"({"parts":[{"name":"b"}],"animations":[{"name":"x","duration":1,"moves":[{"part":"q","property":"y","keys":[[0,1]]}]}]})",
                  "", "a move of no part"},
             Case{"unknown property",
                  R"({"parts":[{"name":"b"}],"animations":[{"name":"x","duration":1,"moves":[{"part":"b","property":"skew","keys":[[0,1]]}]}]})",
                  "", "skew"},
             Case{"named without source", good, R"(load("somebody/burst.plist");)", "somebody/burst.plist"},
         }) {
        SCOPED_TRACE(c.what);
        // A copy left by an earlier case could otherwise satisfy the check on the copied skeleton.
        fs::remove_all(dir / "out");
        write("src/a/pet.skel", c.skeleton);
        write("src/a/pet.atlas", "");
        write("game.cpp", c.code);
        // The tool gets a file that lists the game sources by path, one on a line, not the sources
        // themselves.
        write("code.txt", (dir / "game.cpp").string() + "\n");
        write("frames.txt", "p/body.png 4x4\n");
        const int code = run();
        if (c.fault == nullptr) {
            EXPECT_EQ(code, 0) << errors;
            EXPECT_EQ(readFile(dir / "out/a/pet.skel"), c.skeleton) << "copied into the asset tree";
        } else {
            EXPECT_NE(code, 0);
            // The message must contain the offending name or phrase, so a refusal for some other
            // reason does not pass.
            EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
        }
    }
}

}  // namespace
