/*
 * Offers a chest for coins, coin packs and a timed discount over the merge scene. open finds the
 * scene and adds the store, init wires the buttons, and a timer runs refreshView each second for
 * the chest count and the countdown. Packs and discount only send a purchase request to eventkit,
 * while the coin chest is bought at once through MergeShop. flying_ ties buyCoinChest to
 * refreshView: chests still in flight are held back from the number shown.
 */
#include "merge/LayerMergeStore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/GameClock.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/EventPurchase.h"
#include "merge/ItemMergeChestTips.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/MergeChests.h"
#include "merge/MergePictures.h"
#include "merge/MergeSetUp.h"
#include "merge/MergeShop.h"
#include "merge/SceneMerge.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::merge {

namespace {
// open both adds the store under this name and searches for it, which keeps a second one from
// opening.
constexpr const char* kStoreName = "LayerMergeStore";
constexpr const char* kTickKey = "merge_store_tick";
// Over the scene's own popups, which open it when coins run short.
constexpr int kStoreZ = 6;
constexpr int kTitleText = 550, kSaleText = 592, kRestText = 600, kRestLines = 3;
// The text for chest kind 0; the others follow in order, so kind 2 reads 419.
constexpr int kTipsText = 417;
constexpr int kMergeEvent = eventkit::kFirstOwnClockType + kMergeEventType;
// A flying chest shrinks from 0.5 to 0.4 in 0.8 seconds and on to 0.1 in 0.45 more, 1.25 seconds
// in all.
constexpr float kChestStartScale = 0.5f, kJumpHeight = 200;
constexpr float kShrink1 = 0.8f, kShrinkScale1 = 0.4f, kShrink2 = 0.45f, kShrinkScale2 = 0.1f;
// kTipsAt is relative to the parent of a chest's button, kChestTarget to the count label.
const engine::Vec2 kTipsAt{0, 175}, kChestTarget{30, 80};
}  // namespace

LayerMergeStore::~LayerMergeStore() { unschedule(kTickKey); }

int LayerMergeStore::getLeftTime() { return MergeShop::getLeftTime(getNowSecs()); }

// Walks up from the given node to its SceneMerge, so a popup can pass itself. nullptr comes back
// for a null node, for one outside such a scene and also when a store is already open, so it need
// not mean a failure.
LayerMergeStore* LayerMergeStore::open(engine::Node* from) {
    SceneMerge* scene = nullptr;
    for (engine::Node* n = from; n != nullptr && scene == nullptr; n = n->getParent()) scene = dynamic_cast<SceneMerge*>(n);
    if (scene == nullptr || scene->getChildByName(kStoreName) != nullptr) return nullptr;
    auto* store = create();
    if (store != nullptr) scene->addChild(store, kStoreZ, kStoreName);
    return store;
}

bool LayerMergeStore::init() {
    loadMergePictures();
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    if (!openPopup(pool::store_purchase_complete_popup_b_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* count = child({pool::count_group});
    engine::Node* discount = child(panel, {pool::panel_discount_group});
    engine::Node* offer = child(panel, {pool::offer_group});
    close_ = onButton(discount, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_cli_isolation);
    });
    coinChest_ = onButton(offer, {pool::node_3584x, pool::buy_button}, [this] { buyCoinChest(); });
    // Must have an entry for each place in packs_, in the order of kPacks, since one index serves
    // all three.
    const PoolSlot packSlots[] = {pool::node_3586x, pool::node_3588x};
    for (size_t i = 0; i < packs_.size(); ++i)
        packs_[i] = onButton(offer, {packSlots[i], pool::buy_button}, [product = kPacks[i]] {
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            // Only asks for the purchase and credits nothing. The product was copied into the
            // callback, so it does not depend on the loop's i.
            eventkit::requestEventPurchase(kMergeEvent, product);
        });
    discount_ = onButton(discount, {pool::buy_button}, [] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        eventkit::requestEventPurchase(kMergeEvent, kDiscountPack);
    });
    for (size_t kind = 0; kind < tips_.size(); ++kind) {
        // Kinds count from 0 but slot names from 1, so kind 0 sits in slot 1.
        engine::Node* slot = offer ? offer->getChildByName(getPoolString(pool::chest_slot_) + std::to_string(kind + 1)) : nullptr;
        tips_[kind] = onButton(slot, {pool::container, pool::panel_frame, pool::touch_button}, [this, kind] { showTips(kind); });
    }
    countdown_ = textChild(child(discount, {pool::node_3591x}));
    chestCount_ = child<engine::ui::Text>(count, {pool::node_3592x, pool::amount});
    offer_ = child(offer, {pool::node_3584x});
    badge_ = child(discount, {pool::node_3597x});
    noDiscount_ = child(discount, {pool::node_3598x});
    // Amounts in the language's grouping.
    setLabelText(textChild(coinChest_), formatThousands(MergeShop::kCoinChestPrice));
    const std::pair<engine::Node*, int> amounts[] = {{child(offer, {pool::node_3586x}), kPacks[0]},
                                                     {child(offer, {pool::node_3588x}), kPacks[1]},
                                                     {child(discount, {pool::node_3597x}), kDiscountPack}};
    // Each amount is worked out from its product, so the cards hold no numbers of their own that
    // could drift from packCoins.
    for (const auto& [card, product] : amounts)
        setLabelText(child<engine::ui::Text>(card, {pool::amount}),
                     formatThousands(LayerMergeStoreComplete::packCoins(LayerMergeStoreComplete::packKind(product))));
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleText);
    setLabelText(textChild(poolChild(badge_, pool::badge)), kSaleText);
    setLabelText(textChild(noDiscount_), kRestText, kRestLines);
    // Keeps the countdown moving and takes the discount away when its time is up, even if nobody
    // taps.
    schedule([this](float) { refreshView(); }, 1.0f, kTickKey);
    return true;
}

