/*
 * Draws the tournament leaderboard and the popup that announces a period, taking ranks, names,
 * stars and time left from Tournament and keeping no scores of its own. LayerTournament::init
 * prepares that data, then builds the rows in batches and one extra item that repeats the player's
 * place. Scrolling and refreshView both lead to pinPlayerRow, which decides whether the extra item
 * shows. The announcement popup marks itself as shown and can hand over to the leaderboard.
 */
#include "events/progress/tournament/LayerTournament.h"

#include <cmath>
#include <string>

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/ScreenClock.h"
#include "events/progress/tournament/Tournament.h"

namespace peaks::progress {

namespace {
constexpr int kTitleText = 529, kAboutText = 530, kHintText = 531, kPlayText = 532;
constexpr int kStartTexts[] = {533, 534, 535};
constexpr int kOpenTo = 20;
// The layout already holds the first three rows under their own names; addRow loads the later ones
// from the row layout.
constexpr int kTopRows = 3, kRowsAPiece = 8;
// Rows fully in view below the first one, and the half row that counts as out of view.
constexpr float kRowsInView = 4.2f, kTopOffset = 24.8f;

void closeSound() { playEffect(sfx::browser_accessiblequickly_bol_cough); }
}  // namespace

// Attaches the item to parent and caches the row's nodes for refreshView, so it must run before
// root() or refreshView is used. The place number is written here once and counts from 1: place 0
// reads "1".
void TournamentItem::bindIconNode(engine::Node* root, engine::Node* parent, int place) {
    parent->addChild(this);
    place_ = place;
    root_ = root;
    engine::Node* board = poolChild(root_, pool::coin_board);
    if (auto* number = dynamic_cast<engine::ui::Text*>(poolChild(board, pool::place)))
        setLabelText(number, std::to_string(place + 1));
    name_ = dynamic_cast<engine::ui::Text*>(poolChild(board, pool::node_2481x));
    reward_ = poolChild(board, pool::coin_option);
    stars_ = dynamic_cast<engine::ui::Text*>(poolChild(board, pool::amount));
    marker_ = poolChild(board, pool::free_glow_holder);
    refreshView();
}

// The place stays fixed while the player's rank can move, so marker, name and stars are looked up
// again on each call. A node the layout lacks is skipped.
void TournamentItem::refreshView() {
    if (marker_) marker_->setVisible(place_ == Tournament::getPlayerRank());
    if (name_) setLabelText(name_, Tournament::getOpponentName(place_));
    if (reward_) {
        reward_->setVisible(place_ < Tournament::kPaidPlaces);
        if (place_ < Tournament::kPaidPlaces) setLabelText(textChild(reward_), formatThousands(Tournament::getRewardCoins(place_)));
    }
    if (stars_) setLabelText(stars_, std::to_string(Tournament::getStarsAt(place_)));
}

void LayerTournament::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    // These are the text ids init puts on its labels; a label added there needs its id here too,
    // or it is not warmed.
    ui::addLayoutTexts(texts, pool::tournament_screens_icon_csb, {kTitleText, kAboutText, kHintText, kPlayText});
    ui::addLayoutTexts(texts, pool::row_csb, {});
}

bool LayerTournament::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::tournament_screens_icon_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    hint_ = child(panel, {pool::hint});
    setLabelText(dynamic_cast<engine::ui::Text*>(hint_), kHintText);
    Tournament::loadNames();
    // Rows copy names and stars when they are bound, so both must be ready by now. The getters
    // reuse cached stars, and this call brings the opponents up to the present moment.
    Tournament::refreshStars(false);

    list_ = child<engine::ui::ScrollView>(panel, {pool::scroll_view});
    if (list_) {
        list_->setScrollBarWidth(0);
        list_->addEventListener([this](engine::Ref*, engine::ui::ScrollView::EventType) { pinPlayerRow(); });
        // The height comes before the jump, because the top position depends on it. It must equal
        // kListHeight, from which addRow measures downwards.
        list_->setInnerContainerSize({list_->getInnerContainerSize().width, kListHeight});
        list_->jumpToTop();
        // The rows, a few a frame while the screen opens.
        buildLater(Tournament::kPlayers, kRowsAPiece, [this](int place) { addRow(place); });
    }
    if (engine::Node* pinnedSpot = child(panel, {pool::node_2457x})) {
        pinned_ = TournamentItem::create();
        // An unplaced player gives a rank of kPlayers here, one past the list; the getters accept
        // it and return the player's own name and stars.
        pinned_->bindIconNode(pinnedSpot, panel, Tournament::getPlayerRank());
    }
    clock_ = addScreenClock(this, child(panel, {pool::timer_spot}), Tournament::getLeftTime);

    onButton(panel, {pool::close_button}, [this] { quit(false); });
    setLabelText(child<engine::ui::Text>(panel, {pool::description}), kAboutText, 2);
    setLabelText(textChild(onButton(panel, {pool::action_button}, [this] { quit(true); })), kPlayText);
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleText);
    return true;
}

