#include "support/CountingNew.h"
#include <functional>
#include <memory>
#include <string>
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/model/TableModel.h"
#include "cardgame/table/CardFactory.h"
#include "core/ActionHelpers.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MutedAudioBackend.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "core/ui/TextWarmUp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "support/SpecialTableFixture.h"
#include "engine/ui/Text.h"
#include "support/HudFixture.h"
#include "support/TableFixture.h"

using allocationcount::allocations;
using allocationcount::counting;

namespace {

using TableFramesAlloc = TableTest;

// Plain free cards in a row above a desk's own, which keep its table from nearing the win, where
// the won layer is built ahead.
std::string rowOfPlainCards() {
    std::string cards;
    for (int i = 0; i < 8; ++i)
        cards += ",{\"id\":" + std::to_string(20 + i) + ",\"t\":0,\"x\":" + std::to_string(-560 + 160 * i) +
                 ",\"y\":300,\"z\":1}";
    return cards;
}

// A dealt table waiting for the player runs its frames (the idle clock, the random pool it
// fills, the scheduler's ticks, the HUD) without allocating.
TEST_F(TableFramesAlloc, AnIdleTableAllocatesNothingPerFrame) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    frames(2);
    allocations = 0;
    counting = true;
    seconds(8);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_FALSE(t->isLevelOver());
    // The pool the idle clock fills is full by now, and play draws on it.
    EXPECT_EQ(t->model().difficulty.randomPool.size(), TableDifficulty::kPoolSize);
}

// A number is chosen for every card drawn or turned up, and the idle clock refills the pool those
// choices draw on every few frames: neither allocates, from a table's first frame on.
TEST_F(TableFramesAlloc, ChoosingCardNumbersAndRefillingTheirPoolAllocateNothing) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    TableDifficulty fresh;
    const std::vector<int> free = {0, 1, 2, 3, 11, 12, 6};
    int chosen = 0;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 400; ++i) fresh.refillPool(static_cast<float>(i) / 60.0f);
    for (int i = 0; i < 50; ++i) chosen += t->model().getFieldNum(i % 2 == 0);
    const int run = TableDifficulty::getNumCanRemoveCardsCount(free, 4, 0);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(fresh.randomPool.size(), TableDifficulty::kPoolSize);
    EXPECT_GE(chosen, 0);
    // 3, 2, 1, 0, 12, 11 from 4: the search is unchanged by searching in place.
    EXPECT_EQ(run, 6);
}

// The frames between a draw's start and its landing only step the flight.
TEST_F(TableFramesAlloc, AStockCardInFlightAllocatesNothingPerFrame) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    const size_t waste = t->model().waste().size();
    ASSERT_FALSE(t->model().stock.empty());
    t->drawStock(false);
    frames(1);
    allocations = 0;
    counting = true;
    frames(8);
    counting = false;
    EXPECT_EQ(allocations, 0);
    settle(t);
    EXPECT_EQ(t->model().waste().size(), waste + 1);
}

// Cards come into the stock during play: a full streak bar pays a plain or a wild card, the +5
// buys five, an add-cards card inserts one at a time. In a new scene of a level played before,
// they come from the spares made with the scene: neither the insert, nor the cards' flights to
// their slots, nor the streak bar's next reward drawn a second later allocate.
TEST_F(TableFramesAlloc, CardsComingIntoTheStockAllocateNothing) {
    const auto streakReward = [](int kind) {
        return [kind](LayerCardTable* t) {
            ItemCardStreaks* bar = t->hud->streakBar;
            bar->rewardKind = kind;
            bar->slotCount = ItemCardStreaks::slotsFor(kind);
            bar->filledCount = bar->slotCount - 1;
            bar->addCardType(CardType::Hearts);
        };
    };
    const struct {
        const char* name;
        std::function<void(LayerCardTable*)> add;
        size_t cards;
    } paths[] = {
        {"streak reward, plain card", streakReward(ItemCardStreaks::kPlainCard), 1},
        {"streak reward, wild card", streakReward(ItemCardStreaks::kWildCard), 1},
        {"+5", [](LayerCardTable* t) { t->addStockCards(5, 0.0f); }, 5},
        {"one card inserted", [](LayerCardTable* t) { t->insertStockCard(); }, 1},
    };
    // The bar's pictures and a player's sound, as a running game has them (the test recorder's
    // sound log and missing pictures allocate by themselves).
    engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    // Both tables deal and insert alike, so the second needs nothing the first did not.
    engine::RandomSource::get().fixSeed(11);
    LayerCardTable* first = start(130);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->hud, nullptr);
    for (const auto& path : paths) {
        path.add(first);
        seconds(2.0f);
    }
    engine::RandomSource::get().fixSeed(11);
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    for (const auto& path : paths) {
        const size_t stock = t->model().stock.size();
        allocations = 0;
        counting = true;
        path.add(t);
        seconds(2.0f);
        counting = false;
        EXPECT_EQ(allocations, 0) << path.name;
        EXPECT_EQ(t->model().stock.size(), stock + path.cards) << path.name;
    }
}

