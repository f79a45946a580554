#pragma once
#include <array>
#include <utility>
#include <vector>

#include "core/ui/Screen.h"
#include "core/ui/TextWarmUp.h"
#include "events/dreamjackpot/dreamdash/DreamDashBoard.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::dreamdash {

inline constexpr int kWindow = 432000;
inline constexpr int kBoardLevels = 5;
inline constexpr int kSquares = 30;
inline constexpr int kTicketsPerFill = 12, kDicePerFill = 3;
// The texts of the banner the aeroplane tows and of the bubble after the first roll.
inline constexpr int kBannerText = 551, kBubbleText = 552;

inline constexpr std::array<int, kBoardLevels> moneyData{800, 900, 1000, 1200, 1500};
inline constexpr std::array<int, kBoardLevels> moneyTotalData{12000, 15000, 18000, 21000, 25000};
inline constexpr std::array<int, kBoardLevels> toolsPerLevel{10, 10, 11, 11, 12};

class DreamDashPopup;

// The dream dash: its rules and stored state (static, usable without a screen; everything lives
// in the key-value store) and the board screen, made anew each time it opens, on which a die
// roll walks the arrow round 30 squares, every step paying board money into the three-part bar.
class GameDreamDash : public ui::Screen {
public:
    // Seconds left while 0 < end - now <= five days, else -1.
    static int getLeftTime();
    // The calendar's cached end time.
    static void setEndTime(int end);
    // A new run: the first board of board set 1, 3 dice, no tickets, the gift due in 600 s.
    static void reset();
    static bool shouldAutoShow();
    // What the board shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    // The level map until its guide was seen, then the board.
    static void open();

    // Dice owned never fall below 0; every change posts "add_dice_num".
    static void addDice(int n);
    static void setDiceCount(int n);
    static int getDiceCount();
    static int getTickets();
    static void addTickets(int n);
    // Dice as the icon and the won panel show them: the tickets count 3 dice per 12.
    static int shownDice();
    // What the board does on opening: every 12 tickets become 3 dice.
    static void convertTickets();

    static int boardSet();
    static int boardLevel();

    // The time gift's countdown: -1 up to level 30 or while due; a fresh cycle gives 600.
    static int getGiftTimeLeft();
    // After a paid third, unless the box lies on the board.
    static void restartGiftCycle();

    static bool& bFirstBuy();
    // What the board's opening draws in text, for the home icon to warm up ahead: the layout, its
    // labels and the tools' amounts.
    static void addOpeningTexts(std::vector<ui::ScreenText>& texts);

    // The board screen.
    ENGINE_CREATE_FUNC(GameDreamDash)
    ~GameDreamDash() override;
    bool init() override;
    // The board's fixed texts, in the current language.
    void refreshView() override;
    void show();
    void close();

