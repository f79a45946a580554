/*
 * Checks the readers that turn name and slot tables into C++ identifiers, and the headers
 * generated from them. Tables are passed in as string streams, so no files are needed. Faulty
 * tables must be refused with a message that names the problem; good ones are followed through to
 * the constant declarations in the header text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/namegen/NameTables.h"

namespace {

struct TableCase {
    const char* text;
    bool allowPrefix;
    const char* error;  // part of the message; null when the table is good
};

// Returns the message and also checks that the two results agree: success must come with an empty
// error and failure with a filled one.
std::string readError(const TableCase& c, std::vector<names::Name>& out) {
    std::istringstream in(c.text);
    std::string error;
    const bool ok = names::readNames(in, "t.txt", c.allowPrefix, out, error);
    EXPECT_EQ(ok, error.empty()) << c.text;
    return error;
}

TEST(NameTables, RefuseTablesWhoseNamesWouldClashOrNotCompile) {
    // Comment lines, blank lines and a trailing carriage return are accepted. Different texts can
    // still clash: "a.b" and "a_b" both give the identifier a_b.
    const TableCase cases[] = {
        {"# sounds\nitemtaped\r\n\nbrowser_a_b\n", false, nullptr},
        {"booster_count%d\nsound\n", true, nullptr},
        {"booster_count%d\n", false, "character"},  // no prefixes in this table
        {"show_lose\nshow_lose\n", false, "t.txt:2: \"show_lose\" already listed on line 1"},
        {"a.b\na_b\n", false, "t.txt:2: \"a_b\" gives the identifier a_b of line 1"},
        {"say \"hi\"\n", false, "t.txt:1:"},
        {"x\\y\n", false, "character"},
    };
    for (const auto& c : cases) {
        std::vector<names::Name> out;
        const std::string error = readError(c, out);
        if (c.error) EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        else EXPECT_EQ(error, "") << c.text;
    }
}

TEST(NameTables, PrefixesAndKeywordsBecomeUsableNames) {
    std::vector<names::Name> out;
    readError({"booster_count%d\ndelete\n2x\n", true, nullptr}, out);
    // Asserted because the lines below index out directly, and because the result of readError is
    // not looked at.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(out[0].prefix);
    // The "%d" marks a prefix and is cut from the text.
    EXPECT_EQ(out[0].text, "booster_count");
    // A keyword gets a trailing underscore, and a name starting with a digit gets "n_" in front;
    // the header keeps the original text as the value.
    EXPECT_EQ(out[1].ident, "delete_");
    EXPECT_EQ(out[2].ident, "n_2x");
    const std::string header = names::nameHeader(out, "keys", "StoreKey", "StoreKeyPrefix");
    EXPECT_NE(header.find("inline constexpr StoreKeyPrefix booster_count{\"booster_count\"};"), std::string::npos);
    EXPECT_NE(header.find("inline constexpr StoreKey delete_{\"delete\"};"), std::string::npos);
}

TEST(NameTables, SlotsAreNamedByAliasOrByTextAndEachNameOnce) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The columns are slot, text and an optional alias. An alias takes the place of the name made
    // from the text, so slot 1469 becomes win_layer, and it must be a valid identifier as it
    // stands. Uniqueness is judged on the final names: farm_pass.csb and farm_pass_csb collide.
    const Case cases[] = {
        {"0\tdim_holder\n1469\tnode_1469x\twin_layer\n", nullptr},
        {"0\tdim_holder\n5\tnode_5x\tdim_holder\n", "name \"dim_holder\" of slot 5 is already the name of slot 0"},
        {"7\tfarm_pass.csb\n8\tfarm_pass_csb\n", "already the name of slot 7"},
        {"8\tnode_8x\t8th\n", "alias \"8th\" is not a C++ identifier"},
        {"8\tnode_8x\tclass\n", "not a C++ identifier"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        std::map<int, poolslots::Slot> slots;
        std::string error;
        const bool ok = poolslots::readSlots(in, "s.txt", slots, error);
        if (!c.error) {
            EXPECT_TRUE(ok) << error;
            // Only the first case is good, so the header checks can name its two slots directly;
            // another good case would need both as well.
            const std::string header = names::poolHeader(slots);
            EXPECT_NE(header.find("inline constexpr PoolSlot dim_holder{0};"), std::string::npos);
            EXPECT_NE(header.find("inline constexpr PoolSlot win_layer{1469};"), std::string::npos);
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        }
    }
}

}  // namespace
