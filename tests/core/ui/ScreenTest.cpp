/*
 * Takes a small screen, loaded from a layout file, through entering, re-entering, closing and
 * changing scene, and checks which callbacks ran and which lookups found nothing. CountingScreen
 * counts its refreshes and button presses. make() creates and builds it, and most tests then add
 * it to the fixture's scene.
 */
#include <gtest/gtest.h>

#include "core/ui/Screen.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

constexpr const char* kNoticeLayout = "browser_accessiblequickly_race_sign.csb";
constexpr PoolSlot kPanelFrame = pool::panel_frame, kPanel = pool::panel, kCloseButton = pool::close_button;

class CountingScreen : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(CountingScreen)
    void refreshView() override { ++refreshes; }
    bool build() {
        if (!loadLayoutFile(kNoticeLayout)) return false;
        button = onButton({kPanelFrame, kPanel, kCloseButton}, [this] { ++presses; });
        return true;
    }
    int refreshes = 0;
    int presses = 0;
    engine::ui::Button* button = nullptr;
};

class ScreenTest : public SceneTest {
protected:
    CountingScreen* make() {
        auto* s = CountingScreen::create();
        EXPECT_TRUE(s->build());
        return s;
    }
};

TEST_F(ScreenTest, RefreshesOnceWhenItFirstEntersTheScene) {
    CountingScreen* s = make();
    EXPECT_EQ(s->refreshes, 0);
    // This extra reference keeps the screen alive while it is out of the scene, until the second
    // addChild().
    s->retain();
    scene->addChild(s);
    EXPECT_EQ(s->refreshes, 1);
    s->removeFromParentAndCleanup(false);
    scene->addChild(s);
    frames(2);
    EXPECT_EQ(s->refreshes, 1);
    s->release();
}

TEST_F(ScreenTest, ButtonsWorkUntilTheCloseAndTheScreenLeavesAfterAThirdSecond) {
    CountingScreen* s = make();
    scene->addChild(s);
    // close() takes the screen out of the scene, so the test needs a reference of its own to read
    // getParent() afterwards.
    s->retain();
    ASSERT_NE(s->button, nullptr);
    tap(s->button);
    EXPECT_EQ(s->presses, 1);
    int closed = 0;
    EXPECT_TRUE(s->close([&] { ++closed; }));
    // The second close() is refused and its callback dropped, which is why closed ends at 1 and
    // not 2.
    EXPECT_FALSE(s->close([&] { ++closed; }));
    tap(s->button);
    EXPECT_EQ(s->presses, 1);
    EXPECT_EQ(s->timeline()->getStartFrame(), CountingScreen::kDefaultCloseFrom);
    seconds(CountingScreen::kCloseSeconds + 0.05f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(s->getParent(), nullptr);
    s->release();
}

TEST_F(ScreenTest, ASceneChangeRunsOnceButMayBeRetriedWhenItCouldNotStart) {
    CountingScreen* s = make();
    scene->addChild(s);
    int asked = 0;
    EXPECT_FALSE(s->changeScene([&] { ++asked; return false; }));
    EXPECT_TRUE(s->changeScene([&] { ++asked; return true; }));
    EXPECT_FALSE(s->changeScene([&] { ++asked; return true; }));
    // The first two calls ran their function; the third was refused without running it, because
    // the second had already reported a started change.
    EXPECT_EQ(asked, 2);
}

TEST_F(ScreenTest, AMissingLayoutOrPathGivesNothing) {
    // Created without build(), so it has no layout and root() is null even in the scene.
    auto* s = CountingScreen::create();
    scene->addChild(s);
    EXPECT_EQ(s->root(), nullptr);
    EXPECT_EQ(s->child({kPanelFrame}), nullptr);
    CountingScreen* built = make();
    EXPECT_EQ(built->child({kPanelFrame, pool::sandglass}), nullptr);
    EXPECT_EQ(built->child<engine::ui::Button>({kPanelFrame}), nullptr);  // there, but not a button
    EXPECT_NE(built->child({kPanelFrame, kPanel}), nullptr);
}

}  // namespace
