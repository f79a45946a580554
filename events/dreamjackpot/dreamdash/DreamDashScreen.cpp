// The board screen: building it, filling it for the board level, its tick, buttons and close.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ActionHelpers.h"
#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/DreamDashPopup.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/LayerDreamDashShop.h"
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

constexpr const char* kDiceSkeleton = "the_second/the_model/dice_white.skel";
constexpr const char* kDiceAtlas = "the_second/the_model/dice_white.atlas";
constexpr const char* kGuideSkeleton = "the_second/the_hierarchy/dq_doily_beenies.skel";
constexpr const char* kGuideAtlas = "the_second/the_hierarchy/dq_doily_beenies.atlas";
constexpr const char* kPlaneSkeleton = "the_second/the_log/airplane.skel";
constexpr const char* kPlaneAtlas = "the_second/the_log/airplane.atlas";
// Ids of texts in the language table. addOpeningTexts, addScreenTexts and the label code below
// share them, so a changed id stays in step everywhere.
constexpr int kTitleText = 553, kShopText = 550, kNoDiceText = 301, kPlayText = 302;
constexpr int kRollText = 300, kGuideText = 563;
// Waits in seconds, compared with a strict greater-than, so each is one second short of a round
// span: 172799 is passed at 172800, two full days, 86399 at one day and 1799 at half an hour.
constexpr int kFreeDieWait = 172799, kFirstBuyWait = 86399, kFlyWait = 1799;
constexpr float kArrowLift = 46;

// Finds a child named by the pooled prefix followed by n, so prefix "x" and 3 look up "x3". Names
// count from 1 while the arrays count from 0, hence the i + 1 in the callers. A null parent gives
// null, which lets lookups be nested.
engine::Node* numbered(engine::Node* parent, PoolSlot prefix, int n) {
    return parent != nullptr ? parent->getChildByName(getPoolString(prefix) + std::to_string(n)) : nullptr;
}

void setText(engine::ui::Text* label, const std::string& text) {
    if (label != nullptr) setLabelText(label, text);
}

}  // namespace

// The arrow's points round the board, the same on every board level; index 0 is the start.
engine::Vec2 GameDreamDash::squarePoint(int index) {
    static constexpr std::array<std::array<float, 2>, kSquares> kPoints{{
        {266.54f, 90.31f},   {340.78f, 49.67f},   {417.04f, 11.66f},   {354.89f, -29.19f},  {426.23f, -72.27f},
        {362.66f, -111.12f}, {296.26f, -147.49f}, {231.28f, -187.04f}, {165.24f, -222.71f}, {98.14f, -260.09f},
        {33.92f, -296.83f},  {-40.20f, -256.25f}, {-107.25f, -292.35f}, {-186.08f, -251.13f}, {-261.76f, -209.55f},
        {-336.16f, -167.33f}, {-408.36f, -126.71f}, {-344.14f, -90.29f}, {-418.90f, -49.08f}, {-354.08f, -10.74f},
        {-428.84f, 31.12f},  {-362.70f, 69.78f},  {-295.61f, 104.29f}, {-230.11f, 141.67f}, {-168.13f, 179.37f},
        {-90.82f, 138.79f},  {-28.52f, 176.17f},  {47.48f, 136.87f},   {121.60f, 97.25f},   {197.96f, 56.67f},
    }};
    // Clamping keeps the table read in bounds: -1 gives the first point and kSquares gives the
    // last.
    const auto& p = kPoints[static_cast<size_t>(std::clamp(index, 0, kSquares - 1))];
    return {p[0], p[1]};
}

