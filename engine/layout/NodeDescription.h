#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutSchema.h"

struct cJSON;

namespace engine::layout {

// The place of a node field in kNodeFields; a name that is no field does not compile.
consteval std::size_t nodeField(std::string_view name) {
    for (std::size_t i = 0; i < kNodeFields.size(); ++i)
        if (kNodeFields[i].name == name) return i;
    throw "not a node field";
}

// A node of a parsed layout file with its fields found once: a screen built from it again reads
// each field at once instead of searching the node's members for it. It points into the parsed
// tree, which must outlive it.
struct NodeDescription {
    const cJSON* json = nullptr;
    // The first member of each name, as a lookup by name would find it; null when absent.
    std::array<const cJSON*, kNodeFields.size()> fields{};
    // One per element of an array of children, in order (an element that is no object too).
    std::vector<NodeDescription> children;

    const cJSON* operator[](std::size_t field) const { return fields[field]; }
    static NodeDescription of(const cJSON* node);
};

}  // namespace engine::layout
