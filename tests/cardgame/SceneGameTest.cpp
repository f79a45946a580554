#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/table/CardOps.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LayerNoticePopup.h"
#include "core/SceneRouter.h"
#include "core/StoreProduct.h"
#include "core/settings/LayerSetting.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "core/NodeVideoBridge.h"
#include "engine/base/NotificationCenter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/Sprite.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "store/LayerStoreCoins.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// One free 4 on a 3; the first stock card comes as the level's scripted draw or at random.
const char* kOnePair =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":1,\"special\":{\"num\":3},\"x\":0,\"y\":0,\"z\":1,\"o\":[1]}]";

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

class Scene : public TableTest {
protected:
    engine::Scene* running() { return director()->getRunningScene(); }
    // The home scene the fade ends on, or nullptr while the card-game scene still runs.
    SceneHome* homeAfterFade() {
        seconds(SceneGame::kHomeFadeSeconds + 0.1f);
        return dynamic_cast<SceneHome*>(running());
    }
};

// The observer only goes home; the layer that posted has already said how the home scene is entered.
class GoToLevel : public Scene, public ::testing::WithParamInterface<EnterLevelFromType> {};

TEST_P(GoToLevel, FadesToOneNewHomeSceneKeepingHowItIsEntered) {
    writeLevel(1, levelJson(kOnePair, 3));
    ASSERT_NE(start(1), nullptr);
    SceneRouter::get().setEntry(GetParam());
    post("go_to_level");
    post("go_to_level");  // a second post during the fade changes nothing
    SceneHome* home = homeAfterFade();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(SceneRouter::get().entry(), GetParam());
    EXPECT_EQ(SceneHome::instance, home);
    seconds(1.0f);
    EXPECT_EQ(running(), home) << "only one home scene was made";
}

INSTANTIATE_TEST_SUITE_P(Ends, GoToLevel, ::testing::Values(kEnterAfterWin, kEnterAfterLeavingLevel));

struct VideoCase {
    VideoRequestType type;
    int addedCards;
};

class VideoWatched : public Scene, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoWatched, AddsTheStockCardsTheVideoWasFor) {
    writeLevel(1, levelJson(kOnePair, 3));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    const size_t before = stockNodes(t).size();
    NodeVideoBridge::state().type = GetParam().type;
    NodeVideoBridge::state().isWatchFinish = true;
    seconds(1.1f);  // the scene's bridge node reports the video on its next tick
    settle(t);
    EXPECT_FALSE(NodeVideoBridge::state().isWatchFinish);
    EXPECT_EQ(stockNodes(t).size(), before + GetParam().addedCards);
}

INSTANTIATE_TEST_SUITE_P(Types, VideoWatched,
                         ::testing::Values(VideoCase{kVideoFiveMoreCards, 5}, VideoCase{kVideoThreeMoreCards, 3},
                                           VideoCase{kVideoFreeCoins, 0}, VideoCase{kVideoDoubleReward, 0}));

struct BackgroundCase {
    int level;
    int group;
    const char* file;
};

