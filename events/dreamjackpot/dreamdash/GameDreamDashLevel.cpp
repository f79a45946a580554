/*
 * Runs the map on which the player picks the current board, and pays out and celebrates a finished
 * board set. init finds the nodes and buttons, then leaves the skeletons and show() to later
 * frames, in that order. show() fills in texts, starts the countdown and calls refreshLevels,
 * which turns stored flags into board states, animations and the bonus. A tap on the current board
 * closes the map and opens the board screen. The bonus popup counts up, and claiming it leads to
 * the closing popup.
 */
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/ActionHelpers.h"
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/DreamDashPopup.h"
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/LayerDreamDashShop.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

constexpr int kTitleText = 553, kBonusText = 312, kShopText = 550, kGuideText = 563, kGuideMore = 564;
constexpr int kBonusTitle = 313, kClaimText = 310, kContinueText = 561, kDoneText = 565;
// Frames of a board button's timeline. The last two are also where its animations end: completion
// runs from 60 to 110 and unlocking from 120 to 195, so a paused button looks the same as one that
// has just finished playing.
constexpr int kLocked = 0, kCompleted = 110, kToPlay = 195;
constexpr const char* kHandSkeleton = "the_second/the_hierarchy/dq_doily_beenies.skel";
constexpr const char* kHandAtlas = "the_second/the_hierarchy/dq_doily_beenies.atlas";
constexpr const char* kBalloonSkeleton = "the_second/the_image/balloon.skel";
constexpr const char* kBalloonAtlas = "the_second/the_image/balloon.atlas";
// In seconds.
constexpr float kEmission = 3;
constexpr const char* kBonusSparks = "somebody/browser_accessiblequickly_to_decay.plist";

// Labels missing from the layout are skipped. With lines at 0 the label is set without a line
// count.
void setText(engine::ui::Text* label, int id, int lines = 0) {
    if (label == nullptr) return;
    if (lines > 0)
        setLabelText(label, id, lines);
    else
        setLabelText(label, id);
}

int boardToPlay() { return GameDreamDash::boardLevel(); }

}  // namespace

// The node paths here repeat the ones init, show and refreshLevels use, so a renamed node has to
// be changed in both places. Texts that vary are stood for by the characters they may need: all
// ten digits follow the countdown, and the board buttons use 1 to 5.
void GameDreamDashLevel::addOpeningTexts(std::vector<ui::ScreenText>& texts) {
    const PoolSlot map = pool::dream_dash_level_map_csb;
    texts.push_back({map, {pool::panel_b, pool::dream_title_bar, pool::dream_title}, getStringById(kTitleText)});
    texts.push_back({map, {pool::panel_b, pool::dream_bonus_caption}, getStringById(kBonusText)});
    texts.push_back({map, {pool::panel_b, pool::dream_bonus_caption, pool::dream_board_total}, formatThousands(kBonus)});
    texts.push_back({map, {pool::panel_b, pool::dream_shop_button, pool::dream_shop_label}, getStringById(kShopText)});
    texts.push_back({map, {pool::panel_b, pool::dream_guide_panel, pool::dream_guide_text}, getStringById(kGuideText)});
    texts.push_back({map, {pool::panel_b, pool::dream_guide_panel, pool::dream_guide_text_b}, getStringById(kGuideMore)});
    texts.push_back({map, {pool::panel_b, pool::dream_time_holder, pool::dream_time_text}, formatDaysTime(kWindow) + "0123456789"});
    texts.push_back({pool::dream_dash_board_button_csb, {pool::dream_board_button}, "12345"});
    texts.push_back({pool::dream_dash_background_csb, {}, ""});
}

