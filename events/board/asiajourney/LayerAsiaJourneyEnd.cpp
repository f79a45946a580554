/*
 * Closes a finished journey in two popups. The first counts up the bonus, then shows the total,
 * and its button pays and resets the journey through payJourney before any animation. Once it has
 * closed it adds the second popup to the same parent, and that one's buttons bring the board back
 * to its start. The journey data has already changed by then, so the second popup only updates
 * what is seen.
 */
#include "events/board/asiajourney/LayerAsiaJourneyEnd.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/base/RandomSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyViews.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {
using AJ = AsiaJourney;
constexpr int kTitleRow = 17, kTextRow = 18, kButtonRow = 20, kRestartTitleRow = 0, kRestartTextRow = 16, kOkRow = 63;
}  // namespace

// The layout's pool string doubles as the node's name, so a second call while the popup is up
// finds it and adds nothing.
void LayerAsiaJourneyWin::open(engine::Node* parent) {
    if (parent == nullptr || parent->getChildByName(getPoolString(pool::asia_journey_journey_end_csb)) != nullptr) return;
    if (auto* win = create()) parent->addChild(win, 2, getPoolString(pool::asia_journey_journey_end_csb));
}

bool LayerAsiaJourneyWin::init() {
    if (!ui::PopupScreen::init()) return false;
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    playEffect(sfx::browser_accessiblequickly_acc_canon);
    if (!openPopup(pool::asia_journey_journey_end_csb, 250)) return false;
    setCloseFrames(255, 290);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setJourneyText(child<engine::ui::Text>(panel, {pool::title_text}), journeyRow(kTitleRow));
    button_ = onButton(panel, {pool::action_button}, [this] { collect(); });
    setJourneyText(textChild(button_), journeyRow(kButtonRow));
    setJourneyText(child<engine::ui::Text>(panel, {pool::description_text}), journeyRow(kTextRow));
    // The total is fixed when the popup opens and is for display only; collect pays the amount
    // that payJourney returns.
    total_ = AJ::getEventCoins() + AJ::kJourneyBonus;
    setJourneyText(child<engine::ui::Text>(panel, {pool::journey_coins_total}), "+" + formatThousands(AJ::getEventCoins()));
    counter_ = child<engine::ui::Text>(panel, {pool::bitmap_amount});
    setJourneyText(counter_, formatThousands(1000));
    // The thousands climb by one each tick while the lower three digits are random: tick 1 shows
    // 1,000 to 1,999 and tick 99 shows 99,000 to 99,999. Tick 100 then lands on the exact bonus
    // and stops the timer by its key, so the two key strings must match.
    schedule(
        [this](float) {
            ++ticks_;
            if (ticks_ >= 100) {
                setJourneyText(counter_, formatThousands(AJ::kJourneyBonus));
                unschedule("journey_counter");
                return;
            }
            const int u = engine::rand() % 10, t = engine::rand() % 10, h = engine::rand() % 10;
            setJourneyText(counter_, formatThousands(1000 + (ticks_ - 1) * 1000 + 100 * h + 10 * t + u));
        },
        1.0f / 60, "journey_counter");
    // The total replaces the bonus about 3.17 seconds after opening. The count needs about 1.67
    // seconds, and a shorter wait here could let a later tick overwrite the total.
    ui::afterDelay(this, 2.4166667f, [this] {
        playEffect(sfx::browser_accessiblequickly_arr_combo);
        ui::afterDelay(this, 0.75f, [this] { setJourneyText(counter_, formatThousands(total_)); });
    });
    return true;
}

void LayerAsiaJourneyWin::collect() {
    if (button_ == nullptr || !button_->isEnabled()) return;
    // Disabled before paying, so a second tap during the 1.5 second wait is turned away by the
    // check above.
    button_->setEnabled(false);
    // Paid and reset together.
    const int paid = AJ::payJourney();
    engine::Node* parent = getParent();
    // The coins are credited by now; this only flies them from the button, and is skipped when
    // nothing was paid.
    if (paid > 0 && parent != nullptr) {
        const engine::Vec2 from = button_->getParent()->convertToWorldSpace(button_->getPosition());
        ItemCoinsCount::showCreditedCoins(parent, from, ItemCoinsCount::state().endPos, paid);
    }
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    ui::afterDelay(this, 1.5f, [this] {
        // The next popup is added from the close callback, which still needs this node to have its
        // parent. The name check keeps a second one from being added.
        close([this] {
            engine::Node* parent = getParent();
            if (parent != nullptr && parent->getChildByName("LayerAsiaJourneyRestart") == nullptr)
                if (auto* restart = LayerAsiaJourneyRestart::create()) parent->addChild(restart, 2, "LayerAsiaJourneyRestart");
        });
    });
}

bool LayerAsiaJourneyRestart::init() {
    if (!ui::PopupScreen::init()) return false;
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::asia_journey_restart_csb, 20)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setJourneyText(child<engine::ui::Text>(panel, {pool::title_text}), journeyRow(kRestartTitleRow));
    ok_ = onButton(panel, {pool::action_button}, [this] { restart(); });
    setJourneyText(textChild(ok_), journeyRow(kOkRow));
    setJourneyText(child<engine::ui::Text>(panel, {pool::description_text}), journeyRow(kRestartTextRow), 2);
    onButton(panel, {pool::close_button}, [this] { restart(); });
    return true;
}

// Both buttons come here. If close returns false, the sound is skipped; otherwise the callback
// scrolls the board to its left end and redraws it, so the new journey is seen from its start.
void LayerAsiaJourneyRestart::restart() {
    if (!close([this] {
            if (LayerAsiaJourney* board = LayerAsiaJourney::findIn(getParent())) {
                if (board->scroll() != nullptr) board->scroll()->jumpToPercentHorizontal(0);
                board->refreshView();
            }
        }))
        return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks::board
