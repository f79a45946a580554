#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LabelText.h"
#include "core/Language.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"
#include "support/TranslatedScreens.h"

namespace {

// Below this a text in its box is too small to read on a phone.
constexpr float kLegibleScale = 0.6f;

class TranslatedLabelsFit : public SceneTest {};

// Every text of every built screen, in every translated language, is drawn in the font of its
// language and fits its layout box without shrinking below the legible floor.
TEST_F(TranslatedLabelsFit, EveryLabelOfEveryScreenStaysLegible) {
    for (int language : translatedLanguages()) {
        setLanguage(language);
        for (const auto& screen : translatedScreens()) {
            engine::Node* node = screen.make();
            ASSERT_NE(node, nullptr) << screen.name;
            scene->addChild(node);
            std::vector<engine::ui::Text*> texts;
            collectTexts(node, texts);
            int boxed = 0;
            for (engine::ui::Text* text : texts) {
                float boxW = 0, boxH = 0;
                if (text->getString().empty() || !parseLabelBox(engine::getCustomProperty(text), boxW, boxH)) continue;
                ++boxed;
                const std::string where = std::string(screen.name) + " in " + std::string(kLanguageCodes[language]) +
                                          ": \"" + text->getString() + "\"";
                // A layout's own western text may keep the layout's font; every other text needs its language's.
                if (!isWesternText(text->getString())) {
                    EXPECT_EQ(text->getFontName(), getLanguageFontFile(text->getString(), language)) << where;
                }
                EXPECT_GE(text->getScale(), kLegibleScale) << where;
            }
            EXPECT_GE(boxed, screen.boxedTexts) << screen.name;
            node->removeFromParent();
        }
    }
}

}  // namespace
