/*
 * Measures whether commits stay quick while the disk is slow, by placing a forwarding SQLite file
 * layer under the store. SetUp makes that layer the default, so the store picks it up when it
 * opens, and a flag then adds a delay to each sync. Syncs from threads other than the test's are
 * counted, which shows that checkpoints ran elsewhere. TearDown closes the store before the layer
 * is taken away.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/base/Engine.h"
#include "engine/storage/UserDefault.h"
#include "support/TempDir.h"

using engine::UserDefault;

namespace {

using Clock = std::chrono::steady_clock;

// A disk that is busy: while `slow` is set every sync takes kSyncDelay. The files are SQLite's own,
// reached through a file layer that only forwards (and counts the syncs of threads other than
// the test's).
constexpr auto kSyncDelay = std::chrono::milliseconds(250);
// Atomic because the test thread sets it while a checkpoint thread may be reading it inside a
// sync.
std::atomic<bool> slow{false};
std::atomic<int> otherThreadSyncs{0};
// Written in SetUp before the store opens, so threads started later only read it.
std::thread::id testThread;
sqlite3_vfs* realVfs = nullptr;

// SQLite sees only the base part, so base must stay the first member for the casts to hold. The
// real file object lies directly behind this struct in the same block.
struct SlowFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<SlowFile*>(f)->real; }

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
    [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xRead(real(f), b, n, o); },
    [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return real(f)->pMethods->xWrite(real(f), b, n, o); },
    [](sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); },
    [](sqlite3_file* f, int flags) {
        // Counted before the delay, so a sync that is still sleeping already shows as a running
        // checkpoint.
        if (std::this_thread::get_id() != testThread) ++otherThreadSyncs;
        if (slow) std::this_thread::sleep_for(kSyncDelay);
        return real(f)->pMethods->xSync(real(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->pMethods->xFileSize(real(f), n); },
    [](sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); },
    [](sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
    [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    [](sqlite3_file* f, int i, int n, int e, void volatile** p) { return real(f)->pMethods->xShmMap(real(f), i, n, e, p); },
    [](sqlite3_file* f, int o, int n, int flags) { return real(f)->pMethods->xShmLock(real(f), o, n, flags); },
    [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file* f, int d) { return real(f)->pMethods->xShmUnmap(real(f), d); },
    [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return real(f)->pMethods->xFetch(real(f), o, n, p); },
    [](sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); },
};

int openSlow(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<SlowFile*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
    // SQLite calls xClose only when pMethods is set. If the real open failed and left it null, the
    // wrapper must stay null too, or calls would be forwarded through a null table.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

class WalCheckpointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        realVfs = sqlite3_vfs_find(nullptr);
        ASSERT_NE(realVfs, nullptr);
        ASSERT_GE(realVfs->iVersion, 3);
        vfs_ = *realVfs;
        vfs_.zName = "slow-sync";
        // SQLite allocates this many bytes per file, so it must cover the wrapper and the real
        // file object that openSlow() places behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(SlowFile)) + realVfs->szOsFile;
        vfs_.xOpen = openSlow;
        ASSERT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
        testThread = std::this_thread::get_id();
        otherThreadSyncs = 0;
        UserDefault::setDataDirectory(dir_.path());
    }
    void TearDown() override {
        // The delay is switched off first, even after a failed assertion, so closing the store
        // does not wait on slow syncs.
        slow = false;
        // The store must be closed before vfs_ is unregistered, because its open files still go
        // through that layer.
        engine::resetEngine();
        UserDefault::setDataDirectory("");
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(realVfs, 1);
    }

    TempDir dir_;
    sqlite3_vfs vfs_{};
};

// The log fills past a checkpoint's size many times over while every sync takes a quarter of a
// second: each frame's commit stays quick, the checkpoints run (and sync) on their own thread,
// and every value is there when the store opens again.
TEST_F(WalCheckpointerTest, ABusyDiskDoesNotHoldUpACommit) {
    UserDefault* store = UserDefault::getInstance();
    // Opening and the first commit happen at full speed, so their setup work stays out of the
    // measurement.
    store->setIntegerForKey("opened", 1);
    ASSERT_TRUE(store->commit());
    slow = true;
    const std::string page(3000, 'p');
    auto slowest = Clock::duration::zero();
    for (int frame = 0; frame < 2 * engine::WalCheckpointer::kPages + 200; ++frame) {
        // Only 50 keys are rewritten in turn, so the data stays small while each commit adds to
        // the log.
        store->setStringForKey(("k" + std::to_string(frame % 50)).c_str(), page + std::to_string(frame));
        store->setIntegerForKey("frame", frame);
        const auto start = Clock::now();
        ASSERT_TRUE(store->commit());
        slowest = std::max(slowest, Clock::now() - start);
    }
    // The limit is 125 ms. A commit that did a single delayed sync itself would take at least 250
    // ms, which leaves room for ordinary scheduling noise.
    EXPECT_LT(slowest, kSyncDelay / 2) << "a commit waited for the disk";
    // A checkpoint thread may not have reached its sync yet, so the test gives it about two
    // seconds.
    for (int waited = 0; waited < 200 && otherThreadSyncs == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(otherThreadSyncs.load(), 0) << "no checkpoint ran";
    slow = false;
    UserDefault::destroyInstance();
    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey("frame", -1), 2 * engine::WalCheckpointer::kPages + 199);
    // Key k49 belongs to the last frame because 199 % 50 is 49 and 2 * kPages is taken to be a
    // multiple of 50. A new kPages must keep that true.
    EXPECT_EQ(store->getStringForKey("k49"), page + std::to_string(2 * engine::WalCheckpointer::kPages + 199));
}

}  // namespace
