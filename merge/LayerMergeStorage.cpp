/*
 * Runs the popup of stored merge items. Contents, prices and the number of usable slots come from
 * MergeStorage; slots_ holds only nodes, and an index means the same slot in both. refreshView
 * makes missing slots, places them and lets drawSlot set their look, and the storage count notice
 * runs it again. Taps lead to takeBack, buySlot or showChain, which read MergeStorage afresh, as
 * it may have changed since the slot was drawn.
 */
#include "merge/LayerMergeStorage.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeInfomation.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergePictures.h"
#include "merge/MergeStorage.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kTitleText = 420, kAboutText = 421, kUnlockText = 422, kBoardFullText = 423, kAboutLines = 2;
constexpr float kTakeBackShrink = 0.3f, kPictureScale = 0.7f, kTipShown = 2.0f;
constexpr int kTipAction = 31;
const engine::Color3B kShortOfCoins{150, 150, 150};
}  // namespace

LayerMergeStorage::~LayerMergeStorage() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerMergeStorage::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::merge_storage_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    close_ = onButton(panel, {pool::close_button}, [this] {
        // onClosed is read when the popup has closed, not when the button is bound, so the opener
        // can still set it after create. The sound needs close() to accept the tap.
        if (close([this] {
                if (onClosed) onClosed();
            }))
            playEffect(sfx::browser_accessiblequickly_cli_isolation);
    });
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    description_ = child<engine::ui::Text>(panel, {pool::description});
    setLabelText(description_, kAboutText, kAboutLines);
    list_ = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    observeNotice(this, notice::merge_storage_count_changed, [this] { refreshView(); });
    return true;
}

void LayerMergeStorage::refreshView() {
    if (list_ == nullptr) return;
    const int count = MergeStorage::getCount();
    // The loop lays out count + 1 slots, the last one for sale. Up to 17 usable slots this makes
    // at most three rows of six, which fit the fixed height; 18 start a fourth row, and the height
    // becomes 3 * 123 + 131 = 500.
    const float height = count > 17 ? static_cast<float>(count / kPerRow) * kSlotDy + 131 : kContentHeight;
    list_->setInnerContainerSize({kContentWidth, height});
    for (int i = 0; i <= count; ++i) {
        // i rises by one, so a new slot lands exactly at place i and the index bound into its
        // buttons matches.
        if (i >= static_cast<int>(slots_.size())) slots_.push_back(makeSlot(i));
        Slot& slot = slots_[static_cast<size_t>(i)];
        // Rows are measured from the top, so a new height moves every slot. Slot 18 at height 500
        // gets x 68 and y 500 - 65 - 3 * 123 = 66.
        if (slot.node != nullptr)
            slot.node->setPosition(static_cast<float>(i % kPerRow) * kSlotDx + kSlotX,
                                   height - kSlotTop - static_cast<float>(i / kPerRow) * kSlotDy);
        drawSlot(i);
    }
}

LayerMergeStorage::Slot LayerMergeStorage::makeSlot(int index) {
    Slot slot;
    auto layout = ui::loadLayout(pool::merge_storage_b_csb);
    // The empty Slot still takes its place in slots_, which keeps later indices right; refreshView
    // and drawSlot pass over its null node.
    if (!layout) return slot;
    slot.node = layout.node;
    slot.node->setName(std::to_string(index));
    list_->getInnerContainer()->addChild(slot.node);
    slot.take = dynamic_cast<engine::ui::Button*>(poolChild(slot.node, pool::touch_button));
    slot.picture = poolChild(slot.take, pool::picture);
    slot.buy = dynamic_cast<engine::ui::Button*>(poolChild(slot.take, pool::buy_button));
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(slot.buy, pool::node_2614x)), kUnlockText);
    // Decided at the tap: a slot made while for sale keeps this button after it is bought.
    bindButton(slot.take, [this, index] {
        if (index >= MergeStorage::getCount()) buySlot(index);
        else takeBack(index);
    });
    bindButton(slot.buy, [this, index] { buySlot(index); });
    slot.info = dynamic_cast<engine::ui::Button*>(poolChild(slot.take, pool::merge_info_button));
    bindButton(slot.info, [this, index] { showChain(index); });
    return slot;
}

