/*
 * Runs one stage of the pair game from the deal to the win. init builds the screen and deals;
 * pickCard gathers two cards and, after a delay, checkPair settles them. The pair finder picks its
 * own two cards and ends in the same checkPair, without spending a move. busy shuts out picks and
 * the finder, while animating_ marks an attempt in progress, over which no moves may be bought.
 * Delayed steps release both flags, so a new path through an attempt must release them too.
 */
#include "minigames/magicpair/LayerMagicPairBoard.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGamePictures.h"
#include "minigames/magicpair/MagicPairDeal.h"
#include "minigames/magicpair/MagicPairPopups.h"
#include "minigames/magicpair/NodeMagicPairCard.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::minigames {

namespace {
// deal() indexes this with stage - 1, so the entries stand in stage order and their number must
// match kStageLayouts, the bound it checks first.
constexpr std::array<PoolSlot, LayerMagicPairBoard::kStageLayouts> kStageFiles = {
    pool::pair_stage_1341_csb, pool::pair_stage_1342_csb, pool::pair_stage_1343_csb, pool::pair_stage_1344_csb,
    pool::pair_stage_1345_csb, pool::pair_stage_1346_csb, pool::pair_stage_1347_csb, pool::pair_stage_1348_csb,
    pool::pair_stage_1349_csb, pool::pair_stage_1350_csb};
constexpr int kMovesCaption = 500, kGiveUpText = 501, kMoreMovesText = 502;
constexpr float kBackgroundWidth = 1356, kBackgroundHeight = 768, kFadeIn = 0.5f, kCoverParked = -1280;
constexpr float kRevealChance = 30, kTurnBackWait = 0.55f, kNoTurnWait = 0.05f, kRevealHold = 0.5f;
const engine::Vec2 kGiveUpOut{220, -132}, kGiveUpIn{220, 132}, kMoreOut{641, -132}, kMoreIn{641, 124};
constexpr int kRevealPassLimit = 1000;  // a 30 % draw per card: far more passes than ever needed

const char* const kShopName = "LayerMagicPairShop";
const char* const kQuitName = "LayerMagicPairQuit";
}  // namespace

int LayerMagicPairBoard::boosters() { return getIntValue(keys::magic_booster_count, kDefaultBoosters); }

