#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cardgame/LevelData.h"
#include "cardgame/LevelFileFormat.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/GameNamespaces.h"
#include "support/TestDriver.h"

// A card-game scene running on the built asset tree, with fixture level files of the test searched
// first, a store of its own and frames driven by the test.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        decipherStringPool();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(PEAKS_BINARY_DIR) / "test-scratch" / "table" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "exactly");
        engine::UserDefault::setDataDirectory((dir_ / "data").string());
        engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        engine::FileUtils::getInstance()->addSearchPath(dir_.string());
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        director()->setOpenGLView(view);
        testdriver::registerScenes();
    }
    void TearDown() override {
        scene_ = nullptr;
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(dir_);
    }

    engine::Director* director() { return engine::Director::getInstance(); }
    void frames(int n) { testdriver::frames(n); }
    void seconds(float s) { testdriver::seconds(s); }
    void tap(engine::Node* node) { testdriver::tap(node); }

    void writeLevel(int level, std::string json) {
        scrambleLevelBytes(json);
        std::ofstream(dir_ / levelFilePath(level), std::ios::binary | std::ios::trunc) << json;
    }

    // Starts `level` in a new card-game scene and waits until the deal has ended and input is open.
    LayerCardTable* start(int level) {
        setCurrentLevel(level);
        scene_ = SceneGame::createScene();
        EXPECT_NE(scene_, nullptr);
        if (scene_ == nullptr) return nullptr;
        // A second start replaces the running scene: run would keep the old one, and the
        // new one would be freed at the end of the frame while the test still reads it.
        director()->replaceScene(scene_);
        LayerCardTable* t = scene_->gameLayer->table;
        settle(t);
        return t;
    }
    void settle(LayerCardTable* t) {
        for (int i = 0; i < 60 * 30 && (LevelSession::get().isForbid || t->pendingSteps() > 0); ++i) frames(1);
    }

    // Plays the one table card carrying `n` tickets of a kind onto a matching waste card and
    // waits (up to 15 s) for the won layer; null when it never opens.
    engine::Node* winWithTickets(LayerCardTable* t, int kind, int n) {
        NodeCard* card = t->model().table.empty() ? nullptr : t->nodeOf(t->model().table.front());
        if (card == nullptr) return nullptr;
        card->attachment<TicketsAttachment>()->counts[static_cast<size_t>(kind)] = n;
        t->nodeOf(t->model().waste().back())->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        engine::Node* won = nullptr;
        for (int i = 0; i < 60 * 15 && won == nullptr; ++i) {
            frames(1);
            won = scene_->gameLayer->getChildByName(LayerWin::nodeName());
        }
        return won;
    }

    std::filesystem::path dir_;
    SceneGame* scene_ = nullptr;
};

// The nodes showing a pile of the table's model, in pile order.
inline std::vector<NodeCard*> nodes(const LayerCardTable* t, const std::vector<TableModel::Card>& pile) {
    std::vector<NodeCard*> out;
    for (const auto& card : pile) out.push_back(t->nodeOf(card));
    return out;
}
inline std::vector<NodeCard*> tableNodes(const LayerCardTable* t) { return nodes(t, t->model().table); }
inline std::vector<NodeCard*> stockNodes(const LayerCardTable* t) { return nodes(t, t->model().stock); }
inline std::vector<NodeCard*> wasteNodes(const LayerCardTable* t) { return nodes(t, t->model().waste()); }

// The table card of a level file's card id; null once it has left the table.
inline NodeCard* cardById(const LayerCardTable* t, int id) {
    for (NodeCard* c : tableNodes(t))
        if (c->cardData.id == id) return c;
    return nullptr;
}

// A level file from its desks' JSON arrays and a few lists.
inline std::string levelJson(const std::string& desk, int bottomNum, const std::string& extra = "",
                             const std::string& spare = "") {
    std::string json = "{\"desk\":" + desk + ",\"bottomNum\":" + std::to_string(bottomNum) +
                       ",\"wildCost\":[900],\"starScores\":[100,200,300],\"bottomCardRewardCoins\":[10]";
    if (!extra.empty()) json += "," + extra;
    if (!spare.empty()) json += ",\"spare\":{\"desks\":" + spare + "}";
    return json + "}";
}
