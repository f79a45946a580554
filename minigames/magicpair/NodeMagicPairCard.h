#pragma once
#include "engine/scene/Node.h"

namespace engine {
class ActionTimeline;
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine

namespace peaks::minigames {

class LayerMagicPairBoard;

// One card of the board. It has no picture of its own: its placeholder in the stage layout shows
// it, turned by the card timeline (1 dealt, 1..31 face down, 31..76 face up, 90..135 back down,
// 151..189 matched).
class NodeMagicPairCard : public engine::Node {
public:
    static constexpr int kDealt = 1, kFaceDown = 31, kFaceUp = 76, kBackFrom = 90, kBackTo = 135;
    static constexpr int kMatchFrom = 151, kMatchTo = 189;

    ENGINE_CREATE_FUNC(NodeMagicPairCard)
    void bindPlaceholder(engine::Node* placeholder, LayerMagicPairBoard* board);
    void refreshView();
    void play(int from, int to);
    // Jumps off the board to the right (+1) or left (-1), turning and fading.
    void flyAway(int direction);

    int value = -1;
    bool faceUp = false;
    engine::Node* placeholder() const { return placeholder_; }
    engine::ui::Widget* button() const { return button_; }
    engine::Sprite* face() const { return face_; }
    int currentFrame() const;

private:
    void onButtonTouch(int phase);
    engine::Node* placeholder_ = nullptr;
    LayerMagicPairBoard* board_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::Sprite* face_ = nullptr;
};

}  // namespace peaks::minigames
