/*
 * Builds the merge screen and wires its parts together. init opens the layout, creates the board
 * and the info panel, then gives the board callbacks, so a selection reaches the panel and a drag
 * over the storage button reaches storeAt. Chest, ticket and storage numbers are not kept here:
 * each redraw reads them again from MergeChests and MergeStorage. The help and storage popups are
 * children under fixed names, and those names stop a second copy from opening. A one-second tick
 * keeps the clock and the panel current.
 */
#include "merge/SceneMerge.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "engine/base/NotificationCenter.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/TextFormat.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "eventkit/NodeEventTimer.h"
#include "merge/ItemMergeBuildIcon.h"
#include "merge/ItemMergeInfoBoard.h"
#include "merge/ItemOrderIcon.h"
#include "merge/ItemTips.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeInfomation.h"
#include "merge/LayerMergeOrder.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeStore.h"
#include "merge/MergeChests.h"
#include "merge/MergeGuides.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "merge/MergeStorage.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr int kNoRoomText = 446, kStorageFullText = 424, kSeasonText = 440, kGuideFirstVisit = 1;
constexpr float kBoardGuideDelay = 0.5f;
// The reach is measured from the button's anchor in the button's own space, so the button's scale
// stretches it on screen.
constexpr float kStorageHover = 1.12f, kStorageReach = 70;
const engine::Color3B kStorageFull{255, 120, 110};
const char* const kTickKey = "merge_scene_tick";
const char* const kStorageName = "LayerMergeStorage";
const char* const kHelpName = "LayerMergeHelp";
constexpr int kPopupZ = 5;

std::string chestPicture(int kind) { return "traveller/cheap/chest" + std::to_string(kind) + ".png"; }

// Called by both the help button and the first-visit guide, so the name check keeps one from
// stacking a second page over the other's.
void openHelp(engine::Node* scene) {
    if (scene->getChildByName(kHelpName) != nullptr) return;
    if (auto* help = LayerMergeHelp::create()) scene->addChild(help, kPopupZ, kHelpName);
}
}  // namespace

int SceneMerge::getLeftTime() { return MergeSeason::getLeftTime(); }

void SceneMerge::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::merge_season_scene_csb, {kSeasonText});
    // The counts ("x2", "0/15"), the season's clock, and the coins from the counter's own layout.
    texts.push_back({pool::merge_season_scene_csb, {}, "x/"});
    texts.push_back({pool::merge_season_scene_csb, {}, formatDaysTime(getLeftTime())});
    // 1234567890 holds each digit once, so this one string covers the digits of whatever amount
    // the counter shows.
    texts.push_back({pool::coin_counter_csb, {}, formatThousands(1234567890)});
    ItemMergeInfoBoard::addScreenTexts(texts, pool::merge_season_scene_csb);
    ItemMergeBuildIcon::addScreenTexts(texts, pool::merge_season_scene_csb);
    // The popups' too: loaded in the scene's own frames, they made its other popups' first
    // frames slower.
    if (ItemOrderIcon::isOpen())
        for (ui::ScreenText& t : LayerMergeOrder::screenTexts()) texts.push_back(std::move(t));
    // The chain popup the selected item's panel opens.
    LayerMergeInfomation::addScreenTexts(texts);
}

