#pragma once
#include <array>

#include "eventkit/EventIcon.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The home icon of the running sale: its caption by type and its countdown; a touch opens the
// offer. Binding it is what starts a due sale.
class SalesIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(SalesIcon)
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    void refreshView() override;
    // The caption (0..3) a sales type shows; 0 for a type outside 0..4.
    static int captionOf(int type);

private:
    void onTouch() override;
    std::array<engine::Node*, 4> captions_{};
};

}  // namespace peaks::store
