/*
 * Carries host reports to the engine thread by two routes. Video reports land in two atomics,
 * where a later one overwrites an earlier one, and the take functions empty them again. Purchase
 * reports are checked, turned into one line of text and posted to UserDefault; takePurchaseReports
 * later reads such lines back through a parser that repeats the checks, since stored text may be
 * damaged.
 */
#include "host/HostCallbacks.h"

#include <atomic>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>

#include "engine/storage/UserDefault.h"

namespace host {

namespace {
constexpr int kNoStatus = INT_MIN;
// Stored reports read "purchase|<kind>|<product>|<request id>|<purchase id>".
constexpr std::string_view kReportTag = "purchase|";
// A letter's position is the enum value: formatting indexes with the kind and parsing casts the
// found position back, so 'c' is 1, Cancelled. Reordering the letters or the enum would change the
// meaning of reports already stored.
constexpr std::string_view kKindLetters = "dcf";  // in the order of PurchaseReport::Kind

std::atomic<bool> g_watched{false};
std::atomic<int> g_status{kNoStatus};

bool isProduct(int product) { return product >= kFirstProduct && product <= kLastProduct; }

// An empty id passes. The loop reads unsigned char so that UTF-8 bytes from 0x80 up are accepted;
// as signed values they would fall below 0x20.
bool isPurchaseId(const std::string& id) {
    if (id.size() > kMaxPurchaseId) return false;
    for (unsigned char c : id)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool post(const PurchaseReport& report) {
    if (!isProduct(report.product)) {
        std::fprintf(stderr, "purchase: report of product %d refused: no product has this number\n", report.product);
        return false;
    }
    if (report.requestId < 0 || !isPurchaseId(report.purchaseId)) {
        std::fprintf(stderr, "purchase: report of product %d refused: a malformed request or purchase id\n",
                     report.product);
        return false;
    }
    engine::UserDefault::postReport(formatPurchaseReport(report));
    return true;
}

// The number before the next '|' of `rest`, which then starts after it.
std::optional<long long> field(std::string_view& rest) {
    const size_t bar = rest.find('|');
    if (bar == std::string_view::npos || bar == 0) return std::nullopt;
    long long v = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + bar, v);
    // from_chars stops at the first non-digit without an error, so the end must also reach the
    // bar: "12x|" yields 12 but is refused.
    if (ec != std::errc() || end != rest.data() + bar) return std::nullopt;
    rest.remove_prefix(bar + 1);
    return v;
}
}  // namespace

void sendVideoWatched() { g_watched.store(true); }

void sendVideoStatus(int status) {
    // The sentinel must stay distinguishable from a real report.
    g_status.store(status == kNoStatus ? kNoStatus + 1 : status);
}

void notifyItemBought(int product) { post({PurchaseReport::Completed, product, 0, {}}); }

bool notifyPurchaseCompleted(int product, const std::string& purchaseId, long long requestId) {
    return post({PurchaseReport::Completed, product, requestId, purchaseId});
}

// Request id 0 stops before post, so it returns false without a line on stderr.
bool notifyPurchaseCancelled(int product, long long requestId) {
    return requestId > 0 && post({PurchaseReport::Cancelled, product, requestId, {}});
}

bool notifyPurchaseFailed(int product, long long requestId) {
    return requestId > 0 && post({PurchaseReport::Failed, product, requestId, {}});
}

void sendOfferwallStatus(int) {}

void notifyShowOurBigAd() {}

bool takeVideoWatched() { return g_watched.exchange(false); }

std::optional<int> takeVideoStatus() {
    // Reading and clearing are one atomic step, so a status that arrives at the same moment is
    // kept for the next take.
    int s = g_status.exchange(kNoStatus);
    if (s == kNoStatus) return std::nullopt;
    return s;
}

std::string formatPurchaseReport(const PurchaseReport& r) {
    std::string text(kReportTag);
    text += kKindLetters[r.kind];
    text += '|' + std::to_string(r.product) + '|' + std::to_string(r.requestId) + '|' + r.purchaseId;
    return text;
}

std::optional<PurchaseReport> parsePurchaseReport(const std::string& text) {
    std::string_view rest(text);
    // The two extra characters guarantee that rest[0] and rest[1] below exist.
    if (rest.substr(0, kReportTag.size()) != kReportTag || rest.size() < kReportTag.size() + 2) return std::nullopt;
    rest.remove_prefix(kReportTag.size());
    const size_t kind = kKindLetters.find(rest[0]);
    if (kind == std::string_view::npos || rest[1] != '|') return std::nullopt;
    rest.remove_prefix(2);
    const auto product = field(rest);
    const auto request = field(rest);
    // The range is checked while the number is still a long long, so a huge one cannot wrap into a
    // valid product when narrowed to int.
    if (!product || !request || *product < kFirstProduct || *product > kLastProduct || *request < 0)
        return std::nullopt;
    // Whatever follows the second number is the purchase id, so it may hold bars itself:
    // "purchase|d|7|42|ab|c" gives product 7, request 42 and the id "ab|c".
    PurchaseReport r{static_cast<PurchaseReport::Kind>(kind), static_cast<int>(*product), *request, std::string(rest)};
    if (!isPurchaseId(r.purchaseId) || (r.kind != PurchaseReport::Completed && r.requestId == 0)) return std::nullopt;
    return r;
}

std::vector<PurchaseReport> takePurchaseReports() {
    std::vector<PurchaseReport> reports;
    // Text that does not parse is skipped, and the other reports keep their order.
    for (const std::string& text : engine::UserDefault::getInstance()->takeReports())
        if (auto r = parsePurchaseReport(text)) reports.push_back(std::move(*r));
    return reports;
}

void clearPendingCallbacks() {
    g_watched.store(false);
    g_status.store(kNoStatus);
    engine::UserDefault::dropUnopenedReports();
}

}  // namespace host
