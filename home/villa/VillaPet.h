#pragma once
#include "core/ui/LoadedLayout.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace peaks::home {

// The room's pet: it idles through its animations, dances or smiles when touched, says one of
// its lines when tapped, and can be dragged about the room, which it remembers until the next
// home scene puts it back on its spot.
class VillaPet {
public:
    // `node` is the pet's node in the room; the pet is placed at `spot` and the spot stored.
    VillaPet(engine::Node* node, int room, engine::Vec2 spot);

    // Every frame: the idle cycle comes round when the pet has been left alone long enough.
    void update(float dt);
    void onTouchBegan(const engine::Vec2& location);
    // True when the touch drags the pet (so the room does not pan).
    bool onMove(const engine::Vec2& delta);
    void onTouchEnded(const engine::Vec2& location);
    void showSpeech();

    // The rectangle, in world space, that picks the pet up.
    bool holds(const engine::Vec2& location) const;
    engine::Node* node() const { return node_; }
    engine::SkeletonAnimation* skeleton() const { return skeleton_; }
    engine::Node* bubble() const { return bubble_.node; }
    bool busy() const { return busy_; }
    bool speaking() const { return speaking_; }
    bool dragged() const { return dragged_; }

    static constexpr float kIdleInterval = 16.833332f;
    static constexpr float kSpeechSeconds = 3.8333333f;
    static constexpr int kFirstSpeechRow = 213, kSpeechRows = 22;

private:
    void playIdleCycle();
    void clampToRoom();

    engine::Node* node_ = nullptr;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    ui::LoadedLayout bubble_;
    engine::Node* speechLabel_ = nullptr;
    engine::Sprite* bubbleBack_ = nullptr;
    int room_ = 0;
    float idleTimer_ = 0, idleInterval_ = 0;
    bool busy_ = false, dragged_ = false, speaking_ = false, touchedOnPet_ = false;
};

}  // namespace peaks::home
