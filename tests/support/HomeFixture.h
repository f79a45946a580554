#pragma once
#include "cardgame/LevelSession.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "core/HomeHooks.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "home/SceneHome.h"
#include "support/SceneFixture.h"

// A home scene running on the built asset tree, entered the way the test says.
class HomeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Today's daily reward claimed and the level quest's, the treasure express's and the merge game's guides seen,
        // so that only what a test makes due opens.
        setIntValue(keys::daily_time_day, getDayOfYear());
        setIntValue(keys::level_quest, 1);
        setIntValue(keys::te_guide, 3);
        setIntValue(keys::merge_guide, 3);
        setIntValue(keys::merge_order_guide, 3);
        setIntValue(keys::merge_storage_guide, 2);
        setIntValue(keys::merge_buy_item_guide, 1);
        setIntValue(keys::merge_build_guide, 3);
    }
    SceneHome* openHome(EnterLevelFromType from, int level = 30, int stars = 0) {
        setCurrentLevel(level);
        SceneRouter::get().setEntry(from);
        cardgame::LevelSession::get().starsCount = stars;
        home = SceneHome::createScene();
        if (home != nullptr) engine::Director::getInstance()->replaceScene(home);
        frames(1);
        return home;
    }

    SceneHome* home = nullptr;
};
