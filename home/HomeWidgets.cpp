/*
 * Picks the home scene's own widget for an icon place, creates it and binds it to the place and
 * parent nodes. The result tells whether the place is handled here, not whether a widget was made:
 * a failed creation or a hidden villa still gives true.
 */
#include "home/HomeWidgets.h"

#include "core/ItemCoinsCount.h"
#include "engine/base/Engine.h"
#include "home/SceneHome.h"
#include "home/widgets/ItemChestIcon.h"
#include "home/widgets/ItemLivesIcon.h"
#include "home/widgets/NodeSettingButton.h"
#include "home/widgets/VillaWidgets.h"
#include "home/villa/VillaModel.h"

namespace peaks::home {

bool bindHomeWidget(HomeIcon icon, engine::Node* place, engine::Node* parent, SceneHome& home) {
    switch (icon) {
        case HomeIcon::Coins:
            if (auto* coins = engine::createWithInit<ItemCoinsCount>()) {
                // The place is made visible only once the coin widget exists, so a failed creation
                // leaves its visibility as it was.
                place->setVisible(true);
                coins->bindIconNode(place, parent);
            }
            return true;
        case HomeIcon::Lives:
            if (auto* lives = ItemLivesIcon::create()) lives->bindIconNode(place, parent);
            return true;
        case HomeIcon::VillaStar:
            if (auto* stars = ItemVillaStar::create()) stars->bindIconNode(place, parent);
            return true;
        case HomeIcon::VillaIcon:
            // While the villa is not shown its place stays unbound, yet true is returned so that
            // the place still counts as handled.
            if (!VillaModel::view().isShow) return true;
            if (auto* icon = ItemVillaIcon::create()) icon->bindIconNode(place, parent);
            return true;
        case HomeIcon::VillaBar:
            if (!VillaModel::view().isShow) return true;
            // The bar also takes the pet index, read from the villa view at the moment of binding.
            if (auto* bar = ItemVillaBar::create()) bar->bindIconNode(place, VillaModel::view().petIndex, parent);
            return true;
        case HomeIcon::Settings:
            if (auto* button = NodeSettingButton::create()) button->bindIconNode(place, parent);
            return true;
        case HomeIcon::StarChest:
            if (auto* chest = ItemStarChestIcon::create()) {
                chest->bindIconNode(place, parent);
                // The scene keeps a pointer to this widget; if creation fails, starChest keeps the
                // value it had.
                home.starChest = chest;
            }
            return true;
        case HomeIcon::LevelChest:
            if (auto* chest = ItemLevelChestIcon::create()) chest->bindIconNode(place, parent);
            return true;
        default: return false;
    }
}

}  // namespace peaks::home
