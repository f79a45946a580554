/*
 * Runs the win popup from preparation ahead of time to the step to the next level. Before entry,
 * repeated calls of renderTextsAhead fill in the counts, build the event panels and render the
 * texts in small portions. onEnter settles the win once: stars, hooks and win time. refreshView
 * then pays the level coins, places the event panels and starts the chain of delays that drops the
 * stars one by one, the first of which may also double the coins. continueToNextLevel raises the
 * level and posts the notice to move on. paidCoins and shownTotal carry the amounts between these
 * steps.
 */
#include "cardgame/layers/LayerWin.h"

#include <algorithm>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LevelEvents.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/layers/WonLayerPanel.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/ActionHelpers.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {


namespace {

// Named for their part here; the slot texts do not say it.
constexpr PoolSlot kSlotStreakGroup = pool::countdown_b, kSlotLevelGroup = pool::same_group;
constexpr PoolSlot kSlotPanelFile = pool::layout_2980_csb;
constexpr PoolSlot kCaptionSlots[] = {pool::coin_caption_first, pool::coin_caption_second, pool::coin_caption_third};
constexpr int kCaptionRows[] = {79, 80, 81};
constexpr int kContinueRow = 82;
constexpr int kBackgroundLastFrame = 150, kPanelLastFrame = 35, kBoostLastFrame = 110;
// The star's own node inside its slot; the slot text names the chest's filling marker too.
constexpr PoolSlot kSlotStar = pool::chest_filling_marker;
constexpr float kStarRise = 250, kStarStartScale = 5, kStarStartRotation = 90;
constexpr uint8_t kStarStartOpacity = 60;
constexpr float kPanelX = 652, kPanelTopY = 655, kPanelRow = 110;
constexpr int kPanelZ = 10, kBoostZ = 11;
// The light of a three-star win, behind the middle of the star row.
constexpr const char* kStarLightFile = "the_second/the_dtd/star_win_light.skel";
constexpr const char* kStarLightAtlas = "the_second/the_dtd/star_win_light.atlas";
const engine::Vec2 kStarLightAt(280, 342);
// A landed star's burst and the glitter that stays a while, at the star's middle.
constexpr const char* kStarBurstFile = "somebody/browser_accessiblequickly_may_jealous.plist";
constexpr const char* kStarGlitterFile = "somebody/browser_accessiblequickly_laz_arbitrary.plist";
const engine::Vec2 kStarEffectAt(63, 62);
constexpr float kStarBurstSeconds = 0.5f, kStarGlitterSeconds = 3.0f;
// The trail that flies to an event panel and its flash there.
constexpr const char* kPanelTrailFile = "somebody/browser_accessiblequickly_pop_she.plist";
constexpr float kPanelTrailSeconds = 0.7f, kPanelFlashSeconds = 0.75f;
constexpr int kPanelFlashLastFrame = 45;

// Sorts a copy, so the registered order stays untouched, and panels with equal order keep their
// registration order. buildPanelAhead and showPanels both go through here and so see the same
// sequence.
std::vector<LevelWonHooks::Panel> sortedPanels() {
    std::vector<LevelWonHooks::Panel> panels = levelWonHooks().panels;
    std::stable_sort(panels.begin(), panels.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return panels;
}

// A panel lacking its condition or its maker counts as not showing. The condition is asked anew on
// each call, so the answer can change between building ahead and entry.
bool isShowing(const LevelWonHooks::Panel& p) { return p.condition && p.condition() && p.make; }

// The node name is what lets showPanels find a panel built earlier. A maker may return null, and
// then nothing is added and the caller gets the null.
WonLayerPanel* addPanel(engine::Node* layer, const LevelWonHooks::Panel& panel) {
    WonLayerPanel* node = panel.make();
    if (node != nullptr) layer->addChild(node, kPanelZ, getPoolString(panel.nodeName));
    return node;
}

}  // namespace

std::string LayerWin::nodeName() { return getPoolString(pool::win_layer); }

void LayerWin::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    const std::string digits = "0123456789";
    for (int i = 0; i < 3; ++i)
        texts.push_back({kSlotPanelFile, {pool::panel_frame, pool::panel, pool::coin_board, kCaptionSlots[i]},
                         getStringById(kCaptionRows[i])});
    texts.push_back({kSlotPanelFile, {pool::panel_frame, pool::panel, pool::continue_button}, getStringById(kContinueRow)});
    // The three coin labels list the ten digits in place of a number, since the amounts are not
    // known this early.
    texts.push_back({kSlotPanelFile, {pool::panel_frame, pool::panel, kSlotStreakGroup}, digits});
    texts.push_back({kSlotPanelFile, {pool::panel_frame, pool::panel, kSlotLevelGroup}, digits});
    texts.push_back({kSlotPanelFile, {pool::panel_frame, pool::panel, pool::coin_board, pool::total_coins_label}, digits});
    // The running events' panels are built ahead with the layer, their texts loaded before.
    for (const LevelWonHooks::Panel& p : levelWonHooks().panels)
        if (p.texts && isShowing(p)) p.texts(texts);
}

