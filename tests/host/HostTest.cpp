/*
 * Checks both directions between the game and its host. Calls go out as value queries, messages,
 * events and purchase requests; answers come back into a pending store that belongs to the whole
 * process, where they wait until a take function removes them. Because that store is shared, a
 * test must take or clear what an earlier step left before it can judge the next one. DesktopHost
 * acts by itself and writes a log, with time passing only through update, while TestHost records
 * calls and follows a script.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/UserDefault.h"
#include "host/DesktopHost.h"
#include "host/HostCallbacks.h"
#include "host/TestHost.h"

namespace {

// Gives each test its own directory and an empty callback store. The process id and the test's
// name are both in the path, so test processes running side by side do not share files.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::clearPendingCallbacks();
        dir_ = std::filesystem::temp_directory_path() /
               ("peaks-host-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // The instance is dropped before the directory changes, so that the next use creates a new
        // one there instead of going on with the old data.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDataDirectory((dir_ / "data").string());
    }
    void TearDown() override {
        host::clearPendingCallbacks();
        // The store's instance goes before its directory is deleted, so nothing is left that could
        // write into a removed folder.
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDataDirectory("");
        std::filesystem::remove_all(dir_);
        ::unsetenv("PEAKS_WIDE");
        ::unsetenv("PEAKS_LANG");
    }
    // A file that cannot be opened gives no lines, so a missing log shows up as a mismatch with
    // the expected list.
    std::vector<std::string> readLines(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    std::filesystem::path dir_;
};

// The purchase reports taken from the store, counted per product.
std::map<int, int> takeReported() {
    std::map<int, int> n;
    // Counts a report whatever its kind and empties the store, so calling this twice in a row
    // gives an empty map the second time.
    for (const host::PurchaseReport& r : host::takePurchaseReports()) ++n[r.product];
    return n;
}

TEST_F(HostTest, CallbacksAreHeldUntilTakenAndTakenOnce) {
    // The three channels hold their answers differently: repeated "watched" calls merge into one
    // flag, a new status replaces the old one, and purchases queue up one by one.
    host::sendVideoWatched();
    host::sendVideoWatched();
    host::sendVideoStatus(1);
    host::sendVideoStatus(2);
    host::notifyItemBought(3);
    host::notifyItemBought(3);

    EXPECT_TRUE(host::takeVideoWatched());
    EXPECT_FALSE(host::takeVideoWatched());
    EXPECT_EQ(host::takeVideoStatus(), std::optional<int>(2));  // the latest report wins
    EXPECT_EQ(host::takeVideoStatus(), std::nullopt);
    EXPECT_EQ(takeReported(), (std::map<int, int>{{3, 2}}));
    EXPECT_TRUE(takeReported().empty());
}

TEST_F(HostTest, ProductsOutsideTheRangeAreRefused) {
    // The accepted range is 1 to 46, so 0 and 47 are the nearest refused values; the two lines
    // below check that both ends are themselves accepted.
    for (int p : {-1, 0, 47, 1000}) host::notifyItemBought(p);
    host::notifyItemBought(host::kFirstProduct);
    host::notifyItemBought(host::kLastProduct);
    EXPECT_EQ(takeReported(), (std::map<int, int>{{1, 1}, {46, 1}}));
}

TEST_F(HostTest, OfferwallAndBigAdDoNothing) {
    // The offerwall's 1 would be a valid video status too, so this also shows that it does not end
    // up in that channel.
    host::sendOfferwallStatus(1);
    host::notifyShowOurBigAd();
    EXPECT_FALSE(host::takeVideoWatched());
    EXPECT_EQ(host::takeVideoStatus(), std::nullopt);
    EXPECT_TRUE(takeReported().empty());
}

TEST_F(HostTest, CurrentHostIsProcessWide) {
    host::TestHost h;
    host::setCurrentHost(&h);
    EXPECT_EQ(host::currentHost(), &h);
    // The current host is a plain pointer to a local object, so it is set back to null before `h`
    // goes out of scope.
    host::setCurrentHost(nullptr);
    EXPECT_EQ(host::currentHost(), nullptr);
}

TEST_F(HostTest, TestHostRecordsCallsAndFiresCallbacks) {
    host::TestHost h;
    h.setValue(host::kValueWideScreen, 1);
    EXPECT_EQ(h.queryPlatformValue(host::kValueWideScreen), 1);
    // A value that was not set answers 0.
    EXPECT_EQ(h.queryPlatformValue(host::kValueLanguage), 0);
    h.sendPlatformMessage(host::kMsgRewardedVideo);
    h.logEvent("game_start", "x@1");
    // The query is recorded by its numeric code whether or not a value was set: 1 for the wide
    // screen and 3 for the language.
    EXPECT_EQ(h.queries, (std::vector<int>{1, 3}));
    EXPECT_EQ(h.messages, (std::vector<int>{8}));
    ASSERT_EQ(h.events.size(), 1u);
    EXPECT_EQ(h.events[0].first, "game_start");
    EXPECT_EQ(h.events[0].second, "x@1");

    // The fire functions feed the same pending store as a real host, so the game's take functions
    // see no difference.
    h.fireVideoStatus(1);
    h.fireVideoWatched();
    h.fireItemBought(7);
    EXPECT_EQ(host::takeVideoStatus(), std::optional<int>(1));
    EXPECT_TRUE(host::takeVideoWatched());
    EXPECT_EQ(takeReported(), (std::map<int, int>{{7, 1}}));

    h.clearRecords();
    EXPECT_TRUE(h.queries.empty() && h.messages.empty() && h.events.empty());
}

// A null pointer means the variable is unset, which is a different case from a variable that is
// set to unusable text.
struct EnvCase {
    const char* wide;
    const char* lang;
    bool wantWide;
    int wantLang;
};

TEST_F(HostTest, DesktopOptionsFromEnvironment) {
    // The wide flag needs a number other than 0, so "2" counts and "yes" does not. The language
    // must be a number from 0 to 29: "29" is kept, while "30", "-1" and "abc" give 0.
    const EnvCase cases[] = {
        {nullptr, nullptr, false, 0}, {"1", "12", true, 12}, {"0", "29", false, 29},
        {"yes", "30", false, 0},      {"2", "-1", true, 0},  {"", "abc", false, 0},
    };
    for (const auto& c : cases) {
        c.wide ? ::setenv("PEAKS_WIDE", c.wide, 1) : ::unsetenv("PEAKS_WIDE");
        c.lang ? ::setenv("PEAKS_LANG", c.lang, 1) : ::unsetenv("PEAKS_LANG");
        auto o = host::DesktopHostOptions::fromEnvironment();
        EXPECT_EQ(o.wideScreen, c.wantWide) << (c.wide ? c.wide : "unset");
        EXPECT_EQ(o.language, c.wantLang) << (c.lang ? c.lang : "unset");
    }
}

// The desktop's LANG through the game's mapping; PEAKS_LANG still wins, and a mapping out of
// range keeps the default.
int fakeLocaleToLanguage(std::string_view locale) {
    if (locale == "ja_JP.UTF-8") return 4;
    // One above the highest accepted language, to show that the mapping's answer is range-checked
    // as PEAKS_LANG is.
    if (locale == "bad") return 30;
    return 0;
}

TEST_F(HostTest, DesktopLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* peaksLang;
        int want;
    };
    // An unreadable PEAKS_LANG falls back to the locale and not straight to 0: "abc" with a
    // Japanese LANG gives 4.
    const Case cases[] = {{"ja_JP.UTF-8", nullptr, 4}, {"ja_JP.UTF-8", "12", 12}, {"ja_JP.UTF-8", "abc", 4},
                          {"bad", nullptr, 0},         {nullptr, nullptr, 0},      {"C", nullptr, 0}};
    ::unsetenv("PEAKS_WIDE");
    for (const auto& c : cases) {
        c.locale ? ::setenv("LANG", c.locale, 1) : ::unsetenv("LANG");
        c.peaksLang ? ::setenv("PEAKS_LANG", c.peaksLang, 1) : ::unsetenv("PEAKS_LANG");
        EXPECT_EQ(host::DesktopHostOptions::fromEnvironment(&fakeLocaleToLanguage).language, c.want)
            << (c.locale ? c.locale : "unset") << " " << (c.peaksLang ? c.peaksLang : "unset");
    }
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    ::unsetenv("PEAKS_LANG");
    // LANG still names a Japanese locale here, so the 0 shows that the host does not read the
    // locale by itself.
    EXPECT_EQ(host::DesktopHostOptions::fromEnvironment().language, 0) << "no mapping, no locale language";
    ::unsetenv("LANG");
}

TEST_F(HostTest, DesktopAnswersDeviceValuesAndLogsEachCall) {
    auto log = dir_ / "host.log";
    // The options are, in order, the wide screen, the language, the log's path and the length of a
    // video in seconds.
    host::DesktopHost h({true, 5, log.string(), 1.0f});
    EXPECT_EQ(h.queryPlatformValue(host::kValueWideScreen), 1);
    EXPECT_EQ(h.queryPlatformValue(host::kValueLanguage), 5);
    // A value the desktop does not know answers -1, unlike the 0 of an unset value in TestHost.
    // The cast is there to pass a code chosen by number.
    EXPECT_EQ(h.queryPlatformValue(static_cast<host::PlatformValue>(2)), -1);
    h.sendPlatformMessage(host::kMsgInterstitial);
    h.logEvent("game_install", "lang@5#screen1");
    // "video ready" comes first because the constructor already reports it. The log is read while
    // the host is still alive, so each line must have reached the file by then.
    EXPECT_EQ(readLines(log), (std::vector<std::string>{
                                  "video ready", "query 1 = 1", "query 3 = 5", "query 2 = -1",
                                  "message 3", "event game_install lang@5#screen1"}));
}

TEST_F(HostTest, DesktopCompletesPurchasesOfKnownProductsOnly) {
    auto log = dir_ / "host.log";
    host::DesktopHost h({false, 0, log.string(), 1.0f});
    // A purchase message is 50 plus the product: 51 for product 1, 96 for product 46. Products 0
    // and 47 give 50 and 97, just outside the range, and these two are logged as messages but buy
    // nothing.
    for (host::PlatformMessage code : {host::purchaseMessage(1), host::purchaseMessage(5), host::purchaseMessage(46),
                                       host::purchaseMessage(0), host::purchaseMessage(47), host::kMsgCardTableSetUp})
        h.sendPlatformMessage(code);
    EXPECT_EQ(takeReported(), (std::map<int, int>{{1, 1}, {5, 1}, {46, 1}}));
    EXPECT_EQ(readLines(log), (std::vector<std::string>{"video ready", "message 51", "bought 1",
                                                        "message 55", "bought 5", "message 96",
                                                        "bought 46", "message 50", "message 97",
                                                        "message 201"}));
}

TEST_F(HostTest, DesktopVideoIsWatchedAfterItsTime) {
    auto log = dir_ / "host.log";
    host::DesktopHost h({false, 0, log.string(), 1.0f});
    // Takes the status sent by the constructor, so that the one checked at the end can only come
    // from the finished video.
    EXPECT_EQ(host::takeVideoStatus(), std::optional<int>(1));

    // Time that passes with no video playing is not saved up; otherwise the video asked for below
    // would end at once.
    h.update(5.0f);  // nothing asked yet
    EXPECT_FALSE(host::takeVideoWatched());

    h.sendPlatformMessage(host::kMsgRewardedVideo);
    EXPECT_TRUE(h.isVideoPlaying());
    // 59 frames make about 0.983 s, just under the video's 1 s. The step of 1/30 s then reaches
    // about 1.017 s, clear of the rounding that an exact 1.0 would risk.
    for (int i = 0; i < 59; ++i) h.update(1.0f / 60.0f);
    EXPECT_FALSE(host::takeVideoWatched());
    h.update(1.0f / 30.0f);
    EXPECT_FALSE(h.isVideoPlaying());
    EXPECT_TRUE(host::takeVideoWatched());
    // The end of a video reports readiness again, so the game can offer the next one.
    EXPECT_EQ(host::takeVideoStatus(), std::optional<int>(1));
    EXPECT_EQ(readLines(log), (std::vector<std::string>{"video ready", "message 8", "video watched",
                                                        "video ready"}));
}

TEST_F(HostTest, DesktopWithoutLogPathWritesNothing) {
    host::DesktopHost h({false, 0, "", 1.0f});
    h.sendPlatformMessage(host::kMsgRatePrompt);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace

TEST_F(HostTest, DesktopBuysOnlyWhatThePlayerConfirms) {
    auto log = dir_ / "host.log";
    host::DesktopHost h({false, 0, log.string(), 1.0f});
    // The callback gets the product number and its answer decides the purchase. A refusal of a
    // purchase message is logged as cancelled but makes no report, whereas a purchase started by
    // requestPurchase does report its cancel.
    h.setConfirmPurchase([](int product) { return product == 2; });
    h.sendPlatformMessage(host::purchaseMessage(1));
    h.sendPlatformMessage(host::purchaseMessage(2));
    EXPECT_EQ(takeReported(), (std::map<int, int>{{2, 1}}));
    EXPECT_EQ(readLines(log), (std::vector<std::string>{"video ready", "message 51", "cancelled 1", "message 52",
                                                        "bought 2"}));
}

// `reported` counts the reports that are there right after the request, before anything held is
// completed.
struct ScriptCase {
    host::PurchaseOutcome outcome;
    int reported;
};

TEST_F(HostTest, ScriptedStoreReportsEachRequestByItsOutcome) {
    const ScriptCase cases[] = {{host::PurchaseOutcome::Complete, 1},
                                {host::PurchaseOutcome::CompleteTwice, 2},
                                {host::PurchaseOutcome::Cancel, 0},
                                {host::PurchaseOutcome::Fail, 0},
                                {host::PurchaseOutcome::Hold, 0}};
    for (const auto& c : cases) {
        // A new host for each case, so a request held in one case cannot be completed in the next.
        host::TestHost h;
        h.scriptPurchase(c.outcome);
        h.sendPlatformMessage(host::purchaseMessage(3));
        // Indexing the returned map gives 0 when product 3 was not reported. The call also empties
        // the store, so the later check sees just what completeHeld added.
        EXPECT_EQ(takeReported()[3], c.reported) << static_cast<int>(c.outcome);
        // The result is the number of requests it completed, so a cancelled or failed request must
        // not come back to life here.
        EXPECT_EQ(h.completeHeld(), c.outcome == host::PurchaseOutcome::Hold ? 1 : 0);
        EXPECT_EQ(takeReported()[3], c.outcome == host::PurchaseOutcome::Hold ? 1 : 0);
    }
}

namespace {

// `now` lists the kinds reported before the first update and `later` those that arrive during the
// updates, both in order.
struct DesktopModeCase {
    host::DesktopPurchases mode;
    std::vector<host::PurchaseReport::Kind> now, later;
};

// Each of the desktop store's habits, on a request with an id; the reports that come at once and
// those that come with the next updates. Completions of one purchase carry one purchase id.
TEST_F(HostTest, DesktopStoreBehavesAsToldWithTheRequestsId) {
    using K = host::PurchaseReport::Kind;
    using M = host::DesktopPurchases;
    const DesktopModeCase cases[] = {
        {M::Complete, {K::Completed}, {}},          {M::Duplicate, {K::Completed, K::Completed}, {}},
        {M::Delay, {}, {K::Completed}},             {M::Cancel, {K::Cancelled}, {}},
        {M::Fail, {K::Failed}, {}},                 {M::Resend, {K::Completed}, {K::Completed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        host::DesktopHostOptions options{false, 0, "", 1.0f};
        options.purchases = c.mode;
        host::DesktopHost h(options);
        h.requestPurchase(3, 7);
        // Taken before time moves, to separate the immediate reports from the delayed ones.
        std::vector<host::PurchaseReport> now = host::takePurchaseReports();
        // Three updates, 3.5 s in all. Delay and Resend must each give exactly one late report, so
        // the further updates also show that it is not repeated.
        h.update(1.0f);
        h.update(1.5f);
        h.update(1.0f);
        std::vector<host::PurchaseReport> later = host::takePurchaseReports();
        std::vector<K> nowKinds, laterKinds;
        std::set<std::string> ids;
        for (const auto& r : now) nowKinds.push_back(r.kind);
        for (const auto& r : later) laterKinds.push_back(r.kind);
        for (const auto* list : {&now, &later})
            for (const auto& r : *list) {
                EXPECT_EQ(r.product, 3);
                EXPECT_EQ(r.requestId, 7);
                // Ids are gathered from both lists for completions alone. A duplicate or a re-sent
                // completion must repeat the first id, which leaves one in the set; a cancel or
                // failure leaves none.
                if (r.kind == K::Completed) ids.insert(r.purchaseId);
            }
        EXPECT_EQ(nowKinds, c.now);
        EXPECT_EQ(laterKinds, c.later);
        EXPECT_LE(ids.size(), 1u) << "one purchase, one id";
    }
    // Two desktop stores never hand out one purchase id twice.
    host::DesktopHost a({false, 0, "", 1.0f}), b({false, 0, "", 1.0f});
    // Both stores report into the same pending store, so one take returns the two purchases
    // together.
    a.requestPurchase(3, 1);
    b.requestPurchase(3, 2);
    const auto both = host::takePurchaseReports();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0].purchaseId, both[1].purchaseId);
}

// The scripted store's further habits: a cancel whose payment goes through later, an old host's
// completion without ids, and re-sending what it reported.
TEST_F(HostTest, ScriptedStoreCancelsThenCompletesReportsUnnamedAndResends) {
    using K = host::PurchaseReport::Kind;
    host::TestHost h;
    h.scriptPurchase(host::PurchaseOutcome::CancelThenComplete);
    h.requestPurchase(4, 11);
    auto reports = host::takePurchaseReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, K::Cancelled);
    EXPECT_EQ(reports[0].requestId, 11);
    // The request that was cancelled at first is still held, and completing it reports under the
    // same request id, 11. A game must therefore accept a completion after a cancel.
    EXPECT_EQ(h.completeHeld(), 1);
    reports = host::takePurchaseReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, K::Completed);
    EXPECT_EQ(reports[0].requestId, 11);
    // Copied out because `reports` is replaced below, and the id is needed again for the re-sent
    // report.
    const std::string id = reports[0].purchaseId;
    EXPECT_FALSE(id.empty());

    h.scriptPurchase(host::PurchaseOutcome::CompleteUnnamed);
    h.requestPurchase(5, 12);
    reports = host::takePurchaseReports();
    ASSERT_EQ(reports.size(), 1u);
    // The request was made with id 12, yet the report carries 0 and no purchase id, so the
    // receiver has the product number alone to go by.
    EXPECT_EQ(reports[0].requestId, 0);
    EXPECT_TRUE(reports[0].purchaseId.empty());

    // Two purchases were completed but one is sent again: the one with a purchase id, unchanged,
    // so a receiver can recognise it as already handled.
    EXPECT_EQ(h.resendCompleted(), 1);
    reports = host::takePurchaseReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].purchaseId, id);
    // Completing a held request and re-sending a report add no requests; the two calls to
    // requestPurchase are all that is recorded.
    EXPECT_EQ(h.requests.size(), 2u);
}

}  // namespace
