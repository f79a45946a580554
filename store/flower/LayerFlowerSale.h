#pragma once
#include "eventkit/LayerPurchaseComplete.h"
#include "eventkit/NodeEventTimer.h"
#include <array>
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The flower sale popup: three bundles of coins and chosen items, each bought at most twice.
class LayerFlowerSale : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerFlowerSale)
    static std::string nodeName();
    // What the screen shows, warmed by its home icon.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);

    bool init() override;
    void refreshView() override;

    engine::ui::Button* buyButton(int bundle) const { return buy_[bundle]; }
    engine::ui::Button* slotButton(int bundle, int slot) const { return slotButtons_[bundle][slot]; }
    engine::ui::Text* buysText(int bundle) const { return buysText_[bundle]; }
    engine::ui::Button* closeButton() const { return closeButton_; }

private:
    void onBuy(int bundle);
    void openChooser(int bundle, int slot);

    std::array<engine::ui::Button*, 3> buy_{};
    std::array<engine::ui::Text*, 3> buysText_{};
    std::array<std::array<engine::Node*, 3>, 3> slots_{};
    std::array<std::array<engine::ui::Button*, 3>, 3> slotButtons_{};
    engine::ui::Button* closeButton_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
};

// The chooser of one item slot: its choices around the touched slot; a touch beside them closes it.
class LayerFlowerSaleSelect : public ui::PopupScreen {
public:
    static LayerFlowerSaleSelect* create(int bundle, int slot, const engine::Vec2& at);
    bool init() override;
    engine::ui::Button* option(int choice) const { return choice >= 0 && choice < 4 ? options_[choice] : nullptr; }
    engine::ui::Widget* outside() const { return outside_; }

private:
    void choose(int choice);
    void dismiss();

    int bundle_ = 0, slot_ = 0;
    engine::Vec2 at_;
    bool done_ = false;
    std::array<engine::ui::Button*, 4> options_{};
    std::array<engine::Node*, 4> marks_{};
    engine::ui::Widget* outside_ = nullptr;
};

// Shows what a bought bundle paid; the grant has paid it. Posts nothing.
class LayerFlowerSaleComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerFlowerSaleComplete* create(int bundle, std::vector<Item> items);
    int bundle() const { return bundle_; }

private:
    friend class eventkit::LayerPurchaseComplete;
    LayerFlowerSaleComplete(int bundle, std::vector<Item> items);
    int bundle_ = 0;
};

}  // namespace peaks::store
