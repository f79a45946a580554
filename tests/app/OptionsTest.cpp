/*
 * Checks which numbers the command line accepts for --seed and --every, and how the help text is
 * laid out. parse() adds the program name and passes the arguments to parseOptions(), and the
 * cases walk along the edges of each range.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "support/GameNamespaces.h"

namespace {

// Takes the arguments by value, so the program name that argv[0] needs goes into a copy and the
// case tables stay as they are.
bool parse(std::vector<const char*> args, Options& out, std::string& error) {
    args.insert(args.begin(), "peaks");
    return parseOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(Options, TheSeedIsANumberFromZeroUp) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        long long seed;
    };
    // Without the option the seed is -1, which no accepted value can be. LLONG_MAX is still taken,
    // and one more is refused rather than cut down to fit. The seed in the refused rows isn't
    // compared.
    const Case cases[] = {
        {{}, true, -1},
        {{"--seed", "42"}, true, 42},
        {{"--seed=0"}, true, 0},
        {{"--seed", "9223372036854775807"}, true, LLONG_MAX},
        {{"--seed", "9223372036854775808"}, false, -1},
        {{"--seed", "-1"}, false, -1},
        {{"--seed", "7x"}, false, -1},
        {{"--seed"}, false, -1},
    };
    for (const Case& c : cases) {
        // back() on an empty vector is undefined, hence the separate text for the case without
        // arguments.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.back());
        Options opt;
        std::string error;
        EXPECT_EQ(parse(c.args, opt, error), c.ok) << error;
        if (c.ok) EXPECT_EQ(opt.seed, c.seed);
        else EXPECT_NE(error.find("--seed"), std::string::npos) << error;
    }
}

// --every takes a stride of 1 or more for the levels --autoplay plays.
TEST(Options, TheAutoplayStrideIsOneOrMore) {
    struct Case {
        const char* value;
        bool ok;
        int every;
    };
    // Zero and negative strides are refused, and so is "2x", a number with something after it.
    for (const Case& c : {Case{"9", true, 9}, Case{"1", true, 1}, Case{"0", false, 1}, Case{"-3", false, 1}, Case{"2x", false, 1}}) {
        SCOPED_TRACE(c.value);
        Options opt;
        std::string error;
        EXPECT_EQ(parse({"--autoplay", "1-100", "--every", c.value}, opt, error), c.ok) << error;
        if (c.ok) { EXPECT_EQ(opt.autoplayEvery, c.every); }
    }
    Options plain;
    std::string error;
    ASSERT_TRUE(parse({"--autoplay", "1-100"}, plain, error));
    EXPECT_EQ(plain.autoplayEvery, 1);
}

// Every description starts in one column, two spaces after the widest option and its value.
TEST(Options, TheHelpKeepsItsColumns) {
    std::istringstream text(usage());
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "usage: peaks [options]");
    std::vector<size_t> columns;
    while (std::getline(text, line)) {
        SCOPED_TRACE(line);
        ASSERT_EQ(line.rfind("  --", 0), 0u);
        // The search starts behind the two leading spaces. The single space between an option and
        // its value doesn't match, so the first double space is where the description's gap
        // begins.
        const size_t gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos);
        columns.push_back(line.find_first_not_of(' ', gap));
    }
    // Keeps the loop below from passing on an empty list, and front() from being called on one.
    ASSERT_GT(columns.size(), 10u);
    for (size_t c : columns) EXPECT_EQ(c, columns.front());
    EXPECT_NE(usage().find("\n  --autoplay FIRST-LAST  play"), std::string::npos) << "the widest option";
}

}  // namespace
