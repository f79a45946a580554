#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cardgame/layers/WonLayerPanel.h"
#include "core/names/Names.h"
#include "core/ui/LoadedLayout.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::eventkit {

// What one event's won-layer ticket panel differs in: its layout, the tickets of one fill, the
// stored count it banks into, the level's count it banks and the badge's number.
struct TicketPanelLook {
    PoolSlot layout{};
    int lastFrame = 275;
    int perFill = 10;
    std::function<void()> loadPictures{};          // may be empty
    std::function<std::string()> title{};          // the title's text; may be empty
    std::function<int()> stored{};                 // the event's banked tickets
    std::function<void(int)> bank{};               // adds the level's tickets to them
    std::function<int(int stars)> levelTickets{};  // the won level's, taken (a counter cleared)
    std::function<int(int stored)> badgeNumber{};  // default stored / perFill; shown above 0
};

// What a panel of that look shows, for the won layer's warm-up: its title and counts, in every
// size of its layout's labels.
void addTicketPanelTexts(const TicketPanelLook& look, std::vector<ui::ScreenText>& texts);

// The panel the won layer shows for a running event: built ahead with the event's count, it banks
// the level's tickets on the layer's entry (a win counts even if the layer goes at once), then
// runs the shared bar from the old count to the new one.
class LayerEventTickets : public cardgame::WonLayerPanel {
public:
    bool init() override;
    void bank(int stars) override;

    engine::ui::Text* progressText() const { return progress_; }
    engine::ui::LoadingBar* bar() const { return bar_; }
    engine::Node* spins() const { return badge_; }
    engine::ui::Text* spinsText() const { return badgeText_; }
    engine::Node* marker() const { return marker_; }

protected:
    explicit LayerEventTickets(TicketPanelLook look) : look_(std::move(look)) {}

private:
    void drawState(int tickets);
    void animate(float from, float to, int tickets, bool wraps, float toFull, float fromEmpty);
    int badgeNumber(int tickets) const;

    TicketPanelLook look_;
    ui::LoadedLayout layout_;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
};

}  // namespace peaks::eventkit
