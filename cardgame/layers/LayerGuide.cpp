/*
 * Runs one overlay whose behaviour on a tap is chosen by the tag of the widget that was tapped. A
 * show method sets the text, places the touch zone or the card highlight, adds a finger and makes
 * the layer visible; onButtonTouch later takes that down and carries out the tag's action. A
 * spotlight redraws its target above the dim layer, while a card guide lays a copied card in the
 * card container. If a popup is already up, takeTurn hides the layer again and queues it with the
 * scene's arbiter. A scheduled check ends a spotlight whose target has gone.
 */
#include "cardgame/layers/LayerGuide.h"

#include "cardgame/levelstart/ItemPlayBooster.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/table/CardFactory.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameState.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/PopupArbiter.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/DrawAgain.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {

constexpr const char* kFingerFrame = "searching/hud/guide_finger.png";
// The finger's tip, where the picture points.
const engine::Vec2 kFingerTip(0.6f, 0.1f);
constexpr float kTapDistance = 24.0f, kTapSeconds = 0.35f;
constexpr float kCardFingerScale = 0.8f, kCardFingerRise = 80.0f;
constexpr float kPulseSeconds = 0.5f;
constexpr uint8_t kPulseLow = 128;

// The slot behind instance(): init fills it, and the destructor empties it.
struct Current {
    LayerGuide* layer = nullptr;
};

// Extra x for a finger parented to the layer itself when its place was worked out in the space of
// the touch zone's parent; zero unless the screen is wide.
float wideShift() { return isWideScreen() ? ui::Screen::kWideShift : 0.0f; }

}  // namespace

// The held tap: the picture presses towards its tip and lifts again, for ever.
engine::Node* LayerGuide::makeFinger() {
    auto* holder = engine::Node::create();
    auto* hand = engine::Sprite::createWithSpriteFrameName(kFingerFrame);
    // Without the picture the holder comes back empty, so callers can place and scale the result
    // with no null test.
    if (hand == nullptr) return holder;
    hand->setAnchorPoint(kFingerTip);
    // The tip starts 24 units above the holder's origin, the press brings it down onto the origin
    // and the lift takes it back. The two moves cancel out, so the endless loop does not drift;
    // one full tap lasts 0.7 seconds.
    hand->setPosition(0.0f, kTapDistance);
    holder->addChild(hand);
    auto* press = engine::EaseSineInOut::create(engine::MoveBy::create(kTapSeconds, engine::Vec2(0.0f, -kTapDistance)));
    auto* lift = engine::EaseSineInOut::create(engine::MoveBy::create(kTapSeconds, engine::Vec2(0.0f, kTapDistance)));
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(press, lift)));
    return holder;
}

LayerGuide* LayerGuide::instance() { return gameState<Current>().layer; }

LayerGuide::LayerGuide() = default;

LayerGuide::~LayerGuide() {
    // A newer layer may have taken the slot already, so a dying one clears it only if it still
    // names itself.
    if (gameState<Current>().layer == this) gameState<Current>().layer = nullptr;
}

bool LayerGuide::init() {
    if (!ui::Screen::init()) return false;
    gameState<Current>().layer = this;
    if (!loadLayout(pool::tutorial_guide_overlay_csb)) return false;
    if (engine::Node* holder = child({pool::dim_holder})) {
        const engine::Size size = holder->getContentSize();
        dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), size.width, size.height);
        holder->addChild(dimLayer);
    }
    layout_.play(0, 0);
    textPanel = child({pool::panel});
    textLabel = textChild(textPanel);
    cardContainer = child({pool::guide_cards});
    // The lambda reads the member when the tap comes, by which time this assignment has filled it.
    cardHighlight = onButton(cardContainer, {pool::guide_card_highlight}, [this] { onButtonTouch(cardHighlight); });
    touchZone = onButton({pool::touch_button}, [this] { onButtonTouch(touchZone); });
    // Starting tags only: showSpotlight and showCardGuide set the tag again at each showing.
    if (touchZone != nullptr) touchZone->setTag(kUndo);
    if (cardHighlight != nullptr) cardHighlight->setTag(kTapCard);
    setVisible(false);
    schedule([this](float) { endIfTargetLeft(); }, 0.0f, "guide_target");
    return true;
}

