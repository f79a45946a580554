/*
 * Grants a store purchase with and without its offer layer open, closes the completion popup and
 * counts the check_show_layer notices that the close posts. One table drives both kinds of
 * purchase: each row supplies the grant to run and the way to find the popup's button. Every case
 * begins with a restart, so a layer or popup left by the previous one cannot affect the count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/LocalTime.h"
#include "names/NoticeNames.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/piggy/LayerPiggyBankOpen.h"
#include "store/piggy/PiggyBank.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/sales/SalesManager.h"
#include "support/StoreFixture.h"

namespace {

class CompletionQueueTest : public StoreTest {};

struct CompletionCase {
    const char* name;
    int layer;
    std::string layerName;
    // Decides both the setup and the expectation: true opens the offer before the grant and
    // expects one notice, false skips the opening and expects none.
    bool offerOpen;
    std::function<void(engine::Node*)> grant;
    std::function<engine::ui::Button*(engine::Node*)> okButton;
};

// Looks only at the scene's direct children and returns the first popup of the wanted kind. Null
// means no such popup is up, which the test relies on after the tap to prove that it closed.
engine::ui::Button* findButton(engine::Node* scene, bool piggy) {
    for (engine::Node* c : scene->getChildren()) {
        if (auto* p = dynamic_cast<LayerPurchaseComplete*>(c); p && !piggy) return p->okButton();
        if (auto* p = dynamic_cast<LayerPiggyBankOpen*>(c); p && piggy) return p->collectButton();
    }
    return nullptr;
}

// A completion popup that replaced the queue's offer moves the queue on when it closes, as the
// offer would have; one bought with no offer open leaves the queue alone.
TEST_F(CompletionQueueTest, APopupThatReplacedTheQueuesOfferMovesTheQueueOn) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    setCurrentLevel(30);
    PiggyBank::getLeftTime();
    const CompletionCase cases[] = {
        {"sale, offer open", kLayerSalesOffer0, LayerSalesOffer::nodeName(0), true, [](engine::Node* s) { grantSale(0, s); },
         [](engine::Node* s) { return findButton(s, false); }},
        {"sale, no offer", kLayerSalesOffer0, LayerSalesOffer::nodeName(0), false, [](engine::Node* s) { grantSale(0, s); },
         [](engine::Node* s) { return findButton(s, false); }},
        {"piggy, popup open", kLayerPiggyBank, LayerPiggyBank::nodeName(), true, PiggyBank::grant,
         [](engine::Node* s) { return findButton(s, true); }},
        {"piggy, no popup", kLayerPiggyBank, LayerPiggyBank::nodeName(), false, PiggyBank::grant,
         [](engine::Node* s) { return findButton(s, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        PiggyBank::getLeftTime();
        if (c.offerOpen) {
            ASSERT_NE(openLayer(c.layer, c.layerName), nullptr);
        }
        frames(70);
        c.grant(scene);
        frames(200);
        engine::ui::Button* ok = c.okButton(scene);
        ASSERT_NE(ok, nullptr);
        int posted = 0;
        // Observed only once the popup is up, so notices posted while the offer opened or was
        // replaced are not counted.
        observeNotice(this, notice::check_show_layer, [&] { ++posted; });
        tap(ok);
        seconds(0.6f);
        EXPECT_EQ(posted, c.offerOpen ? 1 : 0);
        EXPECT_EQ(c.okButton(scene), nullptr);
        // The observer holds a reference to this pass's posted, so it must go before the pass
        // ends.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
    }
}

}  // namespace
