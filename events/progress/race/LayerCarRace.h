#pragma once
#include <array>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

namespace peaks::eventkit {
class NodeEventTimer;
}

namespace peaks::progress {

// The reward box that stands at the finish of an arrived car, with its place's medal.
class NodeCarRaceReward : public engine::Node {
public:
    ENGINE_CREATE_FUNC(NodeCarRaceReward)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void showRewarded(int place);
    // The arrival: the place's burst plays once.
    void playArrival(int place);
    engine::Node* placeholder() const { return placeholder_; }
    engine::ui::ImageView* box() const { return box_; }
    int shownPlace() const { return place_; }

private:
    engine::Node* placeholder_ = nullptr;
    engine::ui::ImageView* box_ = nullptr;
    engine::ui::ImageView* medal_ = nullptr;
    std::array<engine::Node*, 3> ranks_{};
    std::array<engine::RefPtr<engine::ActionTimeline>, 3> rankTimelines_;
    int place_ = -1;
};

// The race: five lanes, each car driving from where it was last shown to its count, the first
// three marked with their medals, the player's reward once placed.
class LayerCarRace : public ui::PopupScreen {
public:
    static constexpr float kCarSeconds = 0.3f, kCarY = 5;

    struct Lane {
        engine::ui::Text* name = nullptr;
        engine::ui::ImageView* mark = nullptr;
        engine::ui::Widget* markButton = nullptr;
        engine::Node* car = nullptr;
        engine::ui::Text* count = nullptr;
        engine::Node* reward = nullptr;
        NodeCarRaceReward* rewardBox = nullptr;
        engine::RefPtr<engine::ActionTimeline> carTimeline;
    };

    ENGINE_CREATE_FUNC(LayerCarRace)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void onEnter() override;
    void refreshView() override;
    // Drives every car that gained since it was last shown; returns the longest drive.
    float moveCars();

    const Lane& lane(int car) const { return lanes_[car]; }
    engine::ui::Button* playButton() const { return play_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::ui::Text* status() const { return status_; }
    engine::Node* tip(int j) const { return tips_[j]; }
    eventkit::NodeEventTimer* clock() const { return clock_; }

private:
    void arrive(int car, int count);
    void rewardIfDue();
    void showTip(int car);
    void setButtonsEnabled(bool on);

    std::array<Lane, 5> lanes_;
    std::array<engine::Node*, 3> tips_{};
    engine::ui::Button* play_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;
    bool entered_ = false;
};

// The popup of a new race, and of a decided one: either button starts the next race.
class LayerCarRaceStart : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerCarRaceStart)
    bool init() override;
    eventkit::NodeEventTimer* clock() const { return clock_; }

private:
    void leave(bool play);
    eventkit::NodeEventTimer* clock_ = nullptr;
};

}  // namespace peaks::progress