// A three-cards card pays three or four cards, each with a glow flying beside it to the middle:
// on a second table of a level holding one, the cards and their glows come from what was made
// with the scene, and neither the insert nor the flights to the middle and the stock allocate.
TEST_F(TableFramesAlloc, AThreeCardsInsertAllocatesNothing) {
    const std::string desk =
        "[{\"id\":1,\"t\":10,\"x\":-120,\"y\":100,\"z\":1},"
        "{\"id\":2,\"t\":1,\"special\":{\"num\":9},\"x\":120,\"y\":100,\"z\":1}" + rowOfPlainCards() + "]";
    writeLevel(31, levelJson(desk, 5));
    engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    // Both tables deal and insert alike, so the second needs nothing the first did not.
    engine::RandomSource::get().fixSeed(11);
    LayerCardTable* first = start(31);
    ASSERT_NE(first, nullptr);
    first->addThreeCardsToStock();
    seconds(4.0f);
    engine::RandomSource::get().fixSeed(11);
    LayerCardTable* t = start(31);
    ASSERT_NE(t, nullptr);
    const size_t stock = t->model().stock.size();
    allocations = 0;
    counting = true;
    t->addThreeCardsToStock();
    seconds(4.0f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(t->model().stock.size(), stock + 3);
    EXPECT_LE(t->model().stock.size(), stock + 4);
    EXPECT_EQ(LevelSession::get().isForbid, 0) << "input opens once the cards have landed";
}

// An add-number or dice card uncovered leaves the table and pays its cards into the stock one by
// one, counting its number down: on a second table of the level, the cards come from the spares
// and the counted-down numbers are named before play, so the payout allocates nothing.
TEST_F(TableFramesAlloc, AnAddCardsCardPayingIntoTheStockAllocatesNothing) {
    engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    for (int type : {CardType::AddNum, CardType::AddRand}) {
        const std::string desk = "[{\"id\":1,\"t\":" + std::to_string(type) +
                                 ",\"special\":{\"num\":3},\"x\":-120,\"y\":100,\"z\":1},"
                                 "{\"id\":2,\"t\":1,\"special\":{\"num\":9},\"x\":120,\"y\":100,\"z\":1}" +
                                 rowOfPlainCards() + "]";
        writeLevel(32, levelJson(desk, 5));
        for (int table = 0; table < 2; ++table) {
            // Both tables deal and insert alike, so the second needs nothing the first did not.
            engine::RandomSource::get().fixSeed(11);
            LayerCardTable* t = start(32);
            ASSERT_NE(t, nullptr);
            NodeCard* card = nullptr;
            for (const auto& c : t->model().table)
                if (c->data.type == type) card = t->nodeOf(c);
            ASSERT_NE(card, nullptr) << type;
            card->cardData.num = 3;  // the dice's throw, made the same each time
            const size_t stock = t->model().stock.size();
            allocations = 0;
            counting = table == 1;
            t->leaveAddCards(card, 0.1f);
            seconds(5.0f);
            counting = false;
            EXPECT_EQ(allocations, 0) << "type " << type << ", table " << table;
            EXPECT_EQ(t->model().stock.size(), stock + 3) << type;
        }
    }
}

// The won screens' fonts and glyphs load while the win cascade plays, a few a frame. Only reading
// the layout (its file, tree and timeline) and opening a font new at a size allocate; the frames
// that load glyphs allocate nothing.
TEST_F(TableFramesAlloc, LoadingTheWonScreensGlyphsAheadAllocatesOnlyToReadLayoutsAndOpenFonts) {
    loadLanguageTable();
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    std::vector<ui::ScreenText> texts;
    LayerWin::addScreenTexts(texts);
    ui::warmUpTexts(t, texts);
    int allocating = 0;
    for (int i = 0; i < 240; ++i) {
        allocations = 0;
        counting = true;
        frames(1);
        counting = false;
        allocating += allocations > 0;
    }
    EXPECT_GE(allocating, 1) << "the layout is read";
    EXPECT_LE(allocating, 3 + static_cast<int>(texts.size()));
    allocations = 0;
    counting = true;
    frames(60);
    counting = false;
    EXPECT_EQ(allocations, 0) << "done loading";
    // A later win finds them loaded: nothing is read, built or opened again.
    ui::warmUpTexts(t, texts);
    allocations = 0;
    counting = true;
    frames(60);
    counting = false;
    EXPECT_EQ(allocations, 0) << "loaded before";
}

// A plain card's face names its rank and suit pictures from names built with the program: the
// first card ever to show a number (a deal's first turn, a cascade's first stock card) builds none.
TEST_F(TableFramesAlloc, AFirstPlainCardFaceBuildsNoPictureNames) {
    // The card sheet, loaded as a level loads it.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    CardData data;
    data.type = 0;
    engine::RefPtr<NodeCard> card(makeCardNode(data));
    ASSERT_NE(card.get(), nullptr);
    const struct {
        int number, suit;
    } faces[] = {{0, 0}, {12, 1}, {5, 2}, {9, 3}, {100, 0}};
    for (const auto& f : faces) {
        allocations = 0;
        counting = true;
        card->setNumberAndSuit(f.number, f.suit);
        counting = false;
        EXPECT_EQ(allocations, 0) << f.number << " of suit " << f.suit;
    }
}

// The layouts a step shows for a moment or lays on a card outlive the scene that showed them: on
// the next scene a coin pop (its number set too), an effect, a snowball and a card's ice are shown
// again without building anything, also when the first scene went while they still played.
TEST_F(TableFramesAlloc, LayoutsShownOnAnEarlierSceneAreShownOnTheNextWithoutAllocating) {
    using Show = engine::Node* (*)(LayerCardTable*, NodeCard*);
    const struct {
        const char* name;
        Show show;
    } shows[] = {
        {"coin pop",
         [](LayerCardTable* t, NodeCard* c) {
             // A new number each time, so the text is laid out again.
             static int coins = 0;
             t->showCardCoins(c, coins += 11);
             return t->getChildByName("coins_pop");
         }},
        {"effect",
         [](LayerCardTable* t, NodeCard* c) {
             return t->showEffect(t, "browser_accessiblequickly_jour_blue.csb", 35, 101, c->getPositionX(), 0.0f);
         }},
        {"snowball",
         [](LayerCardTable* t, NodeCard* c) {
             engine::ActionTimeline* timeline = nullptr;
             return cardkit::lendLayout(t, pool::snowball_csb, 100, c->getPosition(), &timeline);
         }},
        {"ice",
         [](LayerCardTable*, NodeCard* c) {
             c->cardData.ice = 1;
             IceAttachment* ice = c->attachment<IceAttachment>();
             ice->refresh(c->getFacePanel());
             return ice->node;
         }},
    };
    LayerCardTable* first = start(130);
    ASSERT_NE(first, nullptr);
    ASSERT_GE(tableNodes(first).size(), std::size(shows));
    for (size_t i = 0; i < std::size(shows); ++i)
        ASSERT_NE(shows[i].show(first, tableNodes(first)[i]), nullptr) << shows[i].name;
    seconds(0.3f);
    LayerCardTable* next = start(130);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, first);
    for (size_t i = 0; i < std::size(shows); ++i) {
        NodeCard* card = tableNodes(next)[i];
        allocations = 0;
        counting = true;
        engine::Node* shown = shows[i].show(next, card);
        counting = false;
        EXPECT_EQ(allocations, 0) << shows[i].name;
        ASSERT_NE(shown, nullptr) << shows[i].name;
        EXPECT_TRUE(shown->isRunning()) << shows[i].name;
    }
    allocations = 0;
    counting = true;
    seconds(2.0f);
    counting = false;
    EXPECT_EQ(allocations, 0) << "playing them";
}

