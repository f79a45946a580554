/*
 * Keeps the home hooks and the last requested layer until an engine reset.
 */
#include "core/HomeHooks.h"

#include "core/GameState.h"
#include "core/Notices.h"
#include "names/NoticeNames.h"

namespace peaks {

namespace {
struct LayerRequest {
    int layer = -1;
};
}  // namespace

HomeHooks& homeHooks() { return gameState<HomeHooks>(); }

void showLayer(int layer) {
    // Stored before posting, since the notice carries no value and its listener reads layerToShow.
    gameState<LayerRequest>().layer = layer;
    postNotice(notice::show_layer);
}

int layerToShow() { return gameState<LayerRequest>().layer; }

}  // namespace peaks
