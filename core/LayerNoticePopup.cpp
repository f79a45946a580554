#include "core/LayerNoticePopup.h"

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/PopupStyle.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {
constexpr PoolSlot kSlotDimHolder = pool::dim_holder, kSlotPanelFrame = pool::panel_frame, kSlotPanel = pool::panel,
                   kSlotCloseButton = pool::close_button, kSlotActionButton = pool::action_button,
                   kSlotTitle = pool::title_picture, kSlotText = pool::text_label;
constexpr SoundName kOpenSound = sfx::browser_accessiblequickly_fil_personal;
constexpr SoundName kCloseSound = sfx::browser_accessiblequickly_bol_cough;

}  // namespace

bool LayerNoticePopup::init() {
    if (!Layer::init()) return false;
    playEffect(kOpenSound);
    return true;
}

bool LayerNoticePopup::init(const std::string& layoutFile, int titleId, int textId, int buttonTextId, int lines) {
    root_ = engine::CSLoader::createNode(layoutFile);
    if (!root_) return false;
    addChild(root_);
    dressPopup(root_, kSlotDimHolder);

    timeline_.reset(engine::CSLoader::createTimeline(layoutFile));
    if (timeline_) {
        root_->runAction(timeline_.get());
        timeline_->gotoFrameAndPlay(0, 35, false);
    }

    engine::Node* panel = poolChild(poolChild(root_, kSlotPanelFrame), kSlotPanel);
    for (PoolSlot slot : {kSlotCloseButton, kSlotActionButton})
        if (auto* button = dynamic_cast<engine::ui::Widget*>(poolChild(panel, slot)))
            button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onButtonTouch(sender, type);
            });
    buttonLabel_ = textChild(poolChild(panel, kSlotActionButton));
    titleLabel_ = textChild(poolChild(panel, kSlotTitle));
    textLabel_ = dynamic_cast<engine::ui::Text*>(poolChild(panel, kSlotText));

    setLabelText(titleLabel_, titleId);
    if (lines >= 2) setLabelText(textLabel_, textId, lines);
    else setLabelText(textLabel_, textId);
    setLabelText(buttonLabel_, buttonTextId);
    return true;
}

// The buttons carry the press look themselves (0.9 and grey while held).
void LayerNoticePopup::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    playEffect(kCloseSound);
    if (timeline_) timeline_->gotoFrameAndPlay(80, 100, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f), engine::RemoveSelf::create()));
}

}  // namespace peaks
