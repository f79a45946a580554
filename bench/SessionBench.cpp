// A scripted session of play, every frame timed in the thread's processor time: start-up on a
// fresh store into the home scene (its first guides and popups), the level-start popup, a level
// played to its end by the headless player's injected taps, the won layer and its continue
// button, back home;
// twenty times over, then every layer a feature declared on the home scene (the events' screens
// among them) opened for a second each. Reported, with the null renderer's draw pass: the slowest
// frame, with the name of its scene, and the 99th percentile. A frame is timed from one scheduler
// pass to the next, so the player's own work between frames (its taps) is in it. The software
// renderer's pixels are left out: a full-screen frame of them alone takes longer than the goal.
#include <benchmark/benchmark.h>
#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "FrameClock.h"
#include "GameWorld.h"
#include "cardgame/autoplay/AutoTry.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "core/HomeHooks.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "core/lives/LayerLives.h"
#include "core/ui/Screen.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "home/SceneHome.h"
#include "names/PoolNames.h"
#include "core/StringPool.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRounds = 20;

std::string className(const engine::Node* node) {
    if (node == nullptr) return "none";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name != nullptr ? name : typeid(*node).name();
    std::free(name);
    return out;
}

// Times each frame from one scheduler pass to the next, first of all updates.
class FrameProbe {
public:
    FrameProbe() {
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, INT_MIN, [this](float) { tick(); });
    }
    ~FrameProbe() { engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this); }
    double slowest() const { return slowest_; }
    const std::string& slowestScene() const { return slowestScene_; }
    double percentile(double p) {
        if (frames_.empty()) return 0;
        std::vector<double> sorted = frames_;
        const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(at), sorted.end());
        return sorted[at];
    }
    size_t frames() const { return frames_.size(); }
    // The slowest of the frames timed since the first `from`.
    double slowestSince(size_t from) const {
        double most = 0;
        for (size_t i = from; i < frames_.size(); ++i) most = std::max(most, frames_[i]);
        return most;
    }

    double frame(size_t at) const { return at < frames_.size() ? frames_[at] : 0; }

private:
    void tick() {
        const double now = threadMs();
        if (last_ >= 0) {
            const double ms = now - last_;
            frames_.push_back(ms);
            if (ms > slowest_) {
                slowest_ = ms;
                slowestScene_ = className(engine::Director::getInstance()->getRunningScene());
            }
        }
        last_ = now;
    }
    std::vector<double> frames_;
    double last_ = -1, slowest_ = 0;
    std::string slowestScene_;
};

void steps(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(kFrame);
}

template <class T>
T* runningAs() {
    return dynamic_cast<T*>(engine::Director::getInstance()->getRunningScene());
}

// From home: the level-start popup, its play button, then the level to its end.
void playOneLevel() {
    auto* home = runningAs<peaks::home::SceneHome>();
    if (home == nullptr) return;
    home->showPlayLevelLayer();
    const std::string popupName = peaks::getPoolString(pool::level_start_popup);
    peaks::cardgame::LayerPlayLevel* popup = nullptr;
    for (int i = 0; i < 240 && popup == nullptr; ++i) {
        popup = dynamic_cast<peaks::cardgame::LayerPlayLevel*>(home->getChildByName(popupName));
        if (popup == nullptr) steps(1);
    }
    steps(60);
    if (popup != nullptr) popup->startLevel();
    else peaks::SceneRouter::get().goToLevel();
    peaks::cardgame::SceneGame* level = nullptr;
    for (int i = 0; i < 240 && level == nullptr; ++i) {
        steps(1);
        level = runningAs<peaks::cardgame::SceneGame>();
    }
    if (level == nullptr) return;
    peaks::cardgame::AutoTry player(level, peaks::cardgame::AutoTry::careFor(1));
    const auto end = player.play();
    if (end != peaks::cardgame::AutoTry::End::Won) return;
    steps(180);  // the won layer plays
    const std::string winName = peaks::cardgame::LayerWin::nodeName();
    if (auto* win = dynamic_cast<peaks::cardgame::LayerWin*>(level->gameLayer->getChildByName(winName)))
        win->continueToNextLevel();
    for (int i = 0; i < 240 && runningAs<peaks::home::SceneHome>() == nullptr; ++i) steps(1);
}

