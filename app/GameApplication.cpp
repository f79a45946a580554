/*
 * Starts the game and passes the app's background and foreground changes on to the frame loop and
 * the sound. applicationDidFinishLaunching drives the start: it asks the host for screen and
 * language, sets up the view, loads the assets, books the launch in the key-value store and
 * requests the first scene. setUpAssets calls registerScenes first, so the router and the hook
 * tables are filled before a scene is asked for. The launch events read values that the
 * first-launch step stores, so those two steps depend on their order.
 */
#include "app/GameApplication.h"

#include <cstdio>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/quest/LevelQuest.h"
#include "cardgame/scene/SceneGame.h"
#include "core/HomeHooks.h"
#include "core/GameClock.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "core/Utils.h"
#include "home/widgets/ItemChestIcon.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "home/HomeFeatures.h"
#include "home/SceneHome.h"
#include "home/widgets/ItemLevelQuest.h"
#include "host/PlatformHost.h"
#include "names/KeyNames.h"
#include "minigames/magicpair/MagicPairSetUp.h"
#include "events/progress/ProgressSetUp.h"
#include "minigames/rungame/RunGameSetUp.h"
#include "store/StoreSetUp.h"
#include "events/board/BoardSetUp.h"
#include "events/dreamjackpot/dreamdash/DreamDashSetUp.h"
#include "events/dreamjackpot/jackpot/JackpotSetUp.h"
#include "events/tickets/jigsaw/JigsawSetUp.h"
#include "events/tickets/shell/ShellSetUp.h"
#include "events/tickets/wishwheel/WishWheelSetUp.h"
#include "merge/MergeSetUp.h"

