#pragma once
#include "core/names/Names.h"
#include "engine/scene/Node.h"

namespace engine {
class ActionTimeline;
class SkeletonAnimation;
namespace ui {
class LoadingBar;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

namespace peaks::home {

// A home chest that fills as the player plays: a bar and a count while filling, an open button
// when full; a tap on a full chest opens the chest-opening layer and empties it.
class ItemChestIcon : public engine::Node {
public:
    struct Kind {
        StoreKey countKey;
        StoreKey guideKey;
        NoticeName refreshNotice;
        const char* nodeName;       // this widget's name on the scene
        const char* otherNodeName;  // the other chest, whose popup a tap closes
        int cutItem;                // the GameItem percentage that lowers the need
        int textId;                 // the not-full popup's text
        int chestType;              // given to the opening layer
        bool showsFillingMarker;
    };

    ~ItemChestIcon() override;
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();
    void hidePopup();
    int need() const { return need_; }
    // The chest's animation: "idle" while it fills, "standby" once full.
    engine::SkeletonAnimation* chest() const { return chest_; }
    // The hand that points at a full chest until its first opening.
    engine::Node* guideHand() const;

protected:
    ItemChestIcon(const Kind& kind, int need) : kind_(kind), need_(need) {}
    engine::Node* button_ = nullptr;
    static int storedCount(const Kind& kind);
    static void addToCount(const Kind& kind, int n, int need);

private:
    void onTap();
    void updateNeed();

    const Kind& kind_;
    int need_;
    int baseNeed_ = 0;
    engine::Node* place_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::Node* fillingMarker_ = nullptr;
    engine::Node* fullMarker_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Node* openButton_ = nullptr;
    engine::Node* barGroup_ = nullptr;
    engine::Node* bar_ = nullptr;  // a loading bar, or a node scaled along x
    engine::ui::Text* countLabel_ = nullptr;
    engine::SkeletonAnimation* chest_ = nullptr;
    bool popupShown_ = false;
    bool idleShown_ = true;
};

// The star chest, fed by the stars won in levels; the target of the home scene's star flight.
class ItemStarChestIcon : public ItemChestIcon {
public:
    static constexpr int kStarNeeded = 20;
    static ItemStarChestIcon* create();
    static int getStarCount();
    static void changeStarCount(int n);
    // A random Bezier control point beside the flight from a to b.
    static engine::Vec2 getCurvePoint(const engine::Vec2& a, const engine::Vec2& b);
    // One star lands: a burst, the count and a bounce.
    void addStar();

private:
    ItemStarChestIcon();
};

// The level chest, fed by won levels.
class ItemLevelChestIcon : public ItemChestIcon {
public:
    static ItemLevelChestIcon* create();
    // 10 for stores of early installs ("versions" below 3), else 20.
    static int levelNeeded();
    static int count();
    static void addCount(int n);

private:
    ItemLevelChestIcon();
};

}  // namespace peaks::home
