#pragma once
#include <cstdlib>

#include "CoreFixture.h"
#include "core/Language.h"
#include "core/StringPool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

// CoreTest with the built asset tree, the language table and a running scene driven frame by frame.
class SceneTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        loadLanguageTable();
        decipherStringPool();
        std::srand(7);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(dt);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Scene* scene = nullptr;
};
