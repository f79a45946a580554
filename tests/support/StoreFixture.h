#pragma once
#include <string>

#include "app/GameApplication.h"
#include "core/HomeHooks.h"
#include "core/LevelProgress.h"
#include "engine/platform/LocalTime.h"
#include "core/JniBridge.h"
#include "core/PurchasePoll.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/ui/Text.h"
#include "store/StoreSetUp.h"
#include "support/SceneFixture.h"

// A running scene that grants purchases the way the home scene does: the host's reports are
// taken each frame and the poll runs once a second.
class StoreTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        startGame();
    }
    void TearDown() override {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        SceneTest::TearDown();
    }

    // The program ends and starts again on the same store; the host lives on, but reports
    // not yet taken die with the process.
    void restart() {
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        host::clearPendingCallbacks();
        engine::UserDefault::setDataDirectory(dir_.string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        loadLanguageTable();
        testdriver::registerScenes();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        startGame();
    }

    // Long enough for the host's report to be taken and one poll to run.
    void poll() { seconds(1.05f); }

    // Adds a home layer to the scene under its name, as the home scene's dispatcher does.
    engine::Node* openLayer(int layer, const std::string& name) {
        const auto& make = homeHooks().layers[layer];
        engine::Node* node = make ? make() : nullptr;
        if (node != nullptr) scene->addChild(node, 0, name);
        return node;
    }

    template <class T>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(scene->getChildByName(name));
    }
    static std::string text(engine::ui::Text* label) { return label ? label->getString() : "<none>"; }

private:
    void startGame() {
        store::installStore();
        scene->addChild(NodePurchasePoll::create(PollScope::AllProducts));
        engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, [](float) { drainHostCallbacks(); });
    }
};

// The store's scene with the game's sheets, on a fixed day at level 40: the offers as drawn.
class OfferSceneTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        peaks::app::GameApplication::setUpAssets();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
    }
};
