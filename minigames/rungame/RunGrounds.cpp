/*
 * Builds the floors and zones of a map from tiles laid rightward from a placeholder, with bodies
 * that do not move. Ground, sky ground and slippery strips share lay(), which gives the whole
 * strip one body, so there are no seams between tiles. The bridge instead gives each plank its own
 * body, so that a contact can name the plank that was stepped on.
 */
#include "minigames/rungame/RunGrounds.h"

#include <algorithm>

#include "core/StringPool.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
// Limits the number of sprites and the body's width when a map asks for a huge length.
constexpr int kMaxTiles = 400;

engine::Sprite* tile(const char* frame, engine::Node* parent, const engine::Vec2& at) {
    auto* s = engine::Sprite::createWithSpriteFrameName(frame);
    if (s == nullptr) return nullptr;
    // Anchored at the top left, tiles hang below y 0, which makes that the walking surface and
    // matches the body centred at -height / 2.
    s->setAnchorPoint({0, 1});
    s->setPosition(at);
    parent->addChild(s, -1);
    return s;
}
}  // namespace

void NodeRunStrip::lay(int tiles, float tileWidth, float height, const char* edge, const char* middle, RunMasks masks,
                       bool capEnd) {
    if (root_ == nullptr) return;
    tiles = std::clamp(tiles, 1, kMaxTiles);
    for (int i = 0; i < tiles; ++i) {
        // Three tiles give an edge, a middle and a mirrored edge. Without capEnd the last one is a
        // middle tile, so another strip can follow on. A single tile is the first and stays
        // unmirrored.
        const bool first = i == 0, last = i == tiles - 1 && capEnd;
        engine::Sprite* s = tile(first || last ? edge : middle, root_, {static_cast<float>(i) * tileWidth, 0});
        if (s != nullptr && last && !first) s->setFlippedX(true);
    }
    length_ = static_cast<float>(tiles) * tileWidth;
    giveBody(engine::PhysicsShape::box({length_, height}, {}, {length_ / 2, -height / 2}), masks, false);
}

void NodeGround::bindMapNode(engine::Node* root, LayerGameRun* level, int variant, int end, bool counted) {
    attach(root, level, std::string("NodeGround"), kTagGround);
    // The variant is either the tile count itself or an addition to three: 2 means 2 tiles when
    // counted and 5 otherwise. An uncounted strip is always capped at its right end.
    const int tiles = counted ? variant : 3 + variant;
    lay(tiles, kTile, kHeight, "tag/invention/clad_must.png", "tag/invention/clad_information.png",
        {kCatGround, 0x51, 0x51}, !counted || end != 0);
}

void NodeSkyGround::bindMapNode(engine::Node* root, LayerGameRun* level, int variant, bool counted) {
    attach(root, level, std::string("NodeSkyGround"), kTagSkyGround);
    lay(counted ? variant : variant + 1, kTile, kHeight, "tag/invention/clad_avenue.png",
        "tag/invention/clad_event.png", {kCatGround, 0x11, 0x11});
}

void NodeSlippy::bindMapNode(engine::Node* root, LayerGameRun* level, int variant) {
    attach(root, level, std::string("NodeSlippy"), kTagSlippy);
    lay(variant == 0 ? 3 : 5, NodeSkyGround::kTile, NodeSkyGround::kHeight, "tag/invention/ice_edge.png",
        "tag/invention/ice_middle.png", {kCatGround, 0x11, 0x11});
}

void NodeDropBridge::bindMapNode(engine::Node* root, LayerGameRun* level, int len) {
    if (root == nullptr) return;
    // Must come before attach(), which adds this actor as a child; clearing afterwards would
    // remove the actor too.
    root->removeAllChildren();
    attach(root, level, pool::node_3193x, kTagPlank);
    len = std::clamp(len, 1, kMaxTiles);
    for (int i = 0; i < len; ++i) {
        auto* plank = engine::Sprite::createWithSpriteFrameName("tag/invention/clad_recordset.png");
        if (plank == nullptr) continue;
        plank->setPosition(kPlankStep * static_cast<float>(i) + 24, -15.5f);
        plank->setTag(i == len - 1 ? kTagLastPlank : kTagPlank);
        root->addChild(plank);
        // The body goes on the plank, not on the placeholder, so the contact reports the plank's
        // own node.
        giveBody(engine::PhysicsShape::box({50, 31}, {}, {0, -3}), {kCatItem, 1, 1}, false, false, plank);
    }
}

void NodeDropBridge::dropPlank(engine::Node* plank) {
    if (plank == nullptr || root_ == nullptr) return;
    // Only the picture goes. The hidden plank keeps its node and body, so the player still has
    // footing while a copy falls.
    plank->setVisible(false);
    auto* copy = engine::Sprite::createWithSpriteFrameName("tag/invention/clad_recordset.png");
    if (copy == nullptr) return;
    copy->setPosition(plank->getPosition());
    root_->addChild(copy);
    copy->runAction(engine::Sequence::create(engine::DelayTime::create(0.07f),
                                             engine::EaseSineIn::create(engine::MoveBy::create(1.3f, {0, -720})),
                                             engine::RemoveSelf::create()));
}

void NodeTriggerLine::bindMapNode(engine::Node* root, LayerGameRun* level) {
    attach(root, level, pool::node_3195x, kTagTriggerLine);
    if (root == nullptr) return;
    const engine::Size size = root->getContentSize();
    // A placeholder without a size still gets a box of at least 1 by 1.
    giveBody(engine::PhysicsShape::box({std::max(size.width, 1.0f), std::max(size.height, 1.0f)}),
             {kCatTrigger, 0x10, 0x10}, false);
}

void NodeWaterZone::bindMapNode(engine::Node* root, LayerGameRun* level, int len) {
    attach(root, level, pool::node_3185x, kTagWaterZone);
    if (root == nullptr) return;
    len = std::clamp(len, 1, kMaxTiles);
    // Tile 0 is not created here, though the width below counts it.
    for (int i = 1; i < len; ++i) {
        if (auto* s = engine::Sprite::createWithSpriteFrameName("tag/invention/clad_science.png")) {
            s->setPosition(kTile * static_cast<float>(i) + 80.5f, -kDepth);
            root->addChild(s, -1);
        }
    }
    const float width = static_cast<float>(len) * kTile;
    // Centred a full kDepth down, the box has its top half a kDepth below the placeholder, so the
    // player sinks a little before touching it.
    giveBody(engine::PhysicsShape::box({width, kDepth}, {}, {static_cast<float>(static_cast<int>(width / 2)), -kDepth}),
             {kCatWater, 1, 1}, false);
}

}  // namespace peaks::rungame
