/*
 * Turns level-file card data into card nodes by way of the card pool. kindOf sorts a card's data
 * into a row of kKinds, into a plain card (-1), or into no card at all, and adjusts the data as it
 * goes. Both dealing and forecasting go through it, so the pool is told to expect the same kinds
 * it is later asked for. Each works on its own copy of the data, and a row's address, or null for
 * plain, is the key the pool gets.
 */
#include "cardgame/table/CardFactory.h"

#include <algorithm>
#include <unordered_map>

#include "cardgame/LevelData.h"
#include "cardgame/cards/CardPool.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "engine/base/RandomSource.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

// The enumerators index kKinds, so a new one needs its row at the same place; otherwise the later
// kinds pick the wrong layout and class.
enum Kind : int {
    kWild, kAddNum, kAddRand, kVolcano, kMagnetRed, kMagnetBlack, kAdd3, kMoleRemove, kMole, kWindmill,
    kWildRed, kWildBlack, kSunny, kBottle, kTumblerBlack, kTumblerRed, kKindCount
};

// The special cards: {type shown, layout slot, class}, in the order of Kind.
const CardKind kKinds[kKindCount] = {
    {"Wild", CardType::Wild, pool::wild_csb, createKind<NodeCardSpecial>},
    {"AddNum", CardType::AddNum, pool::add_num_csb, createKind<NodeCardAddNum>},
    {"AddRand", CardType::AddRand, pool::dice_csb, createKind<NodeCardAddRand>},
    {"Volcano", CardType::Volcano, pool::volcano_csb, createKind<NodeCardVolcano>, true},
    {"MagnetRed", CardType::Magnet, pool::magnet_red_csb, createKind<NodeCardMagnet>, true},
    {"MagnetBlack", CardType::Magnet, pool::magnet_black_csb, createKind<NodeCardMagnet>, true},
    {"Add3", CardType::Add3, pool::add3_csb, createKind<NodeCardAdd3>},
    {"MoleRemove", CardType::MoleRemove, pool::mole_remover_csb, createKind<NodeCardSpecial>, true},
    {"Mole", CardType::Mole, pool::mole_csb, createKind<NodeCardMole>, true},
    {"Windmill", CardType::Windmill, pool::windmill_csb, createKind<NodeCardWindmill>, true},
    {"WildRed", CardType::WildRed, pool::wild_red_csb, createKind<NodeCardSpecial>, false, true},
    {"WildBlack", CardType::WildBlack, pool::wild_black_csb, createKind<NodeCardSpecial>, false, true},
    {"Sunny", CardType::Sunny, pool::sun_csb, createKind<NodeCardSunny>},
    {"Bottle", CardType::Bottle, pool::bottle_csb, createKind<NodeCardBottle>},
    {"TumblerBlack", kTumblerBlackType, pool::tumbler_black_csb, createKind<NodeCardTumbler>},
    {"TumblerRed", kTumblerRedType, pool::tumbler_red_csb, createKind<NodeCardTumbler>},
};

// A usual level's spares: two plain and two wild streak rewards and one +5 purchase.
constexpr size_t kUsualPlainSpares = 7, kUsualWildSpares = 2;

// The special kind of a card, or -1 for a plain card (or none); the data may be adjusted on the
// way (numbers, faces, lock).
int kindOf(CardData& d, bool& makesCard) {
    makesCard = true;
    // Tested before the type, so a tumbler count wins over any type: 1 or 3 gives a black tumbler,
    // 2 a red one.
    if (d.tumbler > 0) return d.tumbler % 2 == 1 ? kTumblerBlack : kTumblerRed;
    switch (d.type) {
        case 0: case 1: case 2: case 3:
            // Numbers 0 to 12 and 100 pass unchanged; 13, for example, becomes -1.
            if (d.num > 12 && d.num != 100) d.num = -1;
            return -1;
        case CardType::Wild: return kWild;
        case CardType::AddNum: return kAddNum;
        case CardType::AddRand: return kAddRand;
        case CardType::Volcano: return kVolcano;
        case CardType::Magnet: return d.num == 1 ? kMagnetRed : kMagnetBlack;
        case CardType::Add3: case CardType::Add3B: case CardType::Add3C: case CardType::Add3D: case CardType::Add3E:
            return kAdd3;
        case CardType::MoleRemove: return kMoleRemove;
        case CardType::Mole: return kMole;
        case CardType::Windmill: return kWindmill;
        case CardType::WildRed: return kWildRed;
        case CardType::WildBlack: return kWildBlack;
        case CardType::Sunny: return kSunny;
        case CardType::Bottle: return kBottle;
        case CardType::TwoFaced:
            while (d.faceCodes.size() < 2) d.faceCodes.push_back(engine::rand() % 52);
            // Two-faced and locked cards are plain nodes to the pool; what sets them apart travels
            // in the adjusted data.
            return -1;
        case CardType::Locked:
            d.lock = 1;
            return -1;
        default:
            makesCard = false;
            return -1;
    }
}

}  // namespace

std::span<const CardKind> specialCardKinds() { return kKinds; }

// Null comes back when the type makes no card or the pool yields none, so callers must check.
NodeCard* dealCardNode(const CardData& source, const void* owner) {
    CardData data = source;
    bool makesCard = false;
    const int kind = kindOf(data, makesCard);
    if (!makesCard) return nullptr;
    NodeCard* card = CardPool::get().take(kind >= 0 ? &kKinds[kind] : nullptr, owner);
    if (card == nullptr) return nullptr;
    card->origin = kOriginTable;
    // The adjusted copy goes in, not the source, or the lock, the filled-in faces and the
    // corrected number would be lost.
    card->setCardData(&data);
    return card;
}

NodeCard* makeCardNode(const CardData& source) { return dealCardNode(source, nullptr); }

// Counts the cards of all desks per kind, then adds the stock and spares. With 30 plain table
// cards and a bottomNum of 20, the plain count is 30 + 20 + 7 = 57. A negative bottomNum counts as
// 0, as it would otherwise wrap to a huge size_t.
void expectCardsOfLevel() {
    LevelData& level = LevelData::get();
    std::unordered_map<const CardKind*, size_t> counts;
    for (int desk = 0; desk < level.getTableCount(); ++desk) {
        for (int i = 0; i < level.getTableCardCount(desk); ++i) {
            CardData data = level.tableCard(desk, i);
            bool makesCard = false;
            const int kind = kindOf(data, makesCard);
            // Operator[] starts a kind's count at zero, so the first card of a kind makes it 1.
            if (makesCard) ++counts[kind >= 0 ? &kKinds[kind] : nullptr];
        }
    }
    // The stock's cards and the spares a table makes for the rewards of play.
    counts[nullptr] += static_cast<size_t>(std::max(level.bottomNum, 0)) + kUsualPlainSpares;
    counts[&kKinds[kWild]] += kUsualWildSpares;
    for (const auto& [kind, count] : counts) CardPool::get().expect(kind, count);
}

}  // namespace peaks::cardgame
