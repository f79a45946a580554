/*
 * Gives a test its own scratch directory, named after its suite and test, as both asset root and
 * store, and writes level files there, raw or scrambled. The engine is reset before the directory
 * is set up and again before it is deleted.
 */
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "cardgame/LevelFileFormat.h"
#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "support/GameNamespaces.h"

// A fresh engine whose assets and store live in a scratch directory of this test.
class LevelFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(PEAKS_BINARY_DIR) / "test-scratch" / "cardgame" /
               (std::string(info->test_suite_name()) + "." + info->name());
        // A run that was cut short may have left files here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "exactly");
        engine::UserDefault::setDataDirectory((dir_ / "data").string());
        engine::FileUtils::getInstance()->setAssetRoot(dir_.string());
    }
    void TearDown() override {
        engine::resetEngine();
        std::filesystem::remove_all(dir_);
    }

    void writeRaw(int level, const std::string& bytes) {
        std::ofstream out(dir_ / levelFilePath(level), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void writeLevel(int level, std::string json) {
        // Scrambles in place, so the text is taken by value and the caller's string stays as it
        // was.
        scrambleLevelBytes(json);
        writeRaw(level, json);
    }

    std::filesystem::path dir_;
};
