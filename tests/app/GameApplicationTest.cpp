/*
 * Launches GameApplication against a real store, a recording host and a silent audio backend, then
 * checks what the launch left in the store, the host's events, the director and the current scene.
 * The fixture fixes the clock, the host's answers and the current level. launch() builds the
 * application and steps one frame, and quit() takes down the application and the engine but keeps
 * the store, so one test can hold several runs. Looping tests therefore prepare the store and
 * host, launch, check, and quit in that order.
 */
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/scene/SceneGame.h"
#include "core/SceneRouter.h"
#include "core/GameClock.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/Utils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "home/SceneHome.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"

namespace {

using Events = std::vector<std::pair<std::string, std::string>>;

// Launches against the built asset tree at a fixed local time with a recording host.
class GameApplicationTest : public CoreTest {
protected:
    // The defaults set here come back in the expected event texts: screen 0, language 7 and level
    // 12 appear as "screen0", "lang@7" and "max_level@0012".
    void SetUp() override {
        CoreTest::SetUp();
        prepareEngine();
        host_.setValue(host::kValueWideScreen, 0);
        host_.setValue(host::kValueLanguage, 7);
        setCurrentLevel(12);
    }

    // Called from quit() as well as SetUp(), because a run after resetEngine() needs its asset
    // root, audio backend and clock set again. A test that wants another time has to set it after
    // this and before launch().
    void prepareEngine() {
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // The pointer is taken before the move hands ownership to AudioEngine. Each call replaces
        // it, so call counts taken before quit() don't apply to the next backend.
        audio_ = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        engine::LocalTime::setLocal(2026, 3, 10, 12, 7, 30);
    }

    // Ends the program run and starts the next one on the same store.
    void quit() {
        // The application goes first: its destructor still pauses the sound, so the audio engine
        // has to be there when it runs.
        app_.reset();
        engine::resetEngine();
        // Puts the wide-screen flag back, so that one run's answer doesn't show up in the next.
        setWideScreen(0);
        host_.clearRecords();
        prepareEngine();
    }

    void launch() {
        app_ = std::make_unique<GameApplication>();
        // A failed ASSERT leaves only this helper, not the test that called it. The step after it
        // runs one frame, after which tests can look at the running scene.
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        engine::Director::getInstance()->step(1.0f / 60.0f);
    }

    // A player who installed `secondsAgo` ago and has launched three times before.
    void installedBefore(int secondsAgo, int versions = 5) {
        // With "init" set, the launch counts as a later one and sends no install events. A
        // negative `secondsAgo` puts the install in the future, and `versions` of 0 stands for a
        // store where no version was recorded.
        store()->setBoolForKey("init", true);
        store()->setIntegerForKey("versions", versions);
        store()->setIntegerForKey("start_times", 3);
        store()->setIntegerForKey("start_time", getNowSecs() - secondsAgo);
    }

    // Keeps the order of the events and drops their texts, for tests that care only about which
    // events were sent.
    std::vector<std::string> eventKeys() const {
        std::vector<std::string> keys;
        for (const auto& [k, v] : host_.events) keys.push_back(k);
        return keys;
    }

    // `from` is the number of calls counted before the action under test, so an earlier call of
    // the same kind can't satisfy the check.
    bool calledSince(size_t from, engine::SilentAudioBackend::Op op) const {
        for (size_t i = from; i < audio_->calls().size(); ++i)
            if (audio_->calls()[i].op == op) return true;
        return false;
    }

