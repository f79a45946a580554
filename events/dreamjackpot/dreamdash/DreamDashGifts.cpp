// The tools lying on the board, the time gift's box, the mystery box, the first gift and the
// shop's aeroplane banner.
#include <string>

#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/dreamdash/DreamDashPopup.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "home/rewards/RewardPopups.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

constexpr float kToolLift = 10, kToolScale = 0.5f;
// The time left of a cycle that has not started. placeTools() shows no gift at this value, and
// land() opens the cycle when it reads the same number.
constexpr int kGiftCycle = 600;
constexpr int kFreeDieTitle = 557, kFirstBuyTitle = 567, kFirstGiftCaption = 553, kClaimText = 310;
// Dice given by the first gift after a first buy; without one it gives a single die. The label in
// showFirstGift() and the count in claimFirstGift() both rest on it.
constexpr int kFirstBuyDice = 5;

// The point of a tool on square s (1..30): the arrow's point of index s mod 30, a little higher.
engine::Vec2 toolPoint(int square) { return GameDreamDash::squarePoint(square % kSquares) + engine::Vec2(0, kToolLift); }

// Where a reward flies to: dice and gold stars have points of their own, every other kind shares
// the last one. landTool() uses the same three points for rewards found on squares.
engine::Vec2 rewardTarget(int kind) {
    if (kind == kItemDreamDashDice) return designPoint(1155, 120);
    if (kind == kItemGoldStars) return designPoint(850, 660);
    return {50, 560};
}

}  // namespace

// Rebuilds the tool icons from the stored board. toolSlots_ and toolIcons_ run in step, so a tool
// without an icon still gets an entry: land() finds the icon of slot k at index k, and a skipped
// entry would shift all the later ones.
void GameDreamDash::placeTools() {
    toolSlots_ = loadBoardTools();
    for (engine::Node* icon : toolIcons_) icon->removeFromParent();
    toolIcons_.clear();
    for (const Tool& t : toolSlots_) {
        engine::Node* icon = ItemManager::getNode(t.kind, toolAmount(t.kind), 0, false);
        if (icon == nullptr || toolsLayer_ == nullptr) {
            toolIcons_.push_back(engine::Node::create());
            continue;
        }
        icon->setPosition(toolPoint(t.square));
        icon->setScale(kToolScale);
        toolsLayer_->addChild(icon);
        toolIcons_.push_back(icon);
    }
    // A gift comes back with the tools only while its cycle runs: it has been shown, has not been
    // taken, and its time left has moved off the full 600.
    if (getBoolValue(keys::showGiftTime, false) && !getBoolValue(keys::getGiftTime, false) && getGiftTimeLeft() != kGiftCycle)
        showTimeGift();
}

// Puts the gift box on its square, hidden at first. giftOnBoard_ turns true with the icon a second
// later, and until then land() does not count the gift as lying there.
void GameDreamDash::showTimeGift() {
    const int square = drawGiftSquare();
    // The box is loaded once and used again for later gifts; those only refresh its countdown,
    // place and visibility.
    if (giftIcon_ == nullptr && toolsLayer_ != nullptr) {
        ui::LoadedLayout box = ui::loadLayout(pool::dream_dash_gift_icon_csb);
        if (!box) return;
        giftIcon_ = box.node;
        toolsLayer_->addChild(giftIcon_);
        giftText_ = textChild(giftIcon_);
    }
    if (giftIcon_ == nullptr) return;
    // A countdown already below zero is written as zero.
    if (giftText_ != nullptr) setLabelText(giftText_, formatCountdown(std::max(0, getGiftTimeLeft())));
    giftIcon_->setPosition(toolPoint(square));
    giftIcon_->setScale(kToolScale);
    giftIcon_->setVisible(false);
    ui::afterDelay(giftIcon_, 1.0f, [this] {
        giftOnBoard_ = true;
        giftIcon_->setVisible(true);
        onTick();
    });
}

// Hands out the gift landTool() has just taken off the board. Gold stars are the one kind credited
// here, 5.3 s later, and the board's star count is refreshed right after so that it shows them.
void GameDreamDash::collectTimeGift() {
    const Item gift = nextTimeGift();
    auto* popup = home::LayerChestReward1::create();
    if (popup == nullptr || getParent() == nullptr) return;
    popup->addRewardItem(gift.kind, gift.count);
    getParent()->addChild(popup, 10);
    if (gift.kind == kItemGoldStars)
        ui::afterDelay(this, 5.3f, [this, gift] {
            addGoldStars(gift.count);
            showGoldStars();
        });
}

