/*
 * Runs the wheel screen from opening to the end of each spin. init() opens the layout and
 * findNodes() caches its nodes, null where a lookup fails. spin() draws the sector, stores its
 * result in WishWheel and starts the turn; landed() and afterLanding() then follow through action
 * callbacks and delays, and bring the shown tickets, bonus and pack up to the stored values.
 * spinning_ is set for that time, so that no second spin starts and refreshView() leaves the spin
 * button alone.
 */
#include "events/tickets/wishwheel/LayerWishWheel.h"

#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "core/events/ActivitiesManager.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventSounds.h"
#include "eventkit/PaperIcons.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "events/tickets/wishwheel/WishWheelViews.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::tickets {

namespace {
constexpr int kOpenTo = 20;
constexpr int kBonusCaptionRow = 1, kSpinCaptionRow = 18, kTitleRow = 13;
constexpr int kBuyId = 595;  // "Buy" of the main table
constexpr float kSpinSeconds = 6.0f;
constexpr float kWholeTurns = 4320.0f;  // twelve turns before the sector
// Seconds of the shrinking step in this screen's pulses. With the 0.2 s before it, a part is at
// its smallest about 0.43 s in, which is when afterLanding() swaps texts and icons.
constexpr float kShrink = 0.23333333f;

// Swells, shrinks, swells again and settles at scale 1, so the node has its normal size afterwards
// whatever the three arguments are.
engine::FiniteTimeAction* pulse(float up, float down, float again) {
    return engine::Sequence::create(engine::ScaleTo::create(0.2f, up), engine::ScaleTo::create(kShrink, down),
                                    engine::ScaleTo::create(0.3f, again), engine::ScaleTo::create(0.1f, 1.0f));
}
}  // namespace

void LayerWishWheel::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::wish_wheel_screen_csb, {kBuyId});
    // These are the rows findNodes() writes into labels; a row added there belongs here too, or
    // its text is not warmed.
    for (int row : {kTitleRow, kBonusCaptionRow, kSpinCaptionRow})
        texts.push_back({pool::wish_wheel_screen_csb, {}, LangTables::getString(kSalesTable, row)});
}

bool LayerWishWheel::init() {
    if (!PopupScreen::init()) return false;
    loadWishWheelPictures();
    playEffect(eventkit::kPopupOpenSound);
    if (!openPopup(pool::wish_wheel_screen_csb, kOpenTo)) return false;
    findNodes();
    // The wheel opens turned to the sector of the kept bonus: the base bonus of 30 is sector 3, so
    // it stands at 135 degrees.
    if (wheel_ != nullptr) wheel_->setRotation(WishWheel::rotationOf(WishWheel::bonus()));
    if (highlight_ != nullptr) highlight_->setVisible(false);
    return true;
}

void LayerWishWheel::findNodes() {
    panel_ = child({pool::panel_frame, pool::panel});
    engine::Node* w = child(panel_, {pool::wheel_panel});
    wheel_ = child(w, {pool::wheel_disc});
    for (int k = 0; k < WishWheel::kSectors; ++k)
        if (auto* label = dynamic_cast<engine::ui::Text*>(
                wheel_ ? wheel_->getChildByName(getPoolString(pool::sector_label_) + std::to_string(k)) : nullptr))
            label->setString(std::to_string(WishWheel::sectorPercent(k)) + "%");
    highlight_ = child(w, {pool::marker_b});
    if (engine::Node* lights = child(w, {pool::wheel_lights})) {
        int i = 0;
        for (engine::Node* light : lights->getChildren()) {
            // Neighbours blink in turn.
            light->runAction(engine::Sequence::create(
                engine::DelayTime::create((i++ % 2) * 0.5f),
                engine::CallFunc::create([light] {
                    // An endless repeat has no duration and cannot be a step of a Sequence, so a
                    // callback starts it. Even lights begin at once and odd ones half a second
                    // later, which is half of the one-second blink.
                    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
                        engine::FadeTo::create(0.5f, 90), engine::FadeTo::create(0.5f, 255))));
                })));
        }
    }
    anchor_ = child(w, {pool::language_mark, pool::burst_anchor});
    flag_ = child(w, {pool::run_has_marker});
    spinButton_ = onButton(w, {pool::spin_button}, [this] { spin(); });
    readyFace_ = child(spinButton_, {pool::spin_ready_face});
    emptyFace_ = child(spinButton_, {pool::spin_empty_face});
    setLabelText(child<engine::ui::Text>(spinButton_, {pool::spin_ready_caption, pool::caption_text}),
                 LangTables::getString(kSalesTable, kSpinCaptionRow));
    ticketText_ = child<engine::ui::Text>(spinButton_, {pool::amount});
    setLabelText(child<engine::ui::Text>(panel_, {pool::title_text}), LangTables::getString(kSalesTable, kTitleRow));

    rewards_ = child(panel_, {pool::node_1018x});
    bonusPanel_ = child(rewards_, {pool::bonus_box});
    bonusText_ = child<engine::ui::Text>(bonusPanel_, {pool::percent_label});
    setLabelText(child<engine::ui::Text>(bonusPanel_, {pool::node_266x}), LangTables::getString(kSalesTable, kBonusCaptionRow));
    burst_ = child(rewards_, {pool::bonus_burst});
    // A missing holder is still pushed, as null, so that index i here stays the pack entry i that
    // refreshView() reads.
    for (int i = 0; i < WishWheel::kPackEntries; ++i)
        packHolders_.push_back(rewards_ ? rewards_->getChildByName(getPoolString(pool::pack_icon_) + std::to_string(i)) : nullptr);
    buyButton_ = onButton(rewards_, {pool::buy_button}, [this] { onBuy(); });
    if (buyButton_ != nullptr) {
        setLabelText(textChild(buyButton_), kBuyId);
        // Only the width changes, between 0.97 and 1.03; the height scale stays at 1.
        buyButton_->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.97f, 1.0f), engine::ScaleTo::create(0.5f, 1.03f, 1.0f))));
    }
    closeButton_ = onButton({pool::right_panel, pool::close_button}, [this] { onClose(); });
}

