/*
 * Runs the journey's board: it draws the route, throws the die, moves the piece and acts on the
 * cell where it stops. A roll passes through roll(), onRollResult(), moveForward(), repeated
 * moveOneStep() and onLanding(); on the last cell the value goes to buildLandmark() instead. From
 * roll() until one of these ends, moving_ is set and the home's touches are off, so each way out
 * has to restore both. Progress is stored in AsiaJourney before or while it is animated, and the
 * refresh methods redraw from there. findCells() has to run before anything that indexes the cell
 * arrays.
 */
#include "events/board/asiajourney/LayerAsiaJourney.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "cardgame/layers/LayerGuide.h"
#include "core/ActionHelpers.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyViews.h"
#include "events/board/asiajourney/AsiaJourneyBoostIcon.h"
#include "events/board/asiajourney/AsiaJourneyGuides.h"
#include "events/board/asiajourney/AsiaJourneyPopups.h"
#include "events/board/asiajourney/AsiaJourneyTask.h"
#include "events/board/asiajourney/LayerAsiaJourneyBuild.h"
#include "events/board/asiajourney/LayerAsiaJourneyChestOpen.h"
#include "events/board/asiajourney/LayerAsiaJourneyEnd.h"
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {

using AJ = AsiaJourney;
// Rows of the journey's language table. addScreenTexts() lists the same six, so a row newly used
// on this screen belongs in both places.
constexpr int kTitleRow = 30, kRollHintRow = 15, kTicketsRow = 27, kPlayRow = 34, kBuildRow = 24, kLandmarkRow = 28;
constexpr const char* kCoinSparks = "zero/host_drawing.plist";
constexpr float kJumpTime = 0.5f;
// Half widths that turn the centre of the side panel or of a cell into its left edge.
constexpr float kSidePanelHalfWidth = 110, kCellHalfWidth = 40;


// The order is the building index: 0 to 6 are the buildings, 7 is the landmark.
// setBuildingPicture() leaves the image alone for an index outside it.
constexpr std::array<const char*, 8> kBuildingFrames = {
    "searching/asiajourney/building_0.png", "searching/asiajourney/building_1.png", "searching/asiajourney/building_2.png",
    "searching/asiajourney/building_3.png", "searching/asiajourney/building_4.png", "searching/asiajourney/building_5.png",
    "searching/asiajourney/building_6.png", "searching/asiajourney/landmark.png"};

}  // namespace

// The observer captures this and has to go first. The slide's sound is played by the audio engine,
// not by a node, so it would outlast a board left in mid-slide.
LayerAsiaJourney::~LayerAsiaJourney() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (slideSound_ >= 0) engine::AudioEngine::stop(slideSound_);
}

LayerAsiaJourney* LayerAsiaJourney::findIn(engine::Node* parent) {
    return parent != nullptr ? dynamic_cast<LayerAsiaJourney*>(parent->getChildByName(getPoolString(pool::asia_journey_layer)))
                             : nullptr;
}

void LayerAsiaJourney::setDiePicture(engine::Node* die, engine::ui::Text* value) {
    const int face = AJ::getDieFace();
    // A face above 7 leaves the picture and the number as they are.
    if (face > 7) return;
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(die)) {
        picture->loadTexture(AJ::superDiceRuns() ? "searching/asiajourney/die_super.png" : "searching/asiajourney/die_face.png",
                             engine::ui::TextureResType::PLIST);
    }
    setJourneyText(value, std::to_string(AJ::getDieFaceValue(face)));
}

void LayerAsiaJourney::setBuildingPicture(engine::Node* image, int i) {
    auto* picture = dynamic_cast<engine::ui::ImageView*>(image);
    if (picture == nullptr || i < 0 || i >= static_cast<int>(kBuildingFrames.size())) return;
    picture->loadTexture(kBuildingFrames[i], engine::ui::TextureResType::PLIST);
}

// Gathers the texts this screen will show without creating it: those in the layout, then the rows
// that the code fills in later.
void LayerAsiaJourney::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::asia_journey_board_screen_csb, {});
    for (int row : {kTitleRow, kRollHintRow, kTicketsRow, kPlayRow, kBuildRow, kLandmarkRow})
        texts.push_back({pool::asia_journey_board_screen_csb, {}, journeyRow(row)});
}