namespace peaks::app {

namespace {

constexpr int kDaySecs = 86400;
constexpr int kCurrentVersion = 5;

template <class... Args>
std::string format(const char* fmt, Args... args) {
    char buf[256];
    // snprintf cuts the text at 255 characters, so a longer event text loses its end.
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

void setUpView(bool wide) {
    engine::Director* director = engine::Director::getInstance();
    // A view that a caller has already installed is kept; the calls below need one to exist.
    if (director->getOpenGLView() == nullptr) director->setOpenGLView(engine::GLView::create("104"));
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(wide ? 1440 : 1280, 720, engine::ResolutionPolicy::EXACT_FIT);
}

// Runs once per store, because it sets the init flag that its caller tests. The version and start
// time written here are what sendLaunchEvents reads straight afterwards.
void recordFirstLaunch(int lang, int wide) {
    setBoolValue(keys::init, true);
    setIntValue(keys::versions, kCurrentVersion);
    setIntValue(keys::start_time, getNowSecs());
    // A language outside 0..29 leaves the current setting alone, yet the event below still reports
    // the raw number.
    if (lang >= 0 && lang <= 29) setLanguage(lang);
    logEvent("game_install", format("lang@%d#screen%d", lang, wide));
    // The parity of the minute picks the group: minute 17 gives 2, minute 18 gives 1. It is
    // stored, so later launches keep it.
    const int group = getMinute() % 2 == 1 ? 2 : 1;
    setIntValue(keys::a_test_bg, group);
    logEvent("a_test_bg", std::to_string(group));
}

void sendLaunchEvents(int startTimes, int lang) {
    const int versions = getIntValue(keys::versions, 0);
    // A store without a version has no booked first launch to count from, so nothing is sent.
    if (versions < 1) return;
    // Widened before subtracting, so that an odd stored time cannot overflow an int.
    const long long since = static_cast<long long>(getNowSecs()) - getIntValue(keys::start_time, 0);
    // Accepts a clock set back by less than a day and anything under 366 days (31622400 s).
    // Outside that nothing is sent; inside it the value fits the int below.
    if (since < -86399 || since > 31622399) return;
    const int d = static_cast<int>(since);
    // Whole days and 30-day months since the first launch: 3000000 s gives 34 days and 1 month. A
    // slightly negative time divides to 0.
    const std::string text = format("start_times@%03d#enter_days@%03d#enter_mons@%2d#max_level@%04d#lang@%d#ver@%d",
                                    startTimes, d / kDaySecs, d / 2592000, currentLevel(), lang, versions);
    logEvent("game_start", text);
    // Days are 24-hour spans from the first launch, not calendar days: day 2 is 86400..172799 s
    // and day 7 is 518400..604799 s. Each launch within such a span sends the event again.
    if (d >= kDaySecs && d < 2 * kDaySecs) logEvent("game_day2", text);
    else if (d >= 6 * kDaySecs && d < 7 * kDaySecs) logEvent("game_day7", text);
}

void runFirstScene(bool inLevel) {
    // A player still on level 1 goes straight to the card table and skips the home scene.
    if (inLevel || currentLevel() == 1) SceneRouter::get().startLevel();
    else SceneRouter::get().startHome(kEnterFromStartUp);
}

}  // namespace

// Meant to run once per process: most hooks are plain assignments, but onLevelWon is appended to,
// so a second call would add a second chest count for each win.
void GameApplication::registerScenes() {
    SceneRouter& router = SceneRouter::get();
    router.makeHome = [] { return home::SceneHome::createScene(); };
    router.makeLevel = [] { return cardgame::SceneGame::createScene(); };
    homeHooks().makeLevelStart = []() -> engine::Node* {
        auto* popup = cardgame::LayerPlayLevel::create();
        popup->isInLevel = false;
        return popup;
    };
    cardgame::LayerPlayLevel::hooks().tryShowBoosterGuide = [](cardgame::LayerPlayLevel& popup, int item,
                                                               const engine::Vec2& at) {
        // With no guide instance the popup simply opens without a booster hint.
        if (cardgame::LayerGuide* guide = cardgame::LayerGuide::instance()) guide->tryShowBoosterGuide(&popup, item, at);
    };
    cardgame::levelWonHooks().onLevelWon.push_back([](int) { home::ItemLevelChestIcon::addCount(1); });
    home::installHomeFeatures();
    homeHooks().icons[static_cast<int>(HomeIcon::LevelQuest)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* quest = home::ItemLevelQuest::create()) quest->bindIconNode(place, scene);
    };
    homeHooks().rewardPending = [] { return cardgame::LevelQuest::isRewardPending(); };
    // The quest is read when the hook is called, not now, so the count is the one at the moment of
    // quitting.
    cardgame::levelQuitHooks().counts[static_cast<int>(cardgame::QuitLoss::LevelQuest)] = [] {
        return cardgame::LevelQuest::state().tempCount;
    };
    cardgame::levelQuitHooks().levelQuestType = [] { return cardgame::LevelQuest::type(); };
    store::installStore();
    minigames::installMagicPair();
    rungame::installRunGame();
    board::installBoardEvents();
    progress::installProgress();
    tickets::installShell();
    tickets::installWishWheel();
    tickets::installJigsaw();
    merge::installMerge();
    dreamdash::installDreamDash();
    jackpot::installJackpot();
}

void GameApplication::setUpAssets() {
    registerScenes();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The search paths go in before the files below are asked for by bare name.
    files->addSearchPath("today_shopping");
    files->addSearchPath("modifier_hall");
    files->addSearchPath("implementation_word");
    // The start-up sheet is the largest picture of a start: it decodes while the texts load.
    engine::TextureCache::getInstance()->preload("browser_accessiblequickly_som_piano.png");
    loadLanguageTable();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
    // The home scene's pictures, too large to share the first sheet.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("home_pictures.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("villa_pictures.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("villa_furniture.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("offer_pictures.plist");
}

GameApplication::~GameApplication() { engine::AudioEngine::pauseAll(); }

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    // These answers come from the platform host, so a host has to be installed before launch, as
    // main.cpp does.
    const int wide = queryPlatformValue(host::kValueWideScreen);
    const int lang = queryPlatformValue(host::kValueLanguage);
    setWideScreen(wide);
    setUpView(wide == 1);
    setUpAssets();

    const int startTimes = addIntValue(keys::start_times, 1, 0);
    // Must stay ahead of sendLaunchEvents: on a new store the version would still read 0 there,
    // and the first launch would send no game_start.
    if (!getBoolValue(keys::init, 0)) recordFirstLaunch(lang, wide);
    cardgame::LevelSession::get().lastWinTime = getIntValue(keys::last_win_time, 0);
    sendLaunchEvents(startTimes, lang);

    runFirstScene(startInLevel);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseAll();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeAll();
}

}  // namespace peaks::app
