/*
 * Rotates ten calendar events through the won layer: a call ends all ten, starts the next
 * consecutive group with one shared end time, then counts the panels whose conditions hold.
 */
#include "WonPanelEvents.h"

#include <array>
#include <functional>

#include "cardgame/layers/LevelWonHooks.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/events/ActivitiesManager.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/monopoly/Monopoly.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "minigames/events/MiniGameEvent.h"
#include "names/KeyNames.h"
#include "store/express/TreasureExpress.h"

namespace {

constexpr int kRunSeconds = 5000;

// Built on the first call and kept for the process. The order here is the order in which the
// rounds take the events.
const std::array<std::function<void(int end)>, 10>& calendarPanels() {
    using namespace peaks;
    static const std::array<std::function<void(int)>, 10> starts = {
        board::AsiaJourney::setEndTime,   board::Monopoly::setEndTime,       tickets::Jigsaw::setEndTime,
        tickets::WishWheel::setEndTime,   tickets::ShellEvent::setEndTime,   dreamdash::GameDreamDash::setEndTime,
        jackpot::GameJackpot::setEndTime, store::TreasureExpress::setEndTime,
        [](int end) { minigames::monkeyRun().setEndTime(end); },
        [](int end) { minigames::magicPair().setEndTime(end); },
    };
    return starts;
}

}  // namespace

int startWonPanelEvents(int round) {
    const auto& starts = calendarPanels();
    const int now = peaks::getNowSecs();
    // Ending has to come first: after the start loop it would stop the events just started.
    for (const auto& start : starts) start(0);
    // With ten tickets held the shell climb shows no panel.
    peaks::setIntValue(keys::shell_ticket, 4);
    // The index wraps past the last entry: with four events a round, round 2 takes 8, 9, 0 and 1.
    for (int k = 0; k < peaks::ActivitiesManager::kMaxActive; ++k)
        starts[static_cast<size_t>(round * peaks::ActivitiesManager::kMaxActive + k) % starts.size()](now + kRunSeconds);
    int shown = 0;
    // A panel without a condition adds 0 and is not called.
    for (const auto& p : peaks::cardgame::levelWonHooks().panels) shown += p.condition && p.condition();
    return shown;
}
