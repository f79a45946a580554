/*
 * Leads the player through opening the furniture panel and buying a piece. The step field drives
 * it: 1 waits for the furniture button, 2 for the buy button, and 0 means not started or closed.
 * show() enters step 1, onOpen() step 2, and onBuy() either buys or falls back to step 1. The hot
 * spots lie over the villa's own buttons and call the villa layer's methods directly.
 */
#include "home/villa/GameVillaGuide.h"

#include <algorithm>
#include <string>

#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "home/SceneHome.h"
#include "home/Skeletons.h"
#include "home/villa/GameVillaLayer.h"
#include "home/villa/VillaModel.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {
constexpr float kSkipWidth = 150, kSkipHeight = 36;
constexpr float kOpenBlock = 0.75f;
}  // namespace

bool GameVillaGuide::init() {
    if (!ui::Screen::init() || !loadLayout(pool::villa_guide_csb)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    openSpot = onButton<engine::ui::Widget>({pool::node_599x}, [this] { onOpen(); });
    buySpot = onButton<engine::ui::Widget>({pool::node_888x}, [this] { onBuy(); });
    engine::Node* guide = root()->getChildByName("guide");
    skipButton = onButton<engine::ui::Widget>(guide, {pool::node_891x}, [this] {
        if (!touchable()) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        closeGuide();
    });
    if (auto* skip = child<engine::ui::Text>(skipButton, {pool::node_892x})) {
        setLabelText(skip, getStringById(kSkipText) + " >>");
        const engine::Size size = skip->getContentSize();
        // Fits the text into 150 by 36 by the tighter side: 300 by 40 gives min(0.5, 0.9) = 0.5. A
        // smaller text is enlarged: 100 by 18 gives min(1.5, 2) = 1.5. The size test keeps an
        // empty text from dividing by zero.
        if (size.width > 0 && size.height > 0) skip->setScale(std::min(kSkipWidth / size.width, kSkipHeight / size.height));
    }
    speech = child<engine::ui::Text>(guide, {pool::title_b});
    if (engine::Node* holder = child(guide, {pool::node_893x})) {
        panda = createSkeleton("the_second/the_girl/panda_pet.skel", "the_second/the_girl/panda_pet.atlas", 0.8f);
        if (panda != nullptr) {
            panda->setAnimation(0, "idle1", true);
            panda->setPosition(20, 95);
            holder->addChild(panda);
        }
        hand = createSkeleton("the_second/the_chance/dq_doily_floord.skel", "the_second/the_chance/dq_doily_floord.atlas", 1.2f);
        if (hand != nullptr) {
            hand->setAnimation(0, "animation", true);
            hand->setRotation(-30);
            // Over the hot spots, which lie over the villa.
            root()->addChild(hand, 10);
        }
    }
    return true;
}

// Without a home scene the guide accepts touches.
bool GameVillaGuide::touchable() const { return SceneHome::instance == nullptr || SceneHome::instance->isTouchable(); }

void GameVillaGuide::show(GameVillaLayer* villa) {
    villa_ = villa;
    step = 1;
    setBoolValue(keys::firstClearHouse, true);
    root()->setPosition(640, 350);
    cover(openSpot, villa_ != nullptr ? villa_->furnitureButton : nullptr);
    if (buySpot != nullptr) buySpot->setVisible(false);
    // Rests on frame 5, from which onOpen() plays on to 40.
    layout_.pause(5);
    setLabelText(speech, kStepOneText);
}

// Takes the target's centre through world space into the root's space. The root must already stand
// where it will stay, which is why show() and onOpen() move it before calling this. With a null
// spot or target, the spot and the hand stay as they are.
void GameVillaGuide::cover(engine::ui::Widget* spot, engine::Node* target) {
    if (spot == nullptr || target == nullptr) return;
    const engine::Size size = target->getContentSize();
    const engine::Vec2 at = root()->convertToNodeSpace(target->convertToWorldSpace({size.width / 2, size.height / 2}));
    spot->setVisible(true);
    spot->setPosition(at);
    if (hand != nullptr) hand->setPosition(at + engine::Vec2(8, -12));
}

void GameVillaGuide::onOpen() {
    // Step 2 is let through as well, so another tap on the open spot opens the panel again.
    if (!touchable() || step == 0) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    setBoolValue(keys::firstClearHouse, true);
    step = 2;
    root()->setPosition(640, 345);
    layout_.play(5, 40);
    setLabelText(speech, kStepTwoText);
    if (villa_ == nullptr) return;
    // Overwrites the piece's name in the panel for a room that has no piece yet.
    if (VillaModel::placedPieces(villa_->room) == 0) setLabelText(villa_->pieceNameLabel(), kFirstPieceText);
    villa_->openPanel();
    cover(buySpot, villa_->buyButton);
    if (SceneHome::instance != nullptr) {
        SceneHome* home = SceneHome::instance;
        // Blocks touches for 0.75 seconds while the panel opens; touchable() then turns away all
        // three of the guide's buttons, and the villa's tap handlers check the same flag.
        home->setTouchable(false);
        ui::afterDelay(this, kOpenBlock, [home] { home->setTouchable(true); });
    }
}

void GameVillaGuide::onBuy() {
    if (!touchable() || step != 2 || villa_ == nullptr) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    villa_->closePanel();
    // Too few stars: the panel closes, the guide stays and its open spot opens it again.
    if (getVillaStars() < VillaModel::price(villa_->room)) {
        step = 1;
        if (buySpot != nullptr) buySpot->setVisible(false);
        cover(openSpot, villa_->furnitureButton);
        return;
    }
    // The guide is closed before the purchase starts, so it is hidden while the villa shows the
    // result.
    GameVillaLayer* villa = villa_;
    closeGuide();
    villa->buy();
}

void GameVillaGuide::closeGuide() {
    // A second call does nothing, so the notice is posted once and the removal is scheduled once.
    if (step == 0) return;
    step = 0;
    layout_.pause(0);
    setVisible(false);
    engine::Node* scene = getParent();
    if (scene == nullptr) return;
    // The queue goes on from the scene, as the guide is gone by then; it leaves after the touch
    // that closed it is done with its button.
    ui::afterDelay(scene, kQueueDelay, [] { postNotice(notice::check_show_layer); });
    // The reference keeps the guide alive until the lambda has run, even if something else takes
    // it off the scene first.
    engine::RefPtr<engine::Node> self(this);
    ui::afterDelay(scene, 0, [self] { self->removeFromParent(); });
}

}  // namespace peaks::home