bool LayerAsiaJourney::init() {
    if (!ui::Screen::init()) return false;
    loadBoardPictures();
    // Done before the panels are built, so the dice and tickets they draw are the counts after the
    // conversion.
    AJ::convertTickets();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!loadLayout(pool::asia_journey_board_screen_csb)) return false;
    setCloseFrames(102, 136);
    layout_.play(0, 35);
    engine::Node* frame = child({pool::panel_frame});
    scroll_ = child<engine::ui::ScrollView>(frame, {pool::journey_scroll});
    if (scroll_ != nullptr) scroll_->setScrollBarWidth(0);
    // The cells, then the side panels, on the frames after, while the board is not drawn yet.
    buildLater([this] { findCells(); });
    buildLater([this] { buildPanels(); });
    return true;
}

// Finds the controls around the route and connects them. Lookups that fail leave null members,
// which the refresh methods test before use.
void LayerAsiaJourney::buildPanels() {
    engine::Node* frame = child({pool::panel_frame});
    engine::Node* top = child(frame, {pool::journey_top});
    setJourneyText(child<engine::ui::Text>(top, {pool::season_over_label}), journeyRow(kTitleRow));
    coinsGroup_ = child(top, {pool::journey_coins_group});
    coinsLabel_ = child<engine::ui::Text>(coinsGroup_, {pool::journey_coins_label});
    engine::Node* side = child(frame, {pool::journey_side});
    // The shift comes before the panel's edge is measured below; the other way round, cells would
    // be hidden 80 too early on a wide screen.
    if (isWideScreen() && side != nullptr) side->setPositionX(side->getPositionX() + 80);
    if (side != nullptr && scroll_ != nullptr) {
        panelLeft_ = side->convertToWorldSpace(engine::Vec2(-kSidePanelHalfWidth, 0)).x;
        // Cells move under the panel with each scroll, by hand or by followPiece(), so what is
        // hidden is worked out again on each movement.
        scroll_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType type) {
            if (type == engine::ui::ScrollView::EventType::CONTAINER_MOVED) hideCellsBehindPanel();
        });
    }
    closeButton_ = onButton(side, {pool::close_button}, [this] { close(); });
    helpButton_ = onButton(frame, {pool::help_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (getParent() != nullptr && getParent()->getChildByName("LayerAsiaJourneyHelp") == nullptr)
            if (auto* help = LayerAsiaJourneyHelp::create()) getParent()->addChild(help, 1, "LayerAsiaJourneyHelp");
    });
    dicePanel_ = child(side, {pool::journey_dice});
    rollButton_ = onButton(dicePanel_, {pool::roll_button}, [this] { roll(); });
    die_ = child(rollButton_, {pool::journey_die});
    dieValue_ = child<engine::ui::Text>(die_, {pool::journey_die_value});
    diceCount_ = textChild(child(dicePanel_, {pool::journey_dice_count}));
    rollHint_ = child(dicePanel_, {pool::journey_roll_hint});
    setJourneyText(child<engine::ui::Text>(rollHint_, {pool::description_text}), journeyRow(kRollHintRow), 1);
    ticketPanel_ = child(side, {pool::journey_tickets});
    setJourneyText(child<engine::ui::Text>(ticketPanel_, {pool::journey_caption}), journeyRow(kTicketsRow), 3);
    ticketBar_ = child<engine::ui::LoadingBar>(ticketPanel_, {pool::ticket_bar});
    ticketText_ = child<engine::ui::Text>(ticketPanel_, {pool::journey_ticket_text});
    playButton_ = onButton(ticketPanel_, {pool::journey_play_button}, [] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        showLayer(kLayerPlayLevel);
    });
    setJourneyText(textChild(playButton_), journeyRow(kPlayRow));
    buildPanel_ = child(side, {pool::journey_build_panel});
    buildPicture_ = child(buildPanel_, {pool::journey_building});
    buildButton_ = onButton(buildPanel_, {pool::journey_build_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        openBuilding();
    });
    setJourneyText(textChild(buildButton_), journeyRow(kBuildRow));
    if (rollHint_ != nullptr) {
        rollHint_->setScale(0);
        rollHint_->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1.0f)));
    }
    extraIcon_ = AsiaJourneyExtraCoins::create();
    superIcon_ = AsiaJourneySuperDice::create();
    if (extraIcon_ != nullptr) extraIcon_->bindIconNode(child(side, {pool::journey_extra_spot}), this);
    if (superIcon_ != nullptr) superIcon_->bindIconNode(child(side, {pool::journey_super_spot}), this);
    if (auto* task = AsiaJourneyTaskIcon::create()) task->bindIconNode(child(frame, {pool::journey_task_spot}), this);
    // pool::node_191x is the name openBuilding() gives the building screen; both places have to
    // use the same one for this check to find it.
    observeNotice(this, notice::aisa_dice_changed, [this] {
        // The building screen redraws the dice while it is open.
        if (getParent() == nullptr || getParent()->getChildByName(getPoolString(pool::node_191x)) == nullptr)
            refreshDicePanel();
    });
    // A roll begun within these 0.7 s cancels the guides. The first guide gets no button while the
    // dice panel is hidden, and the task guide is tried only if the first did not show.
    ui::afterDelay(this, 0.7f, [this] {
        if (moving_) return;
        if (tryShowAsiaJourneyGuide1(dicePanel_ != nullptr && dicePanel_->isVisible() ? rollButton_ : nullptr)) return;
        auto* task = dynamic_cast<AsiaJourneyTaskIcon*>(getChildByName("AsiaJourneyTaskIcon"));
        tryShowAsiaJourneyGuide6(task != nullptr ? task->button() : nullptr);
    });
    // A journey finished but not yet paid (the game stopped before) is paid first.
    if (AJ::journeyFinished()) ui::afterDelay(this, 0.6f, [this] { LayerAsiaJourneyWin::open(getParent()); });
}

