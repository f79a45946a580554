/*
 * Holds the run's three popups: the revive offer, the question before quitting, and the settings
 * shown during a pause. Paying for a revive sets the shared revive flag and replaces the scene
 * with a new run, which starts from the checkpoint. Both the offer and the settings open the quit
 * question as a sibling above themselves, so declining it leads back to them. Actions that leave a
 * popup go through close first and do nothing more when it refuses.
 */
#include "minigames/rungame/LayerRunPopups.h"

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/rungame/ItemBananaCount.h"
#include "minigames/rungame/ReviveContent.h"
#include "minigames/rungame/RunPictures.h"
#include "minigames/rungame/SceneRun.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::rungame {

namespace {
constexpr int kReviveTitle = 364, kReviveText = 365, kQuitTitle = 354, kQuitText = 355, kKeepText = 88,
              kQuitButtonText = 356;
constexpr float kFade = 0.6f;
}  // namespace

bool LayerRunRevive::init() {
    loadRunPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::layer_run_revive_csb, kOpenTo)) return false;
    if (engine::Node* spot = child({pool::node_3153x}))
        if (auto* wallet = ItemBananaCount::create()) wallet->bindIconNode(spot, this);
    if (engine::Node* spot = child({pool::coin_counter_spot}))
        if (auto* coins = engine::createWithInit<ItemCoinsCount>()) coins->bindIconNode(spot, this);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    onButton(panel, {pool::button}, [this] { quit(); });
    coins_ = onButton(panel, {pool::node_3232x}, [this] { reviveForCoins(); });
    bananas_ = onButton(panel, {pool::node_3233x}, [this] { reviveForBananas(); });
    setLabelText(child<engine::ui::Text>(panel, {pool::caption}), kReviveText, 2);
    setLabelText(textChild(child(panel, {pool::title_picture})), kReviveTitle);
    // The labels use the same constants as the charges below, so the price shown is the price
    // taken.
    setLabelText(child<engine::ui::Text>(coins_, {pool::amount}), formatThousands(kCoinPrice));
    setLabelText(child<engine::ui::Text>(bananas_, {pool::amount}), formatThousands(kBananaPrice));
    // The wallet updates its own counter; this second observer is for the banana button, which
    // must follow the balance while the offer is open.
    observeNotice(this, notice::banana_count_change, [this] { refreshView(); });
    return true;
}

// The notice callback holds this, so it is removed together with the popup.
LayerRunRevive::~LayerRunRevive() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerRunRevive::refreshView() {
    // Nothing to update until the banana button is bound, or when the layout has none.
    if (bananas_ == nullptr) return;
    const bool enough = ItemBananaCount::count() >= kBananaPrice;
    bananas_->setEnabled(enough);
    // Greyed while it cannot be paid.
    bananas_->setColor(enough ? engine::Color3B(255, 255, 255) : engine::Color3B(150, 150, 150));
}

void LayerRunRevive::quit() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    engine::Node* parent = getParent();
    // The name doubles as a lock: while one quit question is open, another press adds no second
    // one.
    if (parent == nullptr || parent->getChildByName("LayerRunQuitLevel") != nullptr) return;
    if (auto* q = LayerRunQuitLevel::create()) parent->addChild(q, 3, "LayerRunQuitLevel");
}

void LayerRunRevive::reviveForCoins() {
    // With enough coins the price is taken and the run revives. Otherwise the shop opens over the
    // offer, which stays, so the player can buy coins and press again.
    if (ItemCoinsCount::count() >= kCoinPrice) {
        ItemCoinsCount::addCount(-kCoinPrice);
        revive();
        return;
    }
    engine::Node* parent = getParent();
    if (parent == nullptr || parent->getChildByName("LayerMiniGameShop") != nullptr) return;
    if (auto* shop = minigames::LayerMiniGameShop::create(kActivityMonkeyRun)) parent->addChild(shop, 3, "LayerMiniGameShop");
}

