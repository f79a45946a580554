/*
 * Builds the box face by face as a grid of vertices and two triangles per cell. Each grid point
 * starts on the sharp cube from -1 to 1, is clamped into a smaller inner box, and is then pushed
 * out from there by the rounding distance; the push direction is also the normal. Faces share no
 * vertices, since each maps to its own picture cell, but their borders meet because both sides
 * round the same cube points.
 */
#include "RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace meshbuild {

namespace {

struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float length(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// A face: outward normal, and the directions that run right and up seen from outside.
struct Side {
    V3 n, right, up;
};

// On each side, right cross up equals the outward normal. A new or changed row must keep this, or
// its triangles would face inwards. An unknown name leaves the side untouched.
bool sideOf(const std::string& name, Side& side) {
    const V3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    if (name == "+z") side = {z, x, y};
    else if (name == "-z") side = {z * -1, x * -1, y};
    else if (name == "+x") side = {x, z * -1, y};
    else if (name == "-x") side = {x * -1, z, y};
    else if (name == "+y") side = {y, x, z * -1};
    else if (name == "-y") side = {y * -1, x, z};
    else return false;
    return true;
}

}  // namespace

bool roundedBox(float rounding, int segments, int columns, int rows, const std::vector<std::string>& faces,
                engine::MeshData& out, std::string& error) {
    // Written as a negated range so that a NaN rounding is refused too. The limit of 64 segments
    // keeps indices within 16 bits: 6 * 65 * 65 = 25350 vertices.
    if (!(rounding >= 0 && rounding < 1) || segments < 1 || segments > 64 || columns < 1 || rows < 1 ||
        faces.size() != 6 || static_cast<int>(faces.size()) > columns * rows) {
        error = "a rounded box needs rounding in [0, 1), 1 to 64 segments and six faces in the grid";
        return false;
    }
    // Cleared only once the settings pass; an unknown face name further on returns false with the
    // earlier faces still in it.
    out = {};
    // Cell edges bunched towards the face's border, where the rounding bends the surface.
    std::vector<float> at(segments + 1);
    // Four segments give 0, 0.146, 0.5, 0.854 and 1.
    for (int i = 0; i <= segments; ++i)
        at[i] = 0.5f - 0.5f * std::cos(static_cast<float>(std::numbers::pi) * i / segments);
    const float inner = 1 - rounding;
    for (size_t f = 0; f < faces.size(); ++f) {
        Side s;
        if (!sideOf(faces[f], s)) {
            error = "unknown face side " + faces[f];
            return false;
        }
        const float cellU = 1.0f / columns, cellV = 1.0f / rows;
        // Face 4 in a grid of 3 columns lands in column 1, row 1, counted from 0.
        const float u0 = static_cast<float>(f % columns) * cellU, v0 = static_cast<float>(f / columns) * cellV;
        const auto first = static_cast<uint16_t>(out.vertices.size());
        for (int j = 0; j <= segments; ++j)
            for (int i = 0; i <= segments; ++i) {
                const V3 flat = s.n + s.right * (2 * at[i] - 1) + s.up * (2 * at[j] - 1);
                // With rounding 0.2 the inner box ends at 0.8. The corner (1, 1, 1) clamps to 0.8
                // on each axis and comes out at about 0.915, while a point in the middle of a face
                // stays where it was.
                const V3 core{std::clamp(flat.x, -inner, inner), std::clamp(flat.y, -inner, inner),
                              std::clamp(flat.z, -inner, inner)};
                const V3 out3 = flat - core;
                const float len = length(out3);
                // Without rounding the point is its own clamped copy and has no direction, so the
                // face's normal is used.
                const V3 normal = len > 0 ? out3 * (1 / len) : s.n;
                const V3 p = core + normal * rounding;
                engine::MeshVertex v;
                v.x = rounding > 0 ? p.x : flat.x;
                v.y = rounding > 0 ? p.y : flat.y;
                v.z = rounding > 0 ? p.z : flat.z;
                v.nx = normal.x, v.ny = normal.y, v.nz = normal.z;
                v.u = u0 + at[i] * cellU;
                // Picture rows run down; the face's up runs up.
                v.v = v0 + (1 - at[j]) * cellV;
                out.vertices.push_back(v);
            }
        const int stride = segments + 1;
        for (int j = 0; j < segments; ++j)
            for (int i = 0; i < segments; ++i) {
                const auto a = static_cast<uint16_t>(first + j * stride + i);
                const auto b = static_cast<uint16_t>(a + 1), c = static_cast<uint16_t>(a + stride + 1),
                           d = static_cast<uint16_t>(a + stride);
                // Both triangles run counterclockwise seen from outside.
                out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
            }
    }
    return true;
}

}  // namespace meshbuild
