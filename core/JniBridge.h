#pragma once
#include <string>

#include "host/PlatformHost.h"

namespace peaks {

// Native-to-host calls, made through host::currentHost().
// A platform value from the host; -1 when there is no host.
int queryPlatformValue(host::PlatformValue code);
// Interstitials (code 3) are dropped at level 7 and below and while "no_ad" is 100.
void sendPlatformMessage(host::PlatformMessage code);
// Asks the host for a product under the request's id (message 50 + N for a host without ids).
void sendPurchaseRequest(int product, long long requestId);
void logEvent(const std::string& key, const std::string& value);

// Host-to-native: applies what the host's callbacks recorded since the last call:
// the video flags of NodeVideoBridge and the purchase reports (each paid purchase adds one to
// "item_bought<N>").
// Engine thread only; call once a frame.
void drainHostCallbacks();

}  // namespace peaks
