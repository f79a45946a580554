/*
 * Adds the board events' picture sheet to the shared sprite frame cache unless it is already
 * there.
 */
#include "events/board/BoardPictures.h"

#include "engine/sprites/SpriteFrameCache.h"

namespace peaks::board {

void loadBoardPictures() {
    static constexpr const char* kSheet = "board_pictures.plist";
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

}  // namespace peaks::board