// Fills four arrays that share one index, the player's cell. Cell 0 is the start; the node whose
// name ends in i is cell i + 1, so suffix 0 is cell 1. A cell without a node keeps its place with
// null, and the piece can still pass it.
void LayerAsiaJourney::findCells() {
    route_ = child(scroll_ != nullptr ? scroll_->getInnerContainer() : nullptr, {pool::journey_route});
    cellTypes_.assign(AJ::kCells, AJ::kCellStreet);
    cellNodes_.assign(AJ::kCells, nullptr);
    cellTimelines_.assign(AJ::kCells, {});
    streetCoins_.assign(AJ::kCells, nullptr);
    cellTypes_[0] = AJ::kCellStart;
    cellNodes_[0] = child(route_, {pool::journey_start});
    const std::string prefix = getPoolString(pool::journey_cell_);
    // Some 280 cells looked up by name: one pass over the route, not one a cell.
    std::unordered_map<std::string, engine::Node*> byName;
    // emplace keeps the first node of a name, so a duplicate further down the route is ignored.
    if (route_ != nullptr)
        for (engine::Node* c : route_->getChildren()) byName.emplace(c->getName(), c);
    for (int i = 0; i < AJ::kLastCell; ++i) {
        const auto found = byName.find(prefix + std::to_string(i));
        engine::Node* node = found != byName.end() ? found->second : nullptr;
        cellNodes_[i + 1] = node;
        // The type is a number stored as text in the layout. Text that is no number reads as 0,
        // and values past the landmark's type are cut down to it.
        const std::string type = engine::getCustomProperty(node);
        // An empty property is a street; the last cell is the landmark whatever it says.
        if (!type.empty()) cellTypes_[i + 1] = std::clamp(std::atoi(type.c_str()), 0, static_cast<int>(AJ::kCellLandmark));
        if (i + 1 == AJ::kLastCell) cellTypes_[i + 1] = AJ::kCellLandmark;
        const int t = cellTypes_[i + 1];
        if (node == nullptr) continue;
        if (t == AJ::kCellStreet) {
            // A street's coin is shown by hand: a timeline on each of some 250 streets would cost the opening.
            streetCoins_[i + 1] = poolChild(node, pool::journey_street_coin);
            continue;
        }
        // Timelines are for building cells. They wait at frame 0, the unfinished look, and
        // refreshCells() moves them to frame 49 once finished.
        if (t < AJ::kCellFirstBuilding || t >= AJ::kCellLandmark) continue;
        if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::asia_journey_building_cell_csb))) {
            node->runAction(timeline);
            timeline->gotoFrameAndPause(0);
            cellTimelines_[i + 1] = timeline;
        }
    }
    // The landmark has a timeline member of its own because its animation is played through, in
    // onLandmarkPoint(), rather than switched between two frames.
    if (engine::Node* landmark = cellNodes_[AJ::kLastCell]) {
        if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::asia_journey_landmark_cell_csb))) {
            landmark->runAction(timeline);
            timeline->gotoFrameAndPause(0);
            landmarkTimeline_ = timeline;
        }
        setJourneyText(child<engine::ui::Text>(landmark, {pool::landmark_hint_text}), journeyRow(kLandmarkRow), 2);
    }
    piece_ = child(route_, {pool::journey_piece});
}

engine::Node* LayerAsiaJourney::landmarkPart(PoolSlot slot) const { return poolChild(cellNodes_[AJ::kLastCell], slot); }

// Effects go beside the board where possible, so they can finish after it has closed.
engine::Node* LayerAsiaJourney::effectParent() { return getParent() != nullptr ? getParent() : this; }

