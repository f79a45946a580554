/*
 * Attaches a layout's text to a node and reads it back by component name. Callers may pass a null
 * node: getCustomProperty() goes through getExtensionData() and turns its nullptr into an empty
 * string.
 */
#include "engine/layout/ComExtensionData.h"

#include "engine/scene/Node.h"

namespace engine {

ComExtensionData* ComExtensionData::create(const std::string& customProperty) {
    return createWithInit<ComExtensionData>(customProperty);
}

bool ComExtensionData::init(const std::string& customProperty) {
    customProperty_ = customProperty;
    return true;
}

ComExtensionData* getExtensionData(const Node* node) {
    // The dynamic_cast also gives nullptr for a component of another type stored under this name.
    return node ? dynamic_cast<ComExtensionData*>(node->getComponent(ComExtensionData::COMPONENT_NAME)) : nullptr;
}

std::string getCustomProperty(const Node* node) {
    const auto* data = getExtensionData(node);
    return data ? data->getCustomProperty() : std::string();
}

}  // namespace engine