// The held reference keeps the target's object alive after its removal from the scene, so it can
// still be asked whether it runs. A closing screen counts as gone although its nodes are still
// running, hence the walk up the parents.
bool LayerGuide::targetLeft() const {
    if (!spotTarget_) return false;
    if (!spotTarget_->isRunning()) return true;
    for (const engine::Node* at = spotTarget_.get(); at != nullptr; at = at->getParent())
        if (const auto* screen = dynamic_cast<const ui::Screen*>(at); screen != nullptr && screen->isClosing()) return true;
    return false;
}

void LayerGuide::endIfTargetLeft() {
    if (!spotTarget_) return;
    // A guide still waiting for its turn counts as guiding, so its target stays watched while the
    // layer is hidden. Once a tap has ended the guide, only the reference is left to drop.
    if (!isGuiding()) {
        spotTarget_.reset();
        return;
    }
    if (!targetLeft()) return;
    spotTarget_.reset();
    removeBoth();
    setVisible(false);
    // The stored action and the wish for a turn end with the guide. The request itself stays with
    // the arbiter, and its opener then finds turnAsked_ false and returns null.
    openOnTap = nullptr;
    turnAsked_ = false;
}

void LayerGuide::takeTurn(const engine::Node* target) {
    ui::PopupArbiter* arbiter = ui::PopupArbiter::of(getScene());
    // Shown by the arbiter's own opener, or over nothing that the arbiter opened.
    if (arbiter == nullptr || arbiter->opening() || arbiter->showing() == nullptr || arbiter->showing() == this) return;
    // A guide pointing into the popup showing belongs to that popup, over it.
    for (const engine::Node* at = target; at != nullptr; at = at->getParent())
        if (at == arbiter->showing()) return;
    // Never over a popup: hidden, it takes no touch and waits for the popup to go.
    setVisible(false);
    // turnAsked_ says that a guide still wants to show, turnQueued_ that the arbiter holds a
    // request. If a second guide is set up while the first waits, no second request is made: the
    // one already queued shows the layer as it was last filled.
    turnAsked_ = true;
    if (turnQueued_) return;
    turnQueued_ = true;
    arbiter->request([this]() -> engine::Node* {
        // Cleared before the test below, so that a guide asking later files a fresh request even
        // when this turn is passed on.
        turnQueued_ = false;
        // Ended while it waited: the turn passes on.
        if (!turnAsked_) return nullptr;
        turnAsked_ = false;
        setVisible(true);
        return this;
    });
}

void LayerGuide::setText(int textId, int lines, float panelY) {
    setLabelText(textLabel, textId, lines);
    if (textPanel != nullptr) textPanel->setPositionY(panelY);
}

// z and scale count only when the finger is made. One found by name keeps its old scale, so a
// caller that needs another must set it afterwards, as tryShowMedusaGuide1 does.
engine::Node* LayerGuide::finger(engine::Node* parent, int z, float scale) {
    engine::Node* node = parent->getChildByName(kFingerName);
    if (node != nullptr) return node;
    node = makeFinger();
    node->setScale(scale);
    parent->addChild(node, z, kFingerName);
    return node;
}

void LayerGuide::showTapGuide(int textId, int lines, float panelY, float fingerRotation, engine::Node* target,
                              const std::vector<engine::Node*>& others, float fingerX, float fingerY) {
    if (target == nullptr || touchZone == nullptr) return;
    setText(textId, lines, panelY);
    showSpotlight(target, others, target->convertToWorldSpace(target->getAnchorPointInPoints()), fingerRotation, fingerX,
                  fingerY);
}

