/*
 * Shows the journey's running task in three places: an icon on the host screen, a popup with
 * progress, deadline and claim, and a notice for a task whose time ran out. None of them keeps the
 * task itself; they read it from AsiaJourney on each refresh, so a change there needs a
 * refreshView() to be seen. The icon refreshes on the task notice, the popup after its own
 * actions. The popup is added beside the screen that holds the icon, and the expired notice beside
 * the popup, one level above it.
 */
#include "events/board/asiajourney/AsiaJourneyTask.h"

#include <algorithm>
#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "eventkit/NodeEventTimer.h"
#include "eventkit/PaperIcons.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyGuides.h"
#include "events/board/asiajourney/AsiaJourneyViews.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {

using AJ = AsiaJourney;
// Row numbers in the journey's language table. The task sentences are consecutive: type 0 reads
// row 64 and type 4 row 68, so kFirstTaskRow moves only together with its four followers.
constexpr int kTitleRow = 8, kBonusRow = 9, kGoRow = 10, kCompleteRow = 11, kNewTaskRow = 13, kClaimRow = 20;
constexpr int kExpiredRow = 22, kOkRow = 63, kFirstTaskRow = 64, kExpiredTextRow = 69;
// Seconds that must pass before a finished task's bubble shows again.
constexpr int kBubblePause = 61;


std::string progressOf() { return std::to_string(AJ::getTaskProgress()) + "/" + std::to_string(AJ::getTaskTarget()); }

// Works in float and multiplies first, so 7 of 20 gives 35. The target has to be above zero.
float percentOf() { return static_cast<float>(AJ::getTaskProgress()) * 100.0f / static_cast<float>(AJ::getTaskTarget()); }

}  // namespace

// The observer's callback captures this, so it has to be gone before the icon is freed.
AsiaJourneyTaskIcon::~AsiaJourneyTaskIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// The loaded look goes under the placeholder, but the icon node itself goes under the screen,
// where the board finds it by the name given here. Without either node nothing is built or
// observed.
void AsiaJourneyTaskIcon::bindIconNode(engine::Node* placeholder, engine::Node* screen) {
    if (placeholder == nullptr || screen == nullptr) return;
    place_ = placeholder;
    screen_ = screen;
    engine::Node* look = engine::CSLoader::createNode(getPoolString(pool::asia_journey_task_icon_csb));
    if (look != nullptr) placeholder->addChild(look);
    screen->addChild(this, 0, "AsiaJourneyTaskIcon");
    button_ = poolChild(look, pool::touch_button);
    if (auto* button = dynamic_cast<engine::ui::Button*>(button_)) {
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED) return;
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            engine::Node* parent = screen_ != nullptr ? screen_->getParent() : nullptr;
            // The popup is looked up by name first, so a second tap does not stack another one on
            // it.
            if (parent == nullptr || parent->getChildByName("LayerAsiaJourneyTask") != nullptr) return;
            if (auto* task = LayerAsiaJourneyTask::create()) parent->addChild(task, 3, "LayerAsiaJourneyTask");
        });
    }
    setJourneyText(textChild(poolChild(button_, pool::title)), journeyRow(kTitleRow));
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(look, pool::loading_bar));
    progress_ = dynamic_cast<engine::ui::Text*>(poolChild(look, pool::progress_text));
    expired_ = poolChild(look, pool::journey_expired_mark);
    bubble_ = poolChild(look, pool::journey_task_bubble);
    observeNotice(this, notice::aisa_task_changed, [this] { refreshView(); });
    refreshView();
}

void AsiaJourneyTaskIcon::refreshView() {
    if (bar_ != nullptr) bar_->setPercent(percentOf());
    setJourneyText(progress_, progressOf());
    const bool expired = AJ::getTaskLeftTime() <= 0;
    if (expired_ != nullptr) expired_->setVisible(expired);
    if (bubble_ == nullptr) return;
    // An expired task shows its bubble on each refresh, a finished one after a pause: shown at
    // second 1000, it stays away at 1060 and may return at 1061.
    const bool due = expired || (AJ::taskComplete() && getNowSecs() - lastBubble_ >= kBubblePause);
    if (!due) return;
    lastBubble_ = getNowSecs();
    setJourneyText(textChild(bubble_), journeyRow(expired ? kExpiredRow : kCompleteRow));
    // A bubble still on its way in or out is cut off and started again from nothing; two running
    // sequences would both drive the scale.
    bubble_->stopAllActions();
    bubble_->setScale(0);
    bubble_->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1.0f),
                                                engine::DelayTime::create(expired ? 2.0f : 5.0f), engine::ScaleTo::create(0.2f, 0.0f)));
}

std::string LayerAsiaJourneyTask::taskText() {
    // A type outside 0 to 4 falls to the nearest end, so the row read below is one of the task
    // sentences.
    const int kind = std::clamp(AJ::getTaskType(), 0, 4);
    const int target = AJ::getTaskTarget();
    std::string text = journeyRow(kFirstTaskRow + kind);
    const std::string number = kind == AJ::kTaskCoins ? formatThousands(target) : std::to_string(target);
    // The number is put in by plain replacement, not by a format call: a translation without "%d"
    // is shown unchanged, and other percent signs in it do no harm.
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, number);
    return text;
}

// The tick's callback captures this, so it ends with the popup.
LayerAsiaJourneyTask::~LayerAsiaJourneyTask() { unschedule("task_tick"); }

