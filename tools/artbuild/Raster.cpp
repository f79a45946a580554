/*
 * Turns SVG files into cairo surfaces, going through a PNG on disk where one is fresh enough.
 * cachedRaster calls rasterizeSvg only when the PNG cannot serve, and a null surface with the
 * message in `error` passes up through both.
 */
#include "Raster.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace artbuild {

Surface rasterizeSvg(const std::string& path, std::string& error) {
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerr);
    if (!handle) {
        error = path + ": " + (gerr ? gerr->message : "cannot read");
        if (gerr) g_error_free(gerr);
        return nullptr;
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1 || w > 2048 || h > 2048) {
        error = path + ": the svg element needs a width and height in pixels (1 to 2048)";
        g_object_unref(handle);
        return nullptr;
    }
    // Rounding up keeps a fractional last row or column: 10.2 wide becomes 11 pixels, while the
    // viewport stays 10.2 so the drawing is not stretched.
    const int pw = static_cast<int>(std::ceil(w)), ph = static_cast<int>(std::ceil(h));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    cairo_t* cr = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, w, h};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerr);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        error = path + ": " + (gerr ? gerr->message : "cannot draw");
        if (gerr) g_error_free(gerr);
        return nullptr;
    }
    cairo_surface_flush(surface.get());
    return surface;
}

Surface cachedRaster(const std::string& svg, const std::string& cachePng, std::string& error) {
    std::error_code ec;
    const auto cacheTime = fs::last_write_time(cachePng, ec);
    // A missing cache shows up in `ec` instead of throwing, and equal times count as fresh.
    if (!ec && cacheTime >= fs::last_write_time(svg)) {
        Surface cached(cairo_image_surface_create_from_png(cachePng.c_str()));
        // A PNG that does not load falls through to a redraw, which then writes it anew.
        if (cairo_surface_status(cached.get()) == CAIRO_STATUS_SUCCESS) return cached;
    }
    Surface drawn = rasterizeSvg(svg, error);
    if (!drawn) return nullptr;
    fs::create_directories(fs::path(cachePng).parent_path());
    // A cache that cannot be written only costs a redraw next time.
    cairo_surface_write_to_png(drawn.get(), cachePng.c_str());
    return drawn;
}

}  // namespace artbuild
