#pragma once
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent key-value store. Reads come from memory; every set is written
// through to SQLite before it returns, so a killed process loses nothing.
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
    bool getBoolForKey(const char* key, bool defaultValue = false);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool hasKey(const char* key) const;
    void deleteValueForKey(const char* key);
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
    const Value* find(const char* key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
