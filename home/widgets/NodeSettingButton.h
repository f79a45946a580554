#pragma once
#include "engine/scene/Node.h"

namespace engine {
class ActionTimeline;
}

namespace peaks::home {

// The home settings button: it wiggles while unread mails wait and opens the settings panel.
class NodeSettingButton : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeSettingButton)
    ~NodeSettingButton() override;
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();

private:
    engine::ActionTimeline* timeline_ = nullptr;
    bool wiggling_ = false;
};

}  // namespace peaks::home
