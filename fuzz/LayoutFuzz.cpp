// A layout file of any bytes, built into a node tree over the built assets and drawn once by
// the software renderer, so sizes from the file reach the rasteriser and the label pictures.
#include <cstddef>
#include <cstdint>

#include "FuzzScratch.h"
#include "engine/base/Engine.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzzscratch::dir() / "layout.csb";
    fuzzscratch::write(file, data, size);
    // A fresh engine each time: the layout cache must not hand back the previous input.
    engine::resetEngine();
    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    if (engine::Node* root = engine::CSLoader::createNode(file.string())) {
        engine::SoftwareRenderer canvas(64, 36);
        canvas.beginFrame(engine::Size(1280, 720));
        root->visit(&canvas, engine::AffineTransform::IDENTITY);
        canvas.endFrame();
    }
    if (engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file.string())) {
        timeline->gotoFrameAndPause(timeline->getEndFrame());
    }
    engine::resetEngine();
    return 0;
}
