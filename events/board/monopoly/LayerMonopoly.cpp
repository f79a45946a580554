/*
 * Runs the dice board screen: it finds the layout's nodes, shows the saved state held by Monopoly,
 * and plays the moves and popups on top of it. A roll takes a die and sets remainingSteps_;
 * moveOneStep then calls itself through animation callbacks until the steps run out, flies on from
 * the plane square, and hands the final square to onLanding. Cash earned that way pays for stages
 * in build, and finishing them leads to the big reward. Monopoly changes first and the labels are
 * read back from it, while moving_, flying_ and building_ describe animations in progress.
 */
#include "events/board/monopoly/LayerMonopoly.h"

#include <optional>
#include <string>

#include "core/ActionHelpers.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LayerNoticePopup.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/PopupScreen.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/CSLoader.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/board/BoardPictures.h"
#include "events/board/monopoly/LayerMonopolyItems.h"
#include "events/board/monopoly/LayerMonopolyReward3Box.h"
#include "events/board/monopoly/Monopoly.h"
#include "home/SceneHome.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {

constexpr int kInfoText = 299, kRollText = 300, kNoDiceText = 301, kPlayText = 302, kItemsTitle = 303;
// kRandomTitle is the first of three consecutive text ids: showRandomReward adds the drawn reward
// 0 to 2, so 306, 307 and 308 must stay its titles in that order.
constexpr int kBuildText = 304, kNoticeText = 305, kRandomTitle = 306, kBigTitle = 312, kBigText = 313;
constexpr int kCollectText = 248;
constexpr const char* kDiceSkeleton = "the_second/the_model/dice_white.skel";
constexpr const char* kDiceAtlas = "the_second/the_model/dice_white.atlas";
constexpr const char* kGlowSkeleton = "the_second/the_hierarchy/dq_doily_beenies.skel";
constexpr const char* kGlowAtlas = "the_second/the_hierarchy/dq_doily_beenies.atlas";
constexpr const char* kRollBurst = "somebody/browser_accessiblequickly_url_transactional.plist";
constexpr const char* kRollSparks = "somebody/browser_accessiblequickly_lea_zero.plist";
constexpr const char* kBigRewardSparks = "somebody/browser_accessiblequickly_to_decay.plist";
constexpr const char* kNoticeLayout = "careless/plea_costume.csb";
const engine::Vec2 kItemTarget{40, 600};

// Joins the pool string and the number to form the child's name, so suffix 3 looks for the name
// ending in 3. A null parent gives null, which lets findNodes try layout groups that may be
// absent.
engine::Node* named(engine::Node* parent, PoolSlot slot, int suffix) {
    return parent ? parent->getChildByName(getPoolString(slot) + std::to_string(suffix)) : nullptr;
}

// Both arguments are evaluated before the call, so the second lookup runs even when the first
// succeeds. The result is null when both are null.
engine::Node* firstOf(engine::Node* a, engine::Node* b) { return a != nullptr ? a : b; }

// Lets callers write to labels the layout may not have; a null label is skipped without a check at
// the call.
void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) setLabelText(label, text);
}

}  // namespace

LayerMonopoly::~LayerMonopoly() = default;

engine::Vec2 LayerMonopoly::coinTarget() { return ItemCoinsCount::state().endPos; }

// Shifts x by 80 on wide screens, so the design centre at 640 becomes 720; y is the same on both.
engine::Vec2 LayerMonopoly::designPoint(float x, float y) const { return {isWideScreen() ? x + 80 : x, y}; }

engine::Vec2 LayerMonopoly::landingStart(int square) const {
    // Where a square's coins and items start flying, on the 1280-wide design.
    static const std::pair<int, engine::Vec2> kFrom[] = {{1, {580, 163}}, {9, {531, 431}}, {11, {625, 482}},
                                                         {17, {870, 356}}, {21, {785, 225}}, {23, {675, 156}}};
    // Square 9 starts at 531, 431, or 611, 431 on a wide screen. A square that is not in the table
    // falls through to the centre of the design.
    for (const auto& [sq, at] : kFrom)
        if (sq == square) return designPoint(at.x, at.y);
    return designPoint(640, 360);
}

bool LayerMonopoly::init() {
    if (!ui::Screen::init()) return false;
    loadBoardPictures();
    if (!loadLayout(pool::monopoly_board_csb)) return false;
    setCloseFrames(200, 247);
    layout_.pause(0);
    playEffect(sfx::browser_accessiblequickly_bec_clause);
    // Comes before the board shows its counts, so dice made from banked tickets are already
    // included when the delayed panel refresh reads them.
    Monopoly::convertTickets();
    // The callback runs after init has returned, so findNodes has filled the button and panel
    // pointers that refreshDicePanel uses.
    ui::afterDelay(this, 0.1f, [this] {
        layout_.play(0, 75);
        refreshDicePanel();
    });
    findNodes();
    if (isWideScreen()) {
        // The holders below are children of this side panel and move with it. Their own 160 to the
        // right, less the panel's 80 to the left, leaves them 80 to the right of where they were.
        // Changing one offset means changing the other.
        if (sidePanel_) sidePanel_->setPositionX(sidePanel_->getPositionX() - 80);
        if (auto* holder = child({pool::panel_frame, pool::monopoly_side_panel, pool::monopoly_roll_holder}))
            holder->setPositionX(holder->getPositionX() + 160);
        if (auto* holder = child({pool::panel_frame, pool::monopoly_side_panel, pool::monopoly_no_dice_holder}))
            holder->setPositionX(holder->getPositionX() + 160);
    }
    bindButton(closeButton_, [this] { close(); });
    bindButton(rollButton_, [this] { roll(); });
    bindButton(playButton_, [] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        showLayer(kLayerPlayLevel);
    });
    // The dice live in the board's dice node; without one the roll moves without showing them.
    if (diceNode_ != nullptr) {
        die1_ = engine::SkeletonAnimation::createWithFile(kDiceSkeleton, kDiceAtlas, 1.0f);
        die2_ = engine::SkeletonAnimation::createWithFile(kDiceSkeleton, kDiceAtlas, 1.0f);
        // A die that fails to load stays null. roll tests both pointers, so with just one die
        // loaded it takes the timed path without dice.
        for (engine::SkeletonAnimation* die : {die1_, die2_}) {
            if (die == nullptr) continue;
            die->setScale(0.5f);
            die->setVisible(false);
            diceNode_->addChild(die, 10);
        }
    }
    // Keeps the countdown moving once a second; refreshView also calls onTick directly, so the
    // label need not wait for the first second.
    schedule([this](float dt) { onTick(dt); }, 1.0f, "monopoly_tick");
    return true;
}

