/*
 * Offers extra cards for a watched video and picks the variant as it opens. Callers ask
 * isOfferAvailable or isAdd5Available first; both need a ready video and a high enough level, and
 * differ in how they remember use: a stored day for five cards, a flag in the game state for
 * three. init chooses the variant and marks it as used, onVideo requests the matching video, and
 * onClose leads on to the quit confirmation. resetForLevel must run for each new try, or the flag
 * keeps the three-card offer shut.
 */
#include "cardgame/layers/LayerWatchAddCards.h"

#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kOpenLastFrame = 20;
constexpr int kAddFiveTitleRow = 114, kAddThreeTitleRow = 115, kTextRow = 113, kWatchRow = 116, kHeadRow = 112;
constexpr int kTitleLines = 2;

// Kept in the game state and not in the popup, because the flag is asked for while no popup exists
// and must outlast the one that set it.
struct OfferState {
    bool hasShowAdd3 = false;
};

// Level 40 itself qualifies, level 39 does not. A video that is not ready hides both variants.
bool videoOfferable() { return NodeVideoBridge::state().isReady && currentLevel() >= LayerWatchAddCards::kFromLevel; }
}  // namespace

// Hands out a reference, so init and resetForLevel write the flag through this same call.
bool& LayerWatchAddCards::hasShowAdd3() { return gameState<OfferState>().hasShowAdd3; }

bool LayerWatchAddCards::isOfferAvailable() { return !hasShowAdd3() && videoOfferable(); }

bool LayerWatchAddCards::isAdd5Available() {
    // The default of -1 matches no day of the year, so a player who has never had the offer passes
    // this test.
    return getIntValue(keys::add_five_v_d, -1) != getDayOfYear() && videoOfferable();
}

void LayerWatchAddCards::resetForLevel() { hasShowAdd3() = false; }

std::string LayerWatchAddCards::nodeName() { return getPoolString(pool::watch_add_cards_layer); }

void LayerWatchAddCards::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    // Both title rows are listed because the variant is not settled until init runs.
    ui::addLayoutTexts(texts, pool::offer_csb, {kHeadRow, kTextRow, kAddFiveTitleRow, kAddThreeTitleRow, kWatchRow});
}

bool LayerWatchAddCards::init() {
    if (!PopupScreen::init()) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    openPopup(pool::offer_csb, kOpenLastFrame);

    panel = child({pool::panel_frame, pool::panel});
    closeButton = onButton(panel, {pool::close_button}, [this] { onClose(); });
    videoButton = onButton(panel, {pool::action_button}, [this] { onVideo(); });
    addThreeGroup = child(panel, {pool::video_image_holder, pool::three_cards_group});
    addFiveGroup = child(panel, {pool::video_image_holder, pool::five_cards_group});
    titleLabel = child<engine::ui::Text>(panel, {pool::text_label});

    // Must be read before the booking at the end of init, which makes isAdd5Available false for
    // the rest of the day. The answer is kept in a member so that onVideo asks for the variant
    // that was shown.
    isAddFive = isAdd5Available();
    if (addFiveGroup != nullptr) addFiveGroup->setVisible(isAddFive);
    if (addThreeGroup != nullptr) addThreeGroup->setVisible(!isAddFive);
    setLabelText(titleLabel, isAddFive ? kAddFiveTitleRow : kAddThreeTitleRow, kTitleLines);
    setLabelText(child<engine::ui::Text>(panel, {pool::offer_line}), kTextRow, 1);
    setLabelText(textChild(videoButton), kWatchRow);
    setLabelText(textChild(child(panel, {pool::title_picture})), kHeadRow);

    // Shown is used up, watched or not.
    if (isAddFive)
        setIntValue(keys::add_five_v_d, getDayOfYear());
    else
        hasShowAdd3() = true;
    return true;
}

void LayerWatchAddCards::onVideo() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    NodeVideoBridge::requestVideo(isAddFive ? kVideoFiveMoreCards : kVideoThreeMoreCards);
}

void LayerWatchAddCards::onClose() {
    // Taken before close(), as the confirmation is added to the same parent after this popup has
    // let go.
    engine::Node* parent = getParent();
    if (!close()) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    // Declining the cards is a way out of the level: always through the confirmation.
    if (parent == nullptr || parent->getChildByName(LayerConfirmQuitLevel::kNodeName) != nullptr) return;
    // The name given here is the one tested above, which is what keeps a second confirmation from
    // being added.
    if (auto* confirm = LayerConfirmQuitLevel::create()) parent->addChild(confirm, 0, LayerConfirmQuitLevel::kNodeName);
}

}  // namespace peaks::cardgame
