#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::store {

// The home icon of the piggy bank: shown while a cycle runs and the piggy is not bought, with
// the cycle's countdown and a badge on its last day; a full piggy wobbles. A touch opens it.
class PiggyBankIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(PiggyBankIcon)
    PiggyBankIcon();
    void refreshView() override;
    engine::Node* lastDayBadge() const { return badge_; }

private:
    void onBound() override;
};

}  // namespace peaks::store
