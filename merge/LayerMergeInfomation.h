#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"
#include "merge/MergeItems.h"

namespace engine::ui {
class Text;
}

namespace peaks::merge {

// The whole chain of an item: every level of it, with the pictures of the levels the collection
// has reached and a lock on the others.
class LayerMergeInfomation : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20, kEntries = kTopLevel;
    ENGINE_CREATE_FUNC(LayerMergeInfomation)
    bool init() override;
    void setItem(MergeItemType type, int level);
    // Opens the popup for the item on `parent` under its name, unless one shows there already.
    static LayerMergeInfomation* openOn(engine::Node* parent, MergeItem item, int z);
    // What it shows for any chain, for ui::warmUpTexts ahead of its opening.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);

    // The entry of a chain level (1..16); nullptr out of range.
    engine::Node* entry(int level) const;
    engine::ui::Text* itemName() const { return name_; }
    engine::ui::Button* closeButton() const { return close_; }
    // The frame around the shown item's own level.
    engine::Node* currentMark() const { return current_.get(); }

private:
    engine::Node* panel_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::RefPtr<engine::Sprite> current_;
};

}  // namespace peaks::merge
