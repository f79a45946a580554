#pragma once
#include <string>

#include "core/ui/Screen.h"
#include "names/PoolNames.h"

namespace peaks::ui {

// A screen over the running one: a black layer of alpha 150 fills the layout's dim holder behind
// the panel and takes every touch it covers, and the open frames play once.
class PopupScreen : public Screen {
public:
    // The layout child that the dim layer fills.
    static constexpr PoolSlot kDimHolderSlot = pool::dim_holder;
    static constexpr uint8_t kDimAlpha = 150;

    // Fills the dim holder of a popup layout with the black layer; for layouts a popup adds itself.
    static void dimLayout(engine::Node* layoutRoot);

protected:
    // Loads the popup's layout as the root and plays frames 0..openTo. False when it is missing.
    bool openPopup(PoolSlot fileSlot, int openTo);
    bool openPopupFile(const std::string& file, int openTo);

private:
    bool dress(bool loaded, int openTo);
};

}  // namespace peaks::ui