    std::unique_ptr<GameApplication> app_;
    engine::SilentAudioBackend* audio_ = nullptr;
};

TEST_F(GameApplicationTest, FirstLaunchWritesTheRecordsAndSendsTheInstallEvents) {
    launch();
    // The whole list is compared, so an extra host query or a changed order fails here.
    EXPECT_EQ(host_.queries, (std::vector<int>{1, 3}));
    EXPECT_TRUE(store()->getBoolForKey("init", false));
    EXPECT_EQ(store()->getIntegerForKey("versions", 0), 5);
    EXPECT_EQ(store()->getIntegerForKey("start_time", 0), getNowSecs());
    EXPECT_EQ(store()->getIntegerForKey("start_times", 0), 1);
    EXPECT_EQ(store()->getIntegerForKey("a_test_bg", 0), 2);
    EXPECT_EQ(getLanguage(), 7);
    // The order of the events matters too. Launches and days are padded with zeros to three digits
    // and the level to four, while the months are padded with a space to two.
    EXPECT_EQ(host_.events, (Events{
                                {"game_install", "lang@7#screen0"},
                                {"a_test_bg", "2"},
                                {"game_start", "start_times@001#enter_days@000#enter_mons@ 0#max_level@0012#lang@7#ver@5"},
                            }));
}

// An odd minute gives group 2 and an even one group 1: 7 and 59 give 2, 8 and 0 give 1. The store
// outlives quit(), so "init" is deleted each time to make the next launch a first one again.
TEST_F(GameApplicationTest, TheTestGroupFollowsTheMinute) {
    for (auto [minute, group] : {std::pair{7, 2}, std::pair{8, 1}, std::pair{0, 1}, std::pair{59, 2}}) {
        SCOPED_TRACE(minute);
        store()->deleteValueForKey("init");
        engine::LocalTime::setLocal(2026, 3, 10, 12, minute, 0);
        launch();
        EXPECT_EQ(store()->getIntegerForKey("a_test_bg", 0), group);
        // Guards the index below: the group event comes second, after the install event.
        ASSERT_GE(host_.events.size(), 2u);
        EXPECT_EQ(host_.events[1], std::make_pair(std::string("a_test_bg"), std::to_string(group)));
        quit();
    }
}

// Answers from 0 to 29 are taken over. -1 and 30 lie just outside and leave the language at the 4
// set beforehand, yet the install event still reports the raw answer, as in "lang@30#screen0".
TEST_F(GameApplicationTest, TheDeviceLanguageIsTakenOnlyWhenItIsOneOfTheThirty) {
    for (auto [device, expected] : {std::pair{-1, 4}, std::pair{0, 0}, std::pair{29, 29}, std::pair{30, 4}}) {
        SCOPED_TRACE(device);
        store()->deleteValueForKey("init");
        setLanguage(4);
        host_.setValue(host::kValueLanguage, device);
        launch();
        EXPECT_EQ(getLanguage(), expected);
        EXPECT_EQ(host_.events.front().second, "lang@" + std::to_string(device) + "#screen0");
        quit();
    }
}

TEST_F(GameApplicationTest, ALaterLaunchSendsTheStartEventsByDaysSinceInstall) {
    const std::vector<std::string> start{"game_start"}, day2{"game_start", "game_day2"}, day7{"game_start", "game_day7"},
        none{};
    struct Case {
        int secondsAgo;
        std::vector<std::string> keys;
    };
    // Whole days are seconds divided by 86400, cut towards zero. So -86399 is still day 0 and
    // sends the start event, while -86400 is day -1 and sends nothing. 172799 is day 1
    // (game_day2), 518400 is day 6 (game_day7), and 31622400 is day 366, the first one too old for
    // any event.
    const Case cases[] = {
        {-86400, none},   {-86399, start},   {0, start},     {86399, start},     {86400, day2},
        {172799, day2},   {172800, start},   {518399, start}, {518400, day7},    {604799, day7},
        {604800, start},  {31622399, start}, {31622400, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        // Written anew for each case, since the launch before it changed the launch count in the
        // store.
        installedBefore(c.secondsAgo);
        launch();
        EXPECT_EQ(eventKeys(), c.keys);
        quit();
    }
}

TEST_F(GameApplicationTest, TheStartTextCountsLaunchesDaysAndMonths) {
    // 65 days and 30 seconds give day 065 and month " 2", and the stored 3 launches become 4. The
    // version in the text is the stored 3, not the 5 that a first launch records.
    installedBefore(65 * 86400 + 30, 3);
    host_.setValue(host::kValueWideScreen, 1);
    launch();
    EXPECT_EQ(host_.events,
              (Events{{"game_start", "start_times@004#enter_days@065#enter_mons@ 2#max_level@0012#lang@7#ver@3"}}));
    EXPECT_EQ(store()->getIntegerForKey("start_times", 0), 4);
}

TEST_F(GameApplicationTest, NoStartEventsBeforeAnyVersionWasRecorded) {
    // An install one day old would otherwise send game_start and game_day2, so the version of 0
    // alone keeps them back.
    installedBefore(86400, 0);
    launch();
    EXPECT_TRUE(host_.events.empty());
}

// One more launch would overflow INT_MAX, so the count stays there. The time from INT_MIN to now
// doesn't fit an int either, and a wrapped difference must not pass for a valid day.
TEST_F(GameApplicationTest, ADamagedStoreNeitherWrapsTheLaunchCountNorDatesTheInstallIntoRange) {
    installedBefore(0);
    store()->setIntegerForKey("start_times", INT_MAX);
    store()->setIntegerForKey("start_time", INT_MIN);
    launch();
    EXPECT_EQ(store()->getIntegerForKey("start_times", 0), INT_MAX);
    EXPECT_TRUE(host_.events.empty());
}

TEST_F(GameApplicationTest, TheDesignSizeFollowsTheWideScreenAnswer) {
    for (auto [wide, width] : {std::pair{0, 1280.0f}, std::pair{1, 1440.0f}, std::pair{-1, 1280.0f}}) {
        SCOPED_TRACE(wide);
        host_.setValue(host::kValueWideScreen, wide);
        launch();
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getViewName(), "104");
        EXPECT_EQ(view->getDesignResolutionSize().width, width);
        EXPECT_EQ(view->getDesignResolutionSize().height, 720.0f);
        EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
        // For -1 the two results part: any answer other than 0 turns the flag on, but the design
        // width stays at 1280.
        EXPECT_EQ(isWideScreen(), wide != 0);
        EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
        quit();
    }
}

TEST_F(GameApplicationTest, AViewThatExistsIsKept) {
    // The window's own 800 by 600 frame doesn't matter for the design size, which the launch sets
    // on an existing view too.
    engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithFrameSize("window", engine::Size(800, 600)));
    launch();
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getViewName(), "window");
    EXPECT_EQ(view->getDesignResolutionSize().width, 1280.0f);
}

