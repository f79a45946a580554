#include "core/PurchasePoll.h"

#include <array>
#include <map>

#include "core/StoreProduct.h"

namespace peaks {

namespace {
constexpr const char* kTickKey = "purchase_poll_tick";

// A product of the poll order and the group of which only one goes per poll (0: none).
struct PollEntry {
    int product;
    int group;
};
constexpr int kCoinPacks = 1, kTicketPacks = 2, kMergePacks = 3;
constexpr std::array<PollEntry, 41> kPollOrder{{
    {1, kCoinPacks}, {2, kCoinPacks}, {3, kCoinPacks}, {4, kCoinPacks}, {5, kCoinPacks}, {6, kCoinPacks},
    {26, kTicketPacks}, {27, kTicketPacks}, {28, kTicketPacks},
    {23, kMergePacks}, {24, kMergePacks}, {25, kMergePacks},
    {29, 0}, {19, 0}, {18, 0}, {17, 0}, {16, 0}, {15, 0}, {14, 0}, {13, 0}, {12, 0}, {32, 0}, {33, 0},
    {31, 0}, {30, 0}, {20, 0}, {21, 0}, {22, 0}, {34, 0}, {35, 0}, {36, 0}, {37, 0}, {38, 0}, {39, 0},
    {40, 0}, {41, 0}, {42, 0}, {43, 0}, {44, 0}, {45, 0}, {46, 0},
}};

// Code, not game state: installed once at start-up and kept across engine resets.
std::map<int, ProductGrant>& grants() {
    static std::map<int, ProductGrant> table;
    return table;
}
}  // namespace

void PurchaseGrants::install(int product, ProductGrant grant) {
    if (!isStoreProduct(product) || !grant) return;
    grants()[product] = std::move(grant);
}

bool PurchaseGrants::has(int product) { return grants().count(product) != 0; }

ProductGrant PurchaseGrants::get(int product) {
    auto it = grants().find(product);
    return it == grants().end() ? ProductGrant() : it->second;
}

void PurchaseGrants::clear() { grants().clear(); }

int checkBoughtItems(engine::Node* scene, PollScope scope) {
    if (scene == nullptr) return 0;
    int granted = 0;
    int groupDone = 0;
    for (const PollEntry& entry : kPollOrder) {
        if (scope == PollScope::CoinPacks && entry.group != kCoinPacks) break;
        if (entry.group != 0 && entry.group == groupDone) continue;
        if (!isItemBought(entry.product)) continue;
        auto it = grants().find(entry.product);
        if (it == grants().end()) continue;
        // Taken off before the grant: a grant that opens a screen cannot be run twice by a
        // poll it triggers. Both land in the frame's one store commit.
        GrantingPurchase purchase(entry.product);
        ProductGrant grant = it->second;
        grant(scene);
        ++granted;
        if (entry.group != 0) groupDone = entry.group;
    }
    return granted;
}

NodePurchasePoll* NodePurchasePoll::create(PollScope scope) {
    auto* node = new NodePurchasePoll();
    node->scope_ = scope;
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool NodePurchasePoll::init() {
    if (!Node::init()) return false;
    schedule([this](float) { checkBoughtItems(getParent(), scope_); }, 1.0f, kTickKey);
    return true;
}

NodePurchasePoll::~NodePurchasePoll() { unschedule(kTickKey); }

}  // namespace peaks
