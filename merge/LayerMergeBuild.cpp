/*
 * Runs the popup where merged items are delivered to the targets of a build stage. init makes one
 * page of pieces per stage and a row of buttons for the items that can be delivered now. A tap
 * goes through deliver, which stores the delivery first and then animates it, rebuilds the row and
 * redraws. The viewed stage (selectIndex) can differ from the current one (MergeBuild::index()),
 * and deliveries and rewards work only while both are the same. A completed current stage leads to
 * the reward popup after a short delay.
 */
#include "merge/LayerMergeBuild.h"

#include <algorithm>
#include <string>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeOverView.h"
#include "merge/MergeBuild.h"
#include "merge/MergeGuides.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kTitleText = 425, kVillageText = 426, kStageText = 427, kOkText = 428, kHintText = 429;
constexpr float kPieceScale = 0.55f, kRowScale = 0.7f, kFade = 0.5f, kPieceIn = 0.25f, kRewardWait = 1.0f / 3.0f;
constexpr float kFlightShrinkAfter = 0.5f, kFlightShrink = 0.2f, kRowSlide = 0.5f;
const engine::Color3B kGhost{70, 60, 50};
const char* const kHelpName = "LayerMergeBuildHelp";
constexpr uint8_t kGhostOpacity = 90;
const char* const kTickKey = "merge_build_tick";
const char* const kPieceSlotPicture = "traveller/cheap/piece_slot.png";
const char* const kOverviewName = "LayerMergeOverView";

// Pins a stage to the valid range, so stepping back from stage 0 gives 0 and stepping past the
// last gives the last.
int clamped(int stage) { return std::clamp(stage, 0, MergeBuild::kStages - 1); }

// Centres up to three buttons around 0: one sits at 0, two at minus and plus half a step, three at
// minus one step, 0 and plus one step. Further buttons continue to the right, the fourth at two
// steps.
float rowX(int k, int count) {
    if (count == 1) return 0;
    if (count == 2) return k == 0 ? -LayerMergeBuild::kRowStep / 2 : LayerMergeBuild::kRowStep / 2;
    return -LayerMergeBuild::kRowStep + LayerMergeBuild::kRowStep * static_cast<float>(k);
}

// The first unfinished target of the current stage equal to the item; -1 when none.
int targetOf(const MergeItem& item) {
    const int stage = MergeBuild::index();
    // When two targets want the same item and the first is finished, the second is returned.
    for (int i = 0; i < MergeBuild::targetCount(stage); ++i)
        if (!MergeBuild::isFinished(stage, i) && MergeBuild::target(stage, i) == item) return i;
    return -1;
}
}  // namespace

// Being static, the viewed stage outlives the popup, and the next one opens on it. Code here reads
// it through shownStage, which clamps it.
int LayerMergeBuild::selectIndex = 0;

int LayerMergeBuild::shownStage() { return clamped(selectIndex); }

