/*
 * Follows the booster guide from the level-start popup to its stored mark. The fixture opens the
 * popup through the home's play button, and the tests then look at the shared LayerGuide instance,
 * the selected boosters and the booster_guide keys. Restarting on the same data directory
 * separates what is stored, the mark that the guide was seen, from what lives only as long as the
 * run, the selection.
 */
#include <gtest/gtest.h>

#include "cardgame/layers/LayerGuide.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/ItemManager.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "names/PoolNames.h"
#include "support/HomeFixture.h"

namespace {

// The level-start popup of the level that unlocks a booster points at its toggle once.
class BoosterGuide : public HomeTest {
protected:
    // Null when the popup did not open. The waits let the home settle before the tap and the popup
    // finish opening after it.
    cardgame::LayerPlayLevel* openPopup(int level) {
        openHome(kEnterAfterLeavingLevel, level);
        seconds(0.6f);
        tap(home->playButton);
        seconds(0.5f);
        return dynamic_cast<cardgame::LayerPlayLevel*>(home->getChildByName(getPoolString(pool::level_start_popup)));
    }
    // The program ends and starts again on the same store.
    void restartProgram() {
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDataDirectory(dir_.string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        loadLanguageTable();
        decipherStringPool();
        testdriver::registerScenes();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
};

TEST_F(BoosterGuide, ShowsOnceOverRestartsAndItsTapSelectsTheRealToggle) {
    ItemManager::addCount(4, 1);  // level 12 unlocks booster 4
    cardgame::LayerPlayLevel* popup = openPopup(12);
    ASSERT_NE(popup, nullptr);
    cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->getParent(), home);
    EXPECT_EQ(guide->boosterItem, 4);
    // The mark is stored as soon as the guide shows, not when it is tapped, and for this booster
    // alone.
    EXPECT_EQ(getIntValue(keys::booster_guide(4), 0), 1);
    EXPECT_EQ(getIntValue(keys::booster_guide(5), 0), 0);
    EXPECT_NE(guide->getChildByName(cardgame::LayerGuide::kContentName), nullptr) << "the toggle's copy";

    // While the guide shows, the popup's play button is under the dark.
    tap(popup->playButton);
    seconds(1.0f);
    // Had the tap reached the play button, the level's scene would be running after this second.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home);
    EXPECT_FALSE(cardgame::LayerPlayLevel::selected(4));

    tap(guide->touchZone);
    frames(2);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(cardgame::LayerPlayLevel::selected(4)) << "the real toggle took the tap";
    EXPECT_EQ(guide->getChildByName(cardgame::LayerGuide::kContentName), nullptr);

    restartProgram();
    // The popup and guide fetched earlier belong to the ended run, so both are looked up again.
    popup = openPopup(12);
    ASSERT_NE(popup, nullptr);
    guide = cardgame::LayerGuide::instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->isVisible()) << "seen before the restart";
    EXPECT_FALSE(cardgame::LayerPlayLevel::selected(4));
}

TEST_F(BoosterGuide, ALevelThatUnlocksNoBoosterShowsNone) {
    ASSERT_NE(openPopup(13), nullptr);
    // The guide layer exists here too but stays hidden, so its visibility is the thing to test,
    // not its presence.
    ASSERT_NE(cardgame::LayerGuide::instance(), nullptr);
    EXPECT_FALSE(cardgame::LayerGuide::instance()->isVisible());
    for (int item = 3; item <= 6; ++item) EXPECT_EQ(getIntValue(keys::booster_guide(item), 0), 0) << item;
}

}  // namespace
