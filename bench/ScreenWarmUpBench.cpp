// A screen's opening frame before and after its texts were warmed in the idle frames of the scene
// it opens over, as home warms the screens of the icons it shows, with the null renderer's draw
// pass, in the thread's processor time. Argument 0 opens the screen cold (the first in the
// process), 1 after ten seconds of idle frames with its warm-up, whose slowest frame is reported.
// Also: a skeleton node made from a file that an earlier node of the engine read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "FrameClock.h"
#include "GameWorld.h"
#include "ScreenFrames.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/scene/Scene.h"
#include "engine/platform/LocalTime.h"
#include "engine/base/RandomSource.h"
#include "events/board/BoardPictures.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/LayerCarRace.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "events/tickets/shell/LayerShell.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "events/tickets/wishwheel/WishWheelViews.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks;
constexpr float kFrame = 1.0f / 60.0f;
// At kFrame a step, 600 frames are 600 / 60 = 10 seconds of game time. A warm-up must be done
// within them, or the rest of its work falls into the opening being measured.
constexpr int kIdleFrames = 600;
constexpr int kFollowingFrames = 30;

// One row of the benchmark. The order of use matters: setUp puts the event's state and pictures in
// place, texts then lists what to warm, and make builds the screen. Cold runs skip texts.
struct WarmedScreen {
    const char* name;
    std::function<void()> setUp;
    std::function<void(std::vector<ui::ScreenText>&)> texts;
    // Passed on uncalled to timeScreenFrames, so building the screen is left to the code that
    // times it.
    std::function<engine::Node*()> make;
};

// The position in this list is the benchmark's first argument: 0 is the farm pass, 6 the jigsaw, 8
// the Asia journey board. A row added or moved here needs the argument list at the end of the file
// to match. The rows hold only functions, so the list can be built before any engine exists, and
// it stays put for the whole process.
const std::vector<WarmedScreen>& screens() {
    static const std::vector<WarmedScreen> all = {
        {"farm pass", progress::loadPassesSheet, progress::LayerFarmPass::addScreenTexts,
         [] { return progress::LayerFarmPass::create(); }},
        {"monthly quest",
         [] {
             progress::loadPassesSheet();
             setIntValue(keys::monthly_guide, 2);
             // Month and year are read from the clock, not written as numbers, so they follow the
             // day that FreshWorld sets.
             setIntValue(keys::monthly_index, getMonth());
             setIntValue(keys::monthly_year, getYear());
             setIntValue(keys::monthly_finished_level, 125);
         },
         progress::LayerMonthlyQuest::addScreenTexts, [] { return progress::LayerMonthlyQuest::create(); }},
        {"tournament",
         [] {
             progress::loadPassesSheet();
             progress::Tournament::reset();
             setIntValue(keys::tournament_user_star, 12);
         },
         progress::LayerTournament::addScreenTexts, [] { return progress::LayerTournament::create(); }},
        {"dream dash board",
         [] {
             dreamdash::GameDreamDash::reset();
             dreamdash::loadDreamDashPictures();
         },
         dreamdash::GameDreamDash::addScreenTexts, [] { return dreamdash::GameDreamDash::create(); }},
        {"car race",
         [] {
             progress::loadPassesSheet();
             // The end is counted from now: 40000 seconds is a little over 11 hours, far beyond
             // the ten idle seconds and the frames that follow, so the race cannot run out while
             // it is measured.
             progress::CarRace::setEndTime(getNowSecs() + 40000);
             progress::CarRace::reset();
             progress::CarRace::setShowedStart();
         },
         progress::LayerCarRace::addScreenTexts, [] { return progress::LayerCarRace::create(); }},
        {"shell climb",
         [] {
             tickets::loadShellPictures();
             tickets::ShellEvent::setEndTime(getNowSecs() + 5000);
             setIntValue(keys::shell_floor, 6);
         },
         tickets::LayerShell::addScreenTexts, [] { return tickets::LayerShell::create(); }},
        {"jigsaw",
         [] {
             tickets::loadJigsawPictures();
             tickets::Jigsaw::reset();
             tickets::Jigsaw::setEndTime(getNowSecs() + 5000);
         },
         tickets::LayerJigsaw::addScreenTexts, [] { return tickets::LayerJigsaw::create(); }},
        {"wish wheel",
         [] {
             tickets::loadWishWheelPictures();
             tickets::WishWheel::reset();
             tickets::WishWheel::setEndTime(getNowSecs() + 5000);
         },
         tickets::LayerWishWheel::addScreenTexts, [] { return tickets::LayerWishWheel::create(); }},
        {"Asia journey board",
         [] {
             board::installBoardEvents();
             board::loadBoardPictures();
             board::AsiaJourney::setEndTime(getNowSecs() + 300000);
             board::AsiaJourney::reset();
             // Fixed as the last step of the set-up, so the random draws after it start from the
             // same point in each iteration.
             engine::RandomSource::get().fixSeed(3);
         },
         board::LayerAsiaJourney::addScreenTexts, [] { return board::LayerAsiaJourney::create(); }},
    };
    return all;
}

