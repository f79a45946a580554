#pragma once
#include "eventkit/LayerEventHelp.h"

namespace peaks::board {

// The board's rules page.
class LayerAsiaJourneyHelp : public eventkit::LayerEventHelp {
public:
    static LayerAsiaJourneyHelp* create();

private:
    using LayerEventHelp::LayerEventHelp;
};

// The building screen's rules page.
class LayerAsiaJourneyBuildHelp : public eventkit::LayerEventHelp {
public:
    static LayerAsiaJourneyBuildHelp* create();

private:
    using LayerEventHelp::LayerEventHelp;
};

}  // namespace peaks::board
