/*
 * Covers the burst effect, which loads a layout, throws the pieces of its container outward and
 * then removes itself. One test checks how the container's property text becomes the start, end,
 * time and distance values. The others write a small layout file into a temporary directory, play
 * it in a scene and check at chosen moments where the pieces are and whether the effect is still
 * attached.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/NodeCsbEffect.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

TEST(CsbEffectTuning, FromTheContainersProperty) {
    struct Case { const char* property; float start, end, time, distance; };
    // The property is a list of names and values split by '*'. Unknown names are skipped with
    // their value, and a last name without a value changes nothing. "start80" has no separator, so
    // all four defaults stay.
    const Case cases[] = {
        {"", 30, 0, 1, 50},
        {"ab", 30, 0, 1, 50},
        {"start80", 30, 0, 1, 50},
        {"start*80*end*10*time*36*distance*90", 80, 10, 36, 90},
        {"time*12.5*colour*3", 30, 0, 12.5f, 50},
        {"distance*70*start", 30, 0, 1, 70},
    };
    for (const auto& c : cases) {
        const auto t = NodeCsbEffect::parseTuning(c.property);
        EXPECT_FLOAT_EQ(t.start, c.start) << c.property;
        EXPECT_FLOAT_EQ(t.end, c.end) << c.property;
        EXPECT_FLOAT_EQ(t.time, c.time) << c.property;
        EXPECT_FLOAT_EQ(t.distance, c.distance) << c.property;
    }
}

class CsbEffectTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The process id keeps test runs that go on at the same time out of each other's
        // directory.
        dir = std::filesystem::temp_directory_path() / ("peaks-burst-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        SceneTest::TearDown();
    }
    // Pieces at the given points in a container with the given property.
    std::string burst(const std::string& property, const std::vector<engine::Vec2>& points) {
        std::string pieces;
        // Pieces keep the order of the points, so a test can pick them by index.
        for (size_t i = 0; i < points.size(); ++i)
            pieces += std::string(i ? "," : "") + "{\"kind\": \"sprite\", \"name\": \"p" + std::to_string(i) +
                      "\", \"position\": [" + std::to_string(points[i].x) + ", " + std::to_string(points[i].y) + "]}";
        const std::string file = (dir / "burst.csb").string();
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before its path is handed on.
        std::ofstream(file) << "{\"node\": {\"name\": \"root\", \"children\": [{\"name\": \"" +
                                   getPoolString(pool::container) + "\", \"customProperty\": \"" + property +
                                   "\", \"children\": [" + pieces + "]}]}}";
        return file;
    }
    engine::Node* container(engine::Node* effect) {
        return effect->getChildren()[0]->getChildByName(getPoolString(pool::container));
    }
    std::filesystem::path dir;
};

TEST_F(CsbEffectTest, DefaultsLastAFrameAndAtMostAQuarterSecondMore) {
    auto* effect = NodeCsbEffect::create();
    // The effect leaves its parent during the test and is still asked for it afterwards, so the
    // test holds its own reference until the release at the end.
    effect->retain();
    effect->playCsbEffect(burst("", {{10, 0}, {0, 20}}), scene);
    EXPECT_EQ(effect->getParent(), scene);
    // The removal is due at about 0.317 s, between the checks at 0.25 s and 0.35 s.
    seconds(0.25f);
    EXPECT_EQ(effect->getParent(), scene);
    seconds(0.1f);
    EXPECT_EQ(effect->getParent(), nullptr) << "removed after 1/60 + 0.3 s";
    effect->release();
}

TEST_F(CsbEffectTest, PiecesFlyOutwardAndNearerOnesRelativelyFarther) {
    auto* effect = NodeCsbEffect::create();
    effect->retain();
    effect->playCsbEffect(burst("start*80*end*10*time*30*distance*90", {{0, 0}, {10, 0}, {0, 40}}), scene);
    engine::Node* box = container(effect);
    ASSERT_EQ(box->getChildrenCount(), 3u);
    // The references keep the pieces alive after they remove themselves, so their end positions
    // can still be read.
    engine::RefPtr<engine::Node> centre(box->getChildren()[0]), near(box->getChildren()[1]), far(box->getChildren()[2]);
    for (auto* p : {centre.get(), near.get(), far.get()}) {
        EXPECT_GE(p->getScale(), 0.4f - 1e-4);
        EXPECT_LE(p->getScale(), 0.6f + 1e-4);
        EXPECT_GE(p->getOpacity(), 128);
    }
    seconds(0.78f);  // every flight (at most 0.5 + 0.25 s) is over
    // Flights end at (0.5..0.9) x R: R = 4 x 0.8 x 90 + 10 = 298 near, 1 x 0.8 x 90 + 40 = 112 far.
    EXPECT_EQ(centre->getPosition().x, 0);
    EXPECT_EQ(centre->getPosition().y, 0);
    EXPECT_GE(near->getPositionX(), 0.5f * 298 - 1);
    EXPECT_LE(near->getPositionX(), 0.9f * 298 + 1);
    EXPECT_NEAR(near->getPositionY(), 0, 1e-3);
    EXPECT_GE(far->getPositionY(), 0.5f * 112 - 1);
    EXPECT_LE(far->getPositionY(), 0.9f * 112 + 1);
    // Measured against the starting distance, near travels to at least 149 / 10 = 14.9 and far to
    // at most 100.8 / 40 = 2.52, so random spread cannot turn the order round.
    EXPECT_GT(near->getPositionX() / 10, far->getPositionY() / 40);
    EXPECT_EQ(box->getChildrenCount(), 0u) << "pieces remove themselves";
    // With time 30 the effect goes at 30 / 60 + 0.3 = 0.8 s, after the check at 0.78 s and before
    // this one at 0.88 s.
    seconds(0.1f);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();
}

}  // namespace
