#pragma once
#include <array>

#include "cardgame/cards/NodeCard.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

// A numbered suit card (types 0 to 3, the two-faced 30 and the locked 31), with the
// attachments only plain cards carry and the steps the table runs on them.
class NodeCardNormal : public NodeCard {
public:
    static constexpr int kTicketKinds = 5;

    ENGINE_CREATE_FUNC(NodeCardNormal)

    void initComposition() override;
    void turnFront() override;
    void refreshView() override;

    // The number drift after a move: drift 2 goes down, any other value up by the drift.
    void shiftNumber();
    void tickBomb();
    void tickMedusa();
    // One spent card on a stone.
    void tickStone();
    void playStoneEffect();
    void clearWheat();
    void wiltFlowers();
    void showWoodpecker();
    // The waste card's number and suit take the lock's place.
    void unlock(int suit, int number);
    // True while no event ticket lies on the card.
    bool canTakeTicket() const;

    engine::Sprite* facePanel = nullptr;
    engine::Node* backPanel = nullptr;
    engine::Sprite* numberSprite = nullptr;
    engine::Sprite* miniNumberSprite = nullptr;
    engine::Sprite* suitSprite = nullptr;
    engine::Node* lockNode = nullptr;
    engine::ActionTimeline* lockTimeline = nullptr;
    std::array<int, kTicketKinds> ticketCounts{};

private:
    void refreshWheat();
    void refreshWoodpecker();
    void refreshBomb();
    void refreshCoins();
    void refreshFlowers();
    void refreshMedusa();
    void refreshShift();
    void refreshLock();
    void refreshTickets();
    void refreshNumber();
    void refreshCornerSuits(int suit);
    void stoneEffect();
};

}  // namespace peaks::cardgame
