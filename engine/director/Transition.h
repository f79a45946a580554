#pragma once
#include "engine/scene/Scene.h"

namespace engine {

// A scene that plays between the running scene and the next one, then hands over.
class TransitionScene : public Scene {
public:
    bool initWithDuration(float t, Scene* scene);
    void onEnter() override;
    void onExit() override;
    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }

    ~TransitionScene() override;

protected:
    void finish();
    virtual void onProgress(float t) {}

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0;
    double elapsed_ = 0;
};

// Fades the old scene to a colour over the first half and the new one in over the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;
    // The fade's alpha (0 to 255) at the current point of the transition.
    uint8_t getFadeAlpha() const;

protected:
    Color3B color_;
};

}  // namespace engine