// Redraws the board from the stored state. The order matters: the piece is placed, the scroll
// follows it, and then the cells under the side panel are hidden, which depends on where the
// scroll stands.
void LayerAsiaJourney::refreshView() {
    const int p = AJ::getPlayerCell();
    if (piece_ != nullptr) {
        if (cellNodes_[p] != nullptr) piece_->setPosition(cellNodes_[p]->getPosition());
        // On the last cell the piece disappears, since from there the die builds and no longer
        // moves.
        piece_->setVisible(p < AJ::kLastCell);
    }
    followPiece(0);
    hideCellsBehindPanel();
    refreshDicePanel();
    refreshCells();
    setJourneyText(coinsLabel_, "+" + formatThousands(AJ::getEventCoins()));
}

void LayerAsiaJourney::refreshCells() {
    const int p = AJ::getPlayerCell();
    const int landmark = AJ::getBuildingLevel(AJ::kLandmark);
    if (engine::Node* finished = landmarkPart(pool::journey_finished)) finished->setVisible(landmark >= AJ::kLandmarkTop);
    engine::Node* bars = landmarkPart(pool::level_group);
    // The landmark's level serves directly as the percentage, matching the "/100" of the text:
    // level 35 fills 35 percent.
    if (auto* bar = child<engine::ui::LoadingBar>(bars, {pool::journey_level_bar})) bar->setPercent(static_cast<float>(landmark));
    setJourneyText(child<engine::ui::Text>(bars, {pool::journey_level_text}), std::to_string(landmark) + "/100");
    if (engine::Node* hint = landmarkPart(pool::journey_hint)) {
        hint->stopAllActions();
        hint->setScale(0);
        // The hint pops up while the landmark is untouched and the player stands on it; from level
        // 1 on it stays away.
        if (p == AJ::kLastCell && landmark == 0) popBubble(hint, 3.0f);
    }
    const bool coins = AJ::extraCoinsRuns();
    for (int q = 1; q < AJ::kCells; ++q) {
        if (engine::Node* coin = streetCoins_[q]) {
            // Such a coin is still waiting for its turn or popping up from turnStreetsIntoCoins().
            // Setting it here would show it early.
            if (coin->getNumberOfRunningActions() > 0) continue;
            coin->setVisible(coins);
            coin->setScale(1.0f);
        }
        engine::ActionTimeline* timeline = cellTimelines_[q].get();
        if (timeline == nullptr) continue;
        const int t = cellTypes_[q];
        // Buildings behind the piece count as finished; the one under it is judged by its level.
        // With the piece on cell 40, a building on 39 shows frame 49, one on 41 shows frame 0, and
        // one on 40 depends on its level.
        const bool finished = q < p || (q == p && AJ::getBuildingLevel(t - AJ::kCellFirstBuilding) >= AJ::kBuildingTop);
        timeline->gotoFrameAndPause(finished ? 49 : 0);
    }
}

// Chooses which of three panels the side shows: the build panel on an unfinished building, else
// the tickets without dice, else the dice. Counts are updated first, so they are right when their
// panel returns.
void LayerAsiaJourney::refreshDicePanel() {
    const int p = AJ::getPlayerCell();
    setJourneyText(diceCount_, std::to_string(AJ::dice()));
    setDiePicture(die_, dieValue_);
    const int tickets = std::max(0, AJ::ticket());
    // Multiplying before the integer division keeps the share: with 12 tickets to a deal, 7 give
    // 700 / 12 = 58, where 7 / 12 alone would give 0.
    if (ticketBar_ != nullptr) ticketBar_->setPercent(static_cast<float>(tickets * 100 / AJ::kTicketsPerDeal));
    setJourneyText(ticketText_, std::to_string(tickets) + "/12");
    const int t = cellTypes_[p];
    const bool onUnfinished = p < AJ::kLastCell && t >= AJ::kCellFirstBuilding && t < AJ::kCellLandmark &&
                              AJ::getBuildingLevel(t - AJ::kCellFirstBuilding) < AJ::kBuildingTop;
    if (onUnfinished) {
        setBuildingPicture(buildPicture_, t - AJ::kCellFirstBuilding);
        // The build panel takes the place of the other two.
        for (engine::Node* n : {dicePanel_, ticketPanel_})
            if (n != nullptr) n->setVisible(false);
        // The panel grows in when it was hidden; a refresh while it is visible does not replay
        // that.
        if (buildPanel_ != nullptr && !buildPanel_->isVisible()) {
            buildPanel_->setVisible(true);
            buildPanel_->setScale(0.6f);
            buildPanel_->runAction(engine::ScaleTo::create(0.35f, 1.0f));
        }
        return;
    }
    if (buildPanel_ != nullptr) buildPanel_->setVisible(false);
    if (AJ::dice() <= 0)
        showNoDice();
    else
        showDiceReady();
}

