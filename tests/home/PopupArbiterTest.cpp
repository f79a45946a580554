#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/HomeHooks.h"
#include "core/LayerNoticePopup.h"
#include "core/PoolNodes.h"
#include "core/settings/LayerSetting.h"
#include "names/PoolNames.h"
#include "core/ui/PopupArbiter.h"
#include "engine/ui/Button.h"
#include "home/HomeFeatures.h"
#include "home/villa/GameVillaGuide.h"
#include "home/villa/VillaModel.h"
#include "store/StoreSetUp.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "support/HomeScreenshot.h"

namespace {

class Arbiter : public HomeScreenshotTest {
protected:
    template <class T>
    std::vector<T*> shownOfType() const {
        std::vector<T*> out;
        for (engine::Node* n : home->getChildren())
            if (auto* t = dynamic_cast<T*>(n); t != nullptr && t->isVisible()) out.push_back(t);
        return out;
    }
    // The popups and guides over the home scene, by kind.
    std::string showing() const {
        std::string s;
        if (!shownOfType<LayerSalesOffer>().empty()) s += "sale ";
        if (!shownOfType<GameVillaGuide>().empty()) s += "villa guide ";
        if (!shownOfType<cardgame::LayerPlayLevel>().empty()) s += "level start ";
        if (!shownOfType<LayerSetting>().empty()) s += "settings ";
        return s;
    }
};

// Asked for while one shows, each waits its turn in order; one that shows nothing passes it on.
TEST_F(Arbiter, OneShowsAtATimeInTheOrderAsked) {
    openHome(kEnterFromOtherScene);
    ui::PopupArbiter* arbiter = ui::PopupArbiter::of(home);
    ASSERT_NE(arbiter, nullptr);
    EXPECT_EQ(ui::PopupArbiter::of(home), arbiter) << "one a scene";
    std::vector<engine::Node*> layers;
    std::vector<int> opened;
    for (int k = 0; k < 3; ++k)
        arbiter->request([&, k]() -> engine::Node* {
            opened.push_back(k);
            if (k == 1) return nullptr;
            auto* layer = engine::Layer::create();
            home->addChild(layer);
            layers.push_back(layer);
            return layer;
        });
    EXPECT_EQ(opened, std::vector<int>{0});
    frames(2);
    EXPECT_EQ(opened, std::vector<int>{0}) << "the first still shows";
    layers[0]->setVisible(false);
    frames(1);
    EXPECT_EQ(opened, (std::vector<int>{0, 1, 2})) << "a hidden one has ended; the empty one passed its turn";
    EXPECT_EQ(arbiter->showing(), layers[1]);
    layers[1]->removeFromParent();
    frames(1);
    EXPECT_FALSE(arbiter->busy());
}

// A sale, the villa guide and the level-start popup due on one visit after a win open one after
// the other, each as the one before is closed by a tap.
TEST_F(Arbiter, SaleVillaGuideAndLevelStartOpenOneAfterTheOther) {
    homeHooks().popups = {};
    bool saleDue = true;
    homeHooks().popups[static_cast<int>(HomePopup::Sales)] = {
        [&] { return std::exchange(saleDue, false); },
        [](engine::Node* scene) { scene->addChild(LayerSalesOffer::create(0), 0, LayerSalesOffer::nodeName(0)); }};
    installHomeFeatures();
    homeHooks().popups[static_cast<int>(HomePopup::DailyReward)] = {};
    homeHooks().popups[static_cast<int>(HomePopup::RateUs)] = {};
    setVillaStars(3);
    openHome(kEnterAfterWin, 12);
    seconds(1);
    ASSERT_EQ(showing(), "sale ");
    // The play button under the sale's dim layer opens nothing.
    tap(home->playButton);
    seconds(1);
    EXPECT_EQ(showing(), "sale ");
    tap(shownOfType<LayerSalesOffer>()[0]->closeButton());
    seconds(1);
    ASSERT_EQ(showing(), "villa guide ");
    // The level start, asked for by a feature while the guide shows, waits for it.
    showLayer(kLayerPlayLevel);
    seconds(1);
    EXPECT_EQ(showing(), "villa guide ");
    tap(shownOfType<GameVillaGuide>()[0]->skipButton);
    seconds(1);
    EXPECT_EQ(showing(), "level start ");
    seconds(GameVillaGuide::kQueueDelay + 1);
    EXPECT_EQ(showing(), "level start ") << "the queue's own level start is the same one";
    EXPECT_EQ(shownOfType<cardgame::LayerPlayLevel>().size(), 1u);
}

// A tap on a popup's dim layer reaches nothing under it, and once the popup is gone the same
// tap reaches the button again.
TEST_F(Arbiter, ADimLayerTakesEveryTouchItCovers) {
    openHome(kEnterFromOtherScene);
    auto* under = engine::ui::Button::create("searching/popup/button_green.png", "", "", engine::ui::TextureResType::PLIST);
    under->setPosition(200, 600);
    int taps = 0;
    under->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) ++taps;
    });
    home->addChild(under, 10);
    auto* popup = LayerNoticePopup::create();
    ASSERT_TRUE(popup->init("browser_accessiblequickly_roll_club.csb", 8, 0, 3, 1));
    home->addChild(popup, 20);
    frames(30);
    tap(under);
    EXPECT_EQ(taps, 0);
    popup->removeFromParent();
    frames(1);
    tap(under);
    EXPECT_EQ(taps, 1);
}

// The treasure wheel's close button, over the home's settings button, asks to leave the wheel
// and opens nothing of the home.
TEST_F(Arbiter, TheWheelsCloseButtonOpensNothingUnderIt) {
    store::installStore();
    TreasureWheel::reset();
    TreasureWheel::setEndTime(getNowSecs() + 86400);
    openHome(kEnterFromOtherScene);
    showLayer(kLayerTreasureWheel);
    seconds(1);
    auto wheels = shownOfType<LayerSaleTreasureWheel>();
    ASSERT_EQ(wheels.size(), 1u);
    auto* settings = dynamic_cast<engine::ui::Widget*>(
        poolChild(home->iconPlace(HomeIcon::Settings), pool::settings_button));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->hitTest(testdriver::centreOf(wheels[0]->closeButton()))) << "the settings lie under it";
    tap(wheels[0]->closeButton());
    seconds(1);
    EXPECT_EQ(showing(), "");
    EXPECT_EQ(home->getChildByName("LayerSetting"), nullptr);
}

}  // namespace
