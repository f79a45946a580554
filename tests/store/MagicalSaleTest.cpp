/*
 * Covers the magical sale from its stored record up to its screens. The model tests write the
 * record and the sale's end directly, then read back the tier, the stars and whether the home
 * queue should offer it. The screen tests open the layer on a prepared record and follow the
 * climb, the purchase and the closing. Both kinds share the record "tier*bar*new stars*times
 * shown", so its field order matters throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/layers/LevelWonHooks.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/StoreProduct.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/LoadingBar.h"
#include "names/KeyNames.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/magical/MagicalSaleIcon.h"
#include "engine/particles/ParticleSystem.h"
#include "core/PoolNodes.h"
#include "support/CoreFixture.h"
#include "support/StoreFixture.h"

namespace {

// Writes the raw text past the model's setters, so tests can store short, malformed or
// out-of-range records.
void setRecord(const std::string& record) {
    engine::UserDefault::getInstance()->setStringForKey("magical_sale_config", record);
}
std::string record() { return engine::UserDefault::getInstance()->getStringForKey("magical_sale_config", "<none>"); }

class MagicalModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
    }
    // Takes an offset in seconds from now: -1 is a sale that ended a second ago. Zero removes the
    // key instead, so it stands for no sale and not for one ending this second.
    void setEnd(long long fromNow) {
        engine::resetEngine();
        if (fromNow == 0) store()->deleteValueForKey("magical_sale_endtime");
        else store()->setDoubleForKey("magical_sale_endtime", static_cast<double>(getNowSecs() + fromNow));
    }
};

// The expected values follow the record's field order. "9*7*5*1" reads as tier 4 and bar 3, both
// clamped, while the 5 new stars are kept as they are; a field that is not a number reads as 0.
struct RecordCase {
    const char* stored;
    int tier, bar, fresh, shows;
};

// A record of one field reads as empty; short ones are padded; the tier and bar read clamped.
TEST_F(MagicalModelTest, TheRecordReadsWithDefaultsAndClamps) {
    const RecordCase cases[] = {
        {"", 0, 0, 0, 0},          {"3", 0, 0, 0, 0},        {"2*1", 2, 1, 0, 0},
        {"9*7*5*1", 4, 3, 5, 1},   {"-2*-1*0*0", 0, 0, 0, 0}, {"x*2*y*1", 0, 2, 0, 1},
    };
    for (const auto& c : cases) {
        setEnd(0);
        setRecord(c.stored);
        EXPECT_EQ(MagicalSale::getTier(), c.tier) << c.stored;
        EXPECT_EQ(MagicalSale::starStatus(), c.bar) << c.stored;
        EXPECT_EQ(MagicalSale::getNewStars(), c.fresh) << c.stored;
        EXPECT_EQ(MagicalSale::showCount(), c.shows) << c.stored;
    }
}

// A tier is due when bar and new stars reach three and the times shown equal the tier. "1*2*1*1"
// has 2 + 1 stars and 1 showing at tier 1, so it is due; "1*0*3*0" has enough stars, but its count
// of 0 does not match tier 1.
struct DueCase {
    const char* name;
    long long endFromNow;  // 0: never stored
    const char* stored;
    // Seconds left, or -1 when no sale runs. An end more than 172800 seconds (48 hours) ahead also
    // counts as no sale, so 172801 gives -1.
    int left;
    bool due;
};

// Due when the bar would fill and the queue has not offered this tier, and only while the sale
// runs: a bar left due when a sale ended is not offered after its end.
TEST_F(MagicalModelTest, TheQueueOffersEachTierOnceWhileTheSaleRuns) {
    const DueCase cases[] = {
        {"three new stars", 172800, "0*0*3*0", 172800, true},
        {"two on the bar, one new", 1000, "1*2*1*1", 1000, true},
        {"two stars only", 1000, "0*1*1*0", 1000, false},
        {"tier offered already", 1000, "1*0*3*0", 1000, false},
        {"last tier once more", 1000, "4*0*3*4", 1000, true},
        {"after the last tier", 1000, "4*0*3*5", 1000, false},
        {"ended", -1, "0*0*3*0", -1, false},
        {"no sale", 0, "0*0*3*0", -1, false},
        {"beyond its window", 172801, "0*0*3*0", -1, false},
    };
    for (const auto& c : cases) {
        setEnd(c.endFromNow);
        setRecord(c.stored);
        EXPECT_EQ(MagicalSale::getLeftTime(), c.left) << c.name;
        EXPECT_EQ(MagicalSale::shouldAutoShow(), c.due) << c.name;
    }
}

// Won levels feed the bar through the won layer's hook, only while the sale runs.
TEST_F(MagicalModelTest, WonLevelsAddTheirStarsWhileTheSaleRuns) {
    // The sale's end as an offset, then the new stars expected from levels won with 2 and 3 stars:
    // 5 while it runs, 0 once it has ended.
    const std::pair<long long, int> cases[] = {{5000, 5}, {-1, 0}};
    for (const auto& c : cases) {
        setEnd(c.first);
        store::installStore();
        // Installing again must not book the hook a second time; with two bookings the running
        // case would count 10 stars instead of 5.
        store::installStore();
        // Clears the stars but must leave the sale's end in place, or the first case could not
        // collect any.
        MagicalSale::reset();
        for (const auto& booked : cardgame::levelWonHooks().onLevelWon) booked(2);
        for (const auto& booked : cardgame::levelWonHooks().onLevelWon) booked(3);
        EXPECT_EQ(MagicalSale::getNewStars(), c.second) << c.first;
    }
}

class MagicalScreenTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
        MagicalSale::reset();
        MagicalSale::setEndTime(getNowSecs() + 100000);
    }
    // Returns null if the layer did not open, so callers check the result before use.
    LayerMagicalSale* openSale() {
        openLayer(kLayerMagicalSale, LayerMagicalSale::nodeName());
        frames(2);
        return find<LayerMagicalSale>(LayerMagicalSale::nodeName());
    }
};

// The icon's sparkle follows its anchor every sixtieth of a second, shown while the anchor is.
TEST_F(MagicalScreenTest, TheIconsSparkleFollowsItsAnchorEveryFrame) {
    engine::Node* place = engine::Node::create();
    scene->addChild(place);
    auto* icon = MagicalSaleIcon::create();
    ASSERT_NE(icon, nullptr);
    icon->bindIconNode(place, scene);
    ASSERT_NE(icon->sparkle(), nullptr);
    engine::Node* anchor = poolChild(icon->button(), pool::particle_anchor);
    ASSERT_NE(anchor, nullptr);
    frames(1);
    EXPECT_EQ(icon->sparkle()->getPosition(), anchor->getPosition());
    // Position and visibility change together, so a single frame has to carry both over to the
    // sparkle.
    anchor->setPosition(anchor->getPosition() + engine::Vec2(7, -5));
    anchor->setVisible(false);
    frames(1);
    EXPECT_EQ(icon->sparkle()->getPosition(), anchor->getPosition()) << "one frame later, not a second";
    EXPECT_FALSE(icon->sparkle()->isVisible());
}

struct ClimbCase {
    const char* stored;
    int tier;
    std::string percent;
    const char* after;
};

// Opening with new stars puts them on the bar, climbs one tier, shows its percentage and
// empties the bar; stars past three are dropped; at the last tier nothing climbs.
TEST_F(MagicalScreenTest, OpeningWithNewStarsClimbsOneTier) {
    // In "2*2*1*2" the new star fills the bar to 3, the tier goes from 2 to 3, bar and new stars
    // return to 0 and the showing count stays 2. At tier 4 the record is left untouched, its 3 new
    // stars included.
    const ClimbCase cases[] = {
        {"0*0*3*1", 1, "60%", "1*0*0*1"},
        {"0*0*4*0", 1, "60%", "1*0*0*0"},
        {"2*2*1*2", 3, "150%", "3*0*0*2"},
        {"4*0*3*4", 4, "210%", "4*0*3*4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        MagicalSale::setEndTime(getNowSecs() + 100000);
        setRecord(c.stored);
        LayerMagicalSale* sale = openSale();
        ASSERT_NE(sale, nullptr);
        // Stops partway through the climb, when the bar is full but not yet emptied; the longer
        // wait below lets it finish.
        seconds(1.2f);
        if (std::string(c.stored) != "4*0*3*4") { EXPECT_EQ(sale->barText()->getString(), "3/3"); }
        seconds(5.0f);
        EXPECT_FALSE(sale->isClimbing());
        EXPECT_EQ(MagicalSale::getTier(), c.tier);
        EXPECT_EQ(sale->percentText()->getString(), c.percent);
        EXPECT_TRUE(sale->percentGroup()->isVisible());
        EXPECT_EQ(sale->barText()->getString(), "0/3");
        // Only the last tier can be bought; the lower ones keep the button disabled.
        EXPECT_EQ(sale->buyButton()->isEnabled(), c.tier == 4);
        EXPECT_EQ(sale->finalTierText()->isVisible(), c.tier == 4);
        EXPECT_EQ(record(), c.after);
    }
}

// Request -> host completes -> grant -> popup, for one purchase, one reported twice and one
// completed after a restart: the bundle once each, a fresh record, the open layer redrawn.
TEST_F(MagicalScreenTest, TheLastTierIsBoughtAndGrantedOnce) {
    using host::PurchaseOutcome;
    // The flag marks the case that restarts the game between the request and the host's
    // completion.
    const std::pair<PurchaseOutcome, bool> cases[] = {
        {PurchaseOutcome::Complete, false}, {PurchaseOutcome::CompleteTwice, false}, {PurchaseOutcome::Hold, true}};
    for (const auto& c : cases) {
        restart();
        MagicalSale::setEndTime(getNowSecs() + 100000);
        // Starts at tier 4, since the buy button is disabled below it.
        setRecord("4*0*0*4");
        LayerMagicalSale* sale = openSale();
        ASSERT_NE(sale, nullptr);
        // Read anew in each case, so the check measures only this purchase's gain.
        const int coins = ItemCoinsCount::count();
        const int wild = ItemManager::getCount(kItemWildCard);
        host_.clearRecords();
        host_.scriptPurchase(c.first);
        tap(sale->buyButton());
        EXPECT_EQ(host_.messages, std::vector<int>{80});
        if (c.second) {
            restart();
            host_.completeHeld();
            // The restart makes the old layer pointer stale, so the sale is opened again; this
            // also gives the grant an open layer to redraw.
            sale = openSale();
        }
        poll();
        // A second poll gives a repeated report the chance to be granted again, which the coin and
        // wild card counts below would show.
        poll();
        EXPECT_EQ(ItemCoinsCount::count(), coins + 170000);
        EXPECT_EQ(ItemManager::getCount(kItemWildCard), wild + 3);
        EXPECT_EQ(record(), "0*0*0*0");
        ASSERT_NE(find<LayerMagicalSaleComplete>("LayerMagicalSaleComplete"), nullptr);
        ASSERT_NE(sale, nullptr);
        // The grant put the record back to tier 0, so the open layer must disable buying and show
        // the star bar again.
        EXPECT_FALSE(sale->buyButton()->isEnabled());
        EXPECT_TRUE(sale->barGroup()->isVisible());
    }
}

// The completion popup opens over the sale without replacing it, so only the sale's own close may
// post the notice. The popup is closed first, and the count must still be 0 before the sale is
// closed.
TEST_F(MagicalScreenTest, ItsCloseMovesTheQueueAndTheCompletionDoesNot) {
    int posted = 0;
    engine::NotificationCenter::getInstance()->addObserver(this, "check_show_layer", [&posted] { ++posted; });
    LayerMagicalSale* sale = openSale();
    ASSERT_NE(sale, nullptr);
    MagicalSale::grant(scene);
    frames(30);
    auto* done = find<LayerMagicalSaleComplete>("LayerMagicalSaleComplete");
    ASSERT_NE(done, nullptr);
    tap(done->okButton());
    seconds(0.5f);
    EXPECT_EQ(posted, 0) << "the sale is still open over the queue";
    tap(sale->closeButton());
    seconds(0.5f);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(find<LayerMagicalSale>(LayerMagicalSale::nodeName()), nullptr);
    // The observer refers to the local posted, so it is removed before the test returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

}  // namespace
