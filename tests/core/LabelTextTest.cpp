#include "core/LabelText.h"
#include "core/Language.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

TEST(LabelText, WesternText) {
    const std::pair<std::string, bool> cases[] = {
        {"", true}, {"Play 3 ~!", true}, {"two\nlines", false}, {"tab\t", false},
        {"\x7f", false}, {"caf\xC3\xA9", false}};
    for (const auto& [text, western] : cases) EXPECT_EQ(isWesternText(text), western) << text;
}

TEST(LabelText, FontByTextAndLanguage) {
    struct Case { std::string text; int language; const char* font; };
    const Case cases[] = {
        {"Hello", 4, "revoke/add_inall_west.ttf"},
        {"\xE3\x81\x82", 4, "revoke/add_in4.ttf"},
        {"line\nbreak", 0, "revoke/add_inall_west.ttf"},
        {"\xE3\x81\x82", 29, "revoke/add_in29.ttf"},
        {"\xE3\x81\x82", 28, "revoke/add_in28.ttf"},
        {"\xC3\xA9", 6, "revoke/add_inall_west.ttf"},
        {"\xC3\xA9", 30, "revoke/add_inall_west.ttf"},
    };
    for (const auto& c : cases) EXPECT_EQ(getLanguageFontFile(c.text, c.language), c.font) << c.language;
}

TEST(LabelText, UsesSpacesByLanguage) {
    for (int language : {0, 6, 29, 30, -1}) EXPECT_TRUE(usesSpaces(language)) << language;
    for (int language : {4, 5, 7, 8, 9, 11, 15, 16, 18, 28}) EXPECT_FALSE(usesSpaces(language)) << language;
}

TEST(LabelText, BoxProperty) {
    float w = -1, h = -1;
    EXPECT_TRUE(parseLabelBox("300*60", w, h));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 60);
    for (const char* bad : {"", "3*", "300", "12345"}) EXPECT_FALSE(parseLabelBox(bad, w, h)) << bad;
}