void LayerAsiaJourney::showNoDice() {
    if (dicePanel_ != nullptr) dicePanel_->setVisible(false);
    if (ticketPanel_ != nullptr) ticketPanel_->setVisible(true);
}

void LayerAsiaJourney::showDiceReady() {
    if (ticketPanel_ != nullptr) ticketPanel_->setVisible(false);
    if (dicePanel_ != nullptr) dicePanel_->setVisible(true);
}

// The route ends at the side panel: a cell wholly under it or past it is not drawn, so none
// shows again beyond the panel's right edge.
void LayerAsiaJourney::hideCellsBehindPanel() {
    // A panelLeft_ of 0 or less counts as not measured, and the cells are left as they are.
    if (route_ == nullptr || panelLeft_ <= 0) return;
    // One conversion serves the whole route: a cell's screen x is this origin plus its own x. With
    // the origin at -300, a cell at 1400 has its left edge at 1100 - 40 = 1060 and is hidden when
    // the panel begins at 1050.
    const float originX = route_->convertToWorldSpace(engine::Vec2(0, 0)).x;
    for (engine::Node* cell : cellNodes_)
        if (cell != nullptr) cell->setVisible(originX + cell->getPositionX() - kCellHalfWidth < panelLeft_);
}

// Scrolls so that the piece sits near the middle of the view; seconds of 0 jumps there. In the
// first half view the scroll stays at 0, and near the end it stops at 100.
void LayerAsiaJourney::followPiece(float seconds) {
    if (scroll_ == nullptr || piece_ == nullptr) return;
    const float x = piece_->getPositionX() + 20;
    const float w = scroll_->getContentSize().width;
    const float range = scroll_->getInnerContainerSize().width - w;
    // With a view 1000 wide, a route of 5000 and the piece at 2480, x is 2500 and the result (2500
    // - 500) / 4000 = 50 percent. A route no wider than the view has no range and would divide by
    // zero.
    const float percent = x > w / 2 && range > 0 ? std::min(100.0f, (x - w / 2) / range * 100) : 0.0f;
    if (seconds <= 0)
        scroll_->jumpToPercentHorizontal(percent);
    else
        scroll_->scrollToPercentHorizontal(percent, seconds, false);
}

void LayerAsiaJourney::close() {
    // The notice is handed to the base class as a callback. If that close() refuses, the sound is
    // skipped as well.
    if (!ui::Screen::close([] { postNotice(notice::check_show_layer); })) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
}

void LayerAsiaJourney::openShop() {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    const bool coins = extraIcon_ != nullptr && extraIcon_->isShownNow();
    LayerAsiaJourneyShop::open(parent, coins);
}

void LayerAsiaJourney::openBuilding() {
    const int t = cellTypes_[AJ::getPlayerCell()];
    engine::Node* parent = getParent();
    // Start, street, coin and chest cells lie below the building types and the landmark above
    // them, so the index below stays that of a building.
    if (parent == nullptr || t < AJ::kCellFirstBuilding || t >= AJ::kCellLandmark) return;
    if (parent->getChildByName(getPoolString(pool::node_191x)) != nullptr) return;
    // create() takes no arguments, so the index has to be in the static before the screen is made.
    LayerAsiaJourneyBuild::buildingIndex = t - AJ::kCellFirstBuilding;
    if (auto* build = LayerAsiaJourneyBuild::create()) parent->addChild(build, 1, getPoolString(pool::node_191x));
}

// Starts a roll, or opens the shop without dice. The die is spent and the roll counted for the
// task before the throw, so leaving during the animation does not give it back.
void LayerAsiaJourney::roll() {
    if (moving_) return;
    if (AJ::dice() <= 0) {
        openShop();
        return;
    }
    playEffect(sfx::browser_accessiblequickly_sta_tonight);
    // The lock for the whole move. onLanding() or the landmark's methods release it together with
    // the home's touches; an exit that forgets either leaves the board dead.
    moving_ = true;
    setHomeTouchable(false);
    AJ::addDice(-1);
    AJ::addTaskProgress(AJ::kTaskRolls, 1);
    if (rollHint_ != nullptr && rollHint_->getScale() > 0) {
        rollHint_->stopAllActions();
        rollHint_->runAction(engine::ScaleTo::create(0.2f, 0.0f));
    }
    rollBurst(diceCount_ != nullptr ? diceCount_->getParent() : nullptr);
    throwDie(this, die_, [this] { onRollResult(); });
}

