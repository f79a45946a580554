#include "events/board/monopoly/LayerMonopolyTickets.h"

#include "core/LabelText.h"
#include "events/board/BoardTickets.h"
#include "events/board/monopoly/Monopoly.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {
constexpr int kTitle = 303;
}

LayerMonopolyTickets::LayerMonopolyTickets()
    : LayerEventTickets(boardTicketPanel(
          pool::monopoly_panel_csb, [](engine::ui::Text* title) { if (title) setLabelText(title, kTitle); }, Monopoly::tickets,
          Monopoly::addTickets, Monopoly::getDiceCount)) {}

}  // namespace peaks::board
