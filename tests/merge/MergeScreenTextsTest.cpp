#include <gtest/gtest.h>

#include <vector>

#include "core/StringPool.h"
#include "core/ui/TextWarmUp.h"
#include "engine/layout/CSLoader.h"
#include "merge/SceneMerge.h"
#include "support/SceneFixture.h"

namespace {

class MergeScreenTextsTest : public SceneTest {};

// What the home icon warms for the merge scene names layouts with labels and texts of their
// tables, in every script: a wrong file or row would warm nothing the scene shows.
TEST_F(MergeScreenTextsTest, SceneWarmsTextsOfItsOwnLayouts) {
    for (int language : {0, 4, 9, 29}) {
        setLanguage(language);
        std::vector<ui::ScreenText> texts;
        merge::SceneMerge::addScreenTexts(texts);
        ASSERT_GE(texts.size(), 5u);
        for (const ui::ScreenText& t : texts) {
            EXPECT_TRUE(t.path.empty());
            EXPECT_FALSE(t.text.empty()) << "language " << language;
            EXPECT_FALSE(engine::CSLoader::textFontSizes(getPoolString(t.layout)).empty()) << getPoolString(t.layout);
        }
    }
}

}  // namespace
