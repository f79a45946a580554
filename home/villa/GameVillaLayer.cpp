/*
 * Runs one villa room: its furniture, the buy panel, the pet and the touches on them. initRoom()
 * loads the layout and wires the buttons, and refreshFurniture() sets everything that depends on
 * the number of placed pieces, reading it anew from VillaModel. Purchases go through buy(),
 * whether they come from the panel, the furniture button or the guide. Touches arrive as
 * onTouchBegan(), onMove() and onTouchEnded(); the pet is offered a touch or move first, then the
 * pieces or the view.
 */
#include "home/villa/GameVillaLayer.h"

#include <algorithm>
#include <string>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LayerNoticePopup.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "core/ui/LoadedLayout.h"
#include "core/ActionHelpers.h"
#include "engine/layout/CSLoader.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "home/SceneHome.h"
#include "home/Skeletons.h"
#include "home/villa/GameVillaView.h"
#include "home/villa/VillaCompanions.h"
#include "home/villa/VillaPet.h"
#include "home/villa/VillaViews.h"
#include "home/villa/VillaModel.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"
#include "home/widgets/VillaWidgets.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

struct RoomLook {
    const char* file;
    float x, y;
};
// Indexed by room number. A room added to VillaModel needs a row here, or its file would be a null
// pointer.
constexpr RoomLook kRooms[VillaModel::kRooms] = {
    {"browser_accessiblequickly_shap_away.csb", 40, 60}, {"browser_accessiblequickly_shap_type.csb", 0, 0},
    {"browser_accessiblequickly_shap_nose.csb", 40, 60}, {"browser_accessiblequickly_shap_find.csb", 40, 60},
    {"browser_accessiblequickly_shap_menu.csb", 40, 30}};
constexpr float kTooFewStarsBlock = 2.0f;
constexpr int kTooFewStarsText = 150;
constexpr float kViewMoveSeconds = 0.5f;
// The panel keeps its whole picture inside the room.
constexpr float kPanelHalfWidth = 150;
// The panel's timeline: opening, open loop, closed rest, closing.
constexpr int kButtonIdleTo = 130;
constexpr int kPanelOpenFrom = 0, kPanelOpenTo = 45, kPanelLoopTo = 145, kPanelClosed = 150, kPanelCloseFrom = 155,
              kPanelCloseTo = 175;

// Names the room layout's furniture nodes, counted from 0 in the order in which the pieces are
// bought.
std::string pieceName(int i) { return "furniture_" + std::to_string(i); }

}  // namespace

