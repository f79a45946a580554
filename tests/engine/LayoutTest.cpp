/*
 * Writes small JSON layouts to disk, has CSLoader build them, and compares the resulting node
 * trees with what the text said. A test writes a file with layout(), loads it under the same name,
 * stops if the root is null, and then reads getters. Nested files are found by name during a
 * build, so they have to be on disk before createNode runs, though the order of writing them does
 * not matter. Rewriting a name between two loads checks that the new text is picked up. One test
 * leaves the written files and loads the asset directory's own layouts instead.
 */
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout/CSLoader.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/LayoutFixture.h"

using namespace engine;

namespace {

// The node text is pasted in unescaped and unchecked, so it must be one complete JSON value:
// wrap("{}") gives {"version": 1, "node": {}}.
std::string wrap(const std::string& node) { return R"({"version": 1, "node": )" + node + "}"; }

// Fields with two numbers get two different ones, such as scale 2 and 3 or skew 5 and 6, so that
// swapped axes would fail.
TEST_F(LayoutTest, CommonPropertiesOfANode) {
    layout("common.csb", wrap(R"({"name": "root", "tag": 12, "position": [10, -20], "scale": [2, 3],
        "rotation": 45, "skew": [5, 6], "anchor": [0.5, 1], "size": [300, 200], "visible": false,
        "opacity": 150, "color": [180, 190, 200], "customProperty": "300*60",
        "children": [{"name": "back", "z": 5}, {"name": "front"}, {"name": "low", "z": -1}]})"));
    Node* n = CSLoader::createNode("common.csb");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getName(), "root");
    EXPECT_EQ(n->getTag(), 12);
    EXPECT_EQ(n->getPosition(), Vec2(10, -20));
    EXPECT_FLOAT_EQ(n->getScaleX(), 2);
    EXPECT_FLOAT_EQ(n->getScaleY(), 3);
    EXPECT_FLOAT_EQ(n->getRotation(), 45);
    EXPECT_FLOAT_EQ(n->getSkewX(), 5);
    EXPECT_FLOAT_EQ(n->getSkewY(), 6);
    EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_EQ(n->getContentSize(), Size(300, 200));
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 150);
    EXPECT_EQ(n->getColor(), Color3B(180, 190, 200));
    EXPECT_EQ(getCustomProperty(n), "300*60");
    // Children keep the file's order; z goes to their local order.
    ASSERT_EQ(n->getChildrenCount(), 3u);
    // Sorting by z would give low (-1), front (0), back (5). Finding "back" at index 0 shows that
    // loading leaves the order alone.
    EXPECT_EQ(n->getChildren()[0]->getName(), "back");
    EXPECT_EQ(n->getChildByName("back")->getLocalZOrder(), 5);
    EXPECT_EQ(n->getChildByName("low")->getLocalZOrder(), -1);
    // An entry without customProperty reads as "" and has no extension data at all. One that holds
    // an empty string also reads as "" but does have the data, as CustomPropertiesAreKeptVerbatim
    // checks.
    EXPECT_EQ(getCustomProperty(n->getChildByName("front")), "");
    EXPECT_EQ(getExtensionData(n->getChildByName("front")), nullptr);
}

// A field of the wrong type or length is passed over and the rest of the node still loads. This
// leniency does not reach "version" and "kind": a string version or a numeric kind gives null in
// MissingOrDamagedFilesGiveNull.
TEST_F(LayoutTest, WrongTypedFieldsKeepTheirDefaults) {
    layout("loose.csb", wrap(R"({"name": 4, "tag": "x", "position": [1], "scale": "big", "visible": 0,
        "opacity": [1], "color": [1, 2], "customProperty": 7, "size": [-5, 10]})"));
    Node* n = CSLoader::createNode("loose.csb");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getName(), "");
    EXPECT_EQ(n->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(n->getPosition(), Vec2::ZERO);
    EXPECT_FLOAT_EQ(n->getScaleX(), 1);
    // The file says 0, a number and not a boolean, so it does not hide the node.
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getOpacity(), 255);
    EXPECT_EQ(n->getColor(), Color3B::WHITE);
    EXPECT_EQ(getExtensionData(n), nullptr);
    // Size is the one well-formed field here. Its sides are limited one by one: -5 becomes 0 while
    // 10 is kept.
    EXPECT_EQ(n->getContentSize(), Size(0, 10));
}