void LayerTournament::addRow(int place) {
    engine::Node* row = nullptr;
    if (place < kTopRows) {
        row = list_->getChildByName(getPoolString(pool::slot_) + std::to_string(place + 1));
    } else if (auto layout = ui::loadLayout(pool::row_csb)) {
        row = layout.node;
        list_->addChild(row);
    }
    // A missing row is left out, so an index into rows_ equals the place only when no earlier row
    // was skipped.
    if (row == nullptr) return;
    // Place 0 lands at 2265 - 46 = 2219 and place 29 at 2219 - 29 * 75 = 44.
    row->setPosition(kRowX, kListHeight - kFirstRowDrop - kRowStep * static_cast<float>(place));
    auto* item = TournamentItem::create();
    item->bindIconNode(row, list_, place);
    rows_.push_back(item);
}

void LayerTournament::refreshView() {
    const int rank = Tournament::getPlayerRank();
    // With 30 players, ranks 0 to 28 show the list; 29 and 30 show the hint instead.
    const bool placed = rank <= Tournament::kPlayers - 2;
    if (hint_) hint_->setVisible(!placed);
    if (list_) list_->setVisible(placed);
    // Hidden first, because pinPlayerRow returns early for an unplaced player and would leave the
    // old visibility standing.
    if (pinned_) pinned_->root()->setVisible(false);
    if (placed) pinPlayerRow();
}

void LayerTournament::pinPlayerRow() {
    if (pinned_ == nullptr || list_ == nullptr) return;
    const int rank = Tournament::getPlayerRank();
    if (rank > Tournament::kPlayers - 2) return;
    const float scrolled = std::trunc(std::fabs(list_->getInnerContainerPosition().y));
    // Turns the scroll offset into the fractional place at the top of the view. An offset of 1860
    // gives 24.8 - 1860 / 75 = 0, the list's start; an offset of 0 gives 24.8, its end.
    const float top = kTopOffset - scrolled / kRowStep;
    const float r = static_cast<float>(rank);
    // With top at 0, rank 4 stays unpinned (3.5 is below 4.2) and rank 5 is pinned (4.5 is above).
    // With top at 24.8, rank 24 is pinned because 24.5 lies above the view.
    pinned_->root()->setVisible(r + 0.5f < top || r - 0.5f > top + kRowsInView);
}

void LayerTournament::quit(bool play) {
    // When close() refuses, neither the sound nor the play layer follows.
    if (!close()) return;
    closeSound();
    if (play) showLayer(kLayerPlayLevel);
}

bool LayerTournamentStart::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    // Shown once it is made, even when closed at once.
    Tournament::setShowed();
    // The flag is stored before this can fail, so shouldAutoShow stays false until the next reset
    // even if the popup does not open.
    if (!openPopup(pool::layer_tournament_start_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] {
        if (close()) closeSound();
    });
    const PoolSlot texts[] = {pool::paragraph_one, pool::paragraph_two, pool::paragraph_three};
    // Slots and text ids are paired by index, so both arrays must keep the same order.
    for (int i = 0; i < 3; ++i) setLabelText(child<engine::ui::Text>(panel, {texts[i]}), kStartTexts[i], 2);
    clock_ = addScreenClock(this, child(panel, {pool::timer_spot}), Tournament::getLeftTime);
    setLabelText(textChild(onButton(panel, {pool::action_button}, [this] {
                     // The leaderboard is opened through the callback given to close(), not
                     // directly by the press.
                     if (close([] { showLayer(kLayerTournament); })) closeSound();
                 })),
                 kPlayText);
    setLabelText(textChild(child(panel, {pool::title_picture})), kTitleText);
    return true;
}

}  // namespace peaks::progress
