#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::merge {

// The home icon of the merge game: shown while a season runs, with its days left (a clock in
// the last day) and a badge of the chests waiting; a touch opens the merge scene.
class ItemMergeIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(ItemMergeIcon)
    ItemMergeIcon();
    void refreshView() override;

protected:
    void onTouch() override;
};

}  // namespace peaks::merge
