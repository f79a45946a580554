/*
 * Shows a tower climb played with four shells, drawn from the floor that ShellEvent holds: -1
 * gives the start view with its ticket and coin cost, 0 to 28 the climb, and 29 the top. init
 * opens the layout and findNodes fills the node pointers the other methods work on. The start and
 * treat buttons change the model first and then call refreshView, which picks the view to draw.
 * Much of the motion is chained by delays matched to frame counts at 60 frames a second, so the
 * two must change together.
 */
#include "events/tickets/shell/LayerShell.h"

#include <algorithm>
#include <string>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/ScrollView.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::tickets {

namespace {
const char* const kSheet = "shell_pictures.plist";
// Frame ranges in the screen's own layout: opening runs from 0 to 20 and closing from 520 to 535.
constexpr int kOpenTo = 20, kCloseFrom = 520, kCloseTo = 535;
constexpr int kTopFrom = 130, kTopTo = 209, kBubblesTo = 120;
// Frames of a single shell's layout, not of the screen's. Appearing ends at 28, where the idle
// loop begins, so the one runs into the other without a jump.
constexpr int kAppearTo = 28, kIdleTo = 188, kOpenShellTo = 405, kShutFrom = 425, kShutTo = 430;
// Floors count from 0, so 29 is the thirtieth floor, and the node for it carries the number 30 in
// its name.
constexpr int kTopFloor = 29;
// Rows of the language table.
constexpr int kStartLineA = 241, kStartLineB = 242, kStartLineC = 243, kTreatTextId = 244, kGiveUpId = 245,
              kTreatId = 246, kStartId = 247, kCollectId = 248, kTitleId = 254;
// The tower's inner container: its top shows at this position.
constexpr float kTowerTop = -850;
// Stand-by heights for a floor whose node is not in the layout: floor 10 would be at 50 + 46.5 *
// 10 = 515.
constexpr float kFloorY0 = 50, kFloorStep = 46.5f, kClimberLift = 30;
// The start button's cost groups: tickets alone, or tickets beside the coins for the rest.
constexpr float kTicketsAloneX = 250, kTicketsWithCoinsX = 190;
// Coins asked for each ticket the player lacks at the start.
constexpr int kCoinsPerTicket = 2000;

engine::Node* pathChild(engine::Node* from, std::initializer_list<PoolSlot> path) { return ui::Screen::child(from, path); }
}  // namespace

// Can be called again at no cost: the sheet is added only when it is not loaded yet.
void loadShellPictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

// The rows listed here are the ones findNodes and refreshView put on labels; a new text row used
// there belongs in this list too.
void LayerShell::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::shell_screen_csb,
                       {kTitleId, kStartLineA, kStartLineB, kStartLineC, kTreatTextId, kTreatId, kGiveUpId, kStartId,
                        kCollectId});
}

