/*
 * Runs the popup where dice are thrown to raise one building, plus the small chest countdown
 * placed on its card. A throw goes from roll() through the die animation to onRollResult(), which
 * stores the new level and credits any prize, then showBuildPoints() sends points across and
 * onPoint() moves the bar. Stored level and displayed level are kept apart on purpose: shownLevel_
 * trails the saved value until the last point lands. busy_ and the home touch lock cover the whole
 * chain, so a path that ends it has to release both. Both classes read the building from the
 * static buildingIndex.
 */
#include "events/board/asiajourney/LayerAsiaJourneyBuild.h"

#include <algorithm>
#include <string>

#include "core/ActionHelpers.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyViews.h"
#include "events/board/asiajourney/AsiaJourneyBoostIcon.h"
#include "events/board/asiajourney/AsiaJourneyGuides.h"
#include "events/board/asiajourney/AsiaJourneyPopups.h"
#include "events/board/asiajourney/AsiaJourneyTask.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"
#include "home/SceneHome.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {

using AJ = AsiaJourney;
// Rows handed to journeyRow(). Building names sit in consecutive rows from kFirstNameRow, so
// building 3 reads row 46 + 3 = 49.
constexpr int kRollHintRow = 15, kTicketsRow = 27, kPlayRow = 34, kFirstNameRow = 46, kBonusRow = 14;


// Clamping keeps an out-of-range buildingIndex usable: -1 becomes building 0, and too large a
// value becomes the last building. It is read afresh on each call, so changing the static while
// the popup is open would switch levels and rewards to another building midway.
int index() { return std::clamp(LayerAsiaJourneyBuild::buildingIndex, 0, AJ::kBuildings - 1); }

}  // namespace

// Has to be set before the popup is created, because init() picks the picture, name and reward
// from it.
int LayerAsiaJourneyBuild::buildingIndex = 0;

AsiaJourneyChestCountdown::~AsiaJourneyChestCountdown() { unschedule("countdown_tick"); }

// Joins the parent as a child and fills widgets already present under the placeholder. With either
// node null it does nothing: it is not attached and no tick is scheduled.
void AsiaJourneyChestCountdown::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    place_ = placeholder;
    parent->addChild(this, 0, getPoolString(pool::node_327x));
    button_ = poolChild(placeholder, pool::touch_button);
    if (auto* button = dynamic_cast<engine::ui::Button*>(button_)) {
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED || bubble_ == nullptr) return;
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            // A tap while the bubble is open restarts it from zero; without the stop, two
            // sequences would fight over the scale. One showing lasts 0.2 + 2.0 + 0.2 = 2.4
            // seconds.
            bubble_->stopAllActions();
            bubble_->setScale(0);
            bubble_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(2.0f),
                                                        engine::ScaleTo::create(0.2f, 0.0f)));
        });
    }
    countdown_ = dynamic_cast<engine::ui::Text*>(poolChild(poolChild(button_, pool::countdown_pill), pool::countdown));
    bubble_ = poolChild(placeholder, pool::reward_bubble);
    bubbleText_ = dynamic_cast<engine::ui::Text*>(poolChild(bubble_, pool::node_353x));
    if (bubble_ != nullptr) bubble_->setScale(0);
    const std::string prefix = getPoolString(pool::slot_);
    const auto& rewards = AJ::bonusRewards(index());
    // Rewards 0 to 2 go into the children whose names are the prefix plus that number. A missing
    // slot or icon skips just that reward.
    for (int k = 0; k < 3 && bubble_ != nullptr; ++k) {
        engine::Node* slot = bubble_->getChildByName(prefix + std::to_string(k));
        engine::Node* icon = ItemManager::getNode(rewards[k].kind, rewards[k].count, 20, true);
        if (slot != nullptr && icon != nullptr) slot->addChild(icon);
    }
    // The first tick is made by hand, since the scheduled one comes a second later and the labels
    // would show stale text until then.
    onTick(0);
    schedule([this](float dt) { onTick(dt); }, 1.0f, "countdown_tick");
}

// The chest is hidden once no time is left. Ticking continues while it is hidden, so it reappears
// if the time left becomes positive again.
void AsiaJourneyChestCountdown::onTick(float) {
    const int left = AJ::getBuildingRewardLeftTime(index());
    if (countdown_ != nullptr) setLabelText(countdown_, formatCountdown(left));
    if (bubbleText_ != nullptr) setLabelText(bubbleText_, journeyRow(kBonusRow) + " " + formatCountdown(left));
    if (place_ != nullptr) place_->setVisible(left > 0);
}

