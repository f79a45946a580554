// Every layout the item, notice and burst code loads holds the children that code looks up.
#include <string>
#include <variant>
#include <vector>

#include "core/LabelText.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

// A step of a child path: a pool slot or a literal name.
using Step = std::variant<PoolSlot, const char*>;
// A lookup of kind Any proves only that the child exists; the other kinds also check its class.
enum class Kind { Any, Text, BitmapText, Button, Image };

struct Lookup {
    // Each step names a child of the node the previous step found, beginning at the layout's root.
    std::vector<Step> path;
    Kind kind = Kind::Any;
};

struct LayoutCase {
    Step file;
    std::vector<Lookup> children;
    int lastFrame = -1;  // the timeline reaches at least this frame; -1 when none is needed
};

// The variant has just these two alternatives, so once the slot is ruled out the second std::get
// cannot throw.
std::string nameOf(const Step& s) {
    return std::holds_alternative<PoolSlot>(s) ? getPoolString(std::get<PoolSlot>(s))
                                               : std::string(std::get<const char*>(s));
}

// Tests the real class with dynamic_cast, so a subclass passes too. A null node would pass as Any,
// which is why the caller asserts that the node exists before asking.
bool isKind(engine::Node* node, Kind kind) {
    switch (kind) {
        case Kind::Any: return true;
        case Kind::Text: return dynamic_cast<engine::ui::Text*>(node) != nullptr;
        case Kind::BitmapText: return dynamic_cast<engine::ui::TextBMFont*>(node) != nullptr;
        case Kind::Button: return dynamic_cast<engine::ui::Widget*>(node) != nullptr;
        case Kind::Image: return dynamic_cast<engine::ui::ImageView*>(node) != nullptr;
    }
    // Reached only for a value outside the enum, since every enumerator returns above.
    return false;
}

// Builds 38 cases: the run 2701 to 2723 gives 23 slots and the list after it 15 more that do not
// form one run.
std::vector<LayoutCase> itemIconCases() {
    std::vector<int> slots;
    for (int s = 2701; s <= 2723; ++s) slots.push_back(s);
    for (int s : {2726, 672, 2728, 2729, 2730, 2731, 2732, 2733, 2734, 2735, 2736, 2737, 2738, 2740, 2741})
        slots.push_back(s);
    std::vector<LayoutCase> cases;
    for (int s : slots) {
        // Both amount labels are required in each icon, because the icon code shows one or the
        // other. lastFrame keeps its -1, so no timeline is loaded for icons.
        LayoutCase c{PoolSlot{s}, {{{"Text"}, Kind::Text}, {{pool::bitmap_amount}, Kind::BitmapText}}};
        // This one layout carries two alternative pictures, and both must be there because the
        // code switches their visibility. They keep the default kind Any.
        if (s == 2723) c.children.insert(c.children.end(), {{{pool::children}}, {{pool::icon_variant_b}}});
        if (s == 2738) c.children.push_back({{pool::icon}, Kind::Image});
        cases.push_back(c);
    }
    return cases;
}

std::vector<LayoutCase> allCases() {
    std::vector<LayoutCase> cases = itemIconCases();
    // Shared by the two notice layouts, which must therefore keep the same tree. A label inside a
    // button or picture is listed with its full path, so a label moved elsewhere in the layout
    // fails.
    const std::vector<Lookup> notice = {{{pool::dim_holder}},
                                        {{pool::panel_frame, pool::panel, pool::close_button}, Kind::Button},
                                        {{pool::panel_frame, pool::panel, pool::action_button}, Kind::Button},
                                        {{pool::panel_frame, pool::panel, pool::action_button, "Text"}, Kind::Text},
                                        {{pool::panel_frame, pool::panel, pool::title_picture, "Text"}, Kind::Text},
                                        {{pool::panel_frame, pool::panel, pool::text_label}, Kind::Text}};
    cases.push_back({"browser_accessiblequickly_race_sign.csb", notice, 100});
    cases.push_back({"browser_accessiblequickly_roll_pronoun.csb", notice, 100});
    cases.push_back(
        {pool::item_glow_csb, {{{pool::panel_frame, pool::container}}, {{pool::panel_frame, pool::glow}}}, 120});
    cases.push_back({pool::item_effect_csb, {{{pool::panel_frame, pool::container}}}, 120});
    cases.push_back({"browser_accessiblequickly_jour_dump.csb", {{{pool::container}}}});
    return cases;
}

// Adds nothing to SceneTest; it gives these tests a suite name of their own.
class ItemLayoutsTest : public SceneTest {};

TEST_F(ItemLayoutsTest, EveryLookedUpChildIsThere) {
    for (const auto& c : allCases()) {
        const std::string file = nameOf(c.file);
        // Checked before loading, so a slot without a string is reported as such and not as a
        // layout that failed to load.
        ASSERT_FALSE(file.empty());
        engine::Node* root = engine::CSLoader::createNode(file);
        ASSERT_NE(root, nullptr) << file;
        for (const auto& lookup : c.children) {
            engine::Node* node = root;
            std::string where = file;
            for (const auto& step : lookup.path) {
                where += "/" + nameOf(step);
                // Stops at the first missing child, as the next step would otherwise be called on
                // null. By then the path text ends with the missing name, so the failure message
                // shows exactly where the walk broke off.
                node = node->getChildByName(nameOf(step));
                if (!node) break;
            }
            ASSERT_NE(node, nullptr) << where;
            // Only a wrong class is tolerated here, so the remaining lookups still run; a missing
            // node or layout ends the whole test.
            EXPECT_TRUE(isKind(node, lookup.kind)) << where;
        }
        // The duration is a lower bound: with lastFrame 100 a timeline of 120 frames passes and
        // one of 99 fails.
        if (c.lastFrame >= 0) {
            engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
            ASSERT_NE(timeline, nullptr) << file;
            EXPECT_GE(timeline->getDuration(), c.lastFrame) << file;
        }
    }
}

// Text fitting reads its box from a label's custom property, so a label whose property does not
// parse would not be fitted. Only the parsing is checked, not the size of the box.
TEST_F(ItemLayoutsTest, NoticeLabelsCarryABox) {
    for (const char* file : {"browser_accessiblequickly_race_sign.csb", "browser_accessiblequickly_roll_pronoun.csb"}) {
        // The lookups are chained without null checks and rely on the tree that the notice cases
        // above describe.
        engine::Node* panel = engine::CSLoader::createNode(file)
                                  ->getChildByName(getPoolString(pool::panel_frame))
                                  ->getChildByName(getPoolString(pool::panel));
        for (engine::Node* label :
             {panel->getChildByName(getPoolString(pool::text_label)),
              panel->getChildByName(getPoolString(pool::title_picture))->getChildByName("Text"),
              panel->getChildByName(getPoolString(pool::action_button))->getChildByName("Text")}) {
            float w = 0, h = 0;
            EXPECT_TRUE(parseLabelBox(engine::getCustomProperty(label), w, h)) << file << " " << label->getName();
        }
    }
}

}  // namespace
