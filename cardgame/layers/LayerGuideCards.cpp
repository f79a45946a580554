// The guides of the card levels and of the level-start popup.
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/levelstart/ItemPlayBooster.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/Language.h"
#include "core/Utils.h"
#include "core/ui/TextWarmUp.h"
#include "engine/ui/Button.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

// The level guides show once a program run: these start false at every start.
struct RunFlags {
    // One flag for each guide, so the two guides of level 81, mole and moleRemove, do not use up
    // each other's showing. The first medusa guide and the booster guides are remembered in stored
    // values instead.
    bool medusa2 = false, level2 = false, wheat = false, bomb = false, coinsCard = false, mole = false, moleRemove = false,
         level601 = false;
};
RunFlags& runFlags() { return gameState<RunFlags>(); }

constexpr int kLevel1Text = 49, kLevel2Text = 50, kBoosterText = 54, kLevel601Text = 55, kWheatText = 56,
              kBombText = 57, kCoinsCardText = 58, kMoleText = 59, kMoleRemoveText = 60, kMedusaText1 = 62,
              kMedusaText2 = 63;
constexpr float kMedusaZoneScale = 1.15f, kMedusaFingerScale = 0.9f, kMedusaFingerRise = 80.0f;
constexpr float kBoosterFingerDrop = 70.0f, kBoosterPanelY = 520.0f;

}  // namespace

void LayerGuide::warmUpCardTexts() {
    std::vector<ui::ScreenText> texts;
    // A new card-level text must be added here as well as to the constants, or it is not prepared
    // ahead.
    for (int row : {kLevel1Text, kLevel2Text, kLevel601Text, kWheatText, kBombText, kCoinsCardText, kMoleText,
                    kMoleRemoveText, kMedusaText1, kMedusaText2})
        texts.push_back({pool::tutorial_guide_overlay_csb, {pool::panel}, getStringById(row)});
    ui::warmUpTexts(this, std::move(texts));
}

bool LayerGuide::showLevelCardGuide(int level, bool& shown, NodeCard* card, int textId, int lines, float panelY,
                                    bool pulse) {
    // A refusal leaves the flag alone: a null card or another level does not use up the showing.
    if (card == nullptr || currentLevel() != level || shown) return false;
    // Writes through to the caller's flag, so the next call with the same flag is refused.
    shown = true;
    setText(textId, lines, panelY);
    setHighlightPulsing(pulse);
    showCardGuide(card, kShowFaceUp);
    return true;
}

bool LayerGuide::tryShowLevel1Guide(NodeCard* card) {
    // The helper needs a flag to write to; this local one is forgotten on return.
    bool never = false;  // taught at every play of the first level
    return showLevelCardGuide(1, never, card, kLevel1Text, 2, 529.0f, true);
}

bool LayerGuide::tryShowLevel2Guide() {
    if (cardTable == nullptr || currentLevel() != 2 || runFlags().level2) return false;
    // With no stock left there is nothing to draw: a guide there could never be ended.
    const auto& stock = cardTable->model().stock;
    // The lesson is to draw, so the guided card is the front of the stock and is shown face down.
    // If it has no node, the guide is refused before its flag is set and can still show later.
    NodeCard* front = stock.empty() ? nullptr : cardTable->nodeOf(stock.front());
    if (front == nullptr) return false;
    runFlags().level2 = true;
    setText(kLevel2Text, 2, 360.0f);
    setHighlightPulsing(false);
    showCardGuide(front, kShowFaceDown);
    return true;
}

bool LayerGuide::tryShowWheatGuide(NodeCard* card) {
    return showLevelCardGuide(23, runFlags().wheat, card, kWheatText, 2, 550.0f, false);
}

bool LayerGuide::tryShowBombGuide(NodeCard* card) {
    return showLevelCardGuide(41, runFlags().bomb, card, kBombText, 3, 550.0f, false);
}

bool LayerGuide::tryShowCoinsCardGuide(NodeCard* card) {
    return showLevelCardGuide(61, runFlags().coinsCard, card, kCoinsCardText, 2, 200.0f, false);
}

bool LayerGuide::tryShowMoleGuide(NodeCard* card) {
    if (!showLevelCardGuide(81, runFlags().mole, card, kMoleText, 2, 550.0f, true)) return false;
    // The mole is shown, not played: the tap only closes.
    cardHighlight->setTag(kClose);
    return true;
}

// Shares level 81 with the mole guide but keeps the kTapCard tag, so this tap is handed to the
// table as a tap on the card.
bool LayerGuide::tryShowMoleRemoveGuide(NodeCard* card) {
    return showLevelCardGuide(81, runFlags().moleRemove, card, kMoleRemoveText, 2, 550.0f, true);
}

