#include <gtest/gtest.h>

#include <string>

#include "merge/StoredText.h"

using namespace peaks::merge;

// intAt reads what splitInts gives at each place, and 0 past the end.
TEST(StoredText, IntAtMatchesSplitInts) {
    for (const std::string text : {"", "*", "1*2*3", "1**2*", "**7", "*5*x*-3*", "99999999999*1*-99999999999*1",
                                   " 1*+1*01*1x", "0*0*1*"}) {
        const std::vector<int> all = splitInts(text);
        for (size_t i = 0; i < all.size() + 3; ++i)
            EXPECT_EQ(intAt(text, i), i < all.size() ? all[i] : 0) << "\"" << text << "\" at " << i;
    }
}
