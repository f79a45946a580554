#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cardgame/CardData.h"
#include "cardgame/model/TableModel.h"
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
    void update(float dt) override;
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
    static engine::Node* showEffect(engine::Node* parent, const std::string& layout, int lastFrame, int z, float x, float y);

    // Stock (stock file).
    void addStockCards(int count, float delay);
    void insertStockCard();
    void drawStock(bool isAuto);
    // Reward cards of the streak bar: from a world point to stock slots behind the front.
    void addRewardCardsToStock(int n, bool wild, const engine::Vec2& world);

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

    // Undo and the end of a desk or level (end file).
    bool canUndo() const { return model_.canUndo(); }
    bool isLevelOver() const { return levelOver_; }
    void undo();
    void undoTableCard();
    void undoStockCard();
    void checkTableCleared();
    void playWinCascade();
    void checkShowPiggyBank();
    void showWinLayer();

    // The tries counter of the level and the help it gives (difficulty file).
    void countLevelPlay();

    // Runs fn after delay seconds of table time, on a timer node of the table; the table counts
    // the steps still waiting so a driver can tell when play has settled.
    void runAfter(float delay, std::function<void()> fn);
    int pendingSteps() const { return pendingSteps_; }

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
    LayerGameUI* hud = nullptr;
    LayerGuide* guide = nullptr;

private:
    void endOfDeal();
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
    // Adds a card node to the layer as the view of its model card.
    void show(NodeCard* card, int z);
    // Takes the nodes of a pile off the layer.
    void removeNodes(const std::vector<TableModel::Card>& pile);
    NodeCard* makeStockCard();

    static LayerCardTable* instance_;
    TableModel model_;
    std::unordered_map<const TableCard*, NodeCard*> nodes_;
    // Set when the win cascade starts: nothing still landing may open input again.
    bool levelOver_ = false;
    int pendingSteps_ = 0;
    int dealSoundId_ = -1;
};

}  // namespace peaks::cardgame