// Plays the mystery box by delays from its opening: the second sound at 1.58 s, the reward's glow
// at 2.95 s, its flight at 4.28 s, the star count at 5.28 s and the box's removal at 5.78 s. A
// change to one delay has to be carried into the sums after it.
void GameDreamDash::showMysteryBox() {
    // One box at a time: the pointer is cleared when the box is removed, and only then can another
    // open.
    if (mysteryBox_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    mysteryBox_ = DreamDashPopup::create(pool::dream_dash_mystery_box_csb, 290);
    if (mysteryBox_ == nullptr) return;
    if (engine::Node* frame = mysteryBox_->child({pool::panel_frame})) frame->setPosition({640, 360});
    addChild(mysteryBox_, 10);
    // Drawn once and copied into the callbacks, so the glow, the flight and the credited count all
    // speak of the same reward.
    const Item reward = drawMysteryBox();
    engine::Node* frame = mysteryBox_->child({pool::panel_frame});
    engine::Node* rewardNode = ui::Screen::child(frame, {pool::container});
    ui::afterDelay(mysteryBox_, 1.5833f, [] { playEffect(sfx::browser_accessiblequickly_pro_meta); });
    ui::afterDelay(mysteryBox_, 1.5833f + 0.45f + 0.9167f, [reward, rewardNode] {
        engine::Node* glow = ItemManager::getItemGlowNode(reward.kind, reward.count, 0, false);
        if (glow == nullptr || rewardNode == nullptr) return;
        rewardNode->setVisible(true);
        rewardNode->addChild(glow);
        glow->runAction(engine::Sequence::create(engine::DelayTime::create(1.3333f), engine::Hide::create()));
    });
    ui::afterDelay(mysteryBox_, 1.5833f + 0.45f + 0.9167f + 1.3333f, [this, reward, rewardNode] {
        engine::Node* parent = getParent() != nullptr ? getParent() : this;
        // The slot's position is in its parent's space, so the parent converts it to the world
        // point the effect starts from; without a slot the flight starts at 640, 360.
        const engine::Vec2 from = rewardNode != nullptr ? rewardNode->getParent()->convertToWorldSpace(rewardNode->getPosition())
                                                        : engine::Vec2(640, 360);
        ItemManager::showItemEffect(reward.kind, parent, from, rewardTarget(reward.kind), reward.count, 0.6f);
        playEffect(sfx::browser_accessiblequickly_rel_lift);
        ui::afterDelay(this, 1.0f, [this, reward] {
            if (reward.kind == kItemGoldStars) addGoldStars(reward.count);
            showGoldStars();
        });
        // Waits on the board and not on the box, since this callback takes the box down; the 1.5 s
        // leave room for the star count at 1.0 s.
        ui::afterDelay(this, 1.5f, [this] {
            mysteryBox_->removeFromParent();
            mysteryBox_ = nullptr;
        });
    });
}

// Opens the first gift in one of two forms, chosen by bFirstBuy(): five dice with the first-buy
// title, or one die with the free-die title. Nothing is credited until claimFirstGift() runs.
void GameDreamDash::showFirstGift() {
    if (firstGift_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    firstGift_ = DreamDashPopup::create(pool::dream_dash_first_gift_csb, 36);
    if (firstGift_ == nullptr) return;
    addChild(firstGift_, 5);
    engine::Node* panel = firstGift_->panel();
    const bool bought = bFirstBuy();
    if (auto* text = ui::Screen::child<engine::ui::Text>(panel, {pool::title_text_b})) setLabelText(text, kFirstGiftCaption);
    if (auto* text = ui::Screen::child<engine::ui::Text>(panel, {pool::title_b})) {
        if (bought)
            setLabelText(text, kFirstBuyTitle);
        else
            setLabelText(text, kFreeDieTitle, 2);
    }
    if (auto* text = ui::Screen::child<engine::ui::Text>(panel, {pool::dream_total_part, pool::progress}))
        setLabelText(text, "x" + std::to_string(bought ? kFirstBuyDice : 1));
    if (auto* text = ui::Screen::child<engine::ui::Text>(panel, {pool::claim_button, pool::label})) setLabelText(text, kClaimText);
    firstGift_->bind({pool::claim_button}, [this] { claimFirstGift(); });
    // The popup opens to frame 36, and from there frames 36 to 335 loop until the claim plays the
    // closing ones.
    ui::afterDelay(firstGift_, 0.6f, [this] { firstGift_->play(36, 335, true); });
}

// Closes the gift and adds its dice. The button's enabled state is the latch: the first press
// disables it, so a second press during the closing frames returns at once and adds nothing.
void GameDreamDash::claimFirstGift() {
    auto* button = ui::Screen::child<engine::ui::Button>(firstGift_->panel(), {pool::claim_button});
    if (button == nullptr || !button->isEnabled()) return;
    playEffect(sfx::browser_accessiblequickly_fly_context);
    button->setEnabled(false);
    firstGift_->play(335, 357);
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    // The dice count as the popup goes, with their notice, even if the board closes first.
    ui::afterDelay(this, 0.5f, [this] {
        // Read before the flag is cleared on the next line; the other way round a first buy would
        // give 1 die and not 5.
        const int dice = bFirstBuy() ? kFirstBuyDice : 1;
        bFirstBuy() = false;
        addDice(dice);
        firstGift_->removeFromParent();
        firstGift_ = nullptr;
    });
}

// Flies the banner through once in 4.4 s: 1.2 s in from 400 to the right, 2 s at rest, 1.2 s out
// to 400 on the left, fading over the last 0.6 s. Place then returns the hidden banner to its
// resting point, because the next call takes that point from the banner's own position.
void GameDreamDash::flyBanner() {
    if (banner_ == nullptr) return;
    labelAt(banner_, pool::dream_banner_text, kBannerText, 2);
    playEffect(sfx::browser_accessiblequickly_bea_connection);
    if (plane_ != nullptr) {
        plane_->setAnimation(0, "airplane_fly1", true);
        plane_->setPosition({80, 45});
    }
    const engine::Vec2 rest = banner_->getPosition();
    banner_->stopAllActions();
    banner_->setPosition(rest + engine::Vec2(400, 0));
    banner_->setOpacity(0);
    banner_->runAction(engine::Sequence::create(
        engine::Show::create(), engine::Spawn::create(engine::FadeIn::create(0.6f), engine::MoveTo::create(1.2f, rest)),
        engine::DelayTime::create(2.0f), engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_enu_hard); }),
        engine::Spawn::create(engine::Sequence::create(engine::DelayTime::create(0.6f), engine::FadeOut::create(0.6f)),
                              engine::MoveTo::create(1.2f, rest - engine::Vec2(400, 0))),
        engine::Hide::create(), engine::Place::create(rest)));
}

}  // namespace peaks::dreamdash
