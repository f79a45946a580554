/*
 * Keeps one texture per resolved file path and hands out plain pointers whose reference belongs to
 * the map. A preload runs on a worker and leaves a future under the same path; addImage collects
 * that result, or else stores the file's bytes for a later decode. Each load or repeated addImage
 * stamps the entry from a rising counter, and both trimming passes sort by that stamp. A reference
 * count of one means that only the cache holds the picture, which is the test for dropping it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
TextureCache* gCache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    return engineInstance(gCache, [] { return new TextureCache(); }, &TextureCache::destroyInstance);
}

void TextureCache::destroyInstance() {
    // Deleting runs the destructor, which waits for decodes still under way. A second call finds
    // null, and deleting null does nothing.
    delete gCache;
    gCache = nullptr;
}

TextureCache::~TextureCache() { dropPreloads(); }

void TextureCache::dropPreloads() {
    // get() blocks until the worker is done. A future holds only a bare surface pointer, so a
    // result nobody took has to be freed here or it would leak.
    for (auto& [path, decoded] : preloads_)
        if (SDL_Surface* s = decoded.get()) SDL_FreeSurface(s);
    preloads_.clear();
}

void TextureCache::preload(const std::string& name) {
    if (name.empty() || !preloading_) return;
    // Paths are resolved here: the file finder is not shared with the worker.
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty() || preloads_.count(full)) return;
    // A loaded picture needs no second entry: its own texture does the decoding, so pointers
    // already handed out stay valid.
    if (auto it = textures_.find(full); it != textures_.end()) {
        it->second.texture->decodeAhead();
        return;
    }
    // Has to come before the worker starts, because decode() relies on the decoders being set up.
    Texture2D::initDecoders();
    // The path is captured by copy, since the worker goes on after this call has returned.
    preloads_.emplace(full, std::async(std::launch::async, [full] {
                          std::ifstream in(full, std::ios::binary);
                          std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                                          std::istreambuf_iterator<char>());
                          return Texture2D::decode(data.data(), data.size());
                      }));
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    if (full.empty()) return nullptr;
    auto it = textures_.find(full);
    if (it != textures_.end()) {
        // A repeated request renews the stamp, which moves the picture to the back of the dropping
        // order.
        it->second.used = ++requests_;
        return it->second.texture.get();
    }
    auto* tex = new Texture2D();
    bool ok = false;
    if (auto pre = preloads_.find(full); pre != preloads_.end()) {
        // Waits if the decode is still running. The future can be read only once, so its entry is
        // erased and the surface passes to the texture.
        SDL_Surface* decoded = pre->second.get();
        preloads_.erase(pre);
        ok = tex->initWithSurface(decoded, full);
    } else {
        ok = tex->initWithEncoded(FileUtils::getInstance()->getDataFromFile(full), full);
    }
    if (!ok) {
        tex->release();
        return nullptr;
    }
    textures_[full] = Entry{RefPtr<Texture2D>(tex), ++requests_};
    // The map's RefPtr now keeps the texture alive; giving up the creating reference leaves a
    // count of one until a caller retains it.
    tex->release();
    // A screen that loads many sheets at once holds no more than the budget and the newest.
    if (tex->holdsEncoded()) trimEncoded(tex);
    return tex;
}

Texture2D* TextureCache::addDecodedImage(const std::string& name, SDL_Surface* decoded) {
    std::string full = name.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(name);
    // A loaded or preloading path wins over the surface passed in: that surface is freed, and
    // addImage returns the existing texture or collects the preload.
    if (full.empty() || decoded == nullptr || textures_.count(full) || preloads_.count(full)) {
        if (decoded != nullptr) SDL_FreeSurface(decoded);
        return full.empty() ? nullptr : addImage(full);
    }
    auto* tex = new Texture2D();
    if (!tex->initWithSurface(decoded, full)) {
        tex->release();
        return nullptr;
    }
    textures_[full] = Entry{RefPtr<Texture2D>(tex), ++requests_};
    tex->release();
    return tex;
}

// Tries the name as a full path first and resolves it only on a miss. The stamp is not renewed, so
// a lookup here does not count as a use.
Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    if (it == textures_.end()) {
        std::string full = FileUtils::getInstance()->fullPathForFilename(name);
        it = textures_.find(full);
    }
    return it == textures_.end() ? nullptr : it->second.texture.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (textures_.erase(name)) return;
    textures_.erase(FileUtils::getInstance()->fullPathForFilename(name));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of one is the cache's own reference.
        if (it->second.texture->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

size_t TextureCache::getMemoryBytes() const {
    size_t bytes = 0;
    for (const auto& [path, entry] : textures_) bytes += entry.texture->getMemoryBytes();
    return bytes;
}

namespace {
template <class It>
void oldestFirst(std::vector<It>& entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->second.used < b->second.used; });
}
}  // namespace

void TextureCache::trimToBudget() {
    // File bytes go first, as letting them go keeps the texture itself. No picture is spared here,
    // not even the newest.
    trimEncoded();
    size_t held = getMemoryBytes();
    if (held <= budget_) return;
    std::vector<decltype(textures_.begin())> unused;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.texture->getReferenceCount() == 1) unused.push_back(it);
    oldestFirst(unused);
    // Erasing from a std::map leaves the other iterators valid, so the sorted list can be used
    // throughout. With 50 MiB held, a 48 MiB budget and unused pictures of 4 MiB, one is dropped
    // and the loop stops at 46. Pictures in use stay even if the total remains over the budget.
    for (auto it : unused) {
        if (held <= budget_) return;
        held -= it->second.texture->getMemoryBytes();
        textures_.erase(it);
    }
}

void TextureCache::trimEncoded(const Texture2D* spare) {
    size_t kept = 0;
    std::vector<decltype(textures_.begin())> encoded;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        // The spared picture is left out of the sum too, so it does not push older ones out by its
        // own size.
        if (!it->second.texture->holdsEncoded() || it->second.texture.get() == spare) continue;
        kept += it->second.texture->getMemoryBytes();
        encoded.push_back(it);
    }
    if (kept <= encodedBudget_) return;
    oldestFirst(encoded);
    for (auto it : encoded) {
        if (kept <= encodedBudget_) return;
        // Read before the release, which changes what the texture reports. With three files of 400
        // KiB and a 1 MiB budget, 1200 KiB becomes 800 after the oldest. A failed release
        // subtracts nothing and the next one is tried.
        const size_t bytes = it->second.texture->getMemoryBytes();
        if (it->second.texture->releaseEncoded()) kept -= bytes;
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    dropPreloads();
}

}  // namespace engine