// The dice notice callback captures this, so the observer must go before the object does.
LayerAsiaJourneyBuild::~LayerAsiaJourneyBuild() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// Binds the popup's widgets and fills in what stays fixed for this building. The values that
// change are drawn by refreshView(), apart from the dice count and die picture, which the notice
// observer also updates.
bool LayerAsiaJourneyBuild::init() {
    if (!ui::PopupScreen::init()) return false;
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::asia_journey_building_screen_csb, 20)) return false;
    setCloseFrames(600, 620);
    const int i = index();
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* side = child(panel, {pool::right_panel});
    if (isWideScreen() && side != nullptr) side->setPositionX(side->getPositionX() + 80);
    closeButton_ = onButton(side, {pool::close_button}, [this] {
        // Closing is refused during a throw. The click sound plays only when close() accepts, and
        // the board is redrawn through the callback handed to it.
        if (busy_ || !close([this] { redrawBoard(); })) return;
        playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    helpButton_ = onButton(panel, {pool::help_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        engine::Node* parent = getParent();
        // The node name doubles as the guard against opening a second help layer.
        if (parent != nullptr && parent->getChildByName("LayerAsiaJourneyBuildHelp") == nullptr)
            if (auto* help = LayerAsiaJourneyBuildHelp::create()) parent->addChild(help, 2, "LayerAsiaJourneyBuildHelp");
    });
    rollButton_ = onButton(side, {pool::roll_button}, [this] { roll(); });
    die_ = child(rollButton_, {pool::journey_die});
    dieValue_ = child<engine::ui::Text>(die_, {pool::journey_die_value});
    diceCount_ = textChild(child(side, {pool::journey_dice_count}));
    rollHint_ = child(side, {pool::journey_roll_hint});
    setJourneyText(child<engine::ui::Text>(rollHint_, {pool::description_text}), journeyRow(kRollHintRow), 2);
    engine::Node* tickets = child(side, {pool::journey_tickets});
    setJourneyText(child<engine::ui::Text>(tickets, {pool::journey_caption}), journeyRow(kTicketsRow), 2);
    ticketBar_ = child<engine::ui::LoadingBar>(tickets, {pool::ticket_bar});
    ticketText_ = child<engine::ui::Text>(tickets, {pool::journey_ticket_text});
    playButton_ = onButton(tickets, {pool::journey_play_button}, [] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        showLayer(kLayerPlayLevel);
    });
    setJourneyText(textChild(playButton_), journeyRow(kPlayRow));
    engine::Node* card = child(panel, {pool::container});
    frame_ = child(card, {pool::labels_under});
    building_ = child(card, {pool::journey_building});
    LayerAsiaJourney::setBuildingPicture(building_, i);
    setJourneyText(child<engine::ui::Text>(card, {pool::journey_building_name}), journeyRow(kFirstNameRow + i));
    coinReward_ = child(card, {pool::coin_reward});
    setJourneyText(child<engine::ui::Text>(coinReward_, {pool::bitmap_amount}), formatThousands(AJ::completionCoins(i)));
    engine::Node* level = child(card, {pool::level_group});
    levelBar_ = child<engine::ui::LoadingBar>(level, {pool::loading_bar});
    levelText_ = child<engine::ui::Text>(level, {pool::progress_text});
    target_ = child(level, {pool::points_target});
    flash_ = child(target_, {pool::points_flash});
    if (flash_ != nullptr) flash_->setVisible(false);
    // The hint starts at scale zero and grows after 0.7 seconds; roll() reads that scale to tell
    // whether there is a hint to shrink.
    if (rollHint_ != nullptr) {
        rollHint_->setScale(0);
        rollHint_->runAction(engine::Sequence::create(engine::DelayTime::create(0.7f), engine::ScaleTo::create(0.2f, 1.0f)));
    }
    if (auto* task = AsiaJourneyTaskIcon::create()) task->bindIconNode(child(panel, {pool::journey_task_spot}), this);
    countdown_ = AsiaJourneyChestCountdown::create();
    if (countdown_ != nullptr) countdown_->bindIconNode(child(card, {pool::node_327x}), this);
    // Seeds the displayed level from the stored one, as refreshView() draws shownLevel_ and not
    // the saved value.
    shownLevel_ = AJ::getBuildingLevel(i);
    ui::afterDelay(this, 1.0f / 3, [this] {
        // The guide points at the roll button when there are dice to throw, otherwise at the play
        // button.
        tryShowAsiaJourneyGuide4(AJ::dice() > 0 ? static_cast<engine::Node*>(rollButton_) : playButton_);
        layout_.play(20, 420, true);
    });
    // The dice count can change from outside while the popup is open; the level bar is left alone
    // so a running point animation is not disturbed.
    observeNotice(this, notice::aisa_dice_changed, [this] {
        setJourneyText(diceCount_, std::to_string(AJ::dice()));
        LayerAsiaJourney::setDiePicture(die_, dieValue_);
    });
    return true;
}

