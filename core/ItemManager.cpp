/*
 * Keeps the counts, timers and prices of items, and builds and flies their icons. addCount is the
 * centre: by kind it routes a grant to the coin balance, the lives, a stored end time, a hook of
 * the feature that owns the kind, or a plain stored counter. getNode builds an icon with its
 * amount; the glow and effect layouts wrap it, and flyItem sends it along a curve and calls
 * addCount on landing, unless the caller has credited the item already. Hooks and prices go with
 * an engine reset, while counts and end times sit under stored keys.
 */
#include "core/ItemManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/ActionHelpers.h"
#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/lives/LayerLives.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"

namespace peaks {

using engine::Node;
using engine::Vec2;


namespace {

constexpr PoolSlot kSlotAmountBitmap = pool::bitmap_amount;
constexpr PoolSlot kSlotPicture = pool::icon;
constexpr PoolSlot kSlotVariantA = pool::children;
constexpr PoolSlot kSlotVariantB = pool::icon_variant_b;
constexpr PoolSlot kSlotGlowLayout = pool::item_glow_csb;
constexpr PoolSlot kSlotEffectLayout = pool::item_effect_csb;
constexpr PoolSlot kSlotPanel = pool::panel_frame;
constexpr PoolSlot kSlotHolder = pool::container;
constexpr PoolSlot kSlotGlow = pool::glow;
constexpr const char* kSuperDiceImage = "searching/items/asia_super_dice.png";

// The pre-level boosters keep their timers under their timed kinds.
int timerKind(int kind) { return kind >= 3 && kind <= 6 ? kind + 4 : kind; }

// What a kind reads as before anything is stored for it. A first grant adds to this default, not
// to 0: one more of kind 2 stores 3 + 1 = 4.
int defaultCount(int kind) {
    if (kind == 0 || kind == 1) return 2;
    if (kind >= 30 && kind <= 34) return 0;
    return 3;
}

// An edited store's negative count reads 0.
int storedCount(int kind) { return getClampedIntValue(keys::booster_count(kind), 0, INT_MAX, defaultCount(kind)); }

void addToCounter(int kind, int n) {
    // Summed in 64 bits, so a full counter plus 1 stays at the int maximum instead of wrapping,
    // and taking away more than there is stops at 0.
    const long long next = static_cast<long long>(storedCount(kind)) + n;
    setIntValue(keys::booster_count(kind), static_cast<int>(std::clamp<long long>(next, 0, 2147483647LL)));
}

// Icon layout of each item kind; kinds 22 and 23 share one layout and show one of its variants.
constexpr PoolSlot kIconLayouts[] = {
    pool::item_wild_card_csb,
    pool::item_five_cards_csb,
    pool::item_undo_csb,  // 0-2
    pool::item_remove_csb,
    pool::item_start_wild_csb,
    pool::item_dice_csb,  // 3-5
    pool::item_shape_csb,
    pool::item_remove_timed_csb,
    pool::item_start_wild_timed_csb,  // 6-8
    pool::item_dice_timed_csb,
    pool::item_shape_timed_csb,
    pool::item_coins_csb,  // 9-11
    pool::item_lives_refill_csb,
    pool::item_unlimited_lives_csb,
    pool::item_monopoly_dice_csb,  // 12-14
    pool::item_level_coins_boost_csb,
    pool::item_monkey_run_ticket_csb,
    pool::item_magic_pair_ticket_csb,  // 15-17
    pool::item_dream_dash_dice_csb,
    pool::item_gold_stars_csb,
    pool::item_jackpot_drops_csb,  // 18-20
    pool::item_icon_2722_csb,
    pool::item_icon_2723_csb,
    pool::item_icon_2723_csb,  // 21-23
    pool::item_icon_2726_csb,
    pool::dream_dash_gift_icon_csb,
    pool::item_icon_2728_csb,  // 24-26
    pool::item_icon_2729_csb,
    pool::item_icon_2730_csb,
    pool::item_icon_2731_csb,  // 27-29
    pool::item_bonus_level_coins_csb,
    pool::item_bonus_lives_csb,
    pool::item_bonus_level_chest_csb,  // 30-32
    pool::item_bonus_star_chest_csb,
    pool::item_bonus_all_csb,
    pool::item_icon_2737_csb,  // 33-35
    pool::item_asia_dice_csb,
    pool::item_icon_2740_csb,
    pool::item_icon_2741_csb,  // 36-38
};

// The table is indexed by kind, 0..38, so an entry must stay at its kind's own place; a kind
// outside it gives kNoSlot instead of reading past the end.
PoolSlot iconLayoutSlot(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kIconLayouts)) ? kIconLayouts[kind] : kNoSlot;
}