// Pairs each text with its layout and the path of node names down to its label. Texts that change
// while the screen runs are given as samples holding all ten digits, not as live values, which is
// why digits is appended to the time and star texts.
void GameDreamDash::addOpeningTexts(std::vector<ui::ScreenText>& texts) {
    const PoolSlot board = pool::dream_dash_board_csb;
    const std::string digits = "0123456789";
    texts.push_back({board, {pool::panel_b, pool::dream_title_bar, pool::dream_title}, getStringById(kTitleText)});
    texts.push_back({board, {pool::panel_b, pool::dream_title_bar, pool::dream_board_total}, formatThousands(1234567890)});
    texts.push_back({board, {pool::panel_b, pool::dream_shop_button, pool::dream_shop_label}, getStringById(kShopText)});
    texts.push_back({board, {pool::panel_b, pool::dream_roll_button, pool::dream_roll_label}, getStringById(kRollText)});
    texts.push_back({board, {pool::panel_b, pool::dream_roll_button, pool::dream_dice_badge, pool::dream_dice_count}, digits});
    texts.push_back({board, {pool::panel_b, pool::dream_time_holder, pool::dream_time_text}, formatDaysTime(kWindow) + digits});
    texts.push_back({board, {pool::panel_b, pool::dream_gold_stars}, goldStarText(1234567) + digits});
    texts.push_back({board, {pool::panel_b, pool::node_520x, pool::dream_guide_text}, getStringById(kGuideText)});
    texts.push_back({board, {pool::panel_b, pool::banner, pool::dream_banner_text}, getStringById(kBannerText)});
    texts.push_back({board, {pool::panel_b, pool::dream_first_bubble, pool::dream_first_bubble_text}, getStringById(kBubbleText)});
    texts.push_back({board, {pool::panel_b, pool::dream_no_dice, pool::dream_no_dice_text}, getStringById(kNoDiceText)});
    texts.push_back({board, {pool::panel_b, pool::dream_no_dice, pool::dream_play_button}, getStringById(kPlayText)});
    texts.push_back({board, {pool::panel_b, pool::dream_no_dice, pool::dream_ticket_text}, digits + "/"});
    texts.push_back({pool::dream_dash_intro_csb, {pool::panel_frame, pool::title_text}, getStringById(kTitleText)});
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 11, 18, 19, 20, 21, 22, 23}) texts.push_back(ItemManager::iconText(kind, toolAmount(kind)));
}

// The handlers made in init capture this, so nothing registered under this object may stay in the
// center once it is gone.
GameDreamDash::~GameDreamDash() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void GameDreamDash::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::dream_dash_board_csb, {kTitleText, kShopText, kRollText, kNoDiceText, kPlayText});
}

// Builds in a fixed order: layout, node lookup, then the queued steps that use the found nodes. A
// failed base init or layout load returns false before anything is looked up or queued.
bool GameDreamDash::init() {
    if (!ui::Screen::init()) return false;
    loadDreamDashPictures();
    setIntValue(keys::dream_showtime, getNowSecs());
    if (!loadLayout(pool::dream_dash_board_csb)) return false;
    setCloseFrames(335, 360);
    convertTickets();
    // Has to run before the queued steps: addSkeletons reads panel_, rollButton_ and banner_, and
    // show works on nearly every cached node.
    findNodes();
    // The skeletons, the tools, the board's state and the bar's glow, on the frames after, while
    // the board is not drawn yet.
    buildLater([this] { addSkeletons(); });
    buildLater([this] { placeTools(); });
    // Both handlers are in place before show runs, since show itself can post the first gift
    // notice 0.6 seconds later.
    observeNotice(this, notice::add_dice_num, [this] { onDiceAdded(); });
    observeNotice(this, notice::dream_dash_first_gift, [this] { showFirstGift(); });
    // Queued behind addSkeletons because show ends up in showRollHint, which hides or raises
    // rollGuide_.
    buildLater([this] { show(); });
    buildLater([this] { loadBarGlow(); });
    return true;
}

