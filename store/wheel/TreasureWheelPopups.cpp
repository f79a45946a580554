/*
 * Builds the wheel's popups: the result of a spin, the two prompts shown on leaving, and the help
 * page. The first three follow one pattern in init: base set-up, sound, layout, then buttons and
 * texts. A buy button only requests the purchase; the spin itself arrives later through
 * TreasureWheel::grant, which also takes down an open prompt. The result popup just displays
 * amounts that were paid before it was created.
 */
#include "store/wheel/TreasureWheelPopups.h"

#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StoreProduct.h"
#include "core/events/ActivitiesManager.h"
#include "eventkit/EventPurchase.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "store/OfferTexts.h"
#include "store/StoreNames.h"

namespace peaks::store {

namespace {
constexpr int kOkText = 3;
// Rows of kTreasureWheelTable, so they have to follow any change in that table's order. kOkText
// above is not one of them: it goes straight to setLabelText.
constexpr int kRowWon = 6, kRowAdded = 7, kRowHelp1 = 9, kRowHelp2 = 10, kRowHelp3 = 11, kRowLeaveTitle = 12,
              kRowLeaveText = 13, kRowLeave = 14, kRowHelpTitle = 16, kRowLeaveRewards = 5;
constexpr SoundName kPromptSound = sfx::browser_accessiblequickly_sci_understand;

// The product number must match the one declared in installTreasureWheel, since that entry ties it
// to TreasureWheel::grant.
void buySpin() { eventkit::requestEventPurchase(kActivityTreasureWheel, TreasureWheel::kProduct); }
}  // namespace

LayerSaleTreasureWheelComplete* LayerSaleTreasureWheelComplete::create(const TreasureWheel::Spin& spin) {
    auto* popup = new LayerSaleTreasureWheelComplete();
    // Stored before init, which formats the coins and boosters from it; set later, the labels
    // would show the zeros of a default Spin.
    popup->spin_ = spin;
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    // Not yet autoreleased at this point, so a failed popup has to be deleted by hand.
    delete popup;
    return nullptr;
}

bool LayerSaleTreasureWheelComplete::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // When openPopup returns false the popup still counts as created, but its button and text
    // pointers stay null, so users of the accessors have to allow for that.
    if (!openPopup(pool::result_csb, 20)) return true;
    engine::Node* content = child({pool::panel_frame, pool::panel});
    closeButton_ = onButton(content, {pool::action_button}, [this] {
        // The notice is handed to close() as its callback instead of being posted here, and the
        // sound depends on close() returning true.
        if (close([] { postNotice(notice::treasure_wheel_claimed); })) playEffect(kPopupCloseSound);
    });
    setLabelText(textChild(closeButton_), kOkText);
    coinsText_ = child<engine::ui::Text>(content, {pool::coin_option, pool::prize_amount});
    boostersText_ = child<engine::ui::Text>(content, {pool::booster_prize, pool::prize_amount});
    setLabelText(coinsText_, formatThousands(spin_.coins));
    setLabelText(boostersText_, "x" + std::to_string(spin_.boosters));
    setLabelText(child<engine::ui::Text>(content, {pool::title_text}), LangTables::getString(kTreasureWheelTable, kRowWon));
    setTableText(child<engine::ui::Text>(content, {pool::description_text}), kTreasureWheelTable, kRowAdded, 2);
    return true;
}

bool LayerSaleTreasureWheelLeave::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPromptSound);
    if (!openPopup(pool::wheel_leave_csb, 20)) return true;
    engine::Node* content = child({pool::panel_frame, pool::panel});
    // Shared by the close and leave buttons, so both ways out behave alike; only the first is kept
    // in closeButton_.
    auto leave = [this] {
        if (close()) playEffect(kPopupCloseSound);
    };
    closeButton_ = onButton(content, {pool::close_button}, leave);
    onButton(content, {pool::leave_button}, leave);
    // Nothing here closes the prompt: it stays up during the purchase, and TreasureWheel::grant
    // removes it once the spin is counted.
    buyButton_ = onButton(content, {pool::action_button}, [] {
        playEffect(kButtonSound);
        buySpin();
    });
    setLabelText(child<engine::ui::Text>(content, {pool::title_text}), LangTables::getString(kTreasureWheelTable, kRowLeaveTitle));
    setTableText(child<engine::ui::Text>(content, {pool::description_text}), kTreasureWheelTable, kRowLeaveText, 2);
    setTableText(child<engine::ui::Text>(content, {pool::leave_caption}), kTreasureWheelTable, kRowLeave);
    return true;
}

bool LayerSaleTreasureWheelLeaveRewards::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPromptSound);
    if (!openPopup(pool::wheel_leave_rewards_csb, 20)) return true;
    engine::Node* content = child({pool::panel_frame, pool::panel});
    closeButton_ = onButton(content, {pool::close_button}, [this] { hide(); });
    buyButton_ = onButton(content, {pool::action_button}, [] { buySpin(); });
    setTableText(child<engine::ui::Text>(content, {pool::title_text}), kTreasureWheelTable, kRowLeaveTitle);
    setTableText(child<engine::ui::Text>(content, {pool::description_text}), kTreasureWheelTable, kRowLeaveRewards);
    return true;
}

// Reached from the close button and from TreasureWheel::grant, so the sound is tied to close()
// returning true and not to a press.
void LayerSaleTreasureWheelLeaveRewards::hide() {
    if (close()) playEffect(kPopupCloseSound);
}

LayerSaleTreasureWheelHelp::LayerSaleTreasureWheelHelp()
    : LayerEventHelp({.layout = pool::help_c_csb,
                      .openSound = sfx::browser_accessiblequickly_pum_checkpoint,
                      .title = LangTables::getString(kTreasureWheelTable, kRowHelpTitle),
                      .paragraphs = {LangTables::getString(kTreasureWheelTable, kRowHelp1),
                                     LangTables::getString(kTreasureWheelTable, kRowHelp2),
                                     LangTables::getString(kTreasureWheelTable, kRowHelp3)},
                      .lines = {2, 2, 2}}) {}

}  // namespace peaks::store
