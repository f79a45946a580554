/*
 * Hands card data to makeCardNode and checks the node that comes back: a plain card has no kind
 * row, a special one points at its row, and a type the factory has no card for gives null. A
 * second test checks the data the factory fills in for two-faced and locked cards and for plain
 * numbers out of range.
 */
#include <string>

#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/table/CardFactory.h"
#include "support/CardFixture.h"
#include "support/GameNamespaces.h"

namespace {

struct FactoryCase {
    int type, num, tumbler;
    const char* kind;  // the factory row, "plain" for a plain card, nullptr for no card
};

// The factory picks a card's row by its type, its number (magnets) and its tumbler catches.
TEST_F(CardTest, TheFactoryPicksEachCardsRow) {
    // The tumbler count outranks the type: the Wild entry with 2 catches gives TumblerRed, and
    // plain type 2 with 3 gives TumblerBlack. Magnets are split by number, 1 for red and 2 for
    // black.
    const FactoryCase cases[] = {
        {0, 4, 0, "plain"}, {3, 12, 0, "plain"}, {CardType::TwoFaced, 1, 0, "plain"}, {CardType::Locked, 1, 0, "plain"},
        {CardType::Wild, 1, 0, "Wild"}, {CardType::AddNum, 3, 0, "AddNum"}, {CardType::AddRand, 0, 0, "AddRand"},
        {CardType::Volcano, 0, 0, "Volcano"}, {CardType::Magnet, 1, 0, "MagnetRed"},
        {CardType::Magnet, 2, 0, "MagnetBlack"}, {CardType::Add3, 0, 0, "Add3"}, {CardType::Add3B, 0, 0, "Add3"},
        {CardType::Add3C, 0, 0, "Add3"}, {CardType::Add3E, 0, 0, "Add3"}, {CardType::MoleRemove, 0, 0, "MoleRemove"},
        {CardType::Mole, 0, 0, "Mole"}, {CardType::Windmill, 0, 0, "Windmill"}, {CardType::WildRed, 0, 0, "WildRed"},
        {CardType::WildBlack, 0, 0, "WildBlack"}, {CardType::Sunny, 0, 0, "Sunny"}, {CardType::Bottle, 0, 0, "Bottle"},
        {2, 5, 3, "TumblerBlack"}, {CardType::Wild, 5, 2, "TumblerRed"},
        {4, 1, 0, nullptr}, {12, 1, 0, nullptr}, {-3, 1, 0, nullptr},
    };
    for (const FactoryCase& c : cases) {
        CardData d = plain(c.num, c.type);
        d.tumbler = c.tumbler;
        NodeCard* card = makeCardNode(d);
        const std::string label = std::to_string(c.type) + "/" + std::to_string(c.num);
        if (c.kind == nullptr) {
            EXPECT_EQ(card, nullptr) << label;
            continue;
        }
        ASSERT_NE(card, nullptr) << label;
        scene->addChild(card);
        EXPECT_EQ(card->origin, kOriginTable) << label;
        EXPECT_NE(card->layoutRoot, nullptr) << label;
        if (std::string(c.kind) == "plain") {
            EXPECT_EQ(card->kind, nullptr) << label;
            EXPECT_NE(dynamic_cast<NodeCardNormal*>(card), nullptr) << label;
        } else {
            ASSERT_NE(card->kind, nullptr) << label;
            EXPECT_EQ(std::string(card->kind->name), c.kind) << label;
            // Compared with the row's type rather than the one asked for, because a tumbler row is
            // reached from more than one type.
            EXPECT_EQ(card->cardData.type, card->kind->shownType) << label;
        }
    }
}

TEST_F(CardTest, TheFactoryCompletesTheDataOfPlainKinds) {
    NodeCard* twoFaced = makeCardNode(plain(-1, CardType::TwoFaced));
    ASSERT_NE(twoFaced, nullptr);
    ASSERT_EQ(twoFaced->cardData.faceCodes.size(), 2u);
    // A suit has thirteen numbers, so a face code of 17 gives number 4. The number passed in was
    // -1, so the one shown has to come from the first face.
    EXPECT_EQ(twoFaced->cardData.num, twoFaced->cardData.faceCodes[0] % 13) << "it shows its first face";

    NodeCard* locked = makeCardNode(plain(3, CardType::Locked));
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->cardData.lock, 1);

    // A number the card has no face for waits to be chosen; 100 stays any number.
    EXPECT_EQ(makeCardNode(plain(13, 0))->cardData.num, -1);
    EXPECT_EQ(makeCardNode(plain(100, 0))->cardData.num, 100);
    for (NodeCard* c : {twoFaced, locked}) scene->addChild(c);
}

}  // namespace
