#pragma once
#include "core/ui/PopupScreen.h"
#include "eventkit/EventIcon.h"
#include "eventkit/LayerPurchaseComplete.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::progress {

// The premium offer: the premium rewards of the steps completed so far, and the buy button.
class LayerFarmPassBuy : public ui::PopupScreen {
public:
    static constexpr float kItemStep = 113, kCentreX = 375;
    ENGINE_CREATE_FUNC(LayerFarmPassBuy)
    bool init() override;
    engine::Node* item(int i) const;

private:
    engine::Node* list_ = nullptr;
};

// The season is over: collect and go on to the next one, through the pass.
class LayerClaimFarmPass : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerClaimFarmPass)
    bool init() override;

private:
    void claim();
};

// After the premium purchase: it only says so.
class LayerFarmPassComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerFarmPassComplete* create();

private:
    friend class eventkit::LayerPurchaseComplete;
    LayerFarmPassComplete();
};

// The pass's home icon: the running step's progress and the rewards waiting.
class FarmPassIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(FarmPassIcon)
    FarmPassIcon();
    ~FarmPassIcon() override;
    void refreshView() override;
    engine::ui::Text* stepText() const { return step_; }

protected:
    void onBound() override;

private:
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* step_ = nullptr;
};

}  // namespace peaks::progress
