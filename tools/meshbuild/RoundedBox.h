#pragma once
#include <string>
#include <vector>

#include "engine/model/MeshFile.h"

namespace meshbuild {

// A box two units across whose edges are rounded by `rounding` (0 to 1), each face a grid of
// segments x segments cells, denser towards the edges where the surface bends. `faces` names
// the outward side ("+z", "-y", ...) of each picture cell, in a picture of `columns` x `rows`
// cells read left to right, top to bottom. False (and why) for settings that make no box.
bool roundedBox(float rounding, int segments, int columns, int rows, const std::vector<std::string>& faces,
                engine::MeshData& out, std::string& error);

}  // namespace meshbuild
