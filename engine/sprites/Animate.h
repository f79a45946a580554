#pragma once
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/sprites/Animation.h"

namespace engine {


// Shows an animation's frames on a sprite over loops × one pass. A target that is not
// a sprite is left alone.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }
    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return current_; }

private:
    RefPtr<Animation> animation_;
    // Start of each frame as a fraction of one pass.
    std::vector<float> splits_;
    RefPtr<SpriteFrame> original_;
    int current_ = -1;
    unsigned executedLoops_ = 0;
};

}  // namespace engine
