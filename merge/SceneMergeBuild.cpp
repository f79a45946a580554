// The merge scene's build stages and collection buttons.
#include <string>

#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeBuildIcon.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeSet.h"
#include "merge/MergeBuild.h"
#include "merge/MergeCollection.h"
#include "merge/SceneMerge.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kPopupZ = 5;
const char* const kSetName = "LayerMergeSet";
}  // namespace

// Called from init with the layout's right panel. The closing redraw fills the button, progress
// and badge at once, without waiting for a first notice.
void SceneMerge::bindBuildButtons(engine::Node* right) {
    build_ = onButton(right, {pool::node_3479x}, [this] {
        // The pooled string serves both as the child's name and as the check against a second
        // copy, so both uses must read the same slot.
        const std::string name = getPoolString(pool::node_3446x);
        if (getChildByName(name) != nullptr) return;
        // selectIndex is static and set before create, so the popup can already start from the
        // current stage while it is being built.
        LayerMergeBuild::selectIndex = MergeBuild::index();
        if (auto* build = LayerMergeBuild::create()) addChild(build, kPopupZ, name);
    });
    // If the icon cannot be created, buildProgress_ stays null as well.
    if ((buildIcon_ = ItemMergeBuildIcon::create()) != nullptr) {
        addChild(buildIcon_);
        buildIcon_->bind(build_);
        buildProgress_ = buildIcon_->progress();
    }
    collection_ = onButton(right, {pool::node_3524x}, [this] {
        if (getChildByName(kSetName) != nullptr) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (auto* set = LayerMergeSet::create()) addChild(set, kPopupZ, kSetName);
    });
    collectionBadge_ = poolChild(collection_, pool::stage_picture);
    observeNotice(this, notice::merge_build_item_finish, [this] { drawBuildButtons(); });
    observeNotice(this, notice::merge_chest_count_change, [this] { drawBuildButtons(); });
    drawBuildButtons();
}

// Safe to repeat: everything is read afresh. At zero rewards the badge is hidden, though its label
// is still written.
void SceneMerge::drawBuildButtons() {
    if (buildIcon_ != nullptr) buildIcon_->refreshView();
    const int rewards = MergeCollection::getRewardCount();
    if (collectionBadge_ != nullptr) collectionBadge_->setVisible(rewards > 0);
    setLabelText(textChild(collectionBadge_), std::to_string(rewards));
}

}  // namespace peaks::merge
