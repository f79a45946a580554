/*
 * Runs the glyphcheck tool on a temporary asset folder holding two fonts and a packed language
 * table. The untouched setup must pass; the other tests then spoil the font for column 9, by
 * swapping or removing it, and expect failure.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Language.h"
#include "support/GameNamespaces.h"

namespace fs = std::filesystem;

namespace {

const std::string kTool = std::string(PEAKS_BINARY_DIR) + "/tools/glyphcheck/glyphcheck";
const fs::path kFonts = fs::path(PEAKS_ASSET_DIR) / "revoke";

// One packed row: English, then a Thai text in column 9.
void writeTable(const fs::path& path) {
    std::string plain = "\xEF\xBB\xBF" "Play";
    for (int c = 1; c < kLangColumns; ++c) plain += c == 9 ? "\t\xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99 1" : "\tPlay";
    plain += "\n";
    // Every byte is XORed with the key, including the byte order mark, tabs and newline, so the
    // table must be complete before this step.
    for (char& ch : plain) ch = static_cast<char>(static_cast<unsigned char>(ch) ^ kLanguageFileKey);
    std::ofstream(path, std::ios::binary) << plain;
}

class GlyphCheck : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "peaks-glyphcheck-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        fs::create_directories(dir / "revoke");
        for (const char* name : {"add_inall_west.ttf", "add_in9.ttf"}) fs::copy_file(kFonts / name, dir / "revoke" / name);
        writeTable(dir / "table.csv");
    }
    void TearDown() override { fs::remove_all(dir); }
    // Returns the raw status of std::system, which is good only for comparing with zero.
    int run() { return std::system((kTool + " " + dir.string() + " " + (dir / "table.csv").string() + " 2>/dev/null").c_str()); }

    fs::path dir;
};

TEST_F(GlyphCheck, PassesWhenTheLanguagesFontDrawsItsText) { EXPECT_EQ(run(), 0); }

TEST_F(GlyphCheck, FailsWhenALanguagesFontLacksItsScript) {
    // The font file still exists but now lacks Thai glyphs. SetUp already put a file there, so
    // copy_file would throw without the overwrite option.
    fs::copy_file(kFonts / "add_inall_west.ttf", dir / "revoke" / "add_in9.ttf", fs::copy_options::overwrite_existing);
    EXPECT_NE(run(), 0);
}

TEST_F(GlyphCheck, FailsWhenALanguagesFontIsMissing) {
    fs::remove(dir / "revoke" / "add_in9.ttf");
    EXPECT_NE(run(), 0);
}

}  // namespace
