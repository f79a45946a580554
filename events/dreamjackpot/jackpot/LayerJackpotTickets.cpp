/*
 * Shows the ticket bar on the won layer and moves it by one ticket per won level. init draws the
 * tickets already held, bank stores the new one and starts two timers, one filling the bar frame
 * by frame and one converting a full set. Drawing goes through drawFill, which adds the running
 * fill to before_ instead of reading the stored tickets, so the store can change in mid-animation.
 */
#include "events/dreamjackpot/jackpot/LayerJackpotTickets.h"

#include <algorithm>
#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/ui/Delay.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/JackpotPictures.h"
#include "names/PoolNames.h"

namespace peaks::jackpot {

namespace {
constexpr int kLastFrame = 275;
constexpr int kTitleId = 319;
constexpr float kMarkerWidth = 222;
constexpr float kFillRate = 0.5f;  // the newest fifth fills in 2 s
constexpr const char* kFrameKey = "jackpot_panel_fill";
}  // namespace

void LayerJackpotTickets::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    texts.push_back({pool::jackpot_panel_csb, {pool::panel, pool::used_watches}, "0123456789/"});
    texts.push_back({pool::jackpot_panel_csb, {pool::panel, pool::badge, pool::amount}, "0123456789"});
    texts.push_back({pool::jackpot_panel_csb, {pool::panel, pool::title}, getStringById(kTitleId)});
}

bool LayerJackpotTickets::init() {
    if (!Node::init()) return false;
    loadJackpotPictures();
    layout_ = ui::loadLayout(pool::jackpot_panel_csb);
    if (!layout_) return false;
    addChild(layout_.node);
    layout_.play(0, kLastFrame);
    engine::Node* panel = poolChild(layout_.node, pool::panel);
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title)), kTitleId);
    ticketText_ = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::used_watches));
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(panel, pool::loading_bar_b));
    badge_ = poolChild(panel, pool::badge);
    badgeText_ = dynamic_cast<engine::ui::Text*>(poolChild(badge_, pool::amount));
    marker_ = poolChild(poolChild(panel, pool::effect_anchor), pool::marker_b);
    before_ = GameJackpot::getTickets();
    drawFill(0);
    return true;
}

void LayerJackpotTickets::bank(int) {
    // Banked on the layer's entry, so a layer gone at once still counts it.
    GameJackpot::addTicket(1);
    refreshView();
    progress_ = 0;
    schedule([this](float dt) { onFrame(dt); }, 0, kFrameKey);
    ui::afterDelay(this, kConvertDelay, [this] { convert(); });
}

void LayerJackpotTickets::refreshView() {
    // The new ticket is already stored, so one is taken off to start the bar where it stood before
    // the win.
    before_ = std::max(0, GameJackpot::getTickets() - 1);
    drawFill(0);
}

void LayerJackpotTickets::drawFill(float filled) {
    const int drops = GameJackpot::getFreeDrops();
    if (badge_ != nullptr) badge_->setVisible(drops > 0);
    setLabelText(badgeText_, std::to_string(drops));
    // The cast drops the fraction, so the count steps up only when the fill reaches 1: 2/5 holds
    // until it turns 3/5.
    setLabelText(ticketText_, std::to_string(before_ + static_cast<int>(filled)) + "/" + std::to_string(kTicketsPerDrop));
    // With 2 tickets before and half a fill, 2.5 of 5 gives 50 percent and the marker stands at
    // 111.
    const float percent = std::min(100.0f, (static_cast<float>(before_) + filled) / kTicketsPerDrop * 100);
    if (bar_ != nullptr) bar_->setPercent(percent);
    if (marker_ != nullptr) marker_->setPositionX(percent / 100 * kMarkerWidth);
}

void LayerJackpotTickets::onFrame(float dt) {
    progress_ += dt * kFillRate;
    if (progress_ >= 1) {
        progress_ = 1;
        unschedule(kFrameKey);
    }
    drawFill(progress_);
}

void LayerJackpotTickets::convert() {
    if (GameJackpot::getTickets() < kTicketsPerDrop) return;
    GameJackpot::addFreeDrops(1);
    // Redraws the badge with the new drop while the bar goes on from before_; at about 1.68 s the
    // 2 s fill is still running.
    onFrame(0);
    // Emptied last; the negative count brings the store to zero.
    GameJackpot::addTicket(-GameJackpot::getTickets());
}

}  // namespace peaks::jackpot
