/*
 * Stores the kind and file names exactly as given; init() neither checks them nor opens the files,
 * and always succeeds.
 */
#include "engine/layout/PlaceholderNode.h"

namespace engine {

PlaceholderNode* PlaceholderNode::create(const std::string& kind, const std::string& file, const std::string& atlas) {
    return createWithInit<PlaceholderNode>(kind, file, atlas);
}

bool PlaceholderNode::init(const std::string& kind, const std::string& file, const std::string& atlas) {
    kind_ = kind;
    file_ = file;
    atlas_ = atlas;
    return true;
}

}  // namespace engine
