#pragma once
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::minigames {

// A popup's title, in every language: the text on the ribbon where the layout has one, else the
// bare title text.
inline void showTitleOnRibbon(engine::Node* panel, int textId) {
    engine::Node* ribbon = poolChild(panel, pool::title_picture);
    auto* bare = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text));
    if (ribbon != nullptr) {
        ribbon->setVisible(true);
        setLabelText(textChild(ribbon), textId);
    }
    if (bare != nullptr) {
        bare->setVisible(ribbon == nullptr);
        setLabelText(bare, textId);
    }
}

}  // namespace peaks::minigames