void BM_ScriptedSession(benchmark::State& state) {
    for (auto _ : state) {
        GameWorld world;
        engine::Director* d = engine::Director::getInstance();
        d->setRenderer(std::make_unique<engine::NullRenderer>());
        FrameProbe probe;
        peaks::SceneRouter& router = peaks::SceneRouter::get();
        peaks::setCurrentLevel(1);
        if (!router.startHome(peaks::kEnterFromStartUp)) {
            state.SkipWithError("no home scene");
            return;
        }
        steps(180);
        for (int round = 0; round < kRounds; ++round) {
            peaks::LayerLives::setLives(5);
            playOneLevel();
            if (runningAs<peaks::home::SceneHome>() == nullptr) router.goHome(peaks::kEnterAfterWin);
            steps(180);
        }
        // Each layer is made between two frames, as a tap makes it: the frame after holds its build,
        // the next its first draw (its labels' pictures rendered).
        struct Shown {
            size_t value = 0;
            std::string name;
            double opening = 0, firstDraw = 0, after = 0;
        };
        auto open = [&probe](const std::function<engine::Node*()>& make) -> Shown {
            auto* home = runningAs<peaks::home::SceneHome>();
            if (!make || home == nullptr) return {};
            const size_t from = probe.frames();
            engine::Node* layer = make();
            if (layer == nullptr) return {};
            Shown shown;
            shown.name = className(layer);
            home->addChild(layer, 10);
            steps(1);
            // A layer built over its first frames opens on each of them; the frame after them
            // holds its first draw.
            auto* staged = dynamic_cast<peaks::ui::Screen*>(layer);
            size_t built = 1;
            for (; staged != nullptr && staged->isBuilding() && built < 60; ++built) steps(1);
            shown.opening = probe.slowestSince(from);
            steps(static_cast<int>(60 - built));
            shown.firstDraw = probe.frame(from + built);
            shown.after = probe.slowestSince(from + built + 1);
            if (layer->getParent() == home) layer->removeFromParent();
            steps(10);
            return shown;
        };
        std::vector<Shown> cold;
        Shown slowestOpening, slowestShown;
        for (size_t value = 0; value < peaks::homeHooks().layers.size(); ++value) {
            Shown shown = open(peaks::homeHooks().layers[value]);
            if (shown.name.empty()) continue;
            shown.value = value;
            cold.push_back(shown);
            if (shown.opening > slowestOpening.opening) slowestOpening = shown;
            if (std::max(shown.firstDraw, shown.after) > std::max(slowestShown.firstDraw, slowestShown.after)) slowestShown = shown;
        }
        state.counters["layer_opening_ms"] = slowestOpening.opening;
        state.counters["layer_shown_ms"] = std::max(slowestShown.firstDraw, slowestShown.after);
        state.counters["slowest_frame_ms"] = probe.slowest();
        state.counters["p99_frame_ms"] = probe.percentile(0.99);
        state.counters["frames"] = static_cast<double>(probe.frames());
        state.SetLabel("slowest in " + probe.slowestScene() + "; slowest layer opening " + slowestOpening.name +
                       ", slowest frame of a shown layer " + slowestShown.name);
        // Each layer once more, as a player opening it again finds it (not in the figures above).
        std::printf("%-40s %24s %24s\n", "", "first opening", "opened again");
        std::printf("%-40s %7s %7s %7s  %7s %7s %7s\n", "home layer (ms)", "opening", "1st drw", "after", "opening",
                    "1st drw", "after");
        for (const Shown& first : cold) {
            const Shown again = open(peaks::homeHooks().layers[first.value]);
            std::printf("%-40s %7.2f %7.2f %7.2f  %7.2f %7.2f %7.2f\n", first.name.c_str(), first.opening,
                        first.firstDraw, first.after, again.opening, again.firstDraw, again.after);
        }
    }
}

}  // namespace

BENCHMARK(BM_ScriptedSession)->Iterations(1)->Unit(benchmark::kMillisecond);
