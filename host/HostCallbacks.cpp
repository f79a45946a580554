#include "host/HostCallbacks.h"

#include <array>
#include <atomic>
#include <climits>
#include <cstdio>

namespace host {

namespace {
constexpr int kNoStatus = INT_MIN;

std::atomic<bool> g_watched{false};
std::atomic<int> g_status{kNoStatus};
std::array<std::atomic<int>, kLastProduct + 1> g_bought{};

bool isProduct(int product) { return product >= kFirstProduct && product <= kLastProduct; }
}  // namespace

void sendVideoWatched() { g_watched.store(true); }

void sendVideoStatus(int status) {
    // The sentinel must stay distinguishable from a real report.
    g_status.store(status == kNoStatus ? kNoStatus + 1 : status);
}

void notifyItemBought(int product) {
    if (isProduct(product)) g_bought[product].fetch_add(1);
    else std::fprintf(stderr, "purchase: completion of product %d refused: no product has this number\n", product);
}

void sendOfferwallStatus(int) {}

void notifyShowOurBigAd() {}

bool takeVideoWatched() { return g_watched.exchange(false); }

std::optional<int> takeVideoStatus() {
    int s = g_status.exchange(kNoStatus);
    if (s == kNoStatus) return std::nullopt;
    return s;
}

int takePendingPurchases(int product) {
    if (!isProduct(product)) return 0;
    return g_bought[product].exchange(0);
}

void clearPendingCallbacks() {
    g_watched.store(false);
    g_status.store(kNoStatus);
    for (auto& b : g_bought) b.store(0);
}

}  // namespace host
