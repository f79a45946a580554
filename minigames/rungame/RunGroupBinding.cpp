/*
 * Turns a loaded map layout into live game objects by walking two levels of named nodes.
 * LayerGameRun::bindGroups takes the layout's direct children as groups, looks up their names in a
 * fixed table and passes the children of a matching group to the binder whose member name they
 * contain. A binder creates the actor and calls its bindMapNode with the node and the level.
 * Settings that differ from one placement to the next, such as a length, come from the node's
 * custom property through getPropertyInt. Nodes that match nothing are left as they are.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/StringPool.h"
#include "engine/layout/ComExtensionData.h"
#include "minigames/rungame/LayerGameRun.h"
#include "minigames/rungame/RunEnemies.h"
#include "minigames/rungame/RunGrounds.h"
#include "minigames/rungame/RunObstacles.h"
#include "minigames/rungame/RunPickups.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
using Bind = std::function<void(engine::Node* child, LayerGameRun* level, const std::string& name)>;

// nodeName is searched for inside the child's name, so a child called "NodeBanana_7" still matches
// "NodeBanana".
struct Member {
    std::string nodeName;
    Bind bind;
};
// Unlike its members, a group is matched by its whole name. Members are tried in the order they
// are listed.
struct Group {
    const char* name;
    std::vector<Member> members;
};

// For actors that need just the node and the level. If create fails, the node stays in the map
// without an actor.
template <class T>
Bind plain() {
    return [](engine::Node* child, LayerGameRun* level, const std::string&) {
        if (auto* o = T::create()) o->bindMapNode(child, level);
    };
}

// For actors placed with a "len" and a "left" setting. A missing "len" arrives as 0, and "left"
// counts as true at exactly 1, so leaving it out means false.
template <class T>
Bind walker() {
    return [](engine::Node* child, LayerGameRun* level, const std::string&) {
        if (auto* o = T::create())
            o->bindMapNode(child, level, getPropertyInt(child, "len"), getPropertyInt(child, "left") == 1);
    };
}

// Both bounds are included: from 0 to 1 with "NodeSlippy" gives NodeSlippy0 and NodeSlippy1. The
// number is fixed inside each binder by `make`, so nothing has to parse it out of the node name
// later.
std::vector<Member> variantsOf(const char* prefix, int from, int to, const std::function<Bind(int)>& make) {
    std::vector<Member> out;
    for (int i = from; i <= to; ++i) out.push_back({prefix + std::to_string(i), make(i)});
    return out;
}

// Built on the first call and kept for the life of the program, so the references bindGroups holds
// while it binds stay valid. A new kind of map object needs an entry here, or its nodes are
// skipped.
const std::vector<Group>& groups() {
    static const std::vector<Group> table = [] {
        auto pooled = [](PoolSlot slot, Bind b) { return Member{getPoolString(slot), std::move(b)}; };
        std::vector<Member> grounds = variantsOf("NodeGround", 0, 6, [](int i) -> Bind {
            return [i](engine::Node* c, LayerGameRun* l, const std::string&) {
                if (auto* o = NodeGround::create()) o->bindMapNode(c, l, i, 0);
            };
        });
        // No numbered name contains "NodeGroundX" or is contained in it, so its place in the list
        // doesn't matter.
        grounds.push_back({"NodeGroundX", [](engine::Node* c, LayerGameRun* l, const std::string&) {
                               if (auto* o = NodeGround::create())
                                   o->bindMapNode(c, l, getPropertyInt(c, "len"), getPropertyInt(c, "end"), true);
                           }});
        std::vector<Member> sky = variantsOf("NodeSkyGround", 1, 5, [](int i) -> Bind {
            return [i](engine::Node* c, LayerGameRun* l, const std::string&) {
                if (auto* o = NodeSkyGround::create()) o->bindMapNode(c, l, i);
            };
        });
        sky.push_back({"NodeSkyGroundX", [](engine::Node* c, LayerGameRun* l, const std::string&) {
                           if (auto* o = NodeSkyGround::create()) o->bindMapNode(c, l, getPropertyInt(c, "len"), true);
                       }});
        std::vector<Member> slippys = variantsOf("NodeSlippy", 0, 1, [](int i) -> Bind {
            return [i](engine::Node* c, LayerGameRun* l, const std::string&) {
                if (auto* o = NodeSlippy::create()) o->bindMapNode(c, l, i);
            };
        });
        return std::vector<Group>{
            {"Bananas", {{"NodeBanana", plain<NodeBanana>()}}},
            {"Mushrooms", {pooled(pool::node_3189x, plain<NodeMushroom>())}},
            {"Barrels", {pooled(pool::node_3190x, plain<NodeBarrel>())}},
            {"5Bananas", {pooled(pool::node_3191x, plain<NodeBananaGroup>())}},
            {"Boxes", {pooled(pool::node_106x, plain<NodeBox>())}},
            {"DropBridges", {pooled(pool::node_3193x, [](engine::Node* c, LayerGameRun* l, const std::string&) {
                 if (auto* o = NodeDropBridge::create()) o->bindMapNode(c, l, getPropertyInt(c, "len"));
             })}},
            {"Grounds", grounds},
            {"SkyGrounds", sky},
            {"Shields", {pooled(pool::node_3194x, plain<NodeShield>())}},
            {"Pendulums", {pooled(pool::node_3198x, plain<NodePendulum>())}},
            {"RollingStones", {pooled(pool::node_3196x, plain<NodeRollingStone>())}},
            {"TreeStumps", {pooled(pool::node_3197x, plain<NodeTreeStump>())}},
            {"Turtles", {pooled(pool::node_3200x, plain<NodeTurtle>())}},
            {"WaterColumns", {{"NodeWaterColumn", plain<NodeWaterColumn>()}}},
            {"Magnets", {pooled(pool::node_3202x, plain<NodeMagnet>())}},
            {"Fishes", {pooled(pool::node_3203x, plain<NodeFish>())}},
            {"Women", {pooled(pool::node_3204x, walker<NodeWoman>())}},
            {"StaticStones", {pooled(pool::node_3205x, plain<NodeStaticStone>())}},
            {"Snakes", {pooled(pool::node_3206x, walker<NodeSnake>())}},
            {"Slippys", slippys},
            {"Rides", {pooled(pool::node_3207x, plain<NodeRide>())}},
            {"Dinos", {pooled(pool::node_3208x, walker<NodeDino>())}},
        };
    }();
    return table;
}
}  // namespace

// Reads one number from a property of alternating keys and values joined by '*': with
// "len*12*left*1", "len" gives 12 and "left" gives 1. Missing keys and unreadable values both give
// 0, so a caller can't tell them from a real 0.
int getPropertyInt(const engine::Node* node, const std::string& key) {
    if (node == nullptr) return 0;
    const std::string text = engine::getCustomProperty(node);
    // The shortest useful text is a one-letter key, the star and one digit.
    if (text.size() < 3) return 0;
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t star = text.find('*', from);
        parts.push_back(text.substr(from, star == std::string::npos ? std::string::npos : star - from));
        if (star == std::string::npos) break;
        from = star + 1;
    }
    if (parts.size() < 2) return 0;
    // Looking one part ahead skips a last key without a value: "len*4*left" still gives 4 for
    // "len" and 0 for "left". If a key is repeated, its first pair decides.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i] != key) continue;
        char* end = nullptr;
        const long v = std::strtol(parts[i + 1].c_str(), &end, 10);
        // strtol leaves `end` at the start when it finds no digits, so "px" gives 0 while "12px"
        // gives 12.
        if (end == parts[i + 1].c_str()) return 0;
        // Clamping happens before the cast, so a huge value can't wrap when long is wider than
        // int: 250000 becomes 100000.
        return static_cast<int>(std::clamp(v, -100000L, 100000L));
    }
    return 0;
}

void LayerGameRun::bindGroups(engine::Node* mapLayout) {
    if (mapLayout == nullptr) return;
    // The children of a group are copied first: binding may add nodes to the group.
    std::vector<engine::Node*> groupNodes(mapLayout->getChildren().begin(), mapLayout->getChildren().end());
    for (engine::Node* groupNode : groupNodes) {
        for (const Group& group : groups()) {
            if (groupNode->getName() != group.name) continue;
            std::vector<engine::Node*> children(groupNode->getChildren().begin(), groupNode->getChildren().end());
            for (engine::Node* child : children)
                for (const Member& m : group.members)
                    if (child->getName().find(m.nodeName) != std::string::npos) {
                        // The first matching member takes the child and the break keeps a second
                        // actor off the same node. A child named "NodeGround12" would therefore be
                        // bound as variant 1.
                        m.bind(child, this, m.nodeName);
                        break;
                    }
        }
    }
}

}  // namespace peaks::rungame
