/*
 * Shows the lives popup and redraws it once a second. init finds the labels and binds the buttons;
 * refreshView then copies the stored model of LayerLives into them. Redrawing is not passive:
 * asking for the refill time may give back lives and write to the store.
 */
#include "core/lives/LayerLives.h"

#include <string>

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {
constexpr PoolSlot kSlotFile = pool::layer_lives_csb, kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel,
                   kSlotTexts = pool::node_2233x, kSlotTitle = pool::title_picture, kSlotCloseButton = pool::close_button,
                   kSlotOkButton = pool::action_button, kSlotCountdown = pool::countdown, kSlotCaption = pool::caption,
                   kSlotStatus = pool::status_b, kSlotLives = pool::amount, kSlotSpeedUp = pool::speed_up_badge;
constexpr int kOpenLastFrame = 20;
constexpr int kTitleRow = 0, kCaptionRow = 1, kRefillingRow = 2, kOkRow = 3, kUnlimitedRow = 4;
constexpr int kSpeedUpItem = 31;
constexpr SoundName kOpenSound = sfx::browser_accessiblequickly_fil_personal;
constexpr SoundName kCloseSound = sfx::browser_accessiblequickly_bol_cough;
// The unlimited sign: an eight on its side.
constexpr const char* kUnlimitedSign = "8";
}  // namespace

bool LayerLives::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kOpenSound);
    openPopup(kSlotFile, kOpenLastFrame);
    engine::Node* panel = child({kSlotPanelFrame, kSlotPanel});
    engine::Node* texts = child(panel, {kSlotTexts});
    countdownLabel = child<engine::ui::Text>(texts, {kSlotCountdown});
    captionLabel = child<engine::ui::Text>(texts, {kSlotCaption});
    statusLabel = child<engine::ui::Text>(texts, {kSlotStatus});
    livesLabel = child<engine::ui::Text>(texts, {kSlotLives});
    speedUpBadge = child<engine::ui::Text>(texts, {kSlotSpeedUp});
    setLabelText(textChild(child(panel, {kSlotTitle})), kTitleRow);
    // Both buttons share this closure; the sound follows only a close() that returns true.
    auto closeLives = [this] {
        if (close()) playEffect(kCloseSound);
    };
    onButton(panel, {kSlotCloseButton}, closeLives);
    setLabelText(textChild(onButton(panel, {kSlotOkButton}, closeLives)), kOkRow);
    schedule([this](float dt) { onTick(dt); }, 1.0f, "lives_tick");
    return true;
}

void LayerLives::onTick(float) { refreshView(); }

void LayerLives::refreshView() {
    setLabelText(captionLabel, kCaptionRow);
    const bool unlimited = isUnlimitedLives();
    bool full = getLives() >= kMaxLives;
    if (unlimited) {
        setLabelText(statusLabel, kUnlimitedRow, 2);
        setLabelText(livesLabel, kUnlimitedSign);
        // The 8 is turned to lie flat; the other branch turns the label back, or the digits would
        // stay on their side.
        if (livesLabel != nullptr) livesLabel->setRotation(90);
    } else {
        setLabelText(statusLabel, kRefillingRow, 2);
        const int left = getLivesRefillLeftTime();
        // -1 means there is no countdown to print, so the old text stays; it is hidden below once
        // the lives are full.
        if (left >= 0) setLabelText(countdownLabel, formatDaysTime(left));
        // Read again because getLivesRefillLeftTime may just have added lives: with 4 lives and
        // the interval over, full turns from false to true and the timer disappears in the same
        // tick.
        full = getLives() >= kMaxLives;
        setLabelText(livesLabel, std::to_string(getLives()));
        if (livesLabel != nullptr) livesLabel->setRotation(0);
    }
    // The status line takes the place of caption and countdown, so it never shows together with
    // them.
    const bool showTimer = !unlimited && !full;
    if (captionLabel != nullptr) captionLabel->setVisible(showTimer);
    if (countdownLabel != nullptr) countdownLabel->setVisible(showTimer);
    if (statusLabel != nullptr) statusLabel->setVisible(!showTimer);
    if (speedUpBadge != nullptr) speedUpBadge->setVisible(!unlimited && ItemManager::getCount(kSpeedUpItem) > 0);
}

}  // namespace peaks
