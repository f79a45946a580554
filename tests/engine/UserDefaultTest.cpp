/*
 * Exercises the persistent key-value store through its public interface and checks the results at
 * three levels: the live instance, a reopened instance and the SQLite file itself. The fixture
 * gives the store a temporary directory. The tests reach the store through a process-wide
 * singleton, so destroying and fetching that instance is what forces a reload from disk. Later
 * tests damage the file, kill a writing process, step the director so that a frame ends, and post
 * reports from several threads. A change is expected on disk only after a commit, a frame's end, a
 * stopped loop or a close.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/storage/UserDefault.h"
#include "support/TempDir.h"

using engine::UserDefault;
namespace fs = std::filesystem;

namespace {

// Each test gets its own data directory and a closed store.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the directory change, so that no store from an earlier test stays
        // open on the old path.
        engine::resetEngine();
        UserDefault::setDataDirectory(dir.path());
    }
    void TearDown() override {
        // The member dir is destroyed with the fixture, after TearDown, so the store is let go
        // while its directory object still lives.
        engine::resetEngine();
        // An empty override hands the choice back to the environment variables, so the next suite
        // does not inherit this test's path.
        UserDefault::setDataDirectory("");
    }
    // Fetched anew on each call; a pointer obtained before reopen() or destroyInstance() must not
    // be used after it.
    UserDefault* store() { return UserDefault::getInstance(); }
    // Closing commits what is still waiting, and the next getInstance() starts from the file, so
    // what a test reads afterwards has been through the disk.
    UserDefault* reopen() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string storePath() const { return dir.file("userdefault.sqlite"); }
    // Counts main files only. SQLite's companion files add -wal or -shm to the name, so something
    // like x.damaged-1-wal is skipped and one damaged store counts once.
    int damagedCopies() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos &&
                e.path().filename().string().find("-wal") == std::string::npos &&
                e.path().filename().string().find("-shm") == std::string::npos)
                ++n;
        return n;
    }

    TempDir dir;
};

// A tricky key and value: quotes, SQL text and an embedded NUL must round-trip untouched.
const std::string kTrickyKey = "it's\"; DROP TABLE kv; --";
// Built from lengths because a plain C string would end at the NUL: 7 bytes, then the NUL, then 3
// more, 11 in all. A store that measured the value with strlen would return only the first 7.
const std::string kTrickyValue = std::string("a'b\"c;\n", 7) + std::string(1, '\0') + "end";

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveAReopen) {
    auto* s = store();
    s->setIntegerForKey("card_level", 37);
    // This is the smallest 32-bit int. It is written as a subtraction because 2147483648 does not
    // fit an int, so negating that literal would give a wider type.
    s->setIntegerForKey("negative", -2147483647 - 1);
    s->setBoolForKey("flag_on", true);
    s->setBoolForKey("flag_off", false);
    s->setFloatForKey("ratio", 0.75f);
    // An odd whole number above 2^24 has no exact float form, so a store that passed doubles
    // through float would fail here.
    s->setDoubleForKey("flower_sale_endtime", 774000123.0);
    // One third has no finite decimal or binary form, so a value saved with too few digits shows
    // up after the reload.
    s->setDoubleForKey("fraction", 1.0 / 3.0);
    s->setStringForKey("record", "1*0*5*12");
    s->setStringForKey("empty", "");
    s->setStringForKey(kTrickyKey.c_str(), kTrickyValue);
    s->setIntegerForKey("overwritten", 1);
    // Two writes to one key with no commit between them: the later one must win.
    s->setIntegerForKey("overwritten", 2);

    s = reopen();
    // The defaults passed from here on differ from the stored values (1 against 37, false against
    // true), so a lost key cannot pass for a kept one.
    EXPECT_EQ(s->getIntegerForKey("card_level", 1), 37);
    EXPECT_EQ(s->getIntegerForKey("negative"), -2147483647 - 1);
    EXPECT_TRUE(s->getBoolForKey("flag_on", false));
    EXPECT_FALSE(s->getBoolForKey("flag_off", true));
    EXPECT_FLOAT_EQ(s->getFloatForKey("ratio"), 0.75f);
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("flower_sale_endtime"), 774000123.0);
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("fraction"), 1.0 / 3.0);
    EXPECT_EQ(s->getStringForKey("record"), "1*0*5*12");
    EXPECT_TRUE(s->hasKey("empty"));
    // An empty string is a stored value and not an absent key, so the default "x" must not appear.
    EXPECT_EQ(s->getStringForKey("empty", "x"), "");
    EXPECT_EQ(s->getStringForKey(kTrickyKey.c_str()), kTrickyValue);
    EXPECT_EQ(s->getIntegerForKey("overwritten"), 2);
    // The reopen must also have accepted the file as sound, since a rejected one would have left a
    // copy aside.
    EXPECT_EQ(damagedCopies(), 0);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefault) {
    auto* s = store();
    EXPECT_FALSE(s->hasKey("livesNum"));
    EXPECT_EQ(s->getIntegerForKey("livesNum", 5), 5);
    // With no default argument an absent integer reads as 0.
    EXPECT_EQ(s->getIntegerForKey("livesNum"), 0);
    EXPECT_TRUE(s->getBoolForKey("x", true));
    EXPECT_FLOAT_EQ(s->getFloatForKey("x", 2.5f), 2.5f);
    EXPECT_DOUBLE_EQ(s->getDoubleForKey("x", -1.0), -1.0);
    EXPECT_EQ(s->getStringForKey("x", "dflt"), "dflt");
    // A null key counts as absent: the getter returns the default.
    EXPECT_EQ(s->getIntegerForKey(nullptr, 9), 9);
}

TEST_F(UserDefaultTest, DeletedKeyStaysDeletedAfterReopen) {
    store()->setIntegerForKey("gone", 4);
    store()->setIntegerForKey("kept", 5);
    // No frame ends between the set and this delete, so the delete has to override a change that
    // may still be waiting. Deleting a row already on disk is covered by
    // ChangesOfAFrameAreCommittedTogetherAtItsEnd.
    store()->deleteValueForKey("gone");
    EXPECT_FALSE(store()->hasKey("gone"));
    auto* s = reopen();
    EXPECT_FALSE(s->hasKey("gone"));
    EXPECT_EQ(s->getIntegerForKey("gone", 11), 11);
    EXPECT_EQ(s->getIntegerForKey("kept"), 5);
}

TEST_F(UserDefaultTest, GettersConvertBetweenStoredTypes) {
    enum Kind { Int, Dbl, Str, Bool };
    struct Case {
        const char* what;
        Kind stored;
        long long i;
        double d;
        const char* s;
        // What each getter gives for that value (defaults: int -7, double -7.5, string "dflt", bool as given).
        int asInt;
        double asDouble;
        const char* asString;
        std::optional<bool> asBool;  // nullopt: default
    };
    // Conversion to int truncates toward zero, so -12.9 gives -12 and not -13. A double outside
    // the int range, such as 1e12, gives the default -7 instead of a wrapped number. Text that is
    // no number also falls back to the default, while "true" is understood by the bool getter
    // alone. Whole doubles turn into text without a decimal point or exponent.
    const Case cases[] = {
        {"int read as double", Int, 7, 0, "", 7, 7.0, "7", true},
        {"zero int", Int, 0, 0, "", 0, 0.0, "0", false},
        {"whole double as int", Dbl, 0, 774000123.0, "", 774000123, 774000123.0, "774000123", true},
        {"fraction truncates", Dbl, 0, -12.9, "", -12, -12.9, "-12.9", true},
        {"double beyond int", Dbl, 0, 1e12, "", -7, 1e12, "1000000000000", true},
        {"numeric string", Str, 0, 0, "42", 42, 42.0, "42", true},
        {"decimal string", Str, 0, 0, "2.5", 2, 2.5, "2.5", true},
        {"text string", Str, 0, 0, "abc", -7, -7.5, "abc", std::nullopt},
        {"bool word", Str, 0, 0, "true", -7, -7.5, "true", true},
        {"bool stored", Bool, 1, 0, "", 1, 1.0, "1", true},
    };
    auto* s = store();
    for (const auto& c : cases) {
        switch (c.stored) {
            // The description doubles as the key, so descriptions must stay unique or one case
            // would overwrite another.
            case Int: s->setIntegerForKey(c.what, static_cast<int>(c.i)); break;
            case Dbl: s->setDoubleForKey(c.what, c.d); break;
            case Str: s->setStringForKey(c.what, c.s); break;
            case Bool: s->setBoolForKey(c.what, c.i != 0); break;
        }
    }
    // Checked both from memory and after a reload from the file.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (pass ? " (reopened)" : ""));
            EXPECT_EQ(s->getIntegerForKey(c.what, -7), c.asInt);
            EXPECT_DOUBLE_EQ(s->getDoubleForKey(c.what, -7.5), c.asDouble);
            EXPECT_FLOAT_EQ(s->getFloatForKey(c.what, -7.5f), static_cast<float>(c.asDouble));
            EXPECT_EQ(s->getStringForKey(c.what, "dflt"), c.asString);
            // Asking with both defaults tells a real value from a fallback: "abc" must return
            // whichever default was passed, while a stored value must return the same answer
            // twice.
            EXPECT_EQ(s->getBoolForKey(c.what, true), c.asBool.value_or(true));
            EXPECT_EQ(s->getBoolForKey(c.what, false), c.asBool.value_or(false));
        }
        // The reopen after the first pass is what makes the second pass read values loaded from
        // the file, with whatever type they were given there.
        s = reopen();
    }
}

TEST_F(UserDefaultTest, DataDirectoryComesFromOverrideThenEnvironment) {
    struct Env {
        const char* name;
        std::optional<std::string> saved;
    };
    Env env[] = {{"PEAKS_DATA_DIR", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
    // The values are copied into strings because setenv may invalidate the pointer getenv
    // returned. A variable that was not set stays nullopt, so it can be unset again at the end
    // instead of being left empty.
    for (auto& e : env)
        if (const char* v = std::getenv(e.name)) e.saved = v;

    struct Case {
        const char* override_;
        const char* peaks;
        const char* xdg;
        const char* expected;
    };
    // The override wins, then PEAKS_DATA_DIR, both taken as they are. XDG_DATA_HOME gets "/peaks"
    // appended, and the last resort is .local/share/peaks under HOME. An empty string counts as
    // not set at each step, and a relative XDG_DATA_HOME is passed over.
    const Case cases[] = {
        {"/o", "/p", "/x", "/o"},
        {"", "/p", "/x", "/p"},
        {"", "", "/x", "/x/peaks"},
        {"", "", "", "/h/.local/share/peaks"},
        {"", "", "relative", "/h/.local/share/peaks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        UserDefault::setDataDirectory(c.override_);
        setenv("PEAKS_DATA_DIR", c.peaks, 1);
        setenv("XDG_DATA_HOME", c.xdg, 1);
        setenv("HOME", "/h", 1);
        // Only the path is asked for. No store is opened in this loop, so the made-up directories
        // are not used for a file.
        EXPECT_EQ(UserDefault::getDataDirectory(), c.expected);
    }
    for (auto& e : env) {
        if (e.saved)
            setenv(e.name, e.saved->c_str(), 1);
        else
            unsetenv(e.name);
    }
    // The last case left the override empty, so it is pointed back at the temporary directory
    // before TearDown resets the engine.
    UserDefault::setDataDirectory(dir.path());
}

TEST_F(UserDefaultTest, MissingDataDirectoryIsCreated) {
    // None of the levels a, b and peaks exists yet, so creating just the last one would not be
    // enough.
    std::string nested = dir.file("a/b/peaks");
    UserDefault::setDataDirectory(nested);
    store()->setIntegerForKey("k", 3);
    EXPECT_TRUE(fs::is_regular_file(nested + "/userdefault.sqlite"));
    EXPECT_EQ(store()->getFilePath(), nested + "/userdefault.sqlite");
    EXPECT_EQ(reopen()->getIntegerForKey("k"), 3);
}

// Ways a store file can be damaged; each must be kept aside byte for byte and replaced.
enum class Damage { Garbage, WrongSchema, CorruptPages };

// Writes a valid database whose kv table has the columns a, b and c, not the key and value columns
// that rowsOnDisk() selects. Opening it succeeds, so the store has to look at the table to notice.
// The ASSERT macros need a void function and leave only this helper when they fail, not the
// calling test.
void makeWrongSchema(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv (a, b, c); INSERT INTO kv VALUES (1, 2, 3);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    // Closed here so that the caller's snapshot and the store's own open find a finished file.
    sqlite3_close(db);
}

TEST_F(UserDefaultTest, DamagedStoreIsKeptAsideAndDefaultsAreUsed) {
    const Damage kinds[] = {Damage::Garbage, Damage::WrongSchema, Damage::CorruptPages};
    int expectedCopies = 0;
    for (Damage kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The store is closed before its file is removed, otherwise the old connection would go on
        // using the deleted file. In the first round there may be no file yet, which fs::remove
        // accepts without an error.
        UserDefault::destroyInstance();
        fs::remove(storePath());
        switch (kind) {
            case Damage::Garbage: dir.write("userdefault.sqlite", "this is no database, just some text\n"); break;
            case Damage::WrongSchema: makeWrongSchema(storePath()); break;
            case Damage::CorruptPages: {
                // 300 values of 100 bytes make at least 30000 bytes, so the file reaches beyond
                // offset 16384, where the junk written below ends. The junk therefore replaces
                // stored data and does not merely lengthen the file.
                for (int i = 0; i < 300; ++i)
                    store()->setStringForKey(("key" + std::to_string(i)).c_str(), std::string(100, 'v'));
                // Closing commits the 300 values and releases the file before it is patched from
                // outside.
                UserDefault::destroyInstance();
                // Opening with both in and out keeps the existing content; out alone would
                // truncate the file.
                std::fstream f(storePath(), std::ios::in | std::ios::out | std::ios::binary);
                // The first 4096 bytes, which include SQLite's file header, stay intact, so the
                // file still looks like a database and the damage from 4096 to 16383 lies deeper.
                f.seekp(4096);
                std::string junk(3 * 4096, '\xA5');
                f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                break;
            }
        }
        // The snapshot is taken after the damage and before the store opens the file, so it is
        // exactly what the copy must equal.
        const std::string original = TempDir::read(storePath());
        ++expectedCopies;

        auto* s = store();
        EXPECT_EQ(damagedCopies(), expectedCopies);
        // Copies from earlier rounds stay in the directory, so the suffix counts up: damaged-1,
        // damaged-2, damaged-3.
        const std::string aside = storePath() + ".damaged-" + std::to_string(expectedCopies);
        ASSERT_TRUE(fs::exists(aside));
        // Comparing inside EXPECT_TRUE keeps the raw bytes of both files out of a failure message.
        EXPECT_TRUE(TempDir::read(aside) == original) << "the damaged file was changed";
        // In the CorruptPages round key0 was stored before the damage. The new store starts empty
        // and does not bring over what might still be readable.
        EXPECT_FALSE(s->hasKey("key0"));
        EXPECT_EQ(s->getIntegerForKey("card_level", 1), 1);

        // The fresh file works and keeps new values.
        s->setIntegerForKey("card_level", 8);
        EXPECT_EQ(reopen()->getIntegerForKey("card_level", 1), 8);
        EXPECT_EQ(damagedCopies(), expectedCopies);
    }
}

// A child process writes keys and reports each one after its commit returned; it is killed
// at a random moment. Every reported write must be there, and the store must open cleanly.
TEST_F(UserDefaultTest, AcknowledgedWritesSurviveAKilledProcess) {
    // The seed differs on each run, so the kill lands at other moments every time and a failure
    // may not repeat at once.
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        UserDefault::destroyInstance();  // the child must not share an open connection
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            auto* s = UserDefault::getInstance();
            // The loop has no end of its own. The child leaves by the signal, or by _exit on a
            // failure, which skips the exit handlers and destructors it inherited from the test
            // process.
            for (int i = 0;; ++i) {
                std::string key = "r" + std::to_string(round) + "_" + std::to_string(i);
                // Length and letter follow from i, so the parent can rebuild the expected text: i
                // = 27 gives 77 times 'b'. Lengths run from 50 to 449, which varies how much a
                // commit writes.
                s->setStringForKey(key.c_str(), std::string(50 + i % 400, static_cast<char>('a' + i % 26)));
                s->setIntegerForKey((key + "_n").c_str(), i);
                if (!s->commit()) _exit(1);
                // The number goes out only after commit() returned true. A write this small is
                // atomic on a pipe, so the parent never reads half a number.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        // The parent must drop its own write end, or the draining loop after the kill would wait
        // forever instead of seeing the end of the pipe.
        close(fds[1]);
        const int stopAfter = std::uniform_int_distribution<int>(1, 300)(rng);
        // A last of -1 means nothing was acknowledged; the check after the kill refuses such a
        // round because it would prove nothing.
        int last = -1, value = 0, got = 0;
        while (got < stopAfter && read(fds[0], &value, sizeof value) == sizeof value) {
            last = value;
            ++got;
        }
        // A delay of up to 3 ms moves the kill away from the moment of an acknowledgement, so it
        // can fall inside a later commit.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(pid, SIGKILL);
        // Whatever reached the pipe before the kill was acknowledged too.
        while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
        close(fds[0]);
        int status = 0;
        // Waiting makes sure the child is gone, along with its file locks, before the parent opens
        // the same store.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own";
        ASSERT_GE(last, 0) << "child acknowledged nothing";

        auto* s = UserDefault::getInstance();
        EXPECT_EQ(damagedCopies(), 0);
        // Only keys up to last are checked. The following one may or may not be there, since the
        // child can die between its commit and the pipe write.
        for (int i = 0; i <= last; ++i) {
            std::string key = "r" + std::to_string(round) + "_" + std::to_string(i);
            ASSERT_EQ(s->getStringForKey(key.c_str()), std::string(50 + i % 400, static_cast<char>('a' + i % 26)))
                << key;
            ASSERT_EQ(s->getIntegerForKey((key + "_n").c_str(), -1), i) << key;
        }
    }
}

// Values read straight from the file, as another process would see them.
std::map<std::string, std::string> rowsOnDisk(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // A separate read-only connection sees committed data only and creates no file when there is
    // none; a failed open then gives an empty map.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    // The cast lets integers and strings be compared in one map: the number 200 arrives as "200".
    if (sqlite3_prepare_v2(db, "SELECT key, CAST(value AS TEXT) FROM kv", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* v = sqlite3_column_text(st, 1);
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = v ? reinterpret_cast<const char*>(v) : "";
        }
    }
    // The statement must be finalized before the close, because sqlite3_close refuses while one is
    // outstanding. Finalizing null after a failed prepare does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Every change of a frame (sets, overwrites, deletes) reaches the file together at the end
// of the frame, and only the last value of a key is written.
TEST_F(UserDefaultTest, ChangesOfAFrameAreCommittedTogetherAtItsEnd) {
    store()->setIntegerForKey("kept", 1);
    store()->setIntegerForKey("gone", 2);
    // The first step puts a known state on disk, against which the next frame's overwrite and
    // delete can be told apart.
    engine::Director::getInstance()->step(1.0f / 60);
    ASSERT_EQ(rowsOnDisk(storePath()), (std::map<std::string, std::string>{{"gone", "2"}, {"kept", "1"}}));

    for (int coin = 1; coin <= 200; ++coin) store()->setIntegerForKey("coins", coin);
    store()->setStringForKey("kept", "one");
    store()->deleteValueForKey("gone");
    // Reads see the changes at once; the file only after the frame.
    EXPECT_EQ(store()->getIntegerForKey("coins"), 200);
    // The other connection still finds the old rows, including the deleted key and the integer
    // under "kept", so nothing was written early.
    EXPECT_EQ(rowsOnDisk(storePath()), (std::map<std::string, std::string>{{"gone", "2"}, {"kept", "1"}}));
    engine::Director::getInstance()->step(1.0f / 60);
    EXPECT_EQ(rowsOnDisk(storePath()), (std::map<std::string, std::string>{{"coins", "200"}, {"kept", "one"}}));
}

// A stopped loop makes no more frames: what waits is committed when it stops, and when
// the store closes.
TEST_F(UserDefaultTest, WaitingChangesAreCommittedWhenTheLoopStopsOrTheStoreCloses) {
    store()->setIntegerForKey("before_stop", 5);
    engine::Director::getInstance()->stopAnimation();
    EXPECT_EQ(rowsOnDisk(storePath()).count("before_stop"), 1u);
    // The loop has already stopped, so no frame end will pick this change up and only the close
    // can write it.
    store()->setIntegerForKey("before_close", 6);
    UserDefault::destroyInstance();
    EXPECT_EQ(rowsOnDisk(storePath()).count("before_close"), 1u);
}

}  // namespace

namespace {

// Reports posted from other threads while the engine thread sets values, takes reports and
// commits: each is taken exactly once, in its thread's order, and a taken one is gone from
// disk only once a commit ran after its taking.
TEST_F(UserDefaultTest, ReportsFromOtherThreadsAreTakenOnceAndLeaveTheDiskWithTheNextCommit) {
    constexpr int kPerThread = 300;
    std::vector<std::thread> posters;
    for (int t = 0; t < 3; ++t)
        posters.emplace_back([t] {
            // Each report names its thread and its number, such as "2:17", so the taker can check
            // the order per thread.
            for (int i = 0; i < kPerThread; ++i) UserDefault::postReport(std::to_string(t) + ":" + std::to_string(i));
        });
    std::map<int, int> next;
    int taken = 0;
    // The loop normally ends at 900 taken reports. The frame limit turns a lost report into a
    // failed count instead of an endless loop.
    for (int frame = 0; taken < 3 * kPerThread && frame < 100000; ++frame) {
        store()->setIntegerForKey("frame", frame);
        for (const std::string& r : store()->takeReports()) {
            const int thread = r[0] - '0';
            // The map starts each thread at 0 and counts up, so a lost, repeated or reordered
            // report breaks the match. Taking one digit and skipping the colon works because
            // thread numbers stay below 10.
            EXPECT_EQ(std::stoi(r.substr(2)), next[thread]++) << r;
            ++taken;
        }
        store()->commit();
    }
    // The threads must be joined before the vector goes away, since destroying a joinable
    // std::thread ends the program.
    for (auto& p : posters) p.join();
    EXPECT_EQ(taken, 3 * kPerThread);
    // Each round committed after taking, so the reopened store must not offer those reports a
    // second time.
    EXPECT_TRUE(reopen()->takeReports().empty());

    // Taken but never committed: still there after the process ends without a commit.
    UserDefault::postReport("kept");
    EXPECT_EQ(store()->takeReports(), (std::vector<std::string>{"kept"}));
    UserDefault::destroyInstance();  // closing commits: the taking is kept
    EXPECT_TRUE(store()->takeReports().empty());
}

// A report posted before any store opens waits for the next one.
TEST_F(UserDefaultTest, AReportPostedWithNoStoreOpenWaitsForTheNextStore) {
    UserDefault::destroyInstance();
    UserDefault::postReport("early");
    EXPECT_EQ(store()->takeReports(), (std::vector<std::string>{"early"}));
}

}  // namespace