// A file built many times is read from what its first use found: the same tree every time, the
// first of a repeated field, and a changed file read afresh.
TEST_F(LayoutTest, RebuildsGiveTheSameTreeAndTheFirstOfARepeatedField) {
    layout("twice.csb", wrap(R"({"name": "first", "tag": 1, "name": "second", "children": [
        {"name": "a", "z": 2, "z": 9, "position": [1, 2]}, {"kind": "text", "text": "hi", "name": "b"}]})"));
    // Each round builds a new tree and repeats all the checks, so a build that altered the
    // remembered data would show in the second or third round.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Node* n = CSLoader::createNode("twice.csb");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getName(), "first");
        EXPECT_EQ(n->getTag(), 1);
        ASSERT_EQ(n->getChildrenCount(), 2u);
        EXPECT_EQ(n->getChildByName("a")->getLocalZOrder(), 2);
        EXPECT_EQ(n->getChildByName("a")->getPosition(), Vec2(1, 2));
        // The cast checks the kind as well as the name; a plain node called "b" would fail here.
        ASSERT_NE(dynamic_cast<ui::Text*>(n->getChildByName("b")), nullptr);
        EXPECT_EQ(dynamic_cast<ui::Text*>(n->getChildByName("b"))->getString(), "hi");
    }
    // Same name, new text: a stale answer would still be called "first" and have two children.
    layout("twice.csb", wrap(R"({"name": "changed", "children": []})"));
    ASSERT_NE(CSLoader::createNode("twice.csb"), nullptr);
    EXPECT_EQ(CSLoader::createNode("twice.csb")->getName(), "changed");
    EXPECT_EQ(CSLoader::createNode("twice.csb")->getChildrenCount(), 0u);
}

// One node's JSON with the check for what it builds. An ASSERT that fails inside a check returns
// from that lambda alone, so the loop goes on to the other kinds.
struct KindCase {
    // Doubles as the label in failure messages.
    const char* desc;
    // Gets the built node, which the loop has already found to be the root's single child.
    std::function<void(Node*)> check;
};

