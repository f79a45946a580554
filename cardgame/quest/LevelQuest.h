#pragma once
#include <vector>

namespace peaks::cardgame {

// The level quest: collect points of one card suit before the quest's time runs out. The quest
// lives in the key-value store and in a little run state, so the card table counts points while
// no widget exists; the home scene's widget banks them and shows the count-up.
class LevelQuest {
public:
    static constexpr int kFirstLevel = 20;
    // An end time further than this is a clock moved back: the quest is replaced.
    static constexpr int kMaxSecondsLeft = 172800;
    // Without a won level for longer than this, the first bind of a run starts the welcome-back quests.
    static constexpr int kWelcomeBackSeconds = 43200;

    // Live for the run of the app, never stored; reset with the engine.
    struct State {
        int tempCount = 0;              // points of the current level, not banked yet
        bool willReward = false;        // the reward popup is about to open
        int longTimeReEnterIndex = -1;  // welcome-back: -1 not triggered, 0 and 1 due or running, 2 done
    };
    static State& state();

    struct Reward {
        int item;
        int count;
    };

    // One step of the count-up as the widget shows it, in order.
    struct Step {
        enum Kind {
            Count,    // progress moved to `progress` of `target`
            Jump,     // the quest completed at once; its reward joins the popup, not shown yet
            Reached,  // the quest completed; its reward joins the popup, which opens
        };
        Kind kind;
        int progress;
        int target;
        Reward reward;  // of the completed quest (Jump, Reached)
        // The quest that follows a completed one.
        int nextTarget = 0;
        Reward nextReward{};
    };

    static bool shouldAutoShow();
    static int type();
    static bool isRewardPending();
    // Counts one card played onto the waste; true when it earned points.
    static bool addQuestProgress(int cardType, int number);
    // A lost level drops its points.
    static void dropLevelPoints();

    static int getTarget();
    static void setTarget(int n);
    static int getProgress();
    static void setProgress(int n);
    static int getEndTime();
    static int getRewardItem();
    static int getRewardCount();
    // Seconds left of the running quest; replaces a quest that ended or whose end is too far off.
    static int secondsLeft();

    static int nextTarget(bool consume);
    static void startNewQuest();

    // What the home widget does when it binds: the first quest, the welcome-back quest, and
    // whether the level's points will complete the quest.
    static void onHomeBind();
    // Banks all of the level's points by the count-up rule and returns the steps to show. The store
    // holds the outcome at once and each completed quest's reward is credited as it completes, so
    // a count-up cut short (scene left, app killed) loses nothing.
    static std::vector<Step> countUp();
};

}  // namespace peaks::cardgame
