// A roll: one die spent, two dice thrown, the arrow stepped square by square (each step paying
// board money into the bar) and the tool on the landing square handed out.
#include <string>

#include "core/ActionHelpers.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/particles/ParticlePool.h"
#include "engine/ui/LoadingBar.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

// The arrow's height over a square's point. step() and land() both add it, so the arrow does not
// jump when the last hop ends.
constexpr float kArrowLift = 46;
// The bar's glow when money lands in it: its effects and where on the bar they play.
struct BarEffect {
    const char* file;
    engine::Vec2 at;
};
const BarEffect kBarGlow[] = {{"somebody/browser_accessiblequickly_dol_careless.plist", {119, 28}},
                              {"somebody/browser_accessiblequickly_lak_subset.plist", {119, 0}},
                              {"somebody/browser_accessiblequickly_exp_traveller.plist", {119, 10}}};
// Money of one step: the draw's remainder by 9, plus 11. A draw of 0 pays 11 and a draw of 8 pays
// 19, the two ends of the range.
constexpr int kStepMoneyBase = 11, kStepMoneySpread = 9;

// These three points match rewardTarget() in the gifts, so a reward flies to the same place from a
// square or from the mystery box; a change belongs in both.
engine::Vec2 dieTarget() { return designPoint(1155, 120); }
engine::Vec2 goldTarget() { return designPoint(850, 660); }
engine::Vec2 itemTarget() { return {50, 560}; }

}  // namespace

// Spends one die, throws two and starts the move. The die is stored as spent before anything is
// animated. busy_ goes up here and comes down in addBoardMoney(), when the move's last money
// reaches the bar.
void GameDreamDash::roll() {
    const int d = getDiceCount();
    if (d < 1) return;
    if (rollButton_ != nullptr) rollButton_->setVisible(true);
    if (noDice_ != nullptr) noDice_->setVisible(false);
    setDiceCount(d - 1);
    // With the last die spent the roll button is swapped out at once; otherwise it dips to 0.8,
    // grey, and comes back white with its badge popping.
    if (d - 1 == 0) {
        swapRollButton(false);
    } else if (rollButton_ != nullptr) {
        rollButton_->setColor({160, 160, 160});
        rollButton_->setScale(1.0f);
        rollButton_->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.1f, 0.8f), engine::CallFunc::create([this] { rollButton_->setColor({255, 255, 255}); }),
            engine::ScaleTo::create(0.1f, 1.0f), engine::CallFunc::create([this] { popBadge(); })));
        if (hintIcon_ != nullptr && hintIcon_->isVisible())
            hintIcon_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.18f, 1.22f), engine::ScaleTo::create(0.2f, 0.1f),
                                                          engine::Hide::create()));
    }
    refreshCounts();
    // Read before the throw and kept in firstRoll_, so that a money tool reaching the bar later in
    // this move can open the first-roll bubble.
    const bool first = !getBoolValue(keys::firstDashTool, false);
    const std::pair<int, int> dice = rollDice();
    const int a = dice.first, b = dice.second;
    firstRoll_ = first;
    // Each step sends one money flight, so both counts start at the sum: 3 and 4 give seven steps
    // and seven flights. A money tool on the landing square adds one more flight in landTool().
    stepsLeft_ = pendingFlights_ = a + b;
    animateDiceIcon(3);
    const int sum = a + b;
    // How long the dice stay before fading, longer for a longer walk: a sum of 7 gives 5 * 0.2 +
    // 1.5 = 2.5 s, a sum of 12 gives 3.5 s, and sums of 2 or 3 take the fixed 1.7 s.
    const float wait = sum >= 4 ? (sum - 2) * 0.2f + 1.5f : 1.7f;
    if (die1_ != nullptr && die2_ != nullptr) {
        die1_->stopAllActions();
        die2_->stopAllActions();
        die1_->setPosition({-100, -35});
        die2_->setPosition({20, -45});
        die1_->setAnimation(0, "dice_throw" + std::to_string(a), false);
        die1_->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(0.01f), engine::DelayTime::create(wait),
                                                  engine::FadeOut::create(0.8f), engine::Hide::create()));
        die2_->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.04f), engine::Show::create(), engine::FadeIn::create(0.01f),
            engine::CallFunc::create([this, b] { die2_->setAnimation(0, "dice_throw" + std::to_string(b), false); }),
            engine::DelayTime::create(wait), engine::FadeOut::create(0.8f), engine::Hide::create()));
    }
    // The stored index is forced into 0..kSquares - 1, so a value outside the board still gives a
    // square to start from.
    arrowIndex_ = std::clamp(getIntValue(keys::m_arrowIndex, 0), 0, kSquares - 1);
    busy_ = true;
    ui::afterDelay(this, 1.5f, [this] { step(); });
}