// The notice handlers capture this, so they must not outlive the scene.
SceneMerge::~SceneMerge() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// Returns false when the layout does not open, before any board, button or timer exists. Past that
// point the order matters: the info panel is bound to the board, so the board comes first, and
// convertTickets needs the chest button already found.
bool SceneMerge::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    MergeSeason::markShown();
    if (!openPopup(pool::merge_season_scene_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* right = child(panel, {pool::right_panel});
    board_ = LayerMergeBoard::create();
    if (engine::Node* spot = child(panel, {pool::merge_board_spot})) spot->addChild(board_);
    chest_ = onButton(right, {pool::merge_chest_button}, [this] { openChest(); });
    chestCount_ = textChild(chest_);
    tickets_ = child<engine::ui::Text>(right, {pool::merge_ticket_progress});
    storage_ = onButton(right, {pool::merge_storage_button}, [this] {
        if (getChildByName(kStorageName) != nullptr) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        auto* storage = LayerMergeStorage::create();
        if (storage == nullptr) return;
        // Items it handed back and slots it sold show in the button's count once it closes.
        storage->onClosed = [this] { drawStorageCount(); };
        addChild(storage, kPopupZ, kStorageName);
    });
    storageCount_ = textChild(storage_);
    info_ = ItemMergeInfoBoard::create();
    info_->bind(child(right, {pool::merge_info_panel}), board_);
    board_->onSelect = [this](std::optional<BoardCell> cell) {
        if (info_ != nullptr) info_->setItem(cell);
    };
    // The returned bool tells the board whether the storage took the dropped item.
    board_->storageTakes = [this](engine::Vec2 world, MergeItem item) { return storeAt(world, item); };
    board_->storageHover = [this](engine::Vec2 world) {
        if (storage_ == nullptr) return;
        // Over it, the button grows while it has room and turns red when it is full.
        const bool over = overStorage(world), room = MergeStorage::hasFreeSlot();
        storage_->setScale(over && room ? kStorageHover : 1.0f);
        storage_->setColor(over && !room ? kStorageFull : engine::Color3B::WHITE);
    };
    if (auto* tips = ItemTips::create()) tips->bindIconNode(child(panel, {pool::merge_no_room}));
    onButton(right, {pool::help_button}, [this] { openHelp(this); });
    setLabelText(child<engine::ui::Text>(right, {pool::merge_season_caption}), kSeasonText);
    bindOrderButtons(right);
    store_ = onButton(right, {pool::shop_button}, [this] { LayerMergeStore::open(this); });
    close_ = onButton(right, {pool::close_button}, [this] {
        // The notice is sent from the callback handed to close, not from the tap itself, and the
        // sound plays only if close accepts the tap.
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(sfx::browser_accessiblequickly_cli_isolation);
    });
    if (auto* coins = engine::createWithInit<ItemCoinsCount>()) coins->bindIconNode(child(right, {pool::coin_counter_spot}), this);
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(right, {pool::timer_spot}), this);
    observeNotice(this, notice::merge_chest_changed, [this] { refreshView(); });
    bindBuildButtons(right);
    schedule([this](float) { onTick(); }, 1.0f, kTickKey);
    // Runs late because it reads the chest button's parent and position for the flight.
    convertTickets();
    // The first visit after the icon's guide shows the rules, whose closing moves the guide on to
    // the board; later visits offer the board's guide themselves (the rules may have been cut short).
    if (getIntValue(keys::merge_guide, 0) == kGuideFirstVisit) {
        // The value 2 is stored before the rules open, so this branch is not taken again even if
        // the scene goes away while they are up.
        setIntValue(keys::merge_guide, kGuideFirstVisit + 1);
        openHelp(this);
    } else {
        ui::afterDelay(this, kBoardGuideDelay, [this] { tryShowMergeBoardGuide(board_); });
    }
    watchMergeBuildGuide(this);
    return true;
}

// The chest kind is read once, so the picture, the tint and the count describe the same chest.
void SceneMerge::refreshView() {
    const int kind = MergeChests::shownKind();
    if (chest_ != nullptr) {
        chest_->loadTextureNormal(chestPicture(kind), engine::ui::TextureResType::PLIST);
        // Grey marks a count of zero, but the button still takes taps: openChest then leads to the
        // store.
        chest_->setColor(MergeChests::count(kind) > 0 ? engine::Color3B::WHITE : engine::Color3B{150, 150, 150});
    }
    setLabelText(chestCount_, "x" + std::to_string(MergeChests::count(kind)));
    const int banked = MergeChests::ticket();
    // Only the remainder towards the next chest is shown: with 15 tickets to a chest, 32 banked
    // would read "2/15".
    setLabelText(tickets_, std::to_string(banked % MergeChests::kTicketsPerChest) + "/" + std::to_string(MergeChests::kTicketsPerChest));
    if (clock_ != nullptr) clock_->refreshView(getLeftTime());
    drawStorageCount();
}

void SceneMerge::drawStorageCount() {
    int stored = 0;
    // Each filled slot adds 1 and an empty one 0, so gaps between items do not matter: item,
    // empty, item counts as 2.
    for (const MergeItem& item : MergeStorage::slots()) stored += !item.empty();
    setLabelText(storageCount_, std::to_string(stored) + "/" + std::to_string(MergeStorage::getCount()));
}

