#pragma once
#include "core/GameClock.h"
#include "engine/director/Director.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/tickets/TicketHomeFixture.h"
#include "names/KeyNames.h"
#include "support/TestDriver.h"

// The home on a fixed day with no other event running, the jackpot's run and its scene.
class JackpotHomeTest : public TicketHomeTest {
protected:
    void SetUp() override {
        TicketHomeTest::SetUp();
        testdriver::registerScenes();
    }
    // The calendar's start of a run ending in `seconds`.
    void endIn(int seconds) {
        store()->setDoubleForKey(keys::jackpot_endTime.text, peaks::getNowSecs() + seconds);
        peaks::jackpot::GameJackpot::setEndTime(peaks::getNowSecs() + seconds);
    }
    static peaks::jackpot::GameJackpot* running() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr) return nullptr;
        for (engine::Node* c : scene->getChildren())
            if (auto* layer = dynamic_cast<peaks::jackpot::GameJackpot*>(c)) return layer;
        return nullptr;
    }
};