// A failed base init or layout load returns false before anything is wired up. Parts found later
// are kept as pointers that may be null, which is why the other methods test them before use.
bool GameDreamDashLevel::init() {
    if (!ui::Screen::init()) return false;
    loadDreamDashPictures();
    if (!loadLayout(pool::dream_dash_level_map_csb)) return false;
    setCloseFrames(335, 360);
    panel_ = child({pool::panel_b});
    guide_ = child(panel_, {pool::dream_guide_panel});
    closeHolder_ = child({pool::dream_close_holder});
    timeText_ = child<engine::ui::Text>(panel_, {pool::dream_time_holder, pool::dream_time_text});
    closeButton_ = onButton(closeHolder_, {pool::dream_close}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        leave(false);
    });
    shopButton_ = onButton(panel_, {pool::dream_shop_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (auto* shop = LayerDreamDashShop::create()) addChild(shop, 2);
    });
    if (shopButton_ != nullptr) {
        // The turns add up to zero (15 - 30 + 25 - 10), so the button comes back to its starting
        // angle each round however long it repeats.
        auto* wiggle = engine::Sequence::create(engine::DelayTime::create(3.0f), engine::RotateBy::create(0.1f, 15),
                                                engine::RotateBy::create(0.2f, -30), engine::RotateBy::create(0.16f, 25),
                                                engine::RotateBy::create(0.07f, -10));
        shopButton_->runAction(engine::RepeatForever::create(wiggle));
    }
    onButton(panel_, {pool::dream_help_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        // The help page becomes a sibling of the map, so it needs the map to have a parent; the
        // shop above is added to the map itself.
        if (getParent() == nullptr) return;
        if (auto* help = LayerDreamDashHelp::create()) getParent()->addChild(help, 2);
    });
    // Holders are found by name with a number from 1 to 5, while the arrays and onBoard count from
    // 0. Each holder runs its own timeline, so the boards can stand at different frames at the
    // same time.
    for (int i = 0; i < kBoards; ++i) {
        holders_[i] = panel_ != nullptr ? panel_->getChildByName(getPoolString(pool::btn_level_) + std::to_string(i + 1)) : nullptr;
        boards_[i] = onButton(holders_[i], {pool::dream_board_button}, [this, i] {
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            onBoard(i);
        });
        if (auto* label = textChild(boards_[i])) setLabelText(label, std::to_string(i + 1));
        if (holders_[i] == nullptr) continue;
        timelines_[i] = engine::CSLoader::createTimeline(getPoolString(pool::dream_dash_board_button_csb));
        if (timelines_[i]) holders_[i]->runAction(timelines_[i].get());
    }
    // The skeletons, then the map's state, on the frames after, while the map is not drawn yet.
    buildLater([this] { addSkeletons(); });
    // Has to come after addSkeletons, because show() hides the hand and, on the first visit,
    // arranges for it to appear.
    buildLater([this] { show(); });
    return true;
}

// Creates the pointing hand and the two balloons. A skeleton that can't be created is left out and
// the map works without it.
void GameDreamDashLevel::addSkeletons() {
    hand_ = engine::SkeletonAnimation::createWithFile(kHandSkeleton, kHandAtlas, 1.0f);
    if (hand_ != nullptr) {
        static_cast<engine::SkeletonAnimation*>(hand_)->setAnimation(0, "animation", true);
        hand_->setScale(1.2f);
        // The holder's position is relative to the panel but the hand is a child of the screen,
        // hence the added offset. Without a holder a fixed point is used.
        hand_->setPosition(holders_[0] != nullptr ? holders_[0]->getPosition() + engine::Vec2(640, 440) : engine::Vec2(490, 436));
        hand_->setRotation(90);
        hand_->setVisible(false);
        // The high order keeps the hand above the shop and the popups, which are added at 2 and 5.
        addChild(hand_, 100);
    }
    struct Drift {
        const char* animation;
        engine::Vec2 at;
    };
    static constexpr std::array<Drift, 2> kDrifts{{{"animation1", {-480, -68}}, {"animation2", {490, -134}}}};
    for (size_t i = 0; i < balloons_.size() && panel_ != nullptr; ++i) {
        balloons_[i] = engine::SkeletonAnimation::createWithFile(kBalloonSkeleton, kBalloonAtlas, 1.0f);
        if (balloons_[i] == nullptr) continue;
        balloons_[i]->setAnimation(0, kDrifts[i].animation, true);
        balloons_[i]->setPosition(kDrifts[i].at);
        panel_->addChild(balloons_[i]);
    }
}

