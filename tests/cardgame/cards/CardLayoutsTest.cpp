/*
 * Checks that the card layouts in the asset tree contain the nodes that card code reaches by name.
 * Each row of cases() pairs a layout with lookup paths; the first test walks every path from the
 * layout's root and checks the class of the node it ends on. The same test then reads the layout
 * file as JSON and follows each timeline track's path through the built tree. The second test
 * looks at time instead of structure, comparing timeline durations with the frames they have to
 * reach.
 */
#include <cjson/cJSON.h>

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "cardgame/cards/CardNodeKit.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

using engine::Node;

namespace {

// One step of a lookup: a pool slot, a pool slot with a number after it, or a literal name.
struct Step {
    // The constructors are left implicit so that a path can be written as a braced list mixing
    // pool slots, numbered slots and plain strings.
    Step(PoolSlot s) : slot(s) {}
    Step(PoolSlot s, int n) : slot(s), number(n) {}
    Step(const char* n) : literal(n) {}
    // Placeholder for steps built from a literal; name() returns before reading it.
    PoolSlot slot{-1};
    // Below zero means no suffix. Zero is a real suffix, as leaves_csb starts at slot_ with 0.
    int number = -1;
    std::string literal;
    std::string name() const {
        // The literal wins over the slot. Otherwise the pool string is used, with the number
        // appended directly: Step(pool::slot_, 2) gives the text of slot_ followed by "2".
        if (!literal.empty()) return literal;
        return getPoolString(slot) + (number >= 0 ? std::to_string(number) : "");
    }
};

enum class Is { Node, Sprite, Text, Button };

// A row that gives only a path keeps Is::Node, which asks for the node to exist and accepts
// whatever class it has.
struct Lookup {
    std::vector<Step> path;
    Is is = Is::Node;
};

// The lookups may be empty. Such a layout must still load, have a timeline and hold each node its
// tracks name.
struct LayoutCase {
    PoolSlot slot;
    std::vector<Lookup> lookups;
};

// Shared by cards with two sides: the face and the back are separate sprites under the same
// container.
const std::vector<Lookup> kFlipCard = {{{pool::touch_button}, Is::Button},
                                       {{pool::container, pool::face_panel}, Is::Sprite},
                                       {{pool::container, pool::card_back}, Is::Sprite}};
// The same set without the back, for layouts where no back is looked up.
const std::vector<Lookup> kFaceCard = {{{pool::touch_button}, Is::Button},
                                       {{pool::container, pool::face_panel}, Is::Sprite}};

// Takes the base by value, so the shared lists stay unchanged from row to row. For example,
// kFlipCard's three lookups plus the three added for plain_csb make six, with the shared ones
// checked first.
std::vector<Lookup> with(std::vector<Lookup> base, std::initializer_list<Lookup> more) {
    base.insert(base.end(), more);
    return base;
}

std::vector<LayoutCase> cases() {
    return {
        {pool::plain_csb, with(kFlipCard, {{{pool::container, pool::face_panel, pool::card_number}, Is::Sprite},
                                           {{pool::container, pool::face_panel, pool::card_mini_number}, Is::Sprite},
                                           {{pool::container, pool::face_panel, pool::card_suit}, Is::Sprite}})},
        {pool::wild_csb, kFaceCard},
        {pool::wild_red_csb, kFaceCard},
        {pool::wild_black_csb, kFaceCard},
        {pool::add3_csb, kFaceCard},
        {pool::volcano_csb, kFlipCard},
        {pool::mole_remover_csb, kFlipCard},
        {pool::mole_csb, kFlipCard},
        {pool::windmill_csb, kFlipCard},
        {pool::add_num_csb,
         {{{pool::touch_button}, Is::Button}, {{pool::container, pool::card_back, pool::number_image}, Is::Sprite}}},
        {pool::dice_csb,
         {{{pool::touch_button}, Is::Button},
          {{pool::container, pool::card_back, pool::dice_number, pool::number_image}, Is::Sprite},
          {{pool::container, pool::card_back, pool::dice_face}, Is::Sprite}}},
        {pool::magnet_red_csb,
         with(kFlipCard, {{{pool::container, pool::face_panel, pool::picture}},
                          {{pool::container, pool::face_panel, pool::picture, pool::labels_under}}})},
        {pool::magnet_black_csb,
         with(kFlipCard, {{{pool::container, pool::face_panel, pool::picture}},
                          {{pool::container, pool::face_panel, pool::picture, pool::labels_under}}})},
        {pool::tumbler_black_csb,
         with(kFaceCard, {{{pool::container, pool::tumbler_counter, pool::bitmap_amount}, Is::Text}})},
        {pool::tumbler_red_csb,
         with(kFaceCard, {{{pool::container, pool::tumbler_counter, pool::bitmap_amount}, Is::Text}})},
        {pool::bottle_csb,
         with(kFaceCard, {{{pool::container, pool::face_panel, pool::bottle_holder, pool::bottle_liquid}},
                          {{pool::container, pool::face_panel, pool::bottle_holder, pool::bottle_liquid, pool::picture,
                            pool::card_suit},
                           Is::Sprite}})},
        {pool::liquid_csb, {}},
        {pool::sun_csb, with(kFaceCard, {{{pool::container, pool::bitmap_amount}, Is::Text}})},
        {pool::sun_top_csb, {}},
        {pool::sandglass_csb,
         {{{pool::container, pool::sandglass_holder}}, {{pool::container, pool::level_label}, Is::Text}}},
        {pool::snow_csb, {{{pool::container, pool::bitmap_amount}, Is::Text}}},
        {pool::ice_csb, {}},
        {pool::timer_csb, {{{pool::scroll_view, pool::container}}}},
        {pool::leaves_csb,
         {{{pool::container, Step(pool::slot_, 0)}},
          {{pool::container, Step(pool::slot_, 1)}},
          {{pool::container, Step(pool::slot_, 2)}}}},
        {pool::faces_csb,
         {{{pool::container, pool::scroll_view, pool::face_panel, pool::first_face_number}, Is::Sprite},
          {{pool::container, pool::scroll_view, pool::face_panel, pool::first_face_suit}, Is::Sprite},
          {{pool::container, pool::scroll_view, pool::face_panel, pool::second_face_number}, Is::Sprite},
          {{pool::container, pool::scroll_view, pool::face_panel, pool::second_face_suit}, Is::Sprite}}},
        {pool::countdown_csb, {{{pool::container, pool::countdown_box, pool::countdown_inner, "Text"}, Is::Text}}},
        {pool::falling_leaf_csb,
         {{{Step(pool::marker_b, 0)}}, {{Step(pool::marker_b, 1)}}, {{Step(pool::marker_b, 2)}}}},
        {pool::medusa_counter_csb,
         {{{pool::container}},
          {{pool::container, pool::bitmap_amount}, Is::Text},
          {{pool::stone_panel}},
          {{pool::stone_panel, pool::stone_mark_one}},
          {{pool::stone_panel, pool::stone_mark_two}}}},
        {pool::bomb_csb,
         {{{pool::container, pool::bomb_body, pool::bitmap_amount}, Is::Text},
          {{pool::container, pool::bomb_body, pool::labels_under}}}},
        {pool::coins_csb, {}},
        {pool::flowers_csb, {}},
        {pool::shift_csb, {}},
        {pool::shift_black_csb, {}},
        {pool::lock_csb, {}},
        {pool::ticket_merge_csb, {}},
        {pool::ticket_magic_pair_csb, {}},
        {pool::ticket_monkey_run_csb, {}},
        {pool::ticket_wish_wheel_csb, {}},
        {pool::ticket_treasure_express_csb, {}},
        {pool::explosion_csb, {}},
        {pool::flower_effect_csb, {}},
        {pool::stone_csb, {}},
        {pool::wheat_blast_csb, {}},
    };
}

// Uses dynamic_cast, so a subclass of the wanted class passes too. Is::Node accepts anything, even
// null, so the caller has to rule out a missing node first.
bool hasKind(Node* node, Is is) {
    switch (is) {
        case Is::Node: return true;
        case Is::Sprite: return dynamic_cast<engine::Sprite*>(node) != nullptr;
        case Is::Text: return dynamic_cast<engine::ui::Text*>(node) != nullptr;
        case Is::Button: return dynamic_cast<engine::ui::Button*>(node) != nullptr;
    }
    // Reached only by a value outside the enum, as each case above returns.
    return false;
}

// Once a name is not found the node stays null through the remaining names, so a gap anywhere in
// the path ends as null. An empty path returns the starting node itself.
Node* follow(Node* node, const std::vector<std::string>& path) {
    for (const std::string& name : path) node = node ? node->getChildByName(name) : nullptr;
    return node;
}

// The node paths of a built layout's timeline tracks.
std::vector<std::vector<std::string>> trackPaths(const std::string& file) {
    auto* files = engine::FileUtils::getInstance();
    // The name is resolved through the search paths first, so the text comes from the file the
    // engine finds under that name.
    const std::string text = files->getStringFromFile(files->fullPathForFilename(file));
    std::vector<std::vector<std::string>> paths;
    cJSON* root = cJSON_Parse(text.c_str());
    // cJSON returns null for a lookup in null, and the loop below runs zero times on null. A
    // layout without a timeline or tracks therefore gives an empty list.
    const cJSON* tracks = cJSON_GetObjectItem(cJSON_GetObjectItem(root, "timeline"), "tracks");
    const cJSON* track = nullptr;
    cJSON_ArrayForEach(track, tracks) {
        std::vector<std::string> path;
        const cJSON* p = cJSON_GetObjectItem(track, "path");
        const cJSON* name = nullptr;
        // A path is either an array of names, one per level, or a single string for a direct child
        // of the root. With neither, the path stays empty and the track counts as belonging to the
        // root.
        if (cJSON_IsArray(p)) cJSON_ArrayForEach(name, p) path.emplace_back(name->valuestring);
        else if (cJSON_IsString(p)) path.emplace_back(p->valuestring);
        paths.push_back(path);
    }
    // Safe to free only now: valuestring points into this tree, and emplace_back has copied each
    // name into its own std::string.
    cJSON_Delete(root);
    return paths;
}

}  // namespace

