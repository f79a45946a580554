#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/platform/FileUtils.h"
#include "engine/render/ImageSize.h"

namespace engine {

namespace {
std::atomic<size_t> gDecodes{0};

uint64_t nextTextureId() {
    static uint64_t id = 0;
    return ++id;
}

// RGBA surfaces are kept as they are, not copied (a large sheet would otherwise be held twice
// while it converts).
SDL_Surface* toRgba(SDL_Surface* s) {
    if (!s || (s->format->format == SDL_PIXELFORMAT_RGBA32 && !(s->flags & SDL_RLEACCEL))) return s;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}
}  // namespace

Texture2D::Texture2D() : id_(nextTextureId()) {}

Texture2D::~Texture2D() {
    dropAhead();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture2D::dropAhead() const {
    if (ahead_.valid())
        if (SDL_Surface* s = ahead_.get()) SDL_FreeSurface(s);
}

bool Texture2D::adopt(SDL_Surface* s) {
    dropAhead();
    SDL_Surface* rgba = toRgba(s);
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

bool Texture2D::initWithEncoded(std::vector<unsigned char> bytes, const std::string& path) {
    int w = 0, h = 0;
    if (!readImageSize(bytes.data(), bytes.size(), w, h)) return false;
    dropAhead();
    path_ = path;
    width_ = w;
    height_ = h;
    encoded_ = std::move(bytes);
    reread_ = false;
    ++version_;
    return true;
}

bool Texture2D::releaseEncoded() {
    if (encoded_.empty() || path_.empty() || !FileUtils::getInstance()->isFileExist(path_)) return false;
    std::vector<unsigned char>().swap(encoded_);
    reread_ = true;
    return true;
}

void Texture2D::decodeAhead() {
    if (surface_ || ahead_.valid() || (encoded_.empty() && !reread_)) return;
    std::vector<unsigned char> bytes = std::move(encoded_);
    encoded_.clear();
    // Bytes let go are read again there: the file finder is not shared, but the path is full.
    std::string reread = reread_ ? path_ : std::string();
    reread_ = false;
    initDecoders();
    ahead_ = std::async(std::launch::async, [bytes = std::move(bytes), reread]() mutable {
        if (!reread.empty()) {
            std::ifstream in(reread, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return decode(bytes.data(), bytes.size());
    });
}

SDL_Surface* Texture2D::pixels() const {
    if (ahead_.valid()) {
        auto* self = const_cast<Texture2D*>(this);
        if (self->adopt(ahead_.get())) return surface_;
        return clearPicture();
    }
    if (reread_) {
        reread_ = false;
        encoded_ = FileUtils::getInstance()->getDataFromFile(path_);
        // Gone or emptied since: the clear picture below, of the size it was read with.
        if (encoded_.empty()) encoded_.push_back(0);
    }
    if (encoded_.empty()) return surface_;
    std::vector<unsigned char> bytes = std::move(encoded_);
    encoded_.clear();
    initDecoders();
    auto* self = const_cast<Texture2D*>(this);
    if (self->adopt(decode(bytes.data(), bytes.size()))) return surface_;
    return clearPicture();
}

SDL_Surface* Texture2D::clearPicture() const {
    // The header was a picture's but the rest is damaged: a clear picture of the promised size.
    std::fprintf(stderr, "peaks: cannot decode %s; drawn as a clear picture\n", path_.c_str());
    auto* self = const_cast<Texture2D*>(this);
    if (!self->initWithSize(width_, height_)) self->width_ = self->height_ = 0;
    return surface_;
}

bool Texture2D::initWithSurface(SDL_Surface* surface, const std::string& path) {
    path_ = path;
    return adopt(surface);
}

SDL_Surface* Texture2D::decode(const unsigned char* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return nullptr;
    gDecodes.fetch_add(1, std::memory_order_relaxed);
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // Converted here, so a picture decoded on a worker (a JPEG felt) costs its taker no copy.
    return rw ? toRgba(IMG_Load_RW(rw, 1)) : nullptr;
}

size_t Texture2D::getDecodeCount() { return gDecodes.load(std::memory_order_relaxed); }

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

uint8_t* Texture2D::getPixels() {
    SDL_Surface* s = pixels();
    return s ? static_cast<uint8_t*>(s->pixels) : nullptr;
}
const uint8_t* Texture2D::getPixels() const {
    SDL_Surface* s = pixels();
    return s ? static_cast<const uint8_t*>(s->pixels) : nullptr;
}
int Texture2D::getPitch() const {
    SDL_Surface* s = pixels();
    return s ? s->pitch : 0;
}

size_t Texture2D::getMemoryBytes() const {
    if (!encoded_.empty()) return encoded_.size();
    return surface_ ? static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h) : 0;
}

Color4B Texture2D::getPixel(int x, int y) const {
    if (!pixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = getPixels() + y * getPitch() + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