// Puts the map in its opening state, and on the first visit starts the guide.
void GameDreamDashLevel::show() {
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    setVisible(true);
    layout_.play(0, 70);
    // Only the first showing is recorded here. GameDreamDash::shouldAutoShow reads this time, with
    // 0 meaning not shown yet.
    if (getIntValue(keys::dream_showtime, 0) == 0) setIntValue(keys::dream_showtime, getNowSecs());
    // Called once directly so that the time is right at once and not only after the first second.
    onTick();
    schedule([this](float) { onTick(); }, 1.0f, "dream_dash_map_tick");
    setText(child<engine::ui::Text>(panel_, {pool::dream_title_bar, pool::dream_title}), kTitleText);
    setText(textChild(child(panel_, {pool::dream_bonus_caption})), kBonusText);
    setText(textChild(child(shopButton_, {pool::dream_shop_label})), kShopText);
    setText(child<engine::ui::Text>(guide_, {pool::dream_guide_text}), kGuideText);
    setText(child<engine::ui::Text>(guide_, {pool::dream_guide_text_b}), kGuideMore);
    refreshLevels();
    // The background is added only to an empty holder, so another show() doesn't stack a second
    // one.
    if (engine::Node* holder = child(panel_, {pool::dream_map_background}); holder != nullptr && holder->getChildrenCount() == 0) {
        ui::LoadedLayout background = ui::loadLayout(pool::dream_dash_background_csb);
        if (background) {
            holder->addChild(background.node);
            background.play(0, 155, true);
            // The map's sparkles shine for a moment after it opens, then settle.
            for (PoolSlot emitter : {pool::dream_map_sparkle_1, pool::dream_map_sparkle_2, pool::dream_map_sparkle_3,
                                     pool::dream_map_sparkle_4, pool::dream_map_sparkle_5})
                if (auto* sparkle = child<engine::ParticleSystem>(background.node, {pool::effect_holder, emitter}))
                    sparkle->setDuration(kEmission);
        }
    }
    // Restores the state without a guide before deciding whether it is needed, including the order
    // that puts the guide panel (15) above the first board (14).
    if (guide_ != nullptr) guide_->setVisible(false);
    if (hand_ != nullptr) hand_->setVisible(false);
    if (closeHolder_ != nullptr) closeHolder_->setVisible(true);
    if (holders_[0] != nullptr) holders_[0]->setLocalZOrder(14);
    if (guide_ != nullptr) guide_->setLocalZOrder(15);
    if (getBoolValue(keys::showDreamDashLevelGuide, false)) return;
    // Stored before the guide plays, so it is not repeated even if the player leaves halfway. From
    // now on GameDreamDash::open goes straight to the board.
    setBoolValue(keys::showDreamDashLevelGuide, true);
    if (guide_ != nullptr) guide_->setVisible(true);
    // While the guide is up the close button is hidden and the way on is the current board;
    // onBoard brings the button back.
    if (closeHolder_ != nullptr) closeHolder_->setVisible(false);
    ui::afterDelay(this, 2.2f, [this] { layout_.play(100, 110); });
    // The extra 0.1667 s is the ten frames from 100 to 110 at 60 frames a second. The orders are
    // then swapped, which lifts the first board above the guide panel just as the hand appears
    // beside it.
    ui::afterDelay(this, 2.2f + 0.1667f, [this] {
        if (guide_ != nullptr) guide_->setLocalZOrder(14);
        if (holders_[0] != nullptr) holders_[0]->setLocalZOrder(15);
        layout_.play(110, 160);
        if (hand_ != nullptr) hand_->setVisible(true);
    });
}

void GameDreamDashLevel::onTick() {
    // getLeftTime gives -1 once the event is over; the lower bound makes that read as zero time.
    if (timeText_ != nullptr) setLabelText(timeText_, formatDaysTime(std::max(GameDreamDash::getLeftTime(), 0)));
}

