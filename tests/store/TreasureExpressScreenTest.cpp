/*
 * Drives the treasure express screen and its home icon as a player would, by taps and stepped
 * time, and compares what is drawn with the state held in TreasureExpress. A test first loads a
 * stored record, then opens the screen, because the screen takes its tickets, pointer, seats and
 * prices from that state. Spins change the record through the model, and a purchase goes to the
 * test host and is granted by a later poll. The last test swaps in a software renderer and counts
 * coloured pixels instead of asking nodes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "host/TestHost.h"
#include "names/PoolNames.h"
#include "engine/layout/ActionTimeline.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/LayerSaleTreasureExpressComplete.h"
#include "store/express/TreasureExpress.h"
#include "store/express/TreasureExpressGuides.h"
#include "store/express/TreasureExpressIcon.h"
#include "support/StoreFixture.h"

namespace {

using TE = TreasureExpress;

class TreasureExpressScreenTest : public OfferSceneTest {
protected:
    void SetUp() override {
        OfferSceneTest::SetUp();
        // 5000 s ahead lies inside the one-day window, so the run counts as on.
        TE::setEndTime(getNowSecs() + 5000);
        // The wheel's draws come from this source; a fixed seed makes the stops repeat from run to
        // run.
        engine::RandomSource::get().fixSeed(3);
    }
    // The nine fields are tickets, refreshes, pointer slot, prize count, four seat slots and
    // round. Storing the string is not enough: the model works on its loaded copy, so loadConfig
    // must follow.
    void setRecord(const std::string& record) {
        store()->setStringForKey("treasure_express_config", record);
        TE::loadConfig();
    }
    // Joins the loaded fields rather than reading the stored string, so a comparison shows what
    // the model holds now.
    static std::string record() {
        std::string text;
        for (int i = 0; i < TE::kRecordSize; ++i) text += (i ? "*" : "") + std::to_string(TE::config(i));
        return text;
    }
    // The layer is added under the name the home icon also opens it by, and 40 frames let it
    // finish opening before anything is tapped. The scene holds the screen, so the pointer is good
    // until the screen is removed.
    LayerSaleTreasureExpress* open() {
        auto* screen = LayerSaleTreasureExpress::create();
        scene->addChild(screen, 0, getPoolString(pool::treasure_express_screen));
        frames(40);
        return screen;
    }
    // Taps spin and waits for the pointer run and the prize's flight.
    void spinOnce(LayerSaleTreasureExpress* screen) {
        tap(screen->spinButton());
        seconds(9.0f);
    }
    static std::string text(engine::ui::Text* label) { return label ? label->getString() : "<none>"; }
    // A text as one line, whatever breaks its label fitted in.
    static std::string flat(engine::ui::Text* label) {
        // A break turns into one space, but not at the start or after a space: "ten \ntickets"
        // gives "ten tickets". Trailing spaces are dropped.
        std::string s = text(label), out;
        for (char ch : s) {
            if (ch != '\n') out += ch;
            else if (!out.empty() && out.back() != ' ') out += ' ';
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }
};

TEST_F(TreasureExpressScreenTest, PointerStepsSlowDownOverTheLastEight) {
    // Down from 7 the delay is 0.025 s times (8 - n): 3 gives 5 * 0.025 = 0.125 and 0 gives 8 *
    // 0.025 = 0.2. From 8 up it stays at 0.025.
    const std::pair<int, float> cases[] = {{30, 0.025f}, {8, 0.025f}, {7, 0.025f}, {3, 0.125f}, {0, 0.2f}};
    for (const auto& [n, delay] : cases) EXPECT_FLOAT_EQ(LayerSaleTreasureExpress::stepDelay(n), delay) << n;
}

TEST_F(TreasureExpressScreenTest, TheScreenShowsTheRecord) {
    // Two prizes sit on slots 2 and 4, so seat 0 shows coins and seat 1 shows "x3". The zeros
    // after them lie beyond the prize count and must not appear as slot 0's prize. Round 3 is odd,
    // which selects the dearer price and the larger amounts.
    setRecord("25*0*5*2*2*4*0*0*3");
    LayerSaleTreasureExpress* screen = open();
    EXPECT_EQ(text(screen->wheelTicketText()), LangTables::getString(TE::kTable, 12) + "25/10");
    EXPECT_EQ(text(screen->ticketCount()), "x25");
    EXPECT_EQ(screen->pointer()->getPosition(), screen->wheelSlot(5)->getPosition());
    EXPECT_EQ(text(screen->seatText(0)), "50,000");
    EXPECT_EQ(text(screen->seatText(1)), "x3");
    EXPECT_FALSE(screen->seatText(2)->isVisible());
    EXPECT_EQ(text(screen->slotLabel(0)), "X3");
    EXPECT_EQ(text(screen->slotLabel(8)), "30,000");
    EXPECT_EQ(text(screen->priceLabel()), "US$6.99");
    EXPECT_TRUE(screen->spinButton()->isEnabled());
    EXPECT_FALSE(screen->buyButton()->isEnabled());
    EXPECT_FALSE(screen->refreshButton()->isEnabled());
    // No free refresh left: the price shows instead of the count.
    EXPECT_TRUE(screen->refreshPrice()->isVisible());
    EXPECT_FALSE(screen->refreshCountText()->isVisible());
}

TEST_F(TreasureExpressScreenTest, ASpinByTapLoadsThePrizeWhereThePointerStopped) {
    setRecord("25*1*5*0*0*0*0*0*2");
    LayerSaleTreasureExpress* screen = open();
    spinOnce(screen);
    EXPECT_EQ(TE::getTickets(), 15);
    EXPECT_EQ(TE::getPrizeCount(), 1);
    // The stop is read back from the model instead of being written here, so the test holds for
    // whichever slot the seed leads to.
    const int stop = TE::getWheelIndex();
    EXPECT_EQ(TE::getWonSlot(0), stop);
    EXPECT_EQ(screen->pointer()->getPosition(), screen->wheelSlot(stop)->getPosition());
    EXPECT_EQ(screen->seatHolder(0)->getChildrenCount(), 1u);
    EXPECT_TRUE(screen->spinButton()->isEnabled());
    EXPECT_TRUE(screen->closeButton()->isEnabled());
}

// Each step of the pointer plays its step frames; it stands at full size between them and at the end.
TEST_F(TreasureExpressScreenTest, ThePointerPlaysItsStepFramesOnEveryStep) {
    // Forty tickets and no prizes, so the spin is accepted.
    setRecord("40*1*5*0*0*0*0*0*2");
    LayerSaleTreasureExpress* screen = open();
    ASSERT_NE(screen->pointerTimeline(), nullptr);
    EXPECT_EQ(screen->pointerTimeline()->getCurrentFrame(), 0);
    tap(screen->spinButton());
    int stepping = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const int f = screen->pointerTimeline()->getCurrentFrame();
        // Sampled once a frame. Frames 0 and 10 are the resting ones before and after a run, so
        // just the values 3 to 9 count as stepping.
        stepping += f > 2 && f < 10;
    }
    EXPECT_GT(stepping, 10) << "the steps play frames 2 to 10";
    seconds(9.0f);
    EXPECT_EQ(screen->pointerTimeline()->getCurrentFrame(), 10);
    EXPECT_FLOAT_EQ(screen->pointer()->getScaleX(), 1.0f);
}

TEST_F(TreasureExpressScreenTest, RefusedSpinsExplainThemselvesInTheBubble) {
    // Nine tickets are one short of a spin; the second record has tickets enough but all four
    // seats taken. Each reason has its own text row.
    const std::pair<const char*, int> cases[] = {{"9*1*8*0*0*0*0*0*1", 15}, {"40*1*8*4*0*1*2*3*1", 14}};
    for (const auto& [stored, row] : cases) {
        setRecord(stored);
        LayerSaleTreasureExpress* screen = open();
        // The screen can disable the button when no spin is possible, as it does with a full
        // train. Enabling it by hand lets the tap reach the refusal.
        screen->spinButton()->setEnabled(true);
        tap(screen->spinButton());
        frames(30);
        EXPECT_TRUE(screen->hintBubble()->isVisible()) << stored;
        EXPECT_EQ(flat(screen->hintText()), LangTables::getString(TE::kTable, row)) << stored;
        // A refused spin must cost nothing and move nothing.
        EXPECT_EQ(record(), stored) << stored;
        seconds(2.5f);
        EXPECT_FALSE(screen->hintBubble()->isVisible()) << stored;
        scene->removeChild(screen);
    }
}

// Four spins, a purchase by tap, the popup's button, and the train comes back empty.
TEST_F(TreasureExpressScreenTest, AFullTrainIsBoughtByTapsAndLeavesWithItsPrizes) {
    // Forty tickets pay for exactly four spins at ten each, which fills the four seats.
    setRecord("40*1*8*0*0*0*0*0*2");
    LayerSaleTreasureExpress* screen = open();
    for (int i = 0; i < 4; ++i) spinOnce(screen);
    ASSERT_EQ(TE::getPrizeCount(), 4);
    EXPECT_FALSE(screen->spinButton()->isEnabled());
    EXPECT_TRUE(screen->buyButton()->isEnabled());
    EXPECT_GT(screen->buyPrompt()->getScale(), 0.9f);
    const int coins = ItemCoinsCount::count();
    // The outcome is scripted before the tap, since the tap sends the request; the grant itself
    // waits for poll().
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    tap(screen->buyButton());
    // The message is the product number plus 50: round 2 is even, so product 32 gives 82.
    EXPECT_EQ(host_.messages, (std::vector<int>{82}));
    poll();
    EXPECT_EQ(TE::getPrizeCount(), 0);
    // A full train holds at least one coin slot, because the fourth draw is forced to one when the
    // first three missed. A lower bound is used since the amount depends on where the spins
    // stopped.
    EXPECT_GE(ItemCoinsCount::count(), coins + 10000);
    auto* done = find<LayerSaleTreasureExpressComplete>("LayerSaleTreasureExpressComplete");
    ASSERT_NE(done, nullptr);
    frames(30);
    // The prizes ride until the train has left.
    EXPECT_EQ(screen->seatHolder(3)->getChildrenCount(), 1u);
    ASSERT_NE(screen->trainTimeline(), nullptr);
    EXPECT_EQ(screen->trainTimeline()->getCurrentFrame(), 0) << "still before it leaves";
    // The model is already empty here; the button sends the drawn train off, and the screen stays
    // locked against closing while it travels.
    tap(done->okButton());
    seconds(1.0f);
    EXPECT_FALSE(screen->closeButton()->isEnabled());
    EXPECT_GE(screen->trainTimeline()->getCurrentFrame(), 60) << "the train runs on its own timeline";
    EXPECT_LE(screen->trainTimeline()->getCurrentFrame(), 140);
    seconds(5.0f);
    // The train is back at its starting place, upright, with its timeline rewound and its seats
    // cleared.
    EXPECT_FLOAT_EQ(screen->train()->getPositionX(), 431);
    EXPECT_EQ(screen->trainTimeline()->getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(screen->train()->getRotation(), 0.0f);
    EXPECT_EQ(screen->seatHolder(0)->getChildrenCount(), 0u);
    EXPECT_TRUE(screen->spinButton()->isEnabled());
    EXPECT_TRUE(screen->closeButton()->isEnabled());
    EXPECT_FALSE(screen->buyButton()->isEnabled());
}

// The guide layer is offered the spin button once the screen is open and the train after a landing.
TEST_F(TreasureExpressScreenTest, TheGuidesAreOfferedTheSpinButtonAndTheTrain) {
    // Collects the offered nodes in order, so both the count and the sequence can be checked.
    std::vector<engine::Node*> offered;
    treasureExpressGuides().onSpinButton = [&](engine::Node* node) {
        offered.push_back(node);
        return true;
    };
    treasureExpressGuides().onTrain = [&](engine::Node* node) {
        offered.push_back(node);
        return false;
    };
    // Ten tickets pay for one spin and leave none. The list must then hold exactly two entries:
    // the spin button from opening and the train from the landing.
    setRecord("10*1*8*0*0*0*0*0*1");
    LayerSaleTreasureExpress* screen = open();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], screen->spinButton());
    spinOnce(screen);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], screen->train());
}

struct IconCase {
    long long endFromNow;
    int tickets;
    bool shown;
    bool badge;
    const char* badgeText;
};

// The badge shows tickets divided by ten, rounded down: 25 gives "2", and 9 gives 0, which hides
// it. It is worked out apart from the run, so the ended case still has a "3" on an icon whose
// place is hidden.
TEST_F(TreasureExpressScreenTest, TheHomeIconShowsTheRunAndTheSpinsItsTicketsBuy) {
    const IconCase cases[] = {
        {5000, 9, true, false, ""}, {5000, 25, true, true, "2"}, {86400, 10, true, true, "1"}, {-5, 30, false, true, "3"},
    };
    for (const auto& c : cases) {
        TE::setEndTime(getNowSecs() + static_cast<int>(c.endFromNow));
        setRecord(std::to_string(c.tickets) + "*1*8*0*0*0*0*0*1");
        engine::Node* place = engine::Node::create();
        scene->addChild(place);
        // Calls the registered icon builder directly, so no home scene is needed.
        homeHooks().icons[static_cast<int>(HomeIcon::TreasureExpress)](place, scene);
        auto* icon = find<TreasureExpressIcon>("TreasureExpressIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(place->isVisible(), c.shown) << c.tickets;
        EXPECT_EQ(icon->badge()->isVisible(), c.badge) << c.tickets;
        if (c.badge) { EXPECT_EQ(text(icon->badgeText()), c.badgeText) << c.tickets; }
        if (c.shown) { EXPECT_EQ(text(icon->countdown()), formatDaysTime(static_cast<int>(c.endFromNow))) << c.tickets; }
        if (c.shown) {
            tap(icon->button());
            EXPECT_NE(find<LayerSaleTreasureExpress>(getPoolString(pool::treasure_express_screen)), nullptr);
            scene->removeChildByName(getPoolString(pool::treasure_express_screen));
        }
        // Both go before the next case, or the lookup by name could return this case's icon.
        icon->removeFromParent();
        place->removeFromParent();
    }
}

// The screen drawn: the wheel with its prizes, the train with a loaded seat and the buttons.
TEST_F(TreasureExpressScreenTest, ScreenshotShowsWheelTrainAndButtonsWithoutStandIns) {
    // Two prizes are loaded, on slots 2 and 5.
    setRecord("25*1*2*2*2*5*0*0*2");
    open();
    auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
    // The director takes ownership in the next step, so this plain pointer is good until another
    // renderer is set.
    engine::SoftwareRenderer* canvas = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    frames(1);
    if (const char* dir = std::getenv("PEAKS_SHOT_DIR")) canvas->savePNG(std::string(dir) + "/treasure_express.png");
    // Both corners are included, which is why the whole picture ends at 1279 and 719.
    auto count = [&](int x0, int y0, int x1, int y1, auto pred) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pred(canvas->getPixel(x, y));
        return n;
    };
    // Magenta: red and blue are bright and green is less than half of either.
    auto standIn = [](engine::Color4B c) { return c.r > 120 && c.b > 120 && c.g * 2 < c.r && c.g * 2 < c.b; };
    auto white = [](engine::Color4B c) { return c.r > 230 && c.g > 230 && c.b > 230; };
    auto gold = [](engine::Color4B c) { return c.r > 220 && c.g > 140 && c.b < 90; };
    auto red = [](engine::Color4B c) { return c.r > 190 && c.g < 110 && c.b < 100; };
    EXPECT_EQ(count(0, 0, 1279, 719, standIn), 0);
    // The wheel's gold rim around its centre (picture y runs down).
    EXPECT_GT(count(240, 80, 640, 480, gold), 3000) << "wheel";
    // The red spin button in the middle of the wheel with its white caption.
    EXPECT_GT(count(390, 240, 490, 320, red), 1500) << "spin button";
    EXPECT_GT(count(400, 260, 480, 300, white), 40) << "spin caption";
    // The red locomotive at the bottom left of the train.
    EXPECT_GT(count(420, 540, 640, 680, red), 2000) << "train";
    // The price on the green buy button.
    EXPECT_GT(count(800, 280, 980, 330, white), 100) << "price";
}

}  // namespace
