#pragma once
#include "engine/scene/Scene.h"

// The popup that ends a lost or abandoned level: it books the loss when it is made.
class LayerLose : public engine::Layer {
public:
    static LayerLose* create() { return engine::createWithInit<LayerLose>(); }
    bool init() override;
    void refreshView();
    // What the quit button does: back to the home scene.
    void quitLevel();
    // What the retry button does: the same level again.
    void retryLevel();

    bool left = false;
};
