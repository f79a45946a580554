#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Stands in a layout for a node whose runtime is not built in: a skeleton (".skel" with
// its ".atlas") or a particle system (".plist"). It keeps the file names so that code
// can find them, and draws nothing.
class PlaceholderNode : public Node {
public:
    static PlaceholderNode* create(const std::string& kind, const std::string& file, const std::string& atlas = "");
    bool init(const std::string& kind, const std::string& file, const std::string& atlas);

    // "skeleton" or "particle".
    const std::string& getKind() const { return kind_; }
    const std::string& getFile() const { return file_; }
    const std::string& getAtlasFile() const { return atlas_; }

private:
    std::string kind_, file_, atlas_;
};

}  // namespace engine
