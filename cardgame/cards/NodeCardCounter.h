#pragma once
// Card kinds that carry a counter of their own: the tumblers, the bottle and the sun card.
#include "cardgame/cards/NodeCard.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

// Type words of the tumblers; a card with tumbler catches is one whatever its type.
inline constexpr int kTumblerBlackType = 90001;
inline constexpr int kTumblerRedType = 90002;

// Black for an odd number of catches, red for an even one; each colour has its own layout.
class NodeCardTumbler : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardTumbler)
    void initComposition() override;
    void turnFront() override {}
    // Only the catches left; a tumbler shows no attachment overlays.
    void refreshView() override;
    // A played card goes into the tumbler: one catch fewer.
    void catchCard();
    void describeFields(std::string& out) const override;

    engine::Node* facePanel = nullptr;
    engine::Node* countText = nullptr;
};

// Fills with three played cards of the suit it asks for (0, 1 or 2).
class NodeCardBottle : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardBottle)
    void initComposition() override;
    // The suit it asks for first is drawn as the card is dealt.
    void setCardData(CardData* data) override;
    bool resetFieldsLike(const NodeCard& fresh) override;
    void describeFields(std::string& out) const override;
    void turnFront() override {}
    void refreshView() override;
    bool isWantedSuit(int suit) const { return wantedSuit == suit; }
    // A card of the wanted suit flies in; true when that filled the bottle (its third card).
    bool fillBottle();
    // The full bottle stays on the scene this long after its last fill.
    static constexpr float kFullSeconds = 2.3166666f;

    engine::Node* facePanel = nullptr;
    engine::ActionTimeline* liquidTimeline = nullptr;
    engine::Sprite* suitSprite = nullptr;
    int wantedSuit = 0;
    int fillCount = 0;
};

// Counts its sun countdown down; it never carries a sandglass.
class NodeCardSunny : public NodeCard {
public:
    ENGINE_CREATE_FUNC(NodeCardSunny)
    void initComposition() override;
    void turnFront() override {}
    void refreshView() override;
    // One move: the countdown goes down by one (nothing below 1); the table fires the sun at 0.
    void tickSun();
    void describeFields(std::string& out) const override;

    engine::Node* facePanel = nullptr;
    engine::Node* countText = nullptr;
};

}  // namespace peaks::cardgame