// Moves the arrow one square and calls itself again after the hop, until no steps are left and
// land() takes over. Without an arrow the same walk runs on 0.2 s delays, so the money and the
// landing still come.
void GameDreamDash::step() {
    if (stepsLeft_ <= 0) {
        land();
        return;
    }
    --stepsLeft_;
    // The index says where the arrow is drawn, the square which tools lie there; the two number
    // the board differently, so land() compares tools with landSquare_ and not with arrowIndex_.
    const auto [index, square] = stepFrom(arrowIndex_);
    arrowIndex_ = index;
    landSquare_ = square;
    // Stored at each step and not just at the end, so the next roll starts from the square the
    // arrow really reached, even if the walk was cut short.
    setIntValue(keys::m_arrowIndex, arrowIndex_);
    if (arrow_ == nullptr) {
        showStepMoney();
        ui::afterDelay(this, 0.2f, [this] { step(); });
        return;
    }
    arrow_->stopAllActions();
    arrow_->runAction(engine::Sequence::create(engine::JumpTo::create(0.2f, squarePoint(arrowIndex_) + engine::Vec2(0, kArrowLift), 25, 1),
                                               engine::CallFunc::create([this] {
                                                   // The money goes first because it starts from
                                                   // arrowIndex_, which step() moves on at once; in the
                                                   // other order it would rise from the next square.
                                                   showStepMoney();
                                                   step();
                                               })));
}

// Ends the walk: the arrow settles into an endless bob, and whatever lies on the square is looked
// up and handed to landTool(). The money of the last steps is still in the air at this point, so
// the move is not over yet.
void GameDreamDash::land() {
    if (arrow_ != nullptr) {
        arrow_->stopAllActions();
        arrow_->setPosition(squarePoint(arrowIndex_) + engine::Vec2(0, kArrowLift));
        arrow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.66f, {0, 10}), engine::MoveBy::create(0.66f, {0, -10}))));
    }
    // The last step's money takes 0.4 + 0.6 = 1.0 s to reach the bar, so the glow comes up as it
    // lands.
    ui::afterDelay(this, 1.0f, [this] { showMoneyBarGlow(); });
    // The last slot whose square is the landing one; the gift's slot follows the tools.
    int kind = kItemNone;
    engine::Node* icon = nullptr;
    for (size_t k = 0; k < toolSlots_.size(); ++k) {
        // A slot with square 0 holds no tool and is passed over. The loop runs on after a match,
        // so the later of two tools on one square wins.
        if (toolSlots_[k].square == 0 || toolSlots_[k].square != landSquare_) continue;
        kind = toolSlots_[k].kind;
        icon = k < toolIcons_.size() ? toolIcons_[k] : nullptr;
    }
    // Checked after the tools, so the gift takes the place of a tool on the same square.
    if (giftOnBoard_ && getIntValue(keys::timeGiftPos, 0) == landSquare_) {
        kind = kToolTimeGift;
        icon = giftIcon_;
    }
    showRollHint();
    // Opens the gift's cycle after the first landing at the full 600. It comes after the gift
    // check above, so a box that appears now cannot be taken by this same landing.
    if (!getBoolValue(keys::showGiftTime, false) && getGiftTimeLeft() == 600) {
        showTimeGift();
        setBoolValue(keys::showGiftTime, true);
    }
    if (kind != kItemNone) landTool(kind, icon);
}

