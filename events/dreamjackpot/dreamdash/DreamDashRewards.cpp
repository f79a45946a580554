// The money bar: every money flight adds to it, and the move's last flight decides whether a
// third was filled (its reward popup) or the whole bar (the board's end and its coin total).
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ActionHelpers.h"
#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "eventkit/PaperIcons.h"
#include "events/dreamjackpot/dreamdash/DreamDashPopup.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

constexpr int kClaimText = 310, kThirdTitle = 554, kLastThirdTitle = 555, kCompleteCaption = 312, kCompleteTitle = 557;
constexpr int kTitleText = 553;

// The fireworks of a completed board, at their points on the screen.
void playBoardSparks(engine::Node* anchor) {
    // The sound comes before the anchor check, so it plays even when there is nowhere to hang the
    // sparks.
    playEffect(sfx::browser_accessiblequickly_geo_dhtml);
    if (anchor == nullptr) return;
    struct Spark {
        const char* file;
        float x, y, scale;
    };
    static constexpr std::array<Spark, 9> kSparks{{
        {"somebody/browser_accessiblequickly_ass_facility.plist", 704, 320, 1},
        {"somebody/browser_accessiblequickly_ass_facility.plist", 643, 312, 1},
        {"somebody/browser_accessiblequickly_ass_facility.plist", 735, 319, 1},
        {"somebody/browser_accessiblequickly_ass_facility.plist", 584, 317, 1},
        {"somebody/browser_accessiblequickly_ass_facility.plist", 547, 323, 1},
        {"somebody/browser_accessiblequickly_sor_back.plist", 663.98f, 320, 1.6f},
        {"somebody/browser_accessiblequickly_app_palace.plist", 625.97f, 320, 2},
        {"somebody/browser_accessiblequickly_nin_nonumber.plist", 640.78f, 317, 1},
        {"somebody/browser_accessiblequickly_int_invoke.plist", 640, 300, 1},
    }};
    // The points are screen points of the design, so each is converted into the anchor's own space
    // before its effect is attached.
    for (const Spark& s : kSparks)
        addParticleEffect(anchor, s.file, anchor->convertToNodeSpace(designPoint(s.x, s.y)), {0.5f, 0.5f}, s.scale);
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) setLabelText(label, text);
}


}  // namespace

void GameDreamDash::refreshBar() {
    if (moneyBar_ != nullptr) moneyBar_->setPercent(static_cast<float>(moneyBarPercent()));
}

// Called once by each money flight as it reaches the bar. It adds the icon's tag to the stored bar
// and counts the flight off; the one that brings pendingFlights_ to zero settles the move. A roll
// of 7 ending on a money tool makes eight calls, and only the eighth gets past the check on last.
void GameDreamDash::addBoardMoney(engine::Node* icon) {
    if (moneyBar_ != nullptr) {
        moneyBar_->stopAllActions();
        moneyBar_->setScale(1.0f);
        moneyBar_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.06f), engine::ScaleTo::create(0.1f, 1.0f)));
    }
    --pendingFlights_;
    const bool last = pendingFlights_ <= 0;
    // The qualified name picks the free function that keeps the stored money, not this method. It
    // runs before refreshBar(), which reads the percentage back from that store.
    const BarResult result = dreamdash::addBoardMoney(icon != nullptr ? icon->getTag() : 0, last);
    refreshBar();
    if (!last) return;
    pendingFlights_ = 0;
    busy_ = false;
    if (result == BarResult::None) {
        // The shop opens by itself only after a move that filled nothing and left no dice; a
        // reward popup takes precedence over it.
        if (getDiceCount() <= 0) ui::afterDelay(this, 0.4f, [this] { openShop(); });
        return;
    }
    if (result == BarResult::ThirdReward) {
        // Which third was filled. It picks the popup's title here and the tree that grows after
        // the claim.
        rewardStep_ = getIntValue(keys::show_reward_times, 0);
        showThirdReward();
    } else {
        rewardStep_ = 0;
        showBoardComplete();
    }
    // A reward starts a new gift cycle, unless a gift still lies on the board waiting to be landed
    // on.
    if (!giftOnBoard_) restartGiftCycle();
}

