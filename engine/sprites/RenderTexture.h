#pragma once
#include <memory>

#include "engine/scene/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Renderer;
class SoftwareRenderer;
class Sprite;

// Draws node trees into a texture, one texel per design unit, with the design surface's
// origin at the texture's bottom left. Between begin and end, visitNode draws a node
// where it stands in the world (or pass getRenderer() to Node::visit yourself).
// As on GL the texture holds its rows bottom first: a sprite made from it shows upright
// only when flipped vertically; getSprite() (a child of this node) already is.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);

    // Keeps what was drawn before.
    void begin();
    void beginWithClear(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void visitNode(Node* node);
    void end();
    // Makes the texture transparent (or the colour) at once.
    void clear(const Color4B& color = Color4B(0, 0, 0, 0));

    bool isDrawing() const { return drawing_; }
    Renderer* getRenderer() const;
    Texture2D* getTexture() const { return texture_.get(); }
    Sprite* getSprite() const { return sprite_; }

    RenderTexture();
    ~RenderTexture() override;

private:
    std::unique_ptr<SoftwareRenderer> canvas_;
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
    bool drawing_ = false;
};

}  // namespace engine
