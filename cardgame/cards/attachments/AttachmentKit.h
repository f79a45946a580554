#pragma once
// What the attachments share: their places on the face panel and the ways they make and drop
// their overlays.
#include <string>

#include "core/names/Names.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace peaks::cardgame::attachmentkit {

// Where the base overlays (snow, ice, leaves...) and the plain card's attachments sit on the face.
inline const engine::Vec2 kOverlayCentre{44.5f, 67.5f};
inline const engine::Vec2 kAttachmentPlace{45.0f, 69.0f};
inline constexpr float kEffectLife = 1.6667f;

// Adds a new overlay from a layout file to the face panel under a pool-slot name.
engine::Node* addOverlay(engine::Node* panel, PoolSlot layoutSlot, PoolSlot nameSlot);
// The face panel's attachment named `name`, made from a layout at the attachment place when the
// word asks for it and missing, removed when the word is 0.
engine::Node* syncAttachment(engine::Node* panel, const std::string& name, int word, PoolSlot layoutSlot);
// Plays a layout once on the card and lets it go.
void playCardEffect(engine::Node* card, PoolSlot layoutSlot, int lastFrame);
// Takes an overlay node out of the scene.
void removeOverlay(engine::Node*& node);

}  // namespace peaks::cardgame::attachmentkit
