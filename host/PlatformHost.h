#pragma once
#include <string>

namespace host {

// Codes understood by the host.
enum PlatformValue : int {
    kValueWideScreen = 1,  // answers 1 for a wide screen
    kValueLanguage = 3,    // device language, 0..29
};

enum PlatformMessage : int {
    kMsgInterstitial = 3,
    kMsgRewardedVideo = 8,
    kMsgRatePrompt = 30,
    kMsgPurchaseBase = 50,  // 50 + N buys product N
    kMsgCardTableSetUp = 201,
};

// The purchase request of product N.
constexpr PlatformMessage purchaseMessage(int product) {
    return static_cast<PlatformMessage>(kMsgPurchaseBase + product);
}

// The calls the native game makes into its host (the app's Java side on a device,
// a stand-in on the desktop and in tests). All are made on the engine thread.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;
    virtual int queryPlatformValue(PlatformValue code) = 0;
    virtual void sendPlatformMessage(PlatformMessage code) = 0;
    // A purchase request of the product, under the id its reports name (notifyPurchase*).
    // A host that knows no ids gets the request message 50 + N.
    virtual void requestPurchase(int product, long long requestId) { sendPlatformMessage(purchaseMessage(product)); }
    // Analytics event "onEventNew".
    virtual void logEvent(const std::string& key, const std::string& value) = 0;
};

// The host game code talks to; not owned. Null means no host: queries answer -1
// and messages and events go nowhere.
void setCurrentHost(PlatformHost* h);
PlatformHost* currentHost();

}  // namespace host
