#pragma once
#include <functional>
#include <vector>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::merge {

class LayerMergeBoard;

// The storage popup: every slot with its stored item, whose tap puts it back on the board, and
// after the last one the next slot, bought for its price in coins.
class LayerMergeStorage : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20, kPerRow = 6;
    static constexpr float kSlotDx = 134, kSlotX = 68, kSlotDy = 123, kSlotTop = 65, kContentWidth = 800, kContentHeight = 430;
    ENGINE_CREATE_FUNC(LayerMergeStorage)
    ~LayerMergeStorage() override;
    bool init() override;
    void refreshView() override;

    struct Slot {
        engine::Node* node = nullptr;
        engine::ui::Button* take = nullptr;
        engine::Node* picture = nullptr;
        engine::ui::Button* buy = nullptr;
        engine::ui::Button* info = nullptr;  // the stored item's chain
    };
    const std::vector<Slot>& slots() const { return slots_; }
    engine::ui::ScrollView* list() const { return list_; }
    engine::ui::Text* description() const { return description_; }
    engine::ui::Button* closeButton() const { return close_; }
    // Run when it has closed.
    std::function<void()> onClosed;

private:
    Slot makeSlot(int index);
    void drawSlot(int index);
    void takeBack(int index);
    void buySlot(int index);
    void showChain(int index);

    std::vector<Slot> slots_;
    engine::ui::ScrollView* list_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Button* close_ = nullptr;
};

}  // namespace peaks::merge
