#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/director/Director.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/HomeFixture.h"

// A home scene test that loads the sprite sheets as start-up does and can draw a frame offscreen.
class HomeScreenshotTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        peaks::app::GameApplication::setUpAssets();
    }
    // Draws the next frame, saves it under the build folder and keeps it for the pixel checks.
    engine::SoftwareRenderer& shoot(const std::string& name) {
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        canvas_ = renderer.get();
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
        const std::filesystem::path dir = std::filesystem::path(PEAKS_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        canvas_->savePNG((dir / (name + ".png")).string());
        return *canvas_;
    }
    // Pixels of the magenta stand-in that a missing picture is drawn as.
    int standInPixels() const {
        int n = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const engine::Color4B c = canvas_->getPixel(x, y);
                n += c.r > 180 && c.g < 110 && c.b > 180;
            }
        return n;
    }
    // Pixels in the rectangle (screen coordinates, y down) that pass the test.
    template <class Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(canvas_->getPixel(x, y));
        return n;
    }

    engine::SoftwareRenderer* canvas_ = nullptr;
};
