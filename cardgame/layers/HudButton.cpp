#include "cardgame/layers/HudButton.h"

#include <charconv>
#include <utility>

#include "cardgame/LevelSession.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kLeftRow = 15;  // " left": the row brings its own blank after the count
// Room for a count and the longest " left" of the languages.
constexpr size_t kTextRoom = 64;
}  // namespace

bool isLevelInPlay(const LayerCardTable& table) { return !table.isLevelOver() && !table.model().isCleared(); }

bool HudButton::initButton(PoolSlot layoutFile, int restFrame, std::function<void()> onTap) {
    if (!ui::Screen::init() || !loadLayout(layoutFile)) return false;
    restFrame_ = restFrame;
    button = onButton({pool::button}, [this, onTap = std::move(onTap)] {
        if (isShown()) onTap();
    });
    label = textChild(button);
    text_.reserve(kTextRoom);
    // At rest at full size, so a copy of the button shows it whole.
    layout_.pause(restFrame_);
    setVisible(false);
    return true;
}

void HudButton::showOwnedOrPrice(int owned, int price) {
    if (label == nullptr) return;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, owned >= 1 ? owned : price).ptr;
    text_.assign(digits, end);
    if (owned >= 1) text_ += getStringById(kLeftRow);
    setLabelText(label, text_);
}

void HudButton::show() {
    if (isShown()) return;
    hiding_ = false;
    setVisible(true);
    // The HUD keeps its buttons shut while the table is locked.
    if (button != nullptr) button->setTouchEnabled(!LevelSession::get().isForbid);
    refreshView();
    layout_.play(0, restFrame_);
}

void HudButton::hide() {
    if (!isShown()) return;
    if (button != nullptr) button->setTouchEnabled(false);
    hiding_ = layout_.play(kHideFrom, kHideTo);
    if (!hiding_) setVisible(false);
}

void HudButton::showWhen(bool shown) {
    const engine::ActionTimeline* frames = timeline();
    if (hiding_ && (frames == nullptr || !frames->isPlaying())) {
        hiding_ = false;
        setVisible(false);
    }
    if (shown) show();
    else hide();
}

}  // namespace peaks::cardgame
