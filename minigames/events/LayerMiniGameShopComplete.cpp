/*
 * Turns a product number into its pack, credits the pack and shows what was credited.
 * grantTicketPack pays the booster, coins and tickets first, then opens the popup if it was given
 * a scene. The popup is the shared purchase page with its own look, whose callbacks set the title
 * and lay out the icons.
 */
#include "minigames/events/LayerMiniGameShopComplete.h"

#include <array>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "engine/ui/Text.h"
#include "eventkit/PaperIcons.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"

namespace peaks::minigames {

namespace {
constexpr int kTitleRow = 17, kOkRow = 3;
// Each row holds the booster, its count, the coins and the tickets. Rows follow the product
// numbers from 26, so product 27 gives 4 wild cards, 30000 coins and 150 tickets; reordering them
// would change what a purchase pays.
constexpr std::array<TicketPack, 3> kPacks = {{{kItemFiveMoreCards, 3, 20000, 75},
                                               {kItemWildCard, 4, 30000, 150},
                                               {kItemWildCard, 6, 40000, 240}}};
constexpr std::array<PoolSlot, 3> kRewardSlots = {pool::reward_slot_one, pool::reward_slot_two, pool::reward_slot_three};

eventkit::CompleteLook shopComplete() {
    eventkit::CompleteLook look;
    look.layout = pool::mini_game_shop_complete_csb;
    look.openTo = 35;
    look.okText = kOkRow;
    look.texts = [](engine::Node* panel) { setLabelText(textChild(poolChild(panel, pool::title_picture)), kTitleRow); };
    look.layItems = [](engine::Node* panel, const std::vector<Item>& credited) {
        engine::Node* row = poolChild(panel, pool::coin_board);
        // Stops at the shorter of the two lists, so extra items are left out and unused slots stay
        // without an icon.
        for (size_t i = 0; i < credited.size() && i < kRewardSlots.size(); ++i) {
            engine::Node* slot = poolChild(row, kRewardSlots[i]);
            // A missing slot also yields a null icon, so the single check below covers both cases.
            engine::Node* icon = slot != nullptr ? eventkit::paperItemIcon(credited[i].kind, credited[i].count, -6) : nullptr;
            if (icon != nullptr) slot->addChild(icon);
        }
    };
    return look;
}
}  // namespace

// Product 26 maps to index 0 and 28 to index 2. Others, such as 25 or 29, give a default
// TicketPack.
TicketPack ticketPack(int product) {
    const int i = product - 26;
    return i >= 0 && i < static_cast<int>(kPacks.size()) ? kPacks[i] : TicketPack{};
}

void grantTicketPack(int eventType, int product, engine::Node* scene) {
    MiniGameEvent* event = miniGameOf(eventType);
    const TicketPack pack = ticketPack(product);
    // Checked before the first credit, so an unknown event or product pays nothing at all rather
    // than part of a pack.
    if (event == nullptr || pack.tickets == 0) return;
    ItemManager::addCount(pack.booster, pack.boosterCount);
    ItemCoinsCount::addCount(pack.coins);
    event->addTicket(pack.tickets);
    // The credits above do not depend on a scene; without one just the popup is skipped.
    if (scene == nullptr) return;
    loadMiniGamePictures();
    // The three items match the three reward slots, and the ticket's item kind comes from the
    // event's own traits.
    if (auto* done = LayerMiniGameShopComplete::create({{pack.booster, pack.boosterCount},
                                                        {kItemCoins, pack.coins},
                                                        {event->traits().ticketItem, pack.tickets}}))
        scene->addChild(done, LayerMiniGameShopComplete::kZ, "LayerMiniGameShopComplete");
}

LayerMiniGameShopComplete::LayerMiniGameShopComplete(std::vector<Item> credited)
    : LayerPurchaseComplete(shopComplete(), std::move(credited)) {}

LayerMiniGameShopComplete* LayerMiniGameShopComplete::create(std::vector<Item> credited) {
    return make<LayerMiniGameShopComplete>(std::move(credited));
}

}  // namespace peaks::minigames
