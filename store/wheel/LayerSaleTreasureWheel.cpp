/*
 * Runs the treasure wheel screen from the offer to the end of a spin. init binds the layout,
 * starts a one-second clock tick and observes the claimed notice. spin takes its result from
 * TreasureWheel before anything moves, then turns both discs to it; the coin disc's action chain
 * adds the result popup. The notice leads to onMarkClaimed, which flies a new mark if there is
 * one, and the spin ends in finishSpin. Until then spinning_ keeps refreshView off the animated
 * parts, and unrevealed_ names the segment whose stored mark is not shown yet.
 */
#include "store/wheel/LayerSaleTreasureWheel.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/events/ActivitiesManager.h"
#include "eventkit/EventPurchase.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "eventkit/NodeEventTimer.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "store/OfferTexts.h"
#include "store/StoreNames.h"
#include "store/wheel/TreasureWheelPopups.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 50;
constexpr int kRowTitle = 0, kRowOfferA = 1, kRowOfferB = 2, kRowSpinReady = 3, kRowSingleMark = 4,
              kRowNoSpin = 17, kRowMarks = 18, kRowMarksOf = 19, kRowSpin = 20;
constexpr float kTurnSeconds = 3.9f, kCoinWheelAfter = 0.5f, kResultAfter = 1.0f;
constexpr float kFullTurns = 4320.0f, kSegmentDegrees = 45.0f;
constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.5f;
const engine::Vec2 kMarkStart(-269.13f, -141.14f);
constexpr const char* kTickKey = "treasure_wheel_tick";

// Each light of a wheel blinks on the timeline its name picks.
void startLights(engine::Node* wheel, const std::string& firstKind, PoolSlot first, PoolSlot other) {
    engine::Node* lights = poolChild(wheel, pool::glow);
    if (lights == nullptr) return;
    for (engine::Node* light : lights->getChildren()) {
        // Searching backwards from position 0 can match just the start of the name, so this is a
        // prefix test.
        const bool isFirst = light->getName().rfind(firstKind, 0) == 0;
        // Each light gets a timeline of its own, because a running action belongs to one node.
        if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(isFirst ? first : other))) {
            light->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 60, true);
        }
    }
}

// A nested layout's own timeline, looped.
void loopOwnTimeline(engine::Node* node, PoolSlot file, int from, int to) {
    if (node == nullptr) return;
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(file))) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(from, to, true);
    }
}

void setWidgetEnabled(engine::ui::Button* button, bool on) {
    if (button != nullptr) button->setEnabled(on);
}
}  // namespace

std::string LayerSaleTreasureWheel::nodeName() { return getPoolString(pool::treasure_wheel_layer); }

LayerSaleTreasureWheel::~LayerSaleTreasureWheel() {
    // The tick and the notice observer both capture this, so both must be gone before the object
    // is.
    unschedule(kTickKey);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// The list holds the nine table rows that init and refreshView write. A row added to the screen
// must be added here too if it is to be warmed.
void LayerSaleTreasureWheel::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    addTableTexts(texts, pool::treasure_wheel_csb, kTreasureWheelTable,
                  {kRowTitle, kRowOfferA, kRowOfferB, kRowSpinReady, kRowSingleMark, kRowNoSpin, kRowMarks, kRowMarksOf, kRowSpin});
}