void GameDreamDash::addSkeletons() {
    // Loops over the addresses of the two members, so the new skeletons are stored in die1_ and
    // die2_ themselves. They start hidden at half size.
    for (engine::SkeletonAnimation** die : {&die1_, &die2_}) {
        *die = engine::SkeletonAnimation::createWithFile(kDiceSkeleton, kDiceAtlas, 1.0f);
        if (*die == nullptr || panel_ == nullptr) continue;
        (*die)->setScale(0.5f);
        (*die)->setVisible(false);
        panel_->addChild(*die, 10);
    }
    rollGuide_ = engine::SkeletonAnimation::createWithFile(kGuideSkeleton, kGuideAtlas, 1.0f);
    if (rollGuide_ != nullptr && rollButton_ != nullptr && panel_ != nullptr) {
        rollGuide_->setScale(1.1f);
        rollGuide_->setAnimation(0, "animation", true);
        // Sits 90 units above the button, taken from the button's position at this moment, before
        // swapRollButton can have moved it.
        rollGuide_->setPosition(rollButton_->getPosition() + engine::Vec2(0, 90));
        rollGuide_->setRotation(-90);
        rollGuide_->setVisible(false);
        panel_->addChild(rollGuide_, 100);
    }
    // The plane hangs on a node inside the banner, so it moves, shows and hides with the banner.
    // Without that node no plane is made.
    if (engine::Node* towing = child(banner_, {pool::dream_plane})) {
        plane_ = engine::SkeletonAnimation::createWithFile(kPlaneSkeleton, kPlaneAtlas, 1.0f);
        if (plane_ != nullptr) towing->addChild(plane_, 100);
    }
}