TEST_F(LayoutTest, EveryKindLoadsWithItsProperties) {
    // Used by the "layout" case at the end of the table. Its tag of 3 is set nowhere else, so
    // seeing it on the placed node proves that it came from this file.
    layout("inner.csb", wrap(R"({"name": "innerRoot", "tag": 3, "children": [{"name": "deep"}]})"));
    const KindCase cases[] = {
        {R"({"kind": "sprite", "image": "no/such.png", "size": [30, 40]})",
         [](Node* n) {
             auto* s = dynamic_cast<Sprite*>(n);
             ASSERT_NE(s, nullptr);
             // No picture is written for this test, so the sprite stands as a placeholder and
             // takes its size from the entry.
             EXPECT_TRUE(s->isPlaceholder());
             EXPECT_EQ(s->getContentSize(), Size(30, 40));
         }},
        {R"({"kind": "sprite", "image": {"frame": "costume/none.png"}, "size": [20, 10]})",
         [](Node* n) {
             auto* s = dynamic_cast<Sprite*>(n);
             ASSERT_NE(s, nullptr);
             // An image given as an object with "frame" is looked up by frame name, and the
             // placeholder keeps that name.
             EXPECT_EQ(s->getPlaceholderName(), "costume/none.png");
             EXPECT_EQ(s->getContentSize(), Size(20, 10));
         }},
        {R"({"kind": "button", "normal": "b.png", "pressed": {"frame": "p.png"}, "swallowTouches": false,
             "children": [{"kind": "text", "name": "Text", "text": "OK"}]})",
         [](Node* n) {
             auto* b = dynamic_cast<ui::Button*>(n);
             ASSERT_NE(b, nullptr);
             // The entry does not mention touchEnabled, so this is what a button gets by default.
             // The next check shows that an explicit false for swallowTouches overrides its
             // default.
             EXPECT_TRUE(b->isTouchEnabled());
             EXPECT_FALSE(b->isSwallowTouches());
             EXPECT_NE(b->getShownRenderer(), nullptr);
             auto* t = dynamic_cast<ui::Text*>(b->getChildByName("Text"));
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->getString(), "OK");
         }},
        {R"({"kind": "text", "text": "Hello", "font": "revoke/add_inall_west.ttf", "fontSize": 32,
             "textColor": [10, 20, 30], "hAlign": "center", "vAlign": "bottom", "customProperty": "300*60"})",
         [](Node* n) {
             auto* t = dynamic_cast<ui::Text*>(n);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->getString(), "Hello");
             EXPECT_EQ(t->getFontName(), "revoke/add_inall_west.ttf");
             EXPECT_FLOAT_EQ(t->getFontSize(), 32);
             // The file gives three components; alpha is filled in as 255.
             EXPECT_EQ(t->getTextColor(), Color4B(10, 20, 30, 255));
             EXPECT_EQ(t->getTextHorizontalAlignment(), TextHAlignment::CENTER);
             EXPECT_EQ(t->getTextVerticalAlignment(), TextVAlignment::BOTTOM);
             EXPECT_EQ(getCustomProperty(t), "300*60");
         }},
        {R"({"kind": "text", "text": "Boxed", "size": [200, 50]})",
         [](Node* n) { EXPECT_EQ(n->getContentSize(), Size(200, 50)); }},
        {R"({"kind": "bmtext", "text": "1,250", "font": "fonts/none.fnt"})",
         [](Node* n) {
             auto* t = dynamic_cast<ui::TextBMFont*>(n);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->getString(), "1,250");
             // The font file name is kept as written even though no such font was created here.
             EXPECT_EQ(t->getFntFile(), "fonts/none.fnt");
         }},
        {R"({"kind": "image", "image": "panel.png", "size": [400, 300], "touchEnabled": true})",
         [](Node* n) {
             auto* v = dynamic_cast<ui::ImageView*>(n);
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->getTextureFile(), "panel.png");
             EXPECT_EQ(v->getContentSize(), Size(400, 300));
             EXPECT_TRUE(v->isTouchEnabled());
             // Not set in the entry: a touch-enabled image swallows touches unless told otherwise.
             EXPECT_TRUE(v->isSwallowTouches());
         }},
        {R"({"kind": "loadingbar", "image": {"frame": "bar.png"}, "direction": "right", "percent": 40})",
         [](Node* n) {
             auto* b = dynamic_cast<ui::LoadingBar*>(n);
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->getDirection(), ui::LoadingBar::Direction::RIGHT);
             EXPECT_FLOAT_EQ(b->getPercent(), 40);
         }},
        {R"({"kind": "scrollview", "size": [400, 300], "innerSize": [400, 900], "direction": "horizontal",
             "children": [{"name": "Item_0"}, {"name": "Item_1"}]})",
         [](Node* n) {
             auto* v = dynamic_cast<ui::ScrollView*>(n);
             ASSERT_NE(v, nullptr);
             EXPECT_EQ(v->getContentSize(), Size(400, 300));
             EXPECT_EQ(v->getInnerContainerSize(), Size(400, 900));
             EXPECT_EQ(v->getDirection(), ui::ScrollView::Direction::HORIZONTAL);
             // Children listed under the scroll view are placed in its inner container, yet the
             // view's own getChildByName still finds them, so callers need not know about the
             // container.
             EXPECT_EQ(v->getInnerContainer()->getChildrenCount(), 2u);
             EXPECT_NE(v->getChildByName("Item_1"), nullptr);
         }},
        {R"({"kind": "widget", "size": [1280, 720], "touchEnabled": true})",
         [](Node* n) {
             auto* w = dynamic_cast<ui::Widget*>(n);
             ASSERT_NE(w, nullptr);
             EXPECT_TRUE(w->isTouchEnabled());
             EXPECT_EQ(w->getContentSize(), Size(1280, 720));
         }},
        {R"({"kind": "particle", "file": "zero/host_tomb.plist"})",
         [](Node* n) {
             auto* p = dynamic_cast<ParticleSystem*>(n);
             ASSERT_NE(p, nullptr);
             // The node stays in the tree after its particles finish, so a lookup by name still
             // finds it.
             EXPECT_FALSE(p->isAutoRemoveOnFinish());
         }},
        {R"({"kind": "skeleton", "file": "mole.skel", "atlas": "mole.atlas"})",
         [](Node* n) { EXPECT_NE(dynamic_cast<SkeletonAnimation*>(n), nullptr); }},
        {R"({"kind": "layer"})", [](Node* n) { EXPECT_NE(dynamic_cast<Layer*>(n), nullptr); }},
        {R"({"kind": "colorlayer", "color": [0, 0, 0], "opacity": 150, "size": [1440, 720]})",
         [](Node* n) {
             auto* l = dynamic_cast<LayerColor*>(n);
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(l->getColor(), Color3B(0, 0, 0));
             EXPECT_EQ(l->getOpacity(), 150);
             EXPECT_EQ(l->getContentSize(), Size(1440, 720));
         }},
        {R"({"kind": "layout", "file": "inner.csb", "name": "placed", "position": [5, 6]})",
         [](Node* n) {
             // The nested file's root, with the entry's own fields laid over its own.
             EXPECT_EQ(n->getName(), "placed");
             // The entry has no tag, so the nested root's 3 remains, while the entry's name and
             // position replace or add to what inner.csb gave.
             EXPECT_EQ(n->getTag(), 3);
             EXPECT_EQ(n->getPosition(), Vec2(5, 6));
             EXPECT_NE(n->getChildByName("deep"), nullptr);
         }},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A separate name for each case (kind0.csb, kind1.csb and so on) keeps one case from
        // meeting what was remembered of another.
        const std::string name = "kind" + std::to_string(i++) + ".csb";
        // The node under test is a child of a plain root, so its kind is read on the same path as
        // in a real tree.
        layout(name, wrap(std::string(R"({"children": [)") + c.desc + "]}"));
        Node* root = CSLoader::createNode(name);
        ASSERT_NE(root, nullptr) << c.desc;
        ASSERT_EQ(root->getChildrenCount(), 1u) << c.desc;
        // The checks print no description of their own, so the trace tells which entry failed.
        SCOPED_TRACE(c.desc);
        c.check(root->getChildren()[0]);
    }
}

