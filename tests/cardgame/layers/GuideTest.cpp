/*
 * Checks the guide overlay of the card table: on which desks it appears, which node it points at,
 * what a tap on it leads to and how often it teaches. A test writes its level file before it
 * starts the level, and lets the table settle after a tap before it reads the waste, the stock and
 * the overlay's nodes. Two helpers tell the teaching periods apart: startAgain plays on within one
 * program run, while restartProgram ends the run but keeps the stored values. A lesson given once
 * a run comes back after the second helper, a lesson given once ever does not.
 */
#include <gtest/gtest.h>

#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DrawAgain.h"
#include "core/ui/Screen.h"
#include "engine/ui/Button.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/TableFixture.h"

namespace {

// Two free cards over two covered ones; level 1 scripts a 6 (num 5) onto the waste.
const char* kTwoPairs =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":2},"
    "{\"id\":3,\"t\":1,\"special\":{\"num\":3},\"x\":-100,\"y\":0,\"z\":1,\"o\":[1]},"
    "{\"id\":4,\"t\":3,\"x\":100,\"y\":0,\"z\":1,\"o\":[2]}]";
// Level 2 scripts a king onto the waste: the ace plays on it, and after it the 6 cannot.
const char* kAceThenSix =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":0},\"x\":-100,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":5},\"x\":100,\"y\":100,\"z\":1}]";