void LayerAsiaJourney::onRollResult() {
    // The value is drawn after the throw has ended, so the die shows its old face while it is in
    // the air.
    const int value = AJ::rollDie();
    setDiePicture(die_, dieValue_);
    setJourneyText(diceCount_, std::to_string(AJ::dice()));
    if (AJ::getPlayerCell() >= AJ::kLastCell)
        buildLandmark(value);
    else
        moveForward(value);
    // The value counts towards the task whether it moved the piece or built the landmark.
    AJ::addTaskProgress(AJ::kTaskDieSum, value);
}

// The plan splits a move into jumps and slides. They are kept in members because moveOneStep()
// counts them down across several callbacks.
void LayerAsiaJourney::moveForward(int n) {
    const AJ::MovePlan plan = AJ::planMove(AJ::getPlayerCell(), n, cellTypes_);
    jumps_ = plan.jumps;
    slides_ = plan.slides;
    slideTime_ = plan.slideTime;
    moveOneStep();
}

// Takes one step and calls itself again from that step's callback until the counters are used up
// or the last cell is reached. Jumps go first, slides after them.
void LayerAsiaJourney::moveOneStep() {
    // Runs when a step has arrived. The next step is started first, then the scroll catches up
    // with the cell just reached, in the time the step took.
    auto stepDone = [this](float follow) {
        AJ::addTaskProgress(AJ::kTaskSteps, 1);
        moveOneStep();
        followPiece(follow);
    };
    const int p = AJ::getPlayerCell();
    engine::Node* next = p < AJ::kLastCell ? cellNodes_[p + 1] : nullptr;
    if ((jumps_ > 0 || slides_ > 0) && p < AJ::kLastCell) {
        const bool jump = jumps_ > 0;
        if (jump) {
            --jumps_;
            playEffect(sfx::browser_accessiblequickly_hoo_californian);
        } else {
            --slides_;
        }
        // Each step is stored as it is taken: a move cut short resumes from the cell reached.
        AJ::setPlayerCell(p + 1);
        // Starts with the last jump, so the sound leads into the slides. Its handle is kept to
        // stop it on arrival or in the destructor.
        if (jump && jumps_ == 0 && slides_ > 0) slideSound_ = playEffect(sfx::browser_accessiblequickly_len_firewall);
        const float time = jump ? kJumpTime : slideTime_;
        // If the piece or the next cell's node is absent, a timer of the same length takes the
        // step, so the stored cell and the count go on.
        if (piece_ != nullptr && next != nullptr) {
            engine::FiniteTimeAction* go = jump ? static_cast<engine::FiniteTimeAction*>(engine::JumpTo::create(time, next->getPosition(), 60, 1))
                                                : engine::MoveTo::create(time, next->getPosition());
            piece_->runAction(engine::Sequence::create(go, engine::CallFunc::create([stepDone, time] { stepDone(time); })));
        } else {
            ui::afterDelay(this, time, [stepDone, time] { stepDone(time); });
        }
        return;
    }
    // Steps still open when the last cell is reached are dropped: 2 cells from the end with 5
    // jumps planned, the piece takes 2 and 3 are cleared here.
    jumps_ = slides_ = 0;
    if (slideSound_ >= 0) engine::AudioEngine::stop(slideSound_);
    slideSound_ = -1;
    playEffect(sfx::browser_accessiblequickly_gui_clasdsroom);
    if (piece_ != nullptr && piece_->getParent() != nullptr) {
        ui::LoadedLayout effect = ui::loadLayout(pool::asia_journey_landing_csb);
        if (effect) {
            effect.node->setPosition(piece_->getPosition());
            piece_->getParent()->addChild(effect.node, 40);
            effect.play(0, 95);
            effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(1.0555556f), engine::RemoveSelf::create()));
        }
    }
    // moving_ stays set during this pause, so no new roll can begin before the cell has been dealt
    // with.
    ui::afterDelay(this, 0.7222222f, [this] { onLanding(); });
}

