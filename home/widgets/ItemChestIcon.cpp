/*
 * Drives the two chest icons, star and level, which share one class and differ by a Kind record.
 * Each has a count in the store that grows towards a need; refreshView turns count and need into
 * bar, text, markers and animation. bindIconNode comes after create: it finds the layout's nodes,
 * hooks up touches and the refresh notice, and draws the first state. A tap on a filling chest
 * shows a popup, while a tap on a full one opens the chest layer and takes the price off the
 * count. An item can lower the need by a percentage.
 */
#include "home/widgets/ItemChestIcon.h"

#include "names/SoundNames.h"
#include "names/PoolNames.h"
#include <algorithm>
#include <cmath>

#include "core/ActionHelpers.h"
#include "core/GameItem.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/actions/ActionInterval.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "engine/base/RandomSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "home/Skeletons.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "home/chest/LayerChestOpen.h"

namespace peaks::home {

namespace {

constexpr PoolSlot kSlotLayout = pool::chest_csb, kSlotButton = pool::touch_button, kSlotFillingMarker = pool::chest_filling_marker, kSlotHolder = pool::chest_slot_,
              kSlotBadge = pool::chest_cut_badge, kSlotFullMarker = pool::badge, kSlotPopup = pool::chest_popup, kSlotPopupText = pool::chest_popup_text,
              kSlotOpenButton = pool::chest_open_button, kSlotBarGroup = pool::progress_group, kSlotBar = pool::loading_bar, kSlotLevelChestName = pool::node_2803x;
constexpr int kOpenTextId = 35;
constexpr SoundName kClickSound = sfx::browser_accessiblequickly_rva_minkowski;

// Chest type 1 is the star chest. It names its own node and leaves the other's name null, since
// the level chest's name comes from the string pool; the level record below does the reverse.
const ItemChestIcon::Kind kStarKind{keys::star_chest_star, keys::star_chest_guide, notice::refresh_star_chest,
                                    "ItemStarChestIcon", nullptr, kItemBonusStarChest, 34, 1, true};
const ItemChestIcon::Kind kLevelKind{keys::level_chest_level, keys::level_chest_guide, notice::refresh_level_chest,
                                     nullptr, "ItemStarChestIcon", kItemBonusLevelChest, 33, 0, false};

// A null name means the pool's name. Binding and the sibling lookup in onTap both go through here,
// so they agree on what each icon is called.
std::string nodeName(const char* name, PoolSlot slot) { return name != nullptr ? name : getPoolString(slot); }

// The fraction is dropped, in the player's favour: 10 with a 25 percent cut gives 7.5 and so 7.
int cutNeed(int base, int percent) { return static_cast<int>(base * (1.0 - percent / 100.0)); }

}  // namespace

// The notice handler set in bindIconNode captures this, so it must be gone before the icon is.
ItemChestIcon::~ItemChestIcon() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

int ItemChestIcon::storedCount(const Kind& kind) { return getIntValue(kind.countKey, 0); }

// Adds n, which may be negative, and keeps the result within 0..need; the surplus is lost. With 19
// stored, need 20 and n = 3, the store gets 20.
void ItemChestIcon::addToCount(const Kind& kind, int n, int need) {
    // Summed in 64 bits, so a large n cannot overflow before the clamp.
    const long long next = static_cast<long long>(storedCount(kind)) + n;
    // max(0, need) keeps the clamp's upper bound from falling below its lower one, which
    // std::clamp requires.
    setIntValue(kind.countKey, static_cast<int>(std::clamp<long long>(next, 0, std::max(0, need))));
}

void ItemChestIcon::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    place_ = placeholder;
    // Keeps the uncut need before the first refresh lowers need_. Binding a second time would take
    // an already cut need as the base.
    baseNeed_ = need_;
    placeholder->setVisible(true);
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(kSlotLayout))) {
        placeholder->runAction(timeline);
        // Held at frame 0 until a tap: frames 20..40 then open the popup and 50..70 close it.
        timeline->gotoFrameAndPause(0);
        timeline_ = timeline;
    }
    // The icon joins the parent under its name so that the other icon can find it; what is seen on
    // screen belongs to the placeholder.
    parent->addChild(this, 0, nodeName(kind_.nodeName, kSlotLevelChestName));
    button_ = poolChild(placeholder, kSlotButton);
    fillingMarker_ = poolChild(button_, kSlotFillingMarker);
    fullMarker_ = poolChild(button_, kSlotFullMarker);
    badge_ = poolChild(button_, kSlotBadge);
    popup_ = poolChild(button_, kSlotPopup);
    openButton_ = poolChild(button_, kSlotOpenButton);
    barGroup_ = poolChild(button_, kSlotBarGroup);
    bar_ = poolChild(barGroup_, kSlotBar);
    countLabel_ = textChild(barGroup_);
    // Hidden once for good on the level chest, because refreshView changes this marker only for a
    // kind that shows it.
    if (fillingMarker_ != nullptr && !kind_.showsFillingMarker) fillingMarker_->setVisible(false);
    if (popup_ != nullptr) popup_->setVisible(false);
    if (auto* holder = poolChild(button_, kSlotHolder)) {
        const bool star = kind_.chestType == 1;
        // Both chests share one layout; the level chest is the blue one.
        if (auto* picture = holder->getChildByName<engine::Sprite*>("picture"); picture != nullptr && !star)
            picture->setSpriteFrame("searching/home/chest_blue.png");
        auto* chest = createSkeleton(
            star ? "the_second/the_rim/chest_purple.skel" : "the_second/the_sadly/chest_blue.skel",
            star ? "the_second/the_rim/chest_purple.atlas" : "the_second/the_sadly/chest_blue.atlas", 0.25f);
        // If the skeleton cannot be made, the still picture stays visible in its place.
        if (chest != nullptr) {
            // The moving chest takes the still picture's place.
            if (engine::Node* picture = holder->getChildByName("picture")) picture->setVisible(false);
            chest->setTimeScale(0.9f);
            chest->setAnimation(0, "idle", true);
            holder->addChild(chest);
            chest_ = chest;
        }
    }
    // Both buttons lead to onTap, which looks at the count itself, so it does not matter which one
    // was touched.
    for (engine::Node* node : {button_, openButton_}) {
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) {
            widget->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED) onTap();
            });
        }
    }
    // A touch that reaches this listener closes the popup wherever it lands. The listener is tied
    // to the icon's place in the scene graph.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        hidePopup();
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    observeNotice(this, kind_.refreshNotice, [this] { refreshView(); });
    // Comes last, since it uses the node pointers and baseNeed_ set above.
    refreshView();
}

