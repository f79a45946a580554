/*
 * Works through a queue of pieces from a callback scheduled on the owner, yielding by the time
 * spent. finish drains the same queue in one go and, if the build was started, ends it the same
 * way.
 */
#include "core/ui/StagedBuild.h"

#include <chrono>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace peaks::ui {

namespace {
constexpr const char* kKey = "staged_build";
}

void StagedBuild::add(std::function<void()> piece, bool alone) {
    if (piece) pieces_.push_back({std::move(piece), alone});
}

bool StagedBuild::start(engine::Node* owner, std::function<void()> done) {
    if (owner == nullptr || running()) return false;
    owner_ = owner;
    done_ = std::move(done);
    startFrame_ = engine::Director::getInstance()->getTotalFrames();
    owner_->schedule([this](float) { runFrame(); }, 0, kKey);
    return true;
}

void StagedBuild::runFrame() {
    if (frames_.edgesAlone && engine::Director::getInstance()->getTotalFrames() == startFrame_) return;
    if (frames_.mayWork && !frames_.mayWork()) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point from = Clock::now();
    bool first = true;
    for (; !pieces_.empty(); first = false) {
        if (pieces_.front().alone && !first) return;
        // The budget is checked after a piece, never before: with 0.3 ms, a piece of 0.2 ms lets
        // another start, even one that overruns.
        if (runNext() || std::chrono::duration<double, std::milli>(Clock::now() - from).count() >= frames_.budgetMs) return;
    }
    if (frames_.edgesAlone && !first) return;
    end();
}

void StagedBuild::finish() {
    while (!pieces_.empty()) runNext();
    if (running()) end();
}

bool StagedBuild::runNext() {
    Piece piece = std::move(pieces_.front());
    // Off the queue before it runs, since the piece may add others.
    pieces_.pop_front();
    piece.run();
    return piece.alone;
}

void StagedBuild::end() {
    owner_->unschedule(kKey);
    owner_ = nullptr;
    // Cleared before the call, so running() is already false inside done.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace peaks::ui
