/*
 * Builds the room selector popup, keeps its cards in step with VillaModel, and leads to a home
 * scene showing the chosen room. Setup looks up the nodes once; each refresh then repaints the
 * cards from the model and scrolls the strip towards the newest room. There are two ways out to
 * another room: a tap on an unlocked card, or the timed unlock sequence. Both store the room index
 * before the scene change. The flag behind ItemVillaBar::bShowVillaGift() ties these together:
 * while it is set, taps and the close button do nothing, and the last step of the unlock sequence
 * clears it.
 */
#include "home/villa/GameVillaView.h"

#include <string>

#include "core/ActionHelpers.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LayerNoticePopup.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/Language.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/Skeletons.h"
#include "home/widgets/VillaWidgets.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

namespace {

constexpr int kCompletedTextId = 256, kRoomTextId = 257, kLockedTextId = 236, kTitleTextId = 596;
// A tint multiplies the picture's colour, so 180 of 255 leaves about 71% of the brightness and
// white leaves the picture unchanged. The TintTo in playUnlock must end on the same white as
// kOpenTint.
const engine::Color3B kLockedTint(180, 180, 180), kOpenTint(255, 255, 255);
constexpr const char* kBurstParticles[] = {"somebody/browser_accessiblequickly_ann_lvalue.plist",
                                           "somebody/browser_accessiblequickly_end_sell.plist"};

}  // namespace

bool GameVillaView::init() {
    if (!ui::PopupScreen::init() || !openPopup(pool::selector_csb, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame});
    setLabelText(textChild(poolChild(panel, pool::title_picture)), kTitleTextId);
    // Closing is refused while a gift is pending, so the unlock sequence reaches its final step,
    // which clears the flag and changes the scene.
    onButton(panel, {pool::panel, pool::close_button}, [this] {
        if (ItemVillaBar::bShowVillaGift()) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        close();
    });
    strip = child<engine::ui::ScrollView>(panel, {pool::node_2669x});
    engine::Node* inner = strip != nullptr ? strip->getInnerContainer() : nullptr;
    if (strip != nullptr) strip->setScrollBarWidth(0);
    redDot = poolChild(inner, pool::node_2683x);
    for (int i = 0; i < VillaModel::kRooms; ++i) {
        // Card names count from 1 while the arrays count from 0: cards[0] is the child whose name
        // ends in 1. A card that is missing or is not a Button stays null, and refreshView skips
        // it.
        cards[i] = inner != nullptr ? dynamic_cast<engine::ui::Button*>(
                                          inner->getChildByName(getPoolString(pool::node_2670_) + std::to_string(i + 1)))
                                    : nullptr;
        bindButton(cards[i], [this, i] { choose(i); });
        engine::Node* card = cards[i];
        if (card == nullptr) continue;
        if (engine::Node* lock = card->getChildByName("lock")) {
            // locks[i] stays null when the card has no lock node or the skeleton cannot be made,
            // so playUnlock checks it before animating.
            locks[i] = createSkeleton("the_second/the_address/building_lock.skel", "the_second/the_address/building_lock.atlas");
            if (locks[i] != nullptr) {
                // The moving lock takes the still picture's place.
                if (engine::Node* still = lock->getChildByName("pic")) still->setVisible(false);
                // As a child of the lock node, the skeleton is shown and hidden together with it;
                // refreshView and playUnlock only switch the parent.
                lock->addChild(locks[i]);
            }
        }
        if (auto* badgeText = dynamic_cast<engine::ui::Text*>(poolChild(poolChild(card, pool::completed_badge), pool::node_2672x)))
            setLabelText(badgeText, kCompletedTextId);
        setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(card, pool::title_c)),
                     getStringById(kRoomTextId) + " " + std::to_string(i + 1));
    }
    return true;
}

// Without a card the position falls back to a row with 290 between centres: room 2 gives x = 145 +
// 580 = 725. The room indexes the array directly, so it must lie in 0 to kRooms - 1.
engine::Vec2 GameVillaView::cardPosition(int room) const {
    return cards[room] != nullptr ? cards[room]->getPosition() : engine::Vec2(145 + 290.0f * room, 165);
}

// Turns the card's progress group on and fills it from the two counts. With 5 of 20 pieces placed
// the label reads "5/20" and the bar stands at 25 percent.
void GameVillaView::showProgress(int room, int placed) {
    engine::Node* progress = poolChild(cards[room], pool::progress_group_b);
    if (progress == nullptr) return;
    progress->setVisible(true);
    const int count = VillaModel::pieceCount(room);
    setLabelText(dynamic_cast<engine::ui::Text*>(poolChild(progress, pool::progress)),
                 std::to_string(placed) + "/" + std::to_string(count));
    // A room with no pieces gets an empty bar instead of a division by zero.
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(poolChild(progress, pool::loading_bar)))
        bar->setPercent(count > 0 ? placed * 100.0f / count : 0);
}

