#pragma once
#include <cairo.h>

#include <memory>
#include <string>

namespace artbuild {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Draws one SVG file at its own pixel size (its width and height attributes) with librsvg.
// Returns null and sets `error` when the file cannot be read or has no size.
Surface rasterizeSvg(const std::string& path, std::string& error);

// The picture of `svg`, taken from `cachePng` when that is newer, else rasterized and cached,
// so that a sheet rebuild only redraws the sources that changed.
Surface cachedRaster(const std::string& svg, const std::string& cachePng, std::string& error);

}  // namespace artbuild
