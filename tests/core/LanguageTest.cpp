/*
 * Writes small scrambled language files into a temporary asset root and reads them back through
 * the main table and the feature tables, and checks the string pool as well. loadLanguageTable
 * fills the main table and also deciphers the pool, while feature tables are read by file name on
 * demand, with the latest one kept in LangTables::state(). That state outlives a single test, so
 * the fixture clears it each time. The chosen language lives in the store, and lookups without an
 * explicit language follow it.
 */
#include <fstream>

#include "core/Language.h"
#include "core/StringPool.h"
#include "engine/platform/FileUtils.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

// XOR with one key is its own inverse, so the bytes made here turn back into the plain text once
// the key is applied again. The three leading mark bytes are scrambled along with the rest.
std::vector<unsigned char> scramble(const std::string& plain) {
    std::vector<unsigned char> bytes(plain.begin(), plain.end());
    for (auto& b : bytes) b ^= kLanguageFileKey;
    return bytes;
}

// Language files written into a private asset root.
class LanguageTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The asset root lies under dir_, which belongs to the base fixture, so the base SetUp has
        // to come first.
        root_ = dir_ / "assets";
        std::filesystem::create_directories(root_ / "result");
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        // A table left over from another test would answer for the same file name without the new
        // file being read.
        LangTables::state().lastLangFile.clear();
        LangTables::state().allLines.clear();
    }
    void writeTable(const std::string& name, const std::string& plain) {
        const auto bytes = scramble(plain);
        // Binary mode keeps the scrambled bytes exact, since any of them may happen to equal a
        // line ending. The stream is a temporary that closes at the end of the statement, so the
        // file is complete before a test reads it.
        std::ofstream(root_ / "result" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path root_;
};

using Rows = std::vector<std::vector<std::string>>;

TEST(LanguageFile, ParsesCellsRowsAndMarks) {
    struct Case {
        const char* name;
        std::string plain;
        Rows rows;
    };
    // The mark stands in a literal of its own because a hex escape takes in as many hex digits as
    // follow it: \xBF written directly before an a would be read as one longer escape.
    const Case cases[] = {
        {"tab and lf", "\xEF\xBB\xBF" "a\tb\nc\n", {{"a", "b"}, {"c"}}},
        {"first three bytes skipped whatever they hold", "XYZok\n", {{"ok"}}},
        {"hash is a line break", "\xEF\xBB\xBF" "two#lines\tend#\n", {{"two\nlines", "end\n"}}},
        {"two tabs give an empty cell", "\xEF\xBB\xBF" "a\t\tc\n", {{"a", "", "c"}}},
        {"cr stays in the last cell", "\xEF\xBB\xBF" "a\tb\r\n", {{"a", "b\r"}}},
        {"tail without lf is lost", "\xEF\xBB\xBF" "a\nb\tc", {{"a"}}},
        {"empty line is a row of one empty cell", "\xEF\xBB\xBF" "\nx\n", {{""}, {"x"}}},
        {"shorter than the mark", "ab", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLanguageFile(scramble(c.plain)), c.rows) << c.name;
}

TEST_F(LanguageTest, MainTableFillsByIdAndLanguageWithEnglishFallback) {
    writeTable("loudspeaker.csv", "\xEF\xBB\xBF" "Play\tJouer\tSpielen\nOK\nCoins\t\tMünzen\npartial");
    setLanguage(1);
    loadLanguageTable();
    EXPECT_EQ(getStringById(0), "Jouer");
    // Column 2 answers although language 1 was current during the load, so the load has to keep
    // the other languages' cells too.
    EXPECT_EQ(getStringById(0, 2), "Spielen");
    EXPECT_EQ(getStringById(1), "OK");          // short row: other languages show English
    EXPECT_EQ(getStringById(2), "Coins");       // empty cell: English
    EXPECT_EQ(getStringById(2, 2), "Münzen");
    EXPECT_EQ(getStringById(3), "");            // the unterminated last row is dropped
    EXPECT_EQ(getStringById(-1), "");
    EXPECT_EQ(getStringById(kLangRows), "");
    EXPECT_EQ(getStringById(0, kLangColumns), "");
}

TEST_F(LanguageTest, OversizedTableIsCutAtItsBounds) {
    // Each cell is named row_column and runs past both bounds. Reading 619_29 in the last place
    // means 620 rows of 30 columns, and that the surplus cells of one row did not spill into the
    // next.
    std::string plain = "\xEF\xBB\xBF";
    for (int r = 0; r < kLangRows + 5; ++r) {
        for (int c = 0; c < kLangColumns + 3; ++c) plain += std::to_string(r) + "_" + std::to_string(c) + "\t";
        plain += "end\n";
    }
    writeTable("loudspeaker.csv", plain);
    loadLanguageTable();
    EXPECT_EQ(getStringById(kLangRows - 1, kLangColumns - 1), "619_29");
    EXPECT_EQ(getStringById(kLangRows), "");
}

TEST_F(LanguageTest, MissingMainTableStillOpensThePool) {
    loadLanguageTable();
    EXPECT_EQ(getStringById(0), "");
    EXPECT_TRUE(isStringPoolDeciphered());
    EXPECT_EQ(getPoolString(PoolSlot{3}), "close_button");
}

TEST_F(LanguageTest, LanguageIndexIsStoredAndOutOfRangeReadsAsDefault) {
    EXPECT_EQ(getLanguage(), 0);
    const std::pair<int, int> cases[] = {{2, 2}, {29, 29}, {30, 0}, {-1, 0}, {1000, 0}};
    for (const auto& [stored, read] : cases) {
        setLanguage(stored);
        // The store keeps the raw number, even 1000, and the range check happens on reading: 29
        // comes back as 29 but 30 as 0. The default of -5 is none of the stored values, so a
        // missing key cannot pass for a stored one.
        EXPECT_EQ(store()->getIntegerForKey("loudspeaker_index", -5), stored);
        EXPECT_EQ(getLanguage(), read) << stored;
    }
}

TEST_F(LanguageTest, ListPositions) {
    // The order of the list differs from that of the columns: language 1 stands at position 2 and
    // language 2 at position 1. The out-of-range 30 and -1 land on position 0, like language 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {2, 1}, {11, 24}, {15, 27}, {21, 11}, {29, 29}, {30, 0}, {-1, 0}};
    for (const auto& [language, pos] : cases) {
        setLanguage(language);
        EXPECT_EQ(getLanguageListPos(), pos) << language;
    }
}

TEST_F(LanguageTest, FeatureTableLookupCacheAndFallback) {
    writeTable("loudspeaker_sales.csv", "\xEF\xBB\xBF" "Sale\tSolde\nOnly English\n");
    writeTable("loudspeaker_flower_sale.csv", "\xEF\xBB\xBF" "Flowers\n");
    setLanguage(1);
    EXPECT_EQ(LangTables::getString("loudspeaker_sales.csv", 0), "Solde");
    EXPECT_EQ(LangTables::getString("loudspeaker_sales.csv", 1), "Only English");
    EXPECT_EQ(LangTables::getString("loudspeaker_sales.csv", 2), "");
    EXPECT_EQ(LangTables::getString("loudspeaker_sales.csv", -1), "");

    // While cached the file is not read again; another table in between drops the cache.
    writeTable("loudspeaker_sales.csv", "\xEF\xBB\xBF" "Sale\tPromo\n");
    EXPECT_EQ(LangTables::getString("loudspeaker_sales.csv", 0), "Solde");
    EXPECT_EQ(LangTables::getString("loudspeaker_flower_sale.csv", 0), "Flowers");
    EXPECT_EQ(LangTables::state().lastLangFile, "loudspeaker_flower_sale.csv");
    EXPECT_EQ(LangTables::getString("loudspeaker_sales.csv", 0), "Promo");
    EXPECT_EQ(LangTables::getString("loudspeaker_missing.csv", 0), "");
}

TEST_F(LanguageTest, PoolSlotsReadAfterDeciphering) {
    loadLanguageTable();
    loadLanguageTable();  // a second load must not shift the bytes again
    EXPECT_EQ(getPoolString(PoolSlot{0}), "dim_holder");
    EXPECT_EQ(getPoolString(PoolSlot{2}), "panel");
    EXPECT_EQ(getPoolString(PoolSlot{2869}), "home_scene.csb");
    EXPECT_EQ(getPoolString(PoolSlot{3799}), "");
    EXPECT_EQ(getPoolString(PoolSlot{-1}), "");
    EXPECT_EQ(getPoolString(PoolSlot{kPoolSlotCount}), "");
}

}  // namespace