bool LayerSaleTreasureWheel::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    promptShown_ = false;
    // Without the layout init still succeeds, but no button is bound, no notice observed and no
    // tick scheduled.
    if (!openPopup(pool::treasure_wheel_csb, kOpenTo)) return true;
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* coinHolder = child(panel, {pool::left_panel});
    // On a wide screen the left panel moves by -kWideShift and the right panel, further down, by
    // +kWideShift; otherwise both go to 0.
    if (coinHolder != nullptr) coinHolder->setPositionX(isWideScreen() ? -kWideShift : 0);
    if (auto* coins = engine::createWithInit<ItemCoinsCount>()) coins->bindIconNode(child(coinHolder, {pool::coin_counter_spot}), this);
    engine::Node* offer = child(coinHolder, {pool::countdown_b});
    buyButton_ = onButton(offer, {pool::buy_button}, [this] { buy(); });
    helpButton_ = onButton(offer, {pool::help_button}, [this] {
        playEffect(kButtonSound);
        // The help popup is added beside this screen, as a child of the same parent, so it needs
        // one.
        if (getParent() == nullptr) return;
        if (auto* help = LayerSaleTreasureWheelHelp::create()) getParent()->addChild(help, 0, "LayerSaleTreasureWheelHelp");
    });
    offerTextA_ = child(offer, {pool::offer_text_a});
    offerTextB_ = child(offer, {pool::offer_text_b});
    setTableText(dynamic_cast<engine::ui::Text*>(offerTextA_), kTreasureWheelTable, kRowOfferA);
    setTableText(dynamic_cast<engine::ui::Text*>(offerTextB_), kTreasureWheelTable, kRowOfferB);
    stateText_ = child<engine::ui::Text>(offer, {pool::wheel_state_text});
    singleMarkText_ = child(offer, {pool::single_mark_text});
    setTableText(dynamic_cast<engine::ui::Text*>(singleMarkText_), kTreasureWheelTable, kRowSingleMark);
    markGroup_ = child(offer, {pool::mark_count_group});
    setTableText(child<engine::ui::Text>(markGroup_, {pool::quest_points_label}), kTreasureWheelTable, kRowMarks);
    setTableText(child<engine::ui::Text>(markGroup_, {pool::mark_count_caption}), kTreasureWheelTable, kRowMarksOf);
    markNumber_ = child<engine::ui::Text>(markGroup_, {pool::level_label});

    engine::Node* content = child(panel, {pool::wheel_content});
    setLabelText(child<engine::ui::Text>(content, {pool::title_text}), LangTables::getString(kTreasureWheelTable, kRowTitle));
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(content, {pool::timer_spot}), this);
    pointerHint_ = child(content, {pool::pointer_hint});
    loopOwnTimeline(pointerHint_, pool::wheel_pointer_hint_csb, 0, 120);
    coinWheel_ = child(content, {pool::coin_wheel});
    boosterWheel_ = child(content, {pool::booster_wheel});
    coinDisc_ = child(coinWheel_, {pool::wheel_disc});
    boosterDisc_ = child(boosterWheel_, {pool::wheel_disc});
    startLights(coinWheel_, "NodeWheelLight0", pool::wheel_light_a_csb, pool::wheel_light_b_csb);
    startLights(boosterWheel_, "NodeWheelLight2", pool::spin_wheel_screen_c_csb, pool::wheel_light_d_csb);
    engine::Node* markHolder = child(boosterDisc_, {pool::segment_marks});
    for (int i = 0; i < TreasureWheel::kSegments; ++i) {
        // Marks and counts are found by a name that ends in the segment's index. One that is
        // missing leaves null in its slot, which refreshView tests for.
        marks_[i] = markHolder ? markHolder->getChildByName(getPoolString(pool::unlimited_icon_) + std::to_string(i)) : nullptr;
        engine::Node* count = boosterDisc_ ? boosterDisc_->getChildByName(getPoolString(pool::row_) + std::to_string(i)) : nullptr;
        counts_[i] = textChild(count);
    }
    // One button serves both cases: it turns the wheels while a spin is pending and otherwise asks
    // for a purchase.
    spinButton_ = onButton(boosterWheel_, {pool::spin_button}, [this] {
        if (TreasureWheel::hasSpin()) spin();
        else buy();
    });
    loopOwnTimeline(child(spinButton_, {pool::spin_glow}), pool::wheel_spin_glow_csb, 0, 120);
    idleCaption_ = child(spinButton_, {pool::node_26x});
    readyCaption_ = child(spinButton_, {pool::spin_ready_caption});
    for (engine::Node* caption : {idleCaption_, readyCaption_})
        setLabelText(child<engine::ui::Text>(caption, {pool::caption_text}), LangTables::getString(kTreasureWheelTable, kRowSpin));
    flyingMark_ = child(boosterWheel_, {pool::flying_mark});
    closeButton_ = onButton(child(panel, {pool::right_panel}), {pool::close_button}, [this] { onClose(); });
    if (engine::Node* closeHolder = child(panel, {pool::right_panel}))
        closeHolder->setPositionX(isWideScreen() ? kWideShift : 0);

    observeNotice(this, notice::treasure_wheel_claimed, [this] { onMarkClaimed(); });
    schedule([this](float) { onTick(); }, 1.0f, kTickKey);
    // The scheduled call first comes a second later, so the clock is filled once by hand.
    onTick();
    return true;
}

