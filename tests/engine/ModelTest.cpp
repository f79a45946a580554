/*
 * Draws a textured 3D die and checks what reaches the screen, either by counting coloured pixels
 * or by reading recorded draw commands. The pixel tests put the die on screen with showDie, turn
 * it with rollTo and classify the pixels around its centre with countPips. Other tests swap a
 * NullRenderer into the director to inspect the geometry of the last frame. The final one feeds
 * the mesh parser altered copies of a good file.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/model/Camera.h"
#include "engine/model/MeshFile.h"
#include "engine/model/MoveTo3D.h"
#include "engine/model/Sprite3D.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

const std::string kDie = "popsinger/browser_accessiblequickly_tra_popsinger.c3b";
const std::string kDieTexture = "popsinger/browser_accessiblequickly_rem_song.png";

// The angles that turn each face of the die to the viewer, faces 1 to 6.
const Vec3 kFaceAngles[6] = {{0, 0, 0}, {90, 0, 0}, {0, -90, 0}, {0, 90, 0}, {-90, 0, 0}, {0, 180, 0}};

struct PipCount {
    int red = 0, dark = 0, light = 0;
};

// Pips seen in a square around the screen centre of an RGBA image (rows top first).
PipCount countPips(const std::function<Color4B(int, int)>& pixel, int cx, int cy, int half) {
    PipCount n;
    // The ranges are half open, so half = 80 covers 160 x 160 = 25600 pixels, the faceArea that
    // callers pass on.
    for (int y = cy - half; y < cy + half; ++y)
        for (int x = cx - half; x < cx + half; ++x) {
            const Color4B p = pixel(x, y);
            // The blue layer behind the die (40, 60, 140) falls in none of the three groups,
            // because its blue is over the dark limit of 110 and its red is too low for the
            // others. Changing the layer's colour or these limits can make background count as
            // pips.
            if (p.r > 140 && p.g < 90 && p.b < 90) ++n.red;
            else if (p.r < 90 && p.g < 90 && p.b < 110 && p.b > p.r) ++n.dark;
            else if (p.r > 150 && p.g > 140 && p.b > 110) ++n.light;
        }
    return n;
}

// Each face shows its own pips: one red, then more dark ones for each higher face.
void expectFacesInOrder(const std::vector<PipCount>& faces, int faceArea) {
    // Guards the fixed indexes below; a failure returns from this helper only, not from the
    // calling test.
    ASSERT_EQ(faces.size(), 6u);
    EXPECT_GT(faces[0].red, faceArea / 40);
    EXPECT_LT(faces[0].dark, faceArea / 400);
    for (int f = 1; f < 6; ++f) {
        SCOPED_TRACE(f + 1);
        EXPECT_LT(faces[f].red, faceArea / 400);
        // Compares with the face before, so the list must run from face 1 to 6. With an area of
        // 25600, each face needs over 128 more dark pixels than the last.
        EXPECT_GT(faces[f].dark, faces[f - 1].dark + faceArea / 200);
        // The face is the ivory of the die, lit.
        EXPECT_GT(faces[f].light, faceArea / 2);
    }
}

class ModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The die's mesh and texture paths are relative, so the root has to be set before a test
        // loads them.
        FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    }
    // A die in the middle of the screen under a blue 2D layer that comes later in the tree.
    Sprite3D* showDie(float scale = 110) {
        Scene* scene = Scene::create();
        Sprite3D* die = Sprite3D::create(kDie, kDieTexture);
        // Callers assert on the result, so a die that fails to load stops the test before anything
        // uses it.
        if (!die) return nullptr;
        die->setPosition(640, 360);
        die->setScale(scale);
        // Without this the layer, added to the scene after the die, would be drawn over it.
        die->setGlobalZOrder(1);
        scene->addChild(die);
        scene->addChild(LayerColor::create(Color4B(40, 60, 140, 255), 1280, 720));
        director()->runWithScene(scene);
        frames(1);
        return die;
    }
    // Rolls the die the way the game does: a turn to the face's angles over half a second.
    void rollTo(Sprite3D* die, int face) {
        // Faces are numbered from 1 and the table from 0. The frames that follow must outlast the
        // half-second turn, or the pips would be counted mid-roll.
        die->runAction(RotateTo::create(0.5f, kFaceAngles[face - 1]));
        frames(40);
    }
};

TEST_F(ModelTest, TheDieShowsEachFaceOnTheSoftwareRenderer) {
    Sprite3D* die = showDie();
    ASSERT_NE(die, nullptr);
    std::vector<PipCount> faces;
    for (int face = 1; face <= 6; ++face) {
        rollTo(die, face);
        // A fresh image for each face, so no pixels carry over from the one before.
        SoftwareRenderer screen(1280, 720);
        director()->drawScene(&screen);
        screen.savePNG(std::string(PEAKS_BINARY_DIR) + "/die-face-" + std::to_string(face) + ".png");
        faces.push_back(countPips([&](int x, int y) { return screen.getPixel(x, y); }, 640, 360, 80));
    }
    expectFacesInOrder(faces, 160 * 160);
}

TEST_F(ModelTest, ATiltedContainerTurnsTheDieWithItAtItsSize) {
    Sprite3D* die = showDie();
    ASSERT_NE(die, nullptr);
    auto pipsNow = [&] {
        SoftwareRenderer screen(1280, 720);
        director()->drawScene(&screen);
        return countPips([&](int x, int y) { return screen.getPixel(x, y); }, 640, 360, 80);
    };
    rollTo(die, 4);
    const PipCount turnedItself = pipsNow();
    // The same turn given to a container holding the unturned die.
    die->setRotation3D({0, 0, 0});
    Node* container = Node::create();
    container->setPosition(640, 360);
    // Holds the die while it has no parent; removing it drops the scene's reference, which could
    // otherwise destroy it before the container takes it.
    die->retain();
    die->removeFromParent();
    // The position is now relative to the container, which already sits at the screen centre.
    die->setPosition(0, 0);
    container->addChild(die);
    die->release();
    director()->getRunningScene()->addChild(container);
    // Index 3 holds face 4's angles, the same turn that rollTo(die, 4) gave the die itself.
    container->setRotation3D(kFaceAngles[3]);
    frames(1);
    const PipCount turnedByContainer = pipsNow();
    EXPECT_NEAR(turnedByContainer.dark, turnedItself.dark, turnedItself.dark / 20);
    EXPECT_NEAR(turnedByContainer.light, turnedItself.light, turnedItself.light / 20);
    // Two counts of zero would pass the comparison above, so this proves that pips were seen at
    // all.
    EXPECT_GT(turnedItself.dark, 0);
}

TEST_F(ModelTest, TheDieShowsEachFaceOnTheSdlRenderer) {
    // SDL picks its video driver when video starts, so this must come before the window opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    DesktopWindow window;
    // Half the 1280 x 720 scene in each direction, so the die's centre is read at (320, 180) and
    // the counted square is 80 x 80.
    ASSERT_TRUE(window.open({"test", 640, 360, true})) << SDL_GetError();
    Sprite3D* die = showDie();
    ASSERT_NE(die, nullptr);
    auto* sdl = static_cast<SdlRenderer*>(director()->getRenderer());
    // After a present SDL no longer guarantees the back buffer's contents, and the pixels are read
    // back once the frames have run.
    sdl->setPresentOnEnd(false);
    std::vector<PipCount> faces;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(shot, nullptr);
    for (int face = 1; face <= 6; ++face) {
        rollTo(die, face);
        ASSERT_EQ(SDL_RenderReadPixels(window.getSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch), 0);
        if (face == 2) IMG_SavePNG(shot, (std::string(PEAKS_BINARY_DIR) + "/die-face-2-sdl.png").c_str());
        faces.push_back(countPips(
            [&](int x, int y) {
                // Rows are pitch bytes apart, which can be more than width * 4. RGBA32 means the
                // byte order R, G, B, A on either endianness.
                const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
                return Color4B(p[0], p[1], p[2], p[3]);
            },
            320, 180, 40));
    }
    SDL_FreeSurface(shot);
    expectFacesInOrder(faces, 80 * 80);
    window.close();
}

TEST_F(ModelTest, TheDieDrawsOverTheTwoDimensionalNodesAndOnlyItsFrontFaces) {
    Sprite3D* die = showDie();
    ASSERT_NE(die, nullptr);
    auto r = std::make_unique<NullRenderer>();
    // The director takes ownership in setRenderer, so this plain pointer is good only while that
    // renderer stays installed.
    NullRenderer* null = r.get();
    director()->setRenderer(std::move(r));
    frames(1);
    const std::vector<RenderCommand>& drawn = null->getLastFrame();
    // One command for the layer and one for the die, with the die last because of its global z
    // order.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn.back().kind, DrawKind::Triangles);
    // Facing the viewer square on, the die shows its front and the bent edges round it,
    // never the back half.
    const size_t shown = drawn.back().triangles.size() / 3;
    EXPECT_GT(shown, die->getTriangleCount() / 6);
    EXPECT_LT(shown, die->getTriangleCount() / 2);
}

TEST_F(ModelTest, MovingTheCameraZoomsTheSceneAndItsPositionReadsBack) {
    Scene* scene = Scene::create();
    LayerColor* square = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    // Centres the 100 x 100 square on (640, 360), where the camera looks.
    square->setPosition(590, 310);
    scene->addChild(square);
    director()->runWithScene(scene);
    auto r = std::make_unique<NullRenderer>();
    NullRenderer* null = r.get();
    director()->setRenderer(std::move(r));
    Camera* camera = Camera::getDefaultCamera(scene);
    EXPECT_EQ(camera, Camera::getDefaultCamera(scene));
    const Vec3 start = camera->getPosition3D();
    EXPECT_NEAR(start.x, 640, 1e-3);
    EXPECT_NEAR(start.y, 360, 1e-3);
    // 360 / tan(30°) is about 623.5, the distance at which a 60-degree view spans the 720 units of
    // height. Scene units then match screen units, which is why the square's left edge is expected
    // at 590 before the camera moves.
    EXPECT_NEAR(start.z, 360 / std::tan(3.14159265f / 6), 1e-2);
    frames(1);
    EXPECT_NEAR(null->getLastFrame().front().quad[0].x, 590, 1e-3);
    // The jackpot's zoom: 100 down and 200 nearer in 1.5 s.
    camera->runAction(MoveTo3D::create(1.5f, {start.x, start.y - 100, start.z - 200}));
    frames(95);
    const Vec3 end = camera->getPosition3D();
    EXPECT_NEAR(end.y, start.y - 100, 1e-2);
    EXPECT_NEAR(end.z, start.z - 200, 1e-2);
    // The square grows by the eye's distances and moves up as the camera goes down.
    const RenderCommand& c = null->getLastFrame().front();
    // About 623.5 / 423.5 = 1.472, so the square becomes 147.2 wide. Its lower edge is 50 above
    // the camera's new height of 260, which puts it at 360 + 50 * 1.472 = 433.6.
    const float k = start.z / end.z;
    EXPECT_NEAR(c.quad[1].x - c.quad[0].x, 100 * k, 0.1);
    EXPECT_NEAR(c.quad[0].y, 360 + (310 - 260) * k, 0.1);
}

TEST_F(ModelTest, MissingOrDamagedMeshesAreRefused) {
    EXPECT_EQ(Sprite3D::create("popsinger/none.c3b", kDieTexture), nullptr);
    EXPECT_EQ(Sprite3D::create(kDie, "popsinger/none.png"), nullptr);
    const std::vector<unsigned char> good = FileUtils::getInstance()->getDataFromFile(kDie);
    MeshData mesh;
    ASSERT_TRUE(parseMeshFile(good.data(), good.size(), mesh));
    // Writing the parsed mesh gives back the same bytes, so nothing in the file is lost in
    // reading.
    EXPECT_EQ(writeMeshFile(mesh), good);

    // Each change works on its own copy of the good bytes. The result is true only if the parser
    // refuses them and also leaves no vertices or indices behind.
    auto damaged = [&](const std::function<void(std::vector<uint8_t>&)>& change) {
        std::vector<uint8_t> bytes(good.begin(), good.end());
        change(bytes);
        MeshData out;
        const bool read = parseMeshFile(bytes.data(), bytes.size(), out);
        return !read && out.vertices.empty() && out.indices.empty();
    };
    EXPECT_TRUE(damaged([](auto& b) { b.resize(b.size() - 1); }));
    EXPECT_TRUE(damaged([](auto& b) { b.resize(10); }));
    EXPECT_TRUE(damaged([](auto& b) { b[0] = 'X'; }));
    EXPECT_TRUE(damaged([](auto& b) { b[6] = 2; }));
    // A vertex count far past the bytes.
    EXPECT_TRUE(damaged([](auto& b) { b[11] = 0x7F; }));
    // The last index past the vertices.
    EXPECT_TRUE(damaged([](auto& b) { b[b.size() - 1] = 0xFF; b[b.size() - 2] = 0xFF; }));
    // A NaN in the first vertex.
    EXPECT_TRUE(damaged([](auto& b) { b[16] = 0; b[17] = 0; b[18] = 0xC0; b[19] = 0x7F; }));
    // A mesh with no data is refused on writing too, with an empty result.
    EXPECT_TRUE(writeMeshFile(MeshData{}).empty());
}

}  // namespace