// Caches the nodes the other methods use and wires the buttons. Parents are looked up before their
// children, because later lookups start from the cached pointers. A node the layout lacks is left
// null, so users of these members test them first.
void GameDreamDash::findNodes() {
    panel_ = child({pool::panel_b});
    arrow_ = child(panel_, {pool::dream_arrow});
    toolsLayer_ = child(panel_, {pool::dream_tools});
    closeHolder_ = child(panel_, {pool::dream_close_holder});
    // While busy_ is set a press still plays its sound but does nothing more; the shop, help and
    // play buttons follow the same rule.
    closeButton_ = onButton(closeHolder_, {pool::dream_close}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (!busy_) close();
    });
    shopButton_ = onButton(panel_, {pool::dream_shop_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (!busy_) openShop();
    });
    if (shopButton_ != nullptr) {
        // The turns add up to zero (5 - 10 + 10 - 5), so repeating the sequence forever never
        // leaves the button tilted.
        auto* rock = engine::Sequence::create(engine::DelayTime::create(5.0f), engine::RotateBy::create(0.1f, 5),
                                              engine::RotateBy::create(0.2f, -10), engine::RotateBy::create(0.2f, 10),
                                              engine::RotateBy::create(0.1f, -5));
        shopButton_->runAction(engine::RepeatForever::create(rock));
    }
    helpButton_ = onButton(panel_, {pool::dream_help_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (busy_ || getParent() == nullptr) return;
        // Help is added to this screen's parent, as a sibling, which is why the handler needs a
        // parent before it goes on.
        if (auto* help = LayerDreamDashHelp::create()) getParent()->addChild(help, 2);
    });
    rollButton_ = onButton(panel_, {pool::dream_roll_button}, [this] {
        if (!busy_) onRollButton();
    });
    diceText_ = child<engine::ui::Text>(rollButton_, {pool::dream_dice_badge, pool::dream_dice_count});
    badge_ = child(rollButton_, {pool::dream_dice_badge});
    dieIcon_ = child(rollButton_, {pool::dream_die_icon});
    hintIcon_ = child(rollButton_, {pool::dream_hint_icon});
    noDice_ = child(panel_, {pool::dream_no_dice});
    playButton_ = onButton(noDice_, {pool::dream_play_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (!busy_) showLayer(kLayerPlayLevel);
    });
    // The resting places are read before any animation runs. swapRollButton measures all its moves
    // from them, so a swap cut short cannot shift where the next one ends.
    if (rollButton_ != nullptr) rollRest_ = rollButton_->getPosition();
    if (noDice_ != nullptr) noDiceRest_ = noDice_->getPosition();
    ticketBar_ = child<engine::ui::LoadingBar>(noDice_, {pool::dream_ticket_bar});
    ticketText_ = child<engine::ui::Text>(noDice_, {pool::dream_ticket_text});
    timeText_ = child<engine::ui::Text>(panel_, {pool::dream_time_holder, pool::dream_time_text});
    totalText_ = child<engine::ui::Text>(panel_, {pool::dream_title_bar, pool::dream_board_total});
    goldText_ = textChild(child(panel_, {pool::dream_gold_stars}));
    barPanel_ = child(panel_, {pool::dream_bar_panel});
    moneyBar_ = child<engine::ui::LoadingBar>(barPanel_, {pool::villa_progress_bar});
    barGlow_ = child(barPanel_, {pool::dream_bar_glow});
    for (int i = 0; i < 3; ++i) thirdLabels_[i] = child<engine::ui::Text>(numbered(barPanel_, pool::gold_item_, i + 1), {pool::progress});
    guide_ = child(panel_, {pool::node_520x});
    firstBubble_ = child(panel_, {pool::dream_first_bubble});
    bubbleClose_ = onButton(firstBubble_, {pool::node_599x}, [this] {
        // Disabled at once so a second tap cannot restart the closing frames; the button and the
        // bubble are hidden a sixth of a second later, while those frames play.
        bubbleClose_->setEnabled(false);
        ui::afterDelay(bubbleClose_, 1.0f / 6, [this] { bubbleClose_->setVisible(false); });
        layout_.play(83, 92);
        ui::afterDelay(firstBubble_, 1.0f / 6, [this] { firstBubble_->setVisible(false); });
    });
    banner_ = child(panel_, {pool::banner});
    introHolder_ = child(panel_, {pool::dream_intro_holder});
    // The money icons fly over everything: they leave the arrow for the panel.
    for (int i = 0; i < 12; ++i) {
        engine::Node* icon = numbered(arrow_, pool::img_money_, i + 1);
        if (icon == nullptr || panel_ == nullptr) continue;
        // Taking the icon off its parent drops the parent's reference, which may be the last one.
        // This one keeps the icon alive until the panel has taken it.
        engine::RefPtr<engine::Node> hold(icon);
        icon->removeFromParentAndCleanup(false);
        panel_->addChild(icon, 20);
        icon->setVisible(false);
        icon->setScale(0.01f);
        moneyIcons_[i] = icon;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio wins so that both sides are covered. A visible size of 1356 by 1017 gives
    // max(1.0, 1.324), so the backgrounds grow by 1.324; a ratio of 1 or less leaves their scale
    // alone.
    const float cover = std::max(visible.width / 1356.0f, visible.height / 768.0f);
    for (int i = 0; i < kBoardLevels; ++i) {
        backgrounds_[i] = numbered(child(panel_, {pool::dream_map_background}), pool::bg_, i + 1);
        if (backgrounds_[i] != nullptr && cover > 1) backgrounds_[i]->setScale(cover);
        maps_[i] = numbered(child(panel_, {pool::dream_maps}), pool::map_, i + 1);
        decorations_[i] = numbered(panel_, pool::node_bg_, i + 1);
        // The trees live inside the level's decoration node, so they disappear with it. Four are
        // cached, but show picks by rewardStep_, which it clamps to 0 to 2.
        for (int t = 0; t < 4; ++t) trees_[i][t] = numbered(decorations_[i], pool::tree_, t + 1);
    }
}

void GameDreamDash::setTexts() {
    if (auto* title = child<engine::ui::Text>(panel_, {pool::dream_title_bar, pool::dream_title})) setLabelText(title, kTitleText);
    if (auto* shop = textChild(child(shopButton_, {pool::dream_shop_label}))) setLabelText(shop, kShopText);
    if (auto* roll = child<engine::ui::Text>(rollButton_, {pool::dream_roll_label})) setLabelText(roll, kRollText);
}

