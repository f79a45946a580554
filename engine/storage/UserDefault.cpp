/*
 * Keeps settings in memory and writes the changed ones to an SQLite file in batches. Getters read
 * values_ alone; setters change values_ and mark the key in pending_, and commit() then writes the
 * marked keys in one transaction. Reports take another path: postReport stores a text at once,
 * also from another thread, takeReports hands the texts out, and the next commit deletes their
 * rows. One mutex guards the connection for commits and reports. When the file cannot be used, db_
 * is null and everything goes on in memory.
 */
#include "engine/storage/UserDefault.h"

#include <sqlite3.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/Engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

UserDefault* s_instance = nullptr;

// Guards the open store's connection and reports against a posting thread.
std::mutex& reportMutex() {
    // A local static is built on first use, so a report posted during static initialisation finds
    // the mutex ready.
    static std::mutex m;
    return m;
}
// The store that takes posted reports; set under reportMutex.
UserDefault* s_reporting = nullptr;
// Holds reports posted while no store takes them, before the first opening or after
// destroyInstance; getInstance hands them to the store it opens.
std::vector<std::string>& unopenedReports() {
    static std::vector<std::string> waiting;
    return waiting;
}

std::string& dataDirOverride() {
    static std::string dir;
    return dir;
}

// The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT. Other
// errors, such as a locked file or a full disk, do not count as damage, so the file stays where it
// is.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// from_chars stops at the first character it cannot use, so the check on `end` is what rejects
// "12abc" and "12.5".
std::optional<long long> parseInteger(std::string_view s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<double> parseDouble(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<long long> truncated(double d) {
    // Outside this range the cast is undefined; such a value is no integer we wrote.
    if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) return std::nullopt;
    // Rounds toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<long long>(std::trunc(d));
}

template <class V>
std::optional<long long> asInteger(const V& v) {
    if (auto* i = std::get_if<long long>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return truncated(*d);
    const auto& s = std::get<std::string>(v);
    // The integer form is tried first because a double holds only 53 bits: "9007199254740993" read
    // as a double would end in 2. "12.7" fails here and gives 12 through the double.
    if (auto i = parseInteger(s)) return i;
    if (auto d = parseDouble(s)) return truncated(*d);
    return std::nullopt;
}

template <class V>
std::optional<double> asDouble(const V& v) {
    if (auto* i = std::get_if<long long>(&v)) return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v)) return *d;
    return parseDouble(std::get<std::string>(v));
}