// The helpers share scene_. A null scene_ tells startAgain that no level stands in this run, so it
// takes the fixture's start; otherwise it replaces the running scene.
class Guide : public TableTest {
protected:
    // Looked up through scene_ at each call, so after startAgain it gives the new scene's guide. A
    // result kept from before belongs to the old scene.
    LayerGuide* guide() { return scene_->gameLayer->guide; }
    engine::Node* copy() {
        return guide()->cardContainer->getChildByName(getPoolString(pool::guide_card_copy));
    }
    // The program ends and starts again on the same store and level files.
    void restartProgram() {
        // Cleared before the engine is reset, so that nothing reaches the old scene through it and
        // the next startAgain takes the first-start path.
        scene_ = nullptr;
        engine::resetEngine();
        // The instance is dropped and the new one pointed at the same data directory, so a stored
        // flag has to come back from there and not from memory.
        engine::UserDefault::destroyInstance();
        decipherStringPool();
        engine::UserDefault::setDataDirectory((dir_ / "data").string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        engine::FileUtils::getInstance()->addSearchPath(dir_.string());
        // The reset engine needs a view and its scenes registered again before a level can start.
        // Frame and design size are equal, so design coordinates are not scaled.
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        director()->setOpenGLView(view);
        testdriver::registerScenes();
    }
    // The level again, in a new scene of the same run.
    LayerCardTable* startAgain(int level) {
        if (scene_ == nullptr) return start(level);
        setCurrentLevel(level);
        scene_ = SceneGame::createScene();
        if (scene_ == nullptr) return nullptr;
        director()->replaceScene(scene_);
        frames(1);
        LayerCardTable* t = scene_->gameLayer->table;
        settle(t);
        return t;
    }
    // Level 2 after its ace is played: no table card can follow it.
    LayerCardTable* playAceOfLevel2(int stockCards) {
        writeLevel(2, levelJson(kAceThenSix, stockCards));
        LayerCardTable* t = startAgain(2);
        if (t == nullptr) return nullptr;
        // Called directly, so an overlay on the table cannot take this set-up move in place of the
        // card. Ranks wrap: num 0 plays on the king's num 12. The card left has num 5, no
        // neighbour of 0, so only the stock can help.
        t->onCardTapped(cardById(t, 1));
        settle(t);
        return t;
    }
};

TEST_F(Guide, LevelOneShowsACopyOfAPlayableCardAndItsTapPlaysTheRealCard) {
    writeLevel(1, levelJson(kTwoPairs, 3));
    LayerCardTable* t = start(1);
    ASSERT_NE(t, nullptr);
    NodeCard* four = cardById(t, 1);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(guide()->guidedCard.get(), four);
    ASSERT_NE(copy(), nullptr);
    EXPECT_EQ(copy()->getPosition(), four->getPosition());

    // The dark covers the rest of the table: another card does not take the tap.
    tap(cardById(t, 2)->touchButton);
    settle(t);
    // Only the dealt card lies there. Card 2 has num 6 and would play on the waste's num 5, so the
    // overlay stopped the tap, not the rule.
    EXPECT_EQ(wasteNodes(t).size(), 1u);
    EXPECT_TRUE(guide()->isVisible());

    tap(guide()->cardHighlight);
    settle(t);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(copy(), nullptr);
    EXPECT_EQ(wasteNodes(t).back(), four) << "the real card was played";
    // Card 3 lists card 1 in its "o" entry. The cover goes only when the real card leaves the
    // table, not when the copy does.
    EXPECT_TRUE(cardById(t, 3)->coverIds.empty());
}

TEST_F(Guide, LevelOneTeachesAtEveryPlayEvenInOneRun) {
    writeLevel(1, levelJson(kTwoPairs, 3));
    // The first pass starts the level, the second replaces its scene in the same run, so a flag
    // that lasted for the run would fail the second pass.
    for (int play = 0; play < 2; ++play) {
        LayerCardTable* t = startAgain(1);
        ASSERT_NE(t, nullptr);
        NodeCard* four = cardById(t, 1);
        EXPECT_TRUE(guide()->isVisible()) << "play " << play;
        tap(guide()->cardHighlight);
        settle(t);
        EXPECT_EQ(wasteNodes(t).back(), four) << "play " << play;
    }
}

TEST_F(Guide, LevelTwoPointsAtTheStockOncePerRunAndItsTapDraws) {
    LayerCardTable* t = playAceOfLevel2(3);
    ASSERT_NE(t, nullptr);
    // Three stock cards are written and one is laid on the waste at the start, which leaves two.
    ASSERT_EQ(stockNodes(t).size(), 2u);
    ASSERT_TRUE(guide()->isVisible()) << "the 6 cannot follow the ace";
    NodeCard* front = stockNodes(t).front();
    EXPECT_EQ(guide()->guidedCard.get(), front);
    tap(guide()->cardHighlight);
    settle(t);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(stockNodes(t).size(), 1u);
    EXPECT_EQ(wasteNodes(t).back(), front) << "the stock card was drawn";

    // The same run: level 2 again teaches nothing.
    t = playAceOfLevel2(3);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(guide()->isVisible());

    // A new program run teaches it again.
    restartProgram();
    t = playAceOfLevel2(3);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(guide()->isVisible());
}

TEST_F(Guide, LevelTwoOnAnEmptyStockShowsNothingAndTheLevelGoesOn) {
    // The single stock card is the one laid on the waste, so the guide has no card to point at.
    LayerCardTable* t = playAceOfLevel2(1);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(stockNodes(t).empty());
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(guide()->guidedCard.get(), nullptr);
    EXPECT_EQ(LevelSession::get().isForbid, 0);
    // Input still reaches the table: the 6 is refused by the rule, not by a stuck overlay.
    NodeCard* six = cardById(t, 2);
    tap(six->touchButton);
    settle(t);
    EXPECT_NE(cardById(t, 2), nullptr);
    // The top becomes num 4, a neighbour of the 6's num 5, so the tap that was refused above now
    // plays the card.
    wasteNodes(t).back()->setNumberAndSuit(4, 0);
    tap(six->touchButton);
    settle(t);
    EXPECT_EQ(cardById(t, 2), nullptr) << "the 6 plays on a 5 through a real tap";
}

TEST_F(Guide, APassedOnTapReachesTheRealTargetAfterTheOverlayHides) {
    // Level 3 scripts num 9 onto the waste: num 10 plays on it.
    writeLevel(3, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":10},\"x\":-200,\"y\":60,\"z\":1},"
                            "{\"id\":2,\"t\":3,\"special\":{\"num\":2},\"x\":200,\"y\":60,\"z\":1}]",
                            3));
    LayerCardTable* t = start(3);
    ASSERT_NE(t, nullptr);
    NodeCard* ten = cardById(t, 1);
    // Shown by hand, since this test is about the tap; the desk only supplies a target that is
    // playable at that moment.
    guide()->showTapGuide(49, 2, 360.0f, 0.0f, ten, {}, 0.0f, 80.0f);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(guide()->touchZone->getTag(), LayerGuide::kPassOn);
    EXPECT_NE(guide()->getChildByName(LayerGuide::kContentName), nullptr);
    EXPECT_NE(guide()->getChildByName(LayerGuide::kFingerName), nullptr);

    tap(guide()->touchZone);
    settle(t);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(guide()->getChildByName(LayerGuide::kContentName), nullptr);
    EXPECT_EQ(guide()->getChildByName(LayerGuide::kFingerName), nullptr);
    EXPECT_EQ(wasteNodes(t).back(), ten) << "the tap was handed on to the card under the zone";
}

TEST_F(Guide, MedusaCardsAreLitOnceEverAndTheTickedCardOnceARun) {
    // Level 501 scripts num 6 onto the waste: the medusa card num 5 plays on it.
    const std::string desk =
        "[{\"id\":1,\"t\":0,\"special\":{\"num\":5},\"st\":3,\"x\":-200,\"y\":60,\"z\":1},"
        "{\"id\":2,\"t\":2,\"special\":{\"num\":1},\"st\":3,\"x\":200,\"y\":60,\"z\":1}]";
    writeLevel(501, levelJson(desk, 3));
    LayerCardTable* t = startAgain(501);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(guide()->isVisible());
    // Already set while the guide still shows, before any tap, so the lesson counts as given even
    // if the run ends here.
    EXPECT_EQ(getIntValue(keys::medusa_guide, 0), 1);
    EXPECT_EQ(guide()->touchZone->getTag(), LayerGuide::kPassOn);
    NodeCard* first = cardById(t, 1);
    NodeCard* second = cardById(t, 2);

    tap(guide()->touchZone);
    settle(t);
    EXPECT_EQ(wasteNodes(t).back(), first) << "the tap reached the first medusa card";
    ASSERT_TRUE(guide()->isVisible()) << "the play ticked the other one";
    // Playing card 1 brings a second guide, on card 2. That card has num 1 and cannot follow num
    // 5, so its tap is checked only for closing the overlay.
    EXPECT_EQ(guide()->guidedCard.get(), second);
    tap(guide()->cardHighlight);
    settle(t);
    EXPECT_FALSE(guide()->isVisible());

    restartProgram();
    t = startAgain(501);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(guide()->isVisible()) << "the lit pair is taught once over restarts";
    t->onCardTapped(cardById(t, 1));
    settle(t);
    EXPECT_TRUE(guide()->isVisible()) << "the ticked card once a run";
}

}  // namespace

