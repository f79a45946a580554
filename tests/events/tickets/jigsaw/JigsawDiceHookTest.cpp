#include <gtest/gtest.h>

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/Notices.h"
#include "names/NoticeNames.h"
#include "support/HomeFixture.h"
#include "support/TestDriver.h"

namespace {

// The level-start popup covers the jigsaw's die: closing it asks for the 3D die back, once.
TEST_F(HomeTest, ClosingTheLevelStartPopupShowsTheJigsawDieAgain) {
    openHome(kEnterFromOtherScene, 40);
    ASSERT_NE(home, nullptr);
    int shown = 0;
    observeNotice(&shown, notice::show_3d_dice, [&shown] { ++shown; });
    testdriver::registerScenes();  // a second set-up adds no second hook
    auto* popup = cardgame::LayerPlayLevel::create();
    ASSERT_NE(popup, nullptr);
    home->addChild(popup, 5);
    frames(30);
    EXPECT_EQ(shown, 0);
    popup->onClose();
    seconds(0.6f);
    EXPECT_EQ(shown, 1);
}

}  // namespace
