#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D;

// A region of a texture: `rect` in texels (origin top left, size as shown, i.e. before
// any 90° packing turn), whether it is packed turned clockwise, the offset of the
// trimmed region from the centre of the untrimmed picture, and the untrimmed size.
// A frame without a texture stands for a picture that is missing; sprites show it
// as a placeholder of the original size.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    // A frame for a missing picture of the given size.
    static SpriteFrame* createPlaceholder(const std::string& name, const Size& size);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    bool isPlaceholder() const { return !texture_; }
    // The frame's name in its sheet, or the missing name of a placeholder.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