TEST_F(Guide, AHeadlessLevelWithASpotlightGuideDecodesNoPicture) {
    const std::string desk =
        "[{\"id\":1,\"t\":0,\"special\":{\"num\":5},\"st\":3,\"x\":-200,\"y\":60,\"z\":1},"
        "{\"id\":2,\"t\":2,\"special\":{\"num\":1},\"st\":3,\"x\":200,\"y\":60,\"z\":1}]";
    writeLevel(501, levelJson(desk, 3));
    // As the headless program runs: nothing draws.
    director()->setRenderer(nullptr);
    // Read before the level starts, so a picture decoded while the scene is built would count as
    // well as one decoded in the frames below.
    const size_t before = engine::Texture2D::getDecodeCount();
    LayerCardTable* t = startAgain(501);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(guide()->isVisible()) << "the medusa pair is lit";
    auto* lit = dynamic_cast<engine::DrawAgain*>(guide()->getChildByName(LayerGuide::kContentName));
    ASSERT_NE(lit, nullptr) << "the targets are drawn again in the frame's pass";
    ASSERT_EQ(lit->getTargets().size(), 2u);
    EXPECT_EQ(lit->getTargets()[0].get(), cardById(t, 1));
    frames(30);
    EXPECT_EQ(engine::Texture2D::getDecodeCount(), before) << "nothing draws, so no picture is decoded";
}

namespace {
// A screen of a feature that holds a guide's target.
class TargetScreen : public peaks::ui::Screen {
public:
    ENGINE_CREATE_FUNC(TargetScreen)
};
}  // namespace

// A spotlight guide whose target goes (its screen closes, or it leaves the scene) ends with it,
// whatever its tap would have done; one whose target stays waits for its tap.
TEST_F(Guide, ASpotlightGuideEndsWhenItsTargetGoes) {
    // One row for each way to leave. The lambdas capture nothing, so they convert to plain
    // function pointers. The row that expects no end is the control: it shows that a guide does
    // not simply run out within the two frames.
    struct Way {
        const char* name;
        void (*leave)(TargetScreen* screen, engine::Node* target);
        bool ends;
    };
    const Way ways[] = {
        {"the screen closes", [](TargetScreen* screen, engine::Node*) { screen->close(); }, true},
        {"the screen is taken away", [](TargetScreen* screen, engine::Node*) { screen->removeFromParent(); }, true},
        {"the target is taken away", [](TargetScreen*, engine::Node* target) { target->removeFromParent(); }, true},
        {"nothing goes", [](TargetScreen*, engine::Node*) {}, false},
    };
    writeLevel(3, levelJson(kTwoPairs, 3));
    ASSERT_NE(start(3), nullptr);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Held, so what was taken away can still be asked about.
        const engine::RefPtr<TargetScreen> screen(TargetScreen::create());
        const engine::RefPtr<engine::ui::Button> target(engine::ui::Button::create());
        screen->addChild(target.get());
        scene_->addChild(screen.get(), 9);
        frames(1);
        // An empty action is enough, as this test never taps: it only asks whether the callback is
        // still set afterwards.
        guide()->openOnTap = [] {};
        LayerGuide::Spotlight lit;
        lit.textId = 49;
        lit.lines = 2;
        lit.tag = LayerGuide::kOpen;
        guide()->showSpotlightGuide(target.get(), {}, lit);
        ASSERT_TRUE(guide()->isGuiding());
        way.leave(screen.get(), target.get());
        frames(2);
        EXPECT_EQ(guide()->isGuiding(), !way.ends);
        EXPECT_EQ(guide()->getChildByName(LayerGuide::kContentName) == nullptr, way.ends);
        EXPECT_EQ(static_cast<bool>(guide()->openOnTap), !way.ends) << "what its tap opens goes too";
        // After the last two rows the screen is still in the scene. Taking it away also ends the
        // guide that was left waiting, so each row begins without one, on the same scene.
        if (screen->getParent() != nullptr) screen->removeFromParent();
        frames(2);
        EXPECT_FALSE(guide()->isGuiding());
    }
}
