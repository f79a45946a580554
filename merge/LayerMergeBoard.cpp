/*
 * Draws the merge board and turns finger moves into calls on its model, which decides what each
 * drop or placement does. The nodes are then redrawn from the result: a drop picks the animation
 * for its kind, and added items pop or fly in. A one-second tick expires bubbles and bounces the
 * idle hint pair. Item changes end in refreshSelection where the selected cell may have lost its
 * item, which also informs the item panel.
 */
#include "merge/LayerMergeBoard.h"

#include "core/GameClock.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "merge/MergeGuides.h"
#include "merge/MergePictures.h"
#include "merge/NodeMergeItem.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
LayerMergeBoard* g_instance = nullptr;
constexpr float kBoardWidth = 801, kBoardHeight = 635, kStoreShrink = 0.3f, kPopIn = 0.3f;
constexpr float kTrainGap = 0.1f, kTrainWait = 0.33333334f;
const char* const kTickKey = "merge_board_tick";
}  // namespace

LayerMergeBoard* LayerMergeBoard::instance() { return g_instance; }

// The pointer is cleared only when it is still this board, so a board that registered later stays
// reachable through instance().
LayerMergeBoard::~LayerMergeBoard() {
    if (g_instance == this) g_instance = nullptr;
}

bool LayerMergeBoard::init() {
    if (!Node::init()) return false;
    loadMergePictures();
    setContentSize({kBoardWidth, kBoardHeight});
    // A cell's index is row * kColumns + column, the same formula cellNode uses: index kColumns is
    // column 0 of row 1. Cells the model does not accept get no node and stay null in cells_,
    // which is why loops over it check for null.
    for (int i = 0; i < MergeBoardModel::kCells; ++i) {
        const BoardCell c{i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns};
        if (!MergeBoardModel::isValidReturn(c.column, c.row)) continue;
        auto* node = NodeMergeItem::create();
        node->bind(c, this);
        addChild(node);
        cells_[i] = node;
    }
    frame_ = engine::Sprite::createWithSpriteFrameName(kSelectionPicture);
    frame_->setVisible(false);
    addChild(frame_, 2);
    // refreshCells ends in refreshSelection, which uses both frame_ and the model, so the frame is
    // created and the model loaded before it.
    model_.init(getNowSecs());
    refreshCells();
    g_instance = this;
    dragSoundPlayed_ = false;
    schedule([this](float) { onTick(); }, 1.0f, kTickKey);
    return true;
}

NodeMergeItem* LayerMergeBoard::cellNode(BoardCell c) const {
    if (!MergeBoardModel::isValidReturn(c.column, c.row)) return nullptr;
    return cells_[c.row * MergeBoardModel::kColumns + c.column];
}

void LayerMergeBoard::refreshCells() {
    for (NodeMergeItem* node : cells_)
        if (node != nullptr) node->refreshView();
    refreshSelection();
}

std::optional<BoardCell> LayerMergeBoard::cellAt(engine::Vec2 world) const {
    return MergeBoardModel::hitTest(convertToNodeSpace(world));
}

void LayerMergeBoard::dragItem(BoardCell from, engine::Vec2 world) {
    NodeMergeItem* source = cellNode(from);
    if (source == nullptr) return;
    // dragItem runs for each finger position, so the flag limits the sound to one per drag;
    // dropDone rearms it.
    if (!dragSoundPlayed_) {
        dragSoundPlayed_ = true;
        playEffect(sfx::browser_accessiblequickly_ouc_mixup);
    }
    const std::optional<BoardCell> to = cellAt(world);
    if (!to) {
        source->showMergeHint(false);
        if (storageHover) storageHover(world);
        return;
    }
    // Over its own cell the item shows no hint, whatever the model would say of the pair.
    source->showMergeHint(!(*to == from) && model_.showsMergeHint(from, *to));
}