void LayerAsiaJourneyBuild::refreshView() {
    setJourneyText(diceCount_, std::to_string(AJ::dice()));
    LayerAsiaJourney::setDiePicture(die_, dieValue_);
    const int level = std::clamp(shownLevel_, 0, AJ::kBuildingTop);
    // Multiplying before the integer division keeps the fraction: with a top of 60, level 45 gives
    // 4500 / 60 = 75 percent, while 45 / 60 would give 0. The "/60" and "/12" texts are literals,
    // so they must be kept in step with kBuildingTop and kTicketsPerDeal.
    if (levelBar_ != nullptr) levelBar_->setPercent(static_cast<float>(level * 100 / AJ::kBuildingTop));
    setJourneyText(levelText_, std::to_string(level) + "/60");
    // Grey until finished.
    const engine::Color3B tint = level >= AJ::kBuildingTop ? engine::Color3B{255, 255, 255} : engine::Color3B{128, 128, 128};
    for (engine::Node* n : {frame_, building_})
        if (n != nullptr) n->setColor(tint);
    const int tickets = std::max(0, AJ::ticket());
    if (ticketBar_ != nullptr) ticketBar_->setPercent(static_cast<float>(tickets * 100 / AJ::kTicketsPerDeal));
    setJourneyText(ticketText_, std::to_string(tickets) + "/12");
}

// The board supplies the choice of shop, so without a board under the same parent nothing opens.
void LayerAsiaJourneyBuild::openShop() {
    engine::Node* parent = getParent();
    LayerAsiaJourney* board = LayerAsiaJourney::findIn(parent);
    if (board == nullptr) return;
    const bool coins = board->extraCoinsIcon() != nullptr && board->extraCoinsIcon()->isShownNow();
    LayerAsiaJourneyShop::open(parent, coins);
}

// With no dice the shop opens and nothing is locked. Otherwise the lock is taken first and the die
// is spent before the animation, while the value is drawn only when the throw ends.
void LayerAsiaJourneyBuild::roll() {
    if (busy_) return;
    if (AJ::dice() < 1) {
        openShop();
        return;
    }
    busy_ = true;
    playEffect(sfx::browser_accessiblequickly_sta_tonight);
    setHomeTouchable(false);
    AJ::addDice(-1);
    AJ::addTaskProgress(AJ::kTaskRolls, 1);
    rollBurst(diceCount_ != nullptr ? diceCount_->getParent() : nullptr);
    if (rollHint_ != nullptr && rollHint_->getScale() > 0) {
        rollHint_->stopAllActions();
        rollHint_->runAction(engine::ScaleTo::create(0.2f, 0.0f));
    }
    throwDie(this, die_, [this] { onRollResult(); });
}

void LayerAsiaJourneyBuild::onRollResult() {
    const int value = AJ::rollDie();
    refreshView();
    const int i = index();
    // Must be read before buildWithPoints() raises the stored level, or the bar would jump to the
    // end at once. From level 50 with a throw of 6, the bar starts at 50 while 56 is already
    // saved.
    shownLevel_ = AJ::getBuildingLevel(i);
    // The throw is stored and paid at once; the points only show it.
    const AJ::BuildResult r = AJ::buildWithPoints(i, value);
    // coinsPaid_ and bonusPaid_ carry the result to the end of the animation, where onPoint()
    // takes coinsPaid_ above zero as the sign that the building was finished.
    if (r.completed) {
        coinsPaid_ = r.coins;
        ItemCoinsCount::addCount(r.coins);
        AJ::addTaskProgress(AJ::kTaskCoins, r.coins);
        bonusPaid_ = r.bonus;
        if (r.bonus)
            for (const Item& item : AJ::bonusRewards(i)) ItemManager::addCount(item.kind, item.count);
    }
    AJ::addTaskProgress(AJ::kTaskDieSum, value);
    showBuildPoints(value);
}