void LayerRunRevive::reviveForBananas() {
    // Checked again although the button is disabled when short, because addCount stops at 0 and
    // would let a smaller balance pay the full price.
    if (ItemBananaCount::count() < kBananaPrice) return;
    ItemBananaCount::addCount(-kBananaPrice);
    revive();
}

void LayerRunRevive::revive() {
    if (!close()) return;
    // Set before the scene is created, because the level reads it in its init. Set later, the
    // level would count as a new run and drop the checkpoints.
    reviveContent().revive = true;
    engine::Scene* next = SceneRun::createScene();
    if (next == nullptr) {
        // Taken back when no scene came out, or the next ordinary run would begin at the old
        // checkpoint.
        reviveContent().revive = false;
        return;
    }
    if (auto* fade = engine::TransitionFade::create(kFade, next)) engine::Director::getInstance()->replaceScene(fade);
}

bool LayerRunQuitLevel::init() {
    loadRunPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::mini_game_quit_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    // The close button means the same as keep playing: both leave the run as it is.
    onButton(panel, {pool::close_button}, [this] { leave(false); });
    setLabelText(child<engine::ui::Text>(panel, {pool::caption}), kQuitText, 2);
    auto* keep = onButton(panel, {pool::keep_playing_button}, [this] { leave(false); });
    setLabelText(textChild(keep), kKeepText);
    quit_ = onButton(panel, {pool::quit_level_button}, [this] { leave(true); });
    setLabelText(textChild(quit_), kQuitButtonText);
    setLabelText(textChild(child(panel, {pool::title_picture})), kQuitTitle);
    // The shared quit panel shows the monkey instead of a card.
    if (auto* art = panel != nullptr ? dynamic_cast<engine::ui::ImageView*>(panel->getChildByName("art")) : nullptr) {
        art->loadTexture("tag/invention/monkey_stand.png", engine::ui::TextureResType::PLIST);
        art->setContentSize({83, 90});
    }
    return true;
}

void LayerRunQuitLevel::leave(bool quit) {
    // The callback captures only quit and not the popup, so it does not depend on the popup still
    // being there when it runs.
    if (!close([quit] {
            if (!quit) return;
            minigames::LayerMonkeyRunStart::isRestart() = true;
            auto* director = engine::Director::getInstance();
            // Inside the pause scene the run is under it: pop it first, so only home is left.
            if (dynamic_cast<SceneRun*>(director->getRunningScene()) == nullptr) director->popScene();
            SceneRouter::get().goHome(kEnterFromOtherScene);
        }))
        return;
    // Reached only when the close was accepted, so repeated presses do not repeat the sound.
    if (!quit) playEffect(sfx::browser_accessiblequickly_bol_cough);
}

bool LayerRunSetting::init() {
    // The base class comes first because it opens the panel whose buttons are bound below.
    if (!LayerSetting::init()) return false;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    // Closing the settings has to resume the run as well, so the close button gets the same
    // handler as the resume button.
    onButton(panel, {pool::close_button}, [this] { resumeRun(); });
    onButton(panel, {pool::node_1832x}, [this] { resumeRun(); });
    onButton(panel, {pool::node_1841x}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        // The same name as in the revive offer, so one parent holds at most one quit question.
        engine::Node* parent = getParent();
        if (parent == nullptr || parent->getChildByName("LayerRunQuitLevel") != nullptr) return;
        if (auto* q = LayerRunQuitLevel::create()) parent->addChild(q, 3, "LayerRunQuitLevel");
    });
    return true;
}

void LayerRunSetting::refreshView() {
    // The base refresh runs first, so that its own choice for these two buttons cannot override
    // the one made here: no inbox during a run, but a way to quit.
    LayerSetting::refreshView();
    if (inboxButton != nullptr) inboxButton->setVisible(false);
    if (quitButton != nullptr) quitButton->setVisible(true);
}

void LayerRunSetting::resumeRun() {
    // The settings have a scene of their own above the run, so resuming means popping it. The pop
    // is handed to close, and a refused close pops nothing, which keeps a double press from
    // popping the run too.
    if (!close([] { engine::Director::getInstance()->popScene(); })) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks::rungame
