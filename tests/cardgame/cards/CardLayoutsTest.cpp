#include <initializer_list>
#include <string>
#include <variant>
#include <vector>
#include <cjson/cJSON.h>

#include "cardgame/cards/CardNodeKit.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

using engine::Node;

namespace {

// One step of a lookup: a pool slot, a pool slot with a number after it, or a literal name.
struct Step {
    Step(int s) : slot(s) {}
    Step(int s, int n) : slot(s), number(n) {}
    Step(const char* n) : literal(n) {}
    int slot = -1;
    int number = -1;
    std::string literal;
    std::string name() const {
        if (!literal.empty()) return literal;
        return getPoolString(slot) + (number >= 0 ? std::to_string(number) : "");
    }
};

enum class Is { Node, Sprite, Text, Button };

struct Lookup {
    std::vector<Step> path;
    Is is = Is::Node;
};

struct LayoutCase {
    int slot;
    std::vector<Lookup> lookups;
};

const std::vector<Lookup> kFlipCard = {{{72}, Is::Button}, {{119, 470}, Is::Sprite}, {{119, 236}, Is::Sprite}};
const std::vector<Lookup> kFaceCard = {{{72}, Is::Button}, {{119, 470}, Is::Sprite}};

std::vector<Lookup> with(std::vector<Lookup> base, std::initializer_list<Lookup> more) {
    base.insert(base.end(), more);
    return base;
}

std::vector<LayoutCase> cases() {
    return {
        {2256, with(kFlipCard, {{{119, 470, 2261}, Is::Sprite}, {{119, 470, 2262}, Is::Sprite},
                                {{119, 470, 2263}, Is::Sprite}})},
        {2326, kFaceCard}, {2963, kFaceCard}, {2334, kFaceCard}, {467, kFaceCard},
        {2329, kFlipCard}, {3019, kFlipCard}, {2935, kFlipCard}, {2242, kFlipCard},
        {2214, {{{72}, Is::Button}, {{119, 236, 2218}, Is::Sprite}}},
        {2337, {{{72}, Is::Button}, {{119, 236, 2341, 2218}, Is::Sprite}, {{119, 236, 2345}, Is::Sprite}}},
        {2347, with(kFlipCard, {{{119, 470, 175}}, {{119, 470, 175, 181}}})},
        {3012, with(kFlipCard, {{{119, 470, 175}}, {{119, 470, 175, 181}}})},
        {2427, with(kFaceCard, {{{119, 2432, 141}, Is::Text}})},
        {2434, with(kFaceCard, {{{119, 2432, 141}, Is::Text}})},
        {2441, with(kFaceCard, {{{119, 470, 2446, 2447}}, {{119, 470, 2446, 2447, 175, 2263}, Is::Sprite}})},
        {2448, {}},
        {2419, with(kFaceCard, {{{119, 141}, Is::Text}})},
        {2425, {}},
        {2355, {{{119, 2358}}, {{119, 43}, Is::Text}}},
        {2361, {{{119, 141}, Is::Text}}},
        {2368, {}},
        {2373, {{{30, 119}}}},
        {2380, {{{119, Step(110, 0)}}, {{119, Step(110, 1)}}, {{119, Step(110, 2)}}}},
        {2387, {{{119, 30, 470, 2395}, Is::Sprite}, {{119, 30, 470, 2396}, Is::Sprite},
                {{119, 30, 470, 2397}, Is::Sprite}, {{119, 30, 470, 2398}, Is::Sprite}}},
        {2399, {{{119, 2405, 2406, "Text"}, Is::Text}}},
        {2415, {{{Step(461, 0)}}, {{Step(461, 1)}}, {{Step(461, 2)}}}},
        {2249, {{{119}}, {{119, 141}, Is::Text}, {{2252}}, {{2252, 2253}}, {{2252, 2254}}}},
        {2267, {{{119, 2270, 141}, Is::Text}, {{119, 2270, 181}}}},
        {2276, {}}, {2280, {}}, {2287, {}}, {2289, {}}, {2292, {}},
        {2298, {}}, {2301, {}}, {2304, {}}, {2307, {}}, {2310, {}},
        {2315, {}}, {2318, {}}, {2320, {}}, {2323, {}},
    };
}

bool hasKind(Node* node, Is is) {
    switch (is) {
        case Is::Node: return true;
        case Is::Sprite: return dynamic_cast<engine::Sprite*>(node) != nullptr;
        case Is::Text: return dynamic_cast<engine::ui::Text*>(node) != nullptr;
        case Is::Button: return dynamic_cast<engine::ui::Button*>(node) != nullptr;
    }
    return false;
}

Node* follow(Node* node, const std::vector<std::string>& path) {
    for (const std::string& name : path) node = node ? node->getChildByName(name) : nullptr;
    return node;
}

// The node paths of a built layout's timeline tracks.
std::vector<std::vector<std::string>> trackPaths(const std::string& file) {
    auto* files = engine::FileUtils::getInstance();
    const std::string text = files->getStringFromFile(files->fullPathForFilename(file));
    std::vector<std::vector<std::string>> paths;
    cJSON* root = cJSON_Parse(text.c_str());
    const cJSON* tracks = cJSON_GetObjectItem(cJSON_GetObjectItem(root, "timeline"), "tracks");
    const cJSON* track = nullptr;
    cJSON_ArrayForEach(track, tracks) {
        std::vector<std::string> path;
        const cJSON* p = cJSON_GetObjectItem(track, "path");
        const cJSON* name = nullptr;
        if (cJSON_IsArray(p)) cJSON_ArrayForEach(name, p) path.emplace_back(name->valuestring);
        else if (cJSON_IsString(p)) path.emplace_back(p->valuestring);
        paths.push_back(path);
    }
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
                node = node ? node->getChildByName(s.name()) : nullptr;
            }
            ASSERT_NE(node, nullptr) << where;
            EXPECT_TRUE(hasKind(node, l.is)) << where;
        }
        // Every animated node is there too, so no track of the timeline goes astray.
        engine::RefPtr<engine::ActionTimeline> timeline(engine::CSLoader::createTimeline(file));
        ASSERT_TRUE(timeline) << file;
        for (const auto& path : trackPaths(file)) {
            std::string where = file;
            for (const auto& n : path) where += "/" + n;
            EXPECT_NE(follow(root, path), nullptr) << "track " << where;
        }
    }
}

TEST_F(CardTest, CardTimelinesReachTheirLastFrames) {
    struct Case { int slot; int lastFrame; };
    const Case cases[] = {{2256, 230}, {2329, 230}, {467, 550}, {2427, 198}, {2434, 198}, {2441, 549},
                          {2419, 255}, {2425, 1160}, {2368, 275}, {2373, 200}, {2380, 120}, {2387, 56},
                          {2399, 150}, {2361, 60}, {2249, 300}, {2280, 310}, {2292, 46}, {2315, 75}};
    for (const Case& c : cases) {
        engine::RefPtr<engine::ActionTimeline> timeline(engine::CSLoader::createTimeline(getPoolString(c.slot)));
        ASSERT_TRUE(timeline) << c.slot;
        EXPECT_GE(timeline->getDuration(), c.lastFrame) << getPoolString(c.slot);
    }
}