LayerMergeBuild::~LayerMergeBuild() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LayerMergeBuild::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::layer_merge_build_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    close_ = onButton(panel, {pool::close_button}, [this] {
        // The sound plays only when close() reports true.
        if (close()) playEffect(sfx::browser_accessiblequickly_cli_isolation);
    });
    onButton(panel, {pool::help_button}, [this] {
        engine::Node* parent = getParent();
        // The help goes into the popup's parent, one level above the popup. The name check keeps a
        // second tap from adding another.
        if (parent == nullptr || parent->getChildByName(kHelpName) != nullptr) return;
        if (auto* help = LayerMergeBuildHelp::create()) parent->addChild(help, getLocalZOrder() + 1, kHelpName);
    });
    previous_ = onButton(panel, {pool::previous_stage}, [this] { changeStage(shownStage() - 1, false); });
    next_ = onButton(panel, {pool::next_stage}, [this] { changeStage(shownStage() + 1, false); });
    overview_ = onButton(panel, {pool::overview}, [this] { openOverview(); });
    title_ = child<engine::ui::Text>(panel, {pool::title_text});
    setLabelText(title_, kTitleText);
    engine::Node* info = child(panel, {pool::node_3453x});
    setLabelText(child<engine::ui::Text>(info, {pool::node_353x}), kVillageText);
    reward_ = child<engine::ui::Text>(info, {pool::reward_coins});
    progress_ = child<engine::ui::Text>(info, {pool::progress_text});
    timeLeft_ = child<engine::ui::Text>(info, {pool::season_time_left});
    done_ = child(info, {pool::done_mark});
    delivery_ = child(panel, {pool::node_3455x});
    hint_ = child(delivery_, {pool::node_3468x});
    setLabelText(dynamic_cast<engine::ui::Text*>(hint_), kHintText);
    row_ = child(delivery_, {pool::node_3469x});
    ok_ = onButton(delivery_, {pool::node_3467x}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    setLabelText(textChild(ok_), kOkText);
    // Without the holder no pages are made, so the code that shows or fades a page checks its
    // pointer first.
    if (engine::Node* holder = child(panel, {pool::background_}))
        for (int s = 0; s < MergeBuild::kStages; ++s) {
            pages_[static_cast<size_t>(s)] = makePage(s);
            holder->addChild(pages_[static_cast<size_t>(s)]);
        }
    for (int s = 0; s < MergeBuild::kStages; ++s)
        if (pages_[static_cast<size_t>(s)] != nullptr) pages_[static_cast<size_t>(s)]->setVisible(s == shownStage());
    observeNotice(this, notice::merge_build_item_finish, [this] { refreshView(); });
    schedule([this](float) { setLabelText(timeLeft_, formatDaysTime(MergeSeason::getLeftTime())); }, 1.0f, kTickKey);
    // layoutRow builds its buttons from deliverable_, so the list is fetched first.
    deliverable_ = MergeBuild::deliverableItems(getNowSecs());
    layoutRow();
    offerMergeBuildGuide2(this);
    return true;
}

engine::Node* LayerMergeBuild::makePage(int stage) {
    auto* page = engine::Node::create();
    // Lets changeStage fade the page with all its pieces by one action on the page node.
    page->setCascadeOpacityEnabled(true);
    page->setName(getPoolString(pool::background_) + std::to_string(stage));
    const int count = MergeBuild::targetCount(stage);
    // Rounds up, so one piece more than a full row opens a second row.
    const int rows = (count + kColumns - 1) / kColumns;
    for (int i = 0; i < count; ++i) {
        const MergeItem item = MergeBuild::target(stage, i);
        // The last row may be short, and it is centred by its own length: two pieces sit at minus
        // and plus half a step, three at minus one step, 0 and plus one step. Rows are centred the
        // same way from the top down, so two rows lie half a step above and below the middle.
        const int inRow = std::min(kColumns, count - (i / kColumns) * kColumns);
        const float x = (static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2) * kPieceStep;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / kColumns)) * kPieceStep;
        auto* slot = engine::ui::ImageView::create(kPieceSlotPicture, engine::ui::TextureResType::PLIST);
        slot->setPosition({x, y});
        slot->setName(std::to_string(item.type) + "_" + std::to_string(item.level));
        // The tag is the target's index in the stage; refreshView reads it back to ask whether
        // that piece is finished.
        slot->setTag(i);
        page->addChild(slot);
        const engine::Vec2 middle{slot->getContentSize().width / 2, slot->getContentSize().height / 2};
        // What the piece will be, faint, until it is delivered.
        auto* ghost = engine::Sprite::createWithSpriteFrameName(getSpriteName(item.type, item.level));
        ghost->setScale(kPieceScale);
        ghost->setColor(kGhost);
        ghost->setOpacity(kGhostOpacity);
        ghost->setPosition(middle);
        slot->addChild(ghost);
        auto* picture = engine::Sprite::createWithSpriteFrameName(getSpriteName(item.type, item.level));
        picture->setScale(kPieceScale);
        picture->setPosition(middle);
        slot->addChild(picture);
        // Pieces are added in target order, so deliver can use a target index directly as an index
        // into this list.
        pieces_[static_cast<size_t>(stage)].push_back({slot, picture});
    }
    return page;
}