// Fills the node pointers from the layout by name and attaches the timelines of the piece, roll
// button and no-dice panel. It has to run before init binds buttons or shifts panels. Nodes
// missing from the layout stay null, which is why the other methods test pointers before using
// them.
void LayerMonopoly::findNodes() {
    panel_ = child({pool::panel_frame});
    board_ = child(panel_, {pool::marker});
    sidePanel_ = child(panel_, {pool::monopoly_side_panel});
    engine::Node* squares = child(board_, {pool::monopoly_squares});
    engine::Node* squaresB = child(board_, {pool::monopoly_squares_b});
    for (int i = 0; i < 24; ++i) {
        const std::string name = "Node_" + std::to_string(i + 1);
        // Names count from 1 and indices from 0: Node_1 is squares_[0], the index
        // Monopoly::position() uses. The first group wins when both contain the name.
        squares_[i] = firstOf(squares ? squares->getChildByName(name) : nullptr, squaresB ? squaresB->getChildByName(name) : nullptr);
    }
    for (int i = 0; i < 12; ++i) {
        stagePictures_[i] = firstOf(named(child(board_, {pool::monopoly_stages}), pool::monopoly_stage_, i + 1),
                                    named(child(board_, {pool::monopoly_stage_layer}), pool::monopoly_stage_, i + 1));
        // A stage's marker may sit in one of three groups; the first group that has it wins. Index
        // i here and in stagePictures_ must mean the same stage, because refreshBoard and build
        // swap one for the other.
        stageMarkers_[i] = firstOf(named(child(board_, {pool::monopoly_markers}), pool::icon, i + 1),
                                   firstOf(named(child(board_, {pool::monopoly_markers_b}), pool::icon, i + 1),
                                           named(child(board_, {pool::monopoly_markers_c}), pool::icon, i + 1)));
    }
    stageLayer_ = child(board_, {pool::monopoly_stage_layer});
    piece_ = child(squares, {pool::monopoly_pawn});
    if (piece_ != nullptr) {
        pieceTimeline_ = engine::CSLoader::createTimeline(getPoolString(pool::monopoly_piece_csb));
        // The timeline runs as an action of the piece, so stopping all actions on the piece would
        // stop its idle animation as well. The roll button and the no-dice panel are set up the
        // same way.
        if (pieceTimeline_) piece_->runAction(pieceTimeline_.get());
    }
    diceNode_ = child(board_, {pool::dice_panel});
    rollButton_ = child<engine::ui::Button>(sidePanel_, {pool::monopoly_roll_holder, pool::roll_button});
    if (rollButton_ != nullptr) {
        rollTimeline_ = engine::CSLoader::createTimeline(getPoolString(pool::monopoly_roll_csb));
        if (rollTimeline_) rollButton_->runAction(rollTimeline_.get());
    }
    rollText_ = textChild(child(rollButton_, {pool::monopoly_roll_label}));
    diceText_ = child<engine::ui::Text>(rollButton_, {pool::unread_badge, pool::amount});
    noDicePanel_ = child(sidePanel_, {pool::monopoly_no_dice_holder, pool::ticket_group});
    if (noDicePanel_ != nullptr) {
        noDiceTimeline_ = engine::CSLoader::createTimeline(getPoolString(pool::monopoly_no_dice_csb));
        if (noDiceTimeline_) noDicePanel_->runAction(noDiceTimeline_.get());
    }
    noDiceText_ = child<engine::ui::Text>(noDicePanel_, {pool::description});
    playButton_ = child<engine::ui::Button>(noDicePanel_, {pool::play_level_button});
    ticketBar_ = child<engine::ui::LoadingBar>(noDicePanel_, {pool::ticket_bar});
    ticketText_ = child<engine::ui::Text>(noDicePanel_, {pool::progress_text});
    engine::Node* top = child(board_, {pool::monopoly_top_bar});
    closeButton_ = child<engine::ui::Button>(top, {pool::monopoly_close_group, pool::close_button});
    infoText_ = child<engine::ui::Text>(top, {pool::monopoly_info, pool::description});
    extraCoinText_ = child<engine::ui::Text>(top, {pool::monopoly_info, pool::monopoly_extra_text});
    cashText_ = textChild(child(top, {pool::monopoly_cash, pool::monopoly_cash_text}));
    timeText_ = textChild(child(sidePanel_, {pool::timer_panel}));
}

