#include "events/tickets/jigsaw/JigsawSetUp.h"

#include "eventkit/EventDeclaration.h"
#include "events/tickets/jigsaw/Jigsaw.h"

namespace peaks::tickets {

void installJigsaw() {
    eventkit::EventDeclaration jigsaw;
    jigsaw.type = kActivityJigsaw;
    jigsaw.calendar = {Jigsaw::getLeftTime, Jigsaw::reset, Jigsaw::setEndTime, {}};
    eventkit::declareEvent(jigsaw);
}

}  // namespace peaks::tickets
