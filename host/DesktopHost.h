#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/PlatformHost.h"

namespace host {

// What the desktop store does with a confirmed purchase, to try the game against a real
// store's habits (PEAKS_PURCHASES: complete, duplicate, delay, cancel, fail or resend).
enum class DesktopPurchases {
    Complete,   // reports it bought at once
    Duplicate,  // reports the one purchase twice
    Delay,      // reports it some seconds later (update())
    Cancel,     // reports every request cancelled
    Fail,       // reports every request failed
    Resend,     // reports it at once and again at the next update
};

struct DesktopHostOptions {
    bool wideScreen = false;
    int language = 0;       // 0..29
    std::string logPath;    // empty: no log
    float videoSeconds = 1.0f;  // how long a rewarded video "plays"
    // Asks the player to confirm a purchase of the product; empty: every purchase completes.
    std::function<bool(int product)> confirmPurchase;
    DesktopPurchases purchases = DesktopPurchases::Complete;
    float purchaseDelaySeconds = 2.0f;

    // A desktop locale ("ja_JP.UTF-8") as a language index; the game's language tables own it.
    using LocaleToLanguage = int (*)(std::string_view locale);

    // PEAKS_WIDE (non-zero number = wide), PEAKS_PURCHASES and PEAKS_LANG (0..29), else the desktop's LANG through
    // `localeToLanguage`; unset or bad values keep the defaults.
    static DesktopHostOptions fromEnvironment(LocaleToLanguage localeToLanguage = nullptr);
};

// The desktop stand-in for the phone's host: answers the device values, logs every call,
// plays rewarded videos by waiting and completes a purchase once it is confirmed.
class DesktopHost : public PlatformHost {
public:
    // A small message box with Buy and Cancel over the game window.
    static bool askInWindow(int product);

    explicit DesktopHost(DesktopHostOptions options = DesktopHostOptions::fromEnvironment());

    int queryPlatformValue(PlatformValue code) override;
    void sendPlatformMessage(PlatformMessage code) override;
    void requestPurchase(int product, long long requestId) override;
    void logEvent(const std::string& key, const std::string& value) override;
    void setConfirmPurchase(std::function<bool(int product)> confirm) { options_.confirmPurchase = std::move(confirm); }

    // Advances the simulated video and the delayed or re-sent purchases; call once a frame
    // with the frame's seconds.
    void update(float dt);
    bool isVideoPlaying() const { return videoLeft_ > 0.0f; }

private:
    struct Later {
        int product;
        long long requestId;
        std::string purchaseId;
        float left;
    };
    void log(const std::string& line);
    void runPurchase(int product, long long requestId);
    void complete(const Later& purchase);

    DesktopHostOptions options_;
    std::ofstream log_;
    float videoLeft_ = 0.0f;
    std::vector<Later> later_;
    std::string purchasePrefix_;  // purchase ids never repeat across runs
    int nextPurchase_ = 1;
};

}  // namespace host
