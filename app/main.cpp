#include <SDL.h>
#include <stdlib.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "app/Options.h"
#include "cardgame/LevelData.h"
#include "cardgame/autoplay/AutoPlayer.h"
#include "core/JniBridge.h"
#include "core/LanguageIndex.h"
#include "core/LevelProgress.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SoftwareRenderer.h"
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

void setUpAutoplayView(engine::Director* d) {
    engine::GLView* view = engine::GLView::createWithFrameSize("peaks", engine::Size(1280, kHeight));
    view->setDesignResolutionSize(1280, kHeight, engine::ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
}

std::string scratchDataDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string templ = (base / "peaks-autoplay-XXXXXX").string();
    return mkdtemp(templ.data()) ? templ : std::string();
}

void runFrames(engine::Director* d, long long frames) {
    for (long long i = 0; i < frames && !d->isEnded(); ++i) d->step(static_cast<float>(d->getAnimationInterval()));
}

host::DesktopHostOptions hostOptions(const app::Options& opt) {
    host::DesktopHostOptions o = host::DesktopHostOptions::fromEnvironment(&languageIndexForLocale);
    if (opt.wide) o.wideScreen = true;
    if (opt.lang >= 0) o.language = opt.lang;
    o.logPath = opt.hostLog;
    return o;
}

// The host's callbacks and its simulated videos advance with the frames, on the engine thread.
void scheduleHostPump(host::DesktopHost& desktopHost) {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(&desktopHost, 0, [&desktopHost](float dt) {
        desktopHost.update(dt);
        drainHostCallbacks();
    });
}

int runGame(const app::Options& opt, host::DesktopHost& desktopHost, bool wide) {
    engine::Director* d = engine::Director::getInstance();
    GameApplication application;
    application.startInLevel = opt.level >= 1;
    application.initGLContextAttrs();
    scheduleHostPump(desktopHost);
    if (!opt.screenshot.empty() || opt.headless) {
        engine::SoftwareRenderer* canvas = nullptr;
        // Headless runs set no renderer, so the frame skips the draw pass; touches never need it.
        if (!opt.headless) {
            auto r = std::make_unique<engine::SoftwareRenderer>(designWidth(wide), kHeight);
            canvas = r.get();
            d->setRenderer(std::move(r));
        }
        if (!application.applicationDidFinishLaunching()) return 1;
        runFrames(d, opt.frames < 0 ? 1 : opt.frames);
        if (canvas && !canvas->savePNG(opt.screenshot)) {
            std::fprintf(stderr, "peaks: cannot write %s\n", opt.screenshot.c_str());
            return 1;
        }
        return 0;
    }
    engine::AudioEngine::setBackend(std::make_unique<engine::SdlMixerAudioBackend>());
    engine::DesktopWindow window;
    engine::DesktopWindow::Config config;
    config.width = designWidth(wide);
    if (!window.open(config)) {
        std::fprintf(stderr, "peaks: no window: %s\n", SDL_GetError());
        return 1;
    }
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
    if (!opt.dataDir.empty()) engine::UserDefault::setDataDirectory(opt.dataDir);
    engine::FileUtils::getInstance()->setAssetRoot(opt.assetDir.empty() ? PEAKS_ASSET_DIR : opt.assetDir);

    if (opt.seed >= 0) engine::RandomSource::get().fixSeed(static_cast<uint64_t>(opt.seed));

    int rc = 0;
    if (opt.autoplayFirst >= 1) {
        engine::Director* d = engine::Director::getInstance();
        d->setAnimationInterval(1.0 / 60.0);
        setUpAutoplayView(d);
        // Without --data-dir the player plays on a store of its own, never on the player's save.
        std::string scratch;
        if (opt.dataDir.empty()) {
            scratch = scratchDataDir();
            if (scratch.empty()) {
                std::fprintf(stderr, "peaks: cannot make a scratch data directory\n");
                return 1;
            }
            engine::UserDefault::setDataDirectory(scratch);
        }
        GameApplication::setUpAssets();
        AutoPlayer::playRange(opt.autoplayFirst, opt.autoplayLast, std::cout);
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
    } else {
        const host::DesktopHostOptions options = hostOptions(opt);
        host::DesktopHost desktopHost(options);
        host::setCurrentHost(&desktopHost);
        if (opt.level >= 1) setCurrentLevel(opt.level);
        rc = runGame(opt, desktopHost, options.wideScreen);
        engine::resetEngine();
        host::setCurrentHost(nullptr);
    }
    engine::resetEngine();
    SDL_Quit();
    return rc;
}