// The unit follows what addCount does with n: 7..10, 13 and 15 count minutes. Kind 37 drops the
// remainder of its division, so 2500 shows as "+2K".
std::string amountText(int kind, int n) {
    if ((kind >= 7 && kind <= 10) || kind == 13 || kind == 15) return std::to_string(n) + "min";
    if (kind == 11 || kind == 22 || kind == 23) return formatThousands(n);
    if (kind == 19) return "+" + formatThousands(n);
    if (kind >= 30 && kind <= 34) return std::to_string(n) + "%";
    if (kind == 37) return "+" + std::to_string(n / 1000) + "K";
    return "X" + formatThousands(n);
}

// A null label fails both casts and is left alone, so a child lookup can be passed in without a
// check.
void setAmount(Node* label, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(label)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(label)) b->setString(text);
}

// Two random control points on the same side give every flight its own bend.
Vec2 randomCurvePoint(const Vec2& a, const Vec2& b, float turn) {
    const Vec2 d = b - a;
    const float h = d.length();
    const float deg = std::atan2(d.y, d.x) * 360.0f / 6.283185f + turn;
    const float rad = deg * 3.1415925f / 180.0f;
    // k1 and k2 are drawn separately, each from 0.3 to 0.7 in steps of 0.1; one scales the push
    // along x, the other along y.
    const float k1 = 0.3f + 0.1f * static_cast<float>(engine::rand() % 5);
    const float c = std::cos(rad), s = std::sin(rad);
    const float k2 = 0.3f + 0.1f * static_cast<float>(engine::rand() % 5);
    // The half applies to the push as well: from (0, 0) to (100, 0) with turn 90 and k2 = 0.5 the
    // point is about (50, 25).
    return a + Vec2(d.x + k1 * h * c, d.y + k2 * h * s) * 0.5f;
}

// Carries a flying icon and the grant that waits for its landing. Landing grants; leaving
// the scene before that (the parent torn down mid-flight) grants too, so nothing is lost.
class ItemFlight : public Node {
public:
    bool init(int kind, int amount, bool grants) {
        if (!Node::init()) return false;
        kind_ = kind;
        amount_ = amount;
        // Starting as granted turns every later land into a no-op, which is how an item credited
        // beforehand flies without being counted twice.
        granted_ = !grants;
        return true;
    }
    void land() {
        if (granted_) return;
        // Set before the grant, so if a notice sent by addCount takes this node off the scene, the
        // land in onExit finds the work done.
        granted_ = true;
        ItemManager::addCount(kind_, amount_);
    }
    void onExit() override {
        land();
        Node::onExit();
    }

private:
    int kind_ = kItemNone;
    int amount_ = 0;
    bool granted_ = false;
};

// Wraps an icon in a frame layout and loops the layout's timeline over frames 0 to 120. Gives
// nullptr when the layout cannot be built; with no icon, panel or holder the frame comes back
// without an icon in it.
Node* glowLayout(PoolSlot slot, Node* icon, bool turnGlow) {
    Node* root = engine::CSLoader::createNode(getPoolString(slot));
    if (!root) return nullptr;
    Node* panel = root->getChildByName(getPoolString(kSlotPanel));
    Node* holder = panel ? panel->getChildByName(getPoolString(kSlotHolder)) : nullptr;
    if (holder && icon) holder->addChild(icon);
    // One full turn every 10 seconds, repeated for as long as the glow node runs its actions.
    if (turnGlow && panel) {
        if (Node* glow = panel->getChildByName(getPoolString(kSlotGlow)))
            glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 360.0f)));
    }
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(slot))) {
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, 120, true);
    }
    return root;
}

