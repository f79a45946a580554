#pragma once
#include <string>

#include "core/GameClock.h"
#include "engine/platform/LocalTime.h"
#include "events/progress/ProgressSetUp.h"
#include "store/StoreSetUp.h"
#include "support/HomeScreenshot.h"

// A home scene with the passes, quests and races installed, the sheets loaded and a fixed clock.
class ProgressTest : public HomeScreenshotTest {
protected:
    // Frames until a popup's open frames have played.
    static constexpr int kOpened = 30;
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        setIntValue(keys::daily_time_day, getDayOfYear());
        // A tournament just over: no new one starts unless a test sets one.
        setTournament(-100, "", 0);
        store::installStore();
        progress::installProgress();
        // Only the queue's own entries of these features open over the screens under test.
        for (int i = 0; i < kHomePopupCount; ++i) {
            const auto entry = static_cast<HomePopup>(i);
            if (entry != HomePopup::FarmPassClaim && entry != HomePopup::Tournament && entry != HomePopup::CarRaceStart &&
                entry != HomePopup::CarRace)
                homeHooks().popups[i] = {};
        }
    }
    // The layer of an ELayers value opened on the home scene as a feature would.
    template <class T>
    T* open(int layer) {
        showLayer(layer);
        frames(kOpened);
        return find<T>();
    }
    template <class T>
    T* find() const {
        if (home == nullptr) return nullptr;
        for (engine::Node* child : home->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    void setTournament(int fromNow, const std::string& targets, int stars) {
        auto* kv = engine::UserDefault::getInstance();
        kv->setDoubleForKey("tournament_endtime", static_cast<double>(getNowSecs() + fromNow));
        kv->setStringForKey("tournament_end_stars", targets);
        setIntValue(keys::tournament_user_star, stars);
    }
};
