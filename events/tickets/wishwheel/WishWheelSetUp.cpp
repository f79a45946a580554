#include "events/tickets/wishwheel/WishWheelSetUp.h"

#include "eventkit/EventDeclaration.h"
#include "events/tickets/wishwheel/WishWheel.h"

namespace peaks::tickets {

void installWishWheel() {
    eventkit::EventDeclaration wheel;
    wheel.type = kActivityWishWheel;
    wheel.calendar = {WishWheel::getLeftTime, WishWheel::reset, WishWheel::setEndTime, {}};
    eventkit::declareEvent(wheel);
}

}  // namespace peaks::tickets