bool LayerSaleTreasureWheel::shownMarked(int segment) const {
    // unrevealed_ is -1 when nothing is held back; that matches no segment, and the stored mark
    // alone decides.
    return segment != unrevealed_ && TreasureWheel::isMarked(segment);
}

void LayerSaleTreasureWheel::refreshView() {
    const bool pending = TreasureWheel::hasSpin();
    if (buyButton_ != nullptr) buyButton_->setVisible(!pending);
    if (offerTextA_ != nullptr) offerTextA_->setVisible(!pending);
    if (offerTextB_ != nullptr) offerTextB_->setVisible(pending);
    setTableText(stateText_, kTreasureWheelTable, pending ? kRowSpinReady : kRowNoSpin, pending ? 3 : 2);
    // During a spin the button's scale and actions are left alone. Otherwise the old pulse is
    // stopped first, or each refresh would add another one, and the scale is reset because the
    // pulse may have stopped halfway.
    if (spinButton_ != nullptr && !spinning_) {
        spinButton_->stopAllActions();
        spinButton_->setScale(1.0f);
        if (pending)
            spinButton_->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.0f))));
    }
    if (!spinning_) {
        showGlows(coinWheel_, false);
        showGlows(boosterWheel_, false);
        if (flyingMark_ != nullptr) flyingMark_->setVisible(false);
    }
    if (idleCaption_ != nullptr) idleCaption_->setVisible(!pending);
    // A further spin may be pending while the wheels still turn, so this caption also waits for
    // spinning_ to clear.
    if (readyCaption_ != nullptr) readyCaption_->setVisible(pending && !spinning_);
    // Counts the marks as shown, not as stored: with three stored and one still to fly, the number
    // reads 2 and does not give the new mark away.
    int marked = 0;
    for (int i = 0; i < TreasureWheel::kSegments; ++i) {
        const bool on = shownMarked(i);
        marked += on;
        if (marks_[i] != nullptr) marks_[i]->setVisible(on);
        if (counts_[i] != nullptr)
            setLabelText(counts_[i], "x" + std::to_string(on ? TreasureWheel::kMarkedBoosters
                                                             : TreasureWheel::rewardBoosterCount[i]));
    }
    if (markNumber_ != nullptr) setLabelText(markNumber_, std::to_string(marked));
    // The coin prizes are written with the language's digit grouping.
    for (int i = 0; coinDisc_ != nullptr && i < TreasureWheel::kSegments; ++i)
        setLabelText(dynamic_cast<engine::ui::Text*>(
                         coinDisc_->getChildByName(getPoolString(pool::amount) + "_" + std::to_string(i))),
                     formatThousands(TreasureWheel::rewardCoinsCount[i]));
    // With 0 or 1 shown marks the single text appears, from 2 on the group with the number;
    // without a pending spin both are hidden.
    const bool many = marked >= 2;
    if (markGroup_ != nullptr) markGroup_->setVisible(many && pending);
    if (singleMarkText_ != nullptr) singleMarkText_->setVisible(!many && pending);
}

void LayerSaleTreasureWheel::onTick() {
    // The time left is read anew on each tick, so no countdown is kept here that could drift.
    if (clock_ != nullptr) clock_->refreshView(TreasureWheel::getLeftTime());
}

void LayerSaleTreasureWheel::buy() {
    playEffect(kButtonSound);
    // This sends the request and changes no state of the screen.
    eventkit::requestEventPurchase(kActivityTreasureWheel, TreasureWheel::kProduct);
}