// Returns null when the room cannot be built. Otherwise the layer is autoreleased, so the caller
// has to add it to a parent or retain it.
GameVillaLayer* GameVillaLayer::create(int room) {
    auto* layer = new GameVillaLayer();
    if (!layer->initRoom(room)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameVillaLayer::initRoom(int r) {
    if (!engine::Layer::init()) return false;
    // Keeps the index inside the table: -1 becomes 0 and anything above kLastRoom becomes
    // kLastRoom. Everything below uses the clamped field, not r.
    room = std::clamp(r, 0, VillaModel::kLastRoom);
    ui::LoadedLayout look = ui::loadLayoutFile(kRooms[room].file);
    if (!look) return false;
    look.node->setPosition(kRooms[room].x - kRooms[room].x, 0);
    addChild(look.node, 2);
    roomNode = poolChild(look.node, pool::panel_b);
    engine::Node* holder = poolChild(roomNode, pool::node_816x);
    furnitureButton = poolChild(holder, pool::node_816x);
    panel = poolChild(roomNode, pool::node_817x);
    buyButton = poolChild(poolChild(poolChild(panel, pool::node_816x), pool::node_869x), pool::node_870x);
    pet = poolChild(roomNode, pool::node_879x);
    if (panel != nullptr) {
        panelTimeline_ = engine::CSLoader::createTimeline(getPoolString(pool::villa_panel_csb));
        if (panelTimeline_ != nullptr) {
            panel->runAction(panelTimeline_);
            // Starts on the closed frame, so the panel does not appear open when the room comes
            // up.
            panelTimeline_->gotoFrameAndPause(kPanelClosed);
        }
        // The open loop waits for the opening on a node of its own, so closing can call it off.
        panelLoop_ = engine::Node::create();
        panel->addChild(panelLoop_);
    }
    bindTap(furnitureButton, [this] { togglePanel(); });
    addHintHand();
    addPieceIcons();
    bindTap(buyButton, [this] { buy(); });
    if (pet != nullptr) {
        // A new home scene starts the pet on the spot for the room's placed count.
        const int placed = VillaModel::placedPieces(room);
        pet_ = std::make_unique<VillaPet>(pet, room, VillaViews::petPoint(room, placed, nextSpot()));
        // The key is what the destructor uses to stop this callback; the two must match.
        schedule([this](float dt) { pet_->update(dt); }, 0.016667f, "villa_idle");
    }
    setIntValue(keys::petIndex, room);
    observeNotice(this, notice::show_villa_view, [this] {
        // The parent is looked up when the notice arrives, because the layer has none yet while
        // initRoom() runs. The name check keeps a second notice from stacking another selector.
        engine::Node* scene = getParent();
        if (scene == nullptr || scene->getChildByName("GameVillaView") != nullptr) return;
        if (auto* selector = GameVillaView::create()) scene->addChild(selector, 0, "GameVillaView");
    });
    refreshFurniture();
    // Placed without a glide, so a new room appears in its final position.
    placePetAndView(false);
    return true;
}

// The place of the next piece to buy, in the room's space. In a room of 8 with 3 placed it is
// furniture_3; with all 8 placed the index is held at 7, so the last piece answers. A missing node
// gives the zero point.
engine::Vec2 GameVillaLayer::nextSpot() const {
    const int n = VillaModel::pieceCount(room);
    engine::Node* next = roomNode != nullptr ? roomNode->getChildByName(pieceName(std::min(VillaModel::placedPieces(room), n - 1))) : nullptr;
    return next != nullptr ? next->getPosition() : engine::Vec2();
}

// Moves the room node so that the next spot comes into view, either at once or in a half-second
// glide.
void GameVillaLayer::placePetAndView(bool move) {
    if (roomNode == nullptr) return;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 view = VillaViews::viewPoint(room, VillaModel::placedPieces(room), nextSpot(), screen);
    // An older glide has to stop first, or it would go on setting the position over the new one.
    roomNode->stopActionByTag(kViewMoveTag);
    if (!move) {
        roomNode->setPosition(view);
        return;
    }
    engine::Action* glide = engine::MoveTo::create(kViewMoveSeconds, view);
    glide->setTag(kViewMoveTag);
    roomNode->runAction(glide);
}

GameVillaLayer::~GameVillaLayer() {
    // The observer and the scheduled update both capture this layer, so neither may outlive it.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unschedule("villa_idle");
}

// Runs fn when a touch ends on the node. A node that is null or no widget gets no listener. The
// home scene's touchable flag is read at the tap, so a block set later also covers buttons bound
// here.
void GameVillaLayer::bindTap(engine::Node* node, std::function<void()> fn) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (widget == nullptr) return;
    widget->addTouchEventListener([this, fn = std::move(fn)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        if (SceneHome::instance != nullptr && !SceneHome::instance->isTouchable()) return;
        fn();
    });
}

void GameVillaLayer::show() { setVisible(true); }

// Can be called again at any time, since it derives the whole look from the model. After a
// purchase it moves the button, panel and icon on to the next piece; in a full room it hides the
// button's holder and the panel.
void GameVillaLayer::refreshFurniture() {
    if (roomNode == nullptr) return;
    const int n = VillaModel::pieceCount(room);
    const int placed = VillaModel::placedPieces(room);
    for (int i = 0; i < n; ++i) {
        if (engine::Node* piece = roomNode->getChildByName(pieceName(i))) piece->setVisible(VillaModel::pieceStands(room, i));
        // An old piece fading out as its new one arrives goes on fading.
        engine::Node* old = roomNode->getChildByName("furniture_old_" + std::to_string(i));
        // An old piece stays until its replacement is placed: with 3 placed, old pieces 0 to 2
        // hide and those from 3 on show.
        if (old != nullptr && old->getNumberOfRunningActions() == 0) old->setVisible(i >= placed);
    }
    refreshCompanions(placed);
    engine::Node* holder = furnitureButton != nullptr ? furnitureButton->getParent() : nullptr;
    const bool full = placed >= n;
    if (holder != nullptr) {
        holder->setVisible(!full);
        // The hint hand and the piece icons hang below this holder, so they move along with the
        // button.
        holder->setPosition(nextSpot());
        if (!full) startButtonIdle();
    }
    if (panel != nullptr) {
        if (full) panel->setVisible(false);
        // Above the button, or below it for the spots on the wall, under the home's counters.
        if (holder != nullptr) {
            // Holds the panel's centre at least 150 from either side: a holder at x 60 gives 150.
            // The room has to be at least 300 wide, as std::clamp needs its lower bound not to
            // exceed the upper.
            const float x = std::clamp(holder->getPositionX(), kPanelHalfWidth, VillaViews::roomSize(room).width - kPanelHalfWidth);
            panel->setPosition(x, holder->getPositionY() + (holder->getPositionY() > VillaViews::kFloorTop ? -150 : 130));
        }
        engine::Node* inner = poolChild(poolChild(panel, pool::node_816x), pool::node_869x);
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(inner, pool::title_b)), VillaModel::pieceNameRow(room, placed));
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(buyButton, pool::node_873x)),
                     std::to_string(VillaModel::price(room)));
    }
    showPieceIcon(placed);
}

