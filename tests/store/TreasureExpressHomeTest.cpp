#include <gtest/gtest.h>

#include "engine/platform/LocalTime.h"
#include "store/express/TreasureExpress.h"
#include "store/express/TreasureExpressIcon.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"

namespace {

struct HomeCase {
    int level;
    bool running;
};

// Building the home scene runs the calendar: from level 31 the express starts and its icon takes
// its place on the left.
TEST_F(HomeTest, TheHomeSceneStartsTheExpressAndShowsItsIconFromLevel31) {
    const HomeCase cases[] = {{30, false}, {31, true}};
    for (const auto& c : cases) {
        // Second 9 puts the express first in the calendar's rotation.
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 9);
        holdOtherEvents({kActivityTreasureExpress});
        SceneHome* scene = openHome(kEnterFromOtherScene, c.level);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(TreasureExpress::isRunning(), c.running) << c.level;
        EXPECT_EQ(scene->iconPlace(HomeIcon::TreasureExpress)->isVisible(), c.running) << c.level;
        EXPECT_NE(scene->getChildByName("TreasureExpressIcon"), nullptr) << c.level;
        if (c.running) { EXPECT_EQ(TreasureExpress::getTickets(), 10); }
    }
}

}  // namespace
