#pragma once
#include <optional>
#include <vector>

#include "core/ui/TextWarmUp.h"

#include "engine/scene/Node.h"
#include "merge/MergeBoardModel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::merge {

class LayerMergeBoard;

// The panel of the selected item beside the board: its chain and level, what a merge makes of
// it, and its sale (a normal item) or its purchase (a bubble item, kept before it pops).
class ItemMergeInfoBoard : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemMergeInfoBoard)
    // The texts it first shows (no item picked), for a warm-up of the layout it sits in.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts, PoolSlot layout);
    // `panel` holds the title, text and the two buttons by their slots.
    void bind(engine::Node* panel, LayerMergeBoard* board);
    void setItem(std::optional<BoardCell> cell);
    void refreshView();
    // The per-second redraw: only a selected bubble item changes (its seconds left).
    void tick();

    engine::ui::Text* title() const { return title_; }
    engine::ui::Text* text() const { return text_; }
    engine::ui::Button* sellButton() const { return sell_; }
    engine::ui::Button* buyButton() const { return buy_; }
    engine::ui::Button* infoButton() const { return info_; }

private:
    void sell();
    void buy();
    void showChain();
    // The merge scene this panel is on (nullptr off it).
    engine::Node* mergeScene() const;

    LayerMergeBoard* board_ = nullptr;
    std::optional<BoardCell> cell_;
    engine::ui::Text* title_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    engine::ui::Button* sell_ = nullptr;
    engine::ui::Button* buy_ = nullptr;
    engine::ui::Button* info_ = nullptr;
};

}  // namespace peaks::merge
