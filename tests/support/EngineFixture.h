#pragma once
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/director/Director.h"

#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

// Each test gets a fresh engine and drives frames itself.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetEngine(); }
    void TearDown() override { engine::resetEngine(); }
    engine::Director* director() { return engine::Director::getInstance(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) director()->step(dt);
    }
};

// A running scene over the test data, drawn by a null renderer that the test can read.
class TestDataSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
        auto r = std::make_unique<engine::NullRenderer>();
        renderer_ = r.get();
        director()->setRenderer(std::move(r));
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        frames(1);
    }
    engine::NullRenderer* renderer_ = nullptr;
    engine::Scene* scene_ = nullptr;
};
