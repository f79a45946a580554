/*
 * Checks the lookups that turn a locale name or a language code into a column number, and ties
 * those columns to the font and line-breaking choices made for label text. The columns are plain
 * integers shared by separate tables, so a reordering in one of them shows up here as a wrong font
 * or a wrong spacing rule.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/LabelText.h"
#include "core/LanguageIndex.h"
#include "support/GameNamespaces.h"

namespace {

TEST(LanguageIndex, DesktopLocalesMapToTheirColumns) {
    struct Case {
        const char* locale;
        int language;
    };
    // Encoding and modifier suffixes do not change the result: de_DE@euro gives 2 and ja_JP.UTF-8
    // gives 4. The region does matter for Chinese, where zh_SG gives 7 and zh_HK gives 8.
    const Case cases[] = {
        {"en_US.UTF-8", 0}, {"fr_FR.UTF-8", 1}, {"de_DE@euro", 2}, {"es_MX", 3},    {"ja_JP.UTF-8", 4},
        {"ko_KR.eucKR", 5}, {"pt_PT", 6},       {"pt_BR.UTF-8", 6}, {"zh_CN.UTF-8", 7}, {"zh_SG", 7},
        {"zh", 7},          {"zh_TW.Big5", 8},  {"zh_HK", 8},      {"th_TH", 9},       {"ru_RU.KOI8-R", 12},
        {"tr_TR", 13},      {"id_ID", 14},      {"nn_NO", 24},     {"no", 24},         {"hi_IN", 29},
        {"en", 0},
        // Locales that name no language of the table start in English.
        {"C", 0}, {"C.UTF-8", 0}, {"POSIX", 0}, {"", 0}, {"xx_YY", 0}, {"_JP", 0}, {".UTF-8", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(languageIndexForLocale(c.locale), c.language) << c.locale;
}

TEST(LanguageIndex, CodesAreUniqueAndFindTheirOwnColumn) {
    std::set<std::string_view> seen;
    for (int i = 0; i < kLangColumns; ++i) {
        EXPECT_TRUE(seen.insert(kLanguageCodes[i]).second) << kLanguageCodes[i];
        EXPECT_EQ(languageIndexForCode(kLanguageCodes[i]), i);
    }
    // A bare pt is no code of the table, although the locale pt_PT does map to column 6.
    EXPECT_EQ(languageIndexForCode("pt"), -1);
    EXPECT_EQ(languageIndexForCode(""), -1);
}

// The scripts a western font lacks sit at the columns that have a font of their own, and those
// written without spaces at the columns broken by character.
TEST(LanguageIndex, ScriptsSitAtTheColumnsWithTheirFontAndLineBreaking) {
    const std::set<std::string_view> ownScript = {"ja", "ko", "zh_Hans", "zh_Hant", "th", "km",
                                                  "lo", "my", "bo",      "dz",      "hi"};
    const std::set<std::string_view> withSpaces = {"hi"};
    const std::string nonWestern = "\xE3\x81\x82";
    for (int i = 0; i < kLangColumns; ++i) {
        const std::string_view code = kLanguageCodes[i];
        const bool own = ownScript.count(code) > 0;
        EXPECT_EQ(getLanguageFontFile(nonWestern, i) != kWesternFontFile, own) << code;
        // Hindi has a font of its own yet puts spaces between words, so it needs the second set.
        EXPECT_EQ(usesSpaces(i), !own || withSpaces.count(code) > 0) << code;
    }
}

}  // namespace