void GameDreamDash::showThirdReward() {
    if (thirdReward_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    thirdReward_ = DreamDashPopup::create(pool::dream_dash_third_reward_csb, 36);
    if (thirdReward_ == nullptr) return;
    addChild(thirdReward_, 5);
    // Drawn once as the popup opens and kept, so claimThirdReward() pays just what the slots show.
    thirdItems_ = drawThirdReward();
    engine::Node* panel = thirdReward_->panel();
    // Item i goes into the slot named with i + 1. A missing slot or icon leaves a gap in the
    // picture, but the item stays in thirdItems_ and is still claimed.
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = panel != nullptr ? panel->getChildByName(getPoolString(pool::dream_reward_slot_) + std::to_string(i + 1)) : nullptr;
        engine::Node* glow = eventkit::paperGlowIcon(thirdItems_[i].kind, thirdItems_[i].count, 0);
        if (slot == nullptr || glow == nullptr) continue;
        glow->setScale(0.85f);
        slot->addChild(glow);
    }
    ui::afterDelay(thirdReward_, 0.6f, [this] { thirdReward_->play(36, 335, true); });
    thirdReward_->setTexts(kTitleText, rewardStep_ == 1 ? kThirdTitle : kLastThirdTitle, 2, kClaimText);
    if (engine::Node* holder = ui::Screen::child(panel, {pool::dream_glow_holder})) {
        ui::LoadedLayout glow = ui::loadLayout(pool::dream_dash_glow_csb);
        if (glow) {
            holder->addChild(glow.node, -1);
            glow.play(0, 155, true);
            thirdGlow_ = glow.node;
        }
    }
    thirdReward_->bind({pool::claim_button}, [this] { claimThirdReward(); });
}

// Pays the three items and closes the popup: flights at 0, 0.3 and 0.6 s, the gold stars counted
// at 0.8 s, closing frames at 1.4 s, removal at about 1.73 s. The disabled button keeps a second
// press from paying again.
void GameDreamDash::claimThirdReward() {
    auto* button = ui::Screen::child<engine::ui::Button>(thirdReward_->panel(), {pool::claim_button});
    if (button == nullptr || !button->isEnabled()) return;
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    // In the order drawThirdReward() gives: gold stars, dice, the drawn kind. A change of order
    // there must be made here too.
    const engine::Vec2 targets[3] = {designPoint(850, 653), designPoint(1160, 110), {50, 560}};
    engine::Node* panel = thirdReward_->panel();
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = panel->getChildByName(getPoolString(pool::dream_reward_slot_) + std::to_string(i + 1));
        const engine::Vec2 from = slot != nullptr ? slot->getParent()->convertToWorldSpace(slot->getPosition()) : engine::Vec2(640, 360);
        const Item item = thirdItems_[i];
        ui::afterDelay(parent, 0.3f * i, [parent, from, to = targets[i], item] {
            ItemManager::showItemEffect(item.kind, parent, from, to, item.count, 0.6f);
            playEffect(sfx::browser_accessiblequickly_rel_lift);
        });
    }
    button->setEnabled(false);
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.1f), engine::Hide::create()));
    // Gold stars come first in the draw, so this slot alone is looked at; they are counted in
    // while the flights are under way.
    const Item gold = thirdItems_[0];
    ui::afterDelay(this, 0.8f, [this, gold] {
        if (gold.kind == kItemGoldStars) addGoldStars(gold.count);
        showGoldStars();
    });
    ui::afterDelay(this, 1.4f, [this] {
        thirdReward_->play(343, 365);
        playEffect(sfx::browser_accessiblequickly_stl_patient);
    });
    ui::afterDelay(this, 1.4f + 1.0f / 3, [this] {
        thirdReward_->removeFromParent();
        // Cleared on removal, because showThirdReward() does nothing while this pointer is set.
        thirdReward_ = nullptr;
        thirdGlow_ = nullptr;
        ui::LoadedLayout effect = ui::loadLayout(pool::dream_dash_third_effect_csb);
        if (effect) {
            effect.node->setPosition(designPoint(640, 280));
            addChild(effect.node, 5);
            effect.play(0, 70);
            ui::afterDelay(effect.node, 1.25f, [node = effect.node] { node->removeFromParent(); });
        }
        showBoardIntro();
        // The tree of the filled third takes over from the one before: at rewardStep_ 1, tree 1 of
        // the level grows and tree 0 fades. The growth takes 0.3 + 0.1 = 0.4 s, and the old tree
        // waits that long before it starts to go.
        engine::Node* grown = trees_[level_][static_cast<size_t>(std::clamp(rewardStep_, 0, 3))];
        engine::Node* old = rewardStep_ > 0 ? trees_[level_][static_cast<size_t>(rewardStep_ - 1)] : nullptr;
        if (grown != nullptr) {
            grown->setScale(0.1f);
            grown->setOpacity(255);
            grown->runAction(engine::Sequence::create(engine::Show::create(), engine::ScaleTo::create(0.3f, 1.3f), engine::ScaleTo::create(0.1f, 1.0f)));
        }
        if (old != nullptr)
            old->runAction(engine::Sequence::create(engine::DelayTime::create(0.4f), engine::FadeOut::create(0.3f), engine::Hide::create()));
    });
}

