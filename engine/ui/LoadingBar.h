#pragma once
#include <string>

#include "engine/actions/ActionProgress.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A bar picture shown from one side up to a percent (0 to 100, clamped) of its width.
// Progress actions drive it through PercentTarget.
class LoadingBar : public Widget, public PercentTarget {
public:
    enum class Direction { LEFT, RIGHT };

    ENGINE_CREATE_FUNC(LoadingBar)
    static LoadingBar* create(const std::string& textureName, float percent = 0);
    static LoadingBar* create(const std::string& textureName, TextureResType type, float percent = 0);
    bool init() override;

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // LEFT fills from the left edge, RIGHT from the right edge.
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }

    void setPercent(float percent) override;
    float getPercent() const override { return percent_; }

    Size getAutoRenderSize() const override { return naturalSize_; }
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    void onSizeChanged() override;
    RefPtr<Sprite> bar_;
    Size naturalSize_;
    float percent_ = 100;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine::ui