void LayerWin::preloadPictures() {
    // The loader is handed to the cache here rather than called. buildPanelAhead calls it later,
    // when the panel is about to be made.
    for (const LevelWonHooks::Panel& p : levelWonHooks().panels)
        if (p.pictures && isShowing(p)) engine::SpriteFrameCache::getInstance()->preloadInstead(p.pictures);
}

bool LayerWin::init() {
    if (!PopupScreen::init()) return false;
    if (openPopup(pool::win_csb, kBackgroundLastFrame)) {
        if (engine::Node* glow = child({pool::effect_holder})) glow->setLocalZOrder(1);
        panelLayout = ui::loadLayout(kSlotPanelFile);
        if (panelLayout) {
            root()->addChild(panelLayout.node);
            // The panel waits on frame 0 until refreshView plays it after its delay, while the
            // background layout has been opened separately.
            panelLayout.pause(0);
        }
    }

    // Stays null if the layout did not load, so settle and onStarLanded test it before they touch
    // it.
    panel = child(panelLayout.node, {pool::panel_frame, pool::panel});
    closeButton = onButton(panel, {pool::close_button}, [this] { continueToNextLevel(); });
    continueButton = onButton(panel, {pool::continue_button}, [this] { continueToNextLevel(); });

    engine::Node* coinBoard = child(panel, {pool::coin_board});
    for (int i = 0; i < 3; ++i) setLabelText(child<engine::ui::Text>(coinBoard, {kCaptionSlots[i]}), kCaptionRows[i]);
    setLabelText(textChild(continueButton), kContinueRow);
    streakCoinsLabel = textChild(child(panel, {kSlotStreakGroup}));
    levelCoinsLabel = textChild(child(panel, {kSlotLevelGroup}));
    totalCoinsLabel = child<engine::ui::Text>(coinBoard, {pool::total_coins_label});
    coinBonusMarker = child(panel, {kSlotLevelGroup, pool::coin_bonus_marker});
    for (int i = 0; i < 3; ++i) {
        // Slot names count from 1 and the array from 0, so stars[0] belongs to the slot ending in
        // 1. A missing slot leaves a null entry, which revealStar and onStarLanded allow for.
        engine::Node* slot = panel == nullptr ? nullptr
                                              : panel->getChildByName(getPoolString(pool::star_slot_) + std::to_string(i + 1));
        stars[i] = child(slot, {kSlotStar});
        // Hidden until revealStar drops it in, so stars that were not earned never appear.
        if (stars[i] != nullptr) stars[i]->setVisible(false);
    }
    return true;
}

void LayerWin::onEnter() {
    // The list holds plain node pointers. It is dropped on entry, as rendering ahead is over and
    // showPanels may remove nodes that it names.
    unrendered_.clear();
    // Entering the scene again must not book the win twice. Settling comes before the base class's
    // entry, so the star count is up to date for whatever that sets off.
    if (!settled_) settle();
    PopupScreen::onEnter();
}