// Brings the whole screen to its starting look from the saved state. The roll button is hidden and
// both panel timelines are rewound, so that a later refreshDicePanel sees the button as not shown
// and plays its entrance.
void LayerMonopoly::refreshView() {
    const int tickets = Monopoly::tickets();
    setText(ticketText_, std::to_string(tickets % 12) + "/12");
    // The division is done in whole numbers before the cast, so 5 tickets give 41 percent.
    if (ticketBar_ != nullptr) ticketBar_->setPercent(static_cast<float>(tickets * 100 / 12));
    refreshBoard();
    updateBuildPanel(kComeIn);
    if (rollButton_ != nullptr) rollButton_->setVisible(false);
    if (noDiceTimeline_) noDiceTimeline_->gotoFrameAndPause(0);
    if (rollTimeline_) rollTimeline_->gotoFrameAndPause(0);
    if (Monopoly::bigRewardDue()) showBigReward();
    onTick(0);
}

void LayerMonopoly::onTick(float) {
    // Time left below zero is shown as zero, so the label does not count into negative time.
    setText(timeText_, formatDaysTime(std::max(0, Monopoly::getLeftTime())));
}

void LayerMonopoly::refreshBoard() {
    if (infoText_) setLabelText(infoText_, kInfoText);
    if (rollText_) setLabelText(rollText_, kRollText);
    if (noDiceText_) setLabelText(noDiceText_, kNoDiceText, 3);
    if (auto* play = textChild(playButton_)) setLabelText(play, kPlayText);
    refreshDiceCount(-1);
    setText(extraCoinText_, "+" + formatThousands(Monopoly::extraCoins()));
    setText(cashText_, formatThousands(Monopoly::cash()));
    // The count doubles as the index of the next stage: with 3 built, pictures 0 to 2 show and
    // markers 3 to 11 show.
    const int built = Monopoly::finishCount();
    for (int i = 0; i < 12; ++i) {
        if (stagePictures_[i]) stagePictures_[i]->setVisible(i < built);
        if (stageMarkers_[i]) stageMarkers_[i]->setVisible(i >= built);
    }
    // Puts the piece on the stored square without animation. The position is used directly as an
    // array index, so it has to stay within 0 to 23.
    if (piece_ != nullptr && squares_[Monopoly::position()] != nullptr) piece_->setPosition(squares_[Monopoly::position()]->getPosition());
    if (pieceTimeline_) pieceTimeline_->gotoFrameAndPlay(0, 80, true);
}

// Updates the number on the roll button. Mode 1 also switches the panels when the count is exactly
// 1, the point where a player without dice has gained the first; the calls in this class pass -1
// and leave the panels alone.
void LayerMonopoly::refreshDiceCount(int mode) {
    const int dice = Monopoly::getDiceCount();
    if (diceText_ != nullptr) {
        setLabelText(diceText_, std::to_string(dice));
        // Two digits need a smaller scale to fit: 9 is drawn at 0.8 and 10 at 0.7.
        diceText_->setScale(dice > 9 ? 0.7f : 0.8f);
    }
    if (mode == 1 && dice == 1) refreshDicePanel();
}

// Chooses between the no-dice panel and the roll button from the dice count and
// Monopoly::rollShown(). It compares what is wanted with what is visible, so calling it again does
// not replay the entrance of something already on screen. The no-dice panel's entrance is played
// here and not through updateNoDicePanel.
void LayerMonopoly::refreshDicePanel() {
    const bool rollShown = rollButton_ != nullptr && rollButton_->isVisible();
    if (Monopoly::getDiceCount() <= 0) {
        if (noDicePanel_ != nullptr && !noDicePanel_->isVisible()) {
            noDicePanel_->setVisible(true);
            if (noDiceTimeline_) noDiceTimeline_->gotoFrameAndPlay(0, 20, false);
        }
        if (rollShown) updateRollButton(kGoOut);
        return;
    }
    if (noDicePanel_ != nullptr && noDicePanel_->isVisible()) updateNoDicePanel(kGoOut);
    // No price after the last stage: the board waits for the big reward, no roll.
    const bool wanted = Monopoly::rollShown();
    if (!wanted && rollShown) updateRollButton(kGoOut);
    if (wanted && !rollShown) updateRollButton(kComeIn);
}

// Plays the part of the button's timeline that fits the status: 0 to 25 enters, 75 to 100 leaves,
// 25 holds still, and 155 to 430 loops.
void LayerMonopoly::updateRollButton(int status) {
    if (rollButton_ == nullptr || !rollTimeline_) return;
    switch (status) {
        case kComeIn:
            rollButton_->setVisible(true);
            rollTimeline_->gotoFrameAndPlay(0, 25, false);
            // 5/12 of a second is 25 frames at 60 a second, the length of the entrance. The state
            // is tested again because a roll may have started or the button may have been hidden
            // meanwhile, and the loop would then replace the newer animation.
            ui::afterDelay(rollButton_, 5.0f / 12.0f, [this] {
                if (rollButton_->isVisible() && !isMoving()) rollTimeline_->gotoFrameAndPlay(155, 430, true);
            });
            break;
        case kGoOut:
            rollTimeline_->gotoFrameAndPlay(75, 100, false);
            // The button is hidden after its exit has played, and just if it is still unwanted or
            // a move is running. If dice arrived during those 25 frames and no move is running, it
            // stays visible.
            ui::afterDelay(rollButton_, 5.0f / 12.0f, [this] {
                if (!Monopoly::rollShown() || isMoving()) rollButton_->setVisible(false);
            });
            break;
        case kShown: rollTimeline_->gotoFrameAndPlay(25, 25, false); break;
        default: rollTimeline_->gotoFrameAndPlay(155, 430, true); break;
    }
}

