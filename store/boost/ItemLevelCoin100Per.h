#pragma once
#include "eventkit/EventIcon.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home widget of the timed level-coins boost: its countdown while the boost runs, hidden
// otherwise. A touch explains the boost.
class ItemLevelCoin100Per : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(ItemLevelCoin100Per)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;

private:
    void onTouch() override;
};

}  // namespace peaks::store
