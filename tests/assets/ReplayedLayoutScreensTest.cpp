// The layouts a step shows for a moment or lays on a card are kept from one scene to the next: drawn
// on the later scene, a kept one is the very picture the fresh one was, though the scene before went
// while it still played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ScreenCapture.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "core/GameClock.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/DrawnTableFixture.h"
#include "support/TableFixture.h"

namespace {

// Two free plain cards: the 5 of hearts at the left, the 9 of spades at the right.
const char* kRow =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":-60,\"z\":1},"
    "{\"id\":2,\"t\":3,\"special\":{\"num\":8},\"x\":200,\"y\":-60,\"z\":1}]";

class ReplayedLayoutScreens : public DrawnTableTest {
protected:
    // The frame as it stands, drawn in software, the box of 300 pixels around the card cut out; the
    // whole frame goes to the screens folder under `shotName` when one is given.
    std::vector<uint8_t> drawAround(const NodeCard* card, const std::string& shotName) {
        auto canvas = std::make_unique<ScreenCapture>();
        ScreenCapture* shot = canvas.get();
        director()->setRenderer(std::move(canvas));
        testdriver::frames(1, 0.0f);
        for (const auto& name : shot->placeholders) ADD_FAILURE() << "a placeholder for " << name;
        const engine::Vec2 at = card->getParent()->convertToWorldSpace(card->getPosition());
        const int cx = static_cast<int>(at.x), cy = 720 - static_cast<int>(at.y);
        std::vector<uint8_t> box;
        for (int y = std::max(0, cy - 150); y < std::min(720, cy + 150); ++y)
            for (int x = std::max(0, cx - 150); x < std::min(1280, cx + 150); ++x) {
                const engine::Color4B c = shot->getPixel(x, y);
                box.insert(box.end(), {c.r, c.g, c.b});
            }
        if (!shotName.empty()) {
            const auto dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screens";
            std::filesystem::create_directories(dir);
            shot->savePNG((dir / (shotName + ".png")).string());
        }
        director()->setRenderer(nullptr);
        return box;
    }
};

TEST_F(ReplayedLayoutScreens, AKeptLayoutOnTheNextSceneIsThePictureAFreshOneWas) {
    using Show = engine::Node* (*)(LayerCardTable*, NodeCard*);
    const struct {
        const char* name;
        Show show;
        float after;
    } cases[] = {
        {"coin_pop",
         [](LayerCardTable* t, NodeCard* c) {
             t->showCardCoins(c, 30);
             return t->getChildByName("coins_pop");
         },
         0.3f},
        {"effect",
         [](LayerCardTable* t, NodeCard* c) {
             return t->showEffect(t, "browser_accessiblequickly_jour_blue.csb", 35, 101, c->getPositionX(),
                                  c->getPositionY());
         },
         0.2f},
        {"snowball",
         [](LayerCardTable* t, NodeCard* c) {
             engine::ActionTimeline* timeline = nullptr;
             engine::Node* ball = cardkit::lendLayout(t, pool::snowball_csb, 100, c->getPosition(), &timeline);
             cardkit::playOnce(timeline, 0, 60);
             return ball;
         },
         0.3f},
        {"ice",
         [](LayerCardTable*, NodeCard* c) {
             c->cardData.ice = 1;
             IceAttachment* ice = c->attachment<IceAttachment>();
             ice->refresh(c->getFacePanel());
             return ice->node;
         },
         0.5f},
    };
    // No event's tickets on the cards, whose random deal would differ between the two scenes: the
    // merge season, which runs by itself from level 23, is in its pause.
    engine::UserDefault::getInstance()->setDoubleForKey(keys::merge_endtime.text, getNowSecs() - 86400.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLevel(40, levelJson(kRow, 3));
        LayerCardTable* t = start(40);
        ASSERT_NE(t, nullptr);
        NodeCard* card = cardById(t, 1);
        ASSERT_NE(card, nullptr);
        const std::vector<uint8_t> bare = drawAround(card, "");
        engine::Node* fresh = c.show(t, card);
        ASSERT_NE(fresh, nullptr);
        seconds(c.after);
        const std::vector<uint8_t> first = drawAround(card, std::string("ReplayedLayout_") + c.name + "_fresh");

        t = start(40);
        ASSERT_NE(t, nullptr);
        card = cardById(t, 1);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(c.show(t, card), fresh) << "kept";
        seconds(c.after);
        const std::vector<uint8_t> again = drawAround(card, std::string("ReplayedLayout_") + c.name + "_kept");
        ASSERT_EQ(again.size(), first.size());
        size_t shown = 0, differ = 0;
        for (size_t i = 0; i < first.size(); ++i) {
            shown += first[i] != bare[i];
            differ += again[i] != first[i];
        }
        EXPECT_GT(shown, 300u) << "the layout draws over the card";
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace
