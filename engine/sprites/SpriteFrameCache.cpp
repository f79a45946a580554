#include "engine/sprites/SpriteFrameCache.h"

#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Plist.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

namespace {
SpriteFrameCache* gFrames = nullptr;

std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// One frame entry in any of the sheet formats (0: x/y/width/height; 1, 2: frame/offset/
// rotated/sourceSize; 3: textureRect/spriteOffset/textureRotated/spriteSourceSize).
SpriteFrame* makeFrame(const PlistValue& e, int format, Texture2D* tex, const std::string& name) {
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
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
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    if (rect.size.width <= 0 || rect.size.height <= 0) return nullptr;
    SpriteFrame* f = tex ? SpriteFrame::createWithTexture(tex, rect, rotated, offset, original)
                         : SpriteFrame::createPlaceholder(name, original);
    f->setName(name);
    return f;
}
}  // namespace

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
    return loaded_.count(FileUtils::getInstance()->fullPathForFilename(plist)) > 0;
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) return false;
    if (loaded_.count(full)) return true;
    PlistValue root;
    if (!parsePlist(fu->getStringFromFile(full), root) || root.type != PlistValue::Type::Dict) return false;
    const PlistValue* frames = root.find("frames");
    if (!frames || frames->type != PlistValue::Type::Dict) return false;

    int format = -1;
    std::string texName;
    if (const PlistValue* meta = root.find("metadata")) {
        format = meta->getInt("format", -1);
        texName = meta->getString("textureFileName", meta->getString("realTextureFileName"));
    }
    Texture2D* tex = nullptr;
    if (textureFile) {
        tex = TextureCache::getInstance()->addImage(*textureFile);
    } else {
        if (texName.empty()) {
            auto dot = full.find_last_of('.');
            texName = full.substr(directoryOf(full).size(), dot == std::string::npos ? std::string::npos
                                                                                     : dot - directoryOf(full).size()) +
                      ".png";
        }
        tex = TextureCache::getInstance()->addImage(texName[0] == '/' ? texName : directoryOf(full) + texName);
    }

    auto& names = loaded_[full];
    for (const auto& [name, entry] : frames->dict) {
        if (entry.type != PlistValue::Type::Dict) continue;
        if (SpriteFrame* f = makeFrame(entry, format, tex, name)) {
            frames_[name].reset(f);
            names.insert(name);
        }
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name].reset(frame);
}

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

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loaded_.clear();
}

}  // namespace engine