void LayerMonopoly::updateNoDicePanel(int status) {
    if (noDicePanel_ == nullptr || !noDiceTimeline_) return;
    switch (status) {
        case kComeIn: noDiceTimeline_->gotoFrameAndPlay(0, 20, false); break;
        case kGoOut:
            noDiceTimeline_->gotoFrameAndPlay(50, 70, false);
            // A third of a second covers the 20 exit frames at 60 a second. Without dice the panel
            // stays visible even after its exit, because it is still the one that applies.
            ui::afterDelay(noDicePanel_, 1.0f / 3.0f, [this] {
                if (Monopoly::getDiceCount() > 0) noDicePanel_->setVisible(false);
            });
            break;
        case kShown: noDiceTimeline_->gotoFrameAndPlay(20, 20, false); break;
        default: noDiceTimeline_->gotoFrameAndPlay(20, 20, true); break;
    }
}

// Changes the stored amount first and then shows the stored total, so the label cannot drift from
// what Monopoly holds.
void LayerMonopoly::addCash(int n) {
    Monopoly::addCash(n);
    setText(cashText_, formatThousands(Monopoly::cash()));
}

void LayerMonopoly::addExtraCoins(int n) {
    Monopoly::addExtraCoins(n);
    setText(extraCoinText_, "+" + formatThousands(Monopoly::extraCoins()));
}

void LayerMonopoly::close() {
    // When the base screen refuses to close, the sound and exit animations are skipped as well.
    if (!ui::Screen::close([] { postNotice(notice::check_show_layer); })) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (noDicePanel_ != nullptr && noDicePanel_->isVisible()) updateNoDicePanel(kGoOut);
    if (rollButton_ != nullptr && rollButton_->isVisible()) updateRollButton(kGoOut);
}

void LayerMonopoly::roll() {
    // The order matters: takeDie is not reached while a move is running, so a tap during a move
    // costs no die. When takeDie fails, nothing on the board has changed yet.
    if (isMoving() || !Monopoly::takeDie()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Stays set through the steps and a possible flight, and is cleared in moveOneStep when no
    // steps are left. Every path below must therefore end up calling moveOneStep, or the button
    // stays disabled.
    moving_ = true;
    refreshDiceCount(-1);
    playEffect(sfx::browser_accessiblequickly_ref_deallocate);
    updateBuildPanel(kGoOut);
    updateRollButton(kShown);
    if (rollButton_ != nullptr) {
        rollButton_->setEnabled(false);
        rollButton_->setColor({160, 160, 160});
        // Resetting the scale first keeps a repeated press from starting at a half-finished size.
        // The button then shrinks to 0.8 and returns, losing its grey tint at the smallest point.
        rollButton_->setScale(1.0f);
        rollButton_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.8f),
                                                        engine::CallFunc::create([this] { rollButton_->setColor({255, 255, 255}); }),
                                                        engine::ScaleTo::create(0.1f, 1.0f)));
        if (diceText_ && diceText_->getParent()) {
            engine::Node* p = diceText_->getParent();
            // The badge normally rests at 1.5, so the pulse starts and ends there; ending at 1.0
            // would leave it smaller after the first roll.
            p->setScale(1.5f);
            p->runAction(engine::Sequence::create(engine::ScaleTo::create(0.18f, 1.9f), engine::DelayTime::create(0.02f),
                                                  engine::ScaleTo::create(0.18f, 1.5f)));
        }
        addParticleEffect(rollButton_, kRollBurst, {244.36f, 16.07f}, {0.5f, 0.5f}, 1.5f);
        addParticleEffect(rollButton_, kRollSparks, {244.36f, 16.07f}, {0.5f, 0.5f}, 1.7f);
        ui::afterDelay(rollButton_, 0.5f, [this] { updateRollButton(kLooping); });
    }
    // Two separate faces of 1 to 6 give 2 to 12 steps, with 7 the most frequent. Faces 3 and 5,
    // for example, set 8 steps and play dice_throw3 and dice_throw5.
    const int face1 = engine::rand() % 6 + 1;
    const int face2 = engine::rand() % 6 + 1;
    remainingSteps_ = face1 + face2;
    if (die1_ != nullptr && die2_ != nullptr) {
        // The first die lands at x from -64 to -45 and the second from 45 to 64, so their centres
        // are at least 90 apart and they do not cover each other.
        die1_->setPosition({static_cast<float>(-(engine::rand() % 20) - 45), static_cast<float>(engine::rand() % 30 - 10)});
        die2_->setPosition({static_cast<float>(engine::rand() % 20 + 45), static_cast<float>(engine::rand() % 30 - 10)});
        die1_->setAnimation(0, "dice_throw" + std::to_string(face1), false);
        for (engine::Node* d : {static_cast<engine::Node*>(die1_), static_cast<engine::Node*>(die2_)}) {
            // A short move can finish before the dice have faded, so the next roll may find the
            // last sequence still running. Stopping it keeps its late Hide from removing the new
            // throw. The move it had to start has already run, since a new roll is accepted after
            // that.
            d->stopAllActions();
            d->setVisible(false);
        }
        die1_->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(0.01f), engine::DelayTime::create(2.3f),
                                                  engine::FadeOut::create(0.5f), engine::Hide::create()));
        // The second die drives the game: its sequence calls moveOneStep after 0.04 + 0.01 + 1.3 =
        // 1.35 seconds, while both dice are still visible. Shortening or stopping this sequence
        // before that point would leave the roll without a move.
        die2_->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.04f), engine::Show::create(), engine::FadeIn::create(0.01f),
            engine::CallFunc::create([this, face2] { die2_->setAnimation(0, "dice_throw" + std::to_string(face2), false); }),
            engine::DelayTime::create(1.3f), engine::CallFunc::create([this] { moveOneStep(); }), engine::DelayTime::create(1.0f),
            engine::FadeOut::create(0.5f), engine::Hide::create()));
    } else {
        // Without dice to watch, the move starts after nearly the same wait, so the pace of a roll
        // stays the same.
        ui::afterDelay(this, 1.34f, [this] { moveOneStep(); });
    }
}

