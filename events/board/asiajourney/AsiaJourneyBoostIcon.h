#pragma once
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::board {

// A boost's icon on the board's side: its countdown while the boost runs, a buy look otherwise.
// With neither boost running only one buy icon shows, by the clock's ten minutes.
class AsiaJourneyBoostIcon : public engine::Node {
public:
    ~AsiaJourneyBoostIcon() override;
    void bindIconNode(engine::Node* placeholder, engine::Node* board);
    void refreshView();
    void onTick(float);
    bool superDice() const { return superDice_; }
    engine::Node* button() const { return button_; }
    engine::Node* tip() const { return tip_; }
    bool isShownNow() const { return place_ != nullptr && place_->isVisible(); }

protected:
    explicit AsiaJourneyBoostIcon(bool superDice) : superDice_(superDice) {}

private:
    void onTouch();
    bool superDice_;
    engine::Node* place_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* buyLook_ = nullptr;
    engine::Node* activeLook_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* tip_ = nullptr;
};

class AsiaJourneyExtraCoins : public AsiaJourneyBoostIcon {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyExtraCoins)
    AsiaJourneyExtraCoins() : AsiaJourneyBoostIcon(false) {}
};

class AsiaJourneySuperDice : public AsiaJourneyBoostIcon {
public:
    ENGINE_CREATE_FUNC(AsiaJourneySuperDice)
    AsiaJourneySuperDice() : AsiaJourneyBoostIcon(true) {}
};

}  // namespace peaks::board
