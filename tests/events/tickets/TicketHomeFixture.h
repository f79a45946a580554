#pragma once
#include "core/GameClock.h"
#include "core/ui/PopupArbiter.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "support/CalendarFixture.h"
#include "support/HomeScreenshot.h"

// A home scene on a fixed day with only the ticket event under test running, and a way to close
// what the home's queue opened, as a player would before going to the event.
class TicketHomeTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        store()->setIntegerForKey("daily_time_day", peaks::getDayOfYear());  // today's reward taken
        store()->setIntegerForKey("sales_canshow", 1);                      // and the sale seen
        engine::RandomSource::get().fixSeed(9);
        holdOtherEvents({});
    }
    void openQuietHome() {
        openHome(kEnterFromOtherScene, 40);
        seconds(1.5f);
        auto* arbiter = peaks::ui::PopupArbiter::of(home);
        for (int i = 0; i < 10 && arbiter->busy(); ++i) {
            if (engine::Node* shown = arbiter->showing()) shown->removeFromParent();
            frames(2);
        }
    }
};
