#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::minigames {

// The ticket shop of a mini-game event: three packs bought through the host on the event's
// behalf, so the grant goes to this event whatever happens before it.
class LayerMiniGameShop : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 50, kCloseFrom = 163, kCloseTo = 183;
    static constexpr int kFirstPack = 26, kPacks = 3;
    static LayerMiniGameShop* create(int eventType);
    bool init() override;
    int eventType() const { return type_; }

private:
    explicit LayerMiniGameShop(int type) : type_(type) {}
    void buy(int product);
    int type_;
};

}  // namespace peaks::minigames
