#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::merge {

// The popup after a merge pack was granted: the pack's chest and coins. It only shows them;
// the grant below has credited them before it opens.
class LayerMergeStoreComplete : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20;
    // The pack's chest kind: 1 for the small pack, 2 for the big and the discounted one.
    static LayerMergeStoreComplete* create(int kind);
    bool init() override;
    int kind() const { return kind_; }
    engine::ui::Button* closeButton() const { return close_; }
    engine::ui::Button* okButton() const { return ok_; }

    // What a bought merge pack gives: its chest and coins, then this popup on the polling scene.
    static void grant(int product, engine::Node* scene);
    static int packKind(int product);
    static int packCoins(int kind);

private:
    explicit LayerMergeStoreComplete(int kind) : kind_(kind) {}
    void closeDone();

    int kind_ = 1;
    engine::ui::Button* close_ = nullptr;
    engine::ui::Button* ok_ = nullptr;
};

}  // namespace peaks::merge
