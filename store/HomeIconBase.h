#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "names/PoolNames.h"

namespace peaks::store {

// What the store's home icons share: their layout laid on the home placeholder, its timeline,
// the button that opens the feature and a redraw once a second.
class HomeIconBase : public engine::Node {
public:
    ~HomeIconBase() override;
    virtual void refreshView() = 0;

protected:
    // Lays the layout on the placeholder, adds this icon to the parent under the name, binds the
    // button (the placeholder's child touch_button) to onTouch and starts the tick.
    bool bindLayout(engine::Node* placeholder, engine::Node* parent, PoolSlot layout, const std::string& name);
    virtual void onTouch() = 0;

    engine::Node* place_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> timeline_;
};

}  // namespace peaks::store
