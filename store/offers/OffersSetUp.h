#pragma once

namespace peaks::store {

// The calendar offers of this folder (wonder deals, flower sale) and free coins for videos:
// their grants, calendar entries, home icons, layers, queue entries and video reward.
void installOffers();

}  // namespace peaks::store