TEST_F(GameApplicationTest, AssetsAreSetUpBeforeTheFirstScene) {
    launch();
    auto* files = engine::FileUtils::getInstance();
    // The order is part of the check, as the comparison covers the whole list.
    EXPECT_EQ(files->getSearchPaths(),
              (std::vector<std::string>{"today_shopping", "modifier_hall", "implementation_word"}));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
        "browser_accessiblequickly_som_piano.plist"));
    EXPECT_FALSE(getStringById(0, 0).empty());
}

TEST_F(GameApplicationTest, LevelOneStartsTheCardLevelAndLaterLevelsTheHomeScene) {
    store()->setIntegerForKey("last_win_time", 12345);
    // Cleared in the session so that the 12345 expected below can only have come from the store.
    LevelSession::get().lastWinTime = 0;
    setCurrentLevel(1);
    launch();
    EXPECT_NE(dynamic_cast<SceneGame*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(LevelSession::get().lastWinTime, 12345);
    quit();

    setCurrentLevel(2);
    // Set to another value than the one expected, which shows that the launch itself writes the
    // start-up entry.
    SceneRouter::get().setEntry(kEnterAfterLeavingLevel);
    launch();
    auto* home = dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(SceneHome::instance, home);
    EXPECT_EQ(SceneRouter::get().entry(), kEnterFromStartUp);
    EXPECT_EQ(home->currentLevel, 2);
}

TEST_F(GameApplicationTest, BackgroundStopsTheLoopAndPausesSoundUntilForeground) {
    launch();
    engine::Director* director = engine::Director::getInstance();
    const size_t before = audio_->calls().size();
    app_->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(calledSince(before, engine::SilentAudioBackend::Op::PauseAll));
    // A step while the loop is stopped must not count as a frame, and the first step after the
    // return counts exactly one.
    const auto frames = director->getTotalFrames();
    director->step(1.0f / 60.0f);
    EXPECT_EQ(director->getTotalFrames(), frames);

    const size_t paused = audio_->calls().size();
    app_->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_TRUE(calledSince(paused, engine::SilentAudioBackend::Op::ResumeAll));
    director->step(1.0f / 60.0f);
    EXPECT_EQ(director->getTotalFrames(), frames + 1);

    // Destroying the application pauses the sound as well, even when it was in the foreground.
    const size_t resumed = audio_->calls().size();
    app_.reset();
    EXPECT_TRUE(calledSince(resumed, engine::SilentAudioBackend::Op::PauseAll));
}

TEST_F(GameApplicationTest, TheSurfaceAsksForColourDepthAndStencilWithoutMultisampling) {
    // This application is never launched: the attributes are set on GLView itself and can be read
    // back without a view.
    GameApplication app;
    app.initGLContextAttrs();
    const engine::GLContextAttrs a = engine::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{a.redBits, a.greenBits, a.blueBits, a.alphaBits, a.depthBits, a.stencilBits,
                                a.multisamplingCount}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

}  // namespace