// A fresh engine over the game's assets on a fixed day, a scene of its own.
struct FreshWorld {
    // As a member it is constructed before the constructor's body runs, so the clock, the level
    // and the scene are set on a world that already stands.
    GameWorld world;
    engine::Scene* scene = nullptr;
    FreshWorld() {
        // Set before the scene runs and before a screen's setUp, which reads the date and counts
        // event ends from it.
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        setCurrentLevel(131);
        scene = runNullRendererScene(kFrame);
    }
};

void BM_WarmedScreenOpening(benchmark::State& state) {
    const WarmedScreen& screen = screens()[static_cast<size_t>(state.range(0))];
    const bool warmed = state.range(1) == 1;
    state.SetLabel(screen.name);
    ScreenFrames frames;
    // Kept across all iterations, so it reports the worst idle frame of the whole run; a cold run
    // leaves it at 0.
    double slowestIdle = 0;
    for (auto _ : state) {
        // The whole body runs with the benchmark's timer paused, so its own time column says
        // nothing about the screen. The results are the two counters set after the loop.
        state.PauseTiming();
        {
            // The inner block ends this world before the timer resumes, so its teardown is not
            // timed and the next iteration starts from a new one.
            const FreshWorld fresh;
            engine::Scene* scene = fresh.scene;
            engine::Director* d = engine::Director::getInstance();
            screen.setUp();
            if (warmed) {
                std::vector<ui::ScreenText> texts;
                screen.texts(texts);
                ui::warmUpTexts(scene, std::move(texts));
                for (int i = 0; i < kIdleFrames; ++i) {
                    const double start = threadMs();
                    stepAsAPlayersFrame(d, kFrame);
                    // Only the step lies between the two clock readings; gathering the texts and
                    // handing them to warmUpTexts are not in this figure.
                    slowestIdle = std::max(slowestIdle, threadMs() - start);
                }
            }
            if (!timeScreenFrames(scene, screen.make, kFrame, kFollowingFrames, frames)) {
                state.SkipWithError("the screen was not built");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = frames.opening;
    state.counters["slowest_idle_frame_ms"] = slowestIdle;
}

// The dice's skeleton, seven parts and six animations of moves, as each throw of the dream dash makes it.
void BM_SkeletonAgain(benchmark::State& state) {
    const FreshWorld fresh;
    const char* const kSkeleton = "the_second/the_model/dice_white.skel";
    const char* const kAtlas = "the_second/the_model/dice_white.atlas";
    // Made ahead of the loop, so reading the files is not timed, and left in the scene so that it
    // outlives each later node.
    engine::Node* first = engine::SkeletonAnimation::createWithFile(kSkeleton, kAtlas);
    fresh.scene->addChild(first);
    for (auto _ : state) {
        engine::Node* again = engine::SkeletonAnimation::createWithFile(kSkeleton, kAtlas);
        fresh.scene->addChild(again);
        // Taken out again each time, so the scene holds one skeleton however many iterations run.
        // The time covers creating, adding and removing.
        again->removeFromParent();
    }
}

}  // namespace

BENCHMARK(BM_SkeletonAgain)->Unit(benchmark::kMicrosecond);
// Nine screens, cold and warmed, give 18 runs; the pair 6, 1 is the warmed jigsaw. The count is
// fixed at three because the paused timer gives the library no useful time to choose one from, and
// a warmed run already steps 3 x 600 = 1800 idle frames.
BENCHMARK(BM_WarmedScreenOpening)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1}})->Iterations(3)->Unit(benchmark::kMillisecond);
