/*
 * Stands in for a phone's platform services on a desktop: it answers platform queries from its
 * options and simulates rewarded videos and store purchases. A purchase passes through
 * runPurchase, where the configured mode decides whether it is cancelled, failed, completed at
 * once or queued in later_. update must be called with the elapsed time, because it delivers the
 * queued purchases and ends the running video. Results go out through the host callbacks, and each
 * step is written to the log if one is open.
 */
#include "host/DesktopHost.h"

#include <cstdlib>
#include <random>
#include <string>

#include <SDL.h>

#include "host/HostCallbacks.h"

namespace host {

namespace {
// Accepts a value only if it is a number to its last character: "12" is read, "12x" is not. When
// the variable is unset, empty or malformed, out keeps its old value.
bool readInt(const char* name, int& out) {
    const char* s = std::getenv(name);
    if (!s || !*s) return false;
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

DesktopHostOptions DesktopHostOptions::fromEnvironment(LocaleToLanguage localeToLanguage) {
    DesktopHostOptions o;
    int v = 0;
    if (readInt("PEAKS_WIDE", v)) o.wideScreen = v != 0;
    if (const char* p = std::getenv("PEAKS_PURCHASES")) {
        const std::pair<const char*, DesktopPurchases> modes[] = {
            {"complete", DesktopPurchases::Complete}, {"duplicate", DesktopPurchases::Duplicate},
            {"delay", DesktopPurchases::Delay},       {"cancel", DesktopPurchases::Cancel},
            {"fail", DesktopPurchases::Fail},         {"resend", DesktopPurchases::Resend}};
        // An unknown word matches no mode and leaves the default in place.
        for (const auto& [name, mode] : modes)
            if (std::string_view(p) == name) o.purchases = mode;
    }
    if (const char* locale = std::getenv("LANG"); locale && localeToLanguage) {
        const int fromLocale = localeToLanguage(locale);
        if (fromLocale >= 0 && fromLocale <= 29) o.language = fromLocale;
    }
    // Read after LANG, so an explicit language number wins over the locale. Both must lie within 0
    // to 29, otherwise the earlier choice stands.
    if (readInt("PEAKS_LANG", v) && v >= 0 && v <= 29) o.language = v;
    return o;
}

DesktopHost::DesktopHost(DesktopHostOptions options) : options_(std::move(options)) {
    // The counter behind this prefix starts anew in each run; the random part keeps ids of
    // different runs apart.
    purchasePrefix_ = "desktop-" + std::to_string(std::random_device{}()) + "-";
    // The log opens before the first status is sent, so "video ready" is its first line. Each run
    // empties the file.
    if (!options_.logPath.empty()) log_.open(options_.logPath, std::ios::out | std::ios::trunc);
    // A desktop always has a video to show.
    sendVideoStatus(1);
    log("video ready");
}

int DesktopHost::queryPlatformValue(PlatformValue code) {
    // Codes other than the two below are answered with -1.
    int v = -1;
    if (code == kValueWideScreen) v = options_.wideScreen ? 1 : 0;
    else if (code == kValueLanguage) v = options_.language;
    log("query " + std::to_string(code) + " = " + std::to_string(v));
    return v;
}

void DesktopHost::sendPlatformMessage(PlatformMessage code) {
    log("message " + std::to_string(code));
    if (code == kMsgRewardedVideo) {
        // A length of 0 would look like no video at all to update, so a tiny positive time stands
        // for "finish at the next update".
        videoLeft_ = options_.videoSeconds > 0.0f ? options_.videoSeconds : 1e-6f;
        return;
    }
    // Other codes are taken as purchases by their distance from the base; runPurchase ignores
    // those outside the product range. Request id 0 marks a purchase without a request, for which
    // cancel and failure are logged but not reported.
    runPurchase(code - kMsgPurchaseBase, 0);
}

void DesktopHost::requestPurchase(int product, long long requestId) {
    log("message " + std::to_string(purchaseMessage(product)));
    runPurchase(product, requestId);
}

void DesktopHost::runPurchase(int product, long long requestId) {
    if (product < kFirstProduct || product > kLastProduct) return;
    const DesktopPurchases mode = options_.purchases;
    // Cancel mode is tested first, so the player is not asked about a purchase that will be
    // cancelled anyway. Without a confirm function the purchase goes ahead.
    if (mode == DesktopPurchases::Cancel || (options_.confirmPurchase && !options_.confirmPurchase(product))) {
        if (requestId > 0) notifyPurchaseCancelled(product, requestId);
        log("cancelled " + std::to_string(product));
        return;
    }
    if (mode == DesktopPurchases::Fail) {
        if (requestId > 0) notifyPurchaseFailed(product, requestId);
        log("failed " + std::to_string(product));
        return;
    }
    // The id is made once per purchase, so Duplicate and Resend report the same purchase again
    // under the same id and not a new one.
    const Later purchase{product, requestId, purchasePrefix_ + std::to_string(nextPurchase_++), 0.0f};
    if (mode == DesktopPurchases::Delay) {
        later_.push_back(purchase);
        later_.back().left = options_.purchaseDelaySeconds;
        log("delayed " + std::to_string(product));
        return;
    }
    complete(purchase);
    if (mode == DesktopPurchases::Duplicate) complete(purchase);
    // The copy has 0 s left, so the next update completes it a second time.
    if (mode == DesktopPurchases::Resend) later_.push_back(purchase);
}

void DesktopHost::complete(const Later& purchase) {
    notifyPurchaseCompleted(purchase.product, purchase.purchaseId, purchase.requestId);
    log("bought " + std::to_string(purchase.product));
}

bool DesktopHost::askInWindow(int product) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Buy"},
    };
    const std::string text = "Buy product " + std::to_string(product) + "?";
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), "Store", text.c_str(),
                                 2, buttons, nullptr};
    // Only the Buy button returns 1; Escape gives 0, so cancelling and closing the box both
    // refuse.
    int pressed = 0;
    // A box that cannot be shown buys nothing.
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == 1;
}

void DesktopHost::logEvent(const std::string& key, const std::string& value) {
    log("event " + key + " " + value);
}

void DesktopHost::update(float dt) {
    // The index moves on only past entries that still wait: after an erase the next entry has slid
    // into place i.
    for (size_t i = 0; i < later_.size();) {
        later_[i].left -= dt;
        if (later_[i].left > 0.0f) {
            ++i;
            continue;
        }
        complete(later_[i]);
        later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (videoLeft_ <= 0.0f) return;
    videoLeft_ -= dt;
    if (videoLeft_ > 0.0f) return;
    videoLeft_ = 0.0f;
    // The watched video is reported before the next one is announced as ready.
    sendVideoWatched();
    log("video watched");
    sendVideoStatus(1);
    log("video ready");
}

void DesktopHost::log(const std::string& line) {
    if (!log_.is_open()) return;
    log_ << line << '\n';
    // Flushed line by line, so the log is complete up to the last event even if the program stops
    // abruptly.
    log_.flush();
}

}  // namespace host
