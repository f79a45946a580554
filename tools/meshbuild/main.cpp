// Builds a model from its source (assets/models/*.model): the mesh in the engine's format and
// its texture rasterized from the SVG the source names.
//   meshbuild <source.model> <asset dir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RoundedBox.h"
#include "tools/artbuild/Raster.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit code, so main can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "meshbuild: %s\n", message.c_str());
    return 1;
}

// Returns false with the reason in error when the picture can't be drawn or the PNG can't be
// saved.
bool rasterize(const std::string& svg, const std::string& png, std::string& error) {
    const artbuild::Surface surface = artbuild::rasterizeSvg(svg, error);
    if (!surface) return false;
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + png;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: meshbuild <source.model> <asset dir>");
    const fs::path source = argv[1], assets = argv[2];
    std::ifstream in(source);
    if (!in) return fail("cannot read " + source.string());
    std::string meshOut, svg, textureOut, line;
    // The values for lines the source leaves out: sharp edges and one cell per face. The 1 x 1
    // grid can't hold six faces, so a source needs its own grid and faces lines.
    float rounding = 0;
    int segments = 1, columns = 1, rows = 1;
    std::vector<std::string> faces;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        // Skips blank lines, where no word can be read, and lines whose first word starts with #.
        if (!(words >> key) || key[0] == '#') continue;
        if (key == "mesh") words >> meshOut;
        else if (key == "texture") words >> svg >> textureOut;
        else if (key == "rounding") words >> rounding;
        else if (key == "segments") words >> segments;
        else if (key == "grid") words >> columns >> rows;
        else if (key == "faces") for (std::string f; words >> f;) faces.push_back(f);
        else return fail(source.string() + ": unknown line " + line);
        // The faces loop always ends on a failed read at the end of the line, so a failure alone
        // is no error. It counts only when text is left unread, as in "segments x".
        if (words.fail() && !words.eof()) return fail(source.string() + ": bad line " + line);
    }
    if (meshOut.empty() || svg.empty() || textureOut.empty()) return fail(source.string() + ": needs mesh and texture");

    engine::MeshData mesh;
    std::string error;
    if (!meshbuild::roundedBox(rounding, segments, columns, rows, faces, mesh, error))
        return fail(source.string() + ": " + error);
    // An empty result is how the writer reports a mesh that doesn't fit the format.
    const std::vector<uint8_t> bytes = engine::writeMeshFile(mesh);
    if (bytes.empty()) return fail(source.string() + ": the mesh is too large for the format");
    const fs::path meshPath = assets / meshOut, texturePath = assets / textureOut;
    // The output paths may name folders that don't exist yet, and opening a file wouldn't create
    // them.
    fs::create_directories(meshPath.parent_path());
    fs::create_directories(texturePath.parent_path());
    // The temporary stream closes at the end of this statement, so the data is flushed before the
    // size is compared below.
    std::ofstream(meshPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    if (!fs::exists(meshPath) || fs::file_size(meshPath) != bytes.size()) return fail("cannot write " + meshPath.string());
    // The SVG is found relative to the source file, not the asset folder. This step comes last, so
    // when it fails the new mesh is already in place.
    if (!rasterize((source.parent_path() / svg).string(), texturePath.string(), error)) return fail(error);
    return 0;
}