// Draws and pays the cash for one step, then shows it as a label over the square. Payment comes
// before the node checks, so a missing square or label layout costs the player nothing.
void LayerMonopoly::showStepCash(engine::Node* square) {
    const int n = Monopoly::drawStepCash();
    addCash(n);
    if (square == nullptr || square->getParent() == nullptr) return;
    ui::LoadedLayout label = ui::loadLayout(pool::monopoly_step_label_csb);
    if (!label) return;
    label.node->setPosition(square->getPosition() + engine::Vec2(0, 25));
    square->getParent()->addChild(label.node, 20);
    label.play(0, 60);
    setText(textChild(child(label.node, {pool::container})), "+" + std::to_string(n));
    // The label lasts one second, the length of its 60 frames at 60 a second, and then removes
    // itself.
    label.node->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create()));
}

// Moves the piece one square per call and is called again when the jump lands. Three steps from
// square 5 store and pay 6, 7 and 8 in turn, taking about 0.69 seconds. With no steps left it
// either starts the flight or ends the move and applies the final square.
void LayerMonopoly::moveOneStep() {
    const int pos = Monopoly::position();
    if (remainingSteps_ >= 1) {
        // The remainder takes the piece from the last square back to the first.
        const int next = (pos + 1) % Monopoly::kSquares;
        // Sets the piece exactly on its stored square before the jump, so small offsets do not add
        // up over a move.
        if (piece_ != nullptr && squares_[pos] != nullptr) piece_->setPosition(squares_[pos]->getPosition());
        if (pieceTimeline_) pieceTimeline_->gotoFrameAndPause(0);
        playEffect(sfx::browser_accessiblequickly_bra_one_to_many);
        // Lowered before the jump, so the call made on landing sees the new count. The position
        // must likewise be stored before that call, which reads it again.
        --remainingSteps_;
        // The step is stored and paid as it lands, so leaving mid-move keeps what was earned.
        auto land = [this, next] {
            Monopoly::setPosition(next);
            showStepCash(squares_[next]);
            moveOneStep();
        };
        if (piece_ != nullptr && squares_[next] != nullptr) {
            piece_->runAction(engine::Sequence::create(engine::JumpTo::create(0.23f, squares_[next]->getPosition(), 25, 1),
                                                       engine::CallFunc::create(land)));
        } else {
            // Without a piece or target node the step still waits the same 0.23 seconds and pays,
            // so the result does not depend on the picture.
            ui::afterDelay(this, 0.23f, land);
        }
        return;
    }
    // The flight starts when a roll ends here, not when the piece passes over. flying_ prevents a
    // second one: should the flown steps end on a plane square, the move finishes normally.
    if (pos == Monopoly::kPlaneSquare && moving_ && !flying_) {
        flyPlane();
        return;
    }
    // Both flags are cleared before onLanding, so the rewards and panels it starts belong to a
    // finished move, and the next roll is able to fly again.
    moving_ = false;
    flying_ = false;
    if (rollButton_ != nullptr) rollButton_->setEnabled(true);
    if (pieceTimeline_) pieceTimeline_->gotoFrameAndPlay(0, 80, true);
    onLanding(pos);
}

void LayerMonopoly::flyItem(int kind, int count, engine::Vec2 from) {
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    ItemManager::showItemEffect(kind, parent, from, kItemTarget, count, 0.6f);
    playEffect(sfx::browser_accessiblequickly_rel_lift);
}

// Shows the effect of the square the move ended on and then brings the build and dice panels up to
// date. Cash is added to the total here through addCash, while the other kinds are passed to the
// effect or popup that handles them.
void LayerMonopoly::onLanding(int square) {
    const Monopoly::LandingEffect e = Monopoly::landing(square);
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    switch (e.kind) {
        case Monopoly::Landing::Cash: {
            engine::Node* sq = squares_[0];
            if (sq != nullptr && sq->getParent() != nullptr) {
                ui::LoadedLayout effect = ui::loadLayout(pool::monopoly_square_csb);
                if (effect) {
                    effect.node->setPosition(sq->getPosition());
                    sq->getParent()->addChild(effect.node, 20);
                    effect.play(0, 75);
                    // 1.25 seconds is the length of the effect's 75 frames at 60 a second.
                    effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(1.25f), engine::RemoveSelf::create()));
                }
            }
            addCash(e.amount);
            break;
        }
        case Monopoly::Landing::Item: flyItem(e.item, e.amount, landingStart(square)); break;
        case Monopoly::Landing::Coins: {
            ItemCoinsCount::showCoinsEffect(parent, landingStart(square), coinTarget(), e.amount);
            break;
        }
        // Returns without refreshing the panels because the reward is not settled yet;
        // payRandomReward refreshes them once it has been paid.
        case Monopoly::Landing::RandomReward: showRandomReward(); return;
        case Monopoly::Landing::FourBoxes:
            if (auto* boxes = LayerMonopolyReward3Box::create()) addChild(boxes, 1);
            break;
        default: break;
    }
    updateBuildPanel(kComeIn);
    refreshDicePanel();
}