void LayerWin::settle() {
    settled_ = true;
    // Comes first because the light and the hooks below both read the count it updates.
    ItemStarProgress::updateStars();
    if (ItemStarProgress::getStarsCount() == 3 && panel != nullptr) {
        auto* light = engine::SkeletonAnimation::createWithFile(kStarLightFile, kStarLightAtlas);
        light->setAnimation(0, "animation", true);
        // Behind the star row, which the layout raises above it.
        light->setPosition(kStarLightAt);
        panel->addChild(light, 0, "light");
    }
    for (const auto& booked : levelWonHooks().onLevelWon)
        if (booked) booked(ItemStarProgress::getStarsCount());
    // The time of the previous win is saved in the session before the current time overwrites it.
    // In the opposite order getSecondsSinceLastWin would measure from this win.
    LevelSession::get().lastWinTime = getIntValue(keys::last_win_time, 0);
    setIntValue(keys::last_win_time, getNowSecs());
}

// Besides filling the labels this sets paidCoins, the amount refreshView pays out. It runs once
// ahead of entry and again on entry, so a bonus or level that changed in between is still counted.
void LayerWin::showCoinCounts() {
    const int bonus = ItemManager::getCount(kItemBonusLevelCoins);
    if (coinBonusMarker != nullptr) coinBonusMarker->setVisible(bonus > 0);
    paidCoins = levelCoins(currentLevel(), bonus);
    setLabelText(streakCoinsLabel, formatThousands(LevelSession::get().streakCoinsCount));
    setLabelText(levelCoinsLabel, formatThousands(paidCoins));
    setLabelText(totalCoinsLabel, formatThousands(paidCoins + LevelSession::get().streakCoinsCount));
}

