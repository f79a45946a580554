#pragma once
#include <optional>
#include <string>
#include <vector>

namespace host {

// Store products the host can sell.
constexpr int kFirstProduct = 1;
constexpr int kLastProduct = 46;

// Host-to-native callbacks. They may arrive on any thread. The video ones only record what
// happened in atomics; the purchase ones are written to the store (its report path) before
// they return, so a process killed right after a report still has it. The engine thread
// collects both with the take* functions below.
void sendVideoWatched();
void sendVideoStatus(int status);
// A completion with no purchase id and no request: taken against the product's oldest open
// request. A product number outside kFirstProduct..kLastProduct is ignored.
void notifyItemBought(int product);
void sendOfferwallStatus(int status);
void notifyShowOurBigAd();

// A store's completion: `purchaseId` is the store's own id of the payment (granted at most
// once ever; "" for none), `requestId` the id the request was sent with (0 for none: the
// oldest open request of the product). False, and nothing recorded, for an unknown product,
// a negative request id or a purchase id longer than kMaxPurchaseId or holding a control
// character.
constexpr size_t kMaxPurchaseId = 200;
bool notifyPurchaseCompleted(int product, const std::string& purchaseId, long long requestId = 0);
// The request was cancelled by the player or failed in the store; either closes it. False for
// an unknown product or a request id below 1.
bool notifyPurchaseCancelled(int product, long long requestId);
bool notifyPurchaseFailed(int product, long long requestId);

// Engine-thread side. Each take clears what it returns.
// True once however many "watched" reports came in since the last take.
bool takeVideoWatched();
// The latest status reported since the last take, if any.
std::optional<int> takeVideoStatus();

struct PurchaseReport {
    enum Kind { Completed, Cancelled, Failed };
    Kind kind = Completed;
    int product = 0;
    long long requestId = 0;  // 0: none given
    std::string purchaseId;   // "": none given
};
// The purchase reports not yet taken, oldest first, from the open store. A taken report leaves
// the disk with the store's next commit, together with what its grant changed.
std::vector<PurchaseReport> takePurchaseReports();
// A stored report as text and back; nullopt for text that is no report (a damaged store).
std::string formatPurchaseReport(const PurchaseReport& report);
std::optional<PurchaseReport> parsePurchaseReport(const std::string& text);

// Forgets everything not yet taken that a fresh process would not have (for tests): the video
// flags and reports waiting for a store to open. Reports on disk stay.
void clearPendingCallbacks();

}  // namespace host
