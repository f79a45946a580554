/*
 * Describes the two home icons to the shared EventIcon base. Each constructor passes an IconLook
 * whose callbacks ask the event for its time left and badge count whenever they are called, and
 * whose factory creates the start popup.
 */
#include "minigames/events/MiniGameIcons.h"

#include "core/Sound.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

namespace {
constexpr int kIconLoop = 110;

// The callbacks hold the event by reference, which works because both events are statics that live
// until exit. The badge count is 0 when the tickets do not cover the current stage.
eventkit::IconLook iconLook(MiniGameEvent& event, PoolSlot layout, const char* name, PoolSlot popupName,
                            std::function<engine::Node*()> makePopup) {
    return {.layout = layout,
            .name = name,
            .timeLeft = [&event] { return event.getLeftTime(); },
            .loopTo = kIconLoop,
            .badgePath = {pool::badge},
            .badgeCount = [&event] { return event.hasEnoughTickets() ? event.getPayableStages().stages : 0; },
            .makeScreen = std::move(makePopup),
            .screenName = popupName,
            .loadPictures = loadMiniGamePictures};
}
}  // namespace

MonkeyRunIcon::MonkeyRunIcon()
    : EventIcon(iconLook(monkeyRun(), pool::monkey_run_icon_csb, "MonkeyRunIcon", pool::monkey_run_start_popup,
                         []() -> engine::Node* { return LayerMonkeyRunStart::create(); })) {}

// Adds a sound of its own, then hands over to the base, whose touch handling must still run.
void MonkeyRunIcon::onTouch() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    EventIcon::onTouch();
}

MagicPairIcon::MagicPairIcon()
    : EventIcon(iconLook(magicPair(), pool::magic_pair_icon_csb, "MagicPairIcon", pool::start_popup,
                         []() -> engine::Node* { return LayerMagicPairStart::create(); })) {}

}  // namespace peaks::minigames
