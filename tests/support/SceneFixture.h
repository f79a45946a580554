/*
 * Prepares assets, texts, a fixed random seed and the registered scenes before an empty scene
 * starts running, then steps frames through the shared test driver.
 */
#pragma once
#include "core/Language.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/CoreFixture.h"
#include "support/GameNamespaces.h"
#include "support/TestDriver.h"

// CoreTest with the built asset tree, the language table and a running scene driven frame by frame.
class SceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        loadLanguageTable();
        decipherStringPool();
        // The same seed for each test makes random choices repeat from run to run.
        engine::RandomSource::get().fixSeed(7);
        testdriver::registerScenes();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The test's own body starts on a scene that has already been stepped once.
        frames(1);
    }
    void frames(int n, float dt = testdriver::kFrame) { testdriver::frames(n, dt); }
    void seconds(float s) { testdriver::seconds(s); }
    void tap(engine::Node* node) { testdriver::tap(node, 1); }

    engine::Scene* scene = nullptr;
};
