/*
 * Asks the host for a rewarded video and polls once a second for its end. The state is shared, not
 * per node, so whichever bridge node ticks next reports the finished video.
 */
#include "core/NodeVideoBridge.h"

#include "core/GameState.h"
#include "core/JniBridge.h"
#include "core/Notices.h"
#include "host/PlatformHost.h"
#include "names/NoticeNames.h"

namespace peaks {

NodeVideoBridge::State& NodeVideoBridge::state() { return gameState<State>(); }


namespace {
constexpr const char* kTickKey = "video_bridge_tick";
}

void NodeVideoBridge::requestVideo(VideoRequestType requestType) {
    state().type = requestType;
    sendPlatformMessage(host::kMsgRewardedVideo);
}

bool NodeVideoBridge::init() {
    if (!Node::init()) return false;
    schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);
    return true;
}

NodeVideoBridge::~NodeVideoBridge() { unschedule(kTickKey); }

void NodeVideoBridge::onTick(float) {
    if (!state().isWatchFinish) return;
    // Lowered before posting, so an observer already finds it cleared.
    state().isWatchFinish = false;
    postNotice(notice::msg_video_watched);
}

}  // namespace peaks
