#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cardgame/CardData.h"
#include "cardgame/model/TableModel.h"
#include "cardgame/table/StockSpares.h"
#include "cardgame/table/TableShake.h"
#include "engine/base/InlineFunction.h"
#include "engine/scene/Scene.h"

namespace peaks::cardgame {

class NodeCard;
class LayerGameUI;
class LayerGuide;

// The play layer of a card level: it shows the table model's piles as card nodes and animates
// what the model decides. One live instance; each concern lives in its own source file.
class LayerCardTable : public engine::Layer {
public:
    static LayerCardTable* create() { return engine::createWithInit<LayerCardTable>(); }
    static LayerCardTable* getInstance();
    bool init() override;
    ~LayerCardTable() override;

    TableModel& model() { return model_; }
    const TableModel& model() const { return model_; }
    // The node showing a card of the model; null for a card no node shows.
    NodeCard* nodeOf(const TableCard* card) const;
    NodeCard* nodeOf(const TableModel::Card& card) const { return nodeOf(card.get()); }

    // Start and restart (deal file).
    void onRestartGame();
    void startLevel();
    void dealTable();
    NodeCard* createCard(const CardData& data);
    void attachHud(LayerGameUI* ui);
    // Event tickets (tickets file): laid on bare plain cards at the deal.
    void placeEventTickets();
    void update(float dt) override;
    // The scale the game layer gives the table: `base`, or less when this level's cards are spread
    // apart (so none hides another's index) and would not fit `halfWidth` either side otherwise.
    float fitScale(float base, float halfWidth) const;
    static engine::Vec2 stockSlotPosition(int index);
    int stockSlotZOrder(int index) const;

    // Turn (tap file).
    void onCardTapped(NodeCard* card);
    bool canPlay(const NodeCard* card) const;
    void moveToWaste(NodeCard* card);
    void removeTableCard(NodeCard* card);
    void playComboSound(int combo);
    static engine::Vec2 wastePosition() { return {74.0f, -247.0f}; }
    void showCardCoins(NodeCard* card, int coins);
    // Plays a layout's timeline once under parent at (x, y) and removes it after lastFrame.
    engine::Node* showEffect(engine::Node* parent, std::string_view layout, int lastFrame, int z, float x, float y);

    // Stock (stock file).
    void addStockCards(int count, float delay);
    void insertStockCard();
    void drawStock(bool isAuto);

    // Attachments broken by a match: the waste top is spent on them (spend file).
    // True when the tapped card's attachment took the match instead of the card.
    bool spendOnAttachment(NodeCard* card);
    void unlockCard(NodeCard* card);

    // The per-move ticks (ticks file): on a play all of them, on a draw the countdowns, and the
    // bombs when the drawn card lands on cards.
    void tickCountdownCards();
    void tickSandglassSnowSun();
    void freezeCards(NodeCard* snowCard);
    void tickMedusaCards();
    void tickBombCards();

    // Cards that add cards to the stock when uncovered or tapped (add-cards file).
    void leaveAddCards(NodeCard* card, float wait);
    void countDownAddCards(NodeCard* card);
    void leaveAdd3(NodeCard* card);
    void addThreeCardsToStock();

    // Boosters (boosters file): the pre-level sequence that ends the first deal, the booster won by
    // the level-start video, the in-level wild card and the reward cards of the streak bar.
    void startPreLevelBoosters();
    float useRemoveBooster();
    float useStartWildBooster(float delay);
    float useDiceBooster();
    float useShapeBooster(float delay);
    void applyVideoBooster();
    void useWildBooster(const engine::Vec2& worldPoint);
    bool isWildBoosterFlying() const { return wildFlights_ > 0; }
    void addRewardCardsToStock(int count, bool wild, const engine::Vec2& worldPoint);
    const StockSpares& stockSpares() const { return spares_; }
    int removeCharges = 0;
    int shapeFirstPos = -1;

    // Undo and the end of a desk or level (end file).
    // A move is taken back once its card has landed on the waste.
    bool canUndo() const;
    bool isLevelOver() const { return levelOver_; }
    // The win cascade has begun: nothing may lose or leave the level any more.
    bool isLevelWon() const { return levelWon_; }
    void undo();
    void undoTableCard();
    void undoStockCard();
    void checkTableCleared();
    void playWinCascade();
    void checkShowPiggyBank();
    void showWinLayer();

    // Special cards that clear other cards (specials file). None of them locks the input.
    void eruptVolcano(NodeCard* volcano);
    void useMagnet(NodeCard* magnet);
    void useWindmill(NodeCard* windmill);
    // A mole remover hits the first free mole; false (nothing done) when every mole is covered.
    bool hitMole(NodeCard* remover);
    void fireSunCard(NodeCard* sun);
    // The table shakes around its rest point while a volcano erupts or a magnet pulls.
    void startShake(int spread);
    void endShake();
    bool isShaking() const { return shake_.isActive(); }

    // What a played card sets off besides the match (effects file).
    void fillBottle(NodeCard* played);
    void emptyBottle(NodeCard* bottle);
    void collectCardRewards(NodeCard* card);
    void woodpeckerRemoveCard(NodeCard* played);
    void makeRandomCardWild(NodeCard* played);
    // The cards a draw passed over (the playable list) wobble.
    void shakeMissedCards();
    // A played card the level quest counted shows its points where it landed.
    void showQuestEffect(NodeCard* card);

