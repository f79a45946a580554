/*
 * Decides which quit popup opens on the HUD and closes them all when the level ends. The quit
 * button's path goes through openOverTable, so its choice may be made later than the tap; it ends
 * in openQuitPopup unless the out-of-cards offer takes its place. Popups are added under fixed
 * names, and those names are how later calls find one that is open.
 */
#include "cardgame/layers/QuitFlow.h"

#include <string>
#include <vector>

#include "cardgame/LevelSession.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/TablePopups.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Sound.h"
#include "core/ui/PopupScreen.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
engine::Node* addPopup(engine::Node* hud, engine::Node* popup, const std::string& name) {
    if (popup != nullptr) hud->addChild(popup, 0, name);
    return popup;
}

// The level is decided: its last card is played, or it is lost or won.
bool isDecided() {
    // Without a table nothing counts as decided, so the popups may still open.
    const LayerCardTable* table = LayerCardTable::getInstance();
    return table != nullptr && (table->model().isCleared() || table->isLevelOver());
}

std::vector<std::string> quitPopupNames() {
    return {LayerWatchAddCards::nodeName(), LayerQuitLevel::kNodeName, LayerConfirmQuitLevel::kNodeName};
}
}  // namespace

engine::Node* openQuitFlow(engine::Node* hud) {
    if (hud == nullptr || LevelSession::get().isForbid || isDecided()) return nullptr;
    // Asked again when its turn comes: the level may be decided or a quit popup open by then.
    return openOverTable(hud, [hud]() -> engine::Node* {
        if (isDecided()) return nullptr;
        for (const std::string& name : quitPopupNames())
            if (hud->getChildByName(name) != nullptr) return nullptr;
        if (LayerWatchAddCards::isOfferAvailable() || LayerWatchAddCards::isAdd5Available())
            return addPopup(hud, LayerWatchAddCards::create(), LayerWatchAddCards::nodeName());
        return openQuitPopup(hud);
    });
}

// Adds its popup directly, without asking the arbiter, so it can run inside openQuitFlow's waiting
// opener. It repeats the checks because it is also called on its own.
engine::Node* openQuitPopup(engine::Node* hud) {
    if (hud == nullptr || isDecided() || hud->getChildByName(LayerQuitLevel::kNodeName) != nullptr ||
        hud->getChildByName(LayerConfirmQuitLevel::kNodeName) != nullptr)
        return nullptr;
    // The click sounds here for the plain popup alone; the confirm popup opens without it from
    // this function.
    if (!LayerConfirmQuitLevel::hasProgressToLose()) {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        return addPopup(hud, LayerQuitLevel::create(), LayerQuitLevel::kNodeName);
    }
    return addPopup(hud, LayerConfirmQuitLevel::create(), LayerConfirmQuitLevel::kNodeName);
}

void closeQuitFlow(engine::Node* hud) {
    if (hud == nullptr) return;
    std::vector<std::string> names = quitPopupNames();
    names.emplace_back("LayerSetting");
    // A name that is not on the HUD gives a null child, which the cast passes on as null, so
    // popups that are not open are skipped.
    for (const std::string& name : names)
        if (auto* popup = dynamic_cast<ui::PopupScreen*>(hud->getChildByName(name))) popup->close();
}

}  // namespace peaks::cardgame
