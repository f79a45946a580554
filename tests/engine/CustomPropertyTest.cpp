/*
 * Pins down how custom property text is parsed: as a single number, as a star-separated list of
 * keys and values, and through the component that carries the text on a node. Text that cannot be
 * read gives an empty optional, or the caller's fallback where one is passed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/layout/ComExtensionData.h"
#include "engine/layout/CustomProperty.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The fraction is cut towards zero, so 12.7 gives 12 and -3.9 gives -3. 1e30 and -1e10 are valid
// floats but lie outside the range of int, so they are refused before any conversion.
TEST(CustomProperty, NumbersAreReadThroughAFloatAndRefusedWhenNotNumbers) {
    const struct {
        const char* text;
        std::optional<int> want;
    } cases[] = {
        {"12", 12}, {"12.7", 12}, {"-3.9", -3}, {" 40 ", 40}, {"1e3", 1000},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {"3*4", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e30", std::nullopt}, {"-1e10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(customPropertyNumber(c.text), c.want) << '"' << c.text << '"';
}

TEST(CustomProperty, KeysAndValuesArePairedByPosition) {
    const std::string text = "len*3*end*120.5*left*1";
    EXPECT_EQ(customPropertyValue(text, "len"), "3");
    EXPECT_EQ(customPropertyFloat(text, "end", 0), 120.5f);
    EXPECT_EQ(customPropertyFloat(text, "left", 0), 1);
    // A value equal to a key is not taken for one.
    EXPECT_EQ(customPropertyValue("a*len*len*7", "len"), "7");
    EXPECT_EQ(customPropertyValue(text, "right"), std::nullopt);
    // A key at the end has no value; a value that is not a number gives the fallback.
    EXPECT_EQ(customPropertyValue("len*3*end", "end"), std::nullopt);
    EXPECT_EQ(customPropertyFloat("len*many", "len", -1), -1);
    EXPECT_EQ(customPropertyValue("", "len"), std::nullopt);
}

// A node without the component, text that is not a number and a null node all lead to the
// fallback.
TEST_F(EngineTest, ANodesCustomPropertyIsReadAsANumberOrTheFallback) {
    Node* cell = Node::create();
    EXPECT_EQ(customPropertyNumber(cell, -1), -1);
    cell->setComponent(ComExtensionData::COMPONENT_NAME, ComExtensionData::create("17.0"));
    EXPECT_EQ(customPropertyNumber(cell, -1), 17);
    cell->setComponent(ComExtensionData::COMPONENT_NAME, ComExtensionData::create("seventeen"));
    EXPECT_EQ(customPropertyNumber(cell, -1), -1);
    EXPECT_EQ(customPropertyNumber(nullptr, 5), 5);
}

}  // namespace
