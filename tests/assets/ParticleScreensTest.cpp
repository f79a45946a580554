// The particles of the table's effects, drawn in software: the volcano rock's embers, the wild
// maker's sparkles and the lock's golden bits. Each is found where its effect puts it, read from its
// own file with its own picture, and the pixels it adds to the frame are its colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenCapture.h"
#include "cardgame/cards/NodeCard.h"
#include "core/Language.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

// Tests of the change a particle makes to a pixel (its colour less the table's under it), so that
// half-clear edges over the felt or a card count by the colour they add.
bool fiery(const Rgb& d) { return d.r - d.b > 80 && d.r - d.g > 30; }   // towards orange and red
bool violet(const Rgb& d) { return d.b - d.g > 60 && d.r - d.g > 40; }  // towards violet and pink
bool golden(const Rgb& d) { return d.r - d.b > 80 && d.g - d.b > 40; }  // towards yellow

class ParticleScreens : public SpecialTable {
protected:
    void SetUp() override {
        SpecialTable::SetUp();
        loadLanguageTable();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("browser_accessiblequickly_som_piano.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("home_pictures.plist");
    }
    void TearDown() override {
        if (shot_ != nullptr) {
            const auto dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screens";
            std::filesystem::create_directories(dir);
            shot_->savePNG((dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png")).string());
        }
        SpecialTable::TearDown();
    }
    // The one particle system on the table.
    engine::ParticleSystem* particles(LayerCardTable* t) {
        engine::ParticleSystem* found = nullptr;
        for (engine::Node* child : t->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) {
                EXPECT_EQ(found, nullptr) << "a second particle system";
                found = p;
            }
        return found;
    }
    // Draws the frame as it stands, with and without the particles (no time passes between the two),
    // and returns the share of the pixels around them that they turn to their colour.
    double ownColourShare(engine::ParticleSystem* p, std::function<bool(const Rgb&)> colour) {
        auto canvas = std::make_unique<ScreenCapture>();
        shot_ = canvas.get();
        director()->setRenderer(std::move(canvas));
        p->setVisible(false);
        testdriver::frames(1, 0.0f);
        const std::vector<uint8_t> without = shot_->getPixels();
        p->setVisible(true);
        testdriver::frames(1, 0.0f);
        for (const auto& name : shot_->placeholders) ADD_FAILURE() << "a placeholder for " << name;

        const engine::Vec2 at = p->getParent()->convertToWorldSpace(p->getPosition());
        const int cx = static_cast<int>(at.x), cy = 720 - static_cast<int>(at.y);
        int changed = 0, coloured = 0;
        for (int y = std::max(0, cy - 120); y < std::min(720, cy + 120); ++y)
            for (int x = std::max(0, cx - 120); x < std::min(1280, cx + 120); ++x) {
                const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 4;
                const engine::Color4B c = shot_->getPixel(x, y);
                // Faint edges blend with the table; the pixels a particle covers count.
                if (std::abs(c.r - without[i]) + std::abs(c.g - without[i + 1]) + std::abs(c.b - without[i + 2]) < 90) continue;
                ++changed;
                coloured += colour(Rgb{c.r - without[i], c.g - without[i + 1], c.b - without[i + 2]});
            }
        EXPECT_GT(changed, 150) << "the particles are drawn";
        return changed ? static_cast<double>(coloured) / changed : 0.0;
    }
    void expectOwnFile(engine::ParticleSystem* p) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isLoaded());
        EXPECT_FALSE(p->isUsingFallbackTexture()) << "its picture is drawn";
        EXPECT_GT(p->getParticleCount(), 5u);
    }
    ScreenCapture* shot_ = nullptr;
};

TEST_F(ParticleScreens, TheVolcanoRockTrailsEmbers) {
    LayerCardTable* t = play(desk({card(1, 8, -1, -300, 100), card(2, 0, 6, 0, 100)}));
    ASSERT_NE(t, nullptr);
    tap(cardById(t, 1)->touchButton);
    seconds(1.35f);  // the rock has fallen three quarters of its way
    engine::ParticleSystem* trail = particles(t);
    expectOwnFile(trail);
    EXPECT_GT(ownColourShare(trail, fiery), 0.8);
}

TEST_F(ParticleScreens, TheWildMakerSparklesOnItsWay) {
    LayerCardTable* t = play(desk({card(1, 0, 4, -300, 100, ",\"ti\":30"), card(2, 1, 9, 300, 100)}));
    ASSERT_NE(t, nullptr);
    tap(cardById(t, 1)->touchButton);
    seconds(0.3f);
    engine::ParticleSystem* sparks = particles(t);
    expectOwnFile(sparks);
    EXPECT_GT(ownColourShare(sparks, violet), 0.4);
}

TEST_F(ParticleScreens, TheLockOpensWithGoldenBits) {
    LayerCardTable* t = play(desk({card(1, 31, 6, 200, 100), card(2, 1, 9, -300, 100)}));
    ASSERT_NE(t, nullptr);
    tap(cardById(t, 1)->touchButton);
    seconds(0.25f);
    engine::ParticleSystem* bits = particles(t);
    expectOwnFile(bits);
    EXPECT_GT(ownColourShare(bits, golden), 0.8);
}

}  // namespace