void LayerSaleTreasureWheel::onClose() {
    playEffect(kButtonSound);
    // The first press brings up a prompt instead of closing; once promptShown_ is set, the next
    // press closes the screen.
    if (promptShown_) {
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(kPopupCloseSound);
        return;
    }
    // Set before the parent is checked and the prompt created, so the next press closes even if no
    // prompt came up.
    promptShown_ = true;
    if (getParent() == nullptr) return;
    // Two marks or more choose the prompt about leaving rewards, the same threshold at which
    // refreshView shows the mark group.
    if (TreasureWheel::countMarked() >= 2) {
        if (auto* prompt = LayerSaleTreasureWheelLeaveRewards::create())
            getParent()->addChild(prompt, 0, getPoolString(pool::treasure_wheel_leave_rewards_layer));
    } else if (auto* prompt = LayerSaleTreasureWheelLeave::create()) {
        getParent()->addChild(prompt, 0, getPoolString(pool::treasure_wheel_leave_layer));
    }
}

void LayerSaleTreasureWheel::showGlows(engine::Node* wheel, bool on) {
    for (PoolSlot slot : {pool::marker_b, pool::win_glow_b})
        if (engine::Node* glow = poolChild(wheel, slot)) glow->setVisible(on);
}

void LayerSaleTreasureWheel::spin() {
    // A second spin during the first would overwrite lastSpin_ and unrevealed_ while the first
    // result is still to be shown.
    if (spinning_ || isClosing()) return;
    TreasureWheel::Spin result;
    // When no spin is granted, the screen stays as it was.
    if (!TreasureWheel::spin(result)) return;
    // Kept in a member because the coin disc's callback reads it seconds later, when the local is
    // gone.
    lastSpin_ = result;
    // The store has the mark already; the screen shows it when the mark has flown.
    unrevealed_ = result.newMark ? result.boosterSegment : -1;
    spinning_ = true;
    if (spinButton_ != nullptr) {
        spinButton_->stopAllActions();
        spinButton_->setScale(1.0f);
    }
    // In this class finishSpin is what enables both buttons again, so a new way to end a spin must
    // go through it.
    setWidgetEnabled(spinButton_, false);
    setWidgetEnabled(closeButton_, false);
    if (pointerHint_ != nullptr) pointerHint_->setVisible(false);
    if (readyCaption_ != nullptr) readyCaption_->setVisible(false);
    playEffect(sfx::browser_accessiblequickly_hou_walnut);
    turn(boosterDisc_, result.boosterSegment, 0.0f, false);
    // The booster disc stops after 3.9 s and the coin disc after 0.5 + 3.9 = 4.4 s. The later one
    // opens the result, so a single popup comes, at about 5.4 s.
    turn(coinDisc_, result.coinSegment, kCoinWheelAfter, true);
}

void LayerSaleTreasureWheel::turn(engine::Node* disc, int segment, float after, bool opensResult) {
    if (disc == nullptr) return;
    disc->stopAllActions();
    // RotateBy is relative, so the disc must start from 0; otherwise the angle of the last spin
    // would be added to the landing.
    disc->setRotation(0);
    engine::Node* wheel = disc->getParent();
    // 4320 degrees are 12 full turns, less 45 for each segment: segment 3 turns 4320 - 135 = 4185
    // and lands 135 degrees short of a full turn.
    const float degrees = kFullTurns - kSegmentDegrees * static_cast<float>(segment);
    std::vector<engine::FiniteTimeAction*> steps;
    if (after > 0) steps.push_back(engine::DelayTime::create(after));
    // A delayed disc plays the start sound when it begins to move, apart from the one spin plays
    // at once.
    if (after > 0) steps.push_back(engine::CallFunc::create([disc] {
        playEffect(sfx::browser_accessiblequickly_hou_walnut);
        disc->setRotation(0);
    }));
    // Two nested ease-outs make the disc slow down more strongly towards the end; the turn still
    // takes 3.9 s.
    steps.push_back(engine::EaseSineOut::create(engine::EaseSineOut::create(engine::RotateBy::create(kTurnSeconds, degrees))));
    // The captured wheel is the disc's own parent, so each wheel lights its glows when its own
    // disc stops.
    steps.push_back(engine::CallFunc::create([this, wheel] {
        playEffect(sfx::browser_accessiblequickly_jun_each);
        showGlows(wheel, true);
    }));
    if (opensResult) {
        steps.push_back(engine::DelayTime::create(kResultAfter));
        steps.push_back(engine::CallFunc::create([this] {
            if (getParent() == nullptr) return;
            if (auto* result = LayerSaleTreasureWheelComplete::create(lastSpin_))
                getParent()->addChild(result, 0, "LayerSaleTreasureWheelComplete");
        }));
    }
    disc->runAction(engine::Sequence::create(steps));
}

