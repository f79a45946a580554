/*
 * Adds the run's sprite sheet to the shared frame cache unless it is already there, then loads the
 * common mini game pictures, so repeated calls are fine.
 */
#include "minigames/rungame/RunPictures.h"

#include "engine/sprites/SpriteFrameCache.h"
#include "minigames/events/MiniGamePictures.h"

namespace peaks::rungame {

void loadRunPictures() {
    static constexpr const char* kSheet = "run_game_pictures.plist";
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
    minigames::loadMiniGamePictures();
}

}  // namespace peaks::rungame