// Makes one hidden badge per piece from the sprite frame the piece itself uses. Pieces that are
// missing or are no sprites get none; the index in each badge's name keeps the others matched to
// their pieces.
void GameVillaLayer::addPieceIcons() {
    if (furnitureButton == nullptr || roomNode == nullptr) return;
    auto* set = engine::Node::create();
    furnitureButton->addChild(set, 5, "node_guide_" + std::to_string(room + 1));
    const engine::Size button = furnitureButton->getContentSize();
    for (int i = 0; i < VillaModel::pieceCount(room); ++i) {
        auto* piece = dynamic_cast<engine::Sprite*>(roomNode->getChildByName(pieceName(i)));
        if (piece == nullptr || piece->getSpriteFrame() == nullptr) continue;
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrame(piece->getSpriteFrame());
        if (icon == nullptr) continue;
        const engine::Size size = icon->getContentSize();
        // A badge on the hammer's upper right corner, fitted into a square of 44 points.
        icon->setScale(std::min(1.0f, 44.0f / std::max({size.width, size.height, 1.0f})));
        icon->setColor(piece->getColor());
        icon->setPosition(button.width - 8, button.height - 8);
        icon->setVisible(false);
        set->addChild(icon, 0, "guide_" + std::to_string(i));
    }
}

void GameVillaLayer::showPieceIcon(int placed) {
    engine::Node* set = furnitureButton != nullptr ? furnitureButton->getChildByName("node_guide_" + std::to_string(room + 1)) : nullptr;
    if (set == nullptr) return;
    // With 3 placed only guide_3 shows. In a full room no badge has the matching number, so all
    // are hidden.
    for (engine::Node* icon : set->getChildren()) icon->setVisible(icon->getName() == "guide_" + std::to_string(placed));
}

void GameVillaLayer::togglePanel() {
    // While busy_ is set, the furniture button gives neither a sound nor a purchase.
    if (panel == nullptr || busy_) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // With the panel open, a second tap buys in rooms 0, 1 and 3 and opens the panel again in the others.
    if (panelOpen_ && (room == 0 || room == 1 || room == 3)) buy();
    else openPanel();
}

void GameVillaLayer::openPanel() {
    if (panel == nullptr) return;
    if (hintHand != nullptr) hintHand->setVisible(false);
    stopButtonIdle();
    // Set even when there is no timeline, so the second tap and the closing touch still behave as
    // with an open panel.
    panelOpen_ = true;
    if (panelTimeline_ == nullptr) return;
    // Calls off the loop still waiting from an earlier opening, which would otherwise cut into
    // this one.
    panelLoop_->stopAllActions();
    panelTimeline_->gotoFrameAndPlay(kPanelOpenFrom, kPanelOpenTo, false);
    playTimelineLoop(panelLoop_, panelTimeline_, kPanelOpenTo, kPanelLoopTo, kPanelOpenFrom);
}

// Safe to call on a closed panel: it then rests on frame 150 instead of playing the closing part
// again. buy() relies on this, as it closes the panel whatever its state.
void GameVillaLayer::closePanel() {
    if (panelTimeline_ != nullptr) {
        // The waiting loop has to go first, or it would bring the open frames back after the
        // closing part.
        panelLoop_->stopAllActions();
        if (panelOpen_) panelTimeline_->gotoFrameAndPlay(kPanelCloseFrom, kPanelCloseTo, false);
        else panelTimeline_->gotoFrameAndPause(kPanelClosed);
    }
    stopButtonIdle();
    panelOpen_ = false;
}

void GameVillaLayer::startButtonIdle() {
    // refreshFurniture() can run many times; without this stop each run would add another idle
    // timeline to the button.
    stopButtonIdle();
    if (furnitureButton == nullptr) return;
    if (engine::ActionTimeline* idle = engine::CSLoader::createTimeline(getPoolString(pool::villa_button_csb))) {
        furnitureButton->runAction(idle);
        idle->gotoFrameAndPlay(0, kButtonIdleTo, true);
    }
}

void GameVillaLayer::stopButtonIdle() {
    if (furnitureButton == nullptr) return;
    furnitureButton->stopAllActions();
    // Stopping the idle leaves the button at whatever scale the animation had reached, so it is
    // put back to 1.
    furnitureButton->setScale(1.0f);
}