// Here the caller gives the point for zone and finger; the target only decides what is redrawn and
// watched.
void LayerGuide::showTapGuide(const std::string& text, int lines, float panelY, float fingerRotation, engine::Node* target,
                              const engine::Vec2& world, float fingerX, float fingerY) {
    if (target == nullptr || touchZone == nullptr) return;
    setLabelText(textLabel, text, lines);
    if (textPanel != nullptr) textPanel->setPositionY(panelY);
    showSpotlight(target, {}, world, fingerRotation, fingerX, fingerY);
}

void LayerGuide::showSpotlight(engine::Node* target, const std::vector<engine::Node*>& others, const engine::Vec2& world,
                               float fingerRotation, float fingerX, float fingerY) {
    const engine::Vec2 at = touchZone->getParent()->convertToNodeSpace(world);
    spotTarget_ = target;
    if (dimLayer != nullptr) dimLayer->setOpacity(kDimAlpha);
    if (cardHighlight != nullptr) cardHighlight->setVisible(false);
    clearOtherFingers();
    touchZone->setVisible(true);
    // An earlier guide may have left the zone pulsing, and a running fade would overwrite the
    // opacity set next.
    touchZone->stopAllActions();
    touchZone->setOpacity(0);
    touchZone->setScale(1.0f);
    touchZone->setPosition(at);
    touchZone->setTag(kPassOn);

    engine::Node* hand = finger(this, 2, 1.0f);
    // The point is in the space of the zone's parent but the finger is a child of this layer, so
    // the wide-screen shift is added.
    hand->setPosition(at.x + fingerX + wideShift(), at.y + fingerY);
    hand->setRotation(fingerRotation);

    // The targets drawn again where they stand, above the dim layer, in the frame's own pass.
    std::vector<engine::Node*> drawn{target};
    for (engine::Node* other : others)
        if (other != nullptr) drawn.push_back(other);
    // The old content goes first, so that removeBoth has one child of this name to find. The new
    // one sits at z 1, below the finger at 2.
    removeChildByName(kContentName);
    addChild(engine::DrawAgain::create(drawn), 1, kContentName);
    for (engine::Node* node : drawn) node->setScale(node->getScale() * 0.999999f);
    setVisible(true);
    // Comes after setVisible(true) because it may hide the layer again. The target goes along so
    // that a guide pointing into the showing popup stays up.
    takeTurn(target);
}

void LayerGuide::showCardGuide(NodeCard* card, ShowType pose) {
    if (card == nullptr || cardContainer == nullptr || cardHighlight == nullptr) return;
    // A card guide has no watched target; the card is checked when the tap arrives instead.
    spotTarget_.reset();
    setVisible(true);
    takeTurn();
    if (touchZone != nullptr) touchZone->setVisible(false);
    guidedCard = card;
    // Copy, highlight and finger take the card's position in table space unchanged, so the
    // container has to carry the table's scale.
    if (cardTable != nullptr) cardContainer->setScale(cardTable->getScale());

    const std::string copyName = getPoolString(pool::guide_card_copy);
    cardContainer->removeChildByName(copyName);
    // Lent by the pool to the table, so the copy too is kept across levels.
    if (NodeCard* copy = dealCardNode(cardops::data(card), cardTable)) {
        copy->setPosition(card->getPosition());
        copy->setRotation(card->getRotation());
        cardContainer->addChild(copy, 0, copyName);
        cardops::showPose(copy, pose);
        cardops::setTouchEnabled(copy, false);
    }
    cardHighlight->setVisible(true);
    // The mole guide changes this tag to kClose, so it must be put back for the next card.
    cardHighlight->setTag(kTapCard);
    cardHighlight->setPosition(card->getPosition());
    cardHighlight->setRotation(card->getRotation());

    engine::Node* hand = finger(cardContainer, 1, kCardFingerScale);
    // The rise is in container units: at a table scale of 0.5 the 80 becomes 40 outside the
    // container.
    hand->setPosition(card->getPosition() + engine::Vec2(0.0f, kCardFingerRise));
    hand->setRotation(0.0f);
}

