/*
 * Fills in a HelpLook with the layout, sound, picture loader and texts, and hands it to the shared
 * event help page.
 */
#include "minigames/events/LayerMiniGameHelp.h"

#include "core/Language.h"
#include "core/events/ActivitiesManager.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

LayerMiniGameHelp* LayerMiniGameHelp::create(int eventType) {
    eventkit::HelpLook look;
    // Every type other than the monkey run gets the magic pair layout; no type is refused.
    look.layout = eventType == kActivityMonkeyRun ? pool::monkey_run_help_csb : pool::magic_pair_help_csb;
    look.openSound = sfx::browser_accessiblequickly_fil_personal;
    look.loadPictures = loadMiniGamePictures;
    look.title = getStringById(503);
    look.paragraphs = {getStringById(504), getStringById(505), getStringById(506)};
    look.lines = {2, 0, 0};
    auto* help = new LayerMiniGameHelp(std::move(look));
    // A page whose init fails is deleted here and the caller gets null.
    if (help->init()) {
        help->autorelease();
        return help;
    }
    delete help;
    return nullptr;
}

}  // namespace peaks::minigames
