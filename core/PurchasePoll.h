#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace peaks {

// What a bought product gives, installed by the feature that sells it. The grant runs inside the
// poll, in the same frame (and so the same store commit) as the pending count it takes off; it
// grants and then opens the product's completion popup on the scene, which only shows it.
using ProductGrant = std::function<void(engine::Node* scene)>;

class PurchaseGrants {
public:
    // Replaces an earlier grant of the product; unknown products are refused.
    static void install(int product, ProductGrant grant);
    static bool has(int product);
    // The installed grant; empty when there is none.
    static ProductGrant get(int product);
    // Forgets every grant (a fresh set-up in tests).
    static void clear();
};

enum class PollScope {
    AllProducts,  // the home and run-game scenes
    CoinPacks,    // the card-game scene and the jackpot: other products wait for a full poll
};

// Takes one purchase off each pending product that has a grant, in the fixed product order, and
// grants it. Of the coin packs, the ticket packs and the merge packs only the first pending one
// of the group goes per poll. Products nobody has installed stay pending. Returns the grants made.
int checkBoughtItems(engine::Node* scene, PollScope scope);

// Runs the poll once a second on its parent scene; each main scene carries one.
class NodePurchasePoll : public engine::Node {
public:
    static NodePurchasePoll* create(PollScope scope);
    bool init() override;
    ~NodePurchasePoll() override;

private:
    PollScope scope_ = PollScope::AllProducts;
};

}  // namespace peaks
