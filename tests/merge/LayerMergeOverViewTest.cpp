#include <gtest/gtest.h>

#include <string>

#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeOverView.h"
#include "merge/MergeBuild.h"
#include "merge/StoredText.h"
#include "MergeSceneFixture.h"
#include "names/PoolNames.h"

namespace {

using namespace peaks::merge;

class LayerMergeOverViewTest : public MergeSceneTest {
protected:
    // Stages 0 and 1 built, stage 2 under way with one piece in.
    void SetUp() override {
        MergeSceneTest::SetUp();
        peaks::setIntValue(keys::merge_build_index, 2);
        for (int s = 0; s < 2; ++s) {
            std::string flags = "1";
            for (int i = 1; i < MergeBuild::targetCount(s); ++i) flags += "*1";
            writeText(keys::merge_build_finished(s), flags);
        }
        writeText(keys::merge_build_finished(2), "0*1");
    }
    static LayerMergeOverView* overviewOn(SceneMerge* merge) {
        return dynamic_cast<LayerMergeOverView*>(merge->getChildByName("LayerMergeOverView"));
    }
    static bool shown(engine::Node* item, PoolSlot slot) {
        engine::Node* node = peaks::poolChild(item, slot);
        return node != nullptr && node->isVisible();
    }
    static std::string textOf(engine::Node* item, PoolSlot slot) {
        auto* text = dynamic_cast<engine::ui::Text*>(peaks::poolChild(item, slot));
        return text != nullptr ? text->getString() : "";
    }
};

// From the build popup: the built stages carry their mark, the current one its marker and its
// progress, and it stands grown in the middle. A tap on the first building closes the overview
// and turns the popup to stage 0.
TEST_F(LayerMergeOverViewTest, ItListsTheStagesAndATapTurnsTheBuildPopupToOne) {
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    LayerMergeBuild* build = openBuild(merge);
    ASSERT_NE(build, nullptr);
    ASSERT_NE(build->overviewButton(), nullptr);
    tap(build->overviewButton());
    seconds(1.2f);
    LayerMergeOverView* overview = overviewOn(merge);
    ASSERT_NE(overview, nullptr);
    struct Case {
        int stage;
        bool built, current;
        const char* progress;
    };
    for (const Case& c : {Case{0, true, false, "13/13"}, Case{1, true, false, "15/15"}, Case{2, false, true, "1/20"},
                          Case{3, false, false, "0/23"}, Case{4, false, false, "0/29"}}) {
        engine::Node* item = overview->item(c.stage);
        ASSERT_NE(item, nullptr) << c.stage;
        EXPECT_EQ(shown(item, pool::done_mark), c.built) << c.stage;
        EXPECT_EQ(shown(item, pool::marker), c.current) << c.stage;
        EXPECT_EQ(textOf(item, pool::progress_text), c.progress) << c.stage;
        EXPECT_EQ(textOf(item, pool::title_text), "Stage " + std::to_string(c.stage + 1));
        EXPECT_FLOAT_EQ(item->getScale(), c.current ? 1.0f : LayerMergeOverView::kSmall) << c.stage;
        // Its dot in the row under the pages: green built, gold under way, grey ahead; the one in view bigger.
        const engine::Color3B dot = overview->dot(c.stage)->getColor();
        EXPECT_EQ(dot.g > dot.r && dot.g > dot.b, c.built) << c.stage;
        EXPECT_EQ(dot.r > dot.g + 40 && dot.g > dot.b + 40, c.current) << c.stage;
        EXPECT_EQ(overview->dot(c.stage)->getScale() > 1.0f, c.current) << c.stage;
    }
    shoot("merge_build_overview");
    EXPECT_EQ(standInPixels(), 0);

    // Paged back twice, the first building stands in the middle; its tap picks it.
    engine::Node* back = LayerMergeOverView::child(overview->root(), {pool::panel_frame, pool::left_panel, pool::previous_stage});
    ASSERT_NE(back, nullptr);
    for (int i = 0; i < 2; ++i) {
        tap(back);
        seconds(0.5f);
    }
    EXPECT_FLOAT_EQ(overview->item(0)->getScale(), 1.0f);
    tap(overview->stageButton(0));
    seconds(1.2f);
    EXPECT_EQ(overviewOn(merge), nullptr);
    EXPECT_EQ(LayerMergeBuild::shownStage(), 0);
    EXPECT_EQ(build->progressText()->getString(), "13/13");
    EXPECT_EQ(MergeBuild::index(), 2);
}

// A swipe comes to rest on a building, which grows; on the way the two it passes between share
// the growth by how near the middle each is.
TEST_F(LayerMergeOverViewTest, ASwipeSettlesOnTheNearestBuilding) {
    const float page = LayerMergeOverView::kPage;
    struct Case {
        int item;
        float x, scale;
    } cases[] = {{0, 0, 1.0f}, {1, 0, 0.8f}, {1, -page / 2, 0.9f}, {2, -page / 2, 0.8f}, {2, -2 * page, 1.0f}, {3, -2.25f * page, 0.85f}};
    for (const Case& c : cases) EXPECT_NEAR(LayerMergeOverView::itemScale(c.item, c.x), c.scale, 1e-4f) << c.item << " " << c.x;

    LayerMergeBuild::selectIndex = 2;
    auto* overview = LayerMergeOverView::create();
    ASSERT_NE(overview, nullptr);
    scene->addChild(overview);
    seconds(1.2f);
    engine::ui::ScrollView* list = overview->list();
    const float w = list->getContentSize().width, h = list->getContentSize().height;
    // Most of a page to the left: it settles on the next building.
    testdriver::drag(list->convertToWorldSpace({w * 0.8f, h / 2}), list->convertToWorldSpace({w * 0.8f - page * 0.6f, h / 2}), 12);
    seconds(1.0f);
    EXPECT_NEAR(list->getInnerContainerPosition().x, -3 * page, 1.0f);
    EXPECT_FLOAT_EQ(overview->item(3)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(overview->item(2)->getScale(), LayerMergeOverView::kSmall);
}

}  // namespace
