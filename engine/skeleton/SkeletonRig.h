#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Types.h"

struct cJSON;

namespace engine {

class Node;
class Sprite;

// The moving parts of a skeleton file: pictures from a sprite sheet (or empty pivots), each with a
// rest pose and maybe a parent part, and per animation a few keyed moves of their offset, turn,
// scale or opacity (docs/skeleton-format.md).
class SkeletonRig {
public:
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity };
    struct Key {
        float time = 0, value = 0;
    };
    struct Move {
        int part = 0;
        Property property = Property::X;
        std::vector<Key> keys;  // by time
    };
    struct Part {
        std::string name, frame;
        Vec2 position, anchor{0.5f, 0.5f}, scale{1, 1};
        float rotation = 0;
        int z = 0;
        float opacity = 255;
        // An earlier part this one moves with (its position is then in that part's picture), or -1.
        int parent = -1;
        Sprite* sprite = nullptr;  // a child of the skeleton node once built
    };

    // Reads "sheet", "parts" and each animation's "moves"; false when the file has no parts.
    bool read(const cJSON* root);
    // Loads the sheet and adds one sprite per part to `owner`, the whole rig scaled by `scale`.
    void build(Node* owner, float scale);
    bool empty() const { return parts_.empty(); }
    const std::vector<Part>& parts() const { return parts_; }

    // Puts every part in its rest pose, then applies the named animations at their times, in order.
    void pose(const std::vector<std::pair<std::string_view, float>>& playing);
    // The value of a move's keys at time t, eased between keys.
    static float sample(const std::vector<Key>& keys, float t);

private:
    std::string sheet_;
    std::vector<Part> parts_;
    std::map<std::string, std::vector<Move>, std::less<>> moves_;
    // Kept between frames: posing runs every frame and allocates nothing once sized.
    struct Pose {
        Vec2 offset, scale{1, 1};
        float rotation = 0, opacity = -1;
    };
    std::vector<Pose> poses_;
    float scale_ = 1;
};

}  // namespace engine
