#pragma once

namespace engine {
class Node;
}

namespace peaks::tickets {

// Declares the event to the game: calendar, home icon, screens, won panel and shop.
void installWishWheel();
// The bought pack: credited, shown, and the wheel starts over.
void grantWishWheelPack(engine::Node* scene);

}  // namespace peaks::tickets
