#include "events/tickets/shell/ShellSetUp.h"

#include "eventkit/EventDeclaration.h"
#include "events/tickets/shell/ShellEvent.h"

namespace peaks::tickets {

void installShell() {
    eventkit::EventDeclaration shell;
    shell.type = kActivityShell;
    shell.calendar = {ShellEvent::getLeftTime, ShellEvent::reset, ShellEvent::setEndTime, {}};
    eventkit::declareEvent(shell);
}

}  // namespace peaks::tickets