// Fills a label only while it is still empty, so the text is set when first needed and repeated
// calls leave it as it is. More than one line goes to the setLabelText form that takes a line
// count.
void GameDreamDash::labelAt(engine::Node* holder, PoolSlot slot, int id, int lines) {
    auto* text = child<engine::ui::Text>(holder, {slot});
    if (text == nullptr || !text->getString().empty()) return;
    if (lines > 1)
        setLabelText(text, id, lines);
    else
        setLabelText(text, id);
}

// Called from show and swapRollButton just before the panel appears, so a player who has dice does
// not cause these texts to be set.
void GameDreamDash::showNoDiceTexts() {
    labelAt(noDice_, pool::dream_no_dice_text, kNoDiceText, 3);
    if (auto* play = textChild(playButton_); play != nullptr && play->getString().empty()) setLabelText(play, kPlayText);
}

void GameDreamDash::refreshView() { setTexts(); }

// Brings the screen to the saved state: it first hides what an animation may reveal later, then
// picks the level's art, places the arrow, fills the texts and starts the tick. level_ and
// rewardStep_ must be read before the loops below, which choose by them.
void GameDreamDash::show() {
    setVisible(true);
    if (rollButton_ != nullptr) rollButton_->setEnabled(true);
    if (firstBubble_ != nullptr) firstBubble_->setVisible(false);
    if (bubbleClose_ != nullptr) {
        bubbleClose_->setVisible(false);
        bubbleClose_->setEnabled(false);
    }
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    layout_.play(0, 70);
    level_ = boardLevel();
    // The saved step is clamped because it serves as an index into the level's trees.
    rewardStep_ = std::clamp(getIntValue(keys::show_reward_times, 0), 0, 2);
    for (engine::Node* icon : moneyIcons_)
        if (icon != nullptr) icon->setVisible(false);
    for (int i = 0; i < kBoardLevels; ++i) {
        // Exactly one level's art is left visible; the nodes of the other levels stay loaded but
        // hidden.
        for (engine::Node* n : {backgrounds_[i], maps_[i], decorations_[i]})
            if (n != nullptr) n->setVisible(i == level_);
        for (int t = 0; t < 4; ++t)
            if (trees_[i][t] != nullptr) trees_[i][t]->setVisible(i == level_ && t == rewardStep_);
    }
    // The three marks are one, two and three times the level's step: a moneyData value of 500
    // would give 500, 1,000 and 1,500.
    for (int i = 0; i < 3; ++i) setText(thirdLabels_[i], formatThousands(moneyData[level_] * (i + 1)));
    arrowIndex_ = std::clamp(getIntValue(keys::m_arrowIndex, 0), 0, kSquares - 1);
    if (arrow_ != nullptr) {
        // The arrow floats above its square: index 0 stands at y 90.31 + 46 = 136.31. The bobbing
        // below goes 10 up and 10 down, so it always comes back to this point.
        arrow_->setPosition(squarePoint(arrowIndex_) + engine::Vec2(0, kArrowLift));
        arrow_->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.66f, {0, 10}), engine::MoveBy::create(0.66f, {0, -10}))));
    }
    refreshBar();
    // The roll button and the no-dice panel share one role, and exactly one of them is shown,
    // depending on whether there is at least one die.
    const bool dice = getDiceCount() >= 1;
    if (rollButton_ != nullptr) rollButton_->setVisible(dice);
    if (noDice_ != nullptr) noDice_->setVisible(!dice);
    if (!dice) showNoDiceTexts();
    refreshCounts();
    showGoldStars();
    setText(totalText_, formatThousands(moneyTotalData[level_]));
    if (getIntValue(keys::dream_showtime, 0) == 0) setIntValue(keys::dream_showtime, getNowSecs());
    // One call by hand fills the time at once; the scheduled ones start only a second later.
    onTick();
    schedule([this](float) { onTick(); }, 1.0f, "dream_dash_tick");
    showRollHint();
    animateDiceIcon(1);
    const int now = getNowSecs();
    // A missing intervalTime falls back to now, so a first opening has a gap of 0 and gives
    // nothing. If the last opening was at 1,000,000, an opening at 1,172,800 has a gap of 172800
    // and passes.
    if (now - getIntValue(keys::intervalTime, now) > kFreeDieWait)
        ui::afterDelay(this, 0.6f, [] {
            bFirstBuy() = false;
            postNotice(notice::dream_dash_first_gift);
        });
    // Written on every opening, after the test above, so the gap is counted from the last opening
    // and not from the last gift.
    setIntValue(keys::intervalTime, now);
    // Both waits must have passed. Here a missing key counts as 0, so the gap is the whole clock
    // value. Stamping the fly time below keeps the banner from flying again on a reopening within
    // the half hour.
    if (now - getIntValue(keys::intervalFirstBuyTime, 0) > kFirstBuyWait && now - getIntValue(keys::intervalFlyTime, 0) > kFlyWait) {
        ui::afterDelay(this, 0.6f, [this] { flyBanner(); });
        setIntValue(keys::intervalFlyTime, now);
    }
    showBoardIntro();
}

