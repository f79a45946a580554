#pragma once
#include <deque>
#include <functional>
#include <utility>

namespace engine {
class Node;
}

namespace peaks::ui {

// Work too big for one frame, split into pieces that run in order on the owner's frames, as many a
// frame as fit in the budget (one at least), then `done`. A piece may add pieces; they run after
// the others. Dropped with its owner when the owner leaves the scene first.
class StagedBuild {
public:
    // Within a busy frame's goal, with room left for that frame's own work and draw.
    static constexpr double kFrameBudgetMs = 0.3;

    // What a user gives besides its pieces; by default, a screen's build.
    struct Frames {
        double budgetMs = kFrameBudgetMs;
        // Whether this frame may work (warm-ups take turns); asked before each frame's pieces.
        std::function<bool()> mayWork{};
        // The frame that starts the build is left to what started it, and `done` (a screen's first
        // drawn frame) has a frame of its own; otherwise work starts at once and done follows the
        // last piece when the budget allows.
        bool edgesAlone = true;
    };

    StagedBuild() = default;
    explicit StagedBuild(Frames frames) : frames_(std::move(frames)) {}

    // An `alone` piece takes a frame of its own.
    void add(std::function<void()> piece, bool alone = false);
    // On the owner's frames; false (and nothing runs) without an owner.
    bool start(engine::Node* owner, std::function<void()> done);
    // Runs every piece left now, then done.
    void finish();
    bool running() const { return owner_ != nullptr; }
    bool hasPieces() const { return !pieces_.empty(); }

private:
    struct Piece {
        std::function<void()> run;
        bool alone = false;
    };

    void runFrame();
    // Runs the first piece left; whether it wanted a frame of its own.
    bool runNext();
    void end();

    Frames frames_;
    std::deque<Piece> pieces_;
    std::function<void()> done_;
    engine::Node* owner_ = nullptr;
    unsigned long long startFrame_ = 0;
};

}  // namespace peaks::ui
