#pragma once
#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Loads a picture for a widget part: a file through the texture cache, or a frame by name.
// A missing picture gives a placeholder sprite, never null.
Sprite* createPartSprite(const std::string& name, TextureResType type);
// The natural size a part gives its widget: a missing picture keeps the box the widget
// was given, if any.
Size partNaturalSize(const Sprite* part, const Size& customSize);

// A picture as a widget. Its natural size is the picture's; with the content size
// fixed by a layout the picture is stretched to the box.
class ImageView : public Widget {
public:
    ENGINE_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& imageFile, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return file_; }
    Sprite* getVirtualRenderer() const { return picture_.get(); }

    Size getAutoRenderSize() const override { return naturalSize_; }
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    void onSizeChanged() override;
    RefPtr<Sprite> picture_;
    std::string file_;
    Size naturalSize_;
};

}  // namespace engine::ui