// A volcano's rock trail, started for every rock: a trail started again reads and parses no file,
// and the frames that emit its particles allocate nothing.
TEST_F(TableFramesAlloc, AParticleEffectStartedAgainReadsNoFileAndEmitsWithoutAllocating) {
    LayerCardTable* t = start(130);
    ASSERT_NE(t, nullptr);
    const std::string trail = "zero/host_beef.plist";
    allocations = 0;
    counting = true;
    engine::ParticleSystem* first = addParticleEffect(t, trail, {0, 0}, {0.5f, 0.5f}, 1.0f);
    counting = false;
    const long firstStart = allocations;
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->isLoaded());
    frames(2);
    allocations = 0;
    counting = true;
    engine::ParticleSystem* again = addParticleEffect(t, trail, {50, 0}, {0.5f, 0.5f}, 1.0f);
    counting = false;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isLoaded());
    EXPECT_EQ(again->getTotalParticles(), first->getTotalParticles());
    EXPECT_EQ(again->getTexture(), first->getTexture());
    EXPECT_LT(allocations * 4, firstStart) << "the file was read again";
    allocations = 0;
    counting = true;
    frames(30);
    counting = false;
    EXPECT_GT(again->getParticleCount(), 1u);
    EXPECT_EQ(allocations, 0) << "emitting grew the particle list";
}

