#pragma once
#include <array>
#include <functional>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"
#include "merge/MergeBoardModel.h"

namespace peaks::merge {

class NodeMergeItem;

// The merge board's nodes over its rules: 63 cells, drags and drops, the selection frame, the
// flights of dropped items and the idle hints.
class LayerMergeBoard : public engine::Node {
public:
    // Where a chest's items start from, in the board's space.
    static constexpr float kChestX = 708, kChestY = 100;
    static constexpr int kIdleHintSeconds = 5, kHintsPerIdle = 5;
    ENGINE_CREATE_FUNC(LayerMergeBoard)
    bool init() override;
    ~LayerMergeBoard() override;
    static LayerMergeBoard* instance();

    MergeBoardModel& model() { return model_; }
    NodeMergeItem* cellNode(BoardCell c) const;
    engine::Node* selectionFrame() const { return frame_; }

    // The finger holding the item of `from` is at this world point.
    void dragItem(BoardCell from, engine::Vec2 world);
    // The finger let go of it there.
    void dropItem(BoardCell from, engine::Vec2 world);
    // The cell under a world point, none off the board.
    std::optional<BoardCell> cellAt(engine::Vec2 world) const;

    // Drops n random items with their flights from the chest; false without room for all.
    bool addRandTrain(int n, int topLevel);
    // Puts the item on the first free cell, popping in; false when the board is full.
    bool addItem(MergeItemType type, int level);
    // The flights of items just dropped on these cells, first filled first.
    void showTrain(const std::vector<BoardCell>& placed);
    void refreshSelection();
    void refreshCells();

    // Off the board: asked whether an item dropped at a world point is stored, and told where a
    // dragged item is (the storage button lights up under it).
    std::function<bool(engine::Vec2 world, MergeItem)> storageTakes;
    std::function<void(engine::Vec2 world)> storageHover;
    // The selected cell changed (none: nullopt), for the item panel.
    std::function<void(std::optional<BoardCell>)> onSelect;

private:
    void onTick();
    void dropDone();
    void showBubbleCopy(BoardCell from, BoardCell copy);

    MergeBoardModel model_;
    std::array<NodeMergeItem*, MergeBoardModel::kCells> cells_{};
    engine::Sprite* frame_ = nullptr;
    bool dragSoundPlayed_ = false;
};

}  // namespace peaks::merge
