/*
 * Fills the saved numbers and records with one extreme or malformed value at a time, opens the
 * home scene on that save and lets it play across a two-day jump of the clock. The readers are
 * then asked for their values, which must stay within range whatever was stored. Nothing is
 * checked for an exact result, since the point is that no stored text leads to a crash or a
 * negative count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/quest/LevelQuest.h"
#include "core/ItemManager.h"
#include "core/events/ActivitiesManager.h"
#include "core/lives/LayerLives.h"
#include "engine/platform/LocalTime.h"
#include "store/express/TreasureExpress.h"
#include "store/wheel/TreasureWheel.h"
#include "support/HomeFixture.h"

namespace {

// Every number the calendar, lives, level quest, wheel, express and items read from the store.
const char* const kNumbers[] = {
    "livesNum", "lose_lives_time", "unlimitied_live_end_time", "booster_count0", "booster_count2",
    "booster_count31", "unlimitied_booster_end_time7", "unlimitied_booster_end_time9", "quest_type",
    "quest_end_time", "quest_current_count", "quest_finish_count", "quest_next_finish_count", "quest_reward_item",
    "quest_reward_item_count", "treasure_wheel_bought", "treasure_wheel_bought_times", "treasure_wheel_endtime",
    "treasure_express_endtime", "wish_wheel_endtime", "flower_sale_endtime", "wonder_deals_endtime",
    "magical_sale_endtime", "sales_endtime", "piggy_endtime", "jackpot_endTime", "asiajourney_endtime",
    "car_race_endtime", "dream_endTime", "jigsaw_endtime", "magicpair_run_endtime", "merge_endtime",
    "monkey_run_endtime", "monopoly_endTime", "shell_endTime", "tournament_endtime", "giftTime_endTime",
    "free_coins_add_start_time", "last_win_time", "start_time", "item_bought12", "gold_count", "piggy_coins",
};
// Records of numbers joined with "*", each field set to the case's value.
const char* const kRecords[] = {"activities_valid", "treasure_express_config", "item_open32", "item_paid12"};
// Fields written to each record, the first included.
constexpr int kRecordFields = 9;

// The value is kept as text because several cases, such as "nan" or "lots", have no integer form.
struct SaveCase {
    const char* name;
    const char* value;
};

// An edited save with every such value at an extreme: the home scene opens, plays on, and each
// reader answers within its range.
TEST_F(HomeTest, AnEditedSaveAtTheExtremesStillPlays) {
    const SaveCase cases[] = {
        {"int minimum", "-2147483648"}, {"int maximum", "2147483647"}, {"minus one", "-1"},
        {"past 64 bits", "99999999999999999999"}, {"past 32 bits", "99999999999"}, {"huge double", "1e300"},
        {"tiny double", "-1e300"}, {"not a number", "nan"}, {"text", "lots"}, {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the previous one left the clock on 3 June.
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 9);
        for (const char* key : kNumbers) store()->setStringForKey(key, c.value);
        for (const char* key : kRecords) {
            // The record starts with one field, so the loop adds the other eight. For "-1" this
            // gives nine times -1 with eight "*" between them; for the empty value it gives eight
            // "*" alone.
            std::string record = c.value;
            for (int i = 1; i < kRecordFields; ++i) record += std::string("*") + c.value;
            store()->setStringForKey(key, record);
        }
        // The save has to be written before this, so that the scene starts up on the edited
        // values.
        SceneHome* scene = openHome(kEnterFromOtherScene, 40);
        ASSERT_NE(scene, nullptr);
        seconds(3.0f);
        // Moves two days on with the scene still open, so end times are also read after a large
        // jump and not only at opening.
        engine::LocalTime::setLocal(2026, 6, 3, 12, 0, 9);
        seconds(2.0f);
        EXPECT_GE(LayerLives::getLives(), 0);
        EXPECT_LE(LayerLives::getLives(), LayerLives::kMaxLives);
        EXPECT_GE(LayerLives::getUnlimitedLivesLeftTime(), 0);
        // The kinds match the numbers at the end of the booster_count keys above, and 7 and 9
        // below those of the unlimited end times.
        for (int kind : {0, 2, 31}) EXPECT_GE(ItemManager::getCount(kind), 0) << kind;
        for (int kind : {7, 9}) EXPECT_GE(ItemManager::getUnlimitedLeftTime(kind), 0) << kind;
        EXPECT_GE(LevelQuest::secondsLeft(), 0);
        EXPECT_GE(LevelQuest::getTarget(), 0);
        EXPECT_GE(TreasureWheel::pendingSpins(), 0);
        EXPECT_GE(TreasureExpress::getTickets(), 0);
        for (int type = 0; type < kActivityCount; ++type) EXPECT_GE(ActivitiesManager::getRunCount(type), 0) << type;
    }
}

}  // namespace
