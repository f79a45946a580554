#include "core/ui/StagedBuild.h"

#include <chrono>
#include <utility>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace peaks::ui {

namespace {
constexpr const char* kKey = "staged_build";
}

void StagedBuild::add(std::function<void()> piece) {
    if (piece) pieces_.push_back(std::move(piece));
}

bool StagedBuild::start(engine::Node* owner, std::function<void()> done) {
    if (owner == nullptr || running()) return false;
    owner_ = owner;
    done_ = std::move(done);
    // The frame that starts the build has paid for what started it.
    startFrame_ = engine::Director::getInstance()->getTotalFrames();
    owner_->schedule([this](float) { runFrame(); }, 0, kKey);
    return true;
}

void StagedBuild::runFrame() {
    if (engine::Director::getInstance()->getTotalFrames() == startFrame_) return;
    using Clock = std::chrono::steady_clock;
    if (pieces_.empty()) {
        end();
        return;
    }
    const Clock::time_point from = Clock::now();
    do {
        std::function<void()> piece = std::move(pieces_.front());
        pieces_.pop_front();
        piece();
    } while (!pieces_.empty() && std::chrono::duration<double, std::milli>(Clock::now() - from).count() < kFrameBudgetMs);
}

void StagedBuild::finish() {
    while (!pieces_.empty()) {
        std::function<void()> piece = std::move(pieces_.front());
        pieces_.pop_front();
        piece();
    }
    if (running()) end();
}

void StagedBuild::end() {
    owner_->unschedule(kKey);
    owner_ = nullptr;
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace peaks::ui
