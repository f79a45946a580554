// The flights and bursts of the card table, drawn in software: each layout on its own at a frame of
// its timeline, then each caught on its way on a real table. Every picture is a drawn one, and the
// pixels it adds are its colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenCapture.h"
#include "cardgame/cards/CardNodeKit.h"
#include "engine/layout/CSLoader.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/DrawnTableFixture.h"
#include "support/TableFixture.h"

namespace {

bool red(const Rgb& c) { return c.r > 170 && c.g < 130 && c.b < 120; }
bool snowy(const Rgb& c) { return c.r > 185 && c.g > 205 && c.b > 225; }
bool golden(const Rgb& c) { return c.r > 190 && c.g > 130 && c.b < 140; }
bool warm(const Rgb& c) { return c.r > 150 && c.r > c.b + 40; }  // gold light over the felt

class FlightScreens : public DrawnTableTest {
protected:
    // Draws the frame as it stands with and without `flight` (no time passes between the two),
    // leaves the picture in the screens folder under `shotName` and counts, around the flight, the
    // pixels it changes and those it turns to its colour.
    std::pair<int, int> ownPixels(engine::Node* flight, const std::function<bool(const Rgb&)>& colour,
                                  const std::string& shotName) {
        auto canvas = std::make_unique<ScreenCapture>();
        ScreenCapture* shot = canvas.get();
        director()->setRenderer(std::move(canvas));
        flight->setVisible(false);
        testdriver::frames(1, 0.0f);
        const std::vector<uint8_t> without = shot->getPixels();
        flight->setVisible(true);
        testdriver::frames(1, 0.0f);
        for (const auto& name : shot->placeholders) ADD_FAILURE() << "a placeholder for " << name;
        const engine::Vec2 at = flight->getParent()->convertToWorldSpace(flight->getPosition());
        const int cx = static_cast<int>(at.x), cy = 720 - static_cast<int>(at.y);
        int changed = 0, coloured = 0;
        for (int y = std::max(0, cy - 150); y < std::min(720, cy + 150); ++y)
            for (int x = std::max(0, cx - 150); x < std::min(1280, cx + 150); ++x) {
                const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
                const engine::Color4B c = shot->getPixel(x, y);
                if (std::abs(c.r - without[i]) + std::abs(c.g - without[i + 1]) + std::abs(c.b - without[i + 2]) < 60) continue;
                ++changed;
                coloured += colour(Rgb{c.r, c.g, c.b});
            }
        const auto dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screens";
        std::filesystem::create_directories(dir);
        shot->savePNG((dir / (shotName + ".png")).string());
        // Later frames are not drawn: a software frame a step would slow the deals down.
        director()->setRenderer(nullptr);
        return {changed, coloured};
    }
    // The table's child flying at z order 100 that holds a child of this name.
    engine::Node* flying(LayerCardTable* t, const char* part) {
        for (engine::Node* child : t->getChildren())
            if (child->getLocalZOrder() == 100 && child->isVisible() && child->getChildByName(part)) return child;
        return nullptr;
    }
};

const char* kOneCard = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-300,\"y\":100}]";

// Each layout builds with a timeline long enough for the frames its code plays, and draws.
TEST_F(FlightScreens, EachFlightLayoutBuildsAndDrawsItsPictures) {
    struct Case {
        PoolSlot slot;
        int lastFrame;  // the last frame the code plays, -1 for none
        int shownAt;
        std::function<bool(const Rgb&)> colour;
        int minColoured;
        float scale;  // as the table shows it
    };
    const Case cases[] = {{pool::alarm_csb, -1, 0, red, 600, 1.0f},
                          {pool::snowball_csb, 60, 30, snowy, 500, 1.0f},
                          {pool::attachments_broken_match_csb, 40, 20, golden, 300, 1.0f},
                          {pool::add3_fly_csb, 130, 30, warm, 500, 0.65f},
                          {pool::special_card_csb, -1, 0, golden, 400, 1.3f}};
    writeLevel(40, levelJson(kOneCard, 3));
    LayerCardTable* t = start(40);
    ASSERT_NE(t, nullptr);
    for (const Case& c : cases) {
        const std::string file = getPoolString(c.slot);
        SCOPED_TRACE(file);
        engine::Node* flight = engine::CSLoader::createNode(file);
        ASSERT_NE(flight, nullptr);
        engine::ActionTimeline* timeline = cardkit::runTimeline(flight, c.slot);
        ASSERT_NE(timeline, nullptr);
        if (c.lastFrame >= 0) {
            EXPECT_GE(timeline->getDuration(), c.lastFrame);
            timeline->gotoFrameAndPause(c.shownAt);
        }
        flight->setPosition(250, 150);
        flight->setScale(c.scale);
        t->addChild(flight, 100);
        const auto [changed, coloured] = ownPixels(flight, c.colour, "FlightLayout_" + file.substr(0, file.find('.')));
        EXPECT_GE(coloured, c.minColoured) << changed << " pixels changed";
        flight->removeFromParent();
    }
}

// Caught on their way on the table: the alarm to the stock, a snowball to a free card, the key to
// the locked card, and the burst of a leaving add-cards card over the middle of the table.
TEST_F(FlightScreens, TheTableFlightsShowOnTheirWay) {
    struct Case {
        const char* name;
        const char* desk;
        std::function<void(LayerCardTable*)> send;
        float after;
        std::function<engine::Node*(LayerCardTable*)> find;
        std::function<bool(const Rgb&)> colour;
        int minColoured;
    };
    const auto onTable = [this](const char* part) { return [this, part](LayerCardTable* t) { return flying(t, part); }; };
    // The burst rides on the leaving card (z order 60), not on the table.
    const auto onLeavingCard = [](LayerCardTable* t) -> engine::Node* {
        for (engine::Node* child : t->getChildren())
            if (child->getLocalZOrder() == 60)
                for (engine::Node* part : child->getChildren())
                    if (part->isVisible() && part->getChildByName("rays")) return part;
        return nullptr;
    };
    const Case cases[] = {
        {"alarm", "[{\"id\":1,\"t\":1,\"special\":{\"num\":9},\"x\":200,\"y\":100,\"h\":1}]",
         [](LayerCardTable* t) { t->onCardTapped(stockNodes(t).front()); }, 0.3f, onTable("alarm"), red, 300},
        {"snowball",
         "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-450,\"y\":0},"
         "{\"id\":2,\"t\":1,\"special\":{\"num\":9},\"x\":-300,\"y\":-150,\"sf\":1,\"o\":[3]},"
         "{\"id\":3,\"t\":2,\"special\":{\"num\":2},\"x\":-300,\"y\":0},"
         "{\"id\":4,\"t\":3,\"special\":{\"num\":6},\"x\":200,\"y\":0}]",
         [](LayerCardTable* t) {
             wasteNodes(t).back()->setNumberAndSuit(3, 2);
             t->onCardTapped(cardById(t, 1));
         },
         1.2f, onTable("ball"), snowy, 300},
        {"key", "[{\"id\":1,\"t\":31,\"special\":{\"num\":4},\"x\":300,\"y\":100}]",
         [](LayerCardTable* t) {
             wasteNodes(t).back()->setNumberAndSuit(6, 2);
             t->onCardTapped(tableNodes(t).front());
         },
         0.25f, onTable("key"), golden, 150},
        {"add_cards",
         "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-300,\"y\":100},"
         "{\"id\":2,\"t\":10,\"special\":{\"num\":3},\"x\":300,\"y\":0}]",
         [](LayerCardTable* t) { t->onCardTapped(cardById(t, 2)); }, 1.3f, onLeavingCard, warm, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeLevel(40, levelJson(c.desk, 3));
        LayerCardTable* t = start(40);
        ASSERT_NE(t, nullptr);
        c.send(t);
        seconds(c.after);
        engine::Node* flight = c.find(t);
        ASSERT_NE(flight, nullptr) << "nothing flies";
        const auto [changed, coloured] = ownPixels(flight, c.colour, std::string("TableFlight_") + c.name);
        EXPECT_GE(coloured, c.minColoured) << changed << " pixels changed";
    }
}

}  // namespace