void GameDreamDash::refreshCounts() {
    const int tickets = getTickets();
    // Multiplies before dividing, since the sum is in whole numbers: with 12 to a fill, 5 tickets
    // give 500 / 12 = 41 percent. The bar stops at 100, while the text beside it shows the full
    // ticket count.
    if (ticketBar_ != nullptr) ticketBar_->setPercent(static_cast<float>(std::min(tickets, kTicketsPerFill) * 100 / kTicketsPerFill));
    setText(ticketText_, std::to_string(tickets) + "/12");
    setText(diceText_, std::to_string(getDiceCount()));
}

void GameDreamDash::showGoldStars() {
    setText(goldText_, goldStarText(goldStars()));
}

// Runs once from show and then every second. The event time is held at 0 once it is over, while
// the gift part runs only as long as giftOnBoard_ is set.
void GameDreamDash::onTick() {
    const int left = getLeftTime();
    setText(timeText_, formatDaysTime(std::max(left, 0)));
    if (!giftOnBoard_) return;
    const int giftLeft = getGiftTimeLeft();
    // A gift with exactly 0 seconds left still counts as there; it goes on the first tick below 0.
    // Clearing the flag then makes later ticks return early.
    if (giftLeft < 0) {
        if (giftIcon_ != nullptr) giftIcon_->setVisible(false);
        giftOnBoard_ = false;
        setText(giftText_, formatCountdown(0));
        return;
    }
    setText(giftText_, formatCountdown(giftLeft));
}

// The die check comes first, so a press without dice changes no counter or flag. Otherwise it
// counts the press, clears away the guide and hands over to roll.
void GameDreamDash::onRollButton() {
    if (getDiceCount() < 1) return;
    addIntValue(keys::showDiceGuideTimes, 1, 0);
    if (rollGuide_ != nullptr) rollGuide_->setVisible(false);
    // showRollHint hides the close button while the guide is up, so it has to be brought back
    // here.
    if (closeHolder_ != nullptr) closeHolder_->setVisible(true);
    // Plays these frames on the first roll only. The same flag tells showRollHint that the guide
    // is no longer needed.
    if (!getBoolValue(keys::showDreamDashGuide, false)) {
        layout_.play(100, 160);
        setBoolValue(keys::showDreamDashGuide, true);
    }
    playEffect(sfx::browser_accessiblequickly_ref_deallocate);
    roll();
}