// The same label that refreshFurniture() fills with the next piece's name; a text set through this
// pointer lasts until the next refresh.
engine::ui::Text* GameVillaLayer::pieceNameLabel() const {
    return dynamic_cast<engine::ui::Text*>(poolChild(poolChild(poolChild(panel, pool::node_816x), pool::node_869x), pool::title_b));
}

// Whether the hand shows is decided once, as the room is built, and openPanel() hides it. The star
// test is strict: room 0 needs at least 7 stars, room 2 at least 19.
void GameVillaLayer::addHintHand() {
    engine::Node* holder = furnitureButton != nullptr ? furnitureButton->getParent() : nullptr;
    if (holder == nullptr) return;
    hintHand = createSkeleton("the_second/the_chance/dq_doily_floord.skel", "the_second/the_chance/dq_doily_floord.atlas", 1.2f);
    if (hintHand == nullptr) return;
    static_cast<engine::SkeletonAnimation*>(hintHand)->setAnimation(0, "animation", true);
    hintHand->setPosition(3, -4);
    hintHand->setRotation(-30);
    holder->addChild(hintHand, 5);
    // A player who met the guide and has stars for a few pieces is pointed at the button.
    hintHand->setVisible(getBoolValue(keys::firstClearHouse, false) && getVillaStars() > 6 * (room + 1));
}

void GameVillaLayer::buy() {
    if (busy_) return;
    // Closed before the outcome is known, so the panel is out of the way for the notice as well as
    // for showGetAni().
    closePanel();
    switch (VillaModel::buyPiece(room)) {
        case VillaModel::Buy::RoomFull: return;
        case VillaModel::Buy::TooFewStars: {
            if (auto* notice = LayerNoticePopup::create()) {
                addChild(notice, 20);
                // The notice is already a child when init() runs, so a failed init() has to take
                // it out again.
                if (!notice->init("browser_accessiblequickly_roll_pronoun.csb", kTooFewStarsText, kTooFewStarsText, 31, 3))
                    notice->removeFromParent();
            }
            if (SceneHome::instance != nullptr) {
                // For two seconds the handlers made by bindTap() ignore taps, so repeated taps
                // cannot pile up notices.
                SceneHome::instance->setTouchable(false);
                ui::afterDelay(SceneHome::instance, kTooFewStarsBlock, [] { SceneHome::instance->setTouchable(true); });
            }
            return;
        }
        case VillaModel::Buy::Bought: showGetAni(VillaModel::price(room)); return;
    }
}

// Shows each companion along with its piece; in room 0 companions show from the start. Needs a
// room node, which refreshFurniture() has checked before the call.
void GameVillaLayer::refreshCompanions(int placed) {
    for (const VillaCompanion& c : villaCompanions(room))
        if (engine::Node* node = poolChild(roomNode, c.slot)) node->setVisible(room == 0 || VillaModel::pieceStands(room, c.piece));
    if (room != 0) return;
    for (int piece : kFirstRoomExtrasPieces) {
        engine::Node* node = roomNode->getChildByName(pieceName(piece));
        // The small things keep their own colours on a tinted piece.
        if (node != nullptr) node->setCascadeColorEnabled(false);
        for (PoolSlot slot : {pool::node_825x, pool::node_826x})
            if (engine::Node* extra = poolChild(node, slot)) extra->setVisible(placed >= kFirstRoomExtrasFrom);
    }
}

// Companions absent from the layout are left out, so pressPiece() can use the result without null
// checks.
std::vector<engine::Node*> GameVillaLayer::companionsOf(int piece) const {
    std::vector<engine::Node*> out;
    for (const VillaCompanion& c : villaCompanions(room))
        if (c.piece == piece)
            if (engine::Node* node = poolChild(roomNode, c.slot)) out.push_back(node);
    return out;
}

// Finds the piece under a world point, or -1. It tests bounding boxes, so the empty corners of a
// picture count as part of the piece.
int GameVillaLayer::pieceAt(const engine::Vec2& location) const {
    if (roomNode == nullptr) return -1;
    const engine::Vec2 local = roomNode->convertToNodeSpace(location);
    // Companions lie over their pieces, so they are asked first.
    for (const VillaCompanion& c : villaCompanions(room)) {
        engine::Node* node = poolChild(roomNode, c.slot);
        if (node != nullptr && node->isVisible() && node->getBoundingBox().containsPoint(local)) return c.piece;
    }
    int found = -1, foundZ = 0;
    for (int i = 0; i < VillaModel::pieceCount(room); ++i) {
        engine::Node* node = roomNode->getChildByName(pieceName(i));
        if (node == nullptr || !node->isVisible() || !node->getBoundingBox().containsPoint(local)) continue;
        // The highest z-order wins, and on a tie the later index: pieces 2 and 5 at the same order
        // give 5, but piece 2 at order 4 beats piece 5 at order 3.
        if (found < 0 || node->getLocalZOrder() >= foundZ) found = i, foundZ = node->getLocalZOrder();
    }
    return found;
}

