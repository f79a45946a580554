#include "core/ui/PopupScreen.h"

#include "engine/ui/Widget.h"

namespace peaks::ui {

bool PopupScreen::openPopup(PoolSlot fileSlot, int openTo) { return dress(loadLayout(fileSlot), openTo); }

bool PopupScreen::openPopupFile(const std::string& file, int openTo) { return dress(loadLayoutFile(file), openTo); }

void PopupScreen::dimLayout(engine::Node* layoutRoot) {
    if (engine::Node* holder = child(layoutRoot, {kDimHolderSlot})) {
        const engine::Size size = holder->getContentSize();
        // Behind the holder: a holder that is a button itself ("tap beside to close") hears first.
        holder->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height), -2);
        // The dimmed area takes every touch it covers, so nothing under the popup hears it.
        if (auto* catcher = engine::ui::Widget::create()) {
            catcher->setAnchorPoint({0, 0});
            catcher->setContentSize(size);
            catcher->setTouchEnabled(true);
            holder->addChild(catcher, -1);
        }
    }
}

bool PopupScreen::dress(bool loaded, int openTo) {
    if (!loaded) return false;
    dimLayout(root());
    layout_.play(0, openTo);
    return true;
}

}  // namespace peaks::ui
