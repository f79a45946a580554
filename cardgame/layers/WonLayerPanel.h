#pragma once
#include "engine/scene/Node.h"

namespace peaks::cardgame {

// A running event's panel on the won layer. It is built ahead, while the win cascade plays,
// showing the event's count before this level's; the layer's entry then banks the level's.
class WonLayerPanel : public engine::Node {
public:
    // Banks the won level's tickets (or its stars, for an event that counts them) into the
    // event and plays the change; once, on the layer's entry.
    virtual void bank(int stars) = 0;
};

}  // namespace peaks::cardgame
