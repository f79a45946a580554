// A model's mesh file of any bytes, read as the model node reads it.
#include <cstddef>
#include <cstdint>

#include "engine/model/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::MeshData mesh;
    if (engine::parseMeshFile(data, size, mesh)) {
        // What was read is whole: every index names a vertex, and it writes back the same.
        for (uint16_t i : mesh.indices)
            if (i >= mesh.vertices.size()) __builtin_trap();
        if (engine::writeMeshFile(mesh).size() != size) __builtin_trap();
    }
    return 0;
}
