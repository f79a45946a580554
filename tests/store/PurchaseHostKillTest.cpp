#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/JniBridge.h"
#include "core/PurchasePoll.h"
#include "core/StoreProduct.h"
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
#include "support/StoreGame.h"
#include "support/TempDir.h"

namespace {

// What the store in the host does, as real stores do.
enum class Host {
    ResendsAfterAKill,  // each completion once, and every one again after each start
    Duplicates,         // each completion twice
    CancelsAndFails,    // a third cancelled, a third failed
    CancelsWithDuplicates,  // cancels, and an earlier completion reported again after each
    StrayReports,       // reports for cancelled requests and unknown products among the completions
    ReportsOnce,        // each completion once, never again
    OldHost,            // completions with neither purchase id nor request id, once each
};

enum Report : int { kReady, kPaying, kPaid, kSettled };
struct Message {
    int report;
    int product;
    long long requestId;
    long long serial;  // names the purchase id and the request's context
};
constexpr float kStep = 1.0f;  // a poll every frame
// Test bookkeeping, committed with each grant: the contexts granted, '*'-joined.
std::string grantedKey(int product) { return "kill_test_granted" + std::to_string(product); }

void send(int fd, const Message& m) {
    if (write(fd, &m, sizeof m) != sizeof m) _exit(1);
}

std::string purchaseId(long long serial) { return "kill-" + std::to_string(serial); }
std::string contextOf(long long serial) { return "k" + std::to_string(serial); }

std::vector<int> productsWithGrants() {
    std::vector<int> products;
    for (int p = kFirstStoreProduct; p <= kLastStoreProduct; ++p)
        if (PurchaseGrants::has(p)) products.push_back(p);
    return products;
}

// Every product's grant, recording the context it is granted with in the same frame.
void recordGrants() {
    for (int p : productsWithGrants()) {
        ProductGrant real = PurchaseGrants::get(p);
        PurchaseGrants::install(p, [p, real](engine::Node* scene) {
            auto* store = engine::UserDefault::getInstance();
            const std::string key = grantedKey(p);
            std::string list = store->getStringForKey(key.c_str(), "");
            store->setStringForKey(key.c_str(), list + (list.empty() ? "" : "*") + purchaseContext(p));
            real(scene);
        });
    }
}

// The store in the host: it answers nothing itself, the buyer below plays its part, but it
// learns each request's id as a real store's host would.
class RequestsSeen : public host::PlatformHost {
public:
    int queryPlatformValue(host::PlatformValue) override { return 0; }
    void sendPlatformMessage(host::PlatformMessage) override {}
    void requestPurchase(int, long long requestId) override { last = requestId; }
    void logEvent(const std::string&, const std::string&) override {}
    long long last = 0;
};

struct Paid {
    int product;
    long long requestId;
    long long serial;
};

// The game with its store, buying at random through a host that behaves as `kind`. With `settle`
// it only grants what is pending and reports when nothing is left. Never returns.
[[noreturn]] void runBuyer(const std::string& dataDir, int fd, Host kind, unsigned seed, long long serialBase,
                           const std::vector<Paid>& paidSoFar, bool settle) {
    static RequestsSeen seen;
    startStoreGame(dataDir, &seen, recordGrants);
    auto* director = engine::Director::getInstance();
    if (kind == Host::ResendsAfterAKill)
        for (const Paid& p : paidSoFar) host::notifyPurchaseCompleted(p.product, purchaseId(p.serial), p.requestId);
    director->step(kStep);
    if (settle) {
        const std::vector<int> products = productsWithGrants();
        for (int frame = 0; frame < 2000; ++frame) {
            int pending = 0;
            for (int p : products) pending += pendingPurchases(p);
            if (pending == 0) break;
            director->step(kStep);
        }
        engine::UserDefault::getInstance()->commit();
        send(fd, {kSettled, 0, 0, 0});
        _exit(0);
    }
    send(fd, {kReady, 0, 0, 0});
    std::mt19937 rng(seed);
    const std::vector<int> products = productsWithGrants();
    std::vector<long long> cancelled;
    std::vector<Paid> paid = paidSoFar;
    for (long long serial = serialBase;; ++serial) {
        const int product = products[rng() % products.size()];
        requestPurchase(product, contextOf(serial));
        const long long request = seen.last;
        const int roll = static_cast<int>(rng() % 3);
        const bool cancels = (kind == Host::CancelsAndFails || kind == Host::CancelsWithDuplicates ||
                              kind == Host::StrayReports) && roll != 0;
        if (cancels) {
            if (kind == Host::CancelsAndFails && roll == 2) {
                host::notifyPurchaseFailed(product, request);
            } else {
                host::notifyPurchaseCancelled(product, request);
            }
            cancelled.push_back(request);
            if (kind == Host::CancelsWithDuplicates && !paid.empty()) {
                const Paid& again = paid[rng() % paid.size()];
                host::notifyPurchaseCompleted(again.product, purchaseId(again.serial), again.requestId);
            }
            if (kind == Host::StrayReports) {
                host::notifyPurchaseCompleted(product, "", request);
                host::notifyItemBought(7 + static_cast<int>(rng() % 5));
            }
        } else {
            send(fd, {kPaying, product, request, serial});
            if (kind == Host::OldHost) host::notifyItemBought(product);
            else host::notifyPurchaseCompleted(product, purchaseId(serial), request);
            if (kind == Host::Duplicates) host::notifyPurchaseCompleted(product, purchaseId(serial), request);
            send(fd, {kPaid, product, request, serial});
            paid.push_back({product, request, serial});
        }
        director->step(kStep);
    }
}

// The contexts granted and the purchases still pending, per product, as the store on disk says.
struct OnDisk {
    std::map<int, std::vector<std::string>> granted;
    std::map<int, int> pending;
};

OnDisk readStore(const std::string& dataDir) {
    engine::resetEngine();
    engine::UserDefault::setDataDirectory(dataDir);
    auto* store = engine::UserDefault::getInstance();
    // A report on disk not yet applied is a pending purchase too: applied as the next start would.
    drainHostCallbacks();
    OnDisk disk;
    for (int p = kFirstStoreProduct; p <= kLastStoreProduct; ++p) {
        const std::string list = store->getStringForKey(grantedKey(p).c_str(), "");
        disk.granted[p];
        for (size_t start = 0; !list.empty() && start <= list.size();) {
            const size_t star = list.find('*', start);
            disk.granted[p].push_back(list.substr(start, star == std::string::npos ? std::string::npos : star - start));
            if (star == std::string::npos) break;
            start = star + 1;
        }
        disk.pending[p] = pendingPurchases(p);
    }
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    return disk;
}

class PurchaseHostKillTest : public ::testing::TestWithParam<Host> {};

// At least 100 kills at random moments among purchases, requests and grants of every product
// with a grant; after each, every paid purchase is granted or pending, once, with its own
// request's context, and nothing else is; at the end every one is granted.
TEST_P(PurchaseHostKillTest, EveryPaidPurchaseIsGrantedExactlyOnce) {
    ::setenv("TZ", "UTC", 1);
    const Host kind = GetParam();
    TempDir dir;
    const std::string dataDir = dir.path();
    std::mt19937 rng(std::random_device{}());
    std::vector<Paid> paid;
    int kills = 0;
    for (int round = 0; round <= 100; ++round) {
        SCOPED_TRACE(round);
        const bool settle = round == 100;
        engine::UserDefault::destroyInstance();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const unsigned seed = rng();
        std::optional<Paid> inFlight;
        auto note = [&](const Message& r) {
            if (r.report == kPaying) inFlight = Paid{r.product, r.requestId, r.serial};
            if (r.report == kPaid) {
                paid.push_back({r.product, r.requestId, r.serial});
                inFlight.reset();
            }
        };
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runBuyer(dataDir, fds[1], kind, seed, (round + 1) * 1000000LL, paid, settle);
        }
        close(fds[1]);
        Message m{};
        ASSERT_EQ(read(fds[0], &m, sizeof m), static_cast<ssize_t>(sizeof m)) << "the game did not start";
        if (settle) {
            ASSERT_EQ(m.report, kSettled);
        } else {
            ASSERT_EQ(m.report, kReady);
            // Some purchases first, however fast the build runs, then a moment among the next ones.
            for (int n = std::uniform_int_distribution<int>(0, 4)(rng); n > 0; n -= m.report == kPaid) {
                ASSERT_EQ(read(fds[0], &m, sizeof m), static_cast<ssize_t>(sizeof m));
                note(m);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 5000)(rng)));
            kill(pid, SIGKILL);
            ++kills;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!settle) {
            ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended on its own: " << WEXITSTATUS(status);
        }
        while (read(fds[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m)) note(m);
        close(fds[0]);
        const OnDisk disk = readStore(dataDir);
        std::map<int, int> expected;
        for (const Paid& p : paid) ++expected[p.product];
        // A report cut off by the kill was written whole or not at all; a host that re-sends
        // delivers it at the next start anyway.
        if (inFlight) {
            const int p = inFlight->product;
            const bool arrived = static_cast<int>(disk.granted.at(p).size()) + disk.pending.at(p) == expected[p] + 1;
            if (arrived) ++expected[p];
            if (arrived || kind == Host::ResendsAfterAKill) paid.push_back(*inFlight);
        }
        std::set<std::string> paidContexts;
        for (const Paid& p : paid) paidContexts.insert(contextOf(p.serial));
        std::set<std::string> seen;
        for (int p = kFirstStoreProduct; p <= kLastStoreProduct; ++p) {
            const int onDisk = static_cast<int>(disk.granted.at(p).size()) + disk.pending.at(p);
            ASSERT_EQ(onDisk, expected[p]) << "product " << p;
            if (settle) {
                EXPECT_EQ(disk.pending.at(p), 0) << "product " << p;
            }
            for (const std::string& context : disk.granted.at(p)) {
                EXPECT_TRUE(seen.insert(context).second) << "granted twice: " << context;
                // An old host names no request: its report takes the oldest one open.
                if (kind != Host::OldHost) {
                    EXPECT_TRUE(paidContexts.count(context)) << "never paid: " << context;
                }
            }
        }
    }
    EXPECT_GE(kills, 100);
    EXPECT_GT(paid.size(), 100u);
}

std::string hostName(const ::testing::TestParamInfo<Host>& info) {
    const char* names[] = {"ResendsAfterAKill", "Duplicates", "CancelsAndFails", "CancelsWithDuplicates",
                           "StrayReports",      "ReportsOnce", "OldHost"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(HostBehaviours, PurchaseHostKillTest,
                         ::testing::Values(Host::ResendsAfterAKill, Host::Duplicates, Host::CancelsAndFails,
                                           Host::CancelsWithDuplicates, Host::StrayReports, Host::ReportsOnce,
                                           Host::OldHost),
                         hostName);

}  // namespace