TEST_F(CardTest, CardLayoutsHoldEveryChildTheCardsLookUp) {
    for (const LayoutCase& c : cases()) {
        const std::string file = getPoolString(c.slot);
        Node* root = engine::CSLoader::createNode(file);
        ASSERT_NE(root, nullptr) << file;
        for (const Lookup& l : c.lookups) {
            Node* node = root;
            std::string where = file;
            for (const Step& s : l.path) {
                where += "/" + s.name();
                // The walk goes on after a missing child, with node staying null, so that the
                // message below shows the whole path wanted and not just the part that was found.
                node = node ? node->getChildByName(s.name()) : nullptr;
            }
            // Stops the test at the first missing node, which also keeps null away from hasKind. A
            // node of the wrong class is only recorded, and the loop moves on to the next lookup.
            ASSERT_NE(node, nullptr) << where;
            EXPECT_TRUE(hasKind(node, l.is)) << where;
        }
        // Every animated node is there too, so no track of the timeline goes astray.
        engine::RefPtr<engine::ActionTimeline> timeline(engine::CSLoader::createTimeline(file));
        ASSERT_TRUE(timeline) << file;
        for (const auto& path : trackPaths(file)) {
            std::string where = file;
            for (const auto& n : path) where += "/" + n;
            // Unlike the lookups above, a missing track node does not end the test, so one run
            // lists all the tracks of a layout that lead nowhere.
            EXPECT_NE(follow(root, path), nullptr) << "track " << where;
        }
    }
}