// Plays the plane and then continues the same move with kPlaneSteps more steps. These go through
// moveOneStep, so each flown square is stored and pays step cash as a walked one does.
void LayerMonopoly::flyPlane() {
    flying_ = true;
    ui::LoadedLayout plane = ui::loadLayout(pool::monopoly_plane_csb);
    if (plane) {
        plane.node->setPosition(designPoint(640, 360));
        addChild(plane.node, 1);
        plane.play(0, 131);
    }
    playEffect(sfx::browser_accessiblequickly_bea_connection);
    engine::Node* planeNode = plane.node;
    ui::afterDelay(this, 1.5666667f, [] { playEffect(sfx::browser_accessiblequickly_enu_hard); });
    // The two delays add up to about 2.183 seconds, or 131 frames at 60 a second, the length of
    // the plane animation. If the plane's layout did not load, planeNode is null and the steps
    // still follow.
    ui::afterDelay(this, 1.5666667f + 0.6166667f, [this, planeNode] {
        remainingSteps_ = Monopoly::kPlaneSteps;
        moveOneStep();
        if (planeNode != nullptr) planeNode->removeFromParent();
    });
}

// Draws one of three rewards, shows it in a popup and flies its picture away before paying it. The
// drawn r picks the title, caption, look, picture, target and payment, so all those tables must
// keep the same order.
void LayerMonopoly::showRandomReward() {
    ui::LoadedLayout popup = ui::loadLayout(pool::monopoly_random_reward_csb);
    if (!popup) {
        // Without the popup a reward is still drawn and paid at once; the null tells
        // payRandomReward that there is nothing to close.
        payRandomReward(engine::rand() % 3, nullptr);
        return;
    }
    if (isWideScreen()) popup.node->setPositionX(80);
    ui::PopupScreen::dimLayout(popup.node);
    addChild(popup.node, 5, "ui_monopoly_rand_reward");
    popup.play(0, 40);
    randomRewardTimeline_ = popup.timeline;
    playEffect(sfx::browser_accessiblequickly_cra_unmanaged);
    engine::Node* content = child(popup.node, {pool::panel_b, pool::panel});
    engine::Node* holder = child(popup.node, {pool::panel_b, pool::quest_reward_holder});
    const int r = engine::rand() % 3;
    if (auto* title = child<engine::ui::Text>(content, {pool::description})) setLabelText(title, kRandomTitle + r);
    // These captions are fixed text, while the amount paid comes from Monopoly::payRandomReward. A
    // change to a reward has to be made in both, and for the last one also in the second text set
    // below.
    static const char* const kAmounts[] = {"8000", "+1", "+5000"};
    setText(child<engine::ui::Text>(content, {pool::amount}), kAmounts[r]);
    const PoolSlot looks[] = {pool::monopoly_cash_look, pool::monopoly_dice_look, pool::three_cards_group};
    for (int i = 0; i < 3; ++i)
        if (auto* look = child(content, {looks[i]})) look->setVisible(i == r);
    if (r == 2) setText(textChild(child(content, {pool::three_cards_group})), "+5000");
    // With no picture to fly, the reward is paid straight away and the popup closes through the
    // usual path.
    if (holder == nullptr) {
        payRandomReward(r, popup.node);
        return;
    }
    static const char* const kImages[] = {"Image1", "Image2", "Image3"};
    for (int i = 0; i < 3; ++i)
        if (auto* image = holder->getChildByName(kImages[i])) image->setVisible(i == r);
    const bool wide = isWideScreen();
    const engine::Vec2 targets[] = {{wide ? -648.0f : -488.0f, 318}, {wide ? 600.0f : 520.0f, -200}, {221, 303}};
    engine::Node* popupNode = popup.node;
    // Payment comes at the end, after 1.0 + 0.8 = 1.8 seconds. The sequence runs on a node inside
    // the popup, so the popup still exists when the callback receives its pointer.
    holder->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::Show::create(),
        engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_qui_hurry); }),
        engine::Spawn::create(engine::MoveTo::create(0.8f, targets[r]), engine::ScaleTo::create(0.8f, 0.5f)), engine::Hide::create(),
        engine::CallFunc::create([this, r, popupNode] { payRandomReward(r, popupNode); })));
}

// Pays reward r, rereads the affected labels, and then closes the popup if there is one. The
// labels are refreshed for every r, so this method need not know which total changed.
void LayerMonopoly::payRandomReward(int r, engine::Node* popup) {
    playEffect(sfx::browser_accessiblequickly_pro_meta);
    Monopoly::payRandomReward(r);
    setText(cashText_, formatThousands(Monopoly::cash()));
    setText(extraCoinText_, "+" + formatThousands(Monopoly::extraCoins()));
    refreshDiceCount(-1);
    updateBuildPanel(kComeIn);
    refreshDicePanel();
    if (popup == nullptr) return;
    ui::afterDelay(popup, 0.5f, [this, popup] {
        if (randomRewardTimeline_) randomRewardTimeline_->gotoFrameAndPlay(182, 204, false);
        // 22 closing frames at 60 a second take 0.3667 seconds. This wait runs on the board and
        // not on the popup, because its callback removes the popup. The panels are refreshed again
        // afterwards, as the popup covered their first entrance.
        ui::afterDelay(this, 0.36666667f, [this, popup] {
            popup->removeFromParent();
            randomRewardTimeline_ = nullptr;
            updateBuildPanel(kComeIn);
            refreshDicePanel();
        });
    });
}

