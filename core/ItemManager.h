#pragma once
#include <functional>

#include "core/GameItem.h"
#include "engine/base/Types.h"
#include "core/ui/TextWarmUp.h"

namespace engine {
class Node;
}

namespace peaks {

// The player's items: counters and timers in the key-value store, coins through the coin
// balance, and the kinds that belong to a feature forwarded to it. Also builds item icons
// and flies them to the HUD. Static operations only.
class ItemManager {
public:
    // The owned count; 2 for kinds 0 and 1, 0 for 30..34 and 3 for every other kind when
    // never stored. Coins read the coin balance, monopoly dice the monopoly event.
    static int getCount(int kind);
    // Adds a signed amount by the kind's rule: counters stay at 0 or more, timed kinds
    // (7..10, 15 and unlimited lives 13) take n minutes, 34 raises 30..33.
    static void addCount(int kind, int n);
    // addCount for the kinds 0..15; other kinds are ignored.
    static void addReward(int kind, int n);

    // Extends the kind's end time (as given, no 3..6 mapping) by seconds, from now when it passed.
    static void addUnlimitedTime(int kind, long long seconds);
    // Seconds left of a timed kind (3..6 read their timed forms 7..10); 0 when none.
    static int getUnlimitedLeftTime(int kind);
    static bool isUnlimited(int kind);

    // Level from which a pre-level booster (3..6) can be used; 0 for other kinds.
    static int getUnlockLevel(int kind);
    static bool isUnlocked(int kind);
    // Coin price of a pre-level booster from the level's price list (2500, 3000, 4000, 4000
    // without one); 0 for other kinds.
    static int getBoosterPrice(int kind);
    // The running level's price list, which the level loader hands over.
    static void setLevelBoosterPrices(std::vector<int> prices);

    // The kind's icon with its amount text; an empty node for -1, nullptr outside -1..38.
    static engine::Node* getNode(int kind, int amount, float shiftY, bool bigFont);
    // The amount text that icon shows, for a screen warming its texts up ahead.
    static ui::ScreenText iconText(int kind, int amount);
    // The icon on a turning glow, looping its timeline.
    static engine::Node* getItemGlowNode(const Item& item, float shiftY, bool bigFont);
    static engine::Node* getItemGlowNode(int kind, int amount, float shiftY, bool bigFont);
    // The icon in the reward effect layout; showAmount false hides its amount text.
    static engine::Node* getItemEffectNode(int kind, int amount, float shiftY, bool showAmount);
    // Flies the icon from start to end in 1 s and grants the amount when it lands. Should the
    // flight be cut short (its parent removed first), the amount is granted then instead.
    static engine::Node* showItemEffect(int kind, engine::Node* parent, const engine::Vec2& start,
                                        const engine::Vec2& end, int amount, float scale);
    // The same flight for an amount the caller has granted already.
    static engine::Node* showCreditedItem(int kind, engine::Node* parent, const engine::Vec2& start,
                                          const engine::Vec2& end, int amount, float scale);

    // Random Bezier control points of a flight from a to b, left (Up) or right of it.
    static engine::Vec2 getCurvePointUp(const engine::Vec2& a, const engine::Vec2& b);
    static engine::Vec2 getCurvePoint(const engine::Vec2& a, const engine::Vec2& b);

    // Kinds held by other features reach them through these; each feature installs its
    // own when it loads. An entry left empty refuses that grant and logs it.
    struct FeatureHooks {
        std::function<int()> getMonopolyDice;                     // 14
        std::function<void(int n)> addMonopolyDice;               // 14
        std::function<void(int n)> addDreamDashDice;              // 18
        std::function<void(int n)> addJackpotFreeDrops;           // 20
        std::function<void(int n)> addAsiaDice;                   // 36
        std::function<int()> getSuperDiceLeftTime;                // 36's icon
    };
    struct State {
        FeatureHooks hooks;
    };
    // Reset with the engine; features install their hooks again after a reset.
    static State& state();

private:
    static engine::Node* flyItem(int kind, engine::Node* parent, const engine::Vec2& start, const engine::Vec2& end,
                                 int amount, float scale, bool grants);
};

}  // namespace peaks
