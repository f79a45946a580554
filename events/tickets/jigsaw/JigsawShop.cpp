/*
 * Sells dice packs and shows the popups that lie over the jigsaw screen: the shop, the purchase
 * result and the rules. A buy button only sends a request; the grant comes back through
 * grantJigsawPack(), which credits the pack, refreshes an open jigsaw screen and asks the popup
 * arbiter for the result. While one of these popups is up the screen shows the flat picture of its
 * die, and each popup's onExit() brings the 3D die back.
 */
#include "events/tickets/jigsaw/JigsawShop.h"

#include <string>

#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/events/ActivitiesManager.h"
#include "core/ui/PopupArbiter.h"
#include "engine/ui/Text.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventSounds.h"
#include "eventkit/PaperIcons.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 6, kPackRow = 13, kCompleteRow = 4, kOkId = 48;
constexpr int kBuyId = 595;  // "Buy" of the main table
constexpr int kHelpParagraphs[3] = {14, 16, 17};

std::string diceLabel(int dice) { return "x" + std::to_string(dice); }
}  // namespace

const std::array<JigsawPack, 3>& jigsawPacks() {
    // Built once and kept for the program's life, so pointers from jigsawPack() stay valid.
    static const std::array<JigsawPack, 3> packs = {{
        {37, 3, {{kItemCoins, 20000}, {kItemFiveMoreCards, 2}}},
        {38, 6, {{kItemCoins, 40000}, {kItemWildCard, 5}}},
        {39, 10, {{kItemCoins, 80000}, {kItemWildCard, 5}, {kItemUndo, 10}}},
    }};
    return packs;
}

const JigsawPack* jigsawPack(int product) {
    for (const JigsawPack& p : jigsawPacks())
        if (p.product == product) return &p;
    return nullptr;
}

void grantJigsawPack(int product, engine::Node* scene) {
    const JigsawPack* pack = jigsawPack(product);
    if (pack == nullptr) return;
    // Credited before the scene is looked at: with a null scene the player still gets the items
    // and dice, just no popup.
    for (const Item& item : pack->items) ItemManager::addCount(item.kind, item.count);
    Jigsaw::addDice(pack->dice);
    if (scene == nullptr) return;
    // An open screen has to redraw, as the new dice may enable its roll button.
    if (auto* screen = dynamic_cast<LayerJigsaw*>(scene->getChildByName(getPoolString(pool::jigsaw_layer)))) screen->refreshView();
    const JigsawPack shown = *pack;
    // The pack is captured by value, so the popup can be built after this call has returned.
    ui::PopupArbiter::of(scene)->request([scene, shown]() -> engine::Node* {
        auto* done = LayerJigsawComplete::create(shown);
        if (done != nullptr) {
            // Over the screen: its die steps back to the picture while the popup shows.
            Jigsaw::show2dDice();
            scene->addChild(done, 0, "LayerJigsawComplete");
        }
        return done;
    });
}

void openJigsawShop(engine::Node* scene) {
    const std::string name = getPoolString(pool::node_1201x);
    // The node name doubles as the open flag: a child with this name means a shop is already
    // there.
    if (scene == nullptr || scene->getChildByName(name) != nullptr) return;
    if (auto* shop = LayerJigsawShop::create()) {
        // Over the screen: its die steps back to the picture while the shop shows.
        Jigsaw::show2dDice();
        scene->addChild(shop, 0, name);
    }
}

