#include "minigames/events/MiniGameStages.h"

#include <array>
#include <cstdio>

#include "core/GameState.h"
#include "core/events/ActivitiesManager.h"

namespace peaks::minigames {

namespace {
struct Openers {
    std::array<StageOpener, kActivityCount> byType;
};
StageOpener* openerOf(int type) {
    if (type < 0 || type >= kActivityCount) return nullptr;
    return &gameState<Openers>().byType[type];
}
}  // namespace

void registerStageScene(int eventType, StageOpener open) {
    if (StageOpener* slot = openerOf(eventType)) *slot = std::move(open);
}

bool hasStageScene(int eventType) {
    StageOpener* slot = openerOf(eventType);
    return slot != nullptr && static_cast<bool>(*slot);
}

bool openStageScene(int eventType, engine::Node* parent) {
    if (!hasStageScene(eventType)) {
        std::fprintf(stderr, "mini-game %d: its stage scene is not built yet; the stage stays unpaid\n", eventType);
        return false;
    }
    return (*openerOf(eventType))(parent);
}

}  // namespace peaks::minigames