TEST(LabelText, FitScale) {
    struct Case { float w, h, boxW, boxH; int language; bool allowance; float scale; };
    const Case cases[] = {
        {600, 40, 300, 60, 0, true, 0.5f},
        {100, 20, 300, 60, 0, true, 1.05f},
        {100, 20, 300, 60, 29, true, 1.3f},
        {200, 50, 300, 60, 29, true, 1.3f},
        {400, 50, 300, 60, 29, true, 0.75f},
        {300, 100, 300, 60, 29, true, 0.78f},
        {300, 100, 300, 60, 29, false, 0.6f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(fitLabelScale(c.w, c.h, c.boxW, c.boxH, c.language, c.allowance), c.scale) << c.w << "x" << c.h;
}

TEST(LabelText, BreakLines) {
    struct Case { std::string text; int lines; int language; std::string out; };
    const Case cases[] = {
        {"one two three four five", 2, 0, "one two three \nfour five"},
        {"one two three four five", 5, 0, "one \ntwo \nthree \nfour \nfive"},
        {"one two three four five", 1, 0, "one two three four five"},
        {"one two", 4, 0, "one \ntwo"},
        {"  lead word", 2, 0, "  lead \nword"},
        {"", 3, 0, ""},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A", 3, 4,
         "\xE3\x81\x82\xE3\x81\x84\n\xE3\x81\x86\xE3\x81\x88\n\xE3\x81\x8A"},
        {"ab c", 2, 28, "ab \nc"},
        {"bad\xE3\x81", 2, 4, ""},
        // Languages without spaces end a line only between words (ICU's dictionaries), as near
        // to an even split as the words allow; no line starts with a small kana or a closing mark.
        {"คุณสะสมคอมโบได้", 2, 9, "คุณสะสม\nคอมโบได้"},
        {"คุณสะสมคอมโบได้", 4, 9, "คุณ\nสะสม\nคอมโบ\nได้"},
        {"タップして作りましょう。", 2, 4, "タップして\n作りましょう。"},
        {"你好，世界。", 2, 7, "你好，\n世界。"},
        {"되돌리기 부스터를 사용하세요", 2, 5, "되돌리기 부스터를 \n사용하세요"},
        {"សូមអរគុណ ច្រើន", 2, 11, "សូមអរគុណ \nច្រើន"},
        {"one two", 0, 0, "one two"},
    };
    for (const auto& c : cases) EXPECT_EQ(breakLines(c.text, c.lines, c.language), c.out) << c.text;
}

// A line never starts with a mark that belongs to the character before it.
TEST(LabelText, BreakLinesKeepsMarksWithTheirCharacter) {
    struct Case { std::string text; int lines; int language; std::string out; };
    const Case cases[] = {
        // Thai ko, kho with sara ii and mai ek.
        {"\u0E01\u0E02\u0E35\u0E48", 2, 9, "\u0E01\n\u0E02\u0E35\u0E48"},
        // Khmer ka, then ka with a subscript ka.
        {"\u1780\u1780\u17D2\u1780", 2, 11, "\u1780\n\u1780\u17D2\u1780"},
        // Burmese ka, then ka with a stacked ka and a vowel sign.
        {"\u1000\u1000\u1039\u1000\u102C", 2, 16, "\u1000\n\u1000\u1039\u1000\u102C"},
        // Thai ko, then the vowel sara e written before kho.
        {"\u0E01\u0E40\u0E02", 2, 9, "\u0E01\n\u0E40\u0E02"},
        // Japanese ka with a combining voicing mark, then ki.
        {"\u304B\u3099\u304D", 2, 4, "\u304B\u3099\n\u304D"},
        // A mark at the very start has nothing to join and is a unit of its own.
        {"\u0E48\u0E01", 2, 9, "\u0E48\n\u0E01"},
    };
    for (const auto& c : cases) EXPECT_EQ(breakLines(c.text, c.lines, c.language), c.out) << c.language;
}

TEST_F(CoreTest, BreakLinesFollowsTheCurrentLanguage) {
    setLanguage(5);
    EXPECT_EQ(breakLines("abcd", 2), "ab\ncd");
    EXPECT_FALSE(usesSpaces());
    setLanguage(0);
    EXPECT_EQ(breakLines("abcd", 2), "abcd");
}

TEST(LabelText, FormatThousands) {
    const std::pair<int, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {100000, "100,000"},
        {-1234, "-1,234"}, {-999, "-999"}, {2147483647, "2,147,483,647"}};
    for (const auto& [n, text] : numbers) EXPECT_EQ(formatThousands(n), text) << n;
    EXPECT_EQ(formatThousands(std::string("")), "");
    EXPECT_EQ(formatThousands(std::string("123456")), "123,456");
}

// Amounts as each language writes them, separators kept to characters every font holds.
TEST(LabelText, FormatThousandsByLanguage) {
    struct Case { const char* digits; int language; const char* out; };
    const Case cases[] = {
        {"1234567", 0, "1,234,567"}, {"1234567", 2, "1.234.567"}, {"1234567", 1, "1 234 567"},
        {"1234567", 12, "1 234 567"}, {"1234567", 29, "12,34,567"}, {"100000", 29, "1,00,000"},
        {"1234567", 4, "1,234,567"}, {"1000", 3, "1000"}, {"10000", 3, "10.000"},
        {"2000", 20, "2000"}, {"40000", 20, "40 000"}, {"-1234", 2, "-1.234"}, {"999", 2, "999"},
        {"", 2, ""}, {"1234", 99, "1,234"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatThousands(c.digits, c.language), c.out) << c.digits << " " << c.language;
}

TEST_F(CoreTest, FormatThousandsFollowsTheCurrentLanguage) {
    setLanguage(2);
    EXPECT_EQ(formatThousands(40000), "40.000");
    setLanguage(0);
    EXPECT_EQ(formatThousands(40000), "40,000");
}

}  // namespace