void ItemChestIcon::updateNeed() {
    const int cut = ItemManager::getCount(kind_.cutItem);
    // Cut from baseNeed_, not from need_, because this runs at every refresh: 20 at 10 percent
    // stays 18, where cutting need_ again would give 16 the next time.
    if (cut > 0) need_ = cutNeed(baseNeed_, cut);
    if (badge_ != nullptr) badge_->setVisible(cut > 0);
}

void ItemChestIcon::refreshView() {
    setLabelText(textChild(poolChild(popup_, kSlotPopupText)), kind_.textId, 2);
    setLabelText(textChild(openButton_), kOpenTextId);
    updateNeed();
    const int c = storedCount(kind_);
    const bool full = c >= need_;
    // 5 of 20 gives 0.25. A count above a lowered need stops at 1, and a need of 0 counts as full
    // instead of dividing by zero.
    const float filled = need_ > 0 ? std::min(1.0f, static_cast<float>(c) / need_) : 1.0f;
    // A loading bar takes a percentage; another kind of node is stretched sideways instead.
    if (auto* loading = dynamic_cast<engine::ui::LoadingBar*>(bar_)) loading->setPercent(filled * 100);
    else if (bar_ != nullptr) bar_->setScaleX(filled);
    setLabelText(countLabel_, std::to_string(c) + "/" + std::to_string(need_));
    if (full) {
        // The hand shows until the first opening sets the guide key. Looking for an existing hand
        // keeps repeated refreshes from adding more.
        if (getIntValue(kind_.guideKey, 0) == 0 && button_ != nullptr && guideHand() == nullptr) {
            if (auto* hand = createSkeleton("the_second/the_hierarchy/dq_doily_beenies.skel",
                                            "the_second/the_hierarchy/dq_doily_beenies.atlas")) {
                hand->setAnimation(0, "animation", true);
                hand->setPosition(55, -39);
                hand->setRotation(180);
                button_->addChild(hand, 0, "guide");
            }
        }
        // The animation changes only when the chest turns full or stops being full, so a refresh
        // in the same state does not restart it. idleShown_ remembers which of the two was set
        // last.
        if (idleShown_ && chest_ != nullptr) chest_->setAnimation(0, "standby", true);
        idleShown_ = false;
    } else {
        if (!idleShown_ && chest_ != nullptr) chest_->setAnimation(0, "idle", true);
        idleShown_ = true;
    }
    if (fullMarker_ != nullptr) fullMarker_->setVisible(full);
    if (openButton_ != nullptr) openButton_->setVisible(full);
    if (barGroup_ != nullptr) barGroup_->setVisible(!full);
    if (fillingMarker_ != nullptr && kind_.showsFillingMarker) fillingMarker_->setVisible(!full);
}

