/*
 * Sells the journey's packs and credits them once bought. A shop popup lays out three packs and
 * only sends a purchase request for the tapped product. grantPack is static and needs no open
 * shop: it turns the product into a boost and items, credits everything, and only then touches the
 * scene. The first completion popup shows the pack, and closing it opens a second one for the
 * extra dice. Both shops and the grant read the same pack table, so what is shown is what is
 * credited.
 */
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"

#include <array>
#include <string>

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/events/ActivitiesManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/PaperIcons.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {

using AJ = AsiaJourney;
// These are rows of the journey's own text table, read through row() or, for the OK button, passed
// on as a number.
constexpr int kTitleRow = 0, kCoinsCaptionRow = 5, kDiceCaptionRow = 7, kBuyRow = 29, kCompleteTitleRow = 62;
constexpr int kCoinsDoneRow = 20, kDiceDoneRow = 21, kMoreDiceRow = 32, kOkRow = 48;

// The packs by product, 40..45; the dice last.
const std::array<std::vector<Item>, 6> kPackItems = {{
    {{kItemUndo, 5}, {kItemFiveMoreCards, 3}, {kItemAsiaDice, 5}},
    {{kItemWildCard, 4}, {kItemRemoveBooster, 4}, {kItemAsiaDice, 9}},
    {{kItemWildCard, 5}, {kItemFiveMoreCards, 5}, {kItemShapeBooster, 5}, {kItemAsiaDice, 15}},
    {{kItemStartWildBooster, 2}, {kItemFiveMoreCards, 2}, {kItemAsiaDice, 6}},
    {{kItemWildCard, 3}, {kItemRemoveBooster, 3}, {kItemAsiaDice, 12}},
    {{kItemWildCard, 5}, {kItemFiveMoreCards, 4}, {kItemRemoveBooster, 5}, {kItemAsiaDice, 20}},
}};

std::string row(int r) { return LangTables::getString(AJ::kTable, r); }

// A child that is missing or is not a text is skipped, since the cast then gives null.
void titleAndCaption(engine::Node* panel, int captionRow) {
    if (auto* title = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::title_text))) setLabelText(title, row(kCompleteTitleRow));
    if (auto* caption = dynamic_cast<engine::ui::Text*>(poolChild(panel, pool::description_text))) setLabelText(caption, row(captionRow), 2);
}

// A row of item icons centred on the panel under its caption.
void layRow(engine::Node* panel, const std::vector<Item>& items) {
    const float step = 150;
    // Starts half the row's width left of centre: three items stand at -150, 0 and 150, four at
    // -225, -75, 75 and 225.
    float x = -step * static_cast<float>(items.size() - 1) / 2;
    for (const Item& item : items) {
        if (engine::Node* icon = eventkit::paperItemIcon(item.kind, item.count, 0)) {
            icon->setPosition(x, -20);
            icon->setScale(1.1f);
            panel->addChild(icon);
        }
        // Advances even when an icon could not be made, so the others keep their places.
        x += step;
    }
}

eventkit::CompleteLook packLook(bool extraCoins) {
    eventkit::CompleteLook look;
    look.layout = pool::asia_journey_shop_complete_csb;
    look.okText = kOkRow;
    look.texts = [extraCoins](engine::Node* panel) { titleAndCaption(panel, extraCoins ? kCoinsDoneRow : kDiceDoneRow); };
    look.layItems = layRow;
    // Closing the pack popup leads to the extra dice popup, added once under its name. diceLook
    // sets no such callback, so the chain ends there.
    look.onClosed = [](engine::Node* parent) {
        if (parent->getChildByName("LayerAsiaJourneyShopCompleteDice") != nullptr) return;
        if (auto* dice = LayerAsiaJourneyShopCompleteDice::create()) parent->addChild(dice, 0, "LayerAsiaJourneyShopCompleteDice");
    };
    return look;
}

eventkit::CompleteLook diceLook() {
    eventkit::CompleteLook look;
    look.layout = pool::asia_journey_shop_complete_csb;
    look.okText = kOkRow;
    look.texts = [](engine::Node* panel) { titleAndCaption(panel, kMoreDiceRow); };
    look.layItems = layRow;
    return look;
}

}  // namespace

// The constructor takes an argument, so creation is written out here. A failed init deletes the
// shop; a good one is autoreleased, so the caller must add it to a parent to keep it.
LayerAsiaJourneyShop* LayerAsiaJourneyShop::create(bool extraCoins) {
    auto* shop = new LayerAsiaJourneyShop(extraCoins);
    if (shop->init()) {
        shop->autorelease();
        return shop;
    }
    delete shop;
    return nullptr;
}

// Returns null when the shop is already open as well as on failure, so null does not mean that no
// shop is on screen. The two kinds have different names and do not block each other.
LayerAsiaJourneyShop* LayerAsiaJourneyShop::open(engine::Node* parent, bool extraCoins) {
    if (parent == nullptr) return nullptr;
    const std::string name = extraCoins ? getPoolString(pool::node_1008x) : std::string("LayerAsiaJourneyShopSuperDice");
    if (parent->getChildByName(name) != nullptr) return nullptr;
    LayerAsiaJourneyShop* shop = create(extraCoins);
    if (shop != nullptr) parent->addChild(shop, 0, name);
    return shop;
}

