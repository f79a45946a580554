/*
 * Runs the langpack tool on language tables written by each test and checks the packed result
 * through the game's own parser. source() writes the inputs, pack() runs the tool and packed()
 * reads its output, so they must be called in that order. Mistakes in a translation cost only the
 * affected text, which falls back to English, while mistakes in the English table stop the pack.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "support/GameNamespaces.h"

namespace fs = std::filesystem;

namespace {

const std::string kTool = std::string(PEAKS_BINARY_DIR) + "/tools/langpack/langpack";

// An English source and a folder of translations under a fresh temporary directory.
class LangPack : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "peaks-langpack-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        fs::create_directories(dir / "lang");
    }
    void TearDown() override { fs::remove_all(dir); }

    void source(const fs::path& rel, const std::string& text) {
        // A translation sits in a subfolder such as lang/ja; without creating it first the stream
        // would fail to open and write nothing, with no error shown.
        fs::create_directories((dir / "lang" / rel).parent_path());
        std::ofstream(dir / "lang" / rel, std::ios::binary) << text;
    }
    int pack() {
        const std::string cmd = kTool + " " + (dir / "lang" / "table.txt").string() + " " + (dir / "lang").string() + " " +
                                (dir / "table.csv").string() + " 2>/dev/null";
        return std::system(cmd.c_str());
    }
    std::vector<std::vector<std::string>> packed() {
        std::ifstream in(dir / "table.csv", std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return parseLanguageFile(bytes);
    }

    fs::path dir;
};

TEST_F(LangPack, TranslationsFillTheirColumnsAndEnglishFillsTheRest) {
    // Id 2 is skipped on purpose: the packed table still has a row for it, with empty text. The #
    // in "Well#done" comes out as a line break.
    source("table.txt", "# English\n0\tPlay\n1\tQuit\n3\tWell#done\n");
    source("ja/table.txt", "0\t\xE9\x81\x8A\xE3\x81\xB6\n1\t\n3\t\xE3\x82\x88\xE3\x81\x8F#\xE3\x81\xA7\xE3\x81\x8D\xE3\x81\x9F\n9\tnot in English\n");
    // Lines a translation gets wrong fall back one by one.
    source("ru/table.txt", "0\tIgrat\tlishnee\nx\tbad id\n1\t\xFF\xFE\n3\tGotovo\n3\ttwice\n");
    ASSERT_EQ(pack(), 0);
    const auto rows = packed();
    // These are assertions, not expectations, because the cases below index rows and columns
    // directly.
    ASSERT_EQ(rows.size(), 4u) << "ids 0 to 3; 9 is only in a translation";
    for (const auto& row : rows) ASSERT_EQ(row.size(), static_cast<size_t>(kLangColumns));

    const int ja = languageIndexForCode("ja"), ru = languageIndexForCode("ru"), de = languageIndexForCode("de");
    struct Case {
        int id, language;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, "Play"},
        {0, ja, "\xE9\x81\x8A\xE3\x81\xB6"},
        {1, ja, "Quit"},  // empty in the translation
        {3, ja, "\xE3\x82\x88\xE3\x81\x8F\n\xE3\x81\xA7\xE3\x81\x8D\xE3\x81\x9F"},
        {0, ru, "Play"},  // a TAB in the text
        {1, ru, "Quit"},  // not UTF-8
        {3, ru, "Gotovo"},  // the first of two rows
        {2, ja, ""},      // in no table
        {3, de, "Well\ndone"},  // no translation folder
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.id][c.language], c.text) << c.id << " in " << kLanguageCodes[c.language];
}

TEST_F(LangPack, FaultsInTheEnglishSourceStopThePack) {
    // In turn: an id that is not a number, an id given twice, and a tab inside the text. The first
    // row is good each time, so one bad row is enough to fail.
    for (const char* english : {"0\tPlay\nx\tbad\n", "0\tPlay\n0\tAgain\n", "0\tPlay\twith a tab\n"}) {
        source("table.txt", english);
        EXPECT_NE(pack(), 0) << english;
    }
}

}  // namespace