void LayerMergeBuild::refreshView() {
    const int s = shownStage();
    const bool current = s == MergeBuild::index();
    setLabelText(title_, getStringById(kStageText) + " " + std::to_string(s + 1));
    setLabelText(reward_, formatThousands(MergeBuild::rewardCoins(s)));
    const int finished = MergeBuild::getFinishedCount(s);
    setLabelText(progress_, std::to_string(finished) + "/" + std::to_string(MergeBuild::targetCount(s)));
    setLabelText(timeLeft_, formatDaysTime(MergeSeason::getLeftTime()));
    if (next_ != nullptr) next_->setVisible(s < MergeBuild::kStages - 1);
    if (previous_ != nullptr) previous_->setVisible(s > 0);
    // A picture with a running action is left alone: deliver has already made it visible and is
    // popping it in.
    for (const Piece& piece : pieces_[static_cast<size_t>(s)])
        if (piece.picture != nullptr && piece.picture->getNumberOfRunningActions() == 0)
            piece.picture->setVisible(MergeBuild::isFinished(s, piece.node->getTag()));
    const bool complete = finished >= MergeBuild::targetCount(s);
    if (done_ != nullptr) done_->setVisible(complete);
    if (complete) {
        if (delivery_ != nullptr) delivery_->setVisible(false);
        // Several redraws can happen while the stage is complete, each starting its own delay, so
        // offerReward checks everything again when it runs.
        if (current) ui::afterDelay(this, kRewardWait, [this] { offerReward(); });
        return;
    }
    if (delivery_ != nullptr) delivery_->setVisible(current);
    // The hint and the OK button take the place of the row when nothing can be delivered. Both sit
    // in the delivery area, which is hidden on stages other than the current one.
    const bool listing = current && !deliverable_.empty();
    if (hint_ != nullptr) hint_->setVisible(!listing);
    if (ok_ != nullptr) ok_->setVisible(!listing);
}

void LayerMergeBuild::openOverview() {
    engine::Node* parent = getParent();
    if (parent == nullptr || parent->getChildByName(kOverviewName) != nullptr) return;
    if (auto* overview = LayerMergeOverView::create()) parent->addChild(overview, getLocalZOrder() + 1, kOverviewName);
}

void LayerMergeBuild::offerReward() {
    engine::Node* parent = getParent();
    const int s = MergeBuild::index();
    // During the delay the popup may have begun to close or the player may have turned to another
    // stage, so the conditions are tested anew.
    if (parent == nullptr || isClosing() || s != shownStage() || MergeBuild::getFinishedCount(s) < MergeBuild::targetCount(s)) return;
    // The popup's name in the parent stops a second reward popup from a repeated call, and a
    // stored merge_build_all of 1 stops it altogether.
    if (parent->getChildByName(getPoolString(pool::node_3474x)) != nullptr || getIntValue(keys::merge_build_all, 0) == 1) return;
    auto* popup = LayerMergeBuildReward::create();
    if (popup == nullptr) return;
    parent->addChild(popup, getLocalZOrder() + 1, getPoolString(pool::node_3474x));
}

void LayerMergeBuild::layoutRow() {
    if (row_ == nullptr) return;
    row_->removeAllChildren();
    rowButtons_.clear();
    // The old buttons are already gone by now, so a stage other than the current one is left with
    // an empty row.
    if (shownStage() != MergeBuild::index()) return;
    const int count = static_cast<int>(deliverable_.size());
    for (int k = 0; k < count; ++k) {
        auto layout = ui::loadLayout(pool::layout_3471_csb);
        if (!layout) continue;
        // An item that matches no open target gets the tag -1, which deliver turns away.
        const int target = targetOf(deliverable_[static_cast<size_t>(k)]);
        layout.node->setTag(target);
        layout.node->setPosition({rowX(k, count), 0});
        // Buttons past kRowShown are built and bound but start hidden.
        layout.node->setVisible(k < kRowShown);
        row_->addChild(layout.node);
        auto* button = dynamic_cast<engine::ui::Button*>(poolChild(layout.node, pool::touch_button));
        if (button == nullptr) continue;
        button->setTag(target);
        if (auto* icon = dynamic_cast<engine::Sprite*>(poolChild(button, pool::icon))) {
            const MergeItem item = deliverable_[static_cast<size_t>(k)];
            icon->setSpriteFrame(getSpriteName(item.type, item.level));
            icon->setScale(kRowScale);
        }
        bindButton(button, [this, button] { deliver(button->getTag(), button); });
        rowButtons_.push_back(button);
    }
}

