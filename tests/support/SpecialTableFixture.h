#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

// Small fixture desks of special cards and marks, played by taps on the cards' buttons.
namespace specialtable {

// One card of a fixture desk; `extra` adds level-file words (",\"fl\":1").
inline std::string card(int id, int t, int num, int x, int y, const std::string& extra = "") {
    std::string c = "{\"id\":" + std::to_string(id) + ",\"t\":" + std::to_string(t) + ",\"x\":" + std::to_string(x) +
                    ",\"y\":" + std::to_string(y) + ",\"z\":" + std::to_string(id);
    if (num >= 0) c += ",\"special\":{\"num\":" + std::to_string(num) + "}";
    return c + extra + "}";
}

inline std::string desk(std::initializer_list<std::string> cards) {
    std::string out = "[";
    for (const auto& c : cards) out += (out.size() > 1 ? "," : "") + c;
    return out + "]";
}

}  // namespace specialtable

class SpecialTable : public TableTest {
protected:
    // Level 40 with the desk and `stock` stock cards, a black 4 on the waste once dealt.
    LayerCardTable* play(const std::string& deskJson, int stock = 3) {
        writeLevel(40, levelJson(deskJson, stock));
        LayerCardTable* t = start(40);
        if (t) wasteNodes(t).back()->setNumberAndSuit(3, 2);
        return t;
    }
    // A finger on the card's button, then play runs until it has settled.
    void press(LayerCardTable* t, NodeCard* c) {
        ASSERT_NE(c, nullptr);
        tap(c->touchButton);
        settle(t);
    }
    bool onTable(LayerCardTable* t, int id) { return cardById(t, id) != nullptr; }
    std::vector<int> wasteIds(LayerCardTable* t) {
        std::vector<int> ids;
        for (NodeCard* c : wasteNodes(t)) ids.push_back(c->cardData.id);
        return ids;
    }
};
