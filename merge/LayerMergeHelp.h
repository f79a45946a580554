#pragma once
#include "eventkit/LayerEventHelp.h"

namespace peaks::merge {

// The merge board's rules page, opened by the scene on the first visit and by its help button.
// Closing it hands over to the board's guide, which decides itself whether it shows.
class LayerMergeHelp : public eventkit::LayerEventHelp {
public:
    static LayerMergeHelp* create();

private:
    using LayerEventHelp::LayerEventHelp;
};

// The build stages' rules page, opened by the build popup's help button.
class LayerMergeBuildHelp : public eventkit::LayerEventHelp {
public:
    static LayerMergeBuildHelp* create();

private:
    using LayerEventHelp::LayerEventHelp;
};

}  // namespace peaks::merge
