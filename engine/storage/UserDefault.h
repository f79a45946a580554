#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store. Reads come from memory. Sets and deletes wait in
// memory and are committed to SQLite together by commit(), which the director calls once
// at the end of each frame and when the loop stops (and which runs when the store closes):
// a frame makes at most one commit, however many values it changed. A killed process
// loses only the writes of the frame it was in; a committed write survives it (WAL).
// A power cut may also lose the last commits before the last checkpoint (synchronous=NORMAL),
// but never leaves the file damaged. Checkpoints run on a thread of their own, so a commit never
// waits for the disk.
// The file is "<data dir>/userdefault.sqlite"; the data dir is $PEAKS_DATA_DIR when set,
// else the user's data directory (XDG_DATA_HOME or ~/.local/share)/peaks.
// A damaged file is renamed aside ("userdefault.sqlite.damaged-<n>") and the store starts empty.
class UserDefault {
public:
    static UserDefault* getInstance();
    static void destroyInstance();
    // Directory used by the next getInstance(); overrides the environment (tests, --data-dir).
    // It stays set across engine resets; "" goes back to the environment.
    static void setDataDirectory(const std::string& dir);
    static std::string getDataDirectory();

    int getIntegerForKey(const char* key, int defaultValue = 0);
    // The whole 64-bit range; the default for no whole number.
    long long getInteger64ForKey(const char* key, long long defaultValue = 0);
    bool getBoolForKey(const char* key, bool defaultValue = false);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setIntegerForKey(const char* key, int value);
    void setInteger64ForKey(const char* key, long long value);
    void setBoolForKey(const char* key, bool value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key) const;
    void deleteValueForKey(const char* key);

    // Writes the waiting changes in one transaction; false when they could not be written
    // (they are kept and tried again at the next commit). True when nothing waits.
    bool commit();
    // Commits the open store's changes, if a store is open; opens none.
    static void commitOpenStore();

    // Reports from another thread (a host's callbacks), kept apart from the values: a report is
    // on disk when postReport returns, so a process killed right after keeps it. Any thread may
    // post; with no store open the report waits in memory for the next store that opens.
    static void postReport(const std::string& report);
    // Engine thread: the reports not yet taken, oldest first. A taken report leaves the disk
    // with the next successful commit, together with whatever its reader changed, so each is
    // applied exactly once even across kills.
    std::vector<std::string> takeReports();
    // Forgets the reports waiting for a store to open (a fresh process, for tests).
    static void dropUnopenedReports();
    std::string getFilePath() const { return path_; }

private:
    using Value = std::variant<long long, double, std::string>;
    UserDefault() = default;
    ~UserDefault();
    enum class OpenResult { Ok, Damaged, Failed };
    bool open(const std::string& path);
    OpenResult tryOpen();
    void closeDb();
    void write(const char* key, const Value& v);
    bool writeRow(const std::string& key, const std::optional<Value>& v);
    const Value* find(const char* key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    // Prepared once: a frame's commit then parses no SQL.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* end_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // A write slot per key ever written, kept across commits so a repeated write takes no
    // memory; `dirty` marks the changes since the last commit, no value means deleted.
    struct Pending {
        std::optional<Value> value;
        bool dirty = false;
    };
    std::map<std::string, Pending, std::less<>> pending_;
    size_t dirtyCount_ = 0;
    void markPending(const char* key, std::optional<Value> v);
    void clearPending();
    bool lastCommitFailed_ = false;
    // Reports: posted (id 0 when not on disk) and taken but not yet deleted by a commit.
    struct Report {
        long long id = 0;
        std::string text;
    };
    void keepReport(const std::string& text);
    std::vector<Report> reports_;
    std::vector<long long> takenReports_;
    sqlite3_stmt* postReport_ = nullptr;
    sqlite3_stmt* dropReport_ = nullptr;
    // Takes the checkpoints (and their disk syncs) off the thread that commits.
    WalCheckpointer checkpointer_;
};

}  // namespace engine