// Hides all hint parts and restores the close button before deciding, so every early return leaves
// a plain screen.
void GameDreamDash::showRollHint() {
    if (rollGuide_ != nullptr) rollGuide_->setVisible(false);
    if (guide_ != nullptr) guide_->setVisible(false);
    if (hintIcon_ != nullptr) {
        hintIcon_->stopAllActions();
        hintIcon_->setVisible(false);
    }
    if (closeHolder_ != nullptr) closeHolder_->setVisible(true);
    // The counter rises with each press in onRollButton, so the hint comes at counts 0, 1 and 2
    // and stops after the third roll. A hidden roll button, as when there are no dice, gets no
    // hint either.
    if (getIntValue(keys::showDiceGuideTimes, 0) > 2 || rollButton_ == nullptr || !rollButton_->isVisible() || hintIcon_ == nullptr) return;
    hintIcon_->setScale(0.01f);
    hintIcon_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.9167f), engine::CallFunc::create([this] {
            // Read when the delay ends, not when it is set up, so a first roll begun in the
            // meantime keeps the guide from coming up.
            if (!getBoolValue(keys::showDreamDashGuide, false)) {
                labelAt(guide_, pool::dream_guide_text, kGuideText, 1);
                if (rollGuide_ != nullptr) rollGuide_->setVisible(true);
                if (guide_ != nullptr) guide_->setVisible(true);
                // With the guide up, the close button stays hidden until the player rolls or
                // showRollHint runs again.
                if (closeHolder_ != nullptr) closeHolder_->setVisible(false);
            }
        }),
        engine::Show::create(), engine::ScaleTo::create(0.2f, 1.0f)));
}

// A chain of animations in which each kind ends by starting the next: 1 opens with a short wait, 3
// with a wobble and then goes to 4, and 1, 2 and 4 all lead to 2, which repeats itself.
void GameDreamDash::animateDiceIcon(int kind) {
    if (dieIcon_ == nullptr) return;
    dieIcon_->stopAllActions();
    dieIcon_->setScale(0.88f);
    dieIcon_->setRotation(0);
    // Builds a new action on each call, because one action object cannot stand at two places in a
    // sequence, as case 2 would need. The rise and fall cancel out, and the scale returns to the
    // 0.88 set above.
    auto cycle = [] {
        return engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(1.2f, {0, 15}), engine::ScaleTo::create(1.2f, 0.95f)),
                                        engine::Spawn::create(engine::MoveBy::create(1.2f, {0, -15}), engine::ScaleTo::create(1.2f, 0.88f)));
    };
    // The turns sum to zero (-15 + 30 - 28 + 26 - 23 + 10), so the icon ends upright after 0.83
    // seconds.
    auto wobble = [] {
        return engine::Sequence::create(engine::RotateBy::create(0.1f, -15), engine::RotateBy::create(0.2f, 30),
                                        engine::RotateBy::create(0.18f, -28), engine::RotateBy::create(0.16f, 26),
                                        engine::RotateBy::create(0.13f, -23), engine::RotateBy::create(0.06f, 10));
    };
    auto next = [this](int k) { return engine::CallFunc::create([this, k] { animateDiceIcon(k); }); };
    switch (kind) {
        case 1: dieIcon_->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f), cycle(), wobble(), next(2))); break;
        case 2: dieIcon_->runAction(engine::Sequence::create(cycle(), cycle(), wobble(), next(2))); break;
        case 3: dieIcon_->runAction(engine::Sequence::create(wobble(), next(4))); break;
        default: dieIcon_->runAction(engine::Sequence::create(cycle(), wobble(), next(2))); break;
    }
}

// Swells from 1.5 to 2.3 and settles at 1.0 in 0.48 seconds. The scale is set outright at the
// start, so a badge of any size begins the same way.
void GameDreamDash::popBadge() {
    if (badge_ == nullptr) return;
    badge_->setScale(1.5f);
    badge_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.18f, 2.3f), engine::DelayTime::create(0.02f),
                                               engine::ScaleTo::create(0.18f, 1.5f), engine::ScaleTo::create(0.1f, 1.0f)));
    addParticleEffect(rollButton_, "somebody/browser_accessiblequickly_url_transactional.plist", {206.04f, 37.33f}, {0.5f, 0.5f}, 1.0f);
    addParticleEffect(rollButton_, "somebody/browser_accessiblequickly_lea_zero.plist", {206.04f, 37.33f}, {0.5f, 0.5f}, 1.0f);
}

