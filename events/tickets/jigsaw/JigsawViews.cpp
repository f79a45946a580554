#include "events/tickets/jigsaw/JigsawViews.h"

#include "core/GameState.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 6;
struct LevelStars {
    int stars = 0;
};
// A die for each one held and one for every ten tickets.
int badgeOf(int tickets) { return Jigsaw::dice() + tickets / Jigsaw::kPerConvert; }
}  // namespace

JigsawIcon::JigsawIcon()
    : EventIcon({.layout = pool::jigsaw_icon_csb,
                 .name = "JigsawIcon",
                 .timeLeft = Jigsaw::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = [] { return badgeOf(Jigsaw::ticket()); },
                 .makeScreen = []() -> engine::Node* { return LayerJigsaw::create(); },
                 .screenName = pool::jigsaw_layer,
                 .loadPictures = loadJigsawPictures,
                 .screenTexts = LayerJigsaw::addScreenTexts}) {}

int& LayerJigsawTickets::levelStars() { return gameState<LevelStars>().stars; }

LayerJigsawTickets::LayerJigsawTickets()
    : LayerEventTickets({.layout = pool::jigsaw_panel_csb,
                         .perFill = Jigsaw::kPerConvert,
                         .loadPictures = loadJigsawPictures,
                         .title = [](engine::ui::Text* title) { setLabelText(title, LangTables::getString(kTable, kTitleRow)); },
                         .stored = Jigsaw::ticket,
                         .bank = Jigsaw::addTicket,
                         .levelCount = levelStars,
                         .badgeNumber = badgeOf}) {}

}  // namespace peaks::tickets
