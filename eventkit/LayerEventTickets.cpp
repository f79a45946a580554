/*
 * Builds the ticket panel from a look's layout and callbacks, then banks a won level's tickets and
 * animates the change. init draws the stored count at rest. bank stores the new total at once and
 * leaves the bar, marker and text to follow after a delay. The path runs from bank through
 * TicketBar::plan to animate, which ends in drawState with the final count, so the resting picture
 * comes from one place. Titles go through a cache in the game state that the warm-up fills first.
 */
#include "eventkit/LayerEventTickets.h"

#include <map>
#include <utility>

#include "core/GameState.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "eventkit/TicketBar.h"
#include "names/PoolNames.h"

namespace peaks::eventkit {

namespace {

// Titles by panel layout, in the language they were read in. An event's table is read again
// whenever another was read since (the tables keep only the last one): the warm-up reads each
// title once, and the panel built ahead takes it from here.
struct PanelTitles {
    std::map<int, std::pair<int, std::string>> byLayout;
};

// The caller must check that look.title is set, since calling an empty std::function throws. A
// language change or an empty kept text causes a new read. The returned reference stays valid
// while other layouts are added, because std::map does not move its entries.
const std::string& titleOf(const TicketPanelLook& look) {
    auto& kept = gameState<PanelTitles>().byLayout[look.layout.index];
    if (kept.first != getLanguage() || kept.second.empty()) kept = {getLanguage(), look.title()};
    return kept.second;
}

}  // namespace

// The counts are not known yet, so the warm-up gets the characters they can be made of: digits,
// plus the slash for texts such as "3/10".
void addTicketPanelTexts(const TicketPanelLook& look, std::vector<ui::ScreenText>& texts) {
    texts.push_back({look.layout, {pool::panel, pool::used_watches}, "0123456789/"});
    texts.push_back({look.layout, {pool::panel, pool::badge, pool::amount}, "0123456789"});
    if (look.title) texts.push_back({look.layout, {pool::panel, pool::title}, titleOf(look)});
}

bool LayerEventTickets::init() {
    // perFill divides the counts below, so zero or less is refused here, as is a look without one
    // of the three callbacks that bank calls unchecked.
    if (!Node::init() || !look_.stored || !look_.bank || !look_.levelTickets || look_.perFill <= 0) return false;
    if (look_.loadPictures) look_.loadPictures();
    layout_ = ui::loadLayout(look_.layout);
    if (!layout_) return false;
    addChild(layout_.node);
    layout_.play(0, look_.lastFrame);
    engine::Node* panel = poolChild(layout_.node, pool::panel);
    progress_ = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::used_watches));
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(panel, pool::loading_bar_b));
    badge_ = poolChild(panel, pool::badge);
    badgeText_ = dynamic_cast<engine::ui::Text*>(poolChild(badge_, pool::amount));
    marker_ = poolChild(poolChild(panel, pool::effect_anchor), pool::marker_b);
    if (look_.title) setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title)), titleOf(look_));
    drawState(look_.stored());
    return true;
}

// The old count must be read before look_.bank changes it, and levelTickets is called a single
// time because it may clear the level's counter. The new total is stored before the delay starts,
// so losing the panel midway costs the animation and not the tickets.
void LayerEventTickets::bank(int stars) {
    const int before = look_.stored();
    const int gained = look_.levelTickets(stars);
    drawState(before);
    look_.bank(gained);
    const int after = look_.stored();
    if (gained <= 0) return;
    const TicketBar::Plan p = TicketBar::plan(before, after, gained, look_.perFill);
    ui::afterDelay(this, TicketBar::kStartDelay,
                   [this, p, after] { animate(p.from, p.to, after, p.wraps, p.toFull, p.fromEmpty); });
}

int LayerEventTickets::badgeNumber(int tickets) const {
    return look_.badgeNumber ? look_.badgeNumber(tickets) : tickets / look_.perFill;
}

// With 10 tickets a fill, 23 tickets give badge 2, text "3/10", a bar at 30 percent and the marker
// at 66.6. A count of 20 shows "0/10" with badge 2.
void LayerEventTickets::drawState(int tickets) {
    const int badge = badgeNumber(tickets);
    if (badge_ != nullptr) badge_->setVisible(badge > 0);
    setLabelText(badgeText_, std::to_string(badge));
    setLabelText(progress_, std::to_string(tickets % look_.perFill) + "/" + std::to_string(look_.perFill));
    const float v = TicketBar::percentOf(tickets, look_.perFill);
    if (bar_ != nullptr) bar_->setPercent(v);
    if (marker_ != nullptr) marker_->setPositionX(TicketBar::markerX(v));
}

void LayerEventTickets::animate(float from, float to, int tickets, bool wraps, float toFull, float fromEmpty) {
    // On a wrap the text counts up to the full fill, such as "10/10", and finish then replaces it
    // with the remainder.
    const float textTo = wraps ? 100 : to;
    const int perFill = look_.perFill;
    // The last text step falls at 20/21 s, just before the one-second fill ends and finish writes
    // the exact figures.
    for (int k = 1; k <= TicketBar::kTextSteps; ++k)
        ui::afterDelay(this, TicketBar::kTextStep * static_cast<float>(k), [this, from, textTo, k, perFill] {
            setLabelText(progress_, TicketBar::stepText(from, textTo, k, perFill));
        });
    auto finish = engine::CallFunc::create([this, tickets] { drawState(tickets); });
    if (!wraps) {
        if (marker_ != nullptr)
            marker_->runAction(engine::MoveTo::create(TicketBar::kFillSeconds,
                                                      engine::Vec2(TicketBar::markerX(to), marker_->getPositionY())));
        // finish sits behind the fill in the sequence, so the badge changes when the bar arrives.
        if (bar_ != nullptr) bar_->runAction(engine::Sequence::create(engine::ProgressTo::create(TicketBar::kFillSeconds, to), finish));
        else runAction(finish);
        return;
    }
    if (marker_ != nullptr) {
        const float y = marker_->getPositionY();
        // The marker uses the same two durations as the bar, and Place puts it back at the left
        // end at the moment the bar empties.
        marker_->runAction(engine::Sequence::create(engine::MoveTo::create(toFull, engine::Vec2(TicketBar::kWidth, y)),
                                                    engine::Place::create(engine::Vec2(0, y)),
                                                    engine::MoveTo::create(fromEmpty, engine::Vec2(TicketBar::markerX(to), y))));
    }
    if (bar_ == nullptr) {
        runAction(finish);
        return;
    }
    // The bar must be emptied between the two parts so that the second one grows from 0 to the new
    // share. However many fills the level completed, it passes through full once.
    bar_->runAction(engine::Sequence::create(engine::ProgressTo::create(toFull, 100),
                                             engine::CallFunc::create([this] { bar_->setPercent(0); }),
                                             engine::ProgressTo::create(fromEmpty, to), finish));
}

}  // namespace peaks::eventkit
