#pragma once
#include "engine/scene/Node.h"

namespace peaks {

// Why the last rewarded video was asked for.
enum VideoRequestType : int {
    kVideoFreeCoins = 0,
    kVideoJackpot = 1,
    kVideoFiveMoreCards = 2,
    kVideoThreeMoreCards = 3,
    kVideoLevelStartBooster = 4,
    kVideoDoubleReward = 6,
};

// State of the rewarded-video exchange with the host, and the node that each scene able to
// show videos carries: once a second it turns a finished video into "msg_video_watched".
// The statics are read and written on the engine thread only; the host's callbacks reach
// them through drainHostCallbacks().
class NodeVideoBridge : public engine::Node {
public:
    struct State {
        VideoRequestType type = kVideoFreeCoins;  // reason of the last request
        bool isReady = false;                     // the host has a video to show
        bool isWatchFinish = false;               // a video was watched and not yet reported
    };
    static State& state();

    // Remembers the reason and asks the host for a video.
    static void requestVideo(VideoRequestType requestType);

    ENGINE_CREATE_FUNC(NodeVideoBridge)
    bool init() override;
    ~NodeVideoBridge() override;

    // Reports a finished video once, however many reports came since the last poll.
    void onTick(float dt);
};

}  // namespace peaks