// Does one portion of the work a call and returns true when nothing is left, so it has to be
// called again until then. With one panel that has pictures, the first call fills the counts, the
// second takes the pictures, the third adds the panel, and the fourth lists the texts and starts
// rendering.
bool LayerWin::renderTextsAhead(std::chrono::microseconds budget) {
    if (!countsShown_) {
        // The counts the entry will show, so it finds them laid out and rendered.
        countsShown_ = true;
        showCoinCounts();
        // Its worker starts here rather than on the entry frame.
        preloadNextTable();
        return false;
    }
    // Panels come before the listing, so the texts inside them are found by the walk as well.
    if (buildPanelAhead()) return false;
    if (!textsListed_) {
        textsListed_ = true;
        // Walks the whole tree with its own stack, starting at this layer, and collects the text
        // nodes. It runs once, until recountAhead clears textsListed_.
        std::vector<engine::Node*> walk{this};
        while (!walk.empty()) {
            engine::Node* n = walk.back();
            walk.pop_back();
            if (dynamic_cast<engine::ui::Text*>(n) != nullptr) unrendered_.push_back(n);
            for (engine::Node* c : n->getChildren()) walk.push_back(c);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    while (!unrendered_.empty()) {
        // Asking for the texture makes the text render now instead of on the frame that first
        // draws it.
        static_cast<engine::ui::Text*>(unrendered_.back())->getVirtualRenderer()->getTextTexture();
        unrendered_.pop_back();
        // The clock is checked after a text is done, so even a zero budget gets one text rendered
        // per call and the list keeps shrinking. A single slow text can overrun the budget.
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return unrendered_.empty();
}

// Makes the next calls of renderTextsAhead redo the counts and list the texts afresh. panelsTried_
// is left as it is, so panels already built are not built a second time.
void LayerWin::recountAhead() {
    countsShown_ = false;
    textsListed_ = false;
    unrendered_.clear();
}

// Relies on currentLevel still being the level just won. Once continueToNextLevel has raised it,
// the same sum would point one level too far.
void LayerWin::preloadNextTable() {
    // The next level's table decodes while this layer plays, not when its deal starts.
    engine::TextureCache::getInstance()->preload(LayerGame::backgroundFile(currentLevel() + 1, getIntValue(keys::a_test_bg, 0)));
}

// Whole-number division raises the pay by 10 for each 95 levels: levels 1 to 94 pay 100, level 95
// pays 110. The bonus is a percentage on top, cut down to whole coins. Level 200 gives 200 / 95 =
// 2, so 120, and a bonus of 50 makes it 180. A bonus of zero or less changes nothing.
int LayerWin::levelCoins(int level, int coinBonus) {
    int coins = (level / 95) * 10 + 100;
    if (coinBonus > 0) coins = static_cast<int>(static_cast<float>(coins) * (1.0f + static_cast<float>(coinBonus) / 100.0f));
    return coins;
}

// Returns 0 when there was no earlier win. With a stored time of 1000 and a current time of 1060
// it returns 60.
int LayerWin::getSecondsSinceLastWin() { return LevelSession::get().lastWinTime < 1 ? 0 : getNowSecs() - LevelSession::get().lastWinTime; }

// Pays the coins and starts the show, so a second call would pay again. The counts are worked out
// first because paidCoins is needed for both the payment and the total.
void LayerWin::refreshView() {
    const int level = currentLevel();
    const int stars = ItemStarProgress::getStarsCount();
    showCoinCounts();
    if (level <= 499) {
        sendLevelEvent("win_left_blcards", level, LevelSession::get().leftCardsCount);
        sendLevelEvent("win_stars", level, stars);
        sendLevelEvent("win_score", level, LevelSession::get().score / 1000);
        sendLevelEvent("win_play_times", level, getIntValue(keys::level_play_times, 0));
        sendLevelEvent("win_play_how_long", level, secondsPlayedSince(LevelSession::get().startTime) / 600);
    }
    // Cleared only after win_play_times has been sent, which would otherwise report 0 tries. The
    // next level starts counting afresh.
    setIntValue(keys::level_play_times, 0);
    preloadNextTable();
    // Up to level 19 the background group is logged along with the level, so level 7 in group 2
    // logs 7@2r. Other group values log nothing.
    if (level <= 19) {
        const int group = getIntValue(keys::a_test_bg, 0);
        if (group == 2) logEvent("a_test_bg", std::to_string(level) + "@2r");
        else if (group == 1) logEvent("a_test_bg", std::to_string(level) + "@1r");
    }
    // shownTotal takes in the streak coins, while the payment below adds paidCoins alone.
    // revealStar uses shownTotal as the amount to double.
    shownTotal = paidCoins + LevelSession::get().streakCoinsCount;
    ItemCoinsCount::addCount(paidCoins);
    playEffect(sfx::browser_accessiblequickly_bas_tall);
    showPanels(stars);
    // The star count is captured by value. The first star starts one kStarDelaySeconds after the
    // panel, the second after two, and the limit of 3 protects the array. With no stars revealStar
    // never runs, and so neither does the coin doubling inside it.
    ui::afterDelay(this, kPanelDelaySeconds, [this, stars] {
        panelLayout.play(0, kPanelLastFrame);
        for (int i = 0; i < stars && i < 3; ++i)
            ui::afterDelay(this, kStarDelaySeconds * static_cast<float>(i + 1), [this, i] { revealStar(i); });
    });
}

// Takes one step a call and returns true if it did something, false once the list is used up.
// panelsTried_ keeps the place between calls and is an index into a freshly sorted copy, so the
// registered panels must not change while this is going on.
bool LayerWin::buildPanelAhead() {
    const std::vector<LevelWonHooks::Panel> panels = sortedPanels();
    for (; panelsTried_ < panels.size(); ++panelsTried_) {
        const LevelWonHooks::Panel& p = panels[panelsTried_];
        // A panel not showing now is passed over for good here. If its condition holds by the time
        // of entry, showPanels makes it then.
        if (!isShowing(p)) continue;
        // Its sheets, read since the cascade started, are taken in a frame of their own.
        if (p.pictures && !picturesTaken_) {
            p.pictures();
            picturesTaken_ = true;
            return true;
        }
        addPanel(this, p);
        // The return inside the loop skips the loop's own increment, so the index is moved on by
        // hand. It moves even if the maker gave nothing, and showPanels tries that panel once
        // more.
        ++panelsTried_;
        picturesTaken_ = false;
        return true;
    }
    return false;
}

// Brings the panels built ahead in line with what is due now: it removes those no longer showing,
// makes those still missing and places the rest. It therefore works even if nothing was built
// ahead.
void LayerWin::showPanels(int stars) {
    eventPanels.clear();
    for (const LevelWonHooks::Panel& p : sortedPanels()) {
        auto* node = dynamic_cast<WonLayerPanel*>(getChildByName(getPoolString(p.nodeName)));
        if (!isShowing(p)) {
            // Its event ended while the cascade played.
            if (node != nullptr) node->removeFromParent();
            continue;
        }
        if (node == nullptr) node = addPanel(this, p);
        if (node == nullptr) continue;
        // The row is the number of panels placed so far, not the place in the sorted list, so
        // skipped panels leave no gap. The rows start at a height of 655 and go down by 110,
        // giving 655, 545, 435.
        const float row = static_cast<float>(eventPanels.size());
        node->setPosition(kPanelX + (isWideScreen() ? kWideShift : 0), kPanelTopY - kPanelRow * row);
        node->bank(stars);
        // Must run before push_back, while the size is still the row of this panel.
        showPanelEffect(static_cast<int>(eventPanels.size()));
        eventPanels.push_back(node);
    }
}

// Each row starts 0.2 seconds after the one above it: row 0 at about 0.78 seconds, row 2 at about
// 1.18. The heights follow the same formula as in showPanels, so the two have to change together.
void LayerWin::showPanelEffect(int row) {
    const engine::Vec2 point((isWideScreen() ? 545.0f : 465.0f), kPanelTopY - kPanelRow * static_cast<float>(row));
    ui::afterDelay(this, static_cast<float>(row) * 0.2f + 0.7833333f, [this, point] {
        // The trail starts 250 to the left of the panel and 250 below it, then flies up to the
        // point where the flash opens.
        engine::ParticleSystem* trail = addParticleEffect(this, kPanelTrailFile, point - engine::Vec2(250, 250),
                                                          engine::Vec2(0.5f, 0.5f), 1.0f);
        if (trail == nullptr) return;
        trail->setLocalZOrder(kBoostZ);
        trail->runAction(engine::Sequence::create(
            engine::MoveTo::create(kPanelTrailSeconds, point), engine::CallFunc::create([this, point] {
                ui::LoadedLayout flash = ui::loadLayout(pool::panel_arrival_csb);
                if (flash) {
                    flash.node->setPosition(point);
                    // The flash is added to this layer and not to the trail, because the trail
                    // removes itself right after this callback and would take the flash along.
                    addChild(flash.node, kBoostZ);
                    flash.play(0, kPanelFlashLastFrame);
                    engine::Node* node = flash.node;
                    ui::afterDelay(this, kPanelFlashSeconds, [node] { node->removeFromParent(); });
                }
            }),
            engine::RemoveSelf::create()));
    });
}

void LayerWin::revealStar(int i) {
    // Tied to the first star so that the doubling happens once per win, whatever the number of
    // stars.
    if (i == 0 && ItemManager::getUnlimitedLeftTime(kItemLevelCoinsBoost) > 0) {
        const engine::Vec2 centre(isWideScreen() ? 720.0f : 640.0f, 360.0f);
        ui::LoadedLayout boost = ui::loadLayout(pool::level_won_layer_csb);
        if (boost) {
            boost.node->setPosition(centre);
            addChild(boost.node, kBoostZ);
            boost.play(0, kBoostLastFrame);
        }
        // The doubling is stored at once; the flight only shows it.
        const int total = shownTotal;
        // The old total is exactly the extra amount to hand out. With 120 level coins and 30
        // streak coins, total is 150, another 150 goes to the counter, and the label ends at 300.
        shownTotal = total * 2;
        // Onto the counter's coin icon, where every coin flight lands.
        const engine::Vec2 counter = ItemCoinsCount::state().endPos;
        // The flight is added to the parent, so without one the coins are put on the counter
        // directly and the player still gets them.
        if (getParent() != nullptr) ItemCoinsCount::showCoinsEffect(getParent(), centre, counter, total);
        else ItemCoinsCount::addCount(total);
        if (totalCoinsLabel != nullptr) {
            engine::ui::Text* label = totalCoinsLabel;
            // The label grows for 0.3 seconds, changes its number at the largest size and shrinks
            // back. The doubled sum is captured by value, so it does not depend on the member when
            // the callback runs.
            label->runAction(engine::Sequence::create(
                engine::ScaleTo::create(0.3f, 1.1f),
                engine::CallFunc::create([label, doubled = shownTotal] { setLabelText(label, formatThousands(doubled)); }),
                engine::ScaleTo::create(0.3f, 1.0f)));
        }
    }
    engine::Node* star = stars[i];
    if (star == nullptr) return;
    // The star is lifted by the same distance that MoveBy later takes off again, so it lands where
    // the layout put it. Changing the rise in one place alone would leave it off its slot.
    star->setPosition(star->getPosition() + engine::Vec2(0, kStarRise));
    star->setVisible(true);
    star->setScale(kStarStartScale);
    star->setOpacity(kStarStartOpacity);
    star->setRotation(kStarStartRotation);
    // Size, turn, fall and fade share one duration and run side by side. onStarLanded waits in the
    // outer sequence, so it comes after all four have finished.
    star->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(
            engine::ScaleTo::create(kStarFallSeconds, 1.0f), engine::RotateTo::create(kStarFallSeconds, 0.0f),
            engine::MoveBy::create(kStarFallSeconds, engine::Vec2(0, -kStarRise)),
            engine::FadeTo::create(kStarFallSeconds, 255))),
        engine::CallFunc::create([this, i] { onStarLanded(i); })));
}