std::string formatDouble(double d) {
    // Whole numbers (end times, counts) read as plain integers rather than "1e+12".
    if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // whatever the locale: 0.1 gives "0.1".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

// Runs a statement that may return rows and discards them; returns the final code.
int execStatement(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs a prepared statement that returns no rows and leaves it ready for the next run.
bool runPrepared(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    // Needed after a failure too: SQLite refuses new bindings on a statement that was stepped and
    // not reset.
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

// Renames the store (and its WAL companions, so they stay a pair) to the first free
// "<path>.damaged-<n>"; nothing is deleted so the player's data can still be recovered.
bool moveAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        // A number is also taken when only its "-wal" file is left, so an old log is never paired
        // with a newly moved store.
        if (fs::exists(target, ec) || fs::exists(target + "-wal", ec)) continue;
        // The main file goes first. If that fails, nothing has been moved, and open() falls back
        // to memory.
        fs::rename(path, target, ec);
        if (ec) {
            std::fprintf(stderr, "UserDefault: cannot move damaged %s aside: %s\n", path.c_str(),
                         ec.message().c_str());
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
        }
        std::fprintf(stderr, "UserDefault: damaged store moved to %s; starting on defaults\n",
                     target.c_str());
        return true;
    }
    return false;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    return engineInstance(
        s_instance,
        [] {
            auto* store = new UserDefault();
            std::string dir = getDataDirectory();
            std::error_code ec;
            // A failure is only logged here; opening the file then fails by itself and leaves a
            // store that works in memory.
            fs::create_directories(dir, ec);
            if (ec)
                std::fprintf(stderr, "UserDefault: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
            store->open((fs::path(dir) / "userdefault.sqlite").string());
            // The waiting reports are taken over and the store is published under one lock, so a
            // report posted meanwhile lands either in the waiting list before it is emptied or in
            // the store, never between them.
            std::lock_guard<std::mutex> lock(reportMutex());
            for (const std::string& report : unopenedReports()) store->keepReport(report);
            unopenedReports().clear();
            s_reporting = store;
            return store;
        },
        &UserDefault::destroyInstance);
}

void UserDefault::destroyInstance() {
    // Must come before the lock below, since commit() takes the same mutex and it is not
    // recursive.
    if (s_instance) s_instance->commit();
    {
        std::lock_guard<std::mutex> lock(reportMutex());
        // Cleared before the delete, so that a posting thread goes back to the waiting list
        // instead of reaching a destroyed store.
        s_reporting = nullptr;
    }
    delete s_instance;
    s_instance = nullptr;
}

// Takes effect at the next opening; a store already open keeps its file.
void UserDefault::setDataDirectory(const std::string& dir) { dataDirOverride() = dir; }

// The first source that is set wins: the override, PEAKS_DATA_DIR, XDG_DATA_HOME, HOME, the user's
// passwd entry, then the current directory. The first two are used as they stand, while the others
// get a "peaks" folder below them: HOME=/home/u gives /home/u/.local/share/peaks.
std::string UserDefault::getDataDirectory() {
    if (!dataDirOverride().empty()) return dataDirOverride();
    if (const char* d = std::getenv("PEAKS_DATA_DIR"); d && *d) return d;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') return std::string(x) + "/peaks";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = ".";
    }
    return home + "/.local/share/peaks";
}

UserDefault::~UserDefault() { closeDb(); }

void UserDefault::closeDb() {
    // The second connection closes first, so the last one to close takes the final checkpoint.
    checkpointer_.stop();
    // Statements go before the connection, because sqlite3_close refuses to close while any is
    // left. Finalizing null does nothing, so this also cleans up after an opening that stopped
    // halfway.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(begin_);
    sqlite3_finalize(end_);
    sqlite3_finalize(postReport_);
    sqlite3_finalize(dropReport_);
    // Nulling the pointers lets closeDb run again, as it does in the destructor after a failed
    // open().
    upsert_ = erase_ = begin_ = end_ = postReport_ = dropReport_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool UserDefault::open(const std::string& path) {
    path_ = path;
    OpenResult r = tryOpen();
    if (r == OpenResult::Damaged) {
        // The connection is closed before its file is renamed. Rows already read are dropped,
        // since damage may show only partway through a table.
        closeDb();
        values_.clear();
        reports_.clear();
        // The second try creates a new file at the same path. There is no third: if the move or
        // this try fails, the store runs in memory.
        if (moveAside(path)) r = tryOpen();
    }
    if (r != OpenResult::Ok) {
        closeDb();
        values_.clear();
        reports_.clear();
        std::fprintf(stderr, "UserDefault: %s unusable (%s); values are kept in memory only\n",
                     path.c_str(), r == OpenResult::Damaged ? "damaged" : "cannot open");
        return false;
    }
    return true;
}

UserDefault::OpenResult UserDefault::tryOpen() {
    auto fail = [](int rc) { return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed; };
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually sets db_ even when opening fails, so the handle still has to be closed;
    // open() does that for every result but Ok.
    if (rc != SQLITE_OK) return fail(rc);
    // Waits up to 2000 ms for a lock held by another connection, such as the checkpointer's,
    // before reporting busy.
    sqlite3_busy_timeout(db_, 2000);

    // Checks first, so a damaged file is set aside exactly as it was found.
    {
        sqlite3_stmt* st = nullptr;
        if ((rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &st, nullptr)) != SQLITE_OK)
            return fail(rc);
        rc = sqlite3_step(st);
        // A sound file gives a single row, "ok"; a row with other text means damage, while no row
        // at all is judged by the error code. The text belongs to the statement, so it is compared
        // before finalize.
        bool ok = rc == SQLITE_ROW &&
                  std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
        if (!ok) return rc == SQLITE_ROW ? OpenResult::Damaged : fail(rc);
    }
    {
        sqlite3_stmt* st = nullptr;
        if ((rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(kv)", -1, &st, nullptr)) != SQLITE_OK)
            return fail(rc);
        std::vector<std::pair<std::string, int>> cols;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // Column 1 of table_info is the name and column 5 the place in the primary key, 0 for
            // none.
            cols.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                              sqlite3_column_int(st, 5));
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return fail(rc);
        const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"value", 0}};
        // No columns means the table does not exist yet, as in a new file. Any other layout is
        // treated as damage, so the file is moved aside whole rather than written to.
        if (!cols.empty() && cols != expected) return OpenResult::Damaged;
    }

    // WAL: a commit is in the log before it returns, so it survives a killed process. The log
    // is synced at checkpoints only, so a busy disk does not stall each frame's commit.
    if ((rc = execStatement(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
    if ((rc = execStatement(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    // The value column has no declared type, so each value keeps the type it was written with.
    rc = execStatement(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc);

    {
        sqlite3_stmt* st = nullptr;
        if ((rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &st, nullptr)) != SQLITE_OK)
            return fail(rc);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(st, 0);
            if (!k) continue;
            // The length comes from SQLite and not from a terminator, so a key with a zero byte
            // inside stays whole.
            std::string key(reinterpret_cast<const char*>(k), sqlite3_column_bytes(st, 0));
            switch (sqlite3_column_type(st, 1)) {
                case SQLITE_INTEGER: values_[key] = static_cast<long long>(sqlite3_column_int64(st, 1)); break;
                case SQLITE_FLOAT: values_[key] = sqlite3_column_double(st, 1); break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* p = sqlite3_column_blob(st, 1);
                    int n = sqlite3_column_bytes(st, 1);
                    values_[key] = std::string(p ? static_cast<const char*>(p) : "", n);
                    break;
                }
                default: break;  // NULL: treated as absent
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return fail(rc);
        // A write slot for each key kept: the first write of a kept key takes no memory either.
        for (const auto& entry : values_) pending_.try_emplace(entry.first);
    }

    // Prepared after the table is created, since preparing fails without it, and kept until
    // closeDb so that commits parse no SQL.
    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v3(db_, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // Without the thread the connection checkpoints on its own, at commits (SQLite's default).
    if (checkpointer_.start(path_)) {
        // SQLite's own automatic checkpoint uses this same hook, so setting it turns that off. It
        // is called after each commit in WAL mode with the number of pages in the log, which is
        // passed on to the checkpointer.
        sqlite3_wal_hook(
            db_,
            [](void* self, sqlite3*, const char*, int pages) {
                static_cast<WalCheckpointer*>(self)->logLength(pages);
                return SQLITE_OK;
            },
            &checkpointer_);
    }
    // AUTOINCREMENT never reuses an id, so deleting a taken report cannot hit a later one. Ids
    // start at 1, which leaves 0 to mark a report that is not on disk.
    rc = execStatement(db_, "CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY AUTOINCREMENT, report TEXT NOT NULL)");
    if (rc != SQLITE_OK) return fail(rc);
    {
        sqlite3_stmt* st = nullptr;
        if ((rc = sqlite3_prepare_v2(db_, "SELECT id, report FROM reports ORDER BY id", -1, &st, nullptr)) != SQLITE_OK)
            return fail(rc);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const void* p = sqlite3_column_blob(st, 1);
            const int n = sqlite3_column_bytes(st, 1);
            reports_.push_back({sqlite3_column_int64(st, 0), std::string(p ? static_cast<const char*>(p) : "", n)});
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return fail(rc);
    }
    rc = sqlite3_prepare_v3(db_, "INSERT INTO reports (report) VALUES (?1)", -1, SQLITE_PREPARE_PERSISTENT,
                            &postReport_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v3(db_, "DELETE FROM reports WHERE id = ?1", -1, SQLITE_PREPARE_PERSISTENT, &dropReport_,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // IMMEDIATE takes the write lock at the start, so a busy database shows up here and not after
    // some rows are written.
    rc = sqlite3_prepare_v3(db_, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_prepare_v3(db_, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &end_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return OpenResult::Ok;
}

// Null covers both a null key and an absent one, so the getters return their default for either.
const UserDefault::Value* UserDefault::find(const char* key) const {
    if (!key) return nullptr;
    auto it = values_.find(std::string_view(key));
    return it == values_.end() ? nullptr : &it->second;
}

// Takes no lock, unlike the report methods, so settings must be changed on the thread that
// commits. The key is marked even if the value is the same as before.
void UserDefault::write(const char* key, const Value& v) {
    if (!key) return;
    if (auto it = values_.find(std::string_view(key)); it != values_.end())
        it->second = v;
    else
        values_.emplace(key, v);
    markPending(key, v);
}

// An empty value means the row is to be deleted. dirtyCount_ counts keys, not calls: setting one
// key three times before a commit adds 1, and only the last value is written.
void UserDefault::markPending(const char* key, std::optional<Value> v) {
    auto it = pending_.find(std::string_view(key));
    if (it == pending_.end()) it = pending_.emplace(key, Pending{}).first;
    it->second.value = std::move(v);
    if (!it->second.dirty) ++dirtyCount_;
    it->second.dirty = true;
}

// The slots stay in the map with their old values, which are ignored until the key is marked
// again; a key written every frame thus reuses its slot.
void UserDefault::clearPending() {
    for (auto& [key, slot] : pending_) slot.dirty = false;
    dirtyCount_ = 0;
}

bool UserDefault::writeRow(const std::string& key, const std::optional<Value>& v) {
    sqlite3_stmt* st = v ? upsert_ : erase_;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // SQLITE_STATIC makes no copy, so key and value must outlive the step; commit() passes them
    // straight from their slot in pending_.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The delete statement has only the key to bind. Deleting a key with no row also ends in
    // SQLITE_DONE and counts as success.
    if (!v) {
    } else if (auto* i = std::get_if<long long>(&*v)) {
        sqlite3_bind_int64(st, 2, *i);
    } else if (auto* d = std::get_if<double>(&*v)) {
        sqlite3_bind_double(st, 2, *d);
    } else {
        const auto& s = std::get<std::string>(*v);
        sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

bool UserDefault::commit() {
    std::lock_guard<std::mutex> lock(reportMutex());
    if (dirtyCount_ == 0 && takenReports_.empty()) return true;
    if (!db_) {
        // Memory only: there is nowhere to write to.
        clearPending();
        takenReports_.clear();
        return false;
    }
    // The first failure stops all the steps after it, so COMMIT runs only when every row went
    // through.
    bool ok = runPrepared(begin_);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it)
        if (it->second.dirty) ok = writeRow(it->first, it->second.value);
    // Taken reports are deleted in the same transaction as the settings, so whatever their taker
    // stored about them and their removal reach the file together or not at all.
    for (size_t i = 0; ok && i < takenReports_.size(); ++i) {
        sqlite3_bind_int64(dropReport_, 1, takenReports_[i]);
        ok = runPrepared(dropReport_);
    }
    ok = ok && runPrepared(end_);
    if (!ok) {
        // Reported once per run of failures, not every frame.
        if (!lastCommitFailed_)
            std::fprintf(stderr, "UserDefault: commit of %zu changes failed: %s\n", dirtyCount_,
                         sqlite3_errmsg(db_));
        // Autocommit is on when BEGIN failed or SQLite has already rolled back, and ROLLBACK would
        // then be an error. It runs after the message is printed, as it would replace the error
        // text.
        if (!sqlite3_get_autocommit(db_)) execStatement(db_, "ROLLBACK");
        lastCommitFailed_ = true;
        // The marks and the taken ids are kept, so the next commit tries all of them again.
        return false;
    }
    lastCommitFailed_ = false;
    clearPending();
    takenReports_.clear();
    return true;
}

// The caller must hold reportMutex, as postReport and getInstance do; this keeps the insert out of
// a transaction that commit() has open.
void UserDefault::keepReport(const std::string& text) {
    long long id = 0;
    if (db_) {
        // Its own transaction, outside any frame's: on disk before the poster goes on.
        sqlite3_bind_text(postReport_, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        // If the insert fails, id stays 0 and the report lives in memory only.
        if (runPrepared(postReport_)) id = sqlite3_last_insert_rowid(db_);
        else std::fprintf(stderr, "UserDefault: report kept in memory only: %s\n", sqlite3_errmsg(db_));
        sqlite3_clear_bindings(postReport_);
    }
    reports_.push_back({id, text});
}

void UserDefault::postReport(const std::string& report) {
    std::lock_guard<std::mutex> lock(reportMutex());
    if (s_reporting) s_reporting->keepReport(report);
    else unopenedReports().push_back(report);
}

std::vector<std::string> UserDefault::takeReports() {
    std::lock_guard<std::mutex> lock(reportMutex());
    std::vector<std::string> texts;
    texts.reserve(reports_.size());
    for (Report& r : reports_) {
        // The row stays until the next commit; if the process ends before that, the report is read
        // again at the next opening. A report with id 0 has no row to delete.
        if (r.id != 0) takenReports_.push_back(r.id);
        texts.push_back(std::move(r.text));
    }
    reports_.clear();
    return texts;
}

// Reports already handed to a store are not affected.
void UserDefault::dropUnopenedReports() {
    std::lock_guard<std::mutex> lock(reportMutex());
    unopenedReports().clear();
}

// Unlike getInstance(), this does not open a store when there is none.
void UserDefault::commitOpenStore() {
    if (s_instance) s_instance->commit();
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const Value* v = find(key);
    if (!v) return defaultValue;
    auto i = asInteger(*v);
    // A number too big for int gives the default instead of being cut down: a stored 3000000000 is
    // returned only by getInteger64ForKey.
    if (!i || *i < INT_MIN || *i > INT_MAX) return defaultValue;
    return static_cast<int>(*i);
}

long long UserDefault::getInteger64ForKey(const char* key, long long defaultValue) {
    const Value* v = find(key);
    if (!v) return defaultValue;
    return asInteger(*v).value_or(defaultValue);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const Value* v = find(key);
    if (!v) return defaultValue;
    // Only these exact words are matched; other text is read as a number, so "0" is false, "0.5"
    // is true and "yes" gives the default.
    if (auto* s = std::get_if<std::string>(v)) {
        if (*s == "true") return true;
        if (*s == "false") return false;
    }
    auto d = asDouble(*v);
    return d ? *d != 0.0 : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const Value* v = find(key);
    if (!v) return defaultValue;
    auto d = asDouble(*v);
    return d ? static_cast<float>(*d) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const Value* v = find(key);
    if (!v) return defaultValue;
    auto d = asDouble(*v);
    return d ? *d : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const Value* v = find(key);
    if (!v) return defaultValue;
    if (auto* s = std::get_if<std::string>(v)) return *s;
    if (auto* i = std::get_if<long long>(v)) return std::to_string(*i);
    return formatDouble(std::get<double>(*v));
}

void UserDefault::setIntegerForKey(const char* key, int value) { write(key, static_cast<long long>(value)); }
void UserDefault::setInteger64ForKey(const char* key, long long value) { write(key, value); }
// Kept as an integer, so getStringForKey returns "1" and not "true".
void UserDefault::setBoolForKey(const char* key, bool value) { write(key, value ? 1LL : 0LL); }
void UserDefault::setFloatForKey(const char* key, float value) { write(key, static_cast<double>(value)); }
void UserDefault::setDoubleForKey(const char* key, double value) { write(key, value); }
void UserDefault::setStringForKey(const char* key, const std::string& value) { write(key, value); }

bool UserDefault::hasKey(const char* key) const { return find(key) != nullptr; }

// Getters see the key as absent at once, while its row stays in the file until the next commit.
// The key is marked even if it had no value.
void UserDefault::deleteValueForKey(const char* key) {
    if (!key) return;
    auto it = values_.find(std::string_view(key));
    if (it != values_.end()) values_.erase(it);
    markPending(key, std::nullopt);
}

}  // namespace engine