// Unlocks the board, then acts on the type of the cell reached. Screens opened from here take over
// from the roll.
void LayerAsiaJourney::onLanding() {
    moving_ = false;
    setHomeTouchable(true);
    const int p = AJ::getPlayerCell();
    const int t = cellTypes_[p];
    engine::Node* parent = getParent();
    // Either 1000 or 2000: the remainder is 0 or 1.
    const int coins = 1000 + (engine::rand() % 2) * 1000;
    if (t == AJ::kCellStreet && AJ::extraCoinsRuns()) showCellCoins(piece_, coins);
    if (t == AJ::kCellCoins) showCellCoins(piece_, coins);
    if (t == AJ::kCellChest && parent != nullptr && parent->getChildByName("LayerAsiaJourneyChestOpen") == nullptr) {
        if (auto* chest = LayerAsiaJourneyChestOpen::create()) parent->addChild(chest, 1, "LayerAsiaJourneyChestOpen");
    }
    // Tested ahead of the buildings because the landmark's type is also above kCellFirstBuilding
    // and would otherwise be taken for one.
    if (t == AJ::kCellLandmark) {
        playEffect(sfx::browser_accessiblequickly_cha_horse);
        refreshView();
        popBubble(landmarkPart(pool::journey_hint), 3.0f);
    } else if (t >= AJ::kCellFirstBuilding) {
        // Recorded before the redraw, which reads the building's level to choose the side panel.
        AJ::landOnBuilding(t - AJ::kCellFirstBuilding);
        refreshView();
        // The first building is shown by its guide on the build button instead.
        if (AJ::getGuideStep() == 2 && cardgame::LayerGuide::instance() != nullptr)
            ui::afterDelay(this, 0.5f, [this] {
                // If the guide does not show, the building opens after all, as it does on later
                // landings.
                if (!tryShowAsiaJourneyGuide3(buildButton_)) openBuilding();
            });
        else
            openBuilding();
    } else {
        refreshDicePanel();
        tryShowAsiaJourneyGuide2(piece_);
    }
    // With the last die spent the shop follows, except on a chest cell, where the chest's own
    // screen comes up.
    if (AJ::dice() <= 0 && t != AJ::kCellChest) openShop();
}

void LayerAsiaJourney::showCellCoins(engine::Node* node, int n) {
    playEffect(sfx::browser_accessiblequickly_ope_farming);
    // Taken now, as a point on screen, because the piece or the scroll may have moved by the time
    // the coins fly.
    const engine::Vec2 from = screenPoint(node);
    // Credited now: leaving during the popup loses nothing.
    ItemCoinsCount::addCount(n);
    AJ::addTaskProgress(AJ::kTaskCoins, n);
    ui::LoadedLayout popup = ui::loadLayout(pool::asia_journey_coin_popup_csb);
    engine::Node* parent = effectParent();
    if (popup) {
        popup.node->setPosition(parent->convertToNodeSpace(from));
        popup.node->setScale(1.3f);
        parent->addChild(popup.node, 60);
        setJourneyText(textChild(popup.node), formatThousands(n));
        popup.play(0, 75);
        popup.node->runAction(engine::Sequence::create(engine::DelayTime::create(1.25f), engine::RemoveSelf::create()));
    }
    // The timer belongs to the effect's parent and captures nothing of the board, so the coins
    // still fly if the board is closed during the 1.25 s.
    ui::afterDelay(parent, 1.25f, [parent, from, n] {
        ItemCoinsCount::showCreditedCoins(parent, from, ItemCoinsCount::state().endPos, n);
    });
}

// Brings in the coins on the streets one by one. Coins already visible are passed over and do not
// use up a place in the sequence.
void LayerAsiaJourney::turnStreetsIntoCoins() {
    int k = 0;
    for (int q = 1; q < AJ::kCells; ++q) {
        engine::Node* coin = streetCoins_[q];
        if (coin == nullptr || coin->isVisible()) continue;
        // One street after another, two frames apart.
        coin->setScale(0);
        // At 60 frames a second coin k starts after k / 30 s: the 30th hidden street, k = 29,
        // begins just under a second in. The delay is a running action, which makes refreshCells()
        // leave the coin alone.
        coin->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f * static_cast<float>(k) / 60.0f), engine::Show::create(),
                                                 engine::EaseBackOut::create(engine::ScaleTo::create(1.0f / 3, 1.0f))));
        ++k;
    }
}

void LayerAsiaJourney::addEventCoins(int n) {
    // Counted at once; the counter shows them with a pop.
    AJ::addEventCoins(n);
    if (coinsGroup_ == nullptr) return;
    addParticleEffect(coinsGroup_, kCoinSparks, {49, 35}, {0.5f, 0.5f}, 1.0f);
    // Stopping an earlier pop also drops its label update, but no amount is lost: the new one
    // reads the full total when it runs.
    coinsGroup_->stopAllActions();
    coinsGroup_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(1.0f / 6, 1.5f),
        engine::CallFunc::create([this] { setJourneyText(coinsLabel_, "+" + formatThousands(AJ::getEventCoins())); }),
        engine::DelayTime::create(1.0f / 6), engine::ScaleTo::create(1.0f / 6, 1.0f)));
}

int LayerAsiaJourney::balloonSteps() const { return AJ::getBalloonSteps(cellTypes_); }

