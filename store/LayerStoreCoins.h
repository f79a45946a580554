#pragma once
#include <array>

#include "core/ui/PopupScreen.h"

namespace peaks::store {

// The coin store: six coin packs, each bought through the host. A buy only asks; the coins
// come with the grant poll, which leaves the store open and shows its notice above it.
class LayerStoreCoins : public ui::PopupScreen {
public:
    static constexpr int kPackCount = 6;
    static constexpr std::array<int, kPackCount> coinsCount{15000, 50000, 100000, 220000, 600000, 1500000};
    static constexpr std::array<float, kPackCount> g_afStorePrice{1.99f, 5.99f, 9.99f, 19.99f, 49.99f, 99.99f};
    // "$" and the price with two decimals.
    static std::string priceText(int pack);

    ENGINE_CREATE_FUNC(LayerStoreCoins)
    bool init() override;

    // Pack k's buy button (1..6); null when the layout lacks it.
    engine::ui::Button* buyButton(int pack) const;
    engine::ui::Button* closeButton() const { return closeButton_; }

    // The coin-pack grant: the coins, then the notice popup on the scene at z 10.
    static void grantPack(int pack, engine::Node* scene);

private:
    std::array<engine::ui::Button*, kPackCount> buyButtons_{};
    engine::ui::Button* closeButton_ = nullptr;
};

}  // namespace peaks::store
