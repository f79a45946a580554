#pragma once
#include "cardgame/cards/NodeCard.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

// A numbered suit card (types 0 to 3, the two-faced 30 and the locked 31), with the
// attachments only plain cards carry.
class NodeCardNormal : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardNormal)
    NodeCardNormal();

    void initComposition() override;
    void turnFront() override;
    void refreshView() override;
    void describeFields(std::string& out) const override;

    engine::Sprite* facePanel = nullptr;
    engine::Node* backPanel = nullptr;
    engine::Sprite* numberSprite = nullptr;
    engine::Sprite* miniNumberSprite = nullptr;
    engine::Sprite* suitSprite = nullptr;

private:
    void refreshCornerSuits(int suit);
    void refreshNumber();
};

}  // namespace peaks::cardgame