// Hands out one tool by its kind. Most kinds fly from the world point of their icon, or from 640,
// 360 without one; board money goes to the bar, the mystery box and the gift open popups.
void GameDreamDash::landTool(int kind, engine::Node* icon) {
    playEffect(sfx::browser_accessiblequickly_fly_context);
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    const engine::Vec2 from = icon != nullptr && icon->getParent() != nullptr ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                                                                              : engine::Vec2(640, 360);
    switch (kind) {
        case kItemDreamDashDice:
            ItemManager::showItemEffect(kItemDreamDashDice, parent, from, dieTarget(), 1, 0.6f);
            playEffect(sfx::browser_accessiblequickly_rel_lift);
            ui::afterDelay(this, 1.3f, [this] { showRollHint(); });
            break;
        case kItemGoldStars:
            showItemReward(kind, from, goldTarget());
            ui::afterDelay(this, 1.0f, [this] { showGoldStars(); });
            break;
        case kToolMoney200:
        case kToolMoney400:
            playEffect(sfx::browser_accessiblequickly_rel_lift);
            // Counted before the flight starts. The last step's money is still a second from the
            // bar, so the count has not reached zero; without this the move would be settled
            // before the tool's money arrived.
            ++pendingFlights_;
            // Takes the icon's position in its parent's space, not the world point the other cases
            // use, because the flying money icon is placed by it directly.
            flyBoardMoney(toolAmount(kind), icon != nullptr ? icon->getPosition() : squarePoint(arrowIndex_));
            break;
        case kToolMysteryBox: showMysteryBox(); break;
        case kToolTimeGift:
            if (!giftOnBoard_) break;
            if (giftIcon_ != nullptr) giftIcon_->setVisible(false);
            giftOnBoard_ = false;
            // Marks the gift as taken, so placeTools() does not bring it back in this cycle.
            setBoolValue(keys::getGiftTime, true);
            collectTimeGift();
            break;
        default: showItemReward(kind, from, itemTarget()); break;
    }
}

// Flies an item that is not board money to its place. Kinds 0 to 6 and the free drops go singly,
// coins and gold stars by their toolAmount(). Gold stars are added to the count before their
// flight; a kind not listed returns without effect or sound.
void GameDreamDash::showItemReward(int kind, engine::Vec2 from, engine::Vec2 to) {
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    if ((kind >= 0 && kind <= 6) || kind == kItemJackpotFreeDrops) {
        ItemManager::showItemEffect(kind, parent, from, to, 1, 0.6f);
    } else if (kind == kItemCoins || kind == 21) {
        ItemCoinsCount::showCoinsEffect(parent, from, ItemCoinsCount::state().endPos, toolAmount(kind));
    } else if (kind == kItemDreamDashDice) {
        ItemManager::showItemEffect(kind, parent, from, dieTarget(), 1, 0.6f);
    } else if (kind == kItemGoldStars) {
        addGoldStars(toolAmount(kind));
        ItemManager::showItemEffect(kind, parent, from, to, toolAmount(kind), 0.6f);
    } else {
        return;
    }
    playEffect(sfx::browser_accessiblequickly_rel_lift);
}

// A money tool's amount rides with its icon to the bar, where it is added.
void GameDreamDash::flyBoardMoney(int amount, engine::Vec2 from) {
    // Six places on from the icon of the last step, which is still flying. At index 20 that step
    // uses icon 8 and the tool icon 2, last used by the step six hops earlier, 1.2 s ago, whose
    // flight of 1.0 s is over.
    engine::Node* icon = moneyIcons_[static_cast<size_t>((arrowIndex_ + 6) % 12)];
    if (icon == nullptr || barPanel_ == nullptr) {
        // Without an icon or a bar panel a bare node carries the amount in its tag and delivers it
        // after 1.3 s, the length of the real flight. The delivery must still happen, or
        // pendingFlights_ would not reach zero.
        auto* carrier = engine::Node::create();
        carrier->setTag(amount);
        addChild(carrier);
        ui::afterDelay(this, 1.3f, [this, carrier] {
            addBoardMoney(carrier);
            carrier->removeFromParent();
        });
        return;
    }
    icon->stopAllActions();
    // The amount travels in the tag; addBoardMoney() reads it from there when the icon arrives.
    icon->setTag(amount);
    icon->setPosition(from);
    icon->setScale(0.5f);
    if (auto* label = textChild(icon)) setLabelText(label, "+" + std::to_string(amount));
    const engine::Vec2 to = barPanel_->getPosition();
    // The first leg lifts the icon by 120, so the curve's control points are reckoned from there
    // and not from the start.
    const engine::Vec2 top = from + engine::Vec2(0, 120);
    icon->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.4f), engine::Show::create(), engine::MoveBy::create(0.3f, {0, 120}),
        engine::Spawn::create(engine::BezierTo::create(0.6f, {top + engine::Vec2(0, 180), {to.x, to.y + 100}, to}),
                              engine::Sequence::create(engine::DelayTime::create(0.4f), engine::ScaleTo::create(0.2f, 0.1f))),
        engine::CallFunc::create([this, icon] {
            addBoardMoney(icon);
            icon->setVisible(false);
            showMoneyBarGlow();
            if (firstRoll_) showFirstRollBubble();
        })));
}

