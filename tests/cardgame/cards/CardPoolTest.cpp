#include <functional>
#include <string>
#include <vector>

#include "cardgame/cards/CardPool.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "cardgame/cards/attachments/BombAttachment.h"
#include "cardgame/cards/attachments/CountdownAttachment.h"
#include "cardgame/cards/attachments/DriftAttachment.h"
#include "cardgame/cards/attachments/FlowersAttachment.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/cards/attachments/LeavesAttachment.h"
#include "cardgame/cards/attachments/LockAttachment.h"
#include "cardgame/cards/attachments/MedusaAttachment.h"
#include "cardgame/cards/attachments/SandglassAttachment.h"
#include "cardgame/cards/attachments/SnowAttachment.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/cards/attachments/TwoFacesAttachment.h"
#include "cardgame/cards/attachments/WheatAttachment.h"
#include "cardgame/cards/attachments/WildMakerAttachment.h"
#include "cardgame/cards/attachments/WoodpeckerAttachment.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/NodeDump.h"
#include "support/CardFixture.h"

namespace {

using Play = std::function<void(NodeCard&)>;

// A card of a kind (a factory row's name, or "" for a plain card), dealt with the words of
// `words`, then played through what changes it.
struct PlayedCard {
    const char* name;
    const char* kind;
    std::function<void(CardData&)> words;
    Play play;
    // Brought back to a new card's state and dealt again; else replaced by a new card.
    bool reused = true;
};

// What every card goes through on its way to the waste: turned up, lifted, flown and turned.
void toWaste(NodeCard& c) {
    c.turnFront();
    c.playAnimation(kCardTurnUp);
    c.setLocalZOrder(300);
    c.setScale(1.2f);
    c.runAction(engine::Spawn::create(engine::MoveTo::create(0.3f, engine::Vec2(74, -247)),
                                      engine::RotateTo::create(0.3f, 12.0f), engine::FadeTo::create(0.3f, 200)));
}

template <class T>
T& of(NodeCard& c) {
    return *c.attachment<T>();
}

const PlayedCard kPlayed[] = {
    {"plain", "", [](CardData&) {}, toWaste},
    {"plain, any number", "", [](CardData& d) { d.num = 100; }, toWaste},
    {"sandglass", "", [](CardData& d) { d.sandglass = 2; }, [](NodeCard& c) { of<SandglassAttachment>(c).tick(); }},
    {"snow", "", [](CardData& d) { d.snow = 1; }, [](NodeCard& c) { of<SnowAttachment>(c).tick(); }},
    {"ice broken", "", [](CardData& d) { d.ice = 1; }, [](NodeCard& c) { of<IceAttachment>(c).clear(); }},
    {"ice kept", "", [](CardData& d) { d.ice = 1; }, toWaste},
    {"wild maker run out", "", [](CardData& d) { d.wildMaker = 1; }, [](NodeCard&) {}},
    {"leaves", "", [](CardData& d) { d.leaves = 2; }, [](NodeCard& c) { of<LeavesAttachment>(c).removeOne(); }},
    {"two faces flipped", "", [](CardData& d) { d.type = CardType::TwoFaced; d.faceCodes = {3, 30}; },
     [](NodeCard& c) { of<TwoFacesAttachment>(c).flip(); }},
    {"countdown", "", [](CardData& d) { d.countdown = 1; },
     [](NodeCard& c) { of<CountdownAttachment>(c).tick(); of<CountdownAttachment>(c).clear(); }},
    {"wheat", "", [](CardData& d) { d.wheat = 1; }, [](NodeCard& c) { of<WheatAttachment>(c).clear(); }},
    {"woodpecker", "", [](CardData& d) { d.woodpecker = 1; d.coverIds = {9}; },
     [](NodeCard& c) { c.coverIds.clear(); of<WoodpeckerAttachment>(c).show(); }},
    {"bomb", "", [](CardData& d) { d.bomb = 3; }, [](NodeCard& c) { of<BombAttachment>(c).tick(); }},
    {"coins", "", [](CardData& d) { d.coins = 20; }, toWaste},
    {"flowers", "", [](CardData& d) { d.flowers = 1; }, [](NodeCard& c) { of<FlowersAttachment>(c).wilt(); }},
    {"medusa", "", [](CardData& d) { d.medusa = 2; }, [](NodeCard& c) { of<MedusaAttachment>(c).tick(); }},
    {"drift", "", [](CardData& d) { d.drift = 1; }, [](NodeCard& c) { of<DriftAttachment>(c).shift(); }},
    {"lock opened", "", [](CardData& d) { d.type = CardType::Locked; d.lock = 1; },
     [](NodeCard& c) { of<LockAttachment>(c).unlock(2, 7); }},
    {"tickets", "", [](CardData&) {},
     [](NodeCard& c) { of<TicketsAttachment>(c).counts[1] = 2; c.refreshView(); }},
    {"wild", "Wild", [](CardData&) {}, toWaste},
    {"add number", "AddNum", [](CardData& d) { d.num = 4; }, toWaste},
    {"dice", "AddRand", [](CardData&) {}, toWaste},
    {"volcano erupted", "Volcano", [](CardData&) {},
     [](NodeCard& c) { static_cast<NodeCardVolcano&>(c).playEruption(); }},
    {"red magnet pulling", "MagnetRed", [](CardData& d) { d.num = 1; },
     [](NodeCard& c) { static_cast<NodeCardMagnet&>(c).playPullAnimation(); }},
    // Its face fades and goes for good: nothing to bring back.
    {"black magnet left", "MagnetBlack", [](CardData& d) { d.num = 2; },
     [](NodeCard& c) { static_cast<NodeCardMagnet&>(c).playLeaveAnimation(); }, false},
    {"add three", "Add3", [](CardData&) {}, [](NodeCard& c) { c.turnFront(); }},
    {"mole remover", "MoleRemove", [](CardData&) {}, toWaste},
    // Its skeleton runs itself: a card holding one is never dealt again.
    {"mole", "Mole", [](CardData&) {}, toWaste, false},
    {"windmill", "Windmill", [](CardData&) {}, toWaste},
    {"red wild", "WildRed", [](CardData&) {}, toWaste},
    {"black wild", "WildBlack", [](CardData&) {}, toWaste},
    {"sun counting", "Sunny", [](CardData& d) { d.sun = 3; },
     [](NodeCard& c) { static_cast<NodeCardSunny&>(c).tickSun(); }},
    // Its top goes for good when the count runs out.
    {"sun run out", "Sunny", [](CardData& d) { d.sun = 1; },
     [](NodeCard& c) { static_cast<NodeCardSunny&>(c).tickSun(); }, false},
    {"bottle filled twice", "Bottle", [](CardData&) {},
     [](NodeCard& c) {
         static_cast<NodeCardBottle&>(c).fillBottle();
         static_cast<NodeCardBottle&>(c).fillBottle();
     }},
    {"black tumbler", "TumblerBlack", [](CardData& d) { d.tumbler = 3; },
     [](NodeCard& c) { static_cast<NodeCardTumbler&>(c).catchCard(); }},
    {"red tumbler", "TumblerRed", [](CardData& d) { d.tumbler = 2; },
     [](NodeCard& c) { static_cast<NodeCardTumbler&>(c).catchCard(); }},
};

class CardPoolTest : public CardTest, public ::testing::WithParamInterface<PlayedCard> {
protected:
    // The level-file data of the case's card.
    static CardData dataOf(const PlayedCard& c, int id) {
        CardData d = plain(5, 1);
        d.id = id;
        if (std::string(c.kind) == "") {
            c.words(d);
            return d;
        }
        for (const CardKind& k : specialCardKinds())
            if (std::string(c.kind) == k.name) d.type = k.shownType;
        if (std::string(c.kind) == "TumblerBlack" || std::string(c.kind) == "TumblerRed") d.type = 0;
        c.words(d);
        return d;
    }
    // The next level's card of the same kind: other words, another place.
    static CardData nextData(const PlayedCard& c) {
        CardData d = dataOf(c, 21);
        d.x = -140;
        d.y = 60;
        d.rotation = 8;
        d.zOrder = 4;
        d.coins = 10;
        d.snow = 2;
        return d;
    }
    void drain() {
        for (int i = 0; i < 50 && CardPool::get().step(); ++i) {
        }
    }
    // The pixels of `card` alone on the screen, at the middle, after a frame.
    std::vector<uint8_t> pixelsOf(NodeCard* card) {
        scene->removeAllChildren();
        card->setPosition(640, 360);
        scene->addChild(card);
        frames(1);
        engine::SoftwareRenderer screen(1280, 720);
        director()->drawScene(&screen);
        card->removeFromParent();
        return screen.getPixels();
    }
    const int tableA_ = 0, tableB_ = 0;
};

// A card played through what changes it and dealt again from the pool is, to the player and to
// the table, a new card of its new data: the same tree dump, the same fields, the same pixels. One
// that can't be brought back is let go, and a new card is dealt instead.
TEST_P(CardPoolTest, ADealtAgainCardIsANewCardOfItsNewData) {
    const PlayedCard& c = GetParam();
    engine::RefPtr<NodeCard> played(dealCardNode(dataOf(c, 1), &tableA_));
    ASSERT_NE(played.get(), nullptr);
    scene->addChild(played.get());
    frames(2);
    c.play(*played.get());
    seconds(1.5f);
    // As the table's teardown leaves it: off the tree and cleaned up.
    played->removeFromParent();
    NodeCard* const old = played.get();
    played.reset();
    CardPool::get().giveBack(&tableA_);
    drain();
    EXPECT_EQ(CardPool::get().returnedCount(), 0u);
    EXPECT_EQ(CardPool::get().reusedCount(), c.reused ? 1u : 0u);
    EXPECT_EQ(CardPool::get().refusedCount(), c.reused ? 0u : 1u);

    engine::RandomSource::get().fixSeed(11);
    const size_t madeBefore = NodeCard::constructions();
    engine::RefPtr<NodeCard> again(dealCardNode(nextData(c), &tableB_));
    ASSERT_NE(again.get(), nullptr);
    EXPECT_EQ(NodeCard::constructions() - madeBefore, c.reused ? 0u : 1u);
    if (c.reused) { EXPECT_EQ(again.get(), old) << "the pool dealt its own card again"; }
    engine::RandomSource::get().fixSeed(11);
    engine::RefPtr<NodeCard> fresh(makeCardNode(nextData(c)));
    ASSERT_NE(fresh.get(), nullptr);
    EXPECT_EQ(CardPool::dumpCard(*again.get()), CardPool::dumpCard(*fresh.get()));
    EXPECT_TRUE(pixelsOf(again.get()) == pixelsOf(fresh.get())) << "the dealt card looks as a new one";
    EXPECT_EQ(CardPool::dumpCard(*again.get()), CardPool::dumpCard(*fresh.get())) << "after a frame on the scene";
}

INSTANTIATE_TEST_SUITE_P(EveryKindAndAttachment, CardPoolTest, ::testing::ValuesIn(kPlayed),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

using CardPoolLife = CardTest;

// The dump tells apart what a player could see or touch: one change of each is enough.
TEST_F(CardPoolLife, TheDumpReadsEveryChangeOfLookActionAndTouch) {
    const std::vector<std::pair<const char*, Play>> changes = {
        {"shown or hidden", [](NodeCard& c) { c.getFacePanel()->setVisible(!c.getFacePanel()->isVisible()); }},
        {"faded", [](NodeCard& c) { c.layoutRoot->setOpacity(90); }},
        {"tinted", [](NodeCard& c) { c.getFacePanel()->setColor(engine::Color3B(90, 90, 90)); }},
        {"moved", [](NodeCard& c) { c.getFacePanel()->setPositionX(3); }},
        {"turned", [](NodeCard& c) { c.playAnimation(kCardTurnUp); }},
        {"other face", [](NodeCard& c) { static_cast<NodeCardNormal&>(c).numberSprite->setSpriteFrame("costume/red_3.png"); }},
        {"an overlay", [](NodeCard& c) { c.getFacePanel()->addChild(engine::Node::create()); }},
        {"no touch", [](NodeCard& c) { c.touchButton->setTouchEnabled(false); }},
        {"an action", [](NodeCard& c) { c.runAction(engine::RotateBy::create(1, 5)); }},
        {"a key", [](NodeCard& c) { c.hasKey = true; }},
        {"covered", [](NodeCard& c) { c.coverIds.push_back(3); }},
    };
    for (const auto& [name, change] : changes) {
        engine::RefPtr<NodeCard> a(CardPool::makeNew(nullptr)), b(CardPool::makeNew(nullptr));
        ASSERT_EQ(CardPool::dumpCard(*a.get()), CardPool::dumpCard(*b.get())) << "two new cards read the same";
        change(*b.get());
        EXPECT_NE(CardPool::dumpCard(*a.get()), CardPool::dumpCard(*b.get())) << name;
        a->cleanup();
        b->cleanup();
    }
}

// A card someone still holds (a step of the old scene, say) waits; the pool resets it once free.
TEST_F(CardPoolLife, AReturnedCardStillHeldElsewhereWaits) {
    const int table = 0;
    engine::RefPtr<NodeCard> held(dealCardNode(plain(3, 0), &table));
    frames(1);
    CardPool::get().giveBack(&table);
    for (int i = 0; i < 10; ++i) CardPool::get().step();
    EXPECT_EQ(CardPool::get().returnedCount(), 1u);
    held.reset();
    for (int i = 0; i < 10; ++i) CardPool::get().step();
    EXPECT_EQ(CardPool::get().reusedCount(), 1u);
    EXPECT_EQ(CardPool::get().returnedCount(), 0u);
    EXPECT_EQ(CardPool::get().readyCount(nullptr), 1u);
}

// An engine reset ends every card the pool keeps, lent, returned, ready or pattern.
TEST_F(CardPoolLife, AnEngineResetEmptiesThePool) {
    const int table = 0, next = 0;
    for (int i = 0; i < 4; ++i) scene->addChild(dealCardNode(plain(i, 0), &table));
    dealCardNode(plain(9, 1), &next);
    frames(1);
    scene->removeAllChildren();
    CardPool::get().giveBack(&table);
    CardPool::get().expect(nullptr, 6);
    for (int i = 0; i < 3; ++i) CardPool::get().step();
    ASSERT_NE(CardPool::existing(), nullptr);
    EXPECT_GT(NodeCard::constructions(), NodeCard::destructions());
    engine::resetEngine();
    EXPECT_EQ(CardPool::existing(), nullptr);
    EXPECT_EQ(NodeCard::constructions(), NodeCard::destructions()) << "no card outlives the engine";
}

}  // namespace
