#include "core/KeyValue.h"

#include "CoreFixture.h"

namespace {

TEST_F(CoreTest, KeyValueDefaultsAndWrites) {
    EXPECT_EQ(getIntValue("gold_count", 5000), 5000);
    EXPECT_TRUE(getBoolValue("init", 2));
    EXPECT_FALSE(getBoolValue("init", 0));
    setIntValue("gold_count", -12);
    setBoolValue("init", true);
    EXPECT_EQ(getIntValue("gold_count", 5000), -12);
    EXPECT_TRUE(getBoolValue("init", 0));
    setBoolValue("init", false);
    EXPECT_FALSE(getBoolValue("init", 1));
}

}  // namespace
