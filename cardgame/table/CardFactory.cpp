#include "cardgame/table/CardFactory.h"

#include <cstdlib>

#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

namespace {

// The node class for a card; the data may be adjusted on the way (numbers, faces, lock).
NodeCard* nodeFor(CardData& d) {
    if (d.tumbler > 0) {
        if (d.tumbler % 2 == 1) return NodeCardTumblerBlack::create();
        return NodeCardTumblerRed::create();
    }
    switch (d.type) {
        case 0: case 1: case 2: case 3:
            if (d.num > 12 && d.num != 100) d.num = -1;
            return NodeCardNormal::create();
        case CardType::Wild: return NodeCardWild::create();
        case CardType::AddNum: return NodeCardAddNum::create();
        case CardType::AddRand: return NodeCardAddRand::create();
        case CardType::Volcano: return NodeCardVolcano::create();
        case CardType::Magnet:
            if (d.num == 1) return NodeCardMagnetRed::create();
            return NodeCardMagnetBlack::create();
        case CardType::Add3: case CardType::Add3B: case CardType::Add3C: case CardType::Add3D: case CardType::Add3E:
            return NodeCardAdd3::create();
        case CardType::MoleRemove: return NodeCardMoleRemove::create();
        case CardType::Mole: return NodeCardMole::create();
        case CardType::Windmill: return NodeCardWindmill::create();
        case CardType::WildRed: return NodeCardWildRed::create();
        case CardType::WildBlack: return NodeCardWildBlack::create();
        case CardType::Sunny: return NodeCardSunny::create();
        case CardType::Bottle: return NodeCardBottle::create();
        case CardType::TwoFaced:
            while (d.faceCodes.size() < 2) d.faceCodes.push_back(engine::rand() % 52);
            return NodeCardNormal::create();
        case CardType::Locked:
            d.lock = 1;
            return NodeCardNormal::create();
        default:
            return nullptr;
    }
}

}  // namespace

NodeCard* makeCardNode(const CardData& source) {
    CardData data = source;
    NodeCard* card = nodeFor(data);
    if (card == nullptr) return nullptr;
    card->initComposition();
    card->origin = kOriginTable;
    card->setCardData(&data);
    return card;
}

}  // namespace peaks::cardgame
