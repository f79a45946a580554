#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MergeFixture.h"
#include "core/GameClock.h"
#include "core/ItemManager.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "merge/MergeBuild.h"
#include "merge/MergeCollection.h"
#include "merge/MergeOrders.h"
#include "merge/MergeStorage.h"
#include "names/NoticeNames.h"

using namespace peaks::merge;

TEST_F(MergeTest, OrderCountByUnlocks) {
    struct Case {
        std::vector<MergeItem> unlocked;
        int count;
    } cases[] = {
        {{}, 0}, {{{1, 7}}, 3}, {{{1, 7}, {7, 9}}, 4}, {{{8, 13}}, 5}, {{{7, 14}}, 7}, {{{7, 9}, {7, 14}}, 7},
    };
    const int now = peaks::getNowSecs();
    for (const Case& c : cases) {
        MergeCollection::reset();
        for (const MergeItem& it : c.unlocked) MergeCollection::setUnlocked(it.type, it.level, true);
        EXPECT_EQ(MergeOrders::orderCount(), c.count);
        MergeOrders::refreshOrders(now);
        ASSERT_EQ(static_cast<int>(MergeOrders::datas().size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            const MergeOrderData& o = MergeOrders::datas()[i];
            if (i == 1) {
                EXPECT_GE(o.rewardKind, 26);
                EXPECT_LE(o.rewardKind, 28);
            } else if (c.count == 3) {
                EXPECT_EQ(o.level1, 7);
            }
            EXPECT_GE(o.level2, 1);
            EXPECT_LE(o.level2, 5);
            EXPECT_LE(o.level1, maxLevel(o.type1));
        }
    }
    // With only (1, 7) unlocked, the level-7 orders ask for sand.
    MergeCollection::reset();
    MergeCollection::setUnlocked(1, 7, true);
    MergeOrders::refreshOrders(now);
    EXPECT_EQ(MergeOrders::datas()[0].type1, 1);
    EXPECT_EQ(MergeOrders::datas()[2].type1, 1);
}

TEST_F(MergeTest, OrderSetClockAndStoredSet) {
    const int now = peaks::getNowSecs();
    MergeCollection::setUnlocked(1, 7, true);
    peaks::setIntValue(keys::merge_order_end, now + 20000);
    EXPECT_EQ(MergeOrders::getRefreshLeft(now), 14400);
    EXPECT_EQ(peaks::getIntValue(keys::merge_order_end, 0), now + 14400);
    EXPECT_EQ(MergeOrders::getRefreshLeft(now + 100), 14300);
    EXPECT_EQ(MergeOrders::getRefreshLeft(now + 14401), -1);

    // A stored set of 17 fields is not a set: a new one is drawn.
    writeText(keys::merge_order_datas, "11*4000*1*7*2*3*11*4000*1*7*2*3*11*4000*1*7*2");
    MergeOrders::loadOrders(now);
    EXPECT_EQ(MergeOrders::datas().size(), 3u);
    const std::string drawn = readText(keys::merge_order_datas);
    EXPECT_EQ(peaks::merge::splitInts(drawn).size(), 18u);
    // A whole stored set is read back as it stands.
    writeText(keys::merge_order_datas, "11*4000*1*7*2*3*26*1*7*9*5*1*3*2*1*7*4*4");
    MergeOrders::loadOrders(now);
    ASSERT_EQ(MergeOrders::datas().size(), 3u);
    EXPECT_EQ(MergeOrders::datas()[1].rewardKind, 26);
    EXPECT_EQ(MergeOrders::datas()[1].level1, 9);
}

TEST_F(MergeTest, AnOrderIsDeliveredOnce) {
    const int now = peaks::getNowSecs();
    MergeCollection::setUnlocked(1, 7, true);
    peaks::setIntValue(keys::merge_order_end, now + 100);
    writeText(keys::merge_order_datas, "11*4000*1*7*2*3*26*2*7*10*5*1*3*2*1*7*4*4");
    loadBoard({{{0, 0}, {1, 7}}, {{1, 0}, {1, 7}}, {{2, 0}, {5, 1}}});
    MergeStorage::addItem(2, 3);
    board.save();
    MergeOrders::loadOrders(now);
    EXPECT_TRUE(MergeOrders::recount());
    const int coins = peaks::ItemManager::getCount(peaks::kItemCoins);

    // Order 1 wants an item nobody has.
    EXPECT_EQ(MergeOrders::deliver(1, board), MergeOrders::Deliver::Missing);
    EXPECT_EQ(MergeOrders::deliver(0, board), MergeOrders::Deliver::Delivered);
    EXPECT_EQ(peaks::ItemManager::getCount(peaks::kItemCoins), coins + 4000);
    EXPECT_TRUE(board.item({0, 0}).empty());           // taken from the board
    EXPECT_EQ(MergeStorage::slots()[0], MergeItem{});   // and from the storage
    ASSERT_EQ(MergeOrders::datas().size(), 2u);
    // The delivered order is gone, also from the store, so it cannot pay again.
    EXPECT_EQ(peaks::merge::splitInts(readText(keys::merge_order_datas)).size(), 12u);
    EXPECT_EQ(MergeOrders::datas()[0].rewardKind, 26);
    EXPECT_EQ(MergeOrders::deliver(1, board), MergeOrders::Deliver::Missing);  // no (4, 4)

    // Magic-stone rewards land on the board.
    board.addItem(7, 10);
    EXPECT_EQ(MergeOrders::deliver(0, board), MergeOrders::Deliver::Delivered);
    int stones = 0;
    for (int r = 0; r < MergeBoardModel::kRows; ++r)
        for (int c = 0; c < MergeBoardModel::kColumns; ++c) stones += board.item({c, r}) == MergeItem{15, 1};
    EXPECT_EQ(stones, 2);
    EXPECT_EQ(MergeOrders::datas().size(), 1u);
}

// A set shortened by deliveries stays as it is on redraws; a set stored by someone else, or one
// that has run out, is read or drawn again.
TEST_F(MergeTest, EnsureLoadedKeepsAShortenedSet) {
    const int now = peaks::getNowSecs();
    MergeCollection::setUnlocked(1, 7, true);
    peaks::setIntValue(keys::merge_order_end, now + 3600);
    writeText(keys::merge_order_datas, "11*4000*1*7*4*1*26*1*7*9*5*1*11*4000*1*7*4*1");
    loadBoard({{{0, 0}, {1, 7}}, {{1, 0}, {4, 1}}});
    MergeOrders::ensureLoaded(now);
    ASSERT_EQ(MergeOrders::deliver(0, board), MergeOrders::Deliver::Delivered);
    MergeOrders::ensureLoaded(now);
    EXPECT_EQ(MergeOrders::datas().size(), 2u);
    EXPECT_EQ(readText(keys::merge_order_datas), "26*1*7*9*5*1*11*4000*1*7*4*1");
    MergeOrders::ensureLoaded(now + 3601);
    EXPECT_EQ(MergeOrders::datas().size(), 3u);
}

// Every change a player makes in one step stores and announces the board once, before the step
// returns: a process stopped right after it (the frame's commit made, nothing later) reloads
// the board, storage and orders the player saw.
TEST_F(MergeTest, OneStepSavesTheBoardOnceAndStoresWhatItShows) {
    const int now = peaks::getNowSecs();
    struct Case {
        const char* name;
        std::function<void(MergeBoardModel&)> step;
    } cases[] = {
        {"coins order from the board", [](MergeBoardModel& b) { EXPECT_EQ(MergeOrders::deliver(0, b), MergeOrders::Deliver::Delivered); }},
        {"order half from storage", [](MergeBoardModel& b) { EXPECT_EQ(MergeOrders::deliver(2, b), MergeOrders::Deliver::Delivered); }},
        {"two magic stones paid", [](MergeBoardModel& b) { EXPECT_EQ(MergeOrders::deliver(1, b), MergeOrders::Deliver::Delivered); }},
        {"the stage's last piece delivered", [](MergeBoardModel& b) {
             EXPECT_TRUE(MergeBuild::deliver(12, &b));
             EXPECT_EQ(MergeBuild::takeStageReward(), MergeBuild::rewardCoins(0));
         }},
        {"a merge that unlocks its item", [&](MergeBoardModel& b) {
             EXPECT_EQ(b.drop({3, 1}, BoardCell{4, 1}, now, nullptr).kind, DropResult::Merged);
             EXPECT_TRUE(MergeCollection::isUnlocked(6, 3));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MergeCollection::reset();
        MergeCollection::setUnlocked(1, 7, true);
        MergeStorage::reset();
        MergeStorage::load();
        MergeStorage::addItem(2, 3);
        // Twelve of the first stage's thirteen pieces are in.
        writeText(keys::merge_build_finished(0), "1*1*1*1*1*1*1*1*1*1*1*1*0");
        peaks::setIntValue(keys::merge_build_index, 0);
        peaks::setIntValue(keys::merge_order_end, now + 100);
        writeText(keys::merge_order_datas, "11*4000*1*7*4*1*26*2*7*10*5*1*3*2*1*7*2*3");
        loadBoard({{{0, 0}, {1, 7}}, {{1, 0}, {1, 7}}, {{2, 0}, {4, 1}}, {{0, 1}, {7, 10}}, {{1, 1}, {5, 1}},
                   {{2, 1}, {5, 9}}, {{3, 1}, {6, 2}}, {{4, 1}, {6, 2}}});
        MergeOrders::loadOrders(now);
        int saves = 0;
        int watcher = 0;
        peaks::observeNotice(&watcher, notice::merge_plate_data_change, [&] { ++saves; });
        c.step(board);
        engine::NotificationCenter::getInstance()->removeAllObservers(&watcher);
        EXPECT_EQ(saves, 1);

        // What the board counts is what it holds.
        std::vector<MergeItem> held = MergeBoardModel::storedItems(now);
        for (const MergeItem& s : MergeStorage::slots())
            if (!s.empty()) held.push_back(s);
        EXPECT_EQ(MergeBoardModel::itemDatas(), held);
        const std::string plate = board.plateText(), orders = readText(keys::merge_order_datas);
        const std::vector<MergeItem> slots = MergeStorage::slots();
        const int coins = peaks::ItemManager::getCount(peaks::kItemCoins);
        // The process stops after the frame: the store on disk is all there is.
        engine::UserDefault::destroyInstance();
        MergeBoardModel reloaded;
        reloaded.init(now);
        EXPECT_EQ(reloaded.plateText(), plate);
        EXPECT_EQ(MergeStorage::slots(), slots);
        EXPECT_EQ(readText(keys::merge_order_datas), orders);
        EXPECT_EQ(peaks::ItemManager::getCount(peaks::kItemCoins), coins);
    }
}