// The newest room and the gift flag are read first because the red dot, the lock state and the
// scrolling below all depend on them.
void GameVillaView::refreshView() {
    maxRoom = VillaModel::maxPetIndex();
    const bool gift = ItemVillaBar::bShowVillaGift();
    if (redDot != nullptr) {
        redDot->setVisible(getBoolValue(keys::show_villa_red_dot, false));
        redDot->setPosition(cardPosition(maxRoom) + engine::Vec2(110, 145));
    }
    for (int i = 0; i < VillaModel::kRooms; ++i) {
        engine::Node* card = cards[i];
        if (card == nullptr) continue;
        const bool unlocked = VillaModel::isUnlocked(i), complete = VillaModel::isComplete(i);
        // A pending gift keeps the newest room looking locked even when the model already counts
        // it as unlocked, so that playUnlock has a lock to open and a grey picture to brighten.
        const bool shownLocked = !unlocked || (gift && i == maxRoom);
        if (engine::Node* lock = card->getChildByName("lock")) lock->setVisible(shownLocked);
        if (engine::Node* picture = poolChild(card, pool::picture_c)) picture->setColor(shownLocked ? kLockedTint : kOpenTint);
        if (engine::Node* badge = poolChild(card, pool::completed_badge)) badge->setVisible(complete);
        // Progress is hidden on each card first and turned back on only for an unlocked,
        // unfinished room, so a card that changed state does not keep an old bar.
        if (engine::Node* progress = poolChild(card, pool::progress_group_b)) progress->setVisible(false);
        if (unlocked && !complete) showProgress(i, VillaModel::placedPieces(i));
    }
    if (strip != nullptr) {
        // With a gift the strip jumps at once, so the card is in place before the burst 0.1 s
        // later. Otherwise it glides: rooms 0 and 1 to the left end in 1 s, room 2 to the middle
        // and later rooms to the right end in 2 s.
        const float seconds = gift ? 0.0f : maxRoom <= 1 ? 1.0f : 2.0f;
        if (maxRoom <= 1) strip->scrollToLeft(seconds, true);
        else if (maxRoom == 2) strip->scrollToPercentHorizontal(50, seconds, true);
        else strip->scrollToRight(seconds, true);
    }
    // A refresh can run more than once while the gift is pending; the member flag lets the
    // sequence start only once per popup.
    if (gift && !unlockStarted_) {
        unlockStarted_ = true;
        playUnlock();
    }
}

void GameVillaView::playUnlock() {
    const int m = maxRoom;
    engine::Node* inner = strip != nullptr ? strip->getInnerContainer() : nullptr;
    engine::Node* card = cards[m];
    if (inner == nullptr || card == nullptr) return;
    ui::afterDelay(this, 0.1f, [this, m, inner] {
        for (const char* file : kBurstParticles) {
            if (auto* burst = addParticleEffect(inner, file, engine::Vec2(cardPosition(m).x, 225), {0.5f, 0.5f}, 1.0f))
                burst->setLocalZOrder(9);
        }
        // The room before the new one switches from progress to its completed badge here; room 0
        // has no predecessor.
        if (m > 0) {
            if (engine::Node* badge = poolChild(cards[m - 1], pool::completed_badge)) badge->setVisible(true);
            if (engine::Node* progress = poolChild(cards[m - 1], pool::progress_group_b)) progress->setVisible(false);
        }
        showProgress(m, 0);
        if (locks[m] != nullptr) locks[m]->setAnimation(0, "animation", false);
    });
    // The lock stays 0.8 s longer so its animation can be seen, and disappears just as the picture
    // reaches full colour.
    ui::afterDelay(this, 0.1f + 0.33333334f, [card] {
        if (engine::Node* lock = card->getChildByName("lock"))
            lock->runAction(engine::Sequence::create(engine::DelayTime::create(0.8f), engine::Hide::create()));
        if (engine::Node* picture = poolChild(card, pool::picture_c)) picture->runAction(engine::TintTo::create(0.8f, 255, 255, 255));
    });
    ui::afterDelay(this, 0.1f + 0.33333334f + 0.26666668f, [this, m, inner, card] {
        auto* sweep = createSkeleton("the_second/the_serial/sweep_light.skel", "the_second/the_serial/sweep_light.atlas");
        if (sweep == nullptr) return;
        engine::Node* picture = poolChild(card, pool::picture_c);
        // The picture's position is in the card's space but the sweep is added to the inner
        // container, so the point goes through world space.
        const engine::Vec2 at = picture != nullptr ? inner->convertToNodeSpace(card->convertToWorldSpace(picture->getPosition()))
                                                   : cardPosition(m);
        sweep->setPosition(at);
        inner->addChild(sweep, 9);
        sweep->setAnimation(0, "animation", false);
    });
    // The flag is cleared before leaving, and the room is stored first so the new home scene opens
    // on it.
    ui::afterDelay(this, kUnlockSeconds, [this, m] {
        ItemVillaBar::bShowVillaGift() = false;
        setIntValue(keys::villa2InIndex, m);
        setBoolValue(keys::show_villa_red_dot, false);
        changeScene([] { return SceneRouter::get().goHome(SceneRouter::get().entry()); });
    });
}

// A locked room only raises the notice and returns before anything is stored; an unlocked one
// becomes the current room.
void GameVillaView::choose(int room) {
    if (ItemVillaBar::bShowVillaGift()) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!VillaModel::isUnlocked(room)) {
        // The locked room says what opens it.
        if (auto* notice = LayerNoticePopup::create()) {
            // The notice joins the popup before its own init, so a failed init has to take it out
            // again.
            addChild(notice, 20);
            if (!notice->init("browser_accessiblequickly_roll_pronoun.csb", kLockedTextId, kLockedTextId, 31, 3))
                notice->removeFromParent();
        }
        return;
    }
    setIntValue(keys::villa2InIndex, room);
    setBoolValue(keys::show_villa_red_dot, false);
    // A new home scene shows the room; how the home was entered stays as it was.
    changeScene([] { return SceneRouter::get().goHome(SceneRouter::get().entry()); });
}

}  // namespace peaks::home