// The answer to a bad file is null for the whole of it, not a tree with the bad part left out: a
// good child next to a 5 is not returned either.
TEST_F(LayoutTest, MissingOrDamagedFilesGiveNull) {
    EXPECT_EQ(CSLoader::createNode("absent.csb"), nullptr);
    EXPECT_EQ(CSLoader::createNode(""), nullptr);
    // The list runs from text that is not JSON, through valid JSON of the wrong shape, to faults
    // deep in the children.
    const char* damaged[] = {
        "",
        "{",
        "[]",
        "\x01\x02garbage",
        R"({"node": 3})",
        R"({"version": 2, "node": {}})",
        R"({"version": "1", "node": {}})",
        R"({"node": {"kind": "hologram"}})",
        R"({"node": {"kind": 3}})",
        R"({"node": {"children": {}}})",
        R"({"node": {"children": [{"name": "ok"}, 5]}})",
        R"({"node": {"children": [{"children": [{"kind": "nope"}]}]}})",
    };
    int i = 0;
    for (const char* text : damaged) {
        const std::string name = "damaged" + std::to_string(i++) + ".csb";
        layout(name, text);
        EXPECT_EQ(CSLoader::createNode(name), nullptr) << text;
    }
}

// Every node that shares a name has its own tag, so the tag tells which one a lookup found.
TEST_F(LayoutTest, LookupIsByDirectChildWhereNamesRepeat) {
    layout("repeat.csb", wrap(R"({"children": [
        {"name": "panel", "tag": 1, "children": [
            {"name": "Text", "tag": 11},
            {"name": "button", "children": [{"name": "Text", "tag": 111}]},
            {"name": "panel", "tag": 12}]},
        {"name": "Text", "tag": 2}]})"));
    Node* root = CSLoader::createNode("repeat.csb");
    ASSERT_NE(root, nullptr);
    // A depth-first search would reach the Text inside panel first and give 11. The direct child
    // gives 2, although it comes later in the file.
    EXPECT_EQ(root->getChildByName("Text")->getTag(), 2);
    Node* panel = root->getChildByName("panel");
    EXPECT_EQ(panel->getTag(), 1);
    EXPECT_EQ(panel->getChildByName("Text")->getTag(), 11);
    EXPECT_EQ(panel->getChildByName("panel")->getTag(), 12);
    EXPECT_EQ(panel->getChildByName("button")->getChildByName("Text")->getTag(), 111);
    // The button is one level further down, under panel, and a lookup does not descend to it.
    EXPECT_EQ(root->getChildByName("button"), nullptr);
}

