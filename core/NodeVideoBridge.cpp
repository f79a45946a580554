#include "core/NodeVideoBridge.h"

#include "core/JniBridge.h"
#include "host/PlatformHost.h"

VideoRequestType NodeVideoBridge::type = kVideoFreeCoins;
bool NodeVideoBridge::isReady = false;
bool NodeVideoBridge::isWatchFinish = false;

void NodeVideoBridge::requestVideo(VideoRequestType requestType) {
    type = requestType;
    sendPlatformMessage(host::kMsgRewardedVideo);
}