// Makes the piece and its companions hop and squash together, and greys the tinted ones until
// releasePiece().
void GameVillaLayer::pressPiece(int piece) {
    engine::Node* node = roomNode->getChildByName(pieceName(piece));
    if (node == nullptr) return;
    pressedPiece_ = piece;
    std::vector<engine::Node*> moving = companionsOf(piece);
    moving.push_back(node);
    const bool tinted = isTintedPiece(room, piece);
    for (engine::Node* n : moving) {
        // A node still moving is passed over: its scale read in mid-squash would become the size
        // it returns to.
        if (n->getNumberOfRunningActions() > 0) continue;
        const float sx = n->getScaleX(), sy = n->getScaleY();
        // The squash is relative to the node's own scale: at 0.8 it goes to 0.868 by 0.756 and
        // then back to 0.8.
        n->runAction(engine::Sequence::create(
            engine::MoveBy::create(0.15f, engine::Vec2(0, 15)), engine::MoveBy::create(0.15f, engine::Vec2(0, -15)),
            engine::ScaleTo::create(0.1f, sx * 1.085f, sy * 0.945f), engine::ScaleTo::create(0.1f, sx, sy)));
        if (!tinted) continue;
        // Greyed from its own colour, which the release gives back.
        tintedColours_.emplace_back(n, n->getColor());
        const engine::Color3B c = n->getColor();
        // Scales each channel by 213 / 255 in whole numbers: 255 becomes 213 and 200 becomes 167.
        // The product is computed as int, so it does not overflow a byte.
        n->setColor(engine::Color3B(c.r * 213 / 255, c.g * 213 / 255, c.b * 213 / 255));
    }
}

// Gives the stored colours back and forgets the press. With nothing pressed it changes no colour.
// The list holds plain node pointers, so the nodes must still exist here.
void GameVillaLayer::releasePiece() {
    for (const auto& [node, colour] : tintedColours_) node->setColor(colour);
    tintedColours_.clear();
    pressedPiece_ = -1;
}

void GameVillaLayer::onTouchBegan(const engine::Vec2& location) {
    // Stored before any return, because onMove() measures its first step from this point.
    lastTouch_ = location;
    if (pet_ != nullptr) pet_->onTouchBegan(location);
    // A touch that took hold of the pet does not also press the piece behind it.
    if (pet_ != nullptr && pet_->dragged()) return;
    if (SceneHome::instance != nullptr && !SceneHome::instance->isTouchable()) return;
    const int piece = pieceAt(location);
    if (piece >= 0) pressPiece(piece);
}

void GameVillaLayer::onMove(const engine::Vec2& location) {
    if (roomNode == nullptr) return;
    // When the pet takes the step, the room stays still.
    if (pet_ != nullptr && pet_->onMove(location - lastTouch_)) {
        // Updated here too, so the next step counts only from this position.
        lastTouch_ = location;
        return;
    }
    // A glide still running would pull the room away from the finger.
    roomNode->stopActionByTag(kViewMoveTag);
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    // Adds the finger's step to the room's position: from (300, 200) to (310, 195) is a shift of
    // (10, -5), which clampView() then limits.
    roomNode->setPosition(VillaViews::clampView(room, roomNode->getPosition() + location - lastTouch_, screen));
    lastTouch_ = location;
}

void GameVillaLayer::onTouchEnded(const engine::Vec2& location) {
    // A tap anywhere but on the furniture button or the buy button closes the panel.
    const auto hits = [&location](engine::Node* node) {
        // A bounding box is in the parent's space, so the point is converted through the parent
        // and not through the node itself.
        return node != nullptr && node->getParent() != nullptr &&
               node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(location));
    };
    // The two buttons are spared because their own tap handlers act on the open panel; closing it
    // here could make a second tap on the furniture button open it instead of buying.
    if (panelOpen_ && !hits(furnitureButton) && !hits(buyButton)) closePanel();
    // Has to come before releasePiece(), which resets pressedPiece_ to -1.
    if (pressedPiece_ >= 0) playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    releasePiece();
    if (pet_ != nullptr) pet_->onTouchEnded(location);
}

}  // namespace peaks::home
