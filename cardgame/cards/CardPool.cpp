#include "cardgame/cards/CardPool.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "cardgame/cards/CardKind.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "engine/base/Engine.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/label/Label.h"
#include "engine/label/LabelBMFont.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/NodeDump.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace peaks::cardgame {

using engine::Node;

namespace {

// More returned cards than two tables' worth are let go: a pool that never sees an idle frame
// (tables replaced straight away) must not grow.
constexpr size_t kMostReturned = 200;
// Returned cards let go in a frame of play, where nothing is reset or made.
constexpr size_t kReleasesPerBusyFrame = 2;
// Frames left alone once a table's play ends (the won layer is built and opens in them).
constexpr int kQuietAfterPlay = 30;
// Pieces of work in an idle frame: a table's cards are ready within a second or two.
constexpr int kPiecesPerIdleFrame = 3;

// The classes whose whole look the copy below sets and the dump reads. A card holding a node of any
// other class (a skeleton or particles, which run themselves) is not reused.
bool isKnownClass(const Node& node) {
    static const std::type_index known[] = {
        typeid(Node), typeid(engine::Sprite), typeid(engine::ui::Button), typeid(engine::ui::Text),
        typeid(engine::ui::TextBMFont), typeid(engine::Label), typeid(engine::LabelBMFont)};
    const std::type_index mine(typeid(node));
    return std::find(std::begin(known), std::end(known), mine) != std::end(known);
}

// Every node below the card is of a known class and runs no action but a layout's timeline.
bool isRestorable(const Node& node, bool isCard) {
    if (!isCard && !isKnownClass(node)) return false;
    std::vector<const engine::Action*> actions;
    node.getActionManager()->runningActionsOf(&node, actions);
    for (const engine::Action* a : actions)
        if (dynamic_cast<const engine::ActionTimeline*>(a) == nullptr) return false;
    if (node.getActionManager()->getNumberOfPendingCalls(&node) != 0) return false;
    for (const Node* child : node.getChildren())
        if (!isRestorable(*child, false)) return false;
    return true;
}

void copyLook(Node& to, const Node& from) {
    if (to.getName() != from.getName()) to.setName(from.getName());
    to.setTag(from.getTag());
    to.setVisible(from.isVisible());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotation3D(from.getRotation3D());
    to.setSkewX(from.getSkewX());
    to.setSkewY(from.getSkewY());
    to.setCascadeOpacityEnabled(from.isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(from.isCascadeColorEnabled());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
    if (to.getLocalZOrder() != from.getLocalZOrder()) to.setLocalZOrder(from.getLocalZOrder());
    to.setGlobalZOrder(from.getGlobalZOrder());
    auto* sprite = dynamic_cast<engine::Sprite*>(&to);
    const auto* fromSprite = dynamic_cast<const engine::Sprite*>(&from);
    if (sprite && fromSprite) {
        if (fromSprite->getSpriteFrame() && !sprite->isFrameDisplayed(fromSprite->getSpriteFrame()))
            sprite->setSpriteFrame(fromSprite->getSpriteFrame());
        sprite->setFlippedX(fromSprite->isFlippedX());
        sprite->setFlippedY(fromSprite->isFlippedY());
        sprite->setGLProgramState(fromSprite->getGLProgramState());
    }
    const std::string text = cardkit::getText(&from);
    if (cardkit::getText(&to) != text) cardkit::setText(&to, text);
    auto* widget = dynamic_cast<engine::ui::Widget*>(&to);
    const auto* fromWidget = dynamic_cast<const engine::ui::Widget*>(&from);
    if (widget && fromWidget) {
        widget->setEnabled(fromWidget->isEnabled());
        widget->setTouchEnabled(fromWidget->isTouchEnabled());
    }
    auto* button = dynamic_cast<engine::ui::Button*>(&to);
    const auto* fromButton = dynamic_cast<const engine::ui::Button*>(&from);
    if (button && fromButton) button->setPressLookEnabled(fromButton->isPressLookEnabled());
    if (to.getContentSize().width != from.getContentSize().width ||
        to.getContentSize().height != from.getContentSize().height)
        to.setContentSize(from.getContentSize());
}

struct Pair {
    Node* to;
    const Node* from;
};

// Pairs each node of `from`'s tree with the first unpaired child of the same name and class in
// `to`'s, drops what `to` holds beyond them (effects and overlays left by play) and sets each
// pair's look top down. False when a node of `from` has no partner (a piece play took away).
bool matchTree(Node& to, const Node& from, std::vector<Pair>& pairs) {
    pairs.push_back({&to, &from});
    copyLook(to, from);
    const std::vector<Node*> mine(to.getChildren().begin(), to.getChildren().end());
    std::vector<bool> taken(mine.size(), false);
    std::vector<Pair> children;
    for (const Node* wanted : from.getChildren()) {
        size_t k = 0;
        while (k < mine.size() && (taken[k] || typeid(*mine[k]) != typeid(*wanted) || mine[k]->getName() != wanted->getName()))
            ++k;
        if (k == mine.size()) return false;
        taken[k] = true;
        children.push_back({mine[k], wanted});
    }
    for (size_t k = 0; k < mine.size(); ++k)
        if (!taken[k]) mine[k]->removeFromParentAndCleanup(true);
    for (const Pair& child : children)
        if (!matchTree(*child.to, *child.from, pairs)) return false;
    return true;
}

// The pair's timelines, copied from the new card's and standing where its stand.
void restartTimelines(const Pair& pair) {
    std::vector<const engine::Action*> actions;
    pair.from->getActionManager()->runningActionsOf(pair.from, actions);
    for (const engine::Action* a : actions) {
        const auto* pattern = dynamic_cast<const engine::ActionTimeline*>(a);
        if (pattern == nullptr) continue;
        engine::ActionTimeline* copy = pattern->clone();
        if (copy == nullptr) continue;
        copy->setTag(pattern->getTag());
        pair.to->runAction(copy);
        if (pattern->isPlaying())
            copy->gotoFrameAndPlay(pattern->getStartFrame(), pattern->getEndFrame(), pattern->isLooping());
        else
            copy->gotoFrameAndPause(pattern->getCurrentFrame());
    }
}

// Lets a card go. One nobody else holds is cleaned up first: a timeline keeps its layout (the
// action manager holds its target) and a listener its button, as for a card never added to a scene.
void letGo(engine::RefPtr<NodeCard>& card) {
    if (card && card->getReferenceCount() == 1 && card->getParent() == nullptr) card->cleanup();
    card.reset();
}

}  // namespace

namespace {
CardPool* theOne = nullptr;
}

CardPool& CardPool::get() {
    return *engine::engineInstance(theOne, [] { return new CardPool(); }, [] {
        delete theOne;
        theOne = nullptr;
    });
}

CardPool* CardPool::existing() { return theOne; }

CardPool::CardPool() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, [this](float) { onFrame(); });
    scheduled_ = true;
}

