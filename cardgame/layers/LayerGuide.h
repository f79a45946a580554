#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "core/ui/Screen.h"
#include "engine/base/Ref.h"

namespace engine {
class LayerColor;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::cardgame {

class ItemCardStreaks;
class ItemGameUndo;
class LayerCardTable;
class LayerPlayLevel;

// The overlay that teaches: it dims the screen, lifts one target out of the dark (drawn again above
// the dim, or a copy of a card), points a tapping finger at it, shows a text and waits for one tap, which
// it then hands on by the tag of the button that took it.
class LayerGuide : public ui::Screen {
public:
    enum Tag {
        kTapCard = 0,
        kUndo = 1,
        kClose = 2,
        kBooster = 3,
        kDone = 6,
        kOpen = 7,
        kPassOn = 8,
        kCloseSpotlight = 9,
        kOrderPages = 10,
        kStoragePages = 11
    };

    // A spotlight guide of the features around the table: its text, its touch zone and its finger
    // about a target point in world space.
    struct Spotlight {
        int textId = 0, lines = 1;
        float panelY = 360.0f;
        engine::Vec2 at;
        float zoneScale = 1.0f;
        // Where the zone stands, in world space; the target point when unset.
        std::optional<engine::Vec2> zoneAt;
        int tag = kPassOn;
        // The finger's offset from the target point; no finger when unset.
        std::optional<engine::Vec2> finger;
        float fingerRotation = 0.0f;
    };

    ENGINE_CREATE_FUNC(LayerGuide)
    bool init() override;
    LayerGuide();
    ~LayerGuide() override;

    // The guide layer of the scene built last.
    static LayerGuide* instance();

    // A spotlight guide over target (and up to two more nodes) whose tap is passed on to what lies there.
    void showTapGuide(int textId, int lines, float panelY, float fingerRotation, engine::Node* target,
                      const std::vector<engine::Node*>& others, float fingerX, float fingerY);
    // The same over target alone with a text of its own, the zone and finger at a world point.
    void showTapGuide(const std::string& text, int lines, float panelY, float fingerRotation, engine::Node* target,
                      const engine::Vec2& world, float fingerX, float fingerY);
    // A spotlight guide over target and the other nodes, shaped as `guide` says.
    void showSpotlightGuide(engine::Node* target, const std::vector<engine::Node*>& others, const Spotlight& guide);
    // A guide shows, or waits for its turn behind a popup.
    bool isGuiding() const { return isVisible() || turnAsked_; }
    // A guide on a copy of a table card, shown in the given pose.
    void showCardGuide(NodeCard* card, ShowType pose);
    // One ended touch on the touch zone or the card highlight.
    void onButtonTouch(engine::ui::Widget* sender);
    // One tap at a world position, delivered by the engine's own touch dispatch.
    static void doTap(const engine::Vec2& world);
    // The looping tap of the finger that points at a target, its tip at the node's origin.
    static engine::Node* makeFinger();

    // Loads the fonts and glyphs of the card-level guides' texts in the idle frames ahead, so the
    // frame that shows one does not shape its text from nothing.
    void warmUpCardTexts();
    // The card-level guides; each tests its own level, key or run flag and says whether it showed.
    bool tryShowLevel1Guide(NodeCard* card);
    bool tryShowLevel2Guide();
    bool tryShowWheatGuide(NodeCard* card);
    bool tryShowBombGuide(NodeCard* card);
    bool tryShowCoinsCardGuide(NodeCard* card);
    bool tryShowMoleGuide(NodeCard* card);
    bool tryShowMoleRemoveGuide(NodeCard* card);
    bool tryShowLevel601Guide(NodeCard* card);
    // Level 501's two medusa cards lit where they lie; the tap is passed on to the first.
    bool tryShowMedusaGuide1(engine::Node* first, engine::Node* second);
    bool tryShowMedusaGuide2(NodeCard* card);
    // A draw while a table card could be played: a copy of the HUD's undo button, whose tap takes the draw back.
    bool tryShowMissGuide(ItemGameUndo* undo);
    // A copy of the HUD's streak bar as it stands; any tap closes.
    bool tryShowStreakGuide(ItemCardStreaks* bar);
    // The level-start popup's guide on a booster toggle, at a world position.
    bool tryShowBoosterGuide(LayerPlayLevel* popup, int item, const engine::Vec2& at);

    LayerCardTable* cardTable = nullptr;
    // Held so a card or popup gone while the guide showed is seen as gone.
    engine::RefPtr<NodeCard> guidedCard;
    int boosterItem = 0;
    // What the tap of a tag-7 zone opens; run once.
    std::function<void()> openOnTap;
    engine::RefPtr<LayerPlayLevel> playLevelLayer;
    engine::LayerColor* dimLayer = nullptr;
    engine::Node* textPanel = nullptr;
    engine::ui::Text* textLabel = nullptr;
    engine::ui::Button* touchZone = nullptr;
    engine::Node* cardContainer = nullptr;
    engine::ui::Button* cardHighlight = nullptr;

    static constexpr uint8_t kDimAlpha = 150;
    static constexpr const char* kContentName = "nodeContentNew";
    static constexpr const char* kFingerName = "guide";
    static constexpr const char* kFingerMoveName = "fingerMove";

private:
    // A card guide for the levels whose guide shows once a run.
    bool showLevelCardGuide(int level, bool& shown, NodeCard* card, int textId, int lines, float panelY, bool pulse);
    void setText(int textId, int lines, float panelY);
    void showSpotlight(engine::Node* target, const std::vector<engine::Node*>& others, const engine::Vec2& world,
                       float fingerRotation, float fingerX, float fingerY);
    void setHighlightPulsing(bool pulsing);
    static void pulse(engine::Node* node);
    // The finger under parent, made when missing.
    static engine::Node* finger(engine::Node* parent, int z, float scale);
    void removeBoth();
    // One finger points at a time: a card guide's finger and the moving finger give way.
    void clearOtherFingers();
    // The taps of the two-page guides: the first shows the second page, the next closes.
    void turnOrderPage();
    void turnStoragePage(engine::ui::Widget* zone);
    // Shows a live copy of a HUD widget where the widget stands, and a touch zone of the given scale and tag.
    void showWidgetCopy(engine::Node* copy, engine::Node* real, float zoneScale, const engine::Vec2& zoneWorld, int tag);
    // Never over a popup the scene's arbiter opened: the guide waits, hidden, for its turn, and
    // once shown in it the arbiter holds the next popups back until it hides. A guide pointing at
    // `target` inside the popup showing shows over it.
    void takeTurn(const engine::Node* target = nullptr);
    // A spotlight's target that has left the scene or whose screen is closing: its guide could
    // only swallow the taps meant for what lies behind, so it ends (its stored step stays).
    bool targetLeft() const;
    void endIfTargetLeft();
    // A guide waits for its turn; the arbiter holds its request until that turn comes.
    bool turnAsked_ = false, turnQueued_ = false;
    engine::RefPtr<engine::Node> spotTarget_;
};

}  // namespace peaks::cardgame
