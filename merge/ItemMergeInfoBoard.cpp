/*
 * Describes the selected cell of the merge board and lets the player sell it, buy it or look at
 * its chain. The panel remembers only the cell's position and asks the board's model for the item
 * each time it draws or acts. Selling and buying change the model first, then redraw the cell's
 * node and have the board refresh its selection. bind must come first, since without a board the
 * refresh and the actions return at once.
 */
#include "merge/ItemMergeInfoBoard.h"

#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/ui/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeInfomation.h"
#include "merge/LayerMergeStore.h"
#include "merge/NodeMergeItem.h"
#include "merge/SceneMerge.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kChainNames = 449, kGivesText = 392, kTopText = 469, kBubbleText = 470, kPickText = 471, kSellText = 442;
constexpr int kStoneText = 446, kStoneTexts = 2;
constexpr int kTextLines = 2;
const engine::Color3B kShortOfCoins{150, 150, 150};
constexpr int kChainZ = 1;

// The chain names are consecutive text rows indexed by item type, so type 3 reads row 449 + 3 =
// 452.
std::string chainTitle(MergeItem item) { return getStringById(kChainNames + item.type) + " lv." + std::to_string(item.level); }
}  // namespace

void ItemMergeInfoBoard::addScreenTexts(std::vector<ui::ScreenText>& texts, PoolSlot layout) {
    for (int row : {kSellText, kPickText}) texts.push_back({layout, {}, getStringById(row)});
}

void ItemMergeInfoBoard::bind(engine::Node* panel, LayerMergeBoard* board) {
    board_ = board;
    title_ = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::merge_info_title));
    text_ = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::merge_info_text));
    sell_ = dynamic_cast<engine::ui::Button*>(poolChild(panel, pool::merge_sell_button));
    buy_ = dynamic_cast<engine::ui::Button*>(poolChild(panel, pool::merge_buy_button));
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(sell_, pool::merge_sell_caption)), kSellText);
    // Skips a button the layout does not have and acts only on ENDED, so a press that is cancelled
    // does nothing.
    auto hook = [](engine::ui::Button* button, std::function<void()> fn) {
        if (button == nullptr) return;
        button->addTouchEventListener([fn](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) fn();
        });
    };
    hook(sell_, [this] { sell(); });
    hook(buy_, [this] { buy(); });
    info_ = dynamic_cast<engine::ui::Button*>(poolChild(panel, pool::merge_info_button));
    hook(info_, [this] { showChain(); });
    // mergeScene() climbs from this node's parent, so the node has to sit inside the panel.
    if (panel != nullptr) panel->addChild(this);
    refreshView();
}

void ItemMergeInfoBoard::setItem(std::optional<BoardCell> cell) {
    cell_ = cell;
    refreshView();
}

void ItemMergeInfoBoard::refreshView() {
    if (board_ == nullptr) return;
    MergeBoardModel& model = board_->model();
    // No selection is treated like an empty cell: the buttons and the title are hidden and the
    // pick hint is shown.
    const MergeItem item = cell_ ? model.item(*cell_) : MergeItem{};
    const bool bubble = cell_ && model.isBubble(*cell_);
    if (sell_ != nullptr) sell_->setVisible(!item.empty() && !bubble && item.type != kMagicStone);
    if (buy_ != nullptr) buy_->setVisible(bubble);
    if (title_ != nullptr) title_->setVisible(!item.empty());
    if (info_ != nullptr) info_->setVisible(!item.empty());
    if (item.empty()) {
        setLabelText(text_, kPickText, kTextLines);
        return;
    }
    setLabelText(title_, chainTitle(item));
    if (item.type == kMagicStone) {
        // Level 1 reads row 447; level 2 and anything above it read row 448.
        setLabelText(text_, kStoneText + std::min(item.level, kStoneTexts), kTextLines);
    } else if (bubble) {
        const int left = model.bubbles().leftTime(cell_->column, cell_->row, getNowSecs());
        setLabelText(text_, getStringById(kBubbleText) + " " + std::to_string(left) + "s", kTextLines);
        setLabelText(textChild(buy_), formatThousands(buyPrice(item.level)));
        // Too few coins only greys the button. It still takes touches, because buy() then opens
        // the store.
        buy_->setColor(ItemCoinsCount::count() >= buyPrice(item.level) ? engine::Color3B::WHITE : kShortOfCoins);
    } else if (item.level < maxLevel(item.type)) {
        // Names the next item of the same chain: a level 3 item announces "lv.4".
        setLabelText(text_, getStringById(kGivesText) + " " + chainTitle({item.type, item.level + 1}), kTextLines);
    } else {
        setLabelText(text_, kTopText, kTextLines);
    }
    if (!bubble) setLabelText(textChild(sell_), formatThousands(sellPrice(item.level)));
}