CardPool::~CardPool() {
    if (scheduled_) engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    for (auto& [kind, cards] : ready_)
        for (auto& card : cards) letGo(card);
    for (auto& [kind, pattern] : patterns_) letGo(pattern.card);
    for (auto& card : returned_) letGo(card);
    for (auto& card : retired_) letGo(card);
    for (auto& entry : lent_) letGo(entry.card);
}

NodeCard* CardPool::makeNew(const CardKind* kind) {
    NodeCard* card = kind ? kind->create(*kind) : NodeCardNormal::create();
    if (card) card->initComposition();
    return card;
}

std::string CardPool::dumpCard(const NodeCard& card) {
    std::string out = engine::dumpTree(&card);
    card.describeFields(out);
    return out;
}

bool CardPool::restore(NodeCard& card, const NodeCard& fresh) {
    if (typeid(card) != typeid(fresh) || card.kind != fresh.kind) return false;
    // Whatever play left running on the card (steps, delayed calls, listeners) goes first.
    card.cleanup();
    std::vector<Pair> pairs;
    if (!matchTree(card, fresh, pairs)) return false;
    for (const Pair& pair : pairs) restartTimelines(pair);
    if (!card.resetFieldsLike(fresh)) return false;
    return dumpCard(card) == dumpCard(fresh);
}

const CardPool::Pattern* CardPool::patternOf(const CardKind* kind) {
    auto found = patterns_.find(kind);
    if (found != patterns_.end()) return &found->second;
    return nullptr;
}

NodeCard* CardPool::take(const CardKind* kind, const void* owner) {
    if (owner == nullptr) return makeNew(kind);
    quietFrames_ = 2;
    NodeCard* card = nullptr;
    auto found = ready_.find(kind);
    if (found != ready_.end() && !found->second.empty()) {
        card = found->second.back().get();
        lent_.push_back({found->second.back(), owner});
        found->second.pop_back();
        return card;
    }
    card = makeNew(kind);
    if (card) lent_.push_back({card, owner});
    return card;
}

