#include "core/ui/PopupScreen.h"

namespace peaks::ui {

bool PopupScreen::openPopup(PoolSlot fileSlot, int openTo) { return dress(loadLayout(fileSlot), openTo); }

bool PopupScreen::openPopupFile(const std::string& file, int openTo) { return dress(loadLayoutFile(file), openTo); }

void PopupScreen::dimLayout(engine::Node* layoutRoot) {
    if (engine::Node* holder = child(layoutRoot, {kDimHolderSlot})) {
        const engine::Size size = holder->getContentSize();
        holder->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height));
    }
}

bool PopupScreen::dress(bool loaded, int openTo) {
    if (!loaded) return false;
    dimLayout(root());
    layout_.play(0, openTo);
    return true;
}

}  // namespace peaks::ui
