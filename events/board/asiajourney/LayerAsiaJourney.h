#pragma once
#include <array>
#include <vector>

#include "core/ui/Screen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class LoadingBar;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::board {

class AsiaJourneyBoostIcon;

// The Asia journey's board: a route of 375 cells scrolled sideways, the traveller's piece, the
// dice, ticket and build panels. A roll throws the die, the piece jumps and slides cell by cell
// and the cell it stops on pays coins, opens a chest or a building; the last cell is the landmark,
// built with the points of every roll made on it.
class LayerAsiaJourney : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourney)
    // What the board shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    ~LayerAsiaJourney() override;
    bool init() override;
    void refreshView() override;

    void refreshDicePanel();
    void roll();
    void followPiece(float seconds);
    // The coin popup over the node; the coins are credited at once and fly home.
    void showCellCoins(engine::Node* node, int n);
    // After an extra-coins purchase: the street cells show their coins one after another.
    void turnStreetsIntoCoins();
    // The chest's journey coins, counted on the board's counter.
    void addEventCoins(int n);
    // Carries the piece forward on the balloon from the chest's reward at start.
    void flyBalloon(const engine::Vec2& start);
    int balloonSteps() const;
    // Opens the extra-coins shop while its buy icon shows, else the super-dice shop.
    void openShop();
    void openBuilding();
    void close();

    bool isMoving() const { return moving_; }
    const std::vector<int>& cellTypes() const { return cellTypes_; }
    engine::Node* cell(int p) const { return p >= 0 && p < static_cast<int>(cellNodes_.size()) ? cellNodes_[p] : nullptr; }
    engine::Node* piece() const { return piece_; }
    engine::Node* streetCoin(int p) const { return p >= 0 && p < static_cast<int>(streetCoins_.size()) ? streetCoins_[p] : nullptr; }
    engine::ui::Button* rollButton() const { return rollButton_; }
    engine::ui::Button* buildButton() const { return buildButton_; }
    engine::ui::Button* playButton() const { return playButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* helpButton() const { return helpButton_; }
    engine::Node* dicePanel() const { return dicePanel_; }
    engine::Node* ticketPanel() const { return ticketPanel_; }
    engine::Node* buildPanel() const { return buildPanel_; }
    engine::Node* coinsGroup() const { return coinsGroup_; }
    engine::Node* die() const { return die_; }
    engine::ui::Text* coinsLabel() const { return coinsLabel_; }
    engine::ui::ScrollView* scroll() const { return scroll_; }
    AsiaJourneyBoostIcon* extraCoinsIcon() const { return extraIcon_; }
    AsiaJourneyBoostIcon* superDiceIcon() const { return superIcon_; }

    // The die's face on a picture and its value label, super or not by the running boost.
    static void setDiePicture(engine::Node* die, engine::ui::Text* value);
    // Building i's picture on an image (0..6; 7 the landmark).
    static void setBuildingPicture(engine::Node* image, int i);
    // The board under a parent (the home scene, or a popup's parent), or nullptr.
    static LayerAsiaJourney* findIn(engine::Node* parent);

private:
    void findCells();
    void buildPanels();
    void moveForward(int n);
    void moveOneStep();
    void onLanding();
    void onRollResult();
    void buildLandmark(int value);
    void onLandmarkPoint(int i, int value, bool reachedTop);
    void showNoDice();
    void showDiceReady();
    void refreshCells();
    void hideCellsBehindPanel();
    engine::Node* landmarkPart(PoolSlot slot) const;
    engine::Node* effectParent();

    std::vector<int> cellTypes_;
    std::vector<engine::Node*> cellNodes_;
    std::vector<engine::RefPtr<engine::ActionTimeline>> cellTimelines_;
    std::vector<engine::Node*> streetCoins_;
    engine::RefPtr<engine::ActionTimeline> landmarkTimeline_;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* route_ = nullptr;
    float panelLeft_ = 0;
    engine::Node* piece_ = nullptr;
    engine::Node* dicePanel_ = nullptr;
    engine::Node* ticketPanel_ = nullptr;
    engine::Node* buildPanel_ = nullptr;
    engine::Node* die_ = nullptr;
    engine::Node* rollHint_ = nullptr;
    engine::Node* coinsGroup_ = nullptr;
    engine::Node* buildPicture_ = nullptr;
    engine::ui::Text* dieValue_ = nullptr;
    engine::ui::Text* diceCount_ = nullptr;
    engine::ui::Text* coinsLabel_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
    engine::ui::Button* rollButton_ = nullptr;
    engine::ui::Button* buildButton_ = nullptr;
    engine::ui::Button* playButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* helpButton_ = nullptr;
    AsiaJourneyBoostIcon* extraIcon_ = nullptr;
    AsiaJourneyBoostIcon* superIcon_ = nullptr;
    int jumps_ = 0;
    int slides_ = 0;
    float slideTime_ = 0;
    int slideSound_ = -1;
    bool moving_ = false;
};

}  // namespace peaks::board