bool LayerMagicPairBoard::init() {
    loadMiniGamePictures();
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    if (!openPopup(pool::magic_pair_board_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    engine::Node* left = child(panel, {pool::left_panel});
    engine::Node* right = child(panel, {pool::right_panel});
    if (isWideScreen()) {
        if (right != nullptr) right->setPositionX(right->getPositionX() + kWideShift);
        if (left != nullptr) left->setPositionX(left->getPositionX() - kWideShift);
    }
    if (engine::Node* background = child(panel, {pool::board_background})) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        // The larger ratio wins so that both directions are covered: a visible size of 1600 x 768
        // gives max(1.18, 1) = 1.18. A screen that exceeds neither measure keeps the layout's own
        // scale.
        if (visible.width > kBackgroundWidth || visible.height > kBackgroundHeight)
            background->setScale(std::max(visible.width / kBackgroundWidth, visible.height / kBackgroundHeight));
        background->setOpacity(0);
        background->runAction(engine::FadeTo::create(kFadeIn, 255));
    }
    cover_ = child({pool::effect_holder});
    if (cover_ != nullptr) cover_->setPositionY(kCoverParked);

    if (auto* coins = engine::createWithInit<ItemCoinsCount>()) coins->bindIconNode(child(left, {pool::coin_counter_spot}), this);
    quit_ = onButton(right, {pool::close_button}, [this] { openQuit(); });
    giveUp_ = onButton(left, {pool::button}, [this] { openQuit(); });
    moreMoves_ = onButton(panel, {pool::more_moves_panel}, [this] { onMoreMoves(); });
    finder_ = onButton(right, {pool::pair_finder_button}, [this] { onPairFinder(); });
    shop_ = onButton(left, {pool::shop_button}, [this] { openShop(); });
    engine::Node* box = child(panel, {pool::moves_box});
    movesText_ = textChild(box);
    setLabelText(child<engine::ui::Text>(box, {pool::moves_caption}), kMovesCaption);
    setLabelText(textChild(giveUp_), kGiveUpText);
    setLabelText(textChild(moreMoves_), kMoreMovesText);
    // Both stay hidden until refreshView finds no moves left and slides them in.
    if (giveUp_ != nullptr) giveUp_->setVisible(false);
    if (moreMoves_ != nullptr) moreMoves_->setVisible(false);
    badge_ = child(finder_, {pool::badge});
    finderPrice_ = child(finder_, {pool::coin_board});
    setLabelText(textChild(finderPrice_), std::to_string(kPairFinderPrice));
    setLabelText(textChild(child(moreMoves_, {pool::coin_board})), std::to_string(kMoreMovesPrice));
    // Dealing sets moves, which refreshView then prints. A stage without a layout makes the whole
    // init fail.
    if (!deal()) return false;
    refreshView();
    return true;
}

bool LayerMagicPairBoard::deal() {
    const int stage = magicPair().getLevel();
    if (stage < 1 || stage > kStageLayouts) {
        std::fprintf(stderr, "magic pair: stage %d has no layout; the board stays closed\n", stage);
        return false;
    }
    auto layout = ui::loadLayout(kStageFiles[stage - 1]);
    if (!layout) return false;
    stage_ = layout.node;
    addChild(stage_);
    if (isWideScreen()) stage_->setPositionX(stage_->getPositionX() + kWideShift);
    const auto places = stage_->getChildren();
    // Every child of the stage layout counts as a card place, so a decorative child added there
    // would be dealt a card too.
    const std::vector<int> values = dealPairValues(static_cast<int>(places.size()), randInt);
    for (size_t i = 0; i < places.size(); ++i) {
        engine::Node* place = places.at(i);
        // A place the pool cannot fill (an odd count) shows no card.
        if (values[i] < 0) {
            place->setVisible(false);
            continue;
        }
        auto* card = NodeMagicPairCard::create();
        if (card == nullptr) continue;
        card->value = values[i];
        card->bindPlaceholder(place, this);
        cards.push_back(card);
        ui::afterDelay(card, 0.5f, [card] {
            card->play(NodeMagicPairCard::kDealt, NodeMagicPairCard::kFaceDown);
            card->faceUp = false;
        });
    }
    busy = false;
    firstPick = secondPick = nullptr;
    // Stage 1 gives 5 moves and stage 3 gives 8. Stages 9 and 10 have layouts but lie past the
    // eight-entry table, so they get the default 5.
    moves = MiniGameStageTable::moves(stage);
    return true;
}

void LayerMagicPairBoard::refreshView() {
    const int owned = boosters();
    if (badge_ != nullptr) badge_->setVisible(owned > 0);
    setLabelText(textChild(badge_), std::to_string(owned));
    if (finderPrice_ != nullptr) finderPrice_->setVisible(owned < 1);
    // Running out of moves is noticed here. With cards left, the board locks and the give-up and
    // more-moves panels come in. checkPair takes a matched pair out of cards before it calls this,
    // so a last move that clears the board brings no offer and goes on to the win.
    if (moves < 1) {
        moves = 0;
        if (!cards.empty()) {
            busy = true;
            slidePanels(true);
        }
    }
    setLabelText(movesText_, std::to_string(moves));
}

void LayerMagicPairBoard::slidePanels(bool in) {
    // refreshView may ask for the same state several times; without this check each call would
    // throw the panels back to their start and slide them again.
    if (panelsIn_ == in) return;
    panelsIn_ = in;
    auto slide = [in](engine::Node* panel, engine::Vec2 out, engine::Vec2 shown) {
        if (panel == nullptr) return;
        // A slide still running is stopped first, so that two moves do not pull the panel to
        // different ends.
        panel->stopAllActions();
        if (in) {
            panel->setVisible(true);
            panel->setPosition(out);
        }
        panel->runAction(engine::MoveTo::create(kPanelSlide, in ? shown : out));
    };
    slide(giveUp_, kGiveUpOut, kGiveUpIn);
    slide(moreMoves_, kMoreOut, kMoreIn);
}

void LayerMagicPairBoard::pickCard(NodeMagicPairCard* card) {
    if (busy || card == nullptr) return;
    playEffect(sfx::browser_accessiblequickly_hon_purpose);
    if (firstPick == nullptr) {
        firstPick = card;
        card->play(NodeMagicPairCard::kFaceDown, NodeMagicPairCard::kFaceUp);
        card->faceUp = true;
        return;
    }
    // A second tap on the open first card is ignored, so a card can never be paired with itself.
    if (card == firstPick || secondPick != nullptr) return;
    secondPick = card;
    card->play(NodeMagicPairCard::kFaceDown, NodeMagicPairCard::kFaceUp);
    card->faceUp = true;
    // Locked from the second pick on; the delay leaves time for the card to turn before checkPair
    // compares the two.
    busy = true;
    animating_ = true;
    ui::afterDelay(this, kCheckDelay, [this] { checkPair(true); });
}

// spend is true for a player's attempt, which costs a move whether it matches or not, and false
// for the pair finder.
void LayerMagicPairBoard::checkPair(bool spend) {
    if (firstPick == nullptr || secondPick == nullptr) {
        animating_ = false;
        return;
    }
    if (spend) moves -= 1;
    NodeMagicPairCard* a = firstPick;
    NodeMagicPairCard* b = secondPick;
    if (a->value == b->value) {
        playEffect(sfx::browser_accessiblequickly_ide_germans);
        const float ax = a->placeholder() != nullptr ? a->placeholder()->getPositionX() : 0;
        const float bx = b->placeholder() != nullptr ? b->placeholder()->getPositionX() : 0;
        // The cards leave in opposite directions, the right one with 1 and the left one with -1:
        // with ax = 400 and bx = 100, a gets 1 and b gets -1. At equal x, a gets -1.
        a->flyAway(ax > bx ? 1 : -1);
        b->flyAway(ax > bx ? -1 : 1);
        // Both leave the list before they fly, so the finder cannot draw them and the test for a
        // cleared board is already right, though their nodes live on until the flight ends.
        std::erase(cards, a);
        std::erase(cards, b);
        ui::afterDelay(a, kMatchSeconds, [a] { a->removeFromParent(); });
        // b's removal is timed on the board, not on the card, because afterMatch has to follow it.
        ui::afterDelay(this, kMatchSeconds, [this, b] {
            b->removeFromParent();
            afterMatch();
        });
        // Cleared at once, since the nodes these point to are about to be removed.
        firstPick = secondPick = nullptr;
        refreshView();
        return;
    }
    for (NodeMagicPairCard* c : {a, b}) {
        c->play(NodeMagicPairCard::kBackFrom, NodeMagicPairCard::kBackTo);
        c->faceUp = false;
    }
    // The picks are held until the cards have turned back. busy opens only with a move left; at 0
    // refreshView has just locked the board, and only bought moves open it again.
    ui::afterDelay(this, kMissDelay, [this] {
        firstPick = secondPick = nullptr;
        animating_ = false;
        refreshView();
        if (moves > 0) busy = false;
    });
}

// Runs once a matched pair has gone. The win comes last because it sets busy again, which the line
// before may have cleared.
void LayerMagicPairBoard::afterMatch() {
    animating_ = false;
    if (moves > 0) busy = false;
    if (cards.empty()) win();
}

void LayerMagicPairBoard::win() {
    if (won_) return;
    won_ = true;
    busy = true;
    if (cover_ != nullptr) cover_->setPositionY(0);
    // Set before the closing steps, so the result does not depend on the delays below running to
    // their end.
    magicPair().setFinished(true);
    engine::Node* parent = getParent();
    if (parent != nullptr)
        if (auto* popup = LayerMagicPairWin::create()) parent->addChild(popup, 1, "LayerMagicPairWin");
    // The board holds for 3 s, as long as the win popup shows, then plays its closing frames. The
    // start popup is added before the board removes itself, while getParent() still leads to the
    // common parent.
    ui::afterDelay(this, kWinHold, [this] {
        layout_.play(kDefaultCloseFrom, kDefaultCloseTo);
        ui::afterDelay(this, kCloseSeconds, [this] {
            if (engine::Node* parent = getParent())
                if (auto* start = LayerMagicPairStart::create()) parent->addChild(start, 0, getPoolString(pool::start_popup));
            removeFromParent();
        });
    });
}

void LayerMagicPairBoard::openShop() {
    engine::Node* parent = getParent();
    // The name doubles as a guard: while a shop is open under this parent, another tap adds no
    // second one.
    if (parent == nullptr || parent->getChildByName(kShopName) != nullptr) return;
    if (auto* shop = LayerMiniGameShop::create(kActivityMagicPair)) parent->addChild(shop, 1, kShopName);
}

void LayerMagicPairBoard::openQuit() {
    playEffect(eventkit::kButtonSound);
    engine::Node* parent = getParent();
    if (parent == nullptr || parent->getChildByName(kQuitName) != nullptr) return;
    if (auto* quit = LayerMagicPairQuit::create()) parent->addChild(quit, 1, kQuitName);
}

void LayerMagicPairBoard::onMoreMoves() {
    // Bought only while the board waits out of moves, never over a turning attempt.
    if (animating_ || !panelsIn_) return;
    // Too few coins lead to the shop; nothing is charged and the offer stays open.
    if (ItemCoinsCount::count() < kMoreMovesPrice) {
        openShop();
        return;
    }
    playEffect(sfx::browser_accessiblequickly_cou_age);
    ItemCoinsCount::addCount(-kMoreMovesPrice);
    // The moves are raised before refreshView, which would lock the board again if it still saw 0.
    // From 0 the player goes on with 3.
    busy = false;
    moves += kMoreMoves;
    refreshView();
    // This also clears panelsIn_, so a further tap during the slide out buys nothing.
    slidePanels(false);
}

void LayerMagicPairBoard::onPairFinder() {
    // Used over a turning attempt its picks would be overwritten and the booster wasted.
    if (cards.size() < 2 || busy) return;
    // The button rests for kFinderLock seconds after each accepted tap, even one that only ends in
    // the shop.
    if (finder_ != nullptr) {
        finder_->setEnabled(false);
        ui::afterDelay(this, kFinderLock, [this] { finder_->setEnabled(true); });
    }
    playEffect(eventkit::kButtonSound);
    // Owned boosters go first; coins are taken only when none is left.
    if (boosters() < 1) {
        if (ItemCoinsCount::count() < kPairFinderPrice) {
            openShop();
            return;
        }
        ItemCoinsCount::addCount(-kPairFinderPrice);
    } else {
        // With no stored count boosters() answers 2, so the first use writes 1.
        setIntValue(keys::magic_booster_count, boosters() - 1);
    }
    usePairFinder();
}

void LayerMagicPairBoard::usePairFinder() {
    bool turnedBack = false;
    // A card the player has already opened is turned back and its pick dropped, so the finder
    // starts with all cards face down and can draw that card as well.
    for (NodeMagicPairCard* c : cards) {
        if (!c->faceUp) continue;
        c->play(NodeMagicPairCard::kBackFrom, NodeMagicPairCard::kBackTo);
        c->faceUp = false;
        turnedBack = true;
    }
    busy = true;
    animating_ = true;
    firstPick = secondPick = nullptr;
    refreshView();
    // The longer wait lets the turned-back card finish before the pair is shown; with nothing
    // turned back 0.05 s is enough. The shown pair then takes checkPair's match path.
    ui::afterDelay(this, turnedBack ? kTurnBackWait : kNoTurnWait, [this] {
        revealPair();
        ui::afterDelay(this, kRevealHold, [this] { checkPair(false); });
    });
}

// Draws a random card, then its partner, and leaves them in firstPick and secondPick for
// checkPair. Values are dealt in twos and matched cards leave together, so a partner is there for
// whichever card comes first.
void LayerMagicPairBoard::revealPair() {
    int wanted = 2;
    int value = -1;
    auto take = [&](NodeMagicPairCard* c) {
        c->play(NodeMagicPairCard::kFaceDown, NodeMagicPairCard::kFaceUp);
        c->faceUp = true;
        // The first card taken fixes the value; from then on only its partner can pass the filter
        // in the loops below.
        if (value < 0) {
            firstPick = c;
            value = c->value;
        } else {
            secondPick = c;
        }
        --wanted;
    };
    // Each pass offers every fitting face-down card a 30 in 100 chance. With values 4, 7, 4, 7 a
    // pass may skip the first card and take the second; then only the last 7 fits, and if it
    // misses its draw the next pass tries it again.
    for (int pass = 0; wanted > 0 && pass < kRevealPassLimit; ++pass) {
        bool faceDown = false;
        for (NodeMagicPairCard* c : cards) {
            if (wanted == 0) break;
            if (c->faceUp || (value >= 0 && c->value != value)) continue;
            faceDown = true;
            if (randInt() % 100 < kRevealChance) take(c);
        }
        // No fitting card is left face down, so further passes could not find one either.
        if (!faceDown) break;
    }
    // The draw gave out: the pair is completed in order, so the paid finder always shows one.
    for (NodeMagicPairCard* c : cards)
        if (wanted > 0 && !c->faceUp && (value < 0 || c->value == value)) take(c);
}

}  // namespace peaks::minigames
