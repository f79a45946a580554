#pragma once
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class Text;
}

namespace peaks::rungame {

// The banana wallet: the stored balance spent on revives, its counter and the flight of
// bananas into it. Bananas are stored the moment they are paid; the flight only shows them.
class ItemBananaCount : public engine::Node {
public:
    static constexpr int kPieces = 12;
    static constexpr float kFlightSeconds = 1.5f;

    static int count();
    // Never below 0; posts "banana_count_change".
    static void addCount(int n);

    ENGINE_CREATE_FUNC(ItemBananaCount)
    ~ItemBananaCount() override;
    // Shows the counter on the placeholder, adds this node to parent and follows the balance.
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView();
    // Pays `amount` and flies twelve bananas from the world point start to the counter, under node.
    void addAnimation(engine::Node* node, const engine::Vec2& start, int amount);
    engine::Node* placeholder() const { return placeholder_; }

private:
    engine::Node* placeholder_ = nullptr;
    engine::ui::Text* text_ = nullptr;
};

}  // namespace peaks::rungame
