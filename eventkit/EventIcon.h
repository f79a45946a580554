#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/names/Names.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::eventkit {

// What one event's home icon differs in. The rest is the base's: the layout laid on the home
// placeholder, the button child touch_button, the countdown in days, a badge with its count and
// a redraw once a second.
struct IconLook {
    PoolSlot layout{};
    std::string name;                 // the icon's node name on the home scene
    std::function<int()> timeLeft{};  // the countdown; the icon shows while it is above 0
    std::function<bool()> shown{};    // replaces "timeLeft() > 0" when set
    int loopTo = 0;                   // the timeline loops 0..loopTo; 0 stands on frame 0
    std::vector<PoolSlot> badgePath{};// the badge under the button; none when empty
    std::function<int()> badgeCount{};// the badge shows while it is above 0, with that number
    int layer = -1;                   // a touch opens this ELayers value...
    std::function<engine::Node*()> makeScreen{};// ...or adds this screen once, under screenName
    PoolSlot screenName{};
    std::function<void()> loadPictures{};  // the sheets the layout draws from; may be empty
    // What the screen it opens shows, warmed in home's idle frames while the icon shows; may be empty.
    std::function<void(std::vector<ui::ScreenText>&)> screenTexts{};
};

// The home icon base. An event's icon is a thin subclass handing its look to the constructor;
// icons that are no event's (sales, free coins) use the layout binding and draw themselves.
class EventIcon : public engine::Node {
public:
    ~EventIcon() override;
    // Shown only while the event runs (hidden until bound).
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    virtual void refreshView();

    // Its screen may open by itself, from the popup queue, soon after home opens: its warm-up
    // then starts at once and goes before the others. Set before binding.
    void warmScreenFirst() { warmFirst_ = true; }

    // Warms under owner what the screen of an icon made by `make` shows, while that icon would show:
    // a level won warms the screens the popup queue may open on the home after it.
    static void warmUpScreenOf(const std::function<EventIcon*()>& make, engine::Node* owner);

    engine::Node* button() const { return button_; }
    engine::Node* badge() const { return badge_; }
    engine::ui::Text* badgeText() const;
    engine::ui::Text* countdown() const { return countdown_; }

protected:
    EventIcon() = default;
    explicit EventIcon(IconLook look) : look_(std::move(look)) {}
    // Lays the layout on the placeholder, adds this icon to the parent under the name, binds the
    // button to onTouch and starts the tick.
    bool bindLayout(engine::Node* placeholder, engine::Node* parent, PoolSlot layout, const std::string& name);
    // Set-up beyond the look (an extra light, a wobble), run once the layout is bound.
    virtual void onBound() {}
    virtual void onTouch();
    bool isShown() const;
    // Once shown, the screen's texts are warmed, so the tap that opens it does not pay for them.
    void warmUpScreen();

    IconLook look_;
    engine::Node* place_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
    bool warming_ = false;
    bool warmFirst_ = false;
};

}  // namespace peaks::eventkit
