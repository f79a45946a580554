// Rasterizes the SVG sources of one sprite sheet and packs them into the sheet PNG and its plist.
//
//   artbuild <sheet name> <output dir> <cache dir> <frame list> <source dir>...
//
// Every "*.svg" below a source dir is one frame, named by its path there with ".png" for
// ".svg" ("costume/card_back.svg" is frame "costume/card_back.png"). A name found twice, an
// unreadable source or a sheet larger than 2048 x 2048 stops the build with a message.
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Pack.h"
#include "Plist.h"
#include "Raster.h"

namespace fs = std::filesystem;
using namespace artbuild;

namespace {
// Has to hold the gaps too: packBoxes starts at 2 and adds 2 after each box, so the largest
// picture that still fits is 2044 pixels a side, though rasterizeSvg accepts 2048.
constexpr int kMaxSide = 2048;

struct Source {
    std::string frame;
    fs::path svg;
};

// `seen` spans all roots, so the same relative path under two source dirs is a clash, not an
// override. A root that is not a directory is skipped and adds no frames.
bool collect(const std::vector<fs::path>& roots, std::vector<Source>& out, std::string& error) {
    std::map<std::string, fs::path> seen;
    for (const auto& root : roots) {
        if (!fs::is_directory(root)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
            std::string frame = fs::relative(e.path(), root).replace_extension(".png").generic_string();
            // When the name is taken, emplace changes nothing and `it` points at the earlier
            // entry, which gives the message its first path.
            if (auto [it, fresh] = seen.emplace(frame, e.path()); !fresh) {
                error = "frame " + frame + " comes from both " + it->second.string() + " and " + e.path().string();
                return false;
            }
            out.push_back({frame, e.path()});
        }
    }
    // Directory iteration has no fixed order. Sorting here makes the sheet repeatable, since
    // packBoxes sorts stably and boxes of equal size keep the order they arrive in.
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.frame < b.frame; });
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: artbuild <sheet name> <output dir> <cache dir> <frame list> <source dir>...\n";
        return 2;
    }
    const std::string sheet = argv[1];
    const fs::path outDir = argv[2], cacheDir = argv[3], listPath = argv[4];
    std::vector<fs::path> roots(argv + 5, argv + argc);

    std::vector<Source> sources;
    std::string error;
    if (!collect(roots, sources, error)) {
        std::cerr << "artbuild: " << error << "\n";
        return 1;
    }
    if (sources.empty()) {
        std::cerr << "artbuild: sheet " << sheet << " has no svg sources\n";
        return 1;
    }
    // `sources`, `pictures`, `boxes` and later `packing.places` share one index, so nothing may be
    // sorted or dropped in one of them alone from here on.
    std::vector<Surface> pictures;
    std::vector<Box> boxes;
    for (const auto& s : sources) {
        const fs::path cache = cacheDir / fs::path(s.frame);
        Surface picture = cachedRaster(s.svg.string(), cache.string(), error);
        if (!picture) {
            std::cerr << "artbuild: " << error << "\n";
            return 1;
        }
        boxes.push_back({cairo_image_surface_get_width(picture.get()), cairo_image_surface_get_height(picture.get())});
        pictures.push_back(std::move(picture));
    }
    Packing packing;
    if (!packBoxes(boxes, kMaxSide, packing)) {
        std::cerr << "artbuild: the frames of " << sheet << " do not fit a " << kMaxSide << "x" << kMaxSide
                  << " sheet; move some to a sheet of their own\n";
        return 1;
    }

    Surface atlas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packing.width, packing.height));
    cairo_t* cr = cairo_create(atlas.get());
    // SOURCE copies colour and alpha as they are instead of blending. The new surface starts fully
    // transparent, and each fill is limited to its own box, so the gaps stay clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::vector<PlacedFrame> placed;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Place& p = packing.places[i];
        // The offset puts the picture's top left corner at p; without it the fill would sample the
        // picture as if it lay at the sheet's origin.
        cairo_set_source_surface(cr, pictures[i].get(), p.x, p.y);
        cairo_rectangle(cr, p.x, p.y, boxes[i].w, boxes[i].h);
        cairo_fill(cr);
        placed.push_back({sources[i].frame, p.x, p.y, boxes[i].w, boxes[i].h});
    }
    cairo_destroy(cr);

    fs::create_directories(outDir);
    const std::string png = sheet + ".png";
    if (cairo_surface_write_to_png(atlas.get(), (outDir / png).c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "artbuild: cannot write " << (outDir / png) << "\n";
        return 1;
    }
    std::ofstream plist(outDir / (sheet + ".plist"), std::ios::binary);
    plist << sheetPlist(placed, packing.width, packing.height, png);
    std::ofstream list(listPath, std::ios::binary);
    // Gives lines such as "costume/card_back.png 120x80", which artcheck reads back as pairs of
    // words split at white space.
    for (const auto& f : placed) list << f.name << ' ' << f.w << 'x' << f.h << '\n';
    if (!plist || !list) {
        std::cerr << "artbuild: cannot write the plist or the frame list of " << sheet << "\n";
        return 1;
    }
    return 0;
}
