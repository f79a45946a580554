/*
 * Lists the merge chains with the levels made so far and pays out the chests on reward levels.
 * init adds up the height of the rows to show, then makeNextRow builds them from the top down,
 * some at once and the rest by a timer. Their cells go into cells_, which refreshView redraws and
 * chest taps look into. Whether a level is made or claimed is not kept here: drawCell reads it
 * from a MergeCollection::Snapshot taken for that drawing.
 */
#include "merge/LayerMergeSet.h"

#include <algorithm>
#include <string>

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/ItemManager.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/ui/LoadedLayout.h"
#include "core/Sound.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/rewards/RewardPopups.h"
#include "merge/MergeBuild.h"
#include "merge/MergeCollection.h"
#include "merge/MergePictures.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
// The two are equal because chain types start at 1: type 1 is named by text 450, type 3 by 452.
constexpr int kTitleText = 449, kChainNameText = 449;
constexpr float kCounterShift = 84;
const engine::Color3B kShut{150, 150, 150};
const char* const kRewardName = "LayerChestReward1";
const char* const kRowsKey = "merge_set_rows";
}  // namespace

// The observer added in init calls back into this object, so it must not outlive it.
LayerMergeSet::~LayerMergeSet() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerMergeSet::rowShown(MergeItemType type, int stage) {
    if (type == 9 || type == 10) return stage >= 1;
    if (type == 11 || type == 12) return stage >= 2;
    if (type == 13 || type == 14) return stage >= 3;
    return type >= 1 && type <= kChainCount;
}

bool LayerMergeSet::init() {
    loadMergePictures();
    if (!openPopup(pool::item_set_icon_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    close_ = onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_cli_isolation);
    });
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    list_ = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    if (list_ == nullptr) return true;
    list_->setScrollBarEnabled(false);
    const int stage = MergeBuild::index();
    float height = 0;
    // Adding kPerLine - 1 rounds the line count up: 10 levels give 17 / 8 = 2 lines and a row of
    // 44 + 200 + 16 = 260. makeRow subtracts the same sum; if the two differ, the rows no longer
    // end at the bottom of the container.
    for (MergeItemType type = 1; type <= kChainCount; ++type)
        if (rowShown(type, stage)) height += kRowTitle + kLineStep * static_cast<float>((maxLevel(type) + kPerLine - 1) / kPerLine) + kRowGap;
    // Rows lower than the view get a container of the view's height, so the first one still starts
    // at the top edge.
    height = std::max(height, list_->getContentSize().height);
    list_->setInnerContainerSize({kContentWidth, height});
    nextTop_ = height;
    for (MergeItemType type = 1; type <= kChainCount; ++type)
        if (rowShown(type, stage)) pendingRows_.push_back(type);
    // The chains in view first; those below come one a frame, long before a finger reaches them.
    const float shownDown = height - list_->getContentSize().height - kLineStep;
    while (!pendingRows_.empty() && nextTop_ > shownDown) makeNextRow();
    // An interval of 0 runs the callback each frame; it unschedules itself after the last row.
    if (!pendingRows_.empty())
        schedule([this](float) {
            makeNextRow();
            if (pendingRows_.empty()) unschedule(kRowsKey);
        }, 0, kRowsKey);
    // If this comes while rows are pending, refreshView redraws the cells made so far; later ones
    // read the state when they are made.
    observeNotice(this, notice::merge_chest_count_change, [this] { refreshView(); });
    return true;
}

void LayerMergeSet::makeNextRow() {
    if (pendingRows_.empty()) return;
    const size_t from = cells_.size();
    nextTop_ = makeRow(pendingRows_.front(), nextTop_);
    pendingRows_.erase(pendingRows_.begin());
    const MergeCollection::Snapshot bits;
    for (size_t i = from; i < cells_.size(); ++i) drawCell(cells_[i], bits);
}

