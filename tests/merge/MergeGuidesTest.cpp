/*
 * Drives the merge scene's guides: which action brings each one up, what it shows, which step it
 * stores and what its tap does. Each guide waits for its own step number under a store key, and
 * showing it moves that number on, so guides that share a key follow one another. A table of cases
 * runs the rules common to all of them: show once, stay away when taken, wait for another guide.
 * The single tests then follow whole chains of taps, popups that block a guide, wide screens,
 * pictures and text widths. Step keys and plates must be stored before the scene opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeInfoBoard.h"
#include "merge/ItemOrderIcon.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeOrder.h"
#include "merge/MergeBuild.h"
#include "merge/MergeChests.h"
#include "merge/MergeCollection.h"
#include "merge/MergeGuides.h"
#include "merge/NodeMergeItem.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "MergeSceneFixture.h"
#include "support/ScreenCheck.h"
#include "support/TranslatedScreens.h"

namespace {

using namespace peaks::merge;
using peaks::cardgame::LayerGuide;

// The merge scene with a guide layer above it, as home holds both.
class MergeGuidesTest : public MergeSceneTest {
public:
    void SetUp() override {
        MergeSceneTest::SetUp();
        // A window, so a passed-on tap is delivered as the engine's own.
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        // Frame and design size are equal, so a point in the window and a point in the layout have
        // the same numbers.
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
        guide = LayerGuide::create();
        scene->addChild(guide, 1);
    }
    using MergeSceneTest::storePlate;
    // The board gives a cell's place in its own space, while the drags need a point in the world.
    engine::Vec2 at(SceneMerge* merge, BoardCell c) const {
        return merge->board()->convertToWorldSpace(MergeBoardModel::getPos(c.column, c.row));
    }
    // The label holds the text broken into lines. Without the breaks it compares equal to the
    // string table's row.
    std::string shownText() const {
        std::string s = guide->textLabel->getString();
        std::erase(s, '\n');
        return s;
    }
    // Fingers pointing now: the tapping one, a card guide's and the moving one.
    int fingers() const {
        // A guide that points has exactly one finger, so a count of 2 means that an earlier finger
        // was left behind.
        int n = 0;
        for (engine::Node* child : guide->getChildren())
            n += child->getName() == LayerGuide::kFingerName || child->getName() == LayerGuide::kFingerMoveName;
        return n + (guide->cardContainer->getChildByName(LayerGuide::kFingerName) != nullptr);
    }
    engine::Node* finger() const { return guide->getChildByName(LayerGuide::kFingerName); }
    bool spotlit() const { return guide->getChildByName(LayerGuide::kContentName) != nullptr; }
    engine::Node* popup(SceneMerge* merge, const std::string& name) const { return merge->getChildByName(name); }
    std::string buildName() const { return peaks::getPoolString(pool::node_3446x); }

    // Made anew for each test; the wide screen test also replaces it within its loop.
    LayerGuide* guide = nullptr;
};

// Items are type and level. Type 1 at level 5 is what the build popup takes for its first
// delivery; two of type 1 at level 4 merge and leave a bubble copy.
const MergeItem kStageTarget{1, 5}, kBubbleMaker{1, 4}, kFlower{4, 1};
// Neighbours in row 3, given as column and row, so a short drag merges one into the other.
const BoardCell kLeft{2, 3}, kRight{3, 3};

// Unlocking level 7 of type 1 in the collection is what lets the orders icon and its guide appear
// in these tests.
void openOrders() { MergeCollection::setUnlocked(1, 7, true); }

// Every cell taken: a chest finds no room.
void fillBoard() {
    MergeBoardModel plate;
    for (int i = 0; i < MergeBoardModel::kCells; ++i) {
        // Runs through the grid row by row: index kColumns is column 0 of row 1.
        const BoardCell c{i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns};
        // The grid has places that are not cells of the plate, and these stay out. The items are
        // level 1 of types 1 to 5 in turn.
        if (MergeBoardModel::isValidReturn(c.column, c.row)) plate.setItem(c, {1 + i % 5, 1});
    }
    writeText(keys::merge_plate, plate.plateText());
    // The tap on the chest button needs a chest in hand, or it would not get as far as finding the
    // board full.
    MergeChests::addCount(1, 0);
}

// One guide as a row of the table: how to bring it about, and what must then be seen.
struct GuideCase {
    const char* name;
    const StoreKey* key;
    // The value under the key at which this guide is due. Showing it stores step + 1.
    int step;
    // The state before the scene opens, and what brings the guide's moment once it is open.
    std::function<void(MergeGuidesTest*)> arrange;
    // Must bear being run a second time on the same scene, since a test repeats it after the guide
    // has closed.
    std::function<void(MergeGuidesTest*, SceneMerge*)> moment;
    // The guide asked for directly on the open scene.
    std::function<bool(MergeGuidesTest*, SceneMerge*)> direct;
    // The text's row in the string table.
    int text, lines;
    // Panel y 0: by where the target stands.
    float panelY, zoneScale;
    // Tells the guide layer what a tap on the touch zone does: pass it on to the target, turn a
    // page or just close.
    int tag;
    bool finger;
    float rotation;
};

class MergeGuideCases : public MergeGuidesTest, public testing::WithParamInterface<GuideCase> {
protected:
    // The scene with the case's state, its key at `step`, up to the guide's moment.
    SceneMerge* reach(const GuideCase& c, int step) {
        // The order matters: the key and the plate are stored first, because the scene reads them
        // as it opens. If the scene does not open, the moment is left out and the caller's
        // assertion reports the null.
        setIntValue(*c.key, step);
        c.arrange(this);
        SceneMerge* merge = open();
        if (merge != nullptr) c.moment(this, merge);
        return merge;
    }
};

// Null while the build popup is not open, so callers check before they use it.
LayerMergeBuild* buildOf(MergeGuidesTest* t, SceneMerge* merge) {
    return dynamic_cast<LayerMergeBuild*>(t->popup(merge, t->buildName()));
}

// Rows that share a key form a chain. The build key goes from 0 to 1 at the icon, to 2 in the
// popup and to 3 after the delivery; each row starts in the middle of its chain by storing its own
// step.
const GuideCase kCases[] = {
    {"OrderIcon", &keys::merge_order_guide, 0, [](MergeGuidesTest*) { openOrders(); },
     [](MergeGuidesTest*, SceneMerge*) { testdriver::frames(2); },
     [](MergeGuidesTest*, SceneMerge* merge) { return tryShowMergeOrderGuide1(merge->orderIcon()->button()); }, 398,
     1, 480, 1, LayerGuide::kPassOn, true, 0},
    {"OrderPopup", &keys::merge_order_guide, 1, [](MergeGuidesTest*) { openOrders(); },
     [](MergeGuidesTest*, SceneMerge* merge) {
         testdriver::tap(merge->orderIcon()->button());
         // The guide comes only after the popup has had time to open, so the clock runs on before
         // anything is checked.
         testdriver::seconds(0.6f);
     },
     [](MergeGuidesTest* t, SceneMerge* merge) {
         return tryShowMergeOrderGuide2(dynamic_cast<LayerMergeOrder*>(t->popup(merge, "LayerMergeOrder")));
     },
     399, 2, 150, 100, LayerGuide::kOrderPages, true, 90},
    {"Storage", &keys::merge_storage_guide, 0, [](MergeGuidesTest*) { fillBoard(); },
     [](MergeGuidesTest*, SceneMerge* merge) { testdriver::tap(merge->chestButton()); },
     [](MergeGuidesTest*, SceneMerge* merge) { return tryShowMergeStorageGuide(merge->storageButton()); }, 400, 2,
     150, 100, LayerGuide::kStoragePages, true, -90},
    {"BuyItem", &keys::merge_buy_item_guide, 0,
     [](MergeGuidesTest* t) { t->storePlate({{kLeft, kBubbleMaker}, {kRight, kBubbleMaker}}); },
     [](MergeGuidesTest* t, SceneMerge* merge) {
         // Dropping one item on its equal merges them. The bubble copy that results is what this
         // guide is about.
         testdriver::drag(t->at(merge, kLeft), t->at(merge, kRight));
         testdriver::seconds(0.7f);
     },
     [](MergeGuidesTest*, SceneMerge* merge) {
         // The merge leaves the bubble selected, so the selection leads to the node that the guide
         // lights.
         return tryShowMergeBuyItemGuide(merge->board()->cellNode(merge->board()->model().selection()),
                                         merge->infoBoard()->getParent());
     },
     405, 3, 0, 100, LayerGuide::kCloseSpotlight, false, 0},
    {"BuildIcon", &keys::merge_build_guide, 0, [](MergeGuidesTest* t) { t->storePlate({{kLeft, kStageTarget}}); },
     [](MergeGuidesTest*, SceneMerge*) { testdriver::seconds(2.1f); },
     [](MergeGuidesTest*, SceneMerge* merge) { return tryShowMergeBuildGuide1(merge->buildButton()); }, 402, 1, 480, 2,
     LayerGuide::kOpen, true, -90},
    {"BuildPopup", &keys::merge_build_guide, 1, [](MergeGuidesTest* t) { t->storePlate({{kLeft, kStageTarget}}); },
     [](MergeGuidesTest*, SceneMerge* merge) {
         testdriver::tap(merge->buildButton());
         testdriver::seconds(0.7f);
     },
     [](MergeGuidesTest* t, SceneMerge* merge) {
         LayerMergeBuild* build = buildOf(t, merge);
         // The check for an empty list must come first, as front() of an empty vector is
         // undefined.
         return build != nullptr && !build->rowButtons().empty() &&
                tryShowMergeBuildGuide2(build->rowButtons().front());
     },
     403, 2, 480, 1, LayerGuide::kPassOn, true, 0},
    {"BuildDelivered", &keys::merge_build_guide, 2, [](MergeGuidesTest* t) { t->storePlate({{kLeft, kStageTarget}}); },
     [](MergeGuidesTest* t, SceneMerge* merge) {
         testdriver::tap(merge->buildButton());
         testdriver::seconds(0.7f);
         LayerMergeBuild* build = buildOf(t, merge);
         // On the second run the item has been delivered already and the row may have no button
         // left, hence the checks before the tap.
         if (build != nullptr && !build->rowButtons().empty()) testdriver::tap(build->rowButtons().front());
         // Leaves time for the delivery to play out; the guide follows it.
         testdriver::seconds(2.0f);
     },
     [](MergeGuidesTest* t, SceneMerge* merge) {
         LayerMergeBuild* build = buildOf(t, merge);
         return build != nullptr && tryShowMergeBuildGuide3(build->progressText()->getParent());
     },
     404, 2, 250, 100, LayerGuide::kCloseSpotlight, false, 0},
};

// Each guide shows at its moment as its row says, with its next step stored, and never again.
TEST_P(MergeGuideCases, ShowsOnceAtItsMoment) {
    const GuideCase& c = GetParam();
    SceneMerge* merge = reach(c, c.step);
    ASSERT_NE(merge, nullptr);
    ASSERT_TRUE(guide->isVisible());
    // The step is stored on showing, not on closing, so a guide that is left open still counts as
    // taken.
    EXPECT_EQ(getIntValue(*c.key, -1), c.step + 1);
    EXPECT_EQ(shownText(), getStringById(c.text));
    if (c.panelY > 0) {
        EXPECT_FLOAT_EQ(guide->textPanel->getPositionY(), c.panelY);
    }
    EXPECT_FLOAT_EQ(guide->touchZone->getScale(), c.zoneScale);
    EXPECT_EQ(guide->touchZone->getTag(), c.tag);
    EXPECT_TRUE(spotlit());
    EXPECT_EQ(fingers(), c.finger ? 1 : 0);
    // A missing finger has already failed the count above, but an EXPECT lets the test run on, so
    // the pointer is checked before use.
    if (c.finger && finger() != nullptr) {
        EXPECT_FLOAT_EQ(finger()->getRotation(), c.rotation);
    }
    // Closed by taps, it stays closed at the same moment again.
    const bool paged = c.tag == LayerGuide::kOrderPages || c.tag == LayerGuide::kStoragePages;
    // Two taps are enough for a guide with two pages. The limit keeps a guide that will not close
    // from looping for ever.
    for (int i = 0; i < 3 && guide->isVisible(); ++i) {
        // With kDone the tap closes the guide and does nothing else; its own tag could open a
        // popup or deliver an item and so spoil the second run of the moment. Paged guides keep
        // their tag, since their pages are turned by it.
        if (!paged) guide->touchZone->setTag(LayerGuide::kDone);
        tap(guide->touchZone);
    }
    ASSERT_FALSE(guide->isVisible());
    // Read after the taps because turning a page stores a further step: the storage guide goes
    // from 1 to 2 on its second page.
    const int stored = getIntValue(*c.key, -1);
    c.moment(this, merge);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(getIntValue(*c.key, -1), stored);
}

// A guide whose step is taken already shows nothing and stores nothing.
TEST_P(MergeGuideCases, ATakenStepShowsNothing) {
    const GuideCase& c = GetParam();
    // For a chained key step + 1 is also the step of the next guide. That one stays away too,
    // because its own moment, such as an open popup or a finished delivery, has not come.
    SceneMerge* merge = reach(c, c.step + 1);
    ASSERT_NE(merge, nullptr);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(spotlit());
    EXPECT_EQ(fingers(), 0);
    EXPECT_EQ(getIntValue(*c.key, -1), c.step + 1);
}

// While another guide shows, a guide shows nothing, no second finger points and its step is kept:
// it shows once the other has gone.
TEST_P(MergeGuideCases, WaitsWhileAnotherGuideShows) {
    const GuideCase& c = GetParam();
    // Opening with the step taken gets the scene to the guide's moment without the guide itself.
    SceneMerge* merge = reach(c, c.step + 1);
    ASSERT_NE(merge, nullptr);
    ASSERT_FALSE(guide->isVisible());
    // Now the guide is due again, so only the other guide on show can hold it back.
    setIntValue(*c.key, c.step);
    // Stands in the way as the other guide: text 397 with a finger on the scene's close button.
    guide->showTapGuide(397, 2, 360, 0, merge->closeButton(), {}, 0, 90);
    // Its tap is to close it without reaching the close button below, which would end the scene.
    guide->touchZone->setTag(LayerGuide::kDone);
    EXPECT_FALSE(c.direct(this, merge));
    EXPECT_EQ(fingers(), 1);
    EXPECT_EQ(shownText(), getStringById(397));
    // A refused guide must not use up its step, or the player would never see it.
    EXPECT_EQ(getIntValue(*c.key, -1), c.step);
    tap(guide->touchZone);
    ASSERT_FALSE(guide->isVisible());
    // The same call as before now succeeds, so nothing but the other guide was in its way.
    EXPECT_TRUE(c.direct(this, merge));
    EXPECT_EQ(shownText(), getStringById(c.text));
    EXPECT_EQ(fingers(), c.finger ? 1 : 0);
}

// Names each case by its row, so a failure reads as OrderIcon or Storage and not as a number. The
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Merge, MergeGuideCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GuideCase>& info) { return std::string(info.param.name); });

// The orders icon's tap opens the orders; their guide takes two taps: the delivery page, then closed.
TEST_F(MergeGuidesTest, TheOrderGuidesLeadIntoTheOrdersAndTurnAPage) {
    setIntValue(keys::merge_order_guide, 0);
    openOrders();
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    ASSERT_TRUE(guide->isVisible());
    // This tap is passed on to the orders icon, which opens the popup.
    tap(guide->touchZone);
    seconds(0.6f);
    ASSERT_NE(popup(merge, "LayerMergeOrder"), nullptr);
    ASSERT_TRUE(guide->isVisible());
    // Two guides have shown by now: the icon's stored 1 and the popup's stored 2. Turning the page
    // below makes it 3.
    EXPECT_EQ(getIntValue(keys::merge_order_guide, 0), 2);
    tap(guide->touchZone);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(shownText(), getStringById(468));
    EXPECT_EQ(getIntValue(keys::merge_order_guide, 0), 3);
    tap(guide->touchZone);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(spotlit());
}

// The storage guide's second page shows the drag undimmed; its last tap brings the dim back.
TEST_F(MergeGuidesTest, TheStorageGuideShowsADragOnItsSecondPage) {
    setIntValue(keys::merge_storage_guide, 0);
    fillBoard();
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    tap(merge->chestButton());
    ASSERT_TRUE(guide->isVisible());
    tap(guide->touchZone);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(shownText(), getStringById(401));
    EXPECT_EQ(getIntValue(keys::merge_storage_guide, 0), 2);
    // The pointing finger of the first page has to go when the moving one comes; otherwise two
    // would be seen.
    EXPECT_EQ(finger(), nullptr);
    EXPECT_NE(guide->getChildByName(LayerGuide::kFingerMoveName), nullptr);
    EXPECT_EQ(guide->dimLayer->getOpacity(), 0);
    EXPECT_EQ(fingers(), 1);
    tap(guide->touchZone);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(guide->getChildByName(LayerGuide::kFingerMoveName), nullptr);
    // The guide layer is shared by all guides, so a dim left at 0 would carry over to the next
    // one.
    EXPECT_EQ(guide->dimLayer->getOpacity(), LayerGuide::kDimAlpha);
}

// The build guides: the button's tap opens the stage, the item's tap delivers it, any tap then closes.
TEST_F(MergeGuidesTest, TheBuildGuidesOpenTheStageDeliverAndClose) {
    setIntValue(keys::merge_build_guide, 0);
    storePlate({{kLeft, kStageTarget}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    // The icon's guide does not come at once when the scene opens; the clock has to pass this wait
    // first.
    seconds(2.1f);
    ASSERT_TRUE(guide->isVisible());
    tap(guide->touchZone);
    seconds(0.7f);
    ASSERT_NE(popup(merge, buildName()), nullptr);
    ASSERT_TRUE(guide->isVisible());
    // The tap opened the popup, and the second guide showed in it and stored its step.
    EXPECT_EQ(getIntValue(keys::merge_build_guide, 0), 2);
    tap(guide->touchZone);
    seconds(0.3f);
    // The guide's tap reached the row's button: one delivery is counted and the item has left its
    // cell.
    EXPECT_EQ(MergeBuild::getFinishedCount(0), 1);
    EXPECT_TRUE(merge->board()->model().item(kLeft).empty());
    seconds(2.0f);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(getIntValue(keys::merge_build_guide, 0), 3);
    tap(guide->touchZone);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(spotlit());
    // The last guide's tap is not passed on, so the popup below it stays open.
    EXPECT_NE(popup(merge, buildName()), nullptr);
}

// The bubble copy of a merge is selected, so the panel beside offers it; any tap closes the guide.
TEST_F(MergeGuidesTest, TheBuyItemGuideLightsTheBubbleAndItsPanel) {
    setIntValue(keys::merge_buy_item_guide, 0);
    storePlate({{kLeft, kBubbleMaker}, {kRight, kBubbleMaker}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    // Two items of level 4 merge here, and the bubble appears as a by-product of that merge.
    testdriver::drag(at(merge, kLeft), at(merge, kRight));
    seconds(0.7f);
    ASSERT_TRUE(guide->isVisible());
    const BoardCell selected = merge->board()->model().selection();
    EXPECT_TRUE(merge->board()->model().isBubble(selected));
    // The guide lights the info panel too, so the panel must already offer the bubble for sale.
    EXPECT_TRUE(merge->infoBoard()->buyButton()->isVisible());
    tap(guide->touchZone);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(spotlit());
}

// Under a popup that does not hold its target a guide shows nothing; in the popup it shows over it.
TEST_F(MergeGuidesTest, NoGuideShowsUnderAPopup) {
    setIntValue(keys::merge_build_guide, 0);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    // The storage popup now covers the scene, and the build button is not part of it.
    tap(merge->storageButton());
    seconds(0.5f);
    ASSERT_NE(popup(merge, "LayerMergeStorage"), nullptr);
    EXPECT_FALSE(tryShowMergeBuildGuide1(merge->buildButton()));
    // The step stays at 0, so the guide can still show after the popup has gone.
    EXPECT_EQ(getIntValue(keys::merge_build_guide, 0), 0);
    EXPECT_FALSE(guide->isVisible());
}

// A popup on its way out takes no guide, though its target is still drawn.
TEST_F(MergeGuidesTest, NoGuideShowsInAClosingPopup) {
    // At step 2 the popup opens without its own guide, and the guide of step 2 needs a delivery
    // that does not happen here.
    setIntValue(keys::merge_build_guide, 2);
    storePlate({{kLeft, kStageTarget}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    tap(merge->buildButton());
    seconds(0.7f);
    auto* build = dynamic_cast<LayerMergeBuild*>(popup(merge, buildName()));
    ASSERT_NE(build, nullptr);
    // Puts the popup's guide back in line just before the popup closes, so that the closing alone
    // is left to stop it.
    setIntValue(keys::merge_build_guide, 1);
    tap(build->closeButton());
    // No time passes after the tap: the popup must still be there and on its way out, or the case
    // is not tested.
    ASSERT_TRUE(build->isClosing());
    ASSERT_FALSE(build->rowButtons().empty());
    EXPECT_FALSE(tryShowMergeBuildGuide2(build->rowButtons().front()));
    EXPECT_EQ(getIntValue(keys::merge_build_guide, 0), 1);
    EXPECT_FALSE(guide->isVisible());
}

// On wide screens the layout stands 80 further right: the finger, the moving finger and the
// passed-on tap still land on their targets.
TEST_F(MergeGuidesTest, WideScreensKeepTheFingersOnTheirTargets) {
    // The normal layout runs first, then the wide one, with the same expectations for both.
    for (int wide = 0; wide < 2; ++wide) {
        SCOPED_TRACE(wide);
        peaks::setWideScreen(wide);
        // The guide is made again after the width is set, and the scene is opened after it too, so
        // both are laid out for the same width.
        guide->removeFromParent();
        guide = LayerGuide::create();
        scene->addChild(guide, 1);
        setIntValue(keys::merge_storage_guide, 0);
        setIntValue(keys::merge_order_guide, 0);
        openOrders();
        fillBoard();
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        // The orders icon's guide first: its tap reaches the icon.
        ASSERT_TRUE(guide->isVisible());
        tap(guide->touchZone);
        seconds(0.6f);
        auto* orders = dynamic_cast<LayerMergeOrder*>(popup(merge, "LayerMergeOrder"));
        ASSERT_NE(orders, nullptr);
        // Removed directly, without its closing, so that no popup lies over the chest button for
        // the next part.
        orders->removeFromParent();
        // The orders popup brought up its own guide. It is hidden by hand, as the storage guide
        // would otherwise wait for it.
        guide->setVisible(false);
        tap(merge->chestButton());
        ASSERT_TRUE(guide->isVisible());
        const engine::Vec2 storage = testdriver::centreOf(merge->storageButton());
        // Positions are relative to the guide layer, which may be shifted on a wide screen. Only
        // world points can be compared with the button's centre.
        const engine::Vec2 hand = guide->convertToWorldSpace(finger()->getPosition());
        // The resting finger stands 100 to the left of the button and points at it; the moving
        // finger below starts on the button's centre.
        EXPECT_NEAR(hand.x, storage.x - 100, 0.5f);
        EXPECT_NEAR(hand.y, storage.y, 0.5f);
        tap(guide->touchZone);
        engine::Node* moving = guide->getChildByName(LayerGuide::kFingerMoveName);
        ASSERT_NE(moving, nullptr);
        const engine::Vec2 drag = guide->convertToWorldSpace(moving->getPosition());
        EXPECT_NEAR(drag.x, storage.x, 0.5f);
        EXPECT_NEAR(drag.y, storage.y, 0.5f);
        tap(guide->touchZone);
        // Takes this round's scene away before the next round opens another for the other width.
        merge->removeFromParent();
        frames(2);
    }
    // The width is a global setting and would otherwise carry over into later tests.
    peaks::setWideScreen(0);
}

// A few guides as a player sees them, in three scripts.
TEST_F(MergeGuidesTest, GuidesAsShown) {
    // Takes the picture and names it in the message, so a failure tells which screen it was.
    auto look = [this](const std::string& name) {
        shoot(name);
        EXPECT_EQ(standInPixels(), 0) << name;
    };
    for (const char* code : {"en", "ja", "th"}) {
        SCOPED_TRACE(code);
        peaks::setLanguage(peaks::languageIndexForCode(code));
        setIntValue(keys::merge_storage_guide, 0);
        fillBoard();
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        tap(merge->chestButton());
        seconds(0.3f);
        ASSERT_TRUE(guide->isVisible());
        look(std::string("merge_guide_storage_") + code);
        tap(guide->touchZone);
        seconds(0.6f);
        look(std::string("merge_guide_storage_drag_") + code);
        tap(guide->touchZone);
        merge->removeFromParent();

        // Both keys start at 1, past the icons' guides, so each popup shows its guide without the
        // icon's guide coming first.
        setIntValue(keys::merge_build_guide, 1);
        setIntValue(keys::merge_order_guide, 1);
        openOrders();
        // Replaces the full board of the storage part with a plate that holds only the item to
        // deliver.
        storePlate({{kLeft, kStageTarget}});
        merge = open();
        ASSERT_NE(merge, nullptr);
        tap(merge->buildButton());
        seconds(0.7f);
        ASSERT_TRUE(guide->isVisible());
        look(std::string("merge_guide_build_") + code);
        // The tap is only to close the guide. Passed on to the row's button, it would deliver the
        // item.
        guide->touchZone->setTag(LayerGuide::kDone);
        tap(guide->touchZone);
        // The popup has to go before the orders icon is tapped, since it lies over the scene.
        if (auto* build = dynamic_cast<LayerMergeBuild*>(popup(merge, buildName()))) build->removeFromParent();
        tap(merge->orderIcon()->button());
        seconds(0.6f);
        ASSERT_TRUE(guide->isVisible());
        look(std::string("merge_guide_orders_") + code);
        tap(guide->touchZone);
        look(std::string("merge_guide_orders_page2_") + code);
        tap(guide->touchZone);
        merge->removeFromParent();
        frames(2);
    }
    peaks::setLanguage(0);
    setIntValue(keys::merge_build_guide, 0);
    storePlate({{kLeft, kStageTarget}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    seconds(2.1f);
    ASSERT_TRUE(guide->isVisible());
    look("merge_guide_build_icon_en");
    // The first tap opens the popup and the second delivers the item. The third, after the last
    // picture, closes the guide.
    tap(guide->touchZone);
    seconds(0.7f);
    tap(guide->touchZone);
    // Long enough for the delivery and the guide that follows it, as with the 0.3 and 2.0 seconds
    // of the build guides' own test.
    seconds(2.3f);
    ASSERT_TRUE(guide->isVisible());
    look("merge_guide_build_done_en");
    tap(guide->touchZone);
    merge->removeFromParent();
    setIntValue(keys::merge_buy_item_guide, 0);
    storePlate({{kLeft, kBubbleMaker}, {kRight, kBubbleMaker}});
    merge = open();
    ASSERT_NE(merge, nullptr);
    testdriver::drag(at(merge, kLeft), at(merge, kRight));
    seconds(0.7f);
    ASSERT_TRUE(guide->isVisible());
    look("merge_guide_buy_item_en");
}

// Every guide text, in the lines its guide asks for, fits the guide's panel in every translated language.
TEST_F(MergeGuidesTest, EveryGuideTextFitsItsPanel) {
    // Pairs of text row and number of lines. Rows 468 and 401 are the second pages of the order
    // and storage guides, so they have no case of their own in the table above.
    const std::pair<int, int> rows[] = {{398, 1}, {399, 2}, {468, 2}, {400, 2}, {401, 2},
                                        {402, 1}, {403, 2}, {404, 2}, {405, 3}};
    const LayoutTextProbe probe;
    // No guide has been started here, so the layer is shown by hand for its panel to be measured.
    guide->setVisible(true);
    for (int language : translatedLanguages()) {
        peaks::setLanguage(language);
        const screencheck::Tables tables = screencheck::tablesFor(language);
        for (const auto& [row, lines] : rows) {
            // Uses the guide's own label, so the text is measured in the panel it really appears
            // in.
            peaks::setLabelText(guide->textLabel, row, lines);
            const std::vector<std::string> faults =
                screencheck::Checker(probe, language, tables).check("guide text " + std::to_string(row), guide->textPanel);
            // Adds each fault without stopping, so a single run lists the misfits of all
            // languages.
            for (const std::string& fault : faults) ADD_FAILURE() << fault;
        }
    }
    // The language is global as well, so it is set back for the tests that follow.
    peaks::setLanguage(0);
}

}  // namespace
