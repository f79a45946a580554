/*
 * Checks how a label gets its text, font, line breaks and scale, and what a language switch does
 * to labels already on screen. A box written as width*height in the label's extension data limits
 * the scale, and the text comes from an id, a table row or a plain string. The switch tests first
 * add their labels to the scene, then call setLanguage and compare each text with the new
 * language. They rely on starting in language 0, where id 17 reads "Congratulations!".
 */
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageRedraw.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/ui/Text.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

// Puts the box where a loaded layout would carry it, in the extension data component. An empty box
// adds no component at all.
engine::ui::Text* boxedLabel(const std::string& box) {
    auto* label = engine::ui::Text::create("", "", 30);
    if (!box.empty())
        label->setComponent(engine::ComExtensionData::COMPONENT_NAME, engine::ComExtensionData::create(box));
    return label;
}

class LabelFitTest : public SceneTest {};

TEST_F(LabelFitTest, TextFitsItsLayoutBox) {
    struct Case { std::string text; const char* box; float boxW, boxH; };
    const Case cases[] = {
        {"A rather long line of text that cannot fit", "300*60", 300, 60},
        {"Hi", "300*60", 300, 60},
        {"Two\nlines", "200*40", 200, 40},
    };
    for (const auto& c : cases) {
        auto* label = boxedLabel(c.box);
        setLabelText(label, c.text);
        // This size is unscaled, so it can be measured after fitting and still give the ratios
        // that the fitting used.
        const engine::Size size = label->getAutoRenderSize();
        // The width is a divisor in the next line.
        ASSERT_GT(size.width, 0) << c.text;
        // The tighter side decides, and growth ends at 1.05. A text 600 wide and 30 high in a
        // 300*60 box gets min(0.5, 2, 1.05) = 0.5, while a short one stops at 1.05.
        const float expected = std::min({c.boxW / size.width, c.boxH / size.height, 1.05f});
        EXPECT_FLOAT_EQ(label->getScaleX(), expected) << c.text;
        EXPECT_FLOAT_EQ(label->getScaleY(), expected) << c.text;
        EXPECT_LE(size.width * label->getScale(), c.boxW + 0.01f) << c.text;
        EXPECT_LE(size.height * label->getScale(), c.boxH + 0.01f) << c.text;
        EXPECT_EQ(label->getFontName(), "revoke/add_inall_west.ttf");
    }
}

TEST_F(LabelFitTest, LabelsWithoutABoxKeepTheirScale) {
    // Both numbers are needed: a width alone, even with the star after it, counts as no box.
    for (const char* box : {"", "300", "12", "300*"}) {
        auto* label = boxedLabel(box);
        label->setScale(0.7f);
        setLabelText(label, "Some text to show");
        EXPECT_FLOAT_EQ(label->getScale(), 0.7f) << box;
    }
}

TEST_F(LabelFitTest, LanguageIdsLinesAndGivenBoxes) {
    auto* label = boxedLabel("400*100");
    setLabelText(label, 47, 2);
    EXPECT_EQ(label->getString(), breakLines(getStringById(47), 2));
    EXPECT_NE(label->getString().find('\n'), std::string::npos);
    EXPECT_EQ(label->getFontName(), "revoke/add_inall_west.ttf") << "language 0's font for a text with a break";

    // The box passed in takes the place of the label's own 400*100.
    setLabelText(label, 17, 50.0f, 20.0f);
    EXPECT_EQ(label->getString(), "Congratulations!");
    const engine::Size size = label->getAutoRenderSize();
    EXPECT_FLOAT_EQ(label->getScale(), std::min({50.0f / size.width, 20.0f / size.height, 1.05f}));

    // The label is small at this point, so reaching 1.05 shows that fitting starts from the
    // unscaled size and does not multiply the old scale.
    fitTextToBox(label, 5000.0f, 5000.0f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.05f);
}

TEST_F(LabelFitTest, Language29GrowsFurtherAndGetsItsFont) {
    setLanguage(29);
    auto* label = boxedLabel("5000*5000");
    setLabelText(label, std::string("\xE3\x81\x82\xE3\x81\x84"));
    EXPECT_EQ(label->getFontName(), "revoke/add_in29.ttf");
    // The box is far larger than the text, so the limit alone decides: 1.3 for this language in
    // place of 1.05.
    EXPECT_FLOAT_EQ(label->getScale(), 1.3f);
}

