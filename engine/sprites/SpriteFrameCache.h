#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {


// Named frames from sprite-sheet property lists. A sheet whose picture cannot be read
// still adds its frames, as placeholders of their original size.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Loads a sheet once; the picture is the sheet's "textureFileName" next to the list,
    // else the list's name with ".png". False when the list is missing or unreadable.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with a picture chosen by the caller.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    bool load(const std::string& plist, const std::string* textureFile);
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    // Full path of each loaded list -> the frame names it added.
    std::map<std::string, std::set<std::string>> loaded_;
};

}  // namespace engine