// Looks the panel up by name each time; the result is null until updateBuildPanel has created it.
engine::Node* LayerMonopoly::buildPanel() const { return child(stageLayer_, {pool::node_1532x}); }

// Places the build panel at the next stage, with its price and a glow when the cash is enough, and
// plays the animation for the status. The panel is created on first use and later moved from
// marker to marker.
void LayerMonopoly::updateBuildPanel(int status) {
    const int f = Monopoly::finishCount();
    for (int i = 0; i < 12; ++i)
        if (i != f && stageMarkers_[i] != nullptr) {
            // Only what the panel or the construction left on it; the plot picture stays.
            if (auto* old = stageMarkers_[i]->getChildByName(getPoolString(pool::node_1532x))) old->removeFromParent();
        }
    const std::optional<int> price = Monopoly::nextPrice();
    engine::Node* panel = buildPanel();
    // The price has to be tested first. After all 12 stages f is 12, one past the last marker, and
    // the missing price ends the test before the array is read.
    if (!price || stageLayer_ == nullptr || stageMarkers_[f] == nullptr) {
        if (panel != nullptr) panel->setVisible(false);
        return;
    }
    if (panel == nullptr) {
        ui::LoadedLayout made = ui::loadLayout(pool::monopoly_build_panel_csb);
        if (!made) return;
        panel = made.node;
        stageLayer_->addChild(panel, 1, getPoolString(pool::node_1532x));
        buildTimeline_ = made.timeline;
        buildButton_ = child<engine::ui::Button>(panel, {pool::monopoly_build_button});
        bindButton(buildButton_, [this] { build(); });
        if (auto* label = textChild(buildButton_)) setLabelText(label, kBuildText);
    }
    panel->setVisible(true);
    panel->setPosition(stageMarkers_[f]->getPosition() + engine::Vec2(0, 20));
    if (auto* title = child<engine::ui::Text>(panel, {pool::last_day_badge, pool::monopoly_build_title})) setLabelText(title, kBuildText);
    auto* priceText = child<engine::ui::Text>(panel, {pool::last_day_badge, pool::price});
    setText(priceText, formatThousands(*price));
    engine::Node* glow = child(panel, {pool::monopoly_build_glow});
    // Cash equal to the price is enough: at a price of 3000, 2999 gives a red price without a glow
    // and 3000 gives the glow.
    if (Monopoly::cash() < *price) {
        if (glow != nullptr) glow->removeFromParent();
        // The node was just removed, so the pointer is cleared to keep the status cases below from
        // using it.
        glow = nullptr;
        if (priceText) priceText->setTextColor({255, 0, 0, 255});
    } else {
        if (priceText) priceText->setTextColor({194, 114, 218, 255});
        if (glow == nullptr) {
            if (auto* skeleton = engine::SkeletonAnimation::createWithFile(kGlowSkeleton, kGlowAtlas, 1.0f)) {
                skeleton->setAnimation(0, "animation", true);
                skeleton->setPosition({0, 139});
                panel->addChild(skeleton, 0, getPoolString(pool::monopoly_build_glow));
                glow = skeleton;
            }
        }
    }
    if (!buildTimeline_) return;
    switch (status) {
        case kComeIn:
            buildTimeline_->gotoFrameAndPlay(0, 15, false);
            if (glow) glow->setVisible(true);
            break;
        case kGoOut:
            buildTimeline_->gotoFrameAndPlay(15, 30, false);
            if (glow) glow->setVisible(false);
            break;
        default:
            buildTimeline_->gotoFrameAndPlay(15, 15, false);
            if (glow) glow->setVisible(true);
            break;
    }
}

// Buys the next stage, then plays the construction and the new picture on three timers counted
// from the press. The purchase is complete before the first timer starts, so the timers concern
// just the display and the building_ flag.
void LayerMonopoly::build() {
    if (isMoving() || building_) return;
    // Read before Monopoly::build() raises the count. Afterwards finishCount() names the following
    // stage, and the animation would swap the wrong marker and picture.
    const int f = Monopoly::finishCount();
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Paid and counted in one step: closing the board during the construction loses nothing.
    if (!Monopoly::build()) return;
    building_ = true;
    updateBuildPanel(kGoOut);
    // Must follow updateBuildPanel, which may create a new glow when the remaining cash also
    // covers the next price.
    if (engine::Node* panel = buildPanel())
        if (auto* glow = child(panel, {pool::monopoly_build_glow})) glow->removeFromParent();
    setText(cashText_, formatThousands(Monopoly::cash()));
    engine::Node* marker = stageMarkers_[f];
    ui::afterDelay(this, 0.25f, [this, marker] {
        playEffect(sfx::browser_accessiblequickly_dep_shut);
        if (marker == nullptr || stageLayer_ == nullptr) return;
        marker->setVisible(false);
        ui::LoadedLayout scaffold = ui::loadLayout(pool::monopoly_construction_csb);
        if (!scaffold) return;
        scaffold.node->setPosition(marker->getPosition());
        stageLayer_->addChild(scaffold.node, 0, "nodeBuilding");
        scaffold.play(0, 210);
    });
    // Runs about 2.08 seconds after the press. The scaffold is found by name because it was
    // created in the earlier callback, and may be absent if its layout did not load.
    ui::afterDelay(this, 0.25f + 1.8333334f, [this, f] {
        if (stageLayer_ != nullptr)
            if (auto* scaffold = stageLayer_->getChildByName("nodeBuilding")) scaffold->removeFromParent();
        if (engine::Node* built = stagePictures_[f]) {
            built->setVisible(true);
            built->setScale(0);
            built->setOpacity(0);
            // The picture fades in over 0.5 seconds while it stretches tall, squashes and settles
            // to full size over 0.7 seconds.
            built->runAction(engine::Spawn::create(
                engine::FadeIn::create(0.5f),
                engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.0f, 1.5f), engine::ScaleTo::create(0.2f, 1.1f, 0.8f),
                                         engine::ScaleTo::create(0.1f, 1.0f, 1.05f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f))));
        }
        playEffect(sfx::browser_accessiblequickly_cag_policeman);
    });
    // About 3.92 seconds after the press, building_ is released and the items layer opens. Until
    // then further build presses are ignored.
    ui::afterDelay(this, 0.25f + 2 * 1.8333334f, [this] {
        building_ = false;
        if (auto* items = LayerMonopolyItems::create()) addChild(items, 1);
    });
}