// An effect started in a step's frame, as the table and the won screen start theirs (a rock's
// trail, the wild maker's sparks, the lock's bits, the start wild's trail, a star's burst), on a
// table whose scene replaced the one of the first such effect: it takes the system that effect let
// go, so the frames that start and run it allocate nothing, and it emits as the new one did.
TEST_F(TableFramesAlloc, AParticleEffectStartedAgainOnANewSceneAllocatesNothingAndRunsAsANewOne) {
    struct Started {
        engine::ParticleSystem* system = nullptr;
    };
    auto startEffect = [](LayerCardTable* t, const char* file, Started* started) {
        t->runAction(engine::CallFunc::create([t, file, started] {
            started->system = addParticleEffect(t, file, {0, 0}, {0.5f, 0.5f}, 0.8f);
            if (started->system)
                started->system->runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, {200, 0}),
                                                                    engine::RemoveSelf::create()));
        }));
    };
    for (const char* file : {"zero/host_beef.plist", "zero/host_build_in.plist", "zero/host_bit.plist",
                             "somebody/browser_accessiblequickly_tir_server.plist",
                             "somebody/browser_accessiblequickly_may_jealous.plist"}) {
        Started first;
        startEffect(start(130), file, &first);
        frames(30);
        ASSERT_NE(first.system, nullptr) << file;
        ASSERT_TRUE(first.system->isLoaded()) << file;
        const size_t emitted = first.system->getParticleCount();
        EXPECT_GT(emitted, 1u) << file;
        seconds(1.5f);  // it has ended and gone

        LayerCardTable* t = start(130);
        ASSERT_NE(t, nullptr);
        Started again;
        startEffect(t, file, &again);
        allocations = 0;
        counting = true;
        frames(30);
        counting = false;
        EXPECT_EQ(allocations, 0) << file;
        ASSERT_NE(again.system, nullptr) << file;
        EXPECT_EQ(again.system->getParent(), t) << file;
        EXPECT_EQ(again.system->getParticleCount(), emitted) << file;
        seconds(1.0f);
        EXPECT_EQ(again.system->getParent(), nullptr) << file << ": it went at its end";
    }
}

using VolcanoFramesAlloc = SpecialTable;

// A volcano erupting on the table of a second scene: from the tap until its last rock has gone, the
// frames that show the rocks, start and fly their trails, blast the cards, play them to the waste
// and shake the table allocate nothing.
TEST_F(VolcanoFramesAlloc, AnEruptionOnASecondSceneAllocatesNothing) {
    using specialtable::card;
    const std::string table = specialtable::desk({card(1, 8, -1, -450, 150), card(2, 0, 1, -300, 150),
                                                  card(3, 1, 5, -150, 150), card(4, 2, 9, 0, 150),
                                                  card(5, 3, 11, 150, 150), card(6, 0, 7, 300, 150),
                                                  card(7, 1, 2, 450, 150)});
    // As the game plays: its pictures loaded, its sounds not recorded.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
    // The same deal and streak every run; no event's tickets ride on the cards (the merge season,
    // which runs by itself from level 23, is in its pause), so only the eruption flies.
    engine::RandomSource::get().fixSeed(7);
    engine::UserDefault::getInstance()->setDoubleForKey(keys::merge_endtime.text, getNowSecs() - 86400.0);
    for (int scene = 0; scene < 2; ++scene) {
        LayerCardTable* t = play(table);
        ASSERT_NE(t, nullptr);
        const size_t waste = t->model().waste().size();
        ASSERT_NE(cardById(t, 1), nullptr);
        tap(cardById(t, 1)->touchButton);
        ASSERT_TRUE(t->isShaking()) << "erupting";
        allocations = 0;
        counting = scene == 1;
        settle(t);
        seconds(1.0f);  // the last rock and blast go
        counting = false;
        if (scene == 1) {
            EXPECT_EQ(allocations, 0);
        }
        EXPECT_FALSE(t->isShaking());
        EXPECT_EQ(t->model().waste().size(), waste + 4) << "scene " << scene;
    }
}

