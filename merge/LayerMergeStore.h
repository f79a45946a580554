#pragma once
#include <array>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks::merge {

// The merge game's shop over the merge scene: a kind-0 chest for coins, two chest packs and a
// discounted one through the host's purchases, the kind-0 chests owned and what each kind holds.
class LayerMergeStore : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 65;
    // The packs of the tag-2, tag-3 and discount buttons.
    static constexpr std::array<int, 2> kPacks{23, 24};
    static constexpr int kDiscountPack = 25;
    // The coin chest flies to the chest count in this long.
    static constexpr float kFlight = 1.25f;
    ENGINE_CREATE_FUNC(LayerMergeStore)
    ~LayerMergeStore() override;
    bool init() override;
    void refreshView() override;
    // Seconds left of the discount, 0 on the day without.
    static int getLeftTime();
    // Adds the store to the merge scene that holds `from` (or is it), unless one shows there.
    static LayerMergeStore* open(engine::Node* from);

    engine::ui::Button* closeButton() const { return close_; }
    engine::ui::Button* coinChestButton() const { return coinChest_; }
    engine::ui::Button* packButton(size_t i) const { return packs_[i]; }
    engine::ui::Button* discountButton() const { return discount_; }
    engine::ui::Button* tipButton(size_t kind) const { return tips_[kind]; }
    engine::ui::Text* chestCount() const { return chestCount_; }
    engine::ui::Text* countdown() const { return countdown_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* noDiscount() const { return noDiscount_; }

private:
    void buyCoinChest();
    void showTips(size_t kind);

    engine::ui::Button* close_ = nullptr;
    engine::ui::Button* coinChest_ = nullptr;
    std::array<engine::ui::Button*, 2> packs_{};
    engine::ui::Button* discount_ = nullptr;
    std::array<engine::ui::Button*, 3> tips_{};
    engine::ui::Text* chestCount_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* offer_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* noDiscount_ = nullptr;
    // Chests bought here still in the air: granted already, counted once they land.
    int flying_ = 0;
};

}  // namespace peaks::merge