void LayerSaleTreasureWheel::onMarkClaimed() {
    // A notice that arrives while no spin is under way is ignored.
    if (!spinning_) return;
    // A spin that won no new mark has nothing to fly and ends here.
    if (unrevealed_ < 0) return finishSpin();
    flyMark();
}

void LayerSaleTreasureWheel::flyMark() {
    // onMarkClaimed has checked that this is not negative, so it can index marks_ and counts_.
    const int segment = unrevealed_;
    engine::Node* mark = marks_[segment];
    // If the flight cannot be drawn, the mark is released first, so that the refresh in finishSpin
    // shows it at once.
    if (flyingMark_ == nullptr || mark == nullptr || flyingMark_->getParent() == nullptr) {
        unrevealed_ = -1;
        return finishSpin();
    }
    playEffect(sfx::browser_accessiblequickly_sdk_church);
    flyingMark_->setVisible(true);
    flyingMark_->setScale(1.3f);
    flyingMark_->setPosition(kMarkStart);
    // The mark hangs under the booster disc, which now stands turned. Its position goes through
    // world space into the space of the flying mark's parent to hit the spot seen on screen.
    const engine::Vec2 target =
        flyingMark_->getParent()->convertToNodeSpace(mark->getParent()->convertToWorldSpace(mark->getPosition()));
    // The flying mark waits 0.6 s, moves for 0.5 s, shrinks from 1.3 to 1.0 in 0.1 s and hides;
    // the segment's real mark then takes its place.
    flyingMark_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.6f), engine::MoveTo::create(0.5f, target), engine::ScaleTo::create(0.1f, 1.0f),
        engine::Hide::create(), engine::CallFunc::create([this, segment, mark] {
            playEffect(sfx::browser_accessiblequickly_cal_import);
            // Mark and count are set by hand, since unrevealed_ still holds this segment and a
            // refresh would draw it unmarked.
            mark->setVisible(true);
            if (counts_[segment] != nullptr)
                setLabelText(counts_[segment], "x" + std::to_string(TreasureWheel::kMarkedBoosters));
        }),
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
            // The group is shown here whatever the count, so that its number can be seen to
            // change. The refresh in finishSpin then applies the usual rule of two marks again.
            if (singleMarkText_ != nullptr) singleMarkText_->setVisible(false);
            if (markGroup_ != nullptr) markGroup_->setVisible(true);
            if (markNumber_ == nullptr) {
                unrevealed_ = -1;
                return finishSpin();
            }
            markNumber_->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.2f, 3.0f), engine::CallFunc::create([this] {
                    // The number changes while it is at its largest, three times its size. From
                    // here on a refresh counts the new mark as well.
                    unrevealed_ = -1;
                    setLabelText(markNumber_, std::to_string(TreasureWheel::countMarked()));
                }),
                engine::ScaleTo::create(0.4f, 0.3f), engine::DelayTime::create(1.0f),
                engine::CallFunc::create([this] {
                    // The shrinking step ends at 0.3, so the normal size must be put back before
                    // the spin ends.
                    markNumber_->setScale(1.0f);
                    finishSpin();
                })));
        })));
}

void LayerSaleTreasureWheel::finishSpin() {
    // Cleared before the refresh, which otherwise would leave the glows lit and the button without
    // its pulse. unrevealed_ must be -1 by now too, or the new mark would be hidden again.
    spinning_ = false;
    refreshView();
    setWidgetEnabled(spinButton_, true);
    setWidgetEnabled(closeButton_, true);
    if (pointerHint_ != nullptr) pointerHint_->setVisible(true);
}

}  // namespace peaks::store
