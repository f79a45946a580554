#pragma once
#include "eventkit/NodeEventTimer.h"
#include <array>
#include <string>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::store {

// The magical sale: the star bar, the four tier boxes, the percentage of the tier reached and
// the buy button of the last tier. Opening it with new stars puts them on the bar and climbs
// one tier.
class LayerMagicalSale : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerMagicalSale)
    static std::string nodeName();
    // What the screen shows, warmed by its home icon.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    ~LayerMagicalSale() override;

    bool init() override;
    void refreshView() override;

    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::LoadingBar* bar() const { return bar_; }
    engine::ui::Text* barText() const { return barText_; }
    engine::ui::Text* percentText() const { return percentText_; }
    engine::Node* percentGroup() const { return percentGroup_; }
    engine::Node* barGroup() const { return barGroup_; }
    engine::Node* finalTierText() const { return finalTierText_; }
    engine::Node* tierPicture(int tier) const { return tierPictures_[tier]; }
    // True while the bar sequence runs.
    bool isClimbing() const { return climbing_; }

private:
    void checkShowProgress();
    void showBar(int stars);
    void onTick();

    bool climbing_ = false;
    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* finalTierText_ = nullptr;
    engine::Node* barGroup_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* barText_ = nullptr;
    engine::Node* percentGroup_ = nullptr;
    engine::ui::Text* percentText_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
    engine::Node* tierBoxSparkle_ = nullptr;
    std::array<engine::Node*, 5> tierPictures_{};
    std::array<engine::Node*, 4> items_{};
    std::array<engine::RefPtr<engine::ActionTimeline>, 4> itemTimelines_{};
};

// The bought magical sale; the poll granted it before this opens.
class LayerMagicalSaleComplete : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerMagicalSaleComplete)
    bool init() override;
    engine::ui::Button* okButton() const { return okButton_; }

private:
    engine::ui::Button* okButton_ = nullptr;
};

}  // namespace peaks::store
