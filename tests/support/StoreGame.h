#pragma once
#include <functional>
#include <string>

#include "core/JniBridge.h"
#include "core/PurchasePoll.h"
#include "core/StringPool.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/UserDefault.h"
#include "host/HostCallbacks.h"
#include "host/PlatformHost.h"
#include "store/StoreSetUp.h"
#include "support/GameNamespaces.h"

// A process that starts the game with its store on `dataDir`, as the kill tests run it: the
// host's reports taken each frame and the poll running on the scene. `afterInstall` may wrap the
// installed grants before the poll can run them.
inline engine::Scene* startStoreGame(const std::string& dataDir, host::PlatformHost* h,
                                     const std::function<void()>& afterInstall = {}) {
    engine::resetEngine();
    engine::UserDefault::setDataDirectory(dataDir);
    host::clearPendingCallbacks();
    host::setCurrentHost(h);
    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    // Names only: no pictures or texts, so each restart is quick.
    decipherStringPool();
    auto* scene = engine::Scene::create();
    auto* director = engine::Director::getInstance();
    director->runWithScene(scene);
    store::installStore();
    if (afterInstall) afterInstall();
    scene->addChild(NodePurchasePoll::create(PollScope::AllProducts));
    static int tick = 0;
    director->getScheduler()->scheduleUpdate(&tick, 0, [](float) { drainHostCallbacks(); });
    return scene;
}
