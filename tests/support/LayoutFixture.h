#pragma once
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// A fresh engine with a running scene and an empty asset root to write layout files into.
class LayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(tmp.path());
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    // Writes a layout file under the asset root; returns the name to load it by.
    std::string layout(const std::string& name, const std::string& json) {
        tmp.write(name, json);
        return name;
    }

    TempDir tmp;
    engine::Scene* scene = nullptr;
};
