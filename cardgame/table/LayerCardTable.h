#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cardgame/CardData.h"
#include "engine/scene/Scene.h"

namespace peaks::cardgame {

class NodeCard;
class LayerGameUI;

// Card numbers a and b (0..12) follow each other; king and ace wrap round.
bool isAdjacentNumber(int a, int b);
// The match rule: may card p go onto the waste top? Attachments that block a card are tested here too.
bool canPlayOn(const CardData& p, const CardData& top);

// The play layer of a card level: the stock, the waste and the cards of the running desk.
// One live instance; the logic of each concern lives in its own source file.
class LayerCardTable : public engine::Layer {
public:
    static LayerCardTable* create() { return engine::createWithInit<LayerCardTable>(); }
    static LayerCardTable* getInstance();
    bool init() override;
    ~LayerCardTable() override;

    // Start and restart (deal file).
    void onRestartGame();
    void startLevel();
    void dealTable();
    NodeCard* createCard(const CardData& data);
    void attachHud(LayerGameUI* ui);
    void update(float dt) override;
    NodeCard* findUncoveredBombCard() const;
    static engine::Vec2 stockSlotPosition(int index);
    int stockSlotZOrder(int index) const;

    // Turn (tap file).
    void onCardTapped(NodeCard* card);
    bool canPlay(NodeCard* card) const;
    bool hasPlayableCard() const;
    void moveToWaste(NodeCard* card);
    void revealUncovered(NodeCard* card);
    void removeTableCard(NodeCard* card);
    void playComboSound();
    static engine::Vec2 wastePosition() { return {74.0f, -247.0f}; }
    NodeCard* findPlayableCards();
    void showCardCoins(NodeCard* card, int coins);
    // Plays a layout's timeline once under parent at (x, y) and removes it after lastFrame.
    static engine::Node* showEffect(engine::Node* parent, const std::string& layout, int lastFrame, int z, float x, float y);

    // Stock (stock file).
    void addStockCards(int count, float delay);
    void insertStockCard();
    void drawStock(bool isAuto);

    // Undo and the end of a desk or level (end file).
    bool canUndo() const;
    void undo();
    void undoTableCard();
    void undoStockCard();
    void coverAgain(NodeCard* card);
    void checkTableCleared();
    void playWinCascade();
    void checkShowPiggyBank();
    void showWinLayer();

    // Dynamic difficulty (difficulty file).
    void countLevelPlay();
    void computeHelpPercent();
    static float helpPercentFor(int level, int plays);
    int poolRand();
    int nextRandom() { return poolRand(); }
    int getFieldNum(bool forReveal);
    int getRightNum(bool forReveal);
    std::vector<int> getFreeCardNums() const;
    std::vector<int> getBombCardNums() const;
    int getRemoveMaxCardsNum(const std::vector<int>& nums);
    static int getNumCanRemoveCardsCount(const std::vector<int>& nums, int from, int depth);

    // Runs fn after delay seconds of table time, on a timer node of the table; the table counts
    // the steps still waiting so a driver can tell when play has settled.
    void runAfter(float delay, std::function<void()> fn);
    int pendingSteps() const { return pendingSteps_; }

    // Piles: element 0 of the stock is the next card drawn, the last waste card is the top.
    std::vector<NodeCard*> stockCards;
    std::vector<NodeCard*> wasteCards;
    std::vector<NodeCard*> tableCards;
    std::vector<NodeCard*> playableCards;
    std::vector<int> randomPool;

    int currentLevel = 1;
    // The win cascade has ended: the won layer is open or on its way (after the piggy bank).
    bool winReached = false;
    int deskIndex = 0;
    int keysLeft = 0;
    int combo = 0;
    int tableMoves = 0;
    float idleTime = 0.0f;
    int playTimes = 0;
    float helpPercent = 0.0f;
    LayerGameUI* hud = nullptr;


private:
    void endOfDeal();
    void landOnWaste(NodeCard* card, size_t wasteIndex, bool tableEmptied);
    void landDrawnCard(NodeCard* card, bool wasteWasEmpty);
    int scriptedDrawNumber(int drawn) const;
    void collectKey(NodeCard* card);
    void restackStock(float duration);
    void clearPiles();
    void cascadeStep(size_t index);

    static LayerCardTable* instance_;
    int pendingSteps_ = 0;
    int dealSoundId_ = -1;
};

}  // namespace peaks::cardgame
