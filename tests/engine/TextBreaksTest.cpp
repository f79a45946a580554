#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/TextBreaks.h"

using namespace engine;

namespace {

// The text with "|" where a line may start.
std::string marked(const std::string& text, const std::vector<size_t>& offsets) {
    std::string out;
    size_t from = 0;
    for (size_t at : offsets) {
        out += text.substr(from, at - from) + "|";
        from = at;
    }
    return out + text.substr(from);
}

std::string withoutMarks(std::string s) {
    std::erase(s, '|');
    return s;
}

// ICU's breaks for each script: Thai, Khmer, Lao and Burmese by dictionary, Japanese and Chinese
// by the strict rules, Korean keeping its words whole, German compounds only at their hyphen.
TEST(TextBreaks, LineBreaksPerScript) {
    struct Case { const char* locale; std::string expected; };
    const Case cases[] = {
        {"th", "คุณ|สะสม|คอมโบ|ได้"},
        {"th", "สะสม|เหรียญ"},
        {"km", "សូម|អរគុណ |ច្រើន"},
        {"lo", "ສະບາຍດີ |ຂອບໃຈ"},
        {"my", "မင်္ဂလာ|ပါ |ကျေးဇူးတင်|ပါ|တယ်"},
        {"bo", "བོད་|ཡིག་|ཀྱི་|ཡི་|གེ"},
        // Small kana (ッ, ょ) and closing marks (」, 。, ！) never start a line; a katakana word
        // and a kanji with its kana ending stay whole.
        {"ja", "タップ|し|て|作り|ま|しょ|う。"},
        {"ja", "ボーナス|を|獲|得！"},
        {"ja", "「は|い」|と|言っ|た"},
        {"zh_Hans", "你|好，|世|界。|继|续"},
        {"zh_Hant", "繼|續，|遊|戲"},
        {"ko", "되돌리기 |부스터를 |사용하세요"},
        {"de", "Überspringen |Schatztruhe-|Belohnung"},
        {"de", "Levelbelohnungstruhe"},
        {"hi", "स्तर |पूरा |हुआ! |बधाई |हो"},
        {"en", "No |messages |yet."},
    };
    for (const auto& c : cases) {
        const std::string text = withoutMarks(c.expected);
        EXPECT_EQ(marked(text, lineBreakOffsets(text, c.locale)), c.expected) << c.locale;
    }
}

TEST(TextBreaks, BrokenTextHasNoBreaksAndIsRepaired) {
    const std::string cases[] = {
        "ab\xE3\x81",         // cut sequence
        "a\xED\xA0\x80z",     // an unpaired surrogate
        "\xC0\xAF",           // overlong '/'
        "x\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xFF\xFE",
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(isValidUtf8(text));
        EXPECT_TRUE(lineBreakOffsets(text, "th").empty());
        const std::string repaired = validUtf8(text);
        EXPECT_TRUE(isValidUtf8(repaired));
        EXPECT_NE(repaired.find("\xEF\xBF\xBD"), std::string::npos);
    }
    EXPECT_EQ(validUtf8("a\xED\xA0\x80z"), "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
    EXPECT_EQ(validUtf8("ไทย ok"), "ไทย ok");
}

TEST(TextBreaks, CharacterOffsetsKeepMarksWithTheirLetter) {
    // The Devanagari vowel signs and the virama stay on their letters.
    EXPECT_EQ(marked("हिन्दी", characterOffsets("हिन्दी")), "हि|न्दी");
    EXPECT_EQ(marked("กี่ข", characterOffsets("กี่ข")), "กี่|ข");
    EXPECT_EQ(marked("e\u0301x", characterOffsets("e\u0301x")), "e\u0301|x");
}

TEST(TextBreaks, ShapingScriptIsTheFirstLetters) {
    EXPECT_STREQ(shapingScript("12 हिन्दी"), "Deva");
    EXPECT_STREQ(shapingScript("ខ្មែរ"), "Khmr");
    EXPECT_STREQ(shapingScript("မြန်မာ"), "Mymr");
    EXPECT_STREQ(shapingScript("བོད"), "Tibt");
    EXPECT_STREQ(shapingScript("ລາວ"), "Laoo");
    EXPECT_STREQ(shapingScript("ไทย"), "Thai");
    EXPECT_STREQ(shapingScript("Level 3"), "Latn");
    EXPECT_STREQ(shapingScript("1,000 !"), "Zyyy");
    EXPECT_STREQ(shapingScript("\xFF"), "Zyyy");
}

}  // namespace