// Sends one step's money from the arrow's square to the bar: 0.4 s rising and growing, then 0.6 s
// along a curve. Each call must end in one addBoardMoney(), since roll() has counted one flight
// per step.
void GameDreamDash::showStepMoney() {
    playEffect(sfx::browser_accessiblequickly_bra_one_to_many);
    const int amount = randInt() % kStepMoneySpread + kStepMoneyBase;
    // Twelve icons are used in turn. A flight lasts 1.0 s and a hop 0.2 s, so an icon is free
    // again before its turn returns. Reusing one too early would stop its actions and lose the
    // delivery that pendingFlights_ waits for.
    engine::Node* icon = moneyIcons_[static_cast<size_t>(arrowIndex_ % 12)];
    if (icon == nullptr || barPanel_ == nullptr) {
        auto* carrier = engine::Node::create();
        carrier->setTag(amount);
        addChild(carrier);
        ui::afterDelay(this, 1.0f, [this, carrier] {
            addBoardMoney(carrier);
            carrier->removeFromParent();
        });
        return;
    }
    icon->stopAllActions();
    icon->setTag(amount);
    if (auto* label = textChild(icon)) setLabelText(label, "+" + std::to_string(amount));
    const engine::Vec2 from = squarePoint(arrowIndex_) + engine::Vec2(0, 64);
    const engine::Vec2 to = barPanel_->getPosition();
    icon->setPosition(from);
    icon->setScale(0.05f);
    icon->runAction(engine::Sequence::create(
        engine::Show::create(), engine::Spawn::create(engine::MoveBy::create(0.4f, {0, 100}), engine::ScaleTo::create(0.4f, 0.6f)),
        engine::BezierTo::create(0.6f, {from + engine::Vec2(0, 218), {to.x, to.y + 100}, to}),
        engine::CallFunc::create([this, icon] {
            addBoardMoney(icon);
            icon->setVisible(false);
        })));
}

// Refreshes the counts after dice come in. A roll button in view just pops its badge; a hidden one
// is swapped back in, provided there is a die to roll.
void GameDreamDash::onDiceAdded() {
    refreshCounts();
    if (rollButton_ != nullptr && rollButton_->isVisible()) {
        popBadge();
        return;
    }
    if (getDiceCount() > 0) swapRollButton(true);
}

void GameDreamDash::loadBarGlow() {
    // Made and let go: the glow takes them again, with their files read.
    for (const BarEffect& effect : kBarGlow) engine::takeParticleSystem(effect.file);
}

void GameDreamDash::showMoneyBarGlow() {
    if (moneyBar_ != nullptr)
        for (const BarEffect& effect : kBarGlow) addParticleEffect(moneyBar_, effect.file, effect.at, {0.5f, 0.5f}, 1.0f);
    if (barGlow_ == nullptr) return;
    // A money tool can call this again 0.3 s after the landing's own glow, so the running fade is
    // stopped and begun anew from nothing.
    barGlow_->stopAllActions();
    barGlow_->setOpacity(0);
    barGlow_->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f),
                                                 engine::FadeOut::create(0.5f), engine::Hide::create()));
}

// Shows the first-roll bubble for 6 s: 5.83 s open, then a sixth of a second for its closing
// frames. firstRoll_ is cleared first, so this move cannot open it twice.
void GameDreamDash::showFirstRollBubble() {
    firstRoll_ = false;
    if (firstBubble_ == nullptr) return;
    labelAt(firstBubble_, pool::dream_first_bubble_text, kBubbleText, 2);
    layout_.play(32, 70);
    firstBubble_->stopAllActions();
    firstBubble_->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(5.83f),
                                                     engine::CallFunc::create([this] { layout_.play(83, 92); }),
                                                     engine::DelayTime::create(1.0f / 6), engine::Hide::create()));
    if (bubbleClose_ == nullptr) return;
    bubbleClose_->stopAllActions();
    bubbleClose_->setVisible(true);
    // The close button ignores presses for the first second, then works for five more and hides
    // together with the bubble.
    bubbleClose_->setEnabled(false);
    bubbleClose_->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                                         bubbleClose_->setEnabled(true);
                                                     }),
                                                     engine::DelayTime::create(5.0f), engine::Hide::create()));
}

}  // namespace peaks::dreamdash
