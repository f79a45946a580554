#pragma once
#include "core/Language.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/TableFixture.h"

// TableTest for a table drawn in software: the language table and the sheets start-up loads (the
// HUD's settings button is drawn from the home sheet).
class DrawnTableTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("home_pictures.plist");
    }
};
