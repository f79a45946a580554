#pragma once
#include <functional>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeOrders.h"

namespace engine::ui {
class Button;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::merge {

// The orders popup: a row per order with its reward, the two items it asks for and how many of
// each the board and storage hold, and its delivery; below, the set's time left and a new set
// bought for coins.
class LayerMergeOrder : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20;
    static constexpr float kRowDy = 100, kContentWidth = 780, kContentHeight = 400;
    ENGINE_CREATE_FUNC(LayerMergeOrder)
    ~LayerMergeOrder() override;
    // What the popup and its rows show, for ui::warmUpTexts ahead of its opening.
    static std::vector<ui::ScreenText> screenTexts();
    bool init() override;
    void refreshView() override;

    struct Row {
        engine::Node* node = nullptr;
        engine::Node* reward = nullptr;
        engine::Node* picture[2] = {nullptr, nullptr};
        engine::ui::Text* have[2] = {nullptr, nullptr};
        engine::ui::Button* deliver = nullptr;
        // The button's two captions, ready and not ready, each drawn once: a delivery that
        // changes a row's state shows the other and draws no text.
        engine::ui::Text* deliverText = nullptr;
        engine::ui::Text* waitingText = nullptr;
        // The reward its icon shows, rebuilt only when the order under it changes.
        int rewardKind = -1, rewardCount = 0;
    };
    const std::vector<Row>& rows() const { return rows_; }
    engine::ui::Button* refreshButton() const { return refresh_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::ui::Text* timeLeft() const { return timeLeft_; }
    engine::ui::Text* description() const { return description_; }
    // Run when it has closed.
    std::function<void()> onClosed;

private:
    Row makeRow(int index);
    void makeNextRow();
    void placeRow(int index);
    void drawRow(int index);
    void deliver(int index);
    void showReward(const MergeOrderData& order, int index, const std::vector<BoardCell>& stones);
    void buyRefresh();
    void closeOrders();
    void tick();
    void showTip(int textId);

    std::vector<Row> rows_;
    engine::ui::ScrollView* list_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Text* timeLeft_ = nullptr;
    engine::ui::Button* refresh_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    bool drawn_ = false;
};

}  // namespace peaks::merge
