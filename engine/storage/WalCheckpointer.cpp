/*
 * Runs SQLite checkpoints on a worker thread that has its own connection. logLength() raises due_
 * under the mutex and wakes run(), which does the copying and records how far it got in copied_.
 * stop() joins the worker before closing that connection, since a checkpoint may still be using
 * it.
 */
#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

namespace engine {

bool WalCheckpointer::start(const std::string& path) {
    stop();
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    stopping_ = false;
    due_ = false;
    copied_ = 0;
    worker_ = std::thread([this] { run(); });
    return true;
}

void WalCheckpointer::stop() {
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void WalCheckpointer::logLength(int pages) {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pages < copied_) copied_ = 0;  // the log was started over
        // With 1000 pages already copied, a length of 1999 starts nothing and 2000 makes a
        // checkpoint due.
        if (pages - copied_ < kPages) return;
        due_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) return;
        due_ = false;
        // Held during the checkpoint, the mutex would make logLength() wait for the disk.
        lock.unlock();
        // Passive: it copies what it can without waiting for the writer, which goes on meanwhile.
        int log = 0, copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
        lock.lock();
        if (rc == SQLITE_OK && copied >= 0) copied_ = copied;
    }
}

}  // namespace engine
