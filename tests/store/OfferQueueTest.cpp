#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"

namespace {

class OfferQueueTest : public HomeTest {};

struct QueueCase {
    const char* name;
    EnterLevelFromType from;
    long long wheelLeft;    // 0: no sale
    long long magicalLeft;  // below 0: ended that long ago
    int newStars;  // waiting for the magical sale's bar
    bool wheelOpens, magicalOpens;
};

// The home queue opens each offer by itself after a played level while it is due, never on
// the start-up visit, and never a magical sale that has ended.
TEST_F(OfferQueueTest, TheQueueOpensTheOffersAfterAPlayedLevel) {
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The calendar starts no event by itself: each case runs the sales it is about.
    holdOtherEvents({});
    // A first visit takes the sales rotation's offer, due once, out of the way.
    openHome(kEnterAfterLeavingLevel, 40);
    seconds(1.5f);
    const QueueCase cases[] = {
        {"magical after a level", kEnterAfterLeavingLevel, 0, 5000, 3, false, true},
        {"magical on start-up", kEnterFromStartUp, 0, 5000, 3, false, false},
        {"magical ended", kEnterAfterLeavingLevel, 0, -10, 3, false, false},
        {"wheel after a level", kEnterAfterLeavingLevel, 5000, 0, 0, true, false},
        {"wheel on start-up", kEnterFromStartUp, 5000, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreasureWheel::reset();
        TreasureWheel::setEndTime(c.wheelLeft != 0 ? getNowSecs() + static_cast<int>(c.wheelLeft) : 0);
        store->setDoubleForKey("treasure_wheel_endtime", c.wheelLeft != 0 ? getNowSecs() + c.wheelLeft : 0.0);
        MagicalSale::reset();
        MagicalSale::setEndTime(c.magicalLeft != 0 ? getNowSecs() + static_cast<int>(c.magicalLeft) : 0);
        MagicalSale::setNewStars(c.newStars);
        openHome(c.from, 40);
        seconds(1.5f);
        EXPECT_EQ(home->getChildByName(LayerSaleTreasureWheel::nodeName()) != nullptr, c.wheelOpens);
        EXPECT_EQ(home->getChildByName(LayerMagicalSale::nodeName()) != nullptr, c.magicalOpens);
        if (c.wheelOpens) { EXPECT_FALSE(TreasureWheel::shouldAutoShow()) << "once per sale"; }
        if (c.magicalOpens) { EXPECT_EQ(MagicalSale::showCount(), 1); }
    }
}

}  // namespace
