#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "core/CoinStore.h"
#include "core/ItemCoinsCount.h"
#include "core/JniBridge.h"
#include "core/PurchasePoll.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/UserDefault.h"
#include "host/HostCallbacks.h"
#include "host/TestHost.h"
#include "store/LayerStoreCoins.h"
#include "store/StoreSetUp.h"
#include "support/GameNamespaces.h"
#include "support/StoreGame.h"
#include "support/TempDir.h"

namespace {

enum Report : int { kReady, kCompleting, kCompleted };
struct Message {
    int report;
    int product;
};
constexpr std::array<int, 3> kProducts{1, 2, 3};
constexpr float kStep = 1.0f;  // a poll every frame

void send(int fd, Report r, int product) {
    const Message m{r, product};
    if (write(fd, &m, sizeof m) != sizeof m) _exit(1);
}

// The game with its store: completes purchases through the host while the poll grants them,
// and reports each completion once its frame has committed it. Never returns.
[[noreturn]] void runBuyer(const std::string& dataDir, int fd, unsigned seed) {
    static host::TestHost host;
    auto* scene = startStoreGame(dataDir, &host);
    auto* director = engine::Director::getInstance();
    director->step(kStep);
    // The store opens on what the last run left.
    if (!openCoinStore(scene)) _exit(2);
    auto* store = dynamic_cast<LayerStoreCoins*>(scene->getChildByName("LayerStoreCoins"));
    for (int k = 1; k <= LayerStoreCoins::kPackCount; ++k)
        if (store == nullptr || store->buyButton(k) == nullptr) _exit(3);
    director->step(kStep);
    send(fd, kReady, 0);
    std::mt19937 rng(seed);
    for (;;) {
        const int product = kProducts[rng() % kProducts.size()];
        send(fd, kCompleting, product);
        host.scriptPurchase(host::PurchaseOutcome::Complete);
        requestPurchase(product);
        director->step(kStep);  // taken from the host and committed at the end of the frame
        send(fd, kCompleted, product);
        director->step(kStep);
    }
}

// What the store on disk says: the coins granted so far plus those still pending, per pack.
long long grantedPlusPending(const std::string& dataDir, int& granted) {
    engine::resetEngine();
    engine::UserDefault::setDataDirectory(dataDir);
    // A report on disk not yet applied is a pending purchase too: applied as the next start would.
    drainHostCallbacks();
    granted = ItemCoinsCount::count();
    long long total = granted;
    for (int p : kProducts) total += static_cast<long long>(pendingPurchases(p)) * LayerStoreCoins::coinsCount[p - 1];
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    return total;
}

// The program is killed at random moments while purchases complete and are granted, 200
// times. After each kill every completed purchase is either granted or still pending, never
// both and never twice, and the next run opens the store.
TEST(PurchaseKillTest, EveryCompletedPurchaseIsGrantedExactlyOnceAcrossKills) {
    ::setenv("TZ", "UTC", 1);
    TempDir dir;
    const std::string dataDir = dir.path();
    std::mt19937 rng(std::random_device{}());
    long long expected = 5000;  // the starting balance
    int granted = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        engine::UserDefault::destroyInstance();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runBuyer(dataDir, fds[1], rng());
        }
        close(fds[1]);
        Message m{};
        ASSERT_EQ(read(fds[0], &m, sizeof m), static_cast<ssize_t>(sizeof m)) << "the store did not open";
        ASSERT_EQ(m.report, kReady);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << WEXITSTATUS(status);
        int inFlight = 0;
        while (read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m)) {
            if (m.report == kCompleting) inFlight = m.product;
            if (m.report == kCompleted) {
                expected += LayerStoreCoins::coinsCount[m.product - 1];
                inFlight = 0;
            }
        }
        close(fds[0]);
        const long long onDisk = grantedPlusPending(dataDir, granted);
        // A completion cut off before its report may or may not have been committed, but whole.
        if (inFlight != 0 && onDisk == expected + LayerStoreCoins::coinsCount[inFlight - 1])
            expected = onDisk;
        ASSERT_EQ(onDisk, expected);
    }
    // The kills fell among grants, not only before them.
    EXPECT_GT(granted, 5000 + 15000 * 20);
}

}  // namespace
