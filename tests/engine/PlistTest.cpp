/*
 * Wraps a text in a one-entry property list, parses it and checks what getInt makes of it,
 * including the fallback to the caller's default.
 */
#include <gtest/gtest.h>

#include "engine/sprites/Plist.h"

using namespace engine;

namespace {

PlistValue dictWith(const std::string& text) {
    PlistValue root;
    const std::string xml = "<plist version=\"1.0\"><dict><key>n</key><real>" + text + "</real></dict></plist>";
    EXPECT_TRUE(parsePlist(xml, root));
    return root;
}

TEST(PlistTest, WholeNumbersReadAsIntAndUnholdableOnesGiveTheDefault) {
    // The default passed below is 7, so an expected 7 means the text was refused; 1.9 merely loses
    // its fraction.
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"2", 2}, {"1.9", 1}, {"-3", -3}, {"1e30", 7}, {"-1e30", 7}, {"inf", 7}, {"nan", 7}, {"x", 7}};
    for (const auto& c : cases) EXPECT_EQ(dictWith(c.text).getInt("n", 7), c.expected) << c.text;
    EXPECT_EQ(dictWith("2").getInt("absent", 7), 7);
}

}  // namespace
