/*
 * Helps the pass screens with their shared sprite sheet, the pulsing light behind a slot and the
 * colour of an item's amount. Nothing here keeps state of its own: the light is found again by its
 * name among the slot's children.
 */
#include "events/progress/PassesSheet.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"

namespace peaks::progress {

namespace {
constexpr const char* kGlowName = "light";
constexpr float kPulseSeconds = 0.8f;
const engine::Color4B kPanelInk(120, 72, 40, 255);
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
    // Repeated calls neither stack lights nor restart the pulse; a new colour takes switching the
    // glow off first.
    if (light != nullptr) return;
    auto* glow = engine::Sprite::createWithSpriteFrameName("searching/passes/glow_square.png");
    if (glow == nullptr) return;
    glow->setColor(gold ? engine::Color3B(255, 214, 80) : engine::Color3B(110, 200, 255));
    const engine::Size size = slot->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    // One beat takes 1.6 s, 0.8 s up to 1.08 and 0.8 s down to 0.94.
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::ScaleTo::create(kPulseSeconds, 1.08f)),
        engine::EaseSineInOut::create(engine::ScaleTo::create(kPulseSeconds, 0.94f)))));
    slot->addChild(glow, -1, kGlowName);
}

void inkAmount(engine::Node* icon) {
    if (icon == nullptr) return;
    // The amount may be a text or a bitmap child, and whichever exists is inked.
    if (auto* text = dynamic_cast<engine::ui::Text*>(icon->getChildByName("Text"))) text->setTextColor(kPanelInk);
    if (engine::Node* bitmap = icon->getChildByName(getPoolString(pool::bitmap_amount)))
        bitmap->setColor({kPanelInk.r, kPanelInk.g, kPanelInk.b});
}

}  // namespace peaks::progress
