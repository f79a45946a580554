#pragma once
#include "eventkit/LayerEventHelp.h"
#include "eventkit/NodeEventTimer.h"
#include <functional>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::store {

// The piggy bank popup: the saved coins, how far to the buyable 40000, the cycle's countdown,
// and the buy button from 40000 on. The grant removes it.
class LayerPiggyBank : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBank)
    // The node name the open popup has.
    static std::string nodeName();

    bool init() override;
    void refreshView() override;

    engine::ui::Button* buyButton() const { return buyButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* helpButton() const { return helpButton_; }
    engine::ui::Text* progressText() const { return progressText_; }
    engine::Node* lastDayPanel() const { return lastDayPanel_; }
    engine::Node* lockCover() const { return lockCover_; }

private:
    void onTick();

    engine::ui::Button* buyButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* progressText_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
    engine::Node* lastDayPanel_ = nullptr;
    engine::Node* lockCover_ = nullptr;
};

// How the piggy bank fills: three texts and a title; any button closes it.
class LayerPiggyBankHelp : public eventkit::LayerEventHelp {
public:
    ENGINE_CREATE_FUNC(LayerPiggyBankHelp)
    LayerPiggyBankHelp();
};

// After a won level: the coins the level put into the piggy, then the level-won layer.
class LayerPiggyBankCollect : public ui::PopupScreen {
public:
    static LayerPiggyBankCollect* create(std::function<void()> showWinLayer);
    // What it shows: the guide and the coin counts (any digits).
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    int amount() const { return amount_; }
    engine::ui::Widget* guideCatcher() const { return guideCatcher_; }

private:
    void countDown(float after);
    void finish(float after);

    std::function<void()> showWinLayer_;
    int amount_ = 0;
    engine::ui::Text* amountText_ = nullptr;
    engine::Node* guide_ = nullptr;
    engine::ui::Widget* guideCatcher_ = nullptr;
};

}  // namespace peaks::store
