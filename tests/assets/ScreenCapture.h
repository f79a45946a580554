#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"

// The picture of the frames drawn, and every picture name that came out as a placeholder.
class ScreenCapture : public engine::SoftwareRenderer {
public:
    ScreenCapture() : SoftwareRenderer(1280, 720) {}
    std::set<std::string> placeholders;

protected:
    void flush(const std::vector<engine::RenderCommand>& commands) override {
        for (const auto& c : commands)
            if (c.kind == engine::DrawKind::Placeholder) placeholders.insert(c.textureName);
        SoftwareRenderer::flush(commands);
    }
};

struct Rgb {
    int r, g, b;
};

// Share of the pixels in a screen rectangle (top-left origin) that the test accepts.
template <class Test>
double share(const engine::SoftwareRenderer& shot, int x0, int y0, int x1, int y1, Test test) {
    int hit = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++all) {
            const engine::Color4B c = shot.getPixel(x, y);
            hit += test(Rgb{c.r, c.g, c.b});
        }
    return all ? static_cast<double>(hit) / all : 0;
}
