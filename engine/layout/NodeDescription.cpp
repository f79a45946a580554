/*
 * Indexes a parsed node's members by their place in kNodeFields, then does the same for its
 * children, depth first. Names outside the table are skipped.
 */
#include "engine/layout/NodeDescription.h"

#include <cjson/cJSON.h>

namespace engine::layout {

NodeDescription NodeDescription::of(const cJSON* node) {
    NodeDescription d;
    d.json = node;
    // A null or non-object element keeps its json pointer with all fields null, so children stay
    // aligned with the JSON array.
    if (!cJSON_IsObject(node)) return d;
    for (const cJSON* member = node->child; member != nullptr; member = member->next) {
        if (member->string == nullptr) continue;
        const std::string_view name = member->string;
        for (std::size_t i = 0; i < kNodeFields.size(); ++i) {
            if (kNodeFields[i].name != name) continue;
            // The first of two members with the same name wins.
            if (d.fields[i] == nullptr) d.fields[i] = member;
            break;
        }
    }
    const cJSON* children = d[nodeField("children")];
    if (cJSON_IsArray(children)) {
        const cJSON* c = nullptr;
        cJSON_ArrayForEach(c, children) d.children.push_back(of(c));
    }
    return d;
}

}  // namespace engine::layout
