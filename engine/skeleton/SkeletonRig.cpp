/*
 * Turns the part data of a parsed skeleton into sprites and moves them by keyed values. read()
 * fills parts_ and moves_, build() creates the sprites under an owner node, and pose() then sets
 * every sprite from its rest pose plus the moves of the playing animations. Moves, parents and
 * poses refer to parts by their index in parts_, so that list must keep its order after read(). A
 * rig may be copied between read() and build(), as it holds no sprites until then.
 */
#include "engine/skeleton/SkeletonRig.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>

#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

namespace {

// A def of NAN lets a caller tell a bad value from a real one, as the key reading does.
float number(const cJSON* item, float def) {
    if (!cJSON_IsNumber(item)) return def;
    const auto v = static_cast<float>(item->valuedouble);
    return std::isfinite(v) ? v : def;
}

// Each component falls back alone: [3, "a"] with a default of (0.5, 0.5) gives (3, 0.5). An array
// of another length gives the whole default.
Vec2 pair(const cJSON* item, Vec2 def) {
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) != 2) return def;
    return {number(cJSON_GetArrayItem(item, 0), def.x), number(cJSON_GetArrayItem(item, 1), def.y)};
}

std::string text(const cJSON* object, const char* field) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, field);
    return cJSON_IsString(item) ? item->valuestring : "";
}

// Leaves `out` untouched for an unknown name, and the move is then dropped.
bool propertyNamed(const std::string& name, SkeletonRig::Property& out) {
    using P = SkeletonRig::Property;
    static const std::pair<const char*, P> kNames[] = {{"x", P::X},          {"y", P::Y},
                                                       {"rotation", P::Rotation}, {"scale", P::Scale},
                                                       {"scaleX", P::ScaleX}, {"scaleY", P::ScaleY},
                                                       {"opacity", P::Opacity}};
    for (const auto& [n, p] : kNames)
        if (name == n) {
            out = p;
            return true;
        }
    return false;
}

}  // namespace

// Appends to parts_, so it is meant for an empty rig. A missing or mistyped field takes its
// default rather than failing the file; only a file without any named part gives false, and its
// moves are then not read.
bool SkeletonRig::read(const cJSON* root) {
    sheet_ = text(root, "sheet");
    const cJSON* parts = cJSON_GetObjectItemCaseSensitive(root, "parts");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, parts) {
        Part p;
        p.name = text(item, "name");
        p.frame = text(item, "frame");
        // Parents and moves find parts by name, so a nameless part is skipped.
        if (p.name.empty()) continue;
        const std::string parent = text(item, "parent");
        // Only parts already read are searched, so a parent's index is lower than its child's.
        // That rules out cycles and lets build() create parents first. A name that appears later
        // in the file, or not at all, leaves -1 and the part hangs on the node.
        for (size_t i = 0; i < parts_.size() && !parent.empty(); ++i)
            if (parts_[i].name == parent) p.parent = static_cast<int>(i);
        p.position = pair(cJSON_GetObjectItemCaseSensitive(item, "position"), {});
        p.anchor = pair(cJSON_GetObjectItemCaseSensitive(item, "anchor"), {0.5f, 0.5f});
        const cJSON* scale = cJSON_GetObjectItemCaseSensitive(item, "scale");
        // A single number scales both axes: 2 gives (2, 2), while [1, 2] sets them apart.
        p.scale = cJSON_IsNumber(scale) ? Vec2(number(scale, 1), number(scale, 1)) : pair(scale, {1, 1});
        p.rotation = number(cJSON_GetObjectItemCaseSensitive(item, "rotation"), 0);
        p.z = static_cast<int>(number(cJSON_GetObjectItemCaseSensitive(item, "z"), 0));
        // Kept within 0 to 255 because pose() narrows it to a byte.
        p.opacity = std::clamp(number(cJSON_GetObjectItemCaseSensitive(item, "opacity"), 255), 0.0f, 255.0f);
        parts_.push_back(std::move(p));
    }
    if (parts_.empty()) return false;
    const cJSON* anims = cJSON_GetObjectItemCaseSensitive(root, "animations");
    cJSON_ArrayForEach(item, anims) {
        const std::string name = text(item, "name");
        if (name.empty() || moves_.count(name)) continue;
        // Creates the entry even when no move follows, so a second animation with this name is
        // skipped.
        std::vector<Move>& list = moves_[name];
        const cJSON* move = nullptr;
        cJSON_ArrayForEach(move, cJSON_GetObjectItemCaseSensitive(item, "moves")) {
            const std::string partName = text(move, "part");
            auto it = std::find_if(parts_.begin(), parts_.end(), [&](const Part& p) { return p.name == partName; });
            Move m;
            if (it == parts_.end() || !propertyNamed(text(move, "property"), m.property)) continue;
            m.part = static_cast<int>(it - parts_.begin());
            const cJSON* key = nullptr;
            cJSON_ArrayForEach(key, cJSON_GetObjectItemCaseSensitive(move, "keys")) {
                if (!cJSON_IsArray(key) || cJSON_GetArraySize(key) != 2) continue;
                const float t = number(cJSON_GetArrayItem(key, 0), NAN), v = number(cJSON_GetArrayItem(key, 1), NAN);
                if (std::isfinite(t) && std::isfinite(v)) m.keys.push_back({t, v});
            }
            // Sampling bisects the keys, so they must be in time order. Keys with equal times keep
            // their file order and make a jump: with (0, 0), (1, 5), (1, 9), (2, 9) the value
            // nears 5 just before time 1 and is 9 at time 1.
            std::stable_sort(m.keys.begin(), m.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
            // A move without keys is dropped, since sample() would give 0 for it and a scale move
            // would shrink its part to nothing.
            if (!m.keys.empty()) list.push_back(std::move(m));
        }
    }
    return true;
}

