#pragma once
#include "eventkit/EventIcon.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace peaks::store {

// The home icon of the magical sale: shown while the sale runs, with its countdown, its
// looping shine and a sparkle that follows the shine; a touch opens the sale.
class MagicalSaleIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(MagicalSaleIcon)
    MagicalSaleIcon();
    ~MagicalSaleIcon() override;
    engine::ParticleSystem* sparkle() const { return sparkle_; }

private:
    void onBound() override;
    // Every 1/60 s: the sparkle follows its anchor, which the icon's timeline moves, then a redraw.
    void onTick();
    engine::Node* anchor_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
};

}  // namespace peaks::store
