#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::minigames {

// The home icons: shown while the event runs, with its days countdown and a badge of the stages
// the tickets pay; a touch opens the start popup.
class MonkeyRunIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(MonkeyRunIcon)
    MonkeyRunIcon();

protected:
    void onTouch() override;
};

class MagicPairIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(MagicPairIcon)
    MagicPairIcon();
};

}  // namespace peaks::minigames
