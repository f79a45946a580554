// The jigsaw screen's progress: the strip of 16 marks with its three milestone chests, and the
// looks of the dice and ticket panels, which tell whether a die is there to throw.
#include <string>

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "eventkit/EventSounds.h"
#include "eventkit/PaperIcons.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kPlayRow = 18, kTipRow = 22;
// The milestones' piece counts, one per chest.
constexpr int kMilestonePieces[3] = {5, 11, 16};
constexpr float kTipIconStep = 64, kTipIconScale = 0.5f;

engine::RefPtr<engine::ActionTimeline> runLook(engine::Node* target, PoolSlot file, int frame) {
    if (target == nullptr) return {};
    engine::RefPtr<engine::ActionTimeline> look(engine::CSLoader::createTimeline(getPoolString(file)));
    if (!look) return {};
    target->runAction(look.get());
    look->gotoFrameAndPause(frame);
    return look;
}

// Stands the look on a frame, or loops a range, unless it already stands or loops there.
void hold(engine::ActionTimeline* look, int frame) {
    if (look != nullptr && (look->isPlaying() || look->getCurrentFrame() != frame)) look->gotoFrameAndPause(frame);
}
void loop(engine::ActionTimeline* look, int from, int to) {
    if (look == nullptr || (look->isPlaying() && look->getStartFrame() == from && look->getEndFrame() == to)) return;
    look->gotoFrameAndPlay(from, to, true);
}

// The chest's tip shows what its milestone pays.
void fillTip(engine::Node* tip, int pieces) {
    engine::Node* row = tip != nullptr ? tip->getChildByName("rewards") : nullptr;
    const Jigsaw::Milestone* m = Jigsaw::milestoneAt(pieces);
    if (row == nullptr || m == nullptr) return;
    const float first = -kTipIconStep * static_cast<float>(m->rewards.size() - 1) / 2.0f;
    for (size_t i = 0; i < m->rewards.size(); ++i) {
        engine::Node* icon = eventkit::paperItemIcon(m->rewards[i][0], m->rewards[i][1], 0);
        if (icon == nullptr) continue;
        icon->setScale(kTipIconScale);
        icon->setPosition(first + kTipIconStep * static_cast<float>(i), 0);
        row->addChild(icon);
    }
}
}  // namespace

void LayerJigsaw::findProgress(engine::Node* frame) {
    engine::Node* strip = child(frame, {pool::jigsaw_strip});
    for (int k = 0; k < Jigsaw::kPieces; ++k)
        marks_[k] = strip ? strip->getChildByName(getPoolString(pool::unlimited_icon_) + std::to_string(k)) : nullptr;
    for (int j = 0; j < 3; ++j) {
        engine::Node* group = strip ? strip->getChildByName(getPoolString(pool::node_1130x) + std::to_string(j)) : nullptr;
        // The last chest is the grand one, with the grand chest's look.
        chestLooks_[j] = runLook(child(group, {pool::chest_slot_}), j < 2 ? pool::reward_chest_b_csb : pool::jigsaw_chest_csb, kChestShut);
        chestTips_[j] = child(group, {pool::chest_tip});
        if (chestTips_[j] != nullptr) {
            chestTips_[j]->setScale(0);
            fillTip(chestTips_[j], kMilestonePieces[j]);
        }
        chestButtons_[j] = onButton<engine::ui::Widget>(group, {pool::touch_button}, [this, j] {
            playEffect(eventkit::kButtonSound);
            popTip(chestTips_[j]);
        });
    }
    engine::Node* tickets = child(frame, {pool::ticket_panel});
    ticketPanelLook_ = runLook(tickets, pool::jigsaw_ticket_panel_csb, 0);
    playButton_ = onButton(tickets, {pool::ticket_group, pool::node_167x}, [] {
        playEffect(eventkit::kButtonSound);
        // The level-start popup covers the die; it brings it back as it closes.
        Jigsaw::show2dDice();
        showLayer(kLayerPlayLevel);
    });
    setLabelText(textChild(playButton_), LangTables::getString(kTable, kPlayRow));
    engine::Node* dice = child(frame, {pool::dice_panel});
    dicePanelLook_ = runLook(dice, pool::jigsaw_dice_panel_csb, 0);
    diceTip_ = child(dice, {pool::node_161x});
    if (diceTip_ != nullptr) {
        diceTip_->setScale(0);
        setLabelText(child<engine::ui::Text>(diceTip_, {pool::description_text}), LangTables::getString(kTable, kTipRow), 2);
    }
    tipButton_ = onButton(dice, {pool::help_button}, [this] {
        playEffect(eventkit::kButtonSound);
        popTip(diceTip_);
    });
}

void LayerJigsaw::refreshProgress() {
    const int n = Jigsaw::getPieceCount();
    for (int k = 0; k < Jigsaw::kPieces; ++k)
        if (marks_[k] != nullptr) marks_[k]->setVisible(n > k);
    for (int j = 0; j < 3; ++j) hold(chestLooks_[j].get(), n >= kMilestonePieces[j] ? kChestOpen : kChestShut);
    const bool ready = Jigsaw::dice() >= 1;
    if (ready) loop(dicePanelLook_.get(), kReadyFrom, kReadyTo);
    else hold(dicePanelLook_.get(), kSpentTo);
    hold(ticketPanelLook_.get(), ready ? kTicketsWithDice : kTicketsSpentTo);
}

// The throw spent the last die: the panels change to their no-dice look.
void LayerJigsaw::playSpentLook() {
    if (dicePanelLook_) dicePanelLook_->gotoFrameAndPlay(kSpentFrom, kSpentTo, false);
    if (ticketPanelLook_) ticketPanelLook_->gotoFrameAndPlay(0, kTicketsSpentTo, false);
}

void LayerJigsaw::popTip(engine::Node* tip) {
    if (tip == nullptr) return;
    tip->stopAllActions();
    tip->setScale(0);
    tip->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(2.0f),
                                            engine::ScaleTo::create(0.2f, 0.0f)));
}

}  // namespace peaks::tickets
