#pragma once
#include "core/ui/Screen.h"

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

namespace peaks::home {

class GameVillaLayer;

// The one-time lesson of the first furniture purchase: the panda points at the furniture button,
// then at buy, and drives the villa layer of the same home scene. Shown once per install.
class GameVillaGuide : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(GameVillaGuide)
    bool init() override;
    // Step 1 points at the furniture button; "firstClearHouse" is stored at once.
    void show(GameVillaLayer* villa);
    // Ends the guide; the popup queue goes on a little later.
    void closeGuide();

    static constexpr int kSkipText = 149, kFirstPieceText = 151, kStepOneText = 237, kStepTwoText = 238;
    static constexpr float kQueueDelay = 0.3333333f + 3.7f;

    engine::ui::Widget* openSpot = nullptr;
    engine::ui::Widget* buySpot = nullptr;
    engine::ui::Widget* skipButton = nullptr;
    engine::ui::Text* speech = nullptr;
    engine::SkeletonAnimation* panda = nullptr;
    engine::SkeletonAnimation* hand = nullptr;
    int step = 0;

private:
    void onOpen();
    void onBuy();
    // The hot spot over a node of the villa, and the hand pointing at it.
    void cover(engine::ui::Widget* spot, engine::Node* target);
    bool touchable() const;

    GameVillaLayer* villa_ = nullptr;
};

}  // namespace peaks::home
