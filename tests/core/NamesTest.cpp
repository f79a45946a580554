/*
 * Ties the named constants for store keys and pool slots to the exact strings and numbers behind
 * them. Values are found by the spelling of their key and pool texts by their slot number, so a
 * renamed key or a shifted slot that still compiles fails here.
 */
#include <string>

#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

TEST_F(CoreTest, KeysReachTheStoreSpelledAsListed) {
    struct Case {
        StoredKey key;
        const char* stored;
    };
    // A numbered key is its prefix with the number appended, so booster_count(3) is stored as
    // booster_count3. A value saved under one spelling is not found under another.
    const Case cases[] = {{keys::booster_count(3), "booster_count3"},
                          {keys::unlimitied_booster_end_time(7), "unlimitied_booster_end_time7"},
                          {keys::item_bought(46), "item_bought46"},
                          {keys::furnitureIndex_(2), "furnitureIndex_2"},
                          {keys::loudspeaker_index, "loudspeaker_index"}};
    for (const auto& c : cases) {
        setIntValue(c.key, 11);
        EXPECT_EQ(store()->getIntegerForKey(c.stored, 0), 11) << c.stored;
    }
}

// Slots whose text is a placeholder are named by their alias, and the alias keeps the slot.
TEST_F(CoreTest, AliasedSlotsKeepTheirNumbersAndTexts) {
    struct Case {
        PoolSlot slot;
        int index;
    };
    const Case cases[] = {{pool::effect_holder, 108},          {pool::coin_board, 1336},
                          {pool::win_layer, 1469},             {pool::quit_button, 1816},
                          {pool::retry_button, 1817},          {pool::coin_caption_first, 1819},
                          {pool::coin_caption_second, 1820},   {pool::coin_caption_third, 1821},
                          {pool::total_coins_label, 1822},     {pool::watch_add_cards_layer, 2867},
                          {pool::continue_button, 2985}};
    decipherStringPool();
    for (const auto& c : cases) {
        EXPECT_EQ(c.slot.index, c.index);
        // The expected text is built from the slot number: 108 gives node_108x, while 1336 alone
        // ends in an underscore and gives node_1336_.
        EXPECT_EQ(getPoolString(c.slot), "node_" + std::to_string(c.index) + (c.index == 1336 ? "_" : "x"));
    }
}

}  // namespace
