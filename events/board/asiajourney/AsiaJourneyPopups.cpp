/*
 * Builds the journey's two rules pages from one shared look; what differs between them is the
 * layout and the rows of the language table.
 */
#include "events/board/asiajourney/AsiaJourneyPopups.h"

#include "core/Language.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {

std::string row(int r) { return LangTables::getString(AsiaJourney::kTable, r); }

// title and rows are row numbers, turned into strings here, so a page keeps the language that was
// current when it was created.
eventkit::HelpLook helpLook(PoolSlot layout, int title, std::array<int, 3> rows, std::array<int, 3> lines) {
    eventkit::HelpLook look;
    look.layout = layout;
    look.openSound = sfx::browser_accessiblequickly_pum_checkpoint;
    look.loadPictures = loadBoardPictures;
    look.title = row(title);
    look.titleLines = 1;
    look.paragraphs = {row(rows[0]), row(rows[1]), row(rows[2])};
    look.lines = lines;
    return look;
}

}  // namespace

LayerAsiaJourneyHelp* LayerAsiaJourneyHelp::create() {
    // Row 3 is left out on purpose of the numbering: the page shows rows 1, 2 and 4 under title
    // row 0.
    return made(new LayerAsiaJourneyHelp(helpLook(pool::asia_journey_board_help_csb, 0, {1, 2, 4}, {2, 2, 2})));
}

LayerAsiaJourneyBuildHelp* LayerAsiaJourneyBuildHelp::create() {
    return made(new LayerAsiaJourneyBuildHelp(helpLook(pool::asia_journey_build_help_csb, 24, {25, 26, 27}, {2, 2, 2})));
}

}  // namespace peaks::board
