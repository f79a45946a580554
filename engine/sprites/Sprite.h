#pragma once
#include <array>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/render/GLProgram.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {


// A node that shows a texture region (a sprite frame). Its content size is the frame's
// untrimmed size. A sprite asked for a missing image or frame is still made: it shows
// a placeholder box of the content size (`isPlaceholder()`), so callers never get null
// for a name.
class Sprite : public Node {
public:
    static constexpr Size kDefaultPlaceholderSize{64, 64};

    // An empty sprite: no picture, size zero, draws nothing until given a frame.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // `placeholderSize` is used when the file cannot be read.
    static Sprite* create(const std::string& file, const Size& placeholderSize);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file, const Size& placeholderSize = kDefaultPlaceholderSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Whole texture, or the current region on the new texture when a region is set.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& file);
    Texture2D* getTexture() const;
    // Texel rectangle (origin top left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    Rect getTextureRect() const;

    // A name missing from the frame cache turns the sprite into a placeholder of its
    // current size (the default size when it has none).
    void setSpriteFrame(const std::string& name);
    // nullptr is ignored.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_.get(); }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    bool isPlaceholder() const;
    // The image or frame name that was missing ("" when not a placeholder).
    std::string getPlaceholderName() const;

    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return programState_.get(); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

protected:
    // Queues the sprite's picture once with the given pixel effect.
    void queuePicture(Renderer* renderer, const AffineTransform& transform, PixelEffect effect);
    Color4B drawColor() const;
    PixelEffect ownEffect() const;

    RefPtr<SpriteFrame> frame_;
    RefPtr<GLProgramState> programState_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