void LayerGuide::setHighlightPulsing(bool pulsing) {
    if (cardHighlight == nullptr) return;
    // Stops the old loop first, so that pulses do not pile up and a running fade cannot bring back
    // a highlight just made transparent.
    cardHighlight->stopAllActions();
    if (!pulsing) {
        cardHighlight->setOpacity(0);
        return;
    }
    pulse(cardHighlight);
}

// Fades from 255 to 128 and back, half a second each way. Starting at 255 makes the first round
// equal to the later ones.
void LayerGuide::pulse(engine::Node* node) {
    node->setOpacity(255);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeTo::create(kPulseSeconds, kPulseLow), engine::FadeTo::create(kPulseSeconds, 255))));
}

// Reaches direct children of the layer only; a card guide's copy and finger hang under
// cardContainer and are not touched.
void LayerGuide::removeBoth() {
    removeChildByName(kContentName);
    removeChildByName(kFingerName);
}

void LayerGuide::onButtonTouch(engine::ui::Widget* sender) {
    if (sender == nullptr || !isVisible()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    switch (sender->getTag()) {
        case kTapCard: {
            if (cardContainer != nullptr) cardContainer->removeChildByName(getPoolString(pool::guide_card_copy));
            setVisible(false);
            // The local reference keeps the card alive through the call below. Hiding and
            // resetting come before that call, so a guide that the tap itself brings up is not
            // wiped out afterwards.
            engine::RefPtr<NodeCard> card = guidedCard;
            guidedCard.reset();
            // The card may have left the table while the guide showed.
            if (cardTable != nullptr && card && card->getParent() == cardTable) cardTable->onCardTapped(card.get());
            return;
        }
        case kUndo:
            removeBoth();
            setVisible(false);
            if (cardTable != nullptr) cardTable->undo();
            return;
        case kClose:
        case kDone:
            removeBoth();
            setVisible(false);
            return;
        case kBooster: {
            removeBoth();
            setVisible(false);
            LayerPlayLevel* popup = playLevelLayer.get();
            // Items 3 to 6 map to toggles 0 to 3. The popup may have closed since the guide
            // showed, so it is tested again before its toggle is tapped.
            const int k = boosterItem - 3;
            if (popup != nullptr && popup->getParent() != nullptr && !popup->isClosing() && k >= 0 && k < 4 &&
                popup->toggles[k] != nullptr)
                popup->toggles[k]->onTap();
            playLevelLayer.reset();
            return;
        }
        case kOpen: {
            removeBoth();
            setVisible(false);
            // Moved out and cleared before it runs, so it runs once and may itself set up another
            // guide with a new action.
            std::function<void()> open = std::move(openOnTap);
            openOnTap = nullptr;
            if (open) open();
            return;
        }
        case kCloseSpotlight:
            removeChildByName(kContentName);
            setVisible(false);
            return;
        case kOrderPages:
            turnOrderPage();
            return;
        case kStoragePages:
            turnStoragePage(sender);
            return;
        case kPassOn: {
            removeBoth();
            setVisible(false);
            // Taken now and captured by value, since the tap is sent later. The layer is already
            // hidden by then, so the new tap goes to what lies beneath instead of coming back
            // here.
            const engine::Vec2 at = sender->convertToWorldSpace(sender->getAnchorPointInPoints());
            // The touch that ended here is still being dispatched; the new one comes next frame.
            ui::afterDelay(this, 0.0f, [at] { doTap(at); });
            return;
        }
        default:
            return;
    }
}

void LayerGuide::doTap(const engine::Vec2& world) {
    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (view == nullptr) return;
    // The dispatcher takes frame coordinates, so the design-space point is converted first;
    // without a view there is nothing to convert with and the tap is dropped.
    director->getEventDispatcher()->injectFrameTap(view->designToFrame(world), 0);
}

}  // namespace peaks::cardgame