// A model card `id` lying on the cards `covers`.
TableModel::Card card(int id, std::vector<int> covers) {
    auto c = std::make_shared<TableCard>();
    c->data.id = id;
    c->data.num = id % 13;
    c->data.coverIds = covers;
    c->covers = covers;
    return c;
}

// A taken card leaving the table (a magnet's catch) loosens the cards it covered; while none of
// them is turned up, no list is built for it.
TEST_F(TableFramesAlloc, ATakenCardThatTurnsNothingUpAllocatesNothing) {
    TableModel m;
    // Cards 1..4 each cover card 10 and 11, so the first three leave them covered still.
    std::vector<TableModel::Card> desk = {card(1, {}), card(2, {}), card(3, {}), card(4, {}),
                                          card(10, {1, 2, 3, 4}), card(11, {1, 2, 3, 4})};
    const std::vector<TableModel::Card> kept = desk;
    m.dealDesk(std::move(desk), {1, 2, 3, 4}, false);
    m.reserve(kept[0]);
    m.releaseReserved(kept[0].get());  // the first takes the room
    for (int i = 1; i < 3; ++i) m.reserve(kept[static_cast<size_t>(i)]);
    allocations = 0;
    counting = true;
    const size_t turned = m.releaseReserved(kept[1].get()).size() + m.removeFromTable(kept[2].get()).size();
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(turned, 0u);
    EXPECT_EQ(kept[4]->covers, std::vector<int>{4});
    const auto last = m.removeFromTable(kept[3].get());
    EXPECT_EQ(last.size(), 2u) << "the last cover gone, both are turned up";
}

// A table's plays keep their undo records and turned-up cards in lists the deal made room for:
// the first plays of a new table, an undo and the play again allocate nothing, and the undo still
// lays the covers back.
TEST_F(TableFramesAlloc, PlaysThatTurnCardsUpAndTheirUndoAllocateNothing) {
    TableModel m;
    m.clearPiles();
    m.putOnWaste(card(20, {}));
    // Card 1 lies on 10 and 11, card 2 on 11; 11 has no number until it is turned up.
    std::vector<TableModel::Card> desk = {card(1, {}), card(2, {}), card(10, {1}), card(11, {1, 2})};
    desk[3]->data.num = -1;
    const std::vector<TableModel::Card> kept = desk;
    m.dealDesk(std::move(desk), {1, 2}, false);
    auto drawn = card(30, {});
    drawn->data.num = -1;
    drawn->origin = kOriginStock;
    m.addToStock(drawn);
    std::vector<TableCard*> coveredAgain;
    coveredAgain.reserve(4);
    engine::rand();  // the engine's random source, made long before any play in a game
    allocations = 0;
    counting = true;
    const TableCard* firstUp = m.playToWaste(kept[0]).turnedUp.front();
    const TableModel::Card back = m.undoTablePlay(coveredAgain);
    m.returnToTable(back);
    const size_t againUp = m.playToWaste(kept[0]).turnedUp.size();
    const TableModel::Play last = m.playToWaste(kept[1]);
    const TableCard* lastUp = last.turnedUp.empty() ? nullptr : last.turnedUp.front();
    m.putOnWaste(m.drawFront());
    m.undoDraw();
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(firstUp, kept[2].get());
    EXPECT_EQ(back, kept[0]);
    EXPECT_EQ(coveredAgain, std::vector<TableCard*>{kept[2].get()}) << "the undo covers card 10 again";
    EXPECT_EQ(againUp, 1u);
    EXPECT_EQ(lastUp, kept[3].get());
    EXPECT_GE(kept[3]->data.num, 0) << "a number is chosen as it is turned up";
    EXPECT_EQ(last.wasteIndex, 2u);
    EXPECT_GE(drawn->data.num, 0) << "a drawn card is given its number";
    EXPECT_EQ(m.stock.front(), drawn) << "and its draw is taken back";
    // Both plays are taken back in turn, each covering what it uncovered.
    coveredAgain.clear();
    m.returnToTable(m.undoTablePlay(coveredAgain));
    m.returnToTable(m.undoTablePlay(coveredAgain));
    EXPECT_EQ(coveredAgain, (std::vector<TableCard*>{kept[3].get(), kept[2].get()}));
    EXPECT_EQ(kept[3]->covers, (std::vector<int>{2, 1}));
    EXPECT_EQ(m.waste().size(), 1u);
    EXPECT_EQ(m.undoTablePlay(coveredAgain), nullptr) << "the card on the waste before the deal stays";
}

