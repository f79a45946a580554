#pragma once
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerGameUI.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

// A level of two free cards with the HUD's buttons at hand: owned items and coins set by the test,
// the coin store's notices counted.
class HudTest : public TableTest {
protected:
    // Two free cards, so one move leaves the level going on.
    static constexpr const char* kTwoFree =
        "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
        "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":2}]";

    // bottomNum 1 deals the only stock card onto the waste: the stock starts empty.
    LayerCardTable* startLevel(int bottomNum = 3) {
        // Taught already: the draws here miss cards, and the guide would take the taps.
        setIntValue(keys::miss_guide, 1);
        writeLevel(12, levelJson(kTwoFree, bottomNum, "\"cancelCost\":[100],\"bottomCardCost\":[300,600,900]"));
        return start(12);
    }
    void setOwned(int kind, int n) { ItemManager::addCount(kind, n - ItemManager::getCount(kind)); }
    void setCoins(int n) { ItemCoinsCount::addCount(n - ItemCoinsCount::count()); }
    void emptyStock(LayerCardTable* t) {
        while (!t->model().stock.empty()) {
            t->drawStock(false);
            settle(t);
        }
        frames(1);
    }
    LayerGameUI* hud() { return scene_->gameLayer->hud; }
    // Plays the first table card, made to match the waste's top.
    void playACard(LayerCardTable* t) {
        NodeCard* card = tableNodes(t).front();
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        settle(t);
    }
    int storeNotices() const { return storeNotices_; }
    void watchStore() {
        engine::NotificationCenter::getInstance()->addObserver(this, notice::show_coins_store.text,
                                                               [this] { ++storeNotices_; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        TableTest::TearDown();
    }
    int storeNotices_ = 0;
};
