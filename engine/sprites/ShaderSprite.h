#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"

namespace engine {

class EventListenerCustom;
class GLProgramState;

// The renderer-recreated event: programs built from source rebuild themselves on it.
inline constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";

// A fragment program applied to sprites. Listens (fixed priority -1) for the
// renderer being recreated and rebuilds its program from the kept source then.
class ShaderEffect : public Ref {
public:
    ShaderEffect();
    ~ShaderEffect() override;

    GLProgramState* getGLProgramState() const { return programState_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }
    virtual void setTarget(class ShaderSprite* sprite) {}

protected:
    // Reads the fragment shader file and builds the program; true when it built.
    bool initProgramState(const std::string& fragmentFile);

private:
    void rebuild();
    GLProgramState* programState_ = nullptr;
    std::string fragmentSource_;
    EventListenerCustom* listener_ = nullptr;
};

// Shows the texture in grey.
class ShaderEffectGreyScale : public ShaderEffect {
public:
    static constexpr const char* kFragmentFile = "roundtrip/browser_accessiblequickly_rou_window.fsh";
    static ShaderEffectGreyScale* create() { return createWithInit<ShaderEffectGreyScale>(); }
    bool init();
};

// A sprite drawn with its default effect, plus extra passes of the same picture with
// other effects: negative orders under the sprite, the others over it.
class ShaderSprite : public Sprite {
public:
    static ShaderSprite* create();
    static ShaderSprite* create(const std::string& file);
    // A grey copy of `sprite` (position, scale, frame), not added anywhere.
    static ShaderSprite* createGreyCopy(Sprite* sprite);

    ShaderSprite();
    ~ShaderSprite() override;

    void setEffect(ShaderEffect* effect);
    ShaderEffect* getEffect() const { return defaultEffect_; }
    void addEffect(ShaderEffect* effect, int64_t order);
    size_t getEffectCount() const { return effects_.size(); }

    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    struct Pass {
        int64_t order;
        ShaderEffect* effect;
    };
    void queuePass(Renderer* renderer, const AffineTransform& transform, const Pass& pass);
    std::vector<Pass> effects_;
    ShaderEffect* defaultEffect_ = nullptr;
};

}  // namespace engine