    bool isBusy() const { return busy_; }
    int arrowIndex() const { return arrowIndex_; }
    engine::ui::Button* rollButton() const { return rollButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* shopButton() const { return shopButton_; }
    engine::ui::Button* playButton() const { return playButton_; }
    engine::Node* noDicePanel() const { return noDice_; }
    engine::Node* arrow() const { return arrow_; }
    engine::ui::LoadingBar* moneyBar() const { return moneyBar_; }
    DreamDashPopup* thirdRewardPopup() const { return thirdReward_; }
    DreamDashPopup* boardCompletePopup() const { return boardComplete_; }
    DreamDashPopup* firstGiftPopup() const { return firstGift_; }
    engine::Node* giftIcon() const { return giftIcon_; }
    bool giftOnBoard() const { return giftOnBoard_; }
    engine::Node* banner() const { return banner_; }
    engine::SkeletonAnimation* plane() const { return plane_; }
    // The board's popups, each opened at most once at a time: a paid third, the completed board,
    // the mystery box's draw and the first gift.
    void showThirdReward();
    void showBoardComplete();
    void showMysteryBox();
    void showFirstGift();
    // The point of arrow index i, in the panel's space.
    static engine::Vec2 squarePoint(int index);

private:
    void findNodes();
    void addSkeletons();
    void setTexts();
    // A text of a part the board shows later, set as that part shows (fitting texts costs).
    static void labelAt(engine::Node* holder, PoolSlot slot, int id, int lines);
    void showNoDiceTexts();
    void onTick();
    void onRollButton();
    void showRollHint();
    void animateDiceIcon(int kind);
    void swapRollButton(bool dice);
    void popBadge();
    void refreshCounts();

    // A roll and its steps.
    void roll();
    void step();
    void land();
    void showStepMoney();
    void landTool(int kind, engine::Node* icon);
    void showItemReward(int kind, engine::Vec2 from, engine::Vec2 to);
    void flyBoardMoney(int amount, engine::Vec2 from);
    void onDiceAdded();
    void showMoneyBarGlow();
    // The glow's effects read ahead, while the board opens.
    void loadBarGlow();
    void showFirstRollBubble();

    // The bar, the thirds and the board's end.
    void addBoardMoney(engine::Node* icon);
    void refreshBar();
    void claimThirdReward();
    void countUpTotal(float dt);
    void claimBoard();
    void showGoldStars();
    void showBoardIntro();
    void openShop();

    // Tools and gifts.
    void placeTools();
    void showTimeGift();
    void collectTimeGift();
    void claimFirstGift();
    void flyBanner();

    engine::Node* panel_ = nullptr;
    engine::Vec2 rollRest_, noDiceRest_;
    engine::Node* arrow_ = nullptr;
    engine::Node* toolsLayer_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* shopButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    engine::ui::Button* rollButton_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::ui::Button* bubbleClose_ = nullptr;
    engine::Node* closeHolder_ = nullptr;
    engine::Node* noDice_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* dieIcon_ = nullptr;
    engine::Node* hintIcon_ = nullptr;
    engine::Node* guide_ = nullptr;
    engine::Node* firstBubble_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::Node* barPanel_ = nullptr;
    engine::Node* barGlow_ = nullptr;
    engine::Node* intro_ = nullptr;
    engine::Node* introHolder_ = nullptr;
    engine::ui::LoadingBar* moneyBar_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Text* diceText_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::Text* timeText_ = nullptr;
    engine::ui::Text* goldText_ = nullptr;
    engine::ui::Text* totalText_ = nullptr;
    std::array<engine::Node*, 12> moneyIcons_{};
    std::array<engine::Node*, kBoardLevels> backgrounds_{}, maps_{}, decorations_{};
    std::array<std::array<engine::Node*, 4>, kBoardLevels> trees_{};
    std::array<engine::ui::Text*, 3> thirdLabels_{};
    engine::SkeletonAnimation* die1_ = nullptr;
    engine::SkeletonAnimation* die2_ = nullptr;
    engine::SkeletonAnimation* rollGuide_ = nullptr;
    engine::SkeletonAnimation* plane_ = nullptr;

    // The run-time state of one opening.
    int stepsLeft_ = 0;
    int pendingFlights_ = 0;
    int arrowIndex_ = 0;
    int landSquare_ = 0;
    bool busy_ = false;
    bool firstRoll_ = false;
    int rewardStep_ = 0;
    int level_ = 0;
    std::vector<Tool> toolSlots_;
    std::vector<engine::Node*> toolIcons_;
    bool giftOnBoard_ = false;
    engine::Node* giftIcon_ = nullptr;
    engine::ui::Text* giftText_ = nullptr;

    DreamDashPopup* thirdReward_ = nullptr;
    std::array<Item, 3> thirdItems_{};
    engine::Node* thirdGlow_ = nullptr;
    DreamDashPopup* boardComplete_ = nullptr;
    engine::ui::Text* totalLabel_ = nullptr;
    int total_ = 0;
    int shownTotal_ = 0;
    float countTimer_ = 0;
    bool counting_ = false;
    bool tickSound_ = false;
    bool merged_ = false;
    DreamDashPopup* mysteryBox_ = nullptr;
    DreamDashPopup* firstGift_ = nullptr;
};

// One step of the arrow from index d: the new index and the square landed on (1..30; index 0 is
// square 30).
std::pair<int, int> stepFrom(int index);

// The two dice of a roll; the player's very first roll is 2 and 4.
std::pair<int, int> rollDice();

// Where a flight aimed at a design point lands on this screen (wide screens move it 80 right).
engine::Vec2 designPoint(float x, float y);

}  // namespace peaks::dreamdash
