#pragma once
#include <array>

#include "core/ui/PopupScreen.h"

namespace peaks {

// The list of the 30 languages: a touch switches the game's language at once and tells the open
// screens ("lang_changed"); the list stays open.
class LayerLanguages : public ui::PopupScreen {
public:
    static constexpr int kButtons = 30;
    // The language of list button b (0..29).
    static int languageOfButton(int b);

    ENGINE_CREATE_FUNC(LayerLanguages)
    bool init() override;
    void refreshView() override;

    std::array<engine::ui::Button*, kButtons> buttons{};
    engine::Node* mark = nullptr;

private:
    void choose(int b);
    void closeList();
};

}  // namespace peaks
