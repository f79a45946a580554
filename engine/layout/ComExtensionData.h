#pragma once
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// The custom property text a layout gives a node, kept as the node's "ComExtensionData"
// component. Screens read it as they need: "W*H" label boxes, "key*value*..." tuning.
class ComExtensionData : public Ref {
public:
    static constexpr const char* COMPONENT_NAME = "ComExtensionData";

    static ComExtensionData* create(const std::string& customProperty);
    bool init(const std::string& customProperty);

    const std::string& getCustomProperty() const { return customProperty_; }
    void setCustomProperty(const std::string& text) { customProperty_ = text; }

private:
    std::string customProperty_;
};

// The node's extension data, or nullptr when its layout gave it none.
ComExtensionData* getExtensionData(const Node* node);
// The node's custom property text; "" for a null node or one without extension data.
std::string getCustomProperty(const Node* node);

}  // namespace engine
