#pragma once
#include "eventkit/EventSounds.h"

namespace peaks::store {

// Sounds every store screen plays: the events' own.
using eventkit::kButtonSound;
using eventkit::kPopupCloseSound;
using eventkit::kPopupOpenSound;

}  // namespace peaks::store
