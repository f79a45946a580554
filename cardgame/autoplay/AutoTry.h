#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace peaks::cardgame {

class SceneGame;
class LayerCardTable;
class NodeCard;
class LayerGuide;

// One try of a level on a running card-game scene, played by injected touches on the real cards
// and HUD buttons until the level is won, lost (the lost layer is up, or the level was left before
// any play) or the table stops answering.
class AutoTry {
public:
    enum class End { Won, Lost, Stuck };

    // What a try may spend through the HUD: undo (to look one play ahead at a fork), the wild card
    // (to save a bomb, or out of moves with the stock nearly spent and few table cards left) and +5
    // (out of cards with few table cards left). A careful try also plans its runs; a greedy one
    // takes the match that frees most and spends nothing.
    struct Care {
        bool careful = false;
        int maxUndos = 0;
        int maxWilds = 0;
        int wildStockLeft = 0;
        int wildTableCards = 0;  // the wild card only to finish: at most this many table cards left
        int maxAdd5s = 0;
        int add5TableCards = 0;
        // The level-start popup's booster toggles selected before this try is dealt (items 3-6).
        std::vector<int> boosters;
        // Coins the try leaves in the purse for the tries after it.
        int keepCoins = 0;
        // An owned item pays, else the coins over keepCoins.
        bool pays(int item, int price) const;
    };
    // Try 1 greedy; tries 2 to 4 careful, keeping coins back for the later ones; the last try
    // spends the purse: the remove booster, more undos, wild cards and +5s.
    static Care careFor(int attempt);

    AutoTry(SceneGame* scene, Care care) : scene_(scene), care_(std::move(care)) {}

    End play();

    // Steps until the table takes input, nothing of play is on its way and no popup waits.
    bool settle();
    void step();
    // Steps until test() holds; false after `limit` seconds of table time.
    template <class Test>
    bool waitFor(Test test, float limit) {
        for (float waited = 0; waited < limit; waited += kFrame) {
            if (test()) return true;
            step();
        }
        return test();
    }
    // A finger down and up at the centre of a node, a frame apart.
    void press(engine::Node* node);

    bool won() const;
    bool lost() const;
    // The level was left before any play (or its scene is no longer running).
    bool left() const;
    LayerCardTable* table() const;

    int moves = 0;
    int undos = 0;
    int add5s = 0;
    int wilds = 0;
    // Out of moves before any play: the level was given up without the lost layer.
    bool leftUnplayed = false;
    float seconds = 0;
    std::string reason;  // why a stuck try was given up

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kMaxSettleSeconds = 30.0f;
    static constexpr int kMaxTaps = 600;
    static constexpr int kTapAttempts = 3;
    static constexpr float kTapRetrySeconds = 1.0f;
    // The first plays a careful player tries at a fork before it chooses.
    static constexpr int kForkOptions = 3;

private:
    bool takeTurn();
    bool tapCard(NodeCard* card);
    bool followGuide(LayerGuide* guide);
    bool lookAheadWithUndo(long long forkMark);
    bool takeBack();
    bool useWildCard();
    bool buyFiveCards();
    bool leaveLevel();

    SceneGame* scene_;
    Care care_;
    int taps_ = 0;
    long long triedFork_ = -1;
};

}  // namespace peaks::cardgame
