#include "merge/LayerMergeHelp.h"

#include "core/Language.h"
#include "merge/LayerMergeBoard.h"
#include "merge/MergeGuides.h"
#include "merge/MergePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kTitle = 409;
constexpr std::array<int, 3> kLines = {3, 3, 4};

// Both pages open and close on the same sound, and give their paragraphs 3, 3 and 4 lines.
eventkit::HelpLook helpLook(PoolSlot layout, std::array<int, 3> rows) {
    const SoundName sound = sfx::browser_accessiblequickly_cli_isolation;
    return {layout, sound, loadMergePictures, getStringById(kTitle), 1,
            {getStringById(rows[0]), getStringById(rows[1]), getStringById(rows[2])}, kLines, sound, {}};
}

}  // namespace

LayerMergeHelp* LayerMergeHelp::create() {
    eventkit::HelpLook look = helpLook(pool::layer_merge_build_help_csb, {410, 411, 412});
    // The board is looked up at closing: the page may outlive the one it opened over.
    look.onClosed = [] { tryShowMergeBoardGuide(LayerMergeBoard::instance()); };
    return made(new LayerMergeHelp(std::move(look)));
}

LayerMergeBuildHelp* LayerMergeBuildHelp::create() {
    return made(new LayerMergeBuildHelp(helpLook(pool::build_stages_help, {430, 431, 432})));
}

}  // namespace peaks::merge
