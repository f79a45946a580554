/*
 * Supplies the dream dash's own data and callbacks to the event kit's icon, ticket panel, purchase
 * popup and help page, whose base classes do the displaying. Numbers and actions come from the
 * static functions of GameDreamDash, so these views keep no counts of their own. The purchase
 * popup joins two tables by pack number: the items to show and the places where they stand.
 * Closing that popup is what reports new dice and may raise the first-buy flag.
 */
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"

#include <array>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/ui/TextWarmUp.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "eventkit/PaperIcons.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::dreamdash {

namespace {

constexpr int kPanelTitle = 553, kCompleteTitle = 17, kCollectText = 310, kHelpTitle = 328;
// In seconds, one day.
constexpr int kFirstBuyGap = 86400;
constexpr int kRulesText = 558;

// What the icon's home warms up: the board and the map it opens on.
void addIconScreenTexts(std::vector<ui::ScreenText>& texts) {
    GameDreamDash::addScreenTexts(texts);
    GameDreamDash::addOpeningTexts(texts);
    GameDreamDashLevel::addOpeningTexts(texts);
}

// Where the credited items of each pack stand on the purchase popup.
constexpr std::array<std::array<std::array<float, 2>, 4>, kPacks> kItemPlaces{{
    {{{-152, 60.49f}, {-2, 60.49f}, {148, 60.49f}, {0, 0}}},
    {{{-152, 60.49f}, {-2, 60.49f}, {148, 60.49f}, {0, 0}}},
    {{{-106, 106.52f}, {-106, -20}, {100.77f, -20}, {100.77f, 106.53f}}},
}};

// Builds the popup's look for one pack. The pack number indexes kItemPlaces unchecked, so the
// caller has to pass 0 to 2. The callbacks run later and therefore hold their own copy of it.
eventkit::CompleteLook completeLook(int pack) {
    eventkit::CompleteLook look;
    look.layout = pool::dream_dash_shop_complete_csb;
    look.openTo = 35;
    look.okText = kCollectText;
    look.texts = [](engine::Node* panel) {
        if (auto* title = ui::Screen::child<engine::ui::Text>(panel, {pool::title_text})) setLabelText(title, kCompleteTitle);
    };
    // Item i goes to place i, so the order of the pack's items decides the arrangement. An item
    // without an icon leaves its place empty instead of moving the later ones up, and items beyond
    // the fourth are not drawn.
    look.layItems = [pack](engine::Node* panel, const std::vector<Item>& credited) {
        for (size_t i = 0; i < credited.size() && i < kItemPlaces[pack].size(); ++i) {
            engine::Node* icon = eventkit::paperItemIcon(credited[i].kind, credited[i].count, 0);
            if (icon == nullptr) continue;
            icon->setPosition({kItemPlaces[pack][i][0], kItemPlaces[pack][i][1]});
            panel->addChild(icon);
        }
    };
    // The dice notice goes out on every close; the rest runs only when a day or more has passed
    // since the stored time. With nothing stored the time reads as 0, so a first purchase
    // qualifies. The flag is raised before its notice so that a listener already finds it set.
    look.onClosed = [](engine::Node*) {
        postNotice(notice::add_dice_num);
        const int now = getNowSecs();
        if (now - getIntValue(keys::intervalFirstBuyTime, 0) < kFirstBuyGap) return;
        GameDreamDash::bFirstBuy() = true;
        postNotice(notice::dream_dash_first_gift);
        setIntValue(keys::intervalFirstBuyTime, now);
    };
    return look;
}

}  // namespace

// Out-of-range numbers take the nearest pack: -1 gives the first row and 5 the last. The table is
// built once and lives until the program ends, so callers may keep the reference. Rows must stay
// in step with kItemPlaces, the last being the one with four items.
const DicePack& dicePack(int pack) {
    static const std::array<DicePack, kPacks> kTable{{
        {70, {{kItemDreamDashDice, 6}, {1, 5}, {2, 9}}, 3.99, 7.99},
        {71, {{kItemDreamDashDice, 12}, {3, 9}, {0, 9}}, 7.99, 19.99},
        {72, {{kItemDreamDashDice, 20}, {6, 15}, {1, 11}, {0, 11}}, 11.99, 37.99},
    }};
    return kTable[static_cast<size_t>(std::clamp(pack, 0, kPacks - 1))];
}

// The badge counts tickets that could already be exchanged, through shownDice, and not just the
// dice in stock.
LayerDreamIcon::LayerDreamIcon()
    : EventIcon({.layout = pool::dream_dash_icon_csb,
                 .name = "LayerDreamIcon",
                 .timeLeft = GameDreamDash::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = GameDreamDash::shownDice,
                 .loadPictures = loadDreamDashPictures,
                 .screenTexts = addIconScreenTexts}) {}

void LayerDreamIcon::onTouch() {
    playEffect(eventkit::kButtonSound);
    GameDreamDash::open();
}

// One star is worth one ticket. The badge takes the ticket count the panel hands it instead of the
// stored one, and divides before multiplying so that only full bars count: 5 dice and 25 tickets
// give 5 + 25 / 12 * 3 = 11.
eventkit::TicketPanelLook LayerDreamDashTickets::look() {
    return {.layout = pool::dream_dash_panel_csb,
            .perFill = kTicketsPerFill,
            .loadPictures = loadDreamDashPictures,
            .title = [] { return getStringById(kPanelTitle); },
            .stored = GameDreamDash::getTickets,
            .bank = GameDreamDash::addTickets,
            .levelTickets = [](int stars) { return stars; },
            .badgeNumber = [](int tickets) { return GameDreamDash::getDiceCount() + tickets / kTicketsPerFill * kDicePerFill; }};
}

LayerDreamDashTickets::LayerDreamDashTickets() : LayerEventTickets(look()) {}

// The number is clamped for the look and for pack_, and dicePack clamps it as well, so places,
// items and pack() agree even for a bad argument.
LayerDreamDashShopComplete::LayerDreamDashShopComplete(int pack)
    : LayerPurchaseComplete(completeLook(std::clamp(pack, 0, kPacks - 1)), dicePack(pack).items), pack_(std::clamp(pack, 0, kPacks - 1)) {}

// The pictures are requested before the popup is made, because its layout and item icons draw on
// them.
LayerDreamDashShopComplete* LayerDreamDashShopComplete::create(int pack) {
    loadDreamDashPictures();
    playEffect(sfx::browser_accessiblequickly_stl_patient);
    return make<LayerDreamDashShopComplete>(pack);
}

// The texts are looked up when the page is constructed, so a page made later follows the language
// of that time. The rules are three consecutive ids, 558 to 560.
LayerDreamDashHelp::LayerDreamDashHelp()
    : LayerEventHelp({.layout = pool::dream_dash_help_csb,
                      .openSound = sfx::browser_accessiblequickly_stl_patient,
                      .loadPictures = loadDreamDashPictures,
                      .title = getStringById(kHelpTitle),
                      .paragraphs = {getStringById(kRulesText), getStringById(kRulesText + 1), getStringById(kRulesText + 2)},
                      .lines = {3, 3, 3}}) {}

}  // namespace peaks::dreamdash