// Sets the five boards from the stored level, either at once or, after a board was completed, with
// the completion and unlocking animations.
void GameDreamDashLevel::refreshLevels() {
    if (auto* bonus = child<engine::ui::Text>(panel_, {pool::dream_bonus_caption, pool::dream_board_total}))
        setLabelText(bonus, formatThousands(kBonus));
    const int h = boardToPlay();
    const int old = std::clamp(getIntValue(keys::dice_level_old, 0), 0, kBoards - 1);
    if (getBoolValue(keys::bCompleteAllBoards, false)) {
        // The flag is cleared and the coins are credited right here, before the popup. Leaving the
        // map early can't lose the bonus, and coming back can't pay it twice; the popup only
        // displays it.
        setBoolValue(keys::bCompleteAllBoards, false);
        ItemManager::addCount(kItemCoins, kBonus);
        ui::afterDelay(this, 0.3f, [this] { showBoardSetBonus(); });
    }
    auto frame = [this](int i, int f) {
        if (timelines_[i]) timelines_[i]->gotoFrameAndPause(f);
    };
    // With no animation waiting, each board goes straight to its resting frame. For h = 2, boards
    // 0 and 1 are completed, 2 is to play, 3 and 4 are locked. Completed boards stay enabled, but
    // onBoard ignores them after the tap sound.
    if (!getBoolValue(keys::showDiceLevelAni, false)) {
        for (int i = 0; i < kBoards; ++i) {
            if (boards_[i] != nullptr) boards_[i]->setEnabled(i <= h);
            frame(i, i < h ? kCompleted : i == h ? kToPlay : kLocked);
        }
        return;
    }
    // Cleared first so that the animation plays once. For h = 2 and old = 1, board 0 is set to
    // completed, boards 2 to 4 are locked, and board 1 is left alone here because its completion
    // is played below.
    setBoolValue(keys::showDiceLevelAni, false);
    for (int i = 0; i < kBoards; ++i) {
        if (i >= h && boards_[i] != nullptr) boards_[i]->setEnabled(false);
        if (i >= h) frame(i, kLocked);
        if (i < h - 1) frame(i, kCompleted);
    }
    // A new board set plays no completion on its first board: the fifth was the one completed.
    if (h > 0 && timelines_[std::min(old, kBoards - 1)]) timelines_[std::min(old, kBoards - 1)]->gotoFrameAndPlay(60, 110, false);
    // 0.8333 s is the length of the completion, 50 frames at 60 a second, so the next board
    // unlocks only when the previous one is done.
    ui::afterDelay(this, 0.8333f, [this, h] {
        if (timelines_[h]) timelines_[h]->gotoFrameAndPlay(120, 195, false);
    });
    // The further 1.25 s covers the 75 frames of unlocking. The board stays disabled until then,
    // so it can't be entered in mid-animation.
    ui::afterDelay(this, 0.8333f + 1.25f, [this, h] {
        if (boards_[h] != nullptr) boards_[h]->setEnabled(true);
    });
}

// Only the current board leads on; taps on others change nothing. The guide is cleared away and
// the close button restored before leaving.
void GameDreamDashLevel::onBoard(int i) {
    if (i != boardToPlay()) return;
    if (guide_ != nullptr) guide_->setVisible(false);
    if (hand_ != nullptr) hand_->setVisible(false);
    if (closeHolder_ != nullptr) closeHolder_->setVisible(true);
    leave(true);
}

// If close() returns false nothing further happens, so a refused close can't open the board.
void GameDreamDashLevel::leave(bool toBoard) {
    if (!close()) return;
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    if (toBoard) showLayer(kLayerDreamDash);
}

