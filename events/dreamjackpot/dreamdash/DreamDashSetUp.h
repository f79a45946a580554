#pragma once

namespace engine {
class Node;
}

namespace peaks::dreamdash {

// Declares the dream dash on the event kit: its calendar entry, dice, icon, queue entry, board
// and map layers, won-layer panel and the three dice packs.
void installDreamDash();

// The grant of dice pack `pack` (0..2): dice and items credited, then the purchase popup.
void grantDicePack(int pack, engine::Node* scene);

}  // namespace peaks::dreamdash
