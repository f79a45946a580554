#pragma once
#include "eventkit/LayerEventHelp.h"
#include "core/ui/PopupScreen.h"
#include "store/wheel/TreasureWheel.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// What a spin won; the spin paid it already. Closing it lets the wheel mark the segment.
class LayerSaleTreasureWheelComplete : public ui::PopupScreen {
public:
    static LayerSaleTreasureWheelComplete* create(const TreasureWheel::Spin& spin);
    bool init() override;
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Text* coinsText() const { return coinsText_; }
    engine::ui::Text* boostersText() const { return boostersText_; }

private:
    TreasureWheel::Spin spin_;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Text* coinsText_ = nullptr;
    engine::ui::Text* boostersText_ = nullptr;
};

// The first press of the wheel's close with fewer than two marks: leave, or buy a spin.
class LayerSaleTreasureWheelLeave : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerSaleTreasureWheelLeave)
    bool init() override;
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }

private:
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
};

// The same with two or more marks: the marked prizes would be left behind.
class LayerSaleTreasureWheelLeaveRewards : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerSaleTreasureWheelLeaveRewards)
    bool init() override;
    // Closes with its animation (a granted spin makes the prompt moot).
    void hide();
    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }

private:
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
};

// How the wheel works.
class LayerSaleTreasureWheelHelp : public eventkit::LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerSaleTreasureWheelHelp)
    LayerSaleTreasureWheelHelp();
};

}  // namespace peaks::store
