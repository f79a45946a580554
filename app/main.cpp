/*
 * Runs the desktop program in one of three ways: in a window, offscreen for a screenshot or
 * headless run, or as automatic play over a range of levels. main checks options, display and
 * assets, then chooses the store before anything reads saved state. Automatic play drives the
 * assets and the player directly, while the other two go through runGame with a desktop host
 * installed. The exit code is 2 for bad options or a missing asset folder and 1 for a run that
 * failed.
 */
#include <SDL.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/DisplayCheck.h"
#include "app/GameApplication.h"
#include "app/OffscreenRun.h"
#include "app/Options.h"
#include "app/ScratchStore.h"
#include "cardgame/LevelData.h"
#include "cardgame/autoplay/AutoPlayer.h"
#include "core/JniBridge.h"
#include "core/LanguageIndex.h"
#include "core/LevelProgress.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MutedAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/PlatformHost.h"

using namespace peaks;
using peaks::app::GameApplication;
using peaks::cardgame::AutoPlayer;

namespace {

constexpr int kHeight = 720;

int designWidth(bool wide) { return wide ? 1440 : 1280; }

// Automatic play does not launch a GameApplication, so the view that a launch would set up is made
// here.
void setUpAutoplayView(engine::Director* d) {
    engine::GLView* view = engine::GLView::createWithFrameSize("peaks", engine::Size(1280, kHeight));
    view->setDesignResolutionSize(1280, kHeight, engine::ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
    // Nothing draws, so no picture is decoded ahead (the start-up sheet alone is 16 MiB).
    d->setRenderer(nullptr);
    // Nothing sounds, and nothing keeps a record of each sound played.
    engine::AudioEngine::setBackend(std::make_unique<engine::MutedAudioBackend>());
}

host::DesktopHostOptions hostOptions(const app::Options& opt) {
    host::DesktopHostOptions o = host::DesktopHostOptions::fromEnvironment(&languageIndexForLocale);
    // The command line wins over the environment, but --wide can only switch the wide screen on;
    // without it the environment's value stands.
    if (opt.wide) o.wideScreen = true;
    if (opt.lang >= 0) o.language = opt.lang;
    o.logPath = opt.hostLog;
    return o;
}

// The host's callbacks and its simulated videos advance with the frames, on the engine thread.
void scheduleHostPump(host::DesktopHost& desktopHost) {
    // The scheduled function keeps a reference to the host, so the host must outlive the engine's
    // scheduler entries.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(&desktopHost, 0, [&desktopHost](float dt) {
        desktopHost.update(dt);
        drainHostCallbacks();
    });
}

int runGame(const app::Options& opt, host::DesktopHost& desktopHost, bool wide, bool scratch) {
    GameApplication application;
    application.startInLevel = opt.level >= 1;
    application.initGLContextAttrs();
    scheduleHostPump(desktopHost);
    // Offscreen runs leave before the mixer and the window are set up, so they need neither a
    // sound device nor a display.
    if (!opt.screenshot.empty() || opt.headless)
        return app::runOffscreen(opt, application, designWidth(wide), kHeight, scratch, std::cout);
    engine::AudioEngine::setBackend(std::make_unique<engine::SdlMixerAudioBackend>());
    desktopHost.setConfirmPurchase(host::DesktopHost::askInWindow);
    engine::DesktopWindow window;
    engine::DesktopWindow::Config config;
    config.width = designWidth(wide);
    if (!window.open(config)) {
        std::fprintf(stderr, "peaks: no window: %s\n", SDL_GetError());
        return 1;
    }
    // Both callbacks refer to application, which is declared before the window and so is destroyed
    // after it.
    window.onEnterBackground = [&application] { application.applicationDidEnterBackground(); };
    window.onEnterForeground = [&application] { application.applicationWillEnterForeground(); };
    int rc = application.applicationDidFinishLaunching() ? 0 : 1;
    if (rc == 0) window.run(opt.frames);
    window.close();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options opt;
    std::string error;
    if (!app::parseOptions(argc, argv, opt, error)) {
        std::fprintf(stderr, "peaks: %s\n%s", error.c_str(), app::usage().c_str());
        return 2;
    }
    if (opt.help) {
        std::printf("%s", app::usage().c_str());
        return 0;
    }
    // Automatic play, --headless and --screenshot each do without a window; this one flag decides
    // both the display check and the choice of store.
    const bool windowed = opt.autoplayFirst < 1 && !opt.headless && opt.screenshot.empty();
    if (const std::string noDisplay = windowed ? app::missingDisplayMessage() : ""; !noDisplay.empty()) {
        std::fprintf(stderr, "%s", noDisplay.c_str());
        return 1;
    }
    const std::string assets = opt.assetDir.empty() ? PEAKS_ASSET_DIR : opt.assetDir;
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "peaks: no asset folder at %s\n", assets.c_str());
        return 2;
    }
    engine::FileUtils::getInstance()->setAssetRoot(assets);
    // Seeded before any game code runs, so that the whole run draws from the fixed sequence.
    if (opt.seed >= 0) engine::RandomSource::get().fixSeed(static_cast<uint64_t>(opt.seed));

    // A run without a window keeps to a store of its own unless told otherwise.
    app::ScratchStore scratch;
    // A given --data-dir wins even without a window; scratch then stays unopened and its
    // destructor leaves that folder alone.
    if (!opt.dataDir.empty()) {
        engine::UserDefault::setDataDirectory(opt.dataDir);
    } else if (!windowed && !scratch.open()) {
        std::fprintf(stderr, "peaks: cannot make a scratch data directory\n");
        return 1;
    }

    int rc = 0;
    if (opt.autoplayFirst >= 1) {
        engine::Director* d = engine::Director::getInstance();
        // Set here because the launch code that normally sets the frame interval is not run in
        // this branch.
        d->setAnimationInterval(1.0 / 60.0);
        setUpAutoplayView(d);
        GameApplication::setUpAssets();
        int stuck = 0;
        for (const auto& r : AutoPlayer::playRange(opt.autoplayFirst, opt.autoplayLast, std::cout, opt.autoplayEvery))
            stuck += r.end == peaks::cardgame::AutoPlayResult::End::Stuck;
        // A table that stopped answering is a fault of the game, so the run fails.
        if (stuck > 0) {
            std::fprintf(stderr, "peaks: %d level%s stuck\n", stuck, stuck == 1 ? "" : "s");
            rc = 1;
        }
    } else {
        const host::DesktopHostOptions options = hostOptions(opt);
        host::DesktopHost desktopHost(options);
        host::setCurrentHost(&desktopHost);
        // Written after the store is chosen and before the launch reads the level. In an offscreen
        // run without --data-dir it lands in the scratch store, not in the player's save.
        if (opt.level >= 1) setCurrentLevel(opt.level);
        rc = runGame(opt, desktopHost, options.wideScreen, !scratch.path().empty());
        // The engine is reset while desktopHost still exists, because the scheduler holds a
        // reference to it; the global host pointer is cleared before the object goes.
        engine::resetEngine();
        host::setCurrentHost(nullptr);
    }
    // Covers the automatic play branch, which has not reset the engine yet.
    engine::resetEngine();
    SDL_Quit();
    return rc;
}
