// A bought piece's arrival: stars fly from the star counter to the furniture button while the home
// takes no touch, then the piece pops or fades in and the room moves on to its next piece.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/ActionHelpers.h"
#include "core/HomeHooks.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Animate.h"
#include "engine/sprites/Sprite.h"
#include "home/SceneHome.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/VillaCompanions.h"
#include "home/villa/VillaModel.h"
#include "home/widgets/VillaWidgets.h"
#include "names/SoundNames.h"

namespace peaks::home {

using namespace engine;

namespace {

constexpr int kFlyingStars = 6;
// The sixth star leaves after 5 * 0.12 = 0.6 s and lands at 1.4 s, before touches return at 1.0 +
// 0.6 = 1.6 s. Raising the gap, the flight time or the star count must keep that order.
constexpr float kStarGap = 0.12f, kStarFlight = 0.8f;
constexpr float kBlockedUntilHolderHides = 1.0f, kBlockedAfterHolderHides = 0.6f;
constexpr const char* kStarFrame = "searching/department/help_refer.png";
constexpr const char* kBurstPrefix = "odr_sad_roundtrip";
constexpr const char* kBurstParticles = "somebody/browser_accessiblequickly_app_parent.plist";

Vec2 unit(float radians) { return {std::cos(radians), std::sin(radians)}; }

// The placed counts whose piece pops in 0.4 s after the reveal starts; the others fade in.
bool popsAt(int room, int placed) {
    // The numbers are placed counts, one more than the piece's index: count 11 in room 0 means
    // furniture_10. In room 3, counts 15 to 19 pop, 20 fades and 21 onwards pop again.
    switch (room) {
        case 0: return placed == 11 || placed == 12 || placed == 16 || placed > 18;
        case 1: return placed == 8 || placed == 14 || placed >= 16;
        case 2: return placed == 5 || placed == 6 || (placed >= 9 && placed <= 11) || placed == 13 || placed == 14 || placed > 15;
        case 3: return placed == 5 || placed == 6 || (placed >= 10 && placed <= 13) || (placed >= 15 && placed != 20);
        case 4: return placed == 6 || (placed >= 8 && placed <= 13) || (placed >= 15 && placed != 20);
        default: return false;
    }
}

// The pop: a squash past the piece's own scale and back, with a small turn.
void popIn(Node* node, float delay, bool small) {
    // The node's own scale is read before it is changed, since every step multiplies it. The large
    // set is divided by its end value 1.428, so it too ends exactly at base: 0.743 / 1.428 is
    // about 0.52, nearly the small set's start. After the delay the pop takes 0.2 + 0.14 + 0.17 =
    // 0.51 s and leaves the rotation at 0.
    const float base = node->getScale();
    const float k = small ? 1.0f : 1.0f / 1.428f;
    const float s0 = small ? 0.52f : 0.743f;
    const Vec2 s1 = small ? Vec2(1.14f, 1.44f) : Vec2(1.627f, 2.056f);
    const Vec2 s2 = small ? Vec2(1.06f, 1.18f) : Vec2(1.514f, 1.685f);
    const float s3 = small ? 1.0f : 1.428f;
    node->setVisible(false);
    node->setScale(s0 * k * base);
    node->runAction(Sequence::create(
        DelayTime::create(delay), Show::create(),
        Spawn::create(ScaleTo::create(0.2f, s1.x * k * base, s1.y * k * base), RotateTo::create(0.2f, 3.0f)),
        Spawn::create(ScaleTo::create(0.14f, s2.x * k * base, s2.y * k * base), RotateTo::create(0.14f, 1.67f)),
        Spawn::create(ScaleTo::create(0.17f, s3 * k * base), RotateTo::create(0.17f, 0.0f))));
}

// With no delay the node is visible from the start at opacity 0; with one it stays hidden until
// Show runs.
void fadeIn(Node* node, float delay) {
    node->setOpacity(0);
    node->setVisible(delay <= 0.0f);
    node->runAction(Sequence::create(DelayTime::create(delay), Show::create(), FadeIn::create(1.0f)));
}

}  // namespace

// The stars are made on the first purchase and reused afterwards. If the frame is missing the list
// stays short or empty, which showGetAni allows for when it counts the stars to fly.
void GameVillaLayer::makeFlyingStars() {
    if (!flyingStars_.empty()) return;
    for (int i = 0; i < kFlyingStarImages; ++i) {
        Sprite* star = Sprite::createWithSpriteFrameName(kStarFrame);
        if (star == nullptr) return;
        star->setVisible(false);
        addChild(star, 20 - i);
        flyingStars_.push_back(star);
    }
}

// Converts the home's star counter into this layer's space, with a fixed point when the counter is
// not there.
Vec2 GameVillaLayer::starCounterPosition() const {
    Node* counter = SceneHome::instance != nullptr ? SceneHome::instance->iconPlace(HomeIcon::VillaStar) : nullptr;
    if (counter == nullptr || counter->getParent() == nullptr) return {640, 680};
    return convertToNodeSpace(counter->getParent()->convertToWorldSpace(counter->getPosition()));
}

// Runs the whole arrival on timers and expects the model to count the new piece already. Stars fly
// from 0 s, the button's holder hides at 1.0 s, touches return at 1.6 s, the piece is revealed at
// 1.8 s, and the room moves on at 2.1 s, or 3.8 s after a long wait. busy_ stays set until 0.05 s
// after that.
void GameVillaLayer::showGetAni(int price) {
    busy_ = true;
    closePanel();
    makeFlyingStars();
    if (SceneHome::instance != nullptr) SceneHome::instance->setTouchable(false);
    Node* holder = furnitureButton != nullptr ? furnitureButton->getParent() : nullptr;
    const Vec2 start = starCounterPosition();
    const Vec2 end = holder != nullptr && holder->getParent() != nullptr
                         ? convertToNodeSpace(holder->getParent()->convertToWorldSpace(holder->getPosition()))
                         : Vec2(640, 360);
    const Vec2 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float angle = std::atan2(d.y, d.x);
    BezierConfig path;
    // Both control points bend to the same side, because angle - 90 and angle + 270 degrees are
    // one direction. For a flight of (100, 0) they lie at start + (40, -12) and start + (60, -12),
    // which gives a shallow, even arc.
    path.controlPoint1 = start + (d + unit(angle - static_cast<float>(M_PI) / 2) * (0.3f * length)) * 0.4f;
    path.controlPoint2 = end + (-d + unit(angle + static_cast<float>(M_PI) * 1.5f) * (0.3f * length)) * 0.4f;
    path.endPosition = end;
    // An earlier flight leaves its stars shrunk to 0.3 at the far end, so all of them are reset
    // before reuse.
    for (Sprite* star : flyingStars_) {
        star->stopAllActions();
        star->setVisible(false);
        star->setPosition(start);
        star->setScale(1.0f);
    }
    getEffectPlayed_ = false;
    // A price of 3 sends three stars and a price of 10 sends six; the list size guards the
    // indexing below.
    const int flying = std::min<int>({price, kFlyingStars, static_cast<int>(flyingStars_.size())});
    for (int i = 0; i < flying; ++i) {
        Sprite* star = flyingStars_[i];
        // Show comes before the delay, so stars still waiting their turn are already visible at
        // the counter.
        star->runAction(Sequence::create(
            Show::create(), DelayTime::create(kStarGap * static_cast<float>(i)),
            Spawn::create(BezierTo::create(kStarFlight, path), ScaleTo::create(kStarFlight, 0.3f)),
            CallFunc::create([this, end] { starLanded(end); }), Hide::create()));
    }
    // The count is taken now and captured, so the later reveal still refers to this purchase.
    const int placed = VillaModel::placedPieces(room);
    ui::afterDelay(this, kBlockedUntilHolderHides, [this, holder] {
        if (holder != nullptr) holder->setVisible(false);
    });
    ui::afterDelay(this, kBlockedUntilHolderHides + kBlockedAfterHolderHides, [this] {
        if (SceneHome::instance != nullptr) SceneHome::instance->setTouchable(true);
        // The villa bars are siblings of this layer, so they are found by type among the parent's
        // children.
        if (engine::Node* scene = getParent()) {
            for (engine::Node* node : scene->getChildren())
                if (auto* bar = dynamic_cast<ItemVillaBar*>(node)) bar->refreshLater();
        }
    });
    const float revealAt = kBlockedUntilHolderHides + kBlockedAfterHolderHides + 0.2f;
    ui::afterDelay(this, revealAt, [this, placed] {
        if (!flyingStars_.empty()) flyingStars_[0]->setVisible(false);
        revealPiece(placed);
    });
    // With the short wait, refreshFurniture runs at 2.1 s, before a popping piece appears at 1.8 +
    // 0.4 = 2.2 s. The long wait covers count 15 of room 0, whose pop needs 1.0 + 0.51 s.
    const bool longWait = room == 0 && (placed == 8 || placed == 15 || placed == 24);
    const float moveOnAt = revealAt + (longWait ? 2.0f : 0.3f);
    ui::afterDelay(this, moveOnAt, [this] {
        refreshFurniture();
        placePetAndView(true);
    });
    // The second refresh follows completeIfDone so that it draws the state that call leaves
    // behind.
    ui::afterDelay(this, moveOnAt + 0.05f, [this] {
        busy_ = false;
        VillaModel::completeIfDone(room);
        refreshFurniture();
    });
}

// Each landing plays the sound and refreshes the star displays, while the burst and particles come
// only with the first star of a purchase; showGetAni resets the flag.
void GameVillaLayer::starLanded(const Vec2& at) {
    playEffect(sfx::browser_accessiblequickly_fas_adventure);
    if (!getEffectPlayed_) {
        getEffectPlayed_ = true;
        if (Animation* frames = addAnimation(kBurstPrefix, 15, 0.06f, kBurstPrefix, 0)) {
            if (Sprite* burst = Sprite::createWithSpriteFrameName(std::string(kBurstPrefix) + "1.png")) {
                burst->setPosition(at);
                addChild(burst, 2);
                burst->runAction(Sequence::create(Animate::create(frames), Hide::create(), RemoveSelf::create()));
            }
        }
        addParticleEffect(this, kBurstParticles, at, Vec2(0.5f, 0.5f), 1.0f);
    }
    if (engine::Node* scene = getParent()) {
        for (engine::Node* node : scene->getChildren())
            if (auto* stars = dynamic_cast<ItemVillaStar*>(node)) stars->refreshView();
    }
}

// Turns the placed count into the piece index, one lower, and brings in that piece with its
// companions while anything it replaces goes away.
void GameVillaLayer::revealPiece(int placed) {
    playEffect(sfx::browser_accessiblequickly_ear_dollar);
    if (roomNode == nullptr || placed < 1) return;
    const int piece = placed - 1;
    Node* node = roomNode->getChildByName("furniture_" + std::to_string(piece));
    if (node != nullptr) {
        // Actions still running on the piece would compete with the pop or fade over scale and
        // opacity.
        node->stopAllActions();
        if (popsAt(room, placed)) popIn(node, 0.4f, false);
        else if ((room == 0 && placed == 15) || (room == 1 && placed == 13)) popIn(node, 1.0f, false);
        else fadeIn(node, 0.0f);
    }
    for (Node* companion : companionsOf(piece)) {
        if (room == 0) continue;  // the first room's companions always show
        if (popsAt(room, placed)) popIn(companion, 0.4f, true);
        else fadeIn(companion, 0.0f);
    }
    // In room 0, the arrival of furniture_13 fades out furniture_12, the piece placed just before
    // it.
    if (room == 0 && placed == 14) {
        if (Node* gone = roomNode->getChildByName("furniture_12"))
            gone->runAction(Sequence::create(FadeOut::create(1.0f), Hide::create()));
    }
    if (VillaModel::hasOldPiece(room, piece)) {
        if (Node* old = roomNode->getChildByName("furniture_old_" + std::to_string(piece))) {
            // Pieces 0 and 1 of rooms 0 to 2, and piece 0 of later rooms, keep the old piece in
            // full for 1 s and then drop it; other old pieces fade out over that second. It is
            // made visible first so that its going can be seen.
            const bool plain = (room <= 2 && piece < 2) || (room >= 3 && piece < 1);
            old->setVisible(true);
            if (plain) old->runAction(Sequence::create(DelayTime::create(1.0f), Hide::create()));
            else old->runAction(Sequence::create(FadeOut::create(1.0f), Hide::create()));
        }
    }
}

}  // namespace peaks::home
