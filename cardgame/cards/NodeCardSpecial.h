#pragma once
// The special cards: wild cards, cards that add cards to the stock, and cards that act
// when tapped. Each loads its own layout and shows its face; what a card does to the game
// is the table's.
#include "cardgame/cards/NodeCard.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

// A special card whose redraw shows none of the base overlays.
class NodeCardPlainFace : public NodeCard {
public:
    void refreshView() override {}
};

// A special card that turns face up once uncovered.
class NodeCardFaceUp : public NodeCardPlainFace {
public:
    void turnFront() override;
};

class NodeCardWild : public NodeCardPlainFace {
public:
    ENGINE_CREATE_FUNC(NodeCardWild)
    void initComposition() override;
    void setCardData(CardData* data) override;
};

class NodeCardAddNum : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardAddNum)
    void initComposition() override;
    void refreshView() override;
    engine::Sprite* numberSprite = nullptr;
};

// The dice card: every new one throws its own number of cards, 1 to 6.
class NodeCardAddRand : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardAddRand)
    void initComposition() override;
    void setCardData(CardData* data) override;
    void refreshView() override;
    engine::Node* facePanel = nullptr;
    engine::Sprite* numberSprite = nullptr;
    engine::Sprite* diceSprite = nullptr;
    int diceValue = 0;
};

class NodeCardVolcano : public NodeCardFaceUp {
public:
    ENGINE_CREATE_FUNC(NodeCardVolcano)
    void initComposition() override;
    void setCardData(CardData* data) override;
    engine::Node* facePanel = nullptr;
};

class NodeCardMagnet : public NodeCardFaceUp {
public:
    engine::Node* facePanel = nullptr;
    engine::Node* magnetPicture = nullptr;
    engine::Node* magnetGlow = nullptr;

protected:
    void composeMagnet(PoolSlot layoutSlot);
};

// Pulls red cards (the magnet card with number 1).
class NodeCardMagnetRed : public NodeCardMagnet {
public:
    ENGINE_CREATE_FUNC(NodeCardMagnetRed)
    void initComposition() override;
};

class NodeCardMagnetBlack : public NodeCardMagnet {
public:
    ENGINE_CREATE_FUNC(NodeCardMagnetBlack)
    void initComposition() override;
};

// The cards that add three cards to the stock (types 10, 11 and 32 to 34).
class NodeCardAdd3 : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardAdd3)
    void initComposition() override;
    void setCardData(CardData* data) override;
    void turnFront() override;
    void refreshView() override;
    engine::Node* facePanel = nullptr;
};

class NodeCardMoleRemove : public NodeCardFaceUp {
public:
    ENGINE_CREATE_FUNC(NodeCardMoleRemove)
    void initComposition() override;
};

class NodeCardMole : public NodeCardFaceUp {
public:
    ENGINE_CREATE_FUNC(NodeCardMole)
    void initComposition() override;
    engine::Node* facePanel = nullptr;
    engine::Node* moleSkeleton = nullptr;
};

class NodeCardWindmill : public NodeCardFaceUp {
public:
    ENGINE_CREATE_FUNC(NodeCardWindmill)
    void initComposition() override;
    engine::Node* facePanel = nullptr;
};

// Colour wild cards keep the base overlays.
class NodeCardWildRed : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardWildRed)
    void initComposition() override;
    void setCardData(CardData* data) override;
};

class NodeCardWildBlack : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardWildBlack)
    void initComposition() override;
    void setCardData(CardData* data) override;
};

}  // namespace peaks::cardgame
