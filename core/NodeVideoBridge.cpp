#include "core/NodeVideoBridge.h"

#include "core/JniBridge.h"
#include "engine/base/NotificationCenter.h"
#include "host/PlatformHost.h"

VideoRequestType NodeVideoBridge::type = kVideoFreeCoins;
bool NodeVideoBridge::isReady = false;
bool NodeVideoBridge::isWatchFinish = false;

namespace {
constexpr const char* kTickKey = "video_bridge_tick";
}

void NodeVideoBridge::requestVideo(VideoRequestType requestType) {
    type = requestType;
    sendPlatformMessage(host::kMsgRewardedVideo);
}

bool NodeVideoBridge::init() {
    if (!Node::init()) return false;
    schedule([this](float dt) { onTick(dt); }, 1.0f, kTickKey);
    return true;
}

NodeVideoBridge::~NodeVideoBridge() { unschedule(kTickKey); }

void NodeVideoBridge::onTick(float) {
    if (!isWatchFinish) return;
    isWatchFinish = false;
    engine::NotificationCenter::getInstance()->postNotification("msg_video_watched");
}
