#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "core/NodeVideoBridge.h"
#include "engine/base/Engine.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "host/HostCallbacks.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "support/GameNamespaces.h"

// A fresh store in a temporary directory, a UTC clock, a recording host and clean bridge state.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        // A folder of its own: a parameterised test's name holds a slash, which would leave the
        // folder above it behind after every run.
        std::string tmpl = (std::filesystem::temp_directory_path() / "peaks-core-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        engine::UserDefault::setDataDirectory(dir_.string());
        host::clearPendingCallbacks();
        host::setCurrentHost(&host_);
        NodeVideoBridge::state().type = kVideoFreeCoins;
        NodeVideoBridge::state().isReady = false;
        NodeVideoBridge::state().isWatchFinish = false;
    }
    void TearDown() override {
        host::setCurrentHost(nullptr);
        host::clearPendingCallbacks();
        engine::resetEngine();
        engine::UserDefault::destroyInstance();
        engine::LocalTime::useSystemClock();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    host::TestHost host_;
    std::filesystem::path dir_;
};
