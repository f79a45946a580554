#pragma once
#include <functional>
#include <optional>

#include "core/events/ActivitiesManager.h"
#include "core/names/Names.h"
#include "minigames/events/MiniGameStageTable.h"

namespace peaks::minigames {

// Where the two mini-game events differ in their model. The popups' differences are in
// StartLook (LayerMiniGameStart.h).
struct MiniGameTraits {
    EActivitiesType type{};
    StoredKey levelKey, ticketKey, endKey, showKey, finishKey;
    std::optional<StoredKey> restartKey;  // paths restarted (the monkey run only)
    bool resetsTicketsAndEnd = false;     // reset also gives 30 tickets and a new end time
    int reshowGap = 0;                    // seconds before the start popup auto-shows again
    int ticketItem = 0;                   // the GameItem of its tickets
    int shopType = 0;                     // LayerMiniGameShopComplete::type of its packs
};

// One mini-game event's path of eight stages paid in tickets: its stored state, the time left
// and the start popup's auto-show rule. The path state lives only in the keys.
class MiniGameEvent {
public:
    static constexpr int kWindow = 172800;
    static constexpr int kStartTickets = 30;
    // The first 14 seconds of a run show the popup even without enough tickets.
    static constexpr int kFreshShowSeconds = 14;

    explicit MiniGameEvent(MiniGameTraits traits) : traits_(std::move(traits)) {}
    const MiniGameTraits& traits() const { return traits_; }

    int getLeftTime();
    bool isRunning() { return getLeftTime() > 0; }
    void setEndTime(int end);
    void reset();

    // The current stage; a stored value below 1 reads as 1 (above 8 is kept: it costs 38).
    int getLevel();
    // Owned tickets; a negative stored value counts as 0.
    int getTickets();
    int getStageCost() { return MiniGameStageTable::cost(getLevel()); }
    bool hasEnoughTickets() { return getTickets() >= getStageCost(); }
    bool isFinished();
    void setFinished(bool finished);
    int getRestartTimes();

    void addTicket(int n);
    // Pays the current stage; false (nothing spent) when the tickets do not cover it.
    bool payStage();
    PayableStages getPayableStages() { return payableStages(getTickets(), getLevel()); }

    // The stage just won moves the path on: the level rises, except past stage 8, which holds
    // until the restart. Clears the finish flag. Returns the stage that was won.
    int completeStage();
    // A new path after stage 8.
    void restartPath();

    bool shouldAutoShow();
    void setShowTime();
    // Reads the keys again at the next use (they were written behind the model's back).
    void reload();

private:
    MiniGameTraits traits_;
};

MiniGameEvent& monkeyRun();
MiniGameEvent& magicPair();
MiniGameEvent* miniGameOf(int type);

}  // namespace peaks::minigames
