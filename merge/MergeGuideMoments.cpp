// When the merge screens offer their guides, and the guides that need a screen's own parts.
#include <string>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "core/ui/Delay.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "merge/ItemMergeInfoBoard.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeOrder.h"
#include "merge/MergeBuild.h"
#include "merge/MergeGuides.h"
#include "merge/NodeMergeItem.h"
#include "merge/SceneMerge.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::merge {

namespace {
constexpr int kBuildGuideOpen = 0;
// After the popups' opening frames, the bubble copy's jump and the build icon's show.
constexpr float kOrderOpened = LayerMergeOrder::kOpenTo / 60.0f, kBubbleLanded = 0.5f, kBuildRowShown = 0.5833f,
                kBuildIconShown = 1.9167f;
const char* const kWatchName = "MergeBuildGuideWatch";
const char* const kSettleKey = "merge_build_guide_settle";

// Offers the build button's guide a while after the board first holds an item a stage asks for.
class BuildGuideWatch : public engine::Node {
public:
    bool init(SceneMerge* scene) {
        if (!Node::init()) return false;
        scene_ = scene;
        setName(kWatchName);
        observeNotice(this, notice::merge_plate_data_change, [this] { check(); });
        ui::afterDelay(this, 0, [this] { check(); });
        return true;
    }
    ~BuildGuideWatch() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

private:
    void check() {
        if (waiting_ || getIntValue(keys::merge_build_guide, 0) != kBuildGuideOpen) return;
        if (MergeBuild::deliverableItems(getNowSecs()).empty()) return;
        waiting_ = true;
        ui::afterDelay(this, kBuildIconShown, [this] {
            waiting_ = false;
            tryShowMergeBuildGuide1(scene_->buildButton());
        });
    }
    SceneMerge* scene_ = nullptr;
    bool waiting_ = false;
};
}  // namespace

void offerMergeOrderGuide1(engine::Node* orderIcon, engine::Node* orderButton) {
    if (getIntValue(keys::merge_order_guide, 0) != 0) return;
    ui::afterDelay(orderIcon, 0, [orderButton] { tryShowMergeOrderGuide1(orderButton); });
}

void offerMergeOrderGuide2(LayerMergeOrder* popup) {
    if (getIntValue(keys::merge_order_guide, 0) != 1) return;
    ui::afterDelay(popup, kOrderOpened, [popup] { tryShowMergeOrderGuide2(popup); });
}

void offerMergeBuyItemGuide(LayerMergeBoard* board, BoardCell copy) {
    if (getIntValue(keys::merge_buy_item_guide, 0) != 0) return;
    ui::afterDelay(board, kBubbleLanded, [board, copy] {
        NodeMergeItem* bubble = board->cellNode(copy);
        SceneMerge* scene = mergeSceneOf(board);
        if (bubble == nullptr || scene == nullptr || scene->infoBoard() == nullptr || !board->model().isBubble(copy)) return;
        // The copy is selected, as a tap on it would, so the panel beside offers it for sale.
        board->dropItem(copy, bubble->convertToWorldSpace(bubble->getAnchorPointInPoints()));
        tryShowMergeBuyItemGuide(bubble, scene->infoBoard()->getParent());
    });
}

void watchMergeBuildGuide(SceneMerge* scene) {
    if (scene == nullptr || scene->getChildByName(kWatchName) != nullptr) return;
    if (auto* watch = engine::createWithInit<BuildGuideWatch>(scene)) scene->addChild(watch);
}

void offerMergeBuildGuide2(LayerMergeBuild* popup) {
    if (getIntValue(keys::merge_build_guide, 0) != 1) return;
    ui::afterDelay(popup, kBuildRowShown, [popup] {
        if (!popup->rowButtons().empty()) tryShowMergeBuildGuide2(popup->rowButtons().front());
    });
}

void offerMergeBuildGuide3(LayerMergeBuild* popup) {
    if (getIntValue(keys::merge_build_guide, 0) != 2 || popup->isScheduled(kSettleKey)) return;
    // Once the delivered piece has settled on its page.
    popup->schedule(
        [popup](float) {
            for (const LayerMergeBuild::Piece& piece : popup->pieces(LayerMergeBuild::shownStage()))
                if (piece.picture != nullptr && piece.picture->getNumberOfRunningActions() > 0) return;
            popup->unschedule(kSettleKey);
            if (popup->progressText() != nullptr) tryShowMergeBuildGuide3(popup->progressText()->getParent());
        },
        0, kSettleKey);
}

}  // namespace peaks::merge
