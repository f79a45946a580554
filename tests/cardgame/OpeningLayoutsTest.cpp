#include "cardgame/scene/SceneGame.h"
#include "core/StringPool.h"
#include "engine/layout/CSLoader.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

class OpeningLayouts : public TableTest {};

// The home loads these in its idle frames for the first level: each must be a layout the level opens with.
TEST_F(OpeningLayouts, EveryListedLayoutLoads) {
    std::vector<ui::ScreenText> layouts;
    SceneGame::addOpeningLayouts(layouts);
    ASSERT_FALSE(layouts.empty());
    for (const ui::ScreenText& layout : layouts) {
        EXPECT_TRUE(layout.path.empty() && layout.text.empty());
        EXPECT_NE(engine::CSLoader::createNode(getPoolString(layout.layout)), nullptr) << getPoolString(layout.layout);
    }
}

}  // namespace