bool LayerAsiaJourneyShop::init() {
    loadBoardPictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(extraCoins_ ? pool::asia_journey_coin_shop_csb : pool::asia_journey_dice_shop_csb, 20)) return false;
    engine::Node* panel = child({pool::panel_frame});
    onButton(panel, {pool::close_button}, [this] {
        if (close()) playEffect(sfx::browser_accessiblequickly_bol_cough);
    });
    if (auto* title = child<engine::ui::Text>(panel, {pool::title_text})) setLabelText(title, row(kTitleRow));
    if (auto* caption = child<engine::ui::Text>(panel, {pool::journey_caption}))
        setLabelText(caption, row(extraCoins_ ? kCoinsCaptionRow : kDiceCaptionRow), 2);
    engine::Node* packs = child(panel, {pool::journey_packs});
    const std::string prefix = getPoolString(pool::journey_pack_);
    const int first = extraCoins_ ? kFirstCoinsPack : kFirstDicePack;
    for (int k = 0; k < kPacks; ++k) {
        engine::Node* pack = packs != nullptr ? packs->getChildByName(prefix + std::to_string(k)) : nullptr;
        const int product = first + k;
        // The product is captured by value because the tap comes long after the loop has ended.
        // Nothing is credited here.
        buy_[k] = onButton(pack, {pool::buy_button}, [product] {
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            eventkit::requestEventPurchase(kActivityAsiaJourney, product);
        });
        if (auto* label = textChild(buy_[k])) setLabelText(label, row(kBuyRow));
        engine::Node* items = child(pack, {pool::journey_pack_items});
        // The shop's position picks the product: k = 1 in the dice shop is 43 + 1 = 44, whose
        // items are 3 wild cards, 3 remove boosters and 12 dice.
        const std::vector<Item> content = packItems(product);
        for (size_t i = 0; items != nullptr && i < content.size(); ++i) {
            engine::Node* icon = eventkit::paperItemIcon(content[i].kind, content[i].count, 0);
            if (icon == nullptr) continue;
            const float col = static_cast<float>(i % 2), line = static_cast<float>(i / 2);
            const bool alone = content.size() % 2 == 1 && i + 1 == content.size();
            icon->setPosition(alone ? 0.0f : -46 + col * 92, 38 - line * 64);
            icon->setScale(0.56f);
            items->addChild(icon);
        }
    }
    return true;
}

// The table starts at product 40, so 43 reads entry 3, while 39 and 46 fall outside it and give an
// empty list.
std::vector<Item> LayerAsiaJourneyShop::packItems(int product) {
    const int i = product - kFirstCoinsPack;
    return i >= 0 && i < static_cast<int>(kPackItems.size()) ? kPackItems[i] : std::vector<Item>{};
}

void LayerAsiaJourneyShop::grantPack(int product, engine::Node* scene) {
    const std::vector<Item> items = packItems(product);
    // An unknown product stops here, before any boost or dice are given.
    if (items.empty()) return;
    const bool extraCoins = product < kFirstDicePack;
    if (extraCoins)
        AJ::addExtraCoins30m();
    else
        AJ::addSuperDice30m();
    // The pack and its 5 more dice are credited together, before any popup shows them.
    for (const Item& item : items) ItemManager::addCount(item.kind, item.count);
    // Product 40 holds 5 dice, so with these it adds 10 in all.
    AJ::addDice(kCompleteDice);
    // Without a scene the purchase is still fully credited; only the popups and the board update
    // are left out.
    if (scene == nullptr) return;
    loadBoardPictures();
    const char* name = extraCoins ? "LayerAsiaJourneyShopExtraCoinsComplete" : "LayerAsiaJourneyShopSuperDiceComplete";
    // The items passed on leave out the 5 extra dice, which the follow-up popup shows.
    if (auto* done = LayerAsiaJourneyShopComplete::create(extraCoins, items)) scene->addChild(done, 0, name);
    LayerAsiaJourney* board = LayerAsiaJourney::findIn(scene);
    if (extraCoins) {
        if (board != nullptr) board->turnStreetsIntoCoins();
        // The coin shop is found by the name that open gives it, so both places must use the same
        // key.
        if (engine::Node* shop = scene->getChildByName(getPoolString(pool::node_1008x))) shop->removeFromParent();
    } else if (board != nullptr) {
        board->refreshView();
    }
}

LayerAsiaJourneyShopComplete::LayerAsiaJourneyShopComplete(bool extraCoins, std::vector<Item> credited)
    : LayerPurchaseComplete(packLook(extraCoins), std::move(credited)) {}

// The base's make can reach the private constructor because the class names the base as a friend.
LayerAsiaJourneyShopComplete* LayerAsiaJourneyShopComplete::create(bool extraCoins, std::vector<Item> credited) {
    return make<LayerAsiaJourneyShopComplete>(extraCoins, std::move(credited));
}

// The list is for showing only: grantPack has already added these dice, from the same constant.
LayerAsiaJourneyShopCompleteDice::LayerAsiaJourneyShopCompleteDice()
    : LayerPurchaseComplete(diceLook(), {{kItemAsiaDice, LayerAsiaJourneyShop::kCompleteDice}}) {}

LayerAsiaJourneyShopCompleteDice* LayerAsiaJourneyShopCompleteDice::create() { return make<LayerAsiaJourneyShopCompleteDice>(); }

}  // namespace peaks::board
