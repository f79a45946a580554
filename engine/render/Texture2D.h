#pragma once
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Surface;

namespace engine {

// A picture kept on the CPU side as RGBA bytes (R, G, B, A in memory, rows top first).
// Backends that need a GPU copy upload it themselves and re-upload when the version changes.
class Texture2D : public Ref {
public:
    // Decodes PNG or JPEG bytes; false when they are not a picture.
    bool initWithData(const unsigned char* data, size_t size, const std::string& path);
    // Keeps a PNG or JPEG file's bytes and reads only its size; the pixels are decoded when
    // first asked for, so a run that never draws a picture never pays for decoding it. False
    // when the header is not a picture's.
    bool initWithEncoded(std::vector<unsigned char> bytes, const std::string& path);
    // Takes over a decoded surface (freed by this texture whatever the result).
    bool initWithSurface(SDL_Surface* surface, const std::string& path);
    // Decodes PNG or JPEG bytes into an RGBA surface, as textures hold them; null when they are
    // not a picture. Safe on any thread once initDecoders() has run.
    static SDL_Surface* decode(const unsigned char* data, size_t size);
    // Pictures decoded since the process started, on any thread: a run that draws nothing decodes none.
    static size_t getDecodeCount();
    static void initDecoders();
    // A transparent picture of the given pixel size.
    bool initWithSize(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    const std::string& getPath() const { return path_; }
    // Bytes this picture holds now: its pixels once decoded, else its file's bytes.
    size_t getMemoryBytes() const;
    // Not decoded yet and holding its file's bytes: they can be let go.
    bool holdsEncoded() const { return !encoded_.empty(); }
    // Lets go of the file's bytes of a picture not decoded yet; its file is read again the first
    // time the pixels are asked for. False (and nothing changes) when the file is not readable.
    bool releaseEncoded();
    void setPath(const std::string& path) { path_ = path; }
    // Starts decoding a picture not decoded yet on a worker; the first ask for its pixels takes
    // the result, waiting only for the rest. Nothing for a picture decoded or being decoded.
    void decodeAhead();
    bool isDecoded() const { return surface_ != nullptr; }

    // Row-major RGBA bytes, `getPitch()` bytes per row.
    uint8_t* getPixels();
    const uint8_t* getPixels() const;
    int getPitch() const;
    Color4B getPixel(int x, int y) const;
    SDL_Surface* getSurface() const { return pixels(); }

    // Call after changing the pixels so GPU copies are refreshed.
    void markDirty() { ++version_; }
    uint64_t getVersion() const { return version_; }
    // Never reused, so backends can key their copies by it safely.
    uint64_t getId() const { return id_; }

    Texture2D();
    ~Texture2D() override;

private:
    bool adopt(SDL_Surface* s);
    // The decoded surface, decoding the kept bytes first if they are still waiting.
    SDL_Surface* pixels() const;
    // Waits for a decode ahead and lets its result go.
    void dropAhead() const;
    // What a damaged file is drawn as.
    SDL_Surface* clearPicture() const;
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::vector<unsigned char> encoded_;
    // The file's bytes were let go: the pixels are read from the path when first asked for.
    mutable bool reread_ = false;
    mutable std::future<SDL_Surface*> ahead_;
    int width_ = 0, height_ = 0;
    std::string path_;
    uint64_t version_ = 0;
    uint64_t id_;
};

}  // namespace engine
