#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The model format the build writes ("*.mesh"), little-endian:
//   "PKMESH" magic, uint16 version (1), uint32 vertex count, uint32 index count,
//   per vertex 8 floats (x, y, z, normal x, y, z, texture u, v with v down from the top),
//   then uint16 indices, three per triangle, counter-clockwise seen from outside.
// Kept free of other engine code, so the build tool that writes it shares this file.
struct MeshVertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    float u = 0, v = 0;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

constexpr uint32_t kMeshMaxVertices = 65535;
constexpr uint32_t kMeshMaxIndices = 3u << 18;

// Reads a mesh file's bytes; false, leaving `out` empty, for anything but a whole valid
// mesh (wrong magic or version, counts over the limits or not matching the size, an
// index past the vertices, a number that is not finite).
bool parseMeshFile(const uint8_t* data, size_t size, MeshData& out);
// The bytes of a mesh file; empty for a mesh parseMeshFile would refuse.
std::vector<uint8_t> writeMeshFile(const MeshData& mesh);

}  // namespace engine
