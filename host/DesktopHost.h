#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "host/PlatformHost.h"

namespace host {

struct DesktopHostOptions {
    bool wideScreen = false;
    int language = 0;       // 0..29
    std::string logPath;    // empty: no log
    float videoSeconds = 1.0f;  // how long a rewarded video "plays"
    // Asks the player to confirm a purchase of the product; empty: every purchase completes.
    std::function<bool(int product)> confirmPurchase;

    // A desktop locale ("ja_JP.UTF-8") as a language index; the game's language tables own it.
    using LocaleToLanguage = int (*)(std::string_view locale);

    // PEAKS_WIDE (non-zero number = wide) and PEAKS_LANG (0..29), else the desktop's LANG through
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
    void logEvent(const std::string& key, const std::string& value) override;
    void setConfirmPurchase(std::function<bool(int product)> confirm) { options_.confirmPurchase = std::move(confirm); }

    // Advances the simulated video; call once a frame with the frame's seconds.
    void update(float dt);
    bool isVideoPlaying() const { return videoLeft_ > 0.0f; }

private:
    void log(const std::string& line);

    DesktopHostOptions options_;
    std::ofstream log_;
    float videoLeft_ = 0.0f;
};

}  // namespace host