float LayerMergeSet::makeRow(MergeItemType type, float top) {
    engine::Node* inner = list_->getInnerContainer();
    // Without its title layout a row loses only the name, since the levels are placed from top.
    if (auto name = ui::loadLayout(pool::merge_collection_csb)) {
        name.node->setPosition({kContentWidth / 2, top - kRowTitle / 2});
        inner->addChild(name.node);
        setLabelText(textChild(name.node), kChainNameText + type);
    }
    for (int level = 1; level <= maxLevel(type); ++level) {
        const int i = level - 1;
        auto layout = ui::loadLayout(pool::item_set_icon_b_csb);
        if (!layout) continue;
        engine::Node* node = layout.node;
        // Positions are cell centres. Level 10 has i = 9, second in the second line: x is 47 + 94
        // = 141, y is top - 44 - 50 - 100.
        node->setPosition({kCellStep / 2 + kCellStep * static_cast<float>(i % kPerLine),
                           top - kRowTitle - kLineStep / 2 - kLineStep * static_cast<float>(i / kPerLine)});
        inner->addChild(node);
        Cell cell{{type, level}};
        cell.picture = poolChild(node, pool::picture);
        if (auto* picture = dynamic_cast<engine::Sprite*>(cell.picture)) picture->setSpriteFrame(getSpriteName(type, level));
        cell.lock = poolChild(node, pool::lock_b);
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(node, pool::label_b)), std::to_string(level));
        if (MergeCollection::isRewardLevel(type, level)) {
            cell.chest = dynamic_cast<engine::ui::Button*>(poolChild(node, pool::node_3520x));
            const size_t index = cells_.size();
            // The tap keeps an index, since a pointer into cells_ would dangle when later rows
            // make the vector grow.
            bindButton(cell.chest, [this, index] { claim(cells_[index]); });
        }
        // drawCell uses picture and lock untested, so a cell lacking either stays out of the list.
        if (cell.picture == nullptr || cell.lock == nullptr) continue;
        cells_.push_back(cell);
    }
    return top - kRowTitle - kLineStep * static_cast<float>((maxLevel(type) + kPerLine - 1) / kPerLine) - kRowGap;
}

void LayerMergeSet::refreshView() {
    const MergeCollection::Snapshot bits;
    for (const Cell& cell : cells_) drawCell(cell, bits);
}

void LayerMergeSet::drawCell(const Cell& cell, const MergeCollection::Snapshot& bits) {
    const bool made = bits.isUnlocked(cell.item.type, cell.item.level);
    cell.picture->setVisible(made);
    cell.lock->setVisible(!made);
    if (cell.chest == nullptr) return;
    // A chest has three looks: grey and disabled before the level is made, white and enabled while
    // its reward waits, hidden once claimed.
    const bool waiting = made && !bits.isClaimed(cell.item.type, cell.item.level);
    cell.chest->setEnabled(waiting);
    cell.chest->setVisible(!made || waiting);
    cell.chest->setColor(waiting ? engine::Color3B::WHITE : kShut);
}

const LayerMergeSet::Cell* LayerMergeSet::cell(MergeItemType type, int level) const {
    for (const Cell& c : cells_)
        if (c.item == MergeItem{type, level}) return &c;
    return nullptr;
}

void LayerMergeSet::claim(const Cell& cell) {
    MergeCollection::Reward reward{};
    // Claiming comes before sound and popup, so a refused claim shows and pays nothing.
    if (!MergeCollection::claim(cell.item.type, cell.item.level, &reward)) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    engine::Node* scene = getParent();
    if (scene == nullptr) return;
    // The popup credits what it shows; the chest of level 5 was added by the claim.
    auto* popup = home::LayerChestReward1::create();
    if (popup == nullptr) {
        // With no popup to credit the reward, it is added here.
        ItemManager::addCount(reward.item, reward.count);
        return;
    }
    popup->flyTarget = ItemCoinsCount::state().endPos - engine::Vec2{kCounterShift, 0};
    popup->addRewardItem(reward.item, reward.count);
    scene->addChild(popup, getLocalZOrder() + 1, kRewardName);
}

}  // namespace peaks::merge
