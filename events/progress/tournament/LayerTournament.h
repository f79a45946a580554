#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::eventkit {
class NodeEventTimer;
}

namespace peaks::progress {

// One place of the leaderboard: its number, name, reward and stars, and the player's marker.
class TournamentItem : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TournamentItem)
    void bindIconNode(engine::Node* root, engine::Node* parent, int place);
    void refreshView();
    int place() const { return place_; }
    engine::Node* root() const { return root_; }
    engine::Node* marker() const { return marker_; }
    engine::ui::Text* nameText() const { return name_; }
    engine::ui::Text* starsText() const { return stars_; }
    engine::Node* rewardBox() const { return reward_; }

private:
    int place_ = 0;
    engine::Node* root_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::Node* reward_ = nullptr;
    engine::ui::Text* stars_ = nullptr;
    engine::Node* marker_ = nullptr;
};

// The leaderboard: 30 places in a list, the player's row pinned below the list while it is
// scrolled out of view, the time left and a button to play.
class LayerTournament : public ui::PopupScreen {
public:
    static constexpr float kRowStep = 75, kListHeight = 2265, kFirstRowDrop = 46, kRowX = 368;

    ENGINE_CREATE_FUNC(LayerTournament)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void refreshView() override;
    void pinPlayerRow();

    const std::vector<TournamentItem*>& rows() const { return rows_; }
    TournamentItem* pinnedRow() const { return pinned_; }
    engine::ui::ScrollView* list() const { return list_; }
    engine::Node* hint() const { return hint_; }
    eventkit::NodeEventTimer* clock() const { return clock_; }

private:
    void addRow(int place);
    void quit(bool play);

    engine::Node* hint_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
    TournamentItem* pinned_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    std::vector<TournamentItem*> rows_;
};

// The popup that announces a new period.
class LayerTournamentStart : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerTournamentStart)
    bool init() override;
    eventkit::NodeEventTimer* clock() const { return clock_; }

private:
    eventkit::NodeEventTimer* clock_ = nullptr;
};

}  // namespace peaks::progress
