#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::progress {

// The car race's home icon: shown while a race runs, with the time left and the player's place
// once the player has a won level; a touch opens the race. After a won level it flashes.
class CarRaceIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(CarRaceIcon)
    CarRaceIcon();
    // The add-car effect: the icon bounces and sparkles.
    void showAddCarEffect();
    engine::Node* effect() const { return effect_; }

protected:
    void onBound() override;

private:
    engine::Node* effect_ = nullptr;
};

}  // namespace peaks::progress
