#pragma once
#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A widget with a normal, a pressed and a disabled picture (each falls back to the
// normal one). While pressed it also takes the game's press look: 0.9 of its scale and
// grey (180, 180, 180); when the touch ends or is cancelled the scale and colour it had
// before come back (scale 1 and white for an ordinary button). Being relative, the look
// keeps a button scaled up as a screen-wide touch zone under the finger. Screens that
// give feedback of their own switch the look off.
class Button : public Widget {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr Color3B kPressedColor{180, 180, 180};

    ENGINE_CREATE_FUNC(Button)
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void setPressLookEnabled(bool on);
    bool isPressLookEnabled() const { return pressLook_; }

    // The picture shown for the current state.
    Sprite* getShownRenderer() const;

    Size getAutoRenderSize() const override { return naturalSize_; }
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    enum class State { NORMAL, PRESSED, DISABLED };
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void restoreLook();

    RefPtr<Sprite> normal_, pressed_, disabled_;
    Size naturalSize_;
    State state_ = State::NORMAL;
    bool pressLook_ = true;
    bool lookApplied_ = false;
    float savedScaleX_ = 1, savedScaleY_ = 1;
    Color3B savedColor_;
};

}  // namespace engine::ui