// Trades the roll button for the no-dice panel or back. The one leaving hops up, drops 300 below
// its place, hides, and is put back at rest while unseen; the one arriving rises from 300 below,
// overshoots and settles.
void GameDreamDash::swapRollButton(bool dice) {
    if (rollButton_ == nullptr || noDice_ == nullptr) return;
    const float kRollY = rollRest_.y, kPanelY = noDiceRest_.y;
    const float rx = rollRest_.x, px = noDiceRest_.x;
    // Both nodes must be free of an earlier swap, or two sets of moves would pull on them
    // together.
    rollButton_->stopAllActions();
    noDice_->stopAllActions();
    if (dice) {
        noDice_->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, {px, kPanelY + 60}),
                                                    engine::MoveTo::create(0.25f, {px, kPanelY - 300}), engine::Hide::create(),
                                                    engine::Place::create({px, kPanelY})));
        // A stopped swap may have left the button grey or scaled, since its restoring steps come
        // later in that sequence, so both are reset here.
        rollButton_->setColor({255, 255, 255});
        rollButton_->setScale(1.0f);
        rollButton_->setPosition({rx, kRollY - 300});
        rollButton_->runAction(engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(0.1f),
                                                        engine::MoveTo::create(0.2f, {rx, kRollY + 50}),
                                                        engine::MoveTo::create(0.25f, {rx, kRollY})));
        return;
    }
    // The labels are filled before the panel comes into view.
    showNoDiceTexts();
    noDice_->setPosition({px, kPanelY - 300});
    noDice_->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::Show::create(),
                                                engine::MoveTo::create(0.2f, {px, kPanelY + 60}), engine::MoveTo::create(0.15f, {px, kPanelY})));
    rollButton_->setColor({160, 160, 160});
    // The button shrinks in grey and turns white again as it grows back. The moves after that are
    // relative, 50 up and then 300 down, so the closing Place and ScaleTo are what return it to
    // its exact rest.
    rollButton_->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.1f, 0.8f), engine::CallFunc::create([this] { rollButton_->setColor({255, 255, 255}); }),
        engine::ScaleTo::create(0.1f, 1.0f), engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.1f), engine::MoveBy::create(0.2f, {0, 50})),
        engine::CallFunc::create([this] {
            if (hintIcon_ != nullptr) hintIcon_->setVisible(false);
        }),
        engine::Spawn::create(engine::ScaleTo::create(0.15f, 1.1f), engine::MoveBy::create(0.15f, {0, -300})), engine::Hide::create(),
        engine::Place::create({rx, kRollY}), engine::ScaleTo::create(0.0f, 1.0f)));
}

void GameDreamDash::openShop() {
    // Added as a child of this screen, so the shop is taken away with it.
    if (auto* shop = LayerDreamDashShop::create()) addChild(shop, 2);
}

void GameDreamDash::showBoardIntro() {
    // A non-null intro_ means one is still playing, so a second call adds nothing.
    if (intro_ != nullptr || introHolder_ == nullptr) return;
    ui::LoadedLayout intro = ui::loadLayout(pool::dream_dash_intro_csb);
    if (!intro) return;
    intro_ = intro.node;
    introHolder_->addChild(intro_, 20);
    if (auto* title = child<engine::ui::Text>(intro_, {pool::panel_frame, pool::title_text})) setLabelText(title, kTitleText);
    intro.play(0, 100);
    // The delay is tied to the intro itself. Clearing the pointer along with the removal lets a
    // later call build a new intro and leaves nothing pointing at the removed node.
    ui::afterDelay(intro_, 2.5f, [this] {
        intro_->removeFromParent();
        intro_ = nullptr;
    });
}

void GameDreamDash::close() {
    // When the base refuses the close, the sound and the change to the level layer are skipped as
    // well.
    if (!ui::Screen::close()) return;
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    showLayer(kLayerDreamDashLevel);
}

}  // namespace peaks::dreamdash
