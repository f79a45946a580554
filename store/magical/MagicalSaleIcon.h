#pragma once
#include "store/HomeIconBase.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace engine

namespace peaks::store {

// The home icon of the magical sale: shown while the sale runs, with its countdown and its
// looping shine; a touch opens the sale.
class MagicalSaleIcon : public HomeIconBase {
public:
    ENGINE_CREATE_FUNC(MagicalSaleIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    engine::Node* button() const { return button_; }
    engine::ParticleSystem* sparkle() const { return sparkle_; }
    ~MagicalSaleIcon() override;

private:
    void onTouch() override;
    // Every 1/60 s: the sparkle follows its anchor, which the icon's timeline moves, then a redraw.
    void onTick();
    engine::ui::Text* countdown_ = nullptr;
    engine::Node* anchor_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
};

}  // namespace peaks::store
