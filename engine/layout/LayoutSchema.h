#pragma once
// Names of the layout format (docs/layout-format.md), shared by the loader and by the
// build tool that checks layout sources, so that both accept the same files.
#include <array>
#include <string_view>

namespace engine::layout {

inline constexpr int kFormatVersion = 1;
inline constexpr int kFramesPerSecond = 60;
// Nested layout files deeper than this are taken as a loop of files including each other.
inline constexpr int kMaxNesting = 16;

inline constexpr std::array<std::string_view, 14> kNodeKinds = {
    "node",   "sprite",     "button",     "text",     "bmtext", "image", "loadingbar",
    "scrollview", "particle", "layout", "skeleton", "layer",  "colorlayer", "widget"};

inline constexpr std::array<std::string_view, 7> kTrackProperties = {
    "position", "scale", "rotation", "opacity", "visible", "color", "frame"};

inline constexpr std::array<std::string_view, 32> kEaseNames = {
    "linear",     "hold",        "sineIn",      "sineOut",    "sineInOut",    "quadIn",     "quadOut",
    "quadInOut",  "cubicIn",     "cubicOut",    "cubicInOut", "quartIn",      "quartOut",   "quartInOut",
    "quintIn",    "quintOut",    "quintInOut",  "expoIn",     "expoOut",      "expoInOut",  "circIn",
    "circOut",    "circInOut",   "backIn",      "backOut",    "backInOut",    "elasticIn",  "elasticOut",
    "elasticInOut", "bounceIn",  "bounceOut",   "bounceInOut"};

// What a node field holds. Image: a file name string, or {"frame": name} / {"file": name}.
// Scale: a number or [x, y]. Color: [r, g, b]; Color4: [r, g, b] or [r, g, b, a].
enum class FieldType { String, Int, Number, Bool, Vec2, Scale, Color, Color4, Image, Children };

struct NodeField {
    std::string_view name;
    FieldType type;
    // For strings with a fixed set of values: the values joined by "|".
    std::string_view values = {};
};

inline constexpr std::array<NodeField, 32> kNodeFields = {{
    {"kind", FieldType::String},
    {"name", FieldType::String},
    {"tag", FieldType::Int},
    {"z", FieldType::Int},
    {"position", FieldType::Vec2},
    {"scale", FieldType::Scale},
    {"rotation", FieldType::Number},
    {"skew", FieldType::Vec2},
    {"anchor", FieldType::Vec2},
    {"size", FieldType::Vec2},
    {"visible", FieldType::Bool},
    {"opacity", FieldType::Number},
    {"color", FieldType::Color},
    {"customProperty", FieldType::String},
    {"touchEnabled", FieldType::Bool},
    {"swallowTouches", FieldType::Bool},
    {"image", FieldType::Image},
    {"normal", FieldType::Image},
    {"pressed", FieldType::Image},
    {"disabled", FieldType::Image},
    {"text", FieldType::String},
    {"font", FieldType::String},
    {"fontSize", FieldType::Number},
    {"textColor", FieldType::Color4},
    {"hAlign", FieldType::String, "left|center|right"},
    {"vAlign", FieldType::String, "top|center|bottom"},
    {"direction", FieldType::String},  // loadingbar: left|right; scrollview: none|vertical|horizontal|both
    {"percent", FieldType::Number},
    {"innerSize", FieldType::Vec2},
    {"file", FieldType::String},
    {"atlas", FieldType::String},
    {"children", FieldType::Children},
}};

template <size_t N>
constexpr bool contains(const std::array<std::string_view, N>& list, std::string_view name) {
    for (auto n : list)
        if (n == name) return true;
    return false;
}

// Kinds whose node is built from another file named by "file".
constexpr bool kindNeedsFile(std::string_view kind) {
    return kind == "layout" || kind == "particle" || kind == "skeleton";
}

}  // namespace engine::layout