// Without points or a target no onPoint() call would come to release the locks, so they are
// released here. The throw itself is already stored.
void LayerAsiaJourneyBuild::showBuildPoints(int count) {
    if (count < 1 || target_ == nullptr) {
        busy_ = false;
        setHomeTouchable(true);
        return;
    }
    // Both ends are converted from screen coordinates into this layer's space, which the flying
    // points use.
    flyPoints(this, convertToNodeSpace(screenPoint(die_)), convertToNodeSpace(screenPoint(target_)), count, 130,
              [this, count](int i) { onPoint(i, count); });
}

// Each landing adds one level, capped at the stored one. Going from 58 to a stored 60 with a throw
// of 5, the bar shows 59, 60, and then stays at 60.
void LayerAsiaJourneyBuild::onPoint(int i, int count) {
    shownLevel_ = std::min(shownLevel_ + 1, AJ::getBuildingLevel(index()));
    pulse(target_);
    refreshView();
    if (i != count - 1) return;
    shownLevel_ = AJ::getBuildingLevel(index());
    refreshView();
    flash(flash_);
    setHomeTouchable(true);
    // busy_ stays set here, so the popup can't be closed or rolled again until complete() has
    // finished.
    if (coinsPaid_ > 0) {
        complete();
        return;
    }
    busy_ = false;
    // The guide takes precedence; the shop opens by itself only when no guide appeared and the
    // dice have run out.
    if (tryShowAsiaJourneyGuide5(coinReward_)) return;
    if (AJ::dice() <= 0) openShop();
}

// Plays the finish on one timeline: the building animation at 1/3 second, the coins at 2.5 and the
// bonus with the closing at 5. The prizes were credited in onRollResult(), so this part only shows
// them.
void LayerAsiaJourneyBuild::complete() {
    playEffect(sfx::browser_accessiblequickly_inh_side);
    // onPoint() has just unlocked touches, so they are locked again for the celebration.
    setHomeTouchable(false);
    layout_.pause(420);
    ui::afterDelay(this, 1.0f / 3, [this] {
        playEffect(sfx::browser_accessiblequickly_ans_vidddeo);
        layout_.play(420, 570);
    });
    ui::afterDelay(this, 1.0f / 3 + 2.16667f, [this] {
        playEffect(sfx::browser_accessiblequickly_ope_farming);
        engine::Node* parent = getParent() != nullptr ? getParent() : this;
        ItemCoinsCount::showCreditedCoins(parent, screenPoint(coinReward_), ItemCoinsCount::state().endPos, coinsPaid_);
    });
    ui::afterDelay(this, 1.0f / 3 + 2.16667f + 2.5f, [this] {
        setHomeTouchable(true);
        engine::Node* parent = getParent() != nullptr ? getParent() : this;
        if (bonusPaid_) {
            const auto& rewards = AJ::bonusRewards(index());
            LayerAsiaJourney* board = LayerAsiaJourney::findIn(parent);
            const engine::Vec2 from = screenPoint(building_);
            for (int k = 0; k < 3; ++k) {
                // Bonus dice fly to the board's die when there is one; other rewards go to the
                // coins' end position. The three start side by side at -120, 0 and +120 from the
                // building.
                const bool dice = rewards[k].kind == kItemAsiaDice && board != nullptr && board->die() != nullptr;
                const engine::Vec2 to = dice ? screenPoint(board->die()) : ItemCoinsCount::state().endPos;
                ItemManager::showCreditedItem(rewards[k].kind, parent, from + engine::Vec2(static_cast<float>(k - 1) * 120, 0), to,
                                              rewards[k].count, 0.8f);
            }
            playEffect(sfx::browser_accessiblequickly_rel_lift);
        }
        redrawBoard();
        // Cleared before the delayed close. That close passes no callback, as the board has just
        // been redrawn.
        busy_ = false;
        ui::afterDelay(this, 0.2f, [this] { close(); });
    });
}

// Brings the board underneath up to date with the new level and dice; does nothing when no board
// is found.
void LayerAsiaJourneyBuild::redrawBoard() {
    if (LayerAsiaJourney* board = LayerAsiaJourney::findIn(getParent())) {
        board->refreshView();
        board->refreshDicePanel();
    }
}

}  // namespace peaks::board