void LayerWishWheel::drawTickets(int tickets) {
    // The count may pass the cost, so 23 tickets show as "23/10". The 10 is written out and has to
    // follow WishWheel::kSpinCost.
    setLabelText(ticketText_, std::to_string(tickets) + "/10");
}

// Shows the stored values, which during a spin are already the new ones; the landing steps
// therefore call it only when the change should become visible.
void LayerWishWheel::refreshView() {
    const int bonus = WishWheel::bonus();
    if (bonusText_ != nullptr) bonusText_->setString(std::to_string(bonus) + "%");
    drawTickets(WishWheel::tickets());
    const WishWheel::Pack pack = WishWheel::packAmounts(bonus);
    for (int i = 0; i < WishWheel::kPackEntries; ++i) {
        engine::Node* holder = packHolders_[i];
        if (holder == nullptr) continue;
        // Old icons go first, otherwise each refresh would stack another one on the holder.
        holder->removeAllChildren();
        if (engine::Node* icon = eventkit::paperItemIcon(WishWheel::packItem(i), pack[i], 0)) holder->addChild(icon);
    }
    const bool ready = WishWheel::tickets() >= WishWheel::kSpinCost;
    if (readyFace_ != nullptr) readyFace_->setVisible(ready);
    if (emptyFace_ != nullptr) emptyFace_->setVisible(!ready);
    // During a spin the button stays as setButtons() left it, even if enough tickets remain for
    // another one.
    if (spinButton_ != nullptr && !spinning_) spinButton_->setEnabled(ready);
}

void LayerWishWheel::setButtons(bool on) {
    for (engine::ui::Button* b : {spinButton_, closeButton_, buyButton_})
        if (b != nullptr) b->setEnabled(on);
}

int LayerWishWheel::spin() {
    if (spinning_ || WishWheel::tickets() < WishWheel::kSpinCost || wheel_ == nullptr) return -1;
    spinning_ = true;
    // After a spin without a better bonus the buttons are free while the button's pulse may still
    // run. Stopping it midway could leave any scale, so the scale is put back to 1.
    spinButton_->stopAllActions();
    spinButton_->setScale(1.0f);
    setButtons(false);
    // Read before keepBonus() overwrites it, because landed() has to compare with the old bonus.
    // With 50 kept and 120 hit it compares 120 to 50; read afterwards it would compare 120 to 120
    // and see no gain.
    const int shownBonus = WishWheel::bonus();
    const int s = WishWheel::drawSector();
    const int p = WishWheel::sectorPercent(s);
    // Stored at once: the animation only shows what the spin already did.
    WishWheel::takeSpinTickets();
    WishWheel::keepBonus(p);
    playEffect(sfx::browser_accessiblequickly_fat_hierarchical);
    wheel_->stopAllActions();
    // The turn is relative, so it has to start from 0 to end on the sector. Sector 2 turns by 90 +
    // 4320 = 4410 degrees, which is twelve full turns and 90, the angle rotationOf() gives for its
    // 200 percent.
    wheel_->setRotation(0);
    // Easing out twice makes the start faster and the final slowdown longer than a single ease
    // would.
    auto* turn = engine::EaseSineOut::create(engine::EaseSineOut::create(
        engine::RotateBy::create(kSpinSeconds, static_cast<float>(s * 45) + kWholeTurns)));
    wheel_->runAction(engine::Sequence::create(turn, engine::CallFunc::create([this, p, shownBonus] { landed(p, shownBonus); })));
    return s;
}

