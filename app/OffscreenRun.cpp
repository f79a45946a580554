#include "app/OffscreenRun.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "app/GameApplication.h"
#include "app/Options.h"
#include "cardgame/autoplay/TableIdle.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/storage/UserDefault.h"
#include "home/SceneHome.h"

namespace peaks::app {

namespace {

long long runFrames(engine::Director* d, long long frames) {
    long long run = 0;
    for (; run < frames && !d->isEnded(); ++run) d->step(static_cast<float>(d->getAnimationInterval()));
    return run;
}

// Steps until the dealt table takes taps with nothing on its way; any other scene has no deal to
// wait for and is taken after its first frame. False when the table is still busy at the limit.
bool runUntilIdle(engine::Director* d) {
    const auto limit = static_cast<long long>(kMaxIdleWaitSeconds / d->getAnimationInterval());
    for (long long run = 0; run < limit && !d->isEnded(); ++run) {
        d->step(static_cast<float>(d->getAnimationInterval()));
        const cardgame::LayerCardTable* table = cardgame::tableOf(d->getRunningScene());
        if (!table || cardgame::isTableIdle(table)) return true;
    }
    return d->isEnded();
}

const char* sceneName(engine::Scene* scene) {
    if (cardgame::tableOf(scene)) return "the card table";
    if (dynamic_cast<home::SceneHome*>(scene)) return "the home scene";
    return scene ? "a scene" : "no scene";
}

void describeRun(std::ostream& out, engine::Director* d, long long frames, bool scratchStore) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", static_cast<double>(frames) * d->getAnimationInterval());
    const std::string store =
        scratchStore ? "a scratch store" : "the store in " + engine::UserDefault::getDataDirectory();
    out << "headless: ran " << frames << (frames == 1 ? " frame (" : " frames (") << time << " s) of "
        << sceneName(d->getRunningScene()) << " at level " << currentLevel() << " on " << store << "\n";
}

}  // namespace

int runOffscreen(const Options& opt, GameApplication& application, int width, int height, bool scratchStore,
                 std::ostream& out) {
    engine::Director* d = engine::Director::getInstance();
    // No renderer, so the frames skip the draw pass; a screenshot draws only the last one.
    d->setRenderer(nullptr);
    if (!application.applicationDidFinishLaunching()) return 1;
    if (opt.headless) {
        describeRun(out, d, runFrames(d, opt.frames < 0 ? 1 : opt.frames), scratchStore);
        return 0;
    }
    if (opt.frames >= 0) runFrames(d, opt.frames);
    else if (!runUntilIdle(d)) {
        std::fprintf(stderr, "peaks: the table was not idle after %.0f s; no screenshot\n",
                     static_cast<double>(kMaxIdleWaitSeconds));
        return 1;
    }
    engine::SoftwareRenderer canvas(width, height);
    d->drawScene(&canvas);
    if (!canvas.savePNG(opt.screenshot)) {
        std::fprintf(stderr, "peaks: cannot write %s\n", opt.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace peaks::app