TEST_F(LayoutTest, CustomPropertiesAreKeptVerbatim) {
    // These go into the JSON unescaped, so a new sample must not hold quotes or backslashes. "7"
    // is a string here and is kept, unlike the bare number 7 in WrongTypedFieldsKeepTheirDefaults.
    const char* texts[] = {"300*60", "start*30*end*0*time*40*distance*90", "len*5**left*", "7", ""};
    for (const char* text : texts) {
        // The same file is rewritten each round, so a stale read would also fail the comparison.
        layout("custom.csb", wrap(std::string(R"({"customProperty": ")") + text + "\"}"));
        Node* n = CSLoader::createNode("custom.csb");
        ASSERT_NE(n, nullptr);
        ASSERT_NE(getExtensionData(n), nullptr);
        EXPECT_EQ(getCustomProperty(n), text);
    }
    // A null node is accepted and reads as having no property.
    EXPECT_EQ(getCustomProperty(nullptr), "");
}

TEST_F(LayoutTest, NestedFilesAreBuiltInPlace) {
    layout("slot.csb", wrap(R"({"name": "slot", "children": [{"kind": "layout", "file": "ui/icon.csb", "name": "icon"}]})"));
    layout("ui/icon.csb", wrap(R"({"name": "iconRoot", "scale": 0.5, "children": [{"name": "Text", "tag": 9}]})"));
    layout("board.csb", wrap(R"({"children": [
        {"kind": "layout", "file": "slot.csb", "name": "slot_1", "position": [100, 0]},
        {"kind": "layout", "file": "slot.csb", "name": "slot_2", "position": [200, 0]},
        {"kind": "layout", "file": "gone.csb", "name": "missing", "position": [7, 8]},
        {"kind": "layout", "file": "broken.csb", "name": "broken"},
        {"kind": "layout", "file": "board.csb", "name": "self"}]})"));
    // Loaded by itself this text would give null. Nested, it costs the board just that one entry's
    // contents.
    layout("broken.csb", "{oops");
    Node* board = CSLoader::createNode("board.csb");
    ASSERT_NE(board, nullptr);
    for (const char* name : {"slot_1", "slot_2"}) {
        Node* slot = board->getChildByName(name);
        ASSERT_NE(slot, nullptr) << name;
        Node* icon = slot->getChildByName("icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getScaleX(), 0.5f);
        // This value comes through three files: board.csb, then slot.csb, then ui/icon.csb.
        EXPECT_EQ(icon->getChildByName("Text")->getTag(), 9);
    }
    // Placing a file twice must give separate nodes, since a node can have one parent.
    EXPECT_NE(board->getChildByName("slot_1")->getChildByName("icon"),
              board->getChildByName("slot_2")->getChildByName("icon"));
    // A missing or damaged nested file leaves a plain node with the entry's own fields.
    Node* missing = board->getChildByName("missing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getPosition(), Vec2(7, 8));
    EXPECT_EQ(missing->getChildrenCount(), 0u);
    ASSERT_NE(board->getChildByName("broken"), nullptr);
    // A file that includes itself stops at the loop.
    Node* self = board->getChildByName("self");
    ASSERT_NE(self, nullptr);
    // Without the stop, "self" would hold the board's five entries again, and so on without end.
    EXPECT_EQ(self->getChildrenCount(), 0u);
}

// A file nested many times is read once a build, not once for all builds: the next build
// finds it changed on disk.
TEST_F(LayoutTest, ANestedFileChangedOnDiskIsReadAfreshByTheNextBuild) {
    layout("cell.csb", wrap(R"({"name": "cell", "tag": 1})"));
    std::string cells;
    // The comma goes before every entry but the first, because JSON allows no leading or trailing
    // one.
    for (int i = 0; i < 40; ++i) cells += std::string(i ? "," : "") + R"({"kind": "layout", "file": "cell.csb"})";
    layout("grid.csb", wrap(R"({"children": [)" + cells + "]}"));
    for (int tag : {1, 2}) {
        SCOPED_TRACE(tag);
        // grid.csb is left untouched, so noticing the change has to rest on cell.csb and not on
        // the outer file.
        if (tag == 2) layout("cell.csb", wrap(R"({"name": "cell", "tag": 2, "children": [{"name": "dot"}]})"));
        Node* grid = CSLoader::createNode("grid.csb");
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->getChildrenCount(), 40u);
        for (Node* cell : grid->getChildren()) {
            ASSERT_EQ(cell->getTag(), tag);
            // Compares both ways: "dot" must be absent from all 40 cells in the first build and
            // present in all 40 in the second.
            ASSERT_EQ(cell->getChildByName("dot") != nullptr, tag == 2);
        }
    }
}

