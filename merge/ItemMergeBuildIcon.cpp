/*
 * Keeps the build button in step with the merge game. bind finds the parts, subscribes to three
 * notices and fills the view once. After that a notice schedules refreshBuildItems, which compares
 * the new list with the old one, picks the animation and ends in refreshView for the progress text
 * and the stage picture.
 */
#include "merge/ItemMergeBuildIcon.h"

#include "core/GameClock.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/MergeBuild.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"

namespace peaks::merge {

namespace {
constexpr int kLabelText = 425;
const char* const kListKey = "merge_build_icon_items";
}  // namespace

// The observers capture this object, so they must be gone before it is.
ItemMergeBuildIcon::~ItemMergeBuildIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

std::string ItemMergeBuildIcon::stagePicture(int stage) { return "traveller/worry/thumbnail" + std::to_string(stage) + ".png"; }

void ItemMergeBuildIcon::addScreenTexts(std::vector<ui::ScreenText>& texts, PoolSlot layout) {
    texts.push_back({layout, {}, getStringById(kLabelText)});
}

void ItemMergeBuildIcon::bind(engine::ui::Button* button) {
    button_ = button;
    if (button_ == nullptr) return;
    setName("ItemMergeBuildIcon");
    progress_ = textChild(button_);
    flyer_ = poolChild(button_, pool::node_3478x);
    picture_ = dynamic_cast<engine::Sprite*>(poolChild(flyer_, pool::picture));
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(flyer_, pool::label_c)), kLabelText);
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::build_stages_overview_csb))) {
        timeline_ = timeline;
        button_->runAction(timeline);
        // The timeline has to run as an action to play at all, but it rests on its first frame
        // until refreshBuildItems starts a clip.
        timeline->gotoFrameAndPause(kShowFrom);
    }
    // Board saves come in bursts (a merge, a chest's drops): the list is made again once after them.
    auto later = [this] { scheduleOnce([this](float) { refreshBuildItems(); }, 0, kListKey); };
    observeNotice(this, notice::merge_plate_data_change, later);
    observeNotice(this, notice::merge_storage_count_changed, later);
    observeNotice(this, notice::merge_build_item_finish, later);
    // What the board holds on opening pops up as a change would.
    refreshBuildItems();
}

void ItemMergeBuildIcon::refreshView() {
    if (button_ == nullptr) return;
    const int stage = MergeBuild::index();
    setLabelText(progress_, std::to_string(MergeBuild::getFinishedCount(stage)) + "/" + std::to_string(MergeBuild::getTargetCount()));
    // shownStage_ starts at -1, so the first refresh loads a picture for any stage from 0 up;
    // later ones load only when the stage changes.
    if (stage == shownStage_) return;
    shownStage_ = stage;
    button_->loadTextureNormal(stagePicture(stage), engine::ui::TextureResType::PLIST);
}

void ItemMergeBuildIcon::refreshBuildItems() {
    const size_t before = finishedItems_.size();
    finishedItems_ = MergeBuild::deliverableItems(getNowSecs());
    // Only the lengths are compared. A list that shrinks from 3 items to 2 plays as well, showing
    // the last of the remaining ones.
    if (finishedItems_.size() != before) {
        if (finishedItems_.empty()) {
            if (timeline_) timeline_->gotoFrameAndPause(kShowFrom);
        } else if (timeline_ && timeline_->isPlaying()) {
            // A clip is still running, so the old picture stays on for the first part of the swap
            // and is replaced once kSwapPicture has passed.
            timeline_->gotoFrameAndPlay(kSwapFrom, kSwapTo, false);
            // showLast reads the list when the delay ends: it shows the item that is last by then,
            // and does nothing if the list has become empty meanwhile.
            ui::afterDelay(this, kSwapPicture, [this] { showLast(); });
        } else {
            showLast();
            if (timeline_) timeline_->gotoFrameAndPlay(kShowFrom, kShowTo, false);
        }
    }
    refreshView();
}

void ItemMergeBuildIcon::showLast() {
    if (picture_ == nullptr || finishedItems_.empty()) return;
    const MergeItem item = finishedItems_.back();
    picture_->setSpriteFrame(getSpriteName(item.type, item.level));
}

}  // namespace peaks::merge
