#pragma once
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "merge/MergeBoardModel.h"

namespace peaks::merge {

class LayerMergeBoard;

// One cell of the merge board: shows the cell's item, follows the finger while dragged and
// reports the finger to the board, which decides what a drop does.
class NodeMergeItem : public engine::Node {
public:
    static constexpr float kItemScale = 0.59f, kTouchSide = 80;
    ENGINE_CREATE_FUNC(NodeMergeItem)
    void bind(BoardCell cell, LayerMergeBoard* board);

    // Redraws the picture and the bubble, hint and build marks from the board's cell.
    void refreshView();
    // Back onto the cell with a small squash.
    void returnToCell();
    // The new item of a merge pops in.
    void playLevelUp();
    void showMergeHint(bool on);
    void playHintBounce();
    // A dropped item (a chest's, a bubble copy) flies in from a point of the board.
    void flyInFrom(engine::Vec2 start, float wait, bool last);
    void jumpInFrom(engine::Vec2 start);

    BoardCell cell() const { return cell_; }
    engine::Sprite* sprite() const { return sprite_; }
    engine::Node* bubbleMark() const { return bubble_; }
    engine::Node* hintMark() const { return hint_; }
    const MergeItem& shownItem() const { return shown_; }

private:
    bool onBegan(engine::Vec2 world);
    void onMoved(engine::Vec2 world);
    void onEnded(engine::Vec2 world);

    BoardCell cell_;
    LayerMergeBoard* board_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    engine::Sprite* bubble_ = nullptr;
    engine::Sprite* hint_ = nullptr;
    engine::Sprite* buildCheck_ = nullptr;
    MergeItem shown_{-1, -1};
    engine::Vec2 touchStart_;
    bool dragging_ = false;
};

}  // namespace peaks::merge
