#pragma once
#include "engine/scene/Node.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace peaks::home {

// The home's villa star counter.
class ItemVillaStar : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemVillaStar)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();

private:
    engine::ui::Text* label_ = nullptr;
};

// The home's villa button: it opens the house selector.
class ItemVillaIcon : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemVillaIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
};

// The villa progress bar of one room: pieces placed against the next gift; the gift, three
// rewards, opens when the room's last piece is placed.
class ItemVillaBar : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemVillaBar)
    void bindIconNode(engine::Node* placeholder, int room, engine::Node* parent);
    void refreshView(bool animated);
    // After a piece is placed: redraws with the bar's animation 1.3 s later.
    void refreshLater();
    // Set when a room is completed: the house selector then plays the new room's unlock and
    // moves the home to it. Lives for the run, reset with the engine.
    static bool& bShowVillaGift();

private:
    void openGift();

    engine::Node* place_ = nullptr;
    engine::ui::Text* label_ = nullptr;
    engine::Node* bar_ = nullptr;
    int room_ = 0;
};

}  // namespace peaks::home