// Opens the board's end and starts the first count, from 0 to the level's money total. The claim
// button stays hidden and disabled until countUpTotal() has been through both counts, because the
// coins to pay are known only after the second begins.
void GameDreamDash::showBoardComplete() {
    if (boardComplete_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_hea_none);
    boardComplete_ = DreamDashPopup::create(pool::dream_dash_board_complete_csb, 43);
    if (boardComplete_ == nullptr) return;
    addChild(boardComplete_, 5);
    engine::Node* panel = boardComplete_->panel();
    totalLabel_ = ui::Screen::child<engine::ui::Text>(panel, {pool::dream_total_part, pool::progress});
    if (engine::Node* goldPart = ui::Screen::child(panel, {pool::dream_gold_part})) {
        goldPart->setVisible(false);
        // The stars are read now, before completeBoard() pays them out with the total.
        setText(ui::Screen::child<engine::ui::Text>(goldPart, {pool::progress}), goldStarText(goldStars()));
    }
    if (engine::Node* part = ui::Screen::child(panel, {pool::dream_total_part})) part->setPosition({0, -30});
    auto* button = boardComplete_->bind({pool::claim_button}, [this] { claimBoard(); });
    if (button != nullptr) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    setText(totalLabel_, "0");
    total_ = moneyTotalData[level_];
    shownTotal_ = 0;
    counting_ = tickSound_ = true;
    merged_ = false;
    countTimer_ = 0;
    boardComplete_->setTexts(kCompleteCaption, kCompleteTitle, 2, kClaimText);
    // The name is the key by which countUpTotal() stops this timer and later starts it again.
    schedule([this](float dt) { countUpTotal(dt); }, 0.04f, "dream_dash_count");
}