// A text asked for in n lines takes fewer when fewer fit its box unshrunk.
TEST_F(LabelFitTest, LinesBreakOnlyWhereTheBoxNeedsIt) {
    // lines is the number asked for and shownLines the number expected. "Thank you!" fits 400*100
    // on one line, so the 2 asked for becomes 1.
    struct Case { std::string text; const char* box; int lines; int shownLines; };
    const Case cases[] = {
        {"Thank you!", "400*100", 2, 1},
        {"No messages yet.", "400*100", 3, 1},
        {"A rather long line of text that cannot fit on one line of this box", "300*120", 3, 3},
        {"Two words of text in all here", "260*100", 2, 2},
    };
    for (const auto& c : cases) {
        auto* label = boxedLabel(c.box);
        setLabelText(label, c.text, c.lines);
        EXPECT_EQ(label->getStringNumLines(), c.shownLines) << c.text;
    }
    // Without a box the line count is the one asked for.
    auto* free = boxedLabel("");
    setLabelText(free, std::string("Thank you!"), 2);
    // The break goes in after the space, which stays at the end of the first line.
    EXPECT_EQ(free->getString(), "Thank \nyou!");
}

// A language switch sets again every open text that came from an id, in the new language;
// one given its own text since keeps it.
TEST_F(LabelFitTest, ALanguageSwitchRedrawsTextsFromIds) {
    auto* byId = boxedLabel("400*100");
    auto* byLines = boxedLabel("400*100");
    auto* own = boxedLabel("400*100");
    for (auto* label : {byId, byLines, own}) scene->addChild(label);
    setLabelText(byId, 17);
    setLabelText(byLines, 47, 2);
    setLabelText(own, 17);
    // The plain text must also make the label forget id 17, or the switch would overwrite it.
    setLabelText(own, std::string("12"));
    auto* direct = boxedLabel("400*100");
    scene->addChild(direct);
    setLabelText(direct, 17);
    // Setting the string on the label itself bypasses setLabelText, so the switch has to notice
    // that the text no longer matches the id.
    direct->setString("34");
    setLanguage(2);
    EXPECT_EQ(byId->getString(), getStringById(17, 2));
    // Where the lines break depends on the box and the text, so only the words are compared.
    auto joined = [](std::string s) {
        std::erase(s, '\n');
        return s;
    };
    EXPECT_EQ(joined(byLines->getString()), joined(getStringById(47, 2)));
    EXPECT_EQ(own->getString(), "12");
    EXPECT_EQ(direct->getString(), "34");
    // If both languages had the same text, the checks above could pass without any redraw.
    EXPECT_NE(getStringById(17, 2), getStringById(17, 0));
}

// A text of its own that a table gave follows the switch to the same row; one no table holds
// stays, and a text the screen sets again in its redraw has the last word.
TEST_F(LabelFitTest, ALanguageSwitchRedrawsTableTextsAndScreens) {
    setLanguage(0);
    auto* fromTable = boxedLabel("400*100");
    auto* fromMain = boxedLabel("400*100");
    auto* number = boxedLabel("400*100");
    auto* screen = engine::Node::create();
    auto* byScreen = boxedLabel("400*100");
    for (auto* label : {fromTable, fromMain, number}) scene->addChild(label);
    scene->addChild(screen);
    screen->addChild(byScreen);
    // The label receives a plain string here, with no id or row, so the switch has to find the row
    // from the text.
    setLabelText(fromTable, LangTables::getString("loudspeaker_sales.csv", 0));
    setLabelText(fromMain, getStringById(17, 0));
    setLabelText(number, formatThousands(2500));
    setLabelText(byScreen, getStringById(17, 0));
    int redraws = 0;
    // The callback is tied to the screen node and uses local variables by reference, so it may run
    // only while this test does.
    redrawOnLanguageSwitch(screen, [&] {
        ++redraws;
        setLabelText(byScreen, formatThousands(1000));
    });
    setLanguage(2);
    EXPECT_EQ(fromTable->getString(), LangTables::getString("loudspeaker_sales.csv", 0));
    EXPECT_NE(fromTable->getString(), "Super Sale");
    EXPECT_EQ(fromMain->getString(), getStringById(17, 2));
    EXPECT_EQ(number->getString(), "2,500") << "no table holds it";
    // Language 2 groups thousands with a dot. This also shows that the callback ran after the
    // table text had been put back, since otherwise that text would be left.
    EXPECT_EQ(byScreen->getString(), "1.000");
    EXPECT_EQ(redraws, 1);
    setLanguage(2);
    EXPECT_EQ(redraws, 1) << "the same language again redraws nothing";
}

// There is nothing to compare: the test passes if none of these calls crashes.
TEST_F(LabelFitTest, NullLabelsAreIgnored) {
    setLabelText(nullptr, 3);
    setLabelText(nullptr, std::string("x"), 2);
    fitTextToBox(nullptr, 10, 10);
    setLanguageFont(nullptr);
}

}  // namespace
