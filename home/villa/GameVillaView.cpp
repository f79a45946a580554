#include "home/villa/GameVillaView.h"

#include <string>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

bool GameVillaView::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::selector_csb, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame});
    onButton(panel, {pool::panel, pool::close_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        close();
    });
    auto* strip = child<engine::ui::ScrollView>(panel, {pool::node_2669x});
    engine::Node* inner = strip != nullptr ? strip->getInnerContainer() : nullptr;
    for (int i = 0; i < VillaModel::kRooms; ++i) {
        cards[i] = inner != nullptr ? dynamic_cast<engine::ui::Button*>(
                                          inner->getChildByName(getPoolString(pool::node_2670_) + std::to_string(i + 1)))
                                    : nullptr;
        bindButton(cards[i], [this, i] { choose(i); });
    }
    return true;
}

void GameVillaView::refreshView() {
    for (int i = 0; i < VillaModel::kRooms; ++i) {
        engine::Node* card = cards[i];
        if (card == nullptr) continue;
        const bool unlocked = VillaModel::isUnlocked(i), complete = VillaModel::isComplete(i);
        if (engine::Node* lock = card->getChildByName("lock")) lock->setVisible(!unlocked);
        if (engine::Node* picture = poolChild(card, pool::picture_c))
            picture->setColor(unlocked ? engine::Color3B(255, 255, 255) : engine::Color3B(180, 180, 180));
        if (engine::Node* badge = poolChild(card, pool::completed_badge)) badge->setVisible(complete);
        engine::Node* progress = poolChild(card, pool::progress_group_b);
        if (progress != nullptr) progress->setVisible(unlocked && !complete);
        const int placed = VillaModel::placedPieces(i), count = VillaModel::pieceCount(i);
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(progress, pool::progress)),
                     std::to_string(placed) + "/" + std::to_string(count));
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, pool::loading_bar)))
            bar->setPercent(count > 0 ? placed * 100.0f / count : 0);
    }
}

void GameVillaView::choose(int room) {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!VillaModel::isUnlocked(room)) return;
    setIntValue(keys::villa2InIndex, room);
    setBoolValue(keys::show_villa_red_dot, false);
    // A new home scene shows the room; how the home was entered stays as it was.
    changeScene([] { return SceneRouter::get().goHome(SceneRouter::get().entry()); });
}

}  // namespace peaks::home
