#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

struct SDL_Surface;

namespace engine {


// Loaded pictures by full path. A name that resolves to no readable picture gives
// nullptr; callers then draw a placeholder.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Decodes the picture on a worker thread, so that a later addImage of it finds it ready (or
    // waits only for the rest); a picture loaded but not decoded yet is decoded ahead where it
    // is. Does nothing for a picture decoded, being loaded, or not found.
    // A preloaded picture stays until addImage takes it or all textures are removed.
    void preload(const std::string& name);
    // Off while nothing draws: a decode ahead would be wasted, and would hold up the exit.
    void setPreloading(bool on) { preloading_ = on; }
    bool isPreloading() const { return preloading_; }
    Texture2D* addImage(const std::string& name);
    // The same for a picture decoded elsewhere, which it takes over (freed when the picture is
    // loaded already or `decoded` is not a picture).
    Texture2D* addDecodedImage(const std::string& name, SDL_Surface* decoded);
    Texture2D* getTextureForKey(const std::string& name) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    // Drops textures nobody else holds, the least recently asked for first, until all the
    // cache holds fits the budget: a picture the next scene takes again is not decoded again.
    void trimToBudget();
    void setMemoryBudget(size_t bytes) { budget_ = bytes; }
    size_t getMemoryBudget() const { return budget_; }
    // Pictures still held but not decoded keep their file's bytes only within this budget (checked
    // as each is loaded and at a scene change), the least recently asked for let go first and read
    // again if ever drawn: a run that draws nothing would otherwise keep every sheet it loaded.
    void setEncodedBudget(size_t bytes) { encodedBudget_ = bytes; }
    // Bytes held by the cached pictures.
    size_t getMemoryBytes() const;
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    void dropPreloads();

    struct Entry {
        RefPtr<Texture2D> texture;
        // When it was last asked for, in requests.
        uint64_t used = 0;
    };
    static constexpr size_t kDefaultBudget = size_t{48} << 20;
    static constexpr size_t kDefaultEncodedBudget = size_t{1} << 20;
    // `spare` keeps its bytes whatever the budget: it was just loaded to be drawn.
    void trimEncoded(const Texture2D* spare = nullptr);

    std::map<std::string, Entry> textures_;
    uint64_t requests_ = 0;
    size_t budget_ = kDefaultBudget;
    size_t encodedBudget_ = kDefaultEncodedBudget;
    // Decodes under way or done, by full path; each gives a surface (null when not a picture).
    std::map<std::string, std::future<SDL_Surface*>> preloads_;
    bool preloading_ = true;
};

}  // namespace engine
