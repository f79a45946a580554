#pragma once

// Why the last rewarded video was asked for.
enum VideoRequestType : int {
    kVideoFreeCoins = 0,
    kVideoJackpot = 1,
    kVideoFiveMoreCards = 2,
    kVideoThreeMoreCards = 3,
    kVideoLevelStartBooster = 4,
    kVideoDoubleReward = 6,
};

// State of the rewarded-video exchange with the host. Read and written on the engine
// thread only; the host's callbacks reach it through drainHostCallbacks().
class NodeVideoBridge {
public:
    static VideoRequestType type;  // reason of the last request
    static bool isReady;           // the host has a video to show
    static bool isWatchFinish;     // a video was watched and not yet reported

    // Remembers the reason and asks the host for a video.
    static void requestVideo(VideoRequestType requestType);
};
