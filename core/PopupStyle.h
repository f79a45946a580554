#pragma once
#include "core/names/Names.h"
#include "engine/scene/Node.h"

namespace peaks {

// The look every popup shares: on wide screens its root moves 80 pixels right, and a black
// layer of alpha 150 fills the layout's dim holder (named by pool slot) behind the panel.
void dressPopup(engine::Node* root, PoolSlot dimHolderSlot);

}  // namespace peaks
