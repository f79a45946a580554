#pragma once
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/director/Director.h"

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