using TableFramesHud = HudTest;

// A HUD button's count text is made in a string the button keeps, from the language table and
// font names read in place: setting it again, or on a later table's button, builds nothing.
TEST_F(TableFramesHud, AHudButtonTextSetAgainAllocatesNothing) {
    loadLanguageTable();
    ASSERT_NE(startLevel(), nullptr);
    setOwned(kItemUndo, 3);
    hud()->undoButton->refreshView();
    ASSERT_NE(startLevel(), nullptr);
    ItemGameUndo* undo = hud()->undoButton;
    for (int owned : {3, 3, 7}) {
        setOwned(kItemUndo, owned);
        allocations = 0;
        counting = true;
        undo->refreshView();
        counting = false;
        EXPECT_EQ(allocations, 0) << owned;
        EXPECT_EQ(undo->label->getString(), std::to_string(owned) + getStringById(15));
    }
    setOwned(kItemUndo, 0);
    undo->refreshView();
    EXPECT_EQ(undo->label->getString(), "100") << "none owned: the price";
}

// The texts and fonts are looked up by language each time: after a change of language the same
// button shows the new language's text in its font, and back again.
TEST_F(TableFramesHud, ALanguageChangeShowsTheNewLanguagesTextAndFont) {
    loadLanguageTable();
    ASSERT_NE(startLevel(), nullptr);
    setOwned(kItemUndo, 2);
    ItemGameUndo* undo = hud()->undoButton;
    undo->refreshView();
    ASSERT_EQ(undo->label->getFontName(), kWesternFontFile);
    const struct {
        int language;
        const char* font;
    } cases[] = {{4, "revoke/add_in4.ttf"}, {29, "revoke/add_in29.ttf"}, {2, kWesternFontFile}, {0, kWesternFontFile}};
    for (const auto& c : cases) {
        setLanguage(c.language);
        undo->refreshView();
        const std::string text = "2" + getStringById(15, c.language);
        EXPECT_EQ(undo->label->getString(), text) << c.language;
        EXPECT_EQ(undo->label->getFontName(), isWesternText(text) ? kWesternFontFile : c.font) << c.language;
    }
    setLanguage(4);
    EXPECT_FALSE(isWesternText(getStringById(15))) << "the case above checks a font of its own";
}

// A text broken into lines is broken in room kept for it and fitted to its box read in place:
// a label given the same broken text again builds nothing, in a language with spaces and one without.
TEST_F(TableFramesAlloc, ALabelGivenTheSameBrokenTextAgainAllocatesNothing) {
    loadLanguageTable();
    engine::RefPtr<engine::ui::Text> label(engine::ui::Text::create("", "", 30));
    label->setComponent(engine::ComExtensionData::COMPONENT_NAME, engine::ComExtensionData::create("400*100"));
    for (int language : {0, 4}) {
        setLanguage(language);
        setLabelText(label.get(), 47, 2);
        const float scale = label->getScale();
        allocations = 0;
        counting = true;
        setLabelText(label.get(), 47, 2);
        counting = false;
        EXPECT_EQ(allocations, 0) << language;
        EXPECT_EQ(label->getString(), breakLines(getStringById(47), 2)) << language;
        EXPECT_NE(label->getString().find('\n'), std::string::npos) << language;
        EXPECT_FLOAT_EQ(label->getScale(), scale) << language;
    }
}

}  // namespace
