/*
 * Converts meshes to and from the byte format, assembling each number byte by byte so that the
 * result does not depend on the machine's byte order. Reading and writing share valid(), so the
 * writer gives no bytes for a mesh the reader would refuse.
 */
#include "engine/model/MeshFile.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr char kMagic[6] = {'P', 'K', 'M', 'E', 'S', 'H'};
constexpr uint16_t kVersion = 1;
// 6 + 2 + 4 + 4 = 16 bytes: the version sits at offset 6, the vertex count at 8 and the index
// count at 12.
constexpr size_t kHeader = sizeof(kMagic) + 2 + 4 + 4;
constexpr size_t kVertexBytes = 8 * 4;

uint32_t readU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
float readF32(const uint8_t* p) {
    const uint32_t bits = readU32(p);
    float f;
    // memcpy reinterprets the bits without breaking the aliasing rules a pointer cast would.
    std::memcpy(&f, &bits, 4);
    return f;
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void putF32(std::vector<uint8_t>& out, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    putU32(out, bits);
}

// Bounds every index here so that drawing can use indices without checking them again. Empty
// meshes and incomplete triangles are refused too.
bool valid(const MeshData& m) {
    if (m.vertices.empty() || m.vertices.size() > kMeshMaxVertices || m.indices.empty() ||
        m.indices.size() > kMeshMaxIndices || m.indices.size() % 3 != 0)
        return false;
    for (const MeshVertex& v : m.vertices)
        for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v})
            if (!std::isfinite(f)) return false;
    for (uint16_t i : m.indices)
        if (i >= m.vertices.size()) return false;
    return true;
}

}  // namespace

bool parseMeshFile(const uint8_t* data, size_t size, MeshData& out) {
    // Cleared first and filled only at the end from the local m, so each failing return leaves it
    // empty.
    out = {};
    if (!data || size < kHeader || std::memcmp(data, kMagic, sizeof(kMagic)) != 0) return false;
    if (readU16(data + 6) != kVersion) return false;
    const uint32_t nv = readU32(data + 8), ni = readU32(data + 12);
    // Checked before the sizes are computed and memory is allocated, so a damaged count cannot
    // overflow the sum or ask for a huge buffer.
    if (nv > kMeshMaxVertices || ni > kMeshMaxIndices) return false;
    // The size must match exactly, which lets the loops below read without bounds checks. One
    // triangle with three vertices takes 16 + 3 * 32 + 3 * 2 = 118 bytes.
    if (size != kHeader + nv * kVertexBytes + ni * 2) return false;
    MeshData m;
    m.vertices.resize(nv);
    const uint8_t* p = data + kHeader;
    for (MeshVertex& v : m.vertices) {
        // This order is the file's field order and must stay the same as in writeMeshFile().
        float* fields[] = {&v.x, &v.y, &v.z, &v.nx, &v.ny, &v.nz, &v.u, &v.v};
        for (float* f : fields) {
            *f = readF32(p);
            p += 4;
        }
    }
    m.indices.resize(ni);
    for (uint16_t& i : m.indices) {
        i = readU16(p);
        p += 2;
    }
    if (!valid(m)) return false;
    out = std::move(m);
    return true;
}

std::vector<uint8_t> writeMeshFile(const MeshData& mesh) {
    if (!valid(mesh)) return {};
    std::vector<uint8_t> out(kMagic, kMagic + sizeof(kMagic));
    out.reserve(kHeader + mesh.vertices.size() * kVertexBytes + mesh.indices.size() * 2);
    putU16(out, kVersion);
    putU32(out, static_cast<uint32_t>(mesh.vertices.size()));
    putU32(out, static_cast<uint32_t>(mesh.indices.size()));
    for (const MeshVertex& v : mesh.vertices)
        for (float f : {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v}) putF32(out, f);
    for (uint16_t i : mesh.indices) putU16(out, i);
    return out;
}

}  // namespace engine
