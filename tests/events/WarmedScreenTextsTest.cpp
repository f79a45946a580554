/*
 * Gathers the texts that nine event screens list for warming, under four language settings, and
 * checks each entry for a non-empty text and a layout that yields font sizes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StringPool.h"
#include "core/ui/TextWarmUp.h"
#include "engine/layout/CSLoader.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/race/LayerCarRace.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "events/tickets/shell/LayerShell.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "support/SceneFixture.h"

namespace {

class WarmedScreenTextsTest : public SceneTest {};

// What each screen's icon warms names layouts with labels and texts of their tables, in every
// language: a wrong file or row would warm nothing the screen shows.
TEST_F(WarmedScreenTextsTest, EveryScreenWarmsTextsOfItsOwnLayouts) {
    // The functions need only the vector to fill, so no screen is created here; the name beside
    // each one serves just to label failures.
    const std::vector<std::pair<const char*, std::function<void(std::vector<ui::ScreenText>&)>>> screens = {
        {"farm pass", progress::LayerFarmPass::addScreenTexts},
        {"monthly quest", progress::LayerMonthlyQuest::addScreenTexts},
        {"tournament", progress::LayerTournament::addScreenTexts},
        {"car race", progress::LayerCarRace::addScreenTexts},
        {"dream dash board", dreamdash::GameDreamDash::addScreenTexts},
        {"shell climb", tickets::LayerShell::addScreenTexts},
        {"jigsaw", tickets::LayerJigsaw::addScreenTexts},
        {"wish wheel", tickets::LayerWishWheel::addScreenTexts},
        {"Asia journey board", board::LayerAsiaJourney::addScreenTexts},
    };
    for (int language : {0, 4, 9, 29}) {
        // Set before the lists are gathered, and they are gathered again for each language, so an
        // entry empty in language 9 alone still fails.
        setLanguage(language);
        for (const auto& [name, add] : screens) {
            std::vector<ui::ScreenText> texts;
            add(texts);
            // Without this, an empty list would skip the loop below and pass; being an assert, it
            // also ends the whole test at the first short list.
            ASSERT_GE(texts.size(), 2u) << name;
            for (const ui::ScreenText& t : texts) {
                EXPECT_TRUE(t.path.empty()) << name;
                EXPECT_FALSE(t.text.empty()) << name << ", language " << language;
                // The layout is held as a string pool key, so it is resolved to its name before
                // the lookup.
                EXPECT_FALSE(engine::CSLoader::textFontSizes(getPoolString(t.layout)).empty())
                    << name << ": " << getPoolString(t.layout);
            }
        }
    }
}

}  // namespace
