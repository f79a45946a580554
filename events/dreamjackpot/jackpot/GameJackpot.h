#pragma once
#include <array>
#include <vector>

#include "core/ui/Screen.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Camera;
class SkeletonAnimation;
class Sprite;
class PhysicsScene;
class PhysicsWorld;
namespace ui {
class Button;
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::jackpot {

class JackpotBoard;

inline constexpr int kWindow = 172800;
inline constexpr int kTicketsPerDrop = 5;
inline constexpr int kDropPrice = 3500;
// What the coin bins pay.
inline constexpr int kBinCoins = 2800;
inline constexpr std::array<int, 4> bonusTable{50, 50, 45, 54};
inline constexpr int kBonusTotal = 198;
inline constexpr int kBonusDropBin = 9;
inline constexpr int kBonusDropIcon = 4;

// The jackpot: its rules and stored counters (static, usable without the scene), and the layer of
// its ball-drop scene. A new run keeps the last run's drops and tickets.
class GameJackpot : public ui::Screen {
public:
    static int getLeftTime();
    static void setEndTime(int end);
    static bool shouldAutoShow();
    static void setShowTime();
    // Stores min(tickets, 5) + n.
    static void addTicket(int n);
    static int getTickets();
    static void addFreeDrops(int n);
    static int getFreeDrops();
    // Five stored tickets become a free drop (the icon does this when bound).
    static bool convertTickets();

    // Pays a drop: a free drop first, else 3,500 coins. False when neither is there. The payment
    // is remembered until the drop's prize is paid, so a drop cut short is given back.
    static bool payDrop();
    static bool canPayDrop();
    // Gives back a drop paid but never finished (the scene went, the app stopped); true when one was.
    static bool refundUnfinishedDrop();
    // The paid drop has ended: nothing is owed back any more.
    static void finishDrop();

    // The bonus bar: whether a step may be taken now (one per three hours).
    static bool bonusReady();
    // One step; true when it was the fourth, which pays a bonus drop and empties the bar.
    static bool takeBonusStep();
    // The bar's fill in percent for the steps taken, at most 100.
    static int bonusPercent(int steps);
    static int bonusSteps();

    // A scene with a physics world holding one jackpot layer.
    static engine::Scene* createScene();
    // Replaces the running scene by a new jackpot scene, with the router's fade.
    static bool openScene();

    static GameJackpot* create(engine::PhysicsScene* scene);
    using ui::Screen::init;
    bool init(engine::PhysicsScene* scene);
    ~GameJackpot() override;
    void refreshView() override;

    // The touch actions, each refused while a drop is under way.
    void onDropTouch();
    void onBonusTouch();
    void onVideoTouch();
    void onCloseTouch();
    void onResultTouch();
    void onShowCoinsStore();
    void onVideoWatched();
    void onFrame(float dt);
    // Pays bin b (0..8, or 9 for a bonus drop) and runs the result panel.
    void showPrize(int bin);
    void resetBall();

    bool isDropping() const { return isDropping_; }
    bool prizePaid() const { return prizePaid_; }
    JackpotBoard* board() const { return board_; }
    engine::ui::Button* dropButton() const { return dropButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::ui::Button* bonusButton() const { return bonusButton_; }
    engine::ui::Button* videoButton() const { return videoButton_; }
    engine::ui::Widget* resultOverlay() const { return resultOverlay_; }
    engine::Node* resultPanel() const { return resultPanel_; }
    engine::Node* pricePanel() const { return pricePanel_; }
    engine::Node* freePanel() const { return freePanel_; }
    engine::ui::Text* freeCountText() const { return freeCount_; }
    engine::ui::Text* cupLabel() const { return cupLabel_; }
    engine::ui::LoadingBar* bonusBar() const { return bonusBar_; }
    // The prize icon (1..17) the last prize showed, 0 before any.
    int shownPrizeIcon() const { return shownIcon_; }

private:
    void findNodes();
    void refreshTexts();
    void drawDropPanels();
    void drawVideoButton();
    void drawBonus();
    void drawGuest();
    void releaseBall();
    void playPrizeParticles();
    void playConfetti();
    // Makes up to `pairs` more of the next confetti's pairs, their moves set and waiting, off the
    // scene until it shows them.
    void buildConfetti(int pairs);
    // Builds the next confetti over the coming frames, a few pairs each, so the frame that shows
    // the result only adds them.
    void buildConfettiAhead();
    // The scene's busy moments (the launch, the prize, the result) read no file and render no text.
    void warmUpDrop();
    void runResultPanel();
    // Shows a prize already paid: its icon, the decorations and the result panel.
    void presentPrize(int bin, int icon);
    void popPrize(engine::Node* icon);
    void moveCamera(const engine::Vec3& to, float seconds);
    void stepCamera(float dt);
    void setButton(engine::ui::Button* button, bool enabled, int grey = 180);

    engine::PhysicsWorld* world_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Vec3 cameraStart_{};
    engine::Vec3 cameraFrom_{}, cameraTo_{};
    float cameraTime_ = 0, cameraSeconds_ = 0;

    JackpotBoard* board_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* mirror_ = nullptr;
    engine::Node* pricePanel_ = nullptr;
    engine::Node* freePanel_ = nullptr;
    engine::ui::Text* freeCount_ = nullptr;
    engine::ui::Text* cupLabel_ = nullptr;
    engine::ui::Button* dropButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Button* bonusButton_ = nullptr;
    engine::ui::LoadingBar* bonusBar_ = nullptr;
    engine::ui::Button* videoButton_ = nullptr;
    engine::SkeletonAnimation* videoBadge_ = nullptr;
    engine::Node* resultPanel_ = nullptr;
    engine::Node* prizeHolder_ = nullptr;
    std::array<engine::Node*, 17> prizeIcons_{};
    engine::Node* rays_ = nullptr;
    engine::Node* burst_ = nullptr;
    engine::Node* resultTitle_ = nullptr;
    engine::Vec2 titleHome_{};
    engine::ui::Widget* resultOverlay_ = nullptr;

    // The next confetti, in pairs (one sprite for this layer, its mirror for mirror_).
    std::vector<engine::RefPtr<engine::Sprite>> confetti_;
    bool confettiFailed_ = false;

    bool isDropping_ = false;
    bool prizePaid_ = false;
    int shownIcon_ = 0;
};

// What a bin pays; `roll` picks the booster of bins 3 and 5. Returns the prize icon (1..17).
int payBin(int bin, int roll);

}  // namespace peaks::jackpot
