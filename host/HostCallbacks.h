#pragma once
#include <optional>

namespace host {

// Store products the host can sell.
constexpr int kFirstProduct = 1;
constexpr int kLastProduct = 46;

// Host-to-native callbacks. They may arrive on any thread, so they only record what
// happened in atomics; the engine thread collects it with the take* functions below.
void sendVideoWatched();
void sendVideoStatus(int status);
// A product number outside kFirstProduct..kLastProduct is ignored.
void notifyItemBought(int product);
void sendOfferwallStatus(int status);
void notifyShowOurBigAd();

// Engine-thread side. Each take clears what it returns.
// True once however many "watched" reports came in since the last take.
bool takeVideoWatched();
// The latest status reported since the last take, if any.
std::optional<int> takeVideoStatus();
// Purchases of the product reported since the last take (0 for an unknown product).
int takePendingPurchases(int product);

// Forgets everything not yet taken (a fresh process, for tests).
void clearPendingCallbacks();

}  // namespace host
