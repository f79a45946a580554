/*
 * Builds the quit popup with a row for each kind of progress that quitLossCount() puts above zero.
 * init() opens the layout, wires the two buttons and has addRows() fill the rows; after a delay
 * showLossMarks() lays a mark over those whose kind carries one. Either button first has to get a
 * true from close(), and confirming then posts the loss as a notice instead of ending the level
 * here.
 */
#include "cardgame/layers/LayerConfirmQuitLevel.h"

#include <algorithm>

#include <string>
#include <utility>

#include "core/Geometry.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kTextRow = 99, kStayRow = 100;
constexpr int kTextLines = 2;
constexpr int kRowLastFrame = 59;
constexpr int kRowGap = 180;
// The width of the panel the rows share: many rows stand closer.
constexpr int kRowsWidth = 660;
const engine::Vec2 kRowsCentre(360, 133);

struct RowKind {
    QuitLoss kind;
    PoolSlot layout;
    bool lossMark;
};
// The rows follow this order. A kind needs an entry here to get a row, a loss mark or a say in
// hasProgressToLose().
constexpr RowKind kRowKinds[] = {
    {QuitLoss::LevelQuest, pool::loss_row_quest_csb, false},
    {QuitLoss::MagicPairTickets, pool::loss_row_magic_pair_csb, true},
    {QuitLoss::Stars, pool::loss_row_stars_csb, true},
    {QuitLoss::MergeTickets, pool::loss_row_merge_csb, true},
    {QuitLoss::WishWheelTickets, pool::loss_row_wish_wheel_csb, true},
    {QuitLoss::TreasureExpressTickets, pool::loss_row_treasure_express_csb, true},
};

bool hasLossMark(QuitLoss kind) {
    for (const RowKind& r : kRowKinds)
        if (r.kind == kind) return r.lossMark;
    return false;
}
}  // namespace

bool LayerConfirmQuitLevel::hasProgressToLose() {
    for (const RowKind& r : kRowKinds)
        if (r.kind != QuitLoss::Stars && quitLossCount(r.kind) > 0) return true;
    return false;
}

void LayerConfirmQuitLevel::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::confirm_quit_csb, {kTextRow, kStayRow});
}

bool LayerConfirmQuitLevel::init() {
    if (!PopupScreen::init()) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    openPopup(pool::confirm_quit_csb, kOpenLastFrame);
    setCloseFrames(kCloseFrom, kCloseTo);

    engine::Node* panel = child({pool::panel_frame, pool::panel});
    closeButton = onButton(panel, {pool::close_button}, [this] { onConfirmQuit(); });
    stayButton = onButton(panel, {pool::button_b}, [this] { onStay(); });
    setLabelText(child<engine::ui::Text>(panel, {pool::description}), kTextRow, kTextLines);
    setLabelText(textChild(stayButton), kStayRow);
    rowsContainer = child(panel, {pool::loss_rows});
    addRows();
    ui::afterDelay(this, kLossMarkSeconds, [this] { showLossMarks(); });
    return true;
}

void LayerConfirmQuitLevel::addRows() {
    if (rowsContainer == nullptr) return;
    std::vector<std::pair<const RowKind*, int>> shown;
    for (const RowKind& r : kRowKinds)
        if (const int value = quitLossCount(r.kind); value > 0) shown.emplace_back(&r, value);
    const int n = static_cast<int>(shown.size());
    // Up to three rows keep the full 180; four stand 165 apart and six 110. The max keeps an empty
    // list from dividing by zero.
    const int gap = std::min(kRowGap, kRowsWidth / std::max(1, n));
    for (int k = 0; k < n; ++k) {
        ui::LoadedLayout row = ui::loadLayout(shown[k].first->layout);
        // Places are reckoned from all the shown kinds, so a layout that fails to load leaves a
        // gap and the other rows stay put.
        if (!row) continue;
        row.node->setPosition(getRowItemPos(kRowsCentre, k, n, gap));
        rowsContainer->addChild(row.node);
        setLabelText(textChild(row.node), "x" + std::to_string(shown[k].second));
        const auto& questType = levelQuitHooks().levelQuestType;
        if (shown[k].first->kind == QuitLoss::LevelQuest && questType) {
            // Values 0 to 3 pick type1.png to type4.png; with another value the icon stays as the
            // layout has it.
            const int suit = questType();
            auto* picture = child<engine::Sprite>(row.node, {pool::icon});
            if (picture != nullptr && suit >= 0 && suit < 4)
                picture->setSpriteFrame("costume/type" + std::to_string(suit + 1) + ".png");
        }
        row.play(0, kRowLastFrame);
        // Recorded once the row is really in the container, so showLossMarks() has a node to stand
        // on for each entry.
        rows.push_back({shown[k].first->kind, row.node});
    }
}

void LayerConfirmQuitLevel::showLossMarks() {
    // Without a rowsContainer addRows() records nothing, so this loop does not run and needs no
    // null check of its own.
    for (const Row& row : rows) {
        if (!hasLossMark(row.kind)) continue;
        ui::LoadedLayout mark = ui::loadLayout(pool::loss_mark_csb);
        if (!mark) continue;
        // Row and mark share one parent, so the row's position fits as it is, and being added
        // later the mark draws over the row.
        mark.node->setPosition(row.node->getPosition());
        rowsContainer->addChild(mark.node);
        lossMarks.push_back(mark.node);
    }
}

void LayerConfirmQuitLevel::onConfirmQuit() {
    // When close() refuses, the tap ends here, with no sound and no loss posted.
    if (!close()) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    // Through the scene's one way to a loss, which books it once however many ask.
    postNotice(notice::show_lose);
}

void LayerConfirmQuitLevel::onStay() {
    if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks::cardgame
