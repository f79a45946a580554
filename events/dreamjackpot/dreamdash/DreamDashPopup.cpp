/*
 * Builds a popup from a layout slot and gives the owning screen its panel, frames, buttons and
 * texts. create() returns an opened popup or null, so callers test it before adding it to the
 * scene. bind() and setTexts() look up their nodes from panel().
 */
#include "events/dreamjackpot/dreamdash/DreamDashPopup.h"

#include "core/LabelText.h"
#include "core/ui/Delay.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::dreamdash {

DreamDashPopup* DreamDashPopup::create(PoolSlot layout, int openTo) {
    auto* popup = new DreamDashPopup();
    if (popup->init() && popup->openPopup(layout, openTo)) {
        popup->autorelease();
        return popup;
    }
    // A popup that failed to open was not handed to autorelease, so it is deleted here.
    delete popup;
    return nullptr;
}

// Layouts without an inner panel give the frame itself, so paths start from there.
engine::Node* DreamDashPopup::panel() const {
    engine::Node* frame = child({pool::panel_frame});
    engine::Node* panel = child(frame, {pool::panel_b});
    return panel != nullptr ? panel : frame;
}

engine::ui::Button* DreamDashPopup::bind(std::initializer_list<PoolSlot> path, std::function<void()> fn) {
    return onButton(panel(), path, std::move(fn));
}

void DreamDashPopup::play(int from, int to, bool loop) const { layout_.play(from, to, loop); }

void DreamDashPopup::setTexts(int caption, int heading, int headingLines, int button) {
    engine::Node* from = panel();
    if (auto* text = child<engine::ui::Text>(from, {pool::title_text_b})) setLabelText(text, caption);
    if (auto* text = child<engine::ui::Text>(from, {pool::title_b})) setLabelText(text, heading, headingLines);
    if (auto* text = child<engine::ui::Text>(from, {pool::claim_button, pool::label})) setLabelText(text, button);
}

bool DreamDashPopup::removeAfter(float seconds) {
    // The first call wins; later ones neither shorten nor repeat the removal.
    if (removing_) return false;
    removing_ = true;
    ui::afterDelay(this, seconds, [this] { removeFromParent(); });
    return true;
}

}  // namespace peaks::dreamdash