void CardPool::giveBack(const void* owner) {
    quietFrames_ = std::max(quietFrames_, 1);
    auto gone = std::stable_partition(lent_.begin(), lent_.end(), [owner](const Lent& l) { return l.owner != owner; });
    for (auto it = gone; it != lent_.end(); ++it) {
        it->card->giveBackLent();
        returned_.push_back(std::move(it->card));
    }
    lent_.erase(gone, lent_.end());
    idle_.erase(owner);
    trimReturned();
}

void CardPool::giveBackCard(const NodeCard* card) {
    auto it = std::find_if(lent_.begin(), lent_.end(), [card](const Lent& l) { return l.card.get() == card; });
    if (it == lent_.end()) return;
    it->card->giveBackLent();
    returned_.push_back(std::move(it->card));
    lent_.erase(it);
    trimReturned();
}

void CardPool::trimReturned() {
    while (returned_.size() > kMostReturned) {
        retired_.push_back(std::move(returned_.front()));
        returned_.erase(returned_.begin());
    }
}

void CardPool::expect(const CardKind* kind, size_t count) {
    size_t& wanted = wanted_[kind];
    wanted = std::max(wanted, count);
}

void CardPool::expectLike(const void* owner) {
    for (auto& [kind, wanted] : wanted_) wanted = 0;
    for (const Lent& l : lent_)
        if (l.owner == owner) ++wanted_[l.card->kind];
}

void CardPool::idleFrom(const void* owner) {
    idle_.insert(owner);
    // The screen that opens now is built in the next frames: the pool's work starts after them.
    quietFrames_ = std::max(quietFrames_, kQuietAfterPlay);
}

bool CardPool::isBusy() const {
    for (const Lent& l : lent_)
        if (idle_.count(l.owner) == 0) return true;
    return false;
}

size_t CardPool::readyCount(const CardKind* kind) const {
    auto found = ready_.find(kind);
    return found == ready_.end() ? 0 : found->second.size();
}

bool CardPool::resetOne() {
    for (size_t i = 0; i < returned_.size(); ++i) {
        NodeCard* card = returned_[i].get();
        if (card->getParent() != nullptr) continue;
        // Its own actions would hold it; then only someone else (not yet done with it) may.
        card->cleanup();
        if (card->getReferenceCount() != 1) continue;
        const CardKind* kind = card->kind;
        const Pattern* pattern = patternOf(kind);
        if (pattern == nullptr) {
            // The kind's pattern is one piece of work; the reset waits for the next frame.
            NodeCard* fresh = makeNew(kind);
            if (fresh == nullptr) return false;
            Pattern& made = patterns_[kind];
            made.card = fresh;
            made.restorable = isRestorable(*fresh, true);
            return true;
        }
        engine::RefPtr<NodeCard> held = std::move(returned_[i]);
        returned_.erase(returned_.begin() + static_cast<std::ptrdiff_t>(i));
        if (pattern->restorable && restore(*held.get(), *pattern->card.get())) {
            ready_[kind].push_back(std::move(held));
            ++reused_;
        } else {
            retired_.push_back(std::move(held));
            ++refused_;
        }
        return true;
    }
    return false;
}

bool CardPool::makeAhead() {
    for (auto& [kind, wanted] : wanted_) {
        if (readyCount(kind) >= wanted) continue;
        NodeCard* card = makeNew(kind);
        if (card == nullptr) {
            wanted = 0;
            continue;
        }
        ready_[kind].emplace_back(card);
        return true;
    }
    return false;
}

bool CardPool::step() {
    if (resetOne()) return true;
    if (!retired_.empty()) {
        letGo(retired_.back());
        retired_.pop_back();
        return true;
    }
    return makeAhead();
}

void CardPool::onFrame() {
    if (quietFrames_ > 0) {
        --quietFrames_;
        return;
    }
    if (!isBusy()) {
        for (int i = 0; i < kPiecesPerIdleFrame && step(); ++i) {
        }
        return;
    }
    for (size_t i = 0; i < kReleasesPerBusyFrame && !retired_.empty(); ++i) {
        letGo(retired_.back());
        retired_.pop_back();
    }
}

}  // namespace peaks::cardgame
