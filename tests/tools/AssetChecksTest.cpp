/*
 * Runs the built artcheck, soundcheck and soundsynth programs on tiny inputs and judges them by
 * exit code, error text and the files they leave. Each test writes its inputs into the scratch
 * folder, runs the tool with paths relative to it, then searches `errors`, which every run
 * overwrites. Cases in a loop share one folder, so whatever an earlier case wrote must be
 * overwritten or removed before it can affect the next.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ToolScratch.h"

namespace fs = std::filesystem;

namespace {

class AssetChecks : public ToolScratchTest {
protected:
    int run(const std::string& tool, const std::string& args) { return runTool(tool, args); }
};

// The strings are whole file contents, written out as they stand. `missing` also picks the
// expected outcome: null wants exit code 0 and a stamp file, a name wants exit code 1 and that
// name in the errors.
struct PictureCase {
    const char* what;
    std::string layout;    // the built layout "a.csb"
    std::string frames;    // the sheet's frame list
    std::string particle;  // "p.plist", when not empty
    std::string poolText;  // slot 7's text
    const char* missing;   // the picture the check names, or null when all are drawn
};

// The rows reach a picture by different routes: a sprite's frame, a button's file, a timeline key,
// a particle's texture and a pool text. Each failing row lacks just the one picture it expects to
// see named.
TEST_F(AssetChecks, ArtCheckNamesEveryPictureThatNoSheetOrFileHolds) {
    const std::string sprite = R"({"node":{"children":[{"kind":"sprite","image":{"frame":"ui/a.png"}}]}})";
    // Mixes both ways of naming a picture: the normal state uses a sheet frame, which the row
    // lists, and the pressed state a plain file, which nothing supplies.
    const std::string button = R"({"node":{"children":[{"kind":"button","normal":{"frame":"ui/a.png"},"pressed":"ui/b.png"}]}})";
    // The node tree is empty, so the check can find ui/c.png only by reading the timeline's keys.
    const std::string track =
        R"({"node":{},"timeline":{"tracks":[{"path":["s"],"property":"frame","keys":[{"frame":0,"value":"ui/c.png"}]}]}})";
    const std::string particle = R"({"node":{"children":[{"kind":"particle","file":"p.plist"}]}})";
    // The layout names only p.plist; the texture's name lies one file deeper, so the check has to
    // open the particle file to find it.
    const std::string plist = "<plist><dict><key>textureFileName</key><string>dots.png</string></dict></plist>";
    for (const PictureCase& c : {
             PictureCase{"sprite frame drawn", sprite, "ui/a.png 4x4\n", "", "panel", nullptr},
             PictureCase{"sprite frame missing", sprite, "ui/z.png 4x4\n", "", "panel", "ui/a.png"},
             PictureCase{"button file missing", button, "ui/a.png 4x4\n", "", "panel", "ui/b.png"},
             PictureCase{"timeline frame missing", track, "", "", "panel", "ui/c.png"},
             PictureCase{"particle texture missing", particle, "", plist, "panel", "dots.png"},
             PictureCase{"pool picture missing", sprite, "ui/a.png 4x4\n", "", "ui/slot.png", "ui/slot.png"},
         }) {
        SCOPED_TRACE(c.what);
        // Drops the particle file of an earlier row, which `write` would not overwrite in a row
        // that has none. On the first pass there is no folder yet, and `remove_all` accepts that.
        fs::remove_all(dir / "out");
        write("out/a.csb", c.layout);
        if (!c.particle.empty()) write("out/p.plist", c.particle);
        write("layouts.txt", "a.csb\n");
        write("frames.txt", c.frames);
        // Slot number and text are separated by a tab. "panel" stands for an ordinary text, while
        // "ui/slot.png" has to be taken as a picture and looked up.
        write("slots.txt", "7\t" + c.poolText + "\n");
        const int code = run("artcheck/artcheck", "out layouts.txt slots.txt stamp frames.txt");
        if (c.missing == nullptr) {
            EXPECT_EQ(code, 0) << errors;
            EXPECT_TRUE(fs::exists(dir / "stamp"));
        } else {
            EXPECT_EQ(code, 1);
            // The quotes are part of the search, so a longer path that merely contains the name
            // does not match.
            EXPECT_NE(errors.find(std::string("\"") + c.missing + "\""), std::string::npos) << errors;
        }
        // Removed so that a stamp found in a later row can only come from that row's own run.
        fs::remove(dir / "stamp");
    }
}

TEST_F(AssetChecks, ArtCheckFailsOnWordsInAPicture) {
    struct Case {
        const char* file;  // under the art folder
        const char* body;
        bool fails;
    };
    // Goes into every picture, including those that must pass, so a plain drawn path is shown not
    // to count as words.
    const std::string ribbon = "<path d=\"M0,0 L10,0 L10,4 Z\" fill=\"#fff\"/>";
    // The pairs mark the limits of the rule. TSPAN in capitals is caught, so case does not matter,
    // while <textarea/> and class="text" pass, so the whole tag name has to match. The labelled
    // group fails in offer_title.svg but passes in coin.svg, where only the file name and label
    // differ in kind.
    for (const Case& c : {
             Case{"ui/sale_title.svg", "<text x=\"1\" y=\"2\">SALE</text>", true},
             Case{"ui/icon.svg", "<g><TSPAN>5</TSPAN></g>", true},
             Case{"ui/offer_title.svg", "<g aria-label=\"SALE\"><path d=\"M1,1 L2,2\"/></g>", true},
             Case{"ui/banner.svg", "<use href=\"#glyph0-1\" x=\"3\"/>", true},
             // Converted glyphs are words only where the name says a title is drawn.
             Case{"ui/coin.svg", "<g aria-label=\"coin\"><path d=\"M1,1 L2,2\"/></g>", false},
             Case{"ui/sale_title.svg", "<textarea/><rect class=\"text\" width=\"4\" height=\"4\"/>", false},
         }) {
        SCOPED_TRACE(c.file);
        // Without this the sale_title.svg of the first case would still be there and would make
        // the coin case fail.
        fs::remove_all(dir / "art");
        write(std::string("art/") + c.file,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"4\">" + ribbon + c.body + "</svg>");
        // The layout, frame list and slot text name no picture, which leaves the art folder as the
        // only possible cause of a failure.
        write("out/a.csb", R"({"node":{}})");
        write("layouts.txt", "a.csb\n");
        write("frames.txt", "");
        write("slots.txt", "7\tpanel\n");
        const int code = run("artcheck/artcheck", "out layouts.txt slots.txt stamp --art=art frames.txt");
        EXPECT_EQ(code, c.fails ? 1 : 0) << errors;
        if (c.fails) {
            EXPECT_NE(errors.find(std::string("art/") + c.file + ": words in a picture"), std::string::npos) << errors;
        }
        fs::remove(dir / "stamp");
    }
}

TEST_F(AssetChecks, SoundCheckNamesThePlayedSoundsWithoutARecipe) {
    write("src/Game.cpp",
          "constexpr SoundName kSounds[] = {sfx::combo_a, sfx::combo_b};\n"
          "void f(bool x) {\n"
          "    playEffect(x ? sfx::left : sfx::right);\n"
          "    playMusic(sfx::computational_song_mp3);\n"
          "    log(\"sfx::not_a_sound\");\n"
          "}\n");
    // "unplayed" has no recipe and the first run still passes, so only sounds used in the source
    // need one. The entry computational/song.mp3 is the one the source spells
    // sfx::computational_song_mp3 and the recipes call song.mp3.
    write("names.txt", "# sounds\ncombo_a\ncombo_b\nleft\nright\nunplayed\ncomputational/song.mp3\n");
    write("recipes.txt", "combo_a chime 523 300\ncombo_b chime 523 300\nleft click 900 50\nright click 900 50\n"
                         "song.mp3 loop 131 2000\n");
    EXPECT_EQ(run("soundsynth/soundcheck", "recipes.txt names.txt stamp src"), 0) << errors;

    // Takes away the recipes of combo_b, right and the song, and adds left_typo, which is not in
    // the name list. One run must report all four, each with the file and line where it stands.
    write("recipes.txt", "combo_a chime 523 300\nleft click 900 50\nleft_typo click 900 50\n");
    EXPECT_EQ(run("soundsynth/soundcheck", "recipes.txt names.txt stamp src"), 1);
    for (const char* named : {"Game.cpp:1: the sound sfx::combo_b", "Game.cpp:3: the sound sfx::right",
                              "Game.cpp:4: the sound sfx::computational_song_mp3", "recipes.txt:3: \"left_typo\""})
        EXPECT_NE(errors.find(named), std::string::npos) << named << "\n" << errors;
    // `left` kept its recipe and must not be reported. The trailing space limits the search to
    // that complete name.
    EXPECT_EQ(errors.find("sfx::left "), std::string::npos) << errors;
}

TEST_F(AssetChecks, SoundSynthRejectsBadRowsByLineAndMakesEveryFile) {
    struct Case {
        const char* row;
        const char* message;
    };
    // The two "only music" rows test the rule from both sides: a loop needs an .mp3 name, and an
    // .mp3 name cannot take another voice such as click.
    for (const Case& c : {Case{"tap click 0 50", "0 < hz"}, Case{"tap kazoo 400 50", "unknown voice"},
                          Case{"tap loop 400 50", "only music"}, Case{"tap.mp3 click 400 50", "only music"},
                          Case{"../tap click 400 50", "plain file name"}, Case{"tap chime 400 50 x", "whole numbers"}}) {
        write("recipes.txt", std::string("# header\n") + c.row + "\n");
        EXPECT_EQ(run("soundsynth/soundsynth", "recipes.txt out stamp"), 1) << c.row;
        EXPECT_NE(errors.find("recipes.txt:2:"), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    // The rows differ in their last number, 50 against 60, so it is the repeated name that is
    // refused and not just an identical line.
    write("recipes.txt", "tap click 900 50\ntap click 900 60\n");
    EXPECT_EQ(run("soundsynth/soundsynth", "recipes.txt out stamp"), 1);
    EXPECT_NE(errors.find("listed twice"), std::string::npos) << errors;

    // The numbers after the first two are optional: tap has none, bell three and the song two. A
    // name without an extension comes out as .ogg, while song.mp3 keeps its own.
    write("recipes.txt", "tap click 900 50\nbell chime 523 300 0 4 7\nsong.mp3 loop 131 2000 0 5\n");
    ASSERT_EQ(run("soundsynth/soundsynth", "recipes.txt out stamp"), 0) << errors;
    EXPECT_EQ(readFile(dir / "out/computational/tap.ogg").substr(0, 4), "OggS");
    EXPECT_EQ(readFile(dir / "out/computational/bell.ogg").substr(0, 4), "OggS");
    const std::string mp3 = readFile(dir / "out/computational/song.mp3");
    // Stops the test here if the file is too short, because the next check indexes its first two
    // bytes.
    ASSERT_GT(mp3.size(), 2u);
    // An MP3 file may open with an ID3 tag or directly with a frame, whose first 11 bits are all
    // set: 0xFF, then a byte such as 0xFB, where 0xFB & 0xE0 is 0xE0. The first byte needs the
    // cast because a signed char would compare as -1; in the second the mask already drops the
    // sign bits.
    EXPECT_TRUE(mp3.substr(0, 3) == "ID3" || (static_cast<unsigned char>(mp3[0]) == 0xFF && (mp3[1] & 0xE0) == 0xE0));
    EXPECT_TRUE(fs::exists(dir / "stamp"));
}

}  // namespace