void LayerWishWheel::landed(int percent, int shownBonus) {
    const bool better = percent > shownBonus;
    showStarBurst();
    if (highlight_ != nullptr) highlight_->setVisible(true);
    if (better && flag_ != nullptr) flag_->runAction(engine::RotateTo::create(0.5f, 90.0f));
    // Half a second for the burst, then one more second before afterLanding(), the same time the
    // star's jump takes, so the bonus panel starts to move as the star arrives.
    ui::afterDelay(this, 0.5f, [this, better] {
        if (better && anchor_ != nullptr && bonusPanel_ != nullptr) {
            // A star carries the new bonus to its panel.
            auto* star = engine::Sprite::createWithSpriteFrameName("searching/wishwheel/star.png");
            engine::Node* parent = anchor_->getParent();
            if (star != nullptr && parent != nullptr) {
                star->setPosition(anchor_->getPosition());
                // Order 5 puts the star above the burst, which showStarBurst() adds to the same
                // parent at 4.
                parent->addChild(star, 5);
                // The star and the bonus panel have different parents, so the point (30, 30)
                // inside the panel goes through world space into the star's parent.
                const engine::Vec2 to = parent->convertToNodeSpace(bonusPanel_->convertToWorldSpace({30, 30}));
                star->runAction(engine::Sequence::create(engine::JumpTo::create(1.0f, to, 100, 1), engine::RemoveSelf::create()));
            }
            playEffect(sfx::browser_accessiblequickly_rel_lift);
        } else if (!better) {
            // Without a gain there is nothing more to wait for and the buttons come back here.
            // With one they stay locked until the bonus panel's sequence in afterLanding() ends.
            spinning_ = false;
            setButtons(true);
        }
        ui::afterDelay(this, 1.0f, [this, better] { afterLanding(better); });
    });
}

void LayerWishWheel::afterLanding(bool better) {
    // The ticket text changes while the button is at scale 0, so the player sees the old count
    // leave and the new one return.
    spinButton_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(kShrink, 0.0f),
        engine::CallFunc::create([this] { drawTickets(WishWheel::tickets()); }), engine::ScaleTo::create(0.3f, 1.1f),
        engine::ScaleTo::create(0.1f, 1.0f), engine::CallFunc::create([this, better] {
            if (!better) refreshView();
        })));
    if (!better) return;
    if (flag_ != nullptr) flag_->runAction(engine::RotateTo::create(0.5f, 0.0f));
    if (bonusPanel_ == nullptr) return;
    bonusPanel_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(kShrink, 0.0f), engine::CallFunc::create([this] {
            if (burst_ != nullptr) {
                burst_->setVisible(true);
                burst_->setScale(0.6f);
                burst_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.3f), engine::DelayTime::create(1.7f),
                                                           engine::Hide::create()));
            }
            // Runs while the bonus panel is at scale 0, which hides the change of its text.
            // spinning_ is still true, so this refresh does not enable the spin button.
            refreshView();
        }),
        engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f), engine::CallFunc::create([this] {
            // The order matters: setButtons(true) enables the spin button whatever the ticket
            // count, and refreshView() then disables it again below ten tickets, which it does
            // only once spinning_ is false.
            spinning_ = false;
            setButtons(true);
            refreshView();
            if (highlight_ != nullptr) highlight_->setVisible(false);
        })));
    if (rewards_ != nullptr) rewards_->runAction(pulse(1.1f, 1.0f, 1.05f));
    // These pulses have the same step times as the bonus panel's, so the icons are replaced when
    // their holders are smallest. The first entry, the coins, shrinks further than the others.
    for (size_t i = 0; i < packHolders_.size(); ++i)
        if (packHolders_[i] != nullptr) packHolders_[i]->runAction(pulse(1.15f, i == 0 ? 0.3f : 0.7f, 1.05f));
}

void LayerWishWheel::showStarBurst() {
    if (anchor_ == nullptr || anchor_->getParent() == nullptr) return;
    ui::LoadedLayout effect = ui::loadLayout(pool::wish_wheel_star_burst_csb);
    if (!effect) return;
    engine::Node* parent = anchor_->getParent();
    effect.node->setPosition(anchor_->getPosition());
    parent->addChild(effect.node, 4);
    if (engine::Node* stars = effect.node->getChildByName(getPoolString(pool::container))) {
        for (engine::Node* star : stars->getChildren()) {
            // With non-negative draws the scale is 2.0 to 2.9, the turn -900 to 899 degrees and
            // the drift -80 to 79 on each axis.
            star->setScale(2.0f + static_cast<float>(randInt() % 10) / 10.0f);
            star->setRotation(static_cast<float>(randInt() % 360));
            const float turn = static_cast<float>(randInt() % 1800 - 900);
            const float dx = static_cast<float>(randInt() % 160 - 80);
            const float dy = static_cast<float>(randInt() % 160 - 80);
            star->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::RotateBy::create(2.0f, turn), engine::MoveBy::create(2.0f, {dx, dy}),
                                      engine::ScaleTo::create(2.0f, 0.3f), engine::FadeTo::create(2.0f, 50)),
                engine::RemoveSelf::create()));
        }
    }
    // The effect's root lives as long as its stars, two seconds, and then removes itself, so
    // bursts do not pile up under the parent.
    effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
}

// Only asks for the purchase: nothing is credited, reset or redrawn here.
void LayerWishWheel::onBuy() {
    playEffect(eventkit::kButtonSound);
    eventkit::requestEventPurchase(kActivityWishWheel, WishWheel::kProduct);
}

void LayerWishWheel::onClose() {
    if (highlight_ != nullptr) highlight_->setVisible(false);
    // The sound depends on close() returning true, so a refused close stays silent.
    if (close()) playEffect(eventkit::kPopupCloseSound);
}

}  // namespace peaks::tickets
