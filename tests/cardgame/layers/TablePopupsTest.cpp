/*
 * Sets the table's settings panel, coin store and guide against each other and checks that one
 * shows at a time. A request made while another shows is kept and opens once that one has gone,
 * and a guide and a popup wait for each other in the same way. Taps and notices make the requests,
 * and the frames run afterwards give the waiting ones time to open.
 */
#include <gtest/gtest.h>

#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "core/CoinStore.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/settings/LayerSetting.h"
#include "core/ui/Screen.h"
#include "engine/ui/Button.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/HudFixture.h"

namespace {

// The table's popups, its coin store and its guides open one at a time, by taps.
class TablePopups : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        loadLanguageTable();
        // A store that shows until it is taken away.
        setCoinStoreFactory([] { return engine::Node::create(); });
        startLevel();
        frames(1);
    }
    void TearDown() override {
        // The factory is not part of the fixture; left in place, the plain node would serve as the
        // coin store in later tests too.
        setCoinStoreFactory({});
        HudTest::TearDown();
    }
    // Null when no settings panel is open, which the tests use as their sign for closed.
    LayerSetting* settings() { return dynamic_cast<LayerSetting*>(hud()->getChildByName("LayerSetting")); }
    engine::Node* store() { return scene_->getChildByName("LayerStoreCoins"); }
    LayerSetting* openSettings() {
        tap(hud()->settingsButton);
        seconds(0.5f);
        return settings();
    }
    void closeSettings(LayerSetting* panel) {
        tap(ui::Screen::child(panel->root(), {pool::panel_frame, pool::panel, pool::close_button}));
        seconds(0.5f);
    }
};

TEST_F(TablePopups, WhatIsAskedForWhileOneShowsOpensAfterItInOrder) {
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    postNotice(notice::show_coins_store);
    frames(2);
    EXPECT_EQ(store(), nullptr) << "the store waits for the settings";

    closeSettings(panel);
    EXPECT_EQ(settings(), nullptr);
    ASSERT_NE(store(), nullptr) << "its turn came when the settings closed";

    tap(hud()->settingsButton);
    seconds(0.5f);
    EXPECT_EQ(settings(), nullptr) << "not over the store";
    // Leaving the scene is how this plain node closes; the frames after it let the waiting request
    // open.
    store()->removeFromParent();
    frames(2);
    EXPECT_NE(settings(), nullptr) << "asked while the store showed, it opens after it";
}

TEST_F(TablePopups, ATapOnTheDimReachesNothingUnderIt) {
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    // The settings button stands under the open panel's dim.
    tap(hud()->settingsButton);
    frames(2);
    closeSettings(panel);
    seconds(0.5f);
    EXPECT_EQ(settings(), nullptr) << "the tap on the dim opened no second panel once the first closed";
}

TEST_F(TablePopups, AGuideWaitsHiddenForThePopupToGo) {
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    LayerGuide* guide = LayerGuide::instance();
    ASSERT_NE(guide, nullptr);
    // Asked for directly while the settings are open, so the guide must hold itself back until
    // they close.
    guide->showTapGuide(1, 1, 360, 0, hud()->settingsButton, {}, 0, 0);
    EXPECT_FALSE(guide->isVisible()) << "never over the popup";
    closeSettings(panel);
    EXPECT_TRUE(guide->isVisible());
    postNotice(notice::show_coins_store);
    frames(2);
    EXPECT_EQ(store(), nullptr) << "a popup waits while the guide shows";
}

}  // namespace
