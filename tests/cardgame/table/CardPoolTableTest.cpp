#include <string>
#include <vector>

#include "cardgame/cards/CardPool.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "core/KeyValue.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;

// Plain cards with attachments play changes (coins paid, a sandglass run down, leaves blown, a
// bomb ticking, a card drifting) and wild cards; all free, the stock deals more.
const std::string kFirst = specialtable::desk({
    card(1, 0, 4, -300, 100, ",\"g\":20"), card(2, 1, 6, -180, 100, ",\"s\":1"), card(3, 3, 2, -60, 100, ",\"cl\":1"),
    card(4, 5, -1, 60, 100), card(5, 0, 9, 180, 100, ",\"b\":9"), card(6, 1, 11, 300, 100, ",\"var\":1"),
    card(7, 2, 5, 0, -60)});
const std::string kSecond = specialtable::desk({
    card(1, 2, 7, -200, 80, ",\"s\":1"), card(2, 5, -1, -70, 80), card(3, 1, 3, 70, 80, ",\"g\":10"),
    card(4, 3, 12, 200, 80, ",\"cl\":1"), card(5, 0, 1, 0, -80, ",\"b\":8")});
constexpr int kFirstLevel = 41, kSecondLevel = 42;

class CardPoolTable : public SpecialTable {
protected:
    void writeLevels() {
        // The guide that teaches a missed draw would take the next tap.
        setIntValue(keys::miss_guide, 1);
        writeLevel(kFirstLevel, levelJson(kFirst, 8));
        writeLevel(kSecondLevel, levelJson(kSecond, 6));
    }
    // Plays the free cards one by one (each onto a waste card one below it) until the table is
    // cleared and the won layer has shown for a while: the idle frames the pool works in.
    void playToTheWin(LayerCardTable* t) {
        for (int i = 0; i < 60 && !t->model().table.empty() && !t->winReached; ++i) {
            NodeCard* next = nullptr;
            for (NodeCard* c : tableNodes(t)) {
                if (next != nullptr || c == nullptr || !c->coverIds.empty()) continue;
                if (c->cardData.num >= 0 && c->cardData.type <= 3)
                    wasteNodes(t).back()->setNumberAndSuit((c->cardData.num + 12) % 13, 0);
                if (t->canPlay(c)) next = c;
            }
            // A card held by its sandglass waits for moves: a draw is one.
            if (next != nullptr) t->onCardTapped(next);
            else t->drawStock(false);
            settle(t);
        }
        for (int i = 0; i < 60 * 15 && !t->winReached; ++i) frames(1);
        ASSERT_TRUE(t->winReached);
        seconds(4.0f);
    }
    // Home after the fade from the level, and a few seconds there.
    void goHome() {
        engine::NotificationCenter::getInstance()->postNotification("go_to_level");
        seconds(SceneGame::kHomeFadeSeconds + 0.1f);
        ASSERT_NE(dynamic_cast<SceneHome*>(director()->getRunningScene()), nullptr);
        seconds(3.0f);
    }
    // The level-start popup of `level` over home, shown for a second.
    void openLevelStart(int level) {
        setCurrentLevel(level);
        director()->getRunningScene()->addChild(LayerPlayLevel::create(), 100);
        seconds(1.0f);
    }
    // The card nodes a level change made and ended: in the scene's build, in the frame that
    // replaces the old scene, and over the new table's deal.
    struct Change {
        size_t madeInBuild, endedInFrame, madeInDeal;
    };
    Change changeTo(int level) {
        const size_t made = NodeCard::constructions(), ended = NodeCard::destructions();
        setCurrentLevel(level);
        scene_ = SceneGame::createScene();
        const size_t madeInBuild = NodeCard::constructions() - made;
        director()->replaceScene(scene_);
        frames(1);
        const size_t endedInFrame = NodeCard::destructions() - ended;
        settle(scene_->gameLayer->table);
        return {madeInBuild, endedInFrame, NodeCard::constructions() - made - madeInBuild};
    }
};