bool LayerJigsawShop::init() {
    if (!PopupScreen::init()) return false;
    loadJigsawPictures();
    playEffect(eventkit::kPopupOpenSound);
    if (!openPopup(pool::jigsaw_shop_csb, 20)) return false;
    engine::Node* frame = child({pool::panel_frame});
    engine::Node* panel = child(frame, {pool::board_background});
    setLabelText(child<engine::ui::Text>(panel, {pool::title_picture, pool::title_text}), LangTables::getString(kTable, kTitleRow));
    for (int i = 0; i < 3; ++i) {
        const JigsawPack& pack = jigsawPacks()[static_cast<size_t>(i)];
        engine::Node* card = panel ? panel->getChildByName(getPoolString(pool::slot_) + std::to_string(i)) : nullptr;
        setLabelText(child<engine::ui::Text>(card, {pool::node_266x}), LangTables::getString(kTable, kPackRow));
        setLabelText(child<engine::ui::Text>(card, {pool::dice_count_text}), diceLabel(pack.dice));
        if (engine::Node* row = child(card, {pool::group})) {
            // Centres the row on x 0: two items sit at -32 and 32, three at -64, 0 and 64.
            const float step = 64, first = -step * static_cast<float>(pack.items.size() - 1) / 2;
            for (size_t k = 0; k < pack.items.size(); ++k)
                if (engine::Node* icon = eventkit::paperItemIcon(pack.items[k].kind, pack.items[k].count, 0)) {
                    icon->setScale(0.55f);
                    icon->setPositionX(first + step * static_cast<float>(k));
                    row->addChild(icon);
                }
        }
        // Nothing is credited here. The product is copied because the pack reference ends with
        // this loop pass, and the button is kept for buyButton().
        buy_[static_cast<size_t>(i)] = onButton(card, {pool::buy_button}, [product = pack.product] {
            playEffect(sfx::browser_accessiblequickly_rva_minkowski);
            eventkit::requestEventPurchase(kActivityJigsaw, product);
        });
        setLabelText(textChild(buy_[static_cast<size_t>(i)]), kBuyId);
    }
    onButton(frame, {pool::close_button}, [this] {
        // The sound plays only when close() accepts the tap.
        if (close()) playEffect(eventkit::kPopupCloseSound);
    });
    return true;
}

// Undoes the show2dDice() of openJigsawShop(), however the shop leaves the scene.
void LayerJigsawShop::onExit() {
    PopupScreen::onExit();
    Jigsaw::show3dDice();
}

namespace {
eventkit::CompleteLook completeLook(const JigsawPack& pack) {
    eventkit::CompleteLook look;
    look.layout = pool::jigsaw_complete_csb;
    look.okText = kOkId;
    // The dice count is copied, since the look may outlive the pack reference it was made from.
    look.texts = [dice = pack.dice](engine::Node* panel) {
        setLabelText(ui::Screen::child<engine::ui::Text>(panel, {pool::title_picture, pool::title_text}),
                     LangTables::getString(kTable, kCompleteRow));
        setLabelText(ui::Screen::child<engine::ui::Text>(panel, {pool::dice_count_text}), diceLabel(dice));
    };
    // Dark amounts, readable on the paper.
    look.layItems = [](engine::Node* panel, const std::vector<Item>& credited) {
        // Centred on x 280: two items sit at 225 and 335, three at 170, 280 and 390.
        const float step = 110, first = 280 - step * static_cast<float>(credited.size() - 1) / 2;
        for (size_t k = 0; k < credited.size(); ++k)
            if (engine::Node* icon = eventkit::paperItemIcon(credited[k].kind, credited[k].count, 0)) {
                icon->setScale(0.8f);
                icon->setPosition(first + step * static_cast<float>(k), 185);
                panel->addChild(icon);
            }
    };
    return look;
}
}  // namespace

// Only the items go to the base class; the dice are not among them and have a text of their own.
LayerJigsawComplete::LayerJigsawComplete(const JigsawPack& pack) : LayerPurchaseComplete(completeLook(pack), pack.items) {}

LayerJigsawComplete* LayerJigsawComplete::create(const JigsawPack& pack) { return make<LayerJigsawComplete>(pack); }

// Answers the show2dDice() sent when the grant's popup was made.
void LayerJigsawComplete::onExit() {
    LayerPurchaseComplete::onExit();
    Jigsaw::show3dDice();
}

LayerJigsawHelp* LayerJigsawHelp::create() {
    eventkit::HelpLook look;
    look.layout = pool::jigsaw_help_csb;
    look.openSound = sfx::browser_accessiblequickly_pum_checkpoint;
    look.loadPictures = loadJigsawPictures;
    look.title = LangTables::getString(kTable, kTitleRow);
    for (size_t i = 0; i < 3; ++i) look.paragraphs[i] = LangTables::getString(kTable, kHelpParagraphs[i]);
    look.lines = {3, 3, 1};
    // The constructor takes a look, so creation is done by hand: autorelease() hands the popup to
    // the engine's pool, and a failed init() deletes it and returns null.
    auto* help = new LayerJigsawHelp(std::move(look));
    if (help->init()) {
        help->autorelease();
        return help;
    }
    delete help;
    return nullptr;
}

// The matching show2dDice() is in LayerJigsaw::openOver().
void LayerJigsawHelp::onExit() {
    LayerEventHelp::onExit();
    Jigsaw::show3dDice();
}

}  // namespace peaks::tickets
