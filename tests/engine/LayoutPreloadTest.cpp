#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/NodeDump.h"
#include "support/LayoutFixture.h"

using namespace engine;

namespace {

std::string wrap(const std::string& node) { return R"({"version": 1, "node": )" + node + "}"; }

const char* kPanel = R"({"name": "panel", "tag": 3, "children": [{"name": "a", "position": [1, 2]},
    {"kind": "text", "text": "hi", "name": "b", "fontSize": 31}]})";

class LayoutPreload : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        director()->setRenderer(std::make_unique<NullRenderer>());
    }
};

// What a file read on the worker builds is what reading it on the spot builds, and its labels'
// sizes read the same; each later use finds it parsed.
TEST_F(LayoutPreload, AFileReadOnTheWorkerBuildsWhatReadingItHereBuilds) {
    layout("panel.csb", wrap(kPanel));
    layout("same.csb", wrap(kPanel));
    EXPECT_TRUE(CSLoader::preload("panel.csb"));
    EXPECT_FALSE(CSLoader::preload("panel.csb")) << "already being read";
    EXPECT_FLOAT_EQ(CSLoader::textFontSize("panel.csb", {"b"}), 31);
    EXPECT_FALSE(CSLoader::isPreloading("panel.csb"));
    EXPECT_FALSE(CSLoader::preload("panel.csb")) << "parsed and unchanged";
    Node* preloaded = CSLoader::createNode("panel.csb");
    Node* direct = CSLoader::createNode("same.csb");
    ASSERT_NE(preloaded, nullptr);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(dumpTree(preloaded), dumpTree(direct));
}

struct PreloadCase {
    const char* name;
    // What happens to the file once its read has started on the worker.
    std::function<void(TempDir&)> after;
    // The root's name then built, empty for none.
    std::string built;
};

class PreloadCases : public LayoutPreload, public ::testing::WithParamInterface<PreloadCase> {};

// A read on the worker never gives what the file no longer holds, nor a half-built tree.
TEST_P(PreloadCases, WhatIsBuiltIsWhatTheFileHoldsWhenUsed) {
    layout("panel.csb", wrap(kPanel));
    ASSERT_TRUE(CSLoader::preload("panel.csb"));
    GetParam().after(tmp);
    Node* n = CSLoader::createNode("panel.csb");
    if (GetParam().built.empty()) {
        EXPECT_EQ(n, nullptr);
    } else {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getName(), GetParam().built);
    }
}

void rewrite(TempDir& dir, const std::string& json) { dir.write("panel.csb", json); }

const PreloadCase kCases[] = {
    {"Unchanged", [](TempDir&) {}, "panel"},
    {"ChangedSinceTheReadStarted",
     [](TempDir& t) { rewrite(t, wrap(R"({"name": "changed and longer", "children": []})")); }, "changed and longer"},
    {"DamagedSince", [](TempDir& t) { rewrite(t, "{\"version\": 1, \"node\": "); }, ""},
};

INSTANTIATE_TEST_SUITE_P(Files, PreloadCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing file is not asked for, and while nothing draws no file is read ahead: each is read
// when first used, so a headless run's frames do as they did.
TEST_F(LayoutPreload, NothingIsReadAheadForAMissingFileNorWhileNothingDraws) {
    EXPECT_FALSE(CSLoader::preload("missing.csb"));
    EXPECT_FALSE(CSLoader::isPreloading("missing.csb"));
    layout("panel.csb", wrap(kPanel));
    director()->setRenderer(nullptr);
    EXPECT_FALSE(CSLoader::preload("panel.csb"));
    EXPECT_FALSE(CSLoader::isPreloading("panel.csb"));
    ASSERT_NE(CSLoader::createNode("panel.csb"), nullptr);
}

// Reads still queued when the engine resets are finished or dropped, never left to hang it.
TEST_F(LayoutPreload, AResetWithReadsQueuedEndsCleanly) {
    std::vector<std::string> files;
    for (int i = 0; i < 20; ++i) files.push_back(layout("panel" + std::to_string(i) + ".csb", wrap(kPanel)));
    for (const std::string& f : files) EXPECT_TRUE(CSLoader::preload(f));
    resetEngine();
    FileUtils::getInstance()->setAssetRoot(tmp.path());
    director()->setRenderer(std::make_unique<NullRenderer>());
    EXPECT_TRUE(CSLoader::preload(files.front())) << "the reset dropped what was read";
    EXPECT_NE(CSLoader::createNode(files.front()), nullptr);
}

}  // namespace
