#pragma once
#include "eventkit/LayerEventHelp.h"

namespace peaks::minigames {

// The rules page of a mini-game event; the two differ only in their layout.
class LayerMiniGameHelp : public eventkit::LayerEventHelp {
public:
    static LayerMiniGameHelp* create(int eventType);

private:
    explicit LayerMiniGameHelp(eventkit::HelpLook look) : LayerEventHelp(std::move(look)) {}
};

}  // namespace peaks::minigames
