/*
 * Builds the home screen and keeps its icons, level button and touch blocking in step. init looks
 * up the icon places, binds a widget or hook to each, and only then lays the icons out, because
 * layout closes the gaps of places that binding left hidden. Touches start out blocked; with no
 * stars to show, the popup queue begins after half a second, otherwise the star flight leads on to
 * it. After that, notices drive popups, video rewards, language changes and further queue steps.
 */
#include "home/SceneHome.h"

#include "home/WaitingFeatures.h"
#include "names/NoticeNames.h"
#include "names/SoundNames.h"
#include "names/PoolNames.h"
#include <cstdio>
#include <string>

#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/scene/SceneGame.h"
#include "core/PurchasePoll.h"
#include "core/LabelText.h"
#include "core/ui/TextWarmUp.h"
#include "core/NodeVideoBridge.h"
#include "core/ui/Delay.h"
#include <algorithm>
#include "core/LevelProgress.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/Notices.h"
#include "core/settings/LayerSetting.h"
#include "core/events/ActivitiesManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/HomeWidgets.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/VillaModel.h"
#include "home/LayerHomeKeyPopup.h"
#include "home/widgets/ItemChestIcon.h"
#include "home/widgets/ItemLivesIcon.h"

namespace peaks::home {

SceneHome* SceneHome::instance = nullptr;

namespace {

// After the home's opening frames and its first popups' builds.
constexpr float kWarmUpLevelAfterSeconds = 1.5f;
constexpr PoolSlot kSlotFile = pool::home_scene_csb, kSlotBackground = pool::background_, kSlotRightPanel = pool::right_panel, kSlotLeftPanel = pool::left_panel,
              kSlotBottomPanel = pool::bottom_panel, kSlotPlayHolder = pool::under, kSlotPlayButton = pool::play_button, kSlotPlayTimeline = pool::play_button_csb,
              kSlotTouchBlocker = pool::touch_blocker;
// The background picture's size, which it scales up from on larger screens.
constexpr float kBackgroundWidth = 1386, kBackgroundHeight = 768;

enum class Panel { Left, Right, Bottom };
// A row's position is the HomeIcon value it serves, so rows must keep the enum's order; a swapped
// pair would put two icons in each other's places.
struct Place {
    PoolSlot slot;
    Panel panel;
};
// By HomeIcon.
constexpr Place kPlaces[kHomeIconCount] = {
    {pool::coin_counter_spot, Panel::Left},     {pool::lives_spot, Panel::Left},
    {pool::villa_star_spot, Panel::Left},       {pool::villa_button_spot, Panel::Left},
    {pool::tournament_spot, Panel::Left},       {pool::treasure_wheel_spot, Panel::Left},
    {pool::monkey_run_spot, Panel::Left},       {pool::magic_pair_spot, Panel::Left},
    {pool::shell_spot, Panel::Left},            {pool::monopoly_spot, Panel::Left},
    {pool::jackpot_spot, Panel::Left},          {pool::dream_spot, Panel::Left},
    {pool::wish_wheel_spot, Panel::Left},       {pool::treasure_express_spot, Panel::Left},
    {pool::magical_sale_spot, Panel::Left},     {pool::flower_sale_spot, Panel::Left},
    {pool::jigsaw_spot, Panel::Left},           {pool::asia_journey_spot, Panel::Left},
    {pool::wonder_deals_spot, Panel::Left},     {pool::car_race_spot, Panel::Left},
    {pool::merge_spot, Panel::Left},            {pool::quest_spot, Panel::Left},
    {pool::free_coins_spot, Panel::Left},       {pool::monthly_quest_spot, Panel::Left},
    {pool::villa_bar_spot, Panel::Bottom},      {pool::settings_spot, Panel::Right},
    {pool::star_chest_spot, Panel::Right},      {pool::level_chest_spot, Panel::Right},
    {pool::level_coins_spot, Panel::Right},     {pool::farm_pass_spot, Panel::Right},
    {pool::piggy_bank_spot, Panel::Right},      {pool::sales_spot, Panel::Right},
};

// Position of the level number and the box it is fitted into. More digits get a wider, lower box:
// 40 by 79 for one digit, 99 by 51 for four.
struct LevelTextPlace {
    float x, y, boxWidth, boxHeight;
};

// By number of digits; the x moves a little for a leading 1, which is narrower.
LevelTextPlace levelTextPlace(int digits, int level) {
    switch (digits) {
        case 1: return {58.25f - (level % 10 == 1 ? 4.0f : 0.0f), 75.7f, 40, 79};
        // The two shifts add up: 20 stays at x 61, 15 and 21 move to 58, and 11 moves to 55.
        case 2: {
            float x = 61;
            if (level % 10 == 1) x -= 3;
            if (level >= 10 && level <= 19) x -= 3;
            return {x, 76, 74, 75};
        }
        case 3: return {58.94f, 75.42f, 89, 61};
        default: return {60.63f, 77.39f, 99, 51};
    }
}

}  // namespace

SceneHome* SceneHome::createScene() { return engine::createWithInit<SceneHome>(); }

bool SceneHome::init() {
    if (!SceneHomeBase::init()) return false;
    instance = this;
    // The qualification is needed: inside the class the plain name means the int member, which
    // hides the free function.
    currentLevel = peaks::currentLevel();
    if (loadLayout(kSlotFile)) layout_.play(0, 0);
    LayerSetting::playBackgroundMusic();
    // The calendar of this visit, before any icon asks whether its event runs.
    ActivitiesManager::init();
    buildPanels();

    // Read before the icons, so the villa's own widgets know whether the villa shows.
    const VillaModel::View villa = VillaModel::loadVillaData();
    // VillaBar splits the binding in two: places 0 to 23, then the villa layer, then 24 to 31, so
    // whatever is bound from VillaBar on finds villaLayer already set.
    bindIcons(0, static_cast<int>(HomeIcon::VillaBar));
    if (villa.isShow) {
        if (engine::Node* background = child({kSlotBackground})) background->setVisible(false);
        villaLayer = GameVillaLayer::create(villa.petIndex);
        if (villaLayer != nullptr) {
            // The scene owns the layer from here. villaLayer stays nullptr when no villa shows, so
            // its users test it.
            addChild(villaLayer, -2);
            villaLayer->show();
        }
    }
    bindIcons(static_cast<int>(HomeIcon::VillaBar), kHomeIconCount);

    playButton = onButton({kSlotRightPanel, kSlotPlayHolder, kSlotPlayButton}, [this] {
        if (homeHooks().rewardPending && homeHooks().rewardPending()) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        showPlayLevelLayer();
    });
    if (playButton != nullptr) {
        ui::LoadedLayout buttonAnimation = ui::loadLayout(kSlotPlayTimeline);
        if (buttonAnimation.timeline) {
            playButton->getParent()->runAction(buttonAnimation.timeline.get());
            buttonAnimation.timeline->gotoFrameAndPause(0);
            // The running action keeps the timeline alive, so this plain pointer stays usable
            // after buttonAnimation goes out of scope. It rests at frame 0 until onStarLanded
            // plays it.
            playButtonTimeline_ = buttonAnimation.timeline.get();
        }
    }
    levelLabel = textChild(playButton);

    // The guide layer above the level-start popup, for its booster guide.
    if (auto* guide = cardgame::LayerGuide::create()) addChild(guide, 1);

    observeNotice(this, notice::show_layer, [this] { onShowLayer(); });
    observeNotice(this, notice::msg_video_watched, [this] { onVideoWatched(); });
    // A new language redraws the texts of the home and its widgets at once.
    observeNotice(this, notice::update_language, [this] {
        refreshLevelText();
        // Looks at direct children of the scene only, so a widget that should follow the language
        // has to be added to the scene itself.
        for (engine::Node* node : getChildren()) {
            if (auto* lives = dynamic_cast<ItemLivesIcon*>(node)) lives->refreshView();
            if (auto* chest = dynamic_cast<ItemChestIcon*>(node)) chest->refreshView();
        }
    });
    observeNotice(this, notice::check_show_layer, [this] {
        // Resumes a queue that is under way, including one held back by a pending reward; once the
        // queue has ended the notice does nothing.
        if (popupQueueActive) checkShowLayer();
    });

    touchBlocker = child<engine::ui::Widget>({kSlotTouchBlocker});
    if (touchBlocker != nullptr) {
        // The layout may hold the only reference, so without this one, removing the blocker from
        // its parent could delete it before it is added again.
        engine::RefPtr<engine::Node> hold(touchBlocker);
        touchBlocker->removeFromParentAndCleanup(false);
        // The layers that onShowLayer and showPlayLevelLayer add go in at order 0, so at order 1
        // the blocker lies over them too.
        addChild(touchBlocker, 1);
        setTouchable(false);
    }
    showLayerTimes = 0;

    const int stars = cardgame::ItemStarProgress::getStarsCount();
    // Starts the queue here only when no star has to fly. Otherwise onStarLanded calls
    // checkShowLayer after the last landing, so popups do not cover the flight.
    if (stars < 1) ui::afterDelay(this, 0.5f, [this] { checkShowLayer(); });
    placeLeftIcons();
    placeRightIcons();
    placeBottomIcons();
    startStarFlight(stars);
    listenForTouchesAndKeys();
    // The home's own grant poll, beside the base scene's: a purchase waits at most half a second.
    schedule([this](float seconds) { onTick(seconds); }, 1.0f, "home_tick");
    // Once the home has opened, its idle frames read what the first level will open with, a
    // layout a frame, so the tap on play does not pay for them (once a process).
    ui::afterDelay(this, kWarmUpLevelAfterSeconds, [this] {
        std::vector<ui::ScreenText> layouts;
        cardgame::SceneGame::addOpeningLayouts(layouts);
        cardgame::SceneGame::addEndLayouts(layouts);
        ui::warmUpTexts(this, std::move(layouts));
    });
    return true;
}

void SceneHome::onTick(float) { checkBoughtItems(this, PollScope::AllProducts); }

SceneHome::~SceneHome() {
    // The observers capture this scene; if they stayed registered, a later notice would call into
    // a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule("home_tick");
    // A new home can be initialised before the old one is destroyed. Clearing without the test
    // would then wipe the new scene's pointer.
    if (instance == this) instance = nullptr;
}

void SceneHome::buildPanels() {
    engine::Node* background = child({kSlotBackground});
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio makes the picture cover the screen and overflow on the other side: at 1600
    // by 768 the scale is 1600 / 1386, about 1.154, and the picture becomes about 887 high.
    // Smaller screens leave it unscaled.
    if (background != nullptr && (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight))
        background->setScale(std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
    rightPanel_ = child({kSlotRightPanel});
    leftPanel_ = child({kSlotLeftPanel});
    bottomPanel_ = child({kSlotBottomPanel});
    // On a wide screen the side panels move outwards by the same amount and the bottom one stays.
    // Positions are set, not added to, so a repeated call would not shift them further.
    const float shift = isWideScreen() ? kWideShift : 0;
    if (rightPanel_ != nullptr) rightPanel_->setPositionX(shift);
    if (leftPanel_ != nullptr) leftPanel_->setPositionX(-shift);
    for (int i = 0; i < kHomeIconCount; ++i) {
        engine::Node* panel = kPlaces[i].panel == Panel::Left    ? leftPanel_
                              : kPlaces[i].panel == Panel::Right ? rightPanel_
                                                                 : bottomPanel_;
        places_[i] = poolChild(panel, kPlaces[i].slot);
    }
}

// Covers from up to, but not including, to. A built-in widget takes the place first, then the
// feature's hook is tried; with neither, the place stays hidden and is logged.
void SceneHome::bindIcons(int from, int to) {
    for (int i = from; i < to; ++i) {
        engine::Node* place = places_[i];
        if (place == nullptr) continue;
        const HomeIcon icon = static_cast<HomeIcon>(i);
        // A place stays hidden until a feature that runs shows it.
        place->setVisible(false);
        if (bindHomeWidget(icon, place, this, *this)) continue;
        if (const auto& bind = homeHooks().icons[i]) bind(place, this);
        else noteWaitingFeature(HookKind::Icon, i);
    }
}

bool SceneHome::visible(HomeIcon icon) const {
    engine::Node* place = iconPlace(icon);
    return place != nullptr && place->isVisible();
}

// Fills columns of four from the bottom up. With k = 5 the icon goes to x = 80 + 120 * 1 = 200 and
// y = 190 + 108 * 1 = 298. A hidden place gets a position without using it up, so the next one
// shares it; if it is shown later, this must run again.
void SceneHome::placeLeftIcons() {
    static constexpr HomeIcon kOrder[] = {
        HomeIcon::Tournament, HomeIcon::Jackpot,     HomeIcon::Shell,           HomeIcon::Monopoly,
        HomeIcon::MagicPair,  HomeIcon::MonkeyRun,   HomeIcon::Dream,           HomeIcon::TreasureWheel,
        HomeIcon::WishWheel,  HomeIcon::TreasureExpress, HomeIcon::FlowerSale,  HomeIcon::MagicalSale,
        HomeIcon::Jigsaw,     HomeIcon::AsiaJourney, HomeIcon::WonderDeals,     HomeIcon::CarRace,
    };
    int k = 0;
    for (HomeIcon icon : kOrder) {
        engine::Node* place = iconPlace(icon);
        if (place == nullptr) continue;
        place->setPosition(80 + 120 * (k / 4), 190 + 108 * (k % 4));
        // Lower icons in front: an icon's badge then shows over the countdown of the one above.
        place->setLocalZOrder(3 - k % 4);
        if (place->isVisible()) ++k;
    }
}

// The column runs down from y 527 in steps of 108 without gaps: Sales sits at 527 with neither
// neighbour visible, at 419 with one and at 311 with both.
void SceneHome::placeRightIcons() {
    const bool farmPass = visible(HomeIcon::FarmPass);
    if (engine::Node* p = iconPlace(HomeIcon::FarmPass)) p->setPosition(1197, 527);
    if (engine::Node* p = iconPlace(HomeIcon::PiggyBank)) p->setPosition(1197, farmPass ? 419 : 527);
    const int before = (farmPass ? 1 : 0) + (visible(HomeIcon::PiggyBank) ? 1 : 0);
    if (engine::Node* p = iconPlace(HomeIcon::Sales)) p->setPosition(1197, 527 - 108 * before);
}

// Hidden icons leave no gap: with only FreeCoins hidden, LevelQuest sits at x 200, MonthlyQuest at
// 320 and Merge at 440. These places hang in the left panel and shift with it.
void SceneHome::placeBottomIcons() {
    static constexpr HomeIcon kOrder[] = {HomeIcon::LevelQuest, HomeIcon::FreeCoins, HomeIcon::MonthlyQuest,
                                          HomeIcon::Merge};
    int k = 0;
    for (HomeIcon icon : kOrder) {
        engine::Node* place = iconPlace(icon);
        if (place == nullptr) continue;
        place->setPosition(200 + 120 * k, 75);
        if (place->isVisible()) ++k;
    }
}

void SceneHome::setTouchable(bool touchable) {
    if (touchBlocker == nullptr) return;
    touchBlocker->setTouchEnabled(!touchable);
}

// Without a blocker the home counts as touchable, and setTouchable has no effect.
bool SceneHome::isTouchable() const { return touchBlocker == nullptr || !touchBlocker->isTouchEnabled(); }

void SceneHome::refreshLevelText() {
    if (levelLabel == nullptr) return;
    // While the star count is not 0 the button shows the level before the current one: with
    // currentLevel 12 it reads 11, and 12 once the count is 0.
    const int shown = cardgame::ItemStarProgress::getStarsCount() != 0 ? currentLevel - 1 : currentLevel;
    const std::string text = std::to_string(shown);
    // A number longer than four digits leaves the label as it was.
    if (text.size() > 4) return;
    const LevelTextPlace place = levelTextPlace(static_cast<int>(text.size()), currentLevel);
    levelLabel->setPosition(place.x, place.y);
    setLabelText(levelLabel, text);
    fitTextToBox(levelLabel, place.boxWidth, place.boxHeight);
}

void SceneHome::onVideoWatched() {
    const int type = NodeVideoBridge::state().type;
    if (type < 0 || type >= static_cast<int>(homeHooks().videoRewards.size())) return;
    if (const auto& reward = homeHooks().videoRewards[type]) reward(this);
    // Free coins and the double reward are paid here; their owner may not be built yet.
    else if (type == kVideoFreeCoins || type == kVideoDoubleReward)
        std::fprintf(stderr, "SceneHome: no reward installed for video type %d; nothing granted\n", type);
}

void SceneHome::listenForTouchesAndKeys() {
    // Touches no widget in front took pan the villa and reach its pet.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (villaLayer != nullptr) villaLayer->onTouchBegan(touch->getLocation());
        // Claims the touch even without a villa; returning false would end it here, with no moved
        // or ended events to follow.
        return true;
    };
    touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (villaLayer != nullptr) villaLayer->onMove(touch->getLocation());
    };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (villaLayer != nullptr) villaLayer->onTouchEnded(touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event*) {
        if (code != engine::KeyCode::KEY_A) return;
        if (auto* popup = LayerHomeKeyPopup::create()) addChild(popup, 0);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

}  // namespace peaks::home
