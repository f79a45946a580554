#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

// Shows the prizes of a bought train; the grant credited them before it opened. Its button
// sends the train of an open treasure express screen on its round trip.
class LayerSaleTreasureExpressComplete : public ui::PopupScreen {
public:
    static LayerSaleTreasureExpressComplete* create(std::vector<TreasureExpress::Prize> prizes);
    bool init() override;
    engine::ui::Button* okButton() const { return okButton_; }
    int shownPrizes() const { return static_cast<int>(prizes_.size()); }

private:
    std::vector<TreasureExpress::Prize> prizes_;
    engine::ui::Button* okButton_ = nullptr;
};

}  // namespace peaks::store
