/*
 * Shows one boost as either a countdown or a buy button, and swaps the two once a second.
 * bindIconNode loads the look under the placeholder, attaches this node to the board and starts
 * the tick; until then the node pointers are null and the methods skip what is missing. The
 * boost's time is read from AsiaJourney on each refresh, so no copy can grow stale. The two
 * subclasses differ only in the superDice_ flag.
 */
#include "events/board/asiajourney/AsiaJourneyBoostIcon.h"

#include "core/GameClock.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

namespace {
constexpr int kBuyRow = 29, kSuperTipRow = 44, kCoinsTipRow = 31;
int boostLeft(bool superDice) {
    return superDice ? AsiaJourney::getSuperDiceLeftTime() : AsiaJourney::getExtraCoinsLeftTime();
}
}  // namespace

AsiaJourneyBoostIcon::~AsiaJourneyBoostIcon() { unschedule("boost_tick"); }

// Call it once per icon: it adds a new look to the placeholder and this node to the board each
// time. Both nodes are kept as plain pointers, so they must outlive the icon's ticks and touches.
void AsiaJourneyBoostIcon::bindIconNode(engine::Node* placeholder, engine::Node* board) {
    if (placeholder == nullptr || board == nullptr) return;
    place_ = placeholder;
    board_ = board;
    const std::string file = getPoolString(pool::asia_journey_boost_icon_csb);
    engine::Node* look = engine::CSLoader::createNode(file);
    if (look != nullptr) placeholder->addChild(look);
    board->addChild(this, 0, superDice_ ? "AsiaJourneySuperDice" : "AsiaJourneyExtraCoins");
    button_ = poolChild(look, pool::touch_button);
    if (auto* button = dynamic_cast<engine::ui::Button*>(button_)) {
        if (superDice_) button->loadTextureNormal("searching/asiajourney/boost_dice.png", engine::ui::TextureResType::PLIST);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) onTouch();
        });
    }
    buyLook_ = poolChild(button_, pool::journey_boost_buy);
    if (auto* buy = dynamic_cast<engine::ui::Text*>(poolChild(buyLook_, pool::countdown)))
        setLabelText(buy, LangTables::getString(AsiaJourney::kTable, kBuyRow));
    activeLook_ = poolChild(button_, pool::journey_boost_active);
    countdown_ = dynamic_cast<engine::ui::Text*>(poolChild(activeLook_, pool::journey_boost_time));
    tip_ = poolChild(look, pool::journey_tip);
    // The tip starts at scale 0, which hides it until a touch plays its animation.
    if (tip_ != nullptr) {
        tip_->setScale(0);
        if (auto* text = textChild(tip_))
            setLabelText(text, LangTables::getString(AsiaJourney::kTable, superDice_ ? kSuperTipRow : kCoinsTipRow), 2);
    }
    schedule([this](float dt) { onTick(dt); }, 1.0f, "boost_tick");
    refreshView();
    // The first tick is run by hand, so the right icon shows at once and not a second later.
    onTick(0);
}

void AsiaJourneyBoostIcon::refreshView() {
    const int left = boostLeft(superDice_);
    if (buyLook_ != nullptr) buyLook_->setVisible(left <= 0);
    if (activeLook_ != nullptr) activeLook_->setVisible(left > 0);
    if (countdown_ != nullptr) setLabelText(countdown_, formatCountdown(left > 0 ? left : 0));
}

void AsiaJourneyBoostIcon::onTick(float) {
    refreshView();
    if (place_ == nullptr) return;
    if (boostLeft(superDice_) > 0) {
        place_->setVisible(true);
    } else if (boostLeft(!superDice_) > 0) {
        // The other boost is running and its icon shows the countdown, so this buy icon gives way.
        place_->setVisible(false);
    } else {
        // One buy icon at a time: the super dice in minutes ending 5..9, the coins in 0..4.
        const bool late = getMinute() % 10 > 4;
        // At minute 17 the last digit is 7, so the super dice icon shows and the coins icon hides;
        // at minute 20 they swap. Both icons test the same digit, so exactly one is visible.
        place_->setVisible(superDice_ ? late : !late);
    }
}

void AsiaJourneyBoostIcon::onTouch() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    // A running boost explains itself with the tip only while there are dice to use it on; with no
    // dice left the touch goes on to the shop, like a touch on the buy look.
    if (boostLeft(superDice_) > 0 && AsiaJourney::dice() > 0) {
        if (tip_ == nullptr) return;
        // Stopping the old actions and going back to scale 0 lets a quick second touch restart the
        // tip cleanly.
        tip_->stopAllActions();
        tip_->setScale(0);
        tip_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(2.0f),
                                                 engine::ScaleTo::create(0.2f, 0.0f)));
        return;
    }
    if (board_ != nullptr) LayerAsiaJourneyShop::open(board_->getParent(), !superDice_);
}

}  // namespace peaks::board
