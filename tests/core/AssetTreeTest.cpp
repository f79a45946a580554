/*
 * Checks the real asset directory instead of made-up data. The first tests read the language
 * tables and font files straight from disk and compare each translation with the English column of
 * its row. The last one goes through the engine's file access, so it sets the asset root, loads
 * the table and then switches languages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Language.h"
#include "support/GameNamespaces.h"

namespace {

const std::filesystem::path kAssets = PEAKS_ASSET_DIR;

TEST(AssetTree, LanguageTablesArePacked) {
    for (const char* name : {"loudspeaker.csv", "loudspeaker_asia_journey.csv", "loudspeaker_flower_sale.csv",
                             "loudspeaker_sales.csv", "loudspeaker_treasure_express.csv",
                             "loudspeaker_treasure_wheel.csv"}) {
        std::ifstream in(kAssets / "result" / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto rows = parseLanguageFile(bytes);
        // Rows can only come from a file with content, so passing this also makes bytes[0] and
        // bytes.back() below valid.
        ASSERT_FALSE(rows.empty()) << name;
        // The stored bytes are XORed with the key. With that undone, the file begins with 0xEF,
        // the first byte of a UTF-8 byte order mark, and ends with a line break.
        EXPECT_EQ(bytes[0] ^ kLanguageFileKey, 0xEF) << name;
        EXPECT_EQ(bytes.back() ^ kLanguageFileKey, '\n') << name;
    }
}

// Translators keep the English row's line breaks, and no language shows an empty text where
// English has one.
TEST(AssetTree, EveryLanguageKeepsTheEnglishLineBreaksAndHasEveryText) {
    for (const char* name : {"loudspeaker.csv", "loudspeaker_asia_journey.csv", "loudspeaker_flower_sale.csv",
                             "loudspeaker_sales.csv", "loudspeaker_treasure_express.csv",
                             "loudspeaker_treasure_wheel.csv"}) {
        std::ifstream in(kAssets / "result" / name, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto rows = parseLanguageFile(bytes);
        for (size_t id = 0; id < rows.size(); ++id) {
            // Stops the test at a short row, because the loop below indexes every column. Column 0
            // is English and the others are measured against it.
            ASSERT_EQ(rows[id].size(), static_cast<size_t>(kLangColumns)) << name << " id " << id;
            const std::string& english = rows[id][0];
            for (int language = 1; language < kLangColumns; ++language) {
                const std::string& text = rows[id][language];
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(english.begin(), english.end(), '\n'))
                    << name << " id " << id << " language " << language;
                // This works in both directions: a translation that has text where English is
                // empty fails too.
                EXPECT_EQ(text.empty(), english.empty()) << name << " id " << id << " language " << language;
            }
        }
    }
}

TEST(AssetTree, FontsAreInstalled) {
    for (const char* name : {"add_inall_west", "add_in4", "add_in5", "add_in7", "add_in8", "add_in9", "add_in11",
                             "add_in15", "add_in16", "add_in18", "add_in28", "add_in29"}) {
        const auto path = kAssets / "revoke" / (std::string(name) + ".ttf");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        // The size check catches a font file that exists but is empty or only a stub.
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    }
}

}  // namespace

#include "support/CoreFixture.h"
#include "engine/platform/FileUtils.h"
#include "support/GameNamespaces.h"

namespace {

TEST_F(CoreTest, ShippedTablesHoldEnglishAndTranslations) {
    // The root must be set before the table is loaded, or the load would look elsewhere.
    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    loadLanguageTable();
    struct Case {
        int language;
        const char* ok;
        const char* spin;
    };
    // A row a translation lacks keeping the English text is the language pack's own test.
    const Case cases[] = {{0, "OK", "Spin"}, {5, "확인", "돌리기"}, {20, "OK", "Kręć"}};
    // The table is loaded once, before the loop, so setLanguage alone must be enough to change
    // what both lookups return for id 3.
    for (const auto& c : cases) {
        setLanguage(c.language);
        EXPECT_EQ(getStringById(3), c.ok) << c.language;
        EXPECT_EQ(LangTables::getString("loudspeaker_treasure_express.csv", 3), c.spin) << c.language;
    }
}

}  // namespace