void LayerMergeStore::refreshView() {
    // A bought chest is owned before it lands: with 3 owned and 1 in the air the label reads x2.
    // The max stops at x0 if the owned number drops meanwhile.
    setLabelText(chestCount_, "x" + std::to_string(std::max(0, MergeChests::count(0) - flying_)));
    const int left = getLeftTime();
    setLabelText(countdown_, formatDaysTime(left));
    // While time is left the badge and the buy button show; at 0 the note takes their place.
    if (badge_ != nullptr) badge_->setVisible(left > 0);
    if (discount_ != nullptr) discount_->setVisible(left > 0);
    if (noDiscount_ != nullptr) noDiscount_->setVisible(left == 0);
}

// The chest is granted at the tap; the flight only shows it, so a store closed mid-flight
// loses nothing.
void LayerMergeStore::buyCoinChest() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!MergeShop::buyCoinChest()) {
        postNotice(notice::show_coins_store);
        return;
    }
    playEffect(sfx::browser_accessiblequickly_rel_lift);
    engine::Node* chest = engine::CSLoader::createNode(getPoolString(pool::layout_3398_csb));
    // The purchase stands even when the flight cannot be shown. flying_ has not been raised yet,
    // so this refresh counts the new chest at once.
    if (chest == nullptr || offer_ == nullptr || chestCount_ == nullptr) {
        refreshView();
        return;
    }
    ++flying_;
    chest->setScale(kChestStartScale);
    offer_->addChild(chest);
    // The chest moves in the space of offer_, but its goal is given in that of the label, so the
    // point goes through world space.
    const engine::Vec2 target = offer_->convertToNodeSpace(chestCount_->convertToWorldSpace(kChestTarget));
    // The spawn lasts as long as the longer of jump and shrinking. Only then does the callback
    // lower flying_, and it must do so before refreshView, or the label would stay one short until
    // the next tick.
    chest->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::JumpTo::create(kFlight, target, kJumpHeight, 1),
                              engine::Sequence::create(engine::ScaleTo::create(kShrink1, kShrinkScale1),
                                                       engine::ScaleTo::create(kShrink2, kShrinkScale2))),
        engine::CallFunc::create([this] {
            --flying_;
            refreshView();
        }),
        engine::RemoveSelf::create()));
}

void LayerMergeStore::showTips(size_t kind) {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // The bubble hangs on the button's parent, which also tells one chest slot from another in the
    // loop below.
    engine::Node* parent = tips_[kind] != nullptr ? tips_[kind]->getParent() : nullptr;
    if (parent == nullptr) return;
    const std::string name = getPoolString(pool::node_3604x);
    // One bubble shows at a time: they would cover each other.
    for (engine::ui::Button* other : tips_)
        if (other != nullptr && other->getParent() != parent)
            if (engine::Node* shown = other->getParent()->getChildByName(name)) shown->setVisible(false);
    // Each slot's bubble is made on its first tap and found by name afterwards, so hidden ones are
    // reused and repeated taps add no nodes.
    auto* tips = dynamic_cast<ItemMergeChestTips*>(parent->getChildByName(name));
    if (tips == nullptr) {
        tips = ItemMergeChestTips::create();
        if (tips == nullptr) return;
        tips->setPosition(kTipsAt);
        parent->addChild(tips, 1, name);
    }
    tips->showTips(getStringById(kTipsText + static_cast<int>(kind)));
}

}  // namespace peaks::merge
