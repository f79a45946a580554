#pragma once
#include "core/names/Names.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace peaks {

// Layout children are named by pool slot. An empty slot names nothing: it must not
// match the unnamed nodes of a layout.
engine::Node* poolChild(engine::Node* parent, PoolSlot slot);

// The "Text" label that layouts put under buttons and panels.
engine::ui::Text* textChild(engine::Node* node);

}  // namespace peaks
