#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "merge/MergeItems.h"

namespace engine::ui {
class Text;
}
namespace peaks::eventkit {
class NodeEventTimer;
}

namespace peaks::merge {

class ItemMergeBuildIcon;
class ItemMergeInfoBoard;
class ItemOrderIcon;
class LayerMergeBoard;

// The merge game's full-screen layer over home: the board, the chest button, the coins, the
// season's clock and the tickets towards the next chest. Closing it asks home for its next popup.
class SceneMerge : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 60;
    // The chest flies from the screen's middle to its button in this long.
    static constexpr float kTicketChestWait = 0.5833333f, kTicketChestFlight = 1.0f, kTicketChestScale = 1.6f;
    ENGINE_CREATE_FUNC(SceneMerge)
    ~SceneMerge() override;
    bool init() override;
    void refreshView() override;
    static int getLeftTime();
    // What its opening frame shows, for the home icon's warm-up.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);

    LayerMergeBoard* board() const { return board_; }
    engine::ui::Button* chestButton() const { return chest_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::ui::Text* chestCount() const { return chestCount_; }
    engine::ui::Text* ticketText() const { return tickets_; }
    engine::ui::Button* storageButton() const { return storage_; }
    ItemMergeInfoBoard* infoBoard() const { return info_; }
    ItemOrderIcon* orderIcon() const { return orders_; }
    engine::ui::Button* storeButton() const { return store_; }

    // The build stages and the collection.
    engine::ui::Button* buildButton() const { return build_; }
    engine::ui::Button* collectionButton() const { return collection_; }
    engine::ui::Text* buildProgress() const { return buildProgress_; }
    engine::Node* collectionBadge() const { return collectionBadge_; }
    ItemMergeBuildIcon* buildIcon() const { return buildIcon_; }

private:
    void openChest();
    void convertTickets();
    void onTick();
    // A drop off the board over the storage button stores the item while a slot is free.
    bool storeAt(engine::Vec2 world, MergeItem item);
    bool overStorage(engine::Vec2 world) const;
    void drawStorageCount();
    // The orders button beside the board and the popup it opens.
    void bindOrderButtons(engine::Node* right);

    LayerMergeBoard* board_ = nullptr;
    engine::ui::Button* chest_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::ui::Text* chestCount_ = nullptr;
    engine::ui::Text* tickets_ = nullptr;
    engine::ui::Button* storage_ = nullptr;
    ItemMergeInfoBoard* info_ = nullptr;
    engine::ui::Text* storageCount_ = nullptr;
    eventkit::NodeEventTimer* clock_ = nullptr;

    void bindBuildButtons(engine::Node* right);
    void drawBuildButtons();
    engine::ui::Button* build_ = nullptr;
    engine::ui::Button* collection_ = nullptr;
    engine::ui::Text* buildProgress_ = nullptr;
    engine::Node* collectionBadge_ = nullptr;
    ItemMergeBuildIcon* buildIcon_ = nullptr;
    ItemOrderIcon* orders_ = nullptr;
    engine::ui::Button* store_ = nullptr;
};

}  // namespace peaks::merge
