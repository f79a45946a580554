#pragma once
#include <array>

#include "core/ui/Screen.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace peaks::board {

// The popup of square 12: four closed boxes with a random reward each; three may be opened, and
// collecting pays the opened ones.
class LayerMonopolyReward3Box : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyReward3Box)
    bool init() override;

    struct Box {
        engine::Node* holder = nullptr;
        engine::RefPtr<engine::ActionTimeline> timeline;
        engine::ui::Button* button = nullptr;
        int kind = 0;
        int count = 0;
        bool opened = false;
    };
    const Box& box(int i) const { return boxes_[static_cast<size_t>(i)]; }
    int openedCount() const { return opened_; }
    engine::ui::Button* collectButton() const { return collect_; }

    void openBox(int d);
    void collect();

private:
    std::array<Box, 4> boxes_{};
    int opened_ = 0;
    engine::ui::Text* counter_ = nullptr;
    engine::ui::Button* collect_ = nullptr;
    bool collected_ = false;
};

}  // namespace peaks::board
