#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

// Copies a store's write-ahead log back into its file on a thread of its own, so the disk syncs a
// checkpoint needs never hold up the frame whose commit filled the log. The writer hands over the
// log's length after each commit; a checkpoint starts once kPages were added since the last one.
class WalCheckpointer {
public:
    static constexpr int kPages = 1000;

    WalCheckpointer() = default;
    ~WalCheckpointer() { stop(); }
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Opens the store a second time for the thread; false when it cannot (nothing runs then).
    bool start(const std::string& path);
    // Waits for a checkpoint under way and closes the second connection.
    void stop();
    void logLength(int pages);

private:
    void run();

    sqlite3* db_ = nullptr;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    // Log pages the last checkpoint copied; the writer starts the log over once all are copied.
    int copied_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