// Runs on a timer for two counts in a row. The first ends at the board's total and sets off the
// merging with the gold stars; the second goes from there to the coins completeBoard() returns.
// merged_ tells them apart.
void GameDreamDash::countUpTotal(float dt) {
    countTimer_ += dt;
    // The timer runs every 0.04 s, so the sound comes about every second call.
    if (countTimer_ >= 0.06f && tickSound_) {
        countTimer_ = 0;
        playEffect(sfx::browser_accessiblequickly_adv_africa);
    }
    if (counting_) {
        const int d = total_ - shownTotal_;
        // A gap under 3 is closed at once. Larger ones shrink by a sixth, so from 0 to 600 the
        // label shows 100, then 183. Below 7 the step is half the gap, because a sixth of 3, 4 or
        // 5 is 0 in whole numbers and the count would stand still.
        if (std::abs(d) < 3) {
            shownTotal_ = total_;
            counting_ = false;
        } else {
            shownTotal_ += std::abs(d) < 7 ? d / 2 : d / 6;
        }
        setText(totalLabel_, formatThousands(shownTotal_));
        if (counting_) return;
    }
    unschedule("dream_dash_count");
    tickSound_ = false;
    // The second count stops here. Going on would call completeBoard() again and move on one more
    // board.
    if (merged_) return;
    merged_ = true;
    engine::Node* panel = boardComplete_->panel();
    engine::Node* totalPart = ui::Screen::child(panel, {pool::dream_total_part});
    engine::Node* goldPart = ui::Screen::child(panel, {pool::dream_gold_part});
    auto* button = ui::Screen::child<engine::ui::Button>(panel, {pool::claim_button});
    // From the end of the first count: the total slides aside at 0.4 s, the stars appear and the
    // second count starts at 0.7 s, sparks at 1.0 s, the final sum at 1.2 s, the claim button at
    // 1.7 s.
    ui::afterDelay(boardComplete_, 0.4f, [this, totalPart] {
        playEffect(sfx::browser_accessiblequickly_hon_purpose);
        boardComplete_->play(43, 168);
        if (totalPart != nullptr) totalPart->runAction(engine::MoveTo::create(0.2f, {-85, -30}));
    });
    // The board advances once, with the coins it pays: its total and the level's gold stars.
    ui::afterDelay(boardComplete_, 0.7f, [this, goldPart] {
        if (goldPart != nullptr) goldPart->setVisible(true);
        total_ = completeBoard();
        counting_ = tickSound_ = true;
        countTimer_ = 0;
        schedule([this](float step) { countUpTotal(step); }, 0.04f, "dream_dash_count");
    });
    ui::afterDelay(boardComplete_, 1.0f, [panel] { playBoardSparks(ui::Screen::child(panel, {pool::dream_spark_anchor})); });
    if (button != nullptr) button->setScale(0.1f);
    ui::afterDelay(boardComplete_, 1.2f, [this, totalPart, goldPart] {
        if (totalPart != nullptr) totalPart->setPosition({0, -30});
        if (goldPart != nullptr) goldPart->setVisible(false);
        // Ends the second count wherever it stands, after half a second, and shows the full sum;
        // the timer's next call finds counting_ false and stops itself.
        counting_ = false;
        shownTotal_ = total_;
        setText(totalLabel_, formatThousands(total_));
    });
    ui::afterDelay(boardComplete_, 1.7f, [button] {
        if (button == nullptr) return;
        button->setVisible(true);
        button->setEnabled(true);
        button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
    });
}

// Sends off the coins in total_, which is final by now: the button is enabled 0.5 s after the
// second count ends. Disabling it at once keeps the payout to one press.
void GameDreamDash::claimBoard() {
    auto* button = ui::Screen::child<engine::ui::Button>(boardComplete_->panel(), {pool::claim_button});
    if (button == nullptr || !button->isEnabled()) return;
    playEffect(sfx::browser_accessiblequickly_fly_context);
    button->setEnabled(false);
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    ItemCoinsCount::showCoinsEffect(parent, designPoint(590, 330), ItemCoinsCount::state().endPos, total_);
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 0.1f), engine::Hide::create()));
    // Raised again for the 2.9 s until the board goes; it is not lowered, since the board removes
    // itself at the end.
    busy_ = true;
    ui::afterDelay(this, 2.5f, [this] {
        boardComplete_->play(262, 284);
        playEffect(sfx::browser_accessiblequickly_stl_patient);
        // The level screen is opened before the board is removed, so it is already up when the
        // board goes.
        showLayer(kLayerDreamDashLevel);
    });
    ui::afterDelay(this, 2.5f + 0.3667f, [this] {
        // The next board starts with no third rewarded.
        setIntValue(keys::show_reward_times, 0);
        removeFromParent();
    });
}

}  // namespace peaks::dreamdash
