#pragma once
// The special cards: wild cards, cards that add cards to the stock, and cards that act when
// tapped. The factory's table names each card's type, layout and class; what a card does to the
// game is the table's.
#include "cardgame/cards/NodeCard.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

// A special card that is its layout and nothing more (the wild cards, volcano, mole remover,
// windmill); its row says whether it turns up and whether it shows the base attachments.
class NodeCardSpecial : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardSpecial)
    void initComposition() override;
    void turnFront() override;
    void refreshView() override;
    bool resetFieldsLike(const NodeCard& fresh) override;
    void describeFields(std::string& out) const override;
    engine::Node* facePanel = nullptr;
};

// Number 1 pulls red cards, any other number black cards; each colour has its own layout.
class NodeCardMagnet : public NodeCardSpecial {
public:
    ENGINE_CREATE_FUNC(NodeCardMagnet)
    void initComposition() override;
    bool resetFieldsLike(const NodeCard& fresh) override;
    void describeFields(std::string& out) const override;
    // It flies to the middle, glows and wobbles while it pulls.
    void playPullAnimation();
    // Its face fades away; the node stays where it is.
    void playLeaveAnimation();
    engine::Node* magnetPicture = nullptr;
    engine::Node* magnetGlow = nullptr;
};

class NodeCardVolcano : public NodeCardSpecial {
public:
    ENGINE_CREATE_FUNC(NodeCardVolcano)
    // It flies to the middle and jolts once.
    void playEruption();
    // Its face fades, then the card goes.
    void playFinishAnimation();
    static constexpr float kFinishSeconds = 0.5f;
};

class NodeCardWindmill : public NodeCardSpecial {
public:
    ENGINE_CREATE_FUNC(NodeCardWindmill)
    // It flies to the middle, blows and goes.
    void playLeaveAnimation();
};

class NodeCardMole : public NodeCardSpecial {
public:
    ENGINE_CREATE_FUNC(NodeCardMole)
    void initComposition() override;
    void describeFields(std::string& out) const override;
    engine::Node* moleSkeleton = nullptr;
};

class NodeCardAddNum : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardAddNum)
    void initComposition() override;
    void refreshView() override;
    void describeFields(std::string& out) const override;
    engine::Sprite* numberSprite = nullptr;
};

// The dice card: every new one throws its own number of cards, 1 to 6.
class NodeCardAddRand : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardAddRand)
    void initComposition() override;
    void setCardData(CardData* data) override;
    void refreshView() override;
    bool resetFieldsLike(const NodeCard& fresh) override;
    void describeFields(std::string& out) const override;
    engine::Node* facePanel = nullptr;
    engine::Sprite* numberSprite = nullptr;
    engine::Sprite* diceSprite = nullptr;
    int diceValue = 0;
};

// The cards that add three cards to the stock (types 10, 11 and 32 to 34).
class NodeCardAdd3 : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardAdd3)
    void initComposition() override;
    void turnFront() override;
    void refreshView() override;
    void describeFields(std::string& out) const override;
    // The card flies to the middle of the table, shows its three cards and goes.
    void playLeaveAnimation();
    // How long the leaving flight lasts before the card is gone.
    static constexpr float kLeaveSeconds = 0.5f + 2.1833334f;
    engine::Node* facePanel = nullptr;
};

}  // namespace peaks::cardgame
