#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "merge/MergeCollection.h"
#include "merge/MergeItems.h"

namespace engine::ui {
class Button;
class ScrollView;
}  // namespace engine::ui

namespace peaks::merge {

// The collection: every chain in play as a row of its levels, made ones shown, the others locked,
// and on the reward levels a chest that pays once the level is made.
class LayerMergeSet : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20, kPerLine = 8;
    static constexpr float kCellStep = 94, kLineStep = 100, kRowTitle = 44, kRowGap = 16, kContentWidth = 760;
    ENGINE_CREATE_FUNC(LayerMergeSet)
    ~LayerMergeSet() override;
    bool init() override;
    void refreshView() override;

    struct Cell {
        MergeItem item;
        engine::Node* picture = nullptr;
        engine::Node* lock = nullptr;
        engine::ui::Button* chest = nullptr;
    };
    const std::vector<Cell>& cells() const { return cells_; }
    // The cell of that chain and level; nullptr when it is not listed.
    const Cell* cell(MergeItemType type, int level) const;
    engine::ui::ScrollView* list() const { return list_; }
    engine::ui::Button* closeButton() const { return close_; }
    // Chains whose rows show at this build stage.
    static bool rowShown(MergeItemType type, int stage);

private:
    float makeRow(MergeItemType type, float top);
    void makeNextRow();
    static void drawCell(const Cell& cell, const MergeCollection::Snapshot& bits);
    void claim(const Cell& cell);

    std::vector<Cell> cells_;
    // Chains whose rows are still to be made, top first, and where the next one starts.
    std::vector<MergeItemType> pendingRows_;
    float nextTop_ = 0;
    engine::ui::ScrollView* list_ = nullptr;
    engine::ui::Button* close_ = nullptr;
};

}  // namespace peaks::merge