bool LayerShell::init() {
    if (!PopupScreen::init()) return false;
    loadShellPictures();
    if (!openPopup(pool::shell_screen_csb, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo);
    // Must follow openPopup, which brings in the layout whose nodes are looked up here.
    findNodes();
    foundCounts_ = ShellEvent::loadRewards();
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    return true;
}

// Looks up each node once and keeps plain pointers to them. A node the layout lacks stays null,
// which is why the other methods test pointers before they use them.
void LayerShell::findNodes() {
    engine::Node* panel = child({pool::panel_b});
    engine::Node* play = panel ? panel->getChildByName("play_area") : nullptr;
    setLabelText(child<engine::ui::Text>(play, {pool::title_picture, pool::title_text}), kTitleId);
    startPanel_ = child(play, {pool::shell_start_panel});
    gamePanel_ = child(play, {pool::shell_game_panel});
    shellRow_ = child(gamePanel_, {pool::shell_row});
    treatPanel_ = child(gamePanel_, {pool::shell_treat_panel});
    topPanel_ = child(gamePanel_, {pool::shell_top_panel});
    rewardBar_ = child(gamePanel_, {pool::shell_reward_bar});
    treatButton_ = onButton(treatPanel_, {pool::shell_treat_button}, [this] { onTreatTouch(); });
    priceText_ = child<engine::ui::Text>(treatButton_, {pool::shell_treat_price});
    giveUpButton_ = onButton(treatPanel_, {pool::shell_give_up_button}, [this] { onGiveUpTouch(); });
    mainButton_ = onButton(play, {pool::shell_main_button}, [this] { onMainButtonTouch(); });
    startLabel_ = child<engine::ui::Text>(mainButton_, {pool::shell_start_label});
    collectLabel_ = child<engine::ui::Text>(mainButton_, {pool::shell_collect_label});
    collectedLabel_ = child<engine::ui::Text>(mainButton_, {pool::shell_collected_label});
    ticketGroup_ = child(mainButton_, {pool::shell_ticket_group});
    coinGroup_ = child(mainButton_, {pool::shell_coin_group});
    ticketText_ = textChild(ticketGroup_);
    coinText_ = textChild(coinGroup_);
    closeButton_ = onButton(panel, {pool::close_button}, [this] { onCloseTouch(); });
    engine::Node* frame = panel ? panel->getChildByName("tower_frame") : nullptr;
    tower_ = child<engine::ui::ScrollView>(frame, {pool::shell_tower});
    if (tower_ != nullptr) {
        tower_->setScrollBarWidth(0);
        climber_ = poolChild(tower_->getInnerContainer(), pool::shell_climber);
        // Node names count from 1 and the array from 0, so floors_[0] is the node whose name ends
        // in 1.
        for (int f = 0; f < static_cast<int>(floors_.size()); ++f)
            floors_[f] = tower_->getInnerContainer()->getChildByName(getPoolString(pool::shell_floor_) + std::to_string(f + 1));
    }
    // Each shell is a touch widget from the screen's layout with a separately loaded layout hung
    // in its holder. The widget takes the touches, while shellNodes_ holds the part that is
    // animated.
    for (int i = 0; i < 4; ++i) {
        if (shellRow_ != nullptr)
            shells_[i] = dynamic_cast<engine::ui::Widget*>(shellRow_->getChildByName(getPoolString(pool::shell_) + std::to_string(i + 1)));
        if (shells_[i] == nullptr) continue;
        shells_[i]->setTag(i);
        // The index is captured by value, so each shell reports its own number, 0 to 3, after the
        // loop has ended.
        bindButton(shells_[i], [this, i] { onShellTouch(i); });
        engine::Node* holder = poolChild(shells_[i], pool::shell_holder);
        shellNodes_[i] = ui::loadLayout(pool::shell_shell_csb);
        if (holder == nullptr || !shellNodes_[i]) continue;
        holder->addChild(shellNodes_[i].node);
        // Stands the shell on its first frame until setClimbView plays its appearance.
        shellNodes_[i].pause(0);
    }
    // The bubbles rising behind the tower and the panel run all the while the screen shows.
    if (engine::Node* decoration = child(panel, {pool::shell_bubbles})) {
        decorationLook_ = engine::CSLoader::createTimeline(getPoolString(pool::shell_decoration_csb));
        if (decorationLook_) {
            decoration->runAction(decorationLook_.get());
            decorationLook_->gotoFrameAndPlay(0, kBubblesTo, true);
        }
    }
    // One full turn every two seconds, without end.
    if (engine::Node* turning = child(topPanel_, {pool::container, pool::turning_glow}))
        turning->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
}

// Sets the texts again and redraws the view from the model, so it can be called after any change
// of floor. It replays the view's entrance each time, with the half-second delays that go with it.
void LayerShell::refreshView() {
    if (startPanel_ != nullptr) {
        setLabelText(child<engine::ui::Text>(startPanel_, {pool::shell_start_line_a}), kStartLineA, 2);
        setLabelText(child<engine::ui::Text>(startPanel_, {pool::shell_start_line_b}), kStartLineB, 3);
        setLabelText(child<engine::ui::Text>(startPanel_, {pool::shell_start_line_c}), kStartLineC, 2);
    }
    setLabelText(child<engine::ui::Text>(treatPanel_, {pool::shell_treat_text}), kTreatTextId, 3);
    setLabelText(textChild(treatButton_), kTreatId);
    setLabelText(textChild(giveUpButton_), kGiveUpId);
    setLabelText(startLabel_, kStartId);
    setLabelText(collectLabel_, kCollectId);
    setLabelText(collectedLabel_, kCollectId);
    // A floor above 29 is drawn as 29. A value below -1 matches neither branch and leaves the view
    // as it is.
    const int f = std::min(ShellEvent::floor(), kTopFloor);
    if (f == -1) setStartView();
    else if (f >= 0) setClimbView(f);
}

// The view before a climb: the start panel, the cost on the main button, and the tower shown from
// its top as a preview.
void LayerShell::setStartView() {
    if (startPanel_ != nullptr) {
        // The panel is hidden at once and comes back after half a second, when its three lines
        // grow from nothing to full size in 0.2 seconds.
        startPanel_->setVisible(false);
        ui::afterDelay(this, 0.5f, [this] {
            startPanel_->setVisible(true);
            for (PoolSlot line : {pool::shell_start_line_a, pool::shell_start_line_b, pool::shell_start_line_c})
                if (engine::Node* text = poolChild(startPanel_, line)) {
                    text->setScale(0);
                    text->runAction(engine::ScaleTo::create(0.2f, 1.0f));
                }
        });
    }
    if (gamePanel_ != nullptr) gamePanel_->setVisible(false);
    if (mainButton_ != nullptr) {
        mainButton_->setVisible(true);
        mainButton_->setEnabled(true);
    }
    if (ticketGroup_ != nullptr) ticketGroup_->setVisible(true);
    if (collectLabel_ != nullptr) collectLabel_->setVisible(false);
    if (collectedLabel_ != nullptr) collectedLabel_->setVisible(false);
    if (startLabel_ != nullptr) startLabel_->setVisible(true);
    // Glow, scroll position and climber are all set to the top floor here; setClimbView moves them
    // to the player's real floor.
    for (int f = 0; f < static_cast<int>(floors_.size()); ++f)
        if (engine::Node* glow = poolChild(floors_[f], pool::shell_floor_glow)) glow->setVisible(f == kTopFloor);
    if (tower_ != nullptr) tower_->setInnerContainerPosition({0, kTowerTop});
    placeClimber(kTopFloor);
    const int n = getIntValue(keys::shell_ticket, ShellEvent::kMaxTickets);
    const bool enough = n >= ShellEvent::kMaxTickets;
    // The coin group shows only when tickets are short, and the ticket group then moves from 250
    // to 190 to make room for it.
    if (coinGroup_ != nullptr) coinGroup_->setVisible(!enough);
    if (ticketGroup_ != nullptr) ticketGroup_->setPositionX(enough ? kTicketsAloneX : kTicketsWithCoinsX);
    // Keeps the count between 0 and the maximum, so the price below can't go negative or charge
    // for more than a full set. Two tickets short makes 2 * 2000 = 4000 coins.
    const int held = std::clamp(n, 0, ShellEvent::kMaxTickets);
    setLabelText(ticketText_, std::to_string(held));
    if (!enough) setLabelText(coinText_, formatThousands((ShellEvent::kMaxTickets - held) * kCoinsPerTicket));
}

// The view during a climb, with f already limited to 29 by refreshView. The parts common to all
// floors come first, then floors below the top and the top itself part ways.
void LayerShell::setClimbView(int f) {
    if (startPanel_ != nullptr) startPanel_->setVisible(false);
    if (gamePanel_ != nullptr) gamePanel_->setVisible(true);
    // On floor 0 there is nothing to collect, so the main button is disabled and shows its pale
    // label.
    const bool climbed = ShellEvent::floor() != 0;
    if (mainButton_ != nullptr) {
        mainButton_->setVisible(true);
        mainButton_->setEnabled(climbed);
    }
    if (collectLabel_ != nullptr) collectLabel_->setVisible(climbed);
    // The pale label stands in while nothing can be collected yet.
    if (collectedLabel_ != nullptr) collectedLabel_->setVisible(!climbed);
    // The cast gives the braced list a single element type; a Text pointer beside Node pointers
    // would not compile.
    for (engine::Node* n : {static_cast<engine::Node*>(startLabel_), coinGroup_, ticketGroup_})
        if (n != nullptr) n->setVisible(false);
    for (int i = 0; i < static_cast<int>(floors_.size()); ++i)
        if (engine::Node* glow = poolChild(floors_[i], pool::shell_floor_glow)) glow->setVisible(i == f);
    placeClimber(f);
    scrollTowerTo(f);
    for (int i = 0; i < 4; ++i) {
        engine::Node* shellNode = shellNodes_[i].node;
        if (shellNode == nullptr) continue;
        // Each shell hides, reappears after half a second and plays frames 0 to 28. Those 28
        // frames last 28 / 60 = 0.4667 seconds, the wait before the idle loop takes over.
        shellNode->setVisible(false);
        ui::afterDelay(this, 0.5f, [this, i] {
            shellNodes_[i].node->setVisible(true);
            playShell(i, 0, kAppearTo, false);
            ui::afterDelay(this, 0.46666667f, [this, i] { playShell(i, kAppearTo, kIdleTo, true); });
        });
    }
    // Floors 0 to 28 end here with the shells on show; what follows is for the top floor alone.
    if (ShellEvent::floor() <= kTopFloor - 1) {
        if (shellRow_ != nullptr) shellRow_->setVisible(true);
        if (treatPanel_ != nullptr) treatPanel_->setVisible(false);
        if (topPanel_ != nullptr) topPanel_->setVisible(false);
        refreshRewardBar(false);
        return;
    }
    if (shellRow_ != nullptr) shellRow_->setVisible(false);
    if (treatPanel_ != nullptr) treatPanel_->setVisible(false);
    if (topPanel_ != nullptr) topPanel_->setVisible(true);
    layout_.play(kTopFrom, kTopTo);
    playEffect(sfx::browser_accessiblequickly_mid_hey);
    // 0.9167 seconds is 55 frames, so the reward bar is refreshed at frame 185, while the top's
    // animation from 130 to 209 is still running.
    ui::afterDelay(this, 0.9166667f, [this] {
        refreshRewardBar(true);
        if (mainButton_ != nullptr) mainButton_->setVisible(true);
    });
}

// The index is clamped to 0 through 29 before the array is read, so any floor number gives a
// height.
float LayerShell::floorHeight(int f) const {
    const int i = std::clamp(f, 0, kTopFloor);
    return floors_[i] != nullptr ? floors_[i]->getPositionY() : kFloorY0 + kFloorStep * static_cast<float>(i);
}

void LayerShell::placeClimber(int f) {
    if (climber_ == nullptr) return;
    // A move still running on the climber would carry it away from the position set next.
    climber_->stopAllActions();
    // The cast drops the fraction: with no node for floor 29, 50 + 46.5 * 29 + 30 = 1428.5 becomes
    // 1428.
    climber_->setPositionY(static_cast<float>(static_cast<int>(floorHeight(f) + kClimberLift)));
}

void LayerShell::scrollTowerTo(int f) {
    if (tower_ == nullptr) return;
    // The container moves down as the climber rises. Floors up to 4 stay at the bottom, floors 5
    // to 23 move 35 a floor, from -105 to -735, and from 24 on the tower rests at its top
    // position, -850.
    const float y = f <= 4 ? 0.0f : f <= 23 ? 70.0f - 35.0f * static_cast<float>(f) : kTowerTop;
    tower_->setInnerContainerPosition({0, y});
}

void LayerShell::playShell(int i, int from, int to, bool loop) {
    if (i >= 0 && i < 4) shellNodes_[i].play(from, to, loop);
}

// Equal red, green and blue change the brightness without adding a hue.
void LayerShell::tintShell(int i, uint8_t grey) {
    if (engine::Node* tint = pathChild(shellNodes_[i].node, {pool::shell_inside_group, pool::shell_tint}))
        tint->setColor({grey, grey, grey});
}

// Switches the shells and the close button together; the main, treat and give-up buttons keep
// their state.
void LayerShell::setTargets(bool on) {
    for (engine::ui::Widget* s : shells_)
        if (s != nullptr) s->setTouchEnabled(on);
    if (closeButton_ != nullptr) closeButton_->setEnabled(on);
}

void LayerShell::onMainButtonTouch() {
    const int floor = ShellEvent::floor();
    if (floor == -1) {
        playEffect(sfx::browser_accessiblequickly_sub_taxi);
        // The view is redrawn whether or not the start succeeded, so the floor the model now holds
        // decides what is shown.
        if (ShellEvent::start() == ShellEvent::StartResult::NeedCoins) postNotice(notice::show_coins_store);
        refreshView();
    } else if (floor > kTopFloor - 1) {
        // On the top floor the button collects, while lower down it asks about quitting. The label
        // test keeps floor 0 out, since setClimbView hides that label there.
        showCollectDialog();
    } else if (floor >= 0 && collectLabel_ != nullptr && collectLabel_->isVisible()) {
        showQuitDialog();
    }
}

void LayerShell::onTreatTouch() {
    playEffect(sfx::browser_accessiblequickly_sub_taxi);
    // With too few coins the treat panel stays up, so the offer is still there after the store.
    if (ShellEvent::buyTreat() == ShellEvent::TreatResult::NeedCoins) {
        postNotice(notice::show_coins_store);
        return;
    }
    if (shellRow_ != nullptr) shellRow_->setVisible(true);
    if (mainButton_ != nullptr) mainButton_->setVisible(true);
    if (treatPanel_ != nullptr) {
        treatPanel_->setVisible(false);
        treatPanel_->stopAllActions();
    }
    if (topPanel_ != nullptr) topPanel_->setVisible(false);
    refreshView();
}

void LayerShell::onGiveUpTouch() {
    playEffect(sfx::browser_accessiblequickly_sub_taxi);
    showGiveUpDialog();
}

void LayerShell::onCloseTouch() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Before a climb has begun the screen closes without a question; after that, a dialog comes
    // first, and which one depends on whether the treat offer is showing.
    if (ShellEvent::floor() == -1) {
        leave();
        return;
    }
    if (treatPanel_ != nullptr && treatPanel_->isVisible()) showGiveUpDialog();
    else showQuitDialog();
}

// Every way out lets the home queue go on.
void LayerShell::leave() {
    close([] { postNotice(notice::check_show_layer); });
}

// Puts the treat offer in place of the shells, the top panel and the main button, which leaves the
// treat and give-up buttons and the close button.
void LayerShell::showTreat() {
    if (shellRow_ != nullptr) shellRow_->setVisible(false);
    if (treatPanel_ != nullptr) treatPanel_->setVisible(true);
    if (topPanel_ != nullptr) topPanel_->setVisible(false);
    if (mainButton_ != nullptr) mainButton_->setVisible(false);
    layout_.play(50, 115);
    // Frames 50 to 115 take 65 / 60 = 1.0833 seconds; the loop then starts from 55, leaving out
    // the first five frames.
    ui::afterDelay(this, 1.0833334f, [this] { layout_.play(55, 115, true); });
    // The cost is worked out from the current treat count, so the label is set anew each time the
    // offer appears.
    const int price = ShellEvent::treatCost(ShellEvent::treats());
    setLabelText(priceText_, formatThousands(price));
}

}  // namespace peaks::tickets
