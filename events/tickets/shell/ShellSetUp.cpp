#include "events/tickets/shell/ShellSetUp.h"

#include "core/SceneRouter.h"
#include "core/StringPool.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "events/tickets/shell/LayerShell.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/shell/ShellViews.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
// Among the won layer's event panels the shell comes fifth.
constexpr int kWonPanelOrder = 4;

void openShell(engine::Node* home) {
    const std::string name = getPoolString(pool::shell_layer);
    if (home == nullptr || home->getChildByName(name) != nullptr) return;
    if (auto* screen = LayerShell::create()) home->addChild(screen, 1, name);
}
}  // namespace

void installShell() {
    eventkit::EventDeclaration shell;
    shell.type = kActivityShell;
    shell.calendar = {ShellEvent::getLeftTime, ShellEvent::reset, ShellEvent::setEndTime, {}};
    shell.icon = {{HomeIcon::Shell, []() -> eventkit::EventIcon* { return LayerShellIcon::create(); }}};
    shell.popup = {{HomePopup::Shell,
                    [] { return SceneRouter::get().entry() != kEnterFromStartUp && ShellEvent::shouldAutoShow(); },
                    [](engine::Node* home) {
                        ShellEvent::setShowTime();
                        openShell(home);
                    }}};
    // A won level gives one ticket while fewer than ten are held; with ten the panel is not shown.
    shell.wonPanel = eventkit::ticketWonPanel<LayerShellTickets>(kWonPanelOrder, pool::win_panel_shell);
    shell.wonPanel->make = []() -> cardgame::WonLayerPanel* {
        return ShellEvent::getTickets() > 9 ? nullptr : LayerShellTickets::create();
    };
    eventkit::declareEvent(shell);
}

}  // namespace peaks::tickets
