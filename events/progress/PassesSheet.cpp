#include "events/progress/PassesSheet.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace peaks::progress {

namespace {
constexpr const char* kGlowName = "light";
constexpr float kPulseSeconds = 0.8f;
}  // namespace

void loadPassesSheet() {
    static const char* const kSheet = "passes_pictures.plist";
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

void setSlotGlow(engine::Node* slot, bool on, bool gold) {
    if (slot == nullptr) return;
    engine::Node* light = slot->getChildByName(kGlowName);
    if (!on) {
        if (light) slot->removeChild(light);
        return;
    }
    if (light != nullptr) return;
    auto* glow = engine::Sprite::createWithSpriteFrameName("searching/passes/glow_square.png");
    if (glow == nullptr) return;
    glow->setColor(gold ? engine::Color3B(255, 214, 80) : engine::Color3B(110, 200, 255));
    const engine::Size size = slot->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::ScaleTo::create(kPulseSeconds, 1.08f)),
        engine::EaseSineInOut::create(engine::ScaleTo::create(kPulseSeconds, 0.94f)))));
    slot->addChild(glow, -1, kGlowName);
}

}  // namespace peaks::progress
