/*
 * Puts labels in one scene under different conditions, then checks which of them forEachLabel
 * hands out for the whole tree and for sight, and how renderTextsInSight works through those in
 * sight. SetUp builds the scene, walk() turns a traversal into a set of label texts, and the test
 * compares the sets. Order matters at the end: the render calls use up the undrawn labels before
 * the renderer is taken away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextsInSight.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kFont = "revoke/add_inall_west.ttf";

// One label of each kind a walk tells apart, named by its text.
class TextsInSightTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        director()->setRenderer(std::make_unique<NullRenderer>());
        scene = Scene::create();
        add(scene, "shown", Vec2(50, 50));
        Node* hidden = Node::create();
        hidden->setVisible(false);
        scene->addChild(hidden);
        add(hidden, "under a hidden node", Vec2(50, 50));
        add(scene, "hidden", Vec2(50, 50))->setVisible(false);
        add(scene, "out of the view", Vec2(5000, 5000));
        ScrollView* view = ScrollView::create();
        view->setContentSize(Size(200, 200));
        view->setInnerContainerSize(Size(200, 2000));
        scene->addChild(view);
        // The window is 200 high over 2000 of content and starts at the top, so it shows inner y
        // 1800 to 2000: 1500 falls outside, 1900 inside.
        add(view, "outside its scroll view's window", Vec2(10, 1500));
        add(view, "inside its scroll view's window", Vec2(10, 1900));
        Text* text = Text::create("a Text's own label", kFont, 30);
        text->setPosition(Vec2(300, 300));
        scene->addChild(text);
        // Not drawn yet, so no label has its picture.
        director()->runWithScene(scene);
    }
    Label* add(Node* parent, const std::string& name, Vec2 at) {
        Label* label = Label::createWithTTF(name, kFont, 30);
        label->setPosition(at);
        parent->addChild(label);
        return label;
    }
    std::set<std::string> walk(LabelsIn which) {
        std::set<std::string> seen;
        // The callback's result says whether to go on, so a repeated text would end the walk
        // early: labels here need distinct texts.
        forEachLabel(scene, which, [&](Label* label) { return seen.insert(label->getString()).second; });
        return seen;
    }
    Scene* scene = nullptr;
};

TEST_F(TextsInSightTest, TheTreeGivesEveryLabelAndSightOnlyThoseTheDrawWouldRender) {
    EXPECT_EQ(walk(LabelsIn::Tree),
              (std::set<std::string>{"shown", "under a hidden node", "hidden", "out of the view",
                                     "outside its scroll view's window", "inside its scroll view's window",
                                     "a Text's own label"}));
    EXPECT_EQ(walk(LabelsIn::Sight),
              (std::set<std::string>{"shown", "inside its scroll view's window", "a Text's own label"}));
    int given = 0;
    forEachLabel(scene, LabelsIn::Tree, [&](Label*) { return ++given < 2; });
    EXPECT_EQ(given, 2) << "the walk stops when told";

    // What sight leaves is rendered a few at a time; headless, nothing is.
    EXPECT_TRUE(renderTextsInSight(scene, 1));
    EXPECT_TRUE(renderTextsInSight(scene, 1));
    // Three labels are in sight and the limit is one per call, so two calls report more to do and
    // this one ends the work.
    EXPECT_FALSE(renderTextsInSight(scene, 1));
    director()->setRenderer(nullptr);
    // Sight needs a renderer, while the tree walk does without one.
    EXPECT_TRUE(walk(LabelsIn::Sight).empty());
    EXPECT_EQ(walk(LabelsIn::Tree).size(), 7u);
}

}  // namespace