bool LayerAsiaJourneyTask::init() {
    if (!ui::PopupScreen::init()) return false;
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::asia_journey_task_csb, 20)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setJourneyText(child<engine::ui::Text>(panel, {pool::title_text}), journeyRow(kTitleRow));
    text_ = child<engine::ui::Text>(panel, {pool::description_text});
    engine::Node* progress = child(panel, {pool::level_group});
    bar_ = child<engine::ui::LoadingBar>(progress, {pool::loading_bar});
    progressText_ = child<engine::ui::Text>(progress, {pool::progress_text});
    dice_ = child(panel, {pool::die_picture});
    if (engine::Node* icon = eventkit::paperItemIcon(kItemAsiaDice, 3, 0); icon != nullptr && dice_ != nullptr) dice_->addChild(icon);
    bonus_ = child(panel, {pool::bonus_box});
    if (engine::Node* icon = eventkit::paperItemIcon(kItemFiveMoreCards, 1, 0); icon != nullptr && bonus_ != nullptr) bonus_->addChild(icon);
    setJourneyText(child<engine::ui::Text>(bonus_, {pool::journey_caption}), journeyRow(kBonusRow), 2);
    close_ = onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    claim_ = onButton(panel, {pool::action_button}, [this] { claim(); });
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) {
        clock_->bindIconNode(child(panel, {pool::timer_spot}), this);
        clock_->refreshView(AJ::getTaskLeftTime());
    }
    // The deadline is read anew on each tick, so after a claim the clock follows the next task
    // without being scheduled again.
    schedule([this](float) { if (clock_ != nullptr) clock_->refreshView(AJ::getTaskLeftTime()); }, 1.0f, "task_tick");
    if (AJ::getTaskLeftTime() > 0) ui::afterDelay(this, 1.0f / 3, [this] { tryShowAsiaJourneyBuildGuide(text_); });
    if (AJ::getTaskLeftTime() <= 0) {
        // The time ran out while nobody looked: a new task, and the notice.
        ui::afterDelay(this, 1.0f / 6, [this] {
            // The draw comes first because the view and the clock below read the new task. The
            // popup shows the expired one for the sixth of a second before this.
            AJ::drawTask();
            refreshView();
            if (clock_ != nullptr) clock_->refreshView(AJ::getTaskLeftTime());
            engine::Node* parent = getParent();
            if (parent != nullptr && parent->getChildByName("LayerAsiaJourneyTaskExpired") == nullptr)
                if (auto* notice = LayerAsiaJourneyTaskExpired::create()) parent->addChild(notice, 4, "LayerAsiaJourneyTaskExpired");
        });
    }
    return true;
}

void LayerAsiaJourneyTask::refreshView() {
    setJourneyText(text_, taskText(), 2);
    if (bar_ != nullptr) bar_->setPercent(percentOf());
    setJourneyText(progressText_, progressOf());
    // The bonus box is visible with 0, 1 or 2 tasks done, which covers the first three tasks.
    if (bonus_ != nullptr) bonus_->setVisible(AJ::getTasksDone() < 3);
    setJourneyText(textChild(claim_), journeyRow(AJ::taskComplete() ? kClaimRow : kGoRow));
}

// One button does two jobs: with a finished task it claims, with a running one, captioned by
// kGoRow, it closes the popup.
void LayerAsiaJourneyTask::claim() {
    playEffect(sfx::browser_accessiblequickly_har_communication);
    const engine::Vec2 diceFrom = screenPoint(dice_), bonusFrom = screenPoint(bonus_);
    // Counted, paid and replaced at once: a second tap finds the next task.
    const std::vector<Item> paid = AJ::claimTask();
    // An empty list means nothing was paid, so there is no flight to show and the popup gives way
    // to the board.
    if (paid.empty()) {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
        return;
    }
    // The flying rewards hang on the popup's parent, so they go on if the popup is closed
    // meanwhile.
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    for (const Item& item : paid) {
        const bool dice = item.kind == kItemAsiaDice;
        // Dice fly to a fixed spot, 80 further right on a wide screen, the same shift the board
        // gives its side panel; other rewards fly to the coin counter's end point.
        const engine::Vec2 to = dice ? engine::Vec2{isWideScreen() ? 1251.0f : 1171.0f, 140} : ItemCoinsCount::state().endPos;
        ItemManager::showCreditedItem(item.kind, parent, dice ? diceFrom : bonusFrom, to, item.count, 0.6f);
    }
    playEffect(sfx::browser_accessiblequickly_rel_lift);
    // The next task is already drawn, but its text appears 1.5 s later, after the flights. The
    // button rests until then, so a tap cannot act on a task the player has not seen.
    if (claim_ != nullptr) claim_->setEnabled(false);
    ui::afterDelay(this, 1.5f, [this] {
        playEffect(sfx::browser_accessiblequickly_soo_specialization);
        if (claim_ != nullptr) claim_->setEnabled(true);
        refreshView();
        if (clock_ != nullptr) clock_->refreshView(AJ::getTaskLeftTime());
    });
}

bool LayerAsiaJourneyTaskExpired::init() {
    if (!ui::PopupScreen::init()) return false;
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_pum_checkpoint);
    if (!openPopup(pool::asia_journey_expired_csb, 20)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setJourneyText(child<engine::ui::Text>(panel, {pool::title_text}), journeyRow(kExpiredRow));
    setJourneyText(child<engine::ui::Text>(panel, {pool::description_text}), journeyRow(kExpiredTextRow), 2);
    // Both buttons leave the same way. If close() refuses, the second sound is skipped; the first
    // is handed over as its callback.
    auto leave = [this] {
        if (!close([] { playEffect(sfx::browser_accessiblequickly_soo_specialization); })) return;
        playEffect(sfx::browser_accessiblequickly_bol_cough);
    };
    setJourneyText(textChild(onButton(panel, {pool::action_button}, leave)), journeyRow(kOkRow));
    onButton(panel, {pool::close_button}, leave);
    return true;
}

}  // namespace peaks::board