bool LayerGuide::tryShowLevel601Guide(NodeCard* card) {
    return showLevelCardGuide(601, runFlags().level601, card, kLevel601Text, 2, 520.0f, false);
}

bool LayerGuide::tryShowMedusaGuide1(engine::Node* first, engine::Node* second) {
    if (first == nullptr || second == nullptr || touchZone == nullptr) return false;
    // The stored value is a step: 0 lets this guide show and turns it to 1, which
    // tryShowMedusaGuide2 requires. The level is not tested here.
    if (getIntValue(keys::medusa_guide, 0) != 0) return false;
    setIntValue(keys::medusa_guide, 1);
    showTapGuide(kMedusaText1, 2, 500.0f, 0.0f, first, {second}, 0.0f, kMedusaFingerRise);
    // showTapGuide centred the zone on the first node's anchor point; this moves it to the node's
    // origin. The tap is passed on from where the zone stands, so it lands there too.
    const engine::Vec2 at = touchZone->getParent()->convertToNodeSpace(first->convertToWorldSpace(engine::Vec2::ZERO));
    touchZone->setPosition(at);
    touchZone->setScale(kMedusaZoneScale);
    // Comes after showTapGuide, which stops the zone's actions and makes it transparent.
    pulse(touchZone);
    if (engine::Node* hand = getChildByName(kFingerName)) {
        hand->setScale(kMedusaFingerScale);
        hand->setPosition(at.x + (isWideScreen() ? kWideShift : 0.0f), at.y + kMedusaFingerRise);
    }
    return true;
}

bool LayerGuide::tryShowMedusaGuide2(NodeCard* card) {
    // Needs the first guide to have been shown, in this run or an earlier one; the run flag then
    // stops a second showing in the same run.
    if (getIntValue(keys::medusa_guide, 0) != 1) return false;
    return showLevelCardGuide(501, runFlags().medusa2, card, kMedusaText2, 2, 550.0f, true);
}

bool LayerGuide::tryShowBoosterGuide(LayerPlayLevel* popup, int item, const engine::Vec2& at) {
    // Items 3 to 6 give toggles 0 to 3; item 7 would give 4 and is refused.
    const int k = item - 3;
    if (popup == nullptr || k < 0 || k >= 4 || popup->toggles[k] == nullptr || touchZone == nullptr) return false;
    // The key is made from the item, so each booster is taught separately. It is set only after
    // the tests have passed, so a refused call does not spend it.
    if (getIntValue(keys::booster_guide(item), 0) != 0) return false;
    setIntValue(keys::booster_guide(item), 1);
    // The kBooster branch of onButtonTouch reads these two to find the toggle to tap; the
    // reference keeps the popup's object alive until then.
    boosterItem = item;
    playLevelLayer = popup;

    const float w = isWideScreen() ? kWideShift : 0.0f;
    setText(kBoosterText, 2, kBoosterPanelY);
    if (cardHighlight != nullptr) cardHighlight->setVisible(false);
    touchZone->setVisible(true);
    touchZone->stopAllActions();
    touchZone->setOpacity(0);
    touchZone->setScale(1.0f);
    // The finger and the copy use the point as it is, as children of this layer. The zone lies in
    // another parent, so the wide shift is taken off: for x 700 the zone goes to 700 - w and the
    // finger stays at 700.
    touchZone->setPosition(at.x - w, at.y);
    touchZone->setTag(kBooster);

    engine::Node* hand = finger(this, 2, 1.0f);
    // Placed 70 units below the toggle and turned by 180 degrees, so both the picture and its
    // tapping motion point up at it.
    hand->setPosition(at.x, at.y - kBoosterFingerDrop);
    hand->setRotation(180.0f);

    // A live copy of the toggle, drawn as the real one stands, that takes no touch itself.
    removeChildByName(kContentName);
    // If this layout does not load, the guide still shows with its zone and finger, only without
    // the copy.
    ui::LoadedLayout copyLayout = ui::loadLayout(pool::booster_toggle_csb);
    if (copyLayout) {
        engine::Node* holder = engine::Node::create();
        holder->setPosition(at);
        // The node is attached before the layout is moved into bindIconNode, since copyLayout
        // should not be read after that.
        holder->addChild(copyLayout.node);
        auto* copy = ItemPlayBooster::create();
        copy->item = item;
        copy->bindIconNode(std::move(copyLayout), holder);
        if (copy->button != nullptr) copy->button->setEnabled(false);
        addChild(holder, 1, kContentName);
    }
    // It points at the level-start popup's own toggle: it belongs to that popup, over it.
    setVisible(true);
    return true;
}

}  // namespace peaks::cardgame
