#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "core/GameClock.h"
#include "core/LevelWonHooks.h"
#include "core/StringPool.h"
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "names/PoolNames.h"
#include "support/DrawnTableFixture.h"

namespace {

// The merge season runs from this level on.
const char* kThreeFree =
    "[{\"id\":1,\"t\":0,\"x\":-200,\"y\":100,\"z\":1},{\"id\":2,\"t\":0,\"x\":0,\"y\":100,\"z\":2},"
    "{\"id\":3,\"t\":0,\"x\":200,\"y\":100,\"z\":3}]";
constexpr int kLevel = 30;

const char* kOneFree = "[{\"id\":1,\"t\":0,\"x\":0,\"y\":100,\"z\":1}]";

// The stock's first card is drawn onto the waste as the level starts.
struct StockCase {
    const char* name;
    const char* desk;
    int bottomNum;
};

void PrintTo(const StockCase& c, std::ostream* os) { *os << c.name; }

int nodesUnder(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* c : node->getChildren()) n += nodesUnder(c);
    return n;
}

std::vector<engine::ui::Text*> textsUnder(const engine::Node* root) {
    std::vector<engine::ui::Text*> texts;
    std::vector<const engine::Node*> open;
    if (root != nullptr) open.push_back(root);
    while (!open.empty()) {
        const engine::Node* n = open.back();
        open.pop_back();
        for (engine::Node* c : n->getChildren()) {
            if (auto* text = dynamic_cast<engine::ui::Text*>(c)) texts.push_back(text);
            open.push_back(c);
        }
    }
    return texts;
}

class WonLayerAhead : public DrawnTableTest, public ::testing::WithParamInterface<StockCase> {};

// A win with no cascade, or too short a one to build the layer in, finds it built and its texts
// rendered during the last plays: the frame that shows it adds no node to it, opens no font,
// loads no glyph and renders no text, and the event panels show.
TEST_P(WonLayerAhead, TheFrameThatShowsTheLayerBuildsAndRendersNothing) {
    director()->setRenderer(std::make_unique<engine::SoftwareRenderer>(1280, 720));
    // The won layer straight after the last card, as when the piggy bank takes no coins.
    peaks::levelWonHooks().beforeWinLayer = {};
    setCurrentLevel(kLevel);
    tickets::Jigsaw::setEndTime(getNowSecs() + 5000);
    tickets::WishWheel::setEndTime(getNowSecs() + 5000);
    writeLevel(kLevel, levelJson(GetParam().desk, GetParam().bottomNum));
    LayerCardTable* t = start(kLevel);
    ASSERT_NE(t, nullptr);

    engine::FontCache* fonts = engine::FontCache::getInstance();
    engine::Node* won = nullptr;
    for (int i = 0; i < 60 * 15 && won == nullptr; ++i) {
        if (isTableIdle(t) && !t->model().table.empty()) {
            NodeCard* card = t->nodeOf(t->model().table.front());
            t->nodeOf(t->model().waste().back())->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
            t->onCardTapped(card);
        }
        const engine::Node* prepared = t->preparedWinLayer();
        const int nodesBefore = prepared != nullptr ? nodesUnder(prepared) : -1;
        const engine::FontCache::Loads before = fonts->loads();
        const std::vector<engine::ui::Text*> labels = textsUnder(prepared);
        std::vector<std::string> shown;
        for (engine::ui::Text* label : labels) shown.push_back(label->getString());
        const bool allRendered = std::none_of(labels.begin(), labels.end(), [](engine::ui::Text* label) {
            return label->getVirtualRenderer()->needsTextTexture();
        });
        frames(1);
        won = scene_->gameLayer->getChildByName(LayerWin::nodeName());
        if (won == nullptr) continue;
        ASSERT_EQ(won, prepared) << "built ahead";
        EXPECT_EQ(nodesUnder(won), nodesBefore);
        EXPECT_EQ(fonts->loads().faces, before.faces);
        EXPECT_EQ(fonts->loads().glyphs, before.glyphs);
        EXPECT_TRUE(allRendered) << "every text of the layer rendered ahead";
        for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(labels[k]->getString(), shown[k]) << "and shown as it is";
        // The HUD's counter shows the balance the entry paid.
        EXPECT_LE(fonts->loads().pictures, before.pictures + 1);
    }
    ASSERT_NE(won, nullptr);
    for (PoolSlot panel : {pool::win_panel_merge, pool::win_panel_jigsaw, pool::wish_wheel_panel_csb})
        EXPECT_NE(won->getChildByName(getPoolString(panel)), nullptr) << getPoolString(panel);
}

const StockCase kStocks[] = {
    {"EmptyStock", kThreeFree, 1},
    {"OneCardCascade", kThreeFree, 2},
    // Played as the deal ends: the win comes before the layer is ready, and waits for it.
    {"OneCardPlayedAtOnce", kOneFree, 1},
};

INSTANTIATE_TEST_SUITE_P(Stocks, WonLayerAhead, ::testing::ValuesIn(kStocks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
