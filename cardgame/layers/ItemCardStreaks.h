#pragma once
#include "core/ui/Screen.h"

namespace engine::ui {
class ImageView;
}

namespace peaks::cardgame {

class LayerCardTable;

// The HUD's streak bar: every card played onto the waste drops its picture into the next slot;
// a full bar pays its reward (100 coins, one plain card or one wild card into the stock), and a
// second later the next reward is drawn and the bar empties. A stock draw empties it too.
class ItemCardStreaks : public ui::Screen {
public:
    static constexpr int kMaxSlots = 6;
    enum Reward { kCoins = 0, kPlainCard = 1, kWildCard = 2 };
    static constexpr int kRewardCoins = 100;
    static constexpr float kNextRewardDelay = 1.0f;

    // The table is where card rewards go; none for a copy that only shows the bar.
    static ItemCardStreaks* create(LayerCardTable* table);
    bool init(LayerCardTable* table);

    // The picture a played card of this type leaves in its slot (1 to 7).
    static int pictureOf(int cardType);
    static int slotsFor(int rewardKind) { return 4 + rewardKind; }

    // Puts a played card in; true when the bar of six is now one card short of full.
    bool addCardType(int cardType);
    // Takes the last card back (undo); a reward already paid stays paid.
    void removeCardType();
    void clearCardTypes();
    // Draws the next reward by the rewards paid so far in the try and empties the bar.
    void resetForLevel();
    // A new try: the reward waiting to be drawn is dropped and the rewards start over.
    void resetForTry();
    void refreshView() override;

    int slotCount = 5;
    int filledCount = 0;
    int slotTypes[kMaxSlots] = {};
    int rewardKind = kPlainCard;
    int rewardRound = 0;

    engine::ui::ImageView* background = nullptr;
    engine::Size backgroundSize;
    engine::Node* slots[kMaxSlots] = {};
    engine::Node* rewardIcon = nullptr;
    int slotSpacing = 0;

private:
    void payReward();
    void showPicture(engine::Node* picture, int value);

    LayerCardTable* table_ = nullptr;
};

}  // namespace peaks::cardgame