// Carries the piece ahead by balloonSteps() cells. The balloon flies to the piece in 0.5 s, the
// piece shrinks in 0.33 s, and the balloon then travels 1.5 s while the board scrolls beneath it.
void LayerAsiaJourney::flyBalloon(const engine::Vec2& start) {
    playEffect(sfx::browser_accessiblequickly_ent_singer);
    const int p = AJ::getPlayerCell();
    const int h = balloonSteps();
    engine::Node* destination = cellNodes_[std::min(AJ::kLastCell, p + h)];
    // The balloon ends at the destination's height. That can be measured now because the board
    // scrolls sideways, which changes x but not y.
    const float y = screenPoint(destination).y;
    engine::Node* balloon = ItemManager::getNode(kItemAsiaChestReward, 1, 0, true);
    if (balloon == nullptr || piece_ == nullptr) return;
    balloon->setScale(1.2f);
    balloon->setPosition(convertToNodeSpace(start));
    addChild(balloon, 100);
    const engine::Vec2 pieceAt = convertToNodeSpace(screenPoint(piece_));
    // The hop is stored before the flight, so leaving during it keeps the cells gained.
    balloon->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.5f, pieceAt), engine::ScaleTo::create(0.5f, 1.0f)),
        engine::CallFunc::create([this] { piece_->runAction(engine::ScaleTo::create(0.33f, 0.0f)); }), engine::DelayTime::create(0.33f),
        engine::CallFunc::create([this, p, h] {
            // The piece changes cells while shrunk to nothing, so the leap itself is not seen. The
            // scroll takes 1.5 s, the same as the balloon's flight that follows.
            AJ::setPlayerCell(p + h);
            if (cellNodes_[AJ::getPlayerCell()] != nullptr) piece_->setPosition(cellNodes_[AJ::getPlayerCell()]->getPosition());
            followPiece(1.5f);
        }),
        engine::MoveTo::create(1.5f, convertToNodeSpace({start.x, y})), engine::CallFunc::create([this] {
            // Arrival: the piece grows back, and with extra coins running the hop pays like
            // landing on a street. The redraw comes before the guide so that the guide points at
            // the final position.
            piece_->runAction(engine::ScaleTo::create(0.33f, 1.0f));
            if (AJ::extraCoinsRuns()) showCellCoins(piece_, 1000 + (engine::rand() % 2) * 1000);
            refreshView();
            tryShowAsiaJourneyBalloonGuide(piece_);
        }),
        engine::DelayTime::create(0.33f), engine::ScaleTo::create(0.33f, 0.0f), engine::RemoveSelf::create()));
}

// Uses a roll on the last cell. A journey already finished goes straight to its win screen;
// otherwise the value is added and shown as flying points.
void LayerAsiaJourney::buildLandmark(int value) {
    if (AJ::journeyFinished()) {
        moving_ = false;
        setHomeTouchable(true);
        LayerAsiaJourneyWin::open(getParent());
        return;
    }
    // The levels are stored at once; the points only show them arriving.
    const bool reachedTop = AJ::buildLandmark(value);
    engine::Node* target = landmarkPart(pool::points_target);
    // With no points or no target nothing would fly and onLandmarkPoint() would not be called, so
    // the lock is released and the result shown here.
    if (value < 1 || target == nullptr) {
        moving_ = false;
        setHomeTouchable(true);
        refreshView();
        if (reachedTop) LayerAsiaJourneyWin::open(getParent());
        return;
    }
    // The points become children of this layer, so both ends are converted from screen space into
    // its own.
    flyPoints(this, convertToNodeSpace(screenPoint(die_)), convertToNodeSpace(screenPoint(target)), value, 80,
              [this, value, reachedTop](int i) { onLandmarkPoint(i, value, reachedTop); });
}

// Called as each point lands. Every landing pulses and redraws; the closing work waits for the
// last, i = 4 when 5 points fly.
void LayerAsiaJourney::onLandmarkPoint(int i, int count, bool reachedTop) {
    pulse(landmarkPart(pool::points_target));
    // The levels were stored before the flight, so the first landing already draws the final
    // number.
    refreshView();
    if (i != count - 1) return;
    moving_ = false;
    setHomeTouchable(true);
    flash(landmarkPart(pool::points_flash));
    if (!reachedTop) {
        // The shop opens for an empty hand while the landmark is unfinished; at the top the win
        // screen comes instead.
        if (AJ::dice() <= 0) openShop();
        return;
    }
    // Touches go off again for the finale. Its 101 frames take 1.6833 s at 60 a second, the delay
    // after which they return and the win screen opens.
    setHomeTouchable(false);
    playEffect(sfx::browser_accessiblequickly_ski_yourselves);
    if (landmarkTimeline_) landmarkTimeline_->gotoFrameAndPlay(0, 101, false);
    ui::afterDelay(this, 1.6833333f, [this] {
        setHomeTouchable(true);
        LayerAsiaJourneyWin::open(getParent());
    });
}

}  // namespace peaks::board