void ItemChestIcon::onTap() {
    playEffect(kClickSound);
    // The same test as full in refreshView, so a tap opens exactly when the icon shows a full
    // chest, provided the count has not changed since the refresh.
    if (storedCount(kind_) < need_) {
        if (popupShown_) {
            hidePopup();
            return;
        }
        if (popup_ == nullptr) return;
        // A Hide left waiting by hidePopup would otherwise make the popup vanish just after it
        // opens.
        popup_->stopAllActions();
        popup_->setVisible(true);
        if (getParent() != nullptr) {
            // Closes the sibling's popup, so the two are not open side by side.
            if (auto* other = dynamic_cast<ItemChestIcon*>(
                    getParent()->getChildByName(nodeName(kind_.otherNodeName, kSlotLevelChestName))))
                other->hidePopup();
        }
        popupShown_ = true;
        if (timeline_ != nullptr) timeline_->gotoFrameAndPlay(20, 40, false);
        // The popup closes by itself after 2.5 seconds; an earlier hidePopup cancels this.
        popup_->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f),
                                                   engine::CallFunc::create([this] { hidePopup(); })));
        return;
    }
    // Stored before the refresh below, so the hand is not put back.
    setIntValue(kind_.guideKey, 1);
    if (engine::Node* hand = guideHand()) hand->removeFromParent();
    if (getParent() != nullptr) {
        if (auto* layer = LayerChestOpen::create()) {
            layer->setChestType(kind_.chestType);
            getParent()->addChild(layer, 0, "layerChestOpen");
        }
    }
    // The price is the uncut need even when a cut let the chest fill sooner. With base 20 and a 15
    // percent cut the chest is full at 17; 17 - 20 = -3 is clamped to 0.
    addToCount(kind_, kind_.chestType == 1 ? -ItemStarChestIcon::kStarNeeded : -baseNeed_, need_);
    refreshView();
}

engine::Node* ItemChestIcon::guideHand() const { return button_ != nullptr ? button_->getChildByName("guide") : nullptr; }

void ItemChestIcon::hidePopup() {
    // Called on many touches, so it does nothing when no popup is open; otherwise each touch would
    // replay the closing frames.
    if (!popupShown_ || popup_ == nullptr) return;
    popupShown_ = false;
    if (timeline_ != nullptr) timeline_->gotoFrameAndPlay(50, 70, false);
    popup_->stopAllActions();
    // The third of a second leaves time for the closing frames, 20 at 60 a second, before the node
    // is hidden.
    popup_->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f), engine::Hide::create()));
}

ItemStarChestIcon::ItemStarChestIcon() : ItemChestIcon(kStarKind, kStarNeeded) {}

ItemStarChestIcon* ItemStarChestIcon::create() {
    auto* icon = new ItemStarChestIcon();
    if (!icon->init()) {
        delete icon;
        return nullptr;
    }
    // The pool now holds the only reference, so the icon has to be bound, and thereby added to a
    // parent, before the pool is drained.
    icon->autorelease();
    return icon;
}

int ItemStarChestIcon::getStarCount() { return storedCount(kStarKind); }
// Works without an icon and limits by the uncut need. Only the store changes; an icon on screen
// shows it at its next refresh.
void ItemStarChestIcon::changeStarCount(int n) { addToCount(kStarKind, n, kStarNeeded); }

// A bend point for a path from a to b: the midpoint pushed to one side by 0.15 to 0.35 of the
// length. From (0, 0) to (100, 0) the angle is 90 degrees, so x is 50 and y between 15 and 35.
// When a equals b the result is a.
engine::Vec2 ItemStarChestIcon::getCurvePoint(const engine::Vec2& a, const engine::Vec2& b) {
    const engine::Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    const float theta = std::atan2(d.y, d.x) + static_cast<float>(M_PI) / 2;
    auto& random = engine::RandomSource::get();
    const float kx = (random.next() % 5) * 0.1f + 0.3f;
    const float ky = (random.next() % 5) * 0.1f + 0.3f;
    return {a.x + (d.x + kx * length * std::cos(theta)) / 2, a.y + (d.y + ky * length * std::sin(theta)) / 2};
}

void ItemStarChestIcon::addStar() {
    // The burst goes on the button's parent, so the button's bounce does not scale it.
    engine::Node* place = button_ != nullptr ? button_->getParent() : nullptr;
    if (place != nullptr) {
        if (auto* burst = addParticleEffect(place, "somebody/browser_accessiblequickly_new_candidate.plist",
                                            engine::Vec2(-5, -5), engine::Vec2(0.5f, 0.5f), 1.0f))
            burst->setLocalZOrder(100);
    }
    addToCount(kStarKind, 1, need());
    refreshView();
    if (button_ != nullptr) {
        // Stars may arrive faster than the 0.2 second bounce, so each one starts again from full
        // size. The timeline and the popup run on other nodes and are not stopped here.
        button_->stopAllActions();
        button_->setScale(1);
        button_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.92f), engine::ScaleTo::create(0.1f, 1)));
    }
}

ItemLevelChestIcon::ItemLevelChestIcon() : ItemChestIcon(kLevelKind, levelNeeded()) {}

ItemLevelChestIcon* ItemLevelChestIcon::create() {
    auto* icon = new ItemLevelChestIcon();
    if (!icon->init()) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

// A stored version of 1 or 2, or none, gives 10; from 3 on it is 20.
int ItemLevelChestIcon::levelNeeded() { return getIntValue(keys::versions, 1) < 3 ? 10 : 20; }
int ItemLevelChestIcon::count() { return storedCount(kLevelKind); }
// Reads the need afresh at each call, while an icon keeps the one it was constructed with as its
// base.
void ItemLevelChestIcon::addCount(int n) { addToCount(kLevelKind, n, levelNeeded()); }

}  // namespace peaks::home