// Shows the current saved state on a board that is already open. When the last stage has just been
// finished, the big reward opens first and the panels are refreshed underneath it.
void LayerMonopoly::reloadBoard() {
    if (Monopoly::bigRewardDue()) showBigReward();
    refreshBoard();
    updateBuildPanel(kComeIn);
    if (noDiceTimeline_) noDiceTimeline_->gotoFrameAndPause(0);
    if (rollTimeline_) rollTimeline_->gotoFrameAndPause(0);
    refreshDicePanel();
}

void LayerMonopoly::showBigReward() {
    // Both refreshView and reloadBoard may ask for the popup, so an open one is kept. bigReward_
    // is set after the layout has loaded, which lets a later call try again if loading fails.
    if (bigReward_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_hea_none);
    ui::LoadedLayout popup = ui::loadLayout(pool::monopoly_big_reward_csb);
    if (!popup) return;
    if (isWideScreen()) popup.node->setPositionX(80);
    ui::PopupScreen::dimLayout(popup.node);
    addChild(popup.node, 5, "ui_dream_dash_level_complete");
    bigReward_ = popup.node;
    bigRewardTimeline_ = popup.timeline;
    popup.play(0, 40);
    engine::Node* content = child(popup.node, {pool::panel_b});
    engine::Node* reward = child(content, {pool::reward_node});
    collectButton_ = child<engine::ui::Button>(content, {pool::claim_button});
    bindButton(collectButton_, [this] { collectBigReward(); });
    // The title is text over its wordless picture, in every language.
    if (auto* picture = child(content, {pool::title_picture_b})) picture->setVisible(true);
    if (auto* title = child<engine::ui::Text>(content, {pool::title_text_b})) setLabelText(title, kBigTitle);
    if (auto* text = child<engine::ui::Text>(content, {pool::title_b})) setLabelText(text, kBigText, 2);
    if (auto* label = child<engine::ui::Text>(collectButton_, {pool::label})) setLabelText(label, kCollectText);
    if (reward != nullptr) addParticleEffect(reward, kBigRewardSparks, {160, -70}, {0.5f, 0.5f}, 1.0f);
    // The sum is taken when the popup opens: with 5000 extra coins it shows kBigReward plus 5000.
    setText(child<engine::ui::Text>(reward, {pool::reward_amount}), std::to_string(Monopoly::kBigReward + Monopoly::extraCoins()));
}

void LayerMonopoly::collectBigReward() {
    if (collectButton_ == nullptr || !collectButton_->isEnabled()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // Credited and reset at once, so the reward cannot be paid twice.
    const int paid = Monopoly::collectBigReward();
    // When nothing is paid the button stays enabled and the popup stays open, because the button
    // is disabled below this check.
    if (paid <= 0) return;
    collectButton_->setEnabled(false);
    ItemCoinsCount::showCreditedCoins(getParent() != nullptr ? getParent() : this, designPoint(640, 360), coinTarget(), paid);
    if (bigRewardTimeline_) bigRewardTimeline_->gotoFrameAndPlay(262, 284, false);
    refreshBoard();
    updateBuildPanel(kComeIn);
    // The round has started over, so the button is hidden to make refreshDicePanel treat it as new
    // and play its entrance, provided there are dice and a roll is wanted.
    if (rollButton_ != nullptr) rollButton_->setVisible(false);
    if (noDiceTimeline_) noDiceTimeline_->gotoFrameAndPause(0);
    if (rollTimeline_) rollTimeline_->gotoFrameAndPause(0);
    refreshDicePanel();
    ui::afterDelay(this, 1.0f / 3.0f, [this] {
        if (auto* notice = LayerNoticePopup::create()) {
            addChild(notice, 10);
            notice->init(kNoticeLayout, kItemsTitle, kNoticeText, kPlayText, 2);
        }
        if (bigReward_ != nullptr) bigReward_->removeFromParent();
        bigReward_ = nullptr;
        bigRewardTimeline_ = nullptr;
        // The button was part of the removed popup, so its pointer must go too; the check at the
        // top of this method then stops a late call. Clearing bigReward_ is what allows the next
        // round's popup to open.
        collectButton_ = nullptr;
    });
}

}  // namespace peaks::board
