/*
 * Maps an event type to the screen that plays its stages. Each type has one slot in the shared
 * game state, holding an opener and an optional check. Registration has to come first: until then
 * the query answers false and opening only logs and returns false.
 */
#include "minigames/events/MiniGameStages.h"

#include <array>
#include <cstdio>

#include "core/GameState.h"
#include "core/events/ActivitiesManager.h"

namespace peaks::minigames {

namespace {
struct Stage {
    StageOpener open;
    std::function<bool()> canOpen;
};
struct Openers {
    std::array<Stage, kActivityCount> byType;
};
// Types outside 0..kActivityCount-1 give null, so registering one is silently dropped and asking
// for one answers false.
Stage* stageOf(int type) {
    if (type < 0 || type >= kActivityCount) return nullptr;
    return &gameState<Openers>().byType[type];
}
}  // namespace

void registerStageScene(int eventType, StageOpener open, std::function<bool()> canOpen) {
    if (Stage* stage = stageOf(eventType)) *stage = {std::move(open), std::move(canOpen)};
}

bool hasStageScene(int eventType) {
    Stage* stage = stageOf(eventType);
    return stage != nullptr && stage->open && (!stage->canOpen || stage->canOpen());
}

bool openStageScene(int eventType, engine::Node* parent) {
    Stage* stage = stageOf(eventType);
    if (stage == nullptr || !stage->open) {
        std::fprintf(stderr, "mini-game %d: its stage scene is not built yet; the stage stays unpaid\n", eventType);
        return false;
    }
    if (stage->canOpen && !stage->canOpen()) {
        std::fprintf(stderr, "mini-game %d: the current stage cannot be played; the stage stays unpaid\n", eventType);
        return false;
    }
    return stage->open(parent);
}

}  // namespace peaks::minigames
