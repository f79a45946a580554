#include <gtest/gtest.h>

#include <string>

#include "cardgame/layers/LayerGuide.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "names/PoolNames.h"
#include "support/TableFixture.h"

namespace {

// A guide of one special card: the level that teaches it, a desk holding it as card 2, and
// whether it is taught when dealt (else when card 1 is played and turns it up).
struct GuideCase {
    const char* name;
    int level;
    const char* special;  // card 2's fields
    bool atDeal;
    bool tapPlays;        // the guide's tap reaches the card (the mole guide only closes)
};

const GuideCase kCases[] = {
    {"Wheat", 23, "\"t\":0,\"special\":{\"num\":7},\"l\":2", true, true},
    {"Bomb", 41, "\"t\":1,\"special\":{\"num\":7},\"b\":5", true, true},
    {"Magnet", 601, "\"t\":9,\"special\":{\"num\":1}", true, true},
    {"Mole", 81, "\"t\":22", true, false},
    {"CoinsCard", 61, "\"t\":2,\"special\":{\"num\":7},\"g\":3", false, true},
    {"MoleRemover", 81, "\"t\":21", false, true},
};

// Card 1 is free; card 2 is free too, or lies under card 1. The windmill can always be played,
// so the first draw finds a playable card on every level.
std::string desk(const GuideCase& c) {
    const std::string second = c.atDeal ? "\"x\":200,\"y\":60,\"z\":1" : "\"x\":-200,\"y\":40,\"z\":1,\"o\":[1]";
    return "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":60,\"z\":2},{\"id\":2," + std::string(c.special) +
           "," + second + "},{\"id\":3,\"t\":23,\"x\":0,\"y\":220,\"z\":1}]";
}

class LevelGuides : public TableTest, public ::testing::WithParamInterface<GuideCase> {
protected:
    LayerGuide* guide() { return scene_->gameLayer->guide; }
    // Plays the level's desk until the guide's step: the deal, or card 1 played onto a matching card.
    LayerCardTable* play(int level) {
        writeLevel(level, levelJson(desk(GetParam()), 3));
        setCurrentLevel(level);
        scene_ = SceneGame::createScene();
        if (scene_ == nullptr) return nullptr;
        if (director()->getRunningScene() == nullptr) director()->runWithScene(scene_);
        else director()->replaceScene(scene_);
        frames(1);
        LayerCardTable* t = scene_->gameLayer->table;
        settle(t);
        if (!GetParam().atDeal) {
            wasteNodes(t).back()->setNumberAndSuit(5, 0);
            t->onCardTapped(cardById(t, 1));
            settle(t);
        }
        return t;
    }
};

TEST_P(LevelGuides, ShowOnTheirCardOnTheirLevelOnceARun) {
    const GuideCase& c = GetParam();
    LayerCardTable* t = play(c.level + 1);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(guide()->isVisible()) << "another level teaches nothing";

    t = play(c.level);
    ASSERT_NE(t, nullptr);
    NodeCard* card = cardById(t, 2);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(guide()->guidedCard.get(), card);
    EXPECT_NE(guide()->cardContainer->getChildByName(getPoolString(pool::guide_card_copy)), nullptr);

    const size_t waste = wasteNodes(t).size();
    tap(guide()->cardHighlight);
    settle(t);
    EXPECT_FALSE(guide()->isVisible());
    if (!c.tapPlays) {
        EXPECT_EQ(cardById(t, 2), card) << "the mole is shown, not played";
        EXPECT_EQ(wasteNodes(t).size(), waste);
    }

    t = play(c.level);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(guide()->isVisible()) << "taught once a run";
}

INSTANTIATE_TEST_SUITE_P(Cards, LevelGuides, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GuideCase>& info) { return info.param.name; });

}  // namespace
