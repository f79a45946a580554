/*
 * Opens the notice popup in a test scene and follows it through its life: texts filled in from
 * language ids, the opening animation, the dimmed background, and closing by a button. The tests
 * advance time with frames() or seconds(), which the animation and the delayed removal depend on.
 * Nodes are found by their pool names, so what the popup can show depends on which names its
 * layout holds.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/LabelText.h"
#include "core/LayerNoticePopup.h"
#include "core/Utils.h"
#include "engine/events/EventDispatcher.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

constexpr const char* kPurchaseNotice = "browser_accessiblequickly_race_sign.csb";
constexpr const char* kNoVideoNotice = "browser_accessiblequickly_roll_pronoun.csb";

class NoticePopupTest : public SceneTest {
protected:
    // The wide-screen setting is not part of the scene, so it would carry over and shift the
    // popups of later tests if it were not put back.
    void TearDown() override {
        setWideScreen(0);
        SceneTest::TearDown();
    }
    // The popup joins the scene first and is then filled by init(). The returned pointer is kept
    // alive by the scene, so a test that looks at the popup after its removal has to retain it.
    LayerNoticePopup* open(const std::string& file, int title, int text, int button, int lines) {
        auto* popup = LayerNoticePopup::create();
        scene->addChild(popup);
        EXPECT_TRUE(popup->init(file, title, text, button, lines));
        return popup;
    }
    // Walks from the root through panel_frame and panel to the wanted node. The layout must have
    // this nesting, as the steps in between are not checked.
    engine::Node* panelChild(LayerNoticePopup* popup, PoolSlot slot) {
        return popup->root()
            ->getChildByName(getPoolString(pool::panel_frame))
            ->getChildByName(getPoolString(pool::panel))
            ->getChildByName(getPoolString(slot));
    }
};

TEST_F(NoticePopupTest, OpensWithTextsFromLanguageIds) {
    struct Case { const char* file; int title, text, button, lines; };
    for (const Case& c : {Case{kPurchaseNotice, 17, 0, 3, 1}, Case{kNoVideoNotice, 46, 47, 48, 2}}) {
        LayerNoticePopup* popup = open(c.file, c.title, c.text, c.button, c.lines);
        ASSERT_NE(popup->getTitleLabel(), nullptr);
        ASSERT_NE(popup->getTextLabel(), nullptr);
        ASSERT_NE(popup->getButtonLabel(), nullptr);
        EXPECT_EQ(popup->getTitleLabel()->getString(), getStringById(c.title));
        // The line count decides how the text is expected: with 1 it is the string as stored, with
        // 2 it goes through breakLines and must contain a line feed.
        const std::string text = c.lines >= 2 ? breakLines(getStringById(c.text), c.lines) : getStringById(c.text);
        EXPECT_EQ(popup->getTextLabel()->getString(), text);
        EXPECT_EQ(popup->getButtonLabel()->getString(), getStringById(c.button));
        EXPECT_EQ(popup->getTextLabel()->getString().find('\n') != std::string::npos, c.lines >= 2);
        EXPECT_EQ(popup->root()->getPositionX(), 0);
        popup->removeFromParent();
    }
}

TEST_F(NoticePopupTest, OpeningPlaysFramesUpTo35AndDims) {
    LayerNoticePopup* popup = open(kPurchaseNotice, 17, 0, 3, 1);
    engine::ActionTimeline* timeline = popup->timeline();
    ASSERT_NE(timeline, nullptr);
    // After 20 frames the opening is still running. After 40 it has passed its end and rests on
    // frame 35.
    frames(20);
    EXPECT_TRUE(timeline->isPlaying());
    frames(20);
    EXPECT_EQ(timeline->getCurrentFrame(), 35);
    EXPECT_FALSE(timeline->isPlaying());
    engine::Node* dimHolder = popup->root()->getChildByName(getPoolString(pool::dim_holder));
    // The black layer, and over it the catcher of every touch on the dimmed area.
    ASSERT_EQ(dimHolder->getChildrenCount(), 2u);
    auto* dim = dynamic_cast<engine::LayerColor*>(dimHolder->getChildren()[0]);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 150);
    EXPECT_EQ(dim->getContentSize().width, dimHolder->getContentSize().width);
    auto* catcher = dynamic_cast<engine::ui::Widget*>(dimHolder->getChildren()[1]);
    ASSERT_NE(catcher, nullptr);
    EXPECT_TRUE(catcher->isTouchEnabled());
    EXPECT_EQ(catcher->getContentSize().height, dimHolder->getContentSize().height);
}

TEST_F(NoticePopupTest, WideScreensShiftTheRoot) {
    // Set before opening, because the shift is expected right after init() without a frame in
    // between.
    setWideScreen(1);
    EXPECT_EQ(open(kPurchaseNotice, 17, 0, 3, 1)->root()->getPositionX(), 80);
}

TEST_F(NoticePopupTest, EitherButtonClosesWithFrames80To100ThenRemovalAfterAThirdSecond) {
    for (PoolSlot slot : {pool::close_button, pool::action_button}) {
        LayerNoticePopup* popup = open(kNoVideoNotice, 46, 47, 48, 2);
        // The extra reference keeps the popup readable once the scene has let go of it. Without it
        // the last getParent() would touch a freed object.
        popup->retain();
        // Lets the opening reach its end, so the tap falls on a popup at rest.
        frames(40);
        tap(panelChild(popup, slot));
        frames(1);
        EXPECT_EQ(popup->timeline()->getStartFrame(), 80) << getPoolString(slot);
        EXPECT_EQ(popup->timeline()->getEndFrame(), 100) << getPoolString(slot);
        // This makes 18 frames since the tap, with the popup still attached, and the next four
        // make 22, with it gone. The two checks bracket a third of a second, which is 20 frames at
        // 60 per second.
        frames(17);
        EXPECT_NE(popup->getParent(), nullptr) << getPoolString(slot);
        frames(4);
        EXPECT_EQ(popup->getParent(), nullptr) << getPoolString(slot);
        popup->release();
    }
}

TEST_F(NoticePopupTest, ALayoutWithoutTheSecondButtonClosesThroughTheFirst) {
    // The process id in the name keeps runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("peaks-notice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto name = [](PoolSlot s) { return "\"" + getPoolString(s) + "\""; };
    // A small layout written as JSON under a .csb name. The panel holds just the close button and
    // the text label, with no action button and no title, and the names come from the pool so that
    // the popup's own lookups find them.
    const std::string json = "{\"node\": {\"name\": \"root\", \"children\": [{\"name\": " + name(pool::dim_holder) +
                             ", \"size\": [1280, 720]},"
                             "{\"name\": " +
                             name(pool::panel_frame) + ", \"children\": [{\"name\": " + name(pool::panel) +
                             ", \"children\": ["
                             "{\"kind\": \"button\", \"name\": " +
                             name(pool::close_button) +
                             ", \"position\": [300, 300], \"size\": [60, 60]},"
                             "{\"kind\": \"text\", \"name\": " +
                             name(pool::text_label) + "}]}]}]}}";
    std::ofstream((dir / "one_button.csb").string()) << json;
    LayerNoticePopup* popup = open((dir / "one_button.csb").string(), 17, 0, 3, 1);
    // A label the layout does not have is reported as null while init() still succeeds, so callers
    // have to check before using one.
    EXPECT_EQ(popup->getButtonLabel(), nullptr);
    EXPECT_EQ(popup->getTitleLabel(), nullptr);
    EXPECT_EQ(popup->getTextLabel()->getString(), getStringById(0));
    popup->retain();
    tap(panelChild(popup, pool::close_button));
    // Half a second is comfortably past the third of a second after which a closing popup is
    // removed.
    seconds(0.5f);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    std::filesystem::remove_all(dir);
}

}  // namespace
