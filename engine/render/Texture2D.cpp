#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

namespace engine {

namespace {
uint64_t nextTextureId() {
    static uint64_t id = 0;
    return ++id;
}
}  // namespace

Texture2D::Texture2D() : id_(nextTextureId()) {}

Texture2D::~Texture2D() {
    if (surface_) SDL_FreeSurface(surface_);
}

bool Texture2D::adopt(SDL_Surface* s) {
    if (!s) return false;
    SDL_Surface* rgba = s;
    // Most pictures decode as RGBA already: kept as they are, not copied (a large sheet would
    // otherwise be held twice while it converts).
    if (s->format->format != SDL_PIXELFORMAT_RGBA32 || (s->flags & SDL_RLEACCEL)) {
        rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    if (!rgba) return false;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = rgba;
    width_ = rgba->w;
    height_ = rgba->h;
    ++version_;
    return true;
}

bool Texture2D::initWithData(const unsigned char* data, size_t size, const std::string& path) {
    return initWithSurface(decode(data, size), path);
}

bool Texture2D::initWithSurface(SDL_Surface* surface, const std::string& path) {
    path_ = path;
    return adopt(surface);
}

SDL_Surface* Texture2D::decode(const unsigned char* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

void Texture2D::initDecoders() {
    // Loads the decoders once up front: their lazy set-up on first use is not safe on two threads.
    static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)loaded;
}

bool Texture2D::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, 0);
    return adopt(s);
}

uint8_t* Texture2D::getPixels() { return surface_ ? static_cast<uint8_t*>(surface_->pixels) : nullptr; }
const uint8_t* Texture2D::getPixels() const {
    return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr;
}
int Texture2D::getPitch() const { return surface_ ? surface_->pitch : 0; }

Color4B Texture2D::getPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = getPixels() + y * getPitch() + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
