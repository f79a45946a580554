#pragma once
#include <functional>
#include <initializer_list>

#include "core/ui/PopupScreen.h"

namespace peaks::dreamdash {

// A popup of the dream dash's screens: the layout of a slot over the dim, its frames played by
// the screen that owns it, its buttons bound by that screen. Removal goes through remove(), once.
class DreamDashPopup : public ui::PopupScreen {
public:
    static DreamDashPopup* create(PoolSlot layout, int openTo);
    engine::Node* panel() const;
    // Binds the button at the path under the panel.
    engine::ui::Button* bind(std::initializer_list<PoolSlot> path, std::function<void()> fn);
    void play(int from, int to, bool loop = false) const;
    // The title on its ribbon, the heading under it and the claim button's label, by language id.
    void setTexts(int caption, int heading, int headingLines, int button);
    // Leaves the parent after `seconds`; false when already leaving.
    bool removeAfter(float seconds);

private:
    bool removing_ = false;
};

}  // namespace peaks::dreamdash
