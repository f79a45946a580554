#include "core/ui/PopupArbiter.h"

#include <string>
#include <utility>

#include "core/ui/Screen.h"

namespace peaks::ui {

namespace {
const std::string kName = "PopupArbiter";
}

bool PopupArbiter::init() {
    if (!Node::init()) return false;
    setName(kName);
    // Checked each frame: a screen leaves its scene on its own, after its close frames.
    schedule([this](float) { tick(); }, 0, "popup_arbiter");
    return true;
}

PopupArbiter* PopupArbiter::of(engine::Node* scene) {
    if (scene == nullptr) return nullptr;
    if (auto* found = dynamic_cast<PopupArbiter*>(scene->getChildByName(kName))) return found;
    auto* arbiter = PopupArbiter::create();
    if (arbiter != nullptr) scene->addChild(arbiter);
    return arbiter;
}

void PopupArbiter::request(Opener open) {
    if (!open) return;
    waiting_.push_back(std::move(open));
    // What showed may have gone since the last frame.
    releaseGone();
    if (!shown_ && !opening_) openNext();
}

void PopupArbiter::releaseGone() {
    if (!shown_) return;
    // A guide layer that stays in the scene hides when it ends; a closing screen takes no more
    // touches, and what waits may open during its close frames.
    const auto* screen = dynamic_cast<const Screen*>(shown_.get());
    if (shown_->getParent() == nullptr || !shown_->isVisible() || (screen != nullptr && screen->isClosing()))
        shown_.reset();
}

void PopupArbiter::tick() {
    releaseGone();
    if (!shown_ && !opening_) openNext();
}

void PopupArbiter::openNext() {
    // An opener that shows nothing hands the turn straight to the next one.
    while (!shown_ && !waiting_.empty()) {
        Opener next = std::move(waiting_.front());
        waiting_.pop_front();
        opening_ = true;
        engine::Node* node = next();
        opening_ = false;
        if (node != nullptr && node->getParent() != nullptr && node->isVisible()) shown_.reset(node);
    }
}

}  // namespace peaks::ui