// Done when: once a level has been played, the next one is dealt from the pool. Its scene's
// build makes no card node, the frame of the change ends none, and neither does its deal.
TEST_F(CardPoolTable, ALevelChangeMakesAndEndsNoCardNode) {
    writeLevels();
    LayerCardTable* first = start(kFirstLevel);
    ASSERT_NE(first, nullptr);
    playToTheWin(first);
    const Change change = changeTo(kSecondLevel);
    EXPECT_EQ(change.madeInBuild, 0u);
    EXPECT_EQ(change.endedInFrame, 0u);
    EXPECT_EQ(change.madeInDeal, 0u);
    // The same again with the level just played: its own cards, reset while its won layer showed.
    playToTheWin(scene_->gameLayer->table);
    const Change again = changeTo(kFirstLevel);
    EXPECT_EQ(again.madeInBuild + again.endedInFrame + again.madeInDeal, 0u);
    EXPECT_GT(CardPool::get().reusedCount(), 0u) << "played cards were dealt again";
    EXPECT_EQ(CardPool::get().refusedCount(), 0u);
}

// Home, a level, home and a level: the cards of the level left are reset on home, the popup has
// the next level's cards made ahead, and the level's entry makes none.
TEST_F(CardPoolTable, HomeToLevelAndBackMakesNoCardNode) {
    writeLevels();
    ASSERT_NE(start(kFirstLevel), nullptr);
    goHome();
    openLevelStart(kSecondLevel);
    const Change toSecond = changeTo(kSecondLevel);
    EXPECT_EQ(toSecond.madeInBuild + toSecond.endedInFrame + toSecond.madeInDeal, 0u);
    goHome();
    openLevelStart(kFirstLevel);
    const Change toFirst = changeTo(kFirstLevel);
    EXPECT_EQ(toFirst.madeInBuild + toFirst.endedInFrame + toFirst.madeInDeal, 0u);
}

// A restart deals new cards: the old deal goes back to the pool at once, so restarts do not
// pile cards up, and once the level is won they are reset for the next table.
TEST_F(CardPoolTable, ARestartsOldDealGoesBackToThePool) {
    writeLevels();
    LayerCardTable* t = start(kFirstLevel);
    ASSERT_NE(t, nullptr);
    const size_t lent = CardPool::get().lentCount();
    for (int i = 0; i < 3; ++i) {
        t->onRestartGame();
        settle(t);
    }
    EXPECT_LE(CardPool::get().lentCount(), lent + 2) << "only this deal's cards are the table's";
    const size_t returned = CardPool::get().returnedCount();
    EXPECT_GE(returned, 3 * (tableNodes(t).size() + stockNodes(t).size()));
    playToTheWin(t);
    // The bomb's guide still holds the card it showed on the first deal; that one waits.
    EXPECT_GE(CardPool::get().reusedCount() + 1, returned);
    EXPECT_EQ(CardPool::get().refusedCount(), 0u);
}

// A table dealt from played cards is the table a fresh start deals: every card node of the level
// dumps the same, card for card, as on an engine that never played a level.
TEST_F(CardPoolTable, ATableDealtFromPlayedCardsIsTheTableAFreshStartDeals) {
    auto dumps = [](LayerCardTable* t) {
        std::vector<std::string> out;
        for (const std::vector<NodeCard*>& pile : {tableNodes(t), stockNodes(t), wasteNodes(t)})
            for (NodeCard* c : pile) out.push_back(c ? CardPool::dumpCard(*c) : "none");
        return out;
    };
    writeLevels();
    playToTheWin(start(kFirstLevel));
    // The first level's cards are reset while the second's won layer shows, and dealt to the third.
    playToTheWin(start(kSecondLevel));
    const size_t reset = CardPool::get().reusedCount();
    engine::RandomSource::get().fixSeed(5);
    const std::vector<std::string> dealtAgain = dumps(start(kSecondLevel));
    ASSERT_GT(reset, 0u);
    EXPECT_EQ(CardPool::get().refusedCount(), 0u);

    TearDown();
    SetUp();
    writeLevels();
    engine::RandomSource::get().fixSeed(5);
    const std::vector<std::string> fresh = dumps(start(kSecondLevel));
    ASSERT_EQ(dealtAgain.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(dealtAgain[i], fresh[i]) << "card " << i;
}

}  // namespace
