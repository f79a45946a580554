/*
 * Configures the shared EventIcon for the merge game and extends two of its steps: the refresh
 * rewrites the countdown while more than a day is left, and the touch plays a sound first.
 */
#include "merge/ItemMergeIcon.h"

#include <string>

#include "core/Language.h"
#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "merge/MergeChests.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "merge/SceneMerge.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kDaysText = 438, kDay = 86400, kIconLoop = 110;
}

ItemMergeIcon::ItemMergeIcon()
    : EventIcon({.layout = pool::layout_3354_csb,
                 .name = "ItemMergeIcon",
                 .timeLeft = MergeSeason::getLeftTime,
                 .loopTo = kIconLoop,
                 .badgePath = {pool::badge},
                 .badgeCount = [] { return MergeChests::count(0) + MergeChests::ticket() / MergeChests::kTicketsPerChest; },
                 .makeScreen = []() -> engine::Node* { return SceneMerge::create(); },
                 .screenName = pool::scene_merge,
                 .loadPictures = loadMergePictures,
                 .screenTexts = SceneMerge::addScreenTexts}) {}

void ItemMergeIcon::refreshView() {
    // The base refresh goes first, so that the days text below replaces what it wrote; from 86400
    // seconds down its own text stays.
    EventIcon::refreshView();
    const int left = MergeSeason::getLeftTime();
    if (left <= kDay || countdown_ == nullptr) return;
    // A started day counts as a whole one: 90000 seconds gives 90000 / 86400 + 1 = 2 days.
    setLabelText(countdown_, std::to_string(left / kDay + 1) + " " + getStringById(kDaysText));
}

void ItemMergeIcon::onTouch() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    EventIcon::onTouch();
}

}  // namespace peaks::merge
