/*
 * Keeps the run's HUD in step with shared state by polling it, so nothing has to tell this layer
 * about a change. After init has found the layout's nodes, update calls refreshView each frame,
 * which reads LayerRunMap's progress and the banana count. LayerRunWin works out its payout from
 * that same count.
 */
#include "minigames/rungame/LayerRunUI.h"

#include <string>

#include "core/GameState.h"
#include "core/LabelText.h"
#include "core/Utils.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/SceneRun.h"
#include "names/PoolNames.h"

namespace peaks::rungame {

namespace {
struct RunBananas {
    int count = 0;
};
}  // namespace

// Returned by reference, so callers can change the shared count in place.
int& LayerRunUI::bananaCount() { return gameState<RunBananas>().count; }

bool LayerRunUI::init() {
    if (!ui::Screen::init() || !loadLayout(pool::layer_run_ui_csb)) return false;
    layout_.pause(0);
    engine::Node* progress = child({pool::node_1768_});
    bar_ = child<engine::ui::LoadingBar>(progress, {pool::loading_bar});
    marker_ = child(progress, {pool::node_3172x});
    if (marker_ != nullptr)
        if (engine::Node* dot = marker_->getChildByName("dot"))
            dot->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(0.25f, 1.2f),
                                                                                 engine::ScaleTo::create(0.25f, 1))));
    onButton({pool::node_2971x}, [] {});
    engine::Node* bananas = child({pool::node_3176x});
    count_ = child<engine::ui::Text>(bananas, {pool::node_3178x});
    pause_ = onButton({pool::node_3179x}, [this] {
        if (auto* run = dynamic_cast<SceneRun*>(getScene())) run->openPause();
    });
    if (isWideScreen()) {
        if (bananas != nullptr) bananas->setPositionX(bananas->getPositionX() - kWideShift);
        if (pause_ != nullptr) pause_->setPositionX(pause_->getPositionX() + kWideShift);
    }
    scheduleUpdate();
    return true;
}

void LayerRunUI::refreshView() {
    const float progress = LayerRunMap::state().progress;
    if (bar_ != nullptr) bar_->setPercent(progress * 100);
    // Progress 0 puts the marker at 12.7, 0.5 at 110.7 and 1 at 208.7.
    if (marker_ != nullptr) marker_->setPositionX(progress * kMarkerSpan + kMarkerStart);
    // shown_ starts at -1, so a count of 0 still writes "x0" the first time. After that the text
    // is rebuilt only when the count changes.
    if (count_ != nullptr && shown_ != bananaCount()) {
        shown_ = bananaCount();
        setLabelText(count_, "x" + std::to_string(shown_));
    }
}

void LayerRunUI::update(float) { refreshView(); }

}  // namespace peaks::rungame
