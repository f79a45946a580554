/*
 * Turns a bought merge pack into its chest and coins and shows them in a popup. The product number
 * picks a chest kind, and the kind alone picks the coins, the picture and the amount shown. grant
 * is the entry: it credits the pack and puts the popup on a scene through create, which runs init;
 * both buttons end in closeDone.
 */
#include "merge/LayerMergeStoreComplete.h"

#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/MergeChests.h"
#include "merge/MergePictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
constexpr const char* kCompleteName = "LayerMergeStoreComplete";
constexpr int kCompleteZ = 3;
constexpr int kSmallPack = 23, kSmallKind = 1, kBigKind = 2;
constexpr int kSmallCoins = 20000, kBigCoins = 50000;
constexpr int kTitleText = 444, kOkText = 445, kOkLines = 2;
}  // namespace

int LayerMergeStoreComplete::packKind(int product) { return product == kSmallPack ? kSmallKind : kBigKind; }

int LayerMergeStoreComplete::packCoins(int kind) { return kind == kSmallKind ? kSmallCoins : kBigCoins; }

// The credit doesn't depend on the popup: with a null scene, or when create fails, the chest and
// the coins are still added. Product 23 gives one kind-1 chest and 20000 coins, 24 or 25 a kind-2
// chest and 50000.
void LayerMergeStoreComplete::grant(int product, engine::Node* scene) {
    const int kind = packKind(product);
    MergeChests::addCount(1, kind);
    if (scene != nullptr)
        if (auto* done = create(kind)) scene->addChild(done, kCompleteZ, kCompleteName);
    ItemCoinsCount::addCount(packCoins(kind));
}

// A kind other than 1 becomes 2. A popup whose init fails is deleted here, so the caller gets
// either null or an autoreleased popup that needs a parent to stay alive.
LayerMergeStoreComplete* LayerMergeStoreComplete::create(int kind) {
    auto* popup = new LayerMergeStoreComplete(kind == kSmallKind ? kSmallKind : kBigKind);
    if (popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool LayerMergeStoreComplete::init() {
    if (!PopupScreen::init()) return false;
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::store_purchase_complete_popup_csb, kOpenTo)) return false;
    engine::Node* content = child({pool::panel_frame, pool::panel});
    close_ = onButton(content, {pool::close_button}, [this] { closeDone(); });
    ok_ = onButton(content, {pool::action_button}, [this] { closeDone(); });
    setLabelText(textChild(child(content, {pool::title_picture})), kTitleText);
    setLabelText(textChild(ok_), kOkText, kOkLines);
    if (engine::Node* small = child(content, {pool::kind_chest_b})) small->setVisible(kind_ == kSmallKind);
    if (engine::Node* big = child(content, {pool::kind_chest})) big->setVisible(kind_ == kBigKind);
    setLabelText(child<engine::ui::Text>(content, {pool::amount_b}), formatThousands(packCoins(kind_)));
    return true;
}

void LayerMergeStoreComplete::closeDone() {
    if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks::merge