void LayerMergeBoard::dropItem(BoardCell from, engine::Vec2 world) {
    NodeMergeItem* source = cellNode(from);
    if (source == nullptr) return;
    const std::optional<BoardCell> to = cellAt(world);
    // The model gets the storage question as a callback, so storage is asked only if the model
    // calls it. With no storageTakes set the answer is false.
    const DropResult result = model_.drop(from, to, getNowSecs(), [this, world](MergeItem item) {
        return storageTakes && storageTakes(world, item);
    });
    source->showMergeHint(false);
    NodeMergeItem* target = to ? cellNode(*to) : nullptr;
    switch (result.kind) {
        case DropResult::Stored:
            playEffect(sfx::browser_accessiblequickly_aer_instantiated);
            // The node belongs to the cell, not to the item, so it is used again after the shrink.
            // Redraw, scale, order and position are restored at the end of the sequence; done
            // earlier, they would cut off the shrink at the drop point.
            source->stopAllActions();
            source->runAction(engine::Sequence::create(engine::ScaleTo::create(kStoreShrink, 0), engine::CallFunc::create([source] {
                source->refreshView();
                source->setScale(1);
                source->setLocalZOrder(0);
                source->setPosition(MergeBoardModel::getPos(source->cell().column, source->cell().row));
            })));
            break;
        case DropResult::Merged:
            playEffect(sfx::browser_accessiblequickly_dul_macro);
            source->stopAllActions();
            // The source snaps back to its cell without the returnToCell of the other cases, as
            // the merged item now shows on the target.
            source->refreshView();
            source->setScale(1);
            source->setLocalZOrder(0);
            source->setPosition(MergeBoardModel::getPos(from.column, from.row));
            if (target != nullptr) {
                target->refreshView();
                target->playLevelUp();
            }
            if (result.bubbleCopy && to) showBubbleCopy(*to, *result.bubbleCopy);
            break;
        case DropResult::Swapped:
            source->refreshView();
            source->returnToCell();
            if (target != nullptr) {
                target->refreshView();
                target->returnToCell();
            }
            break;
        case DropResult::Copied:
        case DropResult::MergeRefused:
        case DropResult::Returned:
            source->refreshView();
            source->returnToCell();
            break;
    }
    // Runs after the switch for each kind of result, so the selection frame follows the model as
    // the drop left it.
    dropDone();
}

void LayerMergeBoard::showBubbleCopy(BoardCell from, BoardCell copy) {
    NodeMergeItem* node = cellNode(copy);
    if (node == nullptr) return;
    node->refreshView();
    node->jumpInFrom(MergeBoardModel::getPos(from.column, from.row));
    offerMergeBuyItemGuide(this, copy);
}

void LayerMergeBoard::dropDone() {
    refreshSelection();
    dragSoundPlayed_ = false;
}

// The frame shows only on a valid cell that holds an item; a selection whose item is gone is
// cleared here. A negative column already means no selection, so it is not cleared again. onSelect
// runs on each call, even when the cell is the same.
void LayerMergeBoard::refreshSelection() {
    const BoardCell s = model_.selection();
    const bool shown = MergeBoardModel::isValidReturn(s.column, s.row) && !model_.item(s).empty();
    if (!shown && s.column >= 0) model_.clearSelection();
    frame_->setVisible(shown);
    if (shown) frame_->setPosition(MergeBoardModel::getPos(s.column, s.row));
    if (onSelect) onSelect(shown ? std::optional<BoardCell>(s) : std::nullopt);
}

bool LayerMergeBoard::addRandTrain(int n, int topLevel) {
    const std::vector<BoardCell> placed = model_.addRandTrain(n, topLevel);
    if (placed.empty()) return false;
    showTrain(placed);
    return true;
}

bool LayerMergeBoard::addItem(MergeItemType type, int level) {
    BoardCell placed;
    if (!model_.addItem(type, level, &placed)) return false;
    NodeMergeItem* node = cellNode(placed);
    // The model already holds the item at this point, so a cell without a node still counts as
    // success and only the pop-in is skipped.
    if (node == nullptr) return true;
    node->refreshView();
    node->setScale(0);
    node->runAction(engine::ScaleTo::create(kPopIn, 1));
    return true;
}

void LayerMergeBoard::showTrain(const std::vector<BoardCell>& placed) {
    const engine::Vec2 start{kChestX, kChestY};
    const int count = static_cast<int>(placed.size());
    for (int i = 0; i < count; ++i) {
        NodeMergeItem* node = cellNode(placed[static_cast<size_t>(i)]);
        if (node == nullptr) continue;
        node->refreshView();
        // The wait shrinks by 0.1 from one item to the next. With four items the first gets 3 *
        // 0.1 + 0.33, about 0.63, and the last gets 0.33. Only the last item passes true.
        node->flyInFrom(start, static_cast<float>(count - 1 - i) * kTrainGap + kTrainWait, i == count - 1);
    }
}

void LayerMergeBoard::onTick() {
    const std::vector<BoardCell> gone = model_.expireBubbles(getNowSecs());
    for (const BoardCell& c : gone)
        if (NodeMergeItem* node = cellNode(c)) node->refreshView();
    // An expired bubble may have been the selected item, so the frame and the panel are brought up
    // to date before the idle hint is asked for.
    if (!gone.empty()) refreshSelection();
    if (auto pair = model_.onIdleSecond()) {
        if (NodeMergeItem* a = cellNode(pair->first)) a->playHintBounce();
        if (NodeMergeItem* b = cellNode(pair->second)) b->playHintBounce();
    }
}

}  // namespace peaks::merge