// Of the texts here only a bubble's seconds run down with time, so other cells need no redraw.
void ItemMergeInfoBoard::tick() {
    if (board_ != nullptr && cell_ && board_->model().isBubble(*cell_)) refreshView();
}

void ItemMergeInfoBoard::sell() {
    if (board_ == nullptr || !cell_) return;
    MergeBoardModel& model = board_->model();
    // The item is copied before the cell is emptied, because its level still sets the price
    // further down.
    const MergeItem item = model.item(*cell_);
    // Repeats the conditions that hide the button, so a touch on a cell that has changed since the
    // last redraw sells nothing.
    if (item.empty() || model.isBubble(*cell_) || item.type == kMagicStone) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    model.removeItemAt(*cell_);
    NodeMergeItem* node = board_->cellNode(*cell_);
    // The coins are stored at once; they fly from the item to the scene's counter.
    engine::Node* scene = mergeScene();
    if (scene != nullptr && node != nullptr) {
        // The node's origin goes through world space into the scene's space, where the coins fly.
        const engine::Vec2 from = scene->convertToNodeSpace(node->convertToWorldSpace(engine::Vec2::ZERO));
        ItemCoinsCount::showCoinsEffect(scene, from, scene->convertToNodeSpace(ItemCoinsCount::state().endPos),
                                        sellPrice(item.level));
    } else {
        // With no scene or no node there is nothing to fly from, so the coins are added directly.
        // Only one of the two branches may pay, or the sale would count twice.
        ItemCoinsCount::addCount(sellPrice(item.level));
    }
    if (node != nullptr) node->refreshView();
    board_->refreshSelection();
}

void ItemMergeInfoBoard::buy() {
    if (board_ == nullptr || !cell_) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Too few coins opens the merge store instead.
    MergeBoardModel& model = board_->model();
    // The price is compared only while the cell is still a bubble; otherwise buyBubble below
    // decides.
    if (model.isBubble(*cell_) && ItemCoinsCount::count() < buyPrice(model.item(*cell_).level)) {
        LayerMergeStore::open(board_);
        return;
    }
    // A refused purchase leaves the cell and the selection as they are.
    if (!model.buyBubble(*cell_)) return;
    if (NodeMergeItem* node = board_->cellNode(*cell_)) node->refreshView();
    board_->refreshSelection();
}

// Gives null when no SceneMerge is above this node; sell() then pays without the flying coins.
engine::Node* ItemMergeInfoBoard::mergeScene() const {
    engine::Node* scene = getParent();
    while (scene != nullptr && dynamic_cast<SceneMerge*>(scene) == nullptr) scene = scene->getParent();
    return scene;
}

// The chain popup goes on the merge scene, over the board and its side panel.
void ItemMergeInfoBoard::showChain() {
    if (board_ == nullptr || !cell_) return;
    LayerMergeInfomation::openOn(mergeScene(), board_->model().item(*cell_), kChainZ);
}

}  // namespace peaks::merge
