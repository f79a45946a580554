#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks::minigames {

class NodeMagicPairCard;

// The magic pair's play screen for one stage: face-down pairs dealt on the stage layout's places,
// two turned per move; a match flies off, a cleared board wins the stage. It sells three more
// moves for coins and a pair finder that shows one pair without costing a move.
class LayerMagicPairBoard : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 50, kMoreMovesPrice = 5000, kPairFinderPrice = 3000, kMoreMoves = 3;
    static constexpr int kStageLayouts = 10, kDefaultBoosters = 2;
    static constexpr float kCheckDelay = 0.65f, kMissDelay = 0.75f, kMatchSeconds = 1.4333334f;
    static constexpr float kFinderLock = 2.0f, kWinHold = 3.0f, kPanelSlide = 0.3f;

    ENGINE_CREATE_FUNC(LayerMagicPairBoard)
    bool init() override;
    void refreshView() override;

    void pickCard(NodeMagicPairCard* card);
    void checkPair(bool spend);
    void usePairFinder();
    static int boosters();

    std::vector<NodeMagicPairCard*> cards;
    NodeMagicPairCard* firstPick = nullptr;
    NodeMagicPairCard* secondPick = nullptr;
    int moves = 0;
    bool busy = false;

    engine::ui::Button* quitButton() const { return quit_; }
    engine::ui::Button* giveUpPanel() const { return giveUp_; }
    engine::ui::Button* moreMovesPanel() const { return moreMoves_; }
    engine::ui::Button* pairFinderButton() const { return finder_; }
    engine::ui::Button* shopButton() const { return shop_; }
    engine::ui::Text* movesText() const { return movesText_; }
    engine::Node* boosterBadge() const { return badge_; }
    engine::Node* finderPrice() const { return finderPrice_; }
    engine::Node* cover() const { return cover_; }
    // True while an attempt or the pair finder is turning cards.
    bool isAnimating() const { return animating_; }

private:
    bool deal();
    void afterMatch();
    void onMoreMoves();
    void onPairFinder();
    void openShop();
    void openQuit();
    void win();
    void slidePanels(bool in);
    void revealPair();

    engine::Node* stage_ = nullptr;
    engine::Node* cover_ = nullptr;
    engine::ui::Button* quit_ = nullptr;
    engine::ui::Button* giveUp_ = nullptr;
    engine::ui::Button* moreMoves_ = nullptr;
    engine::ui::Button* finder_ = nullptr;
    engine::ui::Button* shop_ = nullptr;
    engine::ui::Text* movesText_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* finderPrice_ = nullptr;
    bool animating_ = false;
    bool panelsIn_ = false;
    bool won_ = false;
};

}  // namespace peaks::minigames