void LayerWin::onStarLanded(int i) {
    playEffect(sfx::browser_accessiblequickly_fac_cat);
    if (engine::Node* star = stars[i]) {
        // Both effects are children of the star, so their position counts from the star's own
        // origin. Their durations are set here to 0.5 and 3 seconds.
        if (auto* burst = addParticleEffect(star, kStarBurstFile, kStarEffectAt, engine::Vec2(0.5f, 0.5f), 1.0f))
            burst->setDuration(kStarBurstSeconds);
        if (auto* glitter = addParticleEffect(star, kStarGlitterFile, kStarEffectAt, engine::Vec2(0.5f, 0.5f), 1.0f))
            glitter->setDuration(kStarGlitterSeconds);
    }
    if (panel == nullptr) return;
    // The panel takes the star's weight: a small hop, a shake and a squash.
    panel->stopAllActions();
    // The squash of the star before may have been cut off halfway, so the scale is put back to 1
    // before the next one begins.
    panel->setScale(1.0f);
    const engine::Vec2 at = panel->getPosition();
    // The three moves all last 0.2 seconds and cancel out: the jump ends at the position it
    // started from, the shake goes 10 left and 10 right, and the squash returns to full scale.
    panel->runAction(engine::Spawn::create(
        engine::JumpTo::create(0.2f, at, 20, 1),
        engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(-10, 0)),
                                 engine::MoveBy::create(0.1f, engine::Vec2(10, 0))),
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.98f, 1.02f), engine::ScaleTo::create(0.1f, 1.0f, 1.0f))));
}

void LayerWin::continueToNextLevel() {
    // The close and continue buttons both lead here. Without this flag a second tap would raise
    // the level again and skip one.
    if (continued) return;
    continued = true;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    const int next = currentLevel() + 1;
    setCurrentLevel(next);
    // From a next level of 50 on, the message goes out after every win. Below that it goes out on
    // every other one, since the count is tested before it is raised: 0 sends, 1 does not, 2 sends
    // again.
    if (next > 49 || LevelSession::get().winContinueCount % 2 == 0) sendPlatformMessage(host::kMsgInterstitial);
    LevelSession::get().winContinueCount += 1;
    // Set before the notice, together with the new level, so that both are in place when a
    // listener changes the scene.
    SceneRouter::get().setEntry(kEnterAfterWin);
    if (continueButton != nullptr) continueButton->setEnabled(false);
    postNotice(notice::go_to_level);
}

}  // namespace peaks::cardgame
