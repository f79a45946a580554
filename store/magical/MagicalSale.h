#pragma once
#include <array>

namespace engine {
class Node;
}

namespace peaks::store {

// The magical sale's model: a calendar offer of two days whose bar fills with the stars of won
// levels; each time the layer opens with new stars the offer climbs a tier, and at the last
// tier it can be bought. The record is tier, stars on the bar, new stars and show count,
// stored joined by "*" and saved at every change.
class MagicalSale {
public:
    static constexpr int kProduct = 30;
    static constexpr int kWindow = 172800;
    static constexpr int kLastTier = 4;
    static constexpr int kBarStars = 3;
    static constexpr int kBundleCount = 3;
    static constexpr int kBundleCoins = 170000;
    static constexpr std::array<int, 5> tierPercents{0, 60, 120, 150, 210};

    static int getLeftTime();
    static void setEndTime(int end);
    // A fresh record; the end time stays.
    static void reset();
    // Due when the bar would fill and this tier has not been offered by the queue yet, while
    // the sale runs.
    static bool shouldAutoShow();
    static void addShowCount();
    static int showCount();

    static int getNewStars();
    static void setNewStars(int n);
    // Stars on the bar, 0..3.
    static int starStatus();
    // The raw stars on the bar, which may hold more than three for a moment.
    static int barStars();
    static void setBarStars(int n);
    // The tier, 0..4, and the raw stored value.
    static int getTier();
    static int rawTier();
    static void setTier(int tier);

    // A won level's stars wait for the bar while the sale runs.
    static void addWonStars(int stars);

    // The poll's grant of product 30: the bundle, the completion popup, a fresh record and the
    // open layer redrawn.
    static void grant(engine::Node* scene);
};

}  // namespace peaks::store