// A kind whose owner is not built yet is refused where it can be seen, never dropped in silence.
template <class Hook>
void forward(const Hook& hook, int kind, int n) {
    if (hook) hook(n);
    else std::fprintf(stderr, "ItemManager: no owner for item kind %d yet; grant of %d refused\n", kind, n);
}

}  // namespace

// Coins are counted by their own class, and kind 14 by its owner once that hook is set; until then
// kind 14 reads the stored counter like the remaining kinds.
int ItemManager::getCount(int kind) {
    if (kind == kItemCoins) return ItemCoinsCount::count();
    if (kind == kItemMonopolyDice && state().hooks.getMonopolyDice) return state().hooks.getMonopolyDice();
    return storedCount(kind);
}

// The meaning of n depends on the kind. For 7..10, 13 and 15 it is minutes, so 30 adds 1800
// seconds, and 60LL makes the product 64-bit so that a large n cannot overflow it.
void ItemManager::addCount(int kind, int n) {
    switch (kind) {
        case 7: case 8: case 9: case 10: case kItemLevelCoinsBoost:
            addUnlimitedTime(kind, n * 60LL);
            return;
        case kItemCoins:
            ItemCoinsCount::addCount(n);
            return;
        case kItemUnlimitedLives:
            LayerLives::addUnlimitedLivesTime(n * 60LL);
            return;
        case kItemMonopolyDice:
            forward(state().hooks.addMonopolyDice, kind, n);
            return;
        case kItemDreamDashDice:
            forward(state().hooks.addDreamDashDice, kind, n);
            return;
        // Gold stars change no counter here and post nothing.
        case kItemGoldStars:
            return;
        case kItemJackpotFreeDrops:
            forward(state().hooks.addJackpotFreeDrops, kind, n);
            return;
        case kItemAsiaDice:
            forward(state().hooks.addAsiaDice, kind, n);
            return;
        // The two chest bonuses post after storing, so a listener that reads the count on the
        // notice gets the new one.
        case kItemBonusLevelChest:
            addToCounter(kind, n);
            postNotice(notice::refresh_level_chest);
            return;
        case kItemBonusStarChest:
            addToCounter(kind, n);
            postNotice(notice::refresh_star_chest);
            return;
        case kItemBonusAll:
            // Going through addCount lets the chest kinds post their notices too. The loop covers
            // 30..33 and stops short of 34, so it cannot call itself without end; 34 stores no
            // count of its own.
            for (int k = kItemBonusLevelCoins; k <= kItemBonusStarChest; ++k) addCount(k, n);
            return;
        default:
            addToCounter(kind, n);
    }
}

void ItemManager::addReward(int kind, int n) {
    // Kinds outside 0..15, kItemNone among them, are ignored without a message.
    if (kind >= 0 && kind <= 15) addCount(kind, n);
}

// The kind goes into the key unmapped, so a booster must be passed as its timed kind:
// getUnlimitedLeftTime(3) looks under 7 and would not see time stored under 3.
void ItemManager::addUnlimitedTime(int kind, long long seconds) {
    const StoredKey key = keys::unlimitied_booster_end_time(kind);
    // Extends a timer that still runs and restarts one that has ended. With the clock at 1000 and
    // 300 seconds added, an end of 1600 becomes 1900, while an end of 400 becomes 1300.
    const long long end = std::max(getTimeValue(key, 0), getNowSecs64());
    setTimeValue(key, addSecs(end, seconds));
}

