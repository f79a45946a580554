/*
 * Checks the typed access to stored values: reads fall back to the caller's default only while a
 * key is absent, and adding to a counter stops at the ends of the int range.
 */
#include <climits>

#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

TEST_F(CoreTest, KeyValueDefaultsAndWrites) {
    EXPECT_EQ(getIntValue(keys::gold_count, 5000), 5000);
    // The default is an int, and any non-zero value such as 2 reads as true.
    EXPECT_TRUE(getBoolValue(keys::init, 2));
    EXPECT_FALSE(getBoolValue(keys::init, 0));
    setIntValue(keys::gold_count, -12);
    setBoolValue(keys::init, true);
    EXPECT_EQ(getIntValue(keys::gold_count, 5000), -12);
    EXPECT_TRUE(getBoolValue(keys::init, 0));
    setBoolValue(keys::init, false);
    // The default is true here, so this passes only if the stored false wins over it.
    EXPECT_FALSE(getBoolValue(keys::init, 1));
}

TEST_F(CoreTest, AddingToACounterStaysWithinTheIntRange) {
    struct Case {
        bool stored;
        int before, delta, after;
    };
    // INT_MAX - 1 plus 5 would overflow, so it stops at INT_MAX, and INT_MIN stays put in the same
    // way.
    const Case cases[] = {
        {false, 0, 1, 8},  // absent: starts from the default 7
        {true, 5, 3, 8},
        {true, INT_MAX, 1, INT_MAX},
        {true, INT_MAX - 1, 5, INT_MAX},
        {true, INT_MIN, -1, INT_MIN},
        {true, -3, 1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        store()->deleteValueForKey("start_times");
        if (c.stored) setIntValue(keys::start_times, c.before);
        // The 7 counts only for an absent key. The sum is returned and also stored, which the next
        // line reads back.
        EXPECT_EQ(addIntValue(keys::start_times, c.delta, 7), c.after);
        EXPECT_EQ(getIntValue(keys::start_times, 0), c.after);
    }
}

}  // namespace
