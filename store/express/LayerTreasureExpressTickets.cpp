#include "store/express/LayerTreasureExpressTickets.h"

#include <algorithm>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/NodeTreasureExpressTicket.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

namespace {
constexpr int kLastFrame = 275, kTextSteps = 20, kTitleRow = 0;
constexpr float kTextStep = 1.0f / 21.0f, kFill = 1;
float percentOf(int tickets) { return static_cast<float>(tickets % TreasureExpress::kSpinCost) * 10.0f; }
}  // namespace

std::string LayerTreasureExpressTickets::stepText(float from, float to, int k) {
    const float at = from / 100 + (to - from) / 100 * static_cast<float>(k) / kTextSteps;
    return std::to_string(static_cast<int>(at * 10)) + "/10";
}

bool LayerTreasureExpressTickets::init() {
    if (!Node::init()) return false;
    loadExpressPictures();
    layout_ = ui::loadLayout(pool::won_panel_csb);
    if (!layout_) return false;
    addChild(layout_.node);
    layout_.play(0, kLastFrame);
    engine::Node* panel = poolChild(layout_.node, pool::panel);
    progress_ = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::used_watches));
    bar_ = dynamic_cast<engine::ui::LoadingBar*>(poolChild(panel, pool::loading_bar_b));
    spins_ = poolChild(panel, pool::badge);
    spinsText_ = dynamic_cast<engine::ui::Text*>(poolChild(spins_, pool::amount));
    marker_ = poolChild(poolChild(panel, pool::effect_anchor), pool::marker_b);
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title)),
                 LangTables::getString(TreasureExpress::kTable, kTitleRow));

    const int t0 = TreasureExpress::getTickets();
    const int n = NodeTreasureExpressTicket::count();
    drawState(t0);
    // Banked as the panel is built: a win counts even if the layer goes at once.
    TreasureExpress::addTicket(n);
    NodeTreasureExpressTicket::count() = 0;
    const int t1 = TreasureExpress::getTickets();
    const float v = percentOf(t0), c = percentOf(t1);
    if (n <= 0) return true;
    const bool passesEnd = n >= TreasureExpress::kSpinCost || c < v;
    ui::afterDelay(this, kStartDelay, [this, v, c, t1, passesEnd] { animate(v, c, t1, passesEnd); });
    return true;
}

void LayerTreasureExpressTickets::drawState(int tickets) {
    if (spins_ != nullptr) spins_->setVisible(tickets > TreasureExpress::kSpinCost - 1);
    setLabelText(spinsText_, std::to_string(tickets / TreasureExpress::kSpinCost));
    setLabelText(progress_, std::to_string(tickets % TreasureExpress::kSpinCost) + "/10");
    const float v = percentOf(tickets);
    if (bar_ != nullptr) bar_->setPercent(v);
    if (marker_ != nullptr) marker_->setPositionX(v / 100 * kBarWidth);
}

void LayerTreasureExpressTickets::animate(float from, float to, int tickets, bool passesEnd) {
    const float textTo = passesEnd ? 100 : to;
    for (int k = 1; k <= kTextSteps; ++k)
        ui::afterDelay(this, kTextStep * static_cast<float>(k),
                       [this, from, textTo, k] { setLabelText(progress_, stepText(from, textTo, k)); });
    auto finish = engine::CallFunc::create([this, tickets] { drawState(tickets); });
    if (!passesEnd) {
        if (marker_ != nullptr)
            marker_->runAction(engine::MoveTo::create(kFill, engine::Vec2(to / 100 * kBarWidth, marker_->getPositionY())));
        if (bar_ != nullptr) bar_->runAction(engine::Sequence::create(engine::ProgressTo::create(kFill, to), finish));
        else runAction(finish);
        return;
    }
    const float j = (100 - from) / (100 - from + to), k = to / (100 - from + to);
    if (marker_ != nullptr) {
        const float y = marker_->getPositionY();
        marker_->runAction(engine::Sequence::create(engine::MoveTo::create(j, engine::Vec2(kBarWidth, y)),
                                                    engine::Place::create(engine::Vec2(0, y)),
                                                    engine::MoveTo::create(k, engine::Vec2(to / 100 * kBarWidth, y))));
    }
    if (bar_ == nullptr) {
        runAction(finish);
        return;
    }
    bar_->runAction(engine::Sequence::create(engine::ProgressTo::create(j, 100),
                                             engine::CallFunc::create([this] { bar_->setPercent(0); }),
                                             engine::ProgressTo::create(k, to), finish));
}

}  // namespace peaks::store
