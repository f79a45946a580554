#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::jackpot {

// The jackpot's home icon: the time left and a badge of the free drops; binding it turns five
// stored tickets into a free drop, and a touch opens the ball-drop scene.
class LayerJackpotIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(LayerJackpotIcon)
    LayerJackpotIcon();

protected:
    void onBound() override;
    void onTouch() override;

private:
    bool opening_ = false;
};

}  // namespace peaks::jackpot