TEST_F(LayoutTest, ShippedLayoutsLoad) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    // The list comes from the build directory, one layout name per line. A blank line would fail
    // the test, since an empty name loads as null.
    std::ifstream list(std::string(PEAKS_BINARY_DIR) + "/tools/layoutbuild/layouts.txt");
    ASSERT_TRUE(list);
    int count = 0;
    for (std::string file; std::getline(list, file); ++count) {
        EXPECT_NE(CSLoader::createNode(file), nullptr) << file;
        EXPECT_NE(CSLoader::createTimeline(file), nullptr) << file;
    }
    // An empty list would skip the loop and pass with nothing checked.
    EXPECT_GT(count, 0);
}

TEST_F(LayoutTest, TextFontSizeIsReadByPathWithNoNodeBuilt) {
    layout("sizes.csb", wrap(R"({"children": [
        {"name": "panel", "children": [
            {"name": "title", "kind": "text", "fontSize": 34},
            {"name": "plain", "kind": "text"},
            {"name": "button", "kind": "button", "children": [{"name": "Text", "kind": "text", "fontSize": 26}]},
            {"name": "title", "kind": "text", "fontSize": 99}]},
        {"name": "title", "kind": "text", "fontSize": 12}]})"));
    // A path starts at the root's children and does not name the root. A result of 0 means that no
    // text was found there, which differs from the 20 of a text without a fontSize. For {"panel",
    // "title"}, neither the later 99 nor the outer 12 may come back.
    const struct {
        std::string file;
        std::vector<std::string> path;
        float size;
    } cases[] = {
        {"sizes.csb", {"panel", "title"}, 34},  // the first of repeated names, as a lookup finds it
        {"sizes.csb", {"title"}, 12},
        {"sizes.csb", {"panel", "plain"}, 20},  // the size a text gets when its file gives none
        {"sizes.csb", {"panel", "button", "Text"}, 26},
        {"sizes.csb", {"panel", "button"}, 0},  // no text
        {"sizes.csb", {"panel"}, 0},
        {"sizes.csb", {}, 0},
        {"sizes.csb", {"panel", "absent"}, 0},
        {"sizes.csb", {"title", "deeper"}, 0},
        {"absent.csb", {"title"}, 0},
    };
    for (const auto& c : cases) {
        std::string path;
        // Built for the failure message alone, for example sizes.csb/panel/title.
        for (const auto& name : c.path) path += "/" + name;
        EXPECT_FLOAT_EQ(CSLoader::textFontSize(c.file, c.path), c.size) << c.file << path;
    }
    // The size read is the size a built label gets.
    Node* root = CSLoader::createNode("sizes.csb");
    ASSERT_NE(root, nullptr);
    // Walks the tree by the same names as the first case above, so both ways must choose the same
    // one of the two titles in panel.
    auto* title = dynamic_cast<ui::Text*>(root->getChildByName("panel")->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getFontSize(), 34);
}

}  // namespace