// Seconds left, the same for a booster and its timed kind, since timerKind turns 3 into 7 and
// leaves 7 as it is.
int ItemManager::getUnlimitedLeftTime(int kind) {
    // In 64 bits: the clock's 32-bit wrap changes nothing, an edited end time cannot overflow.
    const long long end = getTimeValue(keys::unlimitied_booster_end_time(timerKind(kind)), 0);
    // An end already past gives a negative difference, which is raised to 0; one too far ahead for
    // an int gives the int maximum.
    return clampSecs(std::max(0LL, addSecs(end, -getNowSecs64())));
}

bool ItemManager::isUnlimited(int kind) { return getUnlimitedLeftTime(kind) > 0; }

// Kinds 3, 4, 5 and 6 unlock at levels 9, 12, 15 and 18.
int ItemManager::getUnlockLevel(int kind) { return kind >= 3 && kind <= 6 ? 3 * kind : 0; }

// False for kinds outside 3..6 although getUnlockLevel gives them 0, so comparing the level with
// that value is no substitute for this call.
bool ItemManager::isUnlocked(int kind) { return kind >= 3 && kind <= 6 && currentLevel() >= 3 * kind; }

namespace {
// Prices of kinds 3..6 in that order. Empty until set and again after an engine reset, when the
// default prices apply.
struct LevelBoosterPrices {
    std::vector<int> prices;
};
}  // namespace

ItemManager::State& ItemManager::state() { return gameState<State>(); }

void ItemManager::setLevelBoosterPrices(std::vector<int> prices) { gameState<LevelBoosterPrices>().prices = std::move(prices); }

int ItemManager::getBoosterPrice(int kind) {
    if (kind < 3 || kind > 6) return 0;
    const std::vector<int>& prices = gameState<LevelBoosterPrices>().prices;
    // A list shorter than four is passed over as a whole, which keeps the index kind - 3, at most
    // 3, inside it; entries after the fourth are not read.
    if (prices.size() >= 4) return prices[kind - 3];
    static constexpr int kDefaultPrices[4] = {2500, 3000, 4000, 4000};
    return kDefaultPrices[kind - 3];
}

// Gives nullptr for a kind outside -1..38, but an empty node for kItemNone or a layout that cannot
// be built, so those two can still be placed and moved like an icon.
Node* ItemManager::getNode(int kind, int amount, float shiftY, bool bigFont) {
    if (kind < kItemNone || kind > kItemLast) return nullptr;
    if (kind == kItemNone) return Node::create();
    Node* root = engine::CSLoader::createNode(getPoolString(iconLayoutSlot(kind)));
    if (!root) return Node::create();
    if (kind == 22 || kind == 23) {
        if (Node* a = root->getChildByName(getPoolString(kSlotVariantA))) a->setVisible(kind == 22);
        if (Node* b = root->getChildByName(getPoolString(kSlotVariantB))) b->setVisible(kind == 23);
    }
    // Checked once, while the icon is built: an icon made during super dice time keeps that
    // picture after the time runs out.
    if (kind == kItemAsiaDice && state().hooks.getSuperDiceLeftTime && state().hooks.getSuperDiceLeftTime() > 0) {
        Node* picture = root->getChildByName(getPoolString(kSlotPicture));
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(picture)) image->loadTexture(kSuperDiceImage, engine::ui::TextureResType::PLIST);
        else if (auto* sprite = dynamic_cast<engine::Sprite*>(picture)) sprite->setSpriteFrame(kSuperDiceImage);
    }
    Node* plain = root->getChildByName("Text");
    Node* bitmap = root->getChildByName(getPoolString(kSlotAmountBitmap));
    // Both labels move, so the shift holds whichever of them ends up visible.
    for (Node* label : {plain, bitmap})
        if (label && shiftY != 0) label->setPositionY(label->getPositionY() + shiftY);
    if (plain) plain->setVisible(!bigFont);
    if (bitmap) bitmap->setVisible(bigFont);
    const std::string text = amountText(kind, amount);
    // Must come after the bigFont choice, which it overrides: 24 and 38 show no amount at all, and
    // 37 uses the plain label even when bigFont is set.
    if (kind == 24 || kind == kItemAsiaChestReward) {
        if (plain) plain->setVisible(false);
        if (bitmap) bitmap->setVisible(false);
    } else if (kind == kItemAsiaChestCoins) {
        if (plain) plain->setVisible(true);
        if (bitmap) bitmap->setVisible(false);
    }
    setAmount(plain, text);
    if (kind != kItemAsiaChestCoins) setAmount(bitmap, text);
    return root;
}

