#include "cardgame/layers/TablePopups.h"

#include <memory>
#include <utility>

#include "core/ui/PopupArbiter.h"
#include "engine/scene/Scene.h"

namespace peaks::cardgame {

engine::Node* openOverTable(engine::Node* onTable, std::function<engine::Node*()> open) {
    if (onTable == nullptr || !open) return nullptr;
    ui::PopupArbiter* arbiter = ui::PopupArbiter::of(onTable->getScene());
    if (arbiter == nullptr) return open();
    // Filled only when the opener runs within this call; a later run keeps the slot alive itself.
    auto openedNow = std::make_shared<engine::Node*>(nullptr);
    auto waiting = std::make_shared<bool>(false);
    arbiter->request([open = std::move(open), openedNow, waiting]() -> engine::Node* {
        engine::Node* node = open();
        if (!*waiting) *openedNow = node;
        return node;
    });
    *waiting = true;
    return *openedNow;
}

}  // namespace peaks::cardgame