class Background : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(Background, FollowsTheLevelsTensAndTheTestGroup) {
    EXPECT_EQ(LayerGame::backgroundFile(GetParam().level, GetParam().group), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Levels, Background,
                         ::testing::Values(BackgroundCase{1, 0, "add_in/most0.jpg"}, BackgroundCase{9, 1, "add_in/most0.jpg"},
                                           BackgroundCase{9, 2, "add_in/most_group2.jpg"},
                                           BackgroundCase{1, 2, "add_in/most_group2.jpg"},
                                           BackgroundCase{10, 2, "add_in/most1.jpg"},
                                           BackgroundCase{189, 0, "add_in/most18.jpg"},
                                           BackgroundCase{190, 0, "add_in/most0.jpg"},
                                           BackgroundCase{4600, 1, "add_in/most4.jpg"}));

TEST(BackgroundScale, GrowsOnlyPastTheDrawnSize) {
    EXPECT_FLOAT_EQ(LayerGame::backgroundScale(engine::Size(1280, 720)), 1.0f);
    EXPECT_FLOAT_EQ(LayerGame::backgroundScale(engine::Size(1356, 768)), 1.0f);
    EXPECT_FLOAT_EQ(LayerGame::backgroundScale(engine::Size(1440, 720)), 1440.0f / 1356.0f);
    EXPECT_FLOAT_EQ(LayerGame::backgroundScale(engine::Size(1280, 960)), 960.0f / 768.0f);
}

TEST_F(Scene, TheGameLayerStacksLayoutBackgroundTableAndHud) {
    writeLevel(12, levelJson(kOnePair, 3));
    LayerCardTable* t = start(12);
    ASSERT_NE(t, nullptr);
    LayerGame* game = scene_->gameLayer;
    ASSERT_NE(game->root(), nullptr);
    ASSERT_NE(game->background, nullptr);
    EXPECT_FALSE(game->background->isPlaceholder()) << "the table pictures are built into the asset tree";
    EXPECT_EQ(game->background->getPosition(), engine::Vec2(640, 360));
    EXPECT_LT(game->background->getLocalZOrder(), game->root()->getLocalZOrder());
    EXPECT_EQ(game->root()->getLocalZOrder(), 0);
    EXPECT_EQ(t->getLocalZOrder(), 1);
    EXPECT_EQ(game->hud->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(t->getScale(), 1.13f);
    EXPECT_EQ(t->hud, game->hud);
}

// A click in the window arrives in window pixels, y down; it lands on the free card and plays it.
TEST_F(Scene, AWindowClickOnAFreeCardPlaysIt) {
    writeLevel(1, levelJson(kOnePair, 3));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    NodeCard* free = nullptr;
    for (NodeCard* c : tableNodes(t))
        if (c->cardData.id == 1) free = c;
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free->touchButton, nullptr);
    // Make the waste top one above the free card, whatever was drawn.
    ASSERT_FALSE(wasteNodes(t).empty());
    wasteNodes(t).back()->setNumberAndSuit((free->cardData.num + 1) % 13, 0);
    ASSERT_TRUE(t->canPlay(free));
    const engine::Vec2 at = free->touchButton->convertToWorldSpaceAR(engine::Vec2(0, 0));
    director()->getEventDispatcher()->injectFrameTap(engine::Vec2(at.x, 720.0f - at.y));
    settle(t);
    EXPECT_EQ(wasteNodes(t).back(), free);
    EXPECT_EQ(tableNodes(t).size(), 1u);
}

// The level plays the game's music unless the settings switched it off; one track plays on from the home scene.
class SceneMusic : public Scene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Scene::SetUp();
        engine::AudioEngine::setBackend(std::make_unique<engine::SilentAudioBackend>());
    }
};

TEST_P(SceneMusic, FollowsTheMusicSwitch) {
    const bool on = GetParam();
    setIntValue(keys::music, on ? 0 : 1);
    writeLevel(30, levelJson(kOnePair, 3));
    ASSERT_NE(start(30), nullptr);
    const int id = LayerSetting::state().musicId;
    EXPECT_EQ(id != -1 && engine::AudioEngine::isPlaying(id), on);
    if (!on) return;
    LayerSetting::playBackgroundMusic();
    EXPECT_EQ(LayerSetting::state().musicId, id) << "a playing track is not started again";
}

INSTANTIATE_TEST_SUITE_P(Switch, SceneMusic, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

}  // namespace

namespace {

int notices(engine::Node* scene) {
    int n = 0;
    for (engine::Node* child : scene->getChildren())
        n += dynamic_cast<LayerNoticePopup*>(child) != nullptr && child->getLocalZOrder() == 10;
    return n;
}

}  // namespace

// Bought coin packs arrive during a level, one a second with a notice each; other purchases wait
// for the home scene.
TEST_F(Scene, ItsSecondTickGrantsPendingCoinPacksOneAtATimeAndNothingElse) {
    writeLevel(12, levelJson(kOnePair, 3));
    ASSERT_NE(start(12), nullptr);
    constexpr int kTicketPack = 26;
    setItemBought(3, true);
    setItemBought(1, true);
    setItemBought(kTicketPack, true);
    const int coins = ItemCoinsCount::count();
    const int before = notices(scene_);
    seconds(1.05f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + store::LayerStoreCoins::coinsCount[0]) << "the first pack first";
    EXPECT_EQ(notices(scene_), before + 1);
    seconds(1.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + store::LayerStoreCoins::coinsCount[0] + store::LayerStoreCoins::coinsCount[2]);
    EXPECT_EQ(notices(scene_), before + 2);
    seconds(2.0f);
    EXPECT_FALSE(isItemBought(1));
    EXPECT_FALSE(isItemBought(3));
    EXPECT_TRUE(isItemBought(kTicketPack)) << "left for the home scene";
    EXPECT_EQ(notices(scene_), before + 2);
}

namespace {

// A request for the coin store opens it only while the table takes touches: not during the deal,
// a booster or the win cascade.
TEST_F(Scene, TheCoinStoreOpensOnlyWhileTheTableIsNotLocked) {
    writeLevel(12, levelJson(kOnePair, 3));
    ASSERT_NE(start(12), nullptr);
    const auto stores = [this] {
        int n = 0;
        for (engine::Node* c : scene_->getChildren()) n += c->getName() == "LayerStoreCoins";
        return n;
    };
    LevelSession::get().isForbid = 1;
    post("show_coins_store");
    frames(1);
    EXPECT_EQ(stores(), 0);
    LevelSession::get().isForbid = 0;
    post("show_coins_store");
    frames(1);
    EXPECT_EQ(stores(), 1);
}

}  // namespace
