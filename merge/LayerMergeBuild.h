#pragma once
#include <array>
#include <vector>

#include "core/ui/PopupScreen.h"
#include "merge/MergeItems.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::merge {

// One build stage at a time: its pieces, shown as they are delivered, the items of the board and
// the storage that it still asks for, its reward and the season's time left. A stage completed
// here offers its reward popup once.
class LayerMergeBuild : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 35, kColumns = 10, kRowShown = 3;
    static constexpr float kPieceStep = 80, kRowStep = 200, kFlight = 0.7f, kFlightHeight = 200;
    // The stage the popup shows; clamped to the stages on use.
    static int selectIndex;
    ENGINE_CREATE_FUNC(LayerMergeBuild)
    ~LayerMergeBuild() override;
    bool init() override;
    void refreshView() override;
    void changeStage(int stage, bool refreshItems);
    static int shownStage();

    struct Piece {
        engine::Node* node = nullptr;
        engine::Node* picture = nullptr;
    };
    const std::vector<Piece>& pieces(int stage) const { return pieces_[static_cast<size_t>(stage)]; }
    // The deliverable items' buttons, tagged with their target.
    const std::vector<engine::ui::Button*>& rowButtons() const { return rowButtons_; }
    engine::ui::Text* progressText() const { return progress_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::ui::Button* previousButton() const { return previous_; }
    engine::ui::Button* nextButton() const { return next_; }
    engine::ui::Button* overviewButton() const { return overview_; }
    engine::Node* doneMark() const { return done_; }

private:
    engine::Node* makePage(int stage);
    void layoutRow();
    void deliver(int target, engine::ui::Button* from);
    void offerReward();
    void openOverview();

    std::array<engine::Node*, 5> pages_{};
    std::array<std::vector<Piece>, 5> pieces_{};
    std::vector<MergeItem> deliverable_;
    std::vector<engine::ui::Button*> rowButtons_;
    engine::Node* row_ = nullptr;
    engine::Node* delivery_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::ui::Button* ok_ = nullptr;
    engine::ui::Text* reward_ = nullptr;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::Text* timeLeft_ = nullptr;
    engine::ui::Text* title_ = nullptr;
    engine::Node* done_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::ui::Button* previous_ = nullptr;
    engine::ui::Button* next_ = nullptr;
    engine::ui::Button* overview_ = nullptr;
};

}  // namespace peaks::merge