// Covers just the layouts listed here, each with the frame its timeline has to reach.
TEST_F(CardTest, CardTimelinesReachTheirLastFrames) {
    struct Case {
        PoolSlot slot;
        int lastFrame;
    };
    const Case cases[] = {{pool::plain_csb, 230},         {pool::volcano_csb, 230},     {pool::add3_csb, 550},
                          {pool::tumbler_black_csb, 198}, {pool::tumbler_red_csb, 198}, {pool::bottle_csb, 549},
                          {pool::sun_csb, 255},           {pool::sun_top_csb, 1160},    {pool::ice_csb, 275},
                          {pool::timer_csb, 200},         {pool::leaves_csb, 120},      {pool::faces_csb, 56},
                          {pool::countdown_csb, 150},     {pool::snow_csb, 60},         {pool::medusa_counter_csb, 300},
                          {pool::flowers_csb, 310},       {pool::lock_csb, 46},         {pool::explosion_csb, 75}};
    for (const Case& c : cases) {
        engine::RefPtr<engine::ActionTimeline> timeline(engine::CSLoader::createTimeline(getPoolString(c.slot)));
        ASSERT_TRUE(timeline) << getPoolString(c.slot);
        // The frame is a lower bound: for plain_csb a duration of 230 or 300 passes and 229 fails,
        // so a timeline may grow longer without a change here.
        EXPECT_GE(timeline->getDuration(), c.lastFrame) << getPoolString(c.slot);
    }
}
