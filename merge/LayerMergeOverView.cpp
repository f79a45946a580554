/*
 * Shows the merge stages as a strip of buildings in a popup and lets the player pick one. init
 * looks up the nodes once and stores them by stage, null where the layout lacks one, so later
 * methods test each entry. Position and progress are drawn apart: rescale follows the scroll
 * offset, while refreshView reads MergeBuild. Arrow taps and ended swipes both go through
 * nearest() to a percent scroll, and taps on a building or the close button end in pick.
 */
#include "merge/LayerMergeOverView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Language.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeBuild.h"
#include "merge/MergePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kTitleText = 426, kStageText = 427, kMarkerText = 433;
const char* const kItemName = "Item_";
const engine::Color3B kAhead{120, 120, 120};
// The row of five dots under the pages: built, building, ahead; the page in view a size up.
const char* const kDotPicture = "traveller/cheap/stage_dot.png";
const engine::Color3B kDotBuilt{60, 158, 44}, kDotCurrent{240, 162, 30}, kDotAhead{170, 160, 150};
constexpr float kDotStep = 36, kDotY = -264, kDotInView = 1.3f;
}  // namespace

// The offset turns negative as the strip moves left, hence the fabs. Scale falls in a straight
// line from 1 to kSmall over one page. Halfway between buildings 1 and 2 the offset is -861.645,
// or 1.5 pages, so both are 0.5 away and get 0.8 + 0.2 * 0.5 = 0.9.
float LayerMergeOverView::itemScale(int i, float scrollX) {
    const float away = std::fabs(static_cast<float>(i) - std::fabs(scrollX) / kPage);
    return away <= 1 ? kSmall + (1 - kSmall) * (1 - away) : kSmall;
}

bool LayerMergeOverView::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::layer_merge_over_view_csb, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo);
    engine::Node* panel = child({pool::panel_frame});
    close_ = onButton(panel, {pool::right_panel, pool::close_button}, [this] { pick(-1); });
    onButton(panel, {pool::left_panel, pool::previous_stage}, [this] { page(-1); });
    onButton(panel, {pool::right_panel, pool::next_stage}, [this] { page(1); });
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    list_ = child<engine::ui::ScrollView>(panel, {pool::node_3442x, pool::scroll_view});
    // Without the list the popup still opens and can be closed; nearest, rescale and page each
    // test list_ for this case.
    if (list_ == nullptr) return true;
    list_->setScrollBarEnabled(false);
    const std::string buttonName = getPoolString(pool::touch_button);
    for (int s = 0; s < kStages; ++s) {
        engine::Node* item = list_->getInnerContainer()->getChildByName(kItemName + std::to_string(s));
        items_[static_cast<size_t>(s)] = item;
        if (item == nullptr) continue;
        auto* button = dynamic_cast<engine::ui::Button*>(item->getChildByName(buttonName + std::to_string(s)));
        if (button != nullptr) {
            button->setTag(s);
            bindButton(button, [this, s] { pick(s); });
        }
        buttons_[static_cast<size_t>(s)] = button;
        setLabelText(textChild(poolChild(item, pool::marker)), kMarkerText);
    }
    for (int s = 0; s < kStages; ++s) {
        auto* dot = engine::Sprite::createWithSpriteFrameName(kDotPicture);
        // Centred on x 0: five dots stand at -72, -36, 0, 36 and 72.
        dot->setPosition({(static_cast<float>(s) - (kStages - 1) / 2.0f) * kDotStep, kDotY});
        panel->addChild(dot);
        dots_[static_cast<size_t>(s)] = dot;
    }
    // Set before the listener is added, so the listener does not see this move; the rescale at the
    // end of init gives the first sizes.
    list_->setInnerContainerPosition({-kPage * static_cast<float>(LayerMergeBuild::shownStage()), 0});
    list_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType type) {
        if (type == engine::ui::ScrollView::EventType::CONTAINER_MOVED) rescale();
        // A swipe comes to rest on the building nearest the middle.
        if (type == engine::ui::ScrollView::EventType::SCROLLING_ENDED)
            list_->scrollToPercentHorizontal(100.0f * static_cast<float>(nearest()) / (kStages - 1), kSnap, true);
    });
    rescale();
    return true;
}

void LayerMergeOverView::refreshView() {
    const int current = MergeBuild::index();
    const bool allBuilt = MergeBuild::getFinishedCount(current) >= MergeBuild::targetCount(current);
    for (int s = 0; s < kStages; ++s) {
        engine::Node* item = items_[static_cast<size_t>(s)];
        if (item == nullptr) continue;
        const int finished = MergeBuild::getFinishedCount(s);
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(item, pool::title_text)), getStringById(kStageText) + " " + std::to_string(s + 1));
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(item, pool::progress_text)),
                     std::to_string(finished) + "/" + std::to_string(MergeBuild::targetCount(s)));
        // Earlier stages count as built whatever their counts say; the current one joins them when
        // its target is reached. At stage 2 with 3 of 3 finished, stages 0 to 2 are built and no
        // marker shows.
        const bool built = s < current || (s == current && allBuilt);
        if (engine::Node* marker = poolChild(item, pool::marker)) marker->setVisible(s == current && !built);
        if (engine::Node* done = poolChild(item, pool::done_mark)) done->setVisible(built);
        if (engine::Node* dot = dots_[static_cast<size_t>(s)]) dot->setColor(built ? kDotBuilt : s == current ? kDotCurrent : kDotAhead);
        // Stages still ahead show their building dimmed.
        if (engine::ui::Button* button = buttons_[static_cast<size_t>(s)])
            button->setColor(s > current ? kAhead : engine::Color3B::WHITE);
    }
}

int LayerMergeOverView::nearest() const {
    if (list_ == nullptr) return 0;
    // Rounds to the closest page: -1000 is 1.74 pages and gives 2. The clamp covers a strip pulled
    // beyond its last building.
    const int at = static_cast<int>(std::lround(std::fabs(list_->getInnerContainerPosition().x) / kPage));
    return std::clamp(at, 0, kStages - 1);
}

void LayerMergeOverView::rescale() {
    if (list_ == nullptr) return;
    const float x = list_->getInnerContainerPosition().x;
    // Dots follow the rounded page, so they change size in one step, while the buildings grow
    // smoothly with the exact offset.
    const int inView = nearest();
    for (int s = 0; s < kStages; ++s) {
        if (engine::Node* item = items_[static_cast<size_t>(s)]) item->setScale(itemScale(s, x));
        if (engine::Node* dot = dots_[static_cast<size_t>(s)]) dot->setScale(s == inView ? kDotInView : 1.0f);
    }
}

void LayerMergeOverView::page(int step) {
    if (list_ == nullptr) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // The clamp stops the arrows at both ends. The list takes a percentage, 25 for each building,
    // so stage 3 is at 75.
    const int to = std::clamp(nearest() + step, 0, kStages - 1);
    list_->scrollToPercentHorizontal(100.0f * static_cast<float>(to) / (kStages - 1), kSnap, true);
}

// The close button passes -1, which closes without turning to a stage. If close() returns false,
// neither the sound nor the stage change follows.
void LayerMergeOverView::pick(int stage) {
    if (!close()) return;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (stage < 0 || getParent() == nullptr) return;
    if (auto* build = dynamic_cast<LayerMergeBuild*>(getParent()->getChildByName(getPoolString(pool::node_3446x))))
        build->changeStage(stage, false);
}

}  // namespace peaks::merge
