#pragma once
#include "store/HomeIconBase.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home icon of the piggy bank: shown while a cycle runs and the piggy is not bought, with
// the cycle's countdown and a badge on its last day; a full piggy wobbles. A touch opens it.
class PiggyBankIcon : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(PiggyBankIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }
    engine::Node* lastDayBadge() const { return badge_; }

private:
    void onTouch() override;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
};

}  // namespace peaks::store
