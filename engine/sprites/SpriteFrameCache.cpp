/*
 * Turns sprite-sheet property lists into named frames, kept in one map that all sheets share.
 * Reading a list is split from making its frames, so that preload can run the reading on a worker
 * while textures and the cache's maps are touched on the caller's thread. load joins the two
 * halves: it takes a worker's result when one is pending, else reads the list itself, then gets
 * the texture and makes the frames. The names each list added are remembered, so that its frames
 * can be removed together.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Plist.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

namespace {
SpriteFrameCache* gFrames = nullptr;

// The slash is kept so that a file name can be appended directly: "a/b.plist" gives "a/".
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// One frame entry in any of the sheet formats (0: x/y/width/height; 1, 2: frame/offset/
// rotated/sourceSize; 3: textureRect/spriteOffset/textureRotated/spriteSourceSize).
SpriteFrameCache::FrameRecord recordOf(const PlistValue& e, int format, const std::string& name) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    // A negative format means the list stated none; the entry's own keys then pick the layout,
    // "width" first, "textureRect" next, and the frame/offset layout if neither is there.
    if (format == 0 || (format < 0 && e.find("width"))) {
        rect = Rect(e.getFloat("x"), e.getFloat("y"), e.getFloat("width"), e.getFloat("height"));
        offset = Vec2(e.getFloat("offsetX"), e.getFloat("offsetY"));
        original = Size(e.getFloat("originalWidth", rect.size.width), e.getFloat("originalHeight", rect.size.height));
    } else if (format == 3 || (format < 0 && e.find("textureRect"))) {
        rect = parsePlistRect(e.getString("textureRect"));
        offset = parsePlistPoint(e.getString("spriteOffset"));
        original = parsePlistSize(e.getString("spriteSourceSize"));
        rotated = e.getBool("textureRotated");
    } else {
        rect = parsePlistRect(e.getString("frame"));
        offset = parsePlistPoint(e.getString("offset"));
        original = parsePlistSize(e.getString("sourceSize"));
        rotated = e.getBool("rotated");
    }
    // An original size that is zero or negative either way gives way to the trimmed size, which
    // makeFrame has checked before a placeholder is made from it.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    return {name, rect, offset, original, rotated};
}

SpriteFrame* makeFrame(const SpriteFrameCache::FrameRecord& record, Texture2D* tex) {
    // An entry without area gives no frame; load skips it and does not record its name.
    if (record.rect.size.width <= 0 || record.rect.size.height <= 0) return nullptr;
    SpriteFrame* f = tex ? SpriteFrame::createWithTexture(tex, record.rect, record.rotated, record.offset, record.original)
                         : SpriteFrame::createPlaceholder(record.name, record.original);
    // Set after creation because createWithTexture names the frame by its texture's path.
    f->setName(record.name);
    return f;
}

std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Touches no shared state, so a worker may read a sheet: the list's text is given, and the
// picture is named by its path beside the list.
SpriteFrameCache::Sheet readSheet(const std::string& full, const std::string& text) {
    SpriteFrameCache::Sheet sheet;
    PlistValue root;
    if (!parsePlist(text, root) || root.type != PlistValue::Type::Dict) return sheet;
    const PlistValue* frames = root.find("frames");
    if (!frames || frames->type != PlistValue::Type::Dict) return sheet;
    std::string texName;
    int format = -1;
    if (const PlistValue* meta = root.find("metadata")) {
        format = meta->getInt("format", -1);
        texName = meta->getString("textureFileName", meta->getString("realTextureFileName"));
    }
    for (const auto& [name, entry] : frames->dict)
        if (entry.type == PlistValue::Type::Dict) sheet.frames.push_back(recordOf(entry, format, name));
    if (texName.empty()) {
        auto dot = full.find_last_of('.');
        // substr takes a count, not an end: for "ui/icons.plist" the directory is 3 long and the
        // dot is at 8, so 5 characters are taken and the picture is "icons.png". When the only dot
        // is in a directory name the subtraction wraps to a huge count, which keeps the file name
        // whole.
        texName = full.substr(directoryOf(full).size(),
                              dot == std::string::npos ? std::string::npos : dot - directoryOf(full).size()) +
                  ".png";
    }
    sheet.picture = texName[0] == '/' ? texName : directoryOf(full) + texName;
    sheet.ok = true;
    return sheet;
}
}  // namespace

// get() waits for each worker still running. A decoded picture that load never collected belongs
// to its Sheet alone, so it is freed here.
SpriteFrameCache::~SpriteFrameCache() {
    for (auto& [path, pending] : preloads_)
        if (SDL_Surface* s = pending.get().decoded) SDL_FreeSurface(s);
}

void SpriteFrameCache::preload(const std::string& plist) {
    // Paths are resolved here: the file finder is not shared with the worker.
    std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    if (full.empty() || loaded_.count(full) || preloads_.count(full)) return;
    // Read on the calling thread and copied into the worker, which therefore does not touch the
    // texture cache. The parser and decoders are set up before the thread starts.
    const bool decode = TextureCache::getInstance()->isPreloading();
    initPlistParser();
    if (decode) Texture2D::initDecoders();
    // The async policy is needed: the default one may put the work off until get(), and then
    // nothing would be ready ahead of time.
    preloads_.emplace(full, std::async(std::launch::async, [full, decode] {
                          const std::vector<unsigned char> list = readBytes(full);
                          Sheet sheet = readSheet(full, std::string(list.begin(), list.end()));
                          if (sheet.ok && decode) {
                              const std::vector<unsigned char> picture = readBytes(sheet.picture);
                              // If the picture cannot be read, decoded stays null and load asks
                              // the texture cache for it by path.
                              if (!picture.empty()) sheet.decoded = Texture2D::decode(picture.data(), picture.size());
                          }
                          return sheet;
                      }));
}

// While the callback runs, an add by list alone starts a worker and returns true at once, before
// any frame exists; an add with a chosen picture still loads in full.
void SpriteFrameCache::preloadInstead(const std::function<void()>& load) {
    if (!load) return;
    preloadOnly_ = true;
    load();
    preloadOnly_ = false;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    return engineInstance(gFrames, [] { return new SpriteFrameCache(); }, &SpriteFrameCache::destroyInstance);
}

void SpriteFrameCache::destroyInstance() {
    delete gFrames;
    gFrames = nullptr;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, &textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // While a loader runs to preload, its sheets read as not loaded, so that it asks for each and
    // a loaded sheet whose picture is still undecoded is decoded ahead.
    if (preloadOnly_) return false;
    return loaded_.count(FileUtils::getInstance()->fullPathForFilename(plist)) > 0;
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) return false;
    if (auto sheet = loaded_.find(full); sheet != loaded_.end()) {
        // One frame is enough to reach the picture, since the frames of a sheet are made over one
        // texture.
        if (preloadOnly_ && TextureCache::getInstance()->isPreloading() && !sheet->second.empty())
            if (auto frame = frames_.find(*sheet->second.begin()); frame != frames_.end() && frame->second->getTexture())
                frame->second->getTexture()->decodeAhead();
        return true;
    }
    if (preloadOnly_ && !textureFile) {
        preload(plist);
        return true;
    }
    Sheet sheet;
    // get() blocks until the worker is done. A future gives its result only once, so the entry is
    // erased straight after.
    if (auto pending = preloads_.find(full); pending != preloads_.end()) {
        sheet = pending->second.get();
        preloads_.erase(pending);
    } else {
        sheet = readSheet(full, fu->getStringFromFile(full));
    }
    TextureCache* textures = TextureCache::getInstance();
    Texture2D* tex = nullptr;
    // Nothing is entered in loaded_ here, so a later call tries the list again.
    if (!sheet.ok) {
        if (sheet.decoded) SDL_FreeSurface(sheet.decoded);
        return false;
    }
    if (textureFile) {
        // The caller's picture replaces the one decoded ahead, which has no other owner and is
        // freed.
        if (sheet.decoded) SDL_FreeSurface(sheet.decoded);
        tex = textures->addImage(*textureFile);
    } else {
        tex = sheet.decoded ? textures->addDecodedImage(sheet.picture, sheet.decoded) : textures->addImage(sheet.picture);
    }

    // The entry is made even if no frame turns out usable, so the sheet still counts as loaded.
    auto& names = loaded_[full];
    for (const FrameRecord& record : sheet.frames) {
        if (SpriteFrame* f = makeFrame(record, tex)) {
            // A name already in the map now stands for this sheet's frame.
            frames_[record.name].reset(f);
            names.insert(record.name);
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name].reset(frame);
}

// The pointer is borrowed from the cache; a caller that needs it after the frame is removed or
// replaced must hold a reference.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = loaded_.find(FileUtils::getInstance()->fullPathForFilename(plist));
    if (it == loaded_.end()) return;
    for (const auto& n : it->second) frames_.erase(n);
    loaded_.erase(it);
}

// Sheets still being preloaded are left alone, and a later load can collect them.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loaded_.clear();
}

}  // namespace engine
