#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/SampleScene.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void setUpView(engine::Director* d) {
    engine::GLView* view = engine::GLView::createWithFrameSize("peaks", engine::Size(kWidth, kHeight));
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
}

void runFrames(engine::Director* d, long long frames) {
    for (long long i = 0; i < frames && !d->isEnded(); ++i) d->step(static_cast<float>(d->getAnimationInterval()));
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

    engine::Director* d = engine::Director::getInstance();
    d->setAnimationInterval(1.0 / 60.0);
    int rc = 0;
    if (!opt.screenshot.empty() || opt.headless) {
        setUpView(d);
        engine::SoftwareRenderer* canvas = nullptr;
        if (opt.headless) {
            d->setRenderer(std::make_unique<engine::NullRenderer>());
        } else {
            auto r = std::make_unique<engine::SoftwareRenderer>(kWidth, kHeight);
            canvas = r.get();
            d->setRenderer(std::move(r));
        }
        d->runWithScene(app::createSampleScene());
        runFrames(d, opt.frames < 0 ? 1 : opt.frames);
        if (canvas && !canvas->savePNG(opt.screenshot)) {
            std::fprintf(stderr, "peaks: cannot write %s\n", opt.screenshot.c_str());
            rc = 1;
        }
    } else {
        engine::DesktopWindow window;
        if (!window.open({})) {
            std::fprintf(stderr, "peaks: no window: %s\n", SDL_GetError());
            engine::resetEngine();
            return 1;
        }
        d->runWithScene(app::createSampleScene());
        window.run(opt.frames);
        window.close();
    }
    engine::resetEngine();
    SDL_Quit();
    return rc;
}