// Call once, after read(): each call would add another set of sprites to the owner.
void SkeletonRig::build(Node* owner, float scale) {
    scale_ = scale;
    auto* frames = SpriteFrameCache::getInstance();
    if (!sheet_.empty() && !frames->isSpriteFramesWithFileLoaded(sheet_)) frames->addSpriteFramesWithFile(sheet_);
    for (Part& p : parts_) {
        // A part without a picture is a pivot that moves the parts hung on it.
        p.sprite = p.frame.empty() ? Sprite::create() : Sprite::createWithSpriteFrameName(p.frame);
        // A part whose sprite could not be made is passed over here and in pose(), and its
        // children hang on the owner.
        if (p.sprite == nullptr) continue;
        p.sprite->setAnchorPoint(p.anchor);
        Node* parent = p.parent >= 0 && parts_[p.parent].sprite != nullptr ? parts_[p.parent].sprite : owner;
        parent->addChild(p.sprite, p.z, p.name);
    }
    // Puts the sprites in the rest pose now, so the rig is right even if drawn before the first
    // update.
    pose({});
}

float SkeletonRig::sample(const std::vector<Key>& keys, float t) {
    if (keys.empty()) return 0;
    // Times outside the keys hold the first or last value. These two returns also ensure that the
    // search below finds a key after t and that one stands before it.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Eased in and out, so a limb slows at each key as a drawn animation would.
    const float u = (t - a.time) / span;
    // Runs from 0 to 1 along half a cosine wave. Between keys (0, 0) and (1, 10), t = 0.25 gives
    // about 0.146 and so a value of about 1.46, while t = 0.5 gives exactly halfway.
    const float eased = 0.5f - 0.5f * std::cos(u * 3.14159265f);
    return a.value + (b.value - a.value) * eased;
}

void SkeletonRig::pose(const std::vector<std::pair<std::string_view, float>>& playing) {
    std::vector<Pose>& poses = poses_;
    // Every pose starts afresh; otherwise the sums and products below would pile up from frame to
    // frame.
    poses.assign(parts_.size(), Pose{});
    for (const auto& [name, time] : playing) {
        auto it = moves_.find(name);
        if (it == moves_.end()) continue;
        for (const Move& m : it->second) {
            // Animations combine: turns of 10 and 5 add to 15, and scales of 2 and 0.5 multiply to
            // 1. Opacity does not mix, so the last one applied wins.
            Pose& p = poses[m.part];
            const float v = sample(m.keys, time);
            switch (m.property) {
                case Property::X: p.offset.x += v; break;
                case Property::Y: p.offset.y += v; break;
                case Property::Rotation: p.rotation += v; break;
                case Property::Scale: p.scale = p.scale * v; break;
                case Property::ScaleX: p.scale.x *= v; break;
                case Property::ScaleY: p.scale.y *= v; break;
                case Property::Opacity: p.opacity = std::clamp(v, 0.0f, 255.0f); break;
            }
        }
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& part = parts_[i];
        if (part.sprite == nullptr) continue;
        const Pose& p = poses[i];
        // The load scale sizes the whole rig, so only the parts hung on the node take it.
        const float s = part.parent >= 0 ? 1.0f : scale_;
        // Offsets are scaled with the rest position: with a load scale of 2, a top part at x = 10
        // moved by 5 lands at 30.
        part.sprite->setPosition((part.position + p.offset) * s);
        part.sprite->setScaleX(part.scale.x * p.scale.x * s);
        part.sprite->setScaleY(part.scale.y * p.scale.y * s);
        part.sprite->setRotation(part.rotation + p.rotation);
        // A pose opacity of -1 means no playing move set it, so the part's own opacity is used.
        part.sprite->setOpacity(static_cast<uint8_t>(std::lround(p.opacity >= 0 ? p.opacity : part.opacity)));
    }
}

}  // namespace engine
