/*
 * Feeds short code fragments to namecheck::scan and compares the findings with a table. Fragments
 * that pass a raw slot number or string literal where a named constant belongs must give exactly
 * one finding, with the right line and text. The rest use named constants, comments or harmless
 * literals and must give none, which guards against false alarms.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/namecheck/LiteralScan.h"

namespace {

struct Case {
    const char* code;
    int line;          // of the one finding; 0 when the code is clean
    const char* what;  // part of the finding's text
};

TEST(NameCheck, FindsNamesWrittenAsLiterals) {
    // The near misses mark the limits of the rule: the 2 in kSlots[2] is an index, the 3 in "combo
    // > 3" is compared and not passed as a slot, and "lost" sits in a lambda's own call.
    const Case cases[] = {
        // pool slots
        {"auto s = getPoolString(1469);", 1, "getPoolString with a slot written as a number"},
        {"Node* n = poolChild(root,\n  3);", 2, "poolChild"},
        {"cardkit::child(card, 2354);", 1, "child"},
        {"cardkit::path(box, {119, 141});", 1, "path"},
        {"child<ui::Button>(pool::panel, 3);", 1, "child"},
        {"onButton(3, [this] { close(); });", 1, "onButton"},
        {"getPoolString({3});", 1, "getPoolString"},
        {"PoolSlot slot{2867};", 1, "PoolSlot built from a literal"},
        {"const PoolSlot s = {5};", 1, "PoolSlot built from a literal"},
        {"return PoolSlot{-1};", 1, "PoolSlot built from a literal"},
        // sounds, keys, notifications
        {"playEffect(\"itemtaped\");", 1, "playEffect with the literal \"itemtaped\""},
        {"setIntValue(\"card_level\", 3);", 1, "setIntValue"},
        {"ud->getIntegerForKey(\"sound\", 0);", 1, "getIntegerForKey"},
        {"center->postNotification(\n\"show_lose\");", 2, "postNotification"},
        {"center->addObserver(this, \"restart_game\", [this] { onRestart(); });", 1, "addObserver"},
        {"postNotice(NoticeName{\"go_to_level\"});", 1, "literal \"go_to_level\""},
        {"const NoticeName kShow{\"show_lose\"};", 1, "NoticeName built from a literal"},
        {"setIntValue(keys::a, getIntValue(\"b\", 0));", 1, "the literal \"b\""},
        {"play(\"computational/browser_accessiblequickly_x.ogg\");", 1, "sound file"},
        // clean code
        {"getPoolString(pool::win_layer);", 0, nullptr},
        {"cardkit::numbered(holder, pool::slot_, 2);", 0, nullptr},
        {"getPoolString(kSlots[2]);", 0, nullptr},
        {"playEffect(combo > 3 ? sfx::a : sfx::b);", 0, nullptr},
        {"observeNotice(this, notice::show_lose, [] { log(\"lost\"); });", 0, nullptr},
        {"// playEffect(\"itemtaped\");\n/* getPoolString(3) */", 0, nullptr},
        {"setIntValue(keys::booster_count(3), 1);", 0, nullptr},
        {"if (a < 3) child(node, slot);", 0, nullptr},
        {"play2d(\"computational/\" + name + \".ogg\");", 0, nullptr},
        {"ud->getStringForKey(keys::activities_valid.text, \"\");", 0, nullptr},
        {"setStringForKey(\"record\", \"1*0\");", 1, "setStringForKey with the literal \"record\""},
        {"PoolSlot iconLayoutSlot(int kind) { return kIconLayouts[kind]; }", 0, nullptr},
    };
    for (const auto& c : cases) {
        const auto found = namecheck::scan(c.code);
        if (!c.line) {
            // The streamed text is evaluated only when the check fails, that is when found is not
            // empty, so front() is valid there.
            EXPECT_TRUE(found.empty()) << c.code << " -> " << found.front().what;
            continue;
        }
        // Exactly one, so a nested call such as getIntValue inside setIntValue is not reported
        // twice. It also protects the index below, and a failure here ends the test before the
        // later cases.
        ASSERT_EQ(found.size(), 1u) << c.code;
        EXPECT_EQ(found[0].line, c.line) << c.code;
        EXPECT_NE(found[0].what.find(c.what), std::string::npos) << c.code << " -> " << found[0].what;
    }
}

}  // namespace