// A little wider than the button's picture, so a drop near its edge still counts.
bool SceneMerge::overStorage(engine::Vec2 world) const {
    if (storage_ == nullptr || storage_->getParent() == nullptr) return false;
    // Node space starts at the button's lower left corner; taking off the anchor point makes the
    // offset relative to the anchor, so the test below is a square around it. An offset of exactly
    // 70 is already outside.
    const engine::Vec2 local = storage_->convertToNodeSpace(world) - storage_->getAnchorPointInPoints();
    return std::abs(local.x) < kStorageReach && std::abs(local.y) < kStorageReach;
}

// Ends a drag over the storage button. The hover size and colour are reset before any return, so
// neither a miss nor a full storage leaves the button grown or red.
bool SceneMerge::storeAt(engine::Vec2 world, MergeItem item) {
    if (storage_ != nullptr) {
        storage_->setScale(1.0f);
        storage_->setColor(engine::Color3B::WHITE);
    }
    if (!overStorage(world)) return false;
    // addItem is both the test and the store: when it refuses, nothing else has changed and the
    // player gets the tip instead.
    if (!MergeStorage::addItem(item.type, item.level)) {
        ItemTips::showTips(kStorageFullText);
        return false;
    }
    // The zero delay keeps this redraw out of the board's own drop handling, which is still
    // running when storeAt is called.
    ui::afterDelay(this, 0, [this] { refreshView(); });
    return true;
}

// The time left is asked for anew on each tick instead of being counted down here, so a late tick
// causes no drift.
void SceneMerge::onTick() {
    if (clock_ != nullptr) clock_->refreshView(getLeftTime());
    // A selected bubble's seconds count down in the panel.
    if (info_ != nullptr) info_->tick();
}

void SceneMerge::openChest() {
    if (board_ == nullptr) return;
    const int kind = MergeChests::shownKind();
    std::vector<BoardCell> dropped;
    // The board's model is passed in to be filled, and the cells that received items come back in
    // dropped; the board then animates just those cells.
    switch (MergeChests::open(kind, board_->model(), &dropped)) {
        case MergeChests::Open::NoChest:
            LayerMergeStore::open(this);
            return;
        case MergeChests::Open::NoRoom:
            ItemTips::showTips(kNoRoomText);
            tryShowMergeStorageGuide(storage_);
            return;
        case MergeChests::Open::Opened:
            playEffect(sfx::browser_accessiblequickly_sto_livelock);
            board_->showTrain(dropped);
            return;
    }
}

// Banked tickets become chests at once (a scene closed mid-flight keeps them); the chest that
// flies from the middle of the screen to the button only shows it.
void SceneMerge::convertTickets() {
    const int made = MergeChests::takeTicketChests();
    if (made < 1 || chest_ == nullptr || chest_->getParent() == nullptr) return;
    // The count is raised before any animation starts. A single sprite flies however many chests
    // were made.
    MergeChests::addCount(made, 0);
    engine::Node* parent = chest_->getParent();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* flying = engine::Sprite::createWithSpriteFrameName(chestPicture(0));
    // The sprite becomes a sibling of the button, so the screen's middle is converted to their
    // common parent's space, where the button's position can serve as the end point.
    flying->setPosition(parent->convertToNodeSpace({visible.width / 2, visible.height / 2}));
    flying->setScale(kTicketChestScale);
    flying->setVisible(false);
    parent->addChild(flying, 5);
    const engine::Vec2 end = chest_->getPosition();
    const engine::Vec2 start = flying->getPosition();
    // The arc's control point lies halfway across and 160 above the higher end: from (0, 0) to
    // (400, -200) it is (200, 160). It is used for both Bezier handles.
    const engine::Vec2 control{(start.x + end.x) / 2, std::max(start.y, end.y) + 160};
    // The sprite stays hidden through the wait, then the sound starts with the flight. Moving and
    // shrinking from 1.6 to 1.0 take the same time, so it arrives at normal scale, and RemoveSelf
    // must come last because it takes the sprite away.
    flying->runAction(engine::Sequence::create(
        engine::DelayTime::create(kTicketChestWait), engine::Show::create(),
        engine::CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_rel_lift); }),
        engine::Spawn::create(engine::BezierTo::create(kTicketChestFlight, {control, control, end}),
                              engine::ScaleTo::create(kTicketChestFlight, 1.0f)),
        engine::RemoveSelf::create()));
}

}  // namespace peaks::merge
