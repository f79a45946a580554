#pragma once

namespace peaks::tickets {

// Declares the event to the game: calendar, home icon, screens, won panel and shop.
void installJigsaw();

}  // namespace peaks::tickets