// The same layout slot and amount text that getNode uses, without building any node.
ui::ScreenText ItemManager::iconText(int kind, int amount) { return {iconLayoutSlot(kind), {}, amountText(kind, amount)}; }

Node* ItemManager::getItemGlowNode(const Item& item, float shiftY, bool bigFont) {
    return getItemGlowNode(item.kind, item.count, shiftY, bigFont);
}

Node* ItemManager::getItemGlowNode(int kind, int amount, float shiftY, bool bigFont) {
    // For a kind out of range the icon is nullptr, and the glow frame then comes back with nothing
    // added to its holder.
    return glowLayout(kSlotGlowLayout, getNode(kind, amount, shiftY, bigFont), true);
}

Node* ItemManager::getItemEffectNode(int kind, int amount, float shiftY, bool showAmount) {
    Node* icon = getNode(kind, amount, shiftY, false);
    // Hiding "Text" is enough, because getNode was called with bigFont false and has hidden the
    // bitmap label already.
    if (icon && !showAmount)
        if (Node* text = icon->getChildByName("Text")) text->setVisible(false);
    return glowLayout(kSlotEffectLayout, icon, false);
}

// The item is counted when it lands, not on this call, so the caller adds nothing itself and
// getCount does not include it while it flies.
Node* ItemManager::showItemEffect(int kind, Node* parent, const Vec2& start, const Vec2& end, int amount,
                                  float scale) {
    return flyItem(kind, parent, start, end, amount, scale, true);
}

// For an item the caller has stored already: the flight is the same, but landing adds nothing.
Node* ItemManager::showCreditedItem(int kind, Node* parent, const Vec2& start, const Vec2& end, int amount,
                                    float scale) {
    return flyItem(kind, parent, start, end, amount, scale, false);
}

Node* ItemManager::flyItem(int kind, Node* parent, const Vec2& start, const Vec2& end, int amount, float scale,
                           bool grants) {
    // Without a parent nothing flies and nothing is granted; the nullptr is the caller's only sign
    // of it.
    if (!parent) return nullptr;
    auto* flight = engine::createWithInit<ItemFlight>(kind, amount, grants);
    if (!flight) return nullptr;
    // A missing icon does not stop the flight, so the grant it carries still arrives.
    if (Node* icon = getNode(kind, amount, 1, false)) flight->addChild(icon);
    flight->setPosition(start);
    flight->setScale(scale);
    parent->addChild(flight);
    engine::BezierConfig path;
    path.controlPoint1 = getCurvePoint(start, end);
    path.controlPoint2 = getCurvePoint(start, end);
    path.endPosition = end;
    // land comes before RemoveSelf; the removal then brings onExit, whose own land finds the grant
    // made. The lambda holds a bare pointer because the action runs on that very node, and a
    // counted reference would make the two keep each other alive.
    flight->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(1.0f, path),
                                               engine::CallFunc::create([flight] { flight->land(); }),
                                               engine::RemoveSelf::create()));
    return flight;
}

// +90 degrees is the left of the flight direction: towards larger y for a flight to the right,
// towards smaller y for one to the left.
Vec2 ItemManager::getCurvePointUp(const Vec2& a, const Vec2& b) { return randomCurvePoint(a, b, 90.0f); }

Vec2 ItemManager::getCurvePoint(const Vec2& a, const Vec2& b) { return randomCurvePoint(a, b, -90.0f); }

}  // namespace peaks
