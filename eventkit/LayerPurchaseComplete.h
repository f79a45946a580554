#pragma once
#include <functional>
#include <vector>

#include "core/GameItem.h"
#include "core/names/Names.h"
#include "core/ui/PopupScreen.h"

namespace peaks::eventkit {

// What one event's purchase-complete popup differs in: its layout, its texts and where the
// credited items sit on the panel.
struct CompleteLook {
    PoolSlot layout{};
    std::function<void()> loadPictures{};  // the sheets its layout draws from; may be empty
    int openTo = 20;
    int okText = 3;                                  // the button's language row
    std::function<void(engine::Node* panel)> texts{};  // title and description; may be empty
    float firstX = 0, stepX = 0, iconY = 0, iconScale = 1, amountShift = 0;
    // When above 0, the row is centred on this x instead of starting at firstX.
    float rowMiddle = 0;
    // Lays the credited items out itself, instead of the row above; may be empty.
    std::function<void(engine::Node* panel, const std::vector<Item>& credited)> layItems{};
    std::function<void(engine::Node* parent)> onClosed{};  // as the button closes it; may be empty
};

// The popup the poll opens after an event's grant: it shows exactly the items the grant
// credited (it credits nothing itself) and closes on its button.
class LayerPurchaseComplete : public ui::PopupScreen {
public:
    bool init() override;
    engine::ui::Button* okButton() const { return okButton_; }
    int shownItems() const { return static_cast<int>(credited_.size()); }

protected:
    LayerPurchaseComplete(CompleteLook look, std::vector<Item> credited)
        : look_(std::move(look)), credited_(std::move(credited)) {}

    // The two-phase creation of a subclass whose constructor takes the credited items.
    template <class T, class... Args>
    static T* make(Args&&... args) {
        auto* popup = new T(std::forward<Args>(args)...);
        if (popup->init()) {
            popup->autorelease();
            return popup;
        }
        delete popup;
        return nullptr;
    }

private:
    CompleteLook look_;
    std::vector<Item> credited_;
    engine::ui::Button* okButton_ = nullptr;
};

}  // namespace peaks::eventkit
