#pragma once
#include <deque>
#include <functional>

namespace engine {
class Node;
}

namespace peaks::ui {

// Work too big for one frame, split into pieces that run in order on the frames after the one that
// starts them, as many a frame as fit in kFrameBudgetMs (one at least), then `done` on a frame of
// its own (a screen's first refresh and texts). A piece may add pieces; they run after the others.
// Dropped with its owner when the owner leaves the scene first.
class StagedBuild {
public:
    // Within a busy frame's goal, with room left for that frame's own work and draw.
    static constexpr double kFrameBudgetMs = 0.3;

    void add(std::function<void()> piece);
    // From the owner's next frame on; false (and nothing runs) without an owner.
    bool start(engine::Node* owner, std::function<void()> done);
    // Runs every piece left now, then done.
    void finish();
    bool running() const { return owner_ != nullptr; }
    bool hasPieces() const { return !pieces_.empty(); }

private:
    void runFrame();
    void end();

    std::deque<std::function<void()>> pieces_;
    std::function<void()> done_;
    engine::Node* owner_ = nullptr;
    unsigned long long startFrame_ = 0;
};

}  // namespace peaks::ui
