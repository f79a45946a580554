#pragma once
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/sprites/SpriteFrame.h"

struct SDL_Surface;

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
    // Reads and parses a sheet's list on a worker thread, and decodes its picture there while the
    // picture cache preloads, so that a later addSpriteFramesWithFile finds both ready (or waits
    // only for the rest). Does nothing for a sheet loaded, being read, or not found.
    void preload(const std::string& plist);
    // Runs `load` with each sheet it adds (by list alone) preloaded instead, and the picture of
    // each it finds loaded but not decoded decoded ahead: a screen's own picture loader starts
    // its sheets ahead of the screen.
    void preloadInstead(const std::function<void()>& load);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

    ~SpriteFrameCache();

    // A frame as its sheet's list gives it, in any of the list formats.
    struct FrameRecord {
        std::string name;
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated = false;
    };
    // A sheet's list as read: its frames and the full path of its picture.
    struct Sheet {
        bool ok = false;
        std::vector<FrameRecord> frames;
        std::string picture;
        SDL_Surface* decoded = nullptr;  // set by a preload that decoded the picture
    };

private:
    bool load(const std::string& plist, const std::string* textureFile);
    std::map<std::string, std::future<Sheet>> preloads_;
    bool preloadOnly_ = false;
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    // Full path of each loaded list -> the frame names it added.
    std::map<std::string, std::set<std::string>> loaded_;
};

}  // namespace engine
