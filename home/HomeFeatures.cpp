/*
 * Fills the shared hook tables through which the home queue, the settings layer and a won level
 * reach the home features. A popup entry is a pair of functions, one that answers whether to show
 * and one that shows, stored at the index of its HomePopup value. Installing only stores
 * functions; the conditions are read when a hook is called.
 */
#include "home/HomeFeatures.h"

#include "core/HomeHooks.h"
#include "core/settings/LayerSetting.h"
#include "home/daily/LayerDailyReward.h"
#include "home/inbox/LayerInbox.h"
#include "home/prompts/LayerRateUs.h"
#include "cardgame/layers/LayerGuide.h"
#include "home/HomeGuides.h"
#include "home/SceneHome.h"
#include "home/villa/GameVillaGuide.h"
#include "home/villa/VillaModel.h"
#include "cardgame/layers/LevelWonHooks.h"

namespace peaks::home {

namespace {

// Popup needs a static shouldAutoShow and a static create; a popup that could not be created is
// simply not added.
template <class Popup>
HomeHooks::Popup queueEntry() {
    return {[] { return Popup::shouldAutoShow(); },
            [](engine::Node* home) {
                if (auto* popup = Popup::create()) home->addChild(popup, 0);
            }};
}

}  // namespace

// Most hooks here are assigned, but the villa star callback is appended, so this must run once for
// each fresh set of hooks: after a second run on the same set, a win of 3 stars would add 6.
void installHomeFeatures() {
    HomeHooks& hooks = homeHooks();
    hooks.popups[static_cast<int>(HomePopup::DailyReward)] = queueEntry<LayerDailyReward>();
    hooks.popups[static_cast<int>(HomePopup::RateUs)] = queueEntry<LayerRateUs>();
    // This replaces the whole list, so guides of other features have to be added after it.
    homeGuides() = {{1, tryShowLevelQuestGuide}};
    // Asking is showing: the guide that showed is the visit's popup.
    hooks.popups[static_cast<int>(HomePopup::HomeGuides)] = {
        [] { return SceneHome::instance != nullptr && tryShowHomeGuide(SceneHome::instance); }, [](engine::Node*) {}};
    // An existing guide layer is not enough; it counts as showing only while it is visible.
    hooks.guideShowing = [] {
        cardgame::LayerGuide* guide = cardgame::LayerGuide::instance();
        return guide != nullptr && guide->isVisible();
    };
    hooks.popups[static_cast<int>(HomePopup::VillaGuide)] = {[] { return VillaModel::shouldShowGuide(); },
                                                             [](engine::Node* home) {
                                                                 // The hook is given a plain node, but the guide
                                                                 // needs the villa layer, which SceneHome holds; with
                                                                 // another kind of node nothing is shown.
                                                                 auto* scene = dynamic_cast<SceneHome*>(home);
                                                                 auto* guide = GameVillaGuide::create();
                                                                 if (scene == nullptr || guide == nullptr) return;
                                                                 scene->addChild(guide);
                                                                 guide->show(scene->villaLayer);
                                                             }};
    // Each won level's stars furnish the villa.
    cardgame::levelWonHooks().onLevelWon.push_back([](int stars) { setVillaStars(getVillaStars() + stars); });
    LayerSetting::State& settings = LayerSetting::state();
    settings.unreadMails = [] { return LayerInbox::getUnreadCount(); };
    settings.openInbox = [](engine::Node* parent) {
        if (auto* inbox = LayerInbox::create()) parent->addChild(inbox, 0, "LayerInbox");
    };
}

}  // namespace peaks::home