void LayerMergeStorage::drawSlot(int index) {
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (slot.node == nullptr) return;
    const bool usable = index < MergeStorage::getCount();
    const std::vector<MergeItem> stored = MergeStorage::slots();
    // A slot for sale, or one beyond the stored list, is drawn as empty.
    const MergeItem item = usable && index < static_cast<int>(stored.size()) ? stored[static_cast<size_t>(index)] : MergeItem{};
    if (slot.buy != nullptr) {
        slot.buy->setVisible(!usable);
        const int price = MergeStorage::getPrice(index);
        setLabelText(textChild(slot.buy), formatThousands(price));
        // Grey only signals too few coins; the button stays enabled because the tap then opens the
        // store.
        slot.buy->setColor(ItemCoinsCount::count() >= price ? engine::Color3B::WHITE : kShortOfCoins);
    }
    if (slot.info != nullptr) slot.info->setVisible(!item.empty());
    if (auto* picture = dynamic_cast<engine::Sprite*>(slot.picture)) {
        // takeBack shrinks this picture to 0. A redraw has to stop that action and restore the
        // scale, or the next item would shrink away or stay invisible.
        picture->stopAllActions();
        picture->setScale(kPictureScale);
        picture->setVisible(!item.empty());
        if (!item.empty()) picture->setSpriteFrame(getSpriteName(item.type, item.level));
    }
}

void LayerMergeStorage::takeBack(int index) {
    const std::vector<MergeItem> stored = MergeStorage::slots();
    if (index < 0 || index >= static_cast<int>(stored.size()) || stored[static_cast<size_t>(index)].empty()) return;
    const MergeItem item = stored[static_cast<size_t>(index)];
    LayerMergeBoard* board = LayerMergeBoard::instance();
    // The board takes the item before the slot is cleared; the other way round, a full board would
    // lose it.
    if (board == nullptr || !board->addItem(item.type, item.level)) {
        if (description_ == nullptr) return;
        setLabelText(description_, kBoardFullText, kAboutLines);
        // Ends the timer of an earlier tap, which would cut the message short: after taps at 0 and
        // 1.5 seconds the text stays until 3.5.
        description_->stopActionByTag(kTipAction);
        auto* back = engine::Sequence::create(engine::DelayTime::create(kTipShown),
                                              engine::CallFunc::create([this] { setLabelText(description_, kAboutText, kAboutLines); }));
        back->setTag(kTipAction);
        description_->runAction(back);
        return;
    }
    playEffect(sfx::browser_accessiblequickly_act_judge);
    MergeStorage::clearSlot(index);
    engine::Node* picture = slots_[static_cast<size_t>(index)].picture;
    if (picture == nullptr) return;
    picture->runAction(engine::Sequence::create(engine::ScaleTo::create(kTakeBackShrink, 0),
                                                engine::CallFunc::create([this, index] { drawSlot(index); })));
}

void LayerMergeStorage::buySlot(int index) {
    // MergeStorage::buySlot takes no index, so a tap on a slot other than the next one has to be
    // dropped here.
    if (index != MergeStorage::getCount()) return;
    // Too few coins opens the merge store instead.
    if (!MergeStorage::buySlot()) {
        LayerMergeStore::open(this);
        return;
    }
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
}

// The chain popup shows over the storage, on the same parent.
void LayerMergeStorage::showChain(int index) {
    // Only the range is tested, as drawSlot hides the info button of an empty slot.
    const std::vector<MergeItem> stored = MergeStorage::slots();
    if (index < 0 || index >= static_cast<int>(stored.size())) return;
    LayerMergeInfomation::openOn(getParent(), stored[static_cast<size_t>(index)], getLocalZOrder() + 1);
}

}  // namespace peaks::merge