// Does nothing unless the current stage is on view and the target is still open, so a second tap
// for a finished target has no effect.
void LayerMergeBuild::deliver(int target, engine::ui::Button* from) {
    const int stage = MergeBuild::index();
    if (stage != shownStage() || target < 0 || MergeBuild::isFinished(stage, target)) return;
    LayerMergeBoard* board = LayerMergeBoard::instance();
    // Stored at the tap: a popup closed mid-flight keeps the delivery.
    if (!MergeBuild::deliver(target, board != nullptr ? &board->model() : nullptr)) return;
    if (board != nullptr) board->refreshCells();
    playEffect(sfx::browser_accessiblequickly_rel_lift);
    const MergeItem item = MergeBuild::target(stage, target);
    // Fetched again after the delivery, so the row built below reflects what is left.
    deliverable_ = MergeBuild::deliverableItems(getNowSecs());
    const std::vector<Piece>& shown = pieces_[static_cast<size_t>(stage)];
    engine::Node* piece = target < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(target)].picture : nullptr;
    if (piece != nullptr && from != nullptr && from->getParent() != nullptr) {
        // The item jumps from its button onto its piece, which then pops in.
        auto* flying = engine::Sprite::createWithSpriteFrameName(getSpriteName(item.type, item.level));
        flying->setScale(kRowScale);
        // The flying sprite is a child of the popup, so the button's and the piece's anchor points
        // both go through world space into the popup's own space.
        flying->setPosition(convertToNodeSpace(from->convertToWorldSpace(from->getAnchorPointInPoints())));
        addChild(flying, 10);
        const engine::Vec2 end = convertToNodeSpace(piece->convertToWorldSpace(piece->getAnchorPointInPoints()));
        // The shrink waits 0.5 s and takes 0.2 s while the jump runs, so it ends 0.7 s after the
        // start. The sprite removes itself once both the jump and the shrink are over.
        flying->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpTo::create(kFlight, end, kFlightHeight, 1),
                                  engine::Sequence::create(engine::DelayTime::create(kFlightShrinkAfter), engine::ScaleTo::create(kFlightShrink, 0))),
            engine::RemoveSelf::create()));
        // The piece is made visible but fully transparent, and it waits out the flight before
        // fading in. It then grows from 0.55 to 0.825 and settles back at 0.55, each step taking
        // 0.25 s, and the closing callback redraws the popup.
        piece->setVisible(true);
        piece->setOpacity(0);
        piece->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFlight), engine::FadeIn::create(kPieceIn), engine::ScaleTo::create(kPieceIn, kPieceScale * 1.5f),
            engine::ScaleTo::create(kPieceIn, kPieceScale), engine::CallFunc::create([this] { refreshView(); })));
    }
    // This removes the tapped button with the rest of the row, so the flight's start had to be
    // read from it beforehand.
    layoutRow();
    refreshView();
    offerMergeBuildGuide3(this);
}

void LayerMergeBuild::changeStage(int stage, bool refreshItems) {
    const int old = shownStage();
    stage = clamped(stage);
    // Choosing the stage already on view ends here, even with refreshItems set, so the item list
    // is not fetched again.
    if (stage == old) return;
    if (engine::Node* page = pages_[static_cast<size_t>(old)]) {
        // Stops a fade-in that is still running, so that it does not work against the fade-out.
        page->stopAllActions();
        page->runAction(engine::Sequence::create(engine::FadeOut::create(kFade), engine::Hide::create()));
    }
    // Set before the two calls below, since both take the stage to draw from shownStage().
    selectIndex = stage;
    if (refreshItems) deliverable_ = MergeBuild::deliverableItems(getNowSecs());
    layoutRow();
    refreshView();
    if (engine::Node* page = pages_[static_cast<size_t>(stage)]) {
        // If the player turns back quickly, this page may still be fading out, and the Hide at the
        // end of that sequence would make it vanish after it was shown again.
        page->stopAllActions();
        page->setVisible(true);
        page->setOpacity(0);
        page->runAction(engine::FadeIn::create(kFade));
    }
}

}  // namespace peaks::merge