    // The tries counter of the level and the help it gives (difficulty file).
    void countLevelPlay();

    // Runs fn after delay seconds of table time, on a timer node of the table; the table counts
    // the steps still waiting so a driver can tell when play has settled.
    void runAfter(float delay, engine::InlineFunction<void()> fn);
    // A cleared table whose check still waits for play to settle counts as a step too.
    int pendingSteps() const { return pendingSteps_ + (clearCheckDue_ ? 1 : 0); }

    // The guides a step of play may start (guides file).
    void startDrawGuides();
    void startPlayGuides();
    void startTurnUpGuide(NodeCard* card);
    void startDealGuides();
    void startMedusaTickGuide(NodeCard* card);
    void startMissGuide();

    // The idle hint of the first levels: a finger over a card the player could play (guides file).
    void showIdleHint();
    void hideIdleHint();
    engine::Node* idleHint() const;

    // The win cascade has ended: the won layer is open or on its way (after the piggy bank).
    bool winReached = false;
    // The won layer while it is built ahead, off the scene; null before and once shown.
    engine::Node* preparedWinLayer() const { return preparedWin_.get(); }
    // Whether the won layer is being made ready ahead: its texts warmed, it built or rendered.
    bool isPreparingWinLayer() const { return winAhead_ == WinAhead::Warming || winAhead_ == WinAhead::Rendering; }
    LayerGameUI* hud = nullptr;
    LayerGuide* guide = nullptr;

private:
    void endOfDeal();
    // Every change of the table's cards comes here: once nothing is left on the table, the
    // cleared check runs as soon as the steps still under way have run.
    void noteTableChanged();
    // Input opens again unless the level is over.
    void releaseInput();
    // A card a special card took leaves without reaching the waste.
    void releaseTaken(const TableModel::Card& card);
    // Turns up the cards a leaving card uncovered, each as its type asks.
    void turnUp(const std::vector<TableCard*>& cards);
    // A card that left the game: no node shows it any longer.
    void forget(const TableCard* card) { nodes_.erase(card); }
    void flipTwoFacedCards();
    void landOnWaste(NodeCard* card, size_t wasteIndex, bool tableEmptied);
    void landDrawnCard(NodeCard* card, bool wasteWasEmpty);
    void collectKey(NodeCard* card);
    void restackStock(float duration);
    // The tumbler that catches a played card of its colour, its catch counted; null for none.
    NodeCard* catchByTumbler(NodeCard* card);
    // A countdown that ran out sends its alarm at the stock, which loses its front card.
    void sendAlarm(NodeCard* card);
    void takeStockPenalty();
    // Takes the waste top off and flies it onto `target`, where it vanishes; null when the top is
    // missing or still flying.
    NodeCard* spendWasteTopOn(NodeCard* target);
    void cascadeStep(size_t index);
    // The screens the win opens after the cascade have their texts' fonts and glyphs loaded meanwhile.
    void warmUpWinTexts();
    // The won layer is built off the scene once the win is near (the last desk's last few cards)
    // or has come, after its texts are loaded, its texts then rendered a few a frame, so the frame
    // that shows it only adds it. Once per level.
    void prepareWinLayer();
    // One frame's piece of that.
    void stepWinLayerAhead();
    // A win shown while the layer is still built ahead waits the few frames it needs.
    bool holdWinLayer();
    bool isWinNear();
    // A layer built ahead for the level played before is not this one's.
    void dropWinLayerAhead();
    engine::RefPtr<engine::Node> preparedWin_;
    enum class WinAhead { None, Warming, Rendering, Ready };
    WinAhead winAhead_ = WinAhead::None;
    bool winWarmedBefore_ = false;
    bool winShowHeld_ = false;
    bool winHoldOver_ = false;
    bool counterWarmed_ = false;
    unsigned long long readyFrame_ = 0;
    // Adds a card node to the layer as the view of its model card.
    void show(NodeCard* card, int z);
    // Takes the nodes of a pile off the layer.
    void removeNodes(const std::vector<TableModel::Card>& pile);
    NodeCard* makeStockCard();
    NodeCard* makeStockWild();
    // Cards the stock may be given during play, made while the level is set up (spares file).
    void prepareStockSpares();
    StockSpares spares_{this};

    static LayerCardTable* instance_;
    TableModel model_;
    std::unordered_map<const TableCard*, NodeCard*> nodes_;
    // Set when the win cascade starts: nothing still landing may open input again.
    bool levelOver_ = false;
    bool levelWon_ = false;
    int pendingSteps_ = 0;
    int dealSoundId_ = -1;
    // How far this level's cards are spread sideways (deal file).
    float spread_ = 1.0f;
    void measureSpread();
    // Boosters: wild cards on their way to the waste, table cards the remove booster is taking.
    int wildFlights_ = 0;
    std::vector<const TableCard*> removing_;
    void shakeBackground();
    void unlockAfter(float seconds);
    void removeStep(NodeCard* card);
    void takeOverWithWild(NodeCard* wild, NodeCard* target);
    void landShapeCard(NodeCard* card, int k);
    // Gives every stock card its z order and moves the resting ones onto their slots.
    void relayStock(const NodeCard* except, float duration, bool landedOnly);
    bool clearCheckDue_ = false;
    TableShake shake_;
    int magnetSoundId_ = -1;
    // Holds the waiting steps, so a restart drops those of the try before.
    engine::Node* steps_ = nullptr;
};

}  // namespace peaks::cardgame