// Shows the bonus as a number counting up from 0. It pays nothing itself, since refreshLevels has
// already credited the coins. A second call while the popup is open does nothing.
void GameDreamDashLevel::showBoardSetBonus() {
    if (bonus_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_hea_none);
    bonus_ = DreamDashPopup::create(pool::dream_dash_bonus_csb, 47);
    if (bonus_ == nullptr) return;
    addChild(bonus_, 5);
    // 0.7833 s is 47 frames at 60 a second, the length of the opening, after which frames 47 to
    // 346 loop. The timer is attached to the popup and not to the map, since it is of use only
    // while the popup exists.
    ui::afterDelay(bonus_, 0.7833f, [this] { bonus_->play(47, 346, true); });
    bonus_->setTexts(kBonusText, kBonusTitle, 2, kClaimText);
    engine::Node* panel = bonus_->panel();
    bonusLabel_ = ui::Screen::child<engine::ui::Text>(panel, {pool::reward_node, pool::reward_amount});
    if (engine::Node* anchor = ui::Screen::child(panel, {pool::reward_node})) addParticleEffect(anchor, kBonusSparks, {160, -70}, {0.5f, 0.5f}, 1.0f);
    auto* button = bonus_->bind({pool::claim_button}, [this] {
        auto* claim = ui::Screen::child<engine::ui::Button>(bonus_->panel(), {pool::claim_button});
        // Disabling the button on the first tap makes later taps end here. Otherwise a second
        // removal would be scheduled and would find bonus_ already null.
        if (claim == nullptr || !claim->isEnabled()) return;
        playEffect(sfx::browser_accessiblequickly_stl_patient);
        claim->setEnabled(false);
        bonus_->play(346, 368);
        // This timer belongs to the map because it removes the popup. The closing popup is added
        // first, so the map isn't left bare between the two.
        ui::afterDelay(this, 1.0f / 3, [this] {
            showBoardSetDone();
            bonus_->removeFromParent();
            bonus_ = nullptr;
        });
    });
    // Hidden until countUp reaches the full amount. This also means bonus_ can't be removed while
    // the count still needs it.
    if (button != nullptr) button->setVisible(false);
    shown_ = 0;
    soundTimer_ = 0;
    if (bonusLabel_ != nullptr) setLabelText(bonusLabel_, "0");
    schedule([this](float dt) {
        soundTimer_ += dt;
        countUp();
    }, 0.04f, "dream_dash_bonus_count");
}

// Runs every 0.04 s and closes part of the remaining distance, so the number races at first and
// slows near the end.
void GameDreamDashLevel::countUp() {
    const int d = kBonus - shown_;
    // The tick sound has its own pace: after one step the timer stands at 0.04, after two at 0.08,
    // so it plays on about every second step.
    if (soundTimer_ >= 0.06f) {
        soundTimer_ = 0;
        playEffect(sfx::browser_accessiblequickly_adv_africa);
    }
    // The divisions never give 0 in their ranges, so the count always moves. With 100 left it adds
    // 16, then 14 of the remaining 84; with 6 left it adds 3, then 1, and the last 2 are jumped,
    // which makes it end exactly on kBonus.
    if (std::abs(d) >= 7) shown_ += d / 6;
    else if (std::abs(d) >= 3) shown_ += d / 2;
    else shown_ = kBonus;
    if (bonusLabel_ != nullptr) setLabelText(bonusLabel_, formatThousands(shown_));
    if (shown_ != kBonus) return;
    // Stopped before the button appears, so the final branch runs once and no step can follow the
    // claim.
    unschedule("dream_dash_bonus_count");
    auto* button = ui::Screen::child<engine::ui::Button>(bonus_->panel(), {pool::claim_button});
    if (button == nullptr) return;
    button->setVisible(true);
    button->setScale(0.1f);
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)));
}

// The last popup of a finished board set, built like the bonus popup and likewise limited to one
// at a time. Its 0.6 s delay matches 36 opening frames at 60 a second, and frames 36 to 335 then
// loop.
void GameDreamDashLevel::showBoardSetDone() {
    if (done_ != nullptr) return;
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    done_ = DreamDashPopup::create(pool::dream_dash_done_csb, 36);
    if (done_ == nullptr) return;
    addChild(done_, 5);
    ui::afterDelay(done_, 0.6f, [this] { done_->play(36, 335, true); });
    done_->setTexts(kTitleText, kDoneText, 3, kContinueText);
    done_->bind({pool::claim_button}, [this] {
        auto* claim = ui::Screen::child<engine::ui::Button>(done_->panel(), {pool::claim_button});
        // As with the bonus, the disabled button lets only the first tap through, so the popup is
        // removed once.
        if (claim == nullptr || !claim->isEnabled()) return;
        claim->setEnabled(false);
        playEffect(sfx::browser_accessiblequickly_stl_patient);
        done_->play(335, 357);
        // Half a second is longer than the 22 closing frames take at 60 a second, so the animation
        // can finish first. Clearing done_ afterwards allows the popup to be shown again.
        ui::afterDelay(this, 0.5f, [this] {
            done_->removeFromParent();
            done_ = nullptr;
        });
    });
}

}  // namespace peaks::dreamdash
