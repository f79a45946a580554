// A scripted session of play, every frame timed in the thread's processor time: start-up on a
// fresh store into the home scene (its first guides and popups), the level-start popup, a level
// played to its end by the headless player's injected taps, the won layer and its continue
// button, back home; twenty times over. Then the player is later in the game, where every
// feature has unlocked, days apart for each run of the calendar's events: home is entered through
// the router, idles ten seconds (the icons warm their screens' texts), and each shown icon is
// tapped, its layer held for a second and closed, home frames between. A layer no icon opens is
// made between two frames, as before, and said so. Reported, with the null renderer's draw pass:
// the slowest frame, with the name of its scene, and the 99th percentile, of the twenty rounds and
// the player's path. The same layers opened straight after the twentieth level, with no warm-up,
// are printed apart, in no goal figure. A frame is timed from one scheduler pass to the next, so
// the player's own work between frames (its taps) is in it. The software renderer's pixels are
// left out: a full-screen frame of them alone takes longer than the goal.
#include <benchmark/benchmark.h>
#include <cxxabi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "FrameClock.h"
#include "GameWorld.h"
#include "ScreenFrames.h"
#include "cardgame/autoplay/AutoTry.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "core/HomeHooks.h"
#include "core/events/ActivitiesManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/LocalTime.h"
#include "eventkit/EventIcon.h"
#include "tests/support/CalendarFixture.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "core/lives/LayerLives.h"
#include "core/ui/Screen.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "home/SceneHome.h"
#include "names/PoolNames.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "core/StringPool.h"
#include "core/ui/Screen.h"
#include "core/ui/PopupArbiter.h"
#include "names/NoticeNames.h"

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
    const std::vector<double>& all() const { return frames_; }
    static double percentile(std::vector<double> sorted, double p) {
        if (sorted.empty()) return 0;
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
    for (int i = 0; i < n; ++i) stepAsAPlayersFrame(engine::Director::getInstance(), kFrame);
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

// Later in the game: every feature has unlocked; the calendar's events run three at a time (the
// tournament's round beside them), days apart. The Asia journey runs last: the guide its board
// leaves lit when the queue's popup of it closes keeps the next taps off the icons.
constexpr int kPlayedLevel = 200;
constexpr double kDaysApart = 20 * 86400.0;
constexpr int kIdleFrames = 600;
constexpr int kJigsawGuideSteps = 3;
const std::initializer_list<int> kEventRuns[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {14, 15}, {13}};

// One home layer's frames: the slowest of its opening second (the tap's own frames in it), its
// first draw, and the slowest after that.
struct Shown {
    int value = -1;
    std::string name;
    bool byIcon = false, scene = false;  // scene: the tap went to a scene of its own
    double opening = 0, firstDraw = 0, after = 0;
    double shownMost() const { return std::max(firstDraw, after); }
};

bool onScreen(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

std::vector<engine::Node*> childrenOf(engine::Node* node) {
    std::vector<engine::Node*> out;
    for (engine::Node* child : node->getChildren()) out.push_back(child);
    return out;
}

// A finger down on the node's centre for a frame, then up.
void tapAt(engine::Node* button) {
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    events->injectTouchBegan(0, at);
    steps(1);
    events->injectTouchEnded(0, at);
}

// A screen's first guide lights a part of it: the player taps there, a second a step.
void followGuide() {
    peaks::cardgame::LayerGuide* guide = peaks::cardgame::LayerGuide::instance();
    for (int i = 0; i < 8 && guide != nullptr && guide->isGuiding() && guide->touchZone != nullptr; ++i) {
        tapAt(guide->touchZone);
        steps(60);
    }
}

// The popups home's queue opens on entry, closed one by one as the player does, each a second
// after it opened; closing one lets the queue open the next. A guide stays: it lights an icon,
// and the player's tap on that icon passes through it.
void closePopups() {
    auto* home = runningAs<peaks::home::SceneHome>();
    peaks::ui::PopupArbiter* arbiter = home != nullptr ? peaks::ui::PopupArbiter::of(home) : nullptr;
    std::string names;
    for (int i = 0; i < 40 && arbiter != nullptr && arbiter->busy(); ++i) {
        engine::Node* popup = arbiter->showing();
        if (dynamic_cast<peaks::cardgame::LayerGuide*>(popup) != nullptr) {
            names += " (a guide stays)";
            break;
        }
        if (popup != nullptr) {
            followGuide();
            names += " " + className(popup);
            auto* screen = dynamic_cast<peaks::ui::Screen*>(popup);
            if (screen == nullptr || !screen->close([] { peaks::postNotice(notice::check_show_layer); })) {
                popup->removeFromParent();
                peaks::postNotice(notice::check_show_layer);
            }
        }
        steps(60);
    }
    std::printf("  popups closed:%s\n", names.c_str());
}

// What `act` put on home (or the scene it went to), held a second then closed (or home entered
// again through the router, its queue's popups closed); its frames from the first of `act` on.
Shown holdOpened(FrameProbe& probe, const std::function<void()>& act) {
    auto* home = runningAs<peaks::home::SceneHome>();
    if (home == nullptr) return {};
    const std::vector<engine::Node*> before = childrenOf(home);
    const size_t from = probe.frames();
    const int asked = peaks::layerToShow();
    act();
    engine::Node* layer = nullptr;
    bool left = false;
    for (int i = 0; i < 30 && layer == nullptr && !left; ++i) {
        left = runningAs<peaks::home::SceneHome>() != home;
        if (!left)
            for (engine::Node* child : home->getChildren())
                if (std::find(before.begin(), before.end(), child) == before.end()) layer = child;
        if (layer == nullptr && !left) steps(1);
    }
    if (layer == nullptr && !left) return {};
    // A layer built over its first frames opens on each of them, and draws first after them.
    auto* staged = left ? nullptr : dynamic_cast<peaks::ui::Screen*>(layer);
    bool wasStaged = false;
    for (int i = 0; staged != nullptr && staged->isBuilding() && i < 60; ++i, wasStaged = true) steps(1);
    const size_t built = probe.frames() - (wasStaged ? 1 : 0);
    steps(60);
    Shown shown;
    shown.value = peaks::layerToShow() != asked ? peaks::layerToShow() : -1;
    shown.name = className(left ? engine::Director::getInstance()->getRunningScene() : layer);
    shown.scene = left;
    // The frame after the layer came holds its build (or its first draw, when it came in a frame),
    // the next its first draw.
    shown.opening = probe.slowestSince(from);
    shown.firstDraw = probe.frame(built + 1);
    shown.after = probe.slowestSince(built + 2);
    if (left) {
        peaks::SceneRouter::get().goHome(peaks::kEnterFromOtherScene);
        steps(kIdleFrames);
        closePopups();
    } else if (layer->getParent() == home) {
        followGuide();
        // As its close button does, else taken away.
        auto* screen = dynamic_cast<peaks::ui::Screen*>(layer);
        if (screen == nullptr || !screen->close()) layer->removeFromParent();
        steps(30);
        if (layer->getParent() == home) layer->removeFromParent();
    }
    steps(10);
    return shown;
}

// A layer made between two frames and added to home, as a tap makes it.
Shown openMade(FrameProbe& probe, int value) {
    if (value < 0 || value >= peaks::kHomeLayerCount) return {};
    const auto& make = peaks::homeHooks().layers[static_cast<size_t>(value)];
    auto* home = runningAs<peaks::home::SceneHome>();
    if (!make || home == nullptr) return {};
    Shown shown = holdOpened(probe, [&] {
        if (engine::Node* layer = make()) home->addChild(layer, 10);
    });
    shown.value = value;
    return shown;
}

// The shown icon of the running home of that name, or nullptr.
peaks::eventkit::EventIcon* shownIcon(const std::string& name) {
    auto* home = runningAs<peaks::home::SceneHome>();
    auto* icon = home != nullptr ? dynamic_cast<peaks::eventkit::EventIcon*>(home->getChildByName(name)) : nullptr;
    return icon != nullptr && icon->button() != nullptr && onScreen(icon->button()) ? icon : nullptr;
}

// The shown icons of the running home not tapped yet, each tapped in turn; their names printed.
// An icon whose tap opened nothing is tapped again after the others.
void tapShownIcons(FrameProbe& probe, std::vector<Shown>& out, std::vector<std::string>& tappedIcons) {
    auto* home = runningAs<peaks::home::SceneHome>();
    if (home == nullptr) return;
    std::string shownNames;
    std::vector<std::string> toTap;
    for (engine::Node* child : childrenOf(home)) {
        if (dynamic_cast<peaks::eventkit::EventIcon*>(child) == nullptr || shownIcon(child->getName()) == nullptr) continue;
        shownNames += " " + child->getName();
        if (std::find(tappedIcons.begin(), tappedIcons.end(), child->getName()) == tappedIcons.end())
            toTap.push_back(child->getName());
    }
    std::printf("  icons shown:%s\n", shownNames.c_str());
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> untouched;
        for (const std::string& name : toTap) {
            peaks::eventkit::EventIcon* icon = shownIcon(name);
            Shown shown = icon != nullptr ? holdOpened(probe, [icon] { tapAt(icon->button()); }) : Shown{};
            if (shown.name.empty()) {
                untouched.push_back(name);
                continue;
            }
            tappedIcons.push_back(name);
            shown.byIcon = true;
            out.push_back(shown);
        }
        toTap = untouched;
    }
    for (const std::string& name : toTap) std::printf("  the %s icon's tap opened nothing\n", name.c_str());
}

std::string runNames(std::initializer_list<int> run) {
    std::string out;
    for (int type : run) out += " " + std::to_string(type);
    return out;
}

std::vector<Shown> playerPath(FrameProbe& probe) {
    std::vector<Shown> out;
    std::vector<std::string> tappedIcons;
    peaks::setCurrentLevel(kPlayedLevel);
    // Far past their unlock levels, the player has seen the features' first guides.
    for (const auto& [key, seen] : {std::pair{keys::level_quest, 1}, {keys::te_guide, 3}, {keys::merge_guide, 3},
                                    {keys::merge_order_guide, 3}, {keys::merge_storage_guide, 2},
                                    {keys::merge_buy_item_guide, 1}, {keys::merge_build_guide, 3},
                                    {keys::monthly_guide, 2}})
        peaks::setIntValue(key, seen);
    peaks::tickets::Jigsaw::setGuideStep(kJigsawGuideSteps);
    for (const auto& run : kEventRuns) {
        engine::LocalTime::advance(kDaysApart);
        holdOtherEvents(run);
        peaks::SceneRouter::get().goHome(peaks::kEnterFromOtherScene);
        steps(kIdleFrames);
        std::printf("events run%s:\n", runNames(run).c_str());
        closePopups();
        tapShownIcons(probe, out, tappedIcons);
    }
    for (int value = 0; value < peaks::kHomeLayerCount; ++value) {
        const bool reached = std::any_of(out.begin(), out.end(), [value](const Shown& s) { return s.value == value; });
        if (reached || !peaks::homeHooks().layers[static_cast<size_t>(value)]) continue;
        Shown shown = openMade(probe, value);
        if (shown.name.empty()) continue;
        std::printf("no icon's tap asked for home layer %d (%s): made between two frames\n", value, shown.name.c_str());
        out.push_back(shown);
    }
    return out;
}

size_t declaredLayers() {
    size_t n = 0;
    for (const auto& make : peaks::homeHooks().layers) n += make ? 1 : 0;
    return n;
}

void printLayers(const std::vector<Shown>& first, const std::vector<Shown>& again) {
    std::printf("%-40s %24s %24s\n", "", "first opening", again.empty() ? "" : "opened again");
    std::printf("%-40s %7s %7s %7s  %7s %7s %7s\n", "home layer (ms)", "opening", "1st drw", "after",
                again.empty() ? "" : "opening", again.empty() ? "" : "1st drw", again.empty() ? "" : "after");
    for (size_t i = 0; i < first.size(); ++i) {
        const Shown& f = first[i];
        std::printf("%-40s %7.2f %7.2f %7.2f", f.name.c_str(), f.opening, f.firstDraw, f.after);
        if (i < again.size()) std::printf("  %7.2f %7.2f %7.2f", again[i].opening, again[i].firstDraw, again[i].after);
        std::printf("%s\n", f.scene ? "  (icon, a scene)" : f.byIcon ? "  (icon)" : "");
    }
}

void BM_ScriptedSession(benchmark::State& state) {
    for (auto _ : state) {
        GameWorld world;
        engine::Director* d = engine::Director::getInstance();
        d->setRenderer(std::make_unique<engine::NullRenderer>());
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        auto rounds = std::make_unique<FrameProbe>();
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
        const std::vector<double> roundFrames = rounds->all();
        const double roundsSlowest = rounds->slowest();
        const std::string roundsScene = rounds->slowestScene();
        rounds.reset();
        // Informational: every layer opened straight away at this early level, cold.
        std::vector<Shown> cold;
        {
            FrameProbe coldProbe;
            for (int value = 0; value < peaks::kHomeLayerCount; ++value) {
                Shown shown = openMade(coldProbe, value);
                if (!shown.name.empty()) cold.push_back(shown);
            }
        }
        std::printf("cold, at level %d with no warm-up (in no goal figure)\n", peaks::currentLevel());
        printLayers(cold, {});
        FrameProbe played;
        const std::vector<Shown> tapped = playerPath(played);
        Shown slowestOpening, slowestShown;
        for (const Shown& shown : tapped) {
            if (shown.scene) continue;  // a scene's frames have rows of their own; here in the session's
            if (shown.opening > slowestOpening.opening) slowestOpening = shown;
            if (shown.shownMost() > slowestShown.shownMost()) slowestShown = shown;
        }
        std::vector<double> goalFrames = roundFrames;
        goalFrames.insert(goalFrames.end(), played.all().begin(), played.all().end());
        const bool roundsHoldSlowest = roundsSlowest >= played.slowest();
        state.counters["layer_opening_ms"] = slowestOpening.opening;
        state.counters["layer_shown_ms"] = slowestShown.shownMost();
        state.counters["slowest_frame_ms"] = std::max(roundsSlowest, played.slowest());
        state.counters["p99_frame_ms"] = FrameProbe::percentile(goalFrames, 0.99);
        state.counters["frames"] = static_cast<double>(goalFrames.size());
        state.SetLabel("slowest in " + (roundsHoldSlowest ? roundsScene : played.slowestScene()) +
                       "; slowest layer opening " + slowestOpening.name + ", slowest frame of a shown layer " +
                       slowestShown.name);
        // Each layer once more, as a player opening it again finds it (not in the figures above).
        std::vector<Shown> again;
        for (const Shown& first : tapped) again.push_back(openMade(played, first.value));  // none for a screen of no layer
        std::printf("player's path at level %d: each layer by its icon's tap after home's idle frames\n", kPlayedLevel);
        printLayers(tapped, again);
        size_t layers = 0, byIcon = 0;
        for (int value = 0; value < peaks::kHomeLayerCount; ++value) {
            const auto at = std::find_if(tapped.begin(), tapped.end(), [value](const Shown& s) { return s.value == value; });
            layers += at != tapped.end() ? 1 : 0;
            byIcon += at != tapped.end() && at->byIcon ? 1 : 0;
        }
        std::printf("home layers reached: %zu of %zu declared, %zu by their icon's tap; %zu screens opened in all\n",
                    layers, declaredLayers(), byIcon, tapped.size());
    }
}

}  // namespace

BENCHMARK(BM_ScriptedSession)->Iterations(1)->Unit(benchmark::kMillisecond);
