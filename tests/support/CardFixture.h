#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/table/CardFactory.h"
#include "core/StringPool.h"
#include "engine/base/Engine.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/storage/UserDefault.h"
#include "support/GameNamespaces.h"

// A card of the factory's row `name`, its layout not built yet.
inline NodeCard* createCardKind(const std::string& name) {
    for (const CardKind& k : specialCardKinds())
        if (name == k.name) return k.create(k);
    ADD_FAILURE() << "no card kind " << name;
    return nullptr;
}

// A fresh engine on the built asset tree (card layouts, the card sheet) with a running scene.
class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(PEAKS_BINARY_DIR) / "test-scratch" / "cards" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::UserDefault::setDataDirectory(dir_.string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        decipherStringPool();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
        engine::RandomSource::get().fixSeed(7);
    }
    void TearDown() override {
        engine::resetEngine();
        std::filesystem::remove_all(dir_);
    }

    engine::Director* director() { return engine::Director::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->step(1.0f / 60.0f);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // A card of class T built as the table builds it and added to the scene.
    template <class T>
    T* make(CardData data, engine::Node* parent = nullptr) {
        T* card = T::create();
        card->initComposition();
        card->setCardData(&data);
        (parent ? parent : scene)->addChild(card);
        return card;
    }

    // A special card of the factory's row `name`, built as the table builds it and added to the scene.
    template <class T = NodeCard>
    T* makeKind(const std::string& name, CardData data) {
        NodeCard* card = createCardKind(name);
        if (card == nullptr) return nullptr;
        card->initComposition();
        card->setCardData(&data);
        scene->addChild(card);
        return dynamic_cast<T*>(card);
    }

    static CardData plain(int num, int t) {
        CardData d;
        d.id = 1;
        d.num = num;
        d.type = t;
        return d;
    }

    // The frame a layout sprite shows, by the name it was given.
    static bool showsFrame(engine::Sprite* sprite, const std::string& name) {
        auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        return sprite && frame && sprite->getSpriteFrame() == frame;
    }

    std::filesystem::path dir_;
    engine::Scene* scene = nullptr;
};
