#pragma once
#include <string>
#include <vector>

namespace peaks::store {

// The treasure express: a one-day sale of the event calendar. Ten tickets buy a spin of a
// twelve-slot prize wheel; each prize rides on the next of the train's four seats, and a full
// train is bought as one product or refreshed away. The state is one "*"-joined record.
class TreasureExpress {
public:
    static constexpr int kWheelSlots = 12;
    static constexpr int kSeats = 4;
    static constexpr int kSpinCost = 10;
    static constexpr int kRefreshPrice = 2000;
    static constexpr int kWindow = 86400;
    static constexpr int kProductEven = 32;
    static constexpr int kProductOdd = 33;
    static constexpr const char* kTable = "loudspeaker_treasure_express.csv";
    // Slots of the record.
    enum : int { kTickets = 0, kRefreshes = 1, kWheel = 2, kPrizes = 3, kFirstSeat = 4, kRound = 8, kRecordSize = 9 };

    // Seconds until the run ends while 0 < end - now <= one day, else -1.
    static int getLeftTime();
    static bool isRunning() { return getLeftTime() > 0; }
    // The cached end time (read from its key once), and the calendar's start of a run.
    static int endTime();
    static void setEndTime(int end);
    // A new run: 10 tickets, one free refresh, the pointer on slot 8, an empty train, the next round.
    static void reset();

    static void loadConfig();
    static void saveConfig();
    // Slot i of the record (loaded first when needed); 0 outside it.
    static int config(int slot);
    static void setConfig(int slot, int value);
    static int getTickets() { return config(kTickets); }
    static int getRefreshes() { return config(kRefreshes); }
    static int getWheelIndex() { return config(kWheel); }
    static int getPrizeCount() { return config(kPrizes); }
    static int getWonSlot(int seat) { return seat >= 0 && seat < kSeats ? config(kFirstSeat + seat) : 0; }
    static int getRound() { return config(kRound); }
    // Adds tickets (never below 0) and saves.
    static void addTicket(int n);

    // The prize of a wheel slot; the amount follows the round's parity (odd rounds pay more).
    static int rewardItem(int slot);
    static int rewardCount(int slot, int round);
    static int getRewardCount(int slot) { return rewardCount(slot, getRound()); }

    enum class SpinRefusal { None, TrainFull, FewTickets };
    // Takes a spin's tickets, or says why not (nothing changes then).
    static SpinRefusal takeSpin();
    // The number of steps a spin from slot p is drawn to go past 24 full steps.
    static int drawSteps(int p);
    // Where a spin from p with drawn steps a stops: a + 25 moves on.
    static int stopSlot(int p, int a) { return ((p + a + 25) % kWheelSlots + kWheelSlots) % kWheelSlots; }
    // The pointer stopped on s: it rests there, and the prize takes the next free seat.
    static void setWheelIndex(int s);
    static void landPrize(int s);
    // The seat the next prize takes.
    static int nextSeat();

    enum class RefreshResult { NotFull, Free, Paid, NeedCoins };
    // Empties a full train: free once a run, then for kRefreshPrice coins.
    static RefreshResult refresh();

    // The product and price a full train sells at in this round.
    static int product() { return getRound() % 2 != 0 ? kProductOdd : kProductEven; }
    static std::string priceText() { return getRound() % 2 != 0 ? "US$6.99" : "US$2.99"; }
    // Asks the host for the full train, with the set stored alongside; false when the train is not full.
    static bool requestBuy();

    struct Prize {
        int item;
        int amount;
    };
    // The grant of a bought train: the set stored with its request is credited, and the train is
    // emptied when it still holds that set. Returns what was credited.
    static std::vector<Prize> grant(int product);
    // The context stored with a request: the round and the four seats.
    static std::string setContext();
};

}  // namespace peaks::store
