#pragma once
#include <deque>
#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace peaks::ui {

// The one gate every popup, guide and layer of a scene opens through. One shows at a time: what
// is asked for while another shows waits, in the order asked, and opens once the one showing has
// left the scene or hidden itself. So a guide never opens over a popup, nor a popup over another.
class PopupArbiter : public engine::Node {
public:
    ENGINE_CREATE_FUNC(PopupArbiter)
    bool init() override;

    // The scene's arbiter, made the first time it is asked for; nullptr for no scene.
    static PopupArbiter* of(engine::Node* scene);

    // Adds what it shows to the scene and returns it; nullptr when it showed nothing after all.
    using Opener = std::function<engine::Node*()>;
    // Opens now when nothing shows, else waits its turn.
    void request(Opener open);

    // What opened here and still shows in the scene, or nullptr.
    engine::Node* showing() const { return shown_.get(); }
    size_t waiting() const { return waiting_.size(); }
    // An opener of this arbiter is running now.
    bool opening() const { return opening_; }
    // Something shows or waits.
    bool busy() const { return showing() != nullptr || !waiting_.empty(); }

private:
    void tick();
    void releaseGone();
    void openNext();

    std::deque<Opener> waiting_;
    engine::RefPtr<engine::Node> shown_;
    bool opening_ = false;
};

}  // namespace peaks::ui
