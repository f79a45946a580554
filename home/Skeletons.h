#pragma once
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace peaks::home {

// The skeleton, or nullptr when its files are not in the assets: the layout's own picture shows.
inline engine::SkeletonAnimation* createSkeleton(const std::string& skeleton, const std::string& atlas,
                                                 float scale = 1.0f) {
    auto* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(skeleton) || !files->isFileExist(atlas)) return nullptr;
    return engine::SkeletonAnimation::createWithFile(skeleton, atlas, scale);
}

}  // namespace peaks::home
