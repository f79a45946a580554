#pragma once
#include <functional>
#include <string>

#include "core/ui/Screen.h"

namespace engine::ui {
class Text;
}

namespace peaks::cardgame {

class LayerCardTable;

// The level is still being played: neither lost nor won, and its last table card not yet played
// (from then on it is won, and the tray's buttons have nothing left to do).
bool isLevelInPlay(const LayerCardTable& table);

// The undo, +5 and quit buttons, which come and go with the state of the table. Shown, a button
// is redrawn and pops in with its layout's frames 0 to its rest frame, taking touches from the
// first. Hidden, it takes no touch from that moment on (a button on its way out must never take
// a second paid tap), plays frames 50 to 65 and leaves the screen at their end.
class HudButton : public ui::Screen {
public:
    static constexpr int kHideFrom = 50, kHideTo = 65;

    // In view and not on its way out: the one state in which the button acts on a tap.
    bool isShown() const { return isVisible() && !hiding_; }
    bool isHiding() const { return hiding_; }
    // A show during a hide drops the hide and pops in from the start.
    void show();
    void hide();
    // Ends a hide whose frames are over, then shows or hides as asked; run once a frame.
    void showWhen(bool shown);

    engine::ui::Button* button = nullptr;
    engine::ui::Text* label = nullptr;

protected:
    // Loads the layout, binds the tap and stands at rest, hidden until the table asks for it.
    bool initButton(PoolSlot layoutFile, int restFrame, std::function<void()> onTap);
    // The label shows "<owned> left" when one is owned, else the price; made in a string kept with
    // the button, so a button shown again builds no text.
    void showOwnedOrPrice(int owned, int price);

private:
    int restFrame_ = 0;
    bool hiding_ = false;
    std::string text_;
};

}  // namespace peaks::cardgame
