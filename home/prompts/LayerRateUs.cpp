/*
 * Offers the player a rating popup and decides when it may open by itself. shouldAutoShow() reads
 * the level, a stored count and a flag; init() sets the flag and answer() raises the count, so the
 * methods work together through those two values. The three buttons all end in answer(), which
 * closes the popup before anything else.
 */
#include "home/prompts/LayerRateUs.h"

#include <algorithm>
#include <array>

#include "core/GameState.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/PlatformHost.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

constexpr std::array<int, 9> kLevels = {7, 20, 38, 49, 62, 79, 95, 123, 150};
constexpr int kTitleId = 90, kMessageId = 91, kRateId = 92, kLaterId = 93;
// Limits presses of the rate button, not showings: answer(false) leaves good_time alone. With
// good_time at 1, level 20 still qualifies and level 21 does not.
constexpr int kRateTimesLimit = 2;

struct RateState {
    bool hasShow = false;
};

}  // namespace

bool LayerRateUs::shouldAutoShow() {
    const int level = currentLevel();
    return std::find(kLevels.begin(), kLevels.end(), level) != kLevels.end() &&
           getIntValue(keys::good_time, 0) < kRateTimesLimit && !gameState<RateState>().hasShow;
}

bool LayerRateUs::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::rate_prompt_csb, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleId);
    setLabelText(child<engine::ui::Text>(panel, {pool::description}), kMessageId, 2);
    setLabelText(child<engine::ui::Text>(panel, {pool::rate_note}), kRateId);
    onButton(panel, {pool::close_button}, [this] { answer(false); });
    rateButton = onButton(panel, {pool::rate_button}, [this] { answer(true); });
    laterButton = onButton(panel, {pool::later_button}, [this] { answer(false); });
    // Each button says what it does: "Rate" and "Later", not the same word twice.
    setLabelText(textChild(rateButton), kRateId);
    setLabelText(textChild(laterButton), kLaterId);
    // Set last, so an init() that failed above leaves the popup free to be offered again.
    gameState<RateState>().hasShow = true;
    return true;
}

void LayerRateUs::answer(bool rate) {
    // A close() that returns false ends the method here, so no sound, count or host message
    // follows.
    if (!close([] { postNotice(notice::check_show_layer); })) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    if (!rate) return;
    addIntValue(keys::good_time, 1, 0);
    sendPlatformMessage(host::kMsgRatePrompt);
}

}  // namespace peaks::home
