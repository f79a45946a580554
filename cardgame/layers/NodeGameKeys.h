#pragma once
#include "core/ui/Screen.h"

namespace engine::ui {
class Text;
}

namespace peaks::cardgame {

// The HUD's key counter of a level of several desks: the keys still to collect before the next
// desk is dealt, or an open lock once none is left.
class NodeGameKeys : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(NodeGameKeys)
    bool init() override;
    // Shown exactly when the level has more than one desk.
    void refreshView() override;
    void setKeyCount(int n);
    // On: the key and its count; off: the state icon alone.
    void showKeys(bool on);
    // Where key flights end.
    engine::Vec2 getKeyWorldPosition() const;

    engine::Node* stateIcon = nullptr;
    engine::Node* keyIcon = nullptr;
    engine::ui::Text* countLabel = nullptr;
    int shownCount = 0;
};

}  // namespace peaks::cardgame
