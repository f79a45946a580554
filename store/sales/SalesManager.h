#pragma once

namespace peaks::store {

// The five sale offers of the rotation; type t opens home layer 7 + t and sells product 17 - t.
enum ESalesType : int { kSale0, kSale1, kSale2, kSale3, kSale4, kSalesTypeCount };

// The sales rotation from level 19: one offer at a time for 1800 s, the next a day after the
// last one ended, the type shown least often first. Static operations only.
class SalesManager {
public:
    static constexpr int kMinLevel = 19;
    static constexpr int kDuration = 1800;
    static constexpr int kPause = 86399;

    // Starts a new sale now.
    static void reset();
    // Starts a sale when one is due (never ran, paused a whole day, or a clock set back).
    static bool checkStart();
    // Seconds left of the running sale, -1 when none runs.
    static int getLeftTime();
    // The running sale has not opened by itself yet.
    static bool shouldAutoShow();
    // Marks it opened by itself, then opens it.
    static void show();
    // Opens the stored type's offer; a stored type outside 0..4 opens nothing.
    static void openSaleLayer();
    static int getType();
    static int getShowCount(int type);
    static void addShowCount(int type);

    // The product a type sells; 0 outside 0..4.
    static int productOf(int type) { return type >= 0 && type < kSalesTypeCount ? 17 - type : 0; }
};

}  // namespace peaks::store
