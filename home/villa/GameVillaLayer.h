#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
class ActionTimeline;
class Sprite;
class Touch;
namespace ui {
class Text;
}
}

namespace peaks::home {

class VillaPet;

// The villa behind the home layout: one room with its placed furniture, the furniture button on
// the next piece's spot with its buy panel, and the room's pet. The player pans the room and
// drags the pet.
class GameVillaLayer : public engine::Layer {
public:
    static GameVillaLayer* create(int room);
    bool initRoom(int room);
    ~GameVillaLayer() override;

    void show();
    void refreshFurniture();
    // The buy panel over the furniture button; the villa guide drives it too.
    void openPanel();
    void closePanel();
    bool isPanelOpen() const { return panelOpen_; }
    // Buys the next piece: too few stars show the notice and block touches for a while.
    void buy();
    engine::ui::Text* pieceNameLabel() const;
    // The home scene's scene-wide touches.
    void onTouchBegan(const engine::Vec2& location);
    void onMove(const engine::Vec2& location);
    void onTouchEnded(const engine::Vec2& location);

    int room = 0;
    engine::Node* roomNode = nullptr;
    engine::Node* furnitureButton = nullptr;
    engine::Node* buyButton = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* pet = nullptr;
    engine::Node* hintHand = nullptr;
    VillaPet* villaPet() const { return pet_.get(); }
    const std::vector<engine::Sprite*>& flyingStars() const { return flyingStars_; }

private:
    void togglePanel();
    // The furniture button's idle pulse, which stops while the panel is used.
    void startButtonIdle();
    void stopButtonIdle();
    // The next piece's spot in the room.
    engine::Vec2 nextSpot() const;
    // The room moves to the view for its placed count, at once or gliding.
    void placePetAndView(bool move);
    void addHintHand();
    // The button's icon set of the room, one small picture a piece; the next piece's shows.
    void addPieceIcons();
    void showPieceIcon(int placed);
    void refreshCompanions(int placed);
    // The piece a touch at the location presses, through the piece or one of its companions; -1 for none.
    int pieceAt(const engine::Vec2& location) const;
    // The piece and its companions hop and squash; tinted ones stay grey until released.
    void pressPiece(int piece);
    void releasePiece();
    std::vector<engine::Node*> companionsOf(int piece) const;
    // The get animation of a bought piece: stars fly to the button, then the piece shows.
    void showGetAni(int price);
    void makeFlyingStars();
    engine::Vec2 starCounterPosition() const;
    void starLanded(const engine::Vec2& at);
    // The piece the placed count `placed` just reached pops or fades in.
    void revealPiece(int placed);
    void bindTap(engine::Node* node, std::function<void()> fn);

    static constexpr int kFlyingStarImages = 15;
    std::vector<engine::Sprite*> flyingStars_;
    bool getEffectPlayed_ = false;
    std::unique_ptr<VillaPet> pet_;
    int pressedPiece_ = -1;
    std::vector<std::pair<engine::Node*, engine::Color3B>> tintedColours_;
    engine::Vec2 lastTouch_;
    bool panelOpen_ = false;
    engine::ActionTimeline* panelTimeline_ = nullptr;
    engine::Node* panelLoop_ = nullptr;
    static constexpr int kViewMoveTag = 0x7111;
    bool busy_ = false;
};

}  // namespace peaks::home
